// Renaming declarations: each form resolves to the entity it renames;
// renamings as bodies are matched with their declarations; renamings of
// units register themselves as library units.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "common/child_process.h"
#include "noeud_sem.h"
#include "test_private_support.h"

using namespace privates_test;

namespace {

// The entity a renaming denotes, and the renamed entity as written.
std::string renaming_facts(NODE* n)
{
    // The result reads "kind name -> kind name", for example "N_PKG_RENAMES S -> N_PKG_SPEC
    // STACKS". A null node prints as NULL and a missing name as "?", so n itself is the one node
    // that must not be null.
    std::string s = std::string(kind(n)) + " " + id(n);
    NODE* target = nullptr;
    // Each kind of renaming keeps its target in its own member of V, so the nature has to select
    // the member before it is read. A nature without a case leaves target null and gives "-> NULL
    // ?"; N_SPGM_BODY_RENAMES is one of these.
    switch (n->nature) {
    case N_PKG_RENAMES: target = n->V.v_pkg_renames.original_pkg_spec; break;
    case N_EXCEPTION_RENAMES: target = n->V.v_exception_renames.original_exception; break;
    case N_OBJECT_RENAMES: target = n->V.v_object_renames.original_object; break;
    case N_SPGM_SPEC_RENAMES: target = n->V.v_spgm_spec.body_spgm; break;
    case N_GEN_PKG_RENAMES: target = n->V.v_gen_pkg_renames.original_spec; break;
    case N_GEN_SPGM_RENAMES: target = n->V.v_gen_spgm_renames.original_spec; break;
    default: break;
    }
    // The stored target may be a reference or a call, so denoted() walks to the declaration behind
    // it. It stops at the first node that is neither, which may be another renaming: S2 is
    // reported as renaming N_PKG_RENAMES S, not STACKS.
    NODE* d = denoted(target);
    s += std::string(" -> ") + kind(d) + " " + id(d);
    return s;
}

// Gives "line:column", the form in which the expectations below are written, such as 8:58.
std::string position(const POSITION& p)
{
    return std::to_string(pos_line(p)) + ":" + std::to_string(pos_col(p));
}

// Each entry is compared as the beginning of a fact line, without the "F " that fact() puts in
// front. An entry therefore need not hold the whole name, but it also accepts a longer name that
// starts the same way.
const char* const kRenamings[] = {
    "N_PKG_RENAMES S -> N_PKG_SPEC STACKS",
    "N_PKG_RENAMES S2 -> N_PKG_RENAMES S",
    "N_EXCEPTION_RENAMES EMPTY -> N_EXCEPTION UNDERFLOW",
    "N_OBJECT_RENAMES TOTAL -> N_OBJECT COUNT",
    "N_OBJECT_RENAMES FIXED -> N_OBJECT_RENAMES TOTAL",
    "N_SPGM_SPEC_RENAMES PUT -> N_SPGM_SPEC PUSH",
    "N_SPGM_SPEC_RENAMES SIZE -> N_SPGM_SPEC DEPTH",
    // A character literal renamed as a function: the literal itself is
    // chosen by the character-literal lookup, so only its kind is checked.
    "N_SPGM_SPEC_RENAMES LETTER_A -> N_CST_ENUM '",
    "N_SPGM_SPEC_RENAMES \"AND\" -> N_SPGM_SPEC \"AND\"",
};

}  // namespace

