// Name lookup: hiding, homographs, use clauses, expanded names, reports,
// search stamps and probes.
#include "sem_fixture.h"

#include "noeud_sem.h"
#include "resolv.h"

namespace {

// Tests on this fixture build the tree by hand, and the order of calls is the structure: a
// declaration goes into the region open at that moment. library_package() closes its region before
// returning, while unit() and body() leave theirs open, so unit("U"), body("Q"), object("X") puts
// X inside Q inside U.
class LookupTest : public SemTest {
protected:
    // A library package with the given objects, closed.
    NODE* library_package(const char* text, std::initializer_list<const char*> objects,
                          std::vector<NODE*>* made = nullptr)
    {
        // The region stays open while the objects are made, so they belong to the package. Their
        // nodes are appended to `made` in the order of the names, which lets a test take objs[0]
        // as the first one.
        NODE* p = open_package(text, false);
        for (const char* o : objects) {
            NODE* n = object(o);
            if (made != nullptr)
                made->push_back(n);
        }
        close_scope();
        return p;
    }
    // A new compilation unit's region owned by a package `text`.
    NODE* unit(const char* text)
    {
        // The region is created before its package node exists, hence the null owner. name_scope()
        // and the pkg_scope link must come after it, since both need the new region to be the
        // current one.
        creat_scope(nullptr);
        NODE* p = decl(N_PKG_SPEC, text);
        name_scope(p);
        p->V.v_pkg_spec.pkg_scope = top_scope;
        return p;
    }
    // A subprogram body named `text` opening its region in the current one.
    NODE* body(const char* text)
    {
        NODE* b = decl(N_SPGM_BODY, text);
        // The body is entered before its own region is opened, so its name belongs to the
        // enclosing region. With the two calls swapped, Q would be declared inside itself and P.Q
        // would have nothing to find in P.
        add_in_scope(b, INSERT_OVERLOAD);
        creat_scope(b);
        b->V.v_spgm_body.spgm_scope = top_scope;
        return b;
    }
};

// Three declarations of X compete: a function in a used package, a function in the unit and an
// object in the body. An object does not overload, so the search stops at it and gives a single
// N_REFERENCE instead of an N_MULTI_SOL holding the functions too.
TEST_F(LookupTest, LocalVariableHidesOuterAndUsedHomographs)
{
    NODE* used = open_package("USED", false);
    function("X");
    close_scope();
    unit("OUTER");
    function("X");
    add_use_in_scope(used);
    body("Q");
    NODE* local = object("X");
    NODE* r = search_object(tok("X"), 1);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->nature, N_REFERENCE);
    EXPECT_EQ(denoted(r), std::vector<NODE*>{local});
    EXPECT_EQ(count_errors(), 0);
}

// Functions do overload, so the readings of all regions are gathered. The expected order is part
// of the test: innermost region first, within a region the latest declaration first (outer_f2
// before outer_f1), and the use clause last.
TEST_F(LookupTest, OverloadsFromScopesAndUseClauses)
{
    NODE* used = open_package("USED", false);
    NODE* used_f = function("F");
    close_scope();
    unit("OUTER");
    NODE* outer_f1 = function("F");
    NODE* outer_f2 = function("F");
    add_use_in_scope(used);
    body("Q");
    NODE* local_f = function("F");
    NODE* r = search_object(tok("F"), 1);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->nature, N_MULTI_SOL);
    EXPECT_EQ(r->V.v_multi_sol.count, 4);
    std::vector<NODE*> expect{local_f, outer_f2, outer_f1, used_f};
    EXPECT_EQ(denoted(r), expect);
    // The use clause shows in the chain of the used function's reading.
    NODE* via_use = r->V.v_multi_sol.tail->node;
    // The tail of the list is the reading of used_f, last in the order checked above. Its
    // selecteur is asserted first because the next line dereferences it.
    ASSERT_NE(via_use->V.v_spgm_call.selecteur, nullptr);
    EXPECT_EQ(via_use->V.v_spgm_call.selecteur->V.v_spgm_call.object, used);
}

// The unit and the body inside it both use the same package, so F is reached twice. It must count
// as one reading, otherwise a name with a single meaning would come out as overloaded.
TEST_F(LookupTest, SameDeclarationThroughTwoUseClausesOnce)
{
    NODE* used = open_package("USED", false);
    NODE* f = function("F");
    close_scope();
    unit("OUTER");
    add_use_in_scope(used);
    body("Q");
    add_use_in_scope(used);
    NODE* r = search_object(tok("F"), 1);
    EXPECT_EQ(denoted(r), std::vector<NODE*>{f});
}

