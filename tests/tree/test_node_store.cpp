// Node store: allocation, giving back and reuse, the allocation chain,
// list building with its chain check, copies, completion in place,
// parents and name ends.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "noeud.h"
#include "tbsymb.h"

namespace {

NODE* tok(int line = 1, int col = 1, int len = 1)
{
    return alloc_node(symbol("X"), 0, nullptr, line, col, 0, len);
}

// The allocation chain holds exactly the nodes in use, linked both ways.
bool chain_consistent()
{
    // Walks forward while checking the back links: prev is the node just visited, so a node
    // unlinked on one side only is caught at its neighbour.
    NODE* prev = nullptr;
    for (NODE* n = first_liberable; n != nullptr; n = n->alloc_next) {
        if (n->alloc_prev != prev || n->nature == N_FREED)
            return false;
        prev = n;
    }
    // The walk must also end on last_alloc. With an empty chain both are null, which counts as
    // consistent.
    return prev == last_alloc;
}

// Searches by address from the head rather than reading x's own links, so it gives a true answer
// for a node that was given back too.
bool on_alloc_chain(NODE* x)
{
    for (NODE* n = first_liberable; n != nullptr; n = n->alloc_next)
        if (n == x)
            return true;
    return false;
}

std::vector<NODE*> chain_of(NODE* list)
{
    std::vector<NODE*> out;
    // The bound makes a looping list come back as an overlong vector that fails the comparison
    // instead of hanging. Lists longer than 100000 nodes are cut short here, so they have to be
    // walked directly.
    for (NODE* n = list; n != nullptr && out.size() < 100000; n = n->next)
        out.push_back(n);
    return out;
}

// Node i begins on line i + 1. The nodes are added to whatever the vector already holds, and n = 0
// returns null. The vector is an independent record of the expected order, which the callers edit
// alongside the links.
NODE* make_list(int n, std::vector<NODE*>* nodes)
{
    NODE* list = nullptr;
    for (int i = 0; i < n; ++i) {
        NODE* x = tok(i + 1);
        nodes->push_back(x);
        // The first append has a null list and returns x as the head; later ones return the same
        // head, so reassigning list is harmless.
        list = append_yytype(list, x);
    }
    return list;
}

TEST(NodeStore, AllocatesTokenNodes)
{
    IDENT* id = symbol("TOKEN");
    int allocs = nb_alloc;
    NODE* n = alloc_node(id, 42, nullptr, 3, 7, 41, 5);
    EXPECT_EQ(nb_alloc, allocs + 1);
    EXPECT_EQ(n->nature, N_LEXICAL);
    EXPECT_EQ(n->name, id);
    EXPECT_EQ(n->V.v_lexical.token, 42);
    EXPECT_EQ(n->begin.line_col, (3u << 12) | 7u);
    EXPECT_EQ(n->begin.offset, 41);
    // The end is inclusive: length 5 from column 7 ends at 7 + 5 - 1 = 11, and from offset 41 at
    // 45.
    EXPECT_EQ(n->end.line_col, (3u << 12) | 11u);
    EXPECT_EQ(n->end.offset, 45);
    EXPECT_EQ(n->next, nullptr);
    EXPECT_EQ(n->parent, nullptr);
    EXPECT_EQ(n->node_type, nullptr);
    EXPECT_EQ(n->in_scope, 0u);
    EXPECT_EQ(n->note, 0u);
    EXPECT_EQ(last_alloc, n);
    EXPECT_TRUE(chain_consistent());

    // The generic nesting depth is recorded on 14 bits.
    generic_level = 16385;
    // The depth is read from the global at allocation. 16385 is 16384 + 1, so 14 bits keep only
    // the 1.
    NODE* g = alloc_node(id, 0, nullptr, 1, 1, 0, 1);
    // The global goes back to 0 before further nodes are made, or they would record this depth as
    // well.
    generic_level = 0;
    EXPECT_EQ(g->generic_level, 1u);

    // Length 0: the end lies one column and one offset before the begin.
    NODE* z = alloc_node(id, 0, nullptr, 2, 5, 10, 0);
    EXPECT_EQ(pos_col(z->end), 4);
    EXPECT_EQ(z->end.offset, 9);
}

TEST(NodeStore, GivenBackNodeIsReusedReset)
{
    NODE* a = tok();
    NODE* b = tok();
    // Xfree_node clears the pointer it is handed, so a second copy of the address is needed to
    // look at the node afterwards.
    NODE* keep = a;
    // The note, the nature and a pointer in V are dirtied so that the checks after reuse can tell
    // a reset node from one merely handed out again.
    a->note = 7;
    a->V.v_if.condition = b;
    a->nature = N_IF;
    int systems = nb_noeud;
    Xfree_node(&a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(keep->nature, N_FREED);
    // The free list works as a stack: the node given back last is its head, and the next
    // allocation of that size takes it.
    EXPECT_EQ(reserve, keep);
    EXPECT_FALSE(on_alloc_chain(keep));
    EXPECT_TRUE(chain_consistent());

    NODE* c = tok(9, 9);
    EXPECT_EQ(c, keep);
    // nb_noeud stays the same when a node comes from the free list, whereas nb_alloc counts the
    // allocation itself.
    EXPECT_EQ(nb_noeud, systems);
    // A reused node joins the end of the allocation chain, not its former place, so chain order is
    // the order of the latest allocations.
    EXPECT_EQ(last_alloc, c);
    EXPECT_EQ(c->nature, N_LEXICAL);
    EXPECT_EQ(c->note, 0u);
    EXPECT_EQ(c->V.words[1], nullptr);
    EXPECT_EQ(pos_line(c->begin), 9);
    EXPECT_TRUE(chain_consistent());

    // Giving back a node in the middle and the newest one keeps the chain.
    NODE* m1 = tok();
    NODE* m2 = tok();
    NODE* m3 = tok();
    NODE* p = m2;
    Xfree_node(&p);
    // Neighbours are joined over the gap in both directions; changing only one link would break
    // either the forward walk or a later removal.
    EXPECT_EQ(m1->alloc_next, m3);
    EXPECT_EQ(m3->alloc_prev, m1);
    NODE* newest = last_alloc;
    NODE* before = newest->alloc_prev;
    // Removing the tail has no right neighbour to relink, so last_alloc itself must step back,
    // here from m3 to m1.
    Xfree_node(&newest);
    EXPECT_EQ(last_alloc, before);
    EXPECT_TRUE(chain_consistent());
    (void)b;
}

TEST(NodeStore, NodeInScopeIsKept)
{
    NODE* n = alloc_node(symbol("KEPT"), 0, nullptr, 4, 2, 0, 4);
    // A nonzero in_scope means that a scope still refers to the node; giving it back would leave
    // that reference pointing at reusable storage.
    n->in_scope = 1;
    NODE* p = n;
    testing::internal::CaptureStderr();
    Xfree_node(&p);
    std::string err = testing::internal::GetCapturedStderr();
    // The text is compared exactly: nature, line and column, then -- in place of the file the node
    // does not have.
    EXPECT_EQ(err, "erreur liberation d'un noeud en scope  N_LEXICAL (4/2: --) 'KEPT [1]'\n");
    // On refusal the caller's pointer is left set, unlike the successful case where it becomes
    // null.
    EXPECT_EQ(p, n);
    EXPECT_EQ(n->nature, N_LEXICAL);
    EXPECT_TRUE(on_alloc_chain(n));

    NODE* none = nullptr;
    // A null node and a null address of a pointer are both accepted and do nothing.
    Xfree_node(&none);
    Xfree_node(nullptr);
}

TEST(NodeStore, GivingBackTwiceDoesNotHandOutTwice)
{
    NODE* n = tok();
    // The first call clears n, so the second one needs its own pointer to the same node.
    NODE* alias = n;
    Xfree_node(&n);
    NODE* head = reserve;
    Xfree_node(&alias);            // already free
    EXPECT_EQ(alias, nullptr);
    EXPECT_EQ(reserve, head);
    // Pushing the node a second time would link it to itself, and the two allocations below would
    // both return it.
    EXPECT_NE(head->next, head);
    NODE* a = tok();
    NODE* b = tok();
    EXPECT_NE(a, b);
    EXPECT_TRUE(chain_consistent());
}

TEST(NodeStore, AppendBuildsListsInOrder)
{
    NODE* a = tok();
    NODE* b = tok();
    NODE* c = tok();
    // With an empty list the item becomes the head; with an empty item the list is returned
    // unchanged; with both empty the result is null.
    EXPECT_EQ(append_yytype(nullptr, a), a);
    EXPECT_EQ(append_yytype(a, nullptr), a);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(append_yytype(nullptr, nullptr), nullptr);

    NODE* d = tok();
    b->next = c;                   // item brings its own chain
    EXPECT_EQ(append_yytype(a, b), a);
    // After b brought c along, the last node is c. Treating b as the tail would overwrite b->next
    // and lose c.
    EXPECT_EQ(append_yytype(a, d), a);
    EXPECT_EQ(chain_of(a), (std::vector<NODE*>{a, b, c, d}));
}

// Links are edited by hand between appends, so anything append_yytype remembers about a list's
// last node can be out of date. The vector is edited in step and gives the expected chain after
// each change.
TEST(NodeStore, LongListsKeepTheirOrderWhenChangedBetweenAppends)
{
    std::vector<NODE*> nodes;
    NODE* list = make_list(40, &nodes);
    ASSERT_EQ(chain_of(list), nodes);

    // Linked after the last node by hand: the next append goes after it.
    NODE* extra = tok();
    nodes.back()->next = extra;
    nodes.push_back(extra);
    NODE* x = tok();
    append_yytype(list, x);
    nodes.push_back(x);
    EXPECT_EQ(chain_of(list), nodes);

    // The last node unchained and given back.
    NODE* last = nodes.back();
    nodes.pop_back();
    // The link is cleared before the node is given back; a freed node still reachable from the
    // list would end the program at the next append.
    nodes.back()->next = nullptr;
    Xfree_node(&last);
    NODE* y = tok();                // reuses the given-back node
    // y has the address of the former last node but is not linked yet. Recognising the tail by
    // address alone would take y for the end of the list and hang it on itself.
    append_yytype(list, y);
    nodes.push_back(y);
    EXPECT_EQ(chain_of(list), nodes);

    // The list cut in the middle: appending goes after the cut.
    nodes[20]->next = nullptr;
    // Indices 0 to 20 remain, 21 nodes; the other nodes stay allocated but can no longer be
    // reached from the head.
    nodes.resize(21);
    NODE* v = tok();
    append_yytype(list, v);
    nodes.push_back(v);
    EXPECT_EQ(chain_of(list), nodes);

    // Relinked in the middle to another chain: appending goes after it.
    std::vector<NODE*> spur;
    // Building this list runs append_yytype on a different head, so the first list is also no
    // longer the one worked on last.
    NODE* s = make_list(3, &spur);
    nodes[10]->next = s;
    nodes.resize(11);
    // The expected chain is now nodes 0 to 10 followed by the three of the spur, and u becomes the
    // fifteenth.
    nodes.insert(nodes.end(), spur.begin(), spur.end());
    NODE* u = tok();
    append_yytype(list, u);
    nodes.push_back(u);
    EXPECT_EQ(chain_of(list), nodes);

    // The list cut after its head: appending goes after the head.
    list->next = nullptr;
    NODE* z = tok();
    append_yytype(list, z);
    EXPECT_EQ(chain_of(list), (std::vector<NODE*>{list, z}));

    // A list head reused as the head of another list.
    std::vector<NODE*> other;
    NODE* l2 = make_list(30, &other);
    NODE* h = l2;
    NODE* rest = h->next;
    h->next = nullptr;
    NODE* w = tok();
    // h is still the address under which the 30-node list was built. Going by the head alone would
    // append w to the old tail, and rest would then count 30 nodes instead of 29.
    append_yytype(h, w);
    EXPECT_EQ(chain_of(h), (std::vector<NODE*>{h, w}));
    EXPECT_EQ(chain_of(rest).size(), 29u);
}

// Lists of thousands of nodes: every node stays a member of the remembered
// list however large the member set grew, so that a cut anywhere is seen.
TEST(NodeStore, VeryLongListsSeeACutAnywhere)
{
    struct Row {
        int length;
        int cut_after;   // index of the node whose link is cleared
    };
    // The lengths and cuts cover both ends: a cut after index 0 leaves just the head, and 4998 of
    // 5000 drops a single node.
    const Row rows[] = {
        {600, 1},    {1100, 1},   {2100, 1},    {3000, 1500}, {5000, 0},
        {5000, 777}, {5000, 4998}, {9000, 1},   {9000, 6000}, {17000, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.length << " cut after " << r.cut_after);
        std::vector<NODE*> nodes;
        NODE* list = make_list(r.length, &nodes);
        ASSERT_EQ(chain_of(list).size(), (size_t)r.length);
        nodes[r.cut_after]->next = nullptr;
        // A cut after index 777 leaves 778 nodes, because the node whose link is cleared stays in
        // the list.
        nodes.resize((size_t)r.cut_after + 1);
        NODE* x = tok();
        append_yytype(list, x);
        nodes.push_back(x);
        EXPECT_EQ(chain_of(list), nodes);
        // Appends after the cut go on from the new last node.
        NODE* y = tok();
        // The second append shows that the first one also corrected what is remembered, not only
        // the links.
        append_yytype(list, y);
        nodes.push_back(y);
        EXPECT_EQ(chain_of(list), nodes);
    }
}

TEST(NodeStore, AppendCostStaysLinear)
{
    const int n = 300000;
    auto t0 = std::chrono::steady_clock::now();
    NODE* list = nullptr;
    NODE* last = nullptr;
    for (int i = 0; i < n; ++i) {
        last = tok();
        list = append_yytype(list, last);
        // A walk over the whole chain at every append would take minutes.
        if (i % 10000 == 0) {
            // The time is sampled every 10000 appends, so a quadratic version stops soon after ten
            // seconds instead of running through all 300000.
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ASSERT_LT(s, 10.0) << "after " << i << " appends";
        }
    }
    size_t count = 0;
    NODE* p = list;
    // Walked by hand, as the list is longer than the bound in chain_of. The loop counts links, one
    // fewer than nodes, and leaves p on the last node.
    for (; p->next != nullptr; p = p->next)
        count++;
    EXPECT_EQ(count + 1, (size_t)n);
    EXPECT_EQ(p, last);
}

// One way of damaging a chain. The message is a regular expression anchored at both ends, so extra
// output on stderr fails the row as well.
struct ChainFault {
    const char* what;
    void (*run)();
    const char* message;
};

void append_freed_item()
{
    NODE* a = tok();
    NODE* b = alloc_node(nullptr, 0, nullptr, 3, 7, 0, 1);
    Xfree_node(&b);
    // Xfree_node cleared b, so the freed node is reached as the head of the free list. The message
    // shows 3 7, which means the position must survive being given back.
    append_yytype(a, reserve);
}

void append_freed_in_chain()
{
    NODE* a = tok();
    NODE* b = tok();
    // Allocated before b is given back; afterwards tok would take b off the free list again and no
    // freed node would be left in the chain.
    NODE* c = tok();
    append_yytype(a, b);
    NODE* p = b;
    Xfree_node(&p);
    append_yytype(a, c);
}

void append_freed_in_long_list()
{
    std::vector<NODE*> nodes;
    NODE* list = make_list(40, &nodes);
    // Taken before node 20 is freed, for the same reason: a later allocation would revive that
    // node and hide the fault.
    NODE* item = tok();
    NODE* p = nodes[20];
    Xfree_node(&p);   // still linked from nodes[19]
    append_yytype(list, item);
}

void append_only_node()
{
    NODE* a = tok();
    // Linking a after itself would make a one-node loop that no walk could leave.
    append_yytype(a, a);
}

void append_last_node()
{
    NODE* a = tok();
    NODE* b = tok();
    append_yytype(a, b);
    // b is already the tail, so a second append would set b->next to b.
    append_yytype(a, b);
}

void append_middle_node()
{
    NODE* a = tok();
    NODE* b = tok();
    NODE* c = tok();
    append_yytype(append_yytype(a, b), c);
    // Hanging b after c would close the loop b, c, b even though b is not the tail.
    append_yytype(a, b);
}

void append_long_list_member()
{
    std::vector<NODE*> nodes;
    NODE* list = make_list(100, &nodes);
    // Node 10 is far from both ends, so comparing the item with only the head and the last node
    // would miss it.
    append_yytype(list, nodes[10]);
}

void append_to_looping_chain()
{
    NODE* a = tok();
    NODE* b = tok();
    NODE* c = tok();
    a->next = b;
    b->next = c;
    c->next = b;                  // a loop that does not go through the item
    // The item is new, so looking for it in the chain finds nothing; the walk has to notice the
    // loop b, c, b by itself.
    append_yytype(a, tok());
}

void append_to_long_looping_chain()
{
    std::vector<NODE*> nodes;
    NODE* list = make_list(100, &nodes);
    NODE* x = tok();
    append_yytype(list, x);
    // A hand-made link after the last node is normally followed to find the new end. Here it leads
    // back to node 50, so following it must recognise nodes that are already members.
    x->next = nodes[50];
    append_yytype(list, tok());
}

TEST(NodeStoreDeathTest, CorruptedChainsEndWithStatusOne)
{
    const ChainFault faults[] = {
        {"freed item", append_freed_item, "^chainage d'un noeud libere 3 7 \n$"},
        {"freed node in chain", append_freed_in_chain, "^liberation  d'un noeud chaine\n$"},
        {"freed node in a long list", append_freed_in_long_list, "^liberation  d'un noeud chaine\n$"},
        {"only node", append_only_node, "^erreur insertion en boucle\n$"},
        {"last node", append_last_node, "^erreur insertion en boucle\n$"},
        {"middle node", append_middle_node, "^erreur insertion en boucle\n$"},
        {"member of a long list", append_long_list_member, "^erreur insertion en boucle\n$"},
        {"looping chain", append_to_looping_chain, "^erreur insertion en boucle\n$"},
        {"long looping chain", append_to_long_looping_chain, "^erreur insertion en boucle\n$"},
    };
    for (const ChainFault& f : faults) {
        SCOPED_TRACE(f.what);
        // Each fault runs in a child process, so the damaged chain does not reach the other tests.
        // Going unnoticed exits with 0 and a hang is killed by the alarm signal; neither satisfies
        // exit status 1.
        EXPECT_EXIT(
            {
                alarm(20);   // a walk that never ends fails instead of hanging
                f.run();
                _exit(0);
            },
            testing::ExitedWithCode(1), f.message);
    }
}

TEST(NodeStore, CopyNodeSharesEverythingButAllocationLinks)
{
    NODE* child = tok();
    NODE* src = alloc_node(symbol("SRC"), 5, nullptr, 6, 3, 20, 3);
    src->nature = N_OBJECT;
    src->in_scope = 1;
    src->mark = 1;
    src->next = child;
    src->parent = child;
    src->V.v_object.expression = child;
    src->V.v_object.constant = 1;
    NODE* copy = copy_node(src);
    // The copy is shallow: next, parent and the pointers in V lead to the same nodes as in the
    // source. Only the links of the allocation chain are its own.
    EXPECT_NE(copy, src);
    EXPECT_EQ(last_alloc, copy);
    EXPECT_EQ(copy->nature, N_OBJECT);
    EXPECT_EQ(copy->in_scope, 1u);
    EXPECT_EQ(copy->mark, 1u);
    EXPECT_EQ(copy->next, child);
    EXPECT_EQ(copy->parent, child);
    EXPECT_EQ(copy->name, src->name);
    EXPECT_TRUE(pos_equal(copy->begin, src->begin));
    EXPECT_TRUE(pos_equal(copy->end, src->end));
    EXPECT_EQ(copy->V.v_object.expression, child);
    EXPECT_EQ(copy->V.v_object.constant, 1u);
    // Compares all of V, including bytes outside v_object. The size is right only because both
    // nodes are whole ones.
    EXPECT_EQ(std::memcmp(&copy->V, &src->V, sizeof src->V), 0);
    EXPECT_TRUE(chain_consistent());
    EXPECT_EQ(copy_node(nullptr), nullptr);
}

TEST(NodeStore, ReplaceDefKeepsPlaceInAllocationChainAndList)
{
    NODE* before = tok();
    NODE* to = tok();
    NODE* after = tok();
    NODE* list = append_yytype(append_yytype(before, to), after);
    // Used purely as a value to compare; the cast pointer is not read through here.
    SCOPE* scope = reinterpret_cast<SCOPE*>(before);   // any address will do
    to->decl_scope = scope;
    NODE* prev = to->alloc_prev;
    NODE* next = to->alloc_next;

    NODE* from = alloc_node(symbol("BODY"), 0, nullptr, 8, 1, 100, 4);
    from->nature = N_SPGM_BODY;
    from->V.v_spgm_body.statements = after;
    // The content of from is written into to, whose address does not change, so pointers already
    // held to the declaration now see the completed body. The place in the list, the allocation
    // links and decl_scope stay those of to.
    replace_def(from, to);

    EXPECT_EQ(to->nature, N_SPGM_BODY);
    EXPECT_EQ(to->name, from->name);
    EXPECT_EQ(to->V.v_spgm_body.statements, after);
    EXPECT_EQ(pos_line(to->begin), 8);
    EXPECT_EQ(to->decl_scope, scope);
    EXPECT_EQ(to->alloc_prev, prev);
    EXPECT_EQ(to->alloc_next, next);
    // The declarations after the completed one stay in the list.
    EXPECT_EQ(chain_of(list), (std::vector<NODE*>{before, to, after}));
    EXPECT_TRUE(chain_consistent());
}

TEST(NodeStore, SetParentReachesOwnedNodes)
{
    NODE* parent = tok();
    NODE* type = tok();
    NODE* body = tok();
    NODE* plain = tok();
    NODE* tagged = tok();
    NODE* prim_free = tok();
    NODE* prim_owned = tok();
    NODE* spec = tok();
    NODE* elsewhere = tok();
    type->nature = N_TYPE;
    type->V.v_type.tagged = tagged;
    // The cells are written back to front because each holds the next cell first: c1 leads to
    // prim_free, then c2 to prim_owned.
    LSTNODE c2 = {nullptr, prim_owned};
    LSTNODE c1 = {&c2, prim_free};
    type->V.v_type.primitives = &c1;
    // A primitive that already belongs elsewhere must keep its parent, while prim_free without one
    // receives it.
    prim_owned->parent = elsewhere;
    body->nature = N_SPGM_BODY;
    body->V.v_spgm_body.specif = spec;
    append_yytype(append_yytype(type, body), plain);

    // The call gets only the head and follows next to body and plain. From each node it goes on to
    // what that kind owns: the tagged type and primitives of a type, the specification of a body.
    set_parent(parent, type);
    EXPECT_EQ(type->parent, parent);
    EXPECT_EQ(body->parent, parent);
    EXPECT_EQ(plain->parent, parent);
    EXPECT_EQ(tagged->parent, parent);
    EXPECT_EQ(prim_free->parent, parent);
    EXPECT_EQ(prim_owned->parent, elsewhere);
    EXPECT_EQ(spec->parent, parent);

    // A specification that has a parent keeps it.
    NODE* other = tok();
    set_parent(other, body);
    EXPECT_EQ(spec->parent, parent);
    set_parent(parent, nullptr);
}

TEST(NodeStore, GetEndFindsLastComponent)
{
    // P.Q.R as three tokens chained by next.
    NODE* p = alloc_node(symbol("P"), 0, nullptr, 1, 1, 0, 1);
    NODE* q = alloc_node(symbol("Q"), 0, nullptr, 1, 3, 2, 1);
    NODE* r = alloc_node(symbol("R"), 0, nullptr, 1, 5, 4, 3);
    append_yytype(append_yytype(p, q), r);
    // The result is the address of the end inside the last node, not of a copy.
    EXPECT_EQ(get_end(p), &r->end);
    EXPECT_EQ(pos_col(*get_end(p)), 7);

    // A resolved name goes through champ; a multiple solution through its
    // first alternative; any other kind stops.
    NODE* ref = tok();
    NODE* call = tok();
    NODE* multi = tok();
    NODE* alt = tok();
    NODE* stop = tok();
    ref->nature = N_REFERENCE;
    ref->V.v_spgm_call.champ = call;
    call->nature = N_SPGM_CALL;
    call->V.v_spgm_call.champ = multi;
    LSTNODE cell = {nullptr, alt};
    multi->nature = N_MULTI_SOL;
    multi->V.v_multi_sol.list = &cell;
    alt->nature = N_USE_REFERENCE;
    alt->V.v_spgm_call.champ = stop;
    stop->nature = N_TYPE;
    // A trap: stop has a next, but it is not a token, so get_end must not go on to p. The path
    // from ref is call, multi, alt, stop.
    stop->next = p;
    EXPECT_EQ(get_end(ref), &stop->end);
    EXPECT_EQ(get_end(stop), &stop->end);
    EXPECT_EQ(get_end(r), &r->end);
}

}  // namespace

// ---------------------------------------------------------------- smaller nodes

TEST(NodeStore, SmallerNodesHaveTheSizeTheirRoomNeeds)
{
    // The room is what V has to hold, while bytes is the whole node including the fields in front
    // of V.
    struct Case {
        const char* what;
        size_t room;
        size_t bytes;   // storage of the node made
    };
    const size_t word = sizeof(void*);
    const Case cases[] = {
        {"an association", sizeof(t_param_assoc), sized_node_bytes[0]},
        {"a component association", sizeof(t_assoc), sized_node_bytes[0]},
        {"a value", sizeof(t_float_value), sized_node_bytes[0]},
        {"four words", 4 * word, sized_node_bytes[0]},
        {"five words", 5 * word, sized_node_bytes[1]},
        {"a name or call", sizeof(t_spgm_call), sized_node_bytes[1]},
        {"twelve words", 12 * word, sizeof(NODE)},
        {"a type", sizeof(t_type), sizeof(NODE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NODE* n = alloc_node_room(c.room, symbol("R"), 7, nullptr, 3, 7, 41, 5);
        EXPECT_EQ(node_bytes(n), c.bytes);
        // A negative class marks a whole node; the smaller sizes have classes from 0 up.
        EXPECT_EQ(node_class(n) < 0, c.bytes == sizeof(NODE));
        // Made like any token node.
        EXPECT_EQ(n->nature, N_LEXICAL);
        EXPECT_EQ(n->V.v_lexical.token, 7);
        EXPECT_EQ(pos_line(n->begin), 3);
        EXPECT_EQ(pos_col(n->end), 11);
        EXPECT_EQ(last_alloc, n);
        EXPECT_TRUE(chain_consistent());
        const char* v = reinterpret_cast<const char*>(&n->V);
        // The first int holds the token 7 and everything after it must be zero. The loop ends at
        // the node's own size, since reading up to sizeof V would run past a smaller node.
        for (size_t k = sizeof(int); k < c.bytes - offsetof(NODE, V); ++k)
            ASSERT_EQ(v[k], 0) << k;
    }
    EXPECT_EQ(node_bytes(tok()), sizeof(NODE));
    // Checked at compile time: a structure that outgrows its size stops the build instead of
    // overrunning the node.
    static_assert(sizeof(t_param_assoc) <= sized_node_bytes[0] - offsetof(NODE, V), "fits");
    static_assert(sizeof(t_spgm_call) <= sized_node_bytes[1] - offsetof(NODE, V), "fits");
}

TEST(NodeStore, SmallerNodeIsReusedAtItsOwnSize)
{
    NODE* a = alloc_node_room(sizeof(t_param_assoc), symbol("A"), 0, nullptr, 1, 1, 0, 1);
    a->nature = N_PARAM_ASSOC;
    a->V.v_param_assoc.by_name = 1;
    NODE* whole = reserve;
    NODE* p = a;
    Xfree_node(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(a->nature, N_FREED);
    EXPECT_FALSE(on_alloc_chain(a));
    EXPECT_EQ(reserve, whole);   // the whole nodes' free list is not touched
    // A whole node is not taken from it; a node of its size is, reset.
    EXPECT_NE(tok(), a);
    // The room asked for is that of another structure, but it falls into the same size, so the
    // freed node fits. The sizes are shared between kinds.
    NODE* b = alloc_node_room(sizeof(t_assoc), symbol("B"), 0, nullptr, 2, 1, 0, 1);
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->nature, N_LEXICAL);
    EXPECT_EQ(b->V.v_param_assoc.by_name, 0u);
    EXPECT_EQ(last_alloc, b);
    EXPECT_TRUE(chain_consistent());
    long before = free_nodes(1 << 30);
    p = b;
    Xfree_node(&p);
    // Giving back one smaller node raises the result by one, so the smaller sizes are counted
    // along with the whole nodes.
    EXPECT_EQ(free_nodes(1 << 30), before + 1);
}

TEST(NodeStore, CopiesAndCompletionsBetweenSizes)
{
    NODE* child = tok();
    NODE* ref = alloc_node_room(sizeof(t_spgm_call), symbol("R"), 0, nullptr, 4, 2, 30, 1);
    ref->nature = N_REFERENCE;
    ref->in_scope = 1;
    ref->V.v_spgm_call.object = child;
    ref->V.v_spgm_call.found_type = child;
    NODE* copy = copy_node(ref);
    EXPECT_EQ(node_bytes(copy), node_bytes(ref));
    EXPECT_EQ(copy->in_scope, 1u);
    EXPECT_EQ(copy->V.v_spgm_call.found_type, child);
    // The length comes from the node itself; sizeof V would read beyond the storage of both.
    EXPECT_EQ(std::memcmp(&copy->V, &ref->V, node_bytes(ref) - offsetof(NODE, V)), 0);
    EXPECT_EQ(last_alloc, copy);
    EXPECT_TRUE(chain_consistent());

    // A smaller node over a whole one: the rest of the whole one reads zero.
    NODE* to = tok();
    to->nature = N_TYPE;
    // Left in the target on purpose: if replace_def copied only the smaller node's bytes and did
    // not clear the rest, this pointer would remain.
    to->V.v_type.first_constant = child;
    NODE* prev = to->alloc_prev;
    replace_def(ref, to);
    EXPECT_EQ(to->nature, N_REFERENCE);
    EXPECT_EQ(to->V.v_spgm_call.found_type, child);
    EXPECT_EQ(to->V.v_type.first_constant, nullptr);
    EXPECT_EQ(to->alloc_prev, prev);
    // A whole node over a smaller one: what fits is copied.
    NODE* from = tok(9, 1, 1);
    from->nature = N_ARRAY_INDEX;
    from->V.v_spgm_call.dispatch = child;
    // The copy must stop at the target's size; writing a full node here would overrun the smaller
    // one.
    replace_def(from, copy);
    EXPECT_EQ(copy->nature, N_ARRAY_INDEX);
    EXPECT_EQ(copy->V.v_spgm_call.dispatch, child);
    // The object inherited from ref is overwritten by the zero in from, so the old content is
    // replaced, not merged.
    EXPECT_EQ(copy->V.v_spgm_call.object, nullptr);
    EXPECT_EQ(pos_line(copy->begin), 9);
    EXPECT_TRUE(chain_consistent());
}

TEST(NodeStore, MoveToRoomGivesTheWholeNodeBack)
{
    struct Case {
        const char* what;
        size_t room;
        unsigned in_scope;
        bool moved;
    };
    const Case cases[] = {
        {"a value", sizeof(t_float_value), 0, true},
        {"a name", sizeof(t_spgm_call), 0, true},
        {"entered in a scope", sizeof(t_float_value), 1, false},
        {"no smaller size", sizeof(t_type), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NODE* n = alloc_node(symbol("42"), 3, nullptr, 5, 9, 60, 2);
        n->nature = N_INT_VALUE;
        n->fresh = 1;
        n->in_private = 1;
        n->in_scope = c.in_scope;
        // A byte well inside the value, to show that the content moves along and not just the
        // header fields.
        n->V.v_int_value.value.b[20] = 42;
        // When a smaller size fits, the content goes to a new node and n returns to the free list,
        // so callers must go on with the result. A node in scope stays put, in line with
        // Xfree_node refusing it.
        NODE* m = move_to_room(n, c.room);
        EXPECT_EQ(m != n, c.moved);
        EXPECT_EQ(m->nature, N_INT_VALUE);
        EXPECT_EQ(m->name, symbol("42"));
        EXPECT_EQ(pos_line(m->begin), 5);
        EXPECT_EQ(pos_col(m->end), 10);
        EXPECT_EQ(m->fresh, 1u);
        EXPECT_EQ(m->in_private, 1u);
        EXPECT_EQ(m->V.v_int_value.value.b[20], 42);
        EXPECT_EQ(m->next, nullptr);
        EXPECT_TRUE(on_alloc_chain(m));
        if (c.moved) {
            EXPECT_LT(node_bytes(m), sizeof(NODE));
            EXPECT_EQ(n->nature, N_FREED);
            // n can still be looked at after the move because its storage sits on the free list.
            EXPECT_EQ(reserve, n);
            EXPECT_FALSE(on_alloc_chain(n));
        }
        EXPECT_TRUE(chain_consistent());
        m->in_scope = 0;
    }
    EXPECT_EQ(move_to_room(nullptr, 8), nullptr);
}
