/* Ada 95 grammar of the front end, with the test-script fragments.
 *
 * Every grammar symbol carries one NODE*.  Productions are written in
 * rule-number order, one block per rule, so that the generator's rule
 * numbers are the rule numbers the construct files refer to.  Marker rules
 * (empty rules named after what they start) stand where an action must run
 * inside a production; no mid-rule action is used.
 *
 * The actions here are the parser frame's own: entry rules hand the
 * result over, empty rules give NULL, and the recovery rules drop the
 * faulty item.  Construct actions call the per-construct C++ files.
 */

%code requires {
#include "noeud.h"
}

%code top {
#include <cstdio>
#include <cstdlib>
/* The generated driver; yyparse (parser.cpp) maps its results to 0 and 1. */
#define yyparse yyparse_tables
}

%code {
#include "lexical.h"
#include "parser.h"
#include "incstack.h"
#include "act_expr.h"
#include "act_stmt.h"
#include "act_tasking.h"
#include "act_except.h"
#include "act_spgm.h"
#include "act_units.h"
#include "act_types.h"
#include "act_private.h"
#include "act_generic.h"
#include "act_pragma.h"
#include "act_repr.h"
#include "act_tsc.h"

#define YYINITDEPTH 500
#define YYMAXDEPTH 10000
/* Debugging output goes to the standard output, like the trace. */
#define YYFPRINTF(f, ...) std::fprintf(stdout, __VA_ARGS__)

static int yylex(void) { return adalex(); }
}

%define api.value.type {NODE *}
%define api.token.prefix {BT_}
%define lr.default-reduction consistent
%define parse.trace
%define parse.error simple

/* Every token with its fixed number (the scanner's code), generated from
 * the front end's token table (tokens.def) when the grammar is built. */
@TOKENS@

/* Measured conflicts: 16 shift/reduce, from the Ada 95 words that are
 * also identifiers (resolved by shifting), and 2 reduce/reduce between an
 * aggregate as a test value and as a primary (resolved by the earlier
 * rule).  The deterministic skeleton refuses %expect-rr, and %expect alone
 * would demand zero reduce/reduce conflicts, so the two counts are pinned
 * by the grammar tests instead. */

%start start

%%

/* 1 */ start: TK_ENTRY_UNIT compilation { res_glob = $2; } ;
/* 2 */ start: TK_ENTRY_TSC_DECL test_declarations { res_glob = $2; } ;
/* 3 */ start: TK_ENTRY_DECL_PART declarative_part { res_glob = $2; } ;
/* 4 */ start: TK_ENTRY_EXPR expression { res_glob = $2; } ;
/* 5 */ test_variable_scope_start: %empty { act_tsc_var_scope_start(); $$ = NULL; } ;
/* 6 */ start: TK_ENTRY_VAR test_variable_scope_start test_variable { $$ = act_tsc_var_end($3); } ;
/* 7 */ start: TK_ENTRY_STUB stub_definition { res_glob = $2; } ;
/* 8 */ start: TK_ENTRY_SEPARATE_STUB separate_stub { res_glob = $2; } ;
/* 9 */ start: TK_ENTRY_STUB_BODY test_with_list test_declaration_list { res_glob = append_yytype($2, $3); } ;
/* 10 */ start: TK_ENTRY_TSC_HEAD test_script_head { res_glob = $2; } ;
/* 11 */ start: TK_ENTRY_CONST_DEF constant_definition { res_glob = $2; } ;
/* 12 */ constant_definition: identifier '=' expression { $$ = act_tsc_const_def($1, $2, $3); } ;
/* 13 */ access_keyword: TK_ACCESS ;
/* 14 */ access_keyword: TK_NOT TK_NULL TK_ACCESS { parser_release_token($1); parser_release_token($2); $$ = $3; } ;
/* 15 */ identifier: identifier_word ;
/* 16 */ identifier: TK_NO { $$ = act_identifier_no($1); } ;

