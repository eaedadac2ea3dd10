// Generic instance services used by the type queries and derivation.
#ifndef GENINST_H
#define GENINST_H

#include "noeud.h"

// Pushes an instance (NULL: a barrier) on the instance stack.
void empile_instance(NODE* instance);
// Makes the instances of an instance type active; its model, or the type.
NODE* push_inst_type(NODE* type);
// The instance type standing for a generic's type under the active
// instances, NULL when none.
NODE* constr_type_inst(NODE* type);
// Unbinds the formals of a generic unit.
void unassoc_generic_instance(NODE* generic);

#endif
