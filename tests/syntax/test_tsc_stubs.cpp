// Test-script services through the real front end: the separate mode of a
// script, stubs of the fixtures' packages and subprograms, the matching of
// stub definitions with the declared stubs, and test-variable values.
#include <gtest/gtest.h>

#include <string>

#include "collect.h"
#include "noeud.h"
#include "scope.h"
#include "stubresol.h"
#include "tsc_support.h"
#include "typeq.h"

using syntax_test::Child;
using syntax_test::run_child;
using namespace tsc_test;

namespace {

// A stub definition's outcome: the kind of what `define` became.
void show_definition(const char* text, NODE* d)
{
    // Reads define after the definition was processed. A matched definition points to a STUB_SPGM
    // here, while an unmatched one still holds a LEXICAL node with the written name, so the kind
    // alone tells the outcome.
    NODE* target = d != nullptr ? d->V.v_call_stub.define : nullptr;
    say(std::string(text) + " -> " + kind(target) + " " + id(target));
}

}  // namespace

TEST(TscSeparate, BeginLoadsTheBodyAndSeesItsDeclarations)
{
    // Each row names a unit under test, an expression that must resolve once the unit is loaded,
    // and the expected generate_call. TESTED and CALLER differ in that flag, 0 against 1.
    struct Case {
        const char* unit;
        const char* expr;
        int call;
    } cases[] = {{"TESTED", "Secret + 1", 0}, {"CALLER", "Hidden * 2", 1}};
    for (const Case& k : cases) {
        Child r = run_child([&] {
            start_links();
            // Passing a unit name as the last argument selects the separate mode, which the head
            // records in mode_separate together with the unit and its body. The other scripts pass
            // null there.
            NODE* head = FE_srctsc_begin(nullptr, c("t.tsc"), 1, c(k.unit));
            const t_tsc_main& m = head->V.v_tsc_main;
            say("head sep " + std::to_string(m.mode_separate) + " proc " + id(m.velka_proc) +
                " with " + (m.withunit != nullptr ? name(m.withunit) : "none") + " call " +
                std::to_string(m.generate_call) + " body " + kind(m.body));
            NODE* e = FE_tsc_const(c(k.expr), c("t.tsc"), 2);
            say("expr " + kind(e));
        });
        ASSERT_EQ(r.status, 0) << k.unit << r.reports;
        std::string want = std::string("> head sep 1 proc VELKA_TEST with ") + k.unit +
                           " call " + std::to_string(k.call) + " body PKG_BODY";
        EXPECT_TRUE(has(r, want)) << k.unit << "\n" << r.reports;
        // The names in the expression must be found and must give a node, whatever its kind, so
        // both the reports and the "expr" line are checked.
        EXPECT_EQ(lines_with(r.reports, "NOTFOUND"), 0) << k.unit << "\n" << r.reports;
        EXPECT_FALSE(has(r, "> expr null")) << r.reports;
    }
}

TEST(TscSeparate, UnknownTestedUnitIsFatal)
{
    // The only scenario here that must end badly: the child has to stop inside FE_srctsc_begin, so
    // its status is not 0 and the marker after the call is never printed.
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, c("NOWHERE"));
        say("went on");
    });
    EXPECT_NE(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "3 STDNOTFOUND")) << r.reports;
    EXPECT_FALSE(has(r, "> went on")) << r.reports;
}

