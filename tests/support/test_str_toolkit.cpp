/*
 * Checks the string helpers by passing literal input and comparing the buffers, positions, return
 * codes and numbers that come back. Several tests walk a table of cases and print the failing
 * input, so a new case is one more row. Results land in buffers the test owns and often reuses, so
 * each check must come before the next call that writes the same buffer. Misuse that ends the
 * process is checked in death tests expecting status 9, while recoverable errors show up as a rise
 * in a shared error counter.
 */
#include <gtest/gtest.h>

#include "mfmemo.h"
#include "mstrin.h"
#include "merror.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

struct TwoStrings
{
    const char* in;
    const char* out;
};

} // namespace

TEST(StrCase, UpperLowerAsciiOnly)
{
    // The byte 0xE9 lies above the ASCII range and must survive both conversions. The text is an
    // array, not a pointer to a literal, because both functions write in place.
    char s[] = "abc-XYZ-\xe9";
    upper_str(s);
    EXPECT_STREQ("ABC-XYZ-\xe9", s);
    lower_str(s);
    EXPECT_STREQ("abc-xyz-\xe9", s);
}

TEST(StrCase, UpperOutsideQuotes)
{
    // The code decides how quotes protect text. Under 0, 'c' keeps its case, yet the apostrophe in
    // x'first opens nothing, so FIRST is uppercased. Under 1, the longer 'y z' is protected too.
    // Under 3, the backslash stops the inner quote from closing the string.
    const struct
    {
        const char* in;
        int code;
        const char* out;
    } cases[] = {
        {"put(\"ab\") & 'c' & x'first", 0, "PUT(\"ab\") & 'c' & X'FIRST"},
        {"s = \"a\\\"b\" + c", 3, "S = \"a\\\"b\" + C"},
        {"s = 'x' + 'y z'", 1, "S = 'x' + 'y z'"},
        {"x := %ab% & y", 0, "X := %ab% & Y"},
    };
    for (const auto& c : cases) {
        char buf[128];
        std::strcpy(buf, c.in);
        upper_str_HC(buf, c.code);
        EXPECT_STREQ(c.out, buf) << c.in;
    }
}

TEST(StrCase, CompareAndPosition)
{
    EXPECT_EQ(0, STRICMP("Hello", "hELLO"));
    EXPECT_GT(STRICMP("b", "A"), 0);
    // Case is ignored when looking for the first difference, but the result subtracts the
    // characters as written: 97 - 66 = 31. Its sign is therefore not a case-blind alphabetical
    // order.
    EXPECT_EQ('a' - 'B', STRICMP("xa", "XB"));
    EXPECT_EQ(2, position("abCDef", "cd"));
    EXPECT_EQ(-1, position("abc", "abcd"));
    EXPECT_EQ(2, old_position("abCDef", "cd"));
    EXPECT_EQ(0, INDEX("abcabc", "ab"));
    EXPECT_EQ(2, INDEX("abcabc", "ca"));
    EXPECT_EQ(-1, INDEX("abc", "x"));
    EXPECT_EQ(nullptr, STR_CHR("abc", 'x'));
}

TEST(StrSearch, IndexOutsideQuotes)
{
    EXPECT_EQ(8, INDEX_HC("\"a;b\" & ;", ";", 0));
    EXPECT_EQ(-1, INDEX_HC("'a;b'", ";", 1));
    // The escaped quote at offset 3 does not close the string, so the semicolon at 4 is still
    // inside it and the first free one is at 7.
    EXPECT_EQ(7, INDEX_HC("\"x\\\";\" ; ;", ";", 3));
}

TEST(StrSearch, AvanceSkipsBracketsAndQuotes)
{
    const char* s = "f(a, b), \"x,y\", [1,2]; end";
    // The comma at offset 3 is inside parentheses, so the first hit is the one at 7. With only a
    // semicolon wanted, the scan also steps over the string and the square brackets and stops at
    // 21.
    const char* p = str_avance(s, ",;", 0);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(7, p - s);
    p = str_avance(s, ";", 0);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(';', *p);
    EXPECT_EQ(21, p - s);
    EXPECT_EQ(nullptr, str_avance("(a;b)", ";", 0));
}

