// Constraints of subtype indications, resolved once the type mark's type
// is known.
#ifndef CONSTRAINT_H
#define CONSTRAINT_H

#include "noeud.h"

NODE* resolve_constraint(NODE* constraint, NODE* type);
NODE* resolve_constraint_discr(NODE* associations, NODE* type);
NODE* resolve_constraint_array(NODE* associations, NODE* type);

#endif
