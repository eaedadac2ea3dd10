// Grammar and parser frame: real Ada 95 texts parse without a syntax
// error, error recovery reports once per burst, the stack limit holds,
// the entry pseudo-tokens select their fragment, and the conflict counts
// of the grammar stay the measured ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "syntax_helpers.h"
#include "syntax_isolate.h"
#include "act_spgm.h"
#include "act_stmt.h"
#include "ficio.h"
#include "pilesyn.h"
#include "units.h"

using namespace syntax_test;
using syntax_iso::Outcome;
using syntax_iso::isolated;
using syntax_iso::iso_syntax_count;
using syntax_iso::parse_text_noted;
using syntax_iso::note;
using syntax_iso::parse_noted;
using syntax_iso::start_with_standard;
using syntax_iso::syntax_fixture;

namespace {

class Grammar : public ::testing::Test {
protected:
    void SetUp() override { init_front(); }
    void TearDown() override { FE_set_err_drv(nullptr); }
};

// The syntax reports among all reports (the semantic actions report too).
std::vector<Report> syntax_reports()
{
    std::vector<Report> v;
    for (const Report& r : reports())
        if (r.code == STXERROR)
            v.push_back(r);
    return v;
}

std::string report_list()
{
    std::string s;
    for (const Report& r : reports())
        s += std::to_string(r.line) + ":" + std::to_string(r.column) + " code " +
             std::to_string(r.code) + " '" + r.arg + "'\n";
    return s;
}

// Whole fixtures parse with the predefined units and the fixtures' link
// file, each in a fresh process; only syntax reports count here.
TEST_F(Grammar, FixturesParseWithoutError)
{
    const char* files[] = {"declarations.ads", "bodies.adb", "units.adb"};
    for (const char* f : files) {
        Outcome o = isolated([&] {
            start_with_standard();
            parse_noted(syntax_fixture(f));
        });
        EXPECT_EQ(o.status, 0) << f << "\n" << o.describe();
        EXPECT_TRUE(o.noted("result 0")) << f << "\n" << o.describe();
        EXPECT_EQ(o.syntax_errors(), 0) << f << "\n" << o.describe();
        EXPECT_TRUE(o.noted("stack empty")) << f;
    }
}

TEST_F(Grammar, Ada83WordsParseOnlyInAda83Mode)
{
    Outcome o = isolated([] {
        start_with_standard();
        parse_noted(syntax_fixture("ada83.ada"), 1);
    });
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_TRUE(o.noted("result 0")) << o.describe();
    EXPECT_EQ(o.syntax_errors(), 0) << o.describe();
    o = isolated([] {
        start_with_standard();
        parse_noted(syntax_fixture("ada83.ada"), 0);
    });
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_GT(o.syntax_errors(), 0);
}

TEST_F(Grammar, SameSourceTwiceGivesSameResult)
{
    // Twice in one process: the second parse finds the specification
    // already analysed and still parses the body alike.
    Outcome o = isolated([] {
        start_with_standard();
        for (int i = 0; i < 2; ++i) {
            parse_noted(syntax_fixture("bodies.adb"));
            note("pass " + std::to_string(i));
        }
    });
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.syntax_errors(), 0) << o.describe();
    EXPECT_EQ(o.notes, (std::vector<std::string>{"result 0", "stack empty", "pass 0",
                                                 "result 0", "stack empty", "pass 1"}));
}

struct RecoveryCase {
    const char* text;
    int messages;
    int result;     // 0 accepted, nonzero abandoned
};

