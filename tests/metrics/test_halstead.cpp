// Halstead and line scanner: figures of small Ada texts.

#include "halstead_ahead.h"
#include "metricada.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

// Compares all nine figures. It stands outside the anonymous namespace, next to the global
// Metrics, so that the comparison inside EXPECT_EQ finds it by argument-dependent lookup.
static bool operator==(const Metrics& a, const Metrics& b)
{
    return a.code == b.code && a.comment == b.comment && a.codeComment == b.codeComment
        && a.blank == b.blank && a.total == b.total && a.n1 == b.n1 && a.n2 == b.n2
        && a.N1 == b.N1 && a.N2 == b.N2;
}

// googletest prints both values with this operator when a comparison fails; without it the message
// would show raw bytes instead of named figures.
static std::ostream& operator<<(std::ostream& os, const Metrics& m)
{
    return os << "{code " << m.code << ", comment " << m.comment << ", codeComment "
              << m.codeComment << ", blank " << m.blank << ", total " << m.total << ", n1 "
              << m.n1 << ", n2 " << m.n2 << ", N1 " << m.N1 << ", N2 " << m.N2 << "}";
}

namespace {

// Lines and tokens of an expected result, in the order of Metrics.
Metrics lines(int code, int comment, int codeComment, int blank, int total)
{
    // The four token figures stay zero, so a case that expects lines() alone also states that the
    // text holds no token. A comment line, for example, gives lines(0, 1, 0, 0, 1) and no operator
    // or operand.
    return Metrics{code, comment, codeComment, blank, total, 0, 0, 0, 0};
}

// Adds the token figures to a copy of the line counts: n1 and n2 are the distinct operators and
// operands, N1 and N2 all their occurrences. "A;\nB;\n" has one operator used twice and two
// operands, hence 1, 2, 2, 2.
Metrics figures(const Metrics& l, int n1, int n2, int N1, int N2)
{
    Metrics m = l;
    m.n1 = n1;
    m.n2 = n2;
    m.N1 = N1;
    m.N2 = N2;
    return m;
}

// One row of a table given to run(). Mode 0 reads the text as Ada 95 and mode 1 as Ada 83, where
// six of the reserved words are plain identifiers; what labels the row in a failure message.
struct Case
{
    const char* what;
    std::string text;
    int mode;
    Metrics expected;
};

// Gives each test a fresh temporary directory. A test usually passes a table to run(), which calls
// scan() for each row; scan() writes the bytes to a file there and has metricsProcess read it
// back, so the real file path is exercised.
class ScanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = std::string(VORMELINK_TEST_TMP) + "/halstead_XXXXXX";
        // mkdtemp replaces the X's in place, so it needs a writable array that ends with a NUL;
        // the vector copied from the string provides both.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dir_ = buf.data();
    }

    void TearDown() override
    {
        // The quotes keep a directory name with blanks in one shell word.
        std::string cmd = "rm -rf '" + dir_ + "'";
        (void)std::system(cmd.c_str());
    }

    std::string writeFile(const std::string& name, const std::string& bytes)
    {
        std::string path = dir_ + "/" + name;
        // Binary mode and an explicit length carry carriage returns and NUL bytes to the file
        // unchanged. The stream is flushed and closed when it goes out of scope on return, before
        // the scanner opens the file.
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    Metrics scan(const std::string& bytes, int mode = 0)
    {
        std::string path = writeFile("src.adb", bytes);
        // No count can be -7, so a figure that metricsProcess leaves unset makes the comparison
        // fail instead of passing as zero.
        Metrics m{-7, -7, -7, -7, -7, -7, -7, -7, -7};
        EXPECT_EQ(metricsProcess(path.c_str(), mode, &m), 1);
        return m;
    }

    void run(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            // Names the row in a failure message. The checks do not abort, so the rows after a
            // failing one still run.
            SCOPED_TRACE(c.what);
            EXPECT_EQ(scan(c.text, c.mode), c.expected);
        }
    }

    std::string dir_;
};