TEST(Renamings, EachFormResolvesToItsEntity)
{
    // The lambda runs in the child process, so its findings reach the test just as the lines
    // written by fact(). The EXPECT macros belong after run(), in the parent, where c.reports
    // holds those lines.
    Child c = run([] {
        NODE* spec = analyse("ren.ads");
        fact(std::string("unit ") + kind(spec));
        if (spec == nullptr || spec->nature != N_PKG_SPEC)
            return;
        // The lookup follows the analysis of ren.ads and serves to compare scopes. If STACKS is
        // not found, the scope fact says "no" and the expectation fails without a null access.
        NODE* stacks = get_unit(symbol("STACKS"), NAT_SPEC, 0, 0, 0, 0);
        for (NODE* n = spec->V.v_pkg_spec.public_part; n; n = n->next) {
            // Types and use clauses are passed over; any other declaration in the public part gets
            // a fact line.
            if (n->nature == N_TYPE || n->nature == N_USE)
                continue;
            fact(renaming_facts(n));
            if (n->nature == N_PKG_RENAMES) {
                const t_pkg_renames& v = n->V.v_pkg_renames;
                // target_package is a separate field from the original_pkg_spec that
                // renaming_facts() prints: for S2 the former is STACKS while the latter is the
                // renaming S. The scope is compared by pointer, so "yes" means that the renaming
                // shares the scope object of STACKS instead of having an equal one.
                fact(id(n) + " target " + kind(v.target_package) + " " + id(v.target_package) +
                     " instance " + std::to_string(v.instance) + " scope " +
                     yes(stacks && v.pkg_scope == stacks->V.v_pkg_spec.pkg_scope));
            }
            // The type is stored as a name, so denoted() is needed to get from it to the
            // declaration of INTEGER. Of in_scope just the lowest bit is looked at; other bits do
            // not affect the result.
            if (n->nature == N_OBJECT_RENAMES)
                fact(id(n) + " type " + id(denoted(n->V.v_object_renames.object_type)) +
                     " constant " + std::to_string(n->V.v_object_renames.constant) + " in scope " +
                     std::to_string(n->in_scope & 1));
            if (n->nature == N_SPGM_SPEC_RENAMES)
                fact(id(n) + " signature " + kind(n->V.v_spgm_spec.signature) + " max " +
                     std::to_string(n->V.v_spgm_spec.max_param));
        }
        // For this renaming the unit descriptor's keyword fields are read as positions of the
        // renaming: is_kw for the word "renames", begin_kw and end_kw for the first and last
        // column of the target.
        NODE* put = find_in(spec->V.v_pkg_spec.public_part, N_SPGM_SPEC_RENAMES, "PUT");
        DSC_UNIT* d = put ? put->V.v_spgm_spec.dsc_unit : nullptr;
        if (d)
            fact("PUT renames at " + position(d->is_kw) + " target " + position(d->begin_kw) +
                 ".." + position(d->end_kw) + " end " + position(put->end));
    });
    // A write that fails in fact() ends the child with code 98, so lost facts show up here as well
    // as in the checks that follow.
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F unit N_PKG_SPEC")) << c.reports;
    for (const char* r : kRenamings)
        EXPECT_TRUE(has(c.reports, std::string("F ") + r, false)) << r << "\n" << c.reports;
    // A renaming of a renaming records the package the inner one denotes.
    EXPECT_TRUE(has(c.reports, "F S target N_PKG_SPEC STACKS instance 0 scope yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F S2 target N_PKG_SPEC STACKS instance 0 scope yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F TOTAL type INTEGER constant 0 in scope 1")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F FIXED type INTEGER constant 1 in scope 1")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F PUT signature N_SIGNATURE max 2")) << c.reports;
    // The columns fit together: "renames" starts at 58 and its seven letters end at 64, the target
    // follows one blank later at 66 and covers 11 columns up to 76, and the declaration ends in
    // column 77.
    EXPECT_TRUE(has(c.reports, "F PUT renames at 8:58 target 8:66..8:76 end 8:77")) << c.reports;
    // errors() collects the lines that begin with "2 " or "3 ", so reports at lower levels do not
    // fail this check.
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

