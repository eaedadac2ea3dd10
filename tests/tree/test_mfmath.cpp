// Multi-precision integers and reals: arithmetic tables with the 168-bit
// boundaries, Ada division semantics, powers, conversions and printing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "mfmath.h"
#include "systm.h"

namespace {

// Written by record_driver and read through count(). The tests clear it right before the operation
// under test, so that reports from building the operands do not count.
std::vector<fe_t_erreur> g_reports;

void record_driver(t_level_err, fe_t_erreur code, IDENT*, int, int, void*)
{
    g_reports.push_back(code);
}

// Reports are recorded for the length of one test. TearDown puts the default driver back because
// the driver is shared by the whole process, and other tests rely on the default output.
class MathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_reports.clear();
        FE_set_err_drv(record_driver);
    }
    void TearDown() override { FE_set_err_drv(nullptr); }
    int count(fe_t_erreur c) const
    {
        int n = 0;
        // The comparison gives 0 or 1, so n grows by one for each matching code.
        for (fe_t_erreur r : g_reports)
            n += r == c;
        return n;
    }
};

// Values have 168 bits in two's complement, from -2^167 to 2^167 - 1. P167 is therefore one above
// the largest value, and only its negative can be held.
const char* P167 = "187072209578355573530071658587684226515959365500928";     // 2^167
const char* P167M1 = "187072209578355573530071658587684226515959365500927";   // 2^167 - 1
const char* P160 = "1461501637330902918203684832716283019655932542976";       // 2^160

// A signed decimal text as a value (str_to_pint reads no sign).
t_priv_int I(const std::string& s)
{
    t_priv_int v;
    bool neg = !s.empty() && s[0] == '-';
    std::string digits = neg ? s.substr(1) : s;
    // The digits of 2^167 do not fit as a positive value, so they cannot go through str_to_pint
    // and then be negated. Setting bit 167 alone gives -2^167 directly, with or without a sign in
    // the text.
    if (digits == P167) {
        // -2^167 is only reachable from its negative side
        pint_2_n(&v, 167);
        return v;
    }
    str_to_pint(&v, digits.c_str());
    // Negation is a subtraction from zero, with v as both operand and result.
    if (neg)
        sub_pints(&v, &priv_int_zero, &v);
    return v;
}

// Kind 1 asks for signed decimal. pint_image is not told the size of the buffer, so it must have
// PINT_IMAGE_MAX bytes.
std::string D(const t_priv_int& v)
{
    char buf[PINT_IMAGE_MAX];
    pint_image(&v, 1, 0, buf);
    return buf;
}

std::string neg(const char* s) { return std::string("-") + s; }

TEST_F(MathTest, ConstantsAndLayout)
{
    EXPECT_EQ("0", D(priv_int_zero));
    EXPECT_EQ("9", D(priv_int_neuf));
    t_priv_int m1 = I("-1");
    // 21 bytes make the 168 bits, and -1 has every one of them set.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(0xFF, m1.b[i]);
    t_priv_int p = I(P160);
    // 160 is 20 times 8, so 2^160 is the lowest bit of the top byte, and that byte is b[0].
    EXPECT_EQ(1, p.b[0]);
    for (int i = 1; i < 21; ++i)
        EXPECT_EQ(0, p.b[i]);
    EXPECT_EQ(P160, D(p));
    EXPECT_EQ(49u, std::string(P160).size());
    t_priv_int low;
    int_to_pint(&low, 0x0102);
    // The other bytes run the opposite way, from the lowest upward: 0x0102 puts 0x02 in b[1] and
    // 0x01 in b[2]. Code that walks the bytes must treat b[0] apart.
    EXPECT_EQ(0x02, low.b[1]);
    EXPECT_EQ(0x01, low.b[2]);
}

// QUO and REM_DIV both call div_pints and differ in which of its two results is checked.
enum Op { ADD, SUB, MUL, MULI, QUO, REM_DIV, REM, MOD };

