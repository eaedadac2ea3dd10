// Full signatures of units and of the constructs nested in them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "ficio.h"
#include "unitsig.h"
#include "unitsig_support.h"
#include "units.h"

using unitsigtest::lines_of;
using unitsigtest::put;
using unitsigtest::run_child;

namespace {

// put_signatures reads the descriptor of every kind listed here through v_spgm_spec, whatever the
// node's own kind. Add a kind only if its descriptor lies at that same place; otherwise another
// field would be taken for a pointer.
bool has_descriptor(t_nature k)
{
    switch (k) {
    case N_SPGM_SPEC: case N_SPGM_BODY: case N_SEPARATE_SPGM_BODY: case N_PKG_SPEC:
    case N_PKG_BODY: case N_GEN_PKG: case N_GEN_SPGM: case N_PKG_RENAMES:
    case N_SPGM_SPEC_RENAMES: case N_SPGM_BODY_RENAMES: case N_GEN_PKG_RENAMES:
    case N_GEN_SPGM_RENAMES: case N_OBJECT_TASK_SPEC: case N_TYPE_TASK_SPEC: case N_TASK_BODY:
    case N_OBJECT_PROTECTED_SPEC: case N_TYPE_PROTECTED_SPEC: case N_PROTECTED_BODY:
    case N_ENTRY_DECLARATION: case N_ENTRY_BODY: case N_ENTRY_ACCEPT: case N_GEN_PKG_INST:
    case N_GEN_SPGM_INST: case N_BLOCK: case N_SEPARATE_PKG: case N_SEPARATE_TASK:
    case N_SEPARATE_PROTECTED:
        return true;
    default:
        return false;
    }
}

// Matches on the directory in the path, so nodes of files elsewhere, and nodes with no file, are
// left out. The pointers are tested in order before the name is read.
bool from_fixture(const NODE* n)
{
    return n->fichier != nullptr && n->fichier->name != nullptr &&
           std::strstr(name(n->fichier->name), "/unitsig/") != nullptr;
}

// Every node of the fixtures with a signature, as "KIND line signature",
// found through the node store's allocation chain.
void put_signatures(NODE*)
{
    // The chain runs from the newest node backwards and reaches nested constructs without a walk
    // of the tree. Its order is not that of the source, which is why the results are compared as a
    // set.
    for (NODE* n = last_alloc; n != nullptr; n = n->alloc_prev) {
        if (!has_descriptor(n->nature) || !from_fixture(n))
            continue;
        DSC_UNIT* d = n->V.v_spgm_spec.dsc_unit;
        if (d == nullptr || d->signature == nullptr)
            continue;
        put(std::string(image_nature[n->nature] + 2) + " " + std::to_string(pos_line(n->begin)) +
            " " + name(d->signature) + "\n");
    }
}

// Runs the analysis in a child process and reads its output back. Equal lines merge in the set, so
// two nodes with the same kind, line and signature look like one.
std::set<std::string> signatures_of(const char* file)
{
    unitsigtest::Run r = run_child("unitsig.lnk", file, put_signatures);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find("!error"), std::string::npos) << r.out;
    return lines_of(r.out);
}

// Checks one way only: each wanted line must be present, but extra lines do not fail the test. The
// full list is printed with each miss.
void expect_all(const std::set<std::string>& got, std::initializer_list<const char*> want)
{
    std::string all;
    for (const std::string& s : got)
        all += s + "\n";
    for (const char* w : want)
        EXPECT_TRUE(got.count(w)) << "missing \"" << w << "\" in\n" << all;
}

}  // namespace

TEST(UnitSignature, PackageSpecificationAndItsDeclarations)
{
    std::set<std::string> got = signatures_of("sigp.ads");
    // Enclosing names are joined by dots and parameter types stand in parentheses. A result type
    // follows the parenthesis directly, as in G(T1,INTEGER)T1, or comes after a space when there
    // are no parameters, as in F BOOLEAN. An entry family puts its index type in a first pair of
    // its own.
    expect_all(got, {
        "PKG_SPEC 1 SIGP",
        "SPGM_SPEC 4 SIGP.Q(INTEGER)",
        "SPGM_SPEC 5 SIGP.F BOOLEAN",
        "SPGM_SPEC 6 SIGP.OV(INTEGER)",
        "SPGM_SPEC 7 SIGP.OV(BOOLEAN)",
        "SPGM_SPEC 8 SIGP.G(T1,INTEGER)T1",
        "SPGM_SPEC 9 SIGP.H(STANDARD.INTEGER)CHARACTER'BASE",
        "SPGM_SPEC 10 SIGP.K(S1,S1)BOOLEAN",
        "GEN_SPGM 13 SIGP.GEN(E)",
        "GEN_SPGM 16 SIGP.GEN_F(E)E",
        "GEN_SPGM_INST 17 SIGP.INST(E)",
        "GEN_SPGM_INST 18 SIGP.INST_F(E)E",
        "TYPE_TASK_SPEC 19 SIGP.TK",
        "ENTRY_DECLARATION 20 SIGP.TK.E1(INTEGER)",
        "ENTRY_DECLARATION 21 SIGP.TK.FAM(BOOLEAN)(T1)",
        "OBJECT_PROTECTED_SPEC 23 SIGP.PR",
        "SPGM_SPEC 24 SIGP.PR.GET INTEGER",
        "PKG_SPEC 26 SIGP.INNER",
        "SPGM_SPEC 27 SIGP.INNER.DEEP(T1)",
        "SPGM_SPEC 29 SIGP.INNER.HIDDEN",
        "PKG_RENAMES 31 SIGP.REN",
        "SPGM_SPEC_RENAMES 32 SIGP.Q2(INTEGER)",
    });
}

