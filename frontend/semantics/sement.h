// Subprogram parameter lists and attribute resolution, as the name lookup
// needs them.
#ifndef SEMENT_H
#define SEMENT_H

#include "noeud.h"

// First formal parameter of a callable entity or access-to-subprogram
// type (formals chained by `next`), NULL when none.
NODE* get_param(NODE* entity);
// Resolves an attribute with the argument aggregate that follows it (or
// NULL); returns its result type.
NODE* controle_attrib(NODE* attribute, NODE* arguments);

#endif
