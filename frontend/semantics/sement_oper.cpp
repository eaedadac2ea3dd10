// Operators in expressions: the operator token becomes an operator node
// holding its operands, resolved like a call of the function whose
// designator is the operator's quoted symbol. Membership tests and
// short-circuit forms are not overloadable and are built directly.
#include "sement_oper.h"

#include "compat.h"
#include "derive.h"
#include "geninst.h"
#include "lookup.h"
#include "tokens.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "predef.h"
#include "resolexp.h"
#include "resolv.h"
#include "scope.h"
#include "ficio.h"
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

// Quoted designators back to operator kinds, for calls in prefix form.
struct S_OPER {
    t_nature kind;
    const char* text;
    IDENT* designator;
};

S_OPER table_op[] = {
    {N_OR, "\"OR\"", nullptr},     {N_AND, "\"AND\"", nullptr},   {N_XOR, "\"XOR\"", nullptr},
    {N_NOT, "\"NOT\"", nullptr},   {N_PLUS, "\"+\"", nullptr},    {N_MOINS, "\"-\"", nullptr},
    {N_MULT, "\"*\"", nullptr},    {N_DIV, "\"/\"", nullptr},     {N_CONCAT, "\"&\"", nullptr},
    {N_LT, "\"<\"", nullptr},      {N_LE, "\"<=\"", nullptr},     {N_NE, "\"/=\"", nullptr},
    {N_EQ, "\"=\"", nullptr},      {N_GE, "\">=\"", nullptr},     {N_GT, "\">\"", nullptr},
    {N_EXPON, "\"**\"", nullptr},  {N_MOD, "\"MOD\"", nullptr},   {N_REM, "\"REM\"", nullptr},
    {N_ABS, "\"ABS\"", nullptr},
};

bool built_directly(t_nature k)
{
    return k == N_IN || k == N_NOT_IN || k == N_AND_THEN || k == N_OR_ELSE;
}

POSITION operand_end(NODE* operand)
{
    NODE* last = operand;
    for (int guard = 0; last->next != nullptr && guard < 100000; ++guard)
        last = last->next;
    return last->end;
}

NODE* make_assoc(const char* formal, NODE* op, NODE* value)
{
    NODE* a = alloc_node(symbol(formal), 0, op->fichier, 0, 0, 0, 0);
    a->nature = N_PARAM_ASSOC;
    a->fresh = 0;
    a->V.v_param_assoc.param_value = value;
    if (value != nullptr) {
        a->begin = value->begin;
        a->end = operand_end(value);
        value->parent = a;
    } else {
        a->begin = op->begin;
        a->end = op->end;
    }
    return a;
}

// Hangs the operands under "LEFT" / "RIGHT" associations (resolved against
// `expected`) and gives the operation their extent.
void hang_operands(NODE* op, NODE* left, NODE* right, NODE* expected)
{
    t_spgm_call& c = op->V.v_spgm_call;
    c.begin_name = op->begin;
    c.end_name = op->end;
    c.champ = c.object = c.selecteur = c.family_idx = c.dispatch = c.found_type = nullptr;
    // An operand that does not resolve stays as written, so the
    // expression keeps its shape.
    NODE* rv = resolve_expr(right, expected);
    NODE* r = make_assoc("RIGHT", op, rv != nullptr ? rv : right);
    NODE* list = r;
    if (left != nullptr) {
        NODE* lv = resolve_expr(left, expected);
        NODE* l = make_assoc("LEFT", op, lv != nullptr ? lv : left);
        l->next = r;
        l->V.v_param_assoc.next_sorted_param = r;
        list = l;
        op->begin = l->begin;
    }
    op->end = r->end;
    c.param_association = list;
    c.param_assoc_sorted = list;
    set_parent(op, list);
}

// ---------------------------------------------------------------- search

struct OperSearch {
    NODE* op;
    NODE* left;
    NODE* right;
    STR_SOL acc;
    int count;
    int depth;
    bool quick;           // candidates may be turned down by the quick test
    bool typed;           // operand_type is known
    NODE* operand_type;   // plain type of the operand tested first, or NULL
};

// Operands that resolve_expr gives back as they are.
bool kept_as_is(const NODE* e)
{
    switch (e->nature) {
    case N_LEXICAL:
    case N_ATTRIBUTE:
    case N_CHOICE:
    case N_STRING_VALUE:
    case N_INT_VALUE:
    case N_FLOAT_VALUE:
    case N_RANGE:
    case N_AGGREGATE:
    case N_PARENT:
    case N_CONSTR_DELTA:
    case N_CONSTR_DIGIT:
    case N_MULTI_SOL:
        return false;
    default:
        return true;
    }
}

