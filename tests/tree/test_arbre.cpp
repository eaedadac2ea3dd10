// Threaded search tree: insertion, search, neighbours, rebuilds, removal
// and iteration, checked against the tree's invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "barbre.h"

namespace {

struct Item {
    ARBRE hdr;
    int key;
};

long g_compares = 0;
bool g_never_equal = false;
bool g_equal_left = false;

int cmp_item(ARBRE* node, void* key)
{
    ++g_compares;
    int k = *static_cast<int*>(key);
    int v = reinterpret_cast<Item*>(node)->key;
    if (k < v)
        return -1;
    if (k > v)
        return 1;
    if (g_never_equal)
        return g_equal_left ? -1 : 1;   // equal keys pile up before or after each other
    return 0;
}

struct Tree {
    ARBRE* root = nullptr;
    ARBRE* first = nullptr;
    ARBRE* last = nullptr;

    Item* put(int key)
    {
        ARBRE* n = insert(&root, &first, &last, &key, sizeof(Item), cmp_item);
        if (n->status == -2)
            reinterpret_cast<Item*>(n)->key = key;
        return reinterpret_cast<Item*>(n);
    }
    Item* find(int key, t_compar mode = ARBRE_EXACT)
    {
        return reinterpret_cast<Item*>(cherche(&root, &first, &last, mode, &key, cmp_item));
    }
    ~Tree()
    {
        for (ARBRE* p = first; p != nullptr;) {
            ARBRE* next = p->list_next;
            free(p);
            p = next;
        }
    }
};

int height(ARBRE* t)
{
    // Iterative, so that a 100,000-node chain does not overflow the stack.
    int best = 0;
    std::vector<std::pair<ARBRE*, int>> stack;
    if (t != nullptr)
        stack.push_back({t, 1});
    while (!stack.empty()) {
        auto [n, d] = stack.back();
        stack.pop_back();
        best = std::max(best, d);
        if (n->left != nullptr)
            stack.push_back({n->left, d + 1});
        if (n->right != nullptr)
            stack.push_back({n->right, d + 1});
    }
    return best;
}

// In-order sequence equals the list, parent links are right, ends match.
void check_invariants(const Tree& t)
{
    std::vector<ARBRE*> inorder;
    std::vector<ARBRE*> stack;
    ARBRE* cur = t.root;
    while (cur != nullptr || !stack.empty()) {
        while (cur != nullptr) {
            if (cur->left != nullptr) {
                ASSERT_EQ(cur->left->tree_parent, cur);
            }
            if (cur->right != nullptr) {
                ASSERT_EQ(cur->right->tree_parent, cur);
            }
            stack.push_back(cur);
            cur = cur->left;
        }
        cur = stack.back();
        stack.pop_back();
        inorder.push_back(cur);
        cur = cur->right;
    }
    if (t.root != nullptr) {
        ASSERT_EQ(t.root->tree_parent, nullptr);
    }
    std::vector<ARBRE*> list;
    ARBRE* prev = nullptr;
    for (ARBRE* p = t.first; p != nullptr; p = p->list_next) {
        ASSERT_EQ(p->list_prev, prev);
        list.push_back(p);
        prev = p;
    }
    ASSERT_EQ(prev, t.last);
    ASSERT_EQ(inorder, list);
    for (size_t i = 1; i < list.size(); ++i) {
        ASSERT_LE(reinterpret_cast<Item*>(list[i - 1])->key, reinterpret_cast<Item*>(list[i])->key);
    }
}

TEST(Arbre, InsertIntoEmptyAndFindExisting)
{
    Tree t;
    Item* a = t.put(5);
    EXPECT_EQ(t.root, &a->hdr);
    EXPECT_EQ(t.first, &a->hdr);
    EXPECT_EQ(t.last, &a->hdr);
    EXPECT_EQ(a->hdr.status, -2);

    Item* b = t.put(5);
    EXPECT_EQ(b, a);
    EXPECT_EQ(a->hdr.status, -1);
    EXPECT_EQ(t.first, t.last);

    for (int k : {3, 8, 1, 4, 9, 7})
        EXPECT_EQ(t.put(k)->hdr.status, -2);
    EXPECT_EQ(t.put(4)->hdr.status, -1);
    check_invariants(t);
    EXPECT_EQ(t.find(7)->key, 7);
    EXPECT_EQ(t.find(6), nullptr);
    EXPECT_EQ(t.find(0), nullptr);
    EXPECT_EQ(t.find(10), nullptr);
}

TEST(Arbre, AscendingKeysChainThenFirstLongSearchRebuilds)
{
    Tree t;
    std::vector<ARBRE*> nodes;
    for (int k = 0; k < 1000; ++k)
        nodes.push_back(&t.put(k)->hdr);
    EXPECT_EQ(height(t.root), 1000);   // every key went to the end

    EXPECT_EQ(t.find(20)->key, 20);    // short search: no rebuild
    EXPECT_EQ(height(t.root), 1000);

    EXPECT_EQ(t.find(500)->key, 500);  // 500 comparisons
    EXPECT_EQ(height(t.root), 10);
    check_invariants(t);
    int i = 0;
    for (ARBRE* p = t.first; p != nullptr; p = p->list_next, ++i) {
        EXPECT_EQ(p, nodes[i]);            // nodes never move
        EXPECT_EQ(p->status, i);           // statuses are list indexes
    }
}

TEST(Arbre, LongInsertionRebuildsAndNewNodeKeepsMinusTwo)
{
    Tree t;
    // Descending keys from the middle build a chain of left children that
    // insertions have to walk down.
    for (int k = 100; k > 50; --k)
        t.put(k * 2);
    t.put(1000);
    Item* n = t.put(103);   // descends the chain
    EXPECT_EQ(n->hdr.status, -2);
    EXPECT_LE(height(t.root), 7);
    check_invariants(t);
}

TEST(Arbre, ComparisonThatNeverAnswersEqual)
{
    Tree t;
    g_never_equal = true;
    Item* a = t.put(1);
    Item* b = t.put(1);
    Item* c = t.put(1);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(t.find(1), nullptr);
    g_never_equal = false;
    check_invariants(t);
    // Equal keys are adjacent; an exact search gives the first in list order.
    EXPECT_EQ(t.find(1), a);
}

// A long run of equal keys, each entered before its equals (as overloads
// are) or after them, among other keys, the tree then rebuilt: an exact
// search gives the first of the run in list order with about as many
// comparisons as the tree is high.
TEST(Arbre, ExactSearchFindsTheFirstOfALongRunAtOnce)
{
    for (int equal_goes_left : {1, 0}) {
        SCOPED_TRACE(equal_goes_left);
        Tree t;
        std::vector<Item*> run;
        for (int i = 0; i < 5000; ++i) {
            t.put(2 * i + 1);
            g_never_equal = true;
            g_equal_left = equal_goes_left != 0;
            run.push_back(t.put(5000));
            g_never_equal = g_equal_left = false;
        }
        Equilibre(&t.root, t.first);
        check_invariants(t);
        ASSERT_LE(height(t.root), 14);
        Item* first = run.front();
        for (Item* n : run)
            if (equal_goes_left)
                first = n;
        for (int round = 0; round < 2; ++round) {
            g_compares = 0;
            EXPECT_EQ(t.find(5000), first);
            EXPECT_LE(g_compares, 2 * height(t.root) + 4);
        }
        EXPECT_EQ(t.find(5001), t.find(5001, ARBRE_EXACT));
        EXPECT_EQ(t.find(4999)->key, 4999);
    }
}

TEST(Arbre, NeighbourModes)
{
    Tree t;
    for (int k : {20, 10, 30, 40})
        t.put(k);
    struct Case {
        int key;
        t_compar mode;
        int expected;   // -1: none
    } cases[] = {
        {25, ARBRE_PRED, 20}, {25, ARBRE_SUCC, 30}, {25, ARBRE_EXACT, -1},
        {15, ARBRE_PRED, 10}, {15, ARBRE_SUCC, 20},
        {5, ARBRE_PRED, -1}, {5, ARBRE_SUCC, 10},
        {45, ARBRE_PRED, 40}, {45, ARBRE_SUCC, -1},
        {30, ARBRE_PRED, 30}, {30, ARBRE_SUCC, 30},
    };
    for (const Case& c : cases) {
        Item* r = t.find(c.key, c.mode);
        SCOPED_TRACE(c.key);
        SCOPED_TRACE((int)c.mode);
        if (c.expected < 0) {
            EXPECT_EQ(r, nullptr);
        } else {
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->key, c.expected);
        }
    }
    Tree empty;
    EXPECT_EQ(empty.find(1, ARBRE_SUCC), nullptr);
}

