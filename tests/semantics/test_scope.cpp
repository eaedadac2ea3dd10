// Scopes: insertion modes and their diagnostics, the current-scope state,
// search-chain links and the standard scope.
#include "sem_fixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "noeud_sem.h"
#include "units.h"

namespace {

class ScopeTest : public SemTest {};

// The declarations entered for an identifier in a scope, in enumeration
// order (the scope, then its associated scopes).
std::vector<NODE*> entries(SCOPE* s, NODE* nm)
{
    std::vector<NODE*> out;
    // The cursor holds the position between the two search calls. Tests that want just the first
    // declaration pass a null cursor to find_in_scope instead.
    CTX_SEARCH cur;
    // find_next_in_scope resumes from what find_in_scope left in cur, so both calls take the same
    // scope and name node. A name with no declaration ends the loop at once and gives an empty
    // vector.
    for (NODE* d = find_in_scope(s, nm, &cur); d != nullptr; d = find_next_in_scope(s, nm, &cur))
        out.push_back(d);
    return out;
}

// One row per insertion rule. The first declaration goes in with INSERT_UNIQUE in every row; mode
// applies to the second one only.
struct InsertCase {
    const char* what;
    t_nature first_kind;
    t_nature second_kind;
    t_insert_mode mode;
    // When set, the second insertion reuses the first node and second_kind is not read.
    bool same_node;
    int expect_entries;
    // Also sets the expected number of PREVDEF reports, since the two diagnostics are checked as a
    // pair.
    bool expect_multidef;
    // With a single entry left, this tells which declaration survived: true for the replace row,
    // where the second takes the place of the first, and false for two variables, where the first
    // stays.
    bool newest_first;    // the second declaration is enumerated first
};

TEST_F(ScopeTest, InsertModes)
{
    // A literal followed by a function keeps both entries even under INSERT_UNIQUE, while two
    // variables conflict: the second is refused, leaving one entry and one MULTIDEF. Entering the
    // same node again is neither a conflict nor a second entry.
    const InsertCase cases[] = {
        {"two variables, unique", N_OBJECT, N_OBJECT, INSERT_UNIQUE, false, 1, true, false},
        {"literal then function, unique", N_CST_ENUM, N_SPGM_SPEC, INSERT_UNIQUE, false, 2, false,
         true},
        {"same node twice, unique", N_OBJECT, N_OBJECT, INSERT_UNIQUE, true, 1, false, false},
        {"replace", N_PARAM_SPEC, N_PARAM_SPEC, INSERT_REPLACE, false, 1, false, true},
        {"overload", N_SPGM_SPEC, N_SPGM_SPEC, INSERT_OVERLOAD, false, 2, false, true},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest has already run SetUp once before the body. Running it again for each row
        // gives a fresh state, without which the MULTIDEF of the first row would still be counted
        // in the rows that expect none.
        SetUp();
        open_package("P");
        NODE* a = decl(c.first_kind, "X");
        NODE* b = c.same_node ? a : decl(c.second_kind, "X");
        add_in_scope(a, INSERT_UNIQUE);
        add_in_scope(b, c.mode);
        std::vector<NODE*> e = entries(top_scope, a);
        // An assertion rather than an expectation, because e[0] is read below and must exist.
        ASSERT_EQ((int)e.size(), c.expect_entries);
        EXPECT_EQ(count_reports(MULTIDEF), c.expect_multidef ? 1 : 0);
        EXPECT_EQ(count_reports(PREVDEF), c.expect_multidef ? 1 : 0);
        if (c.expect_multidef) {
            // The error comes first and the PREVDEF that follows it points at the line of the
            // earlier declaration, so the order of the two reports matters.
            EXPECT_EQ(reports()[0].code, MULTIDEF);
            EXPECT_EQ(reports()[0].level, FE_Erreur);
            EXPECT_EQ(reports()[1].code, PREVDEF);
            EXPECT_EQ(reports()[1].line, pos_line(a->begin));
        }
        EXPECT_EQ(e[0], c.newest_first ? b : a);
        // A node held by a scope is never given back to the node store.
        NODE* held = e[0];
        // Xfree_node gets the address of a local copy, so e[0] still leads to the node whatever
        // happens to the pointer passed in.
        Xfree_node(&held);
        EXPECT_NE(e[0]->nature, N_FREED);
    }
}

TEST_F(ScopeTest, EnteringWithoutScopeIsReported)
{
    NODE* x = decl(N_OBJECT, "X");
    // No region has been opened here, so there is nowhere to enter X. The call must report that
    // and leave the node without any in_scope mark.
    add_in_scope(x, INSERT_UNIQUE);
    ASSERT_EQ(count_reports(NULLSCOPE), 1);
    EXPECT_EQ(x->in_scope, 0);
}

TEST_F(ScopeTest, RedefineKeepsBothListsReachable)
{
    open_package("P");
    NODE* old_decl = decl(N_OBJECT, "X");
    NODE* after_old = decl(N_OBJECT, "Y");
    // Both nodes are given a successor before the redefinition, so that the checks can tell
    // whether content moved from one node to the other without dragging the list links along.
    old_decl->next = after_old;
    add_in_scope(old_decl, INSERT_UNIQUE);
    NODE* fresh = decl(N_OBJECT, "X");
    NODE* after_fresh = decl(N_OBJECT, "Z");
    fresh->next = after_fresh;
    // Saved before the call, so the later comparison does not depend on what the redefinition
    // leaves in fresh.
    POSITION fresh_begin = fresh->begin;
    add_in_scope(fresh, INSERT_REDEFINE);
    // The entry keeps the old node, which now carries the new content and
    // still leads to the declarations after it.
    EXPECT_EQ(find_in_scope(top_scope, fresh, nullptr), old_decl);
    EXPECT_TRUE(pos_equal(old_decl->begin, fresh_begin));
    EXPECT_EQ(old_decl->next, after_old);
    // The new node gives up its content but stays a live node outside the scope, still linked to
    // Z. A caller walking the list it belongs to can therefore go on from it.
    EXPECT_NE(fresh->nature, N_FREED);
    EXPECT_EQ(fresh->next, after_fresh);
    EXPECT_EQ(fresh->in_scope, 0);
}

TEST_F(ScopeTest, ClosedForAdditionsGoesToEnclosing)
{
    NODE* p = open_package("P");
    creat_scope(decl(N_BLOCK, "B"));
    SCOPE* inner = top_scope;
    // B stays the top scope but takes no more declarations, so X lands in P, the region around it.
    no_more_add();
    NODE* x = object("X");
    EXPECT_EQ(x->decl_scope, p->V.v_pkg_spec.pkg_scope);
    EXPECT_TRUE(entries(inner, x).empty());
}

TEST_F(ScopeTest, UpScopeNeedsAnOuterRegion)
{
    open_package("P");           // its successor is the unit's root scope
    NODE* a = decl(N_OBJECT, "A");
    // The region above P is only a root scope, which does not count as an outer region: the
    // insertion is dropped without a mark on the node and without an error.
    add_in_up_scope(a, INSERT_UNIQUE);
    EXPECT_EQ(a->in_scope, 0);
    EXPECT_EQ(count_errors(), 0);

    SCOPE* pkg = top_scope;
    // Q is opened inside P, so this time the region above the current one is a real package and
    // receives B.
    creat_scope(decl(N_SPGM_SPEC, "Q"));
    NODE* b = decl(N_OBJECT, "B");
    add_in_up_scope(b, INSERT_UNIQUE);
    EXPECT_EQ(b->decl_scope, pkg);

    // No enumeration-literal allowance in the enclosing region.
    NODE* lit = decl(N_CST_ENUM, "RED");
    // Enters the literal straight into P although Q is the current scope.
    add_in_this_scope(lit, pkg);
    add_in_up_scope(decl(N_OBJECT, "RED"), INSERT_UNIQUE);
    EXPECT_EQ(count_reports(MULTIDEF), 1);
}

TEST_F(ScopeTest, ClosingTheOutermostRegionLeavesNoScope)
{
    NODE* std_pkg = open_package("STANDARD", false);
    close_scope();
    // Builds the with-unit node that stands for STANDARD and records the package's scope as the
    // standard scope. The roots made afterwards depend on both.
    set_standard_scope(std_pkg);
    ASSERT_NE(with_standard_unit, nullptr);
    EXPECT_EQ(with_standard_unit->nature, N_WITH_UNIT);
    EXPECT_EQ(with_standard_unit->V.v_with_unit.unit, std_pkg);
    EXPECT_EQ(get_standard_scope(), std_pkg->V.v_pkg_spec.pkg_scope);

    // With no current scope this makes two: a root scope, and inside it a region that has no owner
    // yet.
    creat_scope(nullptr);
    SCOPE* root = top_scope->up;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->up, nullptr);
    EXPECT_EQ(root->owner, mmnode);
    // The association is what lets a search that finds nothing in the root go on into STANDARD.
    EXPECT_EQ(root->assoc, standard_scope);
    EXPECT_EQ(find_in_scope(root, with_standard_unit, nullptr), with_standard_unit);
    // Gives the waiting region its owner instead of opening another one, so the region above it is
    // still the same root.
    name_scope(decl(N_PKG_SPEC, "P"));
    EXPECT_EQ(top_scope->up, root);
    // One call closes both levels: once P is closed only the root is left, and it is closed with
    // it.
    close_scope();
    EXPECT_EQ(get_top_scope(), nullptr);
    EXPECT_FALSE(root->flags & SCOPE_OPEN);