// A directly visible candidate that check_oper would turn down at its
// first operand, found without running it: the operand tested first (the
// left one, or the only one) is a plain typed expression the candidate's
// first formal cannot take. check_oper turns such a candidate down with
// no other effect, so the candidates accepted stay the same.
bool quick_reject(OperSearch& s, NODE* d)
{
    if (!s.quick || d->nature != N_SPGM_SPEC)
        return false;
    NODE* f1 = d->V.v_spgm_spec.formal_parameters;
    if (f1 == nullptr)
        return false;
    NODE* operand;
    if (s.left != nullptr) {
        NODE* f2 = f1->next;
        if (f2 == nullptr || f2->next != nullptr)
            return false;
        operand = s.left;
    } else {
        if (f1->next != nullptr)
            return false;
        operand = s.right;
    }
    if (!s.typed) {
        s.typed = true;
        s.operand_type = operand != nullptr && kept_as_is(operand) ? plain_operand_type(operand)
                                                                  : nullptr;
    }
    return s.operand_type != nullptr && surely_incompatible(get_typex(f1, 0, 0), s.operand_type);
}

bool stampable(const NODE* d)
{
    return d->nature == N_SPGM_SPEC || d->nature == N_SPGM_SPEC_RENAMES ||
           d->nature == N_GENERIC_SUBROUTINE_PARAM;
}

bool try_candidate(OperSearch& s, NODE* d, SCOPE* where, NODE* clause)
{
    if (stampable(d) && search_stamp_of(d) == s.acc.stamp)
        return false;
    if (clause == nullptr && quick_reject(s, d))
        return false;
    MATCH m = {};
    m.scope = where;
    m.component = s.op;
    m.declaration = d;
    m.entity = d;
    m.kind = N_REFERENCE;
    check_matched(s.op, 1, &m, &m);
    NODE* r = check_oper(s.op, clause, d, s.left, s.right);
    if (r == nullptr)
        return false;
    s.count++;
    add_sol(r, &s.acc, r->note);
    return true;
}

// Continuation by the candidate's kind; false ends this scope's homographs.
bool go_on(OperSearch& s, NODE* d, bool accepted, bool may_stamp, bool stop_on_other)
{
    switch (d->nature) {
    case N_GEN_SPGM_INST:
    case N_CST_ENUM:
    case N_ENTRY_DECLARATION:
        return true;
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
        if (accepted && may_stamp)
            search_stamp(d, s.acc.stamp);
        return true;
    default:
        if (s.acc.solution != nullptr && stop_on_other)
            s.acc.stop_flag = 1;
        return false;
    }
}

void walk_declarations(OperSearch& s, SCOPE* start)
{
    SCOPE* prev = nullptr;
    for (SCOPE* sc = start; sc != nullptr && !s.acc.stop_flag; sc = sc->chain) {
        sc->back = prev;
        prev = sc;
        CTX_SEARCH cur;
        for (NODE* d = find_in_scope(sc, s.op, &cur); d != nullptr && !s.acc.stop_flag;
             d = find_next_in_scope(sc, s.op, &cur)) {
            bool accepted = try_candidate(s, d, sc, nullptr);
            if (!go_on(s, d, accepted, true, true))
                break;
        }
    }
}

// Through a use clause of a package instance: the operators its types
// derived from a formal type inherit from the actual (the predefined ones
// of a numeric actual among them); the instance types hold them.
static void walk_instance_inherited(OperSearch& s, NODE* clause, SCOPE* p)
{
    NODE* inst = get_object(clause);
    if (s.acc.stop_flag || inst == nullptr || inst->nature != N_GEN_PKG_INST)
        return;
    int depth = mark_instance();
    empile_instance(inst);
    for (NODE* d : instance_inherited(inst, s.op, p))
        if (!s.acc.stop_flag)
            try_candidate(s, d, d->decl_scope, clause);
    release_instance(depth);
}

