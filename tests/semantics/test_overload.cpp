// Resolution services on hand-built nodes: notes, the choice among
// interpretations, the operator table, profile matching and the trace
// of a rejected compatibility test.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/child_process.h"

#include "compat.h"
#include "ficio.h"
#include "parser.h"
#include "predef.h"
#include "resolexp.h"
#include "resolv.h"
#include "sem_fixture.h"
#include "sement_oper.h"

using namespace scopetest;

namespace {

class Overload : public SemTest {
protected:
    NODE* int_literal()
    {
        NODE* n = decl(N_INT_VALUE, "1");
        n->name = nullptr;
        return n;
    }
    NODE* multi(std::initializer_list<NODE*> alts)
    {
        STR_SOL acc = {};
        for (NODE* a : alts)
            add_sol(a, &acc, a->note);
        return acc.solution;
    }
};

TEST_F(Overload, NotesSaturateInsteadOfWrapping)
{
    NODE* n = decl(N_OBJECT, "X");
    const struct {
        int stored;
        int expected;
    } cases[] = {{0, 0}, {20, 20}, {255, 255}, {256, 255}, {300, 255}, {100000, 255}, {-5, 0}};
    for (const auto& c : cases) {
        set_note(n, c.stored);
        EXPECT_EQ(n->note, c.expected) << c.stored;
    }
    set_note(n, 10);
    raise_note(n, 3);
    EXPECT_EQ(n->note, 10);
    raise_note(n, 400);
    EXPECT_EQ(n->note, 255);
    EXPECT_EQ(max_note(nullptr, n), 255);
    EXPECT_EQ(max_note(nullptr, nullptr), 0);

    // A reading's note stored on a recorded solution saturates too.
    STR_SOL acc = {};
    NODE* ref = decl(N_REFERENCE, "R");
    add_sol(ref, &acc, 1000);
    EXPECT_EQ(ref->note, 255);
}

TEST_F(Overload, GetBestKeepsTheSolutionsWhenNoneFits)
{
    // Integer literals cannot be the null access type.
    NODE* a = int_literal();
    NODE* b = int_literal();
    NODE* m = multi({a, b});
    ASSERT_EQ(m->nature, N_MULTI_SOL);
    EXPECT_EQ(get_best(get_universal_null_access(), m), m);
    EXPECT_EQ(filtre_multi(get_universal_null_access(), m), nullptr);
    // With no expected type every alternative fits: the first wins.
    EXPECT_EQ(get_best(get_any_type(), m), a);
    EXPECT_EQ(get_best(get_any_type(), nullptr), nullptr);
}

TEST_F(Overload, BestIsTheSmallestNoteFirstAmongEquals)
{
    NODE* a = int_literal();
    NODE* b = int_literal();
    NODE* c = int_literal();
    a->note = 7;
    b->note = 3;
    c->note = 3;
    NODE* m = multi({a, b, c});
    // Each alternative fits "_ANY_TYPE" with its note lowered by one.
    EXPECT_EQ(get_best(get_any_type(), m), b);
    EXPECT_EQ(get_best_type_conv(get_universal_null_access(), m), b);
}

TEST_F(Overload, OperatorTable)
{
    const struct {
        const char* designator;
        t_nature kind;
    } cases[] = {
        {"\"OR\"", N_OR},   {"\"AND\"", N_AND}, {"\"XOR\"", N_XOR},   {"\"NOT\"", N_NOT},
        {"\"+\"", N_PLUS},  {"\"-\"", N_MOINS}, {"\"*\"", N_MULT},    {"\"/\"", N_DIV},
        {"\"&\"", N_CONCAT}, {"\"<\"", N_LT},   {"\"<=\"", N_LE},     {"\"/=\"", N_NE},
        {"\"=\"", N_EQ},    {"\">=\"", N_GE},   {"\">\"", N_GT},      {"\"**\"", N_EXPON},
        {"\"MOD\"", N_MOD}, {"\"REM\"", N_REM}, {"\"ABS\"", N_ABS},   {"PLUS", N_SPGM_CALL},
        {"\"and\"", N_SPGM_CALL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search_table_op(symbol(c.designator)), c.kind) << c.designator;
}

TEST_F(Overload, MatchingProfilesOfOddKinds)
{
    NODE* profile = decl(N_SPGM_SPEC, "P");
    NODE* pkg = decl(N_PKG_SPEC, "Q");
    EXPECT_EQ(matching_spgm(pkg, profile), 0);
    EXPECT_EQ(count_errors(), 0);
    NODE* odd = decl(N_LOOP, "L");
    reports().clear();
    EXPECT_EQ(matching_spgm(odd, profile), 0);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].code, NOTHANDLED);
    EXPECT_EQ(reports()[0].level, FE_Trace);
    // Two parameterless procedures match; an extra parameter does not.
    NODE* other = decl(N_SPGM_SPEC, "P");
    EXPECT_EQ(matching_spgm(other, profile), 1);
    NODE* formal = decl(N_PARAM_SPEC, "A");
    formal->V.v_param_spec.type = get_universal_integer();
    other->V.v_spgm_spec.formal_parameters = formal;
    EXPECT_EQ(matching_spgm(other, profile), 0);
}

TEST_F(Overload, RejectTraceShowsWholePointers)
{
    // The trace goes to the standard output under parser debugging; run in
    // a child whose standard output is captured.
    NODE* expected = get_universal_null_access();
    NODE* literal = int_literal();
    const std::string out = childproc::run_forked([&](int) {
                                parser_debug = 1;
                                int note = 0;
                                get_param_compatx(expected, literal, &note, 0, nullptr, nullptr);
                            }).out;
    char whole[64];
    std::snprintf(whole, sizeof whole, "attendu<%08lx>", (unsigned long)(uintptr_t)expected);
    EXPECT_NE(out.find("reject"), std::string::npos) << out;
    EXPECT_NE(out.find(whole), std::string::npos) << out;
}

}  // namespace