/* Test-script grammar. */
/* 17 */ test_with_list: %empty { $$ = NULL; } ;
/* 18 */ test_with_list: test_with_list with_clause { $$ = append_yytype($1, $2); } ;
/* 19 */ separate_stub_load: %empty { $$ = act_tsc_separate_stub_load($0); } ;
/* 20 */ separate_stub: TK_SEPARATE '(' unit_name separate_stub_load ')' load_point designator stub_count_option TK_END { act_tsc_release($1, $2, $5, NULL); $$ = act_tsc_separate_stub($3, $7, $8, $9); } ;
/* 21 */ stub_spec_load: %empty { $$ = act_tsc_stub_spec_load($0); } ;
/* 22 */ separate_stub: designator stub_spec_load stub_count_option load_point TK_END load_point { $$ = act_tsc_spec_stub($1, $3, $5); } ;
/* 23 */ stub_count_option: %empty { $$ = NULL; } ;
/* 24 */ stub_count_option: TK_DECIMAL ;
/* 25 */ test_script_head: %empty { $$ = act_tsc_head(NULL, NULL, NULL, NULL); } ;
/* 26 */ test_script_head: unit_name instance_suffix_option { $$ = act_tsc_head(NULL, $1, NULL, $2); } ;
/* 27 */ test_script_head: TK_GENERIC '(' unit_name ',' unit_name ')' instance_suffix_option { act_tsc_release($2, $4, $6, NULL); $$ = act_tsc_head($1, $3, $5, $7); } ;
/* 28 */ instance_suffix_option: %empty { $$ = NULL; } ;
/* 29 */ instance_suffix_option: ',' direct_name { $$ = act_tsc_instance_suffix($1, $2); } ;
/* 30 */ test_declaration_list: %empty { $$ = NULL; } ;
/* 31 */ test_declaration_list: test_declaration_list test_declaration { $$ = append_yytype($1, $2); } ;
/* 32 */ test_declaration: test_basic_declaration ;
/* 33 */ test_declaration: use_clause ;
/* 34 */ test_declaration: representation_clause ;
/* 35 */ test_declaration: pragma ;
/* 36 */ test_basic_declaration: object_declaration ;
/* 37 */ test_basic_declaration: number_declaration ;
/* 38 */ test_basic_declaration: type_declaration ;
/* 39 */ test_basic_declaration: subtype_declaration ;
/* 40 */ test_basic_declaration: subprogram_stub ;
/* 41 */ test_basic_declaration: package_body_stub ;
/* 42 */ test_basic_declaration: exception_declaration ;
/* 43 */ test_basic_declaration: entry_body ;
/* 44 */ test_basic_declaration: error ';' { parser_release_token($2); $$ = NULL; } ;
/* 45 */ package_body_stub: TK_PACKAGE TK_BODY direct_name TK_IS TK_SEPARATE ';' { act_tsc_release($1, $2, $4, $5); parser_release_token($6); $$ = act_tsc_package_stub_separate($3); } ;
/* 46 */ package_stub_start: %empty { act_tsc_package_stub_start($-1); $$ = NULL; } ;
/* 47 */ package_body_stub: TK_PACKAGE TK_BODY direct_name TK_IS package_stub_start test_declaration_list package_body_statements TK_END end_name ';' { act_tsc_release($1, $2, $4, $8); parser_release_token($10); $$ = act_tsc_package_stub($3, $6, $7); } ;
/* 48 */ procedure_stub_start: %empty { act_tsc_stub_start($0); $$ = NULL; } ;
/* 49 */ subprogram_stub_heading: TK_PROCEDURE unit_name procedure_stub_start stub_formal_part_option stub_global_part_option { $$ = act_tsc_stub_heading($1, $2, $4, $5, NULL, NULL, NULL); } ;
/* 50 */ function_stub_start: %empty { act_tsc_stub_start($0); $$ = NULL; } ;
/* 51 */ subprogram_stub_heading: TK_FUNCTION designator function_stub_start stub_formal_part_option stub_global_part_option TK_RETURN stub_return_mode_option name { $$ = act_tsc_stub_heading($1, $2, $4, $5, $6, $7, $8); } ;
/* 52 */ subprogram_stub: subprogram_stub_heading ';' { $$ = act_tsc_stub_decl($1, NULL, NULL, $2); } ;
/* 53 */ subprogram_stub: subprogram_stub_heading TK_IS TK_SEPARATE ';' { $$ = act_tsc_stub_decl($1, $2, $3, $4); } ;
/* 54 */ stub_body_start: %empty { act_tsc_stub_body_start($-4, $0); $$ = NULL; } ;
/* 55 */ subprogram_stub: subprogram_stub_heading TK_IS limited_option declarative_part TK_BEGIN stub_body_start sequence_of_statements exception_part TK_END end_designator ';' { act_tsc_release($2, $9, $11, NULL); $$ = act_tsc_stub_body($1, $3, $4, $7, $8); } ;
/* 56 */ stub_return_mode_option: %empty { $$ = NULL; } ;
/* 57 */ stub_return_mode_option: TK_STUB_NO ;
/* 58 */ stub_formal_part_option: %empty { $$ = NULL; } ;
/* 59 */ stub_formal_part_option: '(' stub_parameter_list ')' { act_tsc_release($1, $3, NULL, NULL); $$ = $2; } ;
/* 60 */ stub_parameter_list: stub_parameter_specification ;
/* 61 */ stub_parameter_list: stub_parameter_list ';' stub_parameter_specification { $$ = act_tsc_list($1, $2, $3); } ;
/* 62 */ stub_parameter_specification: defining_identifier_list ':' stub_parameter_mode subtype_mark default_expression { $$ = act_tsc_stub_parameter($1, $2, $3, $4, $5); } ;
/* 63 */ stub_parameter_specification: error { $$ = NULL; } ;
/* 64 */ stub_global_part_option: %empty { $$ = NULL; } ;
/* 65 */ stub_global_part_option: '[' stub_global_list ']' { act_tsc_release($1, $3, NULL, NULL); $$ = $2; } ;
/* 66 */ stub_global_list: stub_global_specification ;
/* 67 */ stub_global_list: stub_global_list ';' stub_global_specification { $$ = act_tsc_list($1, $2, $3); } ;
/* 68 */ stub_global_specification: defining_identifier ':' mode name { $$ = act_tsc_stub_global($1, $2, $3, $4); } ;
/* 69 */ stub_global_specification: error { $$ = NULL; } ;
/* 70 */ stub_parameter_mode: %empty { $$ = NULL; } ;
/* 71 */ stub_parameter_mode: TK_IN { $$ = act_tsc_stub_mode($1, NULL, NULL, TK_IN); } ;
/* 72 */ stub_parameter_mode: TK_OUT { $$ = act_tsc_stub_mode($1, NULL, NULL, TK_OUT); } ;
/* 73 */ stub_parameter_mode: TK_STUB_NOCHECK TK_IN { $$ = act_tsc_stub_mode($1, $2, NULL, TK_NOCHECK_IN); } ;
/* 74 */ stub_parameter_mode: TK_STUB_NOCHECK TK_IN TK_OUT { $$ = act_tsc_stub_mode($1, $2, $3, TK_NOCHECK_IN_OUT); } ;
/* 75 */ stub_parameter_mode: TK_IN TK_OUT { $$ = act_tsc_stub_mode($1, $2, NULL, TK_IN_OUT); } ;
/* 76 */ stub_parameter_mode: TK_ACCESS { $$ = act_tsc_stub_mode($1, NULL, NULL, TK_ACCESS); } ;
/* 77 */ stub_parameter_mode: TK_STUB_NO { $$ = act_tsc_stub_mode($1, NULL, NULL, TK_STUB_NO); } ;
/* 78 */ stub_parameter_mode: TK_STUB_NOCHECK { $$ = act_tsc_stub_mode($1, NULL, NULL, TK_STUB_NOCHECK); } ;
/* 79 */ stub_parameter_mode: TK_NO { $$ = act_tsc_stub_mode($1, NULL, NULL, TK_STUB_NO); } ;
/* 80 */ stub_parameter_mode: TK_ACCESS TK_STUB_NO { $$ = act_tsc_stub_mode($1, $2, NULL, TK_STUB_ACCESS_NO); } ;
/* 81 */ stub_parameter_mode: TK_ACCESS TK_NO { $$ = act_tsc_stub_mode($1, $2, NULL, TK_STUB_NO); } ;
/* 82 */ stub_parameter_mode: TK_STUB_NO TK_ACCESS { $$ = act_tsc_stub_mode($1, $2, NULL, TK_STUB_ACCESS_NO); } ;
/* 83 */ stub_parameter_mode: TK_STUB_NOCHECK TK_ACCESS { $$ = act_tsc_stub_mode($1, $2, NULL, TK_NOCHECK_ACCESS); } ;
/* 84 */ stub_parameter_mode: TK_NO TK_ACCESS { $$ = act_tsc_stub_mode($1, $2, NULL, TK_STUB_NO); } ;
/* 85 */ stub_in_value: expression { $$ = act_tsc_value_in($1); } ;
/* 86 */ stub_in_value: stub_in_range ;
/* 87 */ stub_out_value: expression { $$ = act_tsc_value_out($1); } ;
/* 88 */ stub_out_value: stub_out_form ;
/* 89 */ stub_actual: direct_name TK_ARROW stub_value { $$ = act_tsc_named_actual($1, $2, $3); } ;
/* 90 */ stub_actual: stub_value ;
/* 91 */ stub_value: logical_expression { $$ = act_tsc_value_plain($1); } ;
/* 92 */ stub_value: stub_in_range ;
/* 93 */ stub_value: stub_out_form ;
/* 94 */ stub_value: '(' TK_IN TK_ARROW stub_in_value ')' { act_tsc_release($1, $2, $3, $5); $$ = act_tsc_in_out($4, NULL); } ;
/* 95 */ stub_value: '(' TK_OUT TK_ARROW stub_out_value ')' { act_tsc_release($1, $2, $3, $5); $$ = act_tsc_in_out(NULL, $4); } ;
/* 96 */ stub_value: '(' TK_IN TK_ARROW stub_in_value ',' TK_OUT TK_ARROW stub_out_value ')' { act_tsc_release($1, $2, $3, $5); act_tsc_release($6, $7, $9, NULL); $$ = act_tsc_in_out($4, $8); } ;
/* 97 */ stub_value: '(' TK_OUT TK_ARROW stub_out_value ',' TK_IN TK_ARROW stub_in_value ')' { act_tsc_release($1, $2, $3, $5); act_tsc_release($6, $7, $9, NULL); $$ = act_tsc_in_out($8, $4); } ;
/* 98 */ stub_value: '(' stub_in_range ',' stub_out_value ')' { act_tsc_release($1, $3, $5, NULL); $$ = act_tsc_in_out($2, $4); } ;
/* 99 */ stub_in_range: TK_UNDETERMINED { $$ = act_tsc_undetermined($1, NULL); } ;
/* 100 */ stub_in_range: TK_UNDETERMINED ':' subtype_mark { parser_release_token($2); $$ = act_tsc_undetermined($1, $3); } ;
/* 101 */ stub_in_range: expression TK_UNDETERMINED expression { $$ = act_tsc_in_range($1, $2, $3); } ;
/* 102 */ stub_out_form: TK_EQEQ { $$ = act_tsc_out_unchecked($1, NULL); } ;
/* 103 */ stub_out_form: TK_EQEQ ':' subtype_mark { parser_release_token($2); $$ = act_tsc_out_unchecked($1, $3); } ;
/* 104 */ stub_definition: stubbed_unit_name stub_call_list { $$ = act_tsc_stub_definition($1, $2); } ;
/* 105 */ stubbed_unit_name: direct_name ;
/* 106 */ stubbed_unit_name: operator_symbol { $$ = act_tsc_stubbed_name(NULL, NULL, $1, 1); } ;
/* 107 */ stubbed_unit_name: stub_prefix '.' direct_name { $$ = act_tsc_stubbed_name($1, $2, $3, 0); } ;
/* 108 */ stubbed_unit_name: stub_prefix '.' operator_symbol { $$ = act_tsc_stubbed_name($1, $2, $3, 1); } ;
/* 109 */ stub_prefix: direct_name ;
/* 110 */ stub_prefix: stub_prefix '.' direct_name { $$ = act_tsc_stubbed_name($1, $2, $3, 0); } ;
/* 111 */ stub_call_list: stub_call ;
/* 112 */ stub_call_list: stub_call_list ',' stub_call { $$ = act_tsc_list($1, $2, $3); } ;
/* 113 */ stub_call: stub_call_range_option '(' stub_actual_list_option ')' stub_global_values_option stub_return_value_option stub_raise_option { parser_release_token($4); $$ = act_tsc_stub_call($1, $2, $3, $5, $6, $7); } ;
/* 114 */ stub_global_values_option: %empty { $$ = NULL; } ;
/* 115 */ stub_global_values_option: '[' stub_actual_list_option ']' { act_tsc_release($1, $3, NULL, NULL); $$ = $2; } ;
/* 116 */ stub_return_value_option: %empty { $$ = NULL; } ;
/* 117 */ stub_return_value_option: expression ;
/* 118 */ stub_return_value_option: TK_EQEQ stub_type_option { $$ = act_tsc_return_unchecked($1, $2); } ;
/* 119 */ stub_type_option: %empty { $$ = NULL; } ;
/* 120 */ stub_type_option: ':' subtype_mark { parser_release_token($1); $$ = $2; } ;
/* 121 */ stub_raise_option: %empty { $$ = NULL; } ;
/* 122 */ stub_raise_option: TK_RAISE name { parser_release_token($1); $$ = $2; } ;
/* 123 */ stub_call_range_option: %empty { $$ = NULL; } ;
/* 124 */ stub_call_range_option: TK_DECIMAL TK_DOT_DOT TK_DECIMAL TK_ARROW { act_tsc_release($2, $4, NULL, NULL); $$ = act_tsc_call_range($1, $3, 0); } ;
/* 125 */ stub_call_range_option: TK_DECIMAL TK_ARROW { parser_release_token($2); $$ = act_tsc_call_range($1, NULL, 0); } ;
/* 126 */ stub_call_range_option: TK_OTHERS TK_ARROW { parser_release_token($2); $$ = act_tsc_call_range($1, NULL, 1); } ;
/* 127 */ stub_actual_list_option: %empty { $$ = NULL; } ;
/* 128 */ stub_actual_list_option: stub_actual_list ;
/* 129 */ stub_actual_list: stub_actual ;
/* 130 */ stub_actual_list: stub_actual_list ',' stub_actual { $$ = act_tsc_list($1, $2, $3); } ;
/* 131 */ init_clause: init_part ',' { parser_release_token($2); act_tsc_next_part(); $$ = $1; } ;
/* 132 */ ev_clause: ev_part ',' { parser_release_token($2); act_tsc_next_part(); $$ = $1; } ;
/* 133 */ test_variable: test_variable_target test_variable_type_part init_clause ev_part delta_part_option { $$ = act_tsc_variable($1, $2, $3, $4, $5); } ;
/* 134 */ test_variable: test_variable_target test_variable_type_part ev_clause delta_clause_option init_part { $$ = act_tsc_variable($1, $2, $5, $3, $4); } ;
/* 135 */ test_variable: error { $$ = NULL; } ;
/* 136 */ test_variable_target: expression ',' { $$ = act_tsc_target($1, $2); } ;
/* 137 */ test_variable_type_part: identifier ',' { parser_release_token($2); $$ = act_tsc_type_part($1, NULL, NULL); } ;
/* 138 */ test_variable_type_part: identifier '#' native_type_name ',' { act_tsc_release($2, $4, NULL, NULL); $$ = act_tsc_type_part($1, $3, NULL); } ;
/* 139 */ test_variable_type_part: identifier '(' subtype_mark ')' ',' { act_tsc_release($2, $4, $5, NULL); $$ = act_tsc_type_part($1, NULL, $3); } ;
/* 140 */ test_variable_type_part: identifier '#' native_type_name '(' subtype_mark ')' ',' { act_tsc_release($2, $4, $6, $7); $$ = act_tsc_type_part($1, $3, $5); } ;
/* 141 */ test_variable_type_part: identifier '(' subtype_mark ')' '#' native_type_name ',' { act_tsc_release($2, $4, $5, $7); $$ = act_tsc_type_part($1, $6, $3); } ;
/* 142 */ test_variable_type_part: %empty { $$ = NULL; } ;
/* 143 */ native_type_name: identifier ;
/* 144 */ native_type_name: TK_DECIMAL ;
/* 145 */ step_word: identifier ;
/* 146 */ init_sequence: TK_INIT TK_FROM expression step_word expression identifier expression { $$ = act_tsc_init_sequence($1, $2, $3, $4, $5, $6, $7, 0); } ;
/* 147 */ init_sequence: TK_INIT TK_FROM expression step_word expression identifier bounds_literal { $$ = act_tsc_init_sequence($1, $2, $3, $4, $5, $6, $7, 1); } ;
/* 148 */ init_part: TK_INIT '=' test_value { parser_release_token($2); $$ = act_tsc_init(FE_init_simple, 0, $1, NULL, $3); } ;
/* 149 */ init_part: TK_INIT TK_IN '(' test_value_list ')' { act_tsc_release($2, $3, $5, NULL); $$ = act_tsc_init(FE_init_in, 0, $1, NULL, $4); } ;
/* 150 */ init_part: TK_INIT TK_IN '[' test_value_list ']' { act_tsc_release($2, $3, $5, NULL); $$ = act_tsc_init(FE_init_in, 1, $1, NULL, $4); } ;
/* 151 */ init_part: TK_INIT '(' name ')' TK_IN '(' test_value_list ')' { act_tsc_release($2, $4, $5, $6); parser_release_token($8); $$ = act_tsc_init(FE_init_with, 0, $1, $3, $7); } ;
/* 152 */ init_part: TK_INIT '(' name ')' TK_IN '[' test_value_list ']' { act_tsc_release($2, $4, $5, $6); parser_release_token($8); $$ = act_tsc_init(FE_init_with, 1, $1, $3, $7); } ;
/* 153 */ init_part: TK_INIT '(' name ')' TK_WITH '(' test_value_list ')' { act_tsc_release($2, $4, $5, $6); parser_release_token($8); $$ = act_tsc_init(FE_init_with, 0, $1, $3, $7); } ;
/* 154 */ init_part: TK_INIT '(' name ')' TK_WITH '[' test_value_list ']' { act_tsc_release($2, $4, $5, $6); parser_release_token($8); $$ = act_tsc_init(FE_init_with, 1, $1, $3, $7); } ;
/* 155 */ init_part: init_sequence ;
/* 156 */ init_part: TK_INIT TK_EQEQ { parser_release_token($2); $$ = act_tsc_init(FE_init_novalue, 0, $1, NULL, NULL); } ;
/* 157 */ init_part: TK_INIT TK_EQEQ expression { parser_release_token($2); $$ = act_tsc_init(FE_init_novalue, 0, $1, NULL, $3); } ;
/* 158 */ init_part: %empty { $$ = NULL; } ;
/* 159 */ test_value: expression ;
/* 160 */ test_value: extended_aggregate ;
/* 161 */ delta_part_option: ',' TK_DELTA '=' delta_value { act_tsc_release($1, $2, $3, NULL); $$ = $4; } ;
/* 162 */ delta_part_option: %empty { $$ = NULL; } ;
/* 163 */ delta_clause_option: TK_DELTA '=' delta_value ',' { act_tsc_release($1, $2, $4, NULL); act_tsc_next_part(); $$ = $3; } ;
/* 164 */ delta_clause_option: %empty { $$ = NULL; } ;
/* 165 */ ev_part: TK_EV '=' test_value { parser_release_token($2); $$ = act_tsc_ev(FE_ev_simple, 0, $1, NULL, $3, NULL); } ;
/* 166 */ max_start: %empty { act_tsc_next_part(); $$ = NULL; } ;
/* 167 */ ev_part: TK_MIN '=' expression ',' max_start TK_MAX '=' expression { act_tsc_release($2, $4, $6, $7); $$ = act_tsc_ev(FE_ev_minmax, 0, $1, NULL, $3, $8); } ;
/* 168 */ min_start: %empty { act_tsc_next_part(); $$ = NULL; } ;
/* 169 */ ev_part: TK_MAX '=' expression ',' min_start TK_MIN '=' expression { act_tsc_release($2, $4, $6, $7); $$ = act_tsc_ev(FE_ev_minmax, 0, $1, NULL, $8, $3); } ;
/* 170 */ ev_part: TK_EV TK_IN '(' test_value_list ')' { act_tsc_release($2, $3, $5, NULL); $$ = act_tsc_ev(FE_ev_in, 0, $1, NULL, $4, NULL); } ;
/* 171 */ ev_part: TK_EV TK_IN '[' test_value_list ']' { act_tsc_release($2, $3, $5, NULL); $$ = act_tsc_ev(FE_ev_in, 1, $1, NULL, $4, NULL); } ;
/* 172 */ ev_part: TK_EV '(' name ')' TK_IN '(' test_value_list ')' { act_tsc_release($2, $4, $5, $6); parser_release_token($8); $$ = act_tsc_ev(FE_ev_with, 0, $1, $3, $7, NULL); } ;
/* 173 */ ev_part: TK_EV '(' name ')' TK_IN '[' test_value_list ']' { act_tsc_release($2, $4, $5, $6); parser_release_token($8); $$ = act_tsc_ev(FE_ev_with, 1, $1, $3, $7, NULL); } ;
/* 174 */ ev_part: TK_EV '(' name ')' TK_WITH '(' test_value_list ')' { act_tsc_release($2, $4, $5, $6); parser_release_token($8); $$ = act_tsc_ev(FE_ev_with, 0, $1, $3, $7, NULL); } ;
/* 175 */ ev_part: TK_EV '(' name ')' TK_WITH '[' test_value_list ']' { act_tsc_release($2, $4, $5, $6); parser_release_token($8); $$ = act_tsc_ev(FE_ev_with, 1, $1, $3, $7, NULL); } ;
/* 176 */ ev_part: TK_EV TK_EQEQ { parser_release_token($2); $$ = act_tsc_ev(FE_ev_novalue, 0, $1, NULL, NULL, NULL); } ;
/* 177 */ ev_part: TK_EV TK_EQEQ expression { parser_release_token($2); $$ = act_tsc_ev(FE_ev_novalue, 0, $1, NULL, $3, NULL); } ;
/* 178 */ ev_part: TK_EV TK_ARROW expression { parser_release_token($2); $$ = act_tsc_ev(FE_ev_learn, 0, $1, NULL, $3, NULL); } ;
/* 179 */ delta_value: expression { $$ = act_tsc_delta($1, 0); } ;
/* 180 */ delta_value: expression '%' { parser_release_token($2); $$ = act_tsc_delta($1, 1); } ;
/* 181 */ test_value_list: test_value_list ',' expression { parser_release_token($2); $$ = act_tsc_value_list($1, $3); } ;
/* 182 */ test_value_list: expression { $$ = act_tsc_value_list(NULL, $1); } ;
/* 183 */ bounds_literal: TK_DECIMAL_BOUNDS { $$ = act_tsc_bounds($1, 0); } ;
/* 184 */ bounds_literal: TK_BASED_BOUNDS { $$ = act_tsc_bounds($1, 1); } ;
/* 185 */ test_declarations: test_context_list test_script_tail { $$ = append_yytype($1, $2); } ;
/* 186 */ test_context_list: %empty { $$ = NULL; } ;
/* 187 */ test_context_list: test_context_list test_context_option private_option library_item pragma_list { $$ = act_tsc_context_item($1, $2, $3, $4, $5); } ;
/* 188 */ test_script_tail: pragma pragma_list { $$ = append_yytype($1, $2); } ;
/* 189 */ test_script_tail: test_context_option ;
/* 190 */ test_context_option: %empty { $$ = NULL; } ;
/* 191 */ test_context_option: context_clause ;

