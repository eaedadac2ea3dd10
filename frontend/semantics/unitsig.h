// Unit signatures: the full signature text of a unit and of the unit-like
// constructs nested in it, kept in their descriptors.
#ifndef UNITSIG_H
#define UNITSIG_H

struct NODE;

void set_unit_signature(NODE* unit);

#endif
