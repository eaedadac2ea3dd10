// Compilation units, with loading, child units, subunits and stubs,
// subprograms and packages matched with their declarations. Each
// analysis runs in a child process (the front end's tables live for the
// process); the child writes what it finds as lines "F <fact>".
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/child_process.h"
#include "common/front_end.h"
#include "fe95main.h"
#include "liens.h"
#include "noeud.h"
#include "syntax_helpers.h"
#include "tbsymb.h"
#include "units.h"

using namespace syntax_test;

namespace {

// The trailing slash matters, because analyse and the tool test append bare file names to this
// string.
const std::string kUnits = std::string(VORMELINK_FIXTURES) + "/units/";

// The whole line goes out in one write on the pipe descriptor, with no stdio buffer in between, so
// a fact sent just before the child dies still arrives. The text must hold no newline, since the
// parent reads one fact per line: fact("table yes") arrives as "F table yes".
void fact(const std::string& text)
{
    std::string line = "F " + text + "\n";
    // Without the pipe no expectation could be judged, so the child ends at once. Status 98 makes
    // the parent's check for status 0 fail, and _exit skips the exit handlers and stream flushes.
    if (write(child_fd(), line.data(), line.size()) < 0)
        _exit(98);
}

// A null node gives "NULL" instead of a crash, so a missing link shows up as a readable fact that
// an expectation can match or reject.
const char* kind(const NODE* n)
{
    return n ? image_nature[n->nature] : "NULL";
}

// Gives the simple name held by the node itself. A null node and a node without a name both give
// "?", so the two cases look alike in the facts.
std::string id(const NODE* n)
{
    return n && n->name ? name(n->name) : "?";
}

// Gives the full dotted name from the unit descriptor, where id gives the last part: the body of
// the circles child is CIRCLES through id and SHAPES.CIRCLES here. A null node, a missing
// descriptor and a descriptor without a name all give "-".
std::string unit_name(NODE* n)
{
    DSC_UNIT* d = n ? get_dsc_unit(n) : nullptr;
    return d && d->library_unit_name ? name(d->library_unit_name) : "-";
}

// Must run in the child before any analysis that relies on units.lnk to locate units; run does
// this before it calls the scenario.
void start_front_end()
{
    childproc::start_front_end(kUnits + "units.lnk");
}

// Returns the head of a chain linked through next, so a file with two units yields two nodes. The
// cast is there because c_str gives a const pointer and the front end takes a plain char*.
NODE* analyse(const std::string& file)
{
    std::string path = kUnits + file;
    return FE_ana_file((char*)path.c_str());
}

// The declaration of `wanted` kind and name in a list, or NULL.
NODE* find_in(NODE* list, t_nature wanted, const char* ident, int nth = 0)
{
    // The countdown comes last in the condition, so it moves on a match of both kind and name and
    // not on other nodes. With nth = 1 the first match compares 1 with 0 and leaves 0, and the
    // second match compares equal and is returned.
    for (NODE* p = list; p; p = p->next)
        if (p->nature == wanted && id(p) == ident && nth-- == 0)
            return p;
    return nullptr;
}

// Facts about the chain: its kinds and names in order.
void chain_facts(NODE* chain)
{
    // Each entry ends with a space, the last one too, so the expected strings must end with a
    // space before the closing quote. A null chain gives an empty list.
    std::string s;
    for (NODE* p = chain; p; p = p->next)
        s += std::string(kind(p)) + ":" + id(p) + " ";
    fact("chain " + s);
}

// Counts the freed nodes reachable from a list through the links the unit
// rules fill (kinds, parents, specifications, parameters, nested lists).
int freed_reachable(NODE* list, int depth = 0)
{
    // The total adds up this list and the nested ones. The depth limit of 20 ends the recursion
    // should damaged links lead back into a list already being walked. A null list counts 0, so
    // callers may pass a missing unit.
    int bad = 0;
    for (NODE* p = list; p && depth < 20; p = p->next) {
        // A freed node ends the walk of its list: its next link and its variant fields can no
        // longer be relied on, so it counts as one and nothing is read beyond it.
        if (p->nature == N_FREED)
            return bad + 1;
        if (p->parent && p->parent->nature == N_FREED)
            ++bad;
        switch (p->nature) {
        case N_PKG_SPEC:
            bad += freed_reachable(p->V.v_pkg_spec.public_part, depth + 1);
            bad += freed_reachable(p->V.v_pkg_spec.private_part, depth + 1);
            break;
        case N_PKG_BODY:
            bad += freed_reachable(p->V.v_pkg_body.decl_part, depth + 1);
            // The specification is tested but not entered, so callers that want its lists checked
            // too add a second call on the specification itself.
            if (p->V.v_pkg_body.spec_pkg && p->V.v_pkg_body.spec_pkg->nature == N_FREED)
                ++bad;
            break;
        case N_SPGM_SPEC:
            bad += freed_reachable(p->V.v_spgm_spec.formal_parameters, depth + 1);
            if (p->V.v_spgm_spec.type_return && p->V.v_spgm_spec.type_return->nature == N_FREED)
                ++bad;
            break;
        // A stub of a subprogram keeps its data in the same variant as a real body, so both kinds
        // are walked alike.
        case N_SPGM_BODY:
        case N_SEPARATE_SPGM_BODY:
            bad += freed_reachable(p->V.v_spgm_body.declaration, depth + 1);
            bad += freed_reachable(p->V.v_spgm_body.parameters, depth + 1);
            // A freed specification is passed on as a one-node list and counts 1, while a live one
            // is replaced by NULL and counts 0. This checks the link without walking the
            // specification's own successors.
            if (p->V.v_spgm_body.specif)
                bad += freed_reachable(p->V.v_spgm_body.specif->nature == N_FREED
                                           ? p->V.v_spgm_body.specif
                                           : nullptr,
                                       depth + 1);
            break;
        case N_SEPARATE_PKG:
            if (p->V.v_separate_stub.spec && p->V.v_separate_stub.spec->nature == N_FREED)
                ++bad;
            break;
        default:
            break;
        }
    }
    return bad;
}

// The added newline ties the match to the end of a line, so "F spec N_PKG_SPEC SHAPES" does not
// match a line ending in SHAPES.CIRCLES. The start is not tied, so expected lines carry their "F "
// or level prefix to stay unambiguous.
bool has(const std::string& out, const std::string& line)
{
    return out.find(line + "\n") != std::string::npos;
}

// Runs body in a fresh process: the test binary executes again, filtered
// to the current test, and runs only the `nth` scenario of that test (the
// front end's tables and the state earlier tests left in this process do
// not reach it). The scenario's reports and facts come back through a pipe.
Child fresh(const std::function<void()>& body)
{
    // Because the child finds its scenario by number, a test must start its scenarios in the same
    // order on every execution. Variables the body changes stay in the child, so results have to
    // travel as text.
    childproc::Child c = childproc::run_scenario("UNITS", [&](int fd) {
        // The descriptor has to be set before body runs, since fact writes to whatever child_fd
        // holds.
        child_fd() = fd;
        FE_set_err_drv(pipe_driver);
        body();
    });
    return {c.status, c.pipe};
}

// An analysis with the unit fixtures' link files, in a fresh process.
Child run(const std::function<void()>& body)
{
    // All analyses made inside one body share one set of front-end tables, so a later analyse sees
    // the units loaded by an earlier one. Scenarios that need other link files call fresh
    // directly.
    return fresh([&] {
        start_front_end();
        body();
    });
}

// Error-level and fatal reports of a child's output.
std::vector<std::string> errors(const std::string& out)
{
    std::vector<std::string> r;
    size_t at = 0;
    while (at < out.size()) {
        size_t nl = out.find('\n', at);
        // When the last line has no newline, nl is npos and the length becomes huge, which substr
        // cuts to the rest of the text, so that line is examined as well.
        std::string line = out.substr(at, nl - at);
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test. Levels 2 and 3 are kept; facts ("F ") and level 4 traces fall through.
        if (line.rfind("2 ", 0) == 0 || line.rfind("3 ", 0) == 0)
            r.push_back(line);
        at = nl == std::string::npos ? out.size() : nl + 1;
    }
    return r;
}

// Analysing the body alone must bring in its specification, and every subprogram body inside must
// be tied to the right declaration. Two overloads of SCALE make a match by name alone
// insufficient.
TEST(Units, LibraryPackageBodyLoadsItsSpecAndMatchesEveryBody)
{
    Child c = run([] {
        NODE* r = analyse("shapes.adb");
        chain_facts(r);
        // The fields read below belong to a package body. Leaving early sends no further facts, so
        // the expectations in the parent fail instead of the child reading the wrong variant.
        if (!r || r->nature != N_PKG_BODY)
            return;
        NODE* spec = r->V.v_pkg_body.spec_pkg;
        // The body's walk tests just the link to its specification, so the specification's own
        // lists need this second call.
        fact("freed reachable " + std::to_string(freed_reachable(r) + freed_reachable(spec)));
        fact(std::string("spec ") + kind(spec) + " " + id(spec));
        fact(std::string("spec links back ") + (spec && spec->V.v_pkg_spec.body_pkg == r ? "yes" : "no"));
        fact("body name " + unit_name(r));
        // Comparing pointers shows that the unit table holds the very node the body links to, not
        // a second copy of the same unit.
        fact(std::string("table spec ") + (get_unit(symbol("SHAPES"), NAT_SPEC, 0, 0, 0, 0) == spec ? "yes" : "no"));
        fact(std::string("table body ") + (get_unit(symbol("SHAPES"), NAT_BODY, 0, 0, 0, 0) == r ? "yes" : "no"));
        DSC_UNIT* d = get_dsc_unit(r);
        // The package body has a statement part, so both its begin position and body_part must be
        // set; INNER, checked further down, must have neither.
        fact(std::string("begin_kw ") + (pos_is_null(d->begin_kw) ? "null" : "set"));
        fact(std::string("body_part ") + (r->V.v_pkg_body.body_part ? "set" : "null"));
        NODE* decls = r->V.v_pkg_body.decl_part;
        // The last argument picks the overload by its place in the declaration list: 0 is the
        // first SCALE body and 1 the second.
        NODE* s1 = find_in(decls, N_SPGM_BODY, "SCALE", 0);
        NODE* s2 = find_in(decls, N_SPGM_BODY, "SCALE", 1);
        NODE* area = find_in(decls, N_SPGM_BODY, "AREA");
        NODE* inner = find_in(decls, N_PKG_BODY, "INNER");
        for (NODE* b : {s1, s2, area}) {
            if (!b) {
                fact("missing body");
                continue;
            }
            NODE* z = b->V.v_spgm_body.specif;
            // own is 0 when the body was matched with an earlier declaration, 1 when the body
            // serves as its own specification, and -1 when there is none. The max value tells the
            // overloads apart: the first SCALE must get the one with 1 parameter, the second the
            // one with 2. "params=spec" means that body and specification share one parameter
            // list, not equal copies.
            fact(id(b) + " specif " + kind(z) + " own=" +
                 std::to_string(z ? (int)z->V.v_spgm_spec.body_spec : -1) + " max=" +
                 std::to_string(z ? z->V.v_spgm_spec.max_param : -1) + " back=" +
                 (z && z->V.v_spgm_spec.body_spgm == b ? "yes" : "no") + " params=" +
                 (z && b->V.v_spgm_body.parameters == z->V.v_spgm_spec.formal_parameters ? "spec" : "other"));
            fact(id(b) + " in spec " +
                 (z && z->V.v_spgm_spec.dsc_unit && z->parent == spec ? "yes" : "no"));
        }
        // Guards against both bodies being tied to the same declaration.
        if (s1 && s2)
            fact(std::string("two scales distinct ") +
                 (s1->V.v_spgm_body.specif != s2->V.v_spgm_body.specif ? "yes" : "no"));
        if (s2) {
            // STEP is declared inside the second SCALE body with no earlier declaration, so its
            // body must act as its own specification, unlike the bodies above.
            NODE* step = find_in(s2->V.v_spgm_body.declaration, N_SPGM_BODY, "STEP");
            NODE* z = step ? step->V.v_spgm_body.specif : nullptr;
            fact(std::string("nested step own spec ") + (z && z->V.v_spgm_spec.body_spec ? "yes" : "no"));
            // Step's statements begin before those of Scale.
            fact(std::string("nested step outer_return ") +
                 (step && step->V.v_spgm_body.outer_return == nullptr ? "none" : "other"));
        }
        if (inner) {
            NODE* is = inner->V.v_pkg_body.spec_pkg;
            fact(std::string("inner spec ") + kind(is) + " " + id(is));
            fact(std::string("inner no begin ") + (inner->V.v_pkg_body.body_part == nullptr &&
                 pos_is_null(get_dsc_unit(inner)->begin_kw) ? "yes" : "no"));
        }
    });
    // The child's complete output is attached to each check, since the facts it printed are the
    // main clue to what went wrong.
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_PKG_BODY:SHAPES ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F freed reachable 0")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F spec N_PKG_SPEC SHAPES")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F spec links back yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F body name SHAPES")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F table spec yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F table body yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F begin_kw set")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F body_part set")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F SCALE specif N_SPGM_SPEC own=0 max=1 back=yes params=spec")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F SCALE specif N_SPGM_SPEC own=0 max=2 back=yes params=spec")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F AREA specif N_SPGM_SPEC own=0 max=1 back=yes params=spec")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F two scales distinct yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F nested step own spec yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F nested step outer_return none")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F inner spec N_PKG_SPEC INNER")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F inner no begin yes")) << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