TEST_F(LookupTest, PrivatePartIsNotSeenThroughUse)
{
    NODE* used = open_package("USED", false);
    NODE* hidden = object("HIDDEN");
    hidden->in_private = 1;
    close_scope();
    unit("OUTER");
    add_use_in_scope(used);
    NODE* nm = tok("HIDDEN");
    // A reporting search that fails hands back the very node it was given, not null. Callers
    // therefore recognise failure by comparing the result with their argument.
    EXPECT_EQ(search_object(nm, 1), nm);
    EXPECT_EQ(count_reports(NOTFOUND), 1);
}

TEST_F(LookupTest, CharacterLiteralsNeedNoTypeInView)
{
    // The literal is entered in the region kept for character literals before any unit is opened,
    // and U declares nothing. The search can thus succeed only through that region.
    NODE* lit = decl(N_CST_ENUM, "'A'");
    add_in_enum_char_scope(lit);
    unit("U");
    NODE* r = search_object(tok("'A'", TK_CHAR_LITERAL), 1);
    EXPECT_EQ(denoted(r), std::vector<NODE*>{lit});
}

// V is declared both in the body of P and in Q, and W only in the specification. Each expanded
// name can therefore be right for one declaration only, which shows the region where the walk
// ended.
TEST_F(LookupTest, ExpandedNamesFollowTheWalk)
{
    std::vector<NODE*> spec_objs;
    NODE* p = library_package("P", {"W"}, &spec_objs);
    creat_scope(nullptr);
    NODE* pb = decl(N_PKG_BODY, "P");
    name_scope(pb);
    pb->V.v_pkg_body.pkg_scope = top_scope;
    // This ties the body's region to that of its specification. P.W depends on it: the name is
    // searched from within the body, but W was declared in the specification.
    assoc_scope(top_scope, p->V.v_pkg_spec.pkg_scope, 0);
    NODE* body_v = object("V");
    body("Q");
    NODE* q_v = object("V");

    struct Case {
        std::initializer_list<const char*> name;
        NODE* expect;
    } cases[] = {
        {{"P", "Q", "V"}, q_v},
        {{"P", "V"}, body_v},
        {{"P", "W"}, spec_objs[0]},
        {{"V"}, q_v},
    };
    for (const Case& c : cases) {
        NODE* nm = dotted(c.name);
        SCOPED_TRACE(name(nm->name));
        NODE* r = search_object(nm, 1);
        EXPECT_EQ(denoted(r), std::vector<NODE*>{c.expect});
    }
    EXPECT_EQ(count_errors(), 0);

    // A missing selected component is not found.
    NODE* nm = dotted({"P", "NONE"});
    // The prefix P resolves and only the selected name is missing, yet the result is the head of
    // the whole name and there is a single report.
    EXPECT_EQ(search_object(nm, 1), nm);
    EXPECT_EQ(count_reports(NOTFOUND), 1);
}

TEST_F(LookupTest, LibraryUnitsThroughStandard)
{
    NODE* std_pkg = library_package("STANDARD", {});
    // STANDARD has to be set before LIB is added to it below. LIB is then reached from U without
    // any with clause or use clause in U.
    set_standard_scope(std_pkg);
    std::vector<NODE*> objs;
    NODE* lib = library_package("LIB", {"Z"}, &objs);
    lib->in_scope |= IN_SCOPE_LIBRARY;
    add_in_standard_scope(lib, INSERT_OVERLOAD);
    unit("U");
    EXPECT_EQ(denoted(search_object(dotted({"LIB", "Z"}), 1)), std::vector<NODE*>{objs[0]});
    // STANDARD itself, through the with node of every root scope.
    NODE* r = search_object(dotted({"STANDARD", "LIB", "Z"}), 1);
    EXPECT_EQ(denoted(r), std::vector<NODE*>{objs[0]});
}

// The report is tied to the node, not to the spelling: searching `a` twice leaves the count at 1,
// a second UNKNOWN token raises it to 2, and QUIET, searched with 0 as the second argument, leaves
// it at 2.
TEST_F(LookupTest, NotFoundReportedOncePerNode)
{
    unit("U");
    NODE* a = tok("UNKNOWN");
    search_object(a, 1);
    search_object(a, 1);
    EXPECT_EQ(count_reports(NOTFOUND), 1);
    search_object(tok("UNKNOWN"), 1);
    EXPECT_EQ(count_reports(NOTFOUND), 2);
    search_object(tok("QUIET"), 0);
    EXPECT_EQ(count_reports(NOTFOUND), 2);
    ASSERT_FALSE(reports().empty());
    EXPECT_EQ(reports().back().args, std::vector<std::string>{"UNKNOWN"});
}

