// Static values of declarations parsed by the grammar after STANDARD:
// named numbers, constants, subtypes and attributes folded as Ada
// defines them.
#include "test_static_parse.h"

namespace {

using staticparse::StaticDeclsTest;

// Rows pair a declared name with the text fold() must give for it, so value and kind are checked
// in one comparison: 43 has to arrive as "int:43", not as a real or as "none". Names are looked up
// in the package that analyse() returns.
TEST_F(StaticDeclsTest, NamedNumbersFold)
{
    NODE* p = analyse("numbers.ads");
    struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"DIV_POS", "int:3"},      {"DIV_NEG", "int:-3"},    {"MOD_A", "int:-2"},
        {"MOD_B", "int:2"},        {"REM_A", "int:-1"},      {"REM_B", "int:1"},
        {"POW", "int:8"},          {"LOWEST", "int:-2147483648"},
        {"HIGHEST", "int:2147483647"}, {"CMP", "int:1"},     {"NESTED", "int:43"},
        {"LEN", "int:3"},          {"DOUBLED_LEN", "int:3"}, {"MAXI", "int:2"},
        {"MINI", "int:1"},         {"SUCC3", "int:4"},       {"BOOL_LAST", "int:1"},
        {"CHAR_LAST", "int:255"},
        {"BYTE_FIRST", "int:0"},   {"BYTE_LAST", "int:255"},
        {"INT_FIRST", "int:-2147483648"}, {"INT_LAST", "int:2147483647"},
        {"NAT_LAST", "int:2147483647"},   {"POS_FIRST", "int:1"},
    };
    for (const auto& c : cases) {
        NODE* d = find(p, c.name);
        // ASSERT_NE leaves the test at the first missing name, before fold() would be handed a
        // null node.
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(fold(d), c.expected) << c.name;
    }
    // LOWEST and HIGHEST sit on the two ends of the 32-bit signed range, so folding has to reach
    // both without reporting an overflow.
    EXPECT_EQ(count_reports(INTOVERFLOW), 0);
}

}  // namespace

namespace {

// Modular values are printed like other integers, sign included, which is why a row can expect
// "int:-2147483648".
TEST_F(StaticDeclsTest, ModularConstantsFoldBitwise)
{
    NODE* p = analyse("modular.ads");
    struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"A", "int:48"}, {"O", "int:255"}, {"X", "int:240"}, {"N", "int:250"},
        {"W", "int:4"},  {"T", "int:6"},   {"P", "int:1"},   {"M", "int:-2147483648"},
    };
    for (const auto& c : cases) {
        NODE* d = find(p, c.name);
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(fold(d), c.expected) << c.name;
    }
    EXPECT_EQ(count_reports(INTOVERFLOW), 0);
}

}  // namespace

namespace {

// Aggregates as initial values, checked through expression resolution.
TEST_F(StaticDeclsTest, AggregateInitialValues)
{
    NODE* p = analyse("aggregate_objects.ads");
    NODE* g = find(p, "G");
    ASSERT_NE(g, nullptr);
    std::string errors;
    // Collects every report other than a trace as key@line; the text is shown when one of the
    // counts below fails.
    for (const Report& r : reports())
        if (r.level != FE_Trace)
            errors += std::string(FE_msgtxt[r.code].key) + "@" + std::to_string(r.line) + " ";
    // The two counts work together: an error of another kind would leave the first at 1 but push
    // the total past it.
    EXPECT_EQ(count_reports(POSFOLNAM), 1) << errors;
    EXPECT_EQ(count_errors(), 1) << errors;
    for (const Report& r : reports()) {
        if (r.code == POSFOLNAM) {
            EXPECT_EQ(r.line, pos_line(g->begin)) << "at G's positional value";
        }
    }
}

}  // namespace

namespace {

TEST_F(StaticDeclsTest, AttributesInDeclarations)
{
    NODE* p = analyse("attribute_decls.ads");
    std::string errors;
    for (const Report& r : reports())
        if (r.level != FE_Trace)
            errors += std::string(FE_msgtxt[r.code].key) + "@" + std::to_string(r.line) + " ";
    EXPECT_EQ(count_errors(), 0) << errors;
    // A row with "none" expects a declaration without a static value. That is not an error, so the
    // count above must be 0 all the same.
    struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"C1", "int:1"}, {"C2", "int:2"}, {"C3", "int:0"}, {"C4", "int:1"},
        {"F", "int:1"},  {"L", "int:3"},  {"N", "none"},   {"S", "none"},
        {"V", "none"},   {"Z", "none"},   {"SF", "int:1"}, {"SL", "int:10"},
    };
    for (const auto& c : cases) {
        NODE* d = find(p, c.name);
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(fold(d), c.expected) << c.name;
    }
}

}  // namespace

namespace {

TEST_F(StaticDeclsTest, UnknownAttributeIsReportedOncePerUse)
{
    NODE* p = analyse("unknown_attr.ads");
    EXPECT_EQ(count_reports(UNKATTRIB), 2);
    for (const Report& r : reports())
        if (r.code == UNKATTRIB) {
            // Leaves the test before args[0] would be read from an empty list.
            ASSERT_FALSE(r.args.empty());
            EXPECT_EQ(r.args[0], "FOO");
        }
    // After the report the name must have no value at all, not a default number.
    EXPECT_EQ(fold(find(p, "A")), "none");
}

}  // namespace

namespace {

TEST_F(StaticDeclsTest, AttributeWarningsOncePerUse)
{
    // The returned package is not needed, since the test looks at reports alone. Reporting one use
    // twice would raise a count to 2.
    analyse("attr_warnings.ads");
    EXPECT_EQ(count_reports(FIRSTTYPE), 1);
    EXPECT_EQ(count_reports(FIRSTARGBIG), 1);
    EXPECT_EQ(count_reports(UNATTRARG), 1);
}

}  // namespace
