// 168-bit integers and decimal floating reals.
//
// Integers are worked on as three 64-bit limbs holding the value sign-
// extended to 192 bits, so sums and differences are exact and an overflow is
// a result whose bits 167..191 are not all equal. Reals work on a mantissa
// with one decimal digit before a 160-bit binary fraction.
#include "mfmath.h"
#include "systm.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

// Arithmetic on big integers and decimal reals for values kept in the byte form of t_priv_int and
// t_priv_real. A public operation loads its operands into a working form (W for integers, R for
// reals), computes there with the helpers of the anonymous namespaces, and stores the result back.
// Since operands are usually copied before anything is written, a result may share storage with an
// operand. Helpers mostly raise an `of` or `divzero` flag instead of reporting, so the outer
// function issues the error through FE_erreur_node after the work, and a value is normally stored
// even then. Reals are built on the integer limbs: a mantissa is a W.
typedef unsigned __int128 u128;

namespace {

// Limb 0 is the least significant. The sign is bit 191, so a loaded number and its negation both
// fit, even for -2^167.
struct W {
    uint64_t w[3];
};

const uint64_t TOP40 = 0xFFFFFFFFFFULL;     // bits 128..167 of limb 2

W wzero() { return W{{0, 0, 0}}; }

W wsmall(long long v)
{
    uint64_t s = v < 0 ? ~0ULL : 0ULL;
    return W{{(uint64_t)v, s, s}};
}

// Byte 0 of the stored form is the most significant one (bits 160..167, with the sign), while
// bytes 1 to 20 run upwards from the least significant.
W load(const t_priv_int* p)
{
    W r = wzero();
    // Byte 1 + i holds bits 8i to 8i + 7: for i = 9 that is bit 72, so limb 1, shift 8.
    for (int i = 0; i < 20; ++i)
        r.w[(8 * i) / 64] |= (uint64_t)p->b[1 + i] << ((8 * i) % 64);
    r.w[2] |= (uint64_t)p->b[0] << 32;
    // Copies the sign into bits 168..191; without it a negative number would read as a large
    // positive one.
    if (p->b[0] & 0x80)
        r.w[2] |= ~0ULL << 40;
    return r;
}

// Bits 168..191 are dropped silently, so a caller that cares about overflow must test fits()
// before storing.
void store(t_priv_int* p, const W& x)
{
    for (int i = 0; i < 20; ++i)
        p->b[1 + i] = (unsigned char)(x.w[(8 * i) / 64] >> ((8 * i) % 64));
    p->b[0] = (unsigned char)(x.w[2] >> 32);
}

// Keeps the low 168 bits, sign-extended again.
W wrap(W x)
{
    uint64_t top = x.w[2] & TOP40;
    if (top & (1ULL << 39))
        top |= ~0ULL << 40;
    x.w[2] = top;
    return x;
}

// The shift leaves 25 bits, 167 to 191: all clear for a number in range that is not negative, all
// set for a negative one.
bool fits(const W& x)
{
    uint64_t t = x.w[2] >> 39;
    return t == 0 || t == 0x1FFFFFFULL;
}

bool wneg(const W& x) { return (x.w[2] >> 63) != 0; }
bool wiszero(const W& x) { return (x.w[0] | x.w[1] | x.w[2]) == 0; }

// The carry out of the top limb is dropped, so sums are modulo 2^192; wnegate and wsub rely on
// that.
W wadd(const W& a, const W& b)
{
    W r;
    u128 c = 0;
    for (int i = 0; i < 3; ++i) {
        c += (u128)a.w[i] + b.w[i];
        r.w[i] = (uint64_t)c;
        c >>= 64;
    }
    return r;
}

W wnot(const W& a) { return W{{~a.w[0], ~a.w[1], ~a.w[2]}}; }
W wnegate(const W& a) { return wadd(wnot(a), wsmall(1)); }
W wsub(const W& a, const W& b) { return wadd(a, wnegate(b)); }
W wabs(const W& a) { return wneg(a) ? wnegate(a) : a; }

// Unsigned comparison of the 192-bit patterns.
int wucmp(const W& a, const W& b)
{
    for (int i = 2; i >= 0; --i)
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

// Two patterns of the same sign order as unsigned numbers in two's complement, so only differing
// signs need a separate answer.
int wscmp(const W& a, const W& b)
{
    bool na = wneg(a), nb = wneg(b);
    if (na != nb)
        return na ? -1 : 1;
    return wucmp(a, b);
}

// Full product of two unsigned 192-bit patterns.
void wmul_full(const W& a, const W& b, uint64_t out[6])
{
    for (int i = 0; i < 6; ++i)
        out[i] = 0;
    for (int i = 0; i < 3; ++i) {
        u128 carry = 0;
        for (int j = 0; j < 3; ++j) {
            // Cannot overflow: (2^64 - 1)^2 plus twice 2^64 - 1 is exactly 2^128 - 1.
            u128 t = (u128)a.w[i] * b.w[j] + out[i + j] + carry;
            out[i + j] = (uint64_t)t;
            carry = t >> 64;
        }
        out[i + 3] = (uint64_t)carry;
    }
}

// Low 168 bits of a signed product.
W wmul_wrap(const W& a, const W& b)
{
    uint64_t p[6];
    wmul_full(a, b, p);
    // The low limbs of a two's complement product are the same whether the operands are read as
    // signed or unsigned, so no sign handling is needed.
    return wrap(W{{p[0], p[1], p[2]}});
}

// Product of the magnitudes; `big` is set when it needs more than 167 bits.
W mag_mul(const W& ma, const W& mb, bool& big)
{
    uint64_t p[6];
    wmul_full(ma, mb, p);
    big = (p[3] | p[4] | p[5]) != 0 || (p[2] >> 39) != 0;
    return W{{p[0], p[1], p[2]}};
}

bool bit_of(const W& x, int i) { return (x.w[i / 64] >> (i % 64)) & 1; }

W shl1(const W& x)
{
    return W{{x.w[0] << 1, (x.w[1] << 1) | (x.w[0] >> 63), (x.w[2] << 1) | (x.w[1] >> 63)}};
}

// Unsigned division of magnitudes below 2^168.
void mag_divmod(const W& n, const W& d, W& q, W& r)
{
    // Short path when both numbers fit in one limb; otherwise the quotient is built one bit at a
    // time.
    if (n.w[1] == 0 && n.w[2] == 0 && d.w[1] == 0 && d.w[2] == 0) {
        q = W{{n.w[0] / d.w[0], 0, 0}};
        r = W{{n.w[0] % d.w[0], 0, 0}};
        return;
    }
    q = wzero();
    r = wzero();
    for (int i = 167; i >= 0; --i) {
        r = shl1(r);
        if (bit_of(n, i))
            r.w[0] |= 1;
        // The remainder is below d before each shift, hence below 2d after it: one subtraction is
        // enough and the shift cannot leave 192 bits.
        if (wucmp(r, d) >= 0) {
            r = wsub(r, d);
            q.w[i / 64] |= 1ULL << (i % 64);
        }
    }
}

// Division of an unsigned pattern by a small number.
W wdiv_small(const W& a, unsigned n, unsigned* rem)
{
    W q;
    u128 r = 0;
    for (int i = 2; i >= 0; --i) {
        u128 cur = (r << 64) | a.w[i];
        // r is below n, so cur is below n * 2^64 and the quotient fits in one limb.
        q.w[i] = (uint64_t)(cur / n);
        r = cur % n;
    }
    if (rem)
        *rem = (unsigned)r;
    return q;
}

W wmul_small(const W& a, unsigned n)
{
    W r;
    u128 c = 0;
    for (int i = 0; i < 3; ++i) {
        c += (u128)a.w[i] * n;
        r.w[i] = (uint64_t)c;
        c >>= 64;
    }
    return r;
}

void report_overflow() { FE_erreur_node(FE_Erreur, INTOVERFLOW, nullptr, (char*)nullptr); }
void report_divzero() { FE_erreur_node(FE_Erreur, DIVBYZERO, nullptr, (char*)nullptr); }

// Product with the overflow rule of the multiplication: the magnitude
// product must fit in 167 bits.
W mul_checked(const W& a, const W& b, bool& of)
{
    // `of` is only ever raised, never cleared, so a caller can gather overflows over several steps
    // and report once.
    bool big = false;
    W p = mag_mul(wabs(a), wabs(b), big);
    if (big)
        of = true;
    p = wrap(W{{p.w[0], p.w[1], p.w[2] & TOP40}});
    if (wneg(a) != wneg(b))
        p = wrap(wnegate(p));
    return p;
}

// a ** n for n >= 1 by repeated squaring; `of` when |a| ** n needs more
// than 167 bits. The value is the product modulo 2^168.
W pow_checked(const W& a, unsigned n, bool& of)
{
    // Two computations run side by side: the signed value wrapped to 168 bits, and the magnitude,
    // which detects overflow. The wrapped value alone would not do, as it can look in range after
    // overflowing. For n = 5 (binary 101), result takes a, then base goes a^2, a^4, and result
    // becomes a^5.
    W result = wsmall(1), base = a;
    W mres = wsmall(1), mbase = wabs(a);
    bool sat_res = false, sat_base = false;
    while (n) {
        if (n & 1) {
            result = wmul_wrap(result, base);
            if (!sat_res) {
                bool big = false;
                // Once a magnitude has outgrown 167 bits its limbs are no longer meaningful, so
                // only the flag is carried on.
                if (sat_base)
                    sat_res = true;
                else {
                    mres = mag_mul(mres, mbase, big);
                    if (big)
                        sat_res = true;
                }
            }
        }
        n >>= 1;
        if (n) {
            base = wmul_wrap(base, base);
            if (!sat_base) {
                bool big = false;
                mbase = mag_mul(mbase, mbase, big);
                if (big)
                    sat_base = true;
            }
        }
    }
    if (sat_res)
        of = true;
    return result;
}

// Bit 160 is bit 32 of limb 2, which is why the digit before the point is read below as w[2] >>
// 32.
const W UNIT160 = {{0, 0, 1ULL << 32}};       // 1.0 as a mantissa
const W TEN160 = {{0, 0, 10ULL << 32}};       // 10.0 as a mantissa

t_priv_int make_int(int v)
{
    t_priv_int p;
    store(&p, wsmall(v));
    return p;
}

} // namespace

// make_int is not a constant expression, so a static object of another source file may be
// initialised before these values and must not depend on them.
const t_priv_int priv_int_zero = make_int(0);
const t_priv_int priv_int_un = make_int(1);
const t_priv_int priv_int_deux = make_int(2);
const t_priv_int priv_int_trois = make_int(3);
const t_priv_int priv_int_quatre = make_int(4);
const t_priv_int priv_int_cinq = make_int(5);
const t_priv_int priv_int_six = make_int(6);
const t_priv_int priv_int_sept = make_int(7);
const t_priv_int priv_int_huit = make_int(8);
const t_priv_int priv_int_neuf = make_int(9);

// On overflow the low 168 bits are stored after the report: 2^167 - 1 plus 1 gives 2^167, whose
// bit 167 is set while the bits above are clear, and it reads back as -2^167.
void add_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b)
{
    W s = wadd(load(a), load(b));
    if (!fits(s))
        report_overflow();
    store(res, s);
}

