// Enumeration, integer, modular, floating and fixed point type
// definitions, range constraints and ranges.
#include "act_types.h"

#include <cstring>

#include "act_expr.h"
#include "act_stmt.h"
#include "actutil.h"
#include "attrib.h"
#include "derive.h"
#include "incstack.h"
#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "parser.h"
#include "predef.h"
#include "resolexp.h"
#include "scope.h"
#include "sement.h"
#include "sement_oper.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

// A token made a type node with the settings every declared type gets.
static NODE* make_type(NODE* token, int nature)
{
    token->nature = N_TYPE;
    clear_variant(token);
    token->V.v_type.type_nature = (unsigned)nature;
    token->V.v_type.type_origin = 1;
    // The flag is 1 when a private part or package body is being analysed (mode_analyse_body
    // raised) and interne_strict is zero. A type declared inside a subprogram body gets 0, because
    // act_spgm_body_start raises interne_strict.
    token->V.v_type.from_tsc = (unsigned)(mode_analyse_body != 0 && interne_strict == 0);
    return token;
}

// The range is widened to start at its keyword, so positions cover the whole constraint. The
// keyword is released even when there is no range to widen.
NODE* act_range_keyword(NODE* range_kw, NODE* range)
{
    if (range != nullptr && range_kw != nullptr)
        range->begin = range_kw->begin;
    release(range_kw);
    return range;
}

// The integer type whose definition's range is being read, and the range
// chosen at once from a deferred low bound (the range node and the choice).
static NODE* integer_range_type = nullptr;
// This node is compared by address and not read through. Both act_numeric_type_start and
// act_integer_type reset it, so a pointer left by one definition can't match the range of another.
static NODE* chosen_range_node = nullptr;
static NODE* chosen_range = nullptr;

// With "range -8 .. 7", the minus and the literal 8 arrive while ".." is the next token, and the
// result is a deferred bound that act_range recognises. The null test on before matters:
// integer_range_type is null outside an integer definition, and two nulls would otherwise count as
// a match.
NODE* act_unary_adding(NODE* before, NODE* op, NODE* operand)
{
    // The first operator of an integer type definition's range, on a
    // literal, with the range's ".." next: the range's low bound.
    if (before != nullptr && before == integer_range_type && operand != nullptr &&
        operand->nature == N_INT_VALUE && lasttok == TK_DOT_DOT && op != nullptr &&
        op->nature == N_LEXICAL)
        return constr_low_bound(op, operand);
    return act_unary(op, operand);
}

