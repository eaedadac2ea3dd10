// Structural queries on types for clients of the front end.
#include "clientq.h"

#include <cstdio>
#include <cstring>

#include "noeud.h"
#include "noeud_sem.h"
#include "pragma.h"
#include "scope.h"
#include "tbsymb.h"

namespace {

// Bound on the steps of one walk through models, views and parents.
enum { MAX_STEPS = 256 };

// The natures accepted here are those for which parent_type may read the derivation part of the
// type's variant, so the walks test this before calling it.
bool derives_with_private(unsigned nature)
{
    return nature == derived || nature == tag_extended || nature == G_derived ||
           nature == G_derived_with_private;
}

bool is_array_nature(unsigned nature)
{
    return nature == unconstr_array || nature == constr_array || nature == G_array;
}

// The parent type of a derived type, or NULL.
NODE* parent_type(NODE* type)
{
    // A missing mark, or one that resolves to the type itself, gives NULL, so a caller's walk ends
    // rather than revisiting the same type.
    NODE* mark = type->V.v_type.V.v_type_der.derived_from;
    if (mark == nullptr)
        return nullptr;
    NODE* p = get_type(mark, TYPE_MODE_TYPE);
    return p != type ? p : nullptr;
}

// Common walk of the discriminant and index queries.
NODE* structural_query(NODE* node, bool index, bool thru_derivation)
{
    // Each turn replaces n by something closer to a definition: an instance by its model, any
    // other node that is no type record by its type, a derived type by its parent. The step bound
    // ends a walk that would run in a circle, with NULL as the answer.
    NODE* n = get_object(node);
    for (int steps = 0; n != nullptr && steps < MAX_STEPS; steps++) {
        if (n->nature == N_INST_TYPE || n->nature == N_INSTANCE_OF) {
            n = n->V.v_inst_type.model;
            continue;
        }
        if (!is_type_record_node(n)) {
            NODE* t = FE_get_type(n);
            // A node that is its own type would make no progress, so it has no answer.
            if (t == n)
                return nullptr;
            n = t;
            continue;
        }
        unsigned nature = n->V.v_type.type_nature;
        if (index) {
            // The first array reached settles the query, even if its index list is empty.
            if (is_array_nature(nature))
                return n->V.v_type.V.v_type_array.array_index_definition;
        } else if (n->V.v_type.discriminant != nullptr) {
            return n->V.v_type.discriminant;
        }
        // Without thru_derivation only the first type reached is examined: for a type B derived
        // from an array type A, the plain index query gives NULL and the derivation form gives A's
        // list.
        if (!thru_derivation || !derives_with_private(nature))
            return nullptr;
        n = parent_type(n);
    }
    return nullptr;
}

// The type of an index; a literal range such as 1 .. 4 has INTEGER, not
// the universal type its bounds have.
NODE* index_type(NODE* idx)
{
    NODE* t = get_type(idx, TYPE_MODE_TYPE);
    // The name is tested for NULL before its first character is read. A type with a leading
    // underscore is kept only when FE_get_type has no answer.
    if (t != nullptr && t->name != nullptr && name(t->name)[0] == '_') {
        NODE* pub = FE_get_type(idx);
        if (pub != nullptr)
            return pub;
    }
    return t;
}

}  // namespace

NODE* FE_get_discr(NODE* node)
{
    return structural_query(node, false, false);
}

// Each level is examined before its parent, so a discriminant list of the derived type's own hides
// the inherited one.
NODE* FE_get_discr_thru_derivation(NODE* node)
{
    return structural_query(node, false, true);
}

NODE* FE_get_idx(NODE* node)
{
    return structural_query(node, true, false);
}

NODE* FE_get_idx_thru_derivation(NODE* node)
{
    return structural_query(node, true, true);
}

// The nearest constraint wins: with S1 constrained to 1 .. 4 and S2 a plain subtype of S1, S2 has
// none and the walk returns that of S1.
NODE* FE_get_constraint(NODE* node)
{
    NODE* s = FE_get_subtype(node);
    for (int steps = 0; s != nullptr && steps < MAX_STEPS; steps++) {
        NODE* next = nullptr;
        if (s->nature == N_SUBTYPE) {
            if (s->V.v_subtype.constraint != nullptr)
                return s->V.v_subtype.constraint;
            next = FE_get_subtype(s->V.v_subtype.type_parent);
        } else if ((s->nature == N_TYPE || s->nature == N_GENERIC_TYPE) &&
                   (s->V.v_type.type_nature == derived || s->V.v_type.type_nature == tag_extended ||
                    s->V.v_type.type_nature == G_derived)) {
            if (s->V.v_type.V.v_type_der.derivation_constraint != nullptr)
                return s->V.v_type.V.v_type_der.derivation_constraint;
            next = FE_get_subtype(s->V.v_type.V.v_type_der.derived_from);
        } else {
            return nullptr;
        }
        if (next == s)
            return nullptr;
        s = next;
    }
    return nullptr;
}

