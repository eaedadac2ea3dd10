// Aggregates given where their type is settled (an object's initial
// value, an assignment's source): one that fits that type nowhere is
// reported, since its own check stays silent.
#ifndef AGGRFIT_H
#define AGGRFIT_H

#include "noeud.h"

// The number of warnings and errors reported so far; taken before the
// resolution whose aggregate report_unfit_aggregate looks at.
int aggregate_report_mark();

// When `value` (parentheses aside) is an aggregate that does not fit
// `type`: the error INCTYPEXP at the aggregate with the type's name.
// Nothing when a warning or error was reported since `mark` (the
// aggregate's check spoke already, e.g. a positional association after a
// named one), when a part of the aggregate was reported earlier, for
// other values, a missing type or "_ANY_TYPE".
void report_unfit_aggregate(NODE* value, NODE* type, int mark);

#endif