/* Pragmas. */
/* 192 */ pragma: TK_PRAGMA identifier ';' { $$ = act_pragma($1, $2, $3); } ;
/* 193 */ pragma_arguments_start: %empty { $$ = act_pragma_arguments_start(); } ;
/* 194 */ pragma: TK_PRAGMA direct_name '(' pragma_arguments_start pragma_argument_association_list ')' ';' { $$ = act_pragma_with_arguments($1, $2, $3, $5, $6, $7); } ;
/* 195 */ pragma_argument_association_list: pragma_argument_association { $$ = act_pragma_argument_list(NULL, NULL, $1); } ;
/* 196 */ pragma_argument_association_list: pragma_argument_association_list ',' pragma_argument_association { $$ = act_pragma_argument_list($1, $2, $3); } ;
/* 197 */ pragma_argument_association: expression { $$ = act_pragma_positional($1); } ;
/* 198 */ pragma_argument_association: direct_name TK_ARROW expression { $$ = act_pragma_named($1, $2, $3); } ;
/* 199 */ pragma_list: %empty { $$ = NULL; } ;
/* 200 */ pragma_list: pragma_list pragma { $$ = act_pragma_list($1, $2); } ;

/* Basic, object and number declarations. */
/* 201 */ basic_declaration: object_declaration ;
/* 202 */ basic_declaration: number_declaration ;
/* 203 */ basic_declaration: type_declaration { $$ = act_basic_type_declaration($1); } ;
/* 204 */ basic_declaration: subtype_declaration ;
/* 205 */ basic_declaration: subprogram_declaration ;
/* 206 */ basic_declaration: package_declaration ;
/* 207 */ basic_declaration: task_declaration ;
/* 208 */ basic_declaration: protected_declaration ;
/* 209 */ basic_declaration: exception_declaration ;
/* 210 */ basic_declaration: renaming_declaration ;
/* 211 */ basic_declaration: generic_declaration ;
/* 212 */ basic_declaration: body_stub ;
/* 213 */ basic_declaration: error ';' { parser_release_token($2); $$ = NULL; } ;
/* 214 */ object_declaration: defining_identifier_list ':' object_qualifier object_type_definition default_expression ';' { $$ = act_object_declaration($1, $2, $3, $4, $5, $6); } ;
/* 215 */ defining_identifier_list: defining_identifier ;
/* 216 */ defining_identifier_list: defining_identifier_list ',' defining_identifier { $$ = act_identifier_list($1, $2, $3); } ;
/* 217 */ defining_identifier: identifier ;
/* 218 */ object_qualifier: %empty { $$ = NULL; } ;
/* 219 */ object_qualifier: TK_ALIASED ;
/* 220 */ object_qualifier: TK_CONSTANT ;
/* 221 */ object_qualifier: TK_ALIASED TK_CONSTANT { $$ = act_aliased_constant($1, $2); } ;
/* 222 */ object_type_definition: subtype_indication { $$ = act_object_subtype($1); } ;
/* 223 */ object_type_definition: array_type_definition { $$ = act_object_array($1); } ;
/* 224 */ default_expression: %empty { $$ = NULL; } ;
/* 225 */ default_expression: TK_ASSIGN expression { $$ = act_default_expression($1, $2); } ;
/* 226 */ number_declaration: defining_identifier_list ':' TK_CONSTANT TK_ASSIGN expression ';' { $$ = act_number_declaration($1, $2, $3, $4, $5, $6); } ;

/* Type declarations, subtypes and derived types. */
/* 227 */ type_declaration_start: %empty { $$ = act_type_start($0); } ;
/* 228 */ type_declaration: TK_TYPE identifier type_declaration_start discriminant_part type_definition_option ';' { $$ = act_type_declaration($1, $2, $4, $5, $6); } ;
/* 229 */ discriminant_part: %empty { $$ = NULL; } ;
/* 230 */ discriminant_part: known_discriminant_part ;
/* 231 */ discriminant_part: '(' TK_BOX ')' { $$ = act_box_discriminant($1, $2, $3); } ;
/* 232 */ type_definition_option: %empty { $$ = NULL; } ;
/* 233 */ type_definition_option: TK_IS type_definition { $$ = act_keyword_then($1, $2); } ;
/* 234 */ type_definition: enumeration_type_definition { $$ = act_type_definition_ops($1); } ;
/* 235 */ type_definition: integer_type_definition ;
/* 236 */ type_definition: real_type_definition ;
/* 237 */ type_definition: array_type_definition { $$ = act_type_definition_ops($1); } ;
/* 238 */ type_definition: record_type_definition { $$ = act_type_definition_ops($1); } ;
/* 239 */ type_definition: access_type_definition { $$ = act_type_definition_ops($1); } ;
/* 240 */ type_definition: derived_type_definition ;
/* 241 */ type_definition: private_type_definition { $$ = act_type_definition_ops($1); } ;
/* 242 */ type_definition: internal_type_definition { $$ = act_internal_definition_ops($1); } ;
/* 243 */ internal_type_definition: TK_INTERNAL '(' identifier ')' { $$ = act_internal_type_definition($1, $2, $3, $4); } ;
/* 244 */ subtype_declaration: TK_SUBTYPE identifier TK_IS subtype_indication ';' { $$ = act_subtype_declaration($1, $2, $3, $4, $5); } ;
/* 245 */ constraint: %empty { $$ = NULL; } ;
/* 246 */ constraint: scalar_constraint ;
/* 247 */ constraint: composite_constraint ;
/* 248 */ subtype_indication: subtype_mark scalar_constraint { $$ = act_subtype_indication($1, $2); } ;
/* 249 */ subtype_indication: subtype_mark composite_constraint { $$ = act_subtype_indication($1, $2); } ;
/* 250 */ subtype_indication: subtype_mark { $$ = act_subtype_indication($1, NULL); } ;
/* 251 */ composite_constraint: '(' association_list ')' { $$ = act_parenthesized_list($1, $2, $3); } ;
/* 252 */ scalar_constraint: range_constraint ;
/* 253 */ scalar_constraint: digits_constraint ;
/* 254 */ scalar_constraint: delta_constraint ;
/* 255 */ delta_constraint: TK_DELTA expression range_constraint_option { $$ = act_real_constraint($1, $2, $3, 0); } ;
/* 256 */ digits_constraint: TK_DIGITS expression range_constraint_option { $$ = act_real_constraint($1, $2, $3, 1); } ;
/* 257 */ derived_type_start: %empty { $$ = act_derived_start($-1, $0); } ;
/* 258 */ derived_type_definition: TK_NEW subtype_mark derived_type_start derivation_tail { $$ = $4; } ;
/* 259 */ abstract_derived_type_start: %empty { $$ = act_abstract_derived_start($-2, $-1, $0); } ;
/* 260 */ derived_type_definition: TK_ABSTRACT TK_NEW subtype_mark abstract_derived_type_start abstract_derivation_tail { $$ = $5; } ;
/* 261 */ derivation_tail: constraint { $$ = act_derivation($0, $1); } ;
/* 262 */ derivation_tail: constraint TK_WITH record_definition { $$ = act_record_extension($0, $1, $2, $3, 0); } ;
/* 263 */ derivation_tail: constraint TK_WITH TK_PRIVATE { $$ = act_private_extension($0, $1, $2, $3, 0); } ;
/* 264 */ abstract_derivation_tail: constraint TK_WITH record_definition { $$ = act_record_extension($0, $1, $2, $3, 1); } ;
/* 265 */ abstract_derivation_tail: constraint TK_WITH TK_PRIVATE { $$ = act_private_extension($0, $1, $2, $3, 1); } ;

