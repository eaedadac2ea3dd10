// Expressions: operator nodes with their operands, precedence and
// associativity, literals, names, attributes, aggregates, qualified
// expressions and allocators, with their positions.
#include "test_stmt_support.h"

#include "act_expr.h"

using namespace stmt_test;

namespace {

// Each test parses short Ada expressions, or calls the actions directly with hand-made nodes, and
// compares the resulting tree with expected kinds, names and positions. Operators become call
// nodes whose operands hang below parameter associations, which operand() unwraps. Names are flat
// lists chained through next, and parenthesised arguments follow their name as an aggregate. The
// expected columns count from 1 at the first character of the expression text.
class Expr : public StmtTest {};

// Steps over the association to the value it holds. An index past the last operand gives null
// instead of a crash.
NODE* operand(NODE* op, int i)
{
    NODE* a = nth(op->V.v_spgm_call.param_association, i);
    return a != nullptr ? a->V.v_param_assoc.param_value : nullptr;
}

// Operators that Ada lets a program overload have a quoted, upper-case designator and start out
// unresolved (1). Short-circuit forms and membership tests cannot be overloaded, so they have a
// bare name and nothing to resolve (0).
struct OperCase {
    const char* text;
    const char* kind;
    const char* designator;   // node name
    int operands;
    int unresolved;
};

TEST_F(Expr, EachOperatorForm)
{
    // Unary and binary plus share one kind and one designator, as do the two minus forms; only the
    // number of operands tells them apart.
    const OperCase cases[] = {
        {"A + B", "N_PLUS", "\"+\"", 2, 1},
        {"A - B", "N_MOINS", "\"-\"", 2, 1},
        {"A & B", "N_CONCAT", "\"&\"", 2, 1},
        {"A * B", "N_MULT", "\"*\"", 2, 1},
        {"A / B", "N_DIV", "\"/\"", 2, 1},
        {"A mod B", "N_MOD", "\"MOD\"", 2, 1},
        {"A rem B", "N_REM", "\"REM\"", 2, 1},
        {"A ** B", "N_EXPON", "\"**\"", 2, 1},
        {"A = B", "N_EQ", "\"=\"", 2, 1},
        {"A /= B", "N_NE", "\"/=\"", 2, 1},
        {"A < B", "N_LT", "\"<\"", 2, 1},
        {"A <= B", "N_LE", "\"<=\"", 2, 1},
        {"A > B", "N_GT", "\">\"", 2, 1},
        {"A >= B", "N_GE", "\">=\"", 2, 1},
        {"A and B", "N_AND", "\"AND\"", 2, 1},
        {"A or B", "N_OR", "\"OR\"", 2, 1},
        {"A xor B", "N_XOR", "\"XOR\"", 2, 1},
        {"-A", "N_MOINS", "\"-\"", 1, 1},
        {"+A", "N_PLUS", "\"+\"", 1, 1},
        {"not A", "N_NOT", "\"NOT\"", 1, 1},
        {"abs A", "N_ABS", "\"ABS\"", 1, 1},
        {"A and then B", "N_AND_THEN", "AND THEN", 2, 0},
        {"A or else B", "N_OR_ELSE", "OR ELSE", 2, 0},
        {"A in B", "N_IN", "IN", 2, 0},
        {"A not in B", "N_NOT_IN", "NOT IN", 2, 0},
    };
    for (const OperCase& c : cases) {
        NODE* e = expression(c.text);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(kind(e), c.kind) << c.text;
        EXPECT_EQ(text(e), c.designator) << c.text;
        const t_spgm_call& call = e->V.v_spgm_call;
        EXPECT_EQ(call.operator_call, 1) << c.text;
        EXPECT_EQ(call.unresolved, c.unresolved) << c.text;
        // Operands are already in parameter order, so the sorted list is the very same list, not a
        // copy.
        EXPECT_EQ(call.param_association, call.param_assoc_sorted) << c.text;
        NODE* assoc = call.param_association;
        EXPECT_EQ(kinds(assoc), c.operands == 2 ? "N_PARAM_ASSOC N_PARAM_ASSOC" : "N_PARAM_ASSOC")
            << c.text;
        // Ada names the parameter of a unary operator RIGHT, so the first association is LEFT only
        // when there are two.
        EXPECT_EQ(text(assoc), c.operands == 2 ? "LEFT" : "RIGHT") << c.text;
        EXPECT_EQ(text(nth(assoc, c.operands - 1)), "RIGHT") << c.text;
        // Parent links must lead from value to association to operator. An association without a
        // value is tolerated here.
        for (NODE* a = assoc; a != nullptr; a = a->next) {
            EXPECT_EQ(a->parent, e) << c.text;
            NODE* v = a->V.v_param_assoc.param_value;
            if (v != nullptr) {
                EXPECT_EQ(v->parent, a) << c.text;
            }
        }
        // Each association lies over its operand as written.
        NODE* right = nth(assoc, c.operands - 1);
        // Every right operand in the table is a single letter at the end of the text, so its
        // column equals the text length: B in "A and then B" is at column 12.
        EXPECT_EQ(pos_col(right->begin), (int)strlen(c.text)) << c.text;
        // The operation spans its operands.
        EXPECT_EQ(pos_col(e->begin), 1) << c.text;
        EXPECT_EQ(pos_col(e->end), (int)strlen(c.text)) << c.text;
    }
    EXPECT_EQ(count_code(STXERROR), 0) << syntax_errors();
}

TEST_F(Expr, PrecedenceAndAssociativity)
{
    // Kinds of the top node and its operands show how the text was grouped. "A - B - C" has a
    // minus on its left, so it was read as (A - B) - C. A null left marks a unary top: "-A * B" is
    // the negation of A * B, because the sign binds less tightly than the multiplication.
    const struct {
        const char* text;
        const char* top;
        const char* left;
        const char* right;
    } cases[] = {
        {"A + B * C", "N_PLUS", "N_LEXICAL", "N_MULT"},
        {"A * B + C", "N_PLUS", "N_MULT", "N_LEXICAL"},
        {"A - B - C", "N_MOINS", "N_MOINS", "N_LEXICAL"},
        {"A = B and C < D", "N_AND", "N_EQ", "N_LT"},
        {"A and then B or else C", "N_OR_ELSE", "N_AND_THEN", "N_LEXICAL"},
        {"A & B & C", "N_CONCAT", "N_CONCAT", "N_LEXICAL"},
        {"-A * B", "N_MOINS", nullptr, "N_MULT"},
        {"A ** B * C", "N_MULT", "N_EXPON", "N_LEXICAL"},
        {"not A and B", "N_AND", "N_NOT", "N_LEXICAL"},
    };
    for (const auto& c : cases) {
        NODE* e = expression(c.text);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(kind(e), c.top) << c.text;
        // A unary operator has its only operand at index 0, a binary one has its right operand at
        // index 1.
        int right = c.left != nullptr ? 1 : 0;
        if (c.left != nullptr) {
            EXPECT_EQ(kind(operand(e, 0)), c.left) << c.text;
        }
        EXPECT_EQ(kind(operand(e, right)), c.right) << c.text;
    }
}

TEST_F(Expr, Literals)
{
    // Numbers and strings are turned into value nodes, whatever their base or underscores.
    // Character literals and null stay plain token nodes, so their kind alone does not identify
    // them and the token is checked too.
    const struct {
        const char* text;
        const char* kind;
        int token;   // for token nodes, else 0
    } cases[] = {
        {"42", "N_INT_VALUE", 0},
        {"1_000", "N_INT_VALUE", 0},
        {"16#FF#", "N_INT_VALUE", 0},
        {"3.25", "N_FLOAT_VALUE", 0},
        {"'x'", "N_LEXICAL", TK_CHAR_LITERAL},
        {"null", "N_LEXICAL", TK_NULL},
        {"\"text\"", "N_STRING_VALUE", 0},
    };
    for (const auto& c : cases) {
        NODE* e = expression(c.text);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(kind(e), c.kind) << c.text;
        if (c.token != 0) {
            EXPECT_EQ(e->V.v_lexical.token, c.token) << c.text;
        }
    }
}

TEST_F(Expr, NamesAndAttributes)
{
    // A selected name is three sibling nodes, prefix first, rather than nested selections.
    NODE* sel = expression("A.B.C");
    EXPECT_EQ(kinds(sel), "N_LEXICAL N_LEXICAL N_LEXICAL");
    EXPECT_EQ(text(nth(sel, 2)), "C");

    NODE* op = expression("P.\"and\"");
    EXPECT_EQ(text(nth(op, 1)), "\"AND\"") << "an operator selector is upper-cased";

    NODE* all = expression("P.all");
    EXPECT_EQ(nth(all, 1)->V.v_lexical.token, TK_ALL);

    // The parser does not decide between indexing and a call: the parenthesised part is an
    // aggregate placed after the name.
    NODE* idx = expression("A (1, 2)");
    EXPECT_EQ(kinds(idx), "N_LEXICAL N_AGGREGATE");
    NODE* agg = idx->next;
    EXPECT_EQ(kinds(agg->V.v_aggregate.assoc_list), "N_ASSOC N_ASSOC");
    NODE* second = nth(agg->V.v_aggregate.assoc_list, 1);
    // A null choice list marks a positional association; named ones, as in the call further down,
    // have a list.
    EXPECT_EQ(second->V.v_assoc.choice_list, nullptr);
    EXPECT_EQ(kind(second->V.v_assoc.expression), "N_INT_VALUE");
    EXPECT_EQ(at(second->begin), "1:7");
    EXPECT_EQ(at(agg->begin), "1:3");
    EXPECT_EQ(at(agg->end), "1:8");
    EXPECT_EQ(second->parent, agg);

    // Unlike a selector, an attribute takes its prefix as a child in left, and its own start moves
    // back to cover it.
    NODE* attr = expression("X'First");
    ASSERT_EQ(kind(attr), "N_ATTRIBUTE");
    EXPECT_EQ(text(attr), "FIRST");
    EXPECT_EQ(at(attr->begin), "1:1") << "an attribute begins with its prefix";
    ASSERT_NE(attr->V.v_attrib.left, nullptr);
    EXPECT_EQ(text(attr->V.v_attrib.left), "X");
    EXPECT_EQ(attr->V.v_attrib.left->parent, attr);

    NODE* image = expression("T'Image (V)");
    ASSERT_EQ(kind(image), "N_ATTRIBUTE");
    // The arguments remain a sibling of the attribute, yet its end is extended to their closing
    // parenthesis at column 11.
    EXPECT_EQ(kinds(image), "N_ATTRIBUTE N_AGGREGATE");
    EXPECT_EQ(at(image->end), "1:11") << "the arguments' parenthesis ends the attribute";

    // "digits" is a reserved word, so the attribute name does not arrive as an identifier.
    NODE* digits = expression("T'Digits");
    EXPECT_EQ(kind(digits), "N_ATTRIBUTE");

    NODE* call = expression("F (X => 1, Y => 2)");
    NODE* named = call->next->V.v_aggregate.assoc_list;
    EXPECT_EQ(kinds(named), "N_ASSOC N_ASSOC");
    EXPECT_NE(named->V.v_assoc.choice_list, nullptr);
    // A named association runs from its choice to its value: X at column 4 to 1 at column 9.
    EXPECT_EQ(at(named->begin), "1:4");
    EXPECT_EQ(at(named->end), "1:9");
}

TEST_F(Expr, ParenthesesAndAggregates)
{
    // A single positional expression in parentheses is not an aggregate but a node of its own
    // kind.
    NODE* paren = expression("(X)");
    ASSERT_EQ(kind(paren), "N_PARENT");
    EXPECT_EQ(text(paren->V.v_parent.expr), "X");
    EXPECT_EQ(at(paren->end), "1:3");

    // An extension aggregate keeps the part before "with" in expression. "null record" adds no
    // association, so the two forms using it both have an empty list and differ only in that
    // ancestor.
    const struct {
        const char* text;
        const char* assocs;
        bool ancestor;
    } cases[] = {
        {"(X, Y)", "N_ASSOC N_ASSOC", false},
        {"(1, 2, 3)", "N_ASSOC N_ASSOC N_ASSOC", false},
        {"(others => 0)", "N_ASSOC", false},
        {"(A => 1, others => 0)", "N_ASSOC N_ASSOC", false},
        {"(R with C => 1)", "N_ASSOC", true},
        {"(R with null record)", "", true},
        {"(null record)", "", false},
    };
    for (const auto& c : cases) {
        NODE* e = expression(c.text);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(kind(e), "N_AGGREGATE") << c.text;
        EXPECT_EQ(kinds(e->V.v_aggregate.assoc_list), c.assocs) << c.text;
        EXPECT_EQ(e->V.v_aggregate.type_agregat, nullptr) << c.text;
        EXPECT_EQ(e->V.v_aggregate.expression != nullptr, c.ancestor) << c.text;
        EXPECT_EQ(pos_col(e->end), (int)strlen(c.text)) << c.text;
        for (NODE* a = e->V.v_aggregate.assoc_list; a != nullptr; a = a->next)
            EXPECT_EQ(a->parent, e) << c.text;
    }
    NODE* positional = expression("(1, 2)");
    NODE* first = positional->V.v_aggregate.assoc_list;
    EXPECT_EQ(first->V.v_assoc.choice_list, nullptr);
    EXPECT_EQ(at(first->begin), "1:2");
    EXPECT_EQ(at(first->next->begin), "1:5");
}

TEST_F(Expr, QualifiedExpressionsAndAllocators)
{
    NODE* q = expression("T'(E)");
    ASSERT_EQ(kind(q), "N_QUALIFIED");
    EXPECT_EQ(text(q->V.v_qualified.type), "T");
    EXPECT_EQ(kind(q->V.v_qualified.expression), "N_PARENT");
    EXPECT_EQ(at(q->begin), "1:1");
    EXPECT_EQ(at(q->end), "1:5");

    // What follows the tick obeys the same rule as free-standing parentheses: one expression gives
    // N_PARENT, two give an aggregate.
    NODE* qa = expression("T'(1, 2)");
    EXPECT_EQ(kind(qa->V.v_qualified.expression), "N_AGGREGATE");

    NODE* a = expression("new T");
    ASSERT_EQ(kind(a), "N_ALLOC");
    EXPECT_EQ(text(a->V.v_alloc.type), "T");
    EXPECT_EQ(a->V.v_alloc.expression, nullptr);
    EXPECT_EQ(at(a->end), "1:5");

    // The type is again a flat name list, so its head reads P and not T. The initial value hangs
    // directly on the allocator, with no qualified node between them.
    NODE* ai = expression("new P.T'(E)");
    ASSERT_EQ(kind(ai), "N_ALLOC");
    EXPECT_EQ(text(ai->V.v_alloc.type), "P");
    EXPECT_EQ(kind(ai->V.v_alloc.expression), "N_PARENT");
    EXPECT_EQ(ai->V.v_alloc.expression->parent, ai);
    EXPECT_EQ(at(ai->end), "1:11");
    EXPECT_EQ(count_code(STXERROR), 0) << syntax_errors();
}

TEST_F(Expr, StubValuesAreNotOperands)
{
    // Test-script stub values as operands are syntax errors: no operator
    // node is built.
    NODE* stub = alloc_node(symbol("S"), 0, nullptr, 1, 1, 0, 1);
    // The node is allocated as an ordinary token and then turned into a stub by hand, with V as
    // its minimum value.
    stub->nature = N_PARAMETER_STUB;
    NODE* value = alloc_node(symbol("V"), TK_IDENTIFIER, nullptr, 1, 1, 0, 1);
    stub->V.v_parameter_stub.value_in_min = value;
    NODE* left = alloc_node(symbol("A"), TK_IDENTIFIER, nullptr, 1, 1, 0, 1);
    NODE* plus = alloc_node(symbol("+"), '+', nullptr, 1, 3, 2, 1);
    // The left operand comes back unchanged and the operator token keeps its lexical kind, so the
    // caller can go on with a usable node.
    EXPECT_EQ(act_binary(left, plus, stub, OPER_ANY), left);
    EXPECT_EQ(kind(plus), "N_LEXICAL");
    // As a whole expression, the stub is replaced by its minimum value. The two calls together
    // account for the two errors counted below.
    EXPECT_EQ(act_expression(stub), value);
    EXPECT_EQ(count_code(STXERROR), 2);
}

}  // namespace