TEST(StrBlanks, FirstLastAndRemoval)
{
    int first = -1, len = -1;
    const char* s = " \t ab c  ";
    // Three blanks, one of them a tab, precede the text, so first is 3. The length 4 covers "ab
    // c", inner blank included and trailing blanks left out.
    EXPECT_EQ(s + 3, get_first_last_no_space(s, &first, &len));
    EXPECT_EQ(3, first);
    EXPECT_EQ(4, len);

    char buf[64];
    std::strcpy(buf, "  ab c \t");
    // Source and destination are the same buffer, so the function must work in place.
    str_remove_space(buf, buf);
    EXPECT_STREQ("ab c", buf);

    // A run of blanks between two words shrinks to one, since dropping it would join them. Blanks
    // beside operators and punctuation go entirely, and quoted text keeps its own.
    const TwoStrings hc[] = {
        {"a  b", "a b"},
        {"x := y + 1 ;", "x:=y+1;"},
        {"s := \"a  b\" & c", "s:=\"a  b\"&c"},
    };
    for (const auto& c : hc) {
        str_remove_space_HC(c.in, buf, 0);
        EXPECT_STREQ(c.out, buf) << c.in;
    }
    // A backslash before a tab disappears together with the tab, while a doubled backslash leaves
    // one. Blanks outside the quotes are all dropped.
    str_remove_car_special_HC("a b\\\tc\\\\d \"x y\"", buf, 3);
    EXPECT_STREQ("abc\\d\"x y\"", buf);

    // The outer blanks are trimmed first, then both kinds of quote are replaced by the given
    // character.
    corrige_str("  'abc\"  ", buf, '_');
    EXPECT_STREQ("_abc_", buf);
}

