// Parser frame: shared helpers of the grammar actions and the parse entry.
#include "parser.h"

#include "ada95.tab.h"
#include "act_spgm.h"
#include "act_stmt.h"
#include "ficio.h"
#include "incstack.h"
#include "lexical.h"
#include "collect.h"
#include "noeud.h"
#include "pilesyn.h"

// The grammar's token numbers are the scanner's token codes: the %token
// declaration is generated from the token table, and each number is checked
// here against the code the scanner returns.
#define TOKEN(name, code) static_assert((int)BT_##name == (int)name, #name);
#include "tokens.def"
#undef TOKEN

int yyparse_tables(void);

int yyparse(void)
{
    // The generated driver's own switch follows the front end's.
    yydebug = parser_debug;
    // The generated driver gives 2 when its stacks are exhausted.
    return yyparse_tables() == 0 ? 0 : 1;
}

void parser_release_token(NODE* token)
{
    Xfree_node(&token);
}

// Parses under way: a parse started inside another does not see the outer
// parser's stack, so only the outermost one gives nodes back.
static int parse_depth = 0;

void parser_statement_done(NODE* const* stack, long count)
{
    if (parse_depth == 1)
        sweep_finished(stack, count);
}

int fe_parse(int entry)
{
    set_first_token(entry);
    res_glob = NULL;
    if (++parse_depth == 1)
        chain_watch = last_alloc;
    int r = yyparse();
    --parse_depth;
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
