// Declarative regions and the scope context of the analysis.
#include "scope.h"

#include "collect.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "ficio.h"
#include "lookup.h"
#include "noeud_sem.h"
#include "semutil.h"
#include "systm.h"
#include "tbsymb.h"
#include "units.h"
#include <cstdio>
#include <cstdlib>

// Keeps the declarative regions as SCOPE objects, each with a tree of entries ordered by
// identifier address, and tracks which one is open in top_scope. Opening and closing follow the up
// links; lookups go through a scope's own tree and then its assoc links, while chain gives the
// order of visible scopes and can be rerouted. Changes call declarations_changed, and a scope
// whose tree changes takes the current decl_epoch, which tree_find compares with its cached
// answers. A whole context can be put aside with switch_scope and taken back with unstack_scope.
SCOPE* top_scope = nullptr;
// The scope last opened or closed; get_search_top_scope starts from it while use_pending is set.
SCOPE* pending_scope = nullptr;
SCOPE* standard_scope = nullptr;
// Contexts put aside by switch_scope, the latest first, linked through suspended.
SCOPE* stack_open_scope = nullptr;
NODE* with_standard_unit = nullptr;
// The one owner node shared by the root scopes that creat_scope makes; inser_all_scope recognises
// a root by it.
NODE* mmnode = nullptr;
SCOPE* enum_char_scope = nullptr;
SCOPE* master_stub_scope = nullptr;
int use_pending = 0;

// ---------------------------------------------------------------- helpers

static unsigned long sid(const SCOPE* s)
{
    return (unsigned long)(uintptr_t)s;
}

static const char* node_text(const NODE* n)
{
    return (n != nullptr && n->name != nullptr) ? name(n->name) : "(UNKNOW)";
}

const char* scope_owner_name(const SCOPE* scope)
{
    if (scope == nullptr || scope->owner == nullptr)
        return "(NULL)";
    return node_text(scope->owner);
}

// Every scope made: scopes live until the process ends.
// (Never destroyed, so they stay reachable to the very end.)
static std::vector<SCOPE*>* all_scopes = new std::vector<SCOPE*>;

static SCOPE* new_scope(SCOPE* up, NODE* owner)
{
    declarations_changed();
    SCOPE* s = static_cast<SCOPE*>(sem_calloc(1, sizeof(SCOPE)));
    all_scopes->push_back(s);
    s->up = up;
    // chain begins as a copy of up but may be rerouted later by inser_scope, inser_scope_direct
    // and assoc_scope; up stays, as close_scope needs it to find the enclosing scope.
    s->chain = up;
    s->owner = owner;
    s->flags = SCOPE_OPEN;
    return s;
}

// Orders entries by the address of their identifier, not by spelling, so a name is found only
// through the same IDENT it was entered with. The result is 1 when the entry's key lies below the
// sought one.
int cmp_ptnode(ARBRE* entry, void* key)
{
    const IDENT* a = reinterpret_cast<PTNODE*>(entry)->key;
    const IDENT* b = static_cast<const IDENT*>(key);
    if ((uintptr_t)a < (uintptr_t)b)
        return 1;
    return a == b ? 0 : -1;
}

// Gives no 0, so an insertion with it makes a new entry even for a known key; equal keys then form
// a run of overloads.
int cmp_ptnode_diff(ARBRE* entry, void* key)
{
    const IDENT* a = reinterpret_cast<PTNODE*>(entry)->key;
    const IDENT* b = static_cast<const IDENT*>(key);
    return (uintptr_t)a < (uintptr_t)b ? 1 : -1;
}

// The tree triple of a scope, seen as ARBRE pointers.
struct TreeRef {
    SCOPE* s;
    ARBRE* root;
    ARBRE* first;
    ARBRE* last;
    explicit TreeRef(SCOPE* sc)
        : s(sc), root(reinterpret_cast<ARBRE*>(sc->root)),
          first(reinterpret_cast<ARBRE*>(sc->first)), last(reinterpret_cast<ARBRE*>(sc->last))
    {
    }
    // The tree calls work on the copies in this object, so a call that may move the root or the
    // list ends must be followed by store, or the scope would keep outdated pointers.
    void store()
    {
        s->root = reinterpret_cast<PTNODE*>(root);
        s->first = reinterpret_cast<PTNODE*>(first);
        s->last = reinterpret_cast<PTNODE*>(last);
    }
};

// A new entry (status -2) or, with cmp_ptnode, the existing one.
static PTNODE* tree_insert(SCOPE* s, IDENT* key, t_cmp_arbre cmp)
{
    declarations_changed();
    // Makes the cached answers for this scope stale, including those saying that a key is absent.
    s->changed = decl_epoch;
    TreeRef t(s);
    ARBRE* e = insert(&t.root, &t.first, &t.last, key, (int)sizeof(PTNODE), cmp);
    t.store();
    PTNODE* entry = reinterpret_cast<PTNODE*>(e);
    entry->key = key;
    return entry;
}

