// Grammar actions of exception declarations, handlers and raise
// statements, with the raise frames they feed.
#ifndef ACT_EXCEPT_H
#define ACT_EXCEPT_H

struct NODE;

NODE* act_exception_declaration(NODE* identifiers, NODE* colon, NODE* exception_kw,
                                NODE* semicolon);
// As soon as the EXCEPTION of a handler part is read.
void act_handlers_start();
NODE* act_first_handler(NODE* exception_kw, NODE* handler);
NODE* act_handler_list(NODE* list, NODE* handler);
NODE* act_handler(NODE* when_kw, NODE* choice, NODE* arrow, NODE* statements);
// WHEN E : choice => : the identifier becomes the handler, in a scope of
// its own.
NODE* act_choice_parameter_start(NODE* when_kw, NODE* identifier, NODE* colon, NODE* choice,
                                 NODE* arrow);
NODE* act_choice_parameter_handler(NODE* handler, NODE* statements);
NODE* act_others_choice(NODE* others_kw);
NODE* act_exception_name_list(NODE* list, NODE* bar, NODE* exception_name);
NODE* act_exception_name(NODE* name);
NODE* act_raise(NODE* raise_kw, NODE* exception_name, NODE* semicolon);

#endif