TEST(UnitSignature, PackageBodyBlocksAndNestedBodies)
{
    std::set<std::string> got = signatures_of("sigp.adb");
    // A body has the same text as its specification, so the overloads of OV stay apart by their
    // parameter types. An unnamed block is called DECLARE# with its line number, while a named one
    // uses its name and passes it on to what it contains.
    expect_all(got, {
        "PKG_BODY 1 SIGP",
        "SPGM_BODY 2 SIGP.Q(INTEGER)",
        "SPGM_BODY 3 SIGP.F BOOLEAN",
        "SPGM_BODY 4 SIGP.OV(INTEGER)",
        "SPGM_BODY 5 SIGP.OV(BOOLEAN)",
        "SPGM_BODY 6 SIGP.G(T1,INTEGER)T1",
        "SPGM_BODY 9 SIGP.R",
        "BLOCK 12 SIGP.R.DECLARE#12",
        "BLOCK 17 SIGP.R.NAMED",
        "SPGM_BODY 18 SIGP.R.NAMED.IN_BLOCK",
        // blocks inside if, elsif, else, loops and handlers
        "BLOCK 23 SIGP.R.DECLARE#23",
        "BLOCK 25 SIGP.R.DECLARE#25",
        "BLOCK 28 SIGP.R.DECLARE#28",
        "BLOCK 33 SIGP.R.DECLARE#33",
        "SPGM_BODY 35 SIGP.GEN(E)",
        "SPGM_BODY 36 SIGP.GEN_F(E)E",
        "TASK_BODY 37 SIGP.TK",
        "ENTRY_ACCEPT 39 SIGP.TK.E1(INTEGER)",
        "PROTECTED_BODY 43 SIGP.PR",
        "SPGM_BODY 44 SIGP.PR.GET INTEGER",
        "PKG_BODY 46 SIGP.INNER",
        "SPGM_BODY 47 SIGP.INNER.DEEP(T1)",
        "SPGM_BODY 48 SIGP.INNER.HIDDEN",
        "SPGM_BODY 52 SIGP.LATE",
    });
}

TEST(UnitSignature, LibraryUnitsChildUnitsInstancesAndSubunits)
{
    expect_all(signatures_of("sigp-child.ads"),
               {"PKG_SPEC 1 SIGP.CHILD", "SPGM_SPEC 2 SIGP.CHILD.C(T1)"});
    expect_all(signatures_of("libf.adb"),
               {"SPGM_SPEC 1 LIBF(INTEGER,FLOAT)INTEGER", "SPGM_BODY 1 LIBF(INTEGER,FLOAT)INTEGER"});
    // LIBGEN is listed as well because from_fixture accepts nodes of any file in the fixture
    // directory, not just the one named here.
    expect_all(signatures_of("libinst.ads"),
               {"GEN_PKG 3 LIBGEN", "SPGM_SPEC 4 LIBGEN.PUT(ITEM)", "GEN_PKG_INST 2 LIBINST"});
    expect_all(signatures_of("sigp.adb"),
               {"SEPARATE_SPGM_BODY 50 SIGP.SUB(INTEGER)"});
    // a subunit: its nested texts start with its parameter part too
    expect_all(signatures_of("sigp-sub.adb"),
               {"SPGM_BODY 2 SIGP.SUB(INTEGER)", "BLOCK 4 SIGP.SUB(INTEGER).DECLARE#4"});
}