namespace {

// The answers of the last tree searches, by scope and key: a search of a
// large region reads entries spread over the whole heap. An answer holds
// while its scope's tree does not change (see SCOPE::changed). Two
// answers to a set, the newer first, in one cache line.
struct FoundRun {
    const SCOPE* scope;
    const IDENT* key;
    PTNODE* entry;
    unsigned long epoch;
};
struct alignas(64) FoundSet {
    FoundRun way[2];
};
// Must be a power of two, since found_slot masks with FOUND_SETS - 1.
enum { FOUND_SETS = 4096 };
FoundSet found_runs[FOUND_SETS];

size_t found_slot(const SCOPE* s, const IDENT* key)
{
    // Of a 64-bit hash, the shift by 52 leaves 12 bits, that is 0 to 4095, one value for each set.
    // A larger table would need a smaller shift.
    return (size_t)(scope_name_hash(s, key) >> 52) & (FOUND_SETS - 1);
}

}  // namespace

// The first entry of the run of key in the scope's own tree, or NULL.
static PTNODE* tree_find(SCOPE* s, IDENT* key)
{
    if (s == nullptr || s->root == nullptr || key == nullptr)
        return nullptr;
    FoundSet& set = found_runs[found_slot(s, key)];
    // An answer found at epoch 7 holds while the scope's last change is 7 or earlier; after a
    // change at 9 the tree is searched again. A cached NULL counts as an answer too.
    for (const FoundRun& f : set.way)
        if (f.scope == s && f.key == key && f.epoch >= s->changed)
            return f.entry;
    TreeRef t(s);
    ARBRE* e = cherche(&t.root, &t.first, &t.last, ARBRE_EXACT, key, cmp_ptnode);
    t.store();
    const FoundRun& newer = set.way[0];
    // The newer answer moves to the second place only while it still holds. A stale one is
    // dropped, which leaves the older answer, perhaps still good, where it is.
    if (newer.scope != nullptr && newer.epoch >= newer.scope->changed)
        set.way[1] = newer;
    set.way[0] = FoundRun{s, key, reinterpret_cast<PTNODE*>(e), decl_epoch};
    return set.way[0].entry;
}

// The list runs through the whole tree in key order, so it passes from one name to the next;
// callers compare keys to see where a run ends.
static PTNODE* next_entry(PTNODE* e)
{
    return reinterpret_cast<PTNODE*>(e->arbre.list_next);
}

// Whether `decl` itself is held by an entry of the run starting at `e`.
static bool run_holds(PTNODE* e, NODE* decl)
{
    IDENT* id = decl->name;
    // Compares nodes, not names: another declaration with the same name does not count.
    for (; e != nullptr && e->key == id; e = next_entry(e))
        if (e->node == decl)
            return true;
    return false;
}

// Whether walking from `from` through `link` reaches `target`.
static bool reaches(SCOPE* from, SCOPE* target, SCOPE* SCOPE::*link)
{
    // The start itself counts as reached, and a NULL start reaches nothing. The walk ends only on
    // a loop-free link, which is why the linking functions below test with it before they set
    // chain or assoc.
    for (SCOPE* s = from; s != nullptr; s = s->*link)
        if (s == target)
            return true;
    return false;
}

// ---------------------------------------------------------------- opening

void creat_scope(NODE* owner)
{
    declarations_changed();
    // With no scope open, a root is made first and the requested scope goes inside it. This also
    // happens after switch_scope, so each separate context has a root of its own.
    if (top_scope == nullptr) {
        if (mmnode == nullptr) {
            mmnode = alloc_node(symbol("--"), 0, nullptr, 0, 0, 0, 0);
            mmnode->begin = NULLPOS;
            mmnode->end = NULLPOS;
        }
        SCOPE* root = new_scope(nullptr, mmnode);
        mmnode->in_scope |= IN_SCOPE_OWNER;
        // Lookups that reach the root go on into the standard scope through this link.
        root->assoc = standard_scope;
        // The root must be on top before add_in_scope runs, since that enters into top_scope.
        top_scope = root;
        if (with_standard_unit != nullptr)
            add_in_scope(with_standard_unit, INSERT_UNIQUE);
    }
    SCOPE* s = new_scope(top_scope, owner);
    if (owner != nullptr)
        owner->in_scope |= IN_SCOPE_OWNER;
    top_scope = s;
    pending_scope = s;
    if (fe_parser_debug()) {
        if (owner == nullptr)
            trace("scope   : create scope (NULL:0x%08lx)\n", sid(s));
        else if (owner->name == nullptr)
            trace("scope   : create scope (???:0x%08lx)\n", sid(s));
        else
            trace("scope   : create scope (%s)\n", name(owner->name));
    }
}

