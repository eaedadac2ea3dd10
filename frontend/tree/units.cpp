// Unit descriptors and the library-unit table.
#include "units.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "ficio.h"
#include "hooks.h"
#include "systm.h"
#include "tbsymb.h"


// Keeps the table of library units, keyed by full dotted name, and the descriptors hung on unit
// nodes. Link-file entries come in through add_unit, which registers the name and its prefixes and
// either fills a new entry or merges into an existing one under the override rules. Analysis later
// attaches the spec and body nodes through set_unit, and the lookups and dumps read both halves.
// The three ARBRE pointers go together into each insert and search, and each UNIT starts with its
// ARBRE, which is what makes the casts between the two valid.
ARBRE* unit_arbre = nullptr;
ARBRE* unit_premier = nullptr;
ARBRE* unit_dernier = nullptr;
UNIT* last_unit = nullptr;

// ---------------------------------------------------------------- descriptors

DSC_UNIT* mk_dsc_unit(NODE* node, const POSITION* begin_name, const POSITION* end_name)
{
    // Zeroed memory leaves the with chain, parent, library name and signature null and is_internal
    // 0; the positions are set to NULLPOS one by one below.
    DSC_UNIT* d = static_cast<DSC_UNIT*>(calloc(1, sizeof(DSC_UNIT)));
    if (d == nullptr) {
        fputs("memory overflow\n", stderr);
        exit(9);
    }
    d->node = node;
    d->with_kw = d->private_kw = d->generic_kw = d->separate_kw = NULLPOS;
    d->separate_name_begin = d->separate_name_end = NULLPOS;
    d->is_kw = d->begin_kw = d->end_kw = NULLPOS;
    d->begin_name = begin_name ? *begin_name : NULLPOS;
    d->end_name = end_name ? *end_name : NULLPOS;
    return d;
}

DSC_UNIT* get_dsc_unit(NODE* node)
{
    if (node == nullptr)
        return nullptr;
    // A kind may be listed here only if its variant record begins with dsc_unit, because all of
    // them are read through v_spgm_spec. Any other kind would have some unrelated field returned
    // as a descriptor pointer.
    switch (node->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_BODY:
    case N_PKG_SPEC:
    case N_PKG_BODY:
    case N_PKG_RENAMES:
    case N_SPGM_SPEC_RENAMES:
    case N_GEN_PKG_RENAMES:
    case N_GEN_SPGM_RENAMES:
    case N_TASK_BODY:
    case N_PROTECTED_BODY:
    case N_ENTRY_BODY:
    case N_GEN_PKG_INST:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM_INST:
    case N_GEN_PKG:
    case N_GEN_SPGM:
        // dsc_unit is the first word of every unit-like record
        return node->V.v_spgm_spec.dsc_unit;
    default:
        return nullptr;
    }
}

void set_unit_param(NODE* unit, NODE* with_kw, NODE* private_kw)
{
    if (unit == nullptr)
        return;
    DSC_UNIT* d = get_dsc_unit(unit);
    if (d == nullptr) {
        // The range test keeps a node with a nature outside the table from being passed on to be
        // named.
        if (unit->nature >= 0 && unit->nature < NB_NATURE)
            FE_erreur_node(FE_Trace, NOTHANDLED, unit, node_kind_name(unit), "noeud",
                           "set_unit_param", (char*)nullptr);
        return;
    }
    // The file gathers with clauses before the unit that owns them is known. The chain moves to
    // this unit and the head is cleared, so that a second unit in the same file does not inherit
    // the first one's clauses.
    if (unit->fichier) {
        d->with_unit = unit->fichier->withs_head;
        unit->fichier->withs_head = nullptr;
    } else {
        d->with_unit = nullptr;
    }
    if (private_kw)
        d->private_kw = private_kw->begin;
    d->with_kw = with_kw ? with_kw->begin : NULLPOS;
    unsigned char priv = private_kw ? 1 : 0;
    // is_private is written through the variant that belongs to the node's nature. Kinds grouped
    // under one case share that variant, so a new kind needs its own look at the record layout.
    switch (unit->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
        unit->V.v_spgm_spec.is_private = priv;
        break;
    case N_SPGM_BODY: unit->V.v_spgm_body.is_private = priv; break;
    case N_PKG_BODY: unit->V.v_pkg_body.is_private = priv; break;
    case N_GEN_PKG_RENAMES: unit->V.v_gen_pkg_renames.is_private = priv; break;
    case N_TASK_BODY: unit->V.v_task_body.is_private = priv; break;
    case N_PROTECTED_BODY: unit->V.v_protected_body.is_private = priv; break;
    case N_ENTRY_BODY: unit->V.v_entry_body.is_private = priv; break;
    case N_PKG_SPEC:
    case N_GEN_PKG:
        unit->V.v_pkg_spec.is_private = priv;
        break;
    case N_PKG_RENAMES: unit->V.v_pkg_renames.is_private = priv; break;
    case N_GEN_SPGM_RENAMES: unit->V.v_gen_spgm_renames.is_private = priv; break;
    case N_GEN_PKG_INST: unit->V.v_gen_pkg_inst.is_private = priv; break;
    case N_GEN_SPGM_INST: unit->V.v_gen_spgm_inst.is_private = priv; break;
    default: break;
    }
}