TEST(Arbre, RandomKeysStayBalancedEnough)
{
    Tree t;
    std::mt19937 rng(7);
    std::vector<int> keys(20000);
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = (int)i;
    std::shuffle(keys.begin(), keys.end(), rng);
    for (int k : keys)
        t.put(k);
    check_invariants(t);
    for (int k : keys)
        ASSERT_EQ(t.find(k)->key, k);
    EXPECT_LE(height(t.root), 40);
}

// Keys arriving in order, each looked up again a little later (names
// declared then used): lookups must not keep walking a chain.
TEST(Arbre, SortedArrivalWithLookupsStaysLogarithmic)
{
    Tree t;
    const int n = 100000;
    g_compares = 0;
    for (int k = 0; k < n; ++k) {
        t.put(k);
        if (k >= 40) {
            ASSERT_EQ(t.put(k - 40)->key, k - 40);   // found: status -1
        }
    }
    long per_op = g_compares / (2L * n);
    EXPECT_LT(per_op, 60) << g_compares;
    EXPECT_LE(height(t.root), 60);
    check_invariants(t);
    // Every node is still found, and no insertion duplicated a key.
    long count = 0;
    for (ARBRE* p = t.first; p != nullptr; p = p->list_next)
        count++;
    EXPECT_EQ(count, n);
}

