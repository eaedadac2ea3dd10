// Unit signatures: the full signature text of a unit and of the unit-like
// constructs nested in it (dotted name, parameter and result types of
// callables, "DECLARE#<line>" for anonymous blocks), kept as an interned
// identifier in their descriptors.
#ifndef UNITSIG_H
#define UNITSIG_H

struct NODE;

// Size of the buffer the texts are built in; longer texts are cut at
// UNITSIG_BUF - 1 characters.
enum { UNITSIG_BUF = 40000 };

// Signatures of a compilation unit and everything nested in it.
void set_unit_signature(NODE* unit);
// Walks a chain of declarations or statements; `buffer` (UNITSIG_BUF
// bytes) holds the enclosing text, cut back to `length` before each node.
void set_full_signature(NODE* list, char* buffer, int length);
// Append to the terminated text in `buffer` (UNITSIG_BUF bytes): the
// parameter and result part of a callable, the name of a type mark.
void calc_param_sign(NODE* callable, char* buffer);
void append_type_name(NODE* type_mark, char* buffer);

#endif
