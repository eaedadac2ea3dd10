// Subprogram signatures: the interned text (designator, parameter type
// names, result type name) by which a body, renaming or stub finds its
// declaration.
#ifndef SIGNATURE_H
#define SIGNATURE_H

#include <string>

#include "noeud.h"

// Longest signature text kept; longer ones are cut there.
enum { SIGNATURE_MAX = 200000 };

// Builds the signature of `entity` and turns `out` into its N_SIGNATURE.
void set_signature(NODE* out, NODE* entity, int stub_form);
// The signature text with each type mark written by its last identifier:
// equal for a declaration and a body that write a mark with and without its
// prefix.
std::string loose_signature(NODE* entity);
// Appends the text of one parameter's (or the result's) type mark.
void signature_param(NODE* type_mark, std::string& buffer, int stub_form, int in_instance,
                     t_pmode mode);

#endif