static void trace_assoc(SCOPE* s)
{
    if (!fe_parser_debug())
        return;
    if (s->owner != nullptr)
        trace("scope   : assoc :0x%08lx with %s\n", sid(s), node_text(s->owner));
    else
        trace("scope   : assoc :0x%08lx with NULL\n", sid(s));
}

void name_scope(NODE* names)
{
    declarations_changed();
    // Only an open scope that has no owner yet can be named; otherwise a new scope is opened for
    // these names.
    if (top_scope == nullptr || top_scope->owner != nullptr) {
        creat_scope(names);
        return;
    }
    // Of a list of names, the last one becomes the owner; with an empty list the scope stays
    // without one.
    NODE* last = last_of(names);
    if (last != nullptr) {
        top_scope->owner = last;
        last->in_scope |= IN_SCOPE_OWNER;
    }
    trace_assoc(top_scope);
}

void rename_scope(NODE* names)
{
    declarations_changed();
    if (top_scope == nullptr) {
        creat_scope(names);
        return;
    }
    NODE* last = last_of(names);
    if (last == nullptr)
        return;
    if (top_scope->owner != nullptr) {
        // Clears every mark except IN_SCOPE_ENTERED: the old owner may still be held by a tree,
        // but it no longer owns a scope.
        top_scope->owner->in_scope &= IN_SCOPE_ENTERED;
        top_scope->owner = last;
    }
    last->in_scope |= IN_SCOPE_OWNER;
    trace_assoc(top_scope);
}

void close_scope()
{
    declarations_changed();
    // Closing the outermost real scope closes the root as well. With root R and scope S, closing S
    // leaves R, which has no up, so a second turn closes R and no scope is open. With a further
    // scope T inside S, closing T stops at S.
    while (top_scope != nullptr) {
        SCOPE* s = top_scope;
        s->changed = decl_epoch;
        TreeRef t(s);
        // Rebalances the tree now that the region is complete; the new changed value set above
        // makes earlier cached answers stale.
        Equilibre(&t.root, t.first);
        t.store();
        s->flags &= (unsigned char)~SCOPE_OPEN;
        pending_scope = s;
        top_scope = s->up;
        if (fe_parser_debug()) {
            if (s->owner == nullptr)
                trace("scope   : close scope NULL \n");
            else if (s->owner->name == nullptr)
                trace("scope   : close scope (?] \n");
            else
                trace("scope   : close scope (%s) \n", name(s->owner->name));
        }
        if (top_scope == nullptr || top_scope->up != nullptr)
            break;
    }
}

void no_more_add()
{
    declarations_changed();
    // Declarations added later pass over this scope to the nearest enclosing one that still
    // accepts them.
    if (top_scope != nullptr)
        top_scope->flags |= SCOPE_NO_ADD;
}

// ---------------------------------------------------------------- entering

static void trace_add(NODE* decl, SCOPE* target, bool up, bool redef)
{
    if (!fe_parser_debug())
        return;
    if (up)
        trace(redef ? "scope   : add %s in up scope %s (redef)\n" : "scope   : add %s in up scope %s \n",
              node_text(decl), scope_owner_name(target));
    else
        trace(redef ? "scope   : add %s in  scope %s (redef)\n" : "scope   : add %s in  scope %s \n",
              node_text(decl), scope_owner_name(target));
}