// overflows and divzeros are the exact numbers of INTOVERFLOW and DIVBYZERO reports expected, so a
// missing report and a repeated one both fail.
struct IntCase {
    Op op;
    std::string a, b, expect;
    int overflows, divzeros;
};

TEST_F(MathTest, IntegerTable)
{
    // An overflow is reported and the result wraps: 2^167 - 1 plus 1 gives -2^167. Division
    // truncates, so -7 / 2 is -3 with remainder -1, while mod takes the sign of the divisor and
    // gives 1. For -2^167 and 3, rem is -2 and mod is -2 + 3 = 1. Division by zero yields 0.
    const IntCase cases[] = {
        {ADD, P167M1, "1", neg(P167), 1, 0},
        {ADD, "-1", "1", "0", 0, 0},
        {ADD, neg(P167), "-1", P167M1, 1, 0},
        {ADD, neg(P167), P167M1, "-1", 0, 0},
        {SUB, neg(P167), "1", P167M1, 1, 0},
        {SUB, "0", P167M1, neg(P167M1), 0, 0},
        {SUB, "-1", P167M1, neg(P167), 0, 0},
        {SUB, "0", neg(P167), neg(P167), 1, 0},
        {MUL, "9671406556917033397649408", "9671406556917033397649408",   // 2^83 * 2^83
         "93536104789177786765035829293842113257979682750464", 0, 0},
        {MUL, "19342813113834066795298816", "9671406556917033397649408",  // 2^84 * 2^83
         neg(P167), 1, 0},
        {MUL, "-7", "6", "-42", 0, 0},
        {MUL, "-7", "-6", "42", 0, 0},
        {MUL, "0", neg(P167), "0", 0, 0},
        {MULI, "-93536104789177786765035829293842113257979682750464", "2", neg(P167), 0, 0},
        {MULI, "93536104789177786765035829293842113257979682750464", "2", neg(P167), 1, 0},
        {MULI, "12", "-3", "-36", 0, 0},
        // Ada "/": truncation toward zero
        {QUO, "-7", "2", "-3", 0, 0},
        {QUO, "7", "-2", "-3", 0, 0},
        {QUO, "-7", "-2", "3", 0, 0},
        {QUO, "7", "2", "3", 0, 0},
        {QUO, "0", "5", "0", 0, 0},
        {QUO, "5", "0", "0", 0, 1},
        {QUO, neg(P167), "1", neg(P167), 0, 0},
        {QUO, neg(P167), "-1", neg(P167), 1, 0},
        {QUO, P167M1, P167M1, "1", 0, 0},
        {QUO, P167M1, "1000000000000000000000000", "187072209578355573530071658", 0, 0},
        // remainder of the division: sign of the dividend
        {REM_DIV, "-7", "2", "-1", 0, 0},
        {REM_DIV, "7", "-2", "1", 0, 0},
        {REM_DIV, "5", "0", "0", 0, 1},
        {REM, "-7", "2", "-1", 0, 0},
        {REM, "7", "-2", "1", 0, 0},
        {REM, "-7", "-2", "-1", 0, 0},
        {REM, neg(P167), "3", "-2", 0, 0},
        {REM, "4", "0", "0", 0, 1},
        // mod: sign of the divisor
        {MOD, "-7", "2", "1", 0, 0},
        {MOD, "7", "-2", "-1", 0, 0},
        {MOD, "-7", "-2", "-1", 0, 0},
        {MOD, "7", "2", "1", 0, 0},
        {MOD, "6", "-3", "0", 0, 0},
        {MOD, neg(P167), "3", "1", 0, 0},
        {MOD, "4", "0", "0", 0, 1},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.a + " op" + std::to_string(c.op) + " " + c.b);
        t_priv_int a = I(c.a), b = I(c.b), r, q;
        // Cleared after the operands are built, so only the operation's own reports are counted.
        g_reports.clear();
        switch (c.op) {
        case ADD: add_pints(&r, &a, &b); break;
        case SUB: sub_pints(&r, &a, &b); break;
        case MUL: mult_pints(&r, &a, &b); break;
        // This call takes a machine integer, so the operand text in the table must fit an int.
        case MULI: mult_pint_and_int(&r, &a, std::stoi(c.b)); break;
        case QUO: div_pints(&r, &a, &b, &q); break;
        // The outputs are swapped compared with QUO: the quotient goes to q, and r receives the
        // remainder that is checked.
        case REM_DIV: div_pints(&q, &a, &b, &r); break;
        case REM: rem_pints(&r, &a, &b); break;
        case MOD: mod_pints(&r, &a, &b); break;
        }
        EXPECT_EQ(c.expect, D(r));
        EXPECT_EQ(c.overflows, count(INTOVERFLOW));
        EXPECT_EQ(c.divzeros, count(DIVBYZERO));
    }
}