/* Scalar type definitions and ranges. */
/* 266 */ real_range_specification: TK_RANGE real_range { $$ = act_range_keyword($1, $2); } ;
/* 267 */ real_range: simple_expression TK_DOT_DOT simple_expression { $$ = act_range($1, $2, $3, 1); } ;
/* 268 */ real_range: name TK_TICK TK_RANGE { $$ = act_attribute_range($1, $2, $3, NULL, NULL, NULL); } ;
/* 269 */ real_range: name TK_TICK TK_RANGE '(' expression ')' { $$ = act_attribute_range($1, $2, $3, $4, $5, $6); } ;
/* 270 */ range_constraint: TK_RANGE range { $$ = act_range_keyword($1, $2); } ;
/* 271 */ range: simple_expression TK_DOT_DOT simple_expression { $$ = act_range($1, $2, $3, 0); } ;
/* 272 */ range: name TK_TICK TK_RANGE { $$ = act_attribute_range($1, $2, $3, NULL, NULL, NULL); } ;
/* 273 */ range: name TK_TICK TK_RANGE '(' expression ')' { $$ = act_attribute_range($1, $2, $3, $4, $5, $6); } ;
/* 274 */ enumeration_type_definition: '(' enumeration_literal_list ')' { $$ = act_enumeration_type($1, $2, $3); } ;
/* 275 */ enumeration_literal_list: enumeration_literal_specification ;
/* 276 */ enumeration_literal_list: enumeration_literal_list ',' enumeration_literal_specification { $$ = act_chain($1, $2, $3); } ;
/* 277 */ enumeration_literal_specification: identifier { $$ = act_enumeration_literal($1, 0); } ;
/* 278 */ enumeration_literal_specification: TK_CHAR_LITERAL { $$ = act_enumeration_literal($1, 1); } ;
/* 279 */ integer_range_start: %empty { $$ = act_numeric_type_start($0, integer); } ;
/* 280 */ integer_type_definition: TK_RANGE integer_range_start range { $$ = act_integer_type($1, $3); } ;
/* 281 */ integer_type_definition: TK_MOD expression { $$ = act_modular_type($1, $2); } ;
/* 282 */ real_range_part: real_range_specification ;
/* 283 */ real_range_option: %empty { $$ = NULL; } ;
/* 284 */ real_range_option: real_range_part ;
/* 285 */ real_type_definition: floating_point_definition ;
/* 286 */ real_type_definition: fixed_point_definition ;
/* 287 */ floating_point_start: %empty { $$ = act_numeric_type_start($0, float_type); } ;
/* 288 */ floating_point_definition: TK_DIGITS floating_point_start expression real_range_option { $$ = act_float_type($1, $3, $4); } ;
/* 289 */ fixed_point_start: %empty { $$ = act_numeric_type_start($0, fixed_type); } ;
/* 290 */ fixed_point_definition: TK_DELTA fixed_point_start fixed_point_tail { $$ = $1; } ;
/* 291 */ fixed_point_tail: expression real_range_part { $$ = act_fixed_type($0, $1, NULL, NULL, $2, 0); } ;
/* 292 */ fixed_point_tail: expression TK_DIGITS expression real_range_option { $$ = act_fixed_type($0, $1, $2, $3, $4, 1); } ;

/* Array, record, variant and access types. */
/* 293 */ array_type_definition: unconstrained_array_definition ;
/* 294 */ array_type_definition: constrained_array_definition ;
/* 295 */ unconstrained_array_definition: TK_ARRAY '(' index_subtype_definition_list ')' TK_OF component_definition { $$ = act_array_type($1, $2, $3, $4, $5, $6, 0); } ;
/* 296 */ constrained_array_definition: TK_ARRAY '(' discrete_subtype_definition_list ')' TK_OF component_definition { $$ = act_array_type($1, $2, $3, $4, $5, $6, 1); } ;
/* 297 */ component_definition: aliased_option subtype_indication { $$ = act_component_definition($1, $2); } ;
/* 298 */ aliased_option: %empty { $$ = NULL; } ;
/* 299 */ aliased_option: TK_ALIASED ;
/* 300 */ index_subtype_definition_list: index_subtype_definition { $$ = act_index_first($1); } ;
/* 301 */ index_subtype_definition_list: index_subtype_definition_list ',' index_subtype_definition { $$ = act_index_next($1, $2, $3); } ;
/* 302 */ index_subtype_definition: name TK_RANGE TK_BOX { $$ = act_index_subtype($1, $2, $3); } ;
/* 303 */ discrete_subtype_definition_list: discrete_subtype_definition { $$ = act_index_first($1); } ;
/* 304 */ discrete_subtype_definition_list: discrete_subtype_definition_list ',' discrete_subtype_definition { $$ = act_index_next($1, $2, $3); } ;
/* 305 */ discrete_subtype_definition: name range_constraint_option { $$ = act_discrete_subtype($1, $2); } ;
/* 306 */ discrete_subtype_definition: range { $$ = act_discrete_any($1); } ;
/* 307 */ range_constraint_option: %empty { $$ = NULL; } ;
/* 308 */ range_constraint_option: range_constraint ;
/* 309 */ record_type_definition: tagged_option limited_option record_definition { $$ = act_record_type($1, $2, $3); } ;
/* 310 */ record_definition: TK_RECORD pragma_list component_list TK_END TK_RECORD { $$ = act_record_definition($1, $3, $4, $5); } ;
/* 311 */ record_definition: TK_NULL TK_RECORD { $$ = act_null_record($1, $2); } ;
/* 312 */ tagged_option: %empty { $$ = NULL; } ;
/* 313 */ tagged_option: TK_TAGGED ;
/* 314 */ tagged_option: TK_ABSTRACT TK_TAGGED { $$ = act_abstract_tagged($1, $2); } ;
/* 315 */ component_list: component_declaration_list component_list_tail { $$ = act_chain($1, NULL, $2); } ;
/* 316 */ component_list: variant_part pragma_list ;
/* 317 */ component_list: TK_NULL ';' pragma_list { $$ = act_null_components($1, $2); } ;
/* 318 */ component_declaration_list: component_declaration ;
/* 319 */ component_declaration_list: component_declaration_list pragma_list component_declaration { $$ = act_chain($1, NULL, $3); } ;
/* 320 */ component_list_tail: pragma_list { $$ = NULL; } ;
/* 321 */ component_list_tail: pragma_list variant_part pragma_list { $$ = $2; } ;
/* 322 */ component_declaration: defining_identifier_list ':' component_definition default_expression ';' { $$ = act_component_declaration($1, $2, $3, $4, $5); } ;
/* 323 */ component_declaration: error ';' { $$ = NULL; } ;
/* 324 */ known_discriminant_part: '(' discriminant_specification_list ')' { $$ = act_parenthesized_list($1, $2, $3); } ;
/* 325 */ discriminant_specification_list: discriminant_specification ;
/* 326 */ discriminant_specification_list: discriminant_specification_list ';' discriminant_specification { $$ = act_chain($1, $2, $3); } ;
/* 327 */ discriminant_specification: defining_identifier_list ':' access_option subtype_mark default_expression { $$ = act_discriminant_specification($1, $2, $3, $4, $5); } ;
/* 328 */ discriminant_specification: error { $$ = NULL; } ;
/* 329 */ access_option: %empty { $$ = NULL; } ;
/* 330 */ access_option: TK_ACCESS ;
/* 331 */ discriminant_direct_name: direct_name ;
/* 332 */ discriminant_direct_name: '(' direct_name ')' { $$ = act_parenthesized_list($1, $2, $3); } ;
/* 333 */ variant_part_start: %empty { $$ = act_variant_part_start($-2, $-1); } ;
/* 334 */ variant_part: TK_CASE discriminant_direct_name TK_IS variant_part_start pragma_list variant_list TK_END TK_CASE ';' { $$ = act_variant_part($1, $3, $6, $7, $8, $9); } ;
/* 335 */ variant_list: variant ;
/* 336 */ variant_list: variant_list variant { $$ = act_chain($1, NULL, $2); } ;
/* 337 */ variant: TK_WHEN discrete_choice_list TK_ARROW pragma_list component_list { $$ = act_variant($1, $2, $3, $4, $5); } ;
/* 338 */ choice_list: TK_OTHERS { $$ = act_others($1); } ;
/* 339 */ choice_list: choice_sequence ;
/* 340 */ choice_sequence: choice ;
/* 341 */ choice_sequence: choice_sequence '|' choice { $$ = act_chain($1, $2, $3); } ;
/* 342 */ choice: expression { $$ = act_aggregate_choice($1); } ;
/* 343 */ choice: discrete_range ;
/* 344 */ discrete_choice_list: TK_OTHERS { $$ = act_others($1); } ;
/* 345 */ discrete_choice_list: discrete_choice_sequence ;
/* 346 */ discrete_choice_sequence: discrete_choice ;
/* 347 */ discrete_choice_sequence: discrete_choice_sequence '|' discrete_choice { $$ = act_chain($1, $2, $3); } ;
/* 348 */ discrete_choice: expression { $$ = act_variant_choice($1); } ;
/* 349 */ discrete_choice: discrete_range ;
/* 350 */ discrete_range: name range_constraint { $$ = act_discrete_range_mark($1, $2); } ;
/* 351 */ discrete_range: range ;
/* 352 */ access_type_definition: access_keyword subtype_indication { $$ = act_access_type($1, NULL, $2, 0); } ;
/* 353 */ access_type_definition: access_keyword TK_CONSTANT subtype_indication { $$ = act_access_type($1, $2, $3, 1); } ;
/* 354 */ access_type_definition: access_keyword TK_ALL subtype_indication { $$ = act_access_type($1, $2, $3, 2); } ;
/* 355 */ access_type_definition: access_keyword access_to_subprogram_definition { $$ = act_access_subprogram($1, $2); } ;
/* 356 */ access_to_subprogram_definition: protected_option TK_PROCEDURE parameter_profile { $$ = act_access_to_subprogram($1, $2, $3, NULL, NULL); } ;
/* 357 */ access_to_subprogram_definition: protected_option TK_FUNCTION parameter_profile TK_RETURN subtype_mark { $$ = act_access_to_subprogram($1, $2, $3, $4, $5); } ;
/* 358 */ protected_option: %empty { $$ = NULL; } ;
/* 359 */ protected_option: TK_PROTECTED ;

/* Declarative parts, names and load points. */
/* 360 */ declarative_part: %empty { $$ = NULL; } ;
/* 361 */ declarative_part: declarative_item_list ;
/* 362 */ basic_declarative_part: %empty { $$ = NULL; } ;
/* 363 */ basic_declarative_part: basic_declarative_item_list ;
/* 364 */ basic_declarative_item_list: basic_declarative_item ;
/* 365 */ basic_declarative_item_list: basic_declarative_item_list basic_declarative_item { $$ = append_yytype($1, $2); } ;
/* 366 */ basic_declarative_item: basic_declaration ;
/* 367 */ basic_declarative_item: use_clause ;
/* 368 */ basic_declarative_item: representation_clause ;
/* 369 */ basic_declarative_item: pragma ;
/* 370 */ declarative_item_list: declarative_item ;
/* 371 */ declarative_item_list: declarative_item_list declarative_item { $$ = append_yytype($1, $2); } ;
/* 372 */ declarative_item: body ;
/* 373 */ declarative_item: basic_declarative_item ;
/* 374 */ body: subprogram_body ;
/* 375 */ body: package_body ;
/* 376 */ body: task_body ;
/* 377 */ body: protected_body ;
/* 378 */ name: direct_name ;
/* 379 */ name: indexed_component ;
/* 380 */ name: selected_component ;
/* 381 */ name: attribute_reference ;
/* 382 */ name: operator_symbol ;
/* 383 */ prefix: direct_name ;
/* 384 */ prefix: indexed_component ;
/* 385 */ prefix: selected_component ;
/* 386 */ prefix: attribute_reference ;
/* 387 */ prefix: operator_symbol { $$ = act_operator_prefix($1); } ;
/* 388 */ expanded_name: direct_name ;
/* 389 */ expanded_name: expanded_name '.' direct_name { $$ = act_name_component($1, $2, $3); } ;
/* 390 */ subtype_mark: direct_name ;
/* 391 */ subtype_mark: subtype_mark TK_TICK attribute_designator { $$ = act_subtype_attribute($1, $2, $3); } ;
/* 392 */ subtype_mark: subtype_mark '.' direct_name { $$ = act_name_component($1, $2, $3); } ;
/* 393 */ direct_name: identifier ;
/* 394 */ unit_name: direct_name ;
/* 395 */ unit_name: unit_name '.' direct_name { $$ = act_name_component($1, $2, $3); } ;
/* 396 */ defining_program_unit_name: direct_name ;
/* 397 */ child_prefix_load: %empty { act_child_prefix_load($-1, $0); $$ = NULL; } ;
/* 398 */ defining_program_unit_name: defining_program_unit_name '.' child_prefix_load load_point direct_name { $$ = act_child_name($1, $5); } ;
/* 399 */ with_name_list: unit_name { $$ = act_with_first($1); } ;
/* 400 */ with_name_list: with_name_list ',' load_point unit_name { $$ = act_with_next($1, $2, $4); } ;
/* 401 */ load_point: %empty { $$ = NULL; } ;
/* 402 */ load_point: TK_LOAD_BEGIN compilation TK_LOAD_END { $$ = act_load_point($2); } ;

