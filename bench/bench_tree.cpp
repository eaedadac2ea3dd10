// Benchmark of the node store, list building and the identifier table.
//
//   bench_tree
//
// Allocates and gives back 10^7 nodes (one at a time, and in batches that
// the free list serves again), builds long lists with append_yytype, and
// interns 10^6 identifiers in random and in sorted order, then looks them
// all up again.

#include "noeud.h"
#include "tbsymb.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

int tree_height(ARBRE* t)
{
    int best = 0;
    std::vector<std::pair<ARBRE*, int>> stack;
    if (t != nullptr)
        stack.push_back({t, 1});
    while (!stack.empty()) {
        std::pair<ARBRE*, int> top = stack.back();
        stack.pop_back();
        best = std::max(best, top.second);
        if (top.first->left != nullptr)
            stack.push_back({top.first->left, top.second + 1});
        if (top.first->right != nullptr)
            stack.push_back({top.first->right, top.second + 1});
    }
    return best;
}

void bench_nodes()
{
    const int total = 10000000;
    IDENT* id = symbol("#NODE");

    Clock::time_point t0 = Clock::now();
    for (int i = 0; i < total; ++i) {
        NODE* n = alloc_node(id, 0, nullptr, i & 0xFFFFF, 1, i, 1);
        Xfree_node(&n);
    }
    double one = seconds_since(t0);

    const int batch = 1000000;
    std::vector<NODE*> nodes(batch);
    t0 = Clock::now();
    for (int round = 0; round < total / batch; ++round) {
        for (int i = 0; i < batch; ++i)
            nodes[i] = alloc_node(id, 0, nullptr, i & 0xFFFFF, 1, i, 1);
        for (int i = batch - 1; i >= 0; --i)
            Xfree_node(&nodes[i]);
    }
    double batched = seconds_since(t0);

    printf("nodes: sizeof(NODE) = %zu bytes (header %zu, variant area %zu)\n", sizeof(NODE),
           offsetof(NODE, V), sizeof(((NODE*)nullptr)->V));
    printf("nodes: %d alloc+free one at a time: %.3f s (%.1f ns each)\n", total, one, one * 1e9 / total);
    printf("nodes: %d alloc+free in batches of %d: %.3f s (%.1f ns each), %d nodes from the system\n",
           total, batch, batched, batched * 1e9 / total, nb_noeud);
}

void bench_lists()
{
    IDENT* id = symbol("#LIST");
    for (int n : {100000, 1000000}) {
        Clock::time_point t0 = Clock::now();
        NODE* list = nullptr;
        for (int i = 0; i < n; ++i)
            list = append_yytype(list, alloc_node(id, 0, nullptr, i + 1, 1, i, 1));
        printf("lists: %d appends to one list: %.3f s\n", n, seconds_since(t0));
    }
}

void intern_all(const char* what, const std::vector<std::string>& texts, int relookup)
{
    Clock::time_point t0 = Clock::now();
    std::vector<IDENT*> ids(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        ids[i] = symbol(texts[i].c_str());
        if (relookup > 0 && i >= (size_t)relookup)
            symbol(texts[i - relookup].c_str());
    }
    double in = seconds_since(t0);
    int h_after_intern = tree_height(arbre);
    t0 = Clock::now();
    size_t bad = 0;
    for (size_t i = 0; i < texts.size(); ++i)
        if (symbol(texts[i].c_str()) != ids[i])
            bad++;
    double again = seconds_since(t0);
    printf("idents: %zu %s: intern %.3f s, height %d; look up all again %.3f s, height %d%s\n",
           texts.size(), what, in, h_after_intern, again, tree_height(arbre), bad ? " MISMATCH" : "");
}

void bench_idents()
{
    const int n = 1000000;
    char buf[32];
    std::vector<std::string> random_texts, sorted_texts, sorted_used;
    for (int i = 0; i < n; ++i) {
        snprintf(buf, sizeof buf, "R_%07d", i);
        random_texts.push_back(buf);
        snprintf(buf, sizeof buf, "S_%07d", i);
        sorted_texts.push_back(buf);
        snprintf(buf, sizeof buf, "V_%07d", i);
        sorted_used.push_back(buf);
    }
    std::mt19937 rng(42);
    std::shuffle(random_texts.begin(), random_texts.end(), rng);
    // Sorted names after every name interned so far: each goes to the end.
    intern_all("in sorted order, after the table", sorted_texts, 0);
    intern_all("in random order", random_texts, 0);
    // Sorted names that land inside the table, each used again soon after:
    // every lookup descends the branch the new names build.
    symbol("~END");
    intern_all("in sorted order inside the table, each used again 20 names later", sorted_used, 20);
}

}  // namespace

int main()
{
    bench_nodes();
    bench_lists();
    bench_idents();
    return 0;
}