TEST_F(Grammar, ErrorRecovery)
{
    const RecoveryCase cases[] = {
        // A faulty declaration between two good ones.
        {"package P is X : Integer; Y : : Integer; Z : Integer; end P;", 1, 0},
        // One burst: the second fault comes before three tokens are shifted.
        {"procedure P is begin A := ) ) ; B := 1; end P;", 1, 0},
        {"procedure P is begin A := ); B ); C := 1; end P;", 1, 0},
        // Two bursts.
        {"procedure P is begin A := ); B := 1; C := ); end P;", 2, 0},
        // A missing association between two separators.
        {"procedure P is begin F (A, , C); G (, X); end P;", 2, 0},
        {"package P is type R (A : Integer; : B) is null record; end P;", 1, 0},
        {"procedure P (A : Integer; ; B : Integer) is begin null; end P;", 1, 0},
        {"package I is new G (A, , B); ", 1, 0},
        // Cut off inside a construct: no recovery point is left.
        {"package P is X : Integer;", 1, 1},
        {"procedure P is begin if X then", 1, 1},
    };
    // Each in a fresh process: an abandoned parse leaves the construct
    // actions' state behind, which later tests of this binary would see.
    for (const RecoveryCase& c : cases) {
        Outcome o = isolated([&] { parse_text_noted(c.text); });
        EXPECT_EQ(o.status, 0) << c.text << "\n" << o.describe();
        EXPECT_EQ(o.syntax_errors(), c.messages) << c.text << "\n" << o.describe();
        EXPECT_TRUE(o.noted(c.result != 0 ? "result 1" : "result 0")) << c.text;
        EXPECT_TRUE(o.noted("stack empty")) << c.text;
    }
}

TEST_F(Grammar, SyntaxErrorNamesTheToken)
{
    parse_text("package P is\n   X : : Integer;\nend P;");
    std::vector<Report> stx = syntax_reports();
    ASSERT_EQ(stx.size(), 1u) << report_list();
    EXPECT_EQ(stx[0].code, STXERROR);
    EXPECT_EQ(stx[0].level, FE_Erreur);
    EXPECT_EQ(stx[0].arg, ":");
    EXPECT_EQ(stx[0].line, 2);
    EXPECT_EQ(stx[0].column, 8);
}

std::string nested(int depth)
{
    return "procedure P is begin X := " + std::string(depth, '(') + "1" +
           std::string(depth, ')') + "; end P;";
}

TEST_F(Grammar, StackLimit)
{
    // Nesting within the 10000 entries parses; beyond them the parse
    // ends with one report, and the next parse works again. In a fresh
    // process, as the abandoned parse leaves the actions' state behind.
    Outcome o = isolated([] {
        auto phase = [](const char* label, int depth) {
            int before = iso_syntax_count();
            int r = parse_text(nested(depth));
            note(std::string(label) + " result " + std::to_string(r) + " syntax " +
                 std::to_string(iso_syntax_count() - before) + " stack " +
                 (top_stack == nullptr ? "empty" : "left"));
        };
        phase("within", 9000);
        phase("beyond", 10000);
        phase("again", 10);
    });
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.notes, (std::vector<std::string>{"within result 0 syntax 0 stack empty",
                                                 "beyond result 1 syntax 1 stack empty",
                                                 "again result 0 syntax 0 stack empty"}));
}

TEST_F(Grammar, DebugOutputGoesToStandardOutput)
{
    parser_debug = 1;
    ::testing::internal::CaptureStdout();
    parse_text("package P is end P;");
    std::string out = ::testing::internal::GetCapturedStdout();
    parser_debug = 0;
    EXPECT_NE(out.find("Reducing stack by rule 1 "), std::string::npos);
    EXPECT_EQ(count(STXERROR), 0);
}

// An abandoned parse must not leave the state of the constructs it was
// inside for the next analysis. Disabled: the parser frame does not yet
// reset the return and loop stacks, the subprogram nesting level and the
// strict-internal flag.
TEST_F(Grammar, AbandonedParseLeavesNoConstructState)
{
    Outcome o = isolated([] {
        start_with_standard();
        int r = parse_text("procedure P is begin loop declare begin if X then");
        note("abandoned " + std::string(r != 0 ? "yes" : "no"));
        note(std::string("return stack ") + (top_return() ? "left" : "empty"));
        note(std::string("loop stack ") + (top_loop() ? "left" : "empty"));
        note("level " + std::to_string(level) + " interne_strict " + std::to_string(interne_strict));
        parse_noted(syntax_fixture("ada83.ada"), 1);
    });
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.notes, (std::vector<std::string>{"abandoned yes", "return stack empty",
                                                 "loop stack empty", "level 0 interne_strict 0",
                                                 "result 0", "stack empty"}));
}