void add_pint_and_int(t_priv_int* res, const t_priv_int* a, int n)
{
    W s = wadd(load(a), wsmall(n));
    if (!fits(s))
        report_overflow();
    store(res, s);
}

void sub_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b)
{
    W s = wsub(load(a), load(b));
    if (!fits(s))
        report_overflow();
    store(res, s);
}

void int_to_pint(t_priv_int* res, int n)
{
    store(res, wsmall(n));
}

void mult_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b)
{
    bool of = false;
    W p = mul_checked(load(a), load(b), of);
    if (of)
        report_overflow();
    store(res, p);
}

void mult_pint_and_int(t_priv_int* res, const t_priv_int* a, int n)
{
    W x = load(a), y = wsmall(n);
    uint64_t p[6];
    wmul_full(wabs(x), wabs(y), p);
    W m = {{p[0], p[1], p[2]}};
    bool negative = wneg(x) != wneg(y) && !wiszero(m);
    bool big = (p[3] | p[4] | p[5]) != 0;
    if (!big) {
        // 2^167 itself is in range only as a negative value.
        const W lim = {{0, 0, 1ULL << 39}};
        // -2^166 times 2 has the magnitude 2^167, equal to lim, and is accepted because the
        // product is negative; 2^166 times 2 is reported.
        int c = wucmp(m, lim);
        if (c > 0 || (c == 0 && !negative))
            big = true;
    }
    if (big)
        report_overflow();
    store(res, wmul_wrap(x, y));
}