void walk_uses(OperSearch& s, SCOPE* start)
{
    for (SCOPE* k = start; k != nullptr && !s.acc.stop_flag; k = k->chain) {
        for (SCOPE* a = k; a != nullptr && !s.acc.stop_flag; a = a->assoc) {
            for (LSTNODE* u = a->uses; u != nullptr && !s.acc.stop_flag; u = u->next) {
                SCOPE* p = get_sub_scope(u->node);
                if (p == nullptr)
                    continue;
                int depth = mark_instance();
                check_if_instance(u->node);
                CTX_SEARCH cur;
                for (NODE* d = find_in_scope(p, s.op, &cur); d != nullptr && !s.acc.stop_flag;
                     d = find_next_in_scope(p, s.op, &cur)) {
                    int before = mark_instance();
                    bool accepted = try_candidate(s, d, p, u->node);
                    bool may_stamp = mark_instance() == before && d->generic_level == 0;
                    if (!go_on(s, d, accepted, may_stamp, true))
                        break;
                }
                walk_instance_inherited(s, u->node, p);
                release_instance(depth);
            }
        }
    }
}

void try_primitive_list(OperSearch& s, LSTNODE* list, NODE* mark)
{
    for (LSTNODE* c = list; c != nullptr; c = c->next) {
        NODE* d = c->node;
        if (d == nullptr || d->name != s.op->name)
            continue;
        if (try_candidate(s, d, d->decl_scope, mark) && stampable(d))
            search_stamp(d, s.acc.stamp);
    }
}

static bool listed(LSTNODE** list, NODE* d)
{
    for (LSTNODE* c = list != nullptr ? *list : nullptr; c != nullptr; c = c->next)
        if (c->node == d)
            return true;
    return false;
}

// The operations of `list` that neither `a` nor `b` holds.
static void try_partial_list(OperSearch& s, LSTNODE* list, LSTNODE** a, LSTNODE** b, NODE* mark)
{
    for (LSTNODE* c = list; c != nullptr; c = c->next) {
        NODE* d = c->node;
        if (d == nullptr || d->name != s.op->name || listed(a, d) || listed(b, d))
            continue;
        if (try_candidate(s, d, d->decl_scope, mark) && stampable(d))
            search_stamp(d, s.acc.stamp);
    }
}

void walk_use_types(OperSearch& s, SCOPE* start)
{
    for (SCOPE* k = start; k != nullptr && !s.acc.stop_flag; k = k->chain) {
        for (SCOPE* a = k; a != nullptr && !s.acc.stop_flag; a = a->assoc) {
            for (LSTNODE* t = a->use_types; t != nullptr && !s.acc.stop_flag; t = t->next) {
                int depth = mark_instance();
                NODE* entity = get_object(t->node);
                NODE* type = get_type(t->node, 0);
                if (type != nullptr) {
                    if (type->nature == N_INST_TYPE) {
                        push_inst_type(type);
                        try_primitive_list(s, type->V.v_inst_type.primitives, t->node);
                        type = type->V.v_inst_type.model;
                    }
                    LSTNODE** own = primitives_of(type);
                    if (own != nullptr)
                        try_primitive_list(s, *own, t->node);
                    LSTNODE** more = nullptr;
                    if (entity != nullptr && entity != type) {
                        more = primitives_of(entity);
                        if (more != nullptr)
                            try_primitive_list(s, *more, t->node);
                    }
                    // The operations declared with a private type before its
                    // full declaration stay on the partial view's own list.
                    NODE* partial = entity != nullptr && entity->nature == N_TYPEINC
                                        ? entity
                                        : type->nature == N_TYPE ? type->V.v_type.type_inc
                                                                 : nullptr;
                    if (partial != nullptr && partial->nature == N_TYPEINC)
                        try_partial_list(s, partial->V.v_type.primitives, own, more, t->node);
                }
                release_instance(depth);
            }
        }
    }
}

const char* owner_or(const SCOPE* s, const char* none)
{
    if (s == nullptr || s->owner == nullptr)
        return "(NULL)";
    return s->owner->name != nullptr ? name(s->owner->name) : none;
}

void trace_scopes(SCOPE* start)
{
    for (SCOPE* sc = start; sc != nullptr; sc = sc->chain) {
        const SCOPE* as = sc->assoc;
        trace("scope   : search scope in stack : %s(%s) -> %s(%s) \n", owner_or(sc, "(UNKNOW)"),
              sc->owner != nullptr ? node_kind_name(sc->owner) : "(---)",
              as == nullptr ? "---" : owner_or(as, "(UNKNOW)"),
              as == nullptr ? "" : (as->owner != nullptr ? node_kind_name(as->owner) : "(---)"));
    }
}

