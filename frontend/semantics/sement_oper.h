// Operators in expressions: the operator token becomes an operator node
// holding its operands, resolved among the visible declarations of its
// quoted designator.
#ifndef SEMENT_OPER_H
#define SEMENT_OPER_H

#include <vector>

#include "noeud.h"

struct IDENT;

// left is NULL for a unary operator; expected is the expected type of the
// whole operation. Returns the operation: an operator node, an
// N_MULTI_SOL of them, or the node made an unresolved call.
NODE* constr_oper(NODE* left, NODE* op, NODE* right, NODE* expected);
// The candidates for an operator node whose operands are resolved.
NODE* search_oper(NODE* op, NODE* left, NODE* right, NODE* expected);

// A candidate that takes the integer literal operand of a unary operator,
// its formal, and the note the literal gets.
struct BoundCandidate {
    NODE* decl;
    NODE* formal;
    int fit;
    NODE* formal_type;      // the formal's type
    int formal_nature;      // the nature it is matched by
};
// constr_oper of `op operand`, an integer literal, that is the low bound of
// the range of an integer type definition: when two or more candidates take
// the literal, their interpretations are not built and the operator node
// itself is given back as the deferred bound.
NODE* constr_low_bound(NODE* op, NODE* operand);
bool is_deferred_bound(const NODE* bound);
// The deferred bound's candidates, in the order constr_oper finds them.
const std::vector<BoundCandidate>& deferred_bound_candidates();
// The interpretation constr_oper builds for one of them (the literal's note
// is set as its check sets it).
NODE* bound_interpretation(NODE* op, NODE* operand, const BoundCandidate& c);
NODE* deferred_bound_interpretation(const BoundCandidate& c);
// Ends the deferred bound, its literal's note left as constr_oper leaves it.
void forget_deferred_bound();
// Drops a deferred bound no range took (a syntax error cut its range
// short), before its nodes can be given back and their addresses reused.
void drop_deferred_bound();
// Every interpretation of the deferred bound, as constr_oper gives them,
// and the bound forgotten; any other node as it is.
NODE* bound_interpretations(NODE* bound);
// The operator kind of a quoted designator; N_SPGM_CALL when none.
t_nature search_table_op(IDENT* designator);

#endif
