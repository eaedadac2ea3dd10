// Type compatibility and notes, the choice among interpretations, call
// checks and parameter associations.
#include "compat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "aggregate.h"
#include "attrib.h"
#include "collect.h"
#include "geninst.h"
#include "noeud_sem.h"
#include "predef.h"
#include "resolexp.h"
#include "resolv.h"
#include "scope.h"
#include "sement.h"
#include "ficio.h"
#include "semutil.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

static const char* name_or(const NODE* n, const char* fallback)
{
    return (n != nullptr && n->name != nullptr) ? name(n->name) : fallback;
}

static void internal_case(NODE* n, const char* function)
{
    FE_erreur_node(FE_Trace, NOTHANDLED, n, node_kind_name(n), "sement", function, (char*)nullptr);
}

void set_note(NODE* node, int note)
{
    if (node != nullptr)
        node->note = (unsigned char)(note < 0 ? 0 : note > NOTE_MAX ? NOTE_MAX : note);
}

void raise_note(NODE* node, int note)
{
    if (node != nullptr && note > (int)node->note)
        set_note(node, note);
}

int max_note(NODE* a, NODE* b)
{
    int x = a != nullptr ? a->note : 0;
    int y = b != nullptr ? b->note : 0;
    return x > y ? x : y;
}

static int add_notes(int a, int b)
{
    int s = a + b;
    return s > NOTE_MAX ? NOTE_MAX : s;
}

// ---------------------------------------------------------------- helpers

static int raw_nature(const NODE* t)
{
    return is_type_record_node(t) ? (int)t->V.v_type.type_nature : -1;
}

static bool is_subtype_node(const NODE* t)
{
    if (t->nature == N_SUBTYPE)
        return true;
    const NODE* model = t->nature == N_INST_TYPE ? t->V.v_inst_type.model : nullptr;
    return model != nullptr && model->nature == N_SUBTYPE;
}

static NODE* type_of_subtype_walk(NODE* t)
{
    for (int hops = 0; t != nullptr && is_subtype_node(t) && hops < 64; ++hops)
        t = get_typex(t, 0, 0);
    return t;
}

// A subtype, also one declared in a generic and seen through an instance,
// stands for its type; a type stands for itself.
static inline NODE* type_of_subtype(NODE* t)
{
    return t == nullptr || t->nature == N_TYPE ? t : type_of_subtype_walk(t);
}

static bool is_character_nature(int n)
{
    return n == enumered_char || n == character_type || n == wide_character_type ||
           n == wide_wide_character_type;
}

static bool is_scalar_nature(int n)
{
    return (n >= 1 && n <= 8) || (n >= 10 && n <= 12) || (n >= 24 && n <= 29) || n == 33 ||
           n == 34;
}

// The array definition (a derived type's parent definition).
static NODE* array_definition(NODE* t)
{
    NODE* b = FE_get_base_type(t);
    for (int hops = 0; b != nullptr && hops < 64; ++hops) {
        if (b->nature == N_TYPEINC && b->V.v_type.V.v_type_inc.full_definition != nullptr) {
            b = FE_get_base_type(b->V.v_type.V.v_type_inc.full_definition);
            continue;
        }
        break;
    }
    if (b == nullptr || (b->nature != N_TYPE && b->nature != N_GENERIC_TYPE))
        return nullptr;
    int n = raw_nature(b);
    return (n == unconstr_array || n == constr_array || n == G_array) ? b : nullptr;
}

static NODE* designated(NODE* access)
{
    return is_access_type(access);
}

// The specific type of a class-wide type, or NULL.
static NODE* class_specific(NODE* t)
{
    if (t != nullptr && t->nature == N_TYPE && raw_nature(t) == classe)
        return t->V.v_type.V.v_type_class.specific_type;
    return nullptr;
}

// Parent along record extensions, incomplete views and formal derived
// types; NULL at a plain derived type or at the root.
static NODE* extension_parent(NODE* t)
{
    if (!is_type_record_node(t))
        return nullptr;
    int n = raw_nature(t);
    // A private view that is no private extension goes on at its full view.
    if (n == incomplet && t->nature == N_TYPEINC && t->V.v_type.V.v_type_inc.derived_from == nullptr)
        return type_of_subtype(t->V.v_type.V.v_type_inc.full_definition);
    if (n == tag_extended || n == incomplet || n == G_derived || n == G_derived_with_private)
        return type_of_subtype(get_typex(t->V.v_type.V.v_type_der.derived_from, 0, 0));
    return nullptr;
}

static void trace_reject(NODE* expr, NODE* t, NODE* f)
{
    if (tracing())
        trace("check_compat :%d:%d: reject : %s(%s)attendu<%08lx>  %s(%s)trouve<%08lx> \n",
              pos_line(expr->begin), pos_col(expr->begin), name_or(t, "???"), node_kind_name(t),
              (unsigned long)(uintptr_t)t, name_or(f, "???"), node_kind_name(f),
              (unsigned long)(uintptr_t)f);
}

static void trace_accepted(NODE* expr, NODE* t, NODE* f, int n)
{
    trace("check_compat :%d:%d: accept : %s(%s)attendu  %s(%s)trouve %d\n",
          pos_line(expr->begin), pos_col(expr->begin), name_or(t, "???"), node_kind_name(t),
          name_or(f, "???"), node_kind_name(f), n);
}

// Written out of line: the test alone stays in the checks.
static inline void trace_accept(NODE* expr, NODE* t, NODE* f, int n)
{
    if (tracing())
        trace_accepted(expr, t, f, n);
}

// ---------------------------------------------------------------- the test

// The type-class rows of the test; -1 when rejected, else the new note.
// An aggregate check's answer (its resolved copy in the second pass) goes
// to *resolved.
static int class_fit(NODE* T, NODE* F, NODE* expr, int note, int flags, int* aux,
                     NODE** dispatch, int depth, NODE** resolved);

static NODE* operand_subtype(NODE* expr);

// The end of an accepted test: the note, and the dispatching type of a
// call of a primitive operation.
static NODE* accepted(NODE* expr, NODE* result, int n, int* note, NODE** dispatch)
{
    raise_note(result, n);
    *note = n;
    if (dispatch != nullptr && *dispatch == nullptr &&
        (expr->nature == N_SPGM_CALL)) {
        NODE* callee = expr->V.v_spgm_call.object;
        if (callee != nullptr && callee->nature == N_SPGM_SPEC &&
            callee->V.v_spgm_spec.primitive_tag && expr->V.v_spgm_call.dispatch != nullptr &&
            type_of_subtype(get_typex(callee, 0, 0)) == expr->V.v_spgm_call.dispatch)
            *dispatch = expr->V.v_spgm_call.dispatch;
    }
    return result;
}

