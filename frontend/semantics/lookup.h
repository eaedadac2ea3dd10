// Name lookup: every interpretation of a name as seen from the current
// point of the analysis, along the scope chain, through expanded names,
// use clauses and use type clauses, with hiding and homographs.
#ifndef LOOKUP_H
#define LOOKUP_H

#include <vector>

#include "noeud.h"

struct IDENT;
struct SCOPE;

// What a search is for.
enum t_what {
    WHAT_OBJECT = 0,
    WHAT_ENTRY = 1,
    WHAT_TYPE = 2,
    WHAT_GEN_PKG = 5,
    WHAT_PROFILE = 6,
    WHAT_EXCEPTION = 7,
    WHAT_UNIT = 8,
    WHAT_LOOP = 9,
    WHAT_PKG_RENAMING = 10,
    WHAT_GEN_SPGM = 11,
    WHAT_EXPR = 12
};

// Form of the solutions: the declaration itself (the first ends the
// search), or a chain of reference nodes, one per name component.
enum t_ref_mode {
    REF_DECLARATION = 0,
    REF_CHAIN = 1,
    REF_PROFILE = 2
};

// Number of the current search; declarations stamped with it have already
// given their interpretations in this search.
extern int num_recherche;

// Longest printable name kept for messages.
enum { SEARCH_NAME_MAX = 1999 };

// Whether a declaration found in a used package's scope is in that
// package's private part (a use clause does not make it visible).
bool hidden_from_use(SCOPE* p, NODE* d);

// The operations named like `name` that the types of the package instance
// `inst` derived from a formal type inherit from the actual, less those the
// instance's region `p` declares itself. The instance must be active.
std::vector<NODE*> instance_inherited(NODE* inst, NODE* name, SCOPE* p);

// While a profile's types and defaults are resolved: the formals being
// declared (positions `from` to `upto` - 1, in the profile and in the
// declaration it completes) hide outer homographs and are not visible
// themselves; later ones are not declared yet. A negative `from` ends this.
void hide_formals_from(NODE* own, NODE* completed, int from, int upto);

// The declaration, in the region that encloses the current one, that a
// body's specification completes although its signature text differs: same
// designator, formal names and modes, type marks alike but for their
// prefixes; NULL when none or several.
NODE* search_conformant_spec(NODE* spec);

// The general resolver: NULL, one solution, or an N_MULTI_SOL node.
NODE* search_multiple(NODE* name, int report, NODE* expected, int stop, t_ref_mode mode,
                      t_what what);

// Wrappers; the name itself comes back when nothing is found.
NODE* search_yytype(NODE* name, int report);
NODE* search_object(NODE* name, int report);
NODE* search_object_direct(NODE* name, int report);
NODE* search_expr(NODE* name, int report);
NODE* search_left_assign(NODE* name);
NODE* search_entry(NODE* name);
NODE* search_exception(NODE* name);
NODE* search_unitspec(NODE* name);
// These three give NULL when nothing is found.
NODE* search_loop(NODE* name);
NODE* search_gen_pkg(NODE* name);
NODE* search_pkgspecrename(NODE* name);
NODE* search_gen_subprg(NODE* name, NODE* other);
NODE* search_spgmspec(NODE* name, NODE* profile);

// Direct probes: one identifier, no interpretation.
NODE* find_inc_dec_type(NODE* name);
NODE* search_signature(NODE* name);
NODE* search_pkgspec_2(NODE* name);
NODE* search_pkgspec(NODE* name);
NODE* search_same_spgm(NODE* spec);

// A name resolved as seen from inside an entity.
NODE* search_from(NODE* entity, NODE* name);
NODE* search_in_type(NODE* type, NODE* name);

// Printable form of a name: components joined by "." (or "'" before an
// attribute), cut to size - 1 bytes; clears the fresh bit of the named
// components. Returns buf.
char* search_print_name(NODE* name, char* buf, int size);

#endif
