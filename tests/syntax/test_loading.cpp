// Unit loading through the include stack: the token stream of an inline
// load, positions after it, circular loads, unknown units, and whether a
// subprogram's specification file is the file being read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "chargement.h"
#include "ficio.h"
#include "syntax_helpers.h"
#include "syntax_isolate.h"
#include "units.h"

using namespace syntax_test;
using syntax_iso::Outcome;
using syntax_iso::isolated;
using syntax_iso::iso_syntax_count;
using syntax_iso::note;

namespace {

// Exercises the loading that with clauses, parent packages and subprogram specifications set off.
// A test registers a unit with add_unit, opens an outer text, and calls load_unite or
// load_spgm_unite with a hand-built chain of names. A load that begins opens a second level and
// leaves TK_LOAD_BEGIN in pbtok; adalex then delivers the loaded text between TK_LOAD_BEGIN and
// TK_LOAD_END before it goes on with the outer one. The include stack, pbtok and fic_cour are
// global, so the fixture prepares the front end before a test and resets the stack after it.
class Loading : public ::testing::Test {
protected:
    void SetUp() override { init_front(); }
    void TearDown() override
    {
        // A test may end with levels still open, as ChildUnitLoadsItsParent does with two, while
        // the next one counts its levels from zero.
        incstack_reset();
        FE_set_err_drv(nullptr);
    }
    // The load_ prefix becomes part of the returned path, so "cpq.ads" is found again as
    // load_cpq.ads. Mode "w" truncates, so the text of an earlier run does not survive.
    std::string write(const std::string& name, const std::string& text)
    {
        std::string path = std::string(VORMELINK_TEST_TMP) + "/load_" + name;
        FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        return path;
    }
};

// Builds by hand the identifier node that load_unite takes as a name, placed at the scanner's
// current file and position. Longer names are made by linking such nodes through next.
NODE* name_node(const char* text)
{
    return alloc_node(symbol(text), TK_IDENTIFIER, fic_cour, yyline, yycol, yypos, 1);
}

TEST_F(Loading, WithClauseLoadsInline)
{
    std::string b = write("b1.ads", "package B1 is\nend B1;\n");
    add_unit("LOAD_B1", symbol(b.c_str()), nullptr, NAT_SPEC, 0, 0, 0);
    inc_buffer("with B1;\n  X", symbol("a.adb"), 1, 1, 0);
    DSCFIC* a = fic_cour;
    EXPECT_EQ(adalex(), TK_WITH);
    EXPECT_EQ(adalex(), TK_IDENTIFIER);
    // The semicolon has to be read before the load: the unit's text is inserted where the scanner
    // stands, and the outer text resumes from there.
    EXPECT_EQ(adalex(), ';');
    NODE* w = nullptr;
    EXPECT_EQ(load_unite(name_node("LOAD_B1"), TK_WITH, &w), nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->nature, N_WITH_UNIT);
    EXPECT_STREQ(name(w->name), "LOAD_B1");
    // The unit has not been analysed yet, so the with node exists with no unit attached. As the
    // first node of the file's list it is both head and tail.
    EXPECT_EQ(w->V.v_with_unit.unit, nullptr);
    EXPECT_EQ(a->withs_head, w);
    EXPECT_EQ(a->withs_tail, w);

    std::vector<int> seen;
    for (int t = adalex(); t != 0; t = adalex()) {
        seen.push_back(t);
        if (t == TK_LOAD_END)
            back_scope();       // what the load point's reduction does
        if (t == TK_IDENTIFIER && std::string(name(yylval->name)) == "X") {
            EXPECT_EQ(pos_line(yylval->begin), 2);
            EXPECT_EQ(pos_col(yylval->begin), 3);
            // Counted from 0 in the outer text: "with B1;" fills offsets 0 to 7, the newline is 8,
            // two blanks are 9 and 10, and X is 11. The loaded text must not shift this.
            EXPECT_EQ(yylval->begin.offset, 11);
            EXPECT_EQ(yylval->fichier, a);
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{TK_LOAD_BEGIN, TK_PACKAGE, TK_IDENTIFIER, TK_IS, TK_END,
                                      TK_IDENTIFIER, ';', TK_LOAD_END, TK_IDENTIFIER}));
    EXPECT_EQ(top_stack, nullptr);
    EXPECT_EQ(level_inc, 0);

    // Its loading has begun: a second reference is circular and skipped.
    inc_buffer("Y", symbol("c.adb"), 1, 1, 0);
    EXPECT_EQ(load_unite(name_node("LOAD_B1"), TK_WITH, nullptr), nullptr);
    EXPECT_EQ(count(DEPRECURS), 1);
    // The skipped load adds no tokens: Y comes next, with no TK_LOAD_BEGIN before it.
    EXPECT_EQ(adalex(), TK_IDENTIFIER);
    EXPECT_EQ(adalex(), 0);
}

TEST_F(Loading, IncludedFileEndingTheOuterOne)
{
    // The outer text ends right after the inclusion point.
    std::string b = write("b2.ads", "package B2 is end;");
    add_unit("LOAD_B2", symbol(b.c_str()), nullptr, NAT_SPEC, 0, 0, 0);
    inc_buffer("with B2;", symbol("a2.adb"), 1, 1, 0);
    // Reads with, B2 and the semicolon, which leaves nothing of the outer text.
    for (int i = 0; i < 3; ++i)
        adalex();
    load_unite(name_node("LOAD_B2"), TK_WITH, nullptr);
    std::vector<int> seen;
    for (int t = adalex(); t != 0; t = adalex()) {
        seen.push_back(t);
        if (t == TK_LOAD_END)
            back_scope();
    }
    EXPECT_EQ(seen, (std::vector<int>{TK_LOAD_BEGIN, TK_PACKAGE, TK_IDENTIFIER, TK_IS, TK_END,
                                      ';', TK_LOAD_END}));
    // Reading once more after the end still gives 0.
    EXPECT_EQ(adalex(), 0);
    EXPECT_EQ(top_stack, nullptr);
}

TEST_F(Loading, AnalysedUnitGivesWithNodeAtOnce)
{
    std::string b = write("pq.ads", "package P.Q is end;");
    add_unit("LOAD_P.LOAD_Q", symbol(b.c_str()), nullptr, NAT_SPEC, 0, 0, 0);
    NODE* spec = alloc_node(symbol("LOAD_Q"), 0, nullptr, 1, 1, 0, 1);
    // A spec_node is what makes the unit count as analysed. The entry must exist before find_unit
    // can return it, hence the add_unit above.
    find_unit(symbol("LOAD_P.LOAD_Q"))->spec_node = spec;
    inc_buffer("with P.Q;", symbol("later.adb"), 1, 1, 0);
    NODE* names = name_node("LOAD_P");
    // The chain LOAD_P, LOAD_Q is looked up as the dotted name LOAD_P.LOAD_Q, the key given to
    // add_unit.
    names->next = name_node("LOAD_Q");
    NODE* w = nullptr;
    EXPECT_EQ(load_unite(names, TK_WITH, &w), spec);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->V.v_with_unit.unit, spec);
    EXPECT_STREQ(name(w->name), "LOAD_P.LOAD_Q");
    // No pending token and still one level: the unit's text was not opened.
    EXPECT_EQ(pbtok, 0);
    EXPECT_EQ(level_inc, 1);
}

