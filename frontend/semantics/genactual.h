// Generic instance actuals: binding an instantiation's actual parameters
// to the formals of its generic.
#ifndef GENACTUAL_H
#define GENACTUAL_H

struct NODE;

void resolv_generic_instance(NODE* instance);

#endif
