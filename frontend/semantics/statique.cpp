// Static evaluation. Every intermediate value is a local; nothing is
// cached. Walks are bounded so that cyclic declarations end as "not static".
#include "statique.h"

#include <climits>
#include <cstring>

#include "attrib.h"
#include "lookup.h"
#include "mfmath.h"
#include "noeud_sem.h"
#include "systm.h"
#include "tbsymb.h"

namespace {

// Deeper than any sensible expression (a sum of n terms nests n deep); a
// deeper walk is a cycle. The helpers that hold values are kept out of line
// so that each level of the walk costs little stack.
const int MAX_DEPTH = 1000;

// Only reports the kind; the caller then returns with the state it has, normally CALC_NONE.
void trace_kind(NODE* n, const char* what, const char* function)
{
    FE_erreur_node(FE_Trace, NOTHANDLED, n, what, "sement", function, (char*)nullptr);
}

// The unsigned comparison catches negative natures as well as too large ones.
const char* type_nature_name(int nature)
{
    return (unsigned)nature < (unsigned)NB_TYPE_NATURE ? image_type_nature[nature] : "?";
}

// A single value lives in slot 0 and the state says which array holds it. Slot 1 keeps whatever it
// had, so it may be read only in a range state.
void set_int(S_CALC* out, const t_priv_int& v)
{
    out->state = CALC_INT;
    out->pint[0] = v;
}

void set_int(S_CALC* out, int v)
{
    out->state = CALC_INT;
    int_to_pint(&out->pint[0], v);
}

void set_real(S_CALC* out, const t_priv_real& v)
{
    out->state = CALC_REAL;
    out->preal[0] = v;
}

void set_int_range(S_CALC* out, const t_priv_int& lo, const t_priv_int& hi)
{
    // Both bounds are copied before out is written: a caller may pass references into out itself,
    // and storing the first bound would then change the second.
    t_priv_int l = lo, h = hi;
    out->state = CALC_INT_RANGE;
    out->pint[0] = l;
    out->pint[1] = h;
}

bool is_zero(const t_priv_int& v) { return cmp_pints(&v, &priv_int_zero) == 0; }
// The sign is the top bit of the first byte, so this test depends on the layout of t_priv_int.
bool is_neg(const t_priv_int& v) { return (v.b[0] & 0x80) != 0; }
bool is_neg_real(const t_priv_real& r) { return cmp_preals(&r, &priv_real_zero) < 0; }

// Range of a character or enumeration type from its positions. A last
// position below the first stands for the full 31-bit character set of
// the widest character type.
void enum_range(NODE* type, S_CALC* out)
{
    const t_type_enum& e = type->V.v_type.V.v_type_enum;
    t_priv_int lo, hi;
    // For the other types a last position below the first is kept as it is: 0 and -1 give the
    // empty range 0 .. -1.
    int_to_pint(&lo, e.first_pos);
    if (type->V.v_type.type_nature == wide_wide_character_type && e.last_pos < e.first_pos)
        int_to_pint(&hi, INT_MAX);
    else
        int_to_pint(&hi, e.last_pos);
    set_int_range(out, lo, hi);
}

// Declared early because the modulus helpers evaluate an expression while the evaluator itself
// calls them for operators.
void eval(NODE* n, S_CALC* out, int depth);

// The modulus M of a modular type reached from `type`, when static.
bool modulus_of_type(NODE* type, t_priv_int* m, int depth)
{
    NODE* t = type;
    // Follows references, subtypes, instance types and derivations down to the modular definition.
    // The test against the node itself and the hop limit end cyclic declarations with false.
    for (int hops = 0; t != nullptr && hops < 64; hops++) {
        if (t->nature == N_REFERENCE || t->nature == N_SUBTYPE || t->nature == N_INST_TYPE) {
            NODE* next = FE_get_base_type(get_object(t));
            if (next == t)
                return false;
            t = next;
            continue;
        }
        // FE_get_base_type is expected to pass all derivations at once; if the result is still
        // derived, the walk gives up instead of trying again.
        if (t->nature == N_TYPE && t->V.v_type.type_nature == derived) {
            t = FE_get_base_type(t);
            if (t == nullptr || t->nature != N_TYPE || t->V.v_type.type_nature == derived)
                return false;
            continue;
        }
        if (t->nature != N_TYPE || t->V.v_type.type_nature != modular)
            return false;
        S_CALC v;
        eval(t->V.v_type.V.v_type_modular.modulus, &v, depth + 1);
        // Only a strictly positive modulus is accepted, so callers can reduce by m without testing
        // for zero.
        if (v.state != CALC_INT || is_neg(v.pint[0]) || is_zero(v.pint[0]))
            return false;
        *m = v.pint[0];
        return true;
    }
    return false;
}

// The modulus of an operation's modular result type, when known.
bool modulus_of_operation(NODE* op, t_priv_int* m, int depth)
{
    // The sources are tried from the most direct to the least: the node's own type, the type found
    // for the call, then the return type of the resolved operator. With none of them the operation
    // counts as not modular.
    NODE* t = op->node_type;
    if (t == nullptr)
        t = op->V.v_spgm_call.found_type;
    if (t == nullptr) {
        NODE* spec = op->V.v_spgm_call.object;
        if (spec != nullptr &&
            (spec->nature == N_SPGM_SPEC || spec->nature == N_SPGM_SPEC_RENAMES))
            t = spec->V.v_spgm_spec.type_return;
    }
    if (t == nullptr)
        return false;
    return modulus_of_type(t, m, depth);
}

// a ** e for an integer exponent e >= 0 of any size; a huge exponent of a
// base other than -1, 0 and 1 is one overflow report, never a long loop.
void int_power(t_priv_int* res, const t_priv_int& a, const t_priv_int& e)
{
    int k = 0;
    // An exponent that fits an int goes straight to the library routine. Beyond that only the
    // bases 0, 1 and -1 have a small result, and for -1 the parity of the exponent decides: odd
    // gives -1, even gives 1.
    if (pint_to_int_ss_over(&k, &e)) {
        expon_pint_exp_int(res, &a, k);
        return;
    }
    t_priv_int minus_one;
    int_to_pint(&minus_one, -1);
    if (is_zero(a)) {
        *res = priv_int_zero;
    } else if (cmp_pints(&a, &priv_int_un) == 0) {
        *res = priv_int_un;
    } else if (cmp_pints(&a, &minus_one) == 0) {
        t_priv_int r;
        rem_pints(&r, &e, &priv_int_deux);
        *res = is_zero(r) ? priv_int_un : minus_one;
    } else {
        expon_pint_exp_int(res, &a, INT_MAX);
    }
}

// a ** e mod m by squaring over the bits of e (e >= 0, m > 0).
void modular_power(t_priv_int* res, const t_priv_int& a, const t_priv_int& e, const t_priv_int& m)
{
    t_priv_int base, acc = priv_int_un, rest = e;
    // The base is reduced first and every product is reduced at once, so intermediates stay below
    // m squared. For 3 ** 5 mod 7 the bits of 5 are 1, 0, 1 from the low end: acc becomes 3, the
    // base goes 3, 2, 4, and acc ends as 12 mod 7 = 5, which is 243 mod 7.
    mod_pints(&base, &a, &m);
    // Reducing the starting 1 matters for m = 1, where even an exponent of zero must give 0.
    mod_pints(&acc, &acc, &m);
    for (int bits = 0; !is_zero(rest) && bits < 200; bits++) {
        int bit = 0;
        div_euclid_pints(&rest, &rest, 2, &bit);
        if (bit) {
            mult_pints(&acc, &acc, &base);
            mod_pints(&acc, &acc, &m);
        }
        mult_pints(&base, &base, &base);
        mod_pints(&base, &base, &m);
    }
    *res = acc;
}

// A real raised to an integer exponent of any size.
void real_power(t_priv_real* res, const t_priv_real& a, const t_priv_int& e)
{
    int k = 0;
    if (pint_to_int_ss_over(&k, &e)) {
        t_priv_int small;
        int_to_pint(&small, k);
        expon_preal_exp_pint(res, &a, &small);
        return;
    }
    t_priv_int clamped;
    // An exponent too large for an int is replaced by the largest one of the same sign, which
    // keeps the direction of growth.
    int_to_pint(&clamped, is_neg(e) ? -INT_MAX : INT_MAX);
    expon_preal_exp_pint(res, &a, &clamped);
}

// A named or positional association is unwrapped to its value; a bare operand, or NULL, passes
// through.
NODE* operand_value(NODE* a)
{
    return a != nullptr && a->nature == N_PARAM_ASSOC ? a->V.v_param_assoc.param_value : a;
}

// The operands of an operator node: the left one, then its `next`.
void operands(NODE* op, NODE** left, NODE** right)
{
    // A missing operand comes back as NULL, so the right one is NULL for a unary operator and
    // callers must test before evaluating.
    NODE* l = op->V.v_spgm_call.param_association;
    NODE* r = l != nullptr ? l->next : nullptr;
    *left = operand_value(l);
    *right = operand_value(r);
}

// Converts the integer side of a mixed pair to a real.
bool both_real(S_CALC* a, S_CALC* b)
{
    // Two integers are left alone and give false, which is why callers try the integer pair first.
    // A pair with a range or an unknown value also gives false and is not changed.
    if (a->state == CALC_INT && b->state == CALC_REAL) {
        // The integer is copied out before the real is stored, so the conversion does not depend
        // on whether the two arrays share storage.
        t_priv_int v = a->pint[0];
        pint_to_preal(&a->preal[0], &v);
        a->state = CALC_REAL;
    } else if (a->state == CALC_REAL && b->state == CALC_INT) {
        t_priv_int v = b->pint[0];
        pint_to_preal(&b->preal[0], &v);
        b->state = CALC_REAL;
    }
    return a->state == CALC_REAL && b->state == CALC_REAL;
}

// Handles signs, sums, differences and products. Like the other operator helpers it relies on eval
// having set out to CALC_NONE, so a plain return means "not static".
[[gnu::noinline]] void eval_additive(NODE* op, S_CALC* out, int depth)
{
    NODE *l, *r;
    operands(op, &l, &r);
    if (l == nullptr)
        return;
    NODE* first = op->V.v_spgm_call.param_association;
    // The length of the operand list, not the node kind, tells a sign from a binary operator, as
    // both use N_PLUS or N_MOINS.
    if (first->next == nullptr) {
        eval(l, out, depth + 1);
        if (op->nature == N_PLUS) {
            // The operand was evaluated straight into out, so a range found there has to be
            // cleared: a sign applies only to a single value.
            if (out->state != CALC_INT && out->state != CALC_REAL)
                out->state = CALC_NONE;
            return;
        }
        if (out->state == CALC_INT) {
            t_priv_int v = out->pint[0];
            mult_pint_and_int(&out->pint[0], &v, -1);
        } else if (out->state == CALC_REAL) {
            t_priv_real v = out->preal[0];
            sub_preals(&out->preal[0], &priv_real_zero, &v);
        } else {
            out->state = CALC_NONE;
        }
        return;
    }
    if (r == nullptr)
        return;
    S_CALC a, b;
    eval(l, &a, depth + 1);
    eval(r, &b, depth + 1);
    // Two integers are computed exactly. Any real operand moves the whole operation to reals, so 2
    // * 1.5 converts the 2 and gives 3.0.
    if (a.state == CALC_INT && b.state == CALC_INT) {
        t_priv_int v;
        if (op->nature == N_PLUS)
            add_pints(&v, &a.pint[0], &b.pint[0]);
        else if (op->nature == N_MOINS)
            sub_pints(&v, &a.pint[0], &b.pint[0]);
        else
            mult_pints(&v, &a.pint[0], &b.pint[0]);
        set_int(out, v);
        return;
    }
    if (!both_real(&a, &b))
        return;
    t_priv_real v;
    if (op->nature == N_PLUS)
        add_preals(&v, &a.preal[0], &b.preal[0]);
    else if (op->nature == N_MOINS)
        sub_preals(&v, &a.preal[0], &b.preal[0]);
    else
        mult_preals(&v, &a.preal[0], &b.preal[0]);
    set_real(out, v);
}

[[gnu::noinline]] void eval_div(NODE* op, S_CALC* out, int depth)
{
    NODE *l, *r;
    operands(op, &l, &r);
    if (l == nullptr || r == nullptr)
        return;
    S_CALC a, b;
    eval(l, &a, depth + 1);
    eval(r, &b, depth + 1);
    if (a.state == CALC_INT && (b.state == CALC_INT || b.state == CALC_REAL)) {
        t_priv_int d = b.pint[0];
        if (b.state == CALC_REAL)
            preal_to_pint(&d, &b.preal[0]);
        t_priv_int q, rest;
        // Integer division keeps the quotient and drops the remainder: 7 / 2 gives 3.
        div_pints(&q, &a.pint[0], &d, &rest);
        set_int(out, q);
        return;
    }
    if (a.state == CALC_REAL && (b.state == CALC_INT || b.state == CALC_REAL)) {
        // The result of both_real is not needed: the state test above already guarantees a real
        // pair or a mixed one. 3.0 / 2 becomes 3.0 / 2.0 = 1.5.
        both_real(&a, &b);
        t_priv_real q;
        div_preals(&q, &a.preal[0], &b.preal[0]);
        set_real(out, q);
    }
}

[[gnu::noinline]] void eval_rem_mod(NODE* op, S_CALC* out, int depth)
{
    NODE *l, *r;
    operands(op, &l, &r);
    if (l == nullptr || r == nullptr)
        return;
    S_CALC a, b;
    eval(l, &a, depth + 1);
    eval(r, &b, depth + 1);
    // Both operators exist for integers only, so a real operand leaves the result not static.
    if (a.state != CALC_INT || b.state != CALC_INT)
        return;
    t_priv_int v;
    // The two differ when the operands have opposite signs: -7 rem 3 is -1, while -7 mod 3 is 2.
    if (op->nature == N_REM)
        rem_pints(&v, &a.pint[0], &b.pint[0]);
    else
        mod_pints(&v, &a.pint[0], &b.pint[0]);
    set_int(out, v);
}

[[gnu::noinline]] void eval_expon(NODE* op, S_CALC* out, int depth)
{
    NODE *l, *r;
    operands(op, &l, &r);
    if (l == nullptr || r == nullptr)
        return;
    S_CALC a, b;
    eval(l, &a, depth + 1);
    eval(r, &b, depth + 1);
    // The exponent must be an integer whatever the base is; a real exponent has no static value
    // here.
    if (b.state != CALC_INT)
        return;
    if (a.state == CALC_INT) {
        // An integer raised to a negative power has no integer value.
        if (is_neg(b.pint[0]))
            return;
        t_priv_int m, v;
        // With a known modulus the power is reduced at each step, so a large exponent never builds
        // a huge intermediate value. The result is already within the modulus, which is why
        // eval_node does not wrap this operator afterwards.
        if (modulus_of_operation(op, &m, depth))
            modular_power(&v, a.pint[0], b.pint[0], m);
        else
            int_power(&v, a.pint[0], b.pint[0]);
        set_int(out, v);
    } else if (a.state == CALC_REAL) {
        t_priv_real v;
        real_power(&v, a.preal[0], b.pint[0]);
        set_real(out, v);
    }
}

[[gnu::noinline]] void eval_abs(NODE* op, S_CALC* out, int depth)
{
    NODE *l, *r;
    operands(op, &l, &r);
    if (l == nullptr)
        return;
    // Works in place: the operand is evaluated into out and only a negative value is rewritten.
    // Any state other than a single integer or real is cleared at the end.
    eval(l, out, depth + 1);
    if (out->state == CALC_INT) {
        if (is_neg(out->pint[0])) {
            t_priv_int v = out->pint[0];
            mult_pint_and_int(&out->pint[0], &v, -1);
        }
    } else if (out->state == CALC_REAL) {
        if (is_neg_real(out->preal[0])) {
            t_priv_real v = out->preal[0];
            sub_preals(&out->preal[0], &priv_real_zero, &v);
        }
    } else {
        out->state = CALC_NONE;
    }
}

[[gnu::noinline]] void eval_relation(NODE* op, S_CALC* out, int depth)
{
    NODE *l, *r;
    operands(op, &l, &r);
    if (l == nullptr || r == nullptr)
        return;
    S_CALC a, b;
    eval(l, &a, depth + 1);
    eval(r, &b, depth + 1);
    // One three-way comparison serves all six operators; the switch only reads the sign of c.
    // Enumeration literals arrive as positions, so they compare like integers.
    int c;
    if (a.state == CALC_INT && b.state == CALC_INT) {
        c = cmp_pints(&a.pint[0], &b.pint[0]);
    } else if (both_real(&a, &b)) {
        c = cmp_preals(&a.preal[0], &b.preal[0]);
    } else {
        return;
    }
    bool holds = false;
    switch (op->nature) {
    case N_LT: holds = c < 0; break;
    case N_LE: holds = c <= 0; break;
    case N_EQ: holds = c == 0; break;
    case N_NE: holds = c != 0; break;
    case N_GE: holds = c >= 0; break;
    // Stands for N_GT, the one relation eval_node sends here that has no case of its own.
    default: holds = c > 0; break;
    }
    // The result uses 0 and 1, the form the logical operators and is_bool_value expect for
    // booleans.
    set_int(out, holds ? 1 : 0);
}

bool is_bool_value(const t_priv_int& v)
{
    return is_zero(v) || cmp_pints(&v, &priv_int_un) == 0;
}

// and, or, xor, not: booleans (0 and 1) with the short-circuit forms
// folding from their left operand; values of a modular type bitwise.
[[gnu::noinline]] void eval_logical(NODE* op, S_CALC* out, int depth)
{
    NODE *l, *r;
    operands(op, &l, &r);
    if (l == nullptr)
        return;
    t_priv_int m;
    // Looked up before the operands because it decides how their values are read: 1 may be a
    // boolean or a bit pattern, and only the operation's type tells which.
    bool modular_op = modulus_of_operation(op, &m, depth);
    S_CALC a;
    eval(l, &a, depth + 1);
    if (op->nature == N_NOT) {
        if (a.state != CALC_INT) {
            *out = a;
            return;
        }
        if (modular_op) {
            // The complement is taken within 0 .. M - 1 as M - 1 minus the value: with modulus 8,
            // not 3 is 7 - 3 = 4. The value is reduced first so that the result cannot go below
            // zero.
            t_priv_int top, v;
            sub_pints(&top, &m, &priv_int_un);
            mod_pints(&v, &a.pint[0], &m);
            sub_pints(&v, &top, &v);
            set_int(out, v);
        } else if (is_bool_value(a.pint[0])) {
            set_int(out, is_zero(a.pint[0]) ? 1 : 0);
        }
        return;
    }
    if (r == nullptr)
        return;
    // The right operand is not consulted when the left one is unknown, so even "X and False" stays
    // not static if X is. The left operand's state is passed on, except for xor, which keeps
    // CALC_NONE.
    if (a.state != CALC_INT) {
        if (op->nature != N_XOR)
            *out = a;
        return;
    }
    S_CALC b;
    eval(r, &b, depth + 1);
    bool both = b.state == CALC_INT;
    // An unknown right operand does not rule out a boolean operation: the left value alone is
    // enough to treat it as one.
    bool boolean = !modular_op && is_bool_value(a.pint[0]) && (!both || is_bool_value(b.pint[0]));
    if (boolean && !both) {
        // Only the left operand is known.
        if (op->nature == N_AND || op->nature == N_AND_THEN) {
            // False settles a conjunction and True a disjunction. In the other two cases the
            // result is the right operand, which is unknown, so its state is passed on. Xor has no
            // deciding left value and stays CALC_NONE.
            if (is_zero(a.pint[0]))
                set_int(out, 0);
            else
                *out = b;
        } else if (op->nature == N_OR || op->nature == N_OR_ELSE) {
            if (is_zero(a.pint[0]))
                *out = b;
            else
                set_int(out, 1);
        }
        return;
    }
    if (!both)
        return;
    t_priv_int v;
    // The same bit operations serve booleans, since on 0 and 1 they give the truth tables: 1 xor 1
    // is 0.
    switch (op->nature) {
    case N_AND:
    case N_AND_THEN:
        andbit_pint(&v, &a.pint[0], &b.pint[0]);
        break;
    case N_OR:
    case N_OR_ELSE:
        orbit_pint(&v, &a.pint[0], &b.pint[0]);
        break;
    default:
        xorbit_pint(&v, &a.pint[0], &b.pint[0]);
        break;
    }
    // Needed when the modulus is not a power of two, as the bits can then exceed it: with modulus
    // 10, 8 or 7 is 15, which wraps to 5.
    if (modular_op)
        mod_pints(&v, &v, &m);
    set_int(out, v);
}

// An integer result of an arithmetic operation of a modular type wraps.
[[gnu::noinline]] void wrap_modular(NODE* op, S_CALC* out, int depth)
{
    // Reals and unknown values have nothing to wrap and return before the type is searched.
    if (out->state != CALC_INT)
        return;
    t_priv_int m;
    if (modulus_of_operation(op, &m, depth)) {
        t_priv_int v = out->pint[0];
        mod_pints(&out->pint[0], &v, &m);
    }
}

// The static value of a type is the range of its values, so a type name can stand wherever a range
// is evaluated. Natures without such a range fall to the trace and give no value.
[[gnu::noinline]] void eval_type(NODE* t, S_CALC* out, int depth)
{
    int nature = t->V.v_type.type_nature;
    switch (nature) {
    case boolean_type:
    case enumered:
    case enumered_char:
    case character_type:
    case wide_character_type:
    case wide_wide_character_type:
        enum_range(t, out);
        return;
    case integer:
        eval(t->V.v_type.V.v_type_integer.range, out, depth + 1);
        return;
    case modular: {
        S_CALC m;
        eval(t->V.v_type.V.v_type_modular.modulus, &m, depth + 1);
        // A modulus M gives 0 .. M - 1; one that is unknown, zero or negative gives no range and,
        // unlike modular_range, no warning.
        if (m.state == CALC_INT && !is_neg(m.pint[0]) && !is_zero(m.pint[0])) {
            t_priv_int hi;
            sub_pints(&hi, &m.pint[0], &priv_int_un);
            set_int_range(out, priv_int_zero, hi);
        }
        return;
    }
    case float_type:
        eval(t->V.v_type.V.v_type_float.range, out, depth + 1);
        return;
    case fixed_type:
        eval(t->V.v_type.V.v_type_fixed.range, out, depth + 1);
        return;
    case fixed_digit_type:
        eval(t->V.v_type.V.v_type_fixed_digit.range, out, depth + 1);
        return;
    case derived:
        // A constraint on the derivation narrows the parent, so it wins over the parent's own
        // range.
        if (t->V.v_type.V.v_type_der.derivation_constraint != nullptr)
            eval(t->V.v_type.V.v_type_der.derivation_constraint, out, depth + 1);
        else
            eval(t->V.v_type.V.v_type_der.derived_from, out, depth + 1);
        return;
    default:
        trace_kind(t, type_nature_name(nature), "calc_static_value_x");
        return;
    }
}

[[gnu::noinline]] void eval_object(NODE* n, S_CALC* out, int depth)
{
    const t_object& o = n->V.v_object;
    if (n->nature == N_NAMED_NUMBER) {
        eval(o.expression, out, depth + 1);
        return;
    }
    // A constant is worth its initial expression. One declared without it is followed through
    // private_decl; the test against n keeps a constant linked to itself from recursing.
    if (o.constant) {
        if (o.expression != nullptr)
            eval(o.expression, out, depth + 1);
        else if (o.private_decl != nullptr && o.private_decl != n)
            eval(o.private_decl, out, depth + 1);
        return;
    }
    // A variable has a value only while current_value is set; a null one evaluates to CALC_NONE.
    eval(o.current_value, out, depth + 1);
}

void eval_node(NODE* n, S_CALC* out, int depth);

[[gnu::noinline]] void eval_range(NODE* n, S_CALC* out, int depth)
{
    S_CALC a, b;
    eval(n->V.v_range.first, &a, depth + 1);
    eval(n->V.v_range.last, &b, depth + 1);
    // Both bounds must be known and of the same kind. An integer bound paired with a real one is
    // not converted here and gives no range.
    if (a.state == CALC_INT && b.state == CALC_INT) {
        set_int_range(out, a.pint[0], b.pint[0]);
    } else if (a.state == CALC_REAL && b.state == CALC_REAL) {
        out->state = CALC_REAL_RANGE;
        out->preal[0] = a.preal[0];
        out->preal[1] = b.preal[0];
    }
}

// Frames of the evaluation in progress, counted across the attribute
// folders and range walks it goes through, and the nodes it may still
// visit: a declaration that refers to itself (through an attribute of its
// own type, say) ends as "not static", never as an endless walk.
int eval_frames = 0;
// Counts down across one outermost evaluation. The frame limit alone stops deep walks but not wide
// ones, where shallow branches keep revisiting the same declarations.
long eval_budget = 0;
const long EVAL_BUDGET = 1000000;

void eval(NODE* n, S_CALC* out, int depth)
{
    // Reset before any test, so that every early return, here or in a helper, reads as "not
    // static".
    out->state = CALC_NONE;
    if (n == nullptr)
        return;
    // Only the outermost call renews the budget. Attribute folders come back in through
    // calc_static_value_x with depth 0, so the shared frame count, not depth, shows whether an
    // evaluation is already running.
    if (eval_frames == 0)
        eval_budget = EVAL_BUDGET;
    if (eval_frames >= MAX_DEPTH || --eval_budget < 0)
        return;
    // Increment and decrement must stay paired around eval_node: a count left above zero would
    // stop the budget from being renewed.
    eval_frames++;
    eval_node(n, out, depth);
    eval_frames--;
}

// Dispatches on the node kind. Wrappers such as parentheses, associations and references pass the
// evaluation on to what they hold, literals give a value directly, and operators go to the helpers
// above. A kind with no value returns with out still CALC_NONE.
void eval_node(NODE* n, S_CALC* out, int depth)
{
    switch (n->nature) {
    case N_INT_VALUE:
        set_int(out, n->V.v_int_value.value);
        return;
    case N_FLOAT_VALUE:
        set_real(out, n->V.v_float_value.value);
        return;
    // A string evaluates to its index range, not its text: "abc" gives 1 .. 3 and an empty literal
    // the empty range 1 .. 0.
    case N_STRING_VALUE: {
        t_priv_int hi;
        int_to_pint(&hi, n->name != nullptr ? string_literal_length(n->name->text) : 0);
        set_int_range(out, priv_int_un, hi);
        return;
    }
    case N_CST_ENUM:
        // An enumeration literal is represented by its position, which is what lets relations and
        // POS treat it as an integer.
        set_int(out, n->V.v_cst_enum.pos);
        return;
    case N_REFERENCE: {
        NODE* d = get_object(n);
        // A reference that resolves to itself would only use up frames, so it ends here.
        if (d != nullptr && d != n)
            eval(d, out, depth + 1);
        return;
    }
    case N_NAMED_NUMBER:
    case N_OBJECT:
        eval_object(n, out, depth);
        return;
    case N_TYPE:
        eval_type(n, out, depth);
        return;
    case N_SUBTYPE:
        // The constraint is tried first because it narrows the parent. The parent is used when
        // there is no constraint or when it gave no value.
        if (n->V.v_subtype.constraint != nullptr)
            eval(n->V.v_subtype.constraint, out, depth + 1);
        if (out->state == CALC_NONE)
            eval(n->V.v_subtype.type_parent, out, depth + 1);
        return;
    case N_RANGE:
        eval_range(n, out, depth);
        return;
    case N_CONSTR_DELTA:
    case N_CONSTR_DIGIT:
        eval(n->V.v_constr.range, out, depth + 1);
        return;
    case N_DISCRIM_CASE:
        eval(n->V.v_discrim_case.discriminant_name, out, depth + 1);
        return;
    case N_ASSOC:
        eval(n->V.v_assoc.expression, out, depth + 1);
        return;
    case N_PARAM_ASSOC:
        eval(n->V.v_param_assoc.param_value, out, depth + 1);
        return;
    case N_PARENT:
        eval(n->V.v_parent.expr, out, depth + 1);
        return;
    case N_TYPE_CONV:
        eval(n->V.v_spgm_call.param_association, out, depth + 1);
        return;
    case N_INST_TYPE:
        eval(n->V.v_inst_type.model, out, depth + 1);
        return;
    case N_MULTI_SOL:
        // The first solution in the list stands for all of them.
        if (n->V.v_multi_sol.list != nullptr)
            eval(n->V.v_multi_sol.list->node, out, depth + 1);
        return;
    case N_CHOICE: {
        NODE* d = search_object_direct(n, 0);
        if (d != nullptr && d != n)
            eval(d, out, depth + 1);
        return;
    }
    case N_ATTRIBUTE: {
        int idx = n->V.v_attrib.attrib_index;
        // Attributes are folded through the table by index. An index outside it, or an entry
        // without a folder, leaves the attribute not static without a trace.
        if (idx >= 0 && idx < NB_ATTRIB && table_attrib[idx].folder != nullptr)
            table_attrib[idx].folder(n, out);
        return;
    }
    case N_AND:
    case N_AND_THEN:
    case N_OR:
    case N_OR_ELSE:
    case N_XOR:
    case N_NOT:
        eval_logical(n, out, depth);
        return;
    case N_PLUS:
    case N_MOINS:
    case N_MULT:
        // Only these three operators are wrapped afterwards, since they can leave 0 .. M - 1: with
        // modulus 8, 5 + 6 is 11 and becomes 3, and 2 - 5 is -3 and becomes 5.
        eval_additive(n, out, depth);
        wrap_modular(n, out, depth);
        return;
    case N_DIV:
        eval_div(n, out, depth);
        return;
    case N_MOD:
    case N_REM:
        eval_rem_mod(n, out, depth);
        return;
    case N_EXPON:
        eval_expon(n, out, depth);
        return;
    case N_ABS:
        eval_abs(n, out, depth);
        return;
    case N_LT:
    case N_LE:
    case N_EQ:
    case N_NE:
    case N_GE:
    case N_GT:
        eval_relation(n, out, depth);
        return;
    default:
        // These kinds simply have no static value and stay silent; only the rest are traced. The
        // test depends on the order of the node kinds: one added between the two bounds becomes
        // silent too.
        if (n->nature == N_CONCAT ||
            (n->nature >= N_VELKA_VAR_NODE && n->nature <= N_TAB_IDX))
            return;
        trace_kind(n, node_kind_name(n), "calc_static_value_x");
        return;
    }
}

// Declared early because object_range restarts the walk on the object's type.
void type_range(NODE* start, int dimension, S_CALC* out, bool quiet);

// 0 .. modulus - 1, or a warning when the modulus is not static.
void modular_range(NODE* n, S_CALC* out)
{
    // Goes through the public entry, so the modulus gets its own budget unless an evaluation is
    // already in progress.
    S_CALC m;
    calc_static_value_x(n->V.v_type.V.v_type_modular.modulus, &m);
    if (m.state == CALC_INT && !is_neg(m.pint[0]) && !is_zero(m.pint[0])) {
        t_priv_int hi;
        sub_pints(&hi, &m.pint[0], &priv_int_un);
        set_int_range(out, priv_int_zero, hi);
    } else {
        FE_erreur_node(FE_Warning, NOTCOMPUTE, n, (char*)nullptr);
    }
}

// The index of the asked dimension, which the walk goes on with.
NODE* nth_index(NODE* n, int& dimension)
{
    NODE* index = n->V.v_type.V.v_type_array.array_index_definition;
    // Dimension 1, or anything lower, takes the first index. A dimension past the last one gives
    // NULL, which ends the walk with no range.
    for (int d = 2; d <= dimension && index != nullptr; d++)
        index = index->next;
    // The index found is itself one-dimensional. Without this reset the following steps would
    // count the dimension again from there.
    if (index != nullptr)
        dimension = 1;
    return index;
}

// One step over a type definition: the node holding its range, or none
// once the range is computed or known not to be.
NODE* type_definition_step(NODE* start, NODE* n, int& dimension, S_CALC* out, bool quiet)
{
    // Enumerations and modular types are computed at once and end the walk. The others return the
    // node to look at next, and range_step carries on from it.
    int nature = n->V.v_type.type_nature;
    switch (nature) {
    case boolean_type:
    case enumered:
    case enumered_char:
    case character_type:
    case wide_character_type:
    case wide_wide_character_type:
        enum_range(n, out);
        return nullptr;
    case integer:
        return n->V.v_type.V.v_type_integer.range;
    case modular:
        modular_range(n, out);
        return nullptr;
    case access_type:
        // An access type is looked through to what it designates, so the range of an access to an
        // array is that of the array.
        return n->V.v_type.V.v_type_access.target;
    case float_type:
        return n->V.v_type.V.v_type_float.range;
    case fixed_type:
        return n->V.v_type.V.v_type_fixed.range;
    case fixed_digit_type:
        return n->V.v_type.V.v_type_fixed_digit.range;
    case constr_array:
    case G_array:
        return nth_index(n, dimension);
    case derived: {
        NODE* c = n->V.v_type.V.v_type_der.derivation_constraint;
        return c != nullptr ? c : n->V.v_type.V.v_type_der.derived_from;
    }
    case unconstr_array:
    case record:
    case access_subprg:
    case type_private:
        // These types have no range of their own, so a warning is given at the node the walk
        // started from. The quiet form spares only unconstrained arrays, whose bounds an initial
        // value may supply.
        if (!(quiet && nature == unconstr_array))
            FE_erreur_node(FE_Warning, FIRSTTYPE, start, (char*)nullptr);
        return nullptr;
    case tag_extended:
    case G_discrete:
    case G_integer:
    case G_modular:
    case G_digits:
    case G_delta:
    case G_delta_digits:
        // Generic formal types and tagged extensions have no range known here, which is normal and
        // gives no warning.
        return nullptr;
    default:
        trace_kind(n, type_nature_name(nature), "calc_RANGE_value");
        return nullptr;
    }
}

// A subtype's range: that of its accuracy constraint, of its constraint,
// or of its parent.
NODE* subtype_range_source(NODE* n)
{
    NODE* c = n->V.v_subtype.constraint;
    // A digits or delta constraint may come without a range; the subtype then keeps its parent's
    // range.
    if (c != nullptr && (c->nature == N_CONSTR_DIGIT || c->nature == N_CONSTR_DELTA))
        return c->V.v_constr.range != nullptr ? c->V.v_constr.range : n->V.v_subtype.type_parent;
    return c != nullptr ? c : n->V.v_subtype.type_parent;
}

// An object: the range of its type, or 1 .. length of a string literal
// that gives its bounds.
void object_range(NODE* n, int dimension, S_CALC* out, bool quiet)
{
    NODE* init = n->V.v_object.expression;
    bool literal = init != nullptr && init->nature == N_STRING_VALUE;
    // The type comes first, so declared bounds win over the literal's length. Only when the type
    // gives nothing does the literal count: an unconstrained string initialised with "abc" gets 1
    // .. 3.
    type_range(n->V.v_object.object_type, dimension, out, quiet || literal);
    // A string literal has a single dimension, so a request for a higher one stays without a
    // range.
    if (out->state == CALC_NONE && literal && dimension <= 1) {
        t_priv_int hi;
        int_to_pint(&hi, init->name != nullptr ? string_literal_length(init->name->text) : 0);
        set_int_range(out, priv_int_un, hi);
    }
}

// One step of the range walk: the next node, or none once the range is
// computed or known not to be.
NODE* range_step(NODE* start, NODE* n, int& dimension, S_CALC* out, bool quiet)
{
    // A step either returns the next node to examine or fills out and returns NULL. A NULL with
    // out still CALC_NONE means that no range was found.
    switch (n->nature) {
    case N_TYPE:
    case N_GENERIC_TYPE:
        return type_definition_step(start, n, dimension, out, quiet);
    case N_SUBTYPE:
        return subtype_range_source(n);
    case N_OBJECT:
        object_range(n, dimension, out, quiet);
        return nullptr;
    case N_AGGREGATE:
        return n->V.v_aggregate.assoc_list;
    case N_ASSOC: {
        NODE* a = n;
        // Picks the association of the asked dimension, or the last one when the list is shorter.
        // The dimension then drops to 1 because the expression reached describes that index alone.
        for (int d = 2; d <= dimension && a->next != nullptr; d++)
            a = a->next;
        dimension = 1;
        return a->V.v_assoc.expression;
    }
    case N_RANGE: {
        NODE* r = n;
        // Ranges of several dimensions are linked by next. Unlike the associations above, asking
        // for one past the end gives no range.
        for (int d = 2; d <= dimension && r != nullptr; d++)
            r = r->next;
        if (r != nullptr)
            calc_static_value_x(r, out);
        return nullptr;
    }
    case N_INST_TYPE:
        return n->V.v_inst_type.model;
    case N_DEREF:
        return n->V.v_spgm_call.found_type != nullptr ? n->V.v_spgm_call.found_type
                                                      : n->node_type;
    case N_CONSTR_DELTA:
    case N_CONSTR_DIGIT:
        return n->V.v_constr.range;
    case N_REFERENCE: {
        NODE* d = get_object(n);
        // A self-reference ends the walk at once instead of using up its steps.
        return d == n ? nullptr : d;
    }
    case N_ATTRIBUTE:
        calc_static_value_x(n, out);
        return nullptr;
    default:
        trace_kind(n, node_kind_name(n), "calc_RANGE_value");
        return nullptr;
    }
}

// Static range walk. `quiet` keeps an unconstrained array silent (an
// object whose bounds come from its initial value).
void type_range(NODE* start, int dimension, S_CALC* out, bool quiet)
{
    out->state = CALC_NONE;
    // The walk is a loop, not a recursion, and stops after MAX_DEPTH steps. dimension is this
    // function's own copy, which the steps may reset without affecting the caller.
    NODE* n = start;
    for (int steps = 0; n != nullptr && steps < MAX_DEPTH; steps++)
        n = range_step(start, n, dimension, out, quiet);
}

NODE* first_argument(NODE* attribute)
{
    return attribute->V.v_attrib.args;
}

}  // namespace