    // A later unit gets a root of its own; the closed one is not opened again.
    creat_scope(nullptr);
    EXPECT_NE(top_scope->up, root);
}

TEST_F(ScopeTest, LibraryUnitsEnterTheStandardScope)
{
    NODE* std_pkg = open_package("STANDARD", false);
    close_scope();
    set_standard_scope(std_pkg);
    NODE* a1 = decl(N_PKG_SPEC, "LIB");
    NODE* a2 = decl(N_PKG_BODY, "LIB");
    // Specification and body share the name LIB, and INSERT_OVERLOAD keeps both nodes as separate
    // entries.
    add_in_standard_scope(a1, INSERT_OVERLOAD);
    add_in_standard_scope(a2, INSERT_OVERLOAD);
    add_in_standard_scope(a1, INSERT_UNIQUE);    // already there: left alone
    EXPECT_EQ(entries(standard_scope, a1).size(), 2u);
    // Entry in the standard scope sets the IN_SCOPE_ENTERED bit but leaves decl_scope null, so a
    // null decl_scope does not mean that a node was not entered.
    EXPECT_EQ(a1->decl_scope, nullptr);
    EXPECT_TRUE(a1->in_scope & IN_SCOPE_ENTERED);
}

TEST_F(ScopeTest, SwitchAndUnstack)
{
    switch_scope();              // at library level: nothing pushed
    EXPECT_EQ(stack_open_scope, nullptr);
    open_package("A");
    SCOPE* a = top_scope;
    // Puts A on the stack and leaves no current scope, so B below is opened as a separate unit and
    // not inside A.
    switch_scope();
    EXPECT_EQ(get_top_scope(), nullptr);
    open_package("B");
    close_scope();
    // Brings A back as the current scope and empties the stack. B had to be closed first, since
    // the restored scope takes over as the top one.
    unstack_scope();
    EXPECT_EQ(get_top_scope(), a);
    EXPECT_EQ(stack_open_scope, nullptr);
    unstack_scope();             // empty stack: the current scope stays
    EXPECT_EQ(get_top_scope(), a);
}

