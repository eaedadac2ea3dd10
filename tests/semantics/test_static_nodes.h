// Hand-built expression, type and attribute nodes for the static
// evaluation, attribute and aggregate tests.
#ifndef TEST_STATIC_NODES_H
#define TEST_STATIC_NODES_H

#include "sem_fixture.h"

#include <string>

#include "attrib.h"
#include "mfmath.h"
#include "statique.h"

namespace statictest {

// Builds trees node by node, without the grammar, so a test can hand the evaluator exactly the
// shape it wants. The builders nest: int_type() uses range() and lit(), object() uses ref(), and
// attribute() uses assoc(). fold() and real_equals() then evaluate a finished tree.
class NodeTest : public scopetest::SemTest {
public:
    NODE* node(t_nature kind, const char* text = "X")
    {
        return decl(kind, text);
    }
    NODE* lit(long long v)
    {
        NODE* n = node(N_INT_VALUE, "LIT");
        // The digits are converted without a sign, which is applied afterwards: lit(-5) parses "5"
        // and then multiplies by -1. The factor is read from the copy p, so the product is not
        // written over its own operand.
        str_to_pint(&n->V.v_int_value.value, std::to_string(v < 0 ? -v : v).c_str());
        if (v < 0) {
            t_priv_int p = n->V.v_int_value.value;
            mult_pint_and_int(&n->V.v_int_value.value, &p, -1);
        }
        return n;
    }
    // Decimal text of any size.
    NODE* big(const char* digits)
    {
        // The digits go to the conversion as they stand, so a value may exceed what lit() can take
        // as a long long.
        NODE* n = node(N_INT_VALUE, "LIT");
        str_to_pint(&n->V.v_int_value.value, digits);
        return n;
    }
    NODE* real(const char* text)
    {
        NODE* n = node(N_FLOAT_VALUE, "LIT");
        str_with_point_to_preal(&n->V.v_float_value.value, text);
        return n;
    }
    NODE* str(const char* text)
    {
        NODE* n = node(N_STRING_VALUE, text);
        n->V.v_lexical.token = 0;
        return n;
    }
    NODE* param(NODE* value)
    {
        NODE* a = node(N_PARAM_ASSOC, "P");
        a->V.v_param_assoc.param_value = value;
        return a;
    }
    // Operator node with one or two operands; `type` is its result type.
    NODE* op(t_nature kind, NODE* left, NODE* right = nullptr, NODE* type = nullptr)
    {
        // Operands hang on the node as a chain of N_PARAM_ASSOC, left first, the same shape as the
        // parameters of a call. A unary operator has a chain of one.
        NODE* o = node(kind, "OP");
        NODE* l = param(left);
        if (right != nullptr)
            l->next = param(right);
        o->V.v_spgm_call.param_association = l;
        o->node_type = type;
        return o;
    }
    NODE* ref(NODE* decl_node)
    {
        // A declaration without a name still gets a reference, under the stand-by text "R". The
        // link that counts is the object pointer, not the text.
        NODE* r = node(N_REFERENCE, decl_node->name != nullptr ? decl_node->name->text : "R");
        r->V.v_spgm_call.object = decl_node;
        r->node_type = nullptr;
        return r;
    }
    NODE* range(NODE* lo, NODE* hi)
    {
        NODE* r = node(N_RANGE, "RANGE");
        r->V.v_range.first = lo;
        r->V.v_range.last = hi;
        return r;
    }
    // The bounds are literal nodes under an N_RANGE, not plain numbers: int_type("T", -5, 5) holds
    // lit(-5) and lit(5), which have to be evaluated like any other expression.
    NODE* int_type(const char* text, long long lo, long long hi)
    {
        NODE* t = node(N_TYPE, text);
        t->V.v_type.type_nature = integer;
        t->V.v_type.V.v_type_integer.range = range(lit(lo), lit(hi));
        return t;
    }
    NODE* mod_type(const char* text, long long m)
    {
        NODE* t = node(N_TYPE, text);
        t->V.v_type.type_nature = modular;
        t->V.v_type.V.v_type_modular.modulus = lit(m);
        return t;
    }
    // Bounds are stored as position numbers, so they pair with the pos given to literal(). The
    // caller picks the nature, as there is more than one kind of enumeration.
    NODE* enum_type(const char* text, t_type_nature nature, int first, int last)
    {
        NODE* t = node(N_TYPE, text);
        t->V.v_type.type_nature = nature;
        t->V.v_type.V.v_type_enum.first_pos = first;
        t->V.v_type.V.v_type_enum.last_pos = last;
        return t;
    }
    NODE* literal(const char* text, NODE* type, int pos)
    {
        NODE* e = node(N_CST_ENUM, text);
        e->V.v_cst_enum.pos = pos;
        e->V.v_cst_enum.type_return = type;
        return e;
    }
    NODE* object(const char* text, NODE* type, NODE* init, bool constant)
    {
        NODE* o = node(N_OBJECT, text);
        // The type is reached through a fresh N_REFERENCE, as a type mark in source would be. A
        // null type leaves the object without one.
        o->V.v_object.object_type = type != nullptr ? ref(type) : nullptr;
        o->V.v_object.expression = init;
        o->V.v_object.constant = constant ? 1 : 0;
        return o;
    }
    // Without choices the association is positional; with them it is a named one.
    NODE* assoc(NODE* expression, NODE* choices = nullptr)
    {
        NODE* a = node(N_ASSOC, "ASSOC");
        a->V.v_assoc.expression = expression;
        a->V.v_assoc.choice_list = choices;
        return a;
    }
    NODE* aggregate(std::initializer_list<NODE*> assocs)
    {
        NODE* g = node(N_AGGREGATE, "(");
        NODE* last = nullptr;
        // Associations are chained through their own next field, so a node can belong to one list
        // at a time; using it in a second aggregate would relink the first.
        for (NODE* a : assocs) {
            if (last == nullptr)
                g->V.v_aggregate.assoc_list = a;
            else
                last->next = a;
            last = a;
        }
        return g;
    }
    // prefix'NAME with its arguments already taken (or none).
    NODE* attribute(const char* text, NODE* prefix, const std::vector<NODE*>& args = {})
    {
        NODE* a = tok(text);
        // Runs while the node is still a bare token. The prefix and arguments are stored
        // afterwards, so nothing it writes into the node can undo them.
        check_attrib(a);
        a->V.v_attrib.left = prefix;
        NODE* last = nullptr;
        for (NODE* x : args) {
            NODE* as = assoc(x);
            if (last == nullptr)
                a->V.v_attrib.args = as;
            else
                last->next = as;
            last = as;
        }
        return a;
    }