// The 69 reserved words of Ada 95, in lower case. Six of them are new against Ada 83 and are
// picked out by ada95Only().
const char* const kReservedWords[] = {
    "abort",    "abs",     "abstract",  "accept",   "access",   "aliased",  "all",
    "and",      "array",   "at",        "begin",    "body",     "case",     "constant",
    "declare",  "delay",   "delta",     "digits",   "do",       "else",     "elsif",
    "end",      "entry",   "exception", "exit",     "for",      "function", "generic",
    "goto",     "if",      "in",        "is",       "limited",  "loop",     "mod",
    "new",      "not",     "null",      "of",       "or",       "others",   "out",
    "package",  "pragma",  "private",   "procedure", "protected", "raise",  "range",
    "record",   "requeue", "rem",       "renames",  "return",   "reverse",  "select",
    "separate", "subtype", "tagged",    "task",     "terminate", "then",    "type",
    "until",    "use",     "when",      "while",    "with",     "xor",
};

// The 24 delimiters that have an operator slot of their own. Missing on purpose are ")" and ">>",
// which count nothing, and "!", which shares the slot of "|"; the Delimiters test covers these
// three.
const char* const kDelimiters[] = {
    "=>", "..", "**", ":=", "/=", ">=", "<=", "<<", "<>", "&", "(", "*",
    "+",  ",",  "-",  ".",  "/",  ":",  ";",  "<",  "=",  ">", "|", "'",
};

// Expects lower case, as the table spells the words. A word added here must also change the 87 and
// 6 expected for Ada 83 mode below.
bool ada95Only(const std::string& w)
{
    return w == "abstract" || w == "aliased" || w == "protected" || w == "requeue"
        || w == "tagged" || w == "until";
}

} // namespace

TEST_F(ScanTest, EachReservedWordIsOneOperatorOfItsOwn)
{
    // Guards the table itself: a word dropped by mistake would otherwise just go untested.
    ASSERT_EQ(sizeof kReservedWords / sizeof kReservedWords[0], 69u);
    for (const char* w : kReservedWords) {
        SCOPED_TRACE(w);
        std::string word = w;
        std::string upper = word;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // First letter in upper case, the rest as in the table: "begin" gives "Begin", the third
        // spelling besides "begin" and "BEGIN".
        std::string mixed = upper.substr(0, 1) + word.substr(1);
        // Any case is the same word, so one distinct operator occurring three times.
        EXPECT_EQ(scan(word + " " + upper + " " + mixed + "\n", 0),
                  figures(lines(1, 0, 0, 0, 1), 1, 0, 3, 0));
        if (ada95Only(word)) {
            // In Ada 83 mode the spellings are three distinct identifiers.
            EXPECT_EQ(scan(word + " " + upper + " " + mixed + "\n", 1),
                      figures(lines(1, 0, 0, 0, 1), 0, 3, 0, 3));
        } else {
            // The other 63 words stay operators in Ada 83 mode.
            EXPECT_EQ(scan(word + "\n", 1), figures(lines(1, 0, 0, 0, 1), 1, 0, 1, 0));
        }
    }
}

TEST_F(ScanTest, EveryWordAndDelimiterHasADistinctSlot)
{
    // Each token gets a line of its own, so that neighbours cannot merge into a longer one, as ":"
    // followed by "=" would.
    std::string text;
    for (const char* w : kReservedWords)
        text += std::string(w) + "\n";
    for (const char* d : kDelimiters)
        text += std::string(d) + "\n";
    const int lineCount = 69 + 24;
    // Two tokens sharing a slot would lower n1 below 93 while N1 stayed at 93, so equal figures
    // prove that the slots are distinct.
    EXPECT_EQ(scan(text, 0), figures(lines(lineCount, 0, 0, 0, lineCount), 93, 0, 93, 0));
    // Ada 83 mode: the six words become six distinct operands.
    EXPECT_EQ(scan(text, 1), figures(lines(lineCount, 0, 0, 0, lineCount), 87, 6, 87, 6));
}