TEST_F(MathTest, ResultMayAliasOperands)
{
    t_priv_int a = I("-7"), b = I("2");
    // Both operands have to be read before either result is stored: a receives the quotient -3 and
    // b the remainder -1.
    div_pints(&a, &a, &b, &b);     // q and r over the operands
    EXPECT_EQ("-3", D(a));
    EXPECT_EQ("-1", D(b));
    t_priv_int x = I("5");
    add_pints(&x, &x, &x);
    // 5 + 5 is 10 and 10 * 10 is 100, with one variable as both operands and the result.
    mult_pints(&x, &x, &x);
    EXPECT_EQ("100", D(x));
}

struct PowCase {
    std::string base;
    int n;
    std::string expect;   // "" when only the report is checked
    int overflows;
};

TEST_F(MathTest, PowersBySquaring)
{
    // 10^50 lies below 2^167, about 1.87 * 10^50, and 10^51 does not. A negative exponent gives 1
    // here. The exponents around 10^9 check that odd and even are kept apart for -1 and that an
    // overflow is reported once and not per product.
    const PowCase cases[] = {
        {"10", 0, "1", 0},
        {"10", -3, "1", 0},
        {"10", 50, "100000000000000000000000000000000000000000000000000", 0},
        {"10", 51, "", 1},
        {"2", 166, "93536104789177786765035829293842113257979682750464", 0},
        {"2", 167, neg(P167), 1},
        {"-2", 3, "-8", 0},
        {"0", 7, "0", 0},
        {"-1", 1000000001, "-1", 0},
        {"1", 2147483647, "1", 0},
        {"2", 1000000000, "", 1},
        {"3", 2147483647, "", 1},
    };
    for (const PowCase& c : cases) {
        SCOPED_TRACE(c.base + " ** " + std::to_string(c.n));
        t_priv_int a = I(c.base), r;
        g_reports.clear();
        auto t0 = std::chrono::steady_clock::now();
        expon_pint_exp_int(&r, &a, c.n);
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - t0).count();
        // Multiplying one by one would take up to two billion products; squaring needs about 31
        // steps for a 31-bit exponent. The limit separates the two.
        EXPECT_LT(ms, 1000);
        if (!c.expect.empty()) {
            EXPECT_EQ(c.expect, D(r));
        }
        EXPECT_EQ(c.overflows, count(INTOVERFLOW));
        // Compares the total with the overflow count, so a report with any other code fails too.
        EXPECT_EQ((size_t)c.overflows, g_reports.size());
    }
    // exponent given as a 168-bit value
    t_priv_int two = I("2"), ten = I("10"), r;
    g_reports.clear();
    expon_pint_exp_pint(&r, &two, &ten);
    EXPECT_EQ("1024", D(r));
    EXPECT_TRUE(g_reports.empty());
}

