// Grammar actions of statements: sequences, labels, simple and compound
// statements, loops and blocks with their scopes and stacks, and the
// tasking statements written inside statement lists (accept, delay,
// abort, requeue).
#ifndef ACT_STMT_H
#define ACT_STMT_H

struct NODE;

// Declare blocks and other bodies being analysed (never below 0).
extern int interne_strict;

NODE* act_statement_list(NODE* list, NODE* statement);
NODE* act_labelled(NODE* label, NODE* statement);
// A finished simple or compound statement handed to the resolver.
NODE* act_resolved_statement(NODE* statement);
// error ; : the node at which the error was found stands in the list.
NODE* act_error_statement(NODE* error_value, NODE* semicolon);
NODE* act_label(NODE* open, NODE* identifier, NODE* close);
NODE* act_null_statement(NODE* null_kw, NODE* semicolon);
NODE* act_assignment(NODE* target, NODE* assign, NODE* expression, NODE* semicolon);
NODE* act_condition(NODE* expression);
NODE* act_barrier_condition(NODE* expression);
NODE* act_if(NODE* if_kw, NODE* condition, NODE* then_kw, NODE* statements, NODE* elsifs,
             NODE* else_part, NODE* end_kw, NODE* if2, NODE* semicolon);
NODE* act_elsif(NODE* list, NODE* elsif_kw, NODE* condition, NODE* then_kw, NODE* statements);
NODE* act_else(NODE* else_kw, NODE* statements);
NODE* act_case_selector(NODE* case_kw, NODE* expression);
NODE* act_case(NODE* case_kw, NODE* is_kw, NODE* pragmas, NODE* alternatives, NODE* end_kw,
               NODE* case2, NODE* semicolon);
NODE* act_case_alternative_list(NODE* list, NODE* alternative);
NODE* act_case_alternative(NODE* when_kw, NODE* choices, NODE* arrow, NODE* statements);
NODE* act_statement_identifier(NODE* identifier, NODE* colon);
NODE* act_while_scheme(NODE* while_kw, NODE* condition);
NODE* act_for_scheme(NODE* for_kw, NODE* parameter, NODE* in_kw, NODE* reverse_kw,
                     NODE* range);
// After LOOP: the loop node, its scope and the loop stack.
NODE* act_loop_start(NODE* identifier, NODE* scheme, NODE* loop_kw);
NODE* act_loop_end(NODE* identifier, NODE* loop, NODE* statements, NODE* end_kw, NODE* loop2,
                   NODE* designator, NODE* semicolon);
NODE* act_block_start(NODE* identifier, NODE* begin_kw);
NODE* act_declare_block_start(NODE* identifier, NODE* declare_kw);
void act_block_statements_start();
// begin_kw is the BEGIN of a declare block, NULL for a block without DECLARE.
NODE* act_block_end(NODE* identifier, NODE* block, NODE* declarations, NODE* begin_kw,
                    NODE* statements, NODE* handlers, NODE* end_kw, NODE* designator,
                    NODE* semicolon);
NODE* act_exit(NODE* exit_kw, NODE* loop_name, NODE* condition, NODE* semicolon);
NODE* act_exit_condition(NODE* when_kw, NODE* condition);
NODE* act_return(NODE* return_kw, NODE* expression, NODE* semicolon);
NODE* act_goto(NODE* goto_kw, NODE* destination, NODE* semicolon);
NODE* act_procedure_call(NODE* call_name, NODE* semicolon);
NODE* act_code_statement(NODE* qualified, NODE* semicolon);

NODE* act_delay(NODE* delay_kw, NODE* until_kw, NODE* expression, NODE* semicolon);
NODE* act_abort(NODE* abort_kw, NODE* task_name, NODE* others, NODE* semicolon);
NODE* act_abort_name_list(NODE* list, NODE* comma, NODE* task_name);
NODE* act_requeue(NODE* requeue_kw, NODE* entry_name, NODE* with_kw, NODE* abort_kw,
                  NODE* semicolon);
NODE* act_accept_entry_name(NODE* entry_name);
NODE* act_accept_entry_index(NODE* entry_name, NODE* open, NODE* expression, NODE* close);
NODE* act_accept_heading(NODE* accept_kw, NODE* entry_name, NODE* profile);
NODE* act_accept_simple(NODE* accept, NODE* semicolon);
void act_accept_body_start(NODE* accept);
NODE* act_accept_body(NODE* accept, NODE* do_kw, NODE* statements, NODE* handlers,
                      NODE* end_kw, NODE* designator, NODE* semicolon);

// Select statements. An alternative is its first statement followed by
// the statements after it.
NODE* act_select_alternative(NODE* first, NODE* statements);
NODE* act_terminate(NODE* terminate_kw, NODE* semicolon);
// An alternative with its guard (when_kw, condition and arrow NULL for an
// unguarded one): an N_OR_SELECT node.
NODE* act_guarded_alternative(NODE* when_kw, NODE* condition, NODE* arrow, NODE* alternative);
NODE* act_or_alternative_list(NODE* list, NODE* or_kw, NODE* alternative);
NODE* act_selective_accept(NODE* select_kw, NODE* first, NODE* others, NODE* else_part,
                           NODE* end_kw, NODE* select2, NODE* semicolon);
NODE* act_asynchronous_select(NODE* select_kw, NODE* trigger, NODE* then_kw, NODE* abort_kw,
                              NODE* statements, NODE* end_kw, NODE* select2, NODE* semicolon);
NODE* act_timed_entry_call(NODE* select_kw, NODE* call, NODE* or_kw, NODE* delay,
                           NODE* end_kw, NODE* select2, NODE* semicolon);
NODE* act_conditional_entry_call(NODE* select_kw, NODE* call, NODE* else_kw, NODE* statements,
                                 NODE* end_kw, NODE* select2, NODE* semicolon);

#endif
