// Grammar actions of the unit-test script fragments: script head,
// constant definitions, stubs, stub definitions and test variables.
#ifndef ACT_TSC_H
#define ACT_TSC_H

// Lists the actions to be called as the parts of a test script are recognised, passing nodes by
// pointer only, so that this declaration of NODE is enough. An action often returns one of its
// arguments retyped and releases others, so callers go on with the result and drop the arguments.
// Where a start action opens a scope, the matching end action has to follow to close it.
struct NODE;

// The N_INIT object of the test variable being read.
extern NODE* curr_init_var;

// Gives up to four unkept tokens back (NULL ones skipped).
void act_tsc_release(NODE* a, NODE* b, NODE* c, NODE* d);

// Entries.
void act_tsc_var_scope_start();
NODE* act_tsc_var_end(NODE* variable);
// Gives back `id`, now the constant. A null expression leaves it without a type.
NODE* act_tsc_const_def(NODE* id, NODE* eq, NODE* expression);

// Script head.
NODE* act_tsc_head(NODE* generic_kw, NODE* first, NODE* second, NODE* suffix);
NODE* act_tsc_instance_suffix(NODE* comma, NODE* name);

// Separate stubs.
NODE* act_tsc_separate_stub_load(NODE* unit_name);
NODE* act_tsc_stub_spec_load(NODE* designator);
// Gives back the designator as the stub, and a null count means the default size.
NODE* act_tsc_separate_stub(NODE* parent, NODE* designator, NODE* count, NODE* end_kw);
NODE* act_tsc_spec_stub(NODE* designator, NODE* count, NODE* end_kw);

// Stub parameter modes and parameters.
NODE* act_tsc_stub_mode(NODE* first, NODE* second, NODE* third, int code);
// `ids` is the chain of names sharing one declaration, and the same chain is returned.
NODE* act_tsc_stub_parameter(NODE* ids, NODE* colon, NODE* mode, NODE* mark, NODE* dflt);
NODE* act_tsc_stub_global(NODE* id, NODE* colon, NODE* mode, NODE* name);
NODE* act_tsc_list(NODE* list, NODE* separator, NODE* item);

// Subprogram stubs.
void act_tsc_stub_start(NODE* designator);
// Call it with the scope of act_tsc_stub_start still on top.
NODE* act_tsc_stub_heading(NODE* kw, NODE* designator, NODE* params, NODE* globals,
                           NODE* return_kw, NODE* no_kw, NODE* return_mark);
NODE* act_tsc_stub_decl(NODE* heading, NODE* is_kw, NODE* separate_kw, NODE* semi);
void act_tsc_stub_body_start(NODE* heading, NODE* begin_kw);
// Needs act_tsc_stub_body_start to have run for the same heading.
NODE* act_tsc_stub_body(NODE* heading, NODE* limited, NODE* decls, NODE* statements,
                        NODE* handlers);

// Package body stubs.
NODE* act_tsc_package_stub_separate(NODE* name);
void act_tsc_package_stub_start(NODE* name);
NODE* act_tsc_package_stub(NODE* name, NODE* decls, NODE* statements);

// Stub values.
NODE* act_tsc_value_in(NODE* expression);
NODE* act_tsc_value_plain(NODE* expression);
NODE* act_tsc_value_out(NODE* expression);
NODE* act_tsc_undetermined(NODE* token, NODE* mark);
NODE* act_tsc_in_range(NODE* low, NODE* token, NODE* high);
NODE* act_tsc_out_unchecked(NODE* token, NODE* mark);
// Two null parts give null.
NODE* act_tsc_in_out(NODE* in_value, NODE* out_value);
NODE* act_tsc_named_actual(NODE* name, NODE* arrow, NODE* value);

// Stub definitions.
NODE* act_tsc_stub_definition(NODE* name, NODE* calls);
NODE* act_tsc_stubbed_name(NODE* prefix, NODE* dot, NODE* name, int is_operator);
// `range` is null or a result of act_tsc_call_range, and is consumed.
NODE* act_tsc_stub_call(NODE* range, NODE* paren, NODE* actuals, NODE* globals,
                        NODE* return_value, NODE* raised);
// When `others` is set, `low` only lends its node and its value is not read.
NODE* act_tsc_call_range(NODE* low, NODE* high, int others);
NODE* act_tsc_return_unchecked(NODE* eqeq, NODE* mark);

// Test variables.
void act_tsc_next_part();
// Returns the target. The comma lives on as the INIT object.
NODE* act_tsc_target(NODE* expression, NODE* comma);
NODE* act_tsc_type_part(NODE* id, NODE* native, NODE* mark);
NODE* act_tsc_init(int kind, int variant, NODE* kw, NODE* with_name, NODE* values);
NODE* act_tsc_init_sequence(NODE* kw, NODE* from_kw, NODE* first, NODE* to_word,
                            NODE* second, NODE* kind_word, NODE* last, int bounds);
NODE* act_tsc_ev(int kind, int variant, NODE* kw, NODE* with_name, NODE* values,
               NODE* extra);
NODE* act_tsc_delta(NODE* expression, int percent);
// Frees the init, ev and delta nodes after merging them.
NODE* act_tsc_variable(NODE* target, NODE* type_part, NODE* init, NODE* ev, NODE* delta);
NODE* act_tsc_value_list(NODE* list, NODE* expression);
NODE* act_tsc_bounds(NODE* literal, int based);

// Script context.
NODE* act_tsc_context_item(NODE* list, NODE* context, NODE* private_kw, NODE* item,
                           NODE* pragmas);

#endif