TEST_F(Loading, ChildUnitLoadsItsParent)
{
    // Declaring P.Q.R loads P.Q, not P.Q.R.
    std::string pq = write("cpq.ads", "package P.Q is end;");
    add_unit("LOAD_CP.LOAD_CQ", symbol(pq.c_str()), nullptr, NAT_SPEC, 0, 0, 0);
    inc_buffer("package P.Q.R is", symbol("child.ads"), 1, 1, 0);
    NODE* names = name_node("LOAD_CP");
    names->next = name_node("LOAD_CQ");
    names->next->next = name_node("LOAD_CR");
    // With TK_PACKAGE the last name is the unit being declared, so only the names before it,
    // LOAD_CP.LOAD_CQ, select what is loaded.
    EXPECT_EQ(load_unite(names, TK_PACKAGE, nullptr), nullptr);
    EXPECT_EQ(pbtok, TK_LOAD_BEGIN);
    ASSERT_EQ(level_inc, 2);
    EXPECT_STREQ(name(top_stack->unit), "LOAD_CP.LOAD_CQ");
    EXPECT_EQ(top_stack->kind, 1);
    EXPECT_NE(std::string(name(fic_cour->name)).find("load_cpq.ads"), std::string::npos);
}

TEST_F(Loading, UnitMissingFromLinkFilesIsFatal)
{
    // The fatal report ends the process with status 1, so the call has to run in a child.
    Child c = run_child([] {
        inc_buffer("with Q;", symbol("a.adb"), 1, 1, 0);
        adalex();
        load_unite(name_node("LOAD_NOWHERE"), TK_WITH, nullptr);
    });
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.reports, "3 UNITNOTFOUND LOAD_NOWHERE\n");
}

