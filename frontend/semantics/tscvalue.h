// Test-script values (test variables) and package stubs.
#ifndef TSCVALUE_H
#define TSCVALUE_H

struct NODE;

// Completes the initial and expected values of a test variable.
void FE_resolve_var_velka(NODE* variable);
// The value wrapped in (others => ...) as many times as the array levels
// of `type` need before it fits; INCTYPEXP when it never fits.
NODE* complete_others(NODE* type, NODE* value);
// (others => value).
NODE* add_1_other(NODE* value);
// The class-wide type at the root of a tagged type's derivation, or the
// type itself.
NODE* FE_get_root_class(NODE* type);
// Completes a package stub with stubs of the package's subprograms, tasks,
// protected units and nested packages, numbered in declaration order.
void complete_package_muet(NODE* stub);
// Parameters (and result) of a generic type are set to _NO with a warning.
void check_generic_param(NODE* stub_spgm);
NODE* get_public_part(NODE* unit);
NODE* get_private_part(NODE* unit);
// 1 when the type mark denotes a type of a generic unit.
int is_generic_typed(NODE* mark);

#endif
