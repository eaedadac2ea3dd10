// Ada scanner: token classes, ticks and character literals, literals,
// Ada 83 words, test-script forms outside their modes, positions and
// illegal characters.
#include <gtest/gtest.h>

#include <array>

#include "syntax_helpers.h"

using namespace syntax_test;

namespace {

// Each test gets a fresh fixture, so init_front() runs before each one. TearDown removes the error
// driver, so that no driver set for one test is still in place when the next begins.
class Scanner : public ::testing::Test {
protected:
    void SetUp() override { init_front(); }
    void TearDown() override { FE_set_err_drv(nullptr); }
};

// One source text and the token codes it must give, in order. Tokens of a single character stand
// in the list as that character.
struct ClassCase {
    const char* text;
    std::vector<int> tokens;
};

TEST_F(Scanner, TokenClasses)
{
    // The less obvious rows: '!' gives the same code as '|', percent signs may delimit a string,
    // and colons may replace the sharps of a based literal. "1..2" must not take "1." as the start
    // of a real number. "1__0" stops at the doubled underscore and leaves "__0" as an identifier.
    // "Abortion" shows that a reserved word at the front of a longer word does not count.
    const ClassCase cases[] = {
        {". < ( + | ! & * ) ; - / ,",
         {'.', '<', '(', '+', '|', '|', '&', '*', ')', ';', '-', '/', ','}},
        {"> : =", {'>', ':', '='}},
        {".. << <> <= ** /= >> >= := =>",
         {TK_DOT_DOT, TK_LLABEL, TK_BOX, TK_LE, TK_EXPON, TK_NE, TK_RLABEL,
          TK_GE, TK_ASSIGN, TK_ARROW}},
        {"abort ABS Abstract accept access aliased all and array at",
         {TK_ABORT, TK_ABS, TK_ABSTRACT, TK_ACCEPT, TK_ACCESS, TK_ALIASED,
          TK_ALL, TK_AND, TK_ARRAY, TK_AT}},
        {"new no not null xor when while with",
         {TK_NEW, TK_NO, TK_NOT, TK_NULL, TK_XOR, TK_WHEN, TK_WHILE, TK_WITH}},
        {"_internal _no _nocheck", {TK_INTERNAL, TK_STUB_NO, TK_STUB_NOCHECK}},
        {"Foo foo_bar X1 __0 Abortion", {TK_IDENTIFIER, TK_IDENTIFIER,
                                          TK_IDENTIFIER, TK_IDENTIFIER,
                                          TK_IDENTIFIER}},
        {"\"abc\" \"a\"\"b\" %x% \"\"", {TK_STRING, TK_STRING, TK_STRING, TK_STRING}},
        {"1 1_000 1.5E-10 1e3 16#FF# 16:FF: 2#1010#E2 16#F.8#",
         {TK_DECIMAL, TK_DECIMAL, TK_DECIMAL, TK_DECIMAL, TK_BASED, TK_BASED,
          TK_BASED, TK_BASED}},
        {"1..2", {TK_DECIMAL, TK_DOT_DOT, TK_DECIMAL}},
        {"1__0", {TK_DECIMAL, TK_IDENTIFIER}},
        {"X -- comment ; with ' stuff\nY", {TK_IDENTIFIER, TK_IDENTIFIER}},
    };
    for (const ClassCase& c : cases)
        EXPECT_EQ(codes(c.text), c.tokens) << c.text;
    // Checked once after the loop, which does not clear the reports between cases.
    EXPECT_TRUE(reports().empty());
}

TEST_F(Scanner, KeywordTableIsSorted)
{
    // The order is that of strcmp, by byte value. The comparison is strict, so a word entered
    // twice fails as well as one out of place. A new row must go in at its sorted position.
    for (int i = 1; i < KEY_TAB_SIZE; ++i)
        EXPECT_LT(std::strcmp(key_tab[i - 1].word, key_tab[i].word), 0)
            << key_tab[i].word;
    // Every row is found by its own text.
    for (const KEY_ENTRY& k : key_tab) {
        // Scanned with the default arguments, so each word of the table must be reserved in the
        // default language mode and must come back as exactly one token.
        std::vector<Tok> t = scan(k.word);
        ASSERT_EQ(t.size(), 1u) << k.word;
        EXPECT_EQ(t[0].token, k.token) << k.word;
    }
}

TEST_F(Scanner, TicksAndCharacterLiterals)
{
    // The token before an apostrophe decides what it means. After an identifier, a closing
    // parenthesis, a string, a character literal, ALL or DIGITS it is a tick; after '(' , ',' or
    // RANGE it opens a literal. In "Character'('a')" the first apostrophe follows an identifier,
    // so it is a tick and the text "'('" is not read as a literal; the second follows '(' and
    // gives 'a'. In "'a''b'" the literal 'a' is followed by a tick, then B, then another tick.
    const ClassCase cases[] = {
        {"Character'('a')", {TK_IDENTIFIER, TK_TICK, '(', TK_CHAR_LITERAL, ')'}},
        {"X'Last", {TK_IDENTIFIER, TK_TICK, TK_IDENTIFIER}},
        {"('x', ''')", {'(', TK_CHAR_LITERAL, ',', TK_CHAR_LITERAL, ')'}},
        {"A.all'Access", {TK_IDENTIFIER, '.', TK_ALL, TK_TICK, TK_ACCESS}},
        {"T'Digits'Image", {TK_IDENTIFIER, TK_TICK, TK_DIGITS, TK_TICK, TK_IDENTIFIER}},
        {"F(X)'Size", {TK_IDENTIFIER, '(', TK_IDENTIFIER, ')', TK_TICK, TK_IDENTIFIER}},
        {"\"ab\"'Length", {TK_STRING, TK_TICK, TK_IDENTIFIER}},
        {"'a''b'", {TK_CHAR_LITERAL, TK_TICK, TK_IDENTIFIER, TK_TICK}},
        {"range 'a' .. 'z'", {TK_RANGE, TK_CHAR_LITERAL, TK_DOT_DOT, TK_CHAR_LITERAL}},
    };
    for (const ClassCase& c : cases)
        EXPECT_EQ(codes(c.text), c.tokens) << c.text;
    EXPECT_TRUE(reports().empty());
}

TEST_F(Scanner, ApostropheAfterReservedWordIsIllegal)
{
    // RANGE leaves the scanner expecting a literal, but "'X" has no closing apostrophe. The
    // apostrophe alone is reported, by its hexadecimal code 27, at column 7 after five letters and
    // a blank. Scanning resumes at X.
    EXPECT_EQ(codes("range 'X"), (std::vector<int>{TK_RANGE, TK_IDENTIFIER}));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].code, ILLCHAR);
    EXPECT_EQ(reports()[0].arg, "27");
    EXPECT_EQ(reports()[0].column, 7);
}