TEST_F(LookupTest, TokensThatAreNotSearched)
{
    unit("U");
    NODE* str = tok("\"+\"", TK_STRING);
    EXPECT_EQ(search_object(str, 1), str);
    NODE* null_word = tok("NULL", TK_NULL);
    // The word null is changed in place: the same pointer comes back, but its nature is now
    // N_NULL_PTR.
    EXPECT_EQ(search_expr(null_word, 1), null_word);
    EXPECT_EQ(null_word->nature, N_NULL_PTR);
    EXPECT_EQ(count_errors(), 0);
    // An operator designator followed by arguments is looked up.
    NODE* op = tok("\"+\"", TK_STRING);
    NODE* args = decl(N_AGGREGATE, "(");
    // The argument list after the string is what makes it an operator call. No "+" is declared in
    // this unit, so the one report proves that the lookup took place.
    op->next = args;
    search_object(op, 1);
    EXPECT_EQ(count_reports(NOTFOUND), 1);
}

TEST_F(LookupTest, LongNamesAreCutInTheMessage)
{
    unit("U");
    // The 400 parts of 10 letters make 4000 letters even before any separator, so the full name is
    // far longer than the message may carry. The parts are chained through `next`, as in any
    // expanded name.
    std::vector<const char*> parts(400, "ABCDEFGHIJ");
    NODE* head = nullptr;
    NODE* last = nullptr;
    for (const char* p : parts) {
        NODE* n = tok(p);
        if (head == nullptr)
            head = n;
        else
            last->next = n;
        last = n;
    }
    search_object(head, 1);
    ASSERT_EQ(count_reports(NOTFOUND), 1);
    EXPECT_EQ(reports().back().args[0].size(), (size_t)SEARCH_NAME_MAX);
}

TEST_F(LookupTest, DeclarationForm)
{
    unit("U");
    NODE* x = object("X");
    // The direct form gives the declaration itself, with no N_REFERENCE around it.
    EXPECT_EQ(search_object_direct(tok("X"), 1), x);
    NODE* e = decl(N_ENTRY_DECLARATION, "E");
    add_in_scope(e, INSERT_OVERLOAD);
    EXPECT_EQ(search_entry(tok("E")), e);
    NODE* not_entry = tok("X");
    // The failure values differ between these functions: search_entry() returns its argument when
    // the name denotes something other than an entry, whereas search_loop() returns null.
    EXPECT_EQ(search_entry(not_entry), not_entry);
    EXPECT_EQ(search_loop(tok("NO_LOOP")), nullptr);
}

TEST_F(LookupTest, InnerSearchKeepsTheOuterStamps)
{
    unit("U");
    NODE* f1 = function("F");
    NODE* f2 = function("F");
    // An outer search has already read f1 and not yet f2.
    int outer = begin_search();
    search_stamp(f1, outer);
    // The stamp of f2 is read before the inner search, because that search visits f2 as well. The
    // later comparison needs the value the outer search would have seen.
    int before_f2 = search_stamp_of(f2);
    // A search run meanwhile (as the call checks of a reading do).
    NODE* r = search_object(tok("F"), 1);
    // Both functions must be listed although f1 already carries the outer stamp. An inner search
    // that took this stamp as its own would skip f1 and lose a reading.
    EXPECT_EQ(denoted(r), (std::vector<NODE*>{f2, f1}));
    // Back in the outer search: f1 is still done, f2 still to do.
    EXPECT_EQ(search_stamp_of(f1), outer);
    EXPECT_EQ(search_stamp_of(f2), before_f2);
    // This closes the begin_search() above. Only after it is the next search an outermost one,
    // whose stamps stay in place and equal num_recherche.
    end_search();
    // Alone, a search keeps its stamps.
    search_object(tok("F"), 1);
    EXPECT_EQ(search_stamp_of(f1), num_recherche);
}

TEST_F(LookupTest, CyclicTypesStop)
{
    // type T; type T is access T;
    unit("U");
    NODE* inc = decl(N_TYPEINC, "T");
    add_in_scope(inc, INSERT_UNIQUE);
    NODE* full = decl(N_TYPE, "T");
    full->V.v_type.type_nature = access_type;
    full->V.v_type.V.v_type_access.target = inc;
    // The loop closes here: the full type's target is the incomplete type, whose full definition
    // is the full type. Following the links never reaches a region, so the calls below must give
    // null instead of running on.
    inc->V.v_type.V.v_type_inc.full_definition = full;
    patch_in_scope(full);
    EXPECT_EQ(get_sub_scope(full), nullptr);
    EXPECT_EQ(get_sub_scope(inc), nullptr);
    NODE* ref = decl(N_REFERENCE, "T");
    // A reference that denotes itself is the shortest possible cycle.
    ref->V.v_spgm_call.object = ref;
    EXPECT_EQ(get_object(ref), nullptr);
    NODE* nm = dotted({"T", "X"});
    EXPECT_EQ(search_object(nm, 0), nm);
}