void set_separate_unit(NODE* body, NODE* separate_kw, NODE* parent_unit, NODE* name_list)
{
    if (body == nullptr)
        return;
    char buf[FE_NAME_BUF];
    // The subunit's name is the parent's full name plus its own: parent A.B and body C give A.B.C.
    std::string full = get_full_name(parent_unit, buf, sizeof buf);
    full += '.';
    full += name(body->name);
    DSC_UNIT* d = get_dsc_unit(body);
    if (d) {
        if (separate_kw)
            d->separate_kw = separate_kw->begin;
        d->parent_unit = parent_unit;
        d->library_unit_name = symbol(full.c_str());
        if (name_list) {
            d->separate_name_begin = name_list->begin;
            // The chain holds one node per component of the parent name, so the range runs from
            // the start of the first to the end of the last.
            NODE* last = name_list;
            while (last->next)
                last = last->next;
            d->separate_name_end = last->end;
        }
    }
    // The table key is worked out again from the body by constr_full_name, not taken from the
    // string above. The last argument also adds the body to its file's unit list.
    set_unit(body, NAT_BODY, body, 1);
    if (layer_hooks.set_unit_signature)
        layer_hooks.set_unit_signature(body);
}

// ---------------------------------------------------------------- unit table

int cmp_unit(ARBRE* node, void* key)
{
    IDENT* k = static_cast<IDENT*>(key);
    IDENT* own = reinterpret_cast<UNIT*>(node)->full_name;
    // The same identifier is equal without a text comparison; two different ones are still
    // compared by text.
    if (k == own)
        return 0;
    // The sign is that of the key against the entry: negative when the key sorts first. Insertion
    // and search share this function, so they agree on the order.
    return strcmp(name(k), name(own));
}

static UNIT* find_or_create(IDENT* full)
{
    UNIT* u = reinterpret_cast<UNIT*>(
        insert(&unit_arbre, &unit_premier, &unit_dernier, full, sizeof(UNIT), cmp_unit));
    // Status -2 marks an entry that insert has just made. Only then is the part after the ARBRE
    // header cleared, since the header already holds the tree and list links. The name must be set
    // before the next insert or search, because cmp_unit reads it. The status is left alone, as
    // register_one tests it again.
    if (u->arbre.status == -2) {
        memset(reinterpret_cast<char*>(u) + sizeof(ARBRE), 0, sizeof(UNIT) - sizeof(ARBRE));
        u->full_name = full;
    }
    return u;
}

UNIT* find_unit(IDENT* full_name)
{
    if (full_name == nullptr)
        return nullptr;
    return reinterpret_cast<UNIT*>(
        cherche(&unit_arbre, &unit_premier, &unit_dernier, ARBRE_EXACT, full_name, cmp_unit));
}

static bool has(const UNIT* u, unsigned flag) { return (u->unit_flags & flag) != 0; }

static void set_flag(UNIT* u, unsigned flag, bool on)
{
    if (on)
        u->unit_flags |= flag;
    else
        u->unit_flags &= ~flag;
}

