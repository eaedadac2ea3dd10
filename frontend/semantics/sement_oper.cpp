// Operator nodes. The token is mapped to its operator kind and designator
// and the operands are hung under "LEFT" and "RIGHT" associations. The
// search among the visible declarations of the designator is not made
// yet: an overloadable operator keeps the unresolved form (operator_call
// and unresolved set, no object), reported NOTHANDLED at trace level;
// membership tests and short-circuit forms are complete as built.
#include "sement_oper.h"

#include "lexical.h"
#include "noeud.h"
#include "resolexp.h"
#include "systm.h"
#include "tbsymb.h"

namespace {

struct OperRow {
    int token;
    t_nature kind;
    const char* designator;   // NULL: the node keeps its own name
};

const OperRow oper_rows[] = {
    {'&', N_CONCAT, "\"&\""},
    {'*', N_MULT, "\"*\""},
    {'+', N_PLUS, "\"+\""},
    {'-', N_MOINS, "\"-\""},
    {'/', N_DIV, "\"/\""},
    {'<', N_LT, "\"<\""},
    {'=', N_EQ, "\"=\""},
    {'>', N_GT, "\">\""},
    {TK_LE, N_LE, "\"<=\""},
    {TK_EXPON, N_EXPON, "\"**\""},
    {TK_NE, N_NE, "\"/=\""},
    {TK_GE, N_GE, "\">=\""},
    {TK_ABS, N_ABS, "\"ABS\""},
    {TK_AND, N_AND, "\"AND\""},
    {TK_MOD, N_MOD, "\"MOD\""},
    {TK_NOT, N_NOT, "\"NOT\""},
    {TK_OR, N_OR, "\"OR\""},
    {TK_REM, N_REM, "\"REM\""},
    {TK_XOR, N_XOR, "\"XOR\""},
    {TK_IN, N_IN, nullptr},
    {TK_AND_THEN, N_AND_THEN, nullptr},
    {TK_OR_ELSE, N_OR_ELSE, nullptr},
    {TK_NOT_IN, N_NOT_IN, nullptr},
};

void not_handled(NODE* n, const char* what, const char* function)
{
    FE_erreur_node(FE_Trace, NOTHANDLED, n, what, "sement", function, (char*)nullptr);
}

bool built_directly(t_nature k)
{
    return k == N_IN || k == N_NOT_IN || k == N_AND_THEN || k == N_OR_ELSE;
}

bool is_operator_kind(t_nature k)
{
    return k >= N_OR_ELSE && k <= N_NOT_IN;
}

// Last character of an operand: the end of the last component of a name.
POSITION operand_end(NODE* operand)
{
    NODE* last = operand;
    for (int guard = 0; last->next != nullptr && guard < 100000; ++guard)
        last = last->next;
    return last->end;
}

NODE* make_assoc(const char* formal, NODE* op, NODE* operand, NODE* expected)
{
    NODE* a = alloc_node(symbol(formal), 0, op->fichier, 0, 0, 0, 0);
    a->nature = N_PARAM_ASSOC;
    a->fresh = 0;
    NODE* value = resolve_expr(operand, expected);
    a->V.v_param_assoc.param_value = value;
    if (value != nullptr) {
        a->begin = value->begin;
        a->end = operand_end(value);
        set_parent(a, value);
    } else {
        a->begin = op->begin;
        a->end = op->end;
    }
    return a;
}

}  // namespace

NODE* constr_oper(NODE* left, NODE* op, NODE* right, NODE* expected)
{
    if (op == nullptr)
        return nullptr;
    if (op->nature == N_LEXICAL) {
        int token = op->V.v_lexical.token;
        const OperRow* row = nullptr;
        for (const OperRow& r : oper_rows)
            if (r.token == token) {
                row = &r;
                break;
            }
        if (row == nullptr) {
            not_handled(op, op->name != nullptr ? name(op->name) : "?", "constr_oper");
            op->nature = N_SPGM_CALL;
        } else {
            op->nature = row->kind;
            if (row->designator != nullptr)
                op->name = symbol(row->designator);
        }
        t_spgm_call& c = op->V.v_spgm_call;
        c = t_spgm_call{};
    } else if (!is_operator_kind(op->nature) && op->nature != N_SPGM_CALL) {
        not_handled(op, image_nature[op->nature], "constr_oper");
        return op;
    }

    t_spgm_call& c = op->V.v_spgm_call;
    c.begin_name = op->begin;
    c.end_name = op->end;
    NODE* r = make_assoc("RIGHT", op, right, expected);
    NODE* list = r;
    if (left != nullptr) {
        NODE* l = make_assoc("LEFT", op, left, expected);
        l->next = r;
        list = l;
        op->begin = l->begin;
    }
    op->end = r->end;
    set_parent(op, list);
    c.param_association = list;
    c.param_assoc_sorted = list;
    c.operator_call = 1;
    c.return_incomplet_type = 0;
    if (built_directly(op->nature)) {
        c.unresolved = 0;
    } else {
        // No candidate has been tried: the operation stays unresolved.
        c.unresolved = 1;
        not_handled(op, name(op->name), "search_oper");
    }
    return op;
}