TEST_F(MathTest, HugeIntegerLiteralReportsOnce)
{
    t_priv_int r;
    // Scaling by ten overflows again and again for such an exponent; the literal must still give a
    // single report.
    str_to_pint(&r, "1E999999999");
    EXPECT_EQ(1, count(INTOVERFLOW));
    g_reports.clear();
    // Underscores are skipped and the exponent is applied: 1000 * 10^3.
    str_to_pint(&r, "1_000E3");
    EXPECT_EQ("1000000", D(r));
    str_to_pint(&r, "99999999999999999999999999999999999999999999999999999999999");
    EXPECT_EQ(1, count(INTOVERFLOW));
    g_reports.clear();
    // Upper and lower case digits mix, the underscore is skipped and the final h is accepted: FFFF
    // is 65535.
    str_to_hexa_pint(&r, "ff_FFh");
    EXPECT_EQ("65535", D(r));
    // Reading stops at the first character that cannot belong to the number, and an H makes the
    // digits before it hexadecimal: 0FFH is 255.
    EXPECT_EQ(255, str_to_int("0FFH rest"));
    EXPECT_EQ(123, str_to_int("123x"));
    EXPECT_EQ(42, str_to_int("42 99"));
    EXPECT_TRUE(g_reports.empty());
}

TEST_F(MathTest, ToMachineInt)
{
    // The accepted range is symmetric: -2147483648 is refused although an int can hold it.
    struct { std::string v; int expect; int of; } cases[] = {
        {"2147483647", 2147483647, 0},
        {"-2147483647", -2147483647, 0},
        {"-2147483648", 0, 1},
        {"2147483648", 0, 1},
        {P167M1, 0, 1},
        {"0", 0, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.v);
        t_priv_int a = I(c.v);
        g_reports.clear();
        // 77 is none of the expected values, so the test shows that out is written on overflow as
        // well, with 0.
        int out = 77;
        pint_to_int(&out, &a);
        EXPECT_EQ(c.expect, out);
        EXPECT_EQ(c.of, count(INTOVERFLOW));
    }
    t_priv_int big = I(neg(P167M1));
    int out = 0;
    // This variant signals a value that does not fit by returning 0, yet it still stores a number
    // with the right sign.
    EXPECT_EQ(0, pint_to_int_ss_over(&out, &big));
    EXPECT_EQ(-2147483647, out);
}

TEST_F(MathTest, Comparison)
{
    EXPECT_EQ(-1, cmp_pints(&priv_int_zero, &priv_int_un));
    t_priv_int lo = I(neg(P167)), hi = I(P167M1), m1 = I("-1");
    EXPECT_EQ(-1, cmp_pints(&lo, &hi));
    EXPECT_EQ(1, cmp_pints(&hi, &lo));
    EXPECT_EQ(-1, cmp_pints(&m1, &priv_int_zero));
    EXPECT_EQ(0, cmp_pints(&hi, &hi));
    // A plain byte comparison from the front would get this wrong: b[1] is 0 for 256 and 255 for
    // 255, and only b[2] shows that 256 is larger.
    t_priv_int a = I("256"), b = I("255");
    EXPECT_EQ(1, cmp_pints(&a, &b));
}

TEST_F(MathTest, Images)
{
    // Kind 0 is hexadecimal, 2 is binary, and 1, 3 and 6 are decimal here. Hexadecimal gets a
    // leading 0 when its first digit is a letter: FF becomes 0FFH. With 0 bits the length follows
    // the value, and 255 takes a further zero byte, since 0FFH is already the image of -1.
    struct { std::string v; int kind, bits; const char* expect; } cases[] = {
        {"255", 0, 8, "0FFH"},
        {"255", 0, 0, "00FFH"},
        {"-1", 0, 0, "0FFH"},
        {"-42", 1, 0, "-42"},
        {"0", 1, 0, "0"},
        {"0", 0, 0, "00H"},
        {"4660", 0, 16, "1234H"},
        {"4660", 0, -16, "1234H"},
        {"5", 2, 8, "00000101B"},
        {"-2", 2, 0, "1111111111111110B"},
        {neg(P167), 3, 0, "-187072209578355573530071658587684226515959365500928"},
        {P167M1, 6, 0, P167M1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.v);
        t_priv_int a = I(c.v);
        char buf[PINT_IMAGE_MAX];
        pint_image(&a, c.kind, c.bits, buf);
        EXPECT_STREQ(c.expect, buf);
    }
    t_priv_int a = I("1");
    char buf[PINT_IMAGE_MAX];
    g_reports.clear();
    // 200 bits is more than a value has, hence the report. 168 bits below is the widest request
    // and gives 42 hexadecimal digits.
    pint_image(&a, 0, 200, buf);
    EXPECT_EQ(1, count(INTOVERFLOW));
    pint_image(&a, 0, 168, buf);
    EXPECT_EQ(std::string(41, '0') + "1H", buf);
}