/* Literals, names, aggregates and expressions. */
/* 403 */ character_literal: TK_CHAR_LITERAL ;
/* 404 */ operator_symbol: TK_STRING { $$ = act_operator_symbol($1); } ;
/* 405 */ indexed_component: prefix '(' association_list ')' { $$ = act_indexed($1, $2, $3, $4); } ;
/* 406 */ indexed_component: prefix '[' association_list ']' { $$ = act_indexed($1, $2, $3, $4); } ;
/* 407 */ association_list: association { $$ = act_assoc_list(NULL, NULL, $1); } ;
/* 408 */ association_list: association_list ',' association { $$ = act_assoc_list($1, $2, $3); } ;
/* 409 */ generic_association_list: generic_association { $$ = act_generic_assoc_list(NULL, NULL, $1); } ;
/* 410 */ generic_association_list: generic_association_list ',' generic_association { $$ = act_generic_assoc_list($1, $2, $3); } ;
/* 411 */ association: expression ;
/* 412 */ association: named_association ;
/* 413 */ association: discrete_range ;
/* 414 */ association: error { $$ = NULL; } ;
/* 415 */ generic_association: expression ;
/* 416 */ generic_association: generic_named_association ;
/* 417 */ generic_association: discrete_range ;
/* 418 */ generic_association: error { $$ = NULL; } ;
/* 419 */ selected_component: name '.' direct_name { $$ = act_selected($1, $2, $3, 0); } ;
/* 420 */ selected_component: name '.' character_literal { $$ = act_selected($1, $2, $3, 0); } ;
/* 421 */ selected_component: name '.' operator_symbol { $$ = act_selected($1, $2, $3, 1); } ;
/* 422 */ selected_component: name '.' TK_ALL { $$ = act_selected($1, $2, $3, 0); } ;
/* 423 */ attribute_reference: name TK_TICK attribute_designator { $$ = act_attribute($1, $2, $3); } ;
/* 424 */ attribute_designator: identifier ;
/* 425 */ attribute_designator: TK_DIGITS ;
/* 426 */ attribute_designator: TK_DELTA ;
/* 427 */ attribute_designator: TK_ACCESS ;
/* 428 */ literal: TK_DECIMAL { $$ = act_numeric_literal($1, 0); } ;
/* 429 */ literal: TK_BASED { $$ = act_numeric_literal($1, 1); } ;
/* 430 */ literal: TK_VELKA_HEX { $$ = act_numeric_literal($1, 2); } ;
/* 431 */ literal: TK_VELKA_BIN { $$ = act_numeric_literal($1, 3); } ;
/* 432 */ literal: character_literal ;
/* 433 */ literal: TK_NULL ;
/* 434 */ extended_aggregate: aggregate ;
/* 435 */ extended_aggregate: '[' named_association ']' { $$ = act_aggregate($1, $2, $3); } ;
/* 436 */ extended_aggregate: '[' aggregate_association_list ']' { $$ = act_aggregate($1, $2, $3); } ;
/* 437 */ aggregate: '(' named_association ')' { $$ = act_aggregate($1, $2, $3); } ;
/* 438 */ aggregate: '(' aggregate_association_list ')' { $$ = act_aggregate($1, $2, $3); } ;
/* 439 */ aggregate: '(' expression TK_WITH association_list ')' { $$ = act_extension_aggregate($1, $2, $3, $4, $5); } ;
/* 440 */ aggregate: '(' expression TK_WITH TK_NULL TK_RECORD ')' { $$ = act_null_record_aggregate($1, $2, $3, $4, $5, $6); } ;
/* 441 */ aggregate: '(' TK_NULL TK_RECORD ')' { $$ = act_null_record_aggregate($1, NULL, NULL, $2, $3, $4); } ;
/* 442 */ aggregate_association_list: association ',' association { $$ = act_aggregate_list($1, $2, $3, 1); } ;
/* 443 */ aggregate_association_list: association ',' TK_EQEQ { $$ = act_aggregate_list_test_word($1, $2, $3); } ;
/* 444 */ aggregate_association_list: aggregate_association_list ',' association { $$ = act_aggregate_list($1, $2, $3, 0); } ;
/* 445 */ named_association: choice_list TK_ARROW expression { $$ = act_named_association($1, $2, $3, 0); } ;
/* 446 */ generic_named_association: choice_list TK_ARROW expression { $$ = act_named_association($1, $2, $3, 1); } ;
/* 447 */ expression: logical_expression { $$ = act_expression($1); } ;
/* 448 */ logical_expression: relation ;
/* 449 */ logical_expression: expression logical_operator relation { $$ = act_binary($1, $2, $3, OPER_ANY); } ;
/* 450 */ logical_expression: expression short_circuit_operator relation { $$ = act_binary($1, $2, $3, OPER_BOOLEAN); } ;
/* 451 */ logical_operator: TK_AND ;
/* 452 */ logical_operator: TK_OR ;
/* 453 */ logical_operator: TK_XOR ;
/* 454 */ short_circuit_operator: TK_AND TK_THEN { $$ = act_combined_operator($1, $2, TK_AND_THEN, "AND THEN"); } ;
/* 455 */ short_circuit_operator: TK_OR TK_ELSE { $$ = act_combined_operator($1, $2, TK_OR_ELSE, "OR ELSE"); } ;
/* 456 */ relation: simple_expression ;
/* 457 */ relation: simple_expression relational_operator simple_expression { $$ = act_binary($1, $2, $3, OPER_ANY); } ;
/* 458 */ relation: simple_expression membership_operator range { $$ = act_binary($1, $2, $3, OPER_SCALAR); } ;
/* 459 */ relation: simple_expression membership_operator name { $$ = act_binary($1, $2, $3, OPER_ANY); } ;
/* 460 */ relational_operator: '=' ;
/* 461 */ relational_operator: TK_NE ;
/* 462 */ relational_operator: '<' ;
/* 463 */ relational_operator: TK_LE ;
/* 464 */ relational_operator: '>' ;
/* 465 */ relational_operator: TK_GE ;
/* 466 */ membership_operator: TK_IN ;
/* 467 */ membership_operator: TK_NOT TK_IN { $$ = act_combined_operator($1, $2, TK_NOT_IN, "NOT IN"); } ;
/* 468 */ simple_expression: unary_adding_operator term { $$ = act_unary_adding($0, $1, $2); } ;
/* 469 */ simple_expression: term ;
/* 470 */ simple_expression: simple_expression binary_adding_operator term { $$ = act_binary($1, $2, $3, OPER_ANY); } ;
/* 471 */ unary_adding_operator: '+' ;
/* 472 */ unary_adding_operator: '-' ;
/* 473 */ binary_adding_operator: '+' ;
/* 474 */ binary_adding_operator: '-' ;
/* 475 */ binary_adding_operator: '&' ;
/* 476 */ term: factor ;
/* 477 */ term: term multiplying_operator factor { $$ = act_binary($1, $2, $3, OPER_ANY); } ;
/* 478 */ multiplying_operator: '*' ;
/* 479 */ multiplying_operator: '/' ;
/* 480 */ multiplying_operator: TK_MOD ;
/* 481 */ multiplying_operator: TK_REM ;
/* 482 */ factor: primary ;
/* 483 */ factor: TK_NOT primary { $$ = act_unary($1, $2); } ;
/* 484 */ factor: TK_ABS primary { $$ = act_unary($1, $2); } ;
/* 485 */ factor: primary TK_EXPON primary { $$ = act_binary($1, $2, $3, OPER_ANY); } ;
/* 486 */ primary: literal ;
/* 487 */ primary: name ;
/* 488 */ primary: allocator ;
/* 489 */ primary: qualified_expression ;
/* 490 */ primary: parenthesized_primary ;
/* 491 */ parenthesized_primary: aggregate ;
/* 492 */ parenthesized_primary: '(' expression ')' { $$ = act_parenthesized($1, $2, $3); } ;
/* 493 */ qualified_type_mark: %empty { $$ = act_qualified_start($-1, $0); } ;
/* 494 */ qualified_expression: name TK_TICK qualified_type_mark parenthesized_primary { $$ = act_qualified($1, $3, $4); } ;
/* 495 */ allocator: TK_NEW name { $$ = act_allocator($1, $2); } ;
/* 496 */ allocator: TK_NEW qualified_expression { $$ = act_allocator_qualified($1, $2); } ;

/* Statements. */
/* 497 */ sequence_of_statements: statement ;
/* 498 */ sequence_of_statements: sequence_of_statements statement { $$ = act_statement_list($1, $2); parser_statement_done(yyvs, yyvsp - yyvs + 1); } ;
/* 499 */ statement: unlabeled_statement ;
/* 500 */ statement: label statement { $$ = act_labelled($1, $2); } ;
/* 501 */ unlabeled_statement: simple_statement { $$ = act_resolved_statement($1); parser_statement_resolved($$); } ;
/* 502 */ unlabeled_statement: compound_statement { $$ = act_resolved_statement($1); parser_statement_resolved($$); } ;
/* 503 */ unlabeled_statement: pragma ;
/* 504 */ simple_statement: null_statement ;
/* 505 */ simple_statement: assignment_statement ;
/* 506 */ simple_statement: exit_statement ;
/* 507 */ simple_statement: return_statement ;
/* 508 */ simple_statement: goto_statement ;
/* 509 */ simple_statement: procedure_call_statement ;
/* 510 */ simple_statement: delay_statement ;
/* 511 */ simple_statement: abort_statement ;
/* 512 */ simple_statement: raise_statement ;
/* 513 */ simple_statement: code_statement ;
/* 514 */ simple_statement: requeue_statement ;
/* 515 */ simple_statement: error ';' { $$ = act_error_statement($1, $2); } ;
/* 516 */ compound_statement: if_statement ;
/* 517 */ compound_statement: case_statement ;
/* 518 */ compound_statement: loop_statement ;
/* 519 */ compound_statement: block_statement ;
/* 520 */ compound_statement: accept_statement ;
/* 521 */ compound_statement: select_statement ;
/* 522 */ label: TK_LLABEL identifier TK_RLABEL { $$ = act_label($1, $2, $3); } ;
/* 523 */ null_statement: TK_NULL ';' { $$ = act_null_statement($1, $2); } ;
/* 524 */ assignment_statement: name TK_ASSIGN expression ';' { $$ = act_assignment($1, $2, $3, $4); } ;
/* 525 */ if_statement: TK_IF condition TK_THEN sequence_of_statements elsif_part_list else_part TK_END TK_IF ';' { $$ = act_if($1, $2, $3, $4, $5, $6, $7, $8, $9); } ;
/* 526 */ elsif_part_list: %empty { $$ = NULL; } ;
/* 527 */ elsif_part_list: elsif_part_list TK_ELSIF condition TK_THEN sequence_of_statements { $$ = act_elsif($1, $2, $3, $4, $5); } ;
/* 528 */ condition: expression { $$ = act_condition($1); } ;
/* 529 */ barrier_condition: expression { $$ = act_barrier_condition($1); } ;
/* 530 */ else_part: %empty { $$ = NULL; } ;
/* 531 */ else_part: TK_ELSE sequence_of_statements { $$ = act_else($1, $2); } ;
/* 532 */ case_selector: %empty { $$ = act_case_selector($-1, $0); } ;
/* 533 */ case_statement: TK_CASE expression case_selector TK_IS pragma_list case_statement_alternative_list TK_END TK_CASE ';' { $$ = act_case($1, $4, $5, $6, $7, $8, $9); } ;
/* 534 */ case_statement_alternative_list: %empty { $$ = NULL; } ;
/* 535 */ case_statement_alternative_list: case_statement_alternative_list case_statement_alternative { $$ = act_case_alternative_list($1, $2); } ;
/* 536 */ case_statement_alternative: TK_WHEN discrete_choice_list TK_ARROW sequence_of_statements { $$ = act_case_alternative($1, $2, $3, $4); } ;
/* 537 */ loop_start: %empty { $$ = act_loop_start($-2, $-1, $0); } ;
/* 538 */ loop_statement: statement_identifier iteration_scheme TK_LOOP loop_start sequence_of_statements TK_END TK_LOOP end_designator ';' { $$ = act_loop_end($1, $4, $5, $6, $7, $8, $9); } ;
/* 539 */ statement_identifier: %empty { $$ = NULL; } ;
/* 540 */ statement_identifier: identifier ':' { $$ = act_statement_identifier($1, $2); } ;
/* 541 */ iteration_scheme: %empty { $$ = NULL; } ;
/* 542 */ iteration_scheme: TK_WHILE condition { $$ = act_while_scheme($1, $2); } ;
/* 543 */ iteration_scheme: TK_FOR identifier TK_IN reverse_option discrete_subtype_definition { $$ = act_for_scheme($1, $2, $3, $4, $5); } ;
/* 544 */ reverse_option: %empty { $$ = NULL; } ;
/* 545 */ reverse_option: TK_REVERSE ;
/* 546 */ end_designator: %empty { $$ = NULL; } ;
/* 547 */ end_designator: designator ;
/* 548 */ block_start: %empty { $$ = act_block_start($-1, $0); } ;
/* 549 */ block_statement: statement_identifier TK_BEGIN block_start sequence_of_statements exception_part TK_END end_designator ';' { $$ = act_block_end($1, $3, NULL, NULL, $4, $5, $6, $7, $8); } ;
/* 550 */ declare_block_start: %empty { $$ = act_declare_block_start($-1, $0); } ;
/* 551 */ block_statements_start: %empty { act_block_statements_start(); $$ = NULL; } ;
/* 552 */ block_statement: statement_identifier TK_DECLARE declare_block_start declarative_part TK_BEGIN block_statements_start sequence_of_statements exception_part TK_END end_designator ';' { $$ = act_block_end($1, $3, $4, $5, $7, $8, $9, $10, $11); } ;
/* 553 */ exception_part: %empty { $$ = NULL; } ;
/* 554 */ exception_part: exception_handler_list ;
/* 555 */ exit_statement: TK_EXIT optional_name exit_condition ';' { $$ = act_exit($1, $2, $3, $4); } ;
/* 556 */ optional_name: %empty { $$ = NULL; } ;
/* 557 */ optional_name: name ;
/* 558 */ exit_condition: %empty { $$ = NULL; } ;
/* 559 */ exit_condition: TK_WHEN condition { $$ = act_exit_condition($1, $2); } ;
/* 560 */ return_statement: TK_RETURN ';' { $$ = act_return($1, NULL, $2); } ;
/* 561 */ return_statement: TK_RETURN expression ';' { $$ = act_return($1, $2, $3); } ;
/* 562 */ goto_statement: TK_GOTO expanded_name ';' { $$ = act_goto($1, $2, $3); } ;