TEST_F(ScopeTest, SearchStartScope)
{
    EXPECT_EQ(get_search_top_scope(), nullptr);
    open_package("P");
    SCOPE* p = top_scope;
    creat_scope(decl(N_BLOCK, "B"));
    SCOPE* b = top_scope;
    close_scope();
    EXPECT_EQ(get_search_top_scope(), p);
    // With 1, the search starts at B, the region closed just before, instead of at the current
    // scope P.
    use_pending_scope(1);
    EXPECT_EQ(get_search_top_scope(), b);
    use_pending_scope(0);
}

TEST_F(ScopeTest, ChainSplicesAndLinksNeverLoop)
{
    NODE* other = open_package("OTHER");
    SCOPE* o = top_scope;
    close_scope();
    open_package("P");
    SCOPE* p = top_scope;
    SCOPE* old_chain = p->chain;
    // The splice goes right behind the current scope: P, then OTHER, then whatever followed P
    // before.
    inser_scope(o);
    EXPECT_EQ(p->chain, o);
    EXPECT_EQ(o->chain, old_chain);
    inser_scope(o);              // already on the chain
    EXPECT_EQ(p->chain, o);
    EXPECT_EQ(o->chain, old_chain);

    // A successor whose chain leads back would loop the chain.
    o->chain = p;
    SCOPE* before = p->chain;
    inser_scope_direct(o);
    EXPECT_EQ(p->chain, before);
    // The hand-made link is taken out again so that the chain is sound for the checks that follow.
    o->chain = old_chain;

    // Associated scopes: a link back is refused, so tree lookups end.
    assoc_scope(p, o, 1);
    EXPECT_EQ(p->assoc, o);
    EXPECT_EQ(o->internal, p);
    // The reverse association is tried through both entry points, and each must refuse it.
    assoc_scope(o, p, 1);
    link_scope(o, p);
    EXPECT_EQ(o->assoc, nullptr);
    NODE* missing = tok("MISSING");
    // An absent name forces the search through P and its associated scope to the end, which it
    // reaches only if the associations form no cycle.
    EXPECT_EQ(find_in_scope(p, missing, nullptr), nullptr);
    (void)other;
}

