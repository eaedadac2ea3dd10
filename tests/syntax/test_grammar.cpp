// Grammar and parser frame: real Ada 95 texts parse without a syntax
// error, error recovery reports once per burst, the stack limit holds,
// the entry pseudo-tokens select their fragment, and the conflict counts
// of the grammar stay the measured ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "syntax_helpers.h"

using namespace syntax_test;

namespace {

class Grammar : public ::testing::Test {
protected:
    void SetUp() override { init_front(); }
    void TearDown() override { FE_set_err_drv(nullptr); }
};

std::string report_list()
{
    std::string s;
    for (const Report& r : reports())
        s += std::to_string(r.line) + ":" + std::to_string(r.column) + " code " +
             std::to_string(r.code) + " '" + r.arg + "'\n";
    return s;
}

TEST_F(Grammar, FixturesParseWithoutError)
{
    const char* files[] = {"declarations.ads", "bodies.adb", "units.adb"};
    for (const char* f : files) {
        reports().clear();
        EXPECT_EQ(parse_file(fixture(f)), 0) << f;
        EXPECT_TRUE(reports().empty()) << f << "\n" << report_list();
        EXPECT_EQ(top_stack, nullptr);
    }
}

TEST_F(Grammar, Ada83WordsParseOnlyInAda83Mode)
{
    EXPECT_EQ(parse_file(fixture("ada83.ada"), 1), 0);
    EXPECT_TRUE(reports().empty()) << report_list();
    reports().clear();
    parse_file(fixture("ada83.ada"), 0);
    EXPECT_GT(count(STXERROR), 0);
}

TEST_F(Grammar, SameSourceTwiceGivesSameResult)
{
    for (int i = 0; i < 2; ++i) {
        reports().clear();
        EXPECT_EQ(parse_file(fixture("bodies.adb")), 0);
        EXPECT_TRUE(reports().empty());
    }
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
    for (const RecoveryCase& c : cases) {
        reports().clear();
        int r = parse_text(c.text);
        EXPECT_EQ(count(STXERROR), c.messages) << c.text << "\n" << report_list();
        EXPECT_EQ(r != 0, c.result != 0) << c.text;
        EXPECT_EQ(top_stack, nullptr) << c.text;
    }
}

TEST_F(Grammar, SyntaxErrorNamesTheToken)
{
    parse_text("package P is\n   X : : Integer;\nend P;");
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].code, STXERROR);
    EXPECT_EQ(reports()[0].level, FE_Erreur);
    EXPECT_EQ(reports()[0].arg, ":");
    EXPECT_EQ(reports()[0].line, 2);
    EXPECT_EQ(reports()[0].column, 8);
}

std::string nested(int depth)
{
    return "procedure P is begin X := " + std::string(depth, '(') + "1" +
           std::string(depth, ')') + "; end P;";
}

TEST_F(Grammar, StackLimit)
{
    // Nesting within the 10000 entries parses; beyond them the parse
    // ends with one report, and the next parse works again.
    EXPECT_EQ(parse_text(nested(9000)), 0);
    EXPECT_TRUE(reports().empty());
    reports().clear();
    EXPECT_EQ(parse_text(nested(10000)), 1);
    EXPECT_EQ(count(STXERROR), 1);
    EXPECT_EQ(top_stack, nullptr);
    reports().clear();
    EXPECT_EQ(parse_text(nested(10)), 0);
    EXPECT_TRUE(reports().empty());
}

TEST_F(Grammar, DebugOutputGoesToStandardOutput)
{
    yydebug = 1;
    ::testing::internal::CaptureStdout();
    parse_text("package P is end P;");
    std::string out = ::testing::internal::GetCapturedStdout();
    yydebug = 0;
    EXPECT_NE(out.find("Reducing stack by rule 1 "), std::string::npos);
    EXPECT_TRUE(reports().empty());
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
        {TK_ENTRY_TSC_DECL, "with A; package P is end P;"},
        {TK_ENTRY_STUB_BODY, "X : Integer;"},
    };
    for (const EntryCase& c : good) {
        reports().clear();
        inc_buffer(c.text, symbol("frag"), 1, 0, 0);
        EXPECT_EQ(fe_parse(c.entry), 0) << c.text << "\n" << report_list();
        EXPECT_TRUE(reports().empty()) << c.text;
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
    std::string src = std::string(VORMELINK_FIXTURES) + "/../../frontend/syntax/ada95.y";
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
