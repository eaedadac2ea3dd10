// Resolution of test-script stub definitions against the declared stubs.
#ifndef STUBRESOL_H
#define STUBRESOL_H

struct NODE;

// Resolves a stub definition (its first call) in place and returns it.
NODE* resolve_stub(NODE* definition);
// The stub the definition's calls are checked against when the entry found
// for the first component of `name` leads to one accepting the first call.
NODE* check_stub_sol(NODE* entry, NODE* definition, NODE* name);
// The stub when the call's parameter (global-variable) values fit it; the
// values are then converted and the stub's flags set.
NODE* check_parameters_stub(NODE* declaration, NODE* call);
NODE* check_global_var_stub(NODE* declaration, NODE* call);

// The package stubs of the script, in declaration order.
NODE* get_stub_list();
void append_stub_list(NODE* stub);

#endif
