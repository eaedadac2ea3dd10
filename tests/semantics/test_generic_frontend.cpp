// Library-level generics through the front end's entry points, each run
// in a child process (the front end starts once per process). The child
// writes what it finds as "# key value" lines next to its reports.
#include <gtest/gtest.h>

#include <string>

#include "act_spgm.h"
#include "fe95main.h"
#include "geninst.h"
#include "noeud_sem.h"
#include "scope.h"
#include "syntax/syntax_helpers.h"
#include "tbsymb.h"

namespace {

using syntax_test::Child;
using syntax_test::run_child;

std::string dir()
{
    return std::string(VORMELINK_FIXTURES) + "/generics/";
}

// Goes straight to the child's report descriptor with write, so no stdio buffer has to be flushed
// before the child ends. A failed write ends the child with status 98, which the tests' check for
// status 0 then catches.
void say(const std::string& key, const std::string& value)
{
    std::string s = "# " + key + " " + value + "\n";
    if (write(syntax_test::child_fd(), s.data(), s.size()) < 0)
        _exit(98);
}

// A missing node becomes the text NULL, so it shows up as a mismatch in the parent's comparison
// instead of crashing the child.
std::string kind(NODE* n)
{
    return n == nullptr ? "NULL" : image_nature[n->nature];
}

// Reports other than traces, and the child's own lines.
std::string lines_of(const std::string& out, char first)
{
    std::string r;
    size_t a = 0;
    while (a < out.size()) {
        size_t b = out.find('\n', a);
        // A last line without a newline still counts. For "2a\n# b" and '2', the first pass takes
        // "2a" and sets a to 3; the second finds no newline, sets b to 6, skips "# b", and a = 7
        // ends the loop.
        if (b == std::string::npos)
            b = out.size();
        std::string line = out.substr(a, b - a);
        if (!line.empty() && line[0] == first)
            r += line + "\n";
        a = b + 1;
    }
    return r;
}

// The inspect callback runs inside the child, where a failed gtest check would not reach the
// parent, so it passes its findings back through say(). It may be null when only the reports and
// the two state lines matter. Status 3 means the front end returned no units.
Child analyse(const std::string& lnk, const std::string& file,
              void (*inspect)(NODE* units))
{
    std::string std_lnk = std::string(VORMELINK_FIXTURES) + "/../../data/ada/predef.lnk";
    std::string path = file;
    return run_child([&] {
        FE_init(0, 0);
        FE_link((char*)lnk.c_str(), NAT_LINK);
        FE_link((char*)std_lnk.c_str(), NAT_STDLINK);
        NODE* units = FE_ana_file((char*)path.c_str());
        if (units == nullptr)
            _exit(3);
        // Both state lines are written before inspect runs, because an inspector may push
        // instances itself; they show what the analysis alone left behind.
        say("stack", std::to_string(mark_instance()));
        say("level", std::to_string(level) + "/" + std::to_string(generic_level));
        if (inspect != nullptr)
            inspect(units);
    });
}

// A region without a scope and an identifier that is not in it both give null.
NODE* find_in(NODE* region, const char* id)
{
    SCOPE* s = get_sub_scope(region);
    return s != nullptr ? find_ident_in_scope(s, symbol(id), nullptr) : nullptr;
}

void inspect_lib_inst(NODE*)
{
    UNIT* u = find_unit(symbol("LIB_INST"));
    NODE* spec = u != nullptr ? u->spec_node : nullptr;
    say("spec", kind(spec));
    NODE* inst = find_in(spec, "INST");
    say("inst", kind(inst));
    // The fields read next belong to this nature only. Returning early leaves the later lines out,
    // so the exact comparison in the test fails at the first wrong node.
    if (inst == nullptr || inst->nature != N_GEN_PKG_INST)
        return;
    NODE* gen = get_object(inst->V.v_gen_pkg_inst.model);
    say("model", kind(gen));
    if (gen == nullptr || gen->nature != N_GEN_PKG)
        return;
    UNIT* g = find_unit(symbol("LIB_GEN"));
    // Compares node addresses: the instance must point at the very node registered for LIB_GEN,
    // not at an equal one.
    say("generic-registered", g != nullptr && g->spec_node == gen ? "yes" : "no");
    NODE* t = find_in(gen, "T");
    NODE* x = find_in(gen, "X");
    say("formals", kind(t) + " " + kind(x));
    say("formal-chain", gen->V.v_pkg_spec.generic_parameters == t ? "T-first" : "other");
    int n = 0;
    for (NODE* a = inst->V.v_gen_pkg_inst.param_inst; a != nullptr; a = a->next)
        ++n;
    say("actuals", std::to_string(n));
    // The instance binds T and X only while it is active.
    int depth = mark_instance();
    // One push can add more than one entry, since an actual for a formal package pushes its own
    // instance too, so the release goes back to the recorded depth rather than popping once.
    empile_instance(inst);
    say("bound", get_generic_actual(t) != nullptr && get_generic_actual(x) != nullptr ? "yes" : "no");
    release_instance(depth);
    say("unbound", get_generic_actual(t) == nullptr && get_generic_actual(x) == nullptr ? "yes" : "no");
    NODE* nn = find_in(spec, "N");
    // "resolved" says only that N still has an initial expression after the analysis.
    say("call", nn != nullptr && nn->V.v_object.expression != nullptr ? "resolved" : "unresolved");
}

TEST(GenericFrontEnd, LibraryGenericAndInstanceInAPackage)
{
    Child c = analyse(dir() + "generics.lnk", dir() + "lib_inst.ads", inspect_lib_inst);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(lines_of(c.reports, '2'), "");
    // The whole text is compared, so the order of the say() calls matters as well as their values.
    EXPECT_EQ(lines_of(c.reports, '#'),
              "# stack 0\n"
              "# level 0/0\n"
              "# spec N_PKG_SPEC\n"
              "# inst N_GEN_PKG_INST\n"
              "# model N_GEN_PKG\n"
              "# generic-registered yes\n"
              "# formals N_GENERIC_TYPE N_PARAM_SPEC\n"
              "# formal-chain T-first\n"
              "# actuals 2\n"
              "# bound yes\n"
              "# unbound yes\n"
              "# call resolved\n");
}

void inspect_lib_swap(NODE*)
{
    UNIT* u = find_unit(symbol("LIB_SWAP"));
    NODE* spec = u != nullptr ? u->spec_node : nullptr;
    say("spec", kind(spec));
    // A generic subprogram is its own unit node, so T and A are both looked up in its scope
    // directly.
    if (spec == nullptr || spec->nature != N_GEN_SPGM)
        return;
    NODE* t = find_in(spec, "T");
    say("formal", kind(t) + (spec->V.v_spgm_spec.generic_parameters == t ? " first" : " other"));
    NODE* a = find_in(spec, "A");
    say("parameter", kind(a));
    say("counts", std::to_string(spec->V.v_spgm_spec.min_param) + "/" +
                      std::to_string(spec->V.v_spgm_spec.max_param));
}

TEST(GenericFrontEnd, LibraryGenericSubprogram)
{
    Child c = analyse(dir() + "generics.lnk", dir() + "lib_swap.ads", inspect_lib_swap);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(lines_of(c.reports, '2'), "");
    EXPECT_EQ(lines_of(c.reports, '#'),
              "# stack 0\n"
              "# level 0/0\n"
              "# spec N_GEN_SPGM\n"
              "# formal N_GENERIC_TYPE first\n"
              "# parameter N_PARAM_SPEC\n"
              "# counts 2/2\n");
}

TEST(GenericFrontEnd, WrongActualsAreReported)
{
    Child c = analyse(dir() + "generics.lnk", dir() + "bad_actual.ads", nullptr);
    // Wrong actuals must not stop the analysis: the child still gets its units and ends normally.
    EXPECT_EQ(c.status, 0);
    std::string errors = lines_of(c.reports, '2');
    EXPECT_NE(errors.find("NOTFOUND MISSING_TYPE"), std::string::npos) << errors;
    EXPECT_NE(errors.find("NOTFOUND Y"), std::string::npos) << errors;
    // The error path has to leave the instance stack empty too.
    EXPECT_NE(lines_of(c.reports, '#').find("# stack 0\n"), std::string::npos);
}

// The shared realistic material: a library generic with a box default for
// a formal function, its library-level instantiation, and a body using
// every kind of formal type.
TEST(GenericFrontEnd, RealisticUnitsAnalyse)
{
    std::string ada = std::string(VORMELINK_FIXTURES) + "/ada/";
    for (const char* f : {"stacks.ads", "int_stacks.ads", "generics.adb"}) {
        Child c = analyse(ada + "fixtures.lnk", ada + f, nullptr);
        EXPECT_EQ(c.status, 0) << f;
        // One search covers both state lines, so they must stay adjacent and in this order.
        EXPECT_NE(lines_of(c.reports, '#').find("# stack 0\n# level 0/0\n"), std::string::npos)
            << f << "\n" << c.reports;
    }
}

}  // namespace
