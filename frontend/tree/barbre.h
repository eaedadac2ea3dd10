// Ordered container: a binary search tree whose nodes are threaded in key
// order by a doubly linked list. Each stored record begins with an ARBRE
// header; the container allocates the whole record. A long search (more
// than 30 unequal comparisons) rebuilds the tree into a balanced shape.
#ifndef BARBRE_H
#define BARBRE_H

struct ARBRE {
    ARBRE* list_prev;     // previous node in key order
    ARBRE* list_next;     // next node in key order
    ARBRE* left;
    ARBRE* right;
    ARBRE* tree_parent;
    int status;           // -2 created by the last insert, -1 found by insert,
                          // else the node's index after a rebuild
};

// Negative when key sorts before node's key, 0 when equal, positive after.
typedef int (*t_cmp_arbre)(ARBRE* node, void* key);

// Search modes of cherche: exact match, or the neighbour before / after
// the place of a missing key.
enum t_compar { ARBRE_EXACT = 0, ARBRE_PRED = 1, ARBRE_SUCC = 2 };

enum { ARBRE_MAX_COMPARE = 30 };

// The node whose key equals key, or a new node of `size` bytes (header
// first; the bytes after the header are not initialised; status -2).
ARBRE* insert(ARBRE** root, ARBRE** first, ARBRE** last, void* key, int size, t_cmp_arbre cmp);
// Search without insertion; in exact mode the first of several equal keys.
ARBRE* cherche(ARBRE** root, ARBRE** first, ARBRE** last, t_compar mode, void* key, t_cmp_arbre cmp);
// Rebuilds the tree into minimal height; statuses become list indexes.
void Equilibre(ARBRE** root, ARBRE* first);
// Unlinks and frees one node / a whole subtree.
void remove_noeud(ARBRE* node, ARBRE** root, ARBRE** first, ARBRE** last);
void remove_ss_arbre(ARBRE* node, ARBRE** root, ARBRE** first, ARBRE** last);
// Calls fn(node, ctx) from first to the end of the list; fn may free or
// unlink the node it is given.
void parcourt(ARBRE* first, void* ctx, void (*fn)(ARBRE* node, void* ctx));

#endif