TEST_F(ScopeTest, HomographsNewestFirstThenAssociated)
{
    open_package("SPEC");
    SCOPE* spec = top_scope;
    NODE* f1 = function("F");
    close_scope();
    open_package("BODY");
    SCOPE* body = top_scope;
    // Besides making SPEC the place to go on searching, this gives BODY the same chain as SPEC.
    assoc_scope(body, spec, 0);
    EXPECT_EQ(body->chain, spec->chain);
    NODE* f2 = function("F");
    NODE* f3 = function("F");
    // f1 serves only as the name to look for. BODY's own functions come first, newest before
    // oldest, and SPEC's follow, which gives F3, F2, F1.
    std::vector<NODE*> e = entries(body, f1);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0], f3);
    EXPECT_EQ(e[1], f2);
    EXPECT_EQ(e[2], f1);
}

// A name looked up before it is declared, or before a homograph is added,
// is found with every declaration made since, in a small region and in a
// large one whose other names were looked up in between.
TEST_F(ScopeTest, LookupsBetweenDeclarationsSeeEveryDeclaration)
{
    struct Row {
        const char* what;
        int others;       // other names declared and looked up first
        int homographs;   // functions F declared one after another
    };
    const Row rows[] = {
        {"small region", 0, 4},
        {"large region", 6000, 3},
        {"many homographs", 50, 25},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        open_package("P");
        SCOPE* s = top_scope;
        std::vector<NODE*> others;
        for (int i = 0; i < r.others; ++i) {
            std::string id = "OTHER_" + std::to_string(i);
            others.push_back(object(id.c_str()));
        }
        for (NODE* o : others)
            ASSERT_EQ(find_in_scope(s, o, nullptr), o);
        NODE* probe = decl(N_OBJECT, "F");   // a name only, entered nowhere
        EXPECT_TRUE(entries(s, probe).empty());
        std::vector<NODE*> fs;
        for (int k = 0; k < r.homographs; ++k) {
            // Inserting at the front keeps fs in the expected enumeration order, so the comparison
            // checks number, order and identity of the nodes together.
            fs.insert(fs.begin(), function("F"));
            EXPECT_EQ(entries(s, probe), fs) << k;
            if (!others.empty()) {
                // The stride spreads the lookups over the region: with 6000 names it takes numbers
                // 0, 997 and 1994, with 50 names 0, 47, 44 and so on.
                NODE* o = others[(size_t)k * 997 % others.size()];
                EXPECT_EQ(find_in_scope(s, o, nullptr), o);
            }
        }
        close_scope();
        // Closing the region changes none of its answers.
        EXPECT_EQ(entries(s, probe), fs);
    }
}

TEST_F(ScopeTest, PatchAndMembership)
{
    open_package("P");
    NODE* inc = decl(N_TYPEINC, "T");
    add_in_scope(inc, INSERT_UNIQUE);
    NODE* full = decl(N_TYPE, "T");
    EXPECT_EQ(not_in_scope(full), 1);
    // The full declaration takes over the entry of the incomplete one with the same name, so
    // lookups now give full and not inc.
    EXPECT_EQ(patch_in_scope(full), full);
    EXPECT_EQ(find_in_scope(top_scope, full, nullptr), full);
    EXPECT_EQ(not_in_scope(full), 0);
    EXPECT_TRUE(full->in_scope & IN_SCOPE_ENTERED);
    NODE* fresh = decl(N_OBJECT, "U");
    patch_in_scope(fresh);       // nothing to complete: entered
    EXPECT_EQ(not_in_scope(fresh), 0);
    // A null scope contains nothing, so even an entered node counts as absent from it.
    EXPECT_EQ(not_in_this_scope(fresh, nullptr), 1);
}

