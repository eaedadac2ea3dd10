// Aggregates checked against a proposed array, record or record-extension
// type, in two passes: the first only tests (and reports through *aux,
// bit 0, whether something would change when resolved), the second
// (flags bit 0 set) builds and returns a resolved copy. The aggregate as
// written is never modified.
#ifndef AGGREGATE_H
#define AGGREGATE_H

#include "noeud.h"

// One level of the climb from a record extension to its ancestors.
struct S_CLASS {
    S_CLASS* below;   // the more derived level
    NODE* type;       // the type of that level
};

// `index` is the current index of the array type (chained by next).
NODE* assoc_array_aggregate(NODE* index, NODE* aggregate, NODE* component_type, int* note,
                            int flags, int* aux);
NODE* assoc_record_aggregate(NODE* record_type, NODE* aggregate, int flags, int* aux);
NODE* assoc_tagged_aggregate(NODE* type, NODE* aggregate, int flags, int* aux, S_CLASS* below);
// Chooses the variants from the discriminants' current values; the
// component list reached, or the variant part when none was chosen.
NODE* determ_variant(NODE* variant_part);

#endif