TEST(Arbre, RemoveNodeAndSubtree)
{
    Tree t;
    for (int k : {50, 30, 70, 20, 40, 60, 80, 35, 45, 65})
        t.put(k);
    check_invariants(t);
    remove_noeud(&t.find(30)->hdr, &t.root, &t.first, &t.last);   // two children
    check_invariants(t);
    EXPECT_EQ(t.find(30), nullptr);
    remove_noeud(&t.find(60)->hdr, &t.root, &t.first, &t.last);   // right child only
    check_invariants(t);
    remove_noeud(&t.find(20)->hdr, &t.root, &t.first, &t.last);   // first, a leaf
    check_invariants(t);
    EXPECT_EQ(reinterpret_cast<Item*>(t.first)->key, 35);

    Item* seventy = t.find(70);
    remove_ss_arbre(&seventy->hdr, &t.root, &t.first, &t.last);
    check_invariants(t);
    EXPECT_EQ(reinterpret_cast<Item*>(t.last)->key, 50);
    for (int k : {65, 70, 80})
        EXPECT_EQ(t.find(k), nullptr);

    remove_ss_arbre(t.root, &t.root, &t.first, &t.last);
    EXPECT_EQ(t.root, nullptr);
    EXPECT_EQ(t.first, nullptr);
    EXPECT_EQ(t.last, nullptr);
    remove_ss_arbre(nullptr, &t.root, &t.first, &t.last);
}

void count_and_free(ARBRE* node, void* ctx)
{
    ++*static_cast<int*>(ctx);
    free(node);
}

TEST(Arbre, ParcourtVisitsInOrderAndAllowsFreeing)
{
    int calls = 0;
    parcourt(nullptr, &calls, count_and_free);
    EXPECT_EQ(calls, 0);

    ARBRE* root = nullptr;
    ARBRE* first = nullptr;
    ARBRE* last = nullptr;
    for (int k : {3, 1, 2}) {
        ARBRE* n = insert(&root, &first, &last, &k, sizeof(Item), cmp_item);
        reinterpret_cast<Item*>(n)->key = k;
    }
    std::vector<int> seen;
    parcourt(first, &seen, [](ARBRE* n, void* ctx) {
        static_cast<std::vector<int>*>(ctx)->push_back(reinterpret_cast<Item*>(n)->key);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    parcourt(first, &calls, count_and_free);
    EXPECT_EQ(calls, 3);
}

TEST(Arbre, EquilibreIgnoresEmptyTrees)
{
    ARBRE* root = nullptr;
    Equilibre(nullptr, nullptr);
    Equilibre(&root, nullptr);
    EXPECT_EQ(root, nullptr);
}

}  // namespace
