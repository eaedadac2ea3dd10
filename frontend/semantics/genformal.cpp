// Generic formal parts and instance actuals.
#include "genformal.h"

#include <cstring>
#include <vector>

#include "constraint.h"
#include "derive.h"
#include "ficio.h"
#include "geninst.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "resolexp.h"
#include "scope.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

namespace {

// Resolves the formal part of a generic and binds an instance's actuals to those formals.
// resolve_generic walks the formals in declaration order and replaces written marks, defaults and
// parents by what the lookups find. resolv_generic_instance turns an instance's written actuals
// into N_PARAM_ASSOC nodes on two chains: next keeps the written order, next_sorted_param the
// formals' order. Both functions take a depth from mark_instance and hand it back to
// release_instance on leaving, so the instance stack ends as it began. List walks stop after
// WALK_MAX nodes, so a chain that loops on itself still ends.
enum { WALK_MAX = 100000 };

// A type mark resolved with reporting (idempotent on resolved marks).
NODE* resolve_mark(NODE* holder, NODE* mark)
{
    // A missing mark is legal input: a formal procedure, for example, has no return type.
    if (mark == nullptr)
        return nullptr;
    NODE* r = search_yytype(mark, 1);
    if (holder != nullptr && r != nullptr)
        set_parent(holder, r);
    return r;
}

NODE* resolve_default(NODE* holder, NODE* expr, NODE* type_mark)
{
    if (expr == nullptr)
        return nullptr;
    // The type comes from the mark, so callers resolve the mark first. It guides resolve_expr and
    // then picks among the interpretations in get_best.
    NODE* t = get_type(type_mark, 0);
    NODE* r = get_best(t, resolve_expr(expr, t));
    // On failure the written expression is kept. The default stays non-null, so resolve_parameters
    // still counts the parameter as optional.
    if (r == nullptr)
        r = expr;
    set_parent(holder, r);
    return r;
}

// A designated or component subtype given with a constraint: its mark
// resolved and the constraint resolved against the mark's type.
void resolve_constrained(NODE* s)
{
    if (s == nullptr || s->nature != N_SUBTYPE)
        return;
    t_subtype& v = s->V.v_subtype;
    // The mark goes first because the constraint below is resolved against the type it yields.
    v.type_parent = resolve_mark(s, v.type_parent);
    if (v.constraint != nullptr) {
        NODE* t = get_type(v.type_parent, 0);
        NODE* r = get_best(t, resolve_expr(v.constraint, t));
        if (r != nullptr)
            v.constraint = r;
    }
}

// Parameters of a formal subprogram or access-to-subprogram formal: group
// heads resolve their mark and default, the others copy them. Counts
// into min/max when given.
void resolve_parameters(NODE* params, int* min_param, int* max_param)
{
    int mn = 0, mx = 0;
    long n = 0;
    for (NODE* p = params; p != nullptr && n < WALK_MAX; p = p->next, ++n) {
        if (p->nature != N_PARAM_SPEC)
            continue;
        t_param_spec& v = p->V.v_param_spec;
        ++mx;
        NODE* head = v.group_head;
        // In a group such as "A, B : T := 0", A is the head and B points to it. The head comes
        // earlier in the list, so its fields are already resolved when B copies them. The copies
        // share the head's nodes, which is why set_parent is not called again for them.
        if (head == p || head == nullptr || head->nature != N_PARAM_SPEC) {
            v.type = resolve_mark(p, v.type);
            v.default_value = resolve_default(p, v.default_value, v.type);
        } else {
            v.type = head->V.v_param_spec.type;
            v.default_value = head->V.v_param_spec.default_value;
        }
        // Parameters without a default are the mandatory ones. "A, B : T := 0; C : T" gives a
        // minimum of 1 and a maximum of 3.
        if (v.default_value == nullptr)
            ++mn;
    }
    if (min_param != nullptr)
        *min_param = mn;
    if (max_param != nullptr)
        *max_param = mx;
}

void resolve_formal_type(NODE* f)
{
    t_type& v = f->V.v_type;
    switch (v.type_nature) {
    case G_access:
        resolve_constrained(v.V.v_gtype_access.subtype_mark);
        break;
    case G_array:
        resolve_constrained(v.V.v_gtype_array.elements);
        break;
    case G_access_spgm:
        v.V.v_gtype_access_spgm.type_return = resolve_mark(f, v.V.v_gtype_access_spgm.type_return);
        // The counts are not wanted for an access-to-subprogram formal, hence the two null
        // pointers.
        resolve_parameters(v.V.v_gtype_access_spgm.formal_parameters, nullptr, nullptr);
        break;
    case G_derived:
    case G_derived_with_private: {
        NODE* parent = v.V.v_gtype_der.derived_from;
        // The formal part of a generic child is read before its parent is
        // visible: a mark naming the parent's type is resolved only now.
        if (parent != nullptr && parent->nature != N_SUBTYPE)
            parent = v.V.v_gtype_der.derived_from = resolve_mark(f, parent);
        if (parent != nullptr && parent->nature == N_SUBTYPE) {
            // Same order as in resolve_constrained: the constraint needs the type of the resolved
            // mark.
            parent->V.v_subtype.type_parent = resolve_mark(parent, parent->V.v_subtype.type_parent);
            if (parent->V.v_subtype.constraint != nullptr)
                parent->V.v_subtype.constraint = resolve_constraint(
                    parent->V.v_subtype.constraint, get_type(parent->V.v_subtype.type_parent, 0));
        }
        if (parent != nullptr) {
            // Needs the resolved parent, since both the derived primitives and the scope link are
            // taken from it. A formal whose parent stayed null gets neither.
            v.primitives = derive_primitives(parent, f, nullptr);
            link_scope(v.scope, get_sub_scope(parent));
        }
        break;
    }
    default:
        break;
    }
}

void resolve_formal_subprogram(NODE* f)
{
    t_spgm_spec& v = f->V.v_spgm_spec;
    v.type_return = resolve_mark(f, v.type_return);
    resolve_parameters(v.formal_parameters, &v.min_param, &v.max_param);
    // Comes last, once the return type and the parameter types of the formal are resolved.
    create_ne_if_eq(f, 0);
}

// The actual list an instance carries, written form.
NODE** actual_list_of(NODE* instance)
{
    // Gives the address of the list field, not its value, so that the caller can put the rebuilt
    // list back in the same place.
    switch (instance->nature) {
    case N_GEN_PKG_INST:
        return &instance->V.v_gen_pkg_inst.param_inst;
    case N_GEN_SPGM_INST:
        return &instance->V.v_gen_spgm_inst.param_inst;
    case N_GENERIC_PACKAGE_PARAM:
        return &instance->V.v_generic_package_param.list_assoc_param_generic;
    default:
        return nullptr;
    }
}

NODE* model_name(NODE* instance)
{
    switch (instance->nature) {
    case N_GEN_PKG_INST:
        return instance->V.v_gen_pkg_inst.model;
    case N_GEN_SPGM_INST:
        return instance->V.v_gen_spgm_inst.model;
    default:
        // Any other nature is read as a formal package, so callers must have filtered the node
        // kinds beforehand.
        return instance->V.v_generic_package_param.model_package_name;
    }
}

// Builds the association for a formal with no actual yet: marked implicit, with an empty extent at
// the start of the instance. give_actual changes both when a written actual turns up.
NODE* new_association(NODE* formal, NODE* instance)
{
    NODE* a = alloc_node(formal->name, 0, instance->fichier, pos_line(instance->begin),
                         pos_col(instance->begin), instance->begin.offset, 0);
    a->nature = N_PARAM_ASSOC;
    // The variant is cleared before its fields are set; the other order would wipe them.
    clear_variant(a);
    a->V.v_param_assoc.param_name = formal;
    a->V.v_param_assoc.implicit_value = 1;
    a->begin = instance->begin;
    a->end = instance->begin;
    a->parent = instance;
    return a;
}

// The association takes the actual's extent and file.
void give_actual(NODE* a, NODE* expr)
{
    a->V.v_param_assoc.implicit_value = 0;
    a->begin = expr->begin;
    // A positional actual arrives with its next already cut and uses its own end. An expression
    // still chained to others takes its end from get_end.
    a->end = expr->next != nullptr ? *get_end(expr) : expr->end;
    a->fichier = expr->fichier;
}

// An actual resolved against its formal; NULL when it cannot be.
NODE* resolve_actual(NODE* formal, NODE* expr)
{
    if (expr == nullptr)
        return nullptr;
    switch (formal->nature) {
    case N_PARAM_SPEC: {
        NODE* t = get_type(formal->V.v_param_spec.type, 0);
        NODE* r = get_best(t, resolve_expr(expr, t));
        return r != nullptr ? r : expr;
    }
    case N_GENERIC_TYPE:
        // Unlike the other kinds, a type actual does not fall back on the written expression, so a
        // failed search gives NULL.
        return search_yytype(expr, 1);
    case N_GENERIC_SUBROUTINE_PARAM: {
        NODE* r = search_spgmspec(expr, formal);
        // Naming a subprogram as an actual does not call it, so a node resolved as a call is
        // relabelled as a reference.
        if (r != nullptr && r->nature == N_SPGM_CALL)
            r->nature = N_REFERENCE;
        return r != nullptr ? r : expr;
    }
    case N_GENERIC_PACKAGE_PARAM: {
        NODE* r = search_object(expr, 1);
        return r != nullptr ? r : expr;
    }
    default:
        return expr;
    }
}

bool is_formal_kind(const NODE* f)
{
    // Other nodes in a formal part, such as use clauses, take no actual and must not get an
    // association.
    return f->nature == N_PARAM_SPEC || f->nature == N_GENERIC_TYPE ||
           f->nature == N_GENERIC_SUBROUTINE_PARAM || f->nature == N_GENERIC_PACKAGE_PARAM;
}

}  // namespace