TEST(TscStubs, StubBodyLinksTheStubbedSubprograms)
{
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
        // Stubbing a unit works in that unit's scopes. The top scope is saved before the call and
        // compared after it, since a scope left open would make later entries resolve their names
        // in the wrong place.
        SCOPE* before = get_top_scope();
        NODE* s = FE_srctsc_stub(c("procedure Runit; function F (X : Integer) return Integer;"),
                                 c("t.tsc"), c("TESTED"), 10);
        say("scopes kept " + std::to_string(get_top_scope() == before));
        if (s == nullptr)
            return;
        NODE* runit = nullptr;
        NODE* f = nullptr;
        // The declaration part may also hold stubs other than the two written in the buffer, so
        // these are looked up by kind and name. Names are compared in upper case although the
        // buffer writes Runit.
        for (NODE* d = s->V.v_stub.decl_part; d != nullptr; d = d->next) {
            if (d->nature == N_STUB_SPGM && id(d) == "RUNIT")
                runit = d;
            if (d->nature == N_STUB_SPGM && id(d) == "F")
                f = d;
        }
        for (NODE* st : {runit, f}) {
            if (st == nullptr) {
                say("missing stub");
                continue;
            }
            // The link must hold in both directions: the stub knows the specification it replaces,
            // and that specification's body_stub leads back to the same stub.
            NODE* spec = st->V.v_stub_spgm.stubbed_spec;
            say(id(st) + " spec " + kind(spec) + " linked " +
                std::to_string(spec != nullptr && spec->V.v_spgm_spec.body_stub == st) +
                " limit " + std::to_string(st->V.v_stub_spgm.cpt_limit) + " sig " +
                kind(st->V.v_stub_spgm.signature));
        }
        // An ordinary entry after the stub shows that the script can go on in its own scope.
        NODE* next = FE_tsc_const_def(c("K = 2"), c("t.tsc"), 11);
        say("next " + kind(next));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> scopes kept 1")) << r.reports;
    EXPECT_TRUE(has(r, "> RUNIT spec SPGM_SPEC linked 1 limit 32767 sig SIGNATURE")) << r.reports;
    EXPECT_TRUE(has(r, "> F spec SPGM_SPEC linked 1 limit 32767 sig SIGNATURE")) << r.reports;
    EXPECT_TRUE(has(r, "> next OBJECT")) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "NULLSCOPE"), 0) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "STXERROR"), 0) << r.reports;
}

TEST(TscStubs, LoadingDuringAStubLeavesTheScriptScopes)
{
    // P.Q analysed first, then stubbed; then a unit loaded only by the stub.
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
        // Z is declared in the script before any stub, so that reading it at the end fails if one
        // of the stub calls disturbed the script's scope.
        FE_srctsc_declar(c("Z : INTEGER := 3;"), c("t.tsc"), 2, nullptr);
        FE_ana_unit(c("P.Q"), NAT_SPEC);
        // Taken after FE_ana_unit on purpose: a change made by the analysis does not count, only
        // one made by the two stub calls that follow.
        SCOPE* before = get_top_scope();
        NODE* a = FE_srctsc_stub(c(""), c("t.tsc"), c("P.Q"), 3);
        say("pq " + kind(a) + " kept " + std::to_string(get_top_scope() == before));
        NODE* b = FE_srctsc_stub(c(""), c("t.tsc"), c("QUAD"), 4);
        say("quad " + kind(b) + " kept " + std::to_string(get_top_scope() == before));
        // A null node here would mean that Z had gone out of sight after QUAD was loaded.
        NODE* z = FE_tsc_const(c("Z + 1"), c("t.tsc"), 5);
        say("z " + kind(z));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> pq STUB kept 1")) << r.reports;
    EXPECT_TRUE(has(r, "> quad STUB kept 1")) << r.reports;
    EXPECT_FALSE(has(r, "> z null")) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "NULLSCOPE"), 0) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "NOTFOUND"), 0) << r.reports;
}