TEST(UnitSignature, EntriesFamiliesAndStatementsThatHoldBlocks)
{
    // The body of a family has an empty second pair of parentheses where its declaration has
    // (IDX), so the two texts differ. An accept statement adds nothing to the path: the block
    // inside it is PRT.WORKER.DECLARE#19, without GO.
    expect_all(signatures_of("prt.adb"), {
        "ENTRY_DECLARATION 4 PRT.PO.FAM(INTEGER)(IDX)",
        "ENTRY_DECLARATION 5 PRT.PO.PLAIN",
        "ENTRY_BODY 3 PRT.PO.FAM(INTEGER)()",
        "ENTRY_BODY 7 PRT.PO.PLAIN",
        "OBJECT_TASK_SPEC 7 PRT.WORKER",
        "TASK_BODY 12 PRT.WORKER",
        "ENTRY_ACCEPT 16 PRT.WORKER.GO(INTEGER)",
        // inside a case alternative of an accept in a selective wait
        "BLOCK 19 PRT.WORKER.DECLARE#19",
    });
}

// A body gives its signature to a specification that has none yet, and
// leaves one that has a signature alone.
TEST(UnitSignature, BodyGivesItsSpecificationASignature)
{
    // The callback runs in the child, so it reports through put and the checks are made on the
    // output. Returning early leaves that output empty, which fails the comparison at the end.
    unitsigtest::Run r = run_child("unitsig.lnk", "sigp.adb", [](NODE* units) {
        NODE* body = nullptr;
        for (NODE* u = units; u != nullptr; u = u->next)
            if (u->nature == N_PKG_BODY)
                body = u;
        if (body == nullptr)
            return;
        NODE* q_spec = nullptr;
        NODE* f_spec = nullptr;
        for (NODE* d = body->V.v_pkg_body.decl_part; d != nullptr; d = d->next) {
            if (d->nature != N_SPGM_BODY || d->V.v_spgm_body.specif == nullptr)
                continue;
            NODE* s = d->V.v_spgm_body.specif;
            // A body can be its own specification, and then there is no separate node to test. The
            // descriptor must exist because it is written to below.
            if (s == d || s->V.v_spgm_spec.dsc_unit == nullptr)
                continue;
            // Names are compared by address, which relies on symbol returning the same IDENT for
            // the same text.
            if (d->name == symbol("Q"))
                q_spec = s;
            if (d->name == symbol("F"))
                f_spec = s;
        }
        if (q_spec == nullptr || f_spec == nullptr) {
            put("no specs\n");
            return;
        }
        // One signature is erased and the other replaced by a marker before the body is processed
        // again. Q must get its text back from its body, and F must keep the marker.
        q_spec->V.v_spgm_spec.dsc_unit->signature = nullptr;
        f_spec->V.v_spgm_spec.dsc_unit->signature = symbol("KEPT");
        set_unit_signature(body);
        put(std::string("Q ") + name(q_spec->V.v_spgm_spec.dsc_unit->signature) + "\n");
        put(std::string("F ") + name(f_spec->V.v_spgm_spec.dsc_unit->signature) + "\n");
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Q SIGP.Q(INTEGER)\nF KEPT\n");
}

// A text longer than the buffer is cut, never written past its end.
TEST(UnitSignature, LongTextsAreCutAtTheBufferSize)
{
    unitsigtest::Run r = run_child("unitsig.lnk", "libf.adb", [](NODE* units) {
        NODE* body = nullptr;
        for (NODE* u = units; u != nullptr; u = u->next)
            if (u->nature == N_SPGM_BODY)
                body = u;
        if (body == nullptr)
            return;
        // Longer than the buffer by itself, so the cut falls inside the unit name, before any
        // parameters are added.
        std::string huge(UNITSIG_BUF + 500, 'X');
        body->V.v_spgm_body.dsc_unit->library_unit_name = symbol(huge.c_str());
        set_unit_signature(body);
        IDENT* s = body->V.v_spgm_body.dsc_unit->signature;
        put(std::to_string(s != nullptr ? std::strlen(name(s)) : 0) + "\n");
        // the cut text stays usable as the start of nested texts
        static char buffer[UNITSIG_BUF];
        // The buffer is filled to its last usable character. LIBF has both parameters and a result
        // type, so each call below has something to append and no room for it; the length must not
        // change.
        std::memset(buffer, 'Y', sizeof buffer - 1);
        buffer[sizeof buffer - 1] = '\0';
        calc_param_sign(body->V.v_spgm_body.specif, buffer);
        append_type_name(body->V.v_spgm_body.specif->V.v_spgm_spec.type_return, buffer);
        put(std::to_string(std::strlen(buffer)) + "\n");
    });
    EXPECT_EQ(r.status, 0);
    // Both lengths are one less than the buffer size, since the terminating zero takes the last
    // place.
    EXPECT_EQ(r.out, std::to_string(UNITSIG_BUF - 1) + "\n" + std::to_string(UNITSIG_BUF - 1) + "\n");
}
