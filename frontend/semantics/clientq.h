// Structural queries on types for the front end's clients: discriminants,
// index lists and constraints as declared or inherited by derivation, the
// range a VELKA_RANGE pragma gives a type, and the implicit index objects
// of array-valued test variables.
#ifndef CLIENTQ_H
#define CLIENTQ_H

struct NODE;

// Discriminant list of the type of what `node` denotes, or NULL; the
// _thru_derivation form goes up to the parent of a derived type.
NODE* FE_get_discr(NODE* node);
NODE* FE_get_discr_thru_derivation(NODE* node);
// Index list of the array type of what `node` denotes, or NULL.
NODE* FE_get_idx(NODE* node);
NODE* FE_get_idx_thru_derivation(NODE* node);
// Constraint of the node's subtype (or of a derivation), or NULL.
NODE* FE_get_constraint(NODE* node);
// Range given to the node's type (or an ancestor) by VELKA_RANGE, or NULL.
NODE* FE_get_velka_range(NODE* node);
// The range argument of the first VELKA_RANGE pragma of a representation
// list, or NULL.
NODE* find_velka_range(NODE* representation_list);
// Declares I<first>, I<first+1>, ... for the indexes of an array type and
// of its nested array component types, and I for the first of them.
void create_array_index(NODE* array_type, int first);

#endif