TEST_F(LookupTest, DirectProbes)
{
    NODE* p = unit("P");
    NODE* spec = decl(N_SPGM_SPEC, "Q");
    add_in_scope(spec, INSERT_OVERLOAD);
    NODE* implicit = decl(N_SPGM_SPEC, "PROC");
    implicit->begin = NULLPOS;
    add_in_scope(implicit, INSERT_OVERLOAD);
    NODE* implicit_fn = decl(N_SPGM_SPEC, "FN");
    implicit_fn->begin = NULLPOS;
    implicit_fn->V.v_spgm_spec.type_return = tok("BOOLEAN");
    add_in_scope(implicit_fn, INSERT_OVERLOAD);
    // The probes run from a region nested in P, so Q and the implicit subprograms have to be found
    // in the enclosing one.
    creat_scope(nullptr);        // a body's region
    EXPECT_EQ(search_signature(tok("Q")), spec);
    EXPECT_EQ(find_inc_dec_type(tok("Q")), nullptr);
    NODE* missing = tok("MISSING");
    // Both package probes return their argument when nothing is found, and they do so without a
    // report, as the error count below confirms.
    EXPECT_EQ(search_pkgspec(missing), missing);
    EXPECT_EQ(search_pkgspec_2(missing), missing);
    EXPECT_EQ(count_errors(), 0);

    // A user declaration replacing an implicit one of the same profile.
    NODE* user = decl(N_SPGM_SPEC, "PROC");
    // Neither PROC has parameters or a result, so the profiles agree and the implicit declaration
    // is returned as the one being replaced.
    EXPECT_EQ(search_same_spgm(user), implicit);
    // Types that cannot be told apart are not taken as the same.
    NODE* user_fn = decl(N_SPGM_SPEC, "FN");
    user_fn->V.v_spgm_spec.type_return = tok("BOOLEAN");
    // Both results are bare BOOLEAN tokens that were never resolved to a type. Equal spelling is
    // not enough for a match, so the answer is null.
    EXPECT_EQ(search_same_spgm(user_fn), nullptr);
    (void)p;
}

TEST_F(LookupTest, SearchFromAnEntity)
{
    std::vector<NODE*> objs;
    NODE* p = library_package("P", {"A"}, &objs);
    // The package is closed and no unit is open, so A can be found only by starting from p. The
    // result is the declaration itself, or null for a missing name, unlike search_object().
    EXPECT_EQ(search_from(p, tok("A")), objs[0]);
    EXPECT_EQ(search_from(p, tok("B")), nullptr);
}

TEST_F(LookupTest, UseTypeMarksResolvedLater)
{
    unit("U");
    NODE* t = decl(N_TYPE, "T");
    add_in_scope(t, INSERT_UNIQUE);
    NODE* mark = tok("T");
    add_use_type_in_scope(mark);
    // Until this call the list holds the plain token. Resolving puts another node in the list
    // cell, so the result must be read back from use_types and not from `mark`.
    resolve_use_type();
    NODE* resolved = top_scope->use_types->node;
    ASSERT_NE(resolved, mark);
    EXPECT_EQ(denoted(resolved), std::vector<NODE*>{t});
    EXPECT_TRUE(resolved->in_scope & IN_SCOPE_USE_TYPE);
}

}  // namespace

