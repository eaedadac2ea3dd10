// Declarative regions: the scope record, the current-scope state, the
// insertion rules, use and use type clauses, search-chain links, the stack
// of suspended contexts and the special scopes (STANDARD, character
// literals, test-script stubs).
#ifndef SCOPE_H
#define SCOPE_H

#include <cstdint>

#include "barbre.h"
#include "noeud.h"

// One entry of a scope tree: the tree header, then the declaration. The
// key is the declaration's IDENT, compared by address; the entry holds it
// too, so that a search reads no declaration on its way.
struct PTNODE {
    ARBRE arbre;
    NODE* node;
    IDENT* key;
};

// Scope flag bits.
enum {
    SCOPE_OPEN = 0x80,       // set at creation, cleared by close_scope
    SCOPE_NO_ADD = 0x40      // closed for additions (no_more_add)
};

// In-scope flag bits of a node header.
enum {
    IN_SCOPE_ENTERED = 1,    // entered in a scope, or used as a package
    IN_SCOPE_OWNER = 2,      // owns a scope
    IN_SCOPE_USE_TYPE = 4,   // named by a use type clause
    IN_SCOPE_LIBRARY = 8     // library unit (set by the unit table)
};

struct SCOPE {
    SCOPE* up;            // scope current when this one was made; NULL: root
    SCOPE* back;          // inner neighbour in the last lookup walk
    SCOPE* chain;         // search-chain successor
    SCOPE* suspended;     // link of the stack of suspended contexts
    PTNODE* root;         // declarations: tree root, first and last entry
    PTNODE* first;
    PTNODE* last;
    NODE* owner;          // declaration owning the region; mmnode for a root
    LSTNODE* uses;        // use clauses, newest first
    LSTNODE* use_types;   // use type clauses, newest first
    unsigned char flags;  // SCOPE_OPEN, SCOPE_NO_ADD
    SCOPE* assoc;         // searched right after this one by tree lookups
    SCOPE* internal;      // the scope whose assoc this one is
    unsigned long changed;   // decl_epoch at the last change of the tree
};

// The hash of a scope and an identifier, for the tables keyed by both;
// its top bits are the best mixed.
inline uint64_t scope_name_hash(const SCOPE* scope, const IDENT* id)
{
    const uint64_t h = ((uint64_t)(uintptr_t)scope >> 4) * 0x9E3779B97F4A7C15ull ^
                       (uint64_t)(uintptr_t)id;
    return h * 0x9E3779B97F4A7C15ull;
}

// Cursor of a tree lookup over homographs.
struct CTX_SEARCH {
    SCOPE* scope;
    PTNODE* entry;
};

enum t_insert_mode : int {
    INSERT_UNIQUE = 0,
    INSERT_REDEFINE = 1,
    INSERT_OVERLOAD = 2,
    INSERT_REPLACE = 3
};

extern SCOPE* top_scope;
extern SCOPE* pending_scope;
extern SCOPE* standard_scope;
extern SCOPE* stack_open_scope;
extern NODE* with_standard_unit;
extern NODE* mmnode;
extern SCOPE* enum_char_scope;
extern SCOPE* master_stub_scope;
extern int use_pending;

// Entry comparisons: 1 when the entry's identifier address is lower than
// the key's, 0 when equal, -1 otherwise; the _diff form never says equal.
int cmp_ptnode(ARBRE* entry, void* key);
int cmp_ptnode_diff(ARBRE* entry, void* key);

// Opening, naming and closing.
void creat_scope(NODE* owner);
void name_scope(NODE* names);
void rename_scope(NODE* names);
void close_scope();
void no_more_add();

// Entering declarations.
void add_in_scope(NODE* decl, t_insert_mode mode);
void add_in_up_scope(NODE* decl, t_insert_mode mode);
void add_in_standard_scope(NODE* decl, t_insert_mode mode);
void add_in_enum_char_scope(NODE* literal);
void add_in_this_scope(NODE* decl, SCOPE* scope);
NODE* patch_in_scope(NODE* decl);
int not_in_scope(NODE* decl);
int not_in_this_scope(NODE* decl, SCOPE* scope);

// Tree lookups (the scope, then its assoc scopes).
NODE* find_in_scope(SCOPE* scope, NODE* name, CTX_SEARCH* cursor);
NODE* find_next_in_scope(SCOPE* scope, NODE* current, CTX_SEARCH* cursor);
NODE* find_next_in_enum_scope(SCOPE* scope, NODE* current, CTX_SEARCH* cursor);
// The same by identifier (the search key itself).
NODE* find_ident_in_scope(SCOPE* scope, IDENT* id, CTX_SEARCH* cursor);
// Whether a tree of `scope` or of the scopes searched after it declares
// `id` (find_ident_in_scope then finds an entry), without reading the entry.
bool scope_declares(SCOPE* scope, IDENT* id);

// Use clauses.
void add_use_in_scope(NODE* name);
void add_use_type_in_scope(NODE* type_mark);
void resolve_use_type();

// The search chain.
void inser_scope(SCOPE* scope);
void inser_all_scope(SCOPE* scope);
void inser_scope_direct(SCOPE* scope);
void assoc_scope(SCOPE* scope, SCOPE* other, int keep_chain);
void link_scope(SCOPE* scope, SCOPE* other);

// Context switching and state.
void switch_scope();
void unstack_scope();
SCOPE* get_top_scope();
void set_top_scope(SCOPE* scope);
SCOPE* get_standard_scope();
SCOPE* get_search_top_scope();
void use_pending_scope(int on);
void set_standard_scope(NODE* standard_unit);
SCOPE* get_enum_char_scope();

// Queries.
int is_in_open_scope(NODE* decl);
int search_with(NODE* entity, IDENT* unit);

// Test-script stubs.
void creat_master_stub_scope();
SCOPE* get_master_stub_scope();

// Debugging and copying.
void display_current_scope();
void dump_scope(SCOPE* scope);
void print_node_in_scope(ARBRE* entry, void* ctx);
void copy_scope(SCOPE* scope);
void copy_in_current_scope(ARBRE* entry, void* ctx);

// Owner's printable name: its text, "(UNKNOW)" without a name, "(NULL)"
// without an owner.
const char* scope_owner_name(const SCOPE* scope);

#endif
