// Queries on what a node denotes and which region it opens, and the
// generic-instance context the lookups bracket their work with.
//
// get_object and get_sub_scope follow the links each kind carries. The
// instance stack is that of the generic instances (geninst.cpp).
#ifndef NOEUD_SEM_H
#define NOEUD_SEM_H

#include "noeud.h"

// The declaration a node denotes; NULL for NULL and unresolved tokens.
NODE* get_object(NODE* node);
// The scope the entity opens, or NULL.
SCOPE* get_sub_scope(NODE* node);

// The type queries (get_type, get_typex, FE_get_type, ...).
#include "typeq.h"

// Instance stack (mark_instance, release_instance, check_if_instance).
#include "geninst.h"

#endif
