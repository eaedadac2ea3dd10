// Grammar actions of literals, names, aggregates and expressions.
#ifndef ACT_EXPR_H
#define ACT_EXPR_H

struct NODE;

// Report argument of the name searches in aggregates and named
// associations; pragma arguments clear it so unknown names go unreported.
extern short enable_error_check;

// Expected operand classes of the operator rules.
enum t_oper_context { OPER_ANY = 0, OPER_BOOLEAN = 1, OPER_SCALAR = 2 };

NODE* act_operator_symbol(NODE* string_token);
// prefix ( associations ): the parenthesis becomes an N_AGGREGATE appended
// to the prefix's chain; returns the prefix.
NODE* act_indexed(NODE* prefix, NODE* open, NODE* associations, NODE* close);
// One more association of a parenthesised list (list and comma NULL for
// the first one); generic lists keep their expressions as written.
NODE* act_assoc_list(NODE* list, NODE* comma, NODE* association);
NODE* act_generic_assoc_list(NODE* list, NODE* comma, NODE* association);
NODE* act_selected(NODE* prefix, NODE* dot, NODE* selector, int operator_symbol);
NODE* act_attribute(NODE* prefix, NODE* tick, NODE* designator);
// form: 0 decimal, 1 based, 2 test hexadecimal, 3 test binary.
NODE* act_numeric_literal(NODE* literal, int form);
NODE* act_aggregate(NODE* open, NODE* associations, NODE* close);
NODE* act_extension_aggregate(NODE* open, NODE* ancestor, NODE* with, NODE* associations,
                              NODE* close);
// ( ancestor WITH NULL RECORD ) and, with ancestor and with NULL, ( NULL RECORD ).
NODE* act_null_record_aggregate(NODE* open, NODE* ancestor, NODE* with, NODE* null_kw,
                                NODE* record_kw, NODE* close);
// association , association (list is the first association) and
// aggregate_association_list , association.
NODE* act_aggregate_list(NODE* list, NODE* comma, NODE* association, int first);
NODE* act_aggregate_list_test_word(NODE* association, NODE* comma, NODE* word);
NODE* act_named_association(NODE* choices, NODE* arrow, NODE* expression, int generic);
NODE* act_expression(NODE* expression);
NODE* act_binary(NODE* left, NODE* op, NODE* right, int context);
NODE* act_unary(NODE* op, NODE* operand);
// AND THEN, OR ELSE, NOT IN: the first token takes the code, the text and
// the second token's end; the second token is released.
NODE* act_combined_operator(NODE* first, NODE* second, int token, const char* text);
NODE* act_parenthesized(NODE* open, NODE* expression, NODE* close);
// At the tick of name ' ( ... ): the tick becomes the N_QUALIFIED node.
NODE* act_qualified_start(NODE* type_name, NODE* tick);
NODE* act_qualified(NODE* type_name, NODE* qualified, NODE* operand);
NODE* act_allocator(NODE* new_kw, NODE* type_name);
NODE* act_allocator_qualified(NODE* new_kw, NODE* qualified);

#endif