// Enters decl in target by mode. `literal_rule`: a unique insertion that
// meets an enumeration literal becomes an overload.
static void enter(SCOPE* target, NODE* decl, t_insert_mode mode, bool literal_rule, bool up)
{
    declarations_changed();
    target->changed = decl_epoch;
    // Overloads skip the lookup and go straight to a new entry, so entering the same node twice in
    // this mode gives two entries.
    if (mode != INSERT_OVERLOAD) {
        PTNODE* e = tree_find(target, decl->name);
        if (e != nullptr) {
            NODE* old = e->node;
            if (mode == INSERT_UNIQUE || mode == INSERT_REPLACE) {
                // A node already anywhere in the run is left alone, so a repeated entry is not
                // reported as a double definition.
                if (run_holds(e, decl))
                    return;
                // With a literal Red already present, a function Red is added beside it in the
                // same run. The nested call uses overload mode, which does no lookup, so it cannot
                // come back here.
                if (literal_rule && old->nature == N_CST_ENUM) {
                    enter(target, decl, INSERT_OVERLOAD, false, up);
                    return;
                }
                // Only the first entry of the run takes the new node; further overloads stay.
                if (mode == INSERT_REPLACE) {
                    // A node held by a scope is never released.
                    e->node = decl;
                    decl->in_scope |= IN_SCOPE_ENTERED;
                    trace_add(decl, target, up, false);
                    return;
                }
                // The earlier declaration keeps the name; the new one is reported and not entered.
                FE_erreur_node(FE_Erreur, MULTIDEF, decl, node_text(decl), (char*)nullptr);
                FE_erreur_node(FE_Information, PREVDEF, old, node_text(old), (char*)nullptr);
                return;
            }
            // Nothing to do when the node is already the one in place; below, its content would be
            // copied onto itself.
            if (old == decl)
                return;
            // INSERT_REDEFINE: the old node takes the new content and keeps
            // its place in its own list. decl stays allocated, as the caller
            // may still hold it in a list of its own.
            bool no_scope = decl->decl_scope == nullptr;
            replace_def(decl, old);
            old->in_scope |= IN_SCOPE_ENTERED;
            // Both nodes get this scope only if decl had none before the replacement; a scope
            // already recorded in old is kept.
            if (no_scope) {
                decl->decl_scope = target;
                if (old->decl_scope == nullptr)
                    old->decl_scope = target;
            }
            // The tree holds old, not decl, so decl must not carry marks saying that a scope holds
            // it.
            decl->in_scope = 0;
            trace_add(old, target, up, true);
            return;
        }
    }
    PTNODE* e = tree_insert(target, decl->name,
                            mode == INSERT_OVERLOAD ? cmp_ptnode_diff : cmp_ptnode);
    e->node = decl;
    decl->in_scope |= IN_SCOPE_ENTERED;
    // The first scope a declaration is entered in stays its own; later entries elsewhere, such as
    // those of copy_scope, do not move it.
    if (decl->decl_scope == nullptr)
        decl->decl_scope = target;
    trace_add(decl, target, up, false);
}

void add_in_scope(NODE* decl, t_insert_mode mode)
{
    if (decl == nullptr)
        return;
    if (top_scope == nullptr) {
        FE_erreur_node(FE_Erreur, NULLSCOPE, decl, (char*)nullptr);
        return;
    }
    SCOPE* target = top_scope;
    // Skips scopes shut by no_more_add. If none accepts entries the declaration is counted in
    // cnt_nature but not entered.
    while (target != nullptr && (target->flags & SCOPE_NO_ADD))
        target = target->up;
    cnt_nature[decl->nature][CNT_SCOPE]++;
    if (target == nullptr)
        return;
    enter(target, decl, mode, true, false);
}

void add_in_up_scope(NODE* decl, t_insert_mode mode)
{
    if (decl == nullptr)
        return;
    if (top_scope == nullptr) {
        FE_erreur_node(FE_Erreur, NULLSCOPE, decl, (char*)nullptr);
        return;
    }
    SCOPE* start = top_scope;
    while (start != nullptr && (start->flags & SCOPE_NO_ADD))
        start = start->up;
    if (start == nullptr)
        return;
    // The step outward follows chain, so a scope spliced in by inser_scope can be the target;
    // closed-off scopes are then skipped along up.
    SCOPE* target = start->chain;
    while (target != nullptr && (target->flags & SCOPE_NO_ADD))
        target = target->up;
    cnt_nature[decl->nature][CNT_SCOPE]++;
    // A scope without a chain, such as a root as creat_scope makes it, takes no entry from here.
    if (target == nullptr || target->chain == nullptr)
        return;
    // The literal rule is off: a unique insertion that meets an enumeration literal is reported as
    // a double definition.
    enter(target, decl, mode, false, true);
}

void add_in_standard_scope(NODE* decl, t_insert_mode mode)
{
    if (decl == nullptr || standard_scope == nullptr)
        return;
    cnt_nature[decl->nature][CNT_SCOPE]++;
    PTNODE* e = tree_insert(standard_scope, decl->name,
                            mode == INSERT_OVERLOAD ? cmp_ptnode_diff : cmp_ptnode);
    // Status -2 marks an entry just made. Any other means that the name was already there, and its
    // first declaration is kept without a report.
    if (e->arbre.status != -2)
        return;
    e->node = decl;
    decl->in_scope |= IN_SCOPE_ENTERED;
}

void add_in_this_scope(NODE* decl, SCOPE* scope)
{
    if (decl == nullptr || scope == nullptr)
        return;
    // Same names are added side by side with no check for duplicates, and decl_scope is left as it
    // was.
    PTNODE* e = tree_insert(scope, decl->name, cmp_ptnode_diff);
    e->node = decl;
    decl->in_scope |= IN_SCOPE_ENTERED;
}

