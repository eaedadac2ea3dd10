# Rewrites the parser bison generated (IN) into OUT so that an error detected
# again before any token could be shifted drops the lookahead and goes on in
# the current state; the stock skeleton pops back to an error state instead,
# and may pop the whole stack.
#   cmake -DIN=raw.cpp -DOUT=parser.cpp -P ParserRecovery.cmake
file(READ "${IN}" text)
set(discard "                      yytoken, &yylval);\n          yychar = BT_YYEMPTY;\n        }\n    }\n")
string(FIND "${text}" "${discard}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the generated parser has no discard branch where it was expected: ${IN}")
endif()
string(REPLACE "${discard}"
  "                      yytoken, &yylval);\n          yychar = BT_YYEMPTY;\n          goto yybackup;\n        }\n    }\n"
  text "${text}")
file(WRITE "${OUT}" "${text}")