// The quotient is truncated towards zero and the remainder takes the sign of the dividend: -7 by 2
// gives -3 and -1. A zero divisor is reported and leaves both results zero.
void div_pints(t_priv_int* q, const t_priv_int* a, const t_priv_int* b, t_priv_int* r)
{
    W x = load(a), y = load(b);
    store(q, wzero());
    store(r, wzero());
    if (wiszero(y)) {
        report_divzero();
        return;
    }
    W q0, r0;
    mag_divmod(wabs(x), wabs(y), q0, r0);
    // The magnitudes are divided and the signs applied afterwards, since mag_divmod knows only
    // unsigned numbers.
    W qq = (wneg(x) != wneg(y)) ? wnegate(q0) : q0;
    W rr = wneg(x) ? wnegate(r0) : r0;
    if (!fits(qq))
        report_overflow();          // -2^167 / -1
    store(q, wrap(qq));
    store(r, rr);
}

// The sign of the divisor plays no part: 7 by -2 leaves 1, -7 by 2 leaves -1.
void rem_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b)
{
    W y = load(b);
    if (wiszero(y)) {
        report_divzero();
        store(res, wzero());
        return;
    }
    W x = load(a), q0, r0;
    mag_divmod(wabs(x), wabs(y), q0, r0);
    store(res, wneg(x) ? wnegate(r0) : r0);
}

// Unlike rem_pints, the result takes the sign of the divisor: for -7 and 3 the remainder -1
// differs in sign from 3, so 3 is added and the result is 2.
void mod_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b)
{
    W y = load(b);
    if (wiszero(y)) {
        report_divzero();
        store(res, wzero());
        return;
    }
    W x = load(a), q0, r0;
    mag_divmod(wabs(x), wabs(y), q0, r0);
    W rr = wneg(x) ? wnegate(r0) : r0;
    // A zero remainder must be left alone: it counts as not negative, so 6 and -3 would otherwise
    // give -3.
    if (!wiszero(rr) && wneg(rr) != wneg(y))
        rr = wadd(rr, y);
    store(res, rr);
}

// Long division in base 256. With n at most 255 the running remainder fits in a byte and so does
// each quotient byte. A negative number is divided as its unsigned pattern, so -1 counts as 2^168
// - 1. rem may be null.
void div_euclid_pints(t_priv_int* res, const t_priv_int* a, int n, int* rem)
{
    if (n < 1 || n > 255) {
        FE_erreur_node(FE_Fatale, TRFSTRINT, nullptr, "gfmath", "div_euclid_pint", (char*)nullptr);
        store(res, wzero());
        if (rem)
            *rem = 0;
        return;
    }
    // The 168-bit pattern, unsigned: byte 0 first, then bytes 20 down to 1.
    t_priv_int src = *a, out;
    unsigned r = 0;
    unsigned cur = src.b[0];
    out.b[0] = (unsigned char)(cur / n);
    r = cur % n;
    for (int i = 20; i >= 1; --i) {
        cur = (r << 8) | src.b[i];
        out.b[i] = (unsigned char)(cur / n);
        r = cur % n;
    }
    *res = out;
    if (rem)
        *rem = (int)r;
}