/* Subprograms and packages. */
/* 563 */ subprogram_declaration: subprogram_specification ';' load_point { $$ = act_subprogram_declaration($1, $2); } ;
/* 564 */ subprogram_declaration: subprogram_body_heading load_point TK_NEW expanded_name generic_actual_part ';' { $$ = act_subprogram_instance($1, $3, $4, $5, $6); } ;
/* 565 */ subprogram_declaration: subprogram_body_heading load_point TK_ABSTRACT ';' { $$ = act_abstract_subprogram($1, $3, $4); } ;
/* 566 */ subprogram_body_heading: subprogram_specification TK_IS { $$ = act_body_heading($1, $2); } ;
/* 567 */ subprogram_specification: subprogram_heading load_point ;
/* 568 */ procedure_scope_start: %empty { act_subprogram_scope_start($0); $$ = NULL; } ;
/* 569 */ subprogram_heading: TK_PROCEDURE defining_program_unit_name procedure_scope_start parameter_profile { $$ = act_procedure_heading($1, $2, $4); } ;
/* 570 */ function_scope_start: %empty { act_subprogram_scope_start($0); $$ = NULL; } ;
/* 571 */ subprogram_heading: TK_FUNCTION designator function_scope_start parameter_profile TK_RETURN name { $$ = act_function_heading($1, $2, $4, $5, $6); } ;
/* 572 */ subprogram_heading: TK_FUNCTION designator { $$ = act_function_heading_bare($1, $2); } ;
/* 573 */ designator: defining_program_unit_name ;
/* 574 */ designator: TK_STRING { $$ = act_string_designator($1); } ;
/* 575 */ parameter_profile: %empty { $$ = NULL; } ;
/* 576 */ parameter_profile: formal_part ;
/* 577 */ formal_part: '(' parameter_specification_list ')' { $$ = act_formal_part($1, $2, $3); } ;
/* 578 */ parameter_specification_list: parameter_specification ;
/* 579 */ parameter_specification_list: parameter_specification_list ';' parameter_specification { $$ = act_parameter_list($1, $2, $3); } ;
/* 580 */ parameter_type: subtype_mark ;
/* 581 */ parameter_type: access_to_subprogram_definition ;
/* 582 */ parameter_specification: defining_identifier_list ':' mode parameter_type default_expression { $$ = act_parameter_specification($1, $2, $3, $4, $5); } ;
/* 583 */ parameter_specification: error { $$ = NULL; } ;
/* 584 */ formal_object_declaration: defining_identifier_list ':' mode subtype_mark default_expression { $$ = act_parameter_specification($1, $2, $3, $4, $5); } ;
/* 585 */ formal_object_declaration: error { $$ = NULL; } ;
/* 586 */ mode: %empty { $$ = NULL; } ;
/* 587 */ mode: TK_IN ;
/* 588 */ mode: TK_OUT ;
/* 589 */ mode: TK_IN TK_OUT { $$ = act_mode_in_out($1, $2); } ;
/* 590 */ mode: access_keyword ;
/* 591 */ subprogram_body_start: %empty { $$ = act_spgm_body_start(&$-1, &$0); } ;
/* 592 */ subprogram_statements_start: %empty { act_spgm_statements_start($-3); $$ = NULL; } ;
/* 593 */ subprogram_body: subprogram_body_heading load_point subprogram_body_start declarative_part TK_BEGIN subprogram_statements_start sequence_of_statements exception_part TK_END end_designator ';'
    { $$ = act_spgm_body_end($1, $2, $3, $4, $5, $7, $8, $9, $10, $11); } ;
/* 594 */ procedure_call_statement: name ';' { $$ = act_procedure_call($1, $2); } ;
/* 595 */ internal_package_declaration: TK_INTERNAL package_specification ';' { $$ = act_internal_package($1, $2, $3); } ;
/* 596 */ package_declaration: package_specification ';' { $$ = act_package_declaration($1, $2); } ;
/* 597 */ package_declaration: generic_instantiation ';' { $$ = act_instance_declaration($1, $2); } ;
/* 598 */ package_spec_start: %empty { $$ = act_package_spec_start($-2, $-1); } ;
/* 599 */ package_specification: TK_PACKAGE package_name_is load_point package_spec_start basic_declarative_part private_part TK_END end_name { $$ = act_package_specification($4, $2, $5, $6, $7, $8); } ;
/* 600 */ package_name_is: unit_name TK_IS { $$ = act_package_name_is($1, $2); } ;
/* 601 */ private_part: %empty { $$ = NULL; } ;
/* 602 */ private_part_start: %empty { $$ = act_private_part_start(); } ;
/* 603 */ private_part: TK_PRIVATE private_part_start basic_declarative_part { $$ = act_private_part($1, $3); } ;
/* 604 */ end_name: %empty { $$ = NULL; } ;
/* 605 */ end_name: unit_name ;
/* 606 */ package_body_start: %empty { $$ = act_package_body_start($-3, $-1, $0); } ;
/* 607 */ package_body_spec_link: %empty { act_package_body_spec_link($-1, $-3); $$ = NULL; } ;
/* 608 */ package_body: TK_PACKAGE TK_BODY unit_name TK_IS package_body_start load_point package_body_spec_link declarative_part package_body_statements TK_END end_name ';'
    { $$ = act_package_body_end($2, $5, $4, $8, $9, $10, $11, $12); } ;
/* 609 */ package_body_statements: %empty { $$ = NULL; } ;
/* 610 */ package_statements_start: %empty { act_package_statements_start(); $$ = NULL; } ;
/* 611 */ package_body_statements: TK_BEGIN package_statements_start sequence_of_statements exception_part { $$ = act_package_statements($1, $3, $4); } ;

/* Private types, use clauses and renamings. */
/* 612 */ private_type_definition: tagged_option limited_option TK_PRIVATE { $$ = act_private_type($1, $2, $3); } ;
/* 613 */ limited_option: %empty { $$ = NULL; } ;
/* 614 */ limited_option: TK_LIMITED ;
/* 615 */ use_clause: TK_USE use_package_list ';' { $$ = act_use_clause($1, NULL, $2, $3); } ;
/* 616 */ use_clause: TK_USE TK_TYPE use_type_list ';' { $$ = act_use_clause($1, $2, $3, $4); } ;
/* 617 */ formal_use_clause: TK_USE formal_use_package_list ';' { $$ = act_formal_use_clause($1, NULL, $2, $3); } ;
/* 618 */ formal_use_clause: TK_USE TK_TYPE formal_use_type_list ';' { $$ = act_formal_use_clause($1, $2, $3, $4); } ;
/* 619 */ use_package_list: name { $$ = act_use_name(NULL, NULL, $1, 0); } ;
/* 620 */ use_package_list: use_package_list ',' name { $$ = act_use_name($1, $2, $3, 0); } ;
/* 621 */ formal_use_package_list: name { $$ = act_formal_use_name(NULL, NULL, $1, 0); } ;
/* 622 */ formal_use_package_list: formal_use_package_list ',' name { $$ = act_formal_use_name($1, $2, $3, 0); } ;
/* 623 */ use_type_list: name { $$ = act_use_name(NULL, NULL, $1, 1); } ;
/* 624 */ use_type_list: use_type_list ',' name { $$ = act_use_name($1, $2, $3, 1); } ;
/* 625 */ formal_use_type_list: name { $$ = act_formal_use_name(NULL, NULL, $1, 1); } ;
/* 626 */ formal_use_type_list: formal_use_type_list ',' name { $$ = act_formal_use_name($1, $2, $3, 1); } ;
/* 627 */ renaming_declaration: defining_identifier_list ':' object_qualifier subtype_indication TK_RENAMES name ';' { $$ = act_object_renaming($1, $2, $3, $4, $5, $6, $7); } ;
/* 628 */ renaming_declaration: defining_identifier_list ':' TK_EXCEPTION TK_RENAMES name ';' { $$ = act_exception_renaming($1, $2, $3, $4, $5, $6); } ;
/* 629 */ renaming_declaration: unit_renaming_declaration ;
/* 630 */ package_renaming_start: %empty { act_package_renaming_start($-1); $$ = NULL; } ;
/* 631 */ unit_renaming_declaration: TK_PACKAGE unit_name TK_RENAMES package_renaming_start load_point name ';' { $$ = act_package_renaming($1, $2, $3, $6, $7); } ;
/* 632 */ unit_renaming_declaration: subprogram_specification TK_RENAMES load_point renaming_target ';' { $$ = act_subprogram_renaming($1, $2, $4, $5); } ;
/* 633 */ unit_renaming_declaration: generic_formal_part TK_PACKAGE unit_name TK_RENAMES name ';' { $$ = act_generic_package_renaming($1, $2, $3, $4, $5, $6); } ;
/* 634 */ unit_renaming_declaration: generic_formal_part subprogram_specification TK_RENAMES load_point name ';' { $$ = act_generic_subprogram_renaming($1, $2, $3, $5, $6); } ;
/* 635 */ renaming_target: character_literal ;
/* 636 */ renaming_target: name ;

