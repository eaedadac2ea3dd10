// Expression resolution and type compatibility entry points used by the
// declarations.
#ifndef RESOLEXP_H
#define RESOLEXP_H

#include "noeud.h"

// Resolves an expression against an expected type; its interpretations.
NODE* resolve_expr(NODE* expression, NODE* expected);
// Chooses among the interpretations the one that fits the type best.
NODE* get_best(NODE* type, NODE* interpretations);
// Chooses the interpretation of a range.
NODE* resolve_range(NODE* range);
// Chooses the type of a named number (its object_type).
void resolve_constant(NODE* number);

#endif
