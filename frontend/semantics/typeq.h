// Type queries: the type or subtype of any node, the shape of a type
// (boolean, discrete, array, access, derived, incomplete), its base type,
// nature and dimension count.
#ifndef TYPEQ_H
#define TYPEQ_H

#include "geninst.h"
#include "noeud.h"

// Modes of get_type / get_typex.
enum { TYPE_MODE_TYPE = 0, TYPE_MODE_SUBTYPE = 1, TYPE_MODE_NAMED = 3 };

// Type (mode 0), subtype (1) or named subtype (3) of a node; get_type
// answers as seen without the instances the caller made active.
NODE* get_type(NODE* node, int mode);
NODE* get_typex(NODE* node, int ignored, int mode);
// get_typex(formal, 0, 0) of a subprogram's formal parameter; outside any
// instance, the answer of a walk that pushed none is kept while the
// declarations stay the same.
NODE* formal_typex(NODE* formal);
// Type queries under way, and the prefix whose own type one asks.
extern int typex_nesting;
extern NODE* typex_prefix_node;
// No type query is under way: the next one starts from scratch.
inline bool typex_at_rest()
{
    return typex_nesting == 0 && typex_prefix_node == nullptr;
}

// Type marks a type query reads at once (no instance active): a type, or
// a simple name of one.
inline NODE* plain_mark_type(NODE* mark)
{
    if (mark == nullptr)
        return nullptr;
    if (mark->nature == N_TYPE)
        return mark;
    if (mark->nature != N_REFERENCE)
        return nullptr;
    const t_spgm_call& c = mark->V.v_spgm_call;
    NODE* o = c.object;
    if (c.selecteur != nullptr || c.champ != nullptr || o == nullptr || o->nature != N_TYPE)
        return nullptr;
    return o;
}

// What the walk gives from a type mark in `mode`: from a subtype (or a
// simple name of one), its parent's type or the subtype itself.
inline NODE* plain_mark(NODE* mark, int mode)
{
    if (mark == nullptr)
        return nullptr;
    NODE* sub = mark;
    if (mark->nature == N_REFERENCE) {
        const t_spgm_call& c = mark->V.v_spgm_call;
        if (c.selecteur == nullptr && c.champ == nullptr && c.object != nullptr &&
            c.object->nature == N_SUBTYPE)
            sub = c.object;
    }
    if (sub->nature != N_SUBTYPE)
        return plain_mark_type(mark);
    if (mode == 0 || (mode == 3 && sub->name == nullptr))
        return plain_mark_type(sub->V.v_subtype.type_parent);
    return sub;
}

// The type mark a formal's type is read from; none for an access parameter.
inline NODE* formal_mark(NODE* formal)
{
    return formal->V.v_param_spec.mode == PM_ACCESS ? nullptr : formal->V.v_param_spec.type;
}

// get_typex(formal, 0, 0) when it reads the formal's type mark at once (no
// instance active, no query under way) and so changes nothing; else NULL.
inline NODE* plain_formal_typex(NODE* formal)
{
    if (formal == nullptr || formal->nature != N_PARAM_SPEC || !typex_at_rest() ||
        top_stack_instance != nullptr)
        return nullptr;
    return plain_mark(formal_mark(formal), 0);
}
// The result type of a function specification, or of an operator call
// naming it directly, when a type query reads it at once (get_typex gives
// the same); NULL when the query must walk.
inline NODE* plain_result_type(NODE* spec, int mode)
{
    if (spec == nullptr || spec->nature != N_SPGM_SPEC || top_stack_instance != nullptr)
        return nullptr;
    return plain_mark(spec->V.v_spgm_spec.type_return, mode);
}
NODE* best_type(NODE* a, NODE* b);

// Public forms, with internal and universal types mapped to STANDARD's.
NODE* FE_get_type(NODE* node);
NODE* FE_get_subtype(NODE* node);
NODE* FE_get_named_subtype(NODE* node);
NODE* FE_get_local_type(NODE* node, NODE* context, int mode);

NODE* get_is_incomplet(NODE* node);
int get_is_incomplet_type(NODE* node);
int get_is_record_inc(NODE* components);

int is_boolean(NODE* node);
int is_discret(NODE* node);
int is_range(NODE* node);

NODE* get_elem_type(NODE* array_type);
NODE* is_access_type(NODE* type);
NODE* is_derived_type(NODE* type);
int is_access_spgm_type(NODE* type);
NODE* get_access_fct_type(NODE* type);

// Base type, its nature (generic natures mapped onto concrete ones) and
// the dimension count of an array type.
NODE* FE_get_base_type(NODE* type);
t_type_nature get_type_nature(NODE* type);
int get_array_dim(NODE* type);

#endif