static NODE* compat_inner(NODE* T, NODE* expr, int* note, int flags, int* aux, NODE** dispatch,
                          int depth)
{
    if (expr == nullptr || T == nullptr || depth > 16)
        return nullptr;
    int n = expr->note;
    T = type_of_subtype(T);
    if (T == nullptr)
        return nullptr;
    NODE* bare = strip_parentheses(expr);
    NODE* F = operand_subtype(expr);
    // An integer literal for a plain type other than the universal ones:
    // the note literal_fit reads at once is what the tests below and
    // class_fit give; with no instance active, their queries of the two
    // natures only reset the instance rank. Not under traces, which show
    // every test.
    int fit = 0;
    int nature = 0;
    if (expr->nature == N_INT_VALUE && T->nature == N_TYPE && T != get_any_type() &&
        F != nullptr && F == get_universal_integer() && F->nature == N_TYPE &&
        F->V.v_type.type_nature == integer && top_stack_instance == nullptr && !tracing() &&
        literal_fit(T, &fit, &nature)) {
        release_instance(0);
        return fit < 0 ? nullptr : accepted(expr, expr, fit, note, dispatch);
    }
    // An expression of a plain type for that same type: the tests below
    // find it direct (no subtype, instance, incomplete or class-wide view in
    // the way). Not under traces.
    if (F == T && T->nature == N_TYPE && bare == expr && !tracing())
        return accepted(expr, expr, n > 0 ? n - 1 : n, note, dispatch);
    if (F == nullptr && bare != nullptr &&
        (bare->nature == N_AGGREGATE || bare->nature == N_ATTRIBUTE))
        F = bare;
    // 'ACCESS of a subprogram denotes the subprogram, which is no type: the
    // attribute stands for itself.
    if (F != nullptr && F != bare && bare != nullptr && bare->nature == N_ATTRIBUTE &&
        !is_type_record_node(F) && F->nature != N_SUBTYPE && F->nature != N_INST_TYPE)
        F = bare;
    if (F == nullptr) {
        trace_reject(expr, T, F);
        return nullptr;
    }
    if (F != bare)
        F = type_of_subtype(F);
    if (F == nullptr)
        return nullptr;
    // Class-wide found type: its specific type, reported for dispatching.
    if (F != T) {
        NODE* spec = class_specific(F);
        if (spec != nullptr) {
            trace("dispatch\n");
            F = type_of_subtype(spec);
            if (dispatch != nullptr)
                *dispatch = F;
        }
    }
    NODE* any = get_any_type();
    NODE* resolved = nullptr;
    bool direct = F == T || T == any;
    if (!direct && F->nature == N_INST_TYPE && T->nature == N_INST_TYPE)
        direct = F->V.v_inst_type.model == T->V.v_inst_type.model && is_inst_compat(F, T);
    if (!direct && F->nature == N_INST_TYPE && F->V.v_inst_type.model == T)
        direct = true;
    if (!direct && T->nature == N_INST_TYPE && T->V.v_inst_type.model == F)
        direct = true;
    if (!direct && F->nature == N_TYPEINC && F->V.v_type.V.v_type_inc.full_definition == T)
        direct = true;
    if (direct) {
        if (n > 0)
            n--;
    } else {
        if (T->nature == N_INST_TYPE) {
            NODE* ok = check_inst_compat(expr, T, F);
            if (ok != nullptr) {
                *note = n;
                return ok;
            }
            // A found instance type stands for its generic type only when
            // it is seen through instances compatible with the expected one.
            if (F->nature == N_INST_TYPE && is_inst_compat(T, F))
                F = F->V.v_inst_type.model;
            // The model is tested with its instances active, so that its
            // components of formal types stand for the actuals.
            T = push_inst_type(T);
        } else if (F->nature == N_INST_TYPE) {
            F = F->V.v_inst_type.model;
        }
        T = type_of_subtype(T);
        F = F != bare ? type_of_subtype(F) : F;
        int fit = -1;
        if (is_type_record_node(T) && (is_type_record_node(F) || F == bare)) {
            if (T->nature == N_TYPEINC && T->V.v_type.V.v_type_inc.full_definition != nullptr &&
                (is_in_open_scope(T) || !T->V.v_type.is_private))
                T = type_of_subtype(T->V.v_type.V.v_type_inc.full_definition);
            if (F == T)
                fit = n;
            else if (T != nullptr)
                fit = class_fit(T, F, bare, n, flags, aux, dispatch, depth, &resolved);
        }
        if (fit < 0) {
            trace_reject(expr, T, F);
            return nullptr;
        }
        n = fit;
    }
    trace_accept(expr, T, F, n);
    // The written aggregate stays as it is; the resolution keeps the copy.
    return accepted(expr, (resolved != nullptr && bare == expr) ? resolved : expr, n, note,
                    dispatch);
}

// The nature a target type is matched by: the written one for the classes
// of types, else that of its full view; a generic formal type is matched as
// the concrete types of its class (literals and null fit it).
static inline int target_nature(NODE* T)
{
    if (T->nature == N_TYPE) {
        const int tn = T->V.v_type.type_nature;
        return tn != G_discrete && tn != any_fixed && tn != any_scalar && tn != classe
                   ? (int)get_type_nature(T)
                   : tn;
    }
    return T->nature == N_GENERIC_TYPE ? (int)get_type_nature(T) : raw_nature(T);
}

// The nature of the type found for an expression, -1 when none was found.
static int found_nature(NODE* F, NODE* expr)
{
    int fn = (F == expr) ? -1 : (is_type_record_node(F) ? (int)get_type_nature(F) : -1);
    if (F != expr && F->nature == N_GENERIC_TYPE)
        fn = raw_nature(F) == G_discrete || raw_nature(F) == G_integer ||
                     raw_nature(F) == G_modular
                 ? raw_nature(F)
                 : fn;
    return fn;
}

// An object of type `t`, to test a designated type as an expression.
static NODE* probe_of_type(NODE* t)
{
    NODE* probe = alloc_node(nullptr, 0, nullptr, 0, 0, 0, 0);
    probe->nature = N_OBJECT;
    probe->V.v_object.object_type = t;
    return probe;
}

// Access types: null, the universal access of either, or designated types
// that match directly, by class or by the same test.
static int access_fit(NODE* T, NODE* F, int n, int* aux, NODE** dispatch, int depth)
{
    if (F == get_universal_null_access())
        return n;
    if (!is_type_record_node(F))
        return -1;
    NODE* dt = designated(T);
    NODE* df = designated(F);
    if (dt == nullptr || df == nullptr)
        return -1;
    if (F == get_universal_access(dt) || T == get_universal_access(df))
        return n;
    if (dt == df)
        return add_notes(n, 20);
    NODE* spec_t = class_specific(type_of_subtype(dt));
    NODE* spec_f = class_specific(type_of_subtype(df));
    if (spec_t != nullptr) {
        int sub = 0;
        NODE* probe = probe_of_type(df);
        if (compat_inner(dt, probe, &sub, 0, aux, nullptr, depth + 1) != nullptr)
            return n;
    }
    if (spec_f != nullptr) {
        NODE* s = type_of_subtype(spec_f);
        if (s == type_of_subtype(dt)) {
            if (dispatch != nullptr)
                *dispatch = s;
            return n;
        }
    }
    // Designated types compatible by the same test.
    if (is_type_record_node(type_of_subtype(dt)) && is_type_record_node(type_of_subtype(df))) {
        NODE* probe = probe_of_type(df);
        int sub = 0;
        if (compat_inner(dt, probe, &sub, 0, aux, nullptr, depth + 1) != nullptr)
            return add_notes(sub, 20);
    }
    return -1;
}

