# cmake -DTOKENS=tokens.def -DIN=grammar.y -DOUT=grammar.y -P GrammarTokens.cmake
#
# Writes OUT: IN with its @TOKENS@ line replaced by one %token declaration
# giving every TOKEN(name, number) row of TOKENS its number. The declaration
# takes one line, so the grammar's line numbers stay those of IN.
cmake_minimum_required(VERSION 3.16)
file(STRINGS "${TOKENS}" _rows REGEX "^TOKEN\\(")
set(_decl "%token")
foreach(_r IN LISTS _rows)
  if(NOT _r MATCHES "^TOKEN\\((TK_[A-Z0-9_]+), *([0-9]+)\\)")
    message(FATAL_ERROR "${TOKENS}: malformed row: ${_r}")
  endif()
  string(APPEND _decl " ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
endforeach()
if(_decl STREQUAL "%token")
  message(FATAL_ERROR "${TOKENS}: no TOKEN row")
endif()
file(READ "${IN}" _text)
string(FIND "${_text}" "\n@TOKENS@\n" _at)
if(_at EQUAL -1)
  message(FATAL_ERROR "${IN}: no @TOKENS@ line")
endif()
string(REPLACE "\n@TOKENS@\n" "\n${_decl}\n" _text "${_text}")
file(WRITE "${OUT}" "${_text}")
