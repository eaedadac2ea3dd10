// Value types of the multi-precision numbers kept inside literal nodes.
// The operations on them live in mfmath.h.
#ifndef T_PRIV_INT_H
#define T_PRIV_INT_H

#include <type_traits>

// 168-bit two's-complement integer: byte 0 is the signed most significant
// byte, bytes 1..20 hold the low 160 bits, least significant first.
struct t_priv_int {
    unsigned char b[21];
};

// Decimal floating real: value = mantissa * 10 ** (exponent - 1), where the
// mantissa's byte 0 is the leading decimal digit and bytes 1..20 a binary
// fraction.
struct t_priv_real {
    int negative;
    t_priv_int mantissa;
    int exponent;
};

static_assert(sizeof(t_priv_int) == 21, "t_priv_int is 21 bytes");
static_assert(std::is_trivially_copyable<t_priv_int>::value, "plain value");
static_assert(std::is_trivially_copyable<t_priv_real>::value, "plain value");

#endif
