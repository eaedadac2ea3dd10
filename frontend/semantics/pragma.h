// Pragmas the front end gives a meaning to: representation pragmas that
// go on their type's representation list, imported subprograms, and the
// tool's own pragmas. Every other pragma stays in the tree as written.
#ifndef PRAGMA_H
#define PRAGMA_H

struct NODE;

// 1 once a pragma VELKA_FQN was seen (full names wanted).
extern int vg_mode_fullname;

// Effect of a pragma with or without arguments.
void check_pragma_velka(NODE* pragma);

// Effect of a pragma with arguments. Returns the pragma, or NULL when the
// pragma now lives only on its type's representation list.
NODE* check_pragma_type(NODE* pragma);

// Pushes item (a pragma or a representation clause) in front of the
// representation list of the type decl denotes; an incomplete or private
// view stands for its full definition when it has one. Returns 1 when the
// item was attached. with_typeinc: an incomplete view without a full
// definition takes the item itself.
int attach_rep_item(NODE* decl, NODE* item, int with_typeinc);

// The item after item on a type's representation list, or NULL. Pragmas
// and representation clauses keep their link in different words.
NODE* next_rep_item(NODE* item);

#endif
