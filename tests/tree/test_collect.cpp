// Node collector: marking depth, release bounds. The statistics sweep over
// an analysed unit is in the syntax tests.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "collect.h"
#include "dump_support.h"
#include "ficio.h"
#include "noeud.h"
#include "tbsymb.h"
#include "tokens.h"

using namespace dumptest;

namespace {

NODE* fresh_node(t_nature k, int line)
{
    NODE* n = alloc_node(nullptr, 0, nullptr, line, 1, 0, 5);
    n->nature = k;
    return n;
}

// An identifier token whose name has been resolved.
NODE* token()
{
    return alloc_node(symbol("Y"), TK_IDENTIFIER, nullptr, 1, 1, 0, 1);
}

}  // namespace

TEST(Collect, NoeudAvantComparesLineThenColumn)
{
    struct Case { int line, col, expect; } cases[] = {
        {5, 10, 0}, {5, 11, 1}, {6, 1, 1}, {5, 9, 0}, {4, 99, 0},
    };
    NODE n;
    memset(static_cast<void*>(&n), 0, sizeof n);
    n.begin = make_position(5, 10, 100);
    for (const Case& c : cases) {
        POSITION p = make_position(c.line, c.col, 0);
        EXPECT_EQ(noeud_avant(&n, &p), c.expect) << c.line << ":" << c.col;
    }
}

TEST(Collect, MarkDepthBoundsRevisits)
{
    NODE* y = fresh_node(N_NULL_STATEMENT, 1);
    NODE* x = fresh_node(N_PARENT, 1);
    x->V.v_parent.expr = y;
    NODE* a = fresh_node(N_ASSIGN, 1);
    a->V.v_assign.variable = x;
    a->V.v_assign.expression = x;
    NODE* b = fresh_node(N_NULL_STATEMENT, 1);
    a->next = b;
    mark_node(a, 1);
    EXPECT_TRUE(a->mark && b->mark && x->mark && y->mark);

    // A node already marked is marked but not descended with depth 1.
    for (NODE* n : {a, b, x, y})
        n->mark = 0;
    x->mark = 1;
    mark_node(a, 1);
    EXPECT_TRUE(a->mark && x->mark);
    EXPECT_FALSE(y->mark);
    mark_node(a, 2);   // a and x are gone through with one less depth each
    EXPECT_FALSE(y->mark);
    mark_node(a, 3);
    EXPECT_TRUE(y->mark);

    // Cycles end: a body and its specification, a chain through `next`,
    // a cell list coming back on itself; depth 0 and below stop.
    NODE* spec = fresh_node(N_SPGM_SPEC, 1);
    NODE* body = fresh_node(N_SPGM_BODY, 1);
    spec->V.v_spgm_spec.body_spgm = body;
    body->V.v_spgm_body.specif = spec;
    NODE* c1 = fresh_node(N_NULL_STATEMENT, 1);
    NODE* c2 = fresh_node(N_NULL_STATEMENT, 1);
    c1->next = c2;
    c2->next = c1;
    body->V.v_spgm_body.statements = c1;
    NODE* ms = fresh_node(N_MULTI_SOL, 1);
    LSTNODE l1{nullptr, ms}, l2{&l1, body};
    l1.next = &l2;
    ms->V.v_multi_sol.list = &l1;
    mark_node(ms, 3);
    EXPECT_TRUE(spec->mark && body->mark && c1->mark && c2->mark);
    mark_node(ms, 0);
    mark_node(ms, -5);

    // A freed node does not keep the mark.
    NODE* f = fresh_node(N_NULL_STATEMENT, 1);
    f->nature = N_FREED;
    mark_node(f, 1);
    EXPECT_FALSE(f->mark);
    c1->next = nullptr;
    c2->next = nullptr;
    for (NODE* n : {a, b, x, y, spec, body, c1, c2, ms, f})
        n->mark = 1;
}

// Every kind goes through the marker table on a zeroed node.
TEST(Collect, EveryKindMarks)
{
    for (int k = 0; k < NB_NATURE; ++k) {
        NODE n;
        memset(static_cast<void*>(&n), 0, sizeof n);
        n.nature = (t_nature)k;
        mark_node(&n, 1);
        EXPECT_EQ((int)n.mark, k == N_FREED ? 0 : 1) << image_nature[k];
    }
    NODE t;
    memset(static_cast<void*>(&t), 0, sizeof t);
    t.nature = N_TYPE;
    for (int tn = 0; tn < NB_TYPE_NATURE; ++tn) {
        t.mark = 0;
        t.V.v_type.type_nature = (unsigned char)tn;
        mark_node(&t, 1);
        EXPECT_TRUE(t.mark);
    }
}

