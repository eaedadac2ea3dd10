// Grammar actions of private type definitions, use clauses of generic
// formal parts, and renaming declarations (objects, exceptions, packages,
// subprograms, generic packages and generic subprograms).
#ifndef ACT_PRIVATE_H
#define ACT_PRIVATE_H

struct NODE;

// Private type definition: the PRIVATE token becomes the partial view
// (N_TYPEINC); the type declaration rule names and declares it.
NODE* act_private_type(NODE* tagged, NODE* limited, NODE* private_kw);

// Use clauses of a generic formal part: the names are kept as written and
// made visible later, when the formal part is resolved. `comma` is the
// comma before the name, or NULL for the first name.
NODE* act_formal_use_name(NODE* list, NODE* comma, NODE* name, int type_clause);
NODE* act_formal_use_clause(NODE* use_kw, NODE* type_kw, NODE* list, NODE* semicolon);

// Object and exception renamings, one node per identifier.
NODE* act_object_renaming(NODE* ids, NODE* colon, NODE* qualifier, NODE* indication,
                          NODE* renames_kw, NODE* target, NODE* semicolon);
NODE* act_exception_renaming(NODE* ids, NODE* colon, NODE* exception_kw, NODE* renames_kw,
                             NODE* target, NODE* semicolon);

// Package renaming: `start` runs right after RENAMES (the parents of a
// child unit are made visible there).
void act_package_renaming_start(NODE* unit_name);
NODE* act_package_renaming(NODE* package_kw, NODE* unit_name, NODE* renames_kw, NODE* target,
                           NODE* semicolon);

// Subprogram renaming: a renaming declaration, or a renaming as body when
// an earlier declaration has the same signature.
NODE* act_subprogram_renaming(NODE* heading, NODE* renames_kw, NODE* target, NODE* semicolon);

// Generic renamings; `formal_part` is the GENERIC token.
NODE* act_generic_package_renaming(NODE* formal_part, NODE* package_kw, NODE* unit_name,
                                   NODE* renames_kw, NODE* target, NODE* semicolon);
NODE* act_generic_subprogram_renaming(NODE* formal_part, NODE* heading, NODE* renames_kw,
                                      NODE* target, NODE* semicolon);

#endif
