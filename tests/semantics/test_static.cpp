// Static evaluation: folded values of operators, literals, declarations
// and type ranges, with Ada's rules for division, rem, mod, modular types
// and boundary values.
#include "test_static_nodes.h"

#include <chrono>
#include <climits>
#include <functional>

namespace {

using statictest::NodeTest;

class StaticTest : public NodeTest {};

// One expression and the text that folding it must give: "int:" with the value, "range:" with both
// bounds, or "none" when it is not static.
struct FoldCase {
    const char* what;
    // A function and not a ready node, so the tree is built only when its row is folded. The
    // fixture comes in as a parameter because the lambdas capture nothing.
    std::function<NODE*(StaticTest&)> build;
    const char* expected;
};

TEST_F(StaticTest, FoldsOperatorsAsAdaDefinesThem)
{
    // Division truncates toward zero, so -7 / 2 is -3. The result of rem takes the sign of the
    // left operand: -7 = 3 * (-2) - 1 gives -1. The result of mod takes the sign of the right one:
    // -7 = 3 * (-3) + 2 gives 2, and 7 = (-3) * (-3) - 2 gives -2. Booleans fold to 1 and 0, and a
    // string literal folds to its index range, 1 up to its length.
    const FoldCase cases[] = {
        {"7 / 2", [](StaticTest& t) { return t.op(N_DIV, t.lit(7), t.lit(2)); }, "int:3"},
        {"-7 / 2", [](StaticTest& t) { return t.op(N_DIV, t.lit(-7), t.lit(2)); }, "int:-3"},
        {"7 / -2", [](StaticTest& t) { return t.op(N_DIV, t.lit(7), t.lit(-2)); }, "int:-3"},
        {"-7 / -2", [](StaticTest& t) { return t.op(N_DIV, t.lit(-7), t.lit(-2)); }, "int:3"},
        {"7 mod -3", [](StaticTest& t) { return t.op(N_MOD, t.lit(7), t.lit(-3)); }, "int:-2"},
        {"-7 mod 3", [](StaticTest& t) { return t.op(N_MOD, t.lit(-7), t.lit(3)); }, "int:2"},
        {"-7 mod -3", [](StaticTest& t) { return t.op(N_MOD, t.lit(-7), t.lit(-3)); }, "int:-1"},
        {"6 mod -3", [](StaticTest& t) { return t.op(N_MOD, t.lit(6), t.lit(-3)); }, "int:0"},
        {"-7 rem 3", [](StaticTest& t) { return t.op(N_REM, t.lit(-7), t.lit(3)); }, "int:-1"},
        {"7 rem -3", [](StaticTest& t) { return t.op(N_REM, t.lit(7), t.lit(-3)); }, "int:1"},
        {"2 ** 3", [](StaticTest& t) { return t.op(N_EXPON, t.lit(2), t.lit(3)); }, "int:8"},
        {"2 ** 0", [](StaticTest& t) { return t.op(N_EXPON, t.lit(2), t.lit(0)); }, "int:1"},
        {"2 ** -1", [](StaticTest& t) { return t.op(N_EXPON, t.lit(2), t.lit(-1)); }, "none"},
        {"2 ** 0.5", [](StaticTest& t) { return t.op(N_EXPON, t.lit(2), t.real("0.5")); },
         "none"},
        {"1 < 2.5", [](StaticTest& t) { return t.op(N_LT, t.lit(1), t.real("2.5")); }, "int:1"},
        {"3 >= 4", [](StaticTest& t) { return t.op(N_GE, t.lit(3), t.lit(4)); }, "int:0"},
        {"3 /= 4", [](StaticTest& t) { return t.op(N_NE, t.lit(3), t.lit(4)); }, "int:1"},
        {"abs -5", [](StaticTest& t) { return t.op(N_ABS, t.lit(-5)); }, "int:5"},
        {"- 3", [](StaticTest& t) { return t.op(N_MOINS, t.lit(3)); }, "int:-3"},
        {"+ 3", [](StaticTest& t) { return t.op(N_PLUS, t.lit(3)); }, "int:3"},
        {"-(2 ** 31)",
         [](StaticTest& t) { return t.op(N_MOINS, t.op(N_EXPON, t.lit(2), t.lit(31))); },
         "int:-2147483648"},
        {"2 ** 100", [](StaticTest& t) { return t.op(N_EXPON, t.lit(2), t.lit(100)); },
         "int:1267650600228229401496703205376"},
        {"1 ** 2**100",
         [](StaticTest& t) { return t.op(N_EXPON, t.lit(1), t.op(N_EXPON, t.lit(2), t.lit(100))); },
         "int:1"},
        {"(-1) ** (2**100 + 1)",
         [](StaticTest& t) {
             // The exponent is odd only because of the final + 1, so the result is -1 only if the
             // sum is kept exactly; a double would round the 1 away and give 1.
             return t.op(N_EXPON, t.lit(-1),
                         t.op(N_PLUS, t.op(N_EXPON, t.lit(2), t.lit(100)), t.lit(1)));
         },
         "int:-1"},
        {"0 ** 2**100",
         [](StaticTest& t) { return t.op(N_EXPON, t.lit(0), t.op(N_EXPON, t.lit(2), t.lit(100))); },
         "int:0"},
        {"TRUE and FALSE",
         [](StaticTest& t) { return t.op(N_AND, t.lit(1), t.lit(0)); }, "int:0"},
        {"TRUE or FALSE", [](StaticTest& t) { return t.op(N_OR, t.lit(1), t.lit(0)); }, "int:1"},
        {"TRUE xor TRUE", [](StaticTest& t) { return t.op(N_XOR, t.lit(1), t.lit(1)); }, "int:0"},
        {"not FALSE", [](StaticTest& t) { return t.op(N_NOT, t.lit(0)); }, "int:1"},
        {"\"ABC\"", [](StaticTest& t) { return t.str("\"ABC\""); }, "range:1..3"},
        {"doubled quote", [](StaticTest& t) { return t.str("\"A\"\"B\""); }, "range:1..3"},
        {"only a quote", [](StaticTest& t) { return t.str("\"\"\"\""); }, "range:1..1"},
        {"empty string", [](StaticTest& t) { return t.str("\"\""); }, "range:1..0"},
        {"percent form", [](StaticTest& t) { return t.str("%A%%B%"); }, "range:1..3"},
        {"(5)",
         [](StaticTest& t) {
             NODE* p = t.node(N_PARENT);
             p->V.v_parent.expr = t.lit(5);
             return p;
         },
         "int:5"},
        {"1 .. 10", [](StaticTest& t) { return t.range(t.lit(1), t.lit(10)); }, "range:1..10"},
        {"1 & 2", [](StaticTest& t) { return t.op(N_CONCAT, t.lit(1), t.lit(2)); }, "none"},
    };
    for (const FoldCase& c : cases) {
        // TEST_F puts the body in a class derived from StaticTest; the builders take the base
        // class.
        StaticTest& self = *this;
        EXPECT_EQ(fold(c.build(self)), c.expected) << c.what;
    }
    // Reports are not cleared between rows, so this covers the whole table. Even 2 ** 100 counts
    // as fitting: a folded value is not limited to the range of int.
    EXPECT_EQ(scopetest::count_reports(INTOVERFLOW), 0) << "every value above fits";
}

TEST_F(StaticTest, RealArithmeticFoldsToReals)
{
    EXPECT_TRUE(real_equals(op(N_EXPON, real("2.0"), lit(2)), "4.0"));
    // One real operand is enough to make the result real, whichever side it is on.
    EXPECT_TRUE(real_equals(op(N_PLUS, lit(1), real("0.5")), "1.5"));
    EXPECT_TRUE(real_equals(op(N_DIV, real("1.0"), lit(4)), "0.25"));
    EXPECT_TRUE(real_equals(op(N_ABS, real("-2.5")), "2.5"));
    EXPECT_TRUE(real_equals(op(N_MOINS, real("2.5")), "-2.5"));
    // The operator mod has no meaning for reals, so the expression is not static, even though both
    // operands have values.
    EXPECT_EQ(fold(op(N_MOD, real("7.0"), lit(2))), "none");
    EXPECT_EQ(fold(range(real("0.0"), real("1.0"))), "realrange");
}

// and, or, xor, not on a modular type are bitwise, and its arithmetic
// wraps at the modulus.
TEST_F(StaticTest, ModularOperationsAreBitwiseAndWrap)
{
    // One modulus is a power of two and the other is not, which separates true modular rules from
    // plain bit masks.
    NODE* byte = mod_type("BYTE", 256);
    NODE* ten = mod_type("TEN", 10);
    // For a modulus M, not X is M - 1 - X: not 3 is 6 for modulus 10, where flipping four bits
    // would give 12. Sums wrap, so 250 + 10 = 260 becomes 4 and 3 - 5 = -2 becomes 254. Powers
    // wrap as well: 3 ** 4 = 81 ends in 1 and 1000 is a multiple of 4, so 3 ** 1000 is 1 modulo
    // 10. Unary operators pass a null right operand before the type.
    struct {
        const char* what;
        NODE* expr;
        const char* expected;
    } cases[] = {
        {"16#F0# and 16#3C#", op(N_AND, lit(0xF0), lit(0x3C), byte), "int:48"},
        {"16#F0# or 16#0F#", op(N_OR, lit(0xF0), lit(0x0F), byte), "int:255"},
        {"16#FF# xor 16#0F#", op(N_XOR, lit(0xFF), lit(0x0F), byte), "int:240"},
        {"not 5 (mod 256)", op(N_NOT, lit(5), nullptr, byte), "int:250"},
        {"not 0 (mod 256)", op(N_NOT, lit(0), nullptr, byte), "int:255"},
        {"not 3 (mod 10)", op(N_NOT, lit(3), nullptr, ten), "int:6"},
        {"250 + 10 (mod 256)", op(N_PLUS, lit(250), lit(10), byte), "int:4"},
        {"3 - 5 (mod 256)", op(N_MOINS, lit(3), lit(5), byte), "int:254"},
        {"3 ** 1000 (mod 10)", op(N_EXPON, lit(3), lit(1000), ten), "int:1"},
        {"2 ** 2**100 (mod 256)",
         op(N_EXPON, lit(2), op(N_EXPON, lit(2), lit(100)), byte), "int:0"},
        {"1 or X (mod 256)", op(N_OR, lit(1), ref(object("X", byte, nullptr, false)), byte),
         "none"},
        {"5 and 3 without a type", op(N_AND, lit(5), lit(3)), "int:1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fold(c.expr), c.expected) << c.what;
    // Exponents such as 2 ** 100 are fine here because the result is held below the modulus, so no
    // row may report an overflow.
    EXPECT_EQ(scopetest::count_reports(INTOVERFLOW), 0);
    EXPECT_EQ(fold(byte), "range:0..255") << "a modular type is 0 .. M-1";
}

TEST_F(StaticTest, ShortCircuitFormsFoldFromTheKnownSide)
{
    NODE* b = object("B", nullptr, nullptr, false);   // a variable: no value
    EXPECT_EQ(fold(op(N_XOR, lit(1), ref(b))), "none");
    // The left side alone decides: FALSE for "and then", and likewise TRUE for "or else" below.
    // The variable on the right does not need a value.
    EXPECT_EQ(fold(op(N_AND_THEN, lit(0), ref(b))), "int:0");
    EXPECT_EQ(fold(op(N_AND, lit(1), ref(b))), "none");
    EXPECT_EQ(fold(op(N_OR_ELSE, lit(1), ref(b))), "int:1");
    EXPECT_EQ(fold(op(N_OR, lit(0), ref(b))), "none");
    // The known 0 would settle the result, but plain "and" evaluates both operands, so one operand
    // without a value makes the whole expression not static.
    EXPECT_EQ(fold(op(N_AND, ref(b), lit(0))), "none");
}

TEST_F(StaticTest, HugeExponentIsAnsweredAtOnce)
{
    // The result would need about 2 ** 100 bits, so it cannot be computed at all. The size has to
    // be noticed before the multiplications start.
    NODE* e = op(N_EXPON, lit(2), op(N_EXPON, lit(2), lit(100)));
    auto t0 = std::chrono::steady_clock::now();
    S_CALC v;
    calc_static_value_x(e, &v);
    auto spent = std::chrono::steady_clock::now() - t0;
    // The overflow is reported once, yet the state stays CALC_INT, so callers still receive an
    // integer result and not "not static".
    EXPECT_EQ(v.state, CALC_INT);
    EXPECT_EQ(scopetest::count_reports(INTOVERFLOW), 1);
    // Two seconds leaves ample room for a slow machine while still catching an evaluation that
    // tries to work the power out.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 2000);

    // The integer case has left one report behind; without clearing it the check for the real case
    // would pass on that alone.
    scopetest::reports().clear();
    NODE* r = op(N_EXPON, real("10.0"), op(N_EXPON, lit(2), lit(100)));
    calc_static_value_x(r, &v);
    EXPECT_EQ(v.state, CALC_REAL);
    EXPECT_GE(scopetest::count_reports(INTOVERFLOW), 1);
}

TEST_F(StaticTest, DivisionByZeroIsReportedAndFoldsToZero)
{
    for (t_nature k : {N_DIV, N_MOD, N_REM}) {
        // Cleared for each operator, so the count of one belongs to the operator under test.
        scopetest::reports().clear();
        // The result is an integer 0 and not "none": the error is reported, and an enclosing
        // expression still has a value to work with.
        EXPECT_EQ(fold(op(k, lit(5), lit(0))), "int:0") << image_nature[k];
        EXPECT_EQ(scopetest::count_reports(DIVBYZERO), 1) << image_nature[k];
    }
}

TEST_F(StaticTest, IntegerValueBoundaries)
{
    // These rows test the step from a folded value to an int. Only the final value must fit: -(2
    // ** 31) is INT_MIN and 2 ** 31 - 1 is INT_MAX, although 2 ** 31 on the way is too large for
    // an int. A final value one past either end gives 0 with INTOVERFLOW; a real or a null
    // expression gives 0 with NOTCOMPUTE.
    struct {
        NODE* expr;
        int value;
        int overflows;
        int notcompute;
    } cases[] = {
        {op(N_MOINS, op(N_EXPON, lit(2), lit(31))), INT_MIN, 0, 0},
        {op(N_MOINS, op(N_EXPON, lit(2), lit(31)), lit(1)), INT_MAX, 0, 0},
        {lit(-2147483647), -2147483647, 0, 0},
        {op(N_EXPON, lit(2), lit(31)), 0, 1, 0},
        {op(N_MOINS, op(N_MOINS, op(N_EXPON, lit(2), lit(31))), lit(1)), 0, 1, 0},
        {real("1.5"), 0, 0, 1},
        {nullptr, 0, 0, 1},
    };
    for (const auto& c : cases) {
        scopetest::reports().clear();
        // A returned 0 can be a real value or a failure; the report counts below tell the two
        // apart.
        EXPECT_EQ(calc_static_value(c.expr), c.value);
        EXPECT_EQ(scopetest::count_reports(INTOVERFLOW), c.overflows) << c.value;
        EXPECT_EQ(scopetest::count_reports(NOTCOMPUTE), c.notcompute) << c.value;
    }
}

TEST_F(StaticTest, DeclarationsFoldThroughTheirValues)
{
    NODE* n = node(N_NAMED_NUMBER, "N");
    n->V.v_object.expression = op(N_MULT, lit(6), lit(7));
    EXPECT_EQ(fold(ref(n)), "int:42");

    // Folding goes through two declarations: C refers to N, N is 6 * 7 = 42, and adding 1 gives
    // 43.
    NODE* c = object("C", nullptr, op(N_PLUS, ref(n), lit(1)), true);
    EXPECT_EQ(fold(ref(c)), "int:43");

    NODE* full = object("D", nullptr, lit(9), true);
    NODE* deferred = object("D", nullptr, nullptr, true);
    // A deferred constant has no expression of its own; its value comes from the full declaration
    // that private_decl leads to.
    deferred->V.v_object.private_decl = full;
    EXPECT_EQ(fold(ref(deferred)), "int:9");

    // The initial value 1 is not used for a variable, as it may have changed since. Only
    // current_value, set below, makes it fold.
    NODE* v = object("V", nullptr, lit(1), false);
    EXPECT_EQ(fold(ref(v)), "none") << "a variable without current value";
    v->V.v_object.current_value = lit(4);
    EXPECT_EQ(fold(ref(v)), "int:4");

    NODE* red = enum_type("COLOR", enumered, 0, 2);
    // An enumeration literal folds to its position, and the type to the range of its positions.
    EXPECT_EQ(fold(literal("BLUE", red, 2)), "int:2");
    EXPECT_EQ(fold(red), "range:0..2");

    NODE* multi = node(N_MULTI_SOL, "M");
    // The list cell is a local variable, so the node refers to it only while this test runs.
    LSTNODE cell{nullptr, lit(3)};
    multi->V.v_multi_sol.list = &cell;
    EXPECT_EQ(fold(multi), "int:3");

    // A constant defined by itself ends as not static.
    NODE* self = object("S", nullptr, nullptr, true);
    self->V.v_object.expression = ref(self);
    EXPECT_EQ(fold(ref(self)), "none");
}

TEST_F(StaticTest, UnknownKindsAreNotStaticWithATrace)
{
    NODE* stmt = node(N_NULL_STATEMENT, "NULL");
    EXPECT_EQ(fold(stmt), "none");
    // The last report is read next, and back() on an empty vector is undefined.
    ASSERT_FALSE(scopetest::reports().empty());
    const scopetest::Report& r = scopetest::reports().back();
    // The unknown kind leaves a trace naming the node kind and the function that met it, and a
    // trace does not count as an error, as the last check shows.
    EXPECT_EQ(r.level, FE_Trace);
    EXPECT_EQ(r.code, NOTHANDLED);
    ASSERT_EQ(r.args.size(), 3u);
    EXPECT_EQ(r.args[0], "N_NULL_STATEMENT");
    EXPECT_EQ(r.args[1], "sement");
    EXPECT_EQ(r.args[2], "calc_static_value_x");
    EXPECT_EQ(scopetest::count_errors(), 0);
}

TEST_F(StaticTest, ValueInStaticRangeAndEquality)
{
    EXPECT_EQ(is_value_in_static_range(5, range(lit(1), lit(10))), 1);
    EXPECT_EQ(is_value_in_static_range(11, range(lit(1), lit(10))), 0);
    // A single value is accepted in place of a range: 3 matches it and -1 does not, with no
    // NOTCOMPUTE for either.
    EXPECT_EQ(is_value_in_static_range(3, lit(3)), 1);
    EXPECT_EQ(is_value_in_static_range(-1, lit(3)), 0);
    EXPECT_EQ(scopetest::count_reports(NOTCOMPUTE), 0);
    // A real cannot serve as an integer range, so the answer is 0 and the reason is reported.
    EXPECT_EQ(is_value_in_static_range(1, real("1.0")), 0);
    EXPECT_EQ(scopetest::count_reports(NOTCOMPUTE), 1);

    S_CALC a, b;
    calc_static_value_x(range(lit(1), lit(3)), &a);
    // A string of three characters folds to 1..3, the same value as the range in a. Equality looks
    // at the state and the bounds, not at what kind of node they came from.
    calc_static_value_x(str("\"XYZ\""), &b);
    EXPECT_EQ(equals_calc_values(&a, &b), 1);
    calc_static_value_x(lit(1), &b);
    EXPECT_EQ(equals_calc_values(&a, &b), 0) << "states differ";
    // Set by hand, to show that two equal states are not enough: CALC_NONE holds no value that
    // could be compared.
    a.state = b.state = CALC_NONE;
    EXPECT_EQ(equals_calc_values(&a, &b), 0) << "not static is never equal";
    // Words are compared by the word field, so both are given the same one.
    a.state = b.state = CALC_WORD;
    a.word = b.word = 7;
    EXPECT_EQ(equals_calc_values(&a, &b), 1);
}

TEST_F(StaticTest, StringLiteralLength)
{
    // The delimiters are not counted, and a doubled delimiter inside counts as one character: six
    // quotes are two delimiters around two pairs, so the length is 2. The rule follows the
    // delimiter in use: %50%%% has length 3, while a lone % between quotes is an ordinary
    // character.
    struct {
        const char* text;
        int length;
    } cases[] = {{"\"ABC\"", 3}, {"\"\"", 0}, {"\"A\"\"\"", 2}, {"\"\"\"\"\"\"", 2},
                 {"%50%%%", 3}, {"\"%\"", 1}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(string_literal_length(c.text), c.length) << c.text;
}

// Ranges of types, subtypes and objects, and the attribute folders.
class RangeTest : public NodeTest {
protected:
    // Takes the prefix as a declaration and wraps it in a reference, as it would appear in an
    // expression. The arguments hold the dimension for array attributes or the operands for
    // function attributes.
    std::string fold_attr(const char* name, NODE* prefix, const std::vector<NODE*>& args = {})
    {
        return fold(attribute(name, ref(prefix), args));
    }
};

TEST_F(RangeTest, FirstAndLastOfScalarTypes)
{
    NODE* integer_t = int_type("INTEGER", INT_MIN, INT_MAX);
    NODE* byte = mod_type("BYTE", 256);
    NODE* boolean_t = enum_type("BOOLEAN", boolean_type, 0, 1);
    NODE* character = enum_type("CHARACTER", character_type, 0, 255);
    NODE* wide = enum_type("WIDE_CHARACTER", wide_character_type, 0, 65535);
    // The predefined widest character type records no last position.
    NODE* wide_wide = enum_type("WIDE_WIDE_CHARACTER", wide_wide_character_type, 0, -1);
    // Both ends and the whole range come from the type alone. WIDE_WIDE_CHARACTER was given -1 as
    // last position, which must not come out as its LAST: it folds to 2147483647, the largest int,
    // while FIRST is still 0.
    struct {
        const char* attr;
        NODE* type;
        const char* expected;
    } cases[] = {
        {"FIRST", integer_t, "int:-2147483648"},
        {"LAST", integer_t, "int:2147483647"},
        {"RANGE", integer_t, "range:-2147483648..2147483647"},
        {"FIRST", byte, "int:0"},
        {"LAST", byte, "int:255"},
        {"LAST", boolean_t, "int:1"},
        {"FIRST", boolean_t, "int:0"},
        {"LAST", character, "int:255"},
        {"LAST", wide, "int:65535"},
        {"LAST", wide_wide, "int:2147483647"},
        {"FIRST", wide_wide, "int:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fold_attr(c.attr, c.type), c.expected) << c.attr << " of " << c.type->name->text;
    EXPECT_EQ(scopetest::count_errors(), 0);
}

TEST_F(RangeTest, SubtypesDerivedTypesAndObjects)
{
    NODE* integer_t = int_type("INTEGER", -100, 100);
    NODE* small = node(N_SUBTYPE, "SMALL");
    small->V.v_subtype.type_parent = ref(integer_t);
    // The subtype's own constraint wins over its parent: LAST is 10 and not the 100 of INTEGER.
    small->V.v_subtype.constraint = range(lit(1), lit(10));
    EXPECT_EQ(fold_attr("LAST", small), "int:10");

    NODE* flt = node(N_TYPE, "REAL");
    flt->V.v_type.type_nature = float_type;
    flt->V.v_type.V.v_type_float.range = range(real("-1.0"), real("1.0"));
    NODE* digits = node(N_SUBTYPE, "D");
    digits->V.v_subtype.type_parent = ref(flt);
    NODE* c = node(N_CONSTR_DIGIT, "DIGITS");
    c->V.v_constr.expr = lit(6);
    digits->V.v_subtype.constraint = c;
    S_CALC v;
    // Called directly, not through an attribute, because the check is on the state of the result.
    // The third argument receives the value, and 1 is the dimension.
    calc_type_range_value(digits, 1, &v);
    EXPECT_EQ(v.state, CALC_REAL_RANGE) << "a digits constraint without range keeps the parent's";

    NODE* der = node(N_TYPE, "DER");
    der->V.v_type.type_nature = derived;
    der->V.v_type.V.v_type_der.derived_from = ref(small);
    // Without a constraint of its own, the derived type takes the range of SMALL, so FIRST is 1
    // and not the -100 of INTEGER.
    EXPECT_EQ(fold_attr("FIRST", der), "int:1");
    // The same node is changed and folded again, so the answer has to come from its present
    // fields: LAST is now 3 and not the 10 of SMALL.
    der->V.v_type.V.v_type_der.derivation_constraint = range(lit(2), lit(3));
    EXPECT_EQ(fold_attr("LAST", der), "int:3");

    // An object used as prefix stands for its type, so X answers with the bounds of SMALL.
    NODE* x = object("X", small, nullptr, false);
    EXPECT_EQ(fold_attr("FIRST", x), "int:1");
    EXPECT_EQ(scopetest::count_errors(), 0);
}

TEST_F(RangeTest, ConstantOfUnconstrainedStringTakesTheLiteralBounds)
{
    NODE* character = enum_type("CHARACTER", character_type, 0, 255);
    NODE* string_t = node(N_TYPE, "STRING");
    // An unconstrained array type has no index bounds, so those of the constant S can come only
    // from its initial value, the literal of length 3.
    string_t->V.v_type.type_nature = unconstr_array;
    string_t->V.v_type.V.v_type_array.elements = ref(character);
    string_t->V.v_type.V.v_type_array.dimensions = 1;
    NODE* s = object("S", string_t, str("\"ABC\""), true);
    EXPECT_EQ(fold_attr("FIRST", s), "int:1");
    EXPECT_EQ(fold_attr("LAST", s), "int:3");
    EXPECT_EQ(fold_attr("RANGE", s), "range:1..3");
    EXPECT_EQ(scopetest::count_errors(), 0) << "no warning for the literal's bounds";

    // The type itself has no bounds.
    EXPECT_EQ(fold_attr("FIRST", string_t), "none");
    EXPECT_EQ(scopetest::count_reports(FIRSTTYPE), 1);
}

TEST_F(RangeTest, ArrayDimensionsAndInvalidTypes)
{
    NODE* rows = int_type("ROWS", 1, 4);
    NODE* cols = int_type("COLS", 0, 9);
    NODE* matrix = node(N_TYPE, "MATRIX");
    matrix->V.v_type.type_nature = constr_array;
    NODE* i1 = ref(rows);
    // The index types are linked through next, and their order in the list gives the dimension
    // number: ROWS is 1, COLS is 2.
    i1->next = ref(cols);
    matrix->V.v_type.V.v_type_array.array_index_definition = i1;
    matrix->V.v_type.V.v_type_array.dimensions = 2;
    // Without an argument the first dimension is meant, so the answer comes from ROWS. The calls
    // below pass 2 and read COLS.
    EXPECT_EQ(fold_attr("FIRST", matrix), "int:1");
    EXPECT_EQ(fold_attr("LAST", matrix, {lit(2)}), "int:9");
    EXPECT_EQ(fold_attr("RANGE", matrix, {lit(2)}), "range:0..9");
    // The matrix has two dimensions, so asking for a third gives no value; it must not fall back
    // to another dimension.
    EXPECT_EQ(fold_attr("LAST", matrix, {lit(3)}), "none");

    NODE* rec = node(N_TYPE, "REC");
    rec->V.v_type.type_nature = record;
    EXPECT_EQ(fold_attr("FIRST", rec), "none");
    // Nothing has been cleared since the test began, so the one report belongs to the record, and
    // the array queries before it added none.
    EXPECT_EQ(scopetest::count_reports(FIRSTTYPE), 1);

    // An access to the matrix ranges over the designated type.
    NODE* ptr = node(N_TYPE, "PTR");
    ptr->V.v_type.type_nature = access_type;
    ptr->V.v_type.V.v_type_access.target = ref(matrix);
    // The access type is followed to the matrix, whose first dimension is ROWS, 1 .. 4.
    EXPECT_EQ(fold_attr("LAST", ptr), "int:4");

    // A modulus of 0 would make the range 0 .. -1. It is refused instead, with a NOTCOMPUTE report
    // and no value.
    NODE* bad = mod_type("BAD", 0);
    S_CALC v;
    calc_type_range_value(bad, 1, &v);
    EXPECT_EQ(v.state, CALC_NONE);
    EXPECT_EQ(scopetest::count_reports(NOTCOMPUTE), 1);
}

TEST_F(RangeTest, FunctionAttributesFold)
{
    NODE* integer_t = int_type("INTEGER", INT_MIN, INT_MAX);
    NODE* color = enum_type("COLOR", enumered, 0, 2);
    // The operands of MIN and MAX must be of the same sort, so mixing an integer with a real gives
    // no value, while two reals work, as checked after the loop. SUCC and PRED step by one and
    // take integers only. VAL and POS give the position itself: GREEN was made with position 1, so
    // POS is 1. IMAGE and LENGTH have no static value here.
    struct {
        const char* attr;
        std::vector<NODE*> args;
        const char* expected;
    } cases[] = {
        {"MAX", {lit(1), lit(2)}, "int:2"},
        {"MAX", {lit(2), lit(1)}, "int:2"},
        {"MIN", {lit(1), lit(2)}, "int:1"},
        {"MIN", {lit(-5), real("1.0")}, "none"},
        {"SUCC", {lit(3)}, "int:4"},
        {"PRED", {lit(3)}, "int:2"},
        {"PRED", {real("3.0")}, "none"},
        {"VAL", {lit(2)}, "int:2"},
        {"POS", {literal("GREEN", color, 1)}, "int:1"},
        {"IMAGE", {lit(2)}, "none"},
        {"LENGTH", {}, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fold_attr(c.attr, integer_t, c.args), c.expected) << c.attr;
    EXPECT_TRUE(real_equals(attribute("MAX", ref(integer_t), {real("1.5"), real("0.5")}), "1.5"));
    EXPECT_EQ(fold(attribute("FOO", ref(integer_t))), "none") << "unknown attribute";
}

}  // namespace

namespace {

TEST_F(StaticTest, LongSumsFold)
{
    NODE* sum = lit(1);
    // Makes 499 additions, each with the previous sum as its left operand, so the tree is 499
    // levels deep and sums to 500. Whatever ends self-referring definitions must not cut off an
    // honest expression of this depth.
    for (int i = 1; i < 500; i++)
        sum = op(N_PLUS, sum, lit(1));
    EXPECT_EQ(fold(sum), "int:500");
}

}  // namespace

namespace {

// type T is range 1 .. T'LAST, and a subtype whose constraint and parent
// both lead back to itself: not static, and the walk ends.
TEST_F(StaticTest, SelfReferencesEndAsNotStatic)
{
    NODE* t = node(N_TYPE, "T");
    t->V.v_type.type_nature = integer;
    // The upper bound asks for the LAST of the very type being defined, so evaluating the range
    // leads back to T.
    t->V.v_type.V.v_type_integer.range = range(lit(1), attribute("LAST", ref(t)));
    EXPECT_EQ(fold(t), "none");
    // The lower bound is the literal 1, but the range counts as one value: with no upper bound
    // there is no FIRST either.
    EXPECT_EQ(fold(attribute("FIRST", ref(t))), "none");

    NODE* s = node(N_SUBTYPE, "S");
    s->V.v_subtype.type_parent = ref(s);
    // S occurs three times in its own constraint, and once more as its parent. A walk limited by
    // depth alone would branch at each level: three branches over 20 levels already make about 3.5
    // billion visits. The time limit below catches that, where a check of the result alone would
    // merely take very long.
    s->V.v_subtype.constraint = range(ref(s), op(N_PLUS, ref(s), ref(s)));
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(fold(s), "none");
    auto spent = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 5000);
}

}  // namespace