TEST_F(Loading, SpecificationInTheSameFileIsNotLoaded)
{
    std::string cur = write("body.adb", "procedure P is begin null; end;\n");
    std::string twin = std::string(VORMELINK_TEST_TMP) + "/load_twin.adb";
    // link fails when the new name already exists, so a twin left by an earlier run is removed
    // first.
    std::remove(twin.c_str());
    ASSERT_EQ(link(cur.c_str(), twin.c_str()), 0);
    std::string other = write("spec.ads", "procedure R;\n");
    add_unit("LOAD_P", symbol(twin.c_str()), nullptr, NAT_SPEC, 0, 0, 0);
    add_unit("LOAD_R", symbol(other.c_str()), nullptr, NAT_SPEC, 0, 0, 0);
    // Opened under the name cur while LOAD_P is registered under twin: the paths differ, so
    // comparing them as text would not show that the file is the same.
    inclure(symbol(cur.c_str()), nullptr, nullptr, 1, 0);
    // Another name of the same file: nothing to load.
    EXPECT_EQ(load_spgm_unite(name_node("LOAD_P")), nullptr);
    EXPECT_EQ(pbtok, 0);
    EXPECT_EQ(level_inc, 1);
    // A different file: its loading begins.
    EXPECT_EQ(load_spgm_unite(name_node("LOAD_R")), nullptr);
    EXPECT_EQ(pbtok, TK_LOAD_BEGIN);
    EXPECT_EQ(level_inc, 2);
}

TEST_F(Loading, AbandonedParseLeavesACleanState)
{
    // A parse abandoned inside an included text: every level is popped and
    // the next analysis starts afresh. In a fresh process: the abandoned
    // parse leaves the construct actions' state (scopes) behind, which
    // later tests of this binary would see.
    std::string b = write("cut.ads", "package Cut is\n   X : Integer :=");
    Outcome o = isolated([&] {
        add_unit("LOAD_CUT", symbol(b.c_str()), nullptr, NAT_SPEC, 0, 0, 0);
        inc_buffer("package Outer is\nend Outer;\n", symbol("outer.ads"), 1, 1, 0);
        // The outer text is level 1 and the cut unit level 2. The parse therefore starts in the
        // loaded text, which ends right after := with no expression.
        load_unite(name_node("LOAD_CUT"), TK_WITH, nullptr);
        note("levels " + std::to_string(level_inc));
        int r = fe_parse(TK_ENTRY_UNIT);
        note(std::string("abandoned ") + (r != 0 ? "yes" : "no"));
        note("syntax " + std::string(iso_syntax_count() > 0 ? "some" : "none"));
        note(std::string("stack ") + (top_stack == nullptr ? "empty" : "left"));
        note("levels " + std::to_string(level_inc));
        note("pending " + std::to_string(pbtok));
        // The abandoned parse has already counted syntax errors, so the second parse is judged by
        // the difference.
        int before = iso_syntax_count();
        r = parse_text("package Again is\nend Again;\n");
        note("again " + std::to_string(r) + " syntax " + std::to_string(iso_syntax_count() - before));
    });
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.notes, (std::vector<std::string>{"levels 2", "abandoned yes", "syntax some",
                                                 "stack empty", "levels 0", "pending 0",
                                                 "again 0 syntax 0"}));
}

TEST_F(Loading, UppercaseNode)
{
    NODE* op = alloc_node(symbol("\"and\""), TK_STRING, nullptr, 1, 1, 0, 5);
    // Only the node marked N_STRING_VALUE is converted; the one below keeps its lower case because
    // its nature is not set to that.
    op->nature = N_STRING_VALUE;
    EXPECT_STREQ(name(Uppercase_node(op)->name), "\"AND\"");
    NODE* id = alloc_node(symbol("\"or\""), TK_STRING, nullptr, 1, 1, 0, 4);
    EXPECT_STREQ(name(Uppercase_node(id)->name), "\"or\"");
    EXPECT_EQ(Uppercase_node(nullptr), nullptr);
}

}  // namespace