// Array types: a string literal of a one-dimensional array of characters,
// or an aggregate resolved against the array.
static int array_fit(NODE* T, NODE* F, NODE* expr, int n, int flags, int* aux, NODE** resolved)
{
    if (F == get_univ_array_of_char_type()) {
        NODE* def = array_definition(T);
        if (def == nullptr || def->V.v_type.V.v_type_array.dimensions != 1)
            return -1;
        NODE* elem = type_of_subtype(get_typex(def->V.v_type.V.v_type_array.elements, 0, 0));
        return (elem != nullptr && is_character_nature(get_type_nature(elem))) ? n : -1;
    }
    if (expr->nature != N_AGGREGATE)
        return -1;
    NODE* def = array_definition(T);
    if (def == nullptr)
        return -1;
    int an = 0;
    NODE* r = assoc_array_aggregate(def->V.v_type.V.v_type_array.array_index_definition, expr,
                                    def->V.v_type.V.v_type_array.elements, &an, flags, aux);
    if (r == nullptr)
        return -1;
    *resolved = r;
    return an > n ? an : n;
}

// Record types: an aggregate resolved against the record.
static int record_fit(NODE* T, NODE* expr, int n, int flags, int* aux, NODE** resolved)
{
    if (expr->nature != N_AGGREGATE)
        return -1;
    NODE* def = FE_get_base_type(T);
    if (def != nullptr && is_type_record_node(def)) {
        clear_record_current_value(def->V.v_type.discriminant);
        if (raw_nature(def) == record)
            clear_record_current_value(def->V.v_type.V.v_type_record.liste_v);
    }
    NODE* r = assoc_record_aggregate(T, expr, flags, aux);
    if (r == nullptr)
        return -1;
    *resolved = r;
    return n;
}

// Access-to-subprogram types: null, or an 'Access attribute whose prefix
// has an interpretation of the designated profile.
static int subprogram_access_fit(NODE* T, NODE* F, NODE* expr, int n, NODE** resolved)
{
    if (F == get_universal_null_access())
        return n;
    if (expr->nature != N_ATTRIBUTE)
        return -1;
    NODE* r = get_proc_ptr(T, expr);
    if (r == nullptr)
        return -1;
    *resolved = r;   // the interpretation chosen among overloads
    return n;
}

// A class-wide type: the found type is its specific type or an extension
// of it. The class of a formal type, seen through an instance, is that of
// the actual.
static int class_wide_fit(NODE* T, NODE* F)
{
    NODE* spec = type_of_subtype(class_specific(T));
    if (spec != nullptr && spec->nature == N_GENERIC_TYPE)
        spec = type_of_subtype(get_typex(spec, 0, 0));
    // The class of a private view takes its full view's extensions too,
    // where the full view is seen.
    NODE* full = spec != nullptr && spec->nature == N_TYPEINC
                     ? type_of_subtype(spec->V.v_type.V.v_type_inc.full_definition)
                     : nullptr;
    NODE* f = F;
    for (int hops = 0; f != nullptr && hops < 64; ++hops) {
        if (f == spec || (full != nullptr && f == full))
            return 2;
        f = extension_parent(f);
    }
    return -1;
}

static int class_fit(NODE* T, NODE* F, NODE* expr, int n, int flags, int* aux, NODE** dispatch,
                     int depth, NODE** resolved)
{
    int tn = target_nature(T);
    int fn = found_nature(F, expr);
    NODE* ui = get_universal_integer();
    NODE* ur = get_universal_float();
    switch (tn) {
    case boolean_type:
        return (T == get_any_boolean() && fn == boolean_type) ? n : -1;
    case integer:
        if (F == ui)
            return T == get_internal_integer() ? 1 : T == get_standard_integer() ? 5 : 10;
        if (T == ui && (fn == integer || fn == modular))
            return 6;
        return -1;
    case modular:
        if (F == ui)
            return T->nature == N_GENERIC_TYPE ? 8 : 6;
        return -1;
    case float_type:
        if (F == get_internal_float() || F == ur)
            return T == get_internal_float() ? 1 : T == get_standard_float() ? 5 : 10;
        if (T == ur && (fn == float_type || fn == fixed_type || fn == fixed_digit_type ||
                        fn == any_fixed))
            return n;
        return -1;
    case fixed_type:
    case fixed_digit_type:
        if (F == get_any_fixed_type())
            return 5;
        if (F == ur)
            return 10;
        return -1;
    case access_type:
        return access_fit(T, F, n, aux, dispatch, depth);
    case unconstr_array:
    case constr_array:
        return array_fit(T, F, expr, n, flags, aux, resolved);
    case record:
    case tag_extended:
        return record_fit(T, expr, n, flags, aux, resolved);
    case access_subprg:
        return subprogram_access_fit(T, F, expr, n, resolved);
    case G_discrete:
        if ((fn >= 1 && fn <= 8) || fn == G_discrete || fn == G_integer || fn == G_modular) {
            int r = n < 3 ? 3 : n;
            if (F == ui && r < 8)
                r = 8;
            return r;
        }
        return -1;
    case G_integer:
    case G_modular:
        // A universal integer for a formal integer type (a default of an
        // instance's parameter, for one).
        return F == ui ? 10 : -1;
    case G_digits:
    case G_delta:
    case G_delta_digits:
        return F == ur ? 10 : -1;
    case any_fixed:
        if (F == ur)
            return 3;
        if (fn == fixed_type || fn == fixed_digit_type || fn == G_delta || fn == G_delta_digits ||
            fn == any_fixed)
            return n < 3 ? 3 : n;
        return -1;
    case any_scalar:
        return is_scalar_nature(fn) ? (n < 3 ? 3 : n) : -1;
    case classe:
        return class_wide_fit(T, F);
    case enumered:
    case enumered_char:
    case character_type:
    case wide_character_type:
    case wide_wide_character_type:
    case derived:
    case type_private:
    case incomplet:
        return -1;
    default:
        internal_case(T, "get_param_compatx");
        return -1;
    }
}

NODE* get_param_compatx(NODE* T, NODE* expr, int* note, int flags, int* aux, NODE** dispatch)
{
    int depth = mark_instance();
    int local = 0;
    NODE* r = compat_inner(T, expr, note != nullptr ? note : &local, flags, aux, dispatch, 0);
    release_instance(depth);
    return r;
}

static bool has_plain_type(const NODE* expr)
{
    switch (expr->nature) {
    case N_PARENT:
    case N_AGGREGATE:
    case N_ATTRIBUTE:
    case N_MULTI_SOL:
        return false;
    default:
        return true;
    }
}

