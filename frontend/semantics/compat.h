// Type compatibility: whether an expression can have a type and how good
// the fit is (its note, lower is better), the choice among the
// interpretations of an expression, the matching of a call's actuals with
// a candidate's formals and the parameter associations of a resolved call.
#ifndef COMPAT_H
#define COMPAT_H

#include <vector>

#include "noeud.h"

// Notes are bytes: every store saturates at this value.
enum { NOTE_MAX = 255 };
// Stores a note into a node's header byte, saturating at 0 and NOTE_MAX.
void set_note(NODE* node, int note);
// Raises a node's note to `note` when it is lower.
void raise_note(NODE* node, int note);

// The compatibility test: expr when it fits `expected` (note in *note).
NODE* get_param_compatx(NODE* expected, NODE* expr, int* note, int flags, int* aux,
                        NODE** dispatch);
// The test for one expression or a multiple solution (flags bit 0: take
// the best of several).
NODE* get_param_compat(NODE* expected, NODE* expr, int flags, int* aux, NODE** dispatch);

// Quick test for overload resolution: the type an operand is matched by
// when it is a plain typed expression (not an aggregate, attribute,
// parenthesised or ambiguous expression, nor of a class-wide, incomplete,
// generic or instance type), else NULL.
NODE* plain_operand_type(NODE* expr);
// True only when get_param_compat(expected, e) gives NULL for every operand
// e whose plain_operand_type is `found`, without touching e: two distinct
// numeric types neither of which is universal, a fixed point target and
// a type it never takes, or a target only its own type fits (see TurnDown).
bool surely_incompatible(NODE* expected, NODE* found);
// The note a universal integer literal gets against the plain type T (-1:
// turned down), when known without the test; the literal's note before
// does not count. *nature: the nature T is matched by. No instance rank is
// left to release.
bool literal_fit(NODE* T, int* fit, int* nature);
// literal_fit of many non-null targets in a row, with the universal
// integer, the any type and the internal integer read once (the first two
// must exist already).
class LiteralFit {
public:
    LiteralFit();
    bool operator()(NODE* T, int* fit, int* nature) const
    {
        // An integer type of its own nature, none of those compared with.
        if (T->nature == N_TYPE && T->V.v_type.type_nature == integer && standard_ != nullptr &&
            T != universal_ && T != any_ && T != internal_ && T != standard_) {
            *nature = integer;
            *fit = 10;
            return true;
        }
        return other(T, fit, nature);
    }

private:
    bool other(NODE* T, int* fit, int* nature) const;
    NODE* universal_;
    NODE* any_;
    NODE* internal_;
    mutable NODE* standard_ = nullptr;   // once read
};
// Whether the universal integer is matched as an integer type (the test
// universal_integer_fit follows).
bool universal_integer_matched_as_integer();
// The note an expression of the plain type F gets against the universal
// integer (-1: turned down), when known without the test; `matched`: the
// nature F is matched by as a target when known, else -1.
bool universal_integer_fit(NODE* F, int matched, int* fit);
// The same test with the expected type's part done once, for many found
// types against one expected type.
class IncompatibleWith {
public:
    // A found type, with whether it is one of the universal types a numeric
    // target takes (the universal integer; the universal or internal float).
    struct Found {
        explicit Found(NODE* type);
        NODE* type;
        bool universal_integer;
        bool universal_real;
    };
    IncompatibleWith() = default;
    explicit IncompatibleWith(NODE* expected);
    // From the expected type's own N_TYPE and the nature it is matched by.
    IncompatibleWith(NODE* own_type, int nature);
    bool surely(NODE* found) const { return surely(Found(found)); }
    bool surely(const Found& f) const
    {
        return target_ != nullptr && f.type != nullptr && f.type != target_ &&
               !(real_ ? f.universal_real : f.universal_integer);
    }
    // The expected type's own type when the test can ever say true, and
    // whether it is a float type.
    NODE* target() const { return target_; }
    bool real() const { return real_; }

private:
    NODE* target_ = nullptr;   // the expected type's own type, or NULL: never
    bool real_ = false;        // a float target, else integer or modular
};

// surely_incompatible in two steps: what it reads of the expected type,
// kept for many found types, then the test of one found type.
struct TurnDown {
    NODE* target = nullptr;   // the expected type's own N_TYPE, or NULL: never
    int nature = 0;
    IncompatibleWith numeric;
    bool fixed = false;       // a fixed point target (nature)
    // A target no other plain type fits (an enumeration, character, record
    // or array type, or a boolean type other than the universal one), but
    // for `also` (the string literals' type, for an array target).
    bool own_only = false;
    const NODE* also = nullptr;
};
TurnDown turn_down_of(NODE* expected);
bool fixed_turns_down(const TurnDown& t, NODE* found);
inline bool turns_down(const TurnDown& t, const IncompatibleWith::Found& found)
{
    return t.target != nullptr && found.type != nullptr &&
           (t.numeric.surely(found) || (t.fixed && fixed_turns_down(t, found.type)) ||
            (t.own_only && found.type != t.target && found.type != t.also &&
             found.type->nature == N_TYPE));
}

// While one lives, filtre_multi remembers the plain types of the
// alternatives it has seen (for the candidates of one operator).
struct PlainTypeMemo {
    PlainTypeMemo();
    ~PlainTypeMemo();
    PlainTypeMemo(const PlainTypeMemo&) = delete;
    PlainTypeMemo& operator=(const PlainTypeMemo&) = delete;
};
// `multi` goes back to the node store: filtre_multi forgets its row.
void multi_given_back(const NODE* multi);
// The alternatives of `multi` compatible with `expected`; NULL when none.
NODE* filtre_multi(NODE* expected, NODE* multi);
// The plain types of every alternative of `multi`, as filtre_multi reads
// them; false (and `types` left partial) when one has none.
bool alternatives_plain_types(NODE* multi, std::vector<IncompatibleWith::Found>* types);
// The operand reading of a type conversion.
NODE* get_best_type_conv(NODE* target, NODE* expr);
int max_note(NODE* a, NODE* b);

// 1 when `actuals` (an N_AGGREGATE or NULL) fits the callee's formals.
int check_call(NODE* callee, NODE* actuals, int* note, NODE** dispatch);
// Builds the parameter associations of a resolved call.
void assoc_parameters(NODE* callee, NODE* actuals, NODE* call);
void propag_dispatch(NODE* call);

NODE* get_is_proc_comp(NODE* access_type, NODE* entity);
NODE* get_proc_ptr(NODE* access_type, NODE* access_attribute);
NODE* check_inst_compat(NODE* expr, NODE* instance_type, NODE* found_type);
int is_inst_compat(NODE* inst_a, NODE* inst_b);
int is_instance_comp(NODE* actual_a, NODE* actual_b);

#endif
