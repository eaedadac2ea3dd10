// Queries on what a node denotes and which region it opens, and the
// generic-instance context the lookups bracket their work with.
//
// get_object and get_sub_scope follow the links each kind carries. The
// type queries and the instance stack answer neutrally here (no type, depth
// 0, nothing pushed) and report NOTHANDLED at trace level until the type
// system and the generic instances provide them.
#ifndef NOEUD_SEM_H
#define NOEUD_SEM_H

#include "noeud.h"

// The declaration a node denotes; NULL for NULL and unresolved tokens.
NODE* get_object(NODE* node);
// The scope the entity opens, or NULL.
SCOPE* get_sub_scope(NODE* node);

// Type or subtype of a node (mode 0 type, 1 subtype, 3 named subtype).
NODE* get_type(NODE* node, int mode);
NODE* get_typex(NODE* node, int ignored, int mode);
NODE* FE_get_type(NODE* node);

// Instance stack.
int mark_instance();
void release_instance(int depth);
void check_if_instance(NODE* name);
void assoc_generic_instance(NODE* associations, int rank);

#endif