TEST(StrNumbers, Getint)
{
    // A trailing H in either case makes the number hexadecimal, so 1FH is 16 + 15 = 31. Otherwise
    // reading stops at the first character that is not a digit, as in "12 34" and "7x".
    const struct
    {
        const char* in;
        int out;
    } cases[] = {{"1FH", 31}, {"1fh", 31}, {"12 34", 12}, {"  42  ", 42}, {"7x", 7}, {"0", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.out, getint(c.in)) << c.in;
}

TEST(StrNumbersDeath, GetintOfNonNumberIsInternalError)
{
    EXPECT_EXIT(getint("x1"), ::testing::ExitedWithCode(9), "TRFSTRINT");
}

TEST(StrNumbers, Getfloat)
{
    int dec = -1;
    // A comma works as the decimal separator, and dec receives the number of digits read after it.
    // Hexadecimal input has none, so dec becomes 0.
    EXPECT_DOUBLE_EQ(3.25, getfloat("3,25", &dec));
    EXPECT_EQ(2, dec);
    EXPECT_DOUBLE_EQ(1.5, getfloat("1.5x", &dec));
    EXPECT_EQ(1, dec);
    EXPECT_DOUBLE_EQ(255.0, getfloat("0FFh", &dec));
    EXPECT_EQ(0, dec);
}

TEST(StrNumbers, TranscodeBase36)
{
    char buf[32];
    EXPECT_EQ(1, transcode(35, buf));
    EXPECT_STREQ("Z", buf);
    EXPECT_EQ(2, transcode(36, buf));
    EXPECT_STREQ("10", buf);
    // The return value is the number of digits written. Zero writes none, so a caller that needs
    // "0" must supply it.
    EXPECT_EQ(0, transcode(0, buf));
    EXPECT_STREQ("", buf);
}

TEST(StrNumbers, FormatBase)
{
    const struct
    {
        const char* in;
        int result, kind, size;
    } cases[] = {
        {"X", 1, 6, 0},       {"X#", 0, 6, 0},     {"X#H16", 1, 0, -16}, {"X#U8", 1, 3, 8},
        {"X#16", 1, 0, 0},    {"X#2", 1, 2, 0},    {"X#E", 1, 5, -48},   {"X#F", 1, 4, -6},
        {"X#D12", 0, 1, 0},   {"X#B8x", 0, 2, 0},  {"X#Q", 0, 6, 0},     {"X#d32", 1, 1, -32},
    };
    for (const auto& c : cases) {
        // Both outputs start at -1, a value no row expects, which proves they are written even
        // when the result is 0. "X#D12", for example, is refused but still reports kind 1 and size
        // 0.
        int kind = -1, size = -1;
        EXPECT_EQ(c.result, format_base(c.in, &kind, &size)) << c.in;
        EXPECT_EQ(c.kind, kind) << c.in;
        EXPECT_EQ(c.size, size) << c.in;
    }
}

TEST(StrNumbers, IntegerImage)
{
    // A hexadecimal image that would begin with a letter gets a leading 0, so 255 gives 0FFH but
    // 16 gives 10H. For -1 the hexadecimal form shows 32 bits and the binary form only 8.
    const struct
    {
        long v;
        int kind;
        const char* out;
    } cases[] = {
        {255, 0, "0FFH"}, {-5, 1, "-5"},         {5, 2, "101B"},       {0, 0, "0H"},
        {-1, 0, "0FFFFFFFFH"}, {-1, 2, "11111111B"}, {12, 1, "12"}, {16, 0, "10H"},
    };
    for (const auto& c : cases) {
        char buf[80];
        integer_image(c.v, c.kind, 0, buf);
        EXPECT_STREQ(c.out, buf) << c.v << " kind " << c.kind;
    }
}

TEST(StrNumbers, FloatAndFixedImages)
{
    char buf[80];
    const struct
    {
        double x;
        const char* out;
    } floats[] = {{1.0, "1.0E+0"}, {-250.0, "-2.50E+2"}, {0.0, "0.0E0"}, {0.5, "5.0E-1"}};
    for (const auto& c : floats) {
        float_image(c.x, buf);
        EXPECT_STREQ(c.out, buf) << c.x;
    }
    // Halves round away from zero: -2.5 with no decimals gives -3, where printf under the usual
    // rounding mode would give -2. With n at 0 the point is left out as well.
    const struct
    {
        double x;
        int n;
        const char* out;
    } fixed[] = {{3.14159, 2, "3.14"}, {-2.5, 0, "-3"}, {0.05, 3, "0.050"}, {12.0, 1, "12.0"}};
    for (const auto& c : fixed) {
        fixed_image(c.x, c.n, buf);
        EXPECT_STREQ(c.out, buf) << c.x;
    }
    // Values without digits end instead of scaling for ever.
    float_image(HUGE_VAL, buf);
    EXPECT_STREQ("Inf", buf);
    float_image(-HUGE_VAL, buf);
    EXPECT_STREQ("-Inf", buf);
    float_image(NAN, buf);
    EXPECT_STREQ("NaN", buf);
    fixed_image(NAN, 2, buf);
    EXPECT_STREQ("NaN", buf);
    // A literal that rounds to ten is written with the next exponent.
    float_image(9.9999999999999999999999, buf);
    EXPECT_STREQ("1.0E+1", buf);
}

TEST(StrColumns, PadSubstrAndFormats)
{
    char buf[128];
    // The width is exact: shorter text is filled up and longer text is cut.
    PAD("abc", '.', 5, buf);
    EXPECT_STREQ("abc..", buf);
    PAD("abcdef", '.', 3, buf);
    EXPECT_STREQ("abc", buf);
    PAD("abc", '.', 0, buf);
    EXPECT_STREQ("", buf);
    // Positions count from 1, so start 2 and length 3 give "bcd". A length past the end is
    // shortened, and a start past the end gives an empty string.
    SUBSTR("abcdef", 2, 3, buf);
    EXPECT_STREQ("bcd", buf);
    SUBSTR("abcdef", 5, 10, buf);
    EXPECT_STREQ("ef", buf);
    SUBSTR("abc", 9, 2, buf);
    EXPECT_STREQ("", buf);

    EXPECT_EQ(5, str_fmt_s("  ab \t  cd  ", buf, 1));
    EXPECT_STREQ("AB CD", buf);
    EXPECT_EQ(4, str_fmt_s_1("a\tb ", buf, 0));
    EXPECT_STREQ("a b ", buf);
    // The expected text pins down which blanks go: those around the opening parenthesis vanish,
    // the one before the closing parenthesis stays. Flags 1, 0 uppercase the text and drop the
    // dollar sign, while 0, 1 leave both alone.
    str_fmt_type(" array ( 1 .. n ) of $int ", buf, 1, 0);
    EXPECT_STREQ("ARRAY(1 .. N )OFINT", buf);
    str_fmt_type("a$b", buf, 0, 1);
    EXPECT_STREQ("a$b", buf);
    // Only the first word is uppercased and the gap after it reduced to one blank. The later
    // double blank stays.
    str_fmt_begin("  abc   def  g", buf);
    EXPECT_STREQ("ABC def  g", buf);
}

TEST(StrSplit, SplitStrAndSplitStr2)
{
    char a[64], b[64];
    EXPECT_EQ(1, split_str("key=value=x", "=", a, b));
    EXPECT_STREQ("key", a);
    EXPECT_STREQ("value=x", b);
    EXPECT_EQ(0, split_str("novalue", "=", a, b));
    EXPECT_STREQ("", a);
    EXPECT_STREQ("novalue", b);
    // Unlike split_str, the second argument is a set of characters, and the separator stays at the
    // head of the rest. When nothing matches, the whole text lands in the first output, not the
    // second.
    EXPECT_EQ(1, split_str2("abc;def", ",;", a, b));
    EXPECT_STREQ("abc", a);
    EXPECT_STREQ(";def", b);
    EXPECT_EQ(0, split_str2("abc", ",", a, b));
    EXPECT_STREQ("abc", a);
    EXPECT_STREQ("", b);
}

TEST(StrSplit, RevSplitAndCoupe)
{
    char h[128], t[128];
    EXPECT_EQ(1, rev_split_str("short", " ", "", 10, 0, h, t));
    EXPECT_STREQ("short", h);
    EXPECT_STREQ("", t);
    // The cut falls at the last separator within the limit. One from the second argument starts
    // the tail, while one from the third, as in the next call, ends the head.
    EXPECT_EQ(1, rev_split_str("aaa bbb ccc", " ", "", 8, 0, h, t));
    EXPECT_STREQ("aaa bbb", h);
    EXPECT_STREQ(" ccc", t);
    EXPECT_EQ(1, rev_split_str("aaa,bbb,ccc", "", ",", 6, 0, h, t));
    EXPECT_STREQ("aaa,", h);
    EXPECT_STREQ("bbb,ccc", t);
    EXPECT_EQ(0, rev_split_str("aaaaaaaaaa", " ", "", 4, 0, h, t));
    EXPECT_STREQ("", h);
    EXPECT_STREQ("aaaaaaaaaa", t);
    // A long Ada string is cut inside itself and reopened with "&".
    EXPECT_EQ(1, rev_split_str("\"abcdefghijkl\" & y", " ", "", 10, 0, h, t));
    // The head takes ten characters of input and then a closing quote, so it is 11 long for a
    // limit of 10. Output buffers need room for that.
    EXPECT_STREQ("\"abcdefghi\"", h);
    EXPECT_STREQ("&\"jkl\" & y", t);

    EXPECT_EQ(0, coupe_str("abc", " ", "", 10, 0, h, t));
    EXPECT_STREQ("abc", h);
    // Where rev_split_str would refuse, coupe_str cuts at the limit and returns 1. Its 0 means
    // that no word was broken, even if the text was split at a blank.
    EXPECT_EQ(1, coupe_str("abcdefghij", " ", "", 4, 0, h, t));
    EXPECT_STREQ("abcd", h);
    EXPECT_STREQ("efghij", t);
    EXPECT_EQ(0, coupe_str("ab cd ef", " ", "", 6, 0, h, t));
    EXPECT_STREQ("ab cd", h);
}

TEST(StrSplit, NomvarAndElement)
{
    char n[128], r[128];
    // The counter is shared by the whole process, so only its change counts: valid splits leave it
    // alone, and the mismatched and the unclosed bracket add one each.
    const int before = err_nb_erreur();
    EXPECT_EQ(1, split_nomvar(" a(1,2).b , c ", ",", n, r, 0));
    EXPECT_STREQ("a(1,2).b ", n);
    EXPECT_STREQ(" c", r);
    EXPECT_EQ(1, split_nomvar("x'first,y", ",", n, r, 0));
    EXPECT_STREQ("x'first", n);
    EXPECT_EQ(1, split_nomvar("\"a,b\",c", ",", n, r, 3));
    EXPECT_STREQ("\"a,b\"", n);
    EXPECT_STREQ("c", r);
    EXPECT_EQ(before, err_nb_erreur());
    EXPECT_EQ(0, split_nomvar("a(b]", ",", n, r, 0));
    EXPECT_EQ(0, split_nomvar("a(b", ",", n, r, 0));
    EXPECT_EQ(before + 2, err_nb_erreur());

    // Elements count from 1, and commas inside nested parentheses do not separate. An empty
    // element is a success with empty text, and text without brackets is returned trimmed whatever
    // n is.
    const struct
    {
        const char* in;
        int n;
        int result;
        const char* out;
    } cases[] = {
        {"[a, b(1,2), c]", 2, 1, "b(1,2)"},
        {"[a, b]", 1, 1, "a"},
        {"[,x]", 1, 1, ""},
        {"[a,]", 2, 1, ""},
        {" plain ", 3, 1, "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, element(c.in, c.n, n, 0)) << c.in;
        EXPECT_STREQ(c.out, n) << c.in;
    }
    const int e = err_nb_erreur();
    EXPECT_EQ(0, element("[a, b]", 3, n, 0));
    EXPECT_EQ(e + 1, err_nb_erreur());
}

TEST(StrSplit, WordsAndComments)
{
    char w[64], r[64];
    split_word("  abc_1$ (x)", w, r);
    EXPECT_STREQ("ABC_1$", w);
    EXPECT_STREQ("(x)", r);
    split_word("(x)", w, r);
    EXPECT_STREQ("", w);
    EXPECT_STREQ("(x)", r);
    // The dot and the quotes belong to the word here, and even the quoted letter is uppercased.
    split_word2(".ab\"c\" rest", w, r);
    EXPECT_STREQ(".AB\"C\"", w);
    EXPECT_STREQ("rest", r);

    EXPECT_EQ(1, split_comment("x := \"--\"; -- note", "--", w, r, 0));
    EXPECT_STREQ("x := \"--\"; ", w);
    EXPECT_STREQ(" note", r);
    EXPECT_EQ(1, split_comment("c := '-'; -- z", "--", w, r, 0));
    EXPECT_STREQ("c := '-'; ", w);
    EXPECT_EQ(0, split_comment("no comment", "--", w, r, 0));
    EXPECT_STREQ("no comment", w);
    EXPECT_STREQ("", r);
}

TEST(StrSplitDeath, EmptyCommentMarkerIsInternalError)
{
    char w[16], r[16];
    EXPECT_EXIT(split_comment("a", "", w, r, 0), ::testing::ExitedWithCode(9), "ERRINTFCT");
}

TEST(StrCopy, ConcatenationIsBounded)
{
    // The 16 spare bytes hold the four extra characters if the bound fails, so the error shows as
    // a wrong length and not as a write outside the array.
    static char big[STR_MAX_WORK + 16];
    std::memset(big, 'a', STR_MAX_WORK);
    big[STR_MAX_WORK] = 0;
    xstrcat(big, "more", nullptr);
    EXPECT_EQ(size_t(STR_MAX_WORK), std::strlen(big));

    char buf[64] = "ab";
    xstrcat(buf, "cd", "ef", nullptr);
    EXPECT_STREQ("abcdef", buf);
    xstrcpy(buf, "x", "y", nullptr);
    EXPECT_STREQ("xy", buf);

    // The caller owns the new string and releases it with X__free. The closing nullptr ends the
    // argument list.
    char* d = xstrdup("one", "-", "two", nullptr);
    EXPECT_STREQ("one-two", d);
    X__free(d);
}

TEST(StrCopyDeath, DestinationAmongSourcesIsInternalError)
{
    char buf[32] = "a";
    // The call runs in a child process, so its exit leaves this test and buf untouched for the
    // checks below.
    EXPECT_EXIT(xstrcat(buf, "b", buf, nullptr), ::testing::ExitedWithCode(9), "xstrcat");
    EXPECT_EXIT(xstrcat(nullptr, "b", nullptr), ::testing::ExitedWithCode(9), "xstrcat \\(2\\)");
    EXPECT_EXIT(xstrcpy(buf, buf, nullptr), ::testing::ExitedWithCode(9), "xstrcpy");
}

TEST(StrCopy, WholeWordExchange)
{
    // Underscores count as part of a word, so x_a and a_x are left alone. Replaced text is not
    // scanned again, otherwise turning "v" into "v v" would never end.
    const struct
    {
        const char* in;
        const char* old_word;
        const char* new_word;
        const char* out;
    } cases[] = {
        {"a ab a", "a", "xyz", "xyz ab xyz"},
        {"x_a a_x a", "a", "b", "x_a a_x b"},
        {"aa", "a", "aa", "aa"},
        {"v", "v", "v v", "v v"},
    };
    for (const auto& c : cases) {
        char buf[64];
        std::strcpy(buf, c.in);
        str_echange(buf, c.old_word, c.new_word);
        EXPECT_STREQ(c.out, buf) << c.in;
    }
}

TEST(StrBuffer, GrowableBuffer)
{
    S_STRING_DYN_STATIC* b = alloc_string_dyn_static(nullptr, 10);
    ASSERT_NE(nullptr, b);
    // Small requests are raised to 8192, and 8191 still fits without growth. A request for 9000
    // reserves 100 more, giving 9100.
    EXPECT_EQ(8192, b->size);
    EXPECT_EQ(b, alloc_string_dyn_static(b, 8191));
    EXPECT_EQ(8192, b->size);
    // The result is dropped and b is used again, so growing must leave the structure itself at the
    // same address.
    alloc_string_dyn_static(b, 9000);
    EXPECT_EQ(9100, b->size);
    free_string_dyn_static(&b);
    EXPECT_EQ(nullptr, b);
    // The first call cleared the pointer, so a second one must accept null.
    free_string_dyn_static(&b);
}
