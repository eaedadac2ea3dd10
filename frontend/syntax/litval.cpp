// Numeric literal values, computed on the multi-precision numbers.
#include "litval.h"

#include <climits>
#include <cstring>
#include <string>

#include "mfmath.h"
#include "noeud.h"
#include "systm.h"
#include "tbsymb.h"

// Exponents beyond this are kept at it: the value overflows either way,
// and the accumulator must not.
static const int EXPONENT_CAP = 100000000;

static void add_exponent_digit(int* x, int digit)
{
    if (*x < EXPONENT_CAP)
        *x = *x * 10 + digit;
}

// Digits of a real literal, collected as a whole number. Digits beyond
// about 45 decimal places are dropped (and counted as a scale) so that the
// integer stays exact and never overflows.
struct Mantissa {
    t_priv_int value = priv_int_zero;
    int dropped = 0;

    void add(int base, int digit, bool after_point, int* fraction)
    {
        t_priv_int limit;
        pint_2_n(&limit, 150);
        if (cmp_pints(&value, &limit) < 0) {
            mult_pint_and_int(&value, &value, base);
            add_pint_and_int(&value, &value, digit);
            if (after_point)
                (*fraction)++;
        } else if (!after_point) {
            dropped++;
        }
    }
};

static void make_int(NODE* n, const t_priv_int& v)
{
    clear_variant(n);
    n->nature = N_INT_VALUE;
    n->V.v_int_value.value = v;
}

static void make_real(NODE* n, const t_priv_real& v)
{
    clear_variant(n);
    n->nature = N_FLOAT_VALUE;
    n->V.v_float_value.value = v;
}

// Value of an extended digit, 0 to 35; -1 for other characters.
static int digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return -1;
}

static void report_literal(NODE* literal)
{
    FE_erreur_node(FE_Erreur, NOTCOMPUTE, literal, name(literal->name), (char*)NULL);
}

// R := R * base ** power, negative powers included.
static void scale_real(t_priv_real* r, int base, int power)
{
    if (power == 0)
        return;
    t_priv_int b;
    int_to_pint(&b, base);
    t_priv_real rb;
    pint_to_preal(&rb, &b);
    t_priv_real p;
    expon_preal_exp_int(&p, &rb, power < 0 ? -power : power);
    if (power > 0)
        mult_preals(r, r, &p);
    else
        div_preals(r, r, &p);
}

NODE* expand_numeric(NODE* literal)
{
    if (!literal)
        return literal;
    const char* text = name(literal->name);
    // The integer accumulator serves integer literals only, so that a long
    // real literal raises no integer overflow.
    const bool is_real = std::strchr(text, '.') != nullptr;
    t_priv_int i = priv_int_zero;
    // Digits and underscores only, of a value an int holds: the value at
    // once, without the multi-precision steps.
    if (!is_real) {
        long long small = 0;
        const char* p = text;
        for (; *p != 0 && small <= INT_MAX; ++p) {
            if (*p >= '0' && *p <= '9')
                small = small * 10 + (*p - '0');
            else if (*p != '_')
                break;
        }
        if (*p == 0 && small <= INT_MAX) {
            int_to_pint(&i, (int)small);
            make_int(literal, i);
            return literal;
        }
    }
    Mantissa m;
    t_priv_int ten_i;
    int_to_pint(&ten_i, 10);
    int fraction = 0, x = 0, sign = 0;
    bool point = false;
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            int d = c - '0';
            if (sign != 0) {
                add_exponent_digit(&x, d);
                continue;
            }
            if (is_real)
                m.add(10, d, point, &fraction);
            else {
                mult_pint_and_int(&i, &i, 10);
                add_pint_and_int(&i, &i, d);
            }
        } else if (c == '.' && sign == 0) {
            fraction = 0;
            point = true;
        } else if (c == 'E' || c == 'e' || c == '~') {
            x = 0;
            sign = 1;
        } else if (c == '-' && sign != 0) {
            sign = -1;
        }
    }
    if (point) {
        t_priv_real r;
        pint_to_preal(&r, &m.value);
        mult_power_10(&r, sign * x - fraction + m.dropped);
        make_real(literal, r);
    } else {
        // An integer literal may not have a negative exponent.
        if (sign < 0 && x > 0)
            report_literal(literal);
        t_priv_int pw;
        expon_pint_exp_int(&pw, &ten_i, sign * x);
        mult_pints(&i, &i, &pw);
        make_int(literal, i);
    }
    return literal;
}

NODE* expand_based_numeric(NODE* literal)
{
    if (!literal)
        return literal;
    const char* text = name(literal->name);
    const bool is_real = std::strchr(text, '.') != nullptr;
    int base = 0, delims = 0, fraction = 0, x = 0, sign = 0;
    bool point = false, bad_digit = false;
    t_priv_int i = priv_int_zero;
    Mantissa m;
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (delims == 0) {
            if (c >= '0' && c <= '9') {
                if (base < 1000)
                    base = base * 10 + (c - '0');
            } else if (c == '#' || c == ':') {
                delims = 1;
            }
        } else if (delims == 1) {
            int d = digit_value(c);
            if (d >= 0) {
                if (d >= base)
                    bad_digit = true;
                if (is_real)
                    m.add(base, d, point, &fraction);
                else {
                    mult_pint_and_int(&i, &i, base);
                    add_pint_and_int(&i, &i, d);
                }
            } else if (c == '.') {
                point = true;
                fraction = 0;
            } else if (c == '#' || c == ':') {
                delims = 2;
            }
        } else {
            if (c == 'E' || c == 'e' || c == '~') {
                sign = 1;
                x = 0;
            } else if (c == '-' && sign != 0) {
                sign = -1;
            } else if (c >= '0' && c <= '9' && sign != 0) {
                add_exponent_digit(&x, c - '0');
            }
        }
    }
    // A digit at or above the base has no meaning.
    if (bad_digit)
        report_literal(literal);
    if (point) {
        t_priv_real r;
        pint_to_preal(&r, &m.value);
        scale_real(&r, base, sign * x - fraction + m.dropped);
        make_real(literal, r);
    } else {
        if (sign < 0 && x > 0)
            report_literal(literal);
        t_priv_int b, pw;
        int_to_pint(&b, base);
        expon_pint_exp_int(&pw, &b, sign * x);
        mult_pints(&i, &i, &pw);
        make_int(literal, i);
    }
    return literal;
}

// Test-script forms: digits of one base, underscores kept in the new name.
static NODE* expand_velka(NODE* literal, int base, const char* prefix)
{
    if (!literal)
        return literal;
    const char* text = name(literal->name);
    t_priv_int v = priv_int_zero;
    std::string kept = prefix;
    for (const char* p = text; *p; ++p) {
        char c = *p;
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        if (d >= base)
            d = -1;
        if (d >= 0) {
            mult_pint_and_int(&v, &v, base);
            add_pint_and_int(&v, &v, d);
            kept += c;
        } else if (c == '_') {
            kept += c;
        }
    }
    kept += '#';
    make_int(literal, v);
    literal->name = symbol(kept.c_str());
    return literal;
}

NODE* expand_velka_bin_numeric(NODE* literal)
{
    return expand_velka(literal, 2, "2#");
}

NODE* expand_velka_hex_numeric(NODE* literal)
{
    return expand_velka(literal, 16, "16#");
}