TEST_F(ScanTest, Delimiters)
{
    const Metrics l1 = lines(1, 0, 0, 0, 1);
    // The scanner takes the longest delimiter that fits: "<==" is "<=" and "=", two operators. In
    // "A:=B+C*D-E/F**G;" the "**" is likewise one token, which makes seven operators (:= + * - /
    // ** ;) beside the seven names.
    run({
        {"each compound delimiter is one token", "=> .. ** := /= >= <= << <>\n", 0,
         figures(l1, 9, 0, 9, 0)},
        {"bar and exclamation share a slot", "| ! |\n", 0, figures(l1, 1, 0, 3, 0)},
        {"closing parenthesis and >> count nothing", ") >> )\n", 0, figures(l1, 0, 0, 0, 0)},
        {"<< label >>", "<<Here>>\n", 0, figures(l1, 1, 1, 1, 1)},
        {"longest match: <= then =", "<==\n", 0, figures(l1, 2, 0, 2, 0)},
        {"assignment of a number", "X := 1;\n", 0, figures(l1, 2, 2, 2, 2)},
        {"unknown characters are skipped", "X $ ? [ ] { } ~ ^ \\ @ `\n", 0,
         figures(l1, 0, 1, 0, 1)},
        {"a lone percent sign is skipped", "A % B\n", 0, figures(l1, 0, 2, 0, 2)},
        {"no spaces needed", "A:=B+C*D-E/F**G;\n", 0, figures(l1, 7, 7, 7, 7)},
    });
}

TEST_F(ScanTest, TickAndCharacterLiterals)
{
    const Metrics l1 = lines(1, 0, 0, 0, 1);
    // A tick is either an operator or the start of a character literal, and the text before it
    // decides. In "T'('a')" the tick follows an identifier, so "'('" is not taken as a literal:
    // tick and "(" are the operators, T and 'a' the operands. Standing alone, "'('" is one
    // literal. All character literals share one operand slot, whatever their character.
    run({
        {"attribute: identifier, tick, identifier", "X'First\n", 0, figures(l1, 1, 2, 1, 2)},
        {"qualified character: T ' ( 'a' )", "T'('a')\n", 0, figures(l1, 2, 2, 2, 2)},
        {"qualified tick character", "T'(''')\n", 0, figures(l1, 2, 2, 2, 2)},
        {"character literal", "C := 'a';\n", 0, figures(l1, 2, 2, 2, 2)},
        {"three character literals are one distinct operand", "'a' 'b' 'a'\n", 0,
         figures(l1, 0, 1, 0, 3)},
        {"the tick character", "'''\n", 0, figures(l1, 0, 1, 0, 1)},
        {"a space character", "' '\n", 0, figures(l1, 0, 1, 0, 1)},
        {"parenthesis character without qualification", "'(' \n", 0, figures(l1, 0, 1, 0, 1)},
        {"attribute that is a reserved word", "A'Access B'Range\n", 0,
         figures(l1, 3, 2, 4, 2)},
        {"attribute with argument", "T'Image(X)\n", 0, figures(l1, 2, 3, 2, 3)},
        {"a tick and a line feed is no literal", "'\n'\n", 0,
         figures(lines(2, 0, 0, 0, 2), 1, 0, 2, 0)},
    });
}

TEST_F(ScanTest, NumericLiterals)
{
    const Metrics l1 = lines(1, 0, 0, 0, 1);
    // All numbers share one operand slot, so n2 is 1 however many different values occur. Where a
    // form breaks off, the longest valid number counts and the rest is scanned anew: "16#FF" gives
    // the number 16 and the identifier FF, with the sharp skipped. In "1..10" the first number
    // must not swallow a point, or ".." would be lost.
    run({
        {"decimal forms", "1 1_000 3.14 1.0E10 2e-3 6.02E+23\n", 0, figures(l1, 0, 1, 0, 6)},
        {"based with sharps", "16#FF# 2#1010_1010# 16#F.F#E+2 16#ab#\n", 0,
         figures(l1, 0, 1, 0, 4)},
        {"based with colons", "8:777: 16:A.B:e3\n", 0, figures(l1, 0, 1, 0, 2)},
        {"mixed closing characters are no based literal", "16#FF:\n", 0,
         figures(l1, 1, 2, 1, 2)},
        {"range of numbers", "1..10\n", 0, figures(l1, 1, 1, 1, 2)},
        {"double underscore splits", "1__0\n", 0, figures(l1, 0, 1, 0, 2)},
        {"unclosed based literal", "16#FF\n", 0, figures(l1, 0, 2, 0, 2)},
        {"exponent without digits", "1E\n", 0, figures(l1, 0, 2, 0, 2)},
        {"point without fraction digits", "1.\n", 0, figures(l1, 1, 1, 1, 1)},
    });
}