TEST_F(ScopeTest, OpenScopeQuery)
{
    NODE* p = open_package("P");
    NODE* x = object("X");
    EXPECT_EQ(is_in_open_scope(x), 1);
    close_scope();
    EXPECT_EQ(is_in_open_scope(x), 0);
    open_package("Q");
    // P is closed by now, but being on the chain of the open region Q is enough for X to count as
    // lying in an open scope.
    inser_scope(p->V.v_pkg_spec.pkg_scope);
    EXPECT_EQ(is_in_open_scope(x), 1);
    EXPECT_EQ(is_in_open_scope(tok("Z")), 0);
}

TEST_F(ScopeTest, UseClausesAreRecordedNewestFirst)
{
    NODE* p1 = open_package("P1");
    close_scope();
    NODE* p2 = open_package("P2");
    close_scope();
    open_package("Q");
    add_use_in_scope(p1);
    add_use_in_scope(p2);
    ASSERT_NE(top_scope->uses, nullptr);
    EXPECT_EQ(top_scope->uses->node, p2);
    EXPECT_EQ(top_scope->uses->next->node, p1);
    EXPECT_TRUE(p1->in_scope & IN_SCOPE_ENTERED);
    // A reference stands for its declaration.
    NODE* ref = decl(N_REFERENCE, "P1");
    ref->V.v_spgm_call.object = p1;
    add_use_in_scope(ref);
    // The list records the reference node itself and not P1 behind it.
    EXPECT_EQ(top_scope->uses->node, ref);
    // A node held by a use list is never given back to the node store.
    NODE* held = ref;
    Xfree_node(&held);
    EXPECT_NE(ref->nature, N_FREED);

    NODE* t = tok("T");
    add_use_type_in_scope(t);
    EXPECT_EQ(top_scope->use_types->node, t);
    EXPECT_EQ(t->in_scope & (IN_SCOPE_ENTERED | IN_SCOPE_USE_TYPE),
              IN_SCOPE_ENTERED | IN_SCOPE_USE_TYPE);
}

