// Loading of library units on demand, through the unit table and the
// include stack.
#include "chargement.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ficio.h"
#include "incstack.h"
#include "lexical.h"
#include "noeud.h"
#include "systm.h"
#include "tbsymb.h"
#include "units.h"

#include "noeud_sem.h"
#include "scope.h"

// Turns the dotted names of with clauses, parent packages, stubs and bodies into analysed units. A
// lookup in the unit table yields either the unit, whose visibility is set up at once, or a source
// file, which is pushed on the include stack behind a pending TK_LOAD_BEGIN. In the second case
// the caller gets NULL, and open_ended_unit_visibility finishes the work when the text ends. The
// two halves share withs_tail, the with-node waiting for its unit.
static const t_insert_mode insert_unique = static_cast<t_insert_mode>(0);

// Dotted name of the chain's components, all of them or all but the last.
static std::string join_names(NODE* names, bool drop_last)
{
    // The chain A, B, C gives "A.B.C", or "A.B" when drop_last is set. A single name with
    // drop_last gives an empty string, which load_unite takes as nothing to load.
    std::string full;
    for (NODE* n = names; n; n = n->next) {
        if (drop_last && !n->next)
            break;
        if (!full.empty())
            full += '.';
        full += name(n->name);
    }
    return full;
}

static NODE* make_with_node(IDENT* id, DSCFIC* file, NODE* unit)
{
    NODE* w = alloc_node(id, 0, file, 0, 0, 0, 0);
    w->begin = NULLPOS;
    w->end = NULLPOS;
    w->nature = N_WITH_UNIT;
    w->V.v_with_unit.unit = unit;
    return w;
}

static void record_with(NODE* w)
{
    // The tail must be the clause being loaded, as open_ended_unit_visibility fills that node
    // only. This has to run before inclure, which replaces fic_cour.
    if (!fic_cour)
        return;
    if (!fic_cour->withs_head)
        fic_cour->withs_head = w;
    fic_cour->withs_tail = w;
}

static IDENT* current_file_name()
{
    return fic_cour ? fic_cour->name : NULL;
}

NODE* load_unite(NODE* names, int load_kind, NODE** with_node)
{
    std::string full = join_names(names, load_kind == TK_PACKAGE);
    if (full.empty())
        return NULL;
    IDENT* id = symbol(full.c_str());
    t_nat_lnk part =
        load_kind == TK_SEPARATE || load_kind == TK_ENTRY_SEPARATE_STUB ? NAT_BODY : NAT_SPEC;
    IDENT* file = NULL;
    IDENT* link = NULL;
    int* state = NULL;
    t_type_ana mode = ANA_ADA95;
    NODE* unit = get_unit(id, part, &file, &link, &state, &mode);
    if (!unit && !file && load_kind == TK_ENTRY_SEPARATE_STUB) {
        // A stub target without a known body: its specification.
        load_kind = TK_BODY;
        part = NAT_SPEC;
        unit = get_unit(id, part, &file, &link, &state, &mode);
    }
    if (unit) {
        if (load_kind == TK_WITH) {
            NODE* w = make_with_node(id, fic_cour, unit);
            if (with_node)
                *with_node = w;
            if (mode_muet_ut)
                add_in_scope(w, insert_unique);
            else
                add_in_up_scope(w, insert_unique);
            record_with(w);
        } else if (load_kind == TK_PACKAGE) {
            inser_all_scope(get_sub_scope(unit));
        }
        return unit;
    }
    if (!file) {
        FE_erreur(FE_Fatale, UNITNOTFOUND, current_file_name(), yyline, yycol, full.c_str(),
                  (char*)NULL);
        return NULL;
    }
    // A nonzero state marks a unit whose text was pushed but which get_unit does not yet return,
    // so asking for it again means a circular dependency.
    if (state && *state) {
        FE_erreur(FE_Erreur, DEPRECURS, current_file_name(), yyline, yycol, (char*)NULL);
        return NULL;
    }
    if (load_kind == TK_WITH) {
        NODE* w = make_with_node(id, NULL, NULL);
        if (with_node)
            *with_node = w;
        record_with(w);
        add_in_up_scope(w, insert_unique);
    }
    pbtok = TK_LOAD_BEGIN;
    if (state)
        *state = 1;
    switch_scope();
    // Without a name, the end of the text fills the pending with-node; with one, it opens that
    // unit's scope. A stub that fell back to its specification became TK_BODY above and so passes
    // no name.
    IDENT* unit_name = load_kind == TK_WITH || load_kind == TK_BODY ? NULL : id;
    inclure(file, link, unit_name, part == NAT_BODY ? 0 : 1, mode);
    return NULL;
}

// Same file by device and inode.
static bool same_file(FILE* opened, IDENT* current)
{
    struct stat a, b;
    if (!current || fstat(fileno(opened), &a) != 0 || stat(name(current), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

NODE* load_spgm_unite(NODE* names)
{
    std::string full = join_names(names, false);
    if (full.empty())
        return NULL;
    IDENT* id = symbol(full.c_str());
    IDENT* file = NULL;
    IDENT* link = NULL;
    int* state = NULL;
    t_type_ana mode = ANA_ADA95;
    NODE* spec = get_unit(id, NAT_SPEC, &file, &link, &state, &mode);
    if (spec || !file || (state && *state))
        return spec;
    IDENT* opened = NULL;
    FILE* f = open_read_ada(file, link, &opened, "r");
    if (!f)
        return NULL;
    IDENT* current = current_file_name();
    // Interned names are compared first; the device and inode test catches one file reached by two
    // paths. When the specification is in the text being read, pushing it would parse that text
    // twice.
    bool other = opened != current && !same_file(f, current);
    std::fclose(f);
    if (other) {
        pbtok = TK_LOAD_BEGIN;
        if (state)
            *state = 1;
        switch_scope();
        inclure(file, link, NULL, 1, mode);
    }
    return NULL;
}

NODE* Uppercase_node(NODE* n)
{
    if (n && n->nature == N_STRING_VALUE) {
        // Works on a copy, since the interned text is shared by other users of the name; "xor"
        // leads to the separate symbol "XOR".
        std::vector<char> text(name(n->name), name(n->name) + std::strlen(name(n->name)) + 1);
        to_upper(text.data());
        n->name = symbol(text.data());
    }
    return n;
}

void open_ended_unit_visibility(void* unit, int kind, void* below_dscfic)
{
    if (unit) {
        NODE* u = get_unit((IDENT*)unit, kind == 0 ? NAT_BODY : NAT_SPEC, NULL, NULL, NULL, NULL);
        if (u) {
            SCOPE* s = get_sub_scope(u);
            if (s)
                inser_all_scope(s);
        }
        return;
    }
    DSCFIC* d = (DSCFIC*)below_dscfic;
    // Each text has its own descriptor, so with clauses inside the ended text have not moved this
    // tail. A node that already has its unit is left alone.
    if (d && d->withs_tail && !d->withs_tail->V.v_with_unit.unit)
        d->withs_tail->V.v_with_unit.unit = get_unit_spec(d->withs_tail, NAT_SPEC);
}

void leave_included_unit_scopes()
{
    unstack_scope();
}
