// Expression resolution: an expression resolved against its expected
// type, operator candidates, ranges and operand pairs, named numbers.
// Every answer is one interpretation or an N_MULTI_SOL of several, each
// carrying its note.
#ifndef RESOLEXP_H
#define RESOLEXP_H

#include "noeud.h"

// Resolves an expression against an expected type ("_ANY_TYPE" when none).
NODE* resolve_expr(NODE* expression, NODE* expected);
// Whether resolve_expr gives the expression back as it is (a resolved name
// or call, not an ambiguous one).
bool kept_as_is(const NODE* e);
// The interpretation that fits the type (of `expected`) best, converted.
NODE* get_best(NODE* expected, NODE* interpretations);
// The interpretations of a range.
NODE* resolve_range(NODE* range);
// Of the interpretations of a range, the one of the root integer type when
// there is one (a range of universal bounds); else `ranges` itself.
NODE* prefer_root_integer(NODE* ranges);
// The interpretations of a binary operator whose operands are ambiguous.
NODE* resolve_oper(NODE* op);
// Types a named number (its object_type).
void resolve_constant(NODE* number);
// A resolved copy of `op` bound to one candidate operator, or NULL.
NODE* check_oper(NODE* op, NODE* use_clause, NODE* candidate, NODE* left, NODE* right);
// The copy check_oper makes of `op` bound to `candidate` once the formals
// f1 (f2) took the operand values l (left operand) and r.
NODE* oper_result(NODE* op, NODE* use_clause, NODE* candidate, NODE* f1, NODE* f2, NODE* left,
                  NODE* l, NODE* r, NODE* disp);
// The range of an integer type definition of `type` whose low bound is a
// deferred bound (sement_oper.h) and whose high bound is an integer
// literal: what resolve_range and the filters of the definition (any
// integer type, then the type itself) choose, built alone; false when the
// bound's interpretations must be built for the usual way.
bool resolve_integer_range_of_bound(NODE* range, NODE* type, NODE** chosen);
// The first interpretation of a call statement that is a procedure or
// entry call.
NODE* filtre_spgm_call(NODE* multi);
// Clears the current values tracked for a record's components.
void clear_record_current_value(NODE* components);

#endif