TEST_F(Scanner, Ada83WordsAreIdentifiers)
{
    // These words are reserved when the second argument is 0 and plain identifiers when it is 1.
    const char* words[] = {"abstract", "aliased", "protected", "requeue",
                           "tagged", "until"};
    for (const char* w : words) {
        // The attribute shows that the word also acts as an identifier for what follows it: the
        // apostrophe must be a tick here, not the start of a literal.
        std::string text = std::string(w) + "'First";
        EXPECT_EQ(codes(text, 1), (std::vector<int>{TK_IDENTIFIER, TK_TICK, TK_IDENTIFIER})) << w;
        std::vector<Tok> t = scan(w, 0);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NE(t[0].token, TK_IDENTIFIER) << w;
    }
    // Words reserved in both languages stay reserved.
    EXPECT_EQ(codes("begin", 1), (std::vector<int>{TK_BEGIN}));
    // As an identifier the word gets the upper-cased text of any other name.
    EXPECT_EQ(scan("abstract", 1)[0].text, "ABSTRACT");
}

TEST_F(Scanner, TextsAreUpperCasedAndInterned)
{
    std::vector<Tok> t = scan("hello Hello HELLO \"MiXed\"");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "HELLO");
    EXPECT_EQ(t[1].text, "HELLO");
    // A string literal keeps both its case and its quotes; folding applies to names only.
    EXPECT_EQ(t[3].text, "\"MiXed\"");
    // Equal spellings share one symbol, so names can be compared by symbol instead of by text.
    EXPECT_EQ(symbol("HELLO"), symbol(t[2].text.c_str()));
}