namespace {

// The region a node opens, through the links each kind carries.
TEST_F(LookupTest, RegionsOfEntities)
{
    unit("U");
    // The nodes below all lead to this one region, some directly and some through others. The
    // object takes the longest way: object, subtype S, access type A, its target record R, then
    // the region. Breaking a single link therefore fails several cases at once.
    SCOPE* region = top_scope;
    NODE* pkg = decl(N_PKG_SPEC, "P");
    pkg->V.v_pkg_spec.pkg_scope = region;
    NODE* blk = decl(N_BLOCK, "B");
    blk->V.v_block.block_scope = region;
    NODE* rec = decl(N_TYPE, "R");
    rec->V.v_type.type_nature = record;
    rec->V.v_type.scope = region;
    NODE* acc = decl(N_TYPE, "A");
    acc->V.v_type.type_nature = access_type;
    acc->V.v_type.V.v_type_access.target = rec;
    NODE* sub = decl(N_SUBTYPE, "S");
    sub->V.v_subtype.type_parent = acc;
    NODE* obj = decl(N_OBJECT, "O");
    obj->V.v_object.object_type = sub;
    NODE* ref = decl(N_REFERENCE, "O");
    ref->V.v_spgm_call.object = obj;
    NODE* sig = decl(N_SIGNATURE, "SIG");
    sig->V.v_signature.object = pkg;
    NODE* ren = decl(N_PKG_RENAMES, "REN");
    ren->V.v_pkg_renames.pkg_scope = region;
    NODE* inst = decl(N_GEN_SPGM_INST, "I");
    NODE* gen = decl(N_GEN_SPGM, "G");
    gen->V.v_spgm_spec.spgm_scope = region;
    inst->V.v_gen_spgm_inst.model = gen;
    NODE* exc = decl(N_EXCEPTION, "E");

    struct Case {
        NODE* node;
        SCOPE* expect;
    } cases[] = {
        {pkg, region}, {blk, region}, {rec, region}, {acc, region}, {sub, region},
        {obj, region}, {ref, region}, {sig, region}, {ren, region}, {inst, region},
        {exc, nullptr}, {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The last case has no node, so the trace must not read its nature.
        SCOPED_TRACE(c.node != nullptr ? image_nature[c.node->nature] : "NULL");
        EXPECT_EQ(get_sub_scope(c.node), c.expect);
    }
    EXPECT_EQ(count_errors(), 0);

    EXPECT_EQ(get_object(ref), obj);
    EXPECT_EQ(get_object(sig), pkg);
    EXPECT_EQ(get_object(tok("X")), nullptr);
}

}  // namespace

namespace {

TEST_F(LookupTest, UseClauseNamingAWithedUnit)
{
    std::vector<NODE*> objs;
    NODE* lib = library_package("LIB", {"K"}, &objs);
    unit("U");
    NODE* w = decl(N_WITH_UNIT, "LIB");
    w->V.v_with_unit.unit = lib;
    add_in_scope(w, INSERT_UNIQUE);
    // The use clause is given the with node and not the package, so the search has to go through
    // v_with_unit.unit to reach K.
    add_use_in_scope(w);
    NODE* r = search_object(tok("K"), 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(denoted(r), std::vector<NODE*>{objs[0]});
    // The clause's step names the package itself.
    ASSERT_NE(r->V.v_spgm_call.selecteur, nullptr);
    EXPECT_EQ(r->V.v_spgm_call.selecteur->V.v_spgm_call.object, lib);
    // And the with node gives the expanded name.
    EXPECT_EQ(denoted(search_object(dotted({"LIB", "K"}), 1)), std::vector<NODE*>{objs[0]});
}

}  // namespace

namespace {

TEST_F(LookupTest, OperatorsThroughUseType)
{
    // package P is type T is ...; function "+" (L, R : T) return T; end P;
    NODE* p = open_package("P", false);
    NODE* t = decl(N_TYPE, "T");
    t->V.v_type.type_nature = integer;
    add_in_scope(t, INSERT_UNIQUE);
    NODE* plus = decl(N_SPGM_SPEC, "\"+\"");
    plus->V.v_spgm_spec.function = 1;
    add_in_scope(plus, INSERT_OVERLOAD);
    // The operator is entered in the package's region and also listed among the type's primitives.
    // U has a use type clause for T but no use clause for P, so "+" is not directly visible there.
    LSTNODE* cell = new LSTNODE{nullptr, plus};
    t->V.v_type.primitives = cell;
    close_scope();

    // Elsewhere: use type P.T; then "+" with an expected type.
    unit("U");
    // The mark is already a reference to T, so resolve_use_type() is not needed before the search,
    // unlike for a mark given as a plain token.
    NODE* mark = decl(N_REFERENCE, "T");
    mark->V.v_spgm_call.object = t;
    add_use_type_in_scope(mark);
    NODE* op = tok("\"+\"", TK_STRING);
    NODE* r = search_multiple(op, 1, t, 1, REF_CHAIN, WHAT_OBJECT);
    EXPECT_EQ(denoted(r), std::vector<NODE*>{plus});
    // Without an expected type (and no arguments) the clause is not used.
    NODE* op2 = tok("\"+\"", TK_STRING);
    // A failed search_multiple() gives null, where search_object() would return the token.
    EXPECT_EQ(search_multiple(op2, 0, nullptr, 1, REF_CHAIN, WHAT_OBJECT), nullptr);
    (void)p;
}

}  // namespace