int cmp_pints(const t_priv_int* a, const t_priv_int* b)
{
    int c = wscmp(load(a), load(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The accepted range is symmetric, -INT_MAX to INT_MAX, so INT_MIN is refused. On failure *out is
// left untouched and the caller must set it.
static bool pint_fits_int(const W& x, int* out)
{
    W m = wabs(x);
    if (m.w[1] != 0 || m.w[2] != 0 || m.w[0] > (uint64_t)INT_MAX)
        return false;
    *out = wneg(x) ? -(int)m.w[0] : (int)m.w[0];
    return true;
}

void pint_to_int(int* out, const t_priv_int* a)
{
    if (!pint_fits_int(load(a), out)) {
        report_overflow();
        *out = 0;
    }
}

// Silent counterpart of pint_to_int: a value out of range is clamped to INT_MAX or -INT_MAX and
// signalled by the result 0, without a report.
int pint_to_int_ss_over(int* out, const t_priv_int* a)
{
    W x = load(a);
    if (pint_fits_int(x, out))
        return 1;
    *out = wneg(x) ? -INT_MAX : INT_MAX;
    return 0;
}

// An exponent of zero or below gives 1; negative powers are formed as reals by expon_pint_neg.
void expon_pint_exp_int(t_priv_int* res, const t_priv_int* a, int n)
{
    if (n <= 0) {
        store(res, wsmall(1));
        return;
    }
    bool of = false;
    W p = pow_checked(load(a), (unsigned)n, of);
    if (of)
        report_overflow();
    store(res, p);
}

void expon_pint_exp_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* n)
{
    t_priv_int base = *a;
    int k = 0;
    // An exponent too large for an int is reported here and leaves k at 0, so the result is then
    // 1.
    pint_to_int(&k, n);
    expon_pint_exp_int(res, &base, k);
}

static const char HEXD[] = "0123456789ABCDEF";

// Kinds 1, 3 and 6 give signed decimal, 0 hexadecimal with a final H, 2 binary with a final B;
// another kind is a fatal error with an empty text. The longest text is binary: 168 digits, the B
// and the terminator, so 170 characters.
void pint_image(const t_priv_int* a, int kind, int bits, char* out)
{
    t_priv_int v = *a;
    out[0] = '\0';
    if (kind == 1 || kind == 3 || kind == 6) {
        W x = load(&v);
        W m = wabs(x);
        char digits[64];
        int n = 0;
        // The loop runs at least once so that zero gives "0". Digits come out least significant
        // first and are reversed below; 2^167 has 51 of them.
        do {
            unsigned r;
            m = wdiv_small(m, 10, &r);
            digits[n++] = (char)('0' + r);
        } while (!wiszero(m));
        int k = 0;
        if (wneg(x))
            out[k++] = '-';
        while (n > 0)
            out[k++] = digits[--n];
        out[k] = '\0';
        return;
    }
    if (kind != 0 && kind != 2) {
        FE_erreur_node(FE_Fatale, TRFSTRINT, nullptr, "gfmath", "pint_image", (char*)nullptr);
        return;
    }
    // The width in bits is rounded up to bytes: 12 bits give 19 / 8 = 2 bytes, so 0xABC is written
    // from bytes 2 and 1 as "0ABCH".
    long kk = bits >= 0 ? ((long)bits + 7) / 8 : (7 - (long)bits) / 8;
    // Bytes in writing order, most significant first.
    int seq[21];
    int ns = 0;
    if (kk >= 1 && kk <= 20) {
        for (int i = (int)kk; i >= 1; --i)
            seq[ns++] = i;
    } else {
        if (kk > 21)
            report_overflow();
        seq[ns++] = 0;
        int i = 20;
        // With no width given, leading bytes that merely repeat the sign byte are left out, but
        // the sign byte itself stays: 255 gives "00FFH" and -1 gives "0FFH".
        if (bits == 0 && (v.b[0] == 0x00 || v.b[0] == 0xFF))
            while (i >= 1 && v.b[i] == v.b[0])
                --i;
        for (; i >= 1; --i)
            seq[ns++] = i;
    }
    int k = 0;
    if (kind == 0) {
        for (int j = 0; j < ns; ++j) {
            unsigned char byte = v.b[seq[j]];
            if (j == 0 && byte >= 0xA0)
                out[k++] = '0';     // a number never starts with a letter
            out[k++] = HEXD[byte >> 4];
            out[k++] = HEXD[byte & 15];
        }
        out[k++] = 'H';
    } else {
        for (int j = 0; j < ns; ++j) {
            unsigned char byte = v.b[seq[j]];
            for (int bit = 7; bit >= 0; --bit)
                out[k++] = (char)('0' + ((byte >> bit) & 1));
        }
        out[k++] = 'B';
    }
    out[k] = '\0';
}

// n = 167 sets the sign bit, so the stored value reads as -2^167. When n is out of range, *res is
// not written.
void pint_2_n(t_priv_int* res, int n)
{
    if (n < 0 || n > 167) {
        report_overflow();
        return;
    }
    W x = wzero();
    x.w[n / 64] = 1ULL << (n % 64);
    store(res, x);
}

// i must lie in 0..167. Bit 10, for example, is bit 2 of byte 2; bits from 160 on are in byte 0.
static bool pbit(const t_priv_int* a, int i)
{
    // bit i of the 168-bit pattern
    if (i >= 160)
        return (a->b[0] >> (i - 160)) & 1;
    return (a->b[1 + i / 8] >> (i % 8)) & 1;
}

static void psetbit(t_priv_int* a, int i, bool v)
{
    unsigned char* byte = i >= 160 ? &a->b[0] : &a->b[1 + i / 8];
    unsigned char mask = (unsigned char)(1u << (i >= 160 ? i - 160 : i % 8));
    if (v)
        *byte |= mask;
    else
        *byte &= (unsigned char)~mask;
}

// Returns 1 when the number fits in n bits plus a sign, that is when bits n to 166 all equal the
// sign bit. For n = 7, 127 and -128 pass, while 128 fails because its bit 7 is set and its sign is
// clear.
int pint_size_control(const t_priv_int* a, int n)
{
    if (n < 0)
        n = 0;
    if (n >= 167)
        return 1;
    bool top = pbit(a, 167);
    for (int i = n; i < 167; ++i)
        if (pbit(a, i) != top)
            return 0;
    return 1;
}

// Reads the low n bits as a signed number by copying bit n - 1 upwards: with n = 8, 255 becomes
// -1. An n outside 1..167 changes nothing.
void pint_extend_bit_signe(t_priv_int* a, int n)
{
    if (n <= 0 || n >= 168)
        return;
    bool s = pbit(a, n - 1);
    for (int i = n; i < 168; ++i)
        psetbit(a, i, s);
}

// The opposite step: clears everything from bit n up, so with n = 8, -1 becomes 255. An n of zero
// or below clears the whole number.
void pint_raz_bit_signe(t_priv_int* a, int n)
{
    if (n < 0)
        n = 0;
    for (int i = n; i < 168; ++i)
        psetbit(a, i, false);
}

void invbit_pint(t_priv_int* res, const t_priv_int* a)
{
    t_priv_int x = *a;
    for (int i = 0; i < 21; ++i)
        res->b[i] = (unsigned char)~x.b[i];
}

// The bitwise operations work directly on the stored bytes, because both operands and the result
// share one layout.
void orbit_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* b)
{
    t_priv_int x = *a, y = *b;
    for (int i = 0; i < 21; ++i)
        res->b[i] = x.b[i] | y.b[i];
}

void andbit_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* b)
{
    t_priv_int x = *a, y = *b;
    for (int i = 0; i < 21; ++i)
        res->b[i] = x.b[i] & y.b[i];
}