int string_literal_length(const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return 0;
    // The first character is taken as the delimiter, whichever it is, and must also be the last
    // one.
    char quote = text[0];
    size_t len = strlen(text);
    // A text without its closing delimiter counts everything after the opening one.
    if (len < 2 || text[len - 1] != quote)
        return (int)(len > 0 ? len - 1 : 0);
    int count = 0;
    for (size_t i = 1; i + 1 < len; i++) {
        // A doubled delimiter inside the literal is one character. For "a""b" the loop counts a,
        // the pair and b, which gives 3. The last condition keeps the closing delimiter out of a
        // pair.
        if (text[i] == quote && text[i + 1] == quote && i + 2 <= len - 1)
            i++;
        count++;
    }
    return count;
}

// Silent entry to the evaluator: failure shows only as CALC_NONE. Attribute folders use it too,
// and then share the limits of the evaluation in progress.
void calc_static_value_x(NODE* expr, S_CALC* out)
{
    eval(expr, out, 0);
}

int calc_static_value(NODE* expr)
{
    S_CALC v;
    calc_static_value_x(expr, &v);
    // A range or a real is refused as well as an unknown value. The caller gets 0 with a warning,
    // so one that must tell a real 0 from a failure should use calc_static_value_x.
    if (v.state != CALC_INT) {
        FE_erreur_node(FE_Warning, NOTCOMPUTE, expr, (char*)nullptr);
        return 0;
    }
    // INT_MIN fits an int although its magnitude does not.
    t_priv_int lowest;
    int_to_pint(&lowest, INT_MIN);
    if (cmp_pints(&v.pint[0], &lowest) == 0)
        return INT_MIN;
    int r = 0;
    pint_to_int(&r, &v.pint[0]);
    return r;
}