TEST(Collect, ReleaseKeepsMarkedFreshScopedLateAndLastTwo)
{
    NODE* from = fresh_node(N_BLOCK, 10);   // begins 10:1, ends 10:5
    from->mark = 1;
    NODE* loose = fresh_node(N_NULL_STATEMENT, 1);
    NODE* marked = fresh_node(N_NULL_STATEMENT, 2);
    marked->mark = 1;
    NODE* fresh = fresh_node(N_NULL_STATEMENT, 3);
    fresh->fresh = 1;
    NODE* scoped = fresh_node(N_NULL_STATEMENT, 3);
    scoped->in_scope = 1;
    NODE* late = fresh_node(N_NULL_STATEMENT, 50);
    NODE* loose2 = fresh_node(N_NULL_STATEMENT, 4);
    NODE* last1 = fresh_node(N_NULL_STATEMENT, 1);
    NODE* last2 = fresh_node(N_NULL_STATEMENT, 1);
    release(from, 0);
    EXPECT_EQ(loose->nature, N_FREED);
    EXPECT_EQ(loose2->nature, N_FREED);
    for (NODE* kept : {from, marked, fresh, scoped, late, last1, last2})
        EXPECT_NE(kept->nature, N_FREED) << pos_line(kept->begin);
    EXPECT_EQ(marked->alloc_next, fresh);
    scoped->in_scope = 0;
    for (NODE* n : {marked, fresh, scoped, late, last1, last2})
        n->mark = 1;
    release(nullptr, 0);
}

// The sweep of finished statements gives back exactly the resolved
// identifier tokens and written operators that nothing made since the
// boundary, no alternative list and no root reaches.
TEST(Collect, SweepFinishedGivesBackOnlyUnreachedServedNodes)
{
    static SCOPE* const some_scope = reinterpret_cast<SCOPE*>(&cnt_nature);
    struct Case {
        const char* what;
        // Makes the node looked at; may make others and set the roots.
        NODE* (*make)(std::vector<NODE*>& roots);
        bool given_back;
    };
    const Case cases[] = {
        {"resolved token", [](std::vector<NODE*>&) { return token(); }, true},
        {"fresh token",
         [](std::vector<NODE*>&) {
             NODE* t = token();
             t->fresh = 1;
             return t;
         },
         false},
        {"token in a scope",
         [](std::vector<NODE*>&) {
             NODE* t = token();
             t->in_scope = 1;
             return t;
         },
         false},
        {"declared token",
         [](std::vector<NODE*>&) {
             NODE* t = token();
             t->decl_scope = some_scope;
             return t;
         },
         false},
        {"marked token",
         [](std::vector<NODE*>&) {
             NODE* t = token();
             t->mark = 1;
             return t;
         },
         false},
        {"written operator",
         [](std::vector<NODE*>&) {
             NODE* o = fresh_node(N_PLUS, 1);
             o->fresh = 1;
             return o;
         },
         true},
        {"resolved operator", [](std::vector<NODE*>&) { return fresh_node(N_PLUS, 1); }, false},
        {"other kind", [](std::vector<NODE*>&) { return fresh_node(N_REFERENCE, 1); }, false},
        {"token held by a root",
         [](std::vector<NODE*>& roots) {
             NODE* t = token();
             roots.push_back(t);
             return t;
         },
         false},
        {"token in a kept node's variant",
         [](std::vector<NODE*>&) {
             NODE* t = token();
             fresh_node(N_ASSIGN, 1)->V.v_assign.expression = t;
             return t;
         },
         false},
        {"token after a kept node",
         [](std::vector<NODE*>&) {
             NODE* t = token();
             fresh_node(N_NULL_STATEMENT, 1)->next = t;
             return t;
         },
         false},
        {"token whose parent a kept node names",
         [](std::vector<NODE*>&) {
             NODE* o = fresh_node(N_PLUS, 1);
             o->fresh = 1;
             fresh_node(N_INT_VALUE, 1)->parent = o;
             return o;
         },
         false},
        {"token reached only from a given-back operator",
         [](std::vector<NODE*>&) {
             NODE* t = token();
             NODE* o = fresh_node(N_PLUS, 1);
             o->fresh = 1;
             o->V.v_spgm_call.param_association = t;
             return t;
         },
         true},
        {"token reached from an operator a root holds",
         [](std::vector<NODE*>& roots) {
             NODE* t = token();
             NODE* o = fresh_node(N_PLUS, 1);
             o->fresh = 1;
             o->V.v_spgm_call.param_association = t;
             roots.push_back(o);
             return t;
         },
         false},
        {"token named only past the end of a smaller node",
         [](std::vector<NODE*>&) {
             NODE* t = token();
             // b right after a in memory, b given back still naming t.
             NODE *a, *b;
             do {
                 a = alloc_node_room(sizeof(t_param_assoc), nullptr, 0, nullptr, 1, 1, 0, 1);
                 b = alloc_node_room(sizeof(t_param_assoc), nullptr, 0, nullptr, 1, 1, 0, 1);
             } while (b <= a || (char*)b - (char*)a > (long)sizeof(NODE));
             a->nature = N_PARAM_ASSOC;
             b->nature = N_PARAM_ASSOC;
             b->parent = t;
             b->V.v_param_assoc.param_value = t;
             NODE* p = b;
             Xfree_node(&p);
             return t;
         },
         true},
        {"token in an alternative list",
         [](std::vector<NODE*>&) {
             NODE* t = token();
             NODE* m = fresh_node(N_MULTI_SOL, 1);
             static LSTNODE second = {nullptr, nullptr};
             static LSTNODE first = {&second, nullptr};
             second.node = t;
             first.node = fresh_node(N_REFERENCE, 1);
             m->V.v_multi_sol.list = &first;
             m->V.v_multi_sol.tail = &second;
             m->V.v_multi_sol.count = 2;
             return t;
         },
         false},
    };
    for (const Case& c : cases) {
        chain_watch = last_alloc;
        std::vector<NODE*> roots;
        NODE* n = c.make(roots);
        sweep_finished(roots.data(), (long)roots.size());
        EXPECT_EQ(n->nature == N_FREED, c.given_back) << c.what;
        EXPECT_EQ(chain_watch, last_alloc) << c.what;
    }
}