    // "int:N", "real" (compared separately), "range:L..H", "none".
    static std::string show(const S_CALC& v)
    {
        char a[PINT_IMAGE_MAX], b[PINT_IMAGE_MAX];
        // The state decides which slots are read: a single value uses pint[0], a range uses
        // pint[0] and pint[1]. Bounds 1 and 10 give "range:1..10".
        switch (v.state) {
        case CALC_INT:
            pint_image(&v.pint[0], 1, 0, a);
            return std::string("int:") + a;
        case CALC_INT_RANGE:
            pint_image(&v.pint[0], 1, 0, a);
            pint_image(&v.pint[1], 1, 0, b);
            return std::string("range:") + a + ".." + b;
        case CALC_REAL:
            return "real";
        case CALC_REAL_RANGE:
            return "realrange";
        default:
            return "none";
        }
    }
    static std::string fold(NODE* n)
    {
        S_CALC v;
        calc_static_value_x(n, &v);
        return show(v);
    }
    static bool real_equals(NODE* n, const char* text)
    {
        S_CALC v;
        calc_static_value_x(n, &v);
        // A value of another kind is a mismatch even when it is numerically equal, so an integer 2
        // does not match "2.0".
        if (v.state != CALC_REAL)
            return false;
        t_priv_real e;
        bool negative = text[0] == '-';
        str_with_point_to_preal(&e, negative ? text + 1 : text);
        // The sign was cut off before the conversion and is restored by subtracting from zero:
        // "-1.5" is read as 1.5 and becomes 0 - 1.5. The copy m keeps operand and result apart.
        if (negative) {
            t_priv_real m = e;
            sub_preals(&e, &priv_real_zero, &m);
        }
        return cmp_preals(&v.preal[0], &e) == 0;
    }
};

}  // namespace statictest

#endif
