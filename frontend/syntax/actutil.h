// Small helpers the grammar actions share.
#ifndef ACTUTIL_H
#define ACTUTIL_H

#include <cstring>

#include "noeud.h"
#include "parser.h"
#include "systm.h"
#include "tbsymb.h"

// A token the rule no longer needs goes back to the node store (none is
// allowed).
inline void release(NODE* token)
{
    parser_release_token(token);
}

// Turns a token node into a node of another kind, clearing its variant.
inline void retype(NODE* n, t_nature kind)
{
    n->nature = kind;
    clear_variant(n);
}

// A name declared twice in one region: the error at the new declaration and
// where the earlier one is.
inline void report_redeclaration(NODE* at, NODE* previous)
{
    FE_erreur_node(FE_Erreur, MULTIDEF, at, name(at->name), (char*)nullptr);
    FE_erreur_node(FE_Information, PREVDEF, previous, name(previous->name), (char*)nullptr);
}

#endif