SCOPE* get_enum_char_scope()
{
    if (enum_char_scope == nullptr) {
        // Made on first use and outside any nesting, so no chain walk from it leads to other
        // scopes.
        enum_char_scope = new_scope(nullptr, nullptr);
        enum_char_scope->chain = nullptr;
    }
    return enum_char_scope;
}

void add_in_enum_char_scope(NODE* literal)
{
    if (literal == nullptr)
        return;
    add_in_this_scope(literal, get_enum_char_scope());
    if (fe_parser_debug())
        trace("scope   : add %s in  scope  \n", node_text(literal));
}

NODE* patch_in_scope(NODE* decl)
{
    declarations_changed();
    if (decl == nullptr)
        return nullptr;
    PTNODE* e = top_scope != nullptr ? tree_find(top_scope, decl->name) : nullptr;
    // The first entry of that name takes the new node with no check for a double definition. If
    // the name is missing, the normal unique insertion follows, which may choose an enclosing
    // scope when this one is shut.
    if (e != nullptr) {
        top_scope->changed = decl_epoch;
        e->node = decl;
        decl->in_scope |= IN_SCOPE_ENTERED;
        if (decl->decl_scope == nullptr)
            decl->decl_scope = top_scope;
    } else {
        add_in_scope(decl, INSERT_UNIQUE);
    }
    return decl;
}

int not_in_this_scope(NODE* decl, SCOPE* scope)
{
    // A missing scope or declaration counts as not in scope.
    if (scope == nullptr || decl == nullptr)
        return 1;
    PTNODE* e = tree_find(scope, decl->name);
    return (e != nullptr && run_holds(e, decl)) ? 0 : 1;
}

int not_in_scope(NODE* decl)
{
    return not_in_this_scope(decl, top_scope);
}

// ---------------------------------------------------------------- lookups

NODE* find_ident_in_scope(SCOPE* scope, IDENT* id, CTX_SEARCH* cursor)
{
    // The nearest scope along assoc that has the name wins, and declarations of it further on are
    // reached through the cursor.
    for (SCOPE* s = scope; s != nullptr; s = s->assoc) {
        PTNODE* e = tree_find(s, id);
        if (e != nullptr) {
            if (cursor != nullptr) {
                cursor->scope = s;
                cursor->entry = e;
            }
            return e->node;
        }
    }
    // Emptied on failure, so that a following find_next_in_scope gives NULL instead of going on
    // from an old place.
    if (cursor != nullptr) {
        cursor->scope = nullptr;
        cursor->entry = nullptr;
    }
    return nullptr;
}

bool scope_declares(SCOPE* scope, IDENT* id)
{
    for (SCOPE* s = scope; s != nullptr; s = s->assoc)
        if (tree_find(s, id) != nullptr)
            return true;
    return false;
}

NODE* find_in_scope(SCOPE* scope, NODE* name, CTX_SEARCH* cursor)
{
    if (name == nullptr) {
        if (cursor != nullptr) {
            cursor->scope = nullptr;
            cursor->entry = nullptr;
        }
        return nullptr;
    }
    return find_ident_in_scope(scope, name->name, cursor);
}

NODE* find_next_in_scope(SCOPE*, NODE* current, CTX_SEARCH* cursor)
{
    if (cursor == nullptr || cursor->entry == nullptr || cursor->scope == nullptr)
        return nullptr;
    IDENT* id = current != nullptr ? current->name : cursor->entry->key;
    // The rest of the run comes first, then the next associated scope. If S holds two Put entries
    // and its assoc one, find_in_scope gives the first, and the next three calls give the second,
    // the one from the assoc, and NULL.
    PTNODE* n = next_entry(cursor->entry);
    if (n != nullptr && n->key == id) {
        cursor->entry = n;
        return n->node;
    }
    return find_ident_in_scope(cursor->scope->assoc, id, cursor);
}

NODE* find_next_in_enum_scope(SCOPE* scope, NODE* current, CTX_SEARCH* cursor)
{
    return find_next_in_scope(scope, current, cursor);
}

// ---------------------------------------------------------------- use clauses