TEST_F(Scanner, TestFormsOutsideTheirModeScanAsAda)
{
    // With the test-script modes off, these texts fall back to Ada rules: digits end where a
    // letter that cannot continue the number begins, a sum stays three tokens, and "dans" is a
    // name like any other.
    const ClassCase cases[] = {
        {"0FFH", {TK_DECIMAL, TK_IDENTIFIER}},
        {"101B", {TK_DECIMAL, TK_IDENTIFIER}},
        {"N := 10 + Bounds;", {TK_IDENTIFIER, TK_ASSIGN, TK_DECIMAL, '+', TK_IDENTIFIER, ';'}},
        {"X := 1 + Bornes_Max;", {TK_IDENTIFIER, TK_ASSIGN, TK_DECIMAL, '+', TK_IDENTIFIER, ';'}},
        {"16#F# + bounds ;", {TK_BASED, '+', TK_IDENTIFIER, ';'}},
        {"A dans B avec C", {TK_IDENTIFIER, TK_IDENTIFIER, TK_IDENTIFIER, TK_IDENTIFIER, TK_IDENTIFIER}},
        {"(A) dans", {'(', TK_IDENTIFIER, ')', TK_IDENTIFIER}},
    };
    for (const ClassCase& c : cases)
        EXPECT_EQ(codes(c.text), c.tokens) << c.text;
    std::vector<Tok> t = scan("0FFH");
    EXPECT_EQ(t[1].text, "FFH");
    // FFH starts right after the 0 with no blank between them, so its column is 2.
    EXPECT_EQ(t[1].col, 2);
    EXPECT_TRUE(reports().empty());
}

TEST_F(Scanner, TestFormsInTheirModes)
{
    // The mode flags are globals. Each goes back to 0 before the next is set, so that every group
    // below is scanned under one flag at a time.
    mode_var_ut = 1;
    // In this mode a number, '+' and the bounds word join into a single token, with blanks allowed
    // between them. "[" comes back as '(', unlike under mode_muet_ut below, where it keeps its own
    // code.
    EXPECT_EQ(codes("0FFH 101B 10 + Bounds; 2#1# + BORNES ["),
              (std::vector<int>{TK_VELKA_HEX, TK_VELKA_BIN, TK_DECIMAL_BOUNDS, ';',
                                TK_BASED_BOUNDS, '('}));
    // After a closing parenthesis "dans" gives TK_WITH, whereas in the keyword state below it
    // gives TK_IN. '%' and '#' are returned as tokens here instead of being reported.
    EXPECT_EQ(codes("(A) dans % #"), (std::vector<int>{'(', TK_IDENTIFIER, ')', TK_WITH, '%', '#'}));
    mode_var_ut = 0;
    stub_mode_analyse = 1;
    EXPECT_EQ(codes("== <->"), (std::vector<int>{TK_EQEQ, TK_UNDETERMINED}));
    stub_mode_analyse = 0;
    mode_muet_ut = 1;
    EXPECT_EQ(codes("[ ]"), (std::vector<int>{'[', ']'}));
    mode_muet_ut = 0;
    // The third argument is the scanner state to start in. The script keywords are recognised from
    // that state; "initial" further down must not match on its first four letters.
    EXPECT_EQ(codes("init from 1 ev", 0, SCAN_TSC_KEYWORD),
              (std::vector<int>{TK_INIT, TK_FROM, TK_DECIMAL, TK_IDENTIFIER}));
    EXPECT_EQ(codes("Min = 1", 0, SCAN_TSC_KEYWORD), (std::vector<int>{TK_MIN, '=', TK_DECIMAL}));
    EXPECT_EQ(codes("va dans (", 0, SCAN_TSC_KEYWORD), (std::vector<int>{TK_EV, TK_IN, '('}));
    EXPECT_EQ(codes("initial", 0, SCAN_TSC_KEYWORD), (std::vector<int>{TK_IDENTIFIER}));
    // Puts the scanner in the keyword state directly, which lex_get_state() then reads back.
    att_kw_velka();
    EXPECT_EQ(lex_get_state(), SCAN_TSC_KEYWORD);
    EXPECT_TRUE(reports().empty());
}

