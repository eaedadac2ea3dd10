// Array, record, variant and access type definitions, component and
// discriminant declarations, choices and discrete ranges.
#include "act_types.h"

#include <cstring>

#include "act_stmt.h"
#include "actutil.h"
#include "constraint.h"
#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "parser.h"
#include "predef.h"
#include "resolexp.h"
#include "scope.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

// Builds type and declaration nodes bottom-up as the grammar reduces: a keyword token is usually
// retyped in place to become the result, the child lists are hung on it with set_parent, and spent
// tokens are released. A type mark goes through search_yytype before get_type is asked for its
// type, and constraints and defaults are then resolved against that type. The number of array
// dimensions travels in the shared counter cont_index, so act_index_first and act_index_next must
// have run before act_array_type reads it. Records are made by act_record_definition or
// act_null_record, and act_record_type then adds the tagged, abstract and limited marks.
static NODE* make_type(NODE* token, int nature)
{
    token->nature = N_TYPE;
    clear_variant(token);
    token->V.v_type.type_nature = (unsigned)nature;
    token->V.v_type.type_origin = 1;
    token->V.v_type.from_tsc = (unsigned)(mode_analyse_body != 0 && interne_strict == 0);
    return token;
}

// Resolves a component's subtype indication in place; its type.
static NODE* resolve_component(NODE* s)
{
    // Anything but an N_SUBTYPE is left as it stands and answers null.
    if (s == nullptr || s->nature != N_SUBTYPE)
        return nullptr;
    // The parent must be replaced by its resolved form first: both the node's type and the
    // resolution of the constraint depend on it.
    s->V.v_subtype.type_parent = search_yytype(s->V.v_subtype.type_parent, 1);
    NODE* t = get_type(s->V.v_subtype.type_parent, 0);
    s->node_type = t;
    s->V.v_subtype.constraint = resolve_constraint(s->V.v_subtype.constraint, t);
    set_parent(s, s->V.v_subtype.type_parent);
    set_parent(s, s->V.v_subtype.constraint);
    if (get_type_nature(t) == boolean_type)
        s->V.v_subtype.is_boolean = 1;
    return t;
}

NODE* act_array_type(NODE* array_kw, NODE* open, NODE* indexes, NODE* close, NODE* of,
                     NODE* component, int constrained)
{
    NODE* a = make_type(array_kw, constrained ? constr_array : unconstr_array);
    a->name = nullptr;
    // Only the type mark is resolved here; the constraint and node_type of a component are the
    // work of resolve_component.
    if (component != nullptr && component->nature == N_SUBTYPE)
        component->V.v_subtype.type_parent = search_yytype(component->V.v_subtype.type_parent, 1);
    a->V.v_type.V.v_type_array.elements = component;
    a->V.v_type.V.v_type_array.array_index_definition = indexes;
    // Holds the count since the last act_index_first, so the index list reduced last has to be the
    // one of this array. For three indexes the counter went 1, 2, 3 and dimensions becomes 3.
    a->V.v_type.V.v_type_array.dimensions = cont_index;
    a->V.v_type.scope = nullptr;
    set_parent(a, component);
    set_parent(a, indexes);
    release(open);
    release(close);
    release(of);
    return a;
}

NODE* act_component_definition(NODE* aliased, NODE* s)
{
    // Only the presence of the ALIASED token counts, so it can be released once the flag is set.
    if (s != nullptr && s->nature == N_SUBTYPE && aliased != nullptr)
        s->V.v_subtype.aliased = 1;
    release(aliased);
    resolve_component(s);
    return s;
}

NODE* act_index_first(NODE* index)
{
    cont_index = 1;
    return index;
}

NODE* act_index_next(NODE* list, NODE* comma, NODE* index)
{
    release(comma);
    // Counted even when the list so far is null, so the dimension count follows the indexes read
    // and not the nodes that were kept.
    cont_index++;
    if (list == nullptr)
        return index;
    return append_yytype(list, index);
}

NODE* act_index_subtype(NODE* mark, NODE* range_kw, NODE* box)
{
    release(range_kw);
    release(box);
    return search_yytype(mark, 1);
}