TEST_F(MathTest, BitOperations)
{
    t_priv_int a = I("12"), b = I("10"), r;
    // 12 is 1100 and 10 is 1010 in binary, so and gives 1000, or gives 1110 and xor gives 0110.
    andbit_pint(&r, &a, &b);
    EXPECT_EQ("8", D(r));
    orbit_pint(&r, &a, &b);
    EXPECT_EQ("14", D(r));
    xorbit_pint(&r, &a, &b);
    EXPECT_EQ("6", D(r));
    invbit_pint(&r, &priv_int_zero);
    EXPECT_EQ("-1", D(r));
    t_priv_int s = I("4");
    left_shift_pint(&r, &a, &s);
    EXPECT_EQ("192", D(r));
    // r is both operand and result; shifting 192 right by 4 brings back 12.
    right_shift_pint(&r, &r, &s);
    EXPECT_EQ("12", D(r));
    t_priv_int ms = I("-1");
    // A negative shift count gives 0 and does not shift the other way.
    left_shift_pint(&r, &a, &ms);
    EXPECT_EQ("0", D(r));
    EXPECT_EQ(1, pint_size_control(&priv_int_un, 8));
    t_priv_int v = I("200");
    EXPECT_EQ(0, pint_size_control(&v, 7));
    // 200 has bit 7 set, so read as a signed 8-bit value it is 200 - 256 = -56. Clearing the bits
    // above the eighth then restores 200.
    pint_extend_bit_signe(&v, 8);
    EXPECT_EQ("-56", D(v));
    pint_raz_bit_signe(&v, 8);
    EXPECT_EQ("200", D(v));
    // This is the logical not, 0 to 1, unlike invbit_pint above, which turns 0 into -1.
    not_pint(&r, &priv_int_zero);
    EXPECT_EQ("1", D(r));
    g_reports.clear();
    t_priv_int keep = I("5");
    // Bit 168 does not exist. The call reports it and leaves the target as it was.
    pint_2_n(&keep, 168);
    EXPECT_EQ("5", D(keep));
    EXPECT_EQ(1, count(INTOVERFLOW));
}

TEST_F(MathTest, EuclidMisuseIsFatal)
{
    // The recording driver prints nothing, and the death test needs the line that the default
    // driver writes.
    FE_set_err_drv(nullptr);
    t_priv_int a = I("10"), r;
    int rem = 0;
    EXPECT_EXIT(div_euclid_pints(&r, &a, 0, &rem), ::testing::ExitedWithCode(1),
                "FE_Fatale-TRFSTRINT \\[--:0/0\\] Internal error in gfmath div_euclid_pint");
    // The fatal call ended only the child process, so the test continues here: 10 = 3 * 3 + 1.
    div_euclid_pints(&r, &a, 3, &rem);
    EXPECT_EQ("3", D(r));
    EXPECT_EQ(1, rem);
}

// ---------------------------------------------------------------- reals

// A signed real text (str_to_preal reads no sign).
t_priv_real Rl(const char* text)
{
    t_priv_real r;
    bool neg = text[0] == '-';
    str_to_preal(&r, neg ? text + 1 : text);
    if (neg)
        sub_preals(&r, &priv_real_zero, &r);
    return r;
}

