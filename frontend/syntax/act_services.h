// The semantic services the statement, expression and exception actions
// call, declared here because the syntax library does not see the
// semantic headers; the declarations are the services' own.
#ifndef ACT_SERVICES_H
#define ACT_SERVICES_H

struct NODE;
struct SCOPE;
enum t_insert_mode : int;

// Insertion modes of add_in_scope.
const t_insert_mode ACT_INSERT_UNIQUE = (t_insert_mode)0;

// Name lookup.
NODE* search_yytype(NODE* name, int report);
NODE* search_object(NODE* name, int report);
NODE* search_expr(NODE* name, int report);
NODE* search_left_assign(NODE* name);
NODE* search_entry(NODE* name);
NODE* search_loop(NODE* name);

// Scopes.
void creat_scope(NODE* owner);
void close_scope();
void no_more_add();
void add_in_scope(NODE* decl, t_insert_mode mode);
SCOPE* get_top_scope();

// Raise frames.
void push_raise_lst(int propagate);
void add_raise(NODE* raise_statement);
void close_raise_lst();
void pop_raise_lst(NODE* handlers);

// Types and the predefined environment.
NODE* get_type(NODE* node, int mode);
NODE* get_any_type();
NODE* get_any_boolean();
NODE* get_any_scalar_type();
NODE* get_any_discrete_type();
NODE* get_boolean_type();
NODE* filtre_internal_type(NODE* type);
NODE* get_standard_duration();
NODE* get_calendar_time();

// Attributes, operators and resolution.
void check_attrib(NODE* attribute);
NODE* get_universal_access(NODE* type);
NODE* constr_oper(NODE* left, NODE* op, NODE* right, NODE* expected);
NODE* resolve_expr(NODE* expression, NODE* expected);
NODE* get_best(NODE* type, NODE* interpretations);
NODE* resolve(NODE* statement, NODE* expected);

#endif
