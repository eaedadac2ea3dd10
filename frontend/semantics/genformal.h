// Generic formal parts and instance actuals: the formals of a generic are
// resolved once the formal part is complete; an instantiation's actual
// list becomes one association per formal, each actual resolved against
// its formal with the earlier formals bound.
#ifndef GENFORMAL_H
#define GENFORMAL_H

#include "genactual.h"

struct NODE;

// Walks a chain of formal declarations.
void resolve_generic(NODE* formals);
// N_GEN_PKG_INST, N_GEN_SPGM_INST or N_GENERIC_PACKAGE_PARAM (declared in
// genactual.h): associations built, actuals resolved and bound.

#endif