NODE* act_range(NODE* low, NODE* dots, NODE* high, int real)
{
    // A deferred low bound survives only in a non-real range whose high bound is an integer
    // literal. "-8 .. 7" stays deferred, while "-8 .. N" has its interpretations built here and
    // takes the ordinary path from then on.
    const bool deferred = is_deferred_bound(low);
    if (deferred && (real || high == nullptr || high->nature == N_PARAMETER_STUB ||
                     high->nature != N_INT_VALUE)) {
        low = bound_interpretations(low);
        integer_range_type = nullptr;
    }
    // A missing high bound yields the low bound itself as the result, and a missing low bound
    // yields null. The dots are released because no range node will be made from them.
    if (low == nullptr || high == nullptr) {
        release(dots);
        return low;
    }
    if (low->nature == N_PARAMETER_STUB || high->nature == N_PARAMETER_STUB) {
        FE_erreur_node(FE_Erreur, STXERROR, high, name(high->name), (char*)nullptr);
        release(dots);
        return low;
    }
    // The ".." token becomes the range node, so it must not be released on this path. Its position
    // runs from the start of the low bound to the end of the high one.
    NODE* r = dots;
    r->nature = N_RANGE;
    clear_variant(r);
    r->begin = low->begin;
    POSITION* e = get_end(high);
    if (e != nullptr)
        r->end = *e;
    if (real) {
        // The bounds are resolved independently, first as floating and then as integer if that
        // gives nothing. One bound may therefore end up floating and the other integer.
        NODE* f = resolve_expr(low, get_any_float_type());
        r->V.v_range.first = f != nullptr ? f : resolve_expr(low, get_any_integer_type());
        NODE* l = resolve_expr(high, get_any_float_type());
        r->V.v_range.last = l != nullptr ? l : resolve_expr(high, get_any_integer_type());
    } else if (is_deferred_bound(low)) {
        // The bound's interpretations would stay as they are; the range
        // of the definition may be chosen without them.
        r->V.v_range.first = low;
        r->V.v_range.last = resolve_expr(high, get_any_type());
        r->V.v_range.subtype = nullptr;
        r->node_type = nullptr;
        set_parent(r, r->V.v_range.last);
        NODE* chosen = nullptr;
        // On success the range node goes back without passing through resolve_range, and
        // act_integer_type later picks up the chosen range by comparing node addresses. On failure
        // the interpretations are built after all and the range is resolved like any other.
        if (resolve_integer_range_of_bound(r, integer_range_type, &chosen)) {
            chosen_range_node = r;
            chosen_range = chosen;
            return r;
        }
        integer_range_type = nullptr;
        NODE* all = bound_interpretations(low);
        r->V.v_range.first = resolve_expr(all, get_any_type());
        r->node_type = get_type(r->V.v_range.first, 0);
        set_parent(r, r->V.v_range.first);
        return resolve_range(r);
    } else {
        r->V.v_range.first = resolve_expr(low, get_any_type());
        r->V.v_range.last = resolve_expr(high, get_any_type());
    }
    r->V.v_range.subtype = nullptr;
    // The range's type is taken from the resolved low bound alone. It is set before resolve_range,
    // which receives the node complete with bounds, type and parents.
    r->node_type = get_type(r->V.v_range.first, 0);
    set_parent(r, r->V.v_range.first);
    set_parent(r, r->V.v_range.last);
    return resolve_range(r);
}

NODE* act_attribute_range(NODE* prefix, NODE* tick, NODE* range_kw, NODE* open, NODE* arg,
                          NODE* close)
{
    // The RANGE keyword is turned into the attribute node and returned, so it is the one token
    // here that is not released.
    NODE* a = range_kw;
    check_attrib(a);
    a->V.v_attrib.att_nature = att_range;
    release(tick);
    a->V.v_attrib.left = search_expr(prefix, 1);
    set_parent(a, a->V.v_attrib.left);
    if (prefix != nullptr)
        a->begin = prefix->begin;
    if (arg != nullptr) {
        // The argument is reduced to its best integer interpretation before the attribute is
        // checked with it. The attribute's end then moves to the closing parenthesis.
        a->V.v_attrib.args = get_best(get_any_integer_type(),
                                      resolve_expr(arg, get_any_integer_type()));
        set_parent(a, a->V.v_attrib.args);
        if (close != nullptr)
            a->end = close->end;
        controle_attrib(a, a->V.v_attrib.args);
        release(open);
        release(close);
    } else {
        controle_attrib(a, nullptr);
    }
    return a;
}

// Literals are declared before their type exists, so type and position stay unset until
// act_enumeration_type walks the list. They enter the scope as overloads, which lets one literal
// name belong to several types.
NODE* act_enumeration_literal(NODE* literal, int character)
{
    literal->nature = N_CST_ENUM;
    clear_variant(literal);
    literal->V.v_cst_enum.is_char_literal = character;
    add_in_up_scope(literal, INSERT_OVERLOAD);
    if (character)
        add_in_enum_char_scope(literal);
    return literal;
}

NODE* act_enumeration_type(NODE* open, NODE* literals, NODE* close)
{
    NODE* e = make_type(open, enumered);
    e->V.v_type.V.v_type_enum.liste_v = literals;
    e->V.v_type.V.v_type_enum.first_pos = 0;
    // Positions follow the order of the list: three literals get 0, 1 and 2, and last_pos becomes
    // 2. An empty list would give last_pos -1. The internal value starts out equal to the
    // position.
    int p = 0;
    for (NODE* l = literals; l != nullptr; l = l->next, p++) {
        l->V.v_cst_enum.type_return = e;
        l->node_type = e;
        l->V.v_cst_enum.pos = p;
        l->V.v_cst_enum.internal_value = p;
        // One character literal among the others is enough to make the whole type enumered_char.
        if (l->V.v_cst_enum.is_char_literal) {
            e->V.v_type.V.v_type_enum.has_character = 1;
            e->V.v_type.type_nature = enumered_char;
        }
        l->parent = e;
        add_primitive_type(e, l);
    }
    e->V.v_type.V.v_type_enum.last_pos = p - 1;
    release(close);
    return e;
}