TEST(Renamings, RedeclarationsAndUnknownTargetsAreReported)
{
    Child c = run([] {
        NODE* spec = analyse("ren_errors.ads");
        if (spec == nullptr || spec->nature != N_PKG_SPEC)
            return;
        // find_in() filters by nature as well as by name, so this is the first object renaming
        // called X, whatever declarations of another kind with that name come before it.
        NODE* second_x = find_in(spec->V.v_pkg_spec.public_part, N_OBJECT_RENAMES, "X");
        // The value -1 stands for a renaming that was not found, which keeps that case apart from
        // 0, a renaming that is present but out of scope.
        fact("second X in scope " + std::to_string(second_x ? second_x->in_scope & 1 : -1));
        // A renaming named like an enumeration literal takes its place.
        NODE* green = find_in(spec->V.v_pkg_spec.public_part, N_OBJECT_RENAMES, "GREEN");
        fact("GREEN in scope " + std::to_string(green ? green->in_scope & 1 : -1));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    // A redeclaration gives two reports, the error at level 2 and the place of the earlier
    // declaration at level 0. errors() would return the first and not the second.
    EXPECT_TRUE(has(c.reports, "2 MULTIDEF X")) << c.reports;
    EXPECT_TRUE(has(c.reports, "0 PREVDEF X")) << c.reports;
    // The rejected renaming stays in the declaration list, where find_in() still finds it; what
    // marks it as hidden is the cleared bit in in_scope.
    EXPECT_TRUE(has(c.reports, "F second X in scope 0")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F GREEN in scope 1")) << c.reports;
    EXPECT_FALSE(has(c.reports, "2 MULTIDEF GREEN")) << c.reports;
    EXPECT_TRUE(has(c.reports, "2 NOTFOUND NOWHERE")) << c.reports;
}

TEST(Renamings, RenamingAsBodyCompletesItsDeclaration)
{
    Child c = run([] {
        NODE* body = analyse("stacks.adb");
        // The specification is taken from the unit table after its body has been analysed, so that
        // both sides of the comparison below come from the same process and the same tables.
        NODE* spec = get_unit(symbol("STACKS"), NAT_SPEC, 0, 0, 0, 0);
        if (body == nullptr || body->nature != N_PKG_BODY || spec == nullptr)
            return;
        NODE* decls = body->V.v_pkg_body.decl_part;
        NODE* clear = find_in(decls, N_SPGM_BODY_RENAMES, "CLEAR");
        fact(std::string("CLEAR ") + kind(clear));
        if (clear != nullptr) {
            const t_spgm_body_renames& v = clear->V.v_spgm_body_renames;
            NODE* declared = find_in(spec->V.v_pkg_spec.public_part, N_SPGM_SPEC, "CLEAR");
            // The check is on identity: specif must point to the very node in the public part of
            // STACKS, and a copy with the same name would give "no".
            fact("CLEAR completes the declaration " + yes(declared && v.specif == declared));
            NODE* reset = denoted(v.original_spec);
            // The number is the body_spec field of RESET, or -1 when the renamed entity is no
            // N_SPGM_SPEC and the field may not be read from the union. The test expects 1.
            fact(std::string("CLEAR renames ") + kind(reset) + " " + id(reset) + " own spec " +
                 std::to_string(reset && reset->nature == N_SPGM_SPEC ? (int)reset->V.v_spgm_spec.body_spec : -1));
            // v.parameters is the head of the parameter list, so its name and kind describe the
            // first parameter. CLEAR has one, S, hence both max and min are 1.
            fact("CLEAR parameters " + id(v.parameters) + " " + kind(v.parameters) + " max " +
                 std::to_string(v.max_param) + " min " + std::to_string(v.min_param) +
                 " result " + (v.type_return ? "set" : "none"));
            fact("CLEAR begins at line " + std::to_string(pos_line(clear->begin)));
        }
        // Without an earlier declaration the renaming declares a subprogram.
        NODE* drop = find_in(decls, N_SPGM_SPEC_RENAMES, "DROP");
        // DROP has its target in body_spgm, the field for renamings that are declarations, whereas
        // CLEAR above has it in original_spec. Both must lead to RESET.
        fact(std::string("DROP ") + kind(drop) + " " + id(drop ? denoted(drop->V.v_spgm_spec.body_spgm) : nullptr));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F CLEAR N_SPGM_BODY_RENAMES")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F CLEAR completes the declaration yes")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F CLEAR renames N_SPGM_SPEC RESET own spec 1")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F CLEAR parameters S N_PARAM_SPEC max 1 min 1 result none")) << c.reports;
    // The metric file test at the end of this file expects the same line number for CLEAR, so
    // moving the renaming in stacks.adb affects both tests.
    EXPECT_TRUE(has(c.reports, "F CLEAR begins at line 27")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F DROP N_SPGM_SPEC_RENAMES RESET")) << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

TEST(Renamings, GenericRenamingsDenoteTheirGenerics)
{
    Child c = run([] {
        NODE* spec = analyse("gens.ads");
        if (spec == nullptr || spec->nature != N_PKG_SPEC)
            return;
        for (const char* n : {"EXCHANGE", "SEQS"}) {
            // The loop does not know which kind of generic a name belongs to, so it looks for a
            // subprogram renaming first and then for a package renaming.
            NODE* r = find_in(spec->V.v_pkg_spec.public_part, N_GEN_SPGM_RENAMES, n);
            if (r == nullptr)
                r = find_in(spec->V.v_pkg_spec.public_part, N_GEN_PKG_RENAMES, n);
            if (r == nullptr) {
                // A missing name is reported and the loop goes on, so the output still shows what
                // became of the other one. The parent fails because the expected line is absent.
                fact(std::string(n) + " missing");
                continue;
            }
            fact(renaming_facts(r) + " lines " + std::to_string(pos_line(r->begin)) + ".." +
                 std::to_string(pos_line(r->end)) + " in scope " + std::to_string(r->in_scope & 1));
        }
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F N_GEN_SPGM_RENAMES EXCHANGE -> N_GEN_SPGM SWAP lines 12..12 in scope 1"))
        << c.reports;
    EXPECT_TRUE(has(c.reports, "F N_GEN_PKG_RENAMES SEQS -> N_GEN_PKG LISTS lines 13..13 in scope 1"))
        << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

TEST(Renamings, LibraryLevelRenamingsAreLibraryUnits)
{
    Child c = run([] {
        struct Unit {
            const char* file;
            const char* unit;
            t_nat_lnk part;
        };
        // All entries are analysed in one child and share its unit table, so later lookups see the
        // units of earlier ones. SHORTER renames SHORT, and the body of LIB_CLEAR comes after its
        // specification.
        const Unit units[] = {
            {"short.ads", "SHORT", NAT_SPEC},
            {"shorter.ads", "SHORTER", NAT_SPEC},
            {"lib_put.ads", "LIB_PUT", NAT_SPEC},
            {"lib_clear.ads", "LIB_CLEAR", NAT_SPEC},
            {"lib_clear.adb", "LIB_CLEAR", NAT_BODY},
            {"lib_exchange.ads", "LIB_EXCHANGE", NAT_SPEC},
        };
        for (const Unit& u : units) {
            NODE* r = analyse(u.file);
            NODE* in_table = get_unit(symbol(u.unit), u.part, 0, 0, 0, 0);
            // Registered means that the table returns the same node as the analysis did. The test
            // of r comes first because two null pointers would also compare equal.
            std::string s = std::string(u.file) + " " + kind(r) + " registered " +
                            yes(r && in_table == r);
            // A plain N_SPGM_SPEC renames nothing, so it gets no target. For the others the part
            // up to the arrow is cut off: "N_PKG_RENAMES SHORT -> N_PKG_SPEC STACKS" becomes
            // "N_PKG_SPEC STACKS". renaming_facts() always writes an arrow, so find() succeeds.
            if (r && r->nature != N_SPGM_SPEC)
                s += " -> " + renaming_facts(r).substr(renaming_facts(r).find("-> ") + 3);
            fact(s);
        }
        // SHORTER names SHORT, itself a renaming, and its target_package must nevertheless be the
        // package STACKS at the end of the chain. The library unit name stays its own, SHORTER.
        NODE* shorter = get_unit(symbol("SHORTER"), NAT_SPEC, 0, 0, 0, 0);
        if (shorter && shorter->nature == N_PKG_RENAMES) {
            NODE* t = shorter->V.v_pkg_renames.target_package;
            DSC_UNIT* d = shorter->V.v_pkg_renames.dsc_unit;
            fact(std::string("SHORTER target ") + kind(t) + " " + id(t) + " name " +
                 (d && d->library_unit_name ? name(d->library_unit_name) : "-"));
        }
        // Body and specification share the name LIB_CLEAR and are told apart by the part asked
        // for. Looking up the specification again after the body was analysed shows that the body
        // did not take its place.
        NODE* body = get_unit(symbol("LIB_CLEAR"), NAT_BODY, 0, 0, 0, 0);
        NODE* spec = get_unit(symbol("LIB_CLEAR"), NAT_SPEC, 0, 0, 0, 0);
        if (body && body->nature == N_SPGM_BODY_RENAMES) {
            const t_spgm_body_renames& v = body->V.v_spgm_body_renames;
            fact(std::string("LIB_CLEAR body completes the spec ") + yes(v.specif == spec) +
                 " spec kept " + kind(spec) + " renames " + id(denoted(v.original_spec)) +
                 " name " + (v.dsc_unit && v.dsc_unit->library_unit_name ? name(v.dsc_unit->library_unit_name) : "-"));
        }
        // A client sees the renamed package's declarations through both
        // renamings.
        NODE* client = analyse("short_client.adb");
        // The fact itself says no more than that a subprogram body came out. Names that do not
        // resolve are reported at level 2, as NOWHERE is in ren_errors.ads, so it is the final
        // errors() check that covers visibility.
        fact(std::string("client ") + kind(client));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F short.ads N_PKG_RENAMES registered yes -> N_PKG_SPEC STACKS")) << c.reports;
    // denoted() does not follow an N_WITH_UNIT node, so the target of SHORTER may show up as that
    // node or as the renaming SHORT itself; either is accepted.
    EXPECT_TRUE(has(c.reports, "F shorter.ads N_PKG_RENAMES registered yes -> N_WITH_UNIT SHORT", false) ||
                has(c.reports, "F shorter.ads N_PKG_RENAMES registered yes -> N_PKG_RENAMES SHORT"))
        << c.reports;
    EXPECT_TRUE(has(c.reports, "F lib_put.ads N_SPGM_SPEC_RENAMES registered yes -> N_SPGM_SPEC PUSH")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F lib_clear.ads N_SPGM_SPEC registered yes")) << c.reports;
    // Just the beginning is compared: renaming_facts() has no case for N_SPGM_BODY_RENAMES, so the
    // rest of this line names no target. The LIB_CLEAR fact below checks it instead.
    EXPECT_TRUE(has(c.reports, "F lib_clear.adb N_SPGM_BODY_RENAMES registered yes", false)) << c.reports;
    EXPECT_TRUE(has(c.reports, "F lib_exchange.ads N_GEN_SPGM_RENAMES registered yes -> N_GEN_SPGM SWAP")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F SHORTER target N_PKG_SPEC STACKS name SHORTER")) << c.reports;
    EXPECT_TRUE(has(c.reports,
                    "F LIB_CLEAR body completes the spec yes spec kept N_SPGM_SPEC renames CLEAR name LIB_CLEAR"))
        << c.reports;
    EXPECT_TRUE(has(c.reports, "F client N_SPGM_BODY")) << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

namespace {

std::string read_all(const std::string& path)
{
    // A file that cannot be opened yields an empty string and no error, so a caller notices it
    // when the text it looks for is missing.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the built tool on a fixture with the fixtures' link file; returns
// its exit status.
int run_tool(const std::string& file, const std::string& out_dir)
{
    return childproc::run_tool({dir() + file, "-ADALINK=" + dir() + "privates.lnk",
                                "-STANDARD=" + childproc::predefined_links(), "-OUTPUT_DIR=" + out_dir})
        .status;
}

}  // namespace

TEST(Renamings, ChildUnitRenamingsRegisterUnderTheirFullNames)
{
    Child c = run([] {
        struct Unit {
            const char* file;
            const char* unit;
            const char* parent;
        };
        // The file names join parent and child with a hyphen, while the unit table is searched
        // with the dotted full name, such as STACKS.MIRROR.
        const Unit units[] = {
            {"stacks-mirror.ads", "STACKS.MIRROR", "STACKS"},
            {"stacks-put_two.ads", "STACKS.PUT_TWO", "STACKS"},
            {"gens-child_swap.ads", "GENS.CHILD_SWAP", "GENS"},
        };
        for (const Unit& u : units) {
            NODE* r = analyse(u.file);
            // The parent is looked up after its child was analysed, to show that its entry still
            // holds the package specification and was not replaced by the renaming.
            NODE* parent = get_unit(symbol(u.parent), NAT_SPEC, 0, 0, 0, 0);
            fact(std::string(u.unit) + " " + kind(r) + " registered " +
                 yes(r && get_unit(symbol(u.unit), NAT_SPEC, 0, 0, 0, 0) == r) +
                 " parent kept " + kind(parent));
        }
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F STACKS.MIRROR N_PKG_RENAMES registered yes parent kept N_PKG_SPEC")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F STACKS.PUT_TWO N_SPGM_SPEC_RENAMES registered yes parent kept N_PKG_SPEC"))
        << c.reports;
    EXPECT_TRUE(has(c.reports, "F GENS.CHILD_SWAP N_GEN_SPGM_RENAMES registered yes parent kept N_PKG_SPEC"))
        << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

TEST(Renamings, MetricFileHasAnItemForARenamingAsBodyOnly)
{
    // The process id in the name keeps the output of test processes running at the same time
    // apart.
    std::string out = std::string(VORMELINK_TEST_TMP) + "/privates-" + std::to_string(getpid());
    mkdir(out.c_str(), 0755);
    // This is an ASSERT because without a successful run there is no metric file worth reading.
    ASSERT_EQ(run_tool("stacks.adb", out), 0);
    std::string met = read_all(out + "/stacks.adb.met");
    EXPECT_NE(met.find("<PROCEDURE Name=\"CLEAR\" Line=\"27\" >"), std::string::npos) << met;
    // DROP has no earlier declaration, so its renaming is a declaration and not a body, and the
    // metric file must not mention it at all.
    EXPECT_EQ(met.find("DROP"), std::string::npos) << met;
    // The file has to go first, since rmdir removes empty directories only.
    std::remove((out + "/stacks.adb.met").c_str());
    rmdir(out.c_str());
}