NODE* act_discrete_subtype(NODE* mark, NODE* range_constraint)
{
    // The mark and the constraint both live on as children, so no token is free for retyping and
    // the subtype gets a new node with room for a t_subtype.
    NODE* s = alloc_node_room(sizeof(t_subtype), nullptr, 0, nullptr, 0, 0, 0, 0);
    s->nature = N_SUBTYPE;
    clear_variant(s);
    s->V.v_subtype.type_parent = search_yytype(mark, 1);
    s->V.v_subtype.constraint =
        resolve_constraint(range_constraint, get_type(s->V.v_subtype.type_parent, 0));
    set_parent(s, mark);
    set_parent(s, range_constraint);
    return s;
}

NODE* act_discrete_any(NODE* range)
{
    // Without a type mark there is no expected type: the interpretation is picked among the
    // discrete types, after prefer_root_integer has been applied to the range.
    return get_best(get_any_discrete_type(), prefer_root_integer(range));
}

NODE* act_record_type(NODE* g, NODE* l, NODE* r)
{
    // With no record to mark, the modifier tokens have no owner and are released here.
    if (r == nullptr) {
        release(g);
        release(l);
        return r;
    }
    if (g != nullptr) {
        // Must be read before g is retyped below, because clear_variant wipes the variant part
        // that holds the token. A non-null g already means tagged, whichever of the two keywords
        // it carries.
        if (g->V.v_lexical.token == TK_ABSTRACT)
            r->V.v_type.abstract = 1;
        // If the incomplete declaration already has a class-wide node, the full type shares it, so
        // that both refer to the same class type and the token is not needed.
        if (curr_inc_type != nullptr && type_has_class_wide(curr_inc_type)) {
            release(g);
            r->V.v_type.tagged = curr_inc_type->V.v_type.tagged;
        } else {
            // Otherwise the keyword token itself becomes the class-wide node. The two nodes point
            // at each other, through specific_type and tagged, so it must not be released.
            g->nature = N_TYPE;
            clear_variant(g);
            g->V.v_type.type_nature = classe;
            g->V.v_type.V.v_type_class.specific_type = r;
            r->V.v_type.tagged = g;
        }
    }
    if (l != nullptr) {
        r->V.v_type.limited = 1;
        release(l);
    }
    return r;
}

int type_has_class_wide(NODE* t)
{
    // The nature is tested before the tagged field is read, since v_type is the active variant
    // only for type nodes; a null type answers 0.
    return t != nullptr && (t->nature == N_TYPE || t->nature == N_TYPEINC) &&
           t->V.v_type.tagged != nullptr;
}

NODE* act_record_definition(NODE* record_kw, NODE* components, NODE* end_kw, NODE* record2)
{
    NODE* r = make_type(record_kw, record);
    r->V.v_type.V.v_type_record.liste_v = components;
    // The record keeps whatever scope is on top at this moment, so this action has to run before
    // the scope of the components is closed.
    r->V.v_type.scope = get_top_scope();
    set_parent(r, components);
    release(end_kw);
    release(record2);
    return r;
}

NODE* act_null_record(NODE* null_kw, NODE* record_kw)
{
    // The component list stays as clear_variant left it, but the record still gets a scope like
    // one with components.
    NODE* r = make_type(null_kw, record);
    r->V.v_type.scope = get_top_scope();
    release(record_kw);
    return r;
}

NODE* act_abstract_tagged(NODE* abstract_kw, NODE* tagged_kw)
{
    release(tagged_kw);
    // ABSTRACT is the token to keep: act_record_type looks for TK_ABSTRACT, and takes any token it
    // gets there as a sign of a tagged type.
    return abstract_kw;
}

NODE* act_chain(NODE* list, NODE* separator, NODE* item)
{
    release(separator);
    // Null stands for an empty list or an item that produced no node, so it never enters the
    // chain: null with X gives X, A with null gives A, and A with X gives A followed by X.
    if (list == nullptr)
        return item;
    if (item == nullptr)
        return list;
    return append_yytype(list, item);
}

NODE* act_null_components(NODE* null_kw, NODE* semi)
{
    release(null_kw);
    release(semi);
    return nullptr;
}