NODE* find_velka_range(NODE* list)
{
    // Identifiers are compared by their symbol table entry, not by their text.
    IDENT* key = symbol("VELKA_RANGE");
    int steps = 0;
    for (NODE* item = list; item != nullptr && steps < 100000; item = next_rep_item(item), steps++) {
        if (item->nature != N_PRAGMA || item->name != key)
            continue;
        NODE* args = item->V.v_pragma.args;
        if (args != nullptr)
            return args->next;
    }
    return nullptr;
}

NODE* FE_get_velka_range(NODE* node)
{
    NODE* n = get_object(node);
    for (int steps = 0; is_type_record_node(n) && steps < MAX_STEPS; steps++) {
        NODE* r = find_velka_range(n->V.v_type.rep_clause);
        // the pragma goes on the full view of a private or incomplete type
        if (r == nullptr && n->nature == N_TYPEINC &&
            n->V.v_type.V.v_type_inc.full_definition != nullptr &&
            n->V.v_type.V.v_type_inc.full_definition != n) {
            n = n->V.v_type.V.v_type_inc.full_definition;
            continue;
        }
        if (r != nullptr)
            return r;
        if (!derives_with_private(n->V.v_type.type_nature))
            return nullptr;
        n = parent_type(n);
    }
    return nullptr;
}

void create_array_index(NODE* type, int first)
{
    // The number is never reset between nested arrays: from 1, a two-dimensional array of
    // one-dimensional arrays gives I1 and I2, then I3 for the component.
    int number = first;
    NODE* n = type;
    for (int steps = 0; n != nullptr && steps < MAX_STEPS; steps++) {
        NODE* next = nullptr;
        switch (n->nature) {
        case N_REFERENCE:
            next = get_object(n);
            break;
        case N_SUBTYPE:
            next = get_object(n->V.v_subtype.type_parent);
            break;
        case N_TYPEINC:
            next = n->V.v_type.V.v_type_inc.full_definition;
            break;
        case N_TYPE:
        case N_GENERIC_TYPE: {
            unsigned nature = n->V.v_type.type_nature;
            // A derived array type holds no index list here, so the walk goes on to its parent.
            if (nature == derived || nature == tag_extended || nature == G_derived) {
                next = get_object(n->V.v_type.V.v_type_der.derived_from);
                break;
            }
            if (!is_array_nature(nature))
                return;
            int dims = 0;
            for (NODE* idx = n->V.v_type.V.v_type_array.array_index_definition;
                 idx != nullptr && dims < 100000; idx = idx->next, dims++) {
                char text[32];
                std::snprintf(text, sizeof text, "I%1d", number);
                NODE* obj = alloc_node(symbol(text), 0, n->fichier, 0, 0, 0, 0);
                obj->nature = N_OBJECT;
                clear_variant(obj);
                obj->V.v_object.object_type = index_type(idx);
                obj->node_type = obj->V.v_object.object_type;
                obj->V.v_object.tab_idx = 1;
                add_in_scope(obj, INSERT_UNIQUE);
                // The alias depends on the number, not on the position: a call with first = 3
                // declares I3 onwards and no I. Its node_type holds the index object itself, not a
                // type.
                if (number == 1) {
                    NODE* alias = alloc_node(symbol("I"), 0, n->fichier, 0, 0, 0, 0);
                    alias->nature = N_TAB_IDX;
                    clear_variant(alias);
                    alias->node_type = obj;
                    add_in_scope(alias, INSERT_UNIQUE);
                }
                number++;
            }
            // Going on to the component type is what reaches nested arrays; a component that is no
            // array ends the walk at the nature test above.
            next = n->V.v_type.V.v_type_array.elements;
            break;
        }
        default:
            return;
        }
        if (next == n)
            return;
        n = next;
    }
}
