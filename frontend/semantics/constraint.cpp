// Index, discriminant, range, digits and delta constraints.
#include "constraint.h"

#include "ficio.h"
#include "resolexp.h"
#include "semutil.h"
#include "systm.h"
#include "typeq.h"

namespace {

// Resolves one association's expression against `type`, in place.
void resolve_assoc(NODE* a, NODE* type)
{
    // An association without a type to resolve against keeps its expression unresolved.
    if (a == nullptr || a->nature != N_ASSOC || type == nullptr)
        return;
    NODE* e = a->V.v_assoc.expression;
    if (e == nullptr)
        return;
    // When get_best finds no fitting reading, the old expression stays, so the association is
    // never left without one.
    NODE* r = get_best(type, resolve_expr(e, type));
    if (r != nullptr)
        a->V.v_assoc.expression = r;
}

// Gives the head of the discriminant list that constraint associations are matched with. An
// instance type is read through its model. NULL means either no discriminants or a nature that
// not_handled has reported. `type` itself must not be null.
NODE* discriminants_of(NODE* type)
{
    NODE* t = type;
    if (t->nature == N_INST_TYPE)
        t = t->V.v_inst_type.model;
    if (t == nullptr)
        return nullptr;
    // Discriminants given on the incomplete declaration win; the full definition is read only when
    // the declaration has none.
    if (t->nature == N_TYPEINC && t->V.v_type.V.v_type_inc.full_definition != nullptr &&
        t->V.v_type.discriminant == nullptr)
        t = t->V.v_type.V.v_type_inc.full_definition;
    switch (t->nature) {
    case N_TYPE:
    case N_TYPEINC:
    case N_GENERIC_TYPE:
        return t->V.v_type.discriminant;
    case N_TYPE_TASK_SPEC:
        return t->V.v_type_task_spec.discriminant;
    case N_TYPE_PROTECTED_SPEC:
        return t->V.v_type_protected_spec.discriminant;
    default:
        not_handled(t, "sement", "resolve_constraint_discr");
        return nullptr;
    }
}

// Caps the associations walked, so that a list closed into a loop still ends.
enum { CONSTRAINT_WALK_MAX = 100000 };

}  // namespace

// A single expression comes back as its resolved reading, which replaces the constraint and can be
// NULL if get_best gives that. An association list is resolved in place and its own head comes
// back.
NODE* resolve_constraint(NODE* constraint, NODE* type)
{
    if (constraint == nullptr || type == nullptr)
        return constraint;
    if (constraint->nature != N_ASSOC)
        return get_best(type, resolve_expr(constraint, type));
    // These two natures keep their discriminants in their own variants, so they must leave before
    // the loop below, which reads v_type.
    if (type->nature == N_TYPE_TASK_SPEC || type->nature == N_TYPE_PROTECTED_SPEC)
        return resolve_constraint_discr(constraint, type);
    NODE* t = type;
    if (t->nature == N_INST_TYPE && t->V.v_inst_type.model != nullptr)
        t = t->V.v_inst_type.model;
    if (!is_type_record_node(t)) {
        not_handled(t, "sement", "resolve_constraint");
        return constraint;
    }
    // Looks for the type that holds the discriminants, going through access and derived types. The
    // walk stops at the first type that has some, at one that leads nowhere or to itself, or after
    // 1000 steps.
    int hops = 0;
    while (t != nullptr && is_type_record_node(t) && t->V.v_type.discriminant == nullptr &&
           hops++ < 1000) {
        NODE* next = is_access_type(t);
        if (next == nullptr)
            next = get_type(is_derived_type(t), 0);
        if (next == nullptr || next == t)
            break;
        if (next->nature == N_TYPE_TASK_SPEC || next->nature == N_TYPE_PROTECTED_SPEC)
            return resolve_constraint_discr(constraint, next);
        t = next;
    }
    // Discriminants decide how the list is read: with them it is a discriminant constraint,
    // without them an index constraint.
    if (t != nullptr && is_type_record_node(t) && t->V.v_type.discriminant != nullptr)
        return resolve_constraint_discr(constraint, t);
    // An access type's index constraint is the designated array's.
    return resolve_constraint_array(constraint, t != nullptr ? t : type);
}

// Positional associations come first and are paired with the discriminants in order, then named
// ones are looked up. For (3, B => 4), 3 is resolved against the first discriminant's type and 4
// against B's.
NODE* resolve_constraint_discr(NODE* associations, NODE* type)
{
    if (associations == nullptr)
        return associations;
    trace("resolve_constraint_discr :%d:%d:\n", pos_line(associations->begin),
          pos_col(associations->begin));
    if (type == nullptr)
        return associations;
    NODE* discr = discriminants_of(type);
    if (discr == nullptr)
        return associations;
    NODE* d = discr;
    NODE* a = associations;
    int hops = 0;
    for (; a != nullptr && a->nature == N_ASSOC && a->V.v_assoc.choice_list == nullptr &&
           hops < CONSTRAINT_WALK_MAX; a = a->next, hops++) {
        // Surplus positional associations stay unresolved: they have no choices, so the loop below
        // does nothing with them either.
        if (d == nullptr)
            break;
        resolve_assoc(a, get_type(d, 0));
        d = d->next;
    }
    // Goes on from where the positional part stopped, with the same hop count, so the cap covers
    // both loops together.
    for (; a != nullptr && hops < CONSTRAINT_WALK_MAX; a = a->next, hops++) {
        if (a->nature != N_ASSOC)
            continue;
        for (NODE* c = a->V.v_assoc.choice_list; c != nullptr; c = c->next) {
            for (NODE* x = discr; x != nullptr; x = x->next) {
                // Names are compared as identifier pointers. The break leaves only the
                // discriminant loop, so for A | B => 0 the expression is resolved against A's type
                // and then B's.
                if (x->name == c->name) {
                    resolve_assoc(a, get_type(x, 0));
                    break;
                }
            }
        }
    }
    return associations;
}

NODE* resolve_constraint_array(NODE* associations, NODE* type)
{
    if (associations == nullptr)
        return associations;
    trace("resolve_constraint_array :%d:%d:\n", pos_line(associations->begin),
          pos_col(associations->begin));
    NODE* t = type;
    if (t != nullptr && t->nature == N_TYPEINC && t->V.v_type.V.v_type_inc.full_definition != nullptr)
        t = t->V.v_type.V.v_type_inc.full_definition;
    // Either the type or its base can be an incomplete declaration, hence the step to the full
    // definition both before and after this call.
    NODE* base = t != nullptr ? FE_get_base_type(t) : nullptr;
    if (base != nullptr && base->nature == N_TYPEINC &&
        base->V.v_type.V.v_type_inc.full_definition != nullptr)
        base = base->V.v_type.V.v_type_inc.full_definition;
    if (base == nullptr || (base->nature != N_TYPE && base->nature != N_GENERIC_TYPE)) {
        not_handled(base != nullptr ? base : associations, "sement", "resolve_constraint_array");
        return associations;
    }
    int nat = base->V.v_type.type_nature;
    if (nat != unconstr_array && nat != constr_array && nat != G_array) {
        not_handled(base, "sement", "resolve_constraint_array");
        return associations;
    }
    NODE* idx = base->V.v_type.V.v_type_array.array_index_definition;
    NODE* a = associations;
    int hops = 0;
    // Pairs associations with index definitions by position and stops at the shorter list; extra
    // associations keep their expressions as they were.
    for (; a != nullptr && idx != nullptr && hops < CONSTRAINT_WALK_MAX;
         a = a->next, idx = idx->next, hops++)
        resolve_assoc(a, get_type(idx, 0));
    return associations;
}