// The plain type of expr from its subtype F (get_typex mode 1).
static NODE* plain_of_subtype(NODE* expr, NODE* F)
{
    if (F == nullptr || F == expr)
        return nullptr;
    F = type_of_subtype(F);
    if (F == nullptr || F->nature != N_TYPE || raw_nature(F) == classe)
        return nullptr;
    return F;
}

NODE* plain_operand_type(NODE* expr)
{
    if (expr == nullptr || !has_plain_type(expr))
        return nullptr;
    return plain_of_subtype(expr, get_typex(expr, 0, 1));
}

// The expected type's own N_TYPE when the turn-down tests can say true.
static NODE* testable_target(NODE* expected)
{
    NODE* T = expected != nullptr ? type_of_subtype(expected) : nullptr;
    return T == nullptr || T->nature != N_TYPE || T == get_any_type() ? nullptr : T;
}

IncompatibleWith::IncompatibleWith(NODE* expected)
{
    if (NODE* T = testable_target(expected))
        *this = IncompatibleWith(T, target_nature(T));
}

// Follows compat_inner and class_fit for a found type that is a plain
// N_TYPE other than the target: a numeric target then takes only the
// universal types.
IncompatibleWith::IncompatibleWith(NODE* T, int nature)
{
    switch (nature) {
    case integer:
        if (T != get_universal_integer())
            target_ = T;
        break;
    case modular:
        target_ = T;
        break;
    case float_type:
        if (T != get_universal_float()) {
            target_ = T;
            real_ = true;
        }
        break;
    default:
        break;
    }
}

IncompatibleWith::Found::Found(NODE* F)
    : type(F),
      universal_integer(F != nullptr && F == get_universal_integer()),
      universal_real(F != nullptr && (F == get_internal_float() || F == get_universal_float()))
{
}

// The target natures fixed_target_refuses can turn a found type down for.
static bool is_fixed_target(int nature)
{
    return nature == fixed_type || nature == fixed_digit_type || nature == any_fixed;
}

// Follows compat_inner and class_fit for a found type that is a plain
// N_TYPE other than a fixed point target: such a target takes only the
// universal real and the universal fixed type, the universal fixed target
// the universal real and the fixed point types.
static bool fixed_target_refuses(NODE* T, int nature, NODE* F)
{
    if (F == T || F->nature != N_TYPE)
        return false;
    switch (nature) {
    case fixed_type:
    case fixed_digit_type:
        return F != get_any_fixed_type() && F != get_universal_float();
    case any_fixed: {
        if (F == get_universal_float())
            return false;
        int fn = get_type_nature(F);
        return fn != fixed_type && fn != fixed_digit_type && fn != G_delta &&
               fn != G_delta_digits && fn != any_fixed;
    }
    default:
        return false;
    }
}

// target_nature of an N_TYPE, read at once when it is no derived type:
// get_type_nature then gives its own nature (its only other effect, the
// release of the instance rank, is the caller's, already done).
static int own_target_nature(NODE* T)
{
    return T->V.v_type.type_nature != derived ? (int)T->V.v_type.type_nature : target_nature(T);
}

// literal_fit's note by the nature T is matched by; `internal`: the
// internal integer, `standard()` gives STANDARD's.
template <class Standard>
static bool fit_by_nature(NODE* T, int nature, NODE* internal, Standard standard, int* fit)
{
    switch (nature) {
    case integer:
        *fit = T == internal ? 1 : T == standard() ? 5 : 10;
        return true;
    case modular:
        *fit = 6;
        return true;
    case float_type:
    case fixed_type:
    case fixed_digit_type:
    case boolean_type:
    case enumered:
    case enumered_char:
    case character_type:
        *fit = -1;
        return true;
    default:
        return false;
    }
}

// Follows compat_inner and class_fit for a universal integer literal and a
// plain N_TYPE target other than the universal integer: the note the
// literal gets, -1 when turned down, whatever its note was before.
bool literal_fit(NODE* T, int* fit, int* nature)
{
    if (T == nullptr || T->nature != N_TYPE || T == get_universal_integer() || T == get_any_type())
        return false;
    *nature = own_target_nature(T);
    return fit_by_nature(T, *nature, get_internal_integer(), get_standard_integer, fit);
}

LiteralFit::LiteralFit()
    : universal_(get_universal_integer()), any_(get_any_type()), internal_(get_internal_integer())
{
}

bool LiteralFit::other(NODE* T, int* fit, int* nature) const
{
    if (T->nature != N_TYPE || T == universal_ || T == any_)
        return false;
    *nature = own_target_nature(T);
    // STANDARD's integer is looked for where literal_fit looks for it.
    auto standard = [this] {
        if (standard_ == nullptr)
            standard_ = get_standard_integer();
        return standard_;
    };
    return fit_by_nature(T, *nature, internal_, standard, fit);
}

bool universal_integer_matched_as_integer()
{
    NODE* ui = get_universal_integer();
    return ui != nullptr && ui->nature == N_TYPE && target_nature(ui) == integer;
}

// Follows compat_inner and class_fit for an expression whose subtype is the
// plain N_TYPE F against the universal integer (matched as an integer
// type): 6 for an integer or modular type, -1 for another class. No
// instance rank is left to release.
bool universal_integer_fit(NODE* F, int matched, int* fit)
{
    if (F == nullptr || F->nature != N_TYPE || F == get_universal_integer() ||
        F == get_any_type())
        return false;
    int raw = raw_nature(F);
    if (raw == classe)
        return false;
    // The nature it is matched by is its own for the other classes.
    int fn = matched >= 0 && raw != G_discrete && raw != any_fixed && raw != any_scalar
                 ? matched
                 : own_target_nature(F);
    *fit = fn == integer || fn == modular ? 6 : -1;
    return true;
}

bool surely_incompatible(NODE* expected, NODE* F)
{
    return F != nullptr && turns_down(turn_down_of(expected), IncompatibleWith::Found(F));
}

// Follows compat_inner and class_fit for a found type that is a plain
// N_TYPE other than the target T, of an expression that is no aggregate:
// these targets take none (an array target, a string literal's type only).
static bool own_only_target(NODE* T, int nature)
{
    switch (nature) {
    case boolean_type:
        return T != get_any_boolean();
    case enumered:
    case enumered_char:
    case character_type:
    case wide_character_type:
    case wide_wide_character_type:
    case record:
    case tag_extended:
    case unconstr_array:
    case constr_array:
        return true;
    default:
        return false;
    }
}

TurnDown turn_down_of(NODE* expected)
{
    TurnDown t;
    t.target = testable_target(expected);
    if (t.target != nullptr) {
        t.nature = target_nature(t.target);
        t.numeric = IncompatibleWith(t.target, t.nature);
        t.fixed = is_fixed_target(t.nature);
        t.own_only = own_only_target(t.target, t.nature);
        if (t.nature == unconstr_array || t.nature == constr_array)
            t.also = get_univ_array_of_char_type();
    }
    return t;
}

bool fixed_turns_down(const TurnDown& t, NODE* found)
{
    return fixed_target_refuses(t.target, t.nature, found);
}