TEST_F(ScanTest, StringLiterals)
{
    const Metrics l1 = lines(1, 0, 0, 0, 1);
    // Strings also share one operand slot, whatever their text. A string has to close on its own
    // line; if it does not, the quote is skipped and what follows is scanned as ordinary tokens,
    // so "\"abc def" gives two identifiers. Comment marks within a closed string leave the line a
    // code line.
    run({
        {"two strings of different text", "\"ab\" & \"cd\"\n", 0, figures(l1, 1, 1, 1, 2)},
        {"doubled quotes inside", "\"a\"\"b\"\n", 0, figures(l1, 0, 1, 0, 1)},
        {"empty string", "\"\"\n", 0, figures(l1, 0, 1, 0, 1)},
        {"comment marks inside a string", "\"--x\" ;\n", 0, figures(l1, 1, 1, 1, 1)},
        {"percent string", "%abc%\n", 0, figures(l1, 0, 1, 0, 1)},
        {"doubled percent inside", "%a%%b%\n", 0, figures(l1, 0, 1, 0, 1)},
        {"double quote inside a percent string", "%a\"b%\n", 0, figures(l1, 0, 1, 0, 1)},
        {"unterminated string: quote skipped, words counted", "\"abc def\n", 0,
         figures(l1, 0, 2, 0, 2)},
        {"a string ends at the line end", "\"ab\ncd\"\n", 0,
         figures(lines(2, 0, 0, 0, 2), 0, 2, 0, 2)},
    });
}

TEST_F(ScanTest, Identifiers)
{
    const Metrics l1 = lines(1, 0, 0, 0, 1);
    // Unlike reserved words, identifiers are compared with their case: Count, COUNT and count are
    // three operands. An underscore belongs to a name only between letters or digits, so "A_ A" is
    // the same name twice. A reserved word counts only as a whole word, hence "ends" and "end_x"
    // are operands.
    run({
        {"spellings are distinct", "Count COUNT count Count\n", 0, figures(l1, 0, 3, 0, 4)},
        {"single underscores belong to the identifier", "A_B A_B\n", 0,
         figures(l1, 0, 1, 0, 2)},
        {"double underscore splits", "A__B\n", 0, figures(l1, 0, 2, 0, 2)},
        {"trailing underscore dropped", "A_ A\n", 0, figures(l1, 0, 1, 0, 2)},
        {"a word that begins with a reserved word", "ends endif end_x\n", 0,
         figures(l1, 0, 3, 0, 3)},
        {"digits inside", "X1 X_2 end1\n", 0, figures(l1, 0, 3, 0, 3)},
        {"Ada 83 mode: tagged is an identifier", "type T is tagged null record;\n", 1,
         figures(l1, 5, 2, 5, 2)},
        {"Ada 95 mode: tagged is an operator", "type T is tagged null record;\n", 0,
         figures(l1, 6, 1, 6, 1)},
        {"Ada 83 mode: until as identifier and as usual", "Until := until;\n", 1,
         figures(l1, 2, 2, 2, 2)},
    });
}

TEST_F(ScanTest, LineClasses)
{
    // Each line falls into exactly one of four classes, and total is their sum; code followed by a
    // comment counts under codeComment and not under code or comment. Only spaces and tabs may
    // precede a comment that has the line to itself, which is why a form feed turns the line into
    // codeComment even though it yields no token.
    run({
        {"empty file", "", 0, figures(lines(0, 0, 0, 0, 0), 0, 0, 0, 0)},
        {"empty line", "\n", 0, lines(0, 0, 0, 1, 1)},
        {"blanks and tabs only", "  \t \n", 0, lines(0, 0, 0, 1, 1)},
        {"comment at column 1", "-- note\n", 0, lines(0, 1, 0, 0, 1)},
        {"indented comment", "   \t-- note X := 1;\n", 0, lines(0, 1, 0, 0, 1)},
        {"empty comment", "--\n", 0, lines(0, 1, 0, 0, 1)},
        {"comment after code", "null; -- note\n", 0, figures(lines(0, 0, 1, 0, 1), 2, 0, 2, 0)},
        {"form feed before a comment", "\f-- note\n", 0, lines(0, 0, 1, 0, 1)},
        {"lone carriage return before a comment", "\r-- note\n", 0, lines(0, 0, 1, 0, 1)},
        {"form feed alone", "\f\n", 0, lines(1, 0, 0, 0, 1)},
        {"three dashes", "---\n", 0, lines(0, 1, 0, 0, 1)},
        {"code lines", "A;\nB;\n", 0, figures(lines(2, 0, 0, 0, 2), 1, 2, 2, 2)},
        {"mixture", "A;\n\n   -- c\nB; -- d\n", 0,
         figures(lines(1, 1, 1, 1, 4), 1, 2, 2, 2)},
        {"file of code lines with trailing comments only", "A; -- x\nB; -- y\n", 0,
         figures(lines(0, 0, 2, 0, 2), 1, 2, 2, 2)},
    });
}