// One link-file entry on its way through the merge functions. For the prefixes of a name, file is
// null and both flags are 0.
struct Entry {
    IDENT* file;
    IDENT* link;
    int line;       // of the entry in the link file
    int ada83;
    int over;
};

// File, link and both flags are replaced together, so the flags describe the file now held: a
// plain entry taken here also clears an earlier override mark.
static void take_spec(UNIT* u, const Entry& e)
{
    u->spec_file = e.file;
    u->spec_link = e.link;
    set_flag(u, UNIT_SPEC_OVR, e.over);
    set_flag(u, UNIT_SPEC_ADA83, e.ada83);
}

static void take_body(UNIT* u, const Entry& e)
{
    u->body_file = e.file;
    u->body_link = e.link;
    set_flag(u, UNIT_BODY_OVR, e.over);
    set_flag(u, UNIT_BODY_ADA83, e.ada83);
}

// Merge reports are placed at the link file being read, at its line.
static void merge_report(t_level_err level, fe_t_erreur code, const Entry& e, const char* a1,
                         const char* a2, const char* a3)
{
    FE_erreur(level, code, e.link, e.line, 1, a1, a2, a3, (char*)nullptr);
}

static void link_changed(t_level_err level, const char* word, UNIT* u, const Entry& e)
{
    merge_report(level, LINKUNITCHG, e, word, name(u->full_name), name(e.file));
}

// Merges a spec entry into a known unit. Between plain entries the later one wins with a warning:
// a.ads then b.ads leaves b.ads. An override entry replaces a plain one silently, and a later
// plain entry is then ignored without a report. Two overrides for the same spec are reported as
// fatal.
static void merge_spec(UNIT* u, const Entry& e)
{
    if (!has(u, UNIT_FROM_PROC) && u->spec_file) {
        if (e.over) {
            if (has(u, UNIT_SPEC_OVR))
                link_changed(FE_Fatale, "SPECIFICATION", u, e);
            take_spec(u, e);
            return;
        }
        if (!has(u, UNIT_SPEC_OVR))
            link_changed(FE_Warning, "SPECIFICATION", u, e);
    }
    if (has(u, UNIT_SPEC_OVR))
        return;
    // The current body came from a NAT_PROC entry. A separate spec ends that arrangement, so the
    // body is dropped, and a later body entry finds the slot empty and fills it without a change
    // warning.
    if (has(u, UNIT_FROM_PROC)) {
        u->body_file = nullptr;
        u->body_link = nullptr;
        merge_report(FE_Warning, LINKUNITOVER, e, name(u->full_name), name(e.file), nullptr);
    }
    take_spec(u, e);
    set_flag(u, UNIT_FROM_PROC, false);
}

// Follows the same override rules as merge_spec, but leaves the spec half alone. After a NAT_PROC
// entry for p.adb, a plain body entry for b.adb gives a warning, body b.adb and spec still p.adb,
// with UNIT_FROM_PROC cleared.
static void merge_body(UNIT* u, const Entry& e)
{
    if (u->body_file) {
        if (e.over) {
            if (has(u, UNIT_BODY_OVR))
                link_changed(FE_Fatale, "BODY", u, e);
            take_body(u, e);
            set_flag(u, UNIT_FROM_PROC, false);
            return;
        }
        if (!has(u, UNIT_BODY_OVR))
            link_changed(FE_Warning, "BODY", u, e);
    }
    if (has(u, UNIT_BODY_OVR))
        return;
    take_body(u, e);
    set_flag(u, UNIT_FROM_PROC, false);
}