int is_value_in_static_range(int v, NODE* expr)
{
    S_CALC c;
    calc_static_value_x(expr, &c);
    t_priv_int pv;
    int_to_pint(&pv, v);
    // A single value acts as a range of one element; in a range both bounds are included, and an
    // empty range holds nothing.
    if (c.state == CALC_INT)
        return cmp_pints(&c.pint[0], &pv) == 0;
    if (c.state == CALC_INT_RANGE)
        return cmp_pints(&c.pint[0], &pv) <= 0 && cmp_pints(&pv, &c.pint[1]) <= 0;
    // Real values, real ranges and unknown ones cannot be tested against an int: they warn and
    // count as "not in range".
    FE_erreur_node(FE_Warning, NOTCOMPUTE, expr, (char*)nullptr);
    return 0;
}

int equals_calc_values(S_CALC* a, S_CALC* b)
{
    // States must match first, so the integer 1 and the real 1.0 are not equal. Two unknown values
    // also compare as different, through the default case.
    if (a == nullptr || b == nullptr || a->state != b->state)
        return 0;
    switch (a->state) {
    case CALC_INT:
        return cmp_pints(&a->pint[0], &b->pint[0]) == 0;
    case CALC_REAL:
        return cmp_preals(&a->preal[0], &b->preal[0]) == 0;
    case CALC_WORD:
        return a->word == b->word;
    case CALC_INT_RANGE:
        return cmp_pints(&a->pint[0], &b->pint[0]) == 0 &&
               cmp_pints(&a->pint[1], &b->pint[1]) == 0;
    case CALC_REAL_RANGE:
        return cmp_preals(&a->preal[0], &b->preal[0]) == 0 &&
               cmp_preals(&a->preal[1], &b->preal[1]) == 0;
    default:
        return 0;
    }
}

