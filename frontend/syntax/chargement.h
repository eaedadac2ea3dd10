// Loading of the units a source depends on: an analysed unit is used at
// once, another one has its source pushed on the include stack and parsed
// inline at the grammar's next load point.
#ifndef CHARGEMENT_H
#define CHARGEMENT_H

struct NODE;

// load_kind is the token naming the reason: TK_WITH, TK_PACKAGE,
// TK_PROCEDURE, TK_BODY, TK_SEPARATE or TK_ENTRY_SEPARATE_STUB. Returns the
// analysed unit, or NULL when its loading has just begun or was refused.
NODE* load_unite(NODE* names, int load_kind, NODE** with_node);
// Loads the specification of a subprogram whose body is being parsed when
// it lives in another file; the analysed specification or NULL.
NODE* load_spgm_unite(NODE* names);
// An operator symbol (N_STRING_VALUE) re-interned in upper case; any other
// node unchanged.
NODE* Uppercase_node(NODE* n);

// Visibility work when an included text ends (used by the include stack):
// the level's unit is opened, or the pending with-node of the text below
// gets its unit.
void open_ended_unit_visibility(void* unit, int kind, void* below_dscfic);
void leave_included_unit_scopes();

#endif