TEST_F(ScanTest, CarriageReturnLineFeedFiles)
{
    // The carriage return is not a blank to the scanner, so an empty line of such a file counts as
    // code and blank stays 0. In the whole file the first two lines are therefore the 2 code
    // lines, followed by one comment line and one line of code with a comment, 4 in all.
    run({
        {"code line", "X := 1;\r\n", 0, figures(lines(1, 0, 0, 0, 1), 2, 2, 2, 2)},
        {"empty CRLF line is a code line", "\r\n", 0, lines(1, 0, 0, 0, 1)},
        {"blanks before CRLF make a code line", "   \r\n", 0, lines(1, 0, 0, 0, 1)},
        {"comment line", "   -- c\r\n", 0, lines(0, 1, 0, 0, 1)},
        {"trailing comment", "A; -- c\r\n", 0, figures(lines(0, 0, 1, 0, 1), 1, 1, 1, 1)},
        {"several carriage returns", "A;\r\r\r\n", 0, figures(lines(1, 0, 0, 0, 1), 1, 1, 1, 1)},
        {"whole file", "X := 1;\r\n\r\n-- c\r\nY; -- d\r\n", 0,
         figures(lines(2, 1, 1, 0, 4), 2, 3, 3, 3)},
    });
}

TEST_F(ScanTest, LastLineWithoutLineFeed)
{
    // The line feed is what puts a line into a class, so an unfinished last line adds nothing to
    // the line counts, not even to total, though its tokens still count. "A; -- b;" shows it: no
    // lines, the operators ; - - ; (two distinct, four in all) and the operands A and b.
    run({
        {"code is in no class", "A;\nB;", 0, figures(lines(1, 0, 0, 0, 1), 1, 2, 2, 2)},
        {"a lone line", "X := 1;", 0, figures(lines(0, 0, 0, 0, 0), 2, 2, 2, 2)},
        // The comment reads as two "-" and the tokens of its text.
        {"comment is tokens", "A;\n-- b c", 0, figures(lines(1, 0, 0, 0, 1), 2, 3, 3, 3)},
        {"comment after code", "A; -- b;", 0, figures(lines(0, 0, 0, 0, 0), 2, 2, 4, 2)},
        {"two comments on the last line", "-- a -- b", 0,
         figures(lines(0, 0, 0, 0, 0), 1, 2, 4, 2)},
        {"blanks only", "A;\n   ", 0, figures(lines(1, 0, 0, 0, 1), 1, 1, 1, 1)},
    });
}

TEST_F(ScanTest, BytesThatAreNotAda)
{
    const Metrics l1 = lines(1, 0, 0, 0, 1);
    // The texts with a NUL are built with an explicit length, because a plain literal would end at
    // the NUL. Bytes outside the Ada character set are skipped and also end an identifier: of
    // "caf\xc3\xa9" only caf remains as the operand.
    run({
        {"NUL between identifiers", std::string("X\0Y;\n", 5), 0, figures(l1, 1, 2, 1, 2)},
        {"NUL in a comment", std::string("-- a\0b\n", 7), 0, lines(0, 1, 0, 0, 1)},
        {"NUL in a string", std::string("\"a\0b\"\n", 6), 0, figures(l1, 0, 1, 0, 1)},
        {"NUL as a character literal", std::string("'\0'\n", 4), 0, figures(l1, 0, 1, 0, 1)},
        {"invalid UTF-8", "\xff\xfe X := \xc3 1;\x80\n", 0, figures(l1, 2, 2, 2, 2)},
        {"UTF-8 letters are not identifier letters", "caf\xc3\xa9 := 1;\n", 0,
         figures(l1, 2, 2, 2, 2)},
    });
}

