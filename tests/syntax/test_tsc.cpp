// Test-script fragments: every entry parses a small buffer of its kind into
// the expected nodes; a faulty buffer is reported once and the next entry
// call works.  Each scenario runs in a child process with the predefined
// environment loaded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fe95main.h"
#include "noeud.h"
#include "syntax_helpers.h"
#include "tbsymb.h"
#include "tscentry.h"

using syntax_test::Child;
using syntax_test::run_child;

namespace {

// Writes one line to the child's report channel. The "> " prefix sets the test's own lines apart
// from the front end's reports, which end up in the same text. A failed write ends the child with
// status 98, so the parent's status check fails instead of a line going missing unnoticed.
void say(const std::string& s)
{
    std::string line = "> " + s + "\n";
    if (write(syntax_test::child_fd(), line.data(), line.size()) < 0)
        _exit(98);
}

// Gives the node's nature as text without its "N_" prefix, so N_TSC_MAIN becomes "TSC_MAIN". A
// null node gives "null", which lets callers print a result without testing it first.
std::string kind(const NODE* n)
{
    if (n == nullptr)
        return "null";
    std::string k = image_nature[n->nature];
    return k.rfind("N_", 0) == 0 ? k.substr(2) : k;
}

// Gives an empty string both for a null node and for a node without a name, so an expected line
// may hold two spaces where a name is absent.
std::string id(const NODE* n)
{
    return n != nullptr && n->name != nullptr ? name(n->name) : "";
}

// Counts the nodes linked through next, 0 for null. The count stops at 100, so a list that loops
// back on itself gives 100 instead of hanging the child.
int length(const NODE* n)
{
    int c = 0;
    for (; n != nullptr && c < 100; n = n->next)
        ++c;
    return c;
}

// The entry points take char* while the tests hold literals and c_str() buffers, hence the cast.
// It relies on the callee leaving the text unchanged, since writing to a literal is undefined.
char* c(const char* s)
{
    return const_cast<char*>(s);
}

// Starts the front end and opens the script frame with X, Y and T declared.
void start_script()
{
    // The order matters: the predefined library is linked before the script opens, and the script
    // frame must be open before X, Y and T are declared in it.
    FE_init(0, 0);
    std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
    FE_link(c(predef.c_str()), NAT_STDLINK);
    NODE* head = FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
    // Since every child that calls start_script prints this line, later markers need wording of
    // their own.
    say("head " + kind(head) + " depth " + std::to_string(prof_tsc));
    FE_srctsc_declar(c("X : INTEGER := 1; Y : INTEGER; type T is range 1 .. 10;"),
                     c("t.tsc"), 2, nullptr);
}

// Counts occurrences, not lines: two matches on one line count as two. The search resumes one
// character after each match, so overlapping ones count too; "aa" is found twice in "aaa".
int lines_with(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

// A plain substring test over the whole text: "> close 1" would also be satisfied by "> close 12".
// Callers that need an exact end of line must put the newline into the searched text.
bool has(const Child& r, const std::string& what)
{
    return r.reports.find(what) != std::string::npos;
}

}  // namespace

TEST(TscEntries, BeginGivesMainFrameAndDeclaresNil)
{
    // Nodes exist only in the child's memory, so the lambda turns what it wants checked into text.
    // The parent then checks the exit status first and the lines after it.
    Child r = run_child([] {
        start_script();
        NODE* e = FE_tsc_const(c("NIL"), c("t.tsc"), 3);
        say("nil " + kind(e));
        // An empty buffer and a null pointer are both accepted as "no expression": each must give
        // a null node, and neither may raise a syntax error.
        say("empty " + kind(FE_tsc_const(c(""), c("t.tsc"), 3)));
        say("null " + kind(FE_tsc_const(nullptr, c("t.tsc"), 3)));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> head TSC_MAIN depth 1")) << r.reports;
    EXPECT_TRUE(has(r, "> empty null")) << r.reports;
    EXPECT_TRUE(has(r, "> null null")) << r.reports;
    // The kind of node NIL becomes is left open; the check fails only when the entry returns null.
    EXPECT_FALSE(has(r, "> nil null")) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "2 STXERROR"), 0) << r.reports;
}

TEST(TscEntries, ScriptHeadForms)
{
    // The environment is set up by hand instead of through start_script, because the script head
    // itself is parsed here and no script may be open yet.
    Child r = run_child([] {
        FE_init(0, 0);
        std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
        FE_link(c(predef.c_str()), NAT_STDLINK);
        fe_first_call();
        // The first head names a generic, its instance and a procedure. The second gives a single
        // name, which must serve as both generic and instance.
        struct { const char* text; } cases[] = {{"GENERIC (G, I), P"}, {"U"}};
        for (auto& k : cases) {
            NODE* h = FE_srctsc(c(k.text), c("h.tsc"), 1, TK_ENTRY_TSC_HEAD);
            // A head that fails to parse is printed with its kind and skipped, so the other case
            // still runs and the missing "gen" line fails the expectation for this one.
            if (h == nullptr || h->nature != N_TSC_MAIN) {
                say(std::string(k.text) + ": " + kind(h));
                continue;
            }
            // The flags are two digits run together, mode_generic and then mode_separate: "11" for
            // the GENERIC form, "01" for the plain unit name.
            const t_tsc_main& m = h->V.v_tsc_main;
            say(std::string(k.text) + ": gen " + id(m.generic_package) + " inst " +
                id(m.instance_package) + " proc " + id(m.velka_proc) + " flags " +
                std::to_string(m.mode_generic) + std::to_string(m.mode_separate));
        }
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> GENERIC (G, I), P: gen G inst I proc P flags 11")) << r.reports;
    EXPECT_TRUE(has(r, "> U: gen U inst U proc  flags 01")) << r.reports;
}

TEST(TscEntries, DeclarationsCollectTypesAndConstantsResolve)
{
    Child r = run_child([] {
        start_script();
        LSTNODE* types = nullptr;
        // The call returns both declarations as one list, hence length 2 with the type first, and
        // also fills types with the types it declared. Z is an object, so U is the entry looked
        // for there.
        NODE* d = FE_srctsc_declar(c("type U is range 0 .. 3; Z : U;"), c("t.tsc"), 5, &types);
        say("declar " + kind(d) + " " + std::to_string(length(d)));
        say("types " + std::string(types != nullptr ? id(types->node) : "none"));
        NODE* k = FE_tsc_const_def(c("C = X + 4"), c("t.tsc"), 6);
        // A null node and a constant without a type both print 0, so "plain 1" proves that the
        // definition was built and typed.
        say("plain " + std::to_string(k != nullptr && k->V.v_object.object_type != nullptr));
        k = FE_tsc_const_def(c("C2 = 3 + 4"), c("t.tsc"), 6);
        say("const " + kind(k) + " " + id(k) + " typed " +
            std::to_string(k != nullptr && k->V.v_object.object_type != nullptr));
        // Uses the constant defined by the previous call, so it resolves only if C2 stayed visible
        // in the script's scope after that call ended.
        NODE* e = FE_tsc_const(c("C2 * 2"), c("t.tsc"), 7);
        say("expr " + std::to_string(e != nullptr));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> declar TYPE 2")) << r.reports;
    EXPECT_TRUE(has(r, "> types U")) << r.reports;
    EXPECT_TRUE(has(r, "> plain 1")) << r.reports;
    // An ambiguous value still gives the constant a type.
    EXPECT_TRUE(has(r, "> const OBJECT C2 typed 1")) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "NOTFOUND"), 0) << r.reports;
    EXPECT_TRUE(has(r, "> expr 1")) << r.reports;
}

TEST(TscEntries, ServiceAndTestLevels)
{
    // Follows prof_tsc from the main frame at depth 1. A service sits at depth 2 and a test at
    // depth 3, whatever level was open before.
    Child r = run_child([] {
        start_script();
        FE_srctsc_service(c("A : INTEGER;"), c("t.tsc"), 10);
        say("service " + std::to_string(prof_tsc));
        FE_srctsc_test(c("B : INTEGER;"), c("t.tsc"), 11);
        say("test " + std::to_string(prof_tsc));
        // A second test replaces the first one instead of nesting in it, so the depth stays 3. The
        // service after it likewise drops back from 3 to 2.
        FE_srctsc_test(c("B2 : INTEGER;"), c("t.tsc"), 12);
        say("test2 " + std::to_string(prof_tsc));
        FE_srctsc_service(c("A2 : INTEGER;"), c("t.tsc"), 13);
        say("service2 " + std::to_string(prof_tsc));
        // Opens a level by number, going straight from depth 2 to 4.
        FE_tsc_open_level(4, c("A"), c("B"));
        say("open " + std::to_string(prof_tsc));
        // The level given is closed as well, so closing 2 leaves depth 1, one less than the
        // argument.
        FE_tsc_close_level(2);
        say("close " + std::to_string(prof_tsc));
        // Closing level 0 must stop at depth 0 and not go on to -1.
        FE_tsc_close_level(0);
        say("floor " + std::to_string(prof_tsc));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> service 2")) << r.reports;
    EXPECT_TRUE(has(r, "> test 3")) << r.reports;
    EXPECT_TRUE(has(r, "> test2 3")) << r.reports;
    EXPECT_TRUE(has(r, "> service2 2")) << r.reports;
    EXPECT_TRUE(has(r, "> open 4")) << r.reports;
    EXPECT_TRUE(has(r, "> close 1")) << r.reports;
    EXPECT_TRUE(has(r, "> floor 0")) << r.reports;
}

TEST(TscVariables, InitAndExpectedForms)
{
    // Each row pairs a buffer with the init and expected-value forms it must be read as; percent
    // is 1 only where DELTA carries a % sign. The rows also show that MIN and MAX may come in
    // either order and that INIT may follow EV.
    struct Case {
        const char* text;
        int init_id;
        int ev_id;
        int percent;
    } cases[] = {
        {"X, INIT = 1, EV = 2", FE_init_simple, FE_ev_simple, 0},
        {"X, INIT IN (1, 2, 3), EV = 2", FE_init_in, FE_ev_simple, 0},
        {"X, INIT (Y) WITH (1, 2), EV = 2", FE_init_with, FE_ev_simple, 0},
        {"X, INIT ==, EV = 3", FE_init_novalue, FE_ev_simple, 0},
        {"X, INIT = 1, MIN = 0, MAX = 5", FE_init_simple, FE_ev_minmax, 0},
        {"X, INIT = 1, MAX = 5, MIN = 0", FE_init_simple, FE_ev_minmax, 0},
        {"X, INIT = 1, EV IN (1, 2)", FE_init_simple, FE_ev_in, 0},
        {"X, INIT = 1, EV ==", FE_init_simple, FE_ev_novalue, 0},
        {"X, INIT = 1, EV => 3", FE_init_simple, FE_ev_learn, 0},
        {"X, INIT = 1, EV = 2, DELTA = 1 %", FE_init_simple, FE_ev_simple, 1},
        {"X, EV = 2, DELTA = 1, INIT = 4", FE_init_simple, FE_ev_simple, 0},
        {"X, INIT FROM 1 TO 9 STEP 2, EV = 2", FE_init_step, FE_ev_simple, 0},
    };
    for (const Case& k : cases) {
        // Every case has a child of its own, so an error or a declaration from one buffer cannot
        // influence the next.
        Child r = run_child([&] {
            start_script();
            NODE* v = FE_tsc_var(c(k.text), c("t.tsc"), 20);
            // Without a variable node the line holds a kind instead of numbers, so it cannot match
            // the expected text. The return leaves the child's lambda only; the parent goes on to
            // its checks.
            if (v == nullptr || v->nature != N_VELKA_VAR_NODE) {
                say("var " + kind(v));
                return;
            }
            const t_velka_var_node& d = v->V.v_velka_var_node;
            // Besides the two forms and the percent flag, the line shows that the target was
            // recorded and that velka_var_node_field_3 is filled. The latter is expected in every
            // row, even for INIT == which gives no value.
            say("var " + std::to_string(d.init_id) + " " + std::to_string(d.ev_id) + " " +
                std::to_string(d.ev_delta_pourcent) + " target " +
                std::to_string(d.var_descriptor != nullptr) + " init " +
                std::to_string(d.velka_var_node_field_3 != nullptr));
        });
        ASSERT_EQ(r.status, 0) << k.text << r.reports;
        std::string want = "> var " + std::to_string(k.init_id) + " " +
                           std::to_string(k.ev_id) + " " + std::to_string(k.percent) +
                           " target 1 init 1";
        EXPECT_TRUE(has(r, want)) << k.text << "\n" << r.reports;
        EXPECT_EQ(lines_with(r.reports, "STXERROR"), 0) << k.text << "\n" << r.reports;
    }
}

TEST(TscVariables, ValuesAreKeptWithTheirKinds)
{
    Child r = run_child([] {
        start_script();
        NODE* v = FE_tsc_var(c("X, INIT IN [1, 2, 3], MIN = 0, MAX = 5"), c("t.tsc"), 20);
        if (v == nullptr || v->nature != N_VELKA_VAR_NODE) {
            say("var " + kind(v));
            return;
        }
        const t_velka_var_node& d = v->V.v_velka_var_node;
        // The IN list is kept in basis as linked associations, one per value, so three values give
        // length 3.
        say("list " + std::to_string(length(d.basis)) + " " + kind(d.basis) + " variant " +
            std::to_string(d.init_variant));
        // With MIN and MAX the two bounds share the fields of the expected value: ev_value and
        // ev_expression must both be filled. Their contents are not compared.
        say("min " + std::to_string(d.ev_value != nullptr) + " max " +
            std::to_string(d.ev_expression != nullptr));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    // The scanner reads a bracket as a parenthesis in this mode.
    EXPECT_TRUE(has(r, "> list 3 ASSOC variant 0")) << r.reports;
    EXPECT_TRUE(has(r, "> min 1 max 1")) << r.reports;
}

TEST(TscVariables, DeltaAfterMinMaxAndUnknownStepWordAreReported)
{
    Child r = run_child([] {
        start_script();
        FE_tsc_var(c("X, INIT = 1, MIN = 0, MAX = 5, DELTA = 1"), c("t.tsc"), 20);
        // Printed after the faulty call, so everything before this marker includes that call's
        // reports, and the text between the two markers belongs to the second call.
        say("after delta");
        FE_tsc_var(c("X, INIT FROM 1 TO 9 FOO 2, EV = 2"), c("t.tsc"), 21);
        say("after step");
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    size_t a = r.reports.find("> after delta");
    size_t b = r.reports.find("> after step");
    // Both markers must be present before the text is cut: substr throws when it is given npos as
    // its start.
    ASSERT_NE(a, std::string::npos) << r.reports;
    ASSERT_NE(b, std::string::npos) << r.reports;
    // The report must name the word at which reading failed, DELTA after a complete MIN/MAX pair
    // and FOO where STEP belongs, and must appear once.
    EXPECT_EQ(lines_with(r.reports.substr(0, a), "STXERROR DELTA"), 1) << r.reports;
    EXPECT_EQ(lines_with(r.reports.substr(a, b - a), "STXERROR FOO"), 1) << r.reports;
}

TEST(TscEntries, SyntaxErrorReportedOnceAndNextEntryWorks)
{
    Child r = run_child([] {
        start_script();
        // Two "=" signs in a row break the INIT form. The good call after it shows that the failed
        // parse left nothing behind that disturbs the next entry.
        NODE* bad = FE_tsc_var(c("X, INIT = = 1, EV = 2"), c("t.tsc"), 30);
        say("bad var " + kind(bad));
        NODE* ok = FE_tsc_var(c("X, INIT = 1, EV = 2"), c("t.tsc"), 31);
        say("good var " + kind(ok));
        NODE* bad2 = FE_srctsc_current(c("A : ;"), c("t.tsc"), 32);
        say("bad decl " + std::to_string(length(bad2)));
        NODE* ok2 = FE_tsc_const_def(c("K = 2"), c("t.tsc"), 33);
        say("good const " + kind(ok2));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    size_t a = r.reports.find("> bad var");
    size_t b = r.reports.find("> bad decl");
    ASSERT_NE(a, std::string::npos) << r.reports;
    ASSERT_NE(b, std::string::npos) << r.reports;
    EXPECT_EQ(lines_with(r.reports.substr(0, a), "STXERROR"), 1) << r.reports;
    EXPECT_TRUE(has(r, "> good var VELKA_VAR_NODE")) << r.reports;
    // The text from "good var" up to "bad decl" covers the faulty declaration "A : ;", because its
    // marker is printed after the call. The single STXERROR found here is therefore that
    // declaration's, not one from the good variable.
    EXPECT_EQ(lines_with(r.reports.substr(r.reports.find("> good var"),
                                          b - r.reports.find("> good var")),
                         "STXERROR"),
              1)
        << r.reports;
    EXPECT_TRUE(has(r, "> good const OBJECT")) << r.reports;
    EXPECT_EQ(lines_with(r.reports.substr(b), "STXERROR"), 0) << r.reports;
}

TEST(TscStubs, StubDefinitionCalls)
{
    Child r = run_child([] {
        start_script();
        // The two literals join into one buffer that defines three calls of P: one without a
        // range, one for OTHERS and one for calls 2 to 4.
        NODE* d = FE_tsc_stub(
            c("P (1, <->) 5, OTHERS => ((IN => 1, OUT => 2)) RAISE CONSTRAINT_ERROR, "
              "2 .. 4 => (==)"),
            c("t.tsc"), 40);
        say("calls " + std::to_string(length(d)) + " " + kind(d) + " " + id(d));
        int i = 0;
        // The counter bounds the walk at five calls, so a badly linked list still ends.
        for (NODE* call = d; call != nullptr && i < 5; call = call->next, ++i) {
            const t_call_stub& s = call->V.v_call_stub;
            std::string line = "call " + std::to_string(s.range_min) + " " +
                               std::to_string(s.range_max) + " params";
            // Each parameter prints three digits: its mode, disable_in and disable_out. In the
            // first call the value 1 gives 000 and <-> gives 010; in the last one == gives 101.
            for (NODE* p = s.parameters; p != nullptr; p = p->next)
                line += " " + kind(p) + "/" + std::to_string(p->V.v_parameter_stub.mode) +
                        std::to_string(p->V.v_parameter_stub.disable_in) +
                        std::to_string(p->V.v_parameter_stub.disable_out);
            line += " ret " + std::to_string(s.return_value != nullptr) + " exc " +
                    std::to_string(s.exception != nullptr);
            say(line);
        }
        say("define " + id(d ? d->V.v_call_stub.define : nullptr));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> calls 3 CALL_STUB P")) << r.reports;
    EXPECT_TRUE(has(r, "> call -1 -1 params PARAMETER_STUB/000 PARAMETER_STUB/010 ret 1 exc 0"))
        << r.reports;
    // OTHERS is stored as the range 1 .. 0, whose minimum lies above its maximum, which tells it
    // from the -1 -1 of a call without a range. The IN/OUT pair gives mode 2.
    EXPECT_TRUE(has(r, "> call 1 0 params PARAMETER_STUB/200 ret 0 exc 1")) << r.reports;
    EXPECT_TRUE(has(r, "> call 2 4 params PARAMETER_STUB/101 ret 0 exc 0")) << r.reports;
    EXPECT_TRUE(has(r, "> define P")) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "STXERROR"), 0) << r.reports;
}

TEST(TscStubs, SubprogramStubDeclarations)
{
    Child r = run_child([] {
        start_script();
        // mode_muet_ut is raised only around this parse and put back at once, so that the rest of
        // the child runs with the value 0.
        mode_muet_ut = 1;
        NODE* s = FE_srctsc(
            c("procedure P (A : in INTEGER; B : out INTEGER; C : _NO ACCESS INTEGER) "
              "[G : in out X];\n"
              "function F (A : INTEGER) return INTEGER is separate;\n"),
            c("s.tsc"), 50, TK_ENTRY_STUB_BODY);
        mode_muet_ut = 0;
        say("stubs " + std::to_string(length(s)) + " " + kind(s));
        if (s == nullptr || s->nature != N_STUB_SPGM)
            return;
        std::string modes;
        // Name, kind, mode and stub_mode are joined without spaces, so "BPARAM_SPEC11" is
        // parameter B with both modes equal to 1.
        for (NODE* p = s->V.v_stub_spgm.parameters; p != nullptr; p = p->next)
            modes += " " + id(p) + kind(p) + std::to_string(p->V.v_param_spec.mode) +
                     std::to_string(p->V.v_param_spec.stub_mode);
        say("params" + modes);
        say("globals " + std::to_string(length(s->V.v_stub_spgm.global_variable)));
        NODE* f = s->next;
        if (f != nullptr)
            say("f " + kind(f) + " mode " + std::to_string(f->V.v_stub_spgm.mode) + " ret " +
                std::to_string(f->V.v_stub_spgm.type_return != nullptr));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> stubs 2 STUB_SPGM")) << r.reports;
    // Writing the signature turns the mode NO ACCESS into NO.
    EXPECT_TRUE(has(r, "> params APARAM_SPEC00 BPARAM_SPEC11 CPARAM_SPEC44")) << r.reports;
    EXPECT_TRUE(has(r, "> globals 1")) << r.reports;
    EXPECT_TRUE(has(r, "> f STUB_SPGM mode 1 ret 1")) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "STXERROR"), 0) << r.reports;
}

TEST(TscStubs, StubOfUnknownUnitWarnsAndNextEntryWorks)
{
    Child r = run_child([] {
        start_script();
        NODE* s = FE_srctsc_stub(c("X : INTEGER;"), c("t.tsc"), c("NOSUCH"), 60);
        // The unknown unit must give no node and must also leave the stub list empty, so no
        // half-built stub remains for later calls to find.
        say("stub " + kind(s) + " list " + kind(get_stub_list()));
        NODE* ok = FE_tsc_const_def(c("K = 2"), c("t.tsc"), 61);
        say("next " + kind(ok));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> stub null list null")) << r.reports;
    EXPECT_EQ(lines_with(r.reports, "1 UNITNOTFOUND NOSUCH"), 1) << r.reports;
    EXPECT_TRUE(has(r, "> next OBJECT")) << r.reports;
}

TEST(TscStubs, PackageStubOfKnownUnitJoinsTheStubList)
{
    Child r = run_child([] {
        start_script();
        NODE* s = FE_srctsc_stub(c("S_COUNT : INTEGER;"), c("t.tsc"), c("SYSTEM"), 70);
        if (s == nullptr) {
            say("stub null");
            return;
        }
        // The body's declaration first, then a stub per subprogram of SYSTEM.
        NODE* first = s->V.v_stub.decl_part;
        int stubs = 0;
        for (NODE* d = first != nullptr ? first->next : nullptr; d != nullptr; d = d->next)
            stubs += d->nature == N_STUB_SPGM;
        // The length less one leaves out S_COUNT, the declaration written in the body. "5 of 5"
        // then means that everything after it is a subprogram stub. A unit name without a number
        // gives size 10.
        say("stub " + kind(s) + " spec " + kind(s->V.v_stub.spec) + " size " +
            std::to_string(s->V.v_stub.size) + " decls " + kind(first) + " " + id(first) +
            " then " + std::to_string(stubs) + " of " + std::to_string(length(first) - 1));
        say("list " + std::to_string(get_stub_list() == s));
        // A number after the unit name sets the stub's size. Stubbing SYSTEM again adds a second
        // entry to the list and does not replace the first. The -1 stands for a null result and
        // cannot match.
        NODE* s2 = FE_srctsc_stub(c(""), c("t.tsc"), c("SYSTEM 5"), 71);
        say("sized " + std::to_string(s2 != nullptr ? s2->V.v_stub.size : -1) + " list " +
            std::to_string(length(get_stub_list())));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> stub STUB spec PKG_SPEC size 10 decls OBJECT S_COUNT then 5 of 5"))
        << r.reports;
    EXPECT_TRUE(has(r, "> list 1")) << r.reports;
    EXPECT_TRUE(has(r, "> sized 5 list 2")) << r.reports;
}

TEST(TscStubs, StubParameterModes)
{
    // The columns are the parameter's mode, its stub_mode and mode_present. An empty mode and "in"
    // differ only in the last one, and _NOCHECK alone counts as no mode: 0 0 0.
    struct Case {
        const char* mode;
        int ada;
        int stub;
        int present;
    } cases[] = {
        {"", 0, 0, 0},          {"in", 0, 0, 1},          {"out", 1, 1, 1},
        {"in out", 2, 2, 1},    {"access", 3, 3, 1},      {"_NO", 4, 4, 1},
        // NO ACCESS is written into the signature, then becomes NO.
        {"access _NO", 4, 4, 1}, {"_NO access", 4, 4, 1}, {"_NOCHECK", 0, 0, 0},
        {"_NOCHECK in out", 2, 2, 1}, {"_NOCHECK access", 3, 3, 1}, {"NO", 4, 4, 1},
    };
    for (const Case& k : cases) {
        Child r = run_child([&] {
            start_script();
            std::string text = std::string("procedure P (A : ") + k.mode + " INTEGER);";
            mode_muet_ut = 1;
            NODE* s = FE_srctsc(c(text.c_str()), c("m.tsc"), 80, TK_ENTRY_STUB_BODY);
            mode_muet_ut = 0;
            NODE* p = s != nullptr && s->nature == N_STUB_SPGM ? s->V.v_stub_spgm.parameters
                                                               : nullptr;
            if (p == nullptr) {
                say("no parameter");
                return;
            }
            say("mode " + std::to_string(p->V.v_param_spec.mode) + " " +
                std::to_string(p->V.v_param_spec.stub_mode) + " " +
                std::to_string(p->V.v_param_spec.mode_present));
        });
        ASSERT_EQ(r.status, 0) << k.mode << r.reports;
        std::string want = "> mode " + std::to_string(k.ada) + " " + std::to_string(k.stub) +
                           " " + std::to_string(k.present);
        // The quotes keep the row with the empty mode recognisable in a failure message.
        EXPECT_TRUE(has(r, want)) << "'" << k.mode << "'\n" << r.reports;
    }
}
