// Statement resolution: if conditions, assignments and call statements.
#include "resolv_stmt.h"

#include "aggrfit.h"
#include "compat.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "predef.h"
#include "resolexp.h"
#include "resolv.h"
#include "ficio.h"
#include "systm.h"

// Settles what is still ambiguous in a finished statement, rewriting the statement's own nodes.
// resolve picks the work by the statement's nature: an if condition is narrowed to a boolean type,
// an assignment has its target and source fitted to each other, and a call is searched and turned
// into a call node. Open choices arrive as N_MULTI_SOL sets, and the node picked from a set takes
// its place in the statement. conv_spgm_call is run on the picked nodes as a last step.
static bool is_multi(const NODE* n)
{
    return n != nullptr && n->nature == N_MULTI_SOL;
}

static NODE* class_specific(NODE* t)
{
    if (t != nullptr && t->nature == N_TYPE && t->V.v_type.type_nature == classe)
        return t->V.v_type.V.v_type_class.specific_type;
    return nullptr;
}

// The source fitted to one target type; NULL when it does not fit.
static NODE* fit_source(NODE* type, NODE* source, NODE** dispatch)
{
    int aux = 0;
    NODE* s = get_param_compat(type, source, 0, &aux, dispatch);
    if (s == nullptr)
        return nullptr;
    // Bit 0 of aux, set by the first pass, asks for a second one with the flag argument at 1. A
    // second pass that finds nothing leaves the first fit in place.
    if (aux & 1) {
        int aux2 = 0;
        NODE* second = get_param_compat(type, s, 1, &aux2, nullptr);
        if (second != nullptr)
            s = second;
    }
    if (is_multi(s))
        s = get_best(type, s);
    conv_spgm_call(s);
    return s;
}

static void resolve_assign(NODE* st)
{
    NODE* target = st->V.v_assign.variable;
    NODE* source = st->V.v_assign.expression;
    if (target == nullptr || source == nullptr)
        return;
    NODE* chosen = target;
    NODE* fitted = nullptr;
    NODE* dispatch = nullptr;
    int reports = aggregate_report_mark();
    if (is_multi(target)) {
        // The first target reading whose type accepts the source wins. With readings A and B where
        // only B's type fits, A is tried and left, and B becomes the target.
        for (LSTNODE* c = target->V.v_multi_sol.list; c != nullptr; c = c->next) {
            NODE* t = get_typex(c->node, 0, 0);
            if (t == nullptr)
                continue;
            // Cleared for each reading, so a dispatch value from a rejected type cannot reach the
            // class-wide test below.
            dispatch = nullptr;
            fitted = fit_source(t, source, &dispatch);
            if (fitted != nullptr) {
                chosen = c->node;
                break;
            }
        }
        // No reading fits: the first one is kept so that the statement still ends with a single
        // target.
        if (fitted == nullptr)
            chosen = target->V.v_multi_sol.list->node;
    } else {
        NODE* t = get_typex(target, 0, 0);
        if (t != nullptr)
            fitted = fit_source(t, source, &dispatch);
    }
    if (fitted == nullptr)
        report_unfit_aggregate(source, get_typex(chosen, 0, 0), reports);
    // Even without a fit, an ambiguous source is narrowed against the target's type; if that type
    // is unknown, the whole set stays.
    if (fitted == nullptr && is_multi(source)) {
        NODE* t = get_typex(chosen, 0, 0);
        fitted = t != nullptr ? get_best(t, source) : source;
    }
    if (fitted != nullptr)
        source = fitted;
    // Non-null only for a class-wide target. The call is then marked with the specific type,
    // provided the fit reported a dispatch or the call returns exactly that type.
    NODE* spec = class_specific(get_typex(chosen, 0, 0));
    if (spec != nullptr && (source->nature == N_SPGM_CALL) &&
        (dispatch != nullptr || get_typex(source, 0, 0) == spec))
        source->V.v_spgm_call.dispatch = spec;
    conv_spgm_call(chosen);
    conv_spgm_call(source);
    st->V.v_assign.variable = chosen;
    st->V.v_assign.expression = source;
    chosen->parent = st;
    source->parent = st;
}

// A reference to an access-to-subprogram value called without arguments:
// one implicit access call per access level.
static NODE* wrap_access_calls(NODE* r)
{
    NODE* t = get_typex(r, 0, 0);
    // The cap of 16 ends the loop for access types whose results lead back to themselves. An
    // access to a function returning an access to a procedure gets two nested calls, and the outer
    // one is returned.
    for (int level = 0; t != nullptr && is_access_spgm_type(t) && level < 16; ++level) {
        NODE* call = alloc_node(nullptr, 0, r->fichier, 0, 0, 0, 0);
        call->nature = N_ACCESS_CALL;
        call->begin = r->begin;
        call->end = r->end;
        call->fresh = 0;
        call->V.v_spgm_call.implicit_deref = 1;
        call->V.v_spgm_call.selecteur = r;
        call->V.v_spgm_call.begin_name = r->begin;
        call->V.v_spgm_call.end_name = r->end;
        r->V.v_spgm_call.champ = call;
        r = call;
        NODE* p = get_access_fct_type(t);
        NODE* ret = p != nullptr ? p->V.v_type.V.v_type_access_spgm.type_return : nullptr;
        t = ret != nullptr ? get_typex(ret, 0, 0) : nullptr;
    }
    return r;
}

static NODE* resolve_call_statement(NODE* st)
{
    NODE* r = search_object(st, 1);
    // A search without a result leaves the statement as it was; NULL comes only from the filter
    // below.
    if (r == nullptr || r == st)
        return st;
    if (is_multi(r)) {
        r = filtre_spgm_call(r);
        if (r == nullptr)
            return nullptr;
    }
    if (r->nature == N_REFERENCE) {
        // An unchanged node means that no implicit call was added; a plain reference to a
        // subprogram then becomes a call in place.
        NODE* w = wrap_access_calls(r);
        if (w != r)
            r = w;
        else if (r->V.v_spgm_call.object != nullptr &&
                 (r->V.v_spgm_call.object->nature == N_SPGM_SPEC ||
                  r->V.v_spgm_call.object->nature == N_SPGM_SPEC_RENAMES))
            r->nature = N_SPGM_CALL;
    }
    conv_spgm_call(r);
    return r;
}

NODE* resolve(NODE* statement, NODE* expected)
{
    if (statement == nullptr)
        return nullptr;
    switch (statement->nature) {
    case N_IF: {
        NODE* boolean = expected != nullptr ? expected : get_any_boolean();
        NODE* c = statement->V.v_if.condition;
        if (is_multi(c)) {
            // When no reading suits the boolean type, the condition keeps its whole set.
            NODE* b = get_best(boolean, c);
            if (b != nullptr) {
                statement->V.v_if.condition = b;
                b->parent = statement;
            }
        } else if (c != nullptr) {
            conv_spgm_call(c);
        }
        return statement;
    }
    case N_ASSIGN:
        resolve_assign(statement);
        return statement;
    case N_ATTRIBUTE:
    case N_UNRESOLVED_CALL:
        return resolve_call_statement(statement);
    default:
        return statement;
    }
}