TEST(TscStubs, PackageStubIsCompletedAndNumbered)
{
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
        // The body is empty, so all the declarations listed below are those the front end adds for
        // QUAD's own contents.
        NODE* s = FE_srctsc_stub(c(""), c("t.tsc"), c("QUAD"), 10);
        if (s == nullptr) {
            say("no stub");
            return;
        }
        std::string line = "decls";
        for (NODE* d = s->V.v_stub.decl_part; d != nullptr; d = d->next) {
            line += " " + kind(d) + ":" + id(d);
            // Only subprogram stubs get a number in the line; the task and the nested package
            // appear by kind and name alone.
            if (d->nature == N_STUB_SPGM)
                line += "#" + std::to_string(d->V.v_stub_spgm.numstub);
            // A package inside the unit has its own stub, whose contents are shown in brackets.
            // Its entries are read as subprogram stubs, which holds for QUAD because its inner
            // package N has just R.
            if (d->nature == N_STUB) {
                line += "[";
                for (NODE* e = d->V.v_stub.decl_part; e != nullptr; e = e->next)
                    line += kind(e) + ":" + id(e) + "#" +
                            std::to_string(e->V.v_stub_spgm.numstub);
                line += "]";
            }
        }
        say(line);
        NODE* t = nullptr;
        // The task's stub is found by kind. Its specification must point back to it through
        // body_stub, as the subprogram specifications do in the other test.
        for (NODE* d = s->V.v_stub.decl_part; d != nullptr; d = d->next)
            if (d->nature == N_STUB_TASK)
                t = d;
        say("task recorded " + std::to_string(t != nullptr && t->V.v_stub.spec != nullptr &&
                                               t->V.v_stub.spec->V.v_object_task_spec.body_stub == t));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    // Numbering starts again inside the nested package: P and Q are 1 and 2, while R in N is 1
    // once more.
    EXPECT_TRUE(has(r, "> decls STUB_SPGM:P#1 STUB_SPGM:Q#2 STUB_TASK:T STUB:N[STUB_SPGM:R#1]"))
        << r.reports;
    EXPECT_TRUE(has(r, "> task recorded 1")) << r.reports;
}

TEST(TscStubs, SameStubSignatureMakesAnAlias)
{
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
        // The same procedure is written twice, so the second stub has the same signature as the
        // first and must not become a separate one.
        NODE* s = FE_srctsc_stub(c("procedure Runit; procedure Runit;"), c("t.tsc"),
                                 c("TESTED"), 10);
        NODE* first = s != nullptr ? s->V.v_stub.decl_part : nullptr;
        NODE* second = first != nullptr ? first->next : nullptr;
        if (second == nullptr) {
            say("missing");
            return;
        }
        // The second stub points to the first through alias, has no signature of its own and
        // shares the first one's number. The "11" at the end is two numbers, 1 and 1.
        say("alias " + std::to_string(second->V.v_stub_spgm.alias == first) + " sig " +
            kind(second->V.v_stub_spgm.signature) + " first sig " +
            kind(first->V.v_stub_spgm.signature) + " numbers " +
            std::to_string(first->V.v_stub_spgm.numstub) +
            std::to_string(second->V.v_stub_spgm.numstub));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> alias 1 sig null first sig SIGNATURE numbers 11")) << r.reports;
}

TEST(TscStubs, GenericTypedParameters)
{
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
        // With an empty body the stub for Keep is built by the front end, which must choose the
        // modes by itself.
        NODE* s = FE_srctsc_stub(c(""), c("t.tsc"), c("GEN"), 10);
        NODE* keep = s != nullptr ? s->V.v_stub.decl_part : nullptr;
        if (keep == nullptr || keep->nature != N_STUB_SPGM) {
            say("no keep " + kind(keep));
            return;
        }
        std::string modes = "modes";
        for (NODE* p = keep->V.v_stub_spgm.parameters; p != nullptr; p = p->next)
            modes += " " + id(p) + std::to_string(p->V.v_param_spec.stub_mode);
        say(modes);
        say("written");
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    // I, whose type is the generic's Item, gets stub mode 4, the value that _NO gives when it is
    // written out, and a report tells of it. The Integer parameter N stays at 0.
    EXPECT_TRUE(has(r, "> modes I4 N0")) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "1 STUBGENENO KEEP"), 1) << r.reports;

    // Here the stub is written by hand, once with the generic-typed parameter unmarked and once
    // with _NO. One report in total means that the unmarked form is refused and the marked one
    // accepted.
    Child w = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
        FE_srctsc_stub(c("procedure Keep (I : Item; N : Integer);"), c("t.tsc"), c("GEN"), 10);
        FE_srctsc_stub(c("procedure Keep (I : _NO Item; N : Integer);"), c("t.tsc"), c("GEN"),
                       11);
        say("done");
    });
    ASSERT_EQ(w.status, 0) << w.reports;
    EXPECT_EQ(lines_with(w.reports, "2 STUBGENE I"), 1) << w.reports;
}

