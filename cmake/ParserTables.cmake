# Rewrites the parser (IN) into OUT so that the action and goto lookups read
# yycheck and yytable from one array of pairs, and a state's lookups yypact
# and yydefact from another: each two are read at the same index, and a pair
# is one memory access instead of two cache lines apart.
#   cmake -DIN=in.cpp -DOUT=out.cpp -P ParserTables.cmake
file(READ "${IN}" text)

function(replace_once from to)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the generated parser has no '${from}' where it was expected: ${IN}")
  endif()
  string(REPLACE "${from}" "${to}" result "${text}")
  set(text "${result}" PARENT_SCOPE)
endfunction()

# The pairs follow the definition of yycheck, the later of the two tables.
string(FIND "${text}" "static const yytype_int16 yycheck[] =" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the generated parser has no yycheck table: ${IN}")
endif()
string(SUBSTRING "${text}" ${at} -1 tail)
string(FIND "${tail}" "\n};\n" end)
if(end EQUAL -1)
  message(FATAL_ERROR "the yycheck table has no end: ${IN}")
endif()
math(EXPR cut "${at} + ${end} + 4")
string(SUBSTRING "${text}" 0 ${cut} head)
string(SUBSTRING "${text}" ${cut} -1 rest)
# The pairs are built from the tables at compile time, which every
# compiler allows only of constexpr tables.
foreach(table yycheck yytable yypact yydefact)
  string(REPLACE "static const yytype_int16 ${table}[] =" "static constexpr yytype_int16 ${table}[] ="
         head "${head}")
  string(FIND "${head}" "static constexpr yytype_int16 ${table}[] =" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the generated parser has no ${table} table: ${IN}")
  endif()
endforeach()
set(pairs [=[
/* yycheck and yytable side by side, built at compile time.  */
struct yy_check_table { yytype_int16 check; yytype_int16 table; };
struct yy_check_tables { yy_check_table at[YYLAST + 1]; };
static constexpr yy_check_tables yy_make_check_tables ()
{
  yy_check_tables t{};
  for (int i = 0; i <= YYLAST; ++i)
    {
      t.at[i].check = yycheck[i];
      t.at[i].table = yytable[i];
    }
  return t;
}
static constexpr yy_check_tables yycheck_table = yy_make_check_tables ();
/* yypact and yydefact side by side.  */
struct yy_state_action { yytype_int16 pact; yytype_int16 defact; };
struct yy_state_actions { yy_state_action at[YYNSTATES]; };
static constexpr yy_state_actions yy_make_state_actions ()
{
  yy_state_actions t{};
  for (int i = 0; i < YYNSTATES; ++i)
    {
      t.at[i].pact = yypact[i];
      t.at[i].defact = yydefact[i];
    }
  return t;
}
static constexpr yy_state_actions yystate_action = yy_make_state_actions ();
]=])
set(text "${head}${pairs}${rest}")

replace_once("  if (yyn < 0 || YYLAST < yyn || yycheck[yyn] != yytoken)\n    goto yydefault;\n  yyn = yytable[yyn];\n"
             "  if (yyn < 0 || YYLAST < yyn || yycheck_table.at[yyn].check != yytoken)\n    goto yydefault;\n  yyn = yycheck_table.at[yyn].table;\n")
replace_once("yycheck[yyi] == *yyssp\n               ? yytable[yyi]\n"
             "yycheck_table.at[yyi].check == *yyssp\n               ? yycheck_table.at[yyi].table\n")
replace_once("\n  yyn = yypact[yystate];\n  if (yypact_value_is_default (yyn))\n"
             "\n  yyn = yystate_action.at[yystate].pact;\n  if (yypact_value_is_default (yyn))\n")
replace_once("\nyydefault:\n  yyn = yydefact[yystate];\n"
             "\nyydefault:\n  yyn = yystate_action.at[yystate].defact;\n")
file(WRITE "${OUT}" "${text}")