TEST_F(ScanTest, LongLinesAndLargeFiles)
{
    // Three million bytes in a single token.
    const int big = 3 * 1000 * 1000;
    // Tokens much larger than the scanner's first buffer.
    EXPECT_EQ(scan("-- " + std::string(big, 'x') + "\n", 0), lines(0, 1, 0, 0, 1));
    // The whole string is one operand beside X, with ":=" and ";" as the operators.
    EXPECT_EQ(scan("X := \"" + std::string(big, 'y') + "\";\n", 0),
              figures(lines(1, 0, 0, 0, 1), 2, 2, 2, 2));
    // Two equal names of this length must still be recognised as one operand: n2 is 1 and N2 is 2.
    EXPECT_EQ(scan(std::string(big, 'A') + " " + std::string(big, 'A') + "\n", 0),
              figures(lines(1, 0, 0, 0, 1), 0, 1, 0, 2));
    EXPECT_EQ(scan(std::string(big, ' ') + "\n", 0), lines(0, 0, 0, 1, 1));

    // A last line of dashes without a line feed: each "-" is a token.
    EXPECT_EQ(scan(std::string(200000, '-'), 0),
              figures(lines(0, 0, 0, 0, 0), 1, 0, 200000, 0));

    // Many lines and many distinct identifiers.
    std::string text;
    const int n = 50000;
    // Each line has the operators := + ; and the operands Vi, Vi and 1, so both totals are 3 *
    // 50000 = 150000. The distinct operands are the 50000 names and the single slot for numbers,
    // 50001.
    for (int i = 0; i < n; ++i)
        text += "V" + std::to_string(i) + " := V" + std::to_string(i) + " + 1; -- c\n";
    EXPECT_EQ(scan(text, 0), figures(lines(0, 0, n, 0, n), 3, n + 1, 3 * n, 3 * n));
}

TEST_F(ScanTest, RealisticFileCountedByHand)
{
    // Lines: 13 code, 1 comment-only, 1 code with comment, 4 blank, 19 in all.
    // Operators: with package body is(2) constant procedure in begin if(2)
    // then else end(3) .(3) ;(9) :(3) :=(5) ((3) +(2) > & ' -> 21 distinct, 44.
    // Operands: 24 identifier occurrences of 10 spellings (Ada Text_IO
    // Counter Max Count Natural Step By Put_Line Image), 4 numbers, 1 string
    // -> 12 distinct, 29.
    const std::string path = std::string(VORMELINK_FIXTURES) + "/metrics/counter.adb";
    // None of the tokens listed above is a word that only Ada 95 reserves, so both modes must give
    // the same figures.
    for (int mode : {0, 1}) {
        Metrics m{};
        ASSERT_EQ(metricsProcess(path.c_str(), mode, &m), 1);
        EXPECT_EQ(m, figures(lines(13, 1, 1, 4, 19), 21, 12, 44, 29)) << "mode " << mode;
    }
}

TEST_F(ScanTest, WorkedExampleFile)
{
    const std::string path = std::string(VORMELINK_FIXTURES) + "/metrics/p.adb";
    Metrics m{};
    ASSERT_EQ(metricsProcess(path.c_str(), 1, &m), 1);
    EXPECT_EQ(m, figures(lines(7, 1, 0, 0, 8), 10, 4, 16, 9));
}

TEST_F(ScanTest, SuccessiveFilesStartAfresh)
{
    // A file that ends inside a last line without line feed, then a file
    // whose first line is a comment: it must be seen at line start.
    std::string a = writeFile("a.adb", "A; -- b");
    std::string b = writeFile("b.adb", "-- c\nB;\n");
    Metrics ma{}, mb{};
    ASSERT_EQ(metricsProcess(a.c_str(), 0, &ma), 1);
    ASSERT_EQ(metricsProcess(b.c_str(), 0, &mb), 1);
    // The unfinished line is in no class; its tokens are ; - - and the operands A and b.
    EXPECT_EQ(ma, figures(lines(0, 0, 0, 0, 0), 2, 2, 3, 2));
    // State left over from a.adb would make the first line of b.adb something other than a comment
    // line, for instance two "-" operators and an operand c.
    EXPECT_EQ(mb, figures(lines(1, 1, 0, 0, 2), 1, 1, 1, 1));
    // Identifiers of an earlier file are forgotten.
    ASSERT_EQ(metricsProcess(b.c_str(), 0, &mb), 1);
    EXPECT_EQ(mb.n2, 1);
}