void add_use_in_scope(NODE* use_name)
{
    declarations_changed();
    if (use_name == nullptr)
        return;
    NODE* target = use_name->nature == N_REFERENCE ? use_name->V.v_spgm_call.object : use_name;
    if (target != nullptr && target->nature == N_WITH_UNIT) {
        NODE* w = target;
        // The unit of a with clause is looked up at first need and kept in the node for later use
        // clauses.
        if (w->V.v_with_unit.unit == nullptr) {
            UNIT* u = find_unit(w->name);
            w->V.v_with_unit.unit = u != nullptr ? u->spec_node : nullptr;
        }
        target = w->V.v_with_unit.unit;
        if (target == nullptr)
            FE_erreur(FE_Fatale, SPECNOTFOUND, nullptr, 0, 0, "WITH", node_text(w), (char*)nullptr);
    }
    if (target == nullptr || top_scope == nullptr) {
        trace("scope : erreur can not add use %s in scope %s\n", node_text(use_name),
              scope_owner_name(top_scope));
        return;
    }
    LSTNODE* cell = static_cast<LSTNODE*>(sem_calloc(1, sizeof(LSTNODE)));
    // The cell keeps the name as given, not the package it leads to. New cells go in front, so the
    // latest clause is met first.
    cell->node = use_name;
    cell->next = top_scope->uses;
    top_scope->uses = cell;
    target->in_scope |= IN_SCOPE_ENTERED;
    // The clause's own node is held by the scope too: never to be freed.
    use_name->in_scope |= IN_SCOPE_ENTERED;
    if (fe_parser_debug())
        trace("scope   : add use  %s in scope %s \n", node_text(use_name),
              scope_owner_name(top_scope));
}

void add_use_type_in_scope(NODE* type_mark)
{
    declarations_changed();
    if (type_mark == nullptr || top_scope == nullptr)
        return;
    LSTNODE* cell = static_cast<LSTNODE*>(sem_calloc(1, sizeof(LSTNODE)));
    cell->node = type_mark;
    cell->next = top_scope->use_types;
    top_scope->use_types = cell;
    type_mark->in_scope |= IN_SCOPE_ENTERED | IN_SCOPE_USE_TYPE;
    if (fe_parser_debug())
        trace("scope   : add use type %s \n", node_text(type_mark));
}

void resolve_use_type()
{
    declarations_changed();
    if (top_scope == nullptr)
        return;
    for (LSTNODE* c = top_scope->use_types; c != nullptr; c = c->next)
        if (c->node != nullptr && c->node->nature == N_LEXICAL) {
            // Type marks stored as bare tokens are replaced by the type found for them. Cells
            // already resolved are passed over, so the function can run again after more clauses.
            c->node = search_yytype(c->node, 1);
            // The marks set by add_use_type_in_scope are on the token, so the node found needs
            // them anew.
            c->node->in_scope |= IN_SCOPE_ENTERED | IN_SCOPE_USE_TYPE;
        }
}

// ---------------------------------------------------------------- the chain

static void trace_insert(const char* what, SCOPE* s)
{
    if (!fe_parser_debug())
        return;
    if (s->owner == nullptr)
        trace("scope   : insert scope %s(NULL:0x%08lx) \n", what, sid(s));
    else if (s->owner->name == nullptr)
        trace("scope   : insert scope %s(???:0x%08lx) \n", what, sid(s));
    else
        trace("scope   : insert scope %s(%s) \n", what, name(s->owner->name));
}

void inser_scope(SCOPE* scope)
{
    declarations_changed();
    if (top_scope == nullptr || scope == nullptr)
        return;
    // A scope already visible keeps its place; splicing it in again would cut or loop the chain.
    if (reaches(top_scope, scope, &SCOPE::chain))
        return;
    // The scope goes right behind the top: T -> U becomes T -> S -> U. Its former chain is
    // overwritten.
    scope->chain = top_scope->chain;
    top_scope->chain = scope;
    trace_insert("", scope);
}

void inser_all_scope(SCOPE* scope)
{
    declarations_changed();
    // The scopes up to the root, innermost first; spliced outermost first.
    std::vector<SCOPE*> chain;
    // Collected before any splicing, because inser_scope rewrites the very chain links walked
    // here. The root is left out, as the current context has one of its own.
    for (SCOPE* s = scope; s != nullptr && s->owner != mmnode; s = s->chain) {
        // A bound that ends the walk should the chain loop.
        if (chain.size() > 100000)
            break;
        chain.push_back(s);
    }
    // Each scope lands directly behind the top, so the outermost goes first: for inner A and outer
    // B, B then A gives T -> A -> B.
    for (size_t i = chain.size(); i-- > 0;)
        inser_scope(chain[i]);
}

void inser_scope_direct(SCOPE* scope)
{
    declarations_changed();
    if (top_scope == nullptr || scope == nullptr || scope == top_scope)
        return;
    // A successor whose own chain comes back here would make the chain loop.
    if (reaches(scope, top_scope, &SCOPE::chain))
        return;
    // Replaces the old successor instead of splicing: what was behind the top stays visible only
    // if the new scope's own chain leads there.
    top_scope->chain = scope;
    trace_insert("direct ", scope);
}