// Stubs of TESTED's subprograms and of two stubs declared in the script,
// then definitions matched against them.
TEST(TscStubDefinitions, MatchingTable)
{
    // The rows cover the number of values, named and positional order, and the result. COMPUTE
    // needs two values, so (1) and (1, 2, 3) match no stub. F needs a result, an == or a RAISE,
    // whereas RUNIT, a procedure, must not have a result.
    struct Case {
        const char* text;
        const char* want;      // kind and name of what define became
        const char* report;    // a report the definition must give, or ""
    } cases[] = {
        {"COMPUTE (1, 2)", "STUB_SPGM COMPUTE", ""},
        {"COMPUTE (A => 1, B => 2)", "STUB_SPGM COMPUTE", ""},
        {"COMPUTE (B => 1, A => 2)", "STUB_SPGM COMPUTE", ""},
        {"COMPUTE (A => 1, 2)", "STUB_SPGM COMPUTE", "2 POSFOLNAM"},
        {"COMPUTE (1)", "LEXICAL COMPUTE", "2 STUBUNDEF COMPUTE"},
        {"COMPUTE (1, 2, 3)", "LEXICAL COMPUTE", "2 STUBUNDEF COMPUTE"},
        {"NOSUCH (1)", "LEXICAL NOSUCH", "2 STUBUNDEF NOSUCH"},
        {"RUNIT ()", "STUB_SPGM RUNIT", ""},
        {"RUNIT () 5", "LEXICAL RUNIT", "2 STUBUNDEF RUNIT"},
        {"F (1) 2", "STUB_SPGM F", ""},
        {"F (1) ==", "STUB_SPGM F", ""},
        {"F (1)", "LEXICAL F", "2 STUBUNDEF F"},
        {"F (1) RAISE CONSTRAINT_ERROR", "STUB_SPGM F", ""},
        {"SWAP ((1, 2))", "STUB_SPGM SWAP", ""},
        {"SWAP (<->)", "LEXICAL SWAP", "2 STUBUNDEF SWAP"},
        {"SWAP ((IN => 1, OUT => 2))", "STUB_SPGM SWAP", ""},
        {"KEEP2 (1)", "STUB_SPGM KEEP2", ""},
        {"KEEP2 (A => 1, B => 2)", "LEXICAL KEEP2", "2 STUBUNDEF KEEP2"},
        {"TESTED.RUNIT ()", "STUB_SPGM RUNIT", ""},
    };
    for (const Case& k : cases) {
        Child r = run_child([&] {
            start_links();
            FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
            FE_srctsc_stub(c(""), c("t.tsc"), c("TESTED"), 2);
            // Keep2 is declared in the script itself, next to the stubs of TESTED. Its B is marked
            // _NO, so a definition gives a value for A alone: (1) matches, and a value for B makes
            // it fail.
            mode_muet_ut = 1;
            FE_srctsc(c("procedure Keep2 (A : Integer; B : _NO Integer);"), c("t.tsc"), 3,
                      TK_ENTRY_STUB_BODY);
            mode_muet_ut = 0;
            // Reports given while the stubs are built come before this marker and are left out of
            // the counts below.
            say("defining");
            NODE* d = FE_tsc_stub(c(k.text), c("t.tsc"), 4);
            show_definition(k.text, d);
        });
        ASSERT_EQ(r.status, 0) << k.text << r.reports;
        size_t from = r.reports.find("> defining");
        ASSERT_NE(from, std::string::npos) << r.reports;
        std::string after = r.reports.substr(from);
        EXPECT_TRUE(has(r, std::string("> ") + k.text + " -> " + k.want))
            << k.text << "\n" << r.reports;
        // A row with a report expects it exactly once. A row without one allows no line beginning
        // with 2; the newline in the searched text keeps a 2 inside a line from counting.
        if (*k.report != '\0')
            EXPECT_EQ(lines_with(after, k.report), 1) << k.text << "\n" << r.reports;
        else
            EXPECT_EQ(lines_with(after, "\n2 "), 0) << k.text << "\n" << r.reports;
        EXPECT_EQ(lines_with(after, "STXERROR"), 0) << k.text << "\n" << r.reports;
    }
}