/* Tasks, protected units, entries and tasking statements. */
/* 637 */ task_declaration: TK_TASK defining_identifier ';' { $$ = act_single_task($1, $2, $3); } ;
/* 638 */ single_task_start: %empty { act_single_task_start($0); $$ = NULL; } ;
/* 639 */ task_declaration: TK_TASK defining_identifier single_task_start TK_IS task_item_list task_clause_list task_private_part TK_END end_designator ';' { $$ = act_single_task_end($1, $2, $4, $5, $6, $7, $8, $9, $10); } ;
/* 640 */ task_type_start: %empty { act_task_type_start($0); $$ = NULL; } ;
/* 641 */ task_declaration: TK_TASK TK_TYPE defining_identifier task_type_start discriminant_part task_definition ';' { $$ = act_task_type_end($1, $2, $3, $5, $6, $7); } ;
/* 642 */ task_definition: %empty { $$ = NULL; } ;
/* 643 */ task_definition: TK_IS task_item_list task_clause_list task_private_part TK_END end_designator { $$ = act_task_definition($1, $2, $3, $4, $5, $6); } ;
/* 644 */ task_private_part: %empty { $$ = NULL; } ;
/* 645 */ task_private_part: TK_PRIVATE task_item_list task_clause_list { $$ = act_task_private_part($1, $2, $3); } ;
/* 646 */ task_body_start: %empty { act_task_body_start($-1); $$ = NULL; } ;
/* 647 */ task_statements_start: %empty { act_task_statements_start(); $$ = NULL; } ;
/* 648 */ task_body: TK_TASK TK_BODY direct_name TK_IS task_body_start declarative_part TK_BEGIN task_statements_start sequence_of_statements exception_part TK_END end_designator ';' { $$ = act_task_body_end($1, $2, $3, $4, $6, $7, $9, $10, $11, $12, $13); } ;
/* 649 */ protected_object_start: %empty { act_protected_start($0); $$ = NULL; } ;
/* 650 */ protected_declaration: TK_PROTECTED identifier protected_object_start TK_IS protected_operation_declaration_list protected_private_part TK_END end_designator ';' { $$ = act_protected_object_end($1, $2, $4, $5, $6, $7, $8, $9); } ;
/* 651 */ protected_type_start: %empty { act_protected_start($0); $$ = NULL; } ;
/* 652 */ protected_declaration: TK_PROTECTED TK_TYPE direct_name protected_type_start discriminant_part TK_IS protected_operation_declaration_list protected_private_part TK_END end_designator ';' { $$ = act_protected_type_end($1, $2, $3, $5, $6, $7, $8, $9, $10, $11); } ;
/* 653 */ protected_private_part: %empty { $$ = NULL; } ;
/* 654 */ protected_private_part: TK_PRIVATE protected_element_declaration_list { $$ = act_protected_private_part($1, $2); } ;
/* 655 */ protected_operation_declaration_list: %empty { $$ = NULL; } ;
/* 656 */ protected_operation_declaration_list: protected_operation_declaration_list protected_operation_declaration { $$ = act_protected_list($1, $2); } ;
/* 657 */ protected_operation_declaration: entry_declaration ;
/* 658 */ protected_operation_declaration: subprogram_specification ';' { $$ = act_protected_subprogram($1, $2); } ;
/* 659 */ protected_operation_declaration: representation_clause ;
/* 660 */ protected_operation_declaration: pragma ;
/* 661 */ protected_element_declaration_list: %empty { $$ = NULL; } ;
/* 662 */ protected_element_declaration_list: protected_element_declaration_list protected_element_declaration { $$ = act_protected_list($1, $2); } ;
/* 663 */ protected_element_declaration: protected_operation_declaration ;
/* 664 */ protected_element_declaration: component_declaration ;
/* 665 */ protected_body_start: %empty { act_protected_body_start($-1); $$ = NULL; } ;
/* 666 */ protected_body: TK_PROTECTED TK_BODY direct_name TK_IS protected_body_start protected_operation_item_list TK_END end_designator ';' { $$ = act_protected_body_end($1, $2, $3, $4, $6, $7, $8, $9); } ;
/* 667 */ protected_operation_item_list: pragma_list ;
/* 668 */ protected_operation_item_list: protected_operation_item_list protected_operation_item pragma_list { $$ = act_protected_item_list($1, $2, $3); } ;
/* 669 */ protected_operation_item: entry_body ;
/* 670 */ protected_operation_item: subprogram_body ;
/* 671 */ protected_operation_item: subprogram_specification ';' { $$ = act_protected_subprogram($1, $2); } ;
/* 672 */ task_item_list: pragma_list ;
/* 673 */ task_item_list: task_item_list entry_declaration pragma_list { $$ = act_task_list($1, $2, $3); } ;
/* 674 */ entry_start: TK_ENTRY identifier { $$ = act_entry_start($1, $2); } ;
/* 675 */ entry_declaration: entry_start parameter_profile ';' { $$ = act_entry_declaration($1, NULL, NULL, NULL, $2, $3); } ;
/* 676 */ entry_declaration: entry_start '(' discrete_subtype_definition ')' parameter_profile ';' { $$ = act_entry_declaration($1, $2, $3, $4, $5, $6); } ;
/* 677 */ entry_body_start: %empty { act_entry_body_start($-3, $-2, $-1); $$ = NULL; } ;
/* 678 */ entry_body: entry_start parameter_profile TK_WHEN barrier_condition entry_body_start entry_body_part ';' { $$ = act_entry_body_end($1, NULL, NULL, NULL, NULL, NULL, NULL, $2, $3, $4, $6, $7); } ;
/* 679 */ entry_family_body_start: %empty { act_entry_family_body_start($-7, $-6, $-4, $-2, $0); $$ = NULL; } ;
/* 680 */ entry_body: entry_start '(' TK_FOR identifier TK_IN discrete_subtype_definition ')' parameter_profile entry_family_body_start TK_WHEN barrier_condition entry_body_part ';' { $$ = act_entry_body_end($1, $2, $3, $4, $5, $6, $7, $8, $10, $11, $12, $13); } ;
/* 681 */ entry_body_part: %empty { $$ = NULL; } ;
/* 682 */ entry_statements_start: %empty { act_entry_statements_start(); $$ = NULL; } ;
/* 683 */ entry_body_part: TK_IS declarative_part TK_BEGIN entry_statements_start sequence_of_statements exception_part TK_END end_designator { $$ = act_entry_body_part($1, $2, $3, $5, $6, $7, $8); } ;
/* 684 */ task_clause_list: %empty { $$ = NULL; } ;
/* 685 */ task_clause_list: task_clause_list representation_clause pragma_list { $$ = act_task_list($1, $2, $3); } ;
/* 686 */ entry_call_statement: procedure_call_statement ;
/* 687 */ accept_statement: accept_heading ';' { $$ = act_accept_simple($1, $2); } ;
/* 688 */ accept_body_start: %empty { act_accept_body_start($-1); $$ = NULL; } ;
/* 689 */ accept_statement: accept_heading TK_DO accept_body_start sequence_of_statements exception_part TK_END end_designator ';' { $$ = act_accept_body($1, $2, $4, $5, $6, $7, $8); } ;
/* 690 */ accept_heading: TK_ACCEPT accept_entry_name parameter_profile { $$ = act_accept_heading($1, $2, act_accept_profile($3)); } ;
/* 691 */ accept_entry_name: direct_name { $$ = act_accept_entry_name($1); } ;
/* 692 */ accept_entry_name: accept_entry_name '(' expression ')' { $$ = act_accept_entry_index($1, $2, $3, $4); } ;
/* 693 */ delay_statement: TK_DELAY expression ';' { $$ = act_delay($1, NULL, $2, $3); } ;
/* 694 */ delay_statement: TK_DELAY TK_UNTIL expression ';' { $$ = act_delay($1, $2, $3, $4); } ;
/* 695 */ select_statement: selective_accept ;
/* 696 */ select_statement: asynchronous_select ;
/* 697 */ select_statement: timed_entry_call ;
/* 698 */ select_statement: conditional_entry_call ;
/* 699 */ selective_accept: TK_SELECT guarded_alternative or_alternative_list else_part TK_END TK_SELECT ';' { $$ = act_selective_accept($1, $2, $3, $4, $5, $6, $7); } ;
/* 700 */ guarded_alternative: select_alternative { $$ = act_guarded_alternative(NULL, NULL, NULL, $1); } ;
/* 701 */ guarded_alternative: TK_WHEN condition TK_ARROW select_alternative { $$ = act_guarded_alternative($1, $2, $3, $4); } ;
/* 702 */ or_alternative_list: %empty { $$ = NULL; } ;
/* 703 */ or_alternative_list: or_alternative_list TK_OR guarded_alternative { $$ = act_or_alternative_list($1, $2, $3); } ;
/* 704 */ select_alternative: accept_statement optional_statements { $$ = act_select_alternative($1, $2); } ;
/* 705 */ select_alternative: delay_statement optional_statements { $$ = act_select_alternative($1, $2); } ;
/* 706 */ select_alternative: TK_TERMINATE ';' { $$ = act_terminate($1, $2); } ;
/* 707 */ triggering_alternative: delay_statement optional_statements { $$ = act_select_alternative($1, $2); } ;
/* 708 */ triggering_alternative: entry_call_statement optional_statements { $$ = act_select_alternative($1, $2); } ;
/* 709 */ asynchronous_select: TK_SELECT triggering_alternative TK_THEN TK_ABORT sequence_of_statements TK_END TK_SELECT ';' { $$ = act_asynchronous_select($1, $2, $3, $4, $5, $6, $7, $8); } ;
/* 710 */ timed_entry_call: TK_SELECT entry_call_statement optional_statements TK_OR delay_statement optional_statements TK_END TK_SELECT ';' { $$ = act_timed_entry_call($1, act_select_alternative($2, $3), $4, act_select_alternative($5, $6), $7, $8, $9); } ;
/* 711 */ conditional_entry_call: TK_SELECT entry_call_statement optional_statements TK_ELSE sequence_of_statements TK_END TK_SELECT ';' { $$ = act_conditional_entry_call($1, act_select_alternative($2, $3), $4, $5, $6, $7, $8); } ;
/* 712 */ optional_statements: %empty { $$ = NULL; } ;
/* 713 */ optional_statements: sequence_of_statements ;
/* 714 */ abort_statement: TK_ABORT name abort_name_list ';' { $$ = act_abort($1, $2, $3, $4); } ;
/* 715 */ abort_name_list: %empty { $$ = NULL; } ;
/* 716 */ abort_name_list: abort_name_list ',' name { $$ = act_abort_name_list($1, $2, $3); } ;

/* Compilation units, context clauses and subunits. */
/* 717 */ compilation: %empty { $$ = NULL; } ;
/* 718 */ compilation_unit_start: %empty { act_compilation_unit_start(); $$ = NULL; } ;
/* 719 */ compilation_unit_end: %empty { act_compilation_unit_end(); $$ = NULL; } ;
/* 720 */ compilation: compilation compilation_unit_start compilation_unit compilation_unit_end { $$ = act_compilation($1, $3); } ;
/* 721 */ compilation: pragma pragma_list { $$ = act_append($1, $2); } ;
/* 722 */ compilation_unit: context_clause private_option library_item pragma_list { $$ = act_compilation_unit($1, $2, $3, $4); } ;
/* 723 */ compilation_unit: private_option library_item pragma_list { $$ = act_compilation_unit(NULL, $1, $2, $3); } ;
/* 724 */ private_option: %empty { $$ = NULL; } ;
/* 725 */ private_option: TK_PRIVATE ;
/* 726 */ context_clause: with_clause context_item_list { $$ = act_append($1, $2); } ;
/* 727 */ context_clause: context_clause with_clause context_item_list { $$ = act_append(act_append($1, $2), $3); } ;
/* 728 */ with_clause: TK_WITH with_name_list ';' load_point { $$ = act_with_clause($1, $2, $3); } ;
/* 729 */ context_item_list: %empty { $$ = NULL; } ;
/* 730 */ context_item_list: context_item_list pragma { $$ = act_append($1, $2); } ;
/* 731 */ context_item_list: context_item_list use_clause { $$ = act_append($1, $2); } ;
/* 732 */ library_item: internal_package_declaration ;
/* 733 */ library_item: package_declaration ;
/* 734 */ library_item: package_body ;
/* 735 */ library_item: subprogram_declaration ;
/* 736 */ library_item: subprogram_body ;
/* 737 */ library_item: subunit ;
/* 738 */ library_item: generic_declaration ;
/* 739 */ library_item: unit_renaming_declaration ;
/* 740 */ subunit_parent_load: %empty { act_subunit_parent_load($0); $$ = NULL; } ;
/* 741 */ subunit_parent_scope: %empty { act_subunit_parent_scope($-3); $$ = NULL; } ;
/* 742 */ subunit: TK_SEPARATE '(' unit_name subunit_parent_load ')' load_point subunit_parent_scope proper_body { $$ = act_subunit($1, $2, $3, $5, $8); } ;
/* 743 */ proper_body: subprogram_body ;
/* 744 */ proper_body: package_body ;
/* 745 */ proper_body: task_body ;
/* 746 */ proper_body: protected_body ;
/* 747 */ body_stub: TK_TASK TK_BODY direct_name TK_IS TK_SEPARATE ';' { $$ = act_task_stub($1, $2, $3, $4, $5, $6, 0); } ;
/* 748 */ body_stub: TK_PACKAGE TK_BODY unit_name TK_IS TK_SEPARATE ';' { $$ = act_package_stub($1, $2, $3, $4, $5, $6); } ;
/* 749 */ body_stub: TK_PROTECTED TK_BODY direct_name TK_IS TK_SEPARATE ';' { $$ = act_task_stub($1, $2, $3, $4, $5, $6, 1); } ;
/* 750 */ body_stub: subprogram_body_heading load_point TK_SEPARATE ';' { $$ = act_subprogram_stub($1, $3, $4); } ;