// The chain shows the simple name CIRCLES, while the descriptor and the unit table use the full
// name SHAPES.CIRCLES, so a lookup by the simple name would not test the registration.
TEST(Units, ChildUnitLoadsItsParentAndRegistersItsFullName)
{
    Child c = run([] {
        NODE* r = analyse("shapes-circles.adb");
        chain_facts(r);
        if (!r || r->nature != N_PKG_BODY)
            return;
        NODE* spec = r->V.v_pkg_body.spec_pkg;
        fact(std::string("spec ") + kind(spec) + " " + unit_name(spec));
        fact("body " + unit_name(r));
        DSC_UNIT* d = get_dsc_unit(spec);
        // The test does not ask for the parent itself: finding it in the table shows that
        // analysing the child loaded it.
        NODE* parent = get_unit(symbol("SHAPES"), NAT_SPEC, 0, 0, 0, 0);
        fact(std::string("parent ") + (d && parent && d->parent_unit == parent ? "SHAPES" : "other"));
        // The flag is read from the parent's specification after the child's body has been
        // analysed, and any nonzero value prints as 1.
        fact(std::string("parent body_view ") + (parent && parent->V.v_pkg_spec.body_view ? "1" : "0"));
        fact(std::string("table ") +
             (get_unit(symbol("SHAPES.CIRCLES"), NAT_BODY, 0, 0, 0, 0) == r ? "yes" : "no"));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_PKG_BODY:CIRCLES ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F spec N_PKG_SPEC SHAPES.CIRCLES")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F body SHAPES.CIRCLES")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F parent SHAPES")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F parent body_view 1")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F table yes")) << c.reports;
}