TEST(TscStubDefinitions, OverloadsChooseTheFirstFitAndCheckLaterCalls)
{
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
        FE_srctsc_stub(c(""), c("t.tsc"), c("TESTED"), 2);
        say("defining");
        // One buffer defines three calls of an overloaded PUT. The first value, 1.5, selects the
        // stub with the FLOAT parameter, and the later calls are checked against that choice
        // instead of choosing again.
        NODE* d = FE_tsc_stub(c("PUT (1.5), (2.5), (3)"), c("t.tsc"), 3);
        NODE* s = d != nullptr ? d->V.v_call_stub.define : nullptr;
        NODE* p = s != nullptr && s->nature == N_STUB_SPGM ? s->V.v_stub_spgm.parameters
                                                           : nullptr;
        // The type of the stub's first parameter shows which overload was chosen, since all of
        // them have the same name.
        say("put " + kind(s) + " of " + id(p != nullptr ? p->V.v_param_spec.type : nullptr));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> put STUB_SPGM of FLOAT")) << r.reports;
    std::string after = r.reports.substr(r.reports.find("> defining"));
    // 2.5 fits the chosen FLOAT parameter and the integer 3 does not, so exactly one report is
    // due.
    EXPECT_EQ(lines_with(after, "2 STUBINCPAR"), 1) << r.reports;
}

TEST(TscStubDefinitions, ValuesAreConvertedAndFlagsSet)
{
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
        FE_srctsc_stub(c(""), c("t.tsc"), c("TESTED"), 2);
        // SWAP's parameter is in out, so the unnamed pair must be split between the two
        // directions, 1 as the value in and 2 as the value out.
        NODE* d = FE_tsc_stub(c("SWAP ((1, 2))"), c("t.tsc"), 3);
        NODE* v = d != nullptr ? d->V.v_call_stub.parameters : nullptr;
        if (v != nullptr) {
            const t_parameter_stub& p = v->V.v_parameter_stub;
            // "left 0" means that undetermined is null again: the pair was moved out of it, not
            // copied. Mode 2 and the formal V show that the value was tied to SWAP's parameter.
            say("split in " + std::to_string(p.value_in_min != nullptr) + " out " +
                std::to_string(p.value_out != nullptr) + " left " +
                std::to_string(p.undetermined != nullptr) + " mode " +
                std::to_string(p.mode) + " formal " + id(p.formal_parameter));
        }
        // The == leaves the result unchecked. The flag is set on the stub that define leads to,
        // not on the single call, so it speaks for all calls of F.
        d = FE_tsc_stub(c("F (1) =="), c("t.tsc"), 4);
        NODE* f = d != nullptr ? d->V.v_call_stub.define : nullptr;
        if (f != nullptr && f->nature == N_STUB_SPGM)
            say("f unchecked " + std::to_string(f->V.v_stub_spgm.any_return_unchecked));
        // An open input value and an unchecked output in one call set one flag each on the stub,
        // printed as the two digits "11".
        d = FE_tsc_stub(c("COMPUTE (<->, ==)"), c("t.tsc"), 5);
        NODE* k = d != nullptr ? d->V.v_call_stub.define : nullptr;
        if (k != nullptr && k->nature == N_STUB_SPGM)
            say("compute open " + std::to_string(k->V.v_stub_spgm.any_in_undetermined) +
                std::to_string(k->V.v_stub_spgm.any_out_unchecked));
        // From here on only the misfit's reports count. 2.5 does not suit the integer parameter,
        // while the IN value 1 does, so one report is expected.
        say("misfit");
        d = FE_tsc_stub(c("SWAP ((IN => 1, OUT => 2.5))"), c("t.tsc"), 6);
        v = d != nullptr ? d->V.v_call_stub.parameters : nullptr;
        if (v != nullptr)
            say("kept out " + std::to_string(v->V.v_parameter_stub.value_out != nullptr));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> split in 1 out 1 left 0 mode 2 formal V")) << r.reports;
    EXPECT_TRUE(has(r, "> f unchecked 1")) << r.reports;
    EXPECT_TRUE(has(r, "> compute open 11")) << r.reports;
    // A value that does not fit is reported and kept, never dropped.
    std::string after = r.reports.substr(r.reports.find("> misfit"));
    EXPECT_EQ(lines_with(after, "2 STUBINCPAR"), 1) << r.reports;
    EXPECT_TRUE(has(r, "> kept out 1")) << r.reports;
}