void xorbit_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* b)
{
    t_priv_int x = *a, y = *b;
    for (int i = 0; i < 21; ++i)
        res->b[i] = x.b[i] ^ y.b[i];
}

// Shifts of the 168-bit pattern taken as unsigned.
static void shift_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* s, bool left)
{
    t_priv_int x = *a, amount = *s, out;
    memset(&out, 0, sizeof out);
    if (amount.b[0] & 0x80) {
        *res = out;
        return;
    }
    int sh = amount.b[1];
    for (int i = 0; i < 168; ++i) {
        int from = left ? i - sh : i + sh;
        if (from >= 0 && from < 168 && pbit(&x, from))
            psetbit(&out, i, true);
    }
    *res = out;
}

void left_shift_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* s)
{
    shift_pint(res, a, s, true);
}

void right_shift_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* s)
{
    shift_pint(res, a, s, false);
}

void not_pint(t_priv_int* res, const t_priv_int* a)
{
    store(res, wsmall(wiszero(load(a)) ? 1 : 0));
}

static int hexval(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Characters other than digits are skipped up to the exponent, so "1_000" gives 1000, and "12E3"
// gives 12000. Overflow is gathered over the whole text and reported once, after which the wrapped
// value is stored.
void str_to_pint(t_priv_int* res, const char* text)
{
    bool of = false;
    W v = wzero();
    const W ten = wsmall(10);
    const char* p = text;
    for (; *p && *p != 'E' && *p != 'e'; ++p) {
        if (*p < '0' || *p > '9')
            continue;
        v = mul_checked(v, ten, of);
        W s = wadd(v, wsmall(*p - '0'));
        if (!fits(s))
            of = true;
        v = wrap(s);
    }
    if (*p == 'E' || *p == 'e') {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        // Accumulation stops once n has passed INT_MAX, which keeps it far inside a long long
        // however long the exponent is; it is then cut to INT_MAX.
        long long n = 0;
        for (; *p >= '0' && *p <= '9'; ++p)
            if (n <= INT_MAX)
                n = n * 10 + (*p - '0');
        if (n > INT_MAX)
            n = INT_MAX;
        // Zero is left out because the power of ten alone could overflow and cause a report for a
        // number that is simply 0.
        if (n > 0 && !wiszero(v))
            v = mul_checked(v, pow_checked(ten, (unsigned)n, of), of);
    }
    if (of)
        report_overflow();
    store(res, v);
}

void str_to_hexa_pint(t_priv_int* res, const char* text)
{
    bool of = false;
    W v = wzero();
    const W sixteen = wsmall(16);
    for (const char* p = text; *p && *p != 'H' && *p != 'h'; ++p) {
        int d = hexval(*p);
        if (d < 0)
            continue;
        v = mul_checked(v, sixteen, of);
        W s = wadd(v, wsmall(d));
        if (!fits(s))
            of = true;
        v = wrap(s);
    }
    if (of)
        report_overflow();
    store(res, v);
}

// Reads up to a space or the end; a final H selects base 16, so "1FH" gives 31. Unlike str_to_pint
// it stops at the first character that is not a digit. Nothing is reported: the unsigned sum
// wraps.
int str_to_int(const char* text)
{
    size_t len = 0;
    while (text[len] && text[len] != ' ')
        ++len;
    bool hex = len > 0 && (text[len - 1] == 'H' || text[len - 1] == 'h');
    unsigned v = 0;
    size_t end = hex ? len - 1 : len;
    for (size_t i = 0; i < end; ++i) {
        int d = hex ? hexval(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0)
            break;
        v = v * (hex ? 16u : 10u) + (unsigned)d;
    }
    return (int)v;
}

// ---------------------------------------------------------------- reals

namespace {

// The value is m / 2^160 times 10^(e - 1), so e counts the digits before the decimal point: 1 is
// held as 1.0 with e = 1, and 0.25 as 2.5 with e = 0.
struct R {
    int neg;
    W m;            // non-negative mantissa, m / 2^160 in [1, 10) when normal
    long long e;
    bool sat;       // the exponent stopped at its limit: already reported
};

R rzero() { return R{0, wzero(), 0, false}; }

R rload(const t_priv_real* p)
{
    long long e = p->exponent;
    return R{p->negative ? 1 : 0, load(&p->mantissa), e,
             e >= PREAL_EXP_LIMIT || e <= -PREAL_EXP_LIMIT};
}

// Stops the exponent at its limit; true when that is a new overflow, so a
// value that overflowed once is not reported again by what follows.
bool rclamp(R& r)
{
    // Exponents too small are limited as well as those too large, so an underflow is treated like
    // an overflow. Here lim = 0 means the exponent is within bounds.
    long long lim = r.e > PREAL_EXP_LIMIT ? PREAL_EXP_LIMIT
                    : (r.e < -PREAL_EXP_LIMIT ? -PREAL_EXP_LIMIT : 0);
    if (lim == 0)
        return false;
    r.e = lim;
    bool fresh = !r.sat;
    r.sat = true;
    return fresh;
}

void rstore(t_priv_real* p, R r, bool& of)
{
    if (rclamp(r))
        of = true;
    p->negative = r.neg;
    store(&p->mantissa, r.m);
    p->exponent = (int)r.e;
}

bool riszero(const R& r) { return wiszero(r.m); }

// Restores the normal form on which rmul, rdiv and the comparisons depend. Zero gets one fixed
// form without sign or exponent, and a negative mantissa, as left by a subtraction in radd, is
// turned into the sign flag.
void rnorm(R& r)
{
    if (wiszero(r.m)) {
        r = rzero();
        return;
    }
    if (wneg(r.m)) {
        r.m = wnegate(r.m);
        r.neg = !r.neg;
    }
    while (wucmp(r.m, UNIT160) < 0) {
        r.m = wmul_small(r.m, 10);
        r.e -= 1;
    }
    while (wucmp(r.m, TEN160) >= 0) {
        r.m = wdiv_small(r.m, 10, nullptr);
        r.e += 1;
    }
}

// Takes the decimal digits from the last to the first, pushing the earlier ones behind the point.
// For 12: the digit 2 gives 2.0, which becomes 0.2, then adding 1 gives 1.2 with e = 2.
R rfrom_int(const W& a)
{
    R r = rzero();
    r.neg = wneg(a) ? 1 : 0;
    W mag = wabs(a);
    while (!wiszero(mag)) {
        unsigned rem;
        r.m = wdiv_small(r.m, 10, &rem);
        // Rounds the division to the nearest unit of the last binary place, so the error does not
        // build up through repeated truncation.
        if (rem >= 5)
            r.m = wadd(r.m, wsmall(1));
        unsigned digit;
        mag = wdiv_small(mag, 10, &digit);
        r.m.w[2] += (uint64_t)digit << 32;
        r.e += 1;
    }
    rnorm(r);
    return r;
}

// Brings both to the greater exponent; a mantissa that runs out to zero
// stops the shifting at once.
void ralign(R& a, R& b)
{
    R* lo = a.e < b.e ? &a : &b;
    R* hi = a.e < b.e ? &b : &a;
    while (lo->e < hi->e) {
        if (wiszero(lo->m)) {
            lo->e = hi->e;
            break;
        }
        lo->m = wdiv_small(lo->m, 10, nullptr);
        lo->e += 1;
    }
}

R radd(R a, R b)
{
    // Zeros must leave before the alignment: zero has exponent 0, and a small number such as
    // 1E-100 would be shifted up to it until nothing remained.
    if (riszero(a))
        return b;
    if (riszero(b))
        return a;
    ralign(a, b);
    R r = rzero();
    r.e = a.e;
    r.sat = a.sat || b.sat;
    if (a.neg == b.neg) {
        r.m = wadd(a.m, b.m);
        r.neg = a.neg;
    } else {
        const R& pos = a.neg ? b : a;
        const R& negv = a.neg ? a : b;
        // The difference may be negative, as for 2 + (-5); rnorm then negates the mantissa and
        // sets the sign.
        r.m = wsub(pos.m, negv.m);
        r.neg = 0;
    }
    rnorm(r);
    return r;
}

R rneg(R a)
{
    if (!riszero(a))
        a.neg = !a.neg;
    return a;
}

R rmul(const R& a, const R& b)
{
    if (riszero(a) || riszero(b))
        return rzero();
    uint64_t p[6];
    wmul_full(a.m, b.m, p);
    // product >> 160
    R r;
    // Bit 160 of the product is bit 32 of p[2], so the result is gathered from there; the lower
    // bits are cut off.
    r.m.w[0] = (p[2] >> 32) | (p[3] << 32);
    r.m.w[1] = (p[3] >> 32) | (p[4] << 32);
    r.m.w[2] = (p[4] >> 32) | (p[5] << 32);
    // Each exponent counts one digit before the point, hence the -1: 5 * 4 gives the mantissa 20.0
    // with e = 1, which rnorm turns into 2.0 with e = 2.
    r.e = a.e + b.e - 1;
    r.neg = a.neg != b.neg;
    r.sat = a.sat || b.sat;
    rnorm(r);
    return r;
}

// Decimal long division by repeated subtraction. Both operands must be normal: this limits each
// digit to 9 and ensures that the first digit or the one after it is not zero, as the exponent
// computed at the end assumes.
R rdiv(const R& a, const R& b, bool& divzero)
{
    if (riszero(b)) {
        divzero = true;
        return rzero();
    }
    if (riszero(a))
        return rzero();
    W rem = a.m, q = wzero();
    bool went = false;
    while (wucmp(rem, b.m) >= 0) {
        rem = wsub(rem, b.m);
        q = wadd(q, wsmall(1));
        went = true;
    }
    // Appends digits until q has about 160 significant bits. It ends even when rem reaches zero,
    // since q is then already nonzero and still grows tenfold.
    while (wucmp(q, UNIT160) < 0) {
        rem = wmul_small(rem, 10);
        q = wmul_small(q, 10);
        while (wucmp(rem, b.m) >= 0) {
            rem = wsub(rem, b.m);
            q = wadd(q, wsmall(1));
        }
    }
    R r = rfrom_int(q);
    // The exponent given by rfrom_int reflects only the length of q and is replaced. For 1 / 4 the
    // first digit is 0, so e = 1 - 1 = 0 with mantissa 2.5; for 8 / 2 it is 4, so e becomes 1.
    r.e = a.e - b.e + (went ? 1 : 0);
    r.neg = a.neg != b.neg;
    r.sat = a.sat || b.sat;
    return r;
}

R rone() { return rfrom_int(wsmall(1)); }

// a ** n for n >= 0 by repeated squaring.
R rpow(const R& a, unsigned n, bool& of)
{
    R result = rone(), base = a;
    while (n) {
        if (n & 1) {
            result = rmul(result, base);
            if (rclamp(result))
                of = true;
        }
        n >>= 1;
        // No squaring after the last bit: the unused square could pass the exponent limit and
        // raise an overflow that the result does not have.
        if (n) {
            base = rmul(base, base);
            if (rclamp(base))
                of = true;
        }
    }
    return result;
}

void report_real(bool of, bool divzero)
{
    if (divzero)
        report_divzero();
    if (of)
        report_overflow();
}

// Reads digits, a point with fraction digits and an exponent part.
R rparse(const char* p, bool skip_other)
{
    bool of = false;
    R r = rzero();
    R ten = rfrom_int(wsmall(10));
    for (; *p; ++p) {
        if (*p >= '0' && *p <= '9') {
            r = radd(rmul(r, ten), rfrom_int(wsmall(*p - '0')));
            if (rclamp(r))
                of = true;
            continue;
        }
        if (skip_other && *p != '.' && *p != 'E' && *p != 'e')
            continue;
        break;
    }
    if (*p == '.') {
        ++p;
        long long k = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            ++k;
            R d = rfrom_int(wsmall(*p - '0'));
            // A digit at place k is added as digit * 10^-k: in "1.05" the 5 comes with k = 2.
            // Zeros need no addition but still count in k.
            if (!riszero(d) && k < PREAL_EXP_LIMIT) {
                d.e -= k;
                r = radd(r, d);
            }
        }
    }
    if (*p == 'E' || *p == 'e') {
        ++p;
        int sign = 1;
        if (*p == '+' || *p == '-') {
            if (*p == '-')
                sign = -1;
            ++p;
        }
        long long n = 0;
        for (; *p >= '0' && *p <= '9'; ++p)
            if (n <= 4LL * PREAL_EXP_LIMIT)
                n = n * 10 + (*p - '0');
        // Zero ignores the exponent, so "0E999999" stays a plain zero and is not reported.
        if (!riszero(r))
            r.e += sign * n;
    }
    if (rclamp(r))
        of = true;
    if (of)
        report_overflow();
    return r;
}

} // namespace

