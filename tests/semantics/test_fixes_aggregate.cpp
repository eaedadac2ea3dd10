// Aggregates: the resolved copy of the second pass is what an object's
// initial value and an assignment's source keep, an aggregate that fits
// no type where its type is settled is reported, and 'ACCESS values of
// subprograms fit access-to-subprogram types (alone and as components).
#include <gtest/gtest.h>

#include "fixes_support.h"
#include "noeud_sem.h"

namespace {

using fixestest::fact;

// An 'ACCESS attribute with the line of the subprogram it designates.
std::string describe_value(NODE* v)
{
    if (v != nullptr && v->nature == N_ATTRIBUTE) {
        NODE* d = v->V.v_attrib.type_return;
        NODE* s = d != nullptr && (d->nature == N_REFERENCE || d->nature == N_SPGM_CALL)
                      ? get_object(d)
                      : d;
        if (s != nullptr && s->nature == N_MULTI_SOL)
            return "ACCESS of MULTI";
        return "ACCESS of " + std::string(resolvetest::text_of(s)) + "@" +
               std::to_string(resolvetest::decl_line(s));
    }
    return resolvetest::describe(v);
}

// "NAME <value>" per object of the main subprogram, then the statements.
void describe_objects(NODE* units)
{
    for (NODE* d = fixestest::main_declarations(units); d != nullptr; d = d->next)
        if (d->nature == N_OBJECT)
            fact(std::string(resolvetest::text_of(d)) + " " +
                 describe_value(d->V.v_object.expression));
    resolvetest::put_body(resolvetest::main_body(units), 0, false);
}

std::vector<std::string> facts_of(const char* file, std::string* diagnostics)
{
    fixestest::Run r = fixestest::analyse(file, describe_objects);
    EXPECT_EQ(0, r.status) << file;
    *diagnostics = r.diagnostics;
    return r.facts;
}

std::vector<std::string> lines(std::initializer_list<const char*> l)
{
    return std::vector<std::string>(l.begin(), l.end());
}

TEST(FixesAggregates, ResolvedCopyIsKeptAndMisfitsAreReported)
{
    std::string diagnostics;
    std::vector<std::string> facts = facts_of("aggr.adb", &diagnostics);
    // Red and Green are literals of both Color (line 4) and Light (line 5):
    // each component takes the one of its own type, nested aggregates too.
    EXPECT_EQ(facts, lines({
                         "BOTH AGG(REFERENCE RED@4, REFERENCE RED@5)",
                         "NAMED AGG(REFERENCE GREEN@5, REFERENCE GREEN@4)",
                         "ROW AGG(REFERENCE RED@4, REFERENCE GREEN@4)",
                         "BOXED AGG(AGG(REFERENCE GREEN@4, REFERENCE RED@4))",
                         "GOOD AGG(INT_VALUE)",
                         "BAD AGG(INT_VALUE)",
                         "SHORT AGG(MULTI2)",
                         "WRONG AGG(INT_VALUE, INT_VALUE)",
                         "EXTRA AGG(INT_VALUE, INT_VALUE)",
                         "KNOWN AGG(LEXICAL UNDEFINED)",
                         "MIXED AGG(MULTI2, MULTI2)",
                         "REFERENCE BOTH@17 := AGG(REFERENCE GREEN@4, REFERENCE AMBER@5)",
                         "REFERENCE GOOD@21 := AGG(INT_VALUE)",
                         "REFERENCE ROW@19 := AGG(REFERENCE AMBER@5, MULTI2)",
                     }));
    // INCTYPEXP (35) with the type's name: an unknown component, a missing
    // one, components of the wrong type, too many values, in declarations
    // and assignments. Not again for an aggregate whose component was
    // already reported (NOTFOUND, 20) or whose check reported it
    // (positional after named, POSFOLNAM, 11).
    EXPECT_EQ(diagnostics, "E 35 22 P\n"
                           "E 35 23 PAIR\n"
                           "E 35 24 COLORS\n"
                           "E 35 25 P\n"
                           "E 20 26 UNDEFINED\n"
                           "E 11 27\n"
                           "E 35 30 P\n"
                           "E 35 31 COLORS\n");
}

TEST(FixesAggregates, FittingAggregatesAreNotReported)
{
    // Records, discriminants and variants, arrays with others and ranges,
    // strings, two dimensions, derived types, extensions, parentheses,
    // named choices of enumeration and integer indexes (single, "|" and
    // ranges, with and without others).
    std::string diagnostics;
    std::vector<std::string> facts = facts_of("aggr_ok.adb", &diagnostics);
    EXPECT_EQ(diagnostics, "");
    EXPECT_EQ(facts.size(), 30u);   // 26 objects, 4 statements
    for (const std::string& f : facts)
        EXPECT_EQ(f.find("null"), std::string::npos) << f;
}

TEST(FixesAggregates, SubprogramAccessValuesFitTheirAccessTypes)
{
    std::string diagnostics;
    std::vector<std::string> facts = facts_of("access_aggr.adb", &diagnostics);
    // The overloaded Identity: each access type gets the function of its
    // own profile (line 11 for Integer, line 12 for Float).
    EXPECT_EQ(facts, lines({
                         "F1 ACCESS of IDENTITY@11",
                         "R1 ACCESS of IDENTITY@12",
                         "S1 AGG(ATTRIBUTE ACCESS, ATTRIBUTE ACCESS)",
                         "S2 AGG(ATTRIBUTE ACCESS, ATTRIBUTE ACCESS)",
                         "S3 AGG(FUNC'(ATTRIBUTE ACCESS), NULL_PTR NULL)",
                         "S4 AGG(ATTRIBUTE ACCESS, ATTRIBUTE ACCESS)",
                         "null",
                     }));
    // A procedure's 'ACCESS given for an access-to-function component.
    EXPECT_EQ(diagnostics, "E 35 19 SET\n");
}

}  // namespace