TEST_F(ScanTest, ScansRunAheadGiveTheFiguresOfTheFileAskedFor)
{
    // Figures asked for another file or mode than the scan run ahead, after
    // a scan nobody took, or of a missing file, are those metricsProcess
    // gives; rounds of both files in turn too.
    const std::string a = writeFile("a.adb", "protected type T is -- p\n   X : Integer;\nend T;\n");
    // Each text has a word that only Ada 95 reserves, protected and tagged, so figures taken for
    // the wrong mode show. a.adb has 5 distinct operators and 4 distinct operands in mode 1, but 6
    // and 3 in mode 0.
    const std::string b = writeFile("b.adb", "tagged;\n\nB := B + \"s\" & 'c';\n");
    const std::string missing = dir_ + "/missing.adb";
    // The reference figures, scanned without any run ahead. It uses EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    auto direct = [](const std::string& path, int mode) {
        Metrics m{};
        EXPECT_EQ(metricsProcess(path.c_str(), mode, &m), 1);
        return m;
    };
    // The scans to start ahead, in order, and then the file and mode whose figures are asked for.
    struct Step
    {
        const char* what;
        std::vector<std::pair<std::string, int>> ahead;
        std::string asked;
        int mode;
    };
    const std::vector<Step> steps = {
        {"same file and mode", {{a, 1}}, a, 1},
        {"same file, Ada 95 mode", {{a, 0}}, a, 0},
        {"same file, other mode", {{a, 0}}, a, 1},
        {"other file", {{a, 1}}, b, 1},
        {"a scan not taken, then another", {{a, 1}, {b, 0}}, b, 0},
        {"a scan not taken, asked for it", {{a, 1}, {b, 0}}, a, 1},
        {"nothing ahead", {}, b, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // With two entries, the first scan is superseded before anybody has asked for its figures.
        for (const auto& s : step.ahead)
            halstead_ahead(s.first.c_str(), s.second);
        Metrics m{-7, -7, -7, -7, -7, -7, -7, -7, -7};
        EXPECT_EQ(halstead_figures(step.asked.c_str(), step.mode, &m), 1);
        EXPECT_EQ(m, direct(step.asked, step.mode));
    }
    // Nine different values, so that a write to any field shows.
    const Metrics untouched{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Metrics m = untouched;
    halstead_ahead(missing.c_str(), 1);
    EXPECT_EQ(halstead_figures(missing.c_str(), 1, &m), 0);
    EXPECT_EQ(m, untouched);
    const Metrics fa = direct(a, 1), fb = direct(b, 0);
    // Alternates a.adb in mode 1 with b.adb in mode 0; a result left from the round before would
    // be the figures of the other file.
    for (int round = 0; round < 200; ++round) {
        const bool first = round % 2 == 0;
        halstead_ahead((first ? a : b).c_str(), first ? 1 : 0);
        Metrics r{};
        ASSERT_EQ(halstead_figures((first ? a : b).c_str(), first ? 1 : 0, &r), 1);
        ASSERT_EQ(r, first ? fa : fb) << "round " << round;
    }
    // Without this difference the rounds above could not tell one file's result from the other's.
    EXPECT_FALSE(fa == fb);
}

TEST_F(ScanTest, UnreadableFileLeavesFiguresUntouched)
{
    Metrics m{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Metrics before = m;
    // A file that cannot be opened is reported by the return value 0, unlike a read error, which
    // ends the process.
    EXPECT_EQ(metricsProcess((dir_ + "/missing.adb").c_str(), 1, &m), 0);
    EXPECT_EQ(m, before);
}

TEST_F(ScanTest, ReadErrorEndsTheProcessWithStatusTwo)
{
    // A directory opens for reading but cannot be read.
    const std::string d = dir_;
    // The block runs in a child process. The exit with 0 is reached only if metricsProcess
    // returns, and that status then fails the test. The last argument is a pattern that must occur
    // in the child's standard error.
    EXPECT_EXIT(
        {
            Metrics m{};
            metricsProcess(d.c_str(), 0, &m);
            std::exit(0);
        },
        ::testing::ExitedWithCode(2), "Halstead scanner: ");
}