const t_priv_real priv_real_zero = {0, make_int(0), 0};

void pint_to_preal(t_priv_real* res, const t_priv_int* a)
{
    bool of = false;
    rstore(res, rfrom_int(load(a)), of);
    report_real(of, false);
}

void renormaliser_preal(t_priv_real* r)
{
    bool of = false;
    R x = rload(r);
    rnorm(x);
    rstore(r, x, of);
    report_real(of, false);
}

// Gives both numbers the greater exponent, at the cost of the normal form of the other: 1200 (1.2,
// e = 4) and 5 (5.0, e = 1) leave 5 as 0.005 with e = 4. Low digits can be lost.
void aligner_preals(t_priv_real* a, t_priv_real* b)
{
    bool of = false;
    R x = rload(a), y = rload(b);
    ralign(x, y);
    rstore(a, x, of);
    rstore(b, y, of);
    report_real(of, false);
}

void add_preals(t_priv_real* res, const t_priv_real* a, const t_priv_real* b)
{
    bool of = false;
    rstore(res, radd(rload(a), rload(b)), of);
    report_real(of, false);
}

void sub_preals(t_priv_real* res, const t_priv_real* a, const t_priv_real* b)
{
    bool of = false;
    R y = rload(b);
    rstore(res, riszero(y) ? rload(a) : radd(rload(a), rneg(y)), of);
    report_real(of, false);
}