// turn_down_of a target that is an N_TYPE of its own nature (not derived),
// with no instance active, kept by type: it reads only the type's nature
// and the predefined types. The instance rank is reset as the reading of
// the nature resets it.
static TurnDown kept_turn_down_of(NODE* T)
{
    if (T == nullptr || T->nature != N_TYPE || T->V.v_type.type_nature == derived ||
        top_stack_instance != nullptr)
        return turn_down_of(T);
    struct Kept {
        const NODE* type = nullptr;
        int raw = -1;
        const NODE* any = nullptr;
        const NODE* ui = nullptr;
        const NODE* ur = nullptr;
        TurnDown test;
    };
    enum { KEPT_LOG = 6 };
    static Kept kept[1 << KEPT_LOG];
    const uintptr_t h = reinterpret_cast<uintptr_t>(T);
    Kept& k = kept[((h >> 4) ^ (h >> 12)) & ((1u << KEPT_LOG) - 1)];
    const int raw = T->V.v_type.type_nature;
    NODE* any = get_any_type();
    NODE* ui = get_universal_integer();
    NODE* ur = get_universal_float();
    if (k.type == T && k.raw == raw && k.any == any && k.ui == ui && k.ur == ur) {
        if (T != any && raw != G_discrete && raw != any_fixed && raw != any_scalar && raw != classe)
            release_instance(0);
        return k.test;
    }
    k.test = turn_down_of(T);
    k.type = T;
    k.raw = raw;
    k.any = any;
    k.ui = ui;
    k.ur = ur;
    return k.test;
}

// Plain types of alternatives, remembered while an operator is resolved:
// every candidate filters the same alternatives of its operand in turn, and
// their types do not change meanwhile.
// With the plain type, the subtype it comes from, when the query that found
// it left nothing behind (no instance pushed; none active before).
struct KeptPlainType {
    NODE* plain;
    NODE* subtype;
    bool subtype_kept;
};
// The first few entries are looked up in a row, the rest in a hash map
// (an operator's search remembers a few alternatives, seldom many).
class PlainMemo {
public:
    const KeptPlainType* find(const NODE* expr) const
    {
        for (const auto& e : few_)
            if (e.first == expr)
                return &e.second;
        if (many_.empty())
            return nullptr;
        auto it = many_.find(expr);
        return it != many_.end() ? &it->second : nullptr;
    }
    // Keeps the first entry of a node, as a map's emplace does.
    void add(const NODE* expr, const KeptPlainType& kept)
    {
        if (find(expr) != nullptr)
            return;
        if (few_.size() < FEW)
            few_.emplace_back(expr, kept);
        else
            many_.emplace(expr, kept);
    }
    void clear()
    {
        few_.clear();
        if (!many_.empty())
            many_.clear();
    }

private:
    enum { FEW = 16 };
    std::vector<std::pair<const NODE*, KeptPlainType>> few_;
    std::unordered_map<const NODE*, KeptPlainType> many_;
};
static PlainMemo plain_memo;
static int plain_memo_users = 0;
// The alternatives of the multi-solution filtered last, in list order,
// with their plain types: the candidates of an operator filter the same
// operand one after the other.
static const NODE* memo_multi = nullptr;
static std::vector<std::pair<const NODE*, IncompatibleWith::Found>> memo_row;

PlainTypeMemo::PlainTypeMemo()
{
    ++plain_memo_users;
}

PlainTypeMemo::~PlainTypeMemo()
{
    if (--plain_memo_users == 0) {
        plain_memo.clear();
        memo_multi = nullptr;
        memo_row.clear();
    }
}

void multi_given_back(const NODE* multi)
{
    if (memo_multi == multi) {
        memo_multi = nullptr;
        memo_row.clear();
    }
}

static NODE* remembered_plain_type(NODE* expr)
{
    if (plain_memo_users == 0)
        return plain_operand_type(expr);
    if (const KeptPlainType* found = plain_memo.find(expr))
        return found->plain;
    KeptPlainType kept{nullptr, nullptr, false};
    if (expr != nullptr && has_plain_type(expr)) {
        const bool at_rest = mark_instance() == 0 && typex_at_rest();
        const int pushed = nb_empile;
        kept.subtype = get_typex(expr, 0, 1);
        kept.subtype_kept = at_rest && nb_empile == pushed;
        kept.plain = plain_of_subtype(expr, kept.subtype);
    }
    plain_memo.add(expr, kept);
    return kept.plain;
}

// get_typex(expr, 0, 1), from the memo for an alternative whose plain type
// was found outside any instance; the query then ends as it would have.
static NODE* operand_subtype(NODE* expr)
{
    // What the query answers at once for an integer literal when no
    // instance is active, none was bound last and no query is under way
    // (the memo's answer then too); under traces, the query itself.
    if (expr->nature == N_INT_VALUE && top_stack_instance == nullptr && level_pile == 0 &&
        curr_inst == 0 && typex_at_rest() && !tracing())
        if (NODE* ui = get_universal_integer())
            return ui;
    if (plain_memo_users != 0 && mark_instance() == 0 && typex_at_rest()) {
        const KeptPlainType* found = plain_memo.find(expr);
        if (found != nullptr && found->subtype_kept) {
            release_instance(0);
            return found->subtype;
        }
    }
    return get_typex(expr, 0, 1);
}

// The plain type of the i-th alternative `expr` of `multi`.
static IncompatibleWith::Found alternative_plain_type_read(const NODE* multi, size_t i,
                                                          NODE* expr)
{
    if (plain_memo_users == 0)
        return IncompatibleWith::Found(plain_operand_type(expr));
    if (memo_multi != multi) {
        memo_multi = multi;
        memo_row.clear();
    }
    if (i < memo_row.size() && memo_row[i].first == expr)
        return memo_row[i].second;
    const IncompatibleWith::Found t(remembered_plain_type(expr));
    if (i == memo_row.size())
        memo_row.emplace_back(expr, t);
    return t;
}

static inline IncompatibleWith::Found alternative_plain_type(const NODE* multi, size_t i,
                                                            NODE* expr)
{
    if (plain_memo_users != 0 && memo_multi == multi && i < memo_row.size() &&
        memo_row[i].first == expr)
        return memo_row[i].second;
    return alternative_plain_type_read(multi, i, expr);
}

bool alternatives_plain_types(NODE* multi, std::vector<IncompatibleWith::Found>* types)
{
    types->clear();
    types->reserve(8);
    size_t i = 0;
    for (LSTNODE* c = multi->V.v_multi_sol.list; c != nullptr; c = c->next, ++i) {
        const IncompatibleWith::Found t = alternative_plain_type(multi, i, c->node);
        if (t.type == nullptr)
            return false;
        types->push_back(t);
    }
    return !types->empty();
}