TEST_F(Scanner, Positions)
{
    std::vector<Tok> t = scan("A := B;\n\tX\t:= 1; -- c\n  'q'");
    ASSERT_EQ(t.size(), 9u);
    const int expect[][3] = {{1, 1, 0}, {1, 3, 2}, {1, 6, 5}, {1, 7, 6},
                             {2, 2, 9}, {2, 4, 11}, {2, 7, 14}, {2, 8, 15},
                             {3, 3, 24}};
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].line, expect[i][0]) << i;
        EXPECT_EQ(t[i].col, expect[i][1]) << i;
        EXPECT_EQ(t[i].offset, expect[i][2]) << i;
    }
    // End position of a token node: its last character.
    inc_buffer("  Hello", symbol("end.adb"), 1, 1, 0);
    ASSERT_EQ(adalex(), TK_IDENTIFIER);
    // The end is inclusive: H stands at column 3, so the last of the five letters is at column 7,
    // offset 6.
    EXPECT_EQ(pos_col(yylval->end), 7);
    EXPECT_EQ(yylval->end.offset, 6);
    EXPECT_EQ(adalex(), 0);
}

// Runs of blanks, line ends with carriage returns, blank lines and the
// indentation of the next line: every token and illegal character keeps
// its line, column and offset.
TEST_F(Scanner, PositionsAfterRunsOfBlanks)
{
    struct PosCase {
        const char* text;
        std::vector<std::array<int, 3>> tokens;   // line, column, offset
        int illegal_line, illegal_col;            // 0: none
    };
    const PosCase cases[] = {
        {"A   :=\t\tB;", {{1, 1, 0}, {1, 5, 4}, {1, 9, 8}, {1, 10, 9}}, 0, 0},
        {"X\r\n   Y\r\n\r\n\f Z", {{1, 1, 0}, {2, 4, 6}, {4, 3, 13}}, 0, 0},
        {"\n\n    \n  Q  -- c\n\t R", {{4, 3, 9}, {5, 3, 19}}, 0, 0},
        {"    @ B", {{1, 7, 6}}, 1, 5},
        {"A\n\t\t@", {{1, 1, 0}}, 2, 3},
    };
    for (const PosCase& c : cases) {
        // Without this, a report from an earlier case would be counted in the size check of a
        // later one.
        reports().clear();
        std::vector<Tok> t = scan(c.text);
        ASSERT_EQ(t.size(), c.tokens.size()) << c.text;
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t[i].line, c.tokens[i][0]) << c.text << " token " << i;
            EXPECT_EQ(t[i].col, c.tokens[i][1]) << c.text << " token " << i;
            EXPECT_EQ(t[i].offset, c.tokens[i][2]) << c.text << " token " << i;
        }
        if (c.illegal_line == 0) {
            EXPECT_TRUE(reports().empty()) << c.text;
        } else {
            ASSERT_EQ(reports().size(), 1u) << c.text;
            EXPECT_EQ(reports()[0].line, c.illegal_line) << c.text;
            EXPECT_EQ(reports()[0].column, c.illegal_col) << c.text;
        }
    }
}

TEST_F(Scanner, IllegalCharacters)
{
    // A byte E9 inside an identifier: reported at its own column, the
    // tokens after it keep their true positions.
    std::vector<Tok> t = scan("caf\xe9s X");
    // The byte splits the word: CAF, then S at column 5, then X at column 7. In the C++ literal
    // the escape ends at 's', which is not a hexadecimal digit.
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].code, ILLCHAR);
    EXPECT_EQ(reports()[0].level, FE_Erreur);
    EXPECT_EQ(reports()[0].arg, "e9");
    EXPECT_EQ(reports()[0].line, 1);
    EXPECT_EQ(reports()[0].column, 4);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].text, "S");
    EXPECT_EQ(t[1].col, 5);
    EXPECT_EQ(t[1].offset, 4);
    EXPECT_EQ(t[2].col, 7);

    struct IllCase {
        const char* text;
        const char* arg;
        std::vector<int> tokens;
    };
    // The argument is the character itself for some characters and a two-digit hexadecimal code
    // for others, such as 22 and 40. "==" and "<->" are each taken whole: one report naming the
    // first character, and no tokens from the rest.
    const IllCase cases[] = {
        {"\"abc", "22", {TK_IDENTIFIER}},     // unterminated string
        {"A % B", "%", {TK_IDENTIFIER, TK_IDENTIFIER}},
        {"[", "[", {}},
        {"]", "]", {}},
        {"A == B", "=", {TK_IDENTIFIER, TK_IDENTIFIER}},
        {"<->", "<", {}},
        {"#", "#", {}},
        {"@", "40", {}},
    };
    for (const IllCase& c : cases) {
        reports().clear();
        EXPECT_EQ(codes(c.text), c.tokens) << c.text;
        ASSERT_EQ(reports().size(), 1u) << c.text;
        EXPECT_EQ(reports()[0].arg, c.arg) << c.text;
    }
}