void mult_preals(t_priv_real* res, const t_priv_real* a, const t_priv_real* b)
{
    bool of = false;
    rstore(res, rmul(rload(a), rload(b)), of);
    report_real(of, false);
}

void div_preals(t_priv_real* res, const t_priv_real* a, const t_priv_real* b)
{
    bool of = false, dz = false;
    rstore(res, rdiv(rload(a), rload(b), dz), of);
    report_real(of, dz);
}

void mult_power_10(t_priv_real* r, int n)
{
    bool of = false;
    R x = rload(r);
    // Zero keeps exponent 0, its fixed form.
    if (!riszero(x))
        x.e += n;
    rstore(r, x, of);
    report_real(of, false);
}

// Rounds towards minus infinity: 2.5 gives 2 and -2.5 gives -3. Returns 0, with zero stored and no
// report, for more than 48 digits before the point; 10^48 is still well below 2^167.
int preal_to_pint(t_priv_int* res, const t_priv_real* a)
{
    R x = rload(a);
    rnorm(x);
    if (x.e > 48) {
        store(res, wzero());
        return 0;
    }
    W v = wzero();
    while (x.e > 0) {
        uint64_t digit = (x.m.w[2] >> 32) & 0xFF;
        v = wadd(v, wsmall((long long)digit));
        x.m.w[2] &= 0xFFFFFFFFULL;
        x.m = wmul_small(x.m, 10);
        x.e -= 1;
        // The digit just added is the last one when x.e reaches 0, so it must not be scaled again.
        if (x.e > 0)
            v = wmul_small(v, 10);
    }
    // A copy is normalised because rnorm clears the sign of a zero: x.neg is still needed when the
    // fraction of a negative number is nil, as for -3.
    R frac = x;
    rnorm(frac);
    // A fraction below 10^-48 is taken as nothing, so a tiny residue under a negative number does
    // not lower the result by one.
    bool nonzero = !riszero(frac) && frac.e > -48;
    if (x.neg) {
        if (nonzero)
            v = wadd(v, wsmall(1));
        v = wnegate(v);
    }
    store(res, v);
    return 1;
}

// Only the sign of the result is meaningful: when the exponents differ it is their difference, so
// 1000 against 1 gives 3.
int cmp_preals(const t_priv_real* a, const t_priv_real* b)
{
    R x = rload(a), y = rload(b);
    rnorm(x);
    rnorm(y);
    bool zx = riszero(x), zy = riszero(y);
    // Zeros are settled first, because their exponent 0 would rank them above 0.01, whose exponent
    // is -1.
    if (zx && zy)
        return 0;
    if (zx)
        return y.neg ? 1 : -1;
    if (zy)
        return x.neg ? -1 : 1;
    if (x.neg != y.neg)
        return x.neg ? -1 : 1;
    long long d = x.e - y.e;
    if (d != 0) {
        // Limits the difference to the range of int, symmetrically, so that it can also be negated
        // below.
        if (d > INT_MAX)
            d = INT_MAX;
        if (d < -INT_MAX)
            d = -INT_MAX;
        return x.neg ? (int)-d : (int)d;
    }
    int c = wucmp(x.m, y.m);
    c = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return x.neg ? -c : c;
}

