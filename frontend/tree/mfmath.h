// Multi-precision numbers of literals and static evaluation: 168-bit
// two's-complement integers and decimal floating reals. Every operation
// writes its result into its first argument after copying its operands, so
// a result may alias an operand. Overflow and division by zero are reported
// as front-end errors and the computation goes on.
#ifndef MFMATH_H
#define MFMATH_H

#include "t_priv_int.h"

// Buffer size that holds every text pint_image and preal_image write.
enum { PINT_IMAGE_MAX = 200, PREAL_IMAGE_MAX = 48, PFLOAT_IMAGE_MAX = 80 };

extern const t_priv_int priv_int_zero;
extern const t_priv_int priv_int_un;
extern const t_priv_int priv_int_deux;
extern const t_priv_int priv_int_trois;
extern const t_priv_int priv_int_quatre;
extern const t_priv_int priv_int_cinq;
extern const t_priv_int priv_int_six;
extern const t_priv_int priv_int_sept;
extern const t_priv_int priv_int_huit;
extern const t_priv_int priv_int_neuf;

void add_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b);
void add_pint_and_int(t_priv_int* res, const t_priv_int* a, int n);
void sub_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b);
void int_to_pint(t_priv_int* res, int n);
void mult_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b);
void mult_pint_and_int(t_priv_int* res, const t_priv_int* a, int n);
// Quotient truncated toward zero, remainder with the dividend's sign
// (Ada "/" and "rem"). A zero divisor reports once and gives 0 and 0.
void div_pints(t_priv_int* q, const t_priv_int* a, const t_priv_int* b, t_priv_int* r);
// a rem b (sign of a) and a mod b (sign of b); b = 0 reports and gives 0.
void rem_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b);
void mod_pints(t_priv_int* res, const t_priv_int* a, const t_priv_int* b);
// a taken as unsigned, divided by 1 <= n <= 255.
void div_euclid_pints(t_priv_int* res, const t_priv_int* a, int n, int* rem);
int cmp_pints(const t_priv_int* a, const t_priv_int* b);
void pint_to_int(int* out, const t_priv_int* a);
int pint_to_int_ss_over(int* out, const t_priv_int* a);
// a ** n (1 for n <= 0); one overflow report at most.
void expon_pint_exp_int(t_priv_int* res, const t_priv_int* a, int n);
void expon_pint_exp_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* n);
// kind 0 hexadecimal, 2 binary, 1/3/6 decimal; out holds PINT_IMAGE_MAX.
void pint_image(const t_priv_int* a, int kind, int bits, char* out);
void pint_2_n(t_priv_int* res, int n);
int pint_size_control(const t_priv_int* a, int n);
void pint_extend_bit_signe(t_priv_int* a, int n);
void pint_raz_bit_signe(t_priv_int* a, int n);
void invbit_pint(t_priv_int* res, const t_priv_int* a);
void orbit_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* b);
void andbit_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* b);
void xorbit_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* b);
void left_shift_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* s);
void right_shift_pint(t_priv_int* res, const t_priv_int* a, const t_priv_int* s);
void not_pint(t_priv_int* res, const t_priv_int* a);
void str_to_pint(t_priv_int* res, const char* text);
void str_to_hexa_pint(t_priv_int* res, const char* text);
int str_to_int(const char* text);

// Reals. The exponent is kept within +-PREAL_EXP_LIMIT; going beyond is an
// overflow report and the exponent stops at the limit.
enum { PREAL_EXP_LIMIT = 0x1FFFFFFF };

extern const t_priv_real priv_real_zero;

void pint_to_preal(t_priv_real* res, const t_priv_int* a);
void renormaliser_preal(t_priv_real* r);
void aligner_preals(t_priv_real* a, t_priv_real* b);
void add_preals(t_priv_real* res, const t_priv_real* a, const t_priv_real* b);
void sub_preals(t_priv_real* res, const t_priv_real* a, const t_priv_real* b);
void mult_preals(t_priv_real* res, const t_priv_real* a, const t_priv_real* b);
void div_preals(t_priv_real* res, const t_priv_real* a, const t_priv_real* b);
void mult_power_10(t_priv_real* r, int n);
int preal_to_pint(t_priv_int* res, const t_priv_real* a);
int cmp_preals(const t_priv_real* a, const t_priv_real* b);
void expon_preal_exp_int(t_priv_real* res, const t_priv_real* a, int n);
void expon_preal_exp_pint(t_priv_real* res, const t_priv_real* a, const t_priv_int* n);
void expon_preal_neg(t_priv_real* res, const t_priv_real* a, const t_priv_int* n);
void expon_pint_neg(t_priv_real* res, const t_priv_int* a, const t_priv_int* n);
// out holds PREAL_IMAGE_MAX bytes.
void preal_image(const t_priv_real* r, char* out, int digits);
// out holds PFLOAT_IMAGE_MAX bytes (precision is bounded to 0..30).
void pfloat_image(const t_priv_real* r, char* out, int precision);
void not_preal(t_priv_int* res, const t_priv_real* r);
void str_to_preal(t_priv_real* res, const char* text);
void str_with_point_to_preal(t_priv_real* res, const char* text);

#endif