static void merge_proc(UNIT* u, const Entry& e)
{
    if (e.over && (has(u, UNIT_SPEC_OVR) || has(u, UNIT_BODY_OVR)))
        link_changed(FE_Fatale, "BODY", u, e);
    // A spec that came from its own entry is kept. With spec a.ads known and no body, a NAT_PROC
    // entry for a.adb fills only the body and sets UNIT_FROM_PROC.
    if (u->spec_file == nullptr) {
        take_spec(u, e);
    } else if (has(u, UNIT_FROM_PROC) && !has(u, UNIT_SPEC_OVR)) {
        if (!e.over)
            link_changed(FE_Warning, "PROC", u, e);
        take_spec(u, e);
        set_flag(u, UNIT_FROM_PROC, true);
    }
    if (u->body_file == nullptr) {
        take_body(u, e);
        set_flag(u, UNIT_FROM_PROC, true);
    } else if (!has(u, UNIT_FROM_PROC) && !has(u, UNIT_BODY_OVR)) {
        if (!e.over)
            link_changed(FE_Warning, "BODY", u, e);
        take_body(u, e);
        set_flag(u, UNIT_FROM_PROC, true);
    }
}

// Registers one name without its prefixes.
static UNIT* register_one(const char* text, const Entry& e, t_nat_lnk kind, UNIT* child,
                          int spec_marked)
{
    UNIT* u = find_or_create(symbol(text));
    // A new entry has nothing to conflict with, so its halves are filled without any report; a
    // known one goes through the merge functions.
    if (u->arbre.status == -2) {
        switch (kind) {
        case NAT_BODY:
            take_body(u, e);
            break;
        case NAT_SPEC:
        case NAT_SPEC_MARKED:
            take_spec(u, e);
            break;
        case NAT_PROC:
            take_spec(u, e);
            take_body(u, e);
            set_flag(u, UNIT_FROM_PROC, true);
            break;
        // NAT_LINK, the kind used for prefixes, ends up here: the entry exists but has no files,
        // and a later spec or body entry can fill it without a change warning.
        default:
            break;
        }
        set_flag(u, UNIT_SPEC_MARKED, spec_marked);
    } else {
        switch (kind) {
        case NAT_SPEC:
        case NAT_SPEC_MARKED:
            merge_spec(u, e);
            break;
        case NAT_BODY:
            merge_body(u, e);
            break;
        case NAT_PROC:
            merge_proc(u, e);
            break;
        default:
            break;
        }
    }
    // A child has one parent entry, so a linked child is recognised at once.
    if (child && child->parent_unit != u) {
        // The child goes to the front of the list, so siblings are in reverse order of linking.
        // Its next_sibling must be set before first_child is overwritten, or the rest of the list
        // is lost.
        child->next_sibling = u->first_child;
        child->parent_unit = u;
        u->first_child = child;
    }
    return u;
}

// Registers the whole name with its files, then each shorter prefix, linking every unit under the
// one above it. "A.B.C" registers A.B.C, then A.B with A.B.C as child, then A with A.B as child.
// The entry returned is that of the full name, not of the outermost prefix.
UNIT* add_unit_X(const char* name_text, IDENT* file, IDENT* link_file, t_nat_lnk kind,
                 UNIT* child, int spec_marked, int ada83, int over, int line)
{
    if (name_text == nullptr)
        return nullptr;
    std::string text(name_text);    // the caller's text is left as it is
    Entry e = {file, link_file, line, ada83, over};
    UNIT* first = register_one(text.c_str(), e, kind, child, spec_marked);
    UNIT* cur = first;
    // Prefixes carry no file, and with NAT_LINK a prefix that is already known keeps its files and
    // flags.
    const Entry none = {nullptr, link_file, line, 0, 0};
    // Each pass cuts the last dot and what follows it; the loop ends once no dot is left.
    for (size_t dot = text.rfind('.'); dot != std::string::npos; dot = text.rfind('.')) {
        text.resize(dot);
        cur = register_one(text.c_str(), none, NAT_LINK, cur, 0);
    }
    return first;
}

UNIT* add_unit(const char* name_text, IDENT* file, IDENT* link_file, t_nat_lnk kind,
               int spec_marked, int ada83, int over, int line)
{
    // Only the full name's entry is remembered, not its prefixes; a null name sets last_unit to
    // null.
    last_unit = add_unit_X(name_text, file, link_file, kind, nullptr, spec_marked, ada83, over, line);
    return last_unit;
}

