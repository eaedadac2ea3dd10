// Aggregates given where their type is settled (an object's initial
// value, an assignment's source): one that fits that type nowhere is
// reported, since its own check stays silent.
#ifndef AGGRFIT_H
#define AGGRFIT_H

#include "noeud.h"

// When `value` (parentheses aside) is an aggregate that does not fit
// `type`: the error INCTYPEXP at the aggregate with the type's name,
// unless a part of the aggregate was already reported. Nothing for other
// values, a missing type or "_ANY_TYPE".
void report_unfit_aggregate(NODE* value, NODE* type);

#endif
