// Numeric literal values: decimal, based and test-script forms, big
// integers, and the literals that have no meaning (a negative exponent on
// an integer, a digit outside its base).
#include <gtest/gtest.h>

#include <cstring>

#include "litval.h"
#include "mfmath.h"
#include "syntax_helpers.h"

using namespace syntax_test;

namespace {

// Turns literal text into a node, passes it to the expansion routine that fits its token and
// compares the node's nature and value with a table. The routines fill in the node they are given.
// Integers are compared as decimal text, so values beyond a machine integer can be listed; reals
// are compared as images of the result and of a value built by real_of. The table loops that check
// reports clear them before each row, since the expected count is per literal.
class Literals : public ::testing::Test {
protected:
    void SetUp() override { init_front(); }
    void TearDown() override { FE_set_err_drv(nullptr); }
};

// The last argument is the length of the text as written, with underscores, base marks and
// exponent included.
NODE* literal(const char* text, int token)
{
    return alloc_node(symbol(text), token, nullptr, 1, 1, 0, (int)std::strlen(text));
}

std::string int_image(const NODE* n)
{
    char buf[PINT_IMAGE_MAX];
    pint_image(&n->V.v_int_value.value, 1, 168, buf);
    return buf;
}

// m * 10 ** p as a real.
t_priv_real real_of(long m, int p)
{
    t_priv_int i;
    // The mantissa goes through an int, so it must fit one; large or tiny values are expressed
    // through the power instead, as with 1 and 59.
    int_to_pint(&i, (int)m);
    t_priv_real r;
    pint_to_preal(&r, &i);
    mult_power_10(&r, p);
    return r;
}

// A row with a nonzero report count still has its value checked, so the result after a faulty
// literal is fixed too.
struct IntCase {
    const char* text;
    int token;
    const char* value;
    int reports;
};

TEST_F(Literals, Integers)
{
    // The exponent of a based literal is a power of its base: 2#1010#E2 is 10 * 4 = 40. Inside the
    // marks E is a digit, so 16#E# is 14. A digit outside the base still counts with its own
    // value: 2#102# gives 4 + 0 + 2 = 6.
    const IntCase cases[] = {
        {"0", TK_DECIMAL, "0", 0},
        {"1_000", TK_DECIMAL, "1000", 0},
        {"1E3", TK_DECIMAL, "1000", 0},
        {"1e3", TK_DECIMAL, "1000", 0},
        {"1E+3", TK_DECIMAL, "1000", 0},
        {"10_000_000_000_000_000_000_000", TK_DECIMAL, "10000000000000000000000", 0},
        {"7", TK_DECIMAL, "7", 0},
        {"0_0_7", TK_DECIMAL, "7", 0},
        {"2147483647", TK_DECIMAL, "2147483647", 0},
        {"2_147_483_648", TK_DECIMAL, "2147483648", 0},
        {"99999999999", TK_DECIMAL, "99999999999", 0},
        {"12E0", TK_DECIMAL, "12", 0},
        {"16#FF#", TK_BASED, "255", 0},
        {"16#ff#", TK_BASED, "255", 0},
        {"16:FF:", TK_BASED, "255", 0},
        {"2#1010#E2", TK_BASED, "40", 0},
        {"2#1#E10", TK_BASED, "1024", 0},
        {"16#E#", TK_BASED, "14", 0},
        {"8#7_7#", TK_BASED, "63", 0},
        // No meaning: reported, value as computed.
        {"1E-2", TK_DECIMAL, "1", 1},
        {"2#1#E-1", TK_BASED, "1", 1},
        {"16#G#", TK_BASED, "16", 1},
        {"8#8#", TK_BASED, "8", 1},
        {"2#102#", TK_BASED, "6", 1},
    };
    for (const IntCase& c : cases) {
        reports().clear();
        NODE* n = literal(c.text, c.token);
        NODE* r = c.token == TK_DECIMAL ? expand_numeric(n) : expand_based_numeric(n);
        EXPECT_EQ(r, n);
        EXPECT_EQ(n->nature, N_INT_VALUE) << c.text;
        EXPECT_EQ(int_image(n), c.value) << c.text;
        EXPECT_EQ((int)reports().size(), c.reports) << c.text;
        // Expansion leaves the name as the source spelled it, underscores and case included.
        EXPECT_STREQ(name(n->name), c.text);
    }
}

std::string real_image(const t_priv_real& r)
{
    char buf[PREAL_IMAGE_MAX];
    preal_image(&r, buf, 30);
    return buf;
}

// The expected value is mantissa * 10 ** power, whatever the base of the literal.
struct RealCase {
    const char* text;
    int token;
    long mantissa;
    int power;
};

TEST_F(Literals, Reals)
{
    // 16#F.8# is 15 + 8/16 = 15.5, hence 155 and -1. 2#1.1#E-1 is 1.5 / 2 = 0.75, hence 75 and -2.
    const RealCase cases[] = {
        {"1.0", TK_DECIMAL, 1, 0},
        {"12.5E-1", TK_DECIMAL, 125, -2},
        {"1.5e2", TK_DECIMAL, 150, 0},
        {"1.5E-10", TK_DECIMAL, 15, -11},
        {"3.141_5", TK_DECIMAL, 31415, -4},
        {"16#F.8#", TK_BASED, 155, -1},
        {"2:1.1:E1", TK_BASED, 3, 0},
        {"2#1.1#E-1", TK_BASED, 75, -2},
        {"0.000_000_000_000_000_000_000_000_000_000_000_000_000_000_000_000_012_5",
         TK_DECIMAL, 125, -52},
        {"100000000000000000000000000000000000000000000000000000000000.0",
         TK_DECIMAL, 1, 59},
    };
    for (const RealCase& c : cases) {
        reports().clear();
        NODE* n = literal(c.text, c.token);
        c.token == TK_DECIMAL ? expand_numeric(n) : expand_based_numeric(n);
        ASSERT_EQ(n->nature, N_FLOAT_VALUE) << c.text;
        t_priv_real want = real_of(c.mantissa, c.power);
        EXPECT_EQ(real_image(n->V.v_float_value.value), real_image(want)) << c.text;
        // A negative exponent is reported on an integer but must pass silently on a real.
        EXPECT_TRUE(reports().empty()) << c.text;
    }
}

TEST_F(Literals, HugeExponentDoesNotWrap)
{
    // The exponent exceeds a 32-bit integer. The node must still become an integer value, with
    // exactly one overflow report; the value itself is not compared.
    NODE* n = literal("1E99999999999999", TK_DECIMAL);
    expand_numeric(n);
    EXPECT_EQ(n->nature, N_INT_VALUE);
    EXPECT_EQ(count(INTOVERFLOW), 1);
}

TEST_F(Literals, TestScriptForms)
{
    struct Case {
        const char* text;
        int token;
        const char* value;
        const char* name;
    };
    // The closing letter is a suffix and not a digit, so 101B is binary 101, or 5, and 1a_fh is
    // 256 + 160 + 15 = 431.
    const Case cases[] = {
        {"101B", TK_VELKA_BIN, "5", "2#101#"},
        {"1_01b", TK_VELKA_BIN, "5", "2#1_01#"},
        {"0FFH", TK_VELKA_HEX, "255", "16#0FF#"},
        {"1a_fh", TK_VELKA_HEX, "431", "16#1a_f#"},
    };
    for (const Case& c : cases) {
        NODE* n = literal(c.text, c.token);
        c.token == TK_VELKA_BIN ? expand_velka_bin_numeric(n) : expand_velka_hex_numeric(n);
        EXPECT_EQ(n->nature, N_INT_VALUE);
        EXPECT_EQ(int_image(n), c.value) << c.text;
        // Unlike the other forms, these are renamed to the equivalent based literal, with
        // underscores and letter case kept and the suffix dropped.
        EXPECT_STREQ(name(n->name), c.name);
    }
}

}  // namespace