/* Exceptions. */
/* 751 */ exception_declaration: defining_identifier_list ':' TK_EXCEPTION ';' { $$ = act_exception_declaration($1, $2, $3, $4); } ;
/* 752 */ handlers_start: %empty { act_handlers_start(); $$ = NULL; } ;
/* 753 */ exception_handler_list: TK_EXCEPTION handlers_start exception_handler { $$ = act_first_handler($1, $3); } ;
/* 754 */ exception_handler_list: exception_handler_list exception_handler { $$ = act_handler_list($1, $2); } ;
/* 755 */ exception_handler: TK_WHEN exception_choice TK_ARROW sequence_of_statements { $$ = act_handler($1, $2, $3, $4); } ;
/* 756 */ choice_parameter_start: %empty { $$ = act_choice_parameter_start($-4, $-3, $-2, $-1, $0); } ;
/* 757 */ exception_handler: TK_WHEN identifier ':' exception_choice TK_ARROW choice_parameter_start sequence_of_statements { $$ = act_choice_parameter_handler($6, $7); } ;
/* 758 */ exception_choice: TK_OTHERS { $$ = act_others_choice($1); } ;
/* 759 */ exception_choice: exception_name_list ;
/* 760 */ exception_name_list: exception_name ;
/* 761 */ exception_name_list: exception_name_list '|' exception_name { $$ = act_exception_name_list($1, $2, $3); } ;
/* 762 */ exception_name: name { $$ = act_exception_name($1); } ;
/* 763 */ raise_statement: TK_RAISE optional_name ';' { $$ = act_raise($1, $2, $3); } ;
/* 764 */ requeue_statement: TK_REQUEUE name ';' { $$ = act_requeue($1, $2, NULL, NULL, $3); } ;
/* 765 */ requeue_statement: TK_REQUEUE name TK_WITH TK_ABORT ';' { $$ = act_requeue($1, $2, $3, $4, $5); } ;

/* Generic units and instantiations. */
/* 766 */ generic_declaration: generic_formal_part subprogram_specification ';' load_point { $$ = act_generic_subprogram($1, $2, $3); } ;
/* 767 */ generic_package_start: %empty { $$ = act_generic_package_start($-3, $-2, $-1); } ;
/* 768 */ generic_declaration: generic_formal_part TK_PACKAGE package_name_is load_point generic_package_start basic_declarative_part private_part TK_END end_name ';' { $$ = act_generic_package_end($5, $2, $3, $6, $7, $8, $9, $10); } ;
/* 769 */ generic_formal_part: TK_GENERIC pragma_list { $$ = act_generic_formal_start($1, $2); } ;
/* 770 */ generic_formal_part: generic_formal_part generic_formal_parameter_declaration pragma_list { $$ = act_generic_formal_add($1, $2, $3); } ;
/* 771 */ generic_formal_parameter_declaration: formal_object_declaration ';' { $$ = act_formal_object($1, $2); } ;
/* 772 */ formal_type_start: %empty { act_formal_type_start(); $$ = NULL; } ;
/* 773 */ generic_formal_parameter_declaration: TK_TYPE direct_name formal_type_start formal_discriminant_part TK_IS formal_type_definition ';' { $$ = act_formal_type($1, $2, $4, $5, $6, $7); } ;
/* 774 */ formal_subprogram_start: %empty { act_formal_subprogram_start(); $$ = NULL; } ;
/* 775 */ generic_formal_parameter_declaration: TK_WITH formal_subprogram_start subprogram_specification subprogram_default ';' load_point { $$ = act_formal_subprogram($1, $3, $4, $5); } ;
/* 776 */ generic_formal_parameter_declaration: TK_WITH TK_PACKAGE direct_name TK_IS TK_NEW expanded_name formal_package_actual_part ';' { $$ = act_formal_package($1, $2, $3, $4, $5, $6, $7, $8); } ;
/* 777 */ generic_formal_parameter_declaration: formal_use_clause ;
/* 778 */ formal_package_actual_part: %empty { $$ = NULL; } ;
/* 779 */ formal_package_actual_part: '(' TK_BOX ')' { $$ = act_box_actual_part($1, $2, $3); } ;
/* 780 */ formal_package_actual_part: '(' generic_association_list ')' { $$ = act_generic_actuals($1, $2, $3); } ;
/* 781 */ formal_discriminant_part: %empty { $$ = NULL; } ;
/* 782 */ formal_discriminant_part: known_discriminant_part ;
/* 783 */ formal_discriminant_part: '(' TK_BOX ')' { $$ = act_box_discriminant($1, $2, $3); } ;
/* 784 */ subprogram_default: %empty { $$ = NULL; } ;
/* 785 */ subprogram_default: TK_IS load_point name { $$ = act_subprogram_default($1, $3); } ;
/* 786 */ subprogram_default: TK_IS load_point TK_BOX { $$ = act_subprogram_default_box($1, $3); } ;
/* 787 */ subprogram_default: TK_IS load_point character_literal { $$ = act_subprogram_default($1, $3); } ;
/* 788 */ formal_type_definition: '(' TK_BOX ')' { $$ = act_formal_discrete($1, $2, $3); } ;
/* 789 */ formal_type_definition: TK_RANGE TK_BOX { $$ = act_formal_scalar($1, $2, G_integer); } ;
/* 790 */ formal_type_definition: TK_MOD TK_BOX { $$ = act_formal_scalar($1, $2, G_modular); } ;
/* 791 */ formal_type_definition: TK_DELTA TK_BOX { $$ = act_formal_scalar($1, $2, G_delta); } ;
/* 792 */ formal_type_definition: TK_DELTA TK_BOX TK_DIGITS TK_BOX { $$ = act_formal_delta_digits($1, $2, $3, $4); } ;
/* 793 */ formal_type_definition: TK_DIGITS TK_BOX { $$ = act_formal_scalar($1, $2, G_digits); } ;
/* 794 */ formal_type_definition: formal_array_type_definition ;
/* 795 */ formal_type_definition: formal_access_type_definition ;
/* 796 */ formal_type_definition: formal_private_type_definition ;
/* 797 */ formal_type_definition: formal_derived_type_definition ;
/* 798 */ formal_private_type_definition: tagged_option limited_option TK_PRIVATE { $$ = act_formal_private($1, $2, $3); } ;
/* 799 */ formal_access_type_definition: access_keyword subtype_indication { $$ = act_formal_access($1, NULL, $2, 0); } ;
/* 800 */ formal_access_type_definition: access_keyword TK_CONSTANT subtype_indication { $$ = act_formal_access($1, $2, $3, 1); } ;
/* 801 */ formal_access_type_definition: access_keyword TK_ALL subtype_indication { $$ = act_formal_access($1, $2, $3, 2); } ;
/* 802 */ formal_access_type_definition: access_keyword protected_option TK_PROCEDURE parameter_profile { $$ = act_formal_access_spgm($1, $2, $3, $4, NULL, NULL); } ;
/* 803 */ formal_access_type_definition: access_keyword protected_option TK_FUNCTION parameter_profile TK_RETURN subtype_mark { $$ = act_formal_access_spgm($1, $2, $3, $4, $5, $6); } ;
/* 804 */ formal_array_type_definition: formal_unconstrained_array_definition ;
/* 805 */ formal_array_type_definition: formal_constrained_array_definition ;
/* 806 */ formal_unconstrained_array_definition: TK_ARRAY '(' index_subtype_definition_list ')' TK_OF component_definition { $$ = act_formal_array($1, $2, $3, $4, $5, $6); } ;
/* 807 */ formal_constrained_array_definition: TK_ARRAY '(' discrete_subtype_definition_list ')' TK_OF component_definition { $$ = act_formal_array($1, $2, $3, $4, $5, $6); } ;
/* 808 */ formal_derived_type_definition: TK_NEW subtype_mark constraint { $$ = act_formal_derived(NULL, $1, $2, $3, NULL, NULL); } ;
/* 809 */ formal_derived_type_definition: TK_NEW subtype_mark constraint TK_WITH TK_PRIVATE { $$ = act_formal_derived(NULL, $1, $2, $3, $4, $5); } ;
/* 810 */ formal_derived_type_definition: TK_ABSTRACT TK_NEW subtype_mark constraint TK_WITH TK_PRIVATE { $$ = act_formal_derived($1, $2, $3, $4, $5, $6); } ;
/* 811 */ generic_actual_part: %empty { $$ = NULL; } ;
/* 812 */ generic_actual_part: '(' generic_association_list ')' { $$ = act_generic_actuals($1, $2, $3); } ;
/* 813 */ generic_instantiation: TK_PACKAGE package_name_is load_point TK_NEW expanded_name generic_actual_part { $$ = act_package_instance($1, $2, $4, $5, $6); } ;

/* Representation clauses and identifier words. */
/* 814 */ representation_clause: representation_clause_kind { $$ = act_representation_clause($1); } ;
/* 815 */ representation_clause_kind: attribute_definition_clause ;
/* 816 */ representation_clause_kind: record_representation_clause ;
/* 817 */ representation_clause_kind: address_clause ;
/* 818 */ attribute_definition_clause: TK_FOR subtype_mark TK_USE expression ';' { $$ = act_attribute_definition_clause($1, $2, $3, $4, $5); } ;
/* 819 */ record_representation_clause: TK_FOR subtype_mark TK_USE TK_RECORD mod_clause component_clause_list TK_END TK_RECORD ';' { $$ = act_record_representation_clause($1, $2, $3, $4, $5, $6, $7, $8, $9); } ;
/* 820 */ mod_clause: %empty { $$ = NULL; } ;
/* 821 */ mod_clause: TK_AT TK_MOD expression ';' { $$ = act_mod_clause($1, $2, $3, $4); } ;
/* 822 */ component_clause_list: %empty { $$ = NULL; } ;
/* 823 */ component_clause_list: component_clause_list component_clause { $$ = act_component_clause_list($1, $2); } ;
/* 824 */ component_clause: subtype_mark TK_AT expression TK_RANGE range ';' { $$ = act_component_clause($1, $2, $3, $4, $5, $6); } ;
/* 825 */ address_clause: TK_FOR subtype_mark TK_USE TK_AT expression ';' { $$ = act_address_clause($1, $2, $3, $4, $5, $6); } ;
/* 826 */ code_statement: qualified_expression ';' { $$ = act_code_statement($1, $2); } ;
/* 827 */ identifier_word: TK_IDENTIFIER ;
/* 828 */ identifier_word: TK_ABSTRACT ;
/* 829 */ identifier_word: TK_ALIASED ;
/* 830 */ identifier_word: TK_PROTECTED ;
/* 831 */ identifier_word: TK_REQUEUE ;
/* 832 */ identifier_word: TK_TAGGED ;
/* 833 */ identifier_word: TK_UNTIL ;

%%