void assoc_scope(SCOPE* scope, SCOPE* other, int keep_chain)
{
    declarations_changed();
    if (scope == nullptr || other == nullptr)
        return;
    // Refuses a link that would make the assoc walk of the lookups loop.
    if (reaches(other, scope, &SCOPE::assoc))
        return;
    // The back link lets is_in_open_scope treat declarations of the other scope as open while this
    // one is.
    other->internal = scope;
    scope->assoc = other;
    // With keep_chain 0 the scope also takes over the other's successors, unless these lead back
    // to it.
    if (keep_chain == 0 && !reaches(other->chain, scope, &SCOPE::chain))
        scope->chain = other->chain;
    if (fe_parser_debug())
        trace("scope   : assoc scope (0x%08lX) with scope 0x%08lX \n", sid(scope), sid(other));
}

void link_scope(SCOPE* scope, SCOPE* other)
{
    declarations_changed();
    if (scope == nullptr || other == nullptr)
        return;
    if (reaches(other, scope, &SCOPE::assoc))
        return;
    // Sets assoc alone; unlike assoc_scope it leaves the back link and the chain untouched.
    scope->assoc = other;
    if (fe_parser_debug())
        trace("scope   : link scope (0x%08lX) with scope 0x%08lX \n", sid(scope), sid(other));
}

// ---------------------------------------------------------------- context

void switch_scope()
{
    declarations_changed();
    if (fe_parser_debug() && top_scope != nullptr) {
        NODE* o = top_scope->owner;
        if (o == nullptr)
            trace("scope   : current top scope (NULL:0x%08lx) \n", sid(top_scope));
        else if (o->name == nullptr)
            trace("scope   : current top scope (???:0x%08lx)) \n", sid(top_scope));
        else
            trace("scope   : current top scope (%s) \n", name(o->name));
    }
    if (top_scope != nullptr) {
        top_scope->suspended = stack_open_scope;
        stack_open_scope = top_scope;
    }
    // With nothing on top, the next creat_scope starts a separate context with a new root.
    // unstack_scope brings the suspended one back.
    top_scope = nullptr;
    if (fe_parser_debug())
        trace("scope   : switch no to scope \n");
}

void unstack_scope()
{
    declarations_changed();
    // With an empty stack the current scope simply stays.
    if (stack_open_scope != nullptr) {
        top_scope = stack_open_scope;
        stack_open_scope = top_scope->suspended;
        top_scope->suspended = nullptr;
    }
    if (!fe_parser_debug())
        return;
    if (top_scope == nullptr) {
        trace("scope   : back switch to no current scope  \n");
        return;
    }
    NODE* o = top_scope->owner;
    if (o == nullptr)
        trace("scope   : back switch to scope (NULL:0x%08lx) \n", sid(top_scope));
    else if (o->name == nullptr)
        trace("scope   : back switch to scope (%s ???:0x%08lx) \n", node_kind_name(o, "???"), sid(top_scope));
    else
        trace("scope   : back switch to scope (%s %s) \n", node_kind_name(o, "???"), name(o->name));
}

SCOPE* get_top_scope()
{
    return top_scope;
}

void set_top_scope(SCOPE* scope)
{
    declarations_changed();
    top_scope = scope;
    // Drops all suspended contexts, so an unstack_scope after this has nothing to go back to.
    stack_open_scope = nullptr;
}

SCOPE* get_standard_scope()
{
    return standard_scope;
}

SCOPE* get_search_top_scope()
{
    if (top_scope == nullptr)
        return standard_scope;
    // Right after a close this can be the scope just closed, so its names can still be searched
    // although an outer one is on top.
    if (use_pending && pending_scope != nullptr)
        return pending_scope;
    return top_scope;
}

void use_pending_scope(int on)
{
    declarations_changed();
    use_pending = on;
}

void set_standard_scope(NODE* standard_unit)
{
    declarations_changed();
    if (standard_unit == nullptr)
        return;
    DSC_UNIT* d = get_dsc_unit(standard_unit);
    if (d != nullptr)
        d->is_internal = 1;
    // A with clause node for the standard unit, which creat_scope enters in each root. This has to
    // be set before the first creat_scope, since a root takes its assoc and this entry when it is
    // made.
    NODE* w = alloc_node(standard_unit->name, 0, nullptr, 0, 0, 0, 0);
    w->begin = NULLPOS;
    w->end = NULLPOS;
    w->nature = N_WITH_UNIT;
    w->V.v_with_unit.unit = standard_unit;
    with_standard_unit = w;
    standard_scope = get_sub_scope(standard_unit);
}

// ---------------------------------------------------------------- queries