NODE* get_unit(IDENT* full_name, t_nat_lnk part, IDENT** file, IDENT** link_file, int** state,
               t_type_ana* mode)
{
    // Outputs are reset before any early return, so a caller that gets null for an unknown unit
    // reads null pointers and ANA_ADA95 rather than stale values.
    if (file)
        *file = nullptr;
    if (link_file)
        *link_file = nullptr;
    if (state)
        *state = nullptr;
    if (mode)
        *mode = ANA_ADA95;
    if (part != NAT_SPEC && part != NAT_BODY)
        return nullptr;
    UNIT* u = find_unit(full_name);
    if (u == nullptr)
        return nullptr;
    bool spec = part == NAT_SPEC;
    if (file)
        *file = spec ? u->spec_file : u->body_file;
    if (link_file)
        *link_file = spec ? u->spec_link : u->body_link;
    // This points into the table entry itself, so what the caller writes through it stays with the
    // unit.
    if (state)
        *state = spec ? &u->spec_state : &u->body_state;
    if (mode)
        *mode = has(u, spec ? UNIT_SPEC_ADA83 : UNIT_BODY_ADA83) ? ANA_ADA83 : ANA_ADA95;
    // Null here can also mean a unit that is known from a link file but not yet analysed; the file
    // output tells the two apart.
    return spec ? u->spec_node : u->body_node;
}

// The names of the chain joined with ".", the last `drop` components left
// out; returns the number of components joined.
static int join_names(NODE* names, int drop, std::string& out)
{
    int n = 0;
    for (NODE* p = names; p; p = p->next)
        ++n;
    out.clear();
    int k = 0;
    for (NODE* p = names; p && k < n - drop; p = p->next, ++k) {
        if (k)
            out += '.';
        out += name(p->name);
    }
    // Zero or less means there is no name to look up, and callers test for that. The chain A, B, C
    // with drop 1 gives "A.B" and 2; A alone gives an empty string and 0; an empty chain gives -1.
    return n - drop;
}

static NODE* analysed(const std::string& full, t_nat_lnk part)
{
    // A name never interned is in no table entry.
    UNIT* u = find_unit(FE_get_ident(full.c_str()));
    if (u == nullptr)
        return nullptr;
    if (part == NAT_SPEC)
        return u->spec_node;
    if (part == NAT_BODY)
        return u->body_node;
    return nullptr;
}

// Returns the analysed spec or body as `part` asks, and null for any other part.
NODE* get_unit_spec(NODE* names, t_nat_lnk part)
{
    std::string full;
    if (join_names(names, 0, full) <= 0)
        return nullptr;
    return analysed(full, part);
}

// Looks up the name without its last component, so a single-component name has no parent and gives
// null.
NODE* get_parent_unit(NODE* names, t_nat_lnk part)
{
    std::string full;
    if (join_names(names, 1, full) <= 0)
        return nullptr;
    return analysed(full, part);
}

// Accepts either an entity node, whose full name is taken directly, or a chain of N_LEXICAL nodes,
// whose names are joined with dots up to the first node of another nature. The result is interned,
// so it can serve as a table key.
IDENT* constr_full_name(NODE* first)
{
    if (first == nullptr)
        return nullptr;
    char buf[FE_NAME_BUF];
    std::string full;
    if (first->nature != N_LEXICAL) {
        full = get_full_name(first, buf, sizeof buf);
    } else {
        for (NODE* p = first; p && p->nature == N_LEXICAL; p = p->next) {
            if (p != first)
                full += '.';
            // Each component is appended before the next pass reuses buf.
            full += get_full_name(p, buf, sizeof buf);
        }
    }
    return symbol(full.c_str());
}