void calc_type_range_value(NODE* entity, int dimension, S_CALC* out)
{
    type_range(entity, dimension, out, false);
}

void calc_RANGE_value(NODE* attribute, S_CALC* out)
{
    out->state = CALC_NONE;
    if (attribute == nullptr)
        return;
    NODE* arg = first_argument(attribute);
    // Without an argument the first dimension is meant. An argument that is not static warns and
    // yields 0, which the walk treats like 1.
    int dimension = arg == nullptr ? 1 : calc_static_value(arg);
    NODE* prefix = get_object(attribute->V.v_attrib.left);
    calc_type_range_value(prefix, dimension, out);
    const char* name = attribute->name != nullptr ? attribute->name->text : "";
    bool first = strcmp(name, "FIRST") == 0;
    bool last = strcmp(name, "LAST") == 0;
    // Attributes other than FIRST and LAST keep the whole range computed above.
    if (!first && !last)
        return;
    // The range is narrowed to one value in place: the first bound is already in slot 0, so only
    // LAST has to copy.
    if (out->state == CALC_INT_RANGE) {
        out->state = CALC_INT;
        if (last)
            out->pint[0] = out->pint[1];
    } else if (out->state == CALC_REAL_RANGE) {
        out->state = CALC_REAL;
        if (last)
            out->preal[0] = out->preal[1];
    }
}