TEST(Units, FileWithTwoUnitsAndPrivateChild)
{
    Child c = run([] {
        NODE* one = analyse("pair.ads");
        chain_facts(one);
        // The chain's head is PAIR_ONE. Without a private part both the declaration list and the
        // type list must be null, not merely empty of types.
        if (one && one->nature == N_PKG_SPEC)
            fact(std::string("no private part ") +
                 (one->V.v_pkg_spec.private_part == nullptr && one->V.v_pkg_spec.type_list == nullptr ? "yes" : "no"));
        NODE* pv = analyse("priv.ads");
        if (pv && pv->nature == N_PKG_SPEC) {
            int n = 0;
            // The list is counted by walking it. priv.ads must give exactly 1, and its
            // private_part must point straight at the first declaration there, an N_TYPE node.
            for (LSTNODE* c = pv->V.v_pkg_spec.type_list; c; c = c->next)
                ++n;
            fact(std::string("private part ") + kind(pv->V.v_pkg_spec.private_part) + " types " +
                 std::to_string(n) + " end_kw " +
                 (pos_is_null(get_dsc_unit(pv)->end_kw) ? "null" : "set"));
        }
        NODE* r = analyse("secret.ads");
        chain_facts(r);
        DSC_UNIT* d = r ? get_dsc_unit(r) : nullptr;
        // The unit must be marked private and have the keyword's position recorded. The with
        // position must stay null even though the full name, SHAPES.SECRET, shows it belongs under
        // a parent.
        if (r && d)
            fact(std::string("private ") + std::to_string(r->V.v_pkg_spec.is_private) + " kw " +
                 (pos_is_null(d->private_kw) ? "null" : "set") + " with " +
                 (pos_is_null(d->with_kw) ? "null" : "set") + " name " + unit_name(r));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_PKG_SPEC:PAIR_ONE N_PKG_SPEC:PAIR_TWO ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_PKG_SPEC:SECRET ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F no private part yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F private part N_TYPE types 1 end_kw set")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F private 1 kw set with null name SHAPES.SECRET")) << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

// Subunits analysed alone load their parent body first and are analysed
// inside it; the stubs of the parent body are linked to their targets.
TEST(Units, SubunitsAndStubs)
{
    // file is the fixture, chain the complete fact line expected from it, and full the dotted name
    // that serves both as table key inside the child and as expected name in the parent.
    struct Case {
        const char* file;
        const char* chain;
        const char* full;
    };
    const Case cases[] = {
        {"host-tick.adb", "F chain N_SPGM_BODY:TICK ", "HOST.TICK"},
        {"host-engine.adb", "F chain N_PKG_BODY:ENGINE ", "HOST.ENGINE"},
    };
    // Each subunit gets its own process; otherwise the second would find HOST already loaded by
    // the first and would not prove that it loads its parent.
    for (const Case& k : cases) {
        Child c = run([&] {
            NODE* r = analyse(k.file);
            chain_facts(r);
            if (!r)
                return;
            DSC_UNIT* d = get_dsc_unit(r);
            // The parent body is fetched from the table, since the analysis returns just the
            // subunit.
            NODE* host = get_unit(symbol("HOST"), NAT_BODY, 0, 0, 0, 0);
            fact("name " + unit_name(r));
            fact(std::string("parent ") + (d && host && d->parent_unit == host ? "HOST" : "other"));
            fact(std::string("separate_kw ") + (d && !pos_is_null(d->separate_kw) ? "set" : "null"));
            fact(std::string("table ") +
                 (get_unit(symbol(k.full), NAT_BODY, 0, 0, 0, 0) == r ? "yes" : "no"));
            NODE* stub = nullptr;
            if (host)
                for (NODE* p = host->V.v_pkg_body.decl_part; p; p = p->next)
                    if ((p->nature == N_SEPARATE_SPGM_BODY || p->nature == N_SEPARATE_PKG) &&
                        id(p) == id(r))
                        stub = p;
            fact(std::string("stub ") + kind(stub));
            // Both trees are walked, because linking the subunit changes nodes of the parent body
            // as well.
            fact("freed reachable " + std::to_string(freed_reachable(host) + freed_reachable(r)));
            if (stub && stub->nature == N_SEPARATE_SPGM_BODY) {
                // A subprogram stub with own=1 serves as its own specification. That one node must
                // point back to the stub and also be the specification of the subunit's body, so
                // all three agree on it.
                NODE* z = stub->V.v_spgm_body.specif;
                fact(std::string("stub spec ") + kind(z) + " own=" +
                     std::to_string(z ? (int)z->V.v_spgm_spec.body_spec : -1) + " stub=" +
                     (z && z->V.v_spgm_spec.body_stub == stub ? "yes" : "no") + " body=" +
                     (r->nature == N_SPGM_BODY && r->V.v_spgm_body.specif == z ? "yes" : "no"));
            } else if (stub) {
                // A package stub keeps its specification in a different field from a subprogram
                // stub, so the kind has to be settled before this is read.
                NODE* z = stub->V.v_separate_stub.spec;
                fact(std::string("stub spec ") + kind(z) + " stub=" +
                     (z && z->V.v_pkg_spec.body_stub == stub ? "yes" : "no") + " body=" +
                     (r->nature == N_PKG_BODY && r->V.v_pkg_body.spec_pkg == z ? "yes" : "no"));
            }
        });
        // Names the fixture in each failure below, as both cases share the same expectations.
        SCOPED_TRACE(k.file);
        EXPECT_EQ(c.status, 0) << c.reports;
        EXPECT_TRUE(has(c.reports, k.chain)) << c.reports;
        EXPECT_TRUE(has(c.reports, std::string("F name ") + k.full)) << c.reports;
        EXPECT_TRUE(has(c.reports, "F parent HOST")) << c.reports;
        EXPECT_TRUE(has(c.reports, "F separate_kw set")) << c.reports;
        EXPECT_TRUE(has(c.reports, "F freed reachable 0")) << c.reports;
        EXPECT_TRUE(has(c.reports, "F table yes")) << c.reports;
        // One check serves both cases: TICK produces the first line and ENGINE the second.
        EXPECT_TRUE(has(c.reports, "F stub spec N_SPGM_SPEC own=1 stub=yes body=yes") ||
                    has(c.reports, "F stub spec N_PKG_SPEC stub=yes body=yes"))
            << c.reports;
        EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
    }
}

// Library subprogram bodies: with a declaration in its own file, and
// without any (the body is its own specification).
TEST(Units, LibrarySubprogramBodies)
{
    // The three analyses run in one process and cover a body with its own declaration, a body
    // without one, and a child of SHAPES.
    Child c = run([] {
        NODE* g = analyse("greet.adb");
        chain_facts(g);
        if (g && g->nature == N_SPGM_BODY) {
            NODE* z = g->V.v_spgm_body.specif;
            NODE* p = z ? z->V.v_spgm_spec.formal_parameters : nullptr;
            // own=0 together with table=yes means the body was tied to the registered
            // specification and no new one was made. The mode is printed as the number of its
            // enumerator, so reordering that type changes the expected strings.
            fact(std::string("greet spec own=") + std::to_string(z ? (int)z->V.v_spgm_spec.body_spec : -1) +
                 " table=" + (get_unit(symbol("GREET"), NAT_SPEC, 0, 0, 0, 0) == z ? "yes" : "no") +
                 " params=" + (g->V.v_spgm_body.parameters == p ? "spec" : "other") + " mode=" +
                 std::to_string(p ? (int)p->V.v_param_spec.mode : -1) + " present=" +
                 std::to_string(p ? p->V.v_param_spec.mode_present : -1));
        }
        NODE* s = analyse("solo.adb");
        chain_facts(s);
        if (s && s->nature == N_SPGM_BODY) {
            NODE* z = s->V.v_spgm_body.specif;
            // SOLO has no declaration, so a specification with own=1 must exist and be registered
            // next to the body. Of its three parameters A and B have defaults and C has none,
            // which gives min=1 and max=3.
            fact(std::string("solo spec own=") + std::to_string(z ? (int)z->V.v_spgm_spec.body_spec : -1) +
                 " min=" + std::to_string(z ? z->V.v_spgm_spec.min_param : -1) + " max=" +
                 std::to_string(z ? z->V.v_spgm_spec.max_param : -1) + " ret=" +
                 (z && z->V.v_spgm_spec.type_return == nullptr ? "none" : "some") + " table=" +
                 (get_unit(symbol("SOLO"), NAT_SPEC, 0, 0, 0, 0) == z ? "yes" : "no") + "/" +
                 (get_unit(symbol("SOLO"), NAT_BODY, 0, 0, 0, 0) == s ? "yes" : "no"));
            // Each entry reads name=mode/mode_present/default, where "d" marks a default value:
            // "C=1/1/-" is parameter C with mode 1, mode_present 1 and no default.
            std::string modes;
            for (NODE* p = z ? z->V.v_spgm_spec.formal_parameters : nullptr; p; p = p->next)
                modes += id(p) + "=" + std::to_string((int)p->V.v_param_spec.mode) + "/" +
                         std::to_string(p->V.v_param_spec.mode_present) + "/" +
                         (p->V.v_param_spec.default_value ? "d" : "-") + " ";
            fact("solo params " + modes);
        }
        NODE* w = analyse("shapes-draw.adb");
        chain_facts(w);
        if (w && w->nature == N_SPGM_BODY) {
            NODE* z = w->V.v_spgm_body.specif;
            // The parent is read from the descriptor of the specification, not from that of the
            // body, whose full name is checked separately.
            DSC_UNIT* d = z ? get_dsc_unit(z) : nullptr;
            NODE* parent = get_unit(symbol("SHAPES"), NAT_SPEC, 0, 0, 0, 0);
            fact("draw " + unit_name(w) + " spec=" +
                 (get_unit(symbol("SHAPES.DRAW"), NAT_SPEC, 0, 0, 0, 0) == z ? "yes" : "no") +
                 " body=" + (get_unit(symbol("SHAPES.DRAW"), NAT_BODY, 0, 0, 0, 0) == w ? "yes" : "no") +
                 " parent=" + (d && parent && d->parent_unit == parent ? "SHAPES" : "other"));
        }
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_SPGM_BODY:GREET ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F greet spec own=0 table=yes params=spec mode=2 present=1")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_SPGM_BODY:SOLO ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F solo spec own=1 min=1 max=3 ret=none table=yes/yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F solo params A=0/0/d B=0/0/d C=1/1/- ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_SPGM_BODY:DRAW ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F draw SHAPES.DRAW spec=yes body=yes parent=SHAPES")) << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

// A package body whose specification cannot be found is reported and
// analysed on its own.
TEST(Units, PackageBodyWithoutItsSpecification)
{
    Child c = run([] {
        NODE* r = analyse("lonely.adb");
        chain_facts(r);
        // The null specification is an expected result here; finding P among the declarations
        // shows that the rest of the body was still analysed.
        if (r && r->nature == N_PKG_BODY)
            fact(std::string("spec ") + kind(r->V.v_pkg_body.spec_pkg) + " decls " +
                 kind(find_in(r->V.v_pkg_body.decl_part, N_SPGM_BODY, "P")));
    });
    // The missing specification is an error of level 2, not a fatal one, so the process still ends
    // with status 0.
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "2 SPECNOTFOUND package")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_PKG_BODY:LONELY ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F spec NULL decls N_SPGM_BODY")) << c.reports;
}

// Covers the link from the with clause to the loaded unit, and name hiding: an inner SIDE must
// hide the outer one within LOCAL and must not affect statements outside it.
TEST(Units, WithClauseAndUseClause)
{
    Child c = run([] {
        NODE* r = analyse("uses.adb");
        chain_facts(r);
        DSC_UNIT* d = r ? get_dsc_unit(r) : nullptr;
        if (d) {
            // The with entry carries the name as written, and its unit field must lead to the
            // specification that was loaded for it.
            NODE* w = d->with_unit;
            fact(std::string("with ") + kind(w) + " " + id(w) + " unit " +
                 kind(w ? w->V.v_with_unit.unit : nullptr) + " kw " +
                 (pos_is_null(d->with_kw) ? "null" : "set"));
        }
        if (r && r->nature == N_SPGM_BODY) {
            // The object an assignment's call argument denotes.
            auto argument_object = [](NODE* st) -> NODE* {
                // The kind is tested before each step down, because each kind has its own variant
                // fields. A statement of another shape gives NULL and not a misread node.
                if (!st || st->nature != N_ASSIGN)
                    return nullptr;
                NODE* e = st->V.v_assign.expression;
                NODE* a = e && e->nature == N_SPGM_CALL ? e->V.v_spgm_call.param_association : nullptr;
                NODE* v = a && a->nature == N_PARAM_ASSOC ? a->V.v_param_assoc.param_value : nullptr;
                // A reference keeps the object it denotes in the same variant as a subprogram
                // call, hence v_spgm_call under an N_REFERENCE test.
                return v && v->nature == N_REFERENCE ? v->V.v_spgm_call.object : nullptr;
            };
            NODE* decls = r->V.v_spgm_body.declaration;
            NODE* outer_side = find_in(decls, N_OBJECT, "SIDE");
            NODE* local = find_in(decls, N_SPGM_BODY, "LOCAL");
            NODE* local_side = local ? find_in(local->V.v_spgm_body.declaration, N_OBJECT, "SIDE") : nullptr;
            // Takes the first statement of LOCAL, so the fixture must keep the assignment there.
            NODE* in_local = argument_object(local ? local->V.v_spgm_body.statements : nullptr);
            NODE* in_outer = nullptr;
            // Each assignment overwrites the result, so the last one among the outer statements
            // decides.
            for (NODE* p = r->V.v_spgm_body.statements; p; p = p->next)
                if (p->nature == N_ASSIGN)
                    in_outer = argument_object(p);
            // The null tests come first so that two missing nodes do not compare equal and pass as
            // a correct resolution.
            fact(std::string("hiding ") + (in_local && in_local == local_side ? "local" : "other") + " " +
                 (in_outer && in_outer == outer_side ? "outer" : "other"));
        }
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_SPGM_BODY:USES ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F with N_WITH_UNIT SHAPES unit N_PKG_SPEC kw set")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F hiding local outer")) << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

TEST(Units, WithClauseNamingTwoUnitsLoadsBoth)
{
    Child c = run([] {
        NODE* r = analyse("two_withs.adb");
        chain_facts(r);
        DSC_UNIT* d = r ? get_dsc_unit(r) : nullptr;
        std::string withs;
        // The list must follow the order of the clause, HOST before GREET. The kinds differ
        // because one is a package and the other a subprogram, and for both the specification is
        // what gets linked.
        for (NODE* w = d ? d->with_unit : nullptr; w; w = w->next)
            withs += std::string(kind(w)) + ":" + id(w) + ":" + kind(w->V.v_with_unit.unit) + " ";
        fact("withs " + withs);
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_SPGM_BODY:TWO_WITHS ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F withs N_WITH_UNIT:HOST:N_PKG_SPEC N_WITH_UNIT:GREET:N_SPGM_SPEC "))
        << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

// LOOP_A is being loaded when LOOP_B asks for it again. The repeated request must be reported once
// noticed and dropped, not followed without end.
TEST(Units, UnitAlreadyBeingLoadedIsReportedAndSkipped)
{
    Child c = run([] {
        // The unit is requested by name and kind here, not by file, so its file has to be found
        // through the link files.
        NODE* a = FE_ana_unit((char*)"LOOP_A", NAT_SPEC);
        fact(std::string("loop_a ") + kind(a) + " " + id(a));
        // LOOP_B is not requested by the test; it is in the table because loading LOOP_A brought
        // it in. Its with list must be NULL, as the skipped unit leaves no entry.
        NODE* b = get_unit(symbol("LOOP_B"), NAT_SPEC, 0, 0, 0, 0);
        DSC_UNIT* d = b ? get_dsc_unit(b) : nullptr;
        fact(std::string("loop_b ") + kind(b) + " withs " + kind(d ? d->with_unit : nullptr));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "2 DEPRECURS")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F loop_a N_PKG_SPEC LOOP_A")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F loop_b N_PKG_SPEC withs NULL")) << c.reports;
}

TEST(Units, WithOfAnUnlistedUnitIsFatal)
{
    Child c = run([] {
        analyse("needs_missing.adb");
        // Must not be reached: the fatal report ends the process inside analyse, so this fact
        // showing up would mean the analysis had continued.
        fact("went on");
    });
    // Status 1 is how a scenario ends on a fatal report in this harness; the tool's own status is
    // checked in the next test.
    EXPECT_EQ(c.status, 1) << c.reports;
    EXPECT_TRUE(has(c.reports, "3 UNITNOTFOUND NOT_LISTED")) << c.reports;
    EXPECT_FALSE(has(c.reports, "F went on")) << c.reports;
}

// The tool itself ends with the fatal status.
TEST(Units, ToolStopsWithStatus7OnAnUnlistedUnit)
{
    std::string out_dir = std::string(VORMELINK_TEST_TMP) + "/units_out";
    // The results are not checked, because the directories may remain from an earlier run. The
    // parent has to be created before units_out.
    mkdir(VORMELINK_TEST_TMP, 0777);
    mkdir(out_dir.c_str(), 0777);
    childproc::Child r = childproc::run_tool({kUnits + "needs_missing.adb", "-ADALINK=" + kUnits + "units.lnk",
                                              "-STANDARD=" + childproc::predefined_links(),
                                              "-OUTPUT_DIR=" + out_dir});
    // The status means something just when the tool exited by itself, so a tool killed by a signal
    // stops the test here.
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 7) << r.err;
    EXPECT_NE(r.err.find("NOT_LISTED"), std::string::npos) << r.err;
}

// The predefined units and the front-end fixtures go through the whole
// front end without a crash.
TEST(Units, PredefinedUnitsAndFixturesAnalyse)
{
    std::string dir = std::string(VORMELINK_FIXTURES) + "/ada/";
    std::vector<std::string> files;
    // A directory that cannot be opened leaves the list empty, which the assertion below turns
    // into a failure.
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string f = e->d_name;
            // The length test comes first because f.size() - 4 would wrap around for shorter
            // names. It also drops "." and "..".
            if (f.size() > 4 && (f.compare(f.size() - 4, 4, ".ads") == 0 ||
                                 f.compare(f.size() - 4, 4, ".adb") == 0))
                files.push_back(dir + f);
        }
        closedir(d);
    }
    // readdir returns names in no fixed order. The child goes through this loop again to reach its
    // numbered scenario, so the order must be the same in both processes.
    std::sort(files.begin(), files.end());
    // With no files the loop below would check nothing and the test would pass.
    ASSERT_FALSE(files.empty());
    for (const std::string& f : files) {
        // fresh is used instead of run because these files need fixtures.lnk, not the link file of
        // the unit fixtures. One process per file keeps units loaded for one from helping the
        // next.
        Child c = fresh([&] {
            childproc::start_front_end(dir + "fixtures.lnk");
            NODE* r = FE_ana_file((char*)f.c_str());
            fact(std::string("result ") + kind(r));
        });
        SCOPED_TRACE(f);
        EXPECT_EQ(c.status, 0) << c.reports;
        EXPECT_EQ(c.reports.find("F result NULL"), std::string::npos) << c.reports;
        // No information, warning, error or fatal report: only facts and traces.
        std::istringstream lines(c.reports);
        // An empty line fails here as well, since it has neither prefix.
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.compare(0, 2, "F ") == 0 || line.compare(0, 2, "4 ") == 0) << line;
    }
}

}  // namespace