void expon_preal_exp_int(t_priv_real* res, const t_priv_real* a, int n)
{
    bool of = false;
    R r = n <= 0 ? rone() : rpow(rload(a), (unsigned)n, of);
    rstore(res, r, of);
    report_real(of, false);
}

// 1 / a ** k for k >= 0, one report at most.
static void inverse_power(t_priv_real* res, const R& a, int k)
{
    bool of = false, dz = false;
    R p = rpow(a, (unsigned)k, of);
    // Raises first and divides once: 2 ** -2 is 1 / 4. A zero base with k > 0 makes p zero, which
    // is reported as a division by zero and gives zero.
    R r = rdiv(rone(), p, dz);
    rstore(res, r, of);
    report_real(of, dz);
}

// Meant for a negative n, which expon_preal_exp_pint checks before calling; for another n the
// result is zero.
void expon_preal_neg(t_priv_real* res, const t_priv_real* a, const t_priv_int* n)
{
    R x = rload(a);
    W e = load(n);
    if (!wneg(e)) {
        *res = priv_real_zero;
        return;
    }
    t_priv_int pos;
    store(&pos, wrap(wnegate(e)));
    int k = 0;
    pint_to_int(&k, &pos);
    inverse_power(res, x, k);
}

void expon_preal_exp_pint(t_priv_real* res, const t_priv_real* a, const t_priv_int* n)
{
    if (wneg(load(n))) {
        expon_preal_neg(res, a, n);
        return;
    }
    t_priv_real base = *a;
    int k = 0;
    pint_to_int(&k, n);
    expon_preal_exp_int(res, &base, k);
}

void expon_pint_neg(t_priv_real* res, const t_priv_int* a, const t_priv_int* n)
{
    W e = load(n);
    if (!wneg(e)) {
        *res = priv_real_zero;
        return;
    }
    R x = rfrom_int(load(a));
    t_priv_int pos;
    store(&pos, wrap(wnegate(e)));
    int k = 0;
    pint_to_int(&k, &pos);
    inverse_power(res, x, k);
}

// Writes "0.", the digits and, unless it is zero, the exponent: 1 gives "0.1E1". out must hold
// PREAL_IMAGE_MAX characters. A digit count outside 1..19 is taken as 19.
void preal_image(const t_priv_real* r, char* out, int digits)
{
    if (digits < 1 || digits > 19)
        digits = 19;
    R x = rload(r);
    rnorm(x);
    if (riszero(x)) {
        strcpy(out, "0.0");
        return;
    }
    char d[20];
    int n = 0;
    W m = x.m;
    while (n < digits) {
        unsigned digit = (unsigned)((m.w[2] >> 32) & 0xFF);
        d[n++] = (char)('0' + digit);
        m.w[2] &= 0xFFFFFFFFULL;
        if (wiszero(m))
            break;
        m = wmul_small(m, 10);
    }
    long long e = x.e;
    // Removes the noise of a binary fraction when all the requested digits were used: a tail like
    // 0.2999...97 becomes 0.3, and one like 0.5000...02 becomes 0.5. Other values are simply cut.
    if (n == digits && n >= 2) {
        char last = d[n - 1], prev = d[n - 2];
        if (last >= '7' && prev == '9') {
            --n;
            while (n > 0 && d[n - 1] == '9')
                --n;
            // Nothing but nines was left: the number becomes 0.1 with the exponent raised by one.
            if (n == 0) {
                d[n++] = '1';
                e += 1;
            } else {
                d[n - 1] = (char)(d[n - 1] + 1);
            }
        } else if (last <= '3' && prev == '0') {
            --n;
            while (n > 1 && d[n - 1] == '0')
                --n;
        }
    }
    int k = 0;
    if (x.neg)
        out[k++] = '-';
    out[k++] = '0';
    out[k++] = '.';
    for (int i = 0; i < n; ++i)
        out[k++] = d[i];
    out[k] = '\0';
    if (e != 0)
        snprintf(out + k, PREAL_IMAGE_MAX - k, "E%ld", (long)e);
}

// The value goes through its decimal text into a float, so only float precision survives. The
// precision is limited to 0..30, and the text is cut at PFLOAT_IMAGE_MAX.
void pfloat_image(const t_priv_real* r, char* out, int precision)
{
    if (precision < 0)
        precision = 0;
    if (precision > 30)
        precision = 30;
    char text[PREAL_IMAGE_MAX];
    preal_image(r, text, 19);
    float f = 0.0f;
    sscanf(text, "%f", &f);
    char fmt[16];
    snprintf(fmt, sizeof fmt, "%s.%d%s", "%", precision, "f");
    snprintf(out, PFLOAT_IMAGE_MAX, fmt, (double)f);
}

void not_preal(t_priv_int* res, const t_priv_real* r)
{
    R x = rload(r);
    store(res, wsmall(riszero(x) ? 1 : 0));
}

void str_to_preal(t_priv_real* res, const char* text)
{
    bool of = false;
    // rparse has already limited the exponent and reported, so rstore finds no new overflow and
    // `of` needs no test.
    rstore(res, rparse(text, false), of);
}

// Accepts foreign characters among the digits before the point: "1_000.5" gives 1000.5, where
// str_to_preal would stop after the 1.
void str_with_point_to_preal(t_priv_real* res, const char* text)
{
    bool of = false;
    rstore(res, rparse(text, true), of);
}