// Abandoned inside a loaded unit: STANDARD stays visible afterwards.
TEST_F(Grammar, AbandonedInsideLoadedUnitKeepsStandardVisible)
{
    std::string cut = std::string(VORMELINK_TEST_TMP) + "/grammar_cut.ads";
    FILE* f = std::fopen(cut.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("package Cut is\n   X : Integer :=", f);
    std::fclose(f);
    Outcome o = isolated([&] {
        start_with_standard();
        add_unit("GRAMMAR_CUT", symbol(cut.c_str()), nullptr, NAT_SPEC, 0, 0, 0);
        int r = parse_text("with Grammar_Cut;\npackage Outer is\nend Outer;\n");
        note(std::string("abandoned ") + (r != 0 ? "yes" : "no"));
        int before = syntax_iso::iso_code_count(NOTFOUND);
        parse_text("package Again is\n   B : Boolean := True;\nend Again;\n");
        note("not found " + std::to_string(syntax_iso::iso_code_count(NOTFOUND) - before));
    });
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.notes, (std::vector<std::string>{"abandoned yes", "not found 0"}));
}

struct EntryCase {
    int entry;
    const char* text;
};

TEST_F(Grammar, EntryTokensSelectTheFragment)
{
    const EntryCase good[] = {
        {TK_ENTRY_DECL_PART, "X : Integer := 1; procedure Q;"},
        {TK_ENTRY_DECL_PART, ""},
        {TK_ENTRY_EXPR, "A + B * F (C) and then D"},
        {TK_ENTRY_CONST_DEF, "K = 3"},
        {TK_ENTRY_TSC_HEAD, "P.Q"},
        {TK_ENTRY_TSC_HEAD, "generic (G, P.I), J"},
        {TK_ENTRY_TSC_DECL, "with Ada.Strings; package P is end P;"},
        {TK_ENTRY_STUB_BODY, "X : Integer;"},
    };
    // In a fresh process with the predefined units: the with clause loads.
    for (const EntryCase& c : good) {
        Outcome o = isolated([&] {
            start_with_standard();
            inc_buffer(c.text, symbol("frag"), 1, 0, 0);
            note("result " + std::to_string(fe_parse(c.entry)));
        });
        EXPECT_EQ(o.status, 0) << c.text << "\n" << o.describe();
        EXPECT_TRUE(o.noted("result 0")) << c.text << "\n" << o.describe();
        EXPECT_EQ(o.syntax_errors(), 0) << c.text;
    }
    // A compilation is no expression.
    reports().clear();
    inc_buffer("package P is end P;", symbol("frag"), 1, 0, 0);
    fe_parse(TK_ENTRY_EXPR);
    EXPECT_EQ(count(STXERROR), 1);
}

// The generator's view of the grammar: 833 numbered rules and the measured
// conflict counts.
TEST_F(Grammar, RulesAndConflicts)
{
    std::string src = VORMELINK_GRAMMAR;  // with its generated %token declaration
    std::string out = std::string(VORMELINK_TEST_TMP) + "/grammar_check";
    if (std::system("bison --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "bison not available";
    std::string cmd = "bison -Wall -Wno-other -r solved --report-file=" + out +
                      ".output -o " + out + ".c " + src + " 2> " + out + ".err";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string err = read_file(out + ".err");
    EXPECT_NE(err.find("16 shift/reduce conflicts"), std::string::npos) << err;
    EXPECT_NE(err.find("2 reduce/reduce conflicts"), std::string::npos) << err;
    std::string rep = read_file(out + ".output");
    EXPECT_NE(rep.find("  833 identifier_word: TK_UNTIL"), std::string::npos);
    EXPECT_EQ(rep.find("  834 "), std::string::npos);
    EXPECT_NE(rep.find("    1 start: TK_ENTRY_UNIT compilation"), std::string::npos);
    EXPECT_NE(rep.find("  402 load_point: TK_LOAD_BEGIN compilation TK_LOAD_END"),
              std::string::npos);
    EXPECT_NE(rep.find("  594 procedure_call_statement: name ';'"), std::string::npos);
}

}  // namespace