NODE* filtre_multi(NODE* T, NODE* multi)
{
    if (multi == nullptr || multi->nature != N_MULTI_SOL)
        return nullptr;
    STR_SOL acc = {};
    // Without traces or an instance context, an alternative of a plain type
    // that T surely cannot take is passed over without running the check,
    // which would turn it down with no other effect.
    const bool quick = mark_instance() == 0 && !fe_parser_debug() && fe_trace_file == nullptr;
    LSTNODE* first = multi->V.v_multi_sol.list;
    const TurnDown passed_over = quick && first != nullptr ? kept_turn_down_of(T) : TurnDown();
    const bool may_pass =
        passed_over.numeric.target() != nullptr || passed_over.fixed || passed_over.own_only;
    size_t i = 0;
    for (LSTNODE* c = first; c != nullptr; c = c->next, ++i) {
        if (may_pass && turns_down(passed_over, alternative_plain_type(multi, i, c->node)))
            continue;
        int note = 0;
        int aux = 0;
        NODE* disp = nullptr;
        NODE* r = get_param_compatx(T, c->node, &note, 0, &aux, &disp);
        if (r == nullptr)
            continue;
        conv_spgm_call(r);
        set_note(r, note);
        add_sol(r, &acc, note);
    }
    return acc.solution;
}

NODE* get_param_compat(NODE* T, NODE* expr, int flags, int* aux, NODE** dispatch)
{
    if (expr == nullptr || T == nullptr)
        return nullptr;
    if (expr->nature != N_MULTI_SOL) {
        int note = 0;
        int local_aux = 0;
        NODE* r = get_param_compatx(T, expr, &note, flags, aux != nullptr ? aux : &local_aux,
                                    dispatch);
        if (r != nullptr)
            set_note(r, note);
        return r;
    }
    NODE* kept = filtre_multi(T, expr);
    if (kept != nullptr && kept->nature == N_MULTI_SOL && (flags & 1))
        kept = get_best(T, kept);
    return kept;
}

// The compatible alternative with the smallest note (first among equals).
static NODE* best_alternative(NODE* T, NODE* multi, bool* found)
{
    NODE* best = nullptr;
    int best_note = 0;
    for (LSTNODE* c = multi->V.v_multi_sol.list; c != nullptr; c = c->next) {
        int note = 0;
        int aux = 0;
        NODE* disp = nullptr;
        if (get_param_compatx(T, c->node, &note, 0, &aux, &disp) == nullptr)
            continue;
        if (best == nullptr || note < best_note) {
            best = c->node;
            best_note = note;
        }
    }
    *found = best != nullptr;
    if (best != nullptr)
        set_note(best, best_note);
    return best;
}

NODE* get_best(NODE* expected, NODE* expr)
{
    if (expr == nullptr)
        return nullptr;
    NODE* result = expr;
    if (expr->nature == N_MULTI_SOL && expected != nullptr) {
        NODE* T = expected == get_any_type() ? expected : get_typex(expected, 0, 0);
        if (T == nullptr)
            T = expected;
        bool found = false;
        NODE* best = best_alternative(T, expr, &found);
        if (found)
            result = best;
    }
    conv_spgm_call(result);
    return result;
}

NODE* get_best_type_conv(NODE* target, NODE* expr)
{
    if (expr == nullptr || expr->nature != N_MULTI_SOL)
        return expr;
    bool found = false;
    NODE* best = best_alternative(target, expr, &found);
    if (found)
        return best;
    NODE* lowest = nullptr;
    for (LSTNODE* c = expr->V.v_multi_sol.list; c != nullptr; c = c->next)
        if (lowest == nullptr || c->node->note < lowest->note)
            lowest = c->node;
    return lowest != nullptr ? lowest : expr;
}

// ---------------------------------------------------------------- calls

// The callee whose formals are matched (instances followed).
static NODE* callee_model(NODE* callee)
{
    NODE* c = callee;
    for (int hops = 0; c != nullptr && hops < 64; ++hops) {
        if (c->nature == N_GEN_SPGM_INST) {
            empile_instance(c);
            c = get_object(c->V.v_gen_spgm_inst.model);
            continue;
        }
        if (c->nature == N_GEN_SPGM_RENAMES) {
            c = get_object(c->V.v_gen_spgm_renames.original_spec);
            continue;
        }
        if (c->nature == N_SPGM_SPEC_RENAMES)
            check_if_instance(c);
        return c;
    }
    return nullptr;
}

static NODE* formal_type(NODE* formal)
{
    return get_typex(formal, 0, 0);
}

static void trace_call_failure(NODE* callee)
{
    if (!parser_debug || callee == nullptr)
        return;
    SCOPE* s = callee->decl_scope;
    trace("procedure %s nature : %s [%d] in scope %s \n", name_or(callee, "???"),
          node_kind_name(callee), pos_line(callee->begin),
          (s != nullptr && s->owner != nullptr) ? name_or(s->owner, "????") : "????");
}

namespace {

// The formals of a checked call and their values. The rows are kept from
// one check to the next, one pair per level of checks running inside
// another's.
struct CallRows {
    std::vector<NODE*> formals;
    std::vector<NODE*> values;
};
std::deque<CallRows> call_rows;
size_t call_rows_busy = 0;

struct CallRowsLease {
    CallRows& rows;
    CallRowsLease() : rows(take()) {}
    ~CallRowsLease() { --call_rows_busy; }
    CallRowsLease(const CallRowsLease&) = delete;
    CallRowsLease& operator=(const CallRowsLease&) = delete;
    static CallRows& take()
    {
        if (call_rows_busy == call_rows.size())
            call_rows.emplace_back();
        CallRows& r = call_rows[call_rows_busy++];
        r.formals.clear();
        r.values.clear();
        return r;
    }
};

}  // namespace

