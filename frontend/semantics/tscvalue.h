// Test-script values (test variables) and package stubs.
#ifndef TSCVALUE_H
#define TSCVALUE_H

struct NODE;

// Completes the initial and expected values of a test variable.
void FE_resolve_var_velka(NODE* variable);
// Completes a package stub with stubs of the package's subprograms.
void complete_package_muet(NODE* stub);

#endif