void resolve_generic(NODE* formals)
{
    int depth = mark_instance();
    long n = 0;
    // Order matters: a later formal may name an earlier one, or a name that an earlier use clause
    // made visible.
    for (NODE* f = formals; f != nullptr && n < WALK_MAX; f = f->next, ++n) {
        switch (f->nature) {
        case N_PARAM_SPEC: {
            t_param_spec& v = f->V.v_param_spec;
            NODE* head = v.group_head;
            // Same group rule as in resolve_parameters: the head is resolved, the others copy its
            // type and default.
            if (head == f || head == nullptr || head->nature != N_PARAM_SPEC) {
                v.type = resolve_mark(f, v.type);
                v.default_value = resolve_default(f, v.default_value, v.type);
            } else {
                v.type = head->V.v_param_spec.type;
                v.default_value = head->V.v_param_spec.default_value;
            }
            break;
        }
        case N_GENERIC_TYPE:
            resolve_formal_type(f);
            break;
        case N_GENERIC_SUBROUTINE_PARAM:
        case N_SPGM_SPEC:
            resolve_formal_subprogram(f);
            break;
        case N_GENERIC_PACKAGE_PARAM: {
            t_generic_package_param& v = f->V.v_generic_package_param;
            NODE* g = search_gen_pkg(v.model_package_name);
            // An unknown generic leaves the written name in place.
            if (g != nullptr) {
                v.model_package_name = g;
                set_parent(f, g);
            }
            // A formal package with its own actuals is bound like an instance. The nested call
            // restores the stack to the depth it found.
            if (v.list_assoc_param_generic != nullptr)
                resolv_generic_instance(f);
            break;
        }
        // One use node holds one name (its components chained by next).
        case N_USE:
            add_use_in_scope(search_unitspec(f->V.v_use.use_list));
            break;
        case N_USE_TYPE:
            add_use_type_in_scope(search_yytype(f->V.v_use.use_list, 1));
            break;
        default:
            trace("resolve_generic manque traitement %s \n", node_kind_name(f));
            break;
        }
    }
    release_instance(depth);
}

