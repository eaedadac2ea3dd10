// Tree dump: a node, or a chain of nodes with everything below them, as
// indented text on the standard output or into the file "dump_fe.dmp".
#ifndef FEDUMP_H
#define FEDUMP_H

#include <cstdio>

#include "noeud.h"
#include "units.h"

// Writes one text; def_dumptxt (standard output) except while
// FE_fic_dump_node writes into dump_fic.
typedef void (*t_dumptxt)(const char* text);
extern t_dumptxt dumptxt;
extern FILE* dump_fic;
void def_dumptxt(const char* text);
void fic_dumptxt(const char* text);

// Levels above this one show a header instead of descending.
enum { DUMP_MAX_LEVEL = 50 };

// The node alone (level 0, mode 55) / the node and its chain (mode 1), on
// the standard output.
void FE_dump_1node(NODE* node);
void FE_dump_node(NODE* node);
// The node and its chain into "dump_fe.dmp" in the current directory.
void FE_fic_dump_node(NODE* node);

// Dumps node at `level` with `mode`: 1 the node and its chain, 55 the node
// alone, 2 as 1 but stop after a type node, 0 as 1 without the type parts.
void dump_node(NODE* node, int level, int mode);

// Dotted text of a reference chain written into text (size bytes, always
// terminated when size > 0); returns text.
char* image_reference(NODE* ref, char* text, int size = FE_NAME_BUF);

#endif
