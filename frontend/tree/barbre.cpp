// Threaded binary search tree with rebuilds on long searches.
#include "barbre.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static ARBRE* new_arbre(int size)
{
    size_t bytes = size < (int)sizeof(ARBRE) ? sizeof(ARBRE) : (size_t)size;
    ARBRE* n = static_cast<ARBRE*>(malloc(bytes));
    if (n == nullptr) {
        fputs("search tree: memory overflow\n", stderr);
        exit(9);
    }
    memset(n, 0, sizeof(ARBRE));
    n->status = -2;
    return n;
}

static ARBRE* leftmost(ARBRE* t)
{
    while (t->left != nullptr)
        t = t->left;
    return t;
}

static ARBRE* rightmost(ARBRE* t)
{
    while (t->right != nullptr)
        t = t->right;
    return t;
}

// The nodes of a subtree are one run of the list.
static long subtree_size(ARBRE* t)
{
    if (t == nullptr)
        return 0;
    ARBRE* end = rightmost(t);
    long n = 1;
    for (ARBRE* p = leftmost(t); p != end; p = p->list_next)
        n++;
    return n;
}

static ARBRE** slot_of(ARBRE* t, ARBRE** root)
{
    ARBRE* p = t->tree_parent;
    if (p == nullptr)
        return root;
    return p->left == t ? &p->left : &p->right;
}

// Builds a minimal-height tree over the `count` list nodes starting at
// *cursor; indexes lo..hi give the statuses and the middle rule.
static ARBRE* build_balanced(ARBRE** cursor, long lo, long hi)
{
    if (lo > hi)
        return nullptr;
    long mid = lo + (hi - lo) / 2;
    ARBRE* left = build_balanced(cursor, lo, mid - 1);
    ARBRE* node = *cursor;
    *cursor = node->list_next;
    node->status = (int)mid;
    node->left = left;
    if (left != nullptr)
        left->tree_parent = node;
    ARBRE* right = build_balanced(cursor, mid + 1, hi);
    node->right = right;
    if (right != nullptr)
        right->tree_parent = node;
    return node;
}

static void rebuild_subtree(ARBRE** root, ARBRE* top, long size)
{
    ARBRE* parent = top->tree_parent;
    ARBRE** slot = slot_of(top, root);
    ARBRE* cursor = leftmost(top);
    ARBRE* t = build_balanced(&cursor, 0, size - 1);
    *slot = t;
    t->tree_parent = parent;
}

void Equilibre(ARBRE** root, ARBRE* first)
{
    if (root == nullptr || *root == nullptr || first == nullptr)
        return;
    long n = 0;
    for (ARBRE* p = first; p != nullptr; p = p->list_next)
        n++;
    ARBRE* cursor = first;
    ARBRE* t = build_balanced(&cursor, 0, n - 1);
    *root = t;
    t->tree_parent = nullptr;
}

// A descent reached `deep` after too many comparisons. Going up from it,
// rebuild the highest of the first run of ancestors whose heavier side
// holds more than 3/5 of their nodes: a chain rebuilds as a whole, a short
// run hanging under a balanced tree rebuilds alone, and the cost stays in
// proportion to the part rebuilt. (Subtrees where every node keeps that
// balance are at most 29 levels deep below four million nodes.)
static void rebalance(ARBRE** root, ARBRE* deep)
{
    long s = subtree_size(deep);
    ARBRE* cur = deep;
    ARBRE* top = nullptr;
    long top_size = 0;
    while (cur->tree_parent != nullptr) {
        ARBRE* p = cur->tree_parent;
        ARBRE* sib = p->left == cur ? p->right : p->left;
        long ss = subtree_size(sib);
        long sp = s + 1 + ss;
        long heavy = s > ss ? s : ss;
        if (5 * heavy > 3 * sp) {
            top = p;
            top_size = sp;
        } else if (top != nullptr) {
            break;
        }
        cur = p;
        s = sp;
    }
    if (top != nullptr)
        rebuild_subtree(root, top, top_size);
}

