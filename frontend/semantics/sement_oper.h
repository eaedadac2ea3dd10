// Operators in expressions: the operator token becomes an operator node
// holding its operands, resolved among the visible declarations of its
// quoted designator.
#ifndef SEMENT_OPER_H
#define SEMENT_OPER_H

#include "noeud.h"

struct IDENT;

// left is NULL for a unary operator; expected is the expected type of the
// whole operation. Returns the operation: an operator node, an
// N_MULTI_SOL of them, or the node made an unresolved call.
NODE* constr_oper(NODE* left, NODE* op, NODE* right, NODE* expected);
// The candidates for an operator node whose operands are resolved.
NODE* search_oper(NODE* op, NODE* left, NODE* right, NODE* expected);
// The operator kind of a quoted designator; N_SPGM_CALL when none.
t_nature search_table_op(IDENT* designator);

#endif