// 19 digits is the most preal_image gives; a larger request is cut to that, as a test below shows
// with 40.
std::string Img(const t_priv_real& r, int digits = 19)
{
    char buf[PREAL_IMAGE_MAX];
    preal_image(&r, buf, digits);
    return buf;
}

enum ROp { RADD, RSUB, RMUL, RDIV };

TEST_F(MathTest, RealTable)
{
    // Images have the form 0.dddEn with a first digit other than 0, so 6 / 3 prints as 0.2E1.
    // Extra digits are cut and not rounded: 2 / 3 with five digits is 0.66666. Dividing by zero
    // gives 0.0 and one report.
    struct { ROp op; const char* a; const char* b; int digits; const char* expect; int dz; } cases[] = {
        {RDIV, "1", "3", 19, "0.3333333333333333333", 0},
        {RDIV, "2", "3", 5, "0.66666", 0},
        {RDIV, "6", "3", 19, "0.2E1", 0},
        {RDIV, "1", "8", 19, "0.125", 0},
        {RDIV, "-1", "4", 19, "-0.25", 0},
        {RDIV, "1", "0", 19, "0.0", 1},
        {RDIV, "0", "7", 19, "0.0", 0},
        {RMUL, "1.5", "1.5", 19, "0.225E1", 0},
        {RMUL, "-2", "0.5", 19, "-0.1E1", 0},
        {RMUL, "0", "12", 19, "0.0", 0},
        {RADD, "0.1", "0.2", 19, "0.3", 0},
        {RADD, "123", "0", 19, "0.123E3", 0},
        {RADD, "1E30", "1E-30", 19, "0.1E31", 0},
        {RADD, "-5", "5", 19, "0.0", 0},
        {RSUB, "0.3", "0.1", 19, "0.2", 0},
        {RSUB, "1", "3", 19, "-0.2E1", 0},
        {RSUB, "2.5", "0", 19, "0.25E1", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " op" + std::to_string(c.op) + " " + c.b);
        t_priv_real a = Rl(c.a), b = Rl(c.b), r;
        g_reports.clear();
        switch (c.op) {
        case RADD: add_preals(&r, &a, &b); break;
        case RSUB: sub_preals(&r, &a, &b); break;
        case RMUL: mult_preals(&r, &a, &b); break;
        case RDIV: div_preals(&r, &a, &b); break;
        }
        EXPECT_EQ(c.expect, Img(r, c.digits));
        EXPECT_EQ(c.dz, count(DIVBYZERO));
        EXPECT_EQ(0, count(INTOVERFLOW));
    }
}

TEST_F(MathTest, RealPrintingTidiesRuns)
{
    t_priv_real third = Rl("1"), three = Rl("3"), r;
    div_preals(&third, &third, &three);
    mult_preals(&r, &third, &three);                   // 0.999...
    // 1/3 times 3 is a long run of nines, and the printing turns it into 1. The stored value is
    // not changed by that.
    EXPECT_EQ("0.1E1", Img(r));
    t_priv_real mr;
    sub_preals(&mr, &priv_real_zero, &r);
    EXPECT_EQ("-0.1E1", Img(mr));
    EXPECT_EQ("0.3", Img(Rl("0.3")));
    EXPECT_EQ("0.123E3", Img(Rl("123.0")));
    EXPECT_EQ("0.0", Img(priv_real_zero));
    EXPECT_EQ("0.1E-9", Img(Rl("1.0E-10")));
    // Without such a run the digits are simply cut: a sixth digit of 6 does not round the 5 up.
    EXPECT_EQ("0.12345", Img(Rl("0.123456789"), 5));
    EXPECT_EQ("0.3333333333333333333", Img(third, 40));      // digits above 19: 19
    char buf[PFLOAT_IMAGE_MAX];
    t_priv_real half = Rl("0.5");
    // This form has no exponent and keeps the trailing zero: two digits after the point give 0.50.
    pfloat_image(&half, buf, 2);
    EXPECT_STREQ("0.50", buf);
}