ARBRE* insert(ARBRE** root, ARBRE** first, ARBRE** last, void* key, int size, t_cmp_arbre cmp)
{
    if (*root == nullptr) {
        ARBRE* n = new_arbre(size);
        *root = *first = *last = n;
        return n;
    }
    if (cmp(*first, key) < 0) {
        ARBRE* n = new_arbre(size);
        ARBRE* f = *first;
        f->left = n;
        n->tree_parent = f;
        n->list_next = f;
        f->list_prev = n;
        *first = n;
        return n;
    }
    if (cmp(*last, key) > 0) {
        ARBRE* n = new_arbre(size);
        ARBRE* l = *last;
        l->right = n;
        n->tree_parent = l;
        n->list_prev = l;
        l->list_next = n;
        *last = n;
        return n;
    }

    ARBRE* p = *root;
    int count = 0;
    int c;
    for (;;) {
        c = cmp(p, key);
        if (c == 0) {
            if (p->status == -2)
                p->status = -1;
            // A found key far down a degenerate branch rebuilds it too, so
            // that looking names up stays logarithmic.
            if (count > ARBRE_MAX_COMPARE) {
                rebalance(root, p);
                p->status = -1;
            }
            return p;
        }
        count++;
        ARBRE* next = c < 0 ? p->left : p->right;
        if (next == nullptr)
            break;
        p = next;
    }

    ARBRE* n = new_arbre(size);
    n->tree_parent = p;
    if (c < 0) {
        p->left = n;
        n->list_next = p;
        n->list_prev = p->list_prev;
        if (p->list_prev != nullptr)
            p->list_prev->list_next = n;
        else
            *first = n;
        p->list_prev = n;
    } else {
        p->right = n;
        n->list_prev = p;
        n->list_next = p->list_next;
        if (p->list_next != nullptr)
            p->list_next->list_prev = n;
        else
            *last = n;
        p->list_next = n;
    }
    if (count > ARBRE_MAX_COMPARE) {
        rebalance(root, n);
        n->status = -2;
    }
    return n;
}

ARBRE* cherche(ARBRE** root, ARBRE** first, ARBRE** last, t_compar mode, void* key, t_cmp_arbre cmp)
{
    if (root == nullptr || *root == nullptr)
        return nullptr;
    if (cmp(*first, key) < 0)
        return mode == ARBRE_SUCC ? *first : nullptr;
    if (cmp(*last, key) > 0)
        return mode == ARBRE_PRED ? *last : nullptr;

    ARBRE* p = *root;
    ARBRE* found = nullptr;
    int count = 0;
    int c;
    for (;;) {
        c = cmp(p, key);
        if (c == 0) {
            found = p;
            break;
        }
        count++;
        ARBRE* next = c < 0 ? p->left : p->right;
        if (next == nullptr)
            break;
        p = next;
    }

    ARBRE* result;
    if (found != nullptr) {
        // Every equal entry lies below the first one met: the first of the
        // run is the leftmost equal one of its left subtree, or itself.
        result = found;
        for (ARBRE* q = found->left; q != nullptr;) {
            int e = cmp(q, key);
            if (e == 0)
                result = q;
            q = e > 0 ? q->right : q->left;
        }
        while (result->list_prev != nullptr && cmp(result->list_prev, key) == 0)
            result = result->list_prev;
    } else if (mode == ARBRE_PRED) {
        result = c > 0 ? p : p->list_prev;
    } else if (mode == ARBRE_SUCC) {
        result = c < 0 ? p : p->list_next;
    } else {
        result = nullptr;
    }
    if (count > ARBRE_MAX_COMPARE)
        rebalance(root, p);
    return result;
}

void remove_noeud(ARBRE* node, ARBRE** root, ARBRE** first, ARBRE** last)
{
    if (node == nullptr)
        return;
    ARBRE** slot = slot_of(node, root);
    ARBRE* parent = node->tree_parent;
    if (node->left != nullptr) {
        ARBRE* l = node->left;
        *slot = l;
        l->tree_parent = parent;
        if (node->right != nullptr) {
            ARBRE* pred = rightmost(l);
            pred->right = node->right;
            node->right->tree_parent = pred;
        }
    } else if (node->right != nullptr) {
        *slot = node->right;
        node->right->tree_parent = parent;
    } else {
        *slot = nullptr;
    }
    if (node->list_prev != nullptr)
        node->list_prev->list_next = node->list_next;
    else
        *first = node->list_next;
    if (node->list_next != nullptr)
        node->list_next->list_prev = node->list_prev;
    else
        *last = node->list_prev;
    free(node);
}

void remove_ss_arbre(ARBRE* node, ARBRE** root, ARBRE** first, ARBRE** last)
{
    if (node == nullptr)
        return;
    *slot_of(node, root) = nullptr;
    ARBRE* lo = leftmost(node);
    ARBRE* hi = rightmost(node);
    ARBRE* before = lo->list_prev;
    ARBRE* after = hi->list_next;
    if (before != nullptr)
        before->list_next = after;
    else
        *first = after;
    if (after != nullptr)
        after->list_prev = before;
    else
        *last = before;
    for (ARBRE* p = lo; p != after;) {
        ARBRE* next = p->list_next;
        free(p);
        p = next;
    }
}

void parcourt(ARBRE* first, void* ctx, void (*fn)(ARBRE* node, void* ctx))
{
    for (ARBRE* p = first; p != nullptr;) {
        ARBRE* next = p->list_next;
        fn(p, ctx);
        p = next;
    }
}