int is_in_open_scope(NODE* decl)
{
    if (decl == nullptr || decl->decl_scope == nullptr)
        return 0;
    SCOPE* s = decl->decl_scope;
    if (s->flags & SCOPE_OPEN)
        return 1;
    // A closed scope still counts as open while the scope tied to it by assoc_scope is.
    if (s->internal != nullptr && (s->internal->flags & SCOPE_OPEN))
        return 1;
    // Otherwise the scope must be visible from the top, on the chain itself or as the direct assoc
    // of a scope there; longer assoc paths are not followed.
    for (SCOPE* c = top_scope; c != nullptr; c = c->chain)
        if (c == s || c->assoc == s)
            return 1;
    return 0;
}

int search_with(NODE* entity, IDENT* unit)
{
    SCOPE* prev = nullptr;
    for (SCOPE* s = get_sub_scope(entity); s != nullptr; s = s->chain) {
        // Leaves the way back in each visited scope; the links stay set after the return, whatever
        // the result.
        s->back = prev;
        prev = s;
        DSC_UNIT* d = get_dsc_unit(s->owner);
        if (d == nullptr)
            continue;
        // Units are compared by identifier address, among the with clauses of each scope's owner
        // on the way out. Owners without a unit description are passed over.
        for (NODE* w = d->with_unit; w != nullptr; w = w->next)
            if (w->nature == N_WITH_UNIT && w->name == unit)
                return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- stubs

void creat_master_stub_scope()
{
    // The current context is put aside first, so the caller gets it back with unstack_scope.
    switch_scope();
    if (master_stub_scope == nullptr) {
        // As switch_scope left nothing on top, this makes a root too; the stub scope is the one
        // inside it. Later calls reopen that same scope, with the entries it already has.
        creat_scope(nullptr);
        master_stub_scope = top_scope;
    } else {
        top_scope = master_stub_scope;
    }
}

SCOPE* get_master_stub_scope()
{
    return master_stub_scope;
}

// ---------------------------------------------------------------- debugging

void display_current_scope()
{
    if (!fe_parser_debug())
        return;
    if (top_scope == nullptr)
        trace("scope   : no current scope  \n");
    else if (top_scope->owner == nullptr)
        trace("scope   : current scope (NULL:0x%08lx) \n", sid(top_scope));
    else if (top_scope->owner->name == nullptr)
        trace("scope   : current scope (???:0x%08lx) \n", sid(top_scope));
    else
        trace("scope   : current scope (%s) \n", name(top_scope->owner->name));
}

void print_node_in_scope(ARBRE* entry, void*)
{
    NODE* n = reinterpret_cast<PTNODE*>(entry)->node;
    const char* file = (n->fichier != nullptr && n->fichier->name != nullptr)
                           ? name(n->fichier->name) : "---";
    printf(" %-15s %s (%s:%d)\n", node_kind_name(n, "???"), n->name != nullptr ? name(n->name) : "",
           file, pos_line(n->begin));
}

static void dump_entries(SCOPE* s)
{
    parcourt(reinterpret_cast<ARBRE*>(s->first), nullptr, print_node_in_scope);
}

void dump_scope(SCOPE* scope)
{
    if (scope == nullptr) {
        printf("this scope is null\n");
        return;
    }
    printf("scope   : %s 0x%08lx nature: %s\n", scope_owner_name(scope), sid(scope),
           node_kind_name(scope->owner, "???"));
    dump_entries(scope);
    if (scope->assoc != nullptr) {
        printf("scope associe : %s 0x%08lx nature: %s\n", scope_owner_name(scope->assoc),
               sid(scope), node_kind_name(scope->assoc->owner, "???"));
        dump_entries(scope->assoc);
    }
    if (scope->internal != nullptr) {
        printf("scope interne : %s 0x%08lx nature: %s\n", scope_owner_name(scope->internal),
               sid(scope), node_kind_name(scope->internal->owner, "???"));
        // The contents of the internal scope are listed only while it is open.
        if (scope->internal->flags & SCOPE_OPEN)
            dump_entries(scope->internal);
        else
            printf("is closed \n");
    }
}

void copy_in_current_scope(ARBRE* entry, void*)
{
    // Overload mode keeps every declaration of a name and reports no clash with names already
    // present.
    add_in_scope(reinterpret_cast<PTNODE*>(entry)->node, INSERT_OVERLOAD);
}

void copy_scope(SCOPE* scope)
{
    if (scope == nullptr) {
        trace("scope:error copy_scope(null)\n");
        return;
    }
    // Collected first: copying into the scope being read must not revisit.
    std::vector<PTNODE*> entries;
    for (PTNODE* e = scope->first; e != nullptr; e = next_entry(e))
        entries.push_back(e);
    for (PTNODE* e : entries)
        copy_in_current_scope(&e->arbre, nullptr);
}