namespace {

// Declarations, bodies and stubs of operators that replace implicit
// homographs: the replaced node is never read again.
TEST(Units, OperatorsReplacingImplicitHomographs)
{
    Child c = run([] {
        NODE* r = analyse("ops.adb");
        chain_facts(r);
        if (!r || r->nature != N_PKG_BODY)
            return;
        NODE* spec = r->V.v_pkg_body.spec_pkg;
        fact("freed reachable " + std::to_string(freed_reachable(r) + freed_reachable(spec)));
        std::string pub;
        for (NODE* p = spec ? spec->V.v_pkg_spec.public_part : nullptr; p; p = p->next)
            pub += std::string(kind(p)) + ":" + id(p) + "@" + std::to_string(pos_line(p->begin)) + " ";
        fact("public " + pub);
        std::string decls;
        // Order and line numbers are part of the check: each replacing operator has to stand at
        // its own place in the source, with no implicit node left in the list.
        for (NODE* p = r->V.v_pkg_body.decl_part; p; p = p->next)
            decls += std::string(kind(p)) + ":" + id(p) + "@" + std::to_string(pos_line(p->begin)) + " ";
        fact("decls " + decls);
        for (NODE* p = r->V.v_pkg_body.decl_part; p; p = p->next) {
            if (p->nature == N_SEPARATE_SPGM_BODY) {
                NODE* z = p->V.v_spgm_body.specif;
                // The specification found through the stub must carry the operator's name, point
                // back to this stub and share its parameter list. A link still aimed at the
                // replaced node would break one of these.
                fact(std::string("stub ") + id(p) + " specif " + kind(z) + " " + id(z) + " stub=" +
                     (z && z->V.v_spgm_spec.body_stub == p ? "yes" : "no") + " params=" +
                     (z && p->V.v_spgm_body.parameters == z->V.v_spgm_spec.formal_parameters ? "spec" : "other"));
            } else if (p->nature == N_SPGM_BODY) {
                NODE* z = p->V.v_spgm_body.specif;
                // Covers both "*", declared by its body alone, and "+", whose declaration is in
                // the specification.
                fact(std::string("body ") + id(p) + " specif " + kind(z) + " back=" +
                     (z && z->V.v_spgm_spec.body_spgm == p ? "yes" : "no"));
            }
        }
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_PKG_BODY:OPS ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F freed reachable 0")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F public N_TYPE:T@3 N_SPGM_SPEC:\"+\"@4 N_OBJECT:X@5 ")) << c.reports;
    // Operator names include their double quotes, which is why the expected strings contain
    // escaped ones.
    EXPECT_TRUE(has(c.reports, "F decls N_TYPE:U@2 N_SEPARATE_SPGM_BODY:\"-\"@3 N_SPGM_BODY:\"*\"@4 "
                               "N_SPGM_BODY:\"+\"@8 N_OBJECT:Y@12 "))
        << c.reports;
    EXPECT_TRUE(has(c.reports, "F stub \"-\" specif N_SPGM_SPEC \"-\" stub=yes params=spec")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F body \"*\" specif N_SPGM_SPEC back=yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F body \"+\" specif N_SPGM_SPEC back=yes")) << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

}  // namespace

