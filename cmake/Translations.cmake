# Regenerates the translation sources data/locale/<prefix>_fr.ts from the
# texts the code marks (translate calls, QT_TRANSLATE_NOOP, VK_MSG rows).
#   cmake -DSOURCE_DIR=<tree> -DOUT_DIR=<dir> [-DCHECK=ON] -P Translations.cmake
# OUT_DIR receives the files; with CHECK, it starts from the committed files
# and any difference from them is an error (a text without its entry).
# koprident_fr.ts is not generated: the banner texts are build settings.
find_program(LUPDATE lupdate REQUIRED)
set(_locale "${SOURCE_DIR}/data/locale")
file(GLOB _support "${SOURCE_DIR}/support/*.cpp")
list(FILTER _support EXCLUDE REGEX "/(gcmdec|i18n_modbas_msg)\\.cpp$")
file(GLOB _metrics "${SOURCE_DIR}/metrics/*.cpp")
set(_prefixes bibli modbas squelet cab)
set(_bibli ${_support})
set(_modbas "${SOURCE_DIR}/support/i18n_modbas_msg.cpp")
set(_squelet ${_metrics})
set(_cab "${SOURCE_DIR}/support/gcmdec.cpp")
file(MAKE_DIRECTORY "${OUT_DIR}")
set(_stale)
foreach(_p ${_prefixes})
  set(_ts "${OUT_DIR}/${_p}_fr.ts")
  if(NOT "${OUT_DIR}" STREQUAL "${_locale}" AND EXISTS "${_locale}/${_p}_fr.ts")
    file(COPY "${_locale}/${_p}_fr.ts" DESTINATION "${OUT_DIR}")
  endif()
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete -target-language fr_FR
            -tr-function-alias QT_TRANSLATE_NOOP3+=VK_MSG ${_${_p}} -ts ${_ts}
    RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed for ${_p}")
  endif()
  if(CHECK)
    file(READ "${_ts}" _new)
    set(_old "")
    if(EXISTS "${_locale}/${_p}_fr.ts")
      file(READ "${_locale}/${_p}_fr.ts" _old)
    endif()
    if(NOT _new STREQUAL _old)
      list(APPEND _stale "${_p}_fr.ts")
    endif()
  endif()
endforeach()
if(_stale)
  message(FATAL_ERROR "translation files behind the sources: ${_stale} (build the target update_translations)")
endif()