// The type node is made and given its primitives before its bounds are read, because
// act_unary_adding must be able to recognise the definition in progress. Other natures clear
// integer_range_type and so switch the deferred bound off.
NODE* act_numeric_type_start(NODE* keyword, int nature)
{
    if (keyword == nullptr)
        return nullptr;
    make_type(keyword, nature);
    add_primitives(keyword, curr_inc_type, 1);
    integer_range_type = nature == integer ? keyword : nullptr;
    chosen_range_node = chosen_range = nullptr;
    return keyword;
}

NODE* act_integer_type(NODE* t, NODE* range)
{
    NODE* r;
    // A range already chosen by act_range is used as it is. Otherwise the range is resolved
    // against the universal integer types first, and against the new type itself if several
    // solutions remain.
    if (range != nullptr && range == chosen_range_node) {
        r = chosen_range;
    } else {
        r = resolve_expr(range, get_any_integer_type());
        if (r != nullptr && r->nature == N_MULTI_SOL)
            r = resolve_expr(range, t);
    }
    // Once the definition ends, a signed literal elsewhere must go through act_unary again.
    integer_range_type = chosen_range_node = chosen_range = nullptr;
    t->V.v_type.V.v_type_integer.range = r;
    set_parent(t, range);
    return t;
}

// Unlike the integer case, the type node is made here, when the modulus has already been parsed,
// so nothing needs to be remembered between actions.
NODE* act_modular_type(NODE* mod_kw, NODE* expression)
{
    NODE* m = make_type(mod_kw, modular);
    add_primitives(m, curr_inc_type, 1);
    m->V.v_type.V.v_type_modular.modulus =
        get_best(get_any_integer_type(), resolve_expr(expression, get_any_integer_type()));
    set_parent(m, m->V.v_type.V.v_type_modular.modulus);
    return m;
}

NODE* act_float_type(NODE* g, NODE* digits, NODE* range)
{
    g->V.v_type.V.v_type_float.digits = resolve_expr(digits, get_any_integer_type());
    g->V.v_type.V.v_type_float.range = range;
    // An ambiguous range is tried against the new type. If that yields nothing, the unreduced
    // range stays in place.
    if (range != nullptr && range->nature == N_MULTI_SOL) {
        NODE* x = get_best(g, resolve_expr(range, g));
        if (x != nullptr)
            g->V.v_type.V.v_type_float.range = x;
    }
    set_parent(g, g->V.v_type.V.v_type_float.digits);
    set_parent(g, range);
    return g;
}

NODE* act_fixed_type(NODE* f, NODE* delta, NODE* digits_kw, NODE* digits, NODE* range,
                     int decimal)
{
    (void)digits_kw;
    NODE* d = get_best(get_any_float_type(), resolve_expr(delta, get_any_float_type()));
    // The nature given when the definition started is replaced here, since the decimal form is
    // known only now. It must agree with the variant filled below: fixed_digit_type has digits,
    // fixed_type has none. Both resolve their range against the type itself.
    if (decimal) {
        f->V.v_type.type_nature = fixed_digit_type;
        f->V.v_type.V.v_type_fixed_digit.delta = d;
        f->V.v_type.V.v_type_fixed_digit.digits =
            get_best(get_any_integer_type(), resolve_expr(digits, get_any_integer_type()));
        f->V.v_type.V.v_type_fixed_digit.range = resolve_expr(range, f);
        set_parent(f, d);
        set_parent(f, f->V.v_type.V.v_type_fixed_digit.digits);
        set_parent(f, range);
    } else {
        f->V.v_type.type_nature = fixed_type;
        f->V.v_type.V.v_type_fixed.delta = d;
        f->V.v_type.V.v_type_fixed.range = resolve_expr(range, f);
        set_parent(f, d);
        set_parent(f, range);
    }
    return f;
}
