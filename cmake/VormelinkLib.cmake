# vormelink_library(NAME SOURCE...): a static library of the listed sources
# (generated ones given with their full path), with its own folder and its
# build folder on the include path.
function(vormelink_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PUBLIC Qt5::Core)
endfunction()

# Generated scanners and parsers are not ours to lint.
function(vormelink_generated)
  set_source_files_properties(${ARGN} PROPERTIES
    COMPILE_OPTIONS "-Wno-sign-compare;-Wno-unused-function;-Wno-register")
endfunction()