int check_call(NODE* callee, NODE* actuals, int* note, NODE** dispatch)
{
    int depth = mark_instance();
    if (dispatch != nullptr)
        *dispatch = nullptr;
    NODE* c = callee_model(callee);
    int ok = c != nullptr;
    NODE* formals = ok ? get_param(c) : nullptr;
    // The values are kept here while they are checked: checking one may
    // convert a nested call of the same subprogram, whose association
    // clears the formals' current values.
    CallRowsLease lease;
    std::vector<NODE*>& formal_list = lease.rows.formals;
    for (NODE* f = formals; f != nullptr && formal_list.size() < 100000; f = f->next) {
        formal_list.push_back(f);
        if (f->nature == N_PARAM_SPEC)
            f->V.v_param_spec.current_value = nullptr;
    }
    std::vector<NODE*>& values = lease.rows.values;
    values.assign(formal_list.size(), nullptr);
    if (ok && actuals != nullptr && actuals->nature != N_AGGREGATE) {
        trace("check_call: args nature %s ???", node_kind_name(actuals));
        ok = 0;
    }
    // Place the actuals.
    if (ok && actuals != nullptr) {
        size_t next_formal = 0;
        bool named_seen = false;
        for (NODE* a = actuals->V.v_aggregate.assoc_list; a != nullptr && ok; a = a->next) {
            NODE* choices = a->nature == N_ASSOC ? a->V.v_assoc.choice_list : nullptr;
            NODE* value = a->nature == N_ASSOC ? a->V.v_assoc.expression : a;
            if (choices == nullptr) {
                if (named_seen) {
                    trace("check_call: unnamed args follow named args line %d\n",
                          pos_line(a->begin));
                    ok = 0;
                    break;
                }
                if (next_formal >= formal_list.size()) {
                    trace("check_call : too many args line %d\n", pos_line(a->begin));
                    ok = 0;
                    break;
                }
                values[next_formal++] = value;
                continue;
            }
            named_seen = true;
            for (NODE* ch = choices; ch != nullptr && ok; ch = ch->next) {
                size_t k = 0;
                while (k < formal_list.size() &&
                       (ch->name == nullptr || formal_list[k]->name != ch->name))
                    ++k;
                if (k == formal_list.size()) {
                    trace("parametre %s not found\n", name_or(ch, "???"));
                    ok = 0;
                } else if (values[k] != nullptr) {
                    trace("parametre %s allready has value line %d\n", name_or(ch, "???"),
                          pos_line(ch->begin));
                    ok = 0;
                } else {
                    values[k] = value;
                }
            }
        }
    }
    int call_note = 0;
    NODE* first_dispatch = nullptr;
    for (size_t k = 0; k < formal_list.size() && ok; ++k) {
        NODE* f = formal_list[k];
        NODE* v = values[k];
        if (v == nullptr) {
            if (f->nature != N_PARAM_SPEC || f->V.v_param_spec.default_value == nullptr) {
                trace("parametre %s has no value line %d\n", name_or(f, "???"),
                      actuals != nullptr ? pos_line(actuals->begin) : 0);
                ok = 0;
            }
            continue;
        }
        NODE* T = formal_type(f);
        NODE* r = resolve_expr(v, T);
        if (r == nullptr) {
            ok = 0;
            break;
        }
        int aux = 0;
        NODE* disp = nullptr;
        NODE* fit = get_param_compat(T, r, 1, &aux, &disp);
        if (fit == nullptr) {
            ok = 0;
            break;
        }
        if (fit->note > call_note)
            call_note = fit->note;
        if (first_dispatch == nullptr)
            first_dispatch = disp;
        values[k] = fit;
    }
    for (size_t k = 0; k < formal_list.size() && ok; ++k) {
        if (values[k] == nullptr)
            continue;
        NODE* best = get_best(formal_list[k], values[k]);
        if (best == nullptr)
            ok = 0;
        else
            values[k] = best;
    }
    if (ok)
        for (size_t k = 0; k < formal_list.size(); ++k)
            if (formal_list[k]->nature == N_PARAM_SPEC)
                formal_list[k]->V.v_param_spec.current_value = values[k];
    if (!ok)
        trace_call_failure(callee);
    if (ok && note != nullptr)
        *note = call_note;
    if (ok && dispatch != nullptr)
        *dispatch = first_dispatch;
    release_instance(depth);
    return ok;
}

static bool is_primitive_call_returning(NODE* value, NODE* type)
{
    if (value == nullptr || value->nature != N_SPGM_CALL)
        return false;
    NODE* f = value->V.v_spgm_call.object;
    return f != nullptr && f->nature == N_SPGM_SPEC && f->V.v_spgm_spec.primitive_tag &&
           type_of_subtype(get_typex(f, 0, 0)) == type;
}

void assoc_parameters(NODE* callee, NODE* actuals, NODE* call)
{
    if (call == nullptr)
        return;
    int depth = mark_instance();
    check_if_instance(call->V.v_spgm_call.selecteur);
    NODE* c = callee_model(callee);
    NODE* formals = c != nullptr ? get_param(c) : nullptr;
    NODE* sorted_head = nullptr;
    NODE* sorted_tail = nullptr;
    int count = 0;
    for (NODE* f = formals; f != nullptr; f = f->next)
        count++;
    NODE** slots = count > 0 ? static_cast<NODE**>(calloc((size_t)count, sizeof(NODE*)))
                             : nullptr;
    if (count > 0 && slots == nullptr) {
        fputs("semantics: memory overflow\n", stderr);
        arret(9);
    }
    int i = 0;
    for (NODE* f = formals; f != nullptr; f = f->next, ++i) {
        NODE* a = alloc_node_room(sizeof(t_param_assoc), f->name, 0, call->fichier, 0, 0, 0, 0);
        a->nature = N_PARAM_ASSOC;
        a->begin = NULLPOS;
        a->end = NULLPOS;
        a->fresh = 0;
        a->V.v_param_assoc.param_name = f;
        a->V.v_param_assoc.param_value =
            f->nature == N_PARAM_SPEC ? f->V.v_param_spec.default_value : nullptr;
        a->V.v_param_assoc.implicit_value = 1;
        if (f->nature == N_PARAM_SPEC)
            f->V.v_param_spec.current_value = nullptr;
        if (sorted_head == nullptr)
            sorted_head = a;
        else
            sorted_tail->V.v_param_assoc.next_sorted_param = a;
        sorted_tail = a;
        slots[i] = a;
    }
    NODE* written_head = nullptr;
    NODE* written_tail = nullptr;
    auto chain_written = [&](NODE* a) {
        a->next = nullptr;
        if (written_head == nullptr)
            written_head = a;
        else
            written_tail->next = a;
        written_tail = a;
    };
    if (actuals != nullptr && actuals->nature == N_AGGREGATE) {
        int pos = 0;
        for (NODE* a = actuals->V.v_aggregate.assoc_list; a != nullptr; a = a->next) {
            NODE* choices = a->nature == N_ASSOC ? a->V.v_assoc.choice_list : nullptr;
            NODE* value = a->nature == N_ASSOC ? a->V.v_assoc.expression : a;
            if (choices != nullptr)
                continue;
            if (pos >= count)
                break;
            NODE* pa = slots[pos++];
            pa->V.v_param_assoc.param_value = value;
            pa->V.v_param_assoc.implicit_value = 0;
            pa->begin = a->begin;
            pa->end = a->end;
            pa->parent = call;
            chain_written(pa);
        }
        for (NODE* a = actuals->V.v_aggregate.assoc_list; a != nullptr; a = a->next) {
            NODE* choices = a->nature == N_ASSOC ? a->V.v_assoc.choice_list : nullptr;
            if (choices == nullptr)
                continue;
            for (NODE* ch = choices; ch != nullptr; ch = ch->next) {
                int k = 0;
                for (NODE* f = formals; f != nullptr; f = f->next, ++k) {
                    if (f->name != ch->name || ch->name == nullptr)
                        continue;
                    NODE* pa = slots[k];
                    pa->V.v_param_assoc.param_value = a->V.v_assoc.expression;
                    pa->V.v_param_assoc.implicit_value = 0;
                    pa->V.v_param_assoc.by_name = 1;
                    pa->begin = a->begin;
                    pa->end = a->end;
                    pa->parent = call;
                    chain_written(pa);
                    break;
                }
            }
        }
    }
    // Resolve each value against its formal.
    i = 0;
    for (NODE* f = formals; f != nullptr; f = f->next, ++i) {
        NODE* pa = slots[i];
        NODE* v = pa->V.v_param_assoc.param_value;
        if (v == nullptr)
            continue;
        if (pa->V.v_param_assoc.implicit_value)
            continue;   // a default stays the declaration's expression
        NODE* T = formal_type(f);
        NODE* r = get_best(T, resolve_expr(v, T));
        if (r == nullptr)
            r = v;
        pa->V.v_param_assoc.param_value = r;
        r->parent = pa;
        NODE* disp = call->V.v_spgm_call.dispatch;
        // Only a call has a dispatch field to read.
        if (disp != nullptr && r->nature == N_SPGM_CALL && r->V.v_spgm_call.dispatch == nullptr &&
            type_of_subtype(T) == disp && is_primitive_call_returning(r, disp)) {
            r->V.v_spgm_call.dispatch = disp;
            propag_dispatch(r);
        }
    }
    free(slots);
    call->V.v_spgm_call.param_association = written_head;
    call->V.v_spgm_call.param_assoc_sorted = sorted_head;
    release_instance(depth);
}