// Had the '@' reset the state, the apostrophe would no longer follow an identifier and would be
// tried as the start of a literal.
TEST_F(Scanner, StartConditionSurvivesIllegalCharacter)
{
    // After an identifier, an illegal byte leaves the tick state alone.
    EXPECT_EQ(codes("X@'First"), (std::vector<int>{TK_IDENTIFIER, TK_TICK, TK_IDENTIFIER}));
}

TEST_F(Scanner, ToUpperTouchesOnlyAsciiLetters)
{
    // An array, because to_upper() changes the text in place. '{' comes right after 'z' in ASCII
    // and so catches a range that is one too wide.
    char s[] = "abz_AZ09\xe9{";
    to_upper(s);
    EXPECT_STREQ(s, "ABZ_AZ09\xe9{");
    // A null pointer must be accepted.
    to_upper(nullptr);
}

TEST_F(Scanner, CommentHook)
{
    // The callback has no captures, so it can only reach a variable of static storage. That
    // variable outlives the test body, hence the clear.
    static std::vector<std::string> seen;
    seen.clear();
    // The text is copied by its length, without relying on a terminating null.
    set_comment_drv([](int line, int col, char* text, int len) {
        seen.push_back(std::to_string(line) + ":" + std::to_string(col) + ":" +
                       std::string(text, len));
    }, (char*)"hook.adb");
    inc_buffer("X; -- one\n  --two", symbol("hook.adb"), 1, 1, 0);
    // Comments are delivered while tokens are being read, so the buffer is read to its end.
    while (adalex() != 0) {
    }
    // The hook was set for "hook.adb"; a comment in another buffer must not reach it.
    scan("-- other file");
    set_comment_drv(nullptr, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:4:-- one", "2:3:--two"}));
}

}  // namespace

// A token that the grammar only turns into a small construct gets a node of
// that size; any other token a whole node.
TEST_F(Scanner, TokenNodesHaveTheSizeOfWhatTheyBecome)
{
    struct Case {
        const char* text;
        size_t bytes;
    };
    // Two reduced sizes are in use, sized_node_bytes[0] and [1], beside the full NODE. Reserved
    // words differ among themselves: "if" takes the second size, "elsif" the first, "loop" a whole
    // node.
    const Case cases[] = {
        {":=", sized_node_bytes[0]},  {"=>", sized_node_bytes[0]},
        {"..", sized_node_bytes[0]},  {"return", sized_node_bytes[0]},
        {"(", sizeof(NODE)},          {")", sizeof(NODE)},
        {"X", sizeof(NODE)},          {"if", sized_node_bytes[1]},
        {"is", sizeof(NODE)},         {"42", sizeof(NODE)},
        {"when", sized_node_bytes[1]}, {"others", sized_node_bytes[1]},
        {"elsif", sized_node_bytes[0]}, {"while", sized_node_bytes[1]},
        {"case", sized_node_bytes[0]}, {"loop", sizeof(NODE)},
    };
    for (const Case& c : cases) {
        inc_buffer(c.text, symbol("sizes.adb"), 1, 1, 0);
        ASSERT_NE(adalex(), 0) << c.text;
        EXPECT_EQ(node_bytes(yylval), c.bytes) << c.text;
        // Reading on to the end proves that the text was a single token, and leaves nothing
        // pending when the next case loads its buffer.
        EXPECT_EQ(adalex(), 0) << c.text;
    }
}