namespace {

// A parse abandoned inside a body leaves the next file at library level.
TEST(Units, AbandonedParseLeavesLibraryLevel)
{
    Child c = run([] {
        // Both files are analysed in one process on purpose, since the point is what the failed
        // parse leaves behind. Its result is not used.
        analyse("broken.adb");
        NODE* r = analyse("pair.ads");
        chain_facts(r);
        // Finding PAIR_ONE in the unit table shows that it was taken as a library unit and not as
        // a declaration nested in the abandoned body.
        fact(std::string("registered ") +
             (r && get_unit(symbol("PAIR_ONE"), NAT_SPEC, 0, 0, 0, 0) == r ? "yes" : "no"));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    // Just the start of the report is matched, because has would require the whole rest of the
    // line to be known.
    EXPECT_NE(c.reports.find("2 STXERROR "), std::string::npos) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_PKG_SPEC:PAIR_ONE N_PKG_SPEC:PAIR_TWO ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F registered yes")) << c.reports;
}

}  // namespace

namespace {

// Checks that differently written names come out in one form: the objects in upper case, and the
// operator function as "OR" with its quotes kept.
TEST(Units, NameForms)
{
    Child c = run([] {
        NODE* r = analyse("names.adb");
        chain_facts(r);
        if (r && r->nature == N_SPGM_BODY) {
            std::string decls;
            for (NODE* p = r->V.v_spgm_body.declaration; p; p = p->next)
                decls += std::string(kind(p)) + ":" + id(p) + " ";
            fact("decls " + decls);
        }
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F chain N_SPGM_BODY:NAMES ")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F decls N_OBJECT:NO N_OBJECT:BASE_VALUE N_OBJECT:FLAG N_SPGM_BODY:\"OR\" "))
        << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

}  // namespace