TEST(TscStubDefinitions, ChildUnitStubFoundByItsFullName)
{
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
        // For the child unit P.Q the stub node carries the name P and its spec the name Q. The
        // full name is in neither of them alone, so the lookup of "P.Q" has to combine the two.
        NODE* s = FE_srctsc_stub(c(""), c("t.tsc"), c("P.Q"), 2);
        say("stub " + kind(s) + " " + id(s) + " of " + id(s ? s->V.v_stub.spec : nullptr));
        NODE* d = FE_tsc_stub(c("P.Q (4)"), c("t.tsc"), 3);
        show_definition("P.Q (4)", d);
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> stub STUB P of Q")) << r.reports;
    EXPECT_TRUE(has(r, "> P.Q (4) -> STUB_SPGM Q")) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "STUBUNDEF"), 0) << r.reports;
}

TEST(TscValues, ScalarValuesFillArrays)
{
    // wraps is the number of nested (others => ...) aggregates put around the expected value. V
    // has one dimension and gets 1. PL has two dimensions of rows that are arrays themselves, so
    // it gets 3. A plain integer gets none.
    struct Case {
        const char* text;
        int wraps;
        const char* report;
    } cases[] = {
        {"V, INIT = 1, EV = 0", 1, ""},
        {"PL, INIT = 1.0, EV = 0.0", 3, ""},
        {"I, INIT = 1, EV = 0", 0, ""},
        {"SH, INIT = OT, EV = OT", 0, "2 INCTYPEXP"},
    };
    for (const Case& k : cases) {
        Child r = run_child([&] {
            start_links();
            FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
            // Shape and Other are unrelated tagged types, so giving OT to SH must be reported as a
            // type conflict and not wrapped.
            FE_srctsc_declar(
                c("type Vec is array (1 .. 10) of Integer; V : Vec; I : Integer;"
                  "type Row is array (1 .. 5) of Float;"
                  "type Plane is array (1 .. 2, 1 .. 2) of Row; PL : Plane;"
                  "type Shape is tagged record S : Integer; end record;"
                  "type Other is tagged null record; SH : Shape; OT : Other;"),
                c("t.tsc"), 2, nullptr);
            say("var");
            NODE* v = FE_tsc_var(c(k.text), c("t.tsc"), 3);
            if (v == nullptr || v->nature != N_VELKA_VAR_NODE) {
                say("no var");
                return;
            }
            int wraps = 0;
            NODE* e = v->V.v_velka_var_node.ev_value;
            // Goes down from the expected value one aggregate at a time for as long as the first
            // association has OTHERS as its choice. The limit of ten keeps a looping tree from
            // hanging the child.
            while (e != nullptr && e->nature == N_AGGREGATE && wraps < 10) {
                NODE* a = e->V.v_aggregate.assoc_list;
                if (a == nullptr || a->V.v_assoc.choice_list == nullptr ||
                    a->V.v_assoc.choice_list->nature != N_OTHERS)
                    break;
                e = a->V.v_assoc.expression;
                ++wraps;
            }
            say("wraps " + std::to_string(wraps));
        });
        ASSERT_EQ(r.status, 0) << k.text << r.reports;
        EXPECT_TRUE(has(r, "> wraps " + std::to_string(k.wraps))) << k.text << "\n" << r.reports;
        std::string after = r.reports.substr(r.reports.find("> var"));
        // At least one report is asked for, not exactly one, because both INIT and EV of that row
        // use the unsuitable OT.
        if (*k.report != '\0')
            EXPECT_GE(lines_with(after, k.report), 1) << k.text << "\n" << r.reports;
        else
            EXPECT_EQ(lines_with(after, "INCTYPEXP"), 0) << k.text << "\n" << r.reports;
    }
}

