// Operators in expressions: the operator token becomes an operator node
// holding its operands.
#ifndef SEMENT_OPER_H
#define SEMENT_OPER_H

struct NODE;

// left is NULL for a unary operator; expected is the expected type of the
// whole operation. Returns the operation.
NODE* constr_oper(NODE* left, NODE* op, NODE* right, NODE* expected);

#endif