TEST_F(ScopeTest, UseOfUnanalysedWithedUnitIsFatal)
{
    // The statement runs in a child process, so that its exit with code 1 does not end the test
    // program. The with-unit node is given no analysed unit in the block.
    EXPECT_EXIT(
        {
            FE_set_err_drv(nullptr);
            open_package("Q");
            NODE* w = decl(N_WITH_UNIT, "NEVER_ANALYSED");
            add_use_in_scope(w);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(ScopeTest, BigScopeStaysLogarithmic)
{
    open_package("BIG");
    const int n = 20000;
    std::vector<NODE*> objs;
    for (int i = 0; i < n; i++) {
        std::string id = "OBJ_" + std::to_string(i);
        objs.push_back(object(id.c_str()));
    }
    SCOPE* s = top_scope;
    close_scope();
    // Height of the rebuilt tree.
    std::function<int(ARBRE*)> height = [&](ARBRE* a) -> int {
        return a == nullptr ? 0 : 1 + std::max(height(a->left), height(a->right));
    };
    // For 20000 names, log2(20001) is about 14.3, so the limit is 15 + 1 = 16 levels. A tree that
    // had degenerated into a list would be 20000 deep.
    EXPECT_LE(height(&s->root->arbre), (int)std::ceil(std::log2(n + 1)) + 1);
    for (int i = 0; i < n; i += 997)
        EXPECT_EQ(find_in_scope(s, objs[i], nullptr), objs[i]);
}

TEST_F(ScopeTest, OwnersOfRegions)
{
    creat_scope(nullptr);
    EXPECT_EQ(top_scope->owner, nullptr);
    NODE* names = dotted({"A", "B", "C"});
    // The owner of a dotted name is its last component, here C, and only that node is checked for
    // the owner mark.
    name_scope(names);
    NODE* c = names->next->next;
    EXPECT_EQ(top_scope->owner, c);
    EXPECT_TRUE(c->in_scope & IN_SCOPE_OWNER);
    SCOPE* s = top_scope;
    NODE* pkg = decl(N_PKG_SPEC, "C");
    // Hands the same scope to another node: the owner mark is taken off C, so that two nodes do
    // not both claim the region.
    rename_scope(pkg);
    EXPECT_EQ(s->owner, pkg);
    EXPECT_EQ(c->in_scope & IN_SCOPE_OWNER, 0);
    name_scope(nullptr);         // the scope has an owner: a new one opens
    EXPECT_EQ(top_scope->up, s);
    EXPECT_EQ(top_scope->owner, nullptr);
}

TEST_F(ScopeTest, WithListsOfTheChain)
{
    NODE* unit = decl(N_PKG_SPEC, "U");
    unit->V.v_pkg_spec.dsc_unit = mk_dsc_unit(unit, &NULLPOS, &NULLPOS);
    NODE* w = decl(N_WITH_UNIT, "TEXT_IO");
    unit->V.v_pkg_spec.dsc_unit->with_unit = w;
    creat_scope(unit);
    unit->V.v_pkg_spec.pkg_scope = top_scope;
    NODE* inner = open_package("INNER");
    // The search starts at INNER, which has no with clause of its own here, and finds TEXT_IO
    // through the enclosing unit U.
    EXPECT_EQ(search_with(inner, symbol("TEXT_IO")), 1);
    EXPECT_EQ(search_with(inner, symbol("OTHER_IO")), 0);
}

}  // namespace

namespace {

TEST_F(ScopeTest, SpliceAWholeChain)
{
    // Regions of another unit: OUTER_U containing INNER_U.
    open_package("OUTER_U");
    SCOPE* outer = top_scope;
    open_package("INNER_U");
    SCOPE* inner = top_scope;
    close_scope();
    close_scope();
    open_package("CURRENT");
    SCOPE* cur = top_scope;
    SCOPE* rest = cur->chain;
    // Takes the whole chain of INNER_U up to, but not including, its root. The result is CURRENT,
    // INNER_U, OUTER_U and then what followed CURRENT before.
    inser_all_scope(inner);
    EXPECT_EQ(cur->chain, inner);
    EXPECT_EQ(inner->chain, outer);
    EXPECT_EQ(outer->chain, rest);
    inser_all_scope(inner);      // already there: unchanged
    EXPECT_EQ(cur->chain, inner);
    EXPECT_EQ(outer->chain, rest);
    inser_all_scope(rest);       // a root scope: nothing
    EXPECT_EQ(outer->chain, rest);
}

TEST_F(ScopeTest, CopyAndDump)
{
    open_package("SRC");
    SCOPE* src = top_scope;
    object("A");
    function("F");
    close_scope();
    open_package("DST");
    copy_scope(src);
    EXPECT_EQ(entries(top_scope, tok("A")).size(), 1u);
    EXPECT_EQ(entries(top_scope, tok("F")).size(), 1u);
    // The copy adds to the very scope it reads. It must end after the entries present at the
    // start, which takes F from one entry to two.
    copy_scope(top_scope);       // copying a scope into itself ends
    EXPECT_EQ(entries(top_scope, tok("F")).size(), 2u);

    testing::internal::CaptureStdout();
    dump_scope(src);
    dump_scope(nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    // The match stops at 0x because the address after it changes from run to run.
    EXPECT_NE(out.find("scope   : SRC 0x"), std::string::npos) << out;
    EXPECT_NE(out.find(" nature: N_PKG_SPEC\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" N_OBJECT        A (---:"), std::string::npos) << out;
    EXPECT_NE(out.find("this scope is null\n"), std::string::npos) << out;
}

TEST_F(ScopeTest, StubScopeIsMadeOnce)
{
    open_package("P");
    SCOPE* p = top_scope;
    // Stacks P and makes the stub scope current, which is why each call is paired with
    // unstack_scope.
    creat_master_stub_scope();
    SCOPE* stubs = get_master_stub_scope();
    ASSERT_NE(stubs, nullptr);
    EXPECT_EQ(get_top_scope(), stubs);
    EXPECT_EQ(stack_open_scope, p);
    unstack_scope();
    EXPECT_EQ(get_top_scope(), p);
    // The second call must bring back the scope made by the first, so what was entered there stays
    // reachable.
    creat_master_stub_scope();
    EXPECT_EQ(get_top_scope(), stubs);
    unstack_scope();
}

}  // namespace