TEST(TscSeparate, NamedActualsOthersMarksAndCounters)
{
    Child r = run_child([] {
        start_links();
        FE_srctsc_begin(nullptr, c("t.tsc"), 1, c("TESTED"));
        // Kept to show that declaring objects raises the scope's object counter. Only the increase
        // is tested, not its size.
        int before = cnt_nature[N_OBJECT][CNT_SCOPE];
        // The declarations hold the three things to be looked at: an aggregate whose others covers
        // component B, a call of F with a named actual and one with a positional actual.
        NODE* d = FE_srctsc_declar(c("type R is record A, B : INTEGER; end record;"
                                     "V : R := (A => 1, others => 2);"
                                     "Y1 : INTEGER := F (X => 1); Y2 : INTEGER := F (1);"),
                                   c("t.tsc"), 2, nullptr);
        say("counted " + std::to_string(cnt_nature[N_OBJECT][CNT_SCOPE] > before));
        for (NODE* n = d; n != nullptr; n = n->next) {
            // The mark sits on the component's declaration in the record type, not on the
            // aggregate. A is named in the aggregate and stays 0, while B is reached through
            // others and becomes 1.
            if (n->nature == N_TYPE)
                for (NODE* f = n->V.v_type.V.v_type_record.liste_v; f != nullptr; f = f->next)
                    if (f->nature == N_OBJECT)
                        say("component " + id(f) + " others " +
                            std::to_string(f->V.v_object.by_others));
            if (n->nature != N_OBJECT || (id(n) != "Y1" && id(n) != "Y2"))
                continue;
            // The actuals are read from the sorted association list, where by_name must still tell
            // whether the actual was written with its name: 1 for F (X => 1), 0 for F (1). A dash
            // means that no association was found.
            NODE* e = n->V.v_object.expression;
            NODE* a = e != nullptr && e->nature == N_SPGM_CALL
                          ? e->V.v_spgm_call.param_assoc_sorted
                          : nullptr;
            say(id(n) + " " + kind(e) + " by name " +
                (a != nullptr ? std::to_string(a->V.v_param_assoc.by_name) : "-"));
        }
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> counted 1")) << r.reports;
    EXPECT_TRUE(has(r, "> Y1 SPGM_CALL by name 1")) << r.reports;
    EXPECT_TRUE(has(r, "> Y2 SPGM_CALL by name 0")) << r.reports;
    EXPECT_TRUE(has(r, "> component A others 0")) << r.reports;
    EXPECT_TRUE(has(r, "> component B others 1")) << r.reports;
}

TEST(TscSeparate, LocalTypeInsideABodyLeavesNoFlagBehind)
{
    Child r = run_child([] {
        start_links();
        // Works on the analysed body of TESTED directly, with no script opened.
        NODE* body = FE_ana_unit(c("TESTED"), NAT_BODY);
        NODE* spec = body != nullptr ? body->V.v_pkg_body.spec_pkg : nullptr;
        NODE* secret = nullptr;
        NODE* runit = nullptr;
        for (NODE* d = body != nullptr ? body->V.v_pkg_body.decl_part : nullptr; d != nullptr;
             d = d->next) {
            // RUNIT is taken only as a subprogram body, since its specification may stand under
            // the same name; SECRET is taken whatever its kind.
            if (id(d) == "SECRET")
                secret = d;
            if (id(d) == "RUNIT" && d->nature == N_SPGM_BODY)
                runit = d;
        }
        if (spec == nullptr || secret == nullptr || runit == nullptr) {
            say("fixture not found");
            return;
        }
        // FE_get_local_type is asked for a type from inside the body of RUNIT. The view is saved
        // first, because the package's body_view must be the same afterwards.
        int view = spec->V.v_pkg_spec.body_view;
        NODE* t = FE_get_local_type(secret, runit, 0);
        NODE* s = runit->V.v_spgm_body.specif;
        // Both marks are read after the call: body_view equal to its saved value and in_body back
        // at 0. If one stayed changed, later lookups would act as if they were still inside the
        // body.
        say("type " + id(t) + " view kept " + std::to_string(spec->V.v_pkg_spec.body_view == view) +
            " in body " + std::to_string(s != nullptr ? s->V.v_spgm_spec.in_body : 0));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> type INTEGER view kept 1 in body 0")) << r.reports;
}
