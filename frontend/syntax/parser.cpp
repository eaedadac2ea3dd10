// Parser frame: shared helpers of the grammar actions and the parse entry.
#include "parser.h"

#include "ada95.tab.h"
#include "act_spgm.h"
#include "act_stmt.h"
#include "incstack.h"
#include "lexical.h"
#include "noeud.h"
#include "pilesyn.h"

// The grammar's token numbers are the scanner's token codes.
static_assert((int)BT_TK_ENTRY_UNIT == (int)TK_ENTRY_UNIT, "TK_ENTRY_UNIT");
static_assert((int)BT_TK_ENTRY_TSC_DECL == (int)TK_ENTRY_TSC_DECL, "TK_ENTRY_TSC_DECL");
static_assert((int)BT_TK_ENTRY_DECL_PART == (int)TK_ENTRY_DECL_PART, "TK_ENTRY_DECL_PART");
static_assert((int)BT_TK_ENTRY_EXPR == (int)TK_ENTRY_EXPR, "TK_ENTRY_EXPR");
static_assert((int)BT_TK_ENTRY_VAR == (int)TK_ENTRY_VAR, "TK_ENTRY_VAR");
static_assert((int)BT_TK_ENTRY_STUB == (int)TK_ENTRY_STUB, "TK_ENTRY_STUB");
static_assert((int)BT_TK_ENTRY_STUB_BODY == (int)TK_ENTRY_STUB_BODY, "TK_ENTRY_STUB_BODY");
static_assert((int)BT_TK_ENTRY_SEPARATE_STUB == (int)TK_ENTRY_SEPARATE_STUB, "TK_ENTRY_SEPARATE_STUB");
static_assert((int)BT_TK_ENTRY_TSC_HEAD == (int)TK_ENTRY_TSC_HEAD, "TK_ENTRY_TSC_HEAD");
static_assert((int)BT_TK_ENTRY_CONST_DEF == (int)TK_ENTRY_CONST_DEF, "TK_ENTRY_CONST_DEF");
static_assert((int)BT_TK_TICK == (int)TK_TICK, "TK_TICK");
static_assert((int)BT_TK_DOT_DOT == (int)TK_DOT_DOT, "TK_DOT_DOT");
static_assert((int)BT_TK_LLABEL == (int)TK_LLABEL, "TK_LLABEL");
static_assert((int)BT_TK_BOX == (int)TK_BOX, "TK_BOX");
static_assert((int)BT_TK_LE == (int)TK_LE, "TK_LE");
static_assert((int)BT_TK_EXPON == (int)TK_EXPON, "TK_EXPON");
static_assert((int)BT_TK_NE == (int)TK_NE, "TK_NE");
static_assert((int)BT_TK_RLABEL == (int)TK_RLABEL, "TK_RLABEL");
static_assert((int)BT_TK_GE == (int)TK_GE, "TK_GE");
static_assert((int)BT_TK_ASSIGN == (int)TK_ASSIGN, "TK_ASSIGN");
static_assert((int)BT_TK_ARROW == (int)TK_ARROW, "TK_ARROW");
static_assert((int)BT_TK_ABORT == (int)TK_ABORT, "TK_ABORT");
static_assert((int)BT_TK_ABS == (int)TK_ABS, "TK_ABS");
static_assert((int)BT_TK_ABSTRACT == (int)TK_ABSTRACT, "TK_ABSTRACT");
static_assert((int)BT_TK_ACCEPT == (int)TK_ACCEPT, "TK_ACCEPT");
static_assert((int)BT_TK_ACCESS == (int)TK_ACCESS, "TK_ACCESS");
static_assert((int)BT_TK_ALIASED == (int)TK_ALIASED, "TK_ALIASED");
static_assert((int)BT_TK_ALIASED_CONSTANT == (int)TK_ALIASED_CONSTANT, "TK_ALIASED_CONSTANT");
static_assert((int)BT_TK_ALL == (int)TK_ALL, "TK_ALL");
static_assert((int)BT_TK_AND == (int)TK_AND, "TK_AND");
static_assert((int)BT_TK_ARRAY == (int)TK_ARRAY, "TK_ARRAY");
static_assert((int)BT_TK_AT == (int)TK_AT, "TK_AT");
static_assert((int)BT_TK_BEGIN == (int)TK_BEGIN, "TK_BEGIN");
static_assert((int)BT_TK_BODY == (int)TK_BODY, "TK_BODY");
static_assert((int)BT_TK_CASE == (int)TK_CASE, "TK_CASE");
static_assert((int)BT_TK_CONSTANT == (int)TK_CONSTANT, "TK_CONSTANT");
static_assert((int)BT_TK_DECLARE == (int)TK_DECLARE, "TK_DECLARE");
static_assert((int)BT_TK_DELAY == (int)TK_DELAY, "TK_DELAY");
static_assert((int)BT_TK_DELTA == (int)TK_DELTA, "TK_DELTA");
static_assert((int)BT_TK_DIGITS == (int)TK_DIGITS, "TK_DIGITS");
static_assert((int)BT_TK_DO == (int)TK_DO, "TK_DO");
static_assert((int)BT_TK_ELSE == (int)TK_ELSE, "TK_ELSE");
static_assert((int)BT_TK_ELSIF == (int)TK_ELSIF, "TK_ELSIF");
static_assert((int)BT_TK_END == (int)TK_END, "TK_END");
static_assert((int)BT_TK_ENTRY == (int)TK_ENTRY, "TK_ENTRY");
static_assert((int)BT_TK_EXCEPTION == (int)TK_EXCEPTION, "TK_EXCEPTION");
static_assert((int)BT_TK_EXIT == (int)TK_EXIT, "TK_EXIT");
static_assert((int)BT_TK_FOR == (int)TK_FOR, "TK_FOR");
static_assert((int)BT_TK_FUNCTION == (int)TK_FUNCTION, "TK_FUNCTION");
static_assert((int)BT_TK_GENERIC == (int)TK_GENERIC, "TK_GENERIC");
static_assert((int)BT_TK_GOTO == (int)TK_GOTO, "TK_GOTO");
static_assert((int)BT_TK_IF == (int)TK_IF, "TK_IF");
static_assert((int)BT_TK_IN == (int)TK_IN, "TK_IN");
static_assert((int)BT_TK_IN_OUT == (int)TK_IN_OUT, "TK_IN_OUT");
static_assert((int)BT_TK_IS == (int)TK_IS, "TK_IS");
static_assert((int)BT_TK_LIMITED == (int)TK_LIMITED, "TK_LIMITED");
static_assert((int)BT_TK_LOOP == (int)TK_LOOP, "TK_LOOP");
static_assert((int)BT_TK_MOD == (int)TK_MOD, "TK_MOD");
static_assert((int)BT_TK_NEW == (int)TK_NEW, "TK_NEW");
static_assert((int)BT_TK_NOT == (int)TK_NOT, "TK_NOT");
static_assert((int)BT_TK_NULL == (int)TK_NULL, "TK_NULL");
static_assert((int)BT_TK_OF == (int)TK_OF, "TK_OF");
static_assert((int)BT_TK_OR == (int)TK_OR, "TK_OR");
static_assert((int)BT_TK_OTHERS == (int)TK_OTHERS, "TK_OTHERS");
static_assert((int)BT_TK_OUT == (int)TK_OUT, "TK_OUT");
static_assert((int)BT_TK_PACKAGE == (int)TK_PACKAGE, "TK_PACKAGE");
static_assert((int)BT_TK_PRAGMA == (int)TK_PRAGMA, "TK_PRAGMA");
static_assert((int)BT_TK_PRIVATE == (int)TK_PRIVATE, "TK_PRIVATE");
static_assert((int)BT_TK_PROCEDURE == (int)TK_PROCEDURE, "TK_PROCEDURE");
static_assert((int)BT_TK_PROTECTED == (int)TK_PROTECTED, "TK_PROTECTED");
static_assert((int)BT_TK_RAISE == (int)TK_RAISE, "TK_RAISE");
static_assert((int)BT_TK_RANGE == (int)TK_RANGE, "TK_RANGE");
static_assert((int)BT_TK_RECORD == (int)TK_RECORD, "TK_RECORD");
static_assert((int)BT_TK_REM == (int)TK_REM, "TK_REM");
static_assert((int)BT_TK_RENAMES == (int)TK_RENAMES, "TK_RENAMES");
static_assert((int)BT_TK_REQUEUE == (int)TK_REQUEUE, "TK_REQUEUE");
static_assert((int)BT_TK_RETURN == (int)TK_RETURN, "TK_RETURN");
static_assert((int)BT_TK_REVERSE == (int)TK_REVERSE, "TK_REVERSE");
static_assert((int)BT_TK_SELECT == (int)TK_SELECT, "TK_SELECT");
static_assert((int)BT_TK_SEPARATE == (int)TK_SEPARATE, "TK_SEPARATE");
static_assert((int)BT_TK_SUBTYPE == (int)TK_SUBTYPE, "TK_SUBTYPE");
static_assert((int)BT_TK_TAGGED == (int)TK_TAGGED, "TK_TAGGED");
static_assert((int)BT_TK_TASK == (int)TK_TASK, "TK_TASK");
static_assert((int)BT_TK_TERMINATE == (int)TK_TERMINATE, "TK_TERMINATE");
static_assert((int)BT_TK_THEN == (int)TK_THEN, "TK_THEN");
static_assert((int)BT_TK_TYPE == (int)TK_TYPE, "TK_TYPE");
static_assert((int)BT_TK_UNTIL == (int)TK_UNTIL, "TK_UNTIL");
static_assert((int)BT_TK_USE == (int)TK_USE, "TK_USE");
static_assert((int)BT_TK_WHEN == (int)TK_WHEN, "TK_WHEN");
static_assert((int)BT_TK_WHILE == (int)TK_WHILE, "TK_WHILE");
static_assert((int)BT_TK_WITH == (int)TK_WITH, "TK_WITH");
static_assert((int)BT_TK_XOR == (int)TK_XOR, "TK_XOR");
static_assert((int)BT_TK_CHAR_LITERAL == (int)TK_CHAR_LITERAL, "TK_CHAR_LITERAL");
static_assert((int)BT_TK_IDENTIFIER == (int)TK_IDENTIFIER, "TK_IDENTIFIER");
static_assert((int)BT_TK_NO == (int)TK_NO, "TK_NO");
static_assert((int)BT_TK_STRING == (int)TK_STRING, "TK_STRING");
static_assert((int)BT_TK_DECIMAL == (int)TK_DECIMAL, "TK_DECIMAL");
static_assert((int)BT_TK_BASED == (int)TK_BASED, "TK_BASED");
static_assert((int)BT_TK_LOAD_BEGIN == (int)TK_LOAD_BEGIN, "TK_LOAD_BEGIN");
static_assert((int)BT_TK_LOAD_END == (int)TK_LOAD_END, "TK_LOAD_END");
static_assert((int)BT_TK_STUB_NO == (int)TK_STUB_NO, "TK_STUB_NO");
static_assert((int)BT_TK_STUB_ACCESS_NO == (int)TK_STUB_ACCESS_NO, "TK_STUB_ACCESS_NO");
static_assert((int)BT_TK_STUB_NOCHECK == (int)TK_STUB_NOCHECK, "TK_STUB_NOCHECK");
static_assert((int)BT_TK_NOCHECK_IN == (int)TK_NOCHECK_IN, "TK_NOCHECK_IN");
static_assert((int)BT_TK_NOCHECK_OUT == (int)TK_NOCHECK_OUT, "TK_NOCHECK_OUT");
static_assert((int)BT_TK_NOCHECK_ACCESS == (int)TK_NOCHECK_ACCESS, "TK_NOCHECK_ACCESS");
static_assert((int)BT_TK_NOCHECK_IN_OUT == (int)TK_NOCHECK_IN_OUT, "TK_NOCHECK_IN_OUT");
static_assert((int)BT_TK_INTERNAL == (int)TK_INTERNAL, "TK_INTERNAL");
static_assert((int)BT_TK_AND_THEN == (int)TK_AND_THEN, "TK_AND_THEN");
static_assert((int)BT_TK_OR_ELSE == (int)TK_OR_ELSE, "TK_OR_ELSE");
static_assert((int)BT_TK_NOT_IN == (int)TK_NOT_IN, "TK_NOT_IN");
static_assert((int)BT_TK_INIT == (int)TK_INIT, "TK_INIT");
static_assert((int)BT_TK_FROM == (int)TK_FROM, "TK_FROM");
static_assert((int)BT_TK_NB_VALUE == (int)TK_NB_VALUE, "TK_NB_VALUE");
static_assert((int)BT_TK_NB_RANDOM == (int)TK_NB_RANDOM, "TK_NB_RANDOM");
static_assert((int)BT_TK_BOUNDS == (int)TK_BOUNDS, "TK_BOUNDS");
static_assert((int)BT_TK_EV == (int)TK_EV, "TK_EV");
static_assert((int)BT_TK_MIN == (int)TK_MIN, "TK_MIN");
static_assert((int)BT_TK_MAX == (int)TK_MAX, "TK_MAX");
static_assert((int)BT_TK_EQEQ == (int)TK_EQEQ, "TK_EQEQ");
static_assert((int)BT_TK_STEP == (int)TK_STEP, "TK_STEP");
static_assert((int)BT_TK_UNDETERMINED == (int)TK_UNDETERMINED, "TK_UNDETERMINED");
static_assert((int)BT_TK_BASED_BOUNDS == (int)TK_BASED_BOUNDS, "TK_BASED_BOUNDS");
static_assert((int)BT_TK_DECIMAL_BOUNDS == (int)TK_DECIMAL_BOUNDS, "TK_DECIMAL_BOUNDS");
static_assert((int)BT_TK_VELKA_HEX == (int)TK_VELKA_HEX, "TK_VELKA_HEX");
static_assert((int)BT_TK_VELKA_BIN == (int)TK_VELKA_BIN, "TK_VELKA_BIN");

int yyparse_tables(void);

int yyparse(void)
{
    // The generated driver gives 2 when its stacks are exhausted.
    return yyparse_tables() == 0 ? 0 : 1;
}

void parser_release_token(NODE* token)
{
    Xfree_node(&token);
}

int fe_parse(int entry)
{
    set_first_token(entry);
    res_glob = NULL;
    int r = yyparse();
    // A parse abandoned inside a text leaves levels behind.
    if (top_stack)
        incstack_reset();
    // ... and the constructs' own state: the next analysis starts afresh.
    if (r != 0)
        fe_parse_reset();
    return r;
}

void fe_parse_reset()
{
    pilesyn_reset();
    level = 0;
    separate_level = 0;
    interne_strict = 0;
    generic_level = 0;
    mode_private = 0;
}