NODE* act_component_declaration(NODE* ids, NODE* colon, NODE* k, NODE* init, NODE* semi)
{
    NODE* t = nullptr;
    if (k != nullptr && k->nature == N_SUBTYPE) {
        k->V.v_subtype.type_parent = search_yytype(k->V.v_subtype.type_parent, 1);
        t = get_type(k->V.v_subtype.type_parent, 0);
    }
    // Resolved once, before the names enter the scope, and the one result is shared by the whole
    // identifier group.
    NODE* v = init != nullptr ? get_best(t, resolve_expr(init, t)) : nullptr;
    for (NODE* o = ids; o != nullptr; o = o->next) {
        o->nature = N_OBJECT;
        clear_variant(o);
        // In A, B : T both nodes get A as group_head, the head pointing at itself, which lets
        // later code recognise a group that shares one type and default.
        o->V.v_object.group_head = ids;
        if (semi != nullptr)
            o->end = semi->end;
        o->V.v_object.object_type = k;
        o->node_type = t;
        o->V.v_object.expression = v;
        add_in_scope(o, INSERT_UNIQUE);
    }
    // The subtype is shared by the group but gets a single parent, the first identifier.
    set_parent(ids, k);
    set_parent(ids, init);
    release(colon);
    release(semi);
    return ids;
}

NODE* act_discriminant_specification(NODE* ids, NODE* colon, NODE* access_kw, NODE* mark,
                                     NODE* init)
{
    NODE* m = search_yytype(mark, 1);
    NODE* t = get_type(m, 0);
    NODE* v = init != nullptr ? get_best(t, resolve_expr(init, t)) : nullptr;
    for (NODE* o = ids; o != nullptr; o = o->next) {
        o->nature = N_OBJECT;
        clear_variant(o);
        o->V.v_object.group_head = ids;
        o->node_type = t;
        // The resolved mark is stored directly, without the N_SUBTYPE wrapper that a component
        // declaration may have.
        o->V.v_object.object_type = m;
        o->V.v_object.access_object = access_kw != nullptr;
        o->V.v_object.expression = v;
        add_in_scope(o, INSERT_UNIQUE);
    }
    set_parent(ids, m);
    set_parent(ids, init);
    release(colon);
    release(access_kw);
    return ids;
}

NODE* act_variant_part_start(NODE* case_kw, NODE* discriminant)
{
    case_kw->nature = N_DISCRIM_CASE;
    clear_variant(case_kw);
    // The name is copied first because the search may answer another node than the one written.
    if (discriminant != nullptr)
        case_kw->name = discriminant->name;
    case_kw->V.v_discrim_case.discriminant_name =
        get_best(get_any_discrete_type(), search_object(discriminant, 1));
    // The case node is changed in place and not returned; act_variant_part receives such a node as
    // k and completes it.
    return nullptr;
}

NODE* act_variant_part(NODE* k, NODE* is, NODE* variants, NODE* end_kw, NODE* case2, NODE* semi)
{
    release(is);
    k->V.v_discrim_case.variant_list = variants;
    k->V.v_discrim_case.current_variant = nullptr;
    // Choices may still be overloaded (N_MULTI_SOL) after act_variant_choice, and only the
    // discriminant's type can settle which interpretation is meant.
    NODE* t = get_type(k->V.v_discrim_case.discriminant_name, 0);
    for (NODE* v = variants; v != nullptr; v = v->next) {
        if (v->nature != N_VARIANT)
            continue;
        NODE* prev = nullptr;
        for (NODE* c = v->V.v_variant.lst_choice; c != nullptr;) {
            // Saved before any replacement, since c may be swapped for b. In a chain A, M, C where
            // M resolves to b, b is linked to C and A to b, which keeps the order.
            NODE* next = c->next;
            if (c->nature == N_MULTI_SOL) {
                NODE* b = get_best(t, c);
                if (b != nullptr && b != c) {
                    b->next = next;
                    // Without a predecessor the replaced choice was the head, so the variant
                    // itself must point at the new node.
                    if (prev == nullptr)
                        v->V.v_variant.lst_choice = b;
                    else
                        prev->next = b;
                    c = b;
                }
            }
            prev = c;
            c = next;
        }
    }
    set_parent(k, variants);
    if (semi != nullptr)
        k->end = semi->end;
    release(end_kw);
    release(case2);
    release(semi);
    return k;
}

NODE* act_variant(NODE* when, NODE* choices, NODE* arrow, NODE* pragmas, NODE* components)
{
    when->nature = N_VARIANT;
    clear_variant(when);
    when->V.v_variant.lst_choice = choices;
    when->V.v_variant.field_list = components;
    if (components != nullptr)
        when->end = components->end;
    else if (pragmas != nullptr)
        when->end = pragmas->end;
    else if (arrow != nullptr)
        when->end = arrow->end;
    set_parent(when, choices);
    set_parent(when, components);
    release(arrow);
    return when;
}