void resolv_generic_instance(NODE* instance)
{
    if (instance == nullptr)
        return;
    // Lets through just the three kinds that actual_list_of and model_name know how to read.
    if (instance->nature != N_GEN_PKG_INST && instance->nature != N_GEN_SPGM_INST &&
        instance->nature != N_GENERIC_PACKAGE_PARAM) {
        FE_erreur_node(FE_Trace, NOTHANDLED, instance, node_kind_name(instance), "genformal",
                       "resolv_generic_instance", (char*)nullptr);
        return;
    }
    int depth = mark_instance();
    check_if_instance(model_name(instance));
    NODE* generic = generic_of_instance(instance);
    NODE** actuals = actual_list_of(instance);
    if (generic == nullptr) {
        // The generic is unknown (reported by the lookup): the actuals stay
        // as written.
        release_instance(depth);
        return;
    }
    NODE* formals = generic->nature == N_GEN_PKG ? generic->V.v_pkg_spec.generic_parameters
                                                 : generic->V.v_spgm_spec.generic_parameters;

    // One association per formal, in the formals' order.
    std::vector<NODE*> assocs;
    std::vector<NODE*> pending;   // the written actual of each, unresolved
    NODE* sorted = nullptr;
    NODE* sorted_tail = nullptr;
    long n = 0;
    // An association is made even for a formal without an actual, so the sorted chain covers the
    // whole formal part. "type T; use P; X : T" gives two, T at index 0 and X at index 1. assocs
    // and pending grow together and share these indexes.
    for (NODE* f = formals; f != nullptr && n < WALK_MAX; f = f->next, ++n) {
        if (!is_formal_kind(f))
            continue;
        NODE* a = new_association(f, instance);
        if (sorted_tail != nullptr)
            sorted_tail->V.v_param_assoc.next_sorted_param = a;
        else
            sorted = a;
        sorted_tail = a;
        assocs.push_back(a);
        pending.push_back(nullptr);
    }

    // Positional actuals, then named ones; the written order is kept.
    std::vector<NODE*> written_order;
    size_t position = 0;
    NODE* written = actuals != nullptr ? *actuals : nullptr;
    n = 0;
    while (written != nullptr && n++ < WALK_MAX) {
        // Saved first, because the node is unlinked just below and may be freed before the loop
        // moves on.
        NODE* following = written->next;
        written->next = nullptr;
        NODE* choice = nullptr;
        NODE* expr = written;
        if (written->nature == N_ASSOC) {
            choice = written->V.v_assoc.choice_list;
            expr = written->V.v_assoc.expression;
        }
        long target = -1;
        if (choice == nullptr) {
            // With formals X and Y, the actuals "(A, Y => B)" put A at index 0 by position and B
            // at index 1 by name.
            if (position < assocs.size())
                target = (long)position;
            ++position;
        } else {
            for (size_t i = 0; i < assocs.size(); ++i)
                if (assocs[i]->name == choice->name) {
                    target = (long)i;
                    break;
                }
            if (target < 0)
                FE_erreur_node(FE_Erreur, NOTFOUND, choice,
                               choice->name != nullptr ? name(choice->name) : "",
                               (char*)nullptr);
        }
        // A formal takes one actual at most. This also keeps an association from entering
        // written_order twice, which would make the next chain loop.
        if (target >= 0 && pending[target] == nullptr && expr != nullptr) {
            NODE* a = assocs[target];
            give_actual(a, expr);
            a->V.v_param_assoc.by_name = choice != nullptr ? 1 : 0;
            pending[target] = expr;
            written_order.push_back(a);
        }
        // The expression now belongs to the association, so the N_ASSOC wrapper and its lexical
        // choices are released. Nodes flagged in_scope are kept.
        if (written->nature == N_ASSOC && !written->in_scope) {
            NODE* choices = written->V.v_assoc.choice_list;
            long m = 0;
            while (choices != nullptr && m++ < WALK_MAX) {
                NODE* next_choice = choices->next;
                if (!choices->in_scope && choices->nature == N_LEXICAL) {
                    NODE* gone = choices;
                    Xfree_node(&gone);
                }
                choices = next_choice;
            }
            NODE* gone = written;
            Xfree_node(&gone);
        }
        written = following;
    }
    NODE* head = nullptr;
    // The chain is built from the back, each node put in front of the previous one, which restores
    // the written order. The index is tested before it is decremented, so three entries run 2, 1,
    // 0 and an empty vector leaves head null.
    for (size_t i = written_order.size(); i-- > 0;) {
        written_order[i]->next = head;
        head = written_order[i];
    }
    // This list holds the written actuals only; formals left to their default are reached through
    // the sorted chain.
    if (actuals != nullptr)
        *actuals = head;
    set_sorted_assoc(instance, sorted);

    // Each actual resolved with the earlier formals bound.
    for (size_t i = 0; i < assocs.size(); ++i) {
        NODE* a = assocs[i];
        // A formal without an actual keeps its association implicit, as new_association made it.
        if (pending[i] != nullptr) {
            NODE* r = resolve_actual(a->V.v_param_assoc.param_name, pending[i]);
            a->V.v_param_assoc.param_value = r;
            set_parent(a, r);
        }
        // The instance is popped and pushed again after each step, so it sits on the stack once,
        // not once per formal. For "type T; X : T", T's actual is resolved before any push, and
        // X's with the instance on the stack and T's value set.
        release_instance(depth);
        empile_instance(instance);
    }
    release_instance(depth);
}