void set_unit(NODE* name_node, t_nat_lnk part, NODE* unit, int add_to_file)
{
    if (unit == nullptr)
        return;
    // The value is assigned here and bit 8 added only after the unit is in the table, so the hooks
    // below run before that bit is set. A unit whose name cannot be built keeps just the 1.
    unit->in_scope = 1;
    IDENT* full = constr_full_name(name_node);
    if (full == nullptr)
        return;
    // A unit that no link file mentioned gets its entry here, with null files.
    UNIT* u = find_or_create(full);
    if (part == NAT_SPEC) {
        u->spec_node = unit;
        // STANDARD itself becomes the standard scope, and any other undotted spec is added to it.
        // A child unit such as A.B gets neither call.
        if (strcmp(name(full), "STANDARD") == 0) {
            if (layer_hooks.set_standard_scope)
                layer_hooks.set_standard_scope(unit);
        } else if (strchr(name(full), '.') == nullptr) {
            if (layer_hooks.add_in_standard_scope)
                layer_hooks.add_in_standard_scope(unit);
        }
    } else if (part == NAT_BODY) {
        u->body_node = unit;
    }
    unit->in_scope |= 8;
    if (add_to_file && unit->fichier) {
        LSTNODE* cell = static_cast<LSTNODE*>(calloc(1, sizeof(LSTNODE)));
        if (cell == nullptr) {
            fputs("memory overflow\n", stderr);
            exit(9);
        }
        cell->node = unit;
        DSCFIC* f = unit->fichier;
        // Appending at the tail keeps the file's units in the order in which they were set; a null
        // tail means the list is still empty.
        if (f->units_tail)
            f->units_tail->next = cell;
        else
            f->units_head = cell;
        f->units_tail = cell;
    }
}

// Gives null both for a unit not in the table and for one whose body file is unknown.
IDENT* FE_file_body(NODE* entity)
{
    char buf[FE_NAME_BUF];
    get_full_name(entity, buf, sizeof buf);
    UNIT* u = find_unit(FE_get_ident(buf));
    return u ? u->body_file : nullptr;
}

// ---------------------------------------------------------------- reports

void print_unit_position(FILE* f, NODE* unit)
{
    if (f == nullptr || unit == nullptr)
        return;
    const char* kind = node_kind_name(unit);
    fprintf(f, "  %s ", kind);
    // Renamings as body and other kinds carry no descriptor here.
    DSC_UNIT* d = get_dsc_unit(unit);
    if (d && pos_line(d->separate_kw) != 0)
        fputs("  SEPARATE ", f);
    // The full library name is preferred, so a subunit shows as A.B.C; without one the node's own
    // name is printed.
    fprintf(f, "  %s ", d && d->library_unit_name ? name(d->library_unit_name) : name(unit->name));
    fprintf(f, "\nfile : %s ", unit->fichier && unit->fichier->name ? name(unit->fichier->name) : "--");
    fprintf(f, "   %d..%d  ", pos_line(unit->begin), pos_line(unit->end));
    fputs("\n------------------------------------------\n", f);
}

void dump_analysed_units(const char* path)
{
    if (path == nullptr)
        return;
    FILE* f = fopen(path, "w");
    if (f == nullptr)
        return;
    fprintf(f, "-------------------------------------------\ndate : %s\n", get_date());
    // Static because 20000 bytes is a lot to put on the stack.
    static char cwd[20000];
    if (getcwd(cwd, sizeof cwd) == nullptr)
        cwd[0] = '\0';
    fprintf(f, "current working directory : %s\n-------------------------------------------\n", cwd);
    // Walks the list threaded through the entries rather than the tree. A unit with both nodes is
    // printed twice, spec first, and one known only from link files is left out.
    for (ARBRE* a = unit_premier; a; a = a->list_next) {
        UNIT* u = reinterpret_cast<UNIT*>(a);
        if (u->spec_node)
            print_unit_position(f, u->spec_node);
        if (u->body_node)
            print_unit_position(f, u->body_node);
    }
    fclose(f);
}

static void print_unit(const UNIT* u)
{
    printf("%-20s :", name(u->full_name));
    // File and link are set as a pair by take_spec and take_body, so testing the file covers both.
    // The dashes keep the columns aligned.
    if (u->spec_file)
        printf("spec: %-40s (%-40s) ", name(u->spec_file), name(u->spec_link));
    else
        printf("spec: %-40s (%-40s) ", "-", "-");
    if (u->body_file)
        printf("body: %-40s (%-40s)\n", name(u->body_file), name(u->body_link));
    else
        printf("body: %-40s (%-40s)\n", "-", "-");
}

// Unlike dump_analysed_units, this lists every entry on standard output, including prefixes that
// have no files.
void dump_units()
{
    for (ARBRE* a = unit_premier; a; a = a->list_next)
        print_unit(reinterpret_cast<UNIT*>(a));
}
