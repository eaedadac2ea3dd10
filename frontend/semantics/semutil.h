// Small helpers the semantic modules share.
#ifndef SEMUTIL_H
#define SEMUTIL_H

#include <cstddef>

#include "noeud.h"

// A node of a kind the routine does not treat: a trace naming the module
// and the routine.
void not_handled(NODE* n, const char* module, const char* function);

// calloc that ends the process on a memory overflow.
void* sem_calloc(size_t count, size_t size);

// A cleared list cell for the alternative lists of multi-solutions: one
// given back, else one from blocks that live as long as the process.
LSTNODE* sem_cell();
// The cells of an alternative list nothing reads any more are used again.
void sem_cells_given_back(LSTNODE* list);

// The expression inside any number of parentheses.
NODE* strip_parentheses(NODE* e);

// The last node of a list (of the part before a loop, should the list be
// damaged into one).
NODE* last_of(NODE* list);

#endif