NODE* act_others(NODE* others)
{
    others->nature = N_OTHERS;
    return others;
}

NODE* act_aggregate_choice(NODE* e)
{
    // A lone identifier may be a component name, which cannot be looked up until the aggregate's
    // type is known, so it is kept unresolved as an N_CHOICE. Longer name chains and other
    // expressions are searched at once.
    if (e != nullptr && e->nature == N_LEXICAL && e->V.v_lexical.token == TK_IDENTIFIER &&
        e->next == nullptr) {
        e->nature = N_CHOICE;
        clear_variant(e);
        return e;
    }
    return search_expr(e, 1);
}

NODE* act_variant_choice(NODE* e)
{
    return search_expr(e, 1);
}

NODE* act_discrete_range_mark(NODE* mark, NODE* r)
{
    NODE* m = search_yytype(mark, 1);
    // Set before resolve_expr so that the range already carries its subtype when it is resolved.
    if (r != nullptr && r->nature == N_RANGE)
        r->V.v_range.subtype = m;
    NODE* v = resolve_expr(r, get_type(m, 0));
    // Widens the position to start at the type mark instead of at the lower bound.
    if (v != nullptr && mark != nullptr)
        v->begin = mark->begin;
    return v;
}

NODE* act_access_type(NODE* a, NODE* modifier, NODE* s, int kind)
{
    make_type(a, access_type);
    a->V.v_type.V.v_type_access.target = s;
    // kind 2 sets access_all and kind 1 access_constant; with any other value both stay 0.
    a->V.v_type.V.v_type_access.access_all = kind == 2;
    a->V.v_type.V.v_type_access.access_constant = kind == 1;
    set_parent(a, s);
    if (s != nullptr && s->nature == N_SUBTYPE) {
        s->V.v_subtype.type_parent = search_yytype(s->V.v_subtype.type_parent, 1);
        s->V.v_subtype.constraint =
            resolve_constraint(s->V.v_subtype.constraint, get_type(s->V.v_subtype.type_parent, 0));
    }
    release(modifier);
    return a;
}

NODE* act_access_subprogram(NODE* access_kw, NODE* profile_type)
{
    release(access_kw);
    return profile_type;
}

NODE* act_access_to_subprogram(NODE* protected_kw, NODE* p, NODE* profile, NODE* return_kw,
                               NODE* mark)
{
    (void)return_kw;
    make_type(p, access_subprg);
    p->name = nullptr;
    p->V.v_type.V.v_type_access_spgm.formal_parameters = profile;
    NODE* head = nullptr;
    for (NODE* q = profile; q != nullptr; q = q->next) {
        if (q->nature != N_PARAM_SPEC)
            continue;
        add_in_scope(q, INSERT_UNIQUE);
        // A group is resolved once, at its head. In (A, B : T; C : U), A resolves T, B copies the
        // type and default from A, and C resolves U. The test for a null head makes the first
        // specification act as head even if group_head points elsewhere.
        if (q->V.v_param_spec.group_head == q || head == nullptr) {
            head = q;
            q->V.v_param_spec.type = search_yytype(q->V.v_param_spec.type, 1);
            set_parent(q, q->V.v_param_spec.type);
            if (q->V.v_param_spec.default_value != nullptr) {
                // The default needs the parameter's type as its expected type, so the mark has to
                // be resolved before it.
                NODE* x = get_type(q->V.v_param_spec.type, 0);
                q->V.v_param_spec.default_value =
                    get_best(x, resolve_expr(q->V.v_param_spec.default_value, x));
                set_parent(q, q->V.v_param_spec.default_value);
            }
        } else {
            q->V.v_param_spec.type = head->V.v_param_spec.type;
            q->V.v_param_spec.default_value = head->V.v_param_spec.default_value;
        }
    }
    // Without a mark, type_return keeps the value left by make_type, as for a procedure.
    if (mark != nullptr) {
        p->V.v_type.V.v_type_access_spgm.type_return = search_yytype(mark, 1);
        set_parent(p, p->V.v_type.V.v_type_access_spgm.type_return);
    }
    set_parent(p, profile);
    p->V.v_type.V.v_type_access_spgm.protected_access = protected_kw != nullptr;
    release(protected_kw);
    return p;
}