// Sweeps of very different sizes in turn: after a large one the candidate
// tables are smaller again, and each sweep still keeps exactly what its
// roots reach.
TEST(Collect, SweepsOfDifferentSizesKeepWhatTheirRootsReach)
{
    const int sizes[] = {20000, 3, 1, 5000, 2, 40000, 7};
    for (int size : sizes) {
        SCOPED_TRACE(size);
        chain_watch = last_alloc;
        std::vector<NODE*> made, roots;
        for (int i = 0; i < size; ++i) {
            made.push_back(token());
            if (i % 3 == 0)
                roots.push_back(made.back());
        }
        sweep_finished(roots.data(), (long)roots.size());
        int wrong = 0;
        for (int i = 0; i < size; ++i)
            wrong += (made[(size_t)i]->nature == N_FREED) != (i % 3 != 0);
        EXPECT_EQ(wrong, 0);
        for (NODE* r : roots) {
            NODE* p = r;
            Xfree_node(&p);
        }
    }
}

// A token that a kept node of each size names in one of its words: every
// link word keeps it, up to the last word of the node's size; a word that
// holds no link (the file) does not.
TEST(Collect, SweepReadsEveryLinkWordOfEachNodeSize)
{
    const size_t W = sizeof(void*);
    const size_t variant = offsetof(NODE, V) / W;
    struct Size {
        const char* what;
        size_t room;
    } sizes[] = {
        {"smallest", sized_node_bytes[0] - offsetof(NODE, V)},
        {"middle", sized_node_bytes[1] - offsetof(NODE, V)},
        {"whole", sizeof(NODE::V)},
    };
    for (const Size& z : sizes) {
        const size_t last = variant + z.room / W - 1;
        struct Case {
            size_t word;
            bool kept;
        } cases[] = {
            {offsetof(NODE, next) / W, true},      {offsetof(NODE, parent) / W, true},
            {offsetof(NODE, node_type) / W, true}, {variant, true},
            {last, true},                          {offsetof(NODE, fichier) / W, false},
        };
        for (const Case& c : cases) {
            chain_watch = last_alloc;
            NODE* keeper = alloc_node_room(z.room, nullptr, 0, nullptr, 1, 1, 0, 1);
            keeper->nature = N_NULL_STATEMENT;
            ASSERT_EQ(node_bytes(keeper), offsetof(NODE, V) + z.room) << z.what;
            NODE* t = token();
            void* held = t;
            char* at = reinterpret_cast<char*>(keeper) + c.word * W;
            std::memcpy(at, &held, W);
            sweep_finished(nullptr, 0);
            EXPECT_EQ(t->nature != N_FREED, c.kept) << z.what << " word " << c.word;
            held = nullptr;
            std::memcpy(at, &held, W);
            NODE* p = keeper;
            Xfree_node(&p);
            if (t->nature != N_FREED) {
                p = t;
                Xfree_node(&p);
            }
        }
    }
}

// Only the nodes made since the boundary are looked at, and the parser's
// debug switch turns the sweep off.
TEST(Collect, SweepFinishedKeepsNodesBeforeItsBoundaryAndUnderDebug)
{
    NODE* before = token();
    chain_watch = last_alloc;
    NODE* after = token();
    parser_debug = 1;
    sweep_finished(nullptr, 0);
    parser_debug = 0;
    EXPECT_EQ(after->nature, N_LEXICAL);
    // The boundary left where it was follows a node given back to its
    // predecessor.
    chain_watch = after;
    NODE* p = after;
    Xfree_node(&p);
    EXPECT_EQ(chain_watch, before);
    NODE* late = token();
    sweep_finished(nullptr, 0);
    EXPECT_EQ(before->nature, N_LEXICAL);
    EXPECT_EQ(late->nature, N_FREED);
}