// An operand whose own resolution failed and was reported.
bool already_reported(NODE* operand)
{
    for (int guard = 0; operand != nullptr && guard < 10000; ++guard) {
        switch (operand->nature) {
        case N_PARENT:
            operand = operand->V.v_parent.expr;
            continue;
        case N_LEXICAL:
        case N_CHOICE:
        case N_STRING_VALUE:
            return operand->V.v_lexical.resolv_fail != 0;
        case N_UNRESOLVED_CALL:
            return operand->V.v_unresolved_call.resolv_fail != 0;
        default:
            return operand->nature >= N_OR_ELSE && operand->nature <= N_NOT_IN &&
                   operand->V.v_spgm_call.operator_call && operand->V.v_spgm_call.unresolved;
        }
    }
    return false;
}

}  // namespace

t_nature search_table_op(IDENT* designator)
{
    for (S_OPER& row : table_op) {
        if (row.designator == nullptr)
            row.designator = symbol(row.text);
        if (row.designator == designator)
            return row.kind;
    }
    return N_SPGM_CALL;
}

NODE* search_oper(NODE* op, NODE* left, NODE* right, NODE* expected)
{
    if (op == nullptr)
        return nullptr;
    OperSearch s;
    s.op = op;
    s.left = left;
    s.right = right;
    s.acc = STR_SOL{};
    s.acc.what = WHAT_EXPR;
    s.acc.stamp = begin_search();
    s.count = 0;
    s.depth = mark_instance();
    // Without traces, since the candidates turned down quickly leave none.
    s.quick = s.depth == 0 && right != nullptr && !fe_parser_debug() && fe_trace_file == nullptr;
    s.typed = false;
    s.operand_type = nullptr;
    SCOPE* start = get_search_top_scope();
    PlainTypeMemo memo;
    walk_declarations(s, start);
    if (!s.acc.stop_flag)
        walk_uses(s, start);
    if (!s.acc.stop_flag)
        walk_use_types(s, start);
    const char* designator = op->name != nullptr ? name(op->name) : "";
    trace("scope   : search %s :  %d/%d  found %d solutions\n", designator, pos_line(op->begin),
          pos_col(op->begin), s.count);
    if (s.count == 0)
        trace_scopes(start);
    NODE* result = s.acc.solution;
    if (result == nullptr) {
        // Reported once: when an operand is itself an operation or name
        // already reported, this failure follows from it.
        if (!already_reported(left) && !already_reported(right))
            FE_erreur_node(FE_Erreur, NOTFOUND, op, designator, (char*)nullptr);
        if (fe_parser_debug())
            for (SCOPE* sc = start; sc != nullptr; sc = sc->chain)
                trace("scope   : search scope in stack : %s \n", owner_or(sc, "(UNKNOW)"));
        hang_operands(op, left, right, expected);
        t_spgm_call& c = op->V.v_spgm_call;
        c.operator_call = 1;
        c.unresolved = 1;
        c.return_incomplet_type = 0;
        result = op;
    }
    release_instance(s.depth);
    end_search();
    return result;
}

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
            FE_erreur_node(FE_Trace, NOTHANDLED, op, op->name != nullptr ? name(op->name) : "?",
                           "sement", "constr_oper", (char*)nullptr);
            op->nature = N_SPGM_CALL;
        } else {
            op->nature = row->kind;
            if (row->designator != nullptr)
                op->name = symbol(row->designator);
        }
        op->V.v_spgm_call = t_spgm_call{};
    } else if (!is_operator_form_kind(op->nature) && op->nature != N_SPGM_CALL) {
        FE_erreur_node(FE_Trace, NOTHANDLED, op, node_kind_name(op), "sement", "constr_oper",
                       (char*)nullptr);
        return op;
    }
    if (built_directly(op->nature)) {
        hang_operands(op, left, right, expected);
        t_spgm_call& c = op->V.v_spgm_call;
        c.operator_call = 1;
        c.unresolved = 0;
        c.return_incomplet_type = 0;
        NODE* r = left != nullptr ? resolve_oper(op) : nullptr;
        return r != nullptr ? r : op;
    }
    NODE* any = get_any_type();
    NODE* l = left != nullptr ? resolve_expr(left, any) : nullptr;
    NODE* r = resolve_expr(right, any);
    if (left != nullptr && l == nullptr)
        l = left;
    if (r == nullptr)
        r = right;
    return search_oper(op, l, r, expected);
}