TEST_F(MathTest, RealToIntegerAndCompare)
{
    t_priv_int v;
    EXPECT_EQ(1, preal_to_pint(&v, &priv_real_zero));
    EXPECT_EQ("0", D(v));
    t_priv_real x = Rl("2.5");
    EXPECT_EQ(1, preal_to_pint(&v, &x));
    EXPECT_EQ("2", D(v));
    t_priv_real y;
    sub_preals(&y, &priv_real_zero, &x);
    // Conversion goes down to the next integer and not toward zero: -2.5 becomes -3 while 2.5
    // becomes 2. A whole negative such as -4 is left alone.
    EXPECT_EQ(1, preal_to_pint(&v, &y));
    EXPECT_EQ("-3", D(v));
    t_priv_real whole = Rl("-4");
    preal_to_pint(&v, &whole);
    EXPECT_EQ("-4", D(v));
    t_priv_real big = Rl("1.0E49");
    // A return of 0 means no conversion, and the target is then set to zero.
    EXPECT_EQ(0, preal_to_pint(&v, &big));
    EXPECT_EQ("0", D(v));
    t_priv_real e48 = Rl("1.0E47");
    EXPECT_EQ(1, preal_to_pint(&v, &e48));
    EXPECT_EQ("100000000000000000000000000000000000000000000000", D(v));

    t_priv_real a = Rl("1.0E3"), b = Rl("9.0E2");
    // The exponent has to decide before the mantissa: 9.0E2 has the larger leading digit but is
    // the smaller number.
    EXPECT_GT(cmp_preals(&a, &b), 0);
    EXPECT_LT(cmp_preals(&b, &a), 0);
    t_priv_real na, nb;
    sub_preals(&na, &priv_real_zero, &a);
    sub_preals(&nb, &priv_real_zero, &b);
    // For two negatives the order of the magnitudes is reversed: -1000 is below -900.
    EXPECT_LT(cmp_preals(&na, &nb), 0);
    EXPECT_LT(cmp_preals(&na, &priv_real_zero), 0);
    EXPECT_GT(cmp_preals(&priv_real_zero, &na), 0);
    EXPECT_EQ(0, cmp_preals(&priv_real_zero, &priv_real_zero));
    t_priv_real c = Rl("0.25"), d = Rl("0.5");
    // Both have exponent 0, so here the mantissas decide.
    EXPECT_LT(cmp_preals(&c, &d), 0);
    t_priv_int i123 = I("-123");
    t_priv_real r123;
    pint_to_preal(&r123, &i123);
    EXPECT_EQ("-0.123E3", Img(r123));
    EXPECT_EQ(1, r123.negative);
    EXPECT_EQ(3, r123.exponent);
    // The sign is held apart and the exponent 3 stands for 0.123E3. A top byte of 1 shows that the
    // mantissa is scaled up: a plain 123 would leave b[0] at 0.
    EXPECT_EQ(1, r123.mantissa.b[0]);
    t_priv_int z;
    not_preal(&z, &priv_real_zero);
    EXPECT_EQ("1", D(z));
}

