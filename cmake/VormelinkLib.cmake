# vormelink_library(NAME DIR): a static library made of every .cpp of DIR,
# plus the flex scanners (*.l) and bison grammars (*.y) found there.
function(vormelink_library name)
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB _lex CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.l")
  file(GLOB _yacc CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.y")
  set(_gen)
  foreach(_y ${_yacc})
    get_filename_component(_base ${_y} NAME_WE)
    bison_target(${name}_${_base} ${_y} ${CMAKE_CURRENT_BINARY_DIR}/${_base}.raw.cpp
      DEFINES_FILE ${CMAKE_CURRENT_BINARY_DIR}/${_base}.tab.h
      COMPILE_FLAGS "-Wno-other")
    # The error recovery the parser frame needs (see ParserRecovery.cmake).
    set(_parser ${CMAKE_CURRENT_BINARY_DIR}/${_base}.tab.cpp)
    add_custom_command(OUTPUT ${_parser}
      COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_BINARY_DIR}/${_base}.raw.cpp -DOUT=${_parser}
              -P ${CMAKE_SOURCE_DIR}/cmake/ParserRecovery.cmake
      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${_base}.raw.cpp ${CMAKE_SOURCE_DIR}/cmake/ParserRecovery.cmake
      COMMENT "Parser error recovery for ${_base}"
      VERBATIM)
    list(APPEND _gen ${_parser} ${CMAKE_CURRENT_BINARY_DIR}/${_base}.tab.h)
  endforeach()
  foreach(_l ${_lex})
    get_filename_component(_base ${_l} NAME_WE)
    flex_target(${name}_${_base} ${_l} ${CMAKE_CURRENT_BINARY_DIR}/${_base}.lex.cpp)
    list(APPEND _gen ${FLEX_${name}_${_base}_OUTPUTS})
  endforeach()
  if(NOT _srcs AND NOT _gen)
    set(_empty "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE ${_empty} "// no sources yet\n")
    set(_srcs ${_empty})
  endif()
  add_library(${name} STATIC ${_srcs} ${_gen})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PUBLIC Qt5::Core)
  # Generated scanners and parsers are not ours to lint.
  if(_gen)
    set_source_files_properties(${_gen} PROPERTIES COMPILE_OPTIONS "-Wno-sign-compare;-Wno-unused-function;-Wno-register")
  endif()
endfunction()
