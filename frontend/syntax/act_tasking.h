// Grammar actions of task and protected declarations and bodies, entry
// declarations and entry bodies. The start actions receive the values of
// the symbols written before them in their production.
#ifndef ACT_TASKING_H
#define ACT_TASKING_H

struct NODE;

// Single tasks and task types.
NODE* act_single_task(NODE* task_kw, NODE* identifier, NODE* semicolon);
void act_single_task_start(NODE* identifier);
NODE* act_single_task_end(NODE* task_kw, NODE* task, NODE* is_kw, NODE* items, NODE* clauses,
                          NODE* private_part, NODE* end_kw, NODE* designator, NODE* semicolon);
void act_task_type_start(NODE* identifier);
// The definition of a task type, collected on its IS token.
NODE* act_task_definition(NODE* is_kw, NODE* items, NODE* clauses, NODE* private_part,
                          NODE* end_kw, NODE* designator);
NODE* act_task_type_end(NODE* task_kw, NODE* type_kw, NODE* type, NODE* discriminants,
                        NODE* definition, NODE* semicolon);
NODE* act_task_private_part(NODE* private_kw, NODE* items, NODE* clauses);
// task_item_list and task_clause_list: an item followed by its pragmas.
NODE* act_task_list(NODE* list, NODE* item, NODE* pragmas);

// Task bodies.
void act_task_body_start(NODE* name);
void act_task_statements_start();
NODE* act_task_body_end(NODE* task_kw, NODE* body_kw, NODE* body, NODE* is_kw,
                        NODE* declarations, NODE* begin_kw, NODE* statements, NODE* handlers,
                        NODE* end_kw, NODE* designator, NODE* semicolon);

// Protected declarations and bodies.
void act_protected_start(NODE* identifier);
NODE* act_protected_object_end(NODE* protected_kw, NODE* object, NODE* is_kw, NODE* operations,
                               NODE* private_part, NODE* end_kw, NODE* designator,
                               NODE* semicolon);
NODE* act_protected_type_end(NODE* protected_kw, NODE* type_kw, NODE* type,
                             NODE* discriminants, NODE* is_kw, NODE* operations,
                             NODE* private_part, NODE* end_kw, NODE* designator,
                             NODE* semicolon);
NODE* act_protected_private_part(NODE* private_kw, NODE* elements);
NODE* act_protected_list(NODE* list, NODE* item);
// A subprogram declared in a protected definition or body.
NODE* act_protected_subprogram(NODE* heading, NODE* semicolon);
void act_protected_body_start(NODE* name);
NODE* act_protected_item_list(NODE* list, NODE* item, NODE* pragmas);
NODE* act_protected_body_end(NODE* protected_kw, NODE* body_kw, NODE* body, NODE* is_kw,
                             NODE* items, NODE* end_kw, NODE* designator, NODE* semicolon);

// Entries.
NODE* act_entry_start(NODE* entry_kw, NODE* identifier);
// open and close are NULL without a family index.
NODE* act_entry_declaration(NODE* entry, NODE* open, NODE* family, NODE* close,
                            NODE* profile, NODE* semicolon);
void act_entry_body_start(NODE* entry, NODE* profile, NODE* when_kw);
void act_entry_family_body_start(NODE* entry, NODE* open, NODE* index, NODE* family,
                                 NODE* profile);
void act_entry_statements_start();
// The IS part of an entry body, carried by its IS token.
NODE* act_entry_body_part(NODE* is_kw, NODE* declarations, NODE* begin_kw, NODE* statements,
                          NODE* handlers, NODE* end_kw, NODE* designator);
// Family tokens are NULL for a plain entry body.
NODE* act_entry_body_end(NODE* entry, NODE* open, NODE* for_kw, NODE* index, NODE* in_kw,
                         NODE* family, NODE* close, NODE* profile, NODE* when_kw,
                         NODE* barrier, NODE* part, NODE* semicolon);

// Parameter types and defaults of an entry or accept profile; each
// parameter is declared in the current scope when `declare` is set.
void resolve_entry_profile(NODE* profile, bool declare);
// The profile of an accept statement with its types and defaults
// resolved; the accept heading declares its parameters.
NODE* act_accept_profile(NODE* profile);

#endif