TEST_F(MathTest, RealPowersAndExponentOverflow)
{
    t_priv_real two = Rl("2"), r;
    expon_preal_exp_int(&r, &two, 10);
    EXPECT_EQ("0.1024E4", Img(r));
    expon_preal_exp_int(&r, &two, 0);
    EXPECT_EQ("0.1E1", Img(r));
    t_priv_int m2 = I("-2");
    // Real powers take negative exponents: 2 ** -2 is 0.25, whereas the integer version gives 1
    // for any it was tested with.
    expon_preal_exp_pint(&r, &two, &m2);
    EXPECT_EQ("0.25", Img(r));
    expon_preal_neg(&r, &two, &m2);
    EXPECT_EQ("0.25", Img(r));
    // expon_preal_neg is meant for negative exponents; a positive one gives 0.0 without a report.
    expon_preal_neg(&r, &two, &priv_int_deux);
    EXPECT_EQ("0.0", Img(r));
    t_priv_int i4 = I("4");
    expon_pint_neg(&r, &i4, &m2);
    // An integer base with a real result: 4 ** -2 is 0.0625, printed as 0.625E-1.
    EXPECT_EQ("0.625E-1", Img(r));
    EXPECT_TRUE(g_reports.empty());

    // One power is far too large and the other far too small. Both count as an exponent overflow,
    // reported once and within the time limit.
    struct { const char* what; int n; } huge[] = {{"10", 1000000000}, {"0.5", 2147483647}};
    for (auto& h : huge) {
        SCOPED_TRACE(h.what);
        t_priv_real base = Rl(h.what);
        g_reports.clear();
        auto t0 = std::chrono::steady_clock::now();
        expon_preal_exp_int(&r, &base, h.n);
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - t0).count();
        EXPECT_LT(ms, 1000);
        EXPECT_EQ(1u, g_reports.size());
        EXPECT_EQ(1, count(INTOVERFLOW));
    }
    g_reports.clear();
    t_priv_real lit = Rl("1.0E999999999");
    EXPECT_EQ(1, count(INTOVERFLOW));
    // On overflow the exponent is held at PREAL_EXP_LIMIT, which also marks the value as already
    // reported.
    EXPECT_EQ(PREAL_EXP_LIMIT, lit.exponent);
    g_reports.clear();
    t_priv_real one = Rl("1.0");
    mult_power_10(&one, 2147483647);
    mult_power_10(&one, 2147483647);
    EXPECT_EQ(1, count(INTOVERFLOW));           // an overflowed value is not reported again
    EXPECT_EQ(PREAL_EXP_LIMIT, one.exponent);
    g_reports.clear();
    // Both operands are already at the limit, so their product raises no new report.
    mult_preals(&r, &one, &one);
    EXPECT_EQ(0, count(INTOVERFLOW));
    // a literal's value: ten to a huge power, then scaled
    t_priv_real ten = Rl("10"), p, v = Rl("1.5");
    expon_preal_exp_int(&p, &ten, 999999999);
    // The power and the scaling together must give one report, whichever of the two steps
    // overflows.
    mult_preals(&v, &v, &p);
    EXPECT_EQ(1, count(INTOVERFLOW));
    EXPECT_EQ(PREAL_EXP_LIMIT, v.exponent);
    g_reports.clear();
    t_priv_real big = Rl("1.0E500000000"), sq;
    mult_preals(&sq, &big, &big);               // a fresh overflow
    EXPECT_EQ(1, count(INTOVERFLOW));
    t_priv_real tiny = Rl("1.0E-5");
    // Scaling upward through zero: 1.0E-5 times 10^5 is 1.
    mult_power_10(&tiny, 5);
    EXPECT_EQ("0.1E1", Img(tiny));
}

TEST_F(MathTest, RealTextForms)
{
    t_priv_real r;
    str_with_point_to_preal(&r, "1_234.5");
    EXPECT_EQ("0.12345E4", Img(r));
    // A lower case e, a negative exponent and a missing point are all accepted: 25e-1 is 2.5.
    str_to_preal(&r, "25e-1");
    EXPECT_EQ("0.25E1", Img(r));
    str_to_preal(&r, "7.5E+2");
    EXPECT_EQ("0.75E3", Img(r));
    t_priv_real a = Rl("1234.5"), b = Rl("0.5");
    // Both values are changed in place until their exponents agree, as adding needs. 1234.5 and
    // 0.5 start at exponents 4 and 0, so the result may no longer be in normal form;
    // renormaliser_preal restores it, and b must still be 0.5.
    aligner_preals(&a, &b);
    EXPECT_EQ(a.exponent, b.exponent);
    renormaliser_preal(&b);
    EXPECT_EQ("0.5", Img(b));
}

} // namespace
