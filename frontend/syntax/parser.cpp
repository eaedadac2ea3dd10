// Parser frame: shared helpers of the grammar actions and the parse entry.
#include "parser.h"

#include "ada95.tab.h"
#include "act_spgm.h"
#include "act_stmt.h"
#include "ficio.h"
#include "incstack.h"
#include "lexical.h"
#include "collect.h"
#include "fe95main.h"
#include "noeud.h"
#include "pilesyn.h"
#include "scope.h"
#include "sement_oper.h"

#include <vector>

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

bool parser_script_seen = false;
bool fe_statement_tops_only = false;

// True when a statement made now is in no generic unit (its spec, its
// body), in no subunit and in no test script: only then may its
// expressions be given back below their top nodes.
static bool plain_statement_context()
{
    if (parser_script_seen || separate_level != 0 || generic_level != 0)
        return false;
    for (SCOPE* s = get_top_scope(); s != nullptr; s = s->up) {
        const NODE* o = s->owner;
        if (o == nullptr)
            continue;
        switch (o->nature) {
        case N_GEN_PKG:
        case N_GEN_SPGM:
        case N_GEN_PKG_INST:
        case N_GEN_SPGM_INST:
        case N_GENERIC_SUBROUTINE_PARAM:
        case N_GENERIC_PACKAGE_PARAM:
        case N_SEPARATE_SPGM_BODY:
        case N_SEPARATE_PKG:
        case N_SEPARATE_TASK:
        case N_SEPARATE_PROTECTED:
            return false;
        case N_SPGM_BODY: {
            const NODE* spec = o->V.v_spgm_body.specif;
            if (spec == nullptr || spec->nature != N_SPGM_SPEC)
                return false;
            break;
        }
        case N_PKG_BODY: {
            const NODE* spec = o->V.v_pkg_body.spec_pkg;
            if (spec != nullptr && spec->nature != N_PKG_SPEC)
                return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

// Top nodes of the expressions of the statements resolved since the last
// sweep, in plain contexts.
static std::vector<NODE*> finished_tops;

// A condition's top node, and the parenthesized expressions down to the
// first other node: the metric walk reads that node's kind.
static void note_condition(NODE* condition)
{
    for (NODE* c = condition; c != nullptr; c = c->V.v_parent.expr) {
        finished_tops.push_back(c);
        if (c->nature != N_PARENT)
            break;
    }
}

void parser_statement_resolved(NODE* statement)
{
    if (!fe_statement_tops_only || parse_depth != 1 || statement == nullptr ||
        statement->next != nullptr ||
        fe_parser_debug() || !plain_statement_context())
        return;
    // The metric walk reads of an assignment's target and value, and of a
    // return's value, only the top node; of a procedure call only the
    // statement's own kind.
    switch (statement->nature) {
    case N_ASSIGN:
        finished_tops.push_back(statement->V.v_assign.variable);
        finished_tops.push_back(statement->V.v_assign.expression);
        break;
    case N_RETURN:
        if (statement->V.v_return.expression != nullptr)
            finished_tops.push_back(statement->V.v_return.expression);
        break;
    case N_SPGM_CALL:
        finished_tops.push_back(statement);
        break;
    // Of a condition, the walk reads the kind of the first node below its
    // parentheses.
    case N_EXIT:
        note_condition(statement->V.v_exit.condition);
        break;
    case N_LOOP_WHILE:
        note_condition(statement->V.v_loop.ident_or_expr);
        break;
    case N_IF:
        note_condition(statement->V.v_if.condition);
        for (NODE* e = statement->V.v_if.first_elsif; e != nullptr; e = e->next)
            if (e->nature == N_ELSIF)
                note_condition(e->V.v_elsif.condition);
        break;
    default:
        break;
    }
}

void parser_statement_done(NODE* const* stack, long count)
{
    if (parse_depth != 1)
        return;
    // A finished declaration or statement holds no range still being read.
    drop_deferred_bound();
    sweep_finished(stack, count, finished_tops.data(), (long)finished_tops.size());
    finished_tops.clear();
}

int fe_parse(int entry)
{
    set_first_token(entry);
    res_glob = NULL;
    if (++parse_depth == 1) {
        chain_watch = last_alloc;
        finished_tops.clear();
    }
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
    finished_tops.clear();
    pilesyn_reset();
    level = 0;
    separate_level = 0;
    interne_strict = 0;
    generic_level = 0;
    mode_private = 0;
}
