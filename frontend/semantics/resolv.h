// Reading a name from a candidate declaration: the steps of one reading,
// the accumulator of a search's solutions, and the reference chains that
// recorded solutions become.
//
// A reading goes through units, packages, bodies, blocks and loops
// (expanded names), record components, calls with and without arguments,
// indexing, slices, conversions, implicit and explicit dereference, entry
// families, access-to-subprogram calls and attributes.
#ifndef RESOLV_H
#define RESOLV_H

#include "lookup.h"
#include "noeud.h"

struct SCOPE;

// MATCH flags: check_matched has run on the step; the step's args, or its
// family index, stand alone in its reference node (the rest of the name
// after that aggregate is no part of the node).
enum { MATCH_DONE = 0x80, MATCH_ARGS_ALONE = 0x40, MATCH_FAMILY_ALONE = 0x20 };

// One step of a reading; lives in the frame of the step that made it.
struct MATCH {
    MATCH* prev;
    MATCH* next;
    NODE* component;    // the name component; NULL for an implicit step
    NODE* declaration;
    NODE* entity;       // what the next component is read from
    NODE* family;
    t_nature kind;
    SCOPE* scope;       // where the declaration was found
    NODE* args;
    NODE* association;
    unsigned char flags;
};

// The solutions of one search.
struct STR_SOL {
    NODE* solution;     // NULL, one node, or an N_MULTI_SOL
    int stop_value;
    int stop_flag;
    t_what what;
    int stamp;          // this search's own number (see search_stamp)
};

// Set when a reading meets a test-script initial-value designation or the
// implicit index object; reset by the test-script entries.
extern int with_init;
extern int with_tab_idx;

int affine_uniq(NODE* rest, int direct, MATCH* step, MATCH* first, NODE* expected,
                STR_SOL* acc, t_ref_mode mode, NODE* current_type, int* not_found, int note);
void check_matched(NODE* name, int direct, MATCH* step, MATCH* first);
int make_sol(MATCH* step, STR_SOL* acc, t_ref_mode mode, NODE* current_type, int note,
             NODE* expected);
void constr_sol(MATCH* step, STR_SOL* acc, NODE* current_type, int note);
void set_sol(MATCH* step, STR_SOL* acc);
void add_sol(NODE* solution, STR_SOL* acc, int note);
int matching_spgm(NODE* candidate, NODE* profile);
int down_open(NODE* rest, int direct, MATCH* step, MATCH* first, NODE* expected, STR_SOL* acc,
              t_ref_mode mode, int* not_found);
int cond_down_open(NODE* component);
NODE* nodesuiv(NODE* component);
void conv_spgm_call(NODE* solution);
// 1 when the arguments fit the indexes of the array type (access types
// followed); each argument resolved against its index type.
int controle_array(NODE* arguments, NODE* array_type);
// The aggregate, or a copy whose ambiguous arguments are narrowed to their
// index types.
NODE* check_array_index(NODE* aggregate, NODE* array_type);
// 1 when both reference chains denote the same object (statically equal
// indexes included).
int reference_same_object(NODE* left, NODE* right);

// Whether a node is a selector: an N_STRING_VALUE, or a token that is an
// identifier, character literal, string literal or Ada 95-only word.
int is_selector(NODE* component);

// Search stamps. Each search has its own number; a stamp written while an
// enclosing search is running is undone when the inner search ends, so the
// enclosing search neither skips nor repeats interpretations.
int search_stamp_of(NODE* decl);
void search_stamp(NODE* decl, int stamp);
// Whether the kind carries a stamp word.
int has_search_stamp(const NODE* decl);
// False when `decl` surely does not bear the running search's number
// `stamp` (search_stamp_of then gives another number), without reading it.
bool may_bear_stamp(const NODE* decl, int stamp);

// Opens / closes a search: the new search's number, and the end of it.
int begin_search();
void end_search();

#endif