void propag_dispatch(NODE* call)
{
    if (call == nullptr)
        return;
    NODE* disp = call->V.v_spgm_call.dispatch;
    if (disp == nullptr)
        return;
    int guard = 0;
    for (NODE* a = call->V.v_spgm_call.param_assoc_sorted; a != nullptr && guard < 100000;
         a = a->V.v_param_assoc.next_sorted_param, ++guard) {
        NODE* v = a->V.v_param_assoc.param_value;
        if (v == nullptr || v->nature != N_SPGM_CALL || v->V.v_spgm_call.dispatch != nullptr)
            continue;
        if (type_of_subtype(formal_type(a->V.v_param_assoc.param_name)) != disp)
            continue;
        if (!is_primitive_call_returning(v, disp))
            continue;
        v->V.v_spgm_call.dispatch = disp;
        propag_dispatch(v);
    }
}

// ---------------------------------------------------------------- profiles

static NODE* access_profile(NODE* type)
{
    NODE* t = type;
    if (t != nullptr && t->nature == N_INST_TYPE)
        t = push_inst_type(t);
    return get_access_fct_type(t);
}

static bool same_profile(NODE* profile_type, NODE* formals, NODE* result)
{
    NODE* pf = get_param(profile_type);
    NODE* want_result = get_typex(profile_type->V.v_type.V.v_type_access_spgm.type_return, 0, 0);
    if (type_of_subtype(want_result) != type_of_subtype(result))
        return false;
    NODE* a = pf;
    NODE* b = formals;
    for (; a != nullptr && b != nullptr; a = a->next, b = b->next) {
        if (type_of_subtype(get_typex(a, 0, 0)) != type_of_subtype(get_typex(b, 0, 0)))
            return false;
        if (a->nature == N_PARAM_SPEC && b->nature == N_PARAM_SPEC &&
            a->V.v_param_spec.mode != b->V.v_param_spec.mode)
            return false;
    }
    return a == nullptr && b == nullptr;
}

NODE* get_is_proc_comp(NODE* type, NODE* entity)
{
    if (type == nullptr || entity == nullptr)
        return nullptr;
    int depth = mark_instance();
    NODE* p = access_profile(type);
    NODE* r = nullptr;
    if (p != nullptr) {
        switch (entity->nature) {
        case N_OBJECT:
        case N_REFERENCE: {
            NODE* other = access_profile(get_typex(entity, 0, 0));
            if (other != nullptr &&
                same_profile(p, get_param(other),
                             get_typex(other->V.v_type.V.v_type_access_spgm.type_return, 0, 0)))
                r = entity;
            break;
        }
        case N_SPGM_SPEC:
        case N_SPGM_SPEC_RENAMES:
        case N_GENERIC_SUBROUTINE_PARAM:
        case N_GEN_SPGM:
            if (same_profile(p, get_param(entity), get_typex(entity, 0, 0)))
                r = entity;
            break;
        default:
            internal_case(entity, "get_is_proc_comp");
            break;
        }
    }
    release_instance(depth);
    return r;
}

NODE* get_proc_ptr(NODE* type, NODE* attribute)
{
    if (attribute == nullptr || attribute->nature != N_ATTRIBUTE)
        return nullptr;
    NODE* denoted = attribute->V.v_attrib.type_return;
    if (denoted == nullptr)
        return nullptr;
    if (denoted->nature == N_MULTI_SOL) {
        for (LSTNODE* c = denoted->V.v_multi_sol.list; c != nullptr; c = c->next) {
            NODE* alt = c->node;
            NODE* entity = alt;
            if (alt->nature == N_SPGM_CALL || alt->nature == N_REFERENCE)
                entity = alt->V.v_spgm_call.object;
            if (entity != nullptr && get_is_proc_comp(type, entity) != nullptr) {
                if (alt->nature == N_SPGM_CALL)
                    alt->nature = N_REFERENCE;
                NODE* copy = copy_node(attribute);
                copy->V.v_attrib.type_return = alt;
                return copy;
            }
        }
        return nullptr;
    }
    NODE* entity = denoted;
    if (denoted->nature == N_SPGM_CALL || denoted->nature == N_REFERENCE)
        entity = denoted->V.v_spgm_call.object;
    if (entity != nullptr && get_is_proc_comp(type, entity) != nullptr)
        return attribute;
    return nullptr;
}

NODE* check_inst_compat(NODE* expr, NODE* instance_type, NODE*)
{
    if (instance_type == nullptr || instance_type->nature != N_INST_TYPE)
        return nullptr;
    NODE* model = instance_type->V.v_inst_type.model;
    if (model == nullptr || model->name != nullptr || !is_type_record_node(model) ||
        (raw_nature(model) != access_subprg && raw_nature(model) != G_access_spgm))
        return nullptr;
    NODE* bare = strip_parentheses(expr);
    if (bare != nullptr && bare->nature == N_ATTRIBUTE)
        return get_proc_ptr(instance_type, bare);
    return get_is_proc_comp(instance_type, get_object(expr));
}

int is_instance_comp(NODE* a, NODE* b)
{
    if (a == b)
        return 1;
    return (a != nullptr && a->nature == N_GENERIC_PACKAGE_PARAM) ||
           (b != nullptr && b->nature == N_GENERIC_PACKAGE_PARAM);
}

int is_inst_compat(NODE* a, NODE* b)
{
    if (a == nullptr || b == nullptr || a->nature != N_INST_TYPE || b->nature != N_INST_TYPE)
        return 0;
    NODE* model = a->V.v_inst_type.model;
    int wanted = model != nullptr ? model->generic_level : 0;
    LSTNODE* x = a->V.v_inst_type.instances;
    LSTNODE* y = b->V.v_inst_type.instances;
    int compared = 0;
    for (; x != nullptr && y != nullptr && compared < wanted; x = x->next, y = y->next) {
        if (!is_instance_comp(x->node, y->node))
            return 0;
        compared++;
    }
    return compared == wanted || (x == nullptr && y == nullptr);
}
