// Legal Ada 95 that the front end once rejected: the tool itself runs on each
// fixture of tests/fixtures/legal95 and must end cleanly, with every call
// resolved. Illegal companions keep the same forms reported.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <sstream>
#include <string>

#include "common/child_process.h"

namespace {

struct Case {
    const char* file;
    int status;               // the tool's exit status
    const char* diagnostics;  // "E CODE LINE" per error or fatal, in order
};

// "Name-E-CODE, [file:LINE:COLUMN]..." as "E CODE LINE\n" (E or F only);
// any other line as "".
std::string diagnostic(const std::string& line)
{
    size_t i = 0;
    while (i < line.size() && std::isalpha((unsigned char)line[i]))
        ++i;
    if (i == 0 || line.compare(i, 1, "-") != 0 || i + 2 >= line.size())
        return "";
    const char level = line[i + 1];
    if ((level != 'E' && level != 'F') || line[i + 2] != '-')
        return "";
    size_t code_from = i + 3, j = code_from;
    while (j < line.size() && (std::isupper((unsigned char)line[j]) || line[j] == '_'))
        ++j;
    if (j == code_from || line.compare(j, 3, ", [") != 0)
        return "";
    size_t k = j + 3;
    while (k < line.size() && line[k] != ':' && line[k] != ']')
        ++k;
    if (k >= line.size() || line[k] != ':')
        return "";
    size_t num_from = ++k;
    while (k < line.size() && std::isdigit((unsigned char)line[k]))
        ++k;
    if (k == num_from || k >= line.size() || line[k] != ':')
        return "";
    size_t col_from = ++k;
    while (k < line.size() && std::isdigit((unsigned char)line[k]))
        ++k;
    if (k == col_from || k >= line.size() || line[k] != ']')
        return "";
    return std::string(1, level) + " " + line.substr(code_from, j - code_from) + " " +
           line.substr(num_from, col_from - 1 - num_from) + "\n";
}

// Runs the tool on a fixture; the diagnostics as "E CODE LINE" lines.
childproc::Child run_tool(const std::string& file, std::string* diagnostics)
{
    std::string dir = std::string(VORMELINK_FIXTURES) + "/legal95/";
    std::string out_dir = std::string(VORMELINK_TEST_TMP) + "/legal95_" + file;
    mkdir(out_dir.c_str(), 0777);
    childproc::Child c = childproc::run_tool(
        {dir + file, "-ADALINK=" + dir + "legal95.lnk", "-STANDARD=" + childproc::predefined_links(),
         "-OUTPUT_DIR=" + out_dir});
    std::istringstream lines(c.out + c.err);
    std::string line;
    while (std::getline(lines, line))
        *diagnostics += diagnostic(line);
    return c;
}

void check(const Case& c)
{
    SCOPED_TRACE(c.file);
    std::string diagnostics;
    childproc::Child r = run_tool(c.file, &diagnostics);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(c.status, r.status) << r.err;
    EXPECT_EQ(c.diagnostics, diagnostics) << r.err;
    if (c.status == 0) {
        EXPECT_EQ(std::string::npos, r.err.find("Cannot resolve call")) << r.err;
    }
}

// A named number whose value is an operator expression is universal, so it
// fits Integer, Float-less integer types and Long_Integer alike; so is one
// whose value is a constant or an attribute of a numeric type. A universal
// integer and a universal real still do not mix.
TEST(Legal95, NamedNumbersOfOperatorExpressionsAreUniversal)
{
    const Case cases[] = {
        {"named_numbers.adb", 0, ""},
        {"named_numbers_bad.adb", 5, "E NOTFOUND 13\nE NOTFOUND 14\n"},
        {"named_values.adb", 0, ""},
        {"named_values_bad.adb", 5, "E NOTFOUND 11\nE NOTFOUND 12\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// Inside a generic unit, numeric literals fit the formal integer, modular,
// floating and fixed types, null fits a formal access type, and an
// aggregate of real literals fits an array of a formal floating type.
TEST(Legal95, LiteralsAndNullFitGenericFormalTypes)
{
    const Case cases[] = {
        {"formal_literals.adb", 0, ""},
        {"formal_literals_bad.adb", 5,
         "E NOTFOUND 10\nE NOTFOUND 11\nE NOTFOUND 12\nE NOTFOUND 15\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// T'Class of a tagged private type or of a private extension is a type
// outside its package too: objects of the type and of its extensions fit
// it, a type of another class does not.
TEST(Legal95, ClassWideTypesOfPrivateViews)
{
    const Case cases[] = {
        {"class_wide.adb", 0, ""},
        // Zoom'Class, Zoom completed as an extension of Base, fits Base'Class.
        {"class_views.adb", 0, ""},
        {"class_wide_bad.adb", 5, "E NOTFOUND 12\nE NOTFOUND 13\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// A function of an instance whose result is a subtype declared in the
// generic gives a value of that instance's type, so the instance's
// operators take it (Direct_IO's Index against a Positive_Count); another
// instance's type still refuses it.
TEST(Legal95, InstanceSubtypeResultsHaveTheInstanceType)
{
    const Case cases[] = {
        {"instance_subtypes.adb", 0, ""},
        {"instance_subtypes_bad.adb", 5, "E NOTFOUND 24\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// An aggregate of a record type of an instance is checked with the
// instance active: components of a formal type (or of its 'Base) take
// values of the actual, and of no other type.
TEST(Legal95, InstanceRecordAggregatesTakeTheActualType)
{
    const Case cases[] = {
        {"instance_aggregates.adb", 0, ""},
        {"instance_aggregates_bad.adb", 5, "E INCTYPEXP 16\nE INCTYPEXP 17\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// In an extension aggregate the ancestor part gives the discriminants
// the descendant inherits; the associations give the extension's
// components only.
TEST(Legal95, ExtensionAggregatesTakeDiscriminantsFromTheAncestor)
{
    const Case cases[] = {
        {"extension_aggregates.adb", 0, ""},
        {"extension_aggregates_bad.adb", 5, "E INCTYPEXP 11\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// The renamings Ada.Characters.Latin_1 declares (IS1 .. IS4, NBSP,
// Ring_Above, Paragraph_Sign) are shipped with the predefined units.
TEST(Legal95, Latin1RenamingsAreDeclared)
{
    check({"latin_1_renamings.adb", 0, ""});
}

// The formal part of a generic child names its parent's types without a
// prefix: a formal derived from the parent's private type has the full
// view's components in the child's body, a formal derived from the
// parent's integer type its operators; a parent type that does not exist
// is reported.
TEST(Legal95, GenericChildFormalsNameTheParentsTypes)
{
    const Case cases[] = {
        {"child_formals-gen.adb", 0, ""},
        {"child_formals-bad.ads", 5, "E NOTFOUND 2\n"},
    };
    for (const Case& c : cases)
        check(c);
}


// A generic child's formal objects may be of its parent's types, named
// with or without the parent's name and as T'Class, though the formal part
// comes before the child's name; a type the parent lacks is still reported.
TEST(Legal95, GenericChildClassWideFormals)
{
    const Case cases[] = {
        {"class_child-gen.adb", 0, ""},
        {"class_child_use.adb", 0, ""},
        {"class_child-bad.ads", 5, "E NOTFOUND 2\nE NOTFOUND 3\n"},
    };
    for (const Case& c : cases)
        check(c);
}


// Through an instance, the class of a formal tagged type is the actual's
// class: the actual, its extensions and the instance's own extension fit
// it; the actual's parent and an unrelated tagged type do not.
TEST(Legal95, FormalClassesAreTheActualsClasses)
{
    const Case cases[] = {
        {"class_actuals.adb", 0, ""},
        {"class_actuals_bad.adb", 5, "E NOTFOUND 29\nE NOTFOUND 30\n"},
    };
    for (const Case& c : cases)
        check(c);
}


// Where the full views of a tagged private type and of its private
// extensions are seen, the extensions (and conversions to the full views)
// fit the private type's class; outside, the private views do; a tagged
// type outside the class still does not.
TEST(Legal95, PrivateClassesTakeTheFullViewsExtensions)
{
    const Case cases[] = {
        {"private_classes.adb", 0, ""},
        {"private_classes_use.adb", 0, ""},
        {"private_classes_bad.adb", 5, "E NOTFOUND 28\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// The types a generic derives or extends (privately too) from a formal
// tagged type inherit the actual's primitive operations in an instance,
// nested or not: callable through a use clause and by an expanded name
// through the instance. Other operations of the actual, a value of the
// actual's own type, an instance without such a type still give errors.
TEST(Legal95, InstanceTypesInheritTheActualsOperations)
{
    const Case cases[] = {
        {"instance_inherited.adb", 0, ""},
        {"instance_inherited_bad.adb", 5,
         "E NOTFOUND 50\nE NOTFOUND 51\nE NOTFOUND 52\nE NOTFOUND 53\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// A type extended from a formal type has, in an instance, the components
// of that instance's actual (and no other instance's); inside the generic
// only those of the formal's parent. Through an access type, a component
// whose type is another instance's formal has that instance's actual type.
TEST(Legal95, ExtensionsOfFormalTypesHaveTheActualsComponents)
{
    const Case cases[] = {
        {"formal_extensions.adb", 0, ""},
        {"formal_extensions_bad.adb", 5, "E NOTFOUND 15\nE NOTFOUND 25\nE NOTFOUND 26\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// An attribute definition clause may name a subprogram that takes
// parameters (for F'Address use ...); a name that denotes nothing is
// still reported.
TEST(Legal95, RepresentationClausesNameSubprograms)
{
    const Case cases[] = {
        {"subprogram_addresses.ads", 0, ""},
        {"subprogram_addresses_bad.ads", 5, "E NOTFOUND 6\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// A use clause of an instance makes visible the predefined operators its
// type derived from a formal private type takes from a numeric or boolean
// actual; a record actual gives none, and the actual's own type still
// does not mix with the instance's.
TEST(Legal95, InstanceTypesTakeTheActualsOperators)
{
    const Case cases[] = {
        {"instance_operators.adb", 0, ""},
        {"instance_operators_bad.adb", 5, "E NOTFOUND 23\nE NOTFOUND 24\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// A derived type with a discriminant part of its own gives its parent's
// discriminants through its constraint: a value fixed there (B => False)
// chooses the variant, through further derivations too, so an aggregate
// gives the components of that variant and not those of another.
TEST(Legal95, DerivationConstraintsChooseVariants)
{
    const Case cases[] = {
        {"derived_variants.adb", 0, ""},
        {"derived_variants_bad.adb", 5, "E INCTYPEXP 15\nE INCTYPEXP 16\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// A formal derived type whose parent is a formal access type designates
// what its parent designates (Y.all, P.Left, F (1), F.all (2)); one whose
// parent is a formal private type is no access type.
TEST(Legal95, FormalDerivedAccessTypesDesignateTheParentsTarget)
{
    const Case cases[] = {
        {"formal_derived_access.adb", 0, ""},
        {"formal_derived_access_bad.adb", 5, "E NOTFOUND 14\nE NOTFOUND 17\nE NOTFOUND 17\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// In a record aggregate, the discriminants an `others` choice gives
// choose the variants the named components are looked for in; a component
// of another variant is still refused.
TEST(Legal95, OthersDiscriminantsChooseTheVariants)
{
    const Case cases[] = {
        {"others_variants.adb", 0, ""},
        {"others_variants_bad.adb", 5, "E NOTFOUND 20\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// The discriminants of a derived type's own discriminant part are selected
// from its objects, from those of types derived from it and through a
// private view it completes.
TEST(Legal95, DerivedTypesOwnDiscriminantsAreSelected)
{
    check({"derived_discriminant_names.adb", 0, ""});
}

}  // namespace
