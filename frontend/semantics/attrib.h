// Attribute services used by the type queries and ranges.
#ifndef ATTRIB_H
#define ATTRIB_H

#include "noeud.h"

// Makes a token an N_ATTRIBUTE.
void check_attrib(NODE* attribute);
// The anonymous access type of an access parameter or object of `type`.
NODE* get_universal_access(NODE* type);

#endif
