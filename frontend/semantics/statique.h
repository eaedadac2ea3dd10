// Static evaluation: the values of expressions known at compile time,
// folded with multi-precision integers and decimal reals.
#ifndef STATIQUE_H
#define STATIQUE_H

#include "noeud.h"

// States of a static value.
enum {
    CALC_NONE = 0,        // not static
    CALC_INT = 1,         // pint[0]
    CALC_REAL = 2,        // preal[0]
    CALC_WORD = 3,        // word (compared only, produced nowhere)
    CALC_INT_RANGE = 4,   // pint[0] .. pint[1]
    CALC_REAL_RANGE = 5   // preal[0] .. preal[1]
};

// One static value, owned by its caller.
struct S_CALC {
    int state;
    union {
        t_priv_int pint[2];
        t_priv_real preal[2];
        int word;
    };
};

// The evaluator: out->state is 0 (not static) unless the node folds.
void calc_static_value_x(NODE* expr, S_CALC* out);
// The value of a static integer expression; otherwise the warning
// "Could not compute static value" and 0.
int calc_static_value(NODE* expr);
// 1 when expr folds to v or to a range holding v.
int is_value_in_static_range(int v, NODE* expr);
// 1 when both values have the same state and contents.
int equals_calc_values(S_CALC* a, S_CALC* b);
// The static range of a type, subtype, object, constraint or index in the
// given array dimension (1 = first).
void calc_type_range_value(NODE* entity, int dimension, S_CALC* out);

// Attribute folders.
void calc_RANGE_value(NODE* attribute, S_CALC* out);
void calc_POS_value(NODE* attribute, S_CALC* out);
void calc_VAL_value(NODE* attribute, S_CALC* out);
void calc_SUCC_value(NODE* attribute, S_CALC* out);
void calc_PRED_value(NODE* attribute, S_CALC* out);
void calc_MAX_value(NODE* attribute, S_CALC* out);
void calc_MIN_value(NODE* attribute, S_CALC* out);

// Number of characters of a string literal's text between its enclosing
// quotation marks, a doubled delimiter counting once.
int string_literal_length(const char* text);

#endif