// Discrete values are already held as positions, so POS is just the value of its argument, and VAL
// can share the same code.
void calc_POS_value(NODE* attribute, S_CALC* out)
{
    out->state = CALC_NONE;
    if (attribute != nullptr)
        calc_static_value_x(first_argument(attribute), out);
}

void calc_VAL_value(NODE* attribute, S_CALC* out)
{
    calc_POS_value(attribute, out);
}

static void step_value(NODE* attribute, S_CALC* out, int delta)
{
    out->state = CALC_NONE;
    if (attribute == nullptr)
        return;
    S_CALC v;
    calc_static_value_x(first_argument(attribute), &v);
    // Stepping needs a single integer position; reals, ranges and unknown arguments give no value.
    if (v.state != CALC_INT)
        return;
    t_priv_int r;
    add_pint_and_int(&r, &v.pint[0], delta);
    set_int(out, r);
}

void calc_SUCC_value(NODE* attribute, S_CALC* out)
{
    step_value(attribute, out, 1);
}

void calc_PRED_value(NODE* attribute, S_CALC* out)
{
    step_value(attribute, out, -1);
}

static void extreme_value(NODE* attribute, S_CALC* out, bool max)
{
    out->state = CALC_NONE;
    if (attribute == nullptr)
        return;
    NODE* a1 = first_argument(attribute);
    NODE* a2 = a1 != nullptr ? a1->next : nullptr;
    if (a2 == nullptr)
        return;
    S_CALC x, y;
    calc_static_value_x(a1, &x);
    calc_static_value_x(a2, &y);
    // Both arguments must be of the same kind. A mixed integer and real pair is not converted, and
    // two ranges or two unknown values fall to the return below.
    if (x.state != y.state)
        return;
    int c;
    if (x.state == CALC_INT)
        c = cmp_pints(&x.pint[0], &y.pint[0]);
    else if (x.state == CALC_REAL)
        c = cmp_preals(&x.preal[0], &y.preal[0]);
    else
        return;
    // Equal values: MAX gives the second, MIN the first.
    bool take_first = max ? c > 0 : c <= 0;
    *out = take_first ? x : y;
}

void calc_MAX_value(NODE* attribute, S_CALC* out)
{
    extreme_value(attribute, out, true);
}

void calc_MIN_value(NODE* attribute, S_CALC* out)
{
    extreme_value(attribute, out, false);
}
