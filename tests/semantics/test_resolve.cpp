// Overload and expression resolution through the front end: small Ada
// fixtures are analysed and each statement of the main subprogram is
// compared with the reading chosen for it (kind, name, @ declaration
// line, : result type, arguments by formal).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "resolve_support.h"

using namespace resolvetest;

namespace {

std::string fixture(const char* name)
{
    return std::string(VORMELINK_FIXTURES) + "/resolve/" + name;
}

Analysis run(const char* file, bool nested = false)
{
    return analyse(fixture("resolve.lnk"), fixture(file), nested);
}

std::string lines(std::initializer_list<const char*> l)
{
    std::string s;
    for (const char* x : l)
        s += std::string(x) + "\n";
    return s;
}

TEST(ResolveFrontEnd, OverloadsByParameterAndResultType)
{
    Analysis r = run("overload.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "");
    EXPECT_EQ(r.statements,
              lines({
                  // Same name, different parameter types.
                  "REFERENCE I@6 := SPGM_CALL F@10:INTEGER(A=REFERENCE I@6)",
                  "REFERENCE M@7 := SPGM_CALL F@11:MONEY(A=REFERENCE M@7)",
                  // Same profile, different result types: the target chooses.
                  "REFERENCE I@6 := SPGM_CALL G@12:INTEGER",
                  "REFERENCE M@7 := SPGM_CALL G@13:MONEY",
                  // A user operator on a record type; predefined ones of
                  // INTEGER, of the derived MONEY and a comparison.
                  "REFERENCE V@8 := PLUS \"+\"@14:VEC(LEFT=REFERENCE V@8, RIGHT=REFERENCE V@8)",
                  "REFERENCE I@6 := PLUS \"+\"@0:INTEGER(LEFT=REFERENCE I@6, RIGHT=INT_VALUE)",
                  "REFERENCE M@7 := PLUS \"+\"@0:MONEY(LEFT=REFERENCE M@7, "
                  "RIGHT=SPGM_CALL F@11:MONEY(A=REFERENCE M@7))",
                  "REFERENCE B@9 := LT \"<\"@0:BOOLEAN(LEFT=REFERENCE I@6, RIGHT=INT_VALUE)",
                  // Defaults and named association, in the formals' order.
                  "call SPGM_CALL P@15(A=INT_VALUE, B=default, C=default)",
                  "call SPGM_CALL P@15(A=INT_VALUE, B=default, C=INT_VALUE)",
                  "call SPGM_CALL P@15(A=INT_VALUE, B=default, C=INT_VALUE)",
                  // An operator called in prefix form becomes an operator node.
                  "REFERENCE I@6 := PLUS \"+\"@0:INTEGER(LEFT=REFERENCE I@6, RIGHT=INT_VALUE)",
              }));
}

TEST(ResolveFrontEnd, NamesConversionsAndAggregates)
{
    Analysis r = run("names.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "");
    EXPECT_EQ(r.statements,
              lines({
                  "REFERENCE I@13 := REFERENCE A@9.ARRAY_INDEX(AGG(INT_VALUE))",
                  "REFERENCE A@9.ARRAY_SLICE(AGG(RANGE ..)) := REFERENCE A@9.ARRAY_SLICE(AGG(RANGE ..))",
                  "REFERENCE I@13 := REFERENCE R@10.REFERENCE X@4",
                  "REFERENCE I@13 := REFERENCE R@10.REFERENCE A@5.ARRAY_INDEX(AGG(INT_VALUE))",
                  // Implicit and explicit dereference.
                  "REFERENCE I@13 := REFERENCE P@11.DEREF.REFERENCE X@4",
                  "REFERENCE I@13 := REFERENCE P@11.DEREF ALL.REFERENCE X@4",
                  "REFERENCE I@13 := REFERENCE Q@12.DEREF ALL",
                  // Get (1): the parameterless Get's result indexed (the
                  // other Get returns FLOAT).
                  "REFERENCE I@13 := SPGM_CALL GET@15:ARR.ARRAY_INDEX(AGG(INT_VALUE))",
                  "REFERENCE I@13 := SPGM_CALL MAKE@17:PTR.DEREF.REFERENCE X@4",
                  "REFERENCE I@13 := TYPE_CONV INTEGER(REFERENCE F@14)",
                  "REFERENCE F@14 := TYPE_CONV FLOAT(REFERENCE I@13)",
                  "REFERENCE I@13 := INTEGER'(INT_VALUE)",
                  "REFERENCE R@10 := AGG(INT_VALUE, AGG(INT_VALUE))",
                  "REFERENCE A@9 := AGG(INT_VALUE, INT_VALUE, INT_VALUE, INT_VALUE, INT_VALUE, "
                  "INT_VALUE, INT_VALUE, INT_VALUE, INT_VALUE, INT_VALUE)",
                  "REFERENCE I@13 := ATTRIBUTE FIRST",
                  "REFERENCE I@13 := ATTRIBUTE LAST",
                  "REFERENCE I@13 := ATTRIBUTE LENGTH",
              }));
}

TEST(ResolveFrontEnd, ExpectedTypesChoose)
{
    Analysis r = run("more.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "");
    EXPECT_EQ(r.statements,
              lines({
                  // A qualified expression chooses among result types.
                  "REFERENCE M@6 := MONEY'(SPGM_CALL G@12:MONEY)",
                  "REFERENCE I@5 := PLUS \"+\"@0:INTEGER(LEFT=INTEGER'(SPGM_CALL G@11:INTEGER), "
                  "RIGHT=INT_VALUE)",
                  // A call through an access-to-function value.
                  "REFERENCE I@5 := REFERENCE V@9.ACCESS_CALL(X=INT_VALUE)",
                  "REFERENCE S@7 := STRING_VALUE \"abc\"",
                  "REFERENCE T@8 := NULL_PTR NULL",
                  "REFERENCE I@5 := REFERENCE N@10",
                  // A call statement takes the procedure, an expression the
                  // function.
                  "call SPGM_CALL Q@14",
                  "REFERENCE I@5 := SPGM_CALL Q@15:INTEGER",
                  "if AND_THEN AND THEN(LEFT=EQ \"=\"@0:BOOLEAN(LEFT=SPGM_CALL G@11:INTEGER, "
                  "RIGHT=INT_VALUE), RIGHT=NE \"/=\"@0:BOOLEAN(LEFT=REFERENCE M@6, RIGHT=INT_VALUE))",
              }));
}

TEST(ResolveFrontEnd, NestedCallsOfTheSameOverloadedName)
{
    // The inner calls are ambiguous until the outer call chooses; checking
    // them must not lose the outer call's actuals.
    Analysis r = run("nested.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "");
    EXPECT_EQ(r.statements,
              lines({
                  "REFERENCE I@3 := SPGM_CALL H@5:INTEGER(A=SPGM_CALL H@5:INTEGER(A=INT_VALUE, "
                  "B=INT_VALUE), B=INT_VALUE)",
                  "REFERENCE M@4 := SPGM_CALL H@6:MONEY(A=REFERENCE M@4, B=SPGM_CALL "
                  "H@6:MONEY(A=INT_VALUE, B=INT_VALUE))",
              }));
}

TEST(ResolveFrontEnd, EntryCallsAndFamilies)
{
    Analysis r = run("entries.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "");
    EXPECT_EQ(r.statements, lines({
                                "call REFERENCE P@3.ENTRY_CALL E@4(X=INT_VALUE)",
                                // The first aggregate is the family index.
                                "call REFERENCE P@3.ENTRY_CALL FAM@5(Y=INT_VALUE)",
                                "call REFERENCE T@11.ENTRY_CALL GO@12",
                                "call REFERENCE T@11.ENTRY_CALL GO@12(N=INT_VALUE)",
                            }));
}

TEST(ResolveFrontEnd, TaggedTypesAndClassWideOperands)
{
    Analysis r = run("tagged.adb", true);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "");
    EXPECT_EQ(r.statements,
              lines({
                  "-- SHOW",
                  // A class-wide actual fits the root's primitive.
                  "REFERENCE I@19 := SPGM_CALL AREA@6:INTEGER(S=REFERENCE ITEM@20)",
                  "-- end",
                  "REFERENCE I@19 := SPGM_CALL AREA@10:INTEGER(S=REFERENCE C@17)",
                  "REFERENCE I@19 := SPGM_CALL AREA@6:INTEGER(S=REFERENCE S@18)",
                  // An extension fits a class-wide formal.
                  "call SPGM_CALL SHOW@20(ITEM=REFERENCE C@17)",
                  "REFERENCE I@19 := PLUS \"+\"@0:INTEGER(LEFT=REFERENCE C@17.REFERENCE R@8, "
                  "RIGHT=REFERENCE C@17.REFERENCE X@4)",
                  "REFERENCE S@18 := TYPE_CONV SHAPE(REFERENCE C@17)",
              }));
}

TEST(ResolveFrontEnd, ErrorsAreReportedOnceEach)
{
    Analysis r = run("errors.adb");
    ASSERT_EQ(r.status, 0);
    // NOTFOUND (code 20), one per faulty statement: the outer "+" of
    // (V + V) + 1 fails only because its operand did and is not reported.
    EXPECT_EQ(r.diagnostics, lines({
                                 "E 20 9 \"+\"",
                                 "E 20 10 \"+\"",
                                 "E 20 11 P(",   // B has no default
                                 "E 20 12 P(",   // positional after named
                                 "E 20 13 P(",   // A given twice
                                 "E 20 14 P(",   // too many actuals
                             }));
    EXPECT_EQ(r.statements,
              lines({
                  "REFERENCE I@6 := PLUS \"+\"(LEFT=REFERENCE V@5, RIGHT=REFERENCE V@5)!unresolved",
                  "REFERENCE I@6 := PLUS \"+\"(LEFT=(PLUS \"+\"(LEFT=REFERENCE V@5, "
                  "RIGHT=REFERENCE V@5)!unresolved), RIGHT=INT_VALUE)!unresolved",
                  "call UNRESOLVED_CALL P",
                  "call UNRESOLVED_CALL P",
                  "call UNRESOLVED_CALL P",
                  "call UNRESOLVED_CALL P",
              }));
}

TEST(ResolveFrontEnd, IndexCountMustMatchTheDimensions)
{
    Analysis r = run("dims.adb");
    ASSERT_EQ(r.status, 0);
    // Too many indexes, too few, and a named index are no readings.
    EXPECT_EQ(r.diagnostics, lines({"E 20 8 R(", "E 20 9 G(", "E 20 11 R("}));
    EXPECT_EQ(r.statements, lines({
                                "REFERENCE I@6 := LEXICAL R",
                                "REFERENCE I@6 := LEXICAL G",
                                "REFERENCE I@6 := REFERENCE G@5.ARRAY_INDEX(AGG(INT_VALUE, "
                                "INT_VALUE))",
                                "REFERENCE I@6 := LEXICAL R",
                            }));
}

TEST(ResolveFrontEnd, OperatorsThroughUseAndUseTypeClauses)
{
    Analysis r = run("uses.adb", true);
    ASSERT_EQ(r.status, 0);
    // Without a clause the package's "+" is not visible.
    EXPECT_EQ(r.diagnostics, "E 20 19 \"+\"\n");
    EXPECT_EQ(r.statements,
              lines({
                  "-- THROUGH_USE",
                  "REFERENCE A@3 := PLUS \"+\"@5:VEC(LEFT=REFERENCE A@3, RIGHT=REFERENCE B@3)",
                  "REFERENCE I@4 := SPGM_CALL NORM@6:INTEGER(V=REFERENCE A@3)",
                  "-- end",
                  "-- THROUGH_USE_TYPE",
                  "REFERENCE A@3 := PLUS \"+\"@5:VEC(LEFT=REFERENCE A@3, RIGHT=REFERENCE B@3)",
                  "-- end",
                  "REFERENCE A@3 := REFERENCE VECTORS@1.PLUS \"+\"@5:VEC(L=REFERENCE A@3, "
                  "R=REFERENCE B@3)",
                  "REFERENCE I@4 := REFERENCE VECTORS@1.SPGM_CALL NORM@6:INTEGER(V=REFERENCE B@3)",
                  "REFERENCE A@3 := PLUS \"+\"(LEFT=REFERENCE A@3, RIGHT=REFERENCE B@3)!unresolved",
              }));
}

TEST(ResolveFrontEnd, SelfDesignatingAccessTypeStops)
{
    // type T is access T: X.Y must not dereference forever.
    Analysis r = run("cycles.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "E 20 7 X.Y\n");
    EXPECT_EQ(r.statements, lines({
                                "REFERENCE I@5 := LEXICAL X",
                                "REFERENCE X@4 := REFERENCE X@4.DEREF ALL",
                            }));
}

}  // namespace

namespace {

TEST(ResolveFrontEnd, ChainsOfLiteralOperandsTakeTheTargetsType)
{
    // Each "+" of a chain sees every numeric "+" for its literal operands;
    // the target's type must pick one per operator, down the whole chain.
    Analysis r = run("chains.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "E 20 26 \"+\"\n");
    EXPECT_EQ(r.statements,
              lines({
                  "REFERENCE I@5 := PLUS \"+\"@0:INTEGER(LEFT=PLUS \"+\"@0:INTEGER(LEFT=PLUS \"+\"@0:INTEGER("
                  "LEFT=INT_VALUE, RIGHT=INT_VALUE), RIGHT=INT_VALUE), RIGHT=INT_VALUE)",
                  "REFERENCE L@6 := PLUS \"+\"@0:LONG_INTEGER(LEFT=PLUS \"+\"@0:LONG_INTEGER("
                  "LEFT=INT_VALUE, RIGHT=INT_VALUE), RIGHT=INT_VALUE)",
                  "REFERENCE S@7 := PLUS \"+\"@0:SMALL(LEFT=PLUS \"+\"@0:SMALL(LEFT=INT_VALUE, "
                  "RIGHT=INT_VALUE), RIGHT=INT_VALUE)",
                  "REFERENCE B@8 := PLUS \"+\"@0:BYTE(LEFT=PLUS \"+\"@0:BYTE(LEFT=INT_VALUE, "
                  "RIGHT=INT_VALUE), RIGHT=INT_VALUE)",
                  "REFERENCE F@9 := PLUS \"+\"@0:FLOAT(LEFT=PLUS \"+\"@0:FLOAT(LEFT=FLOAT_VALUE, "
                  "RIGHT=FLOAT_VALUE), RIGHT=FLOAT_VALUE)",
                  "REFERENCE R@10 := PLUS \"+\"@0:REAL(LEFT=FLOAT_VALUE, RIGHT=MULT \"*\"@0:REAL("
                  "LEFT=FLOAT_VALUE, RIGHT=FLOAT_VALUE))",
                  "REFERENCE D@11 := PLUS \"+\"@0:DURATION(LEFT=PLUS \"+\"@0:DURATION(LEFT=FLOAT_VALUE, "
                  "RIGHT=FLOAT_VALUE), RIGHT=FLOAT_VALUE)",
                  // A typed operand first, in the middle.
                  "REFERENCE I@5 := PLUS \"+\"@0:INTEGER(LEFT=PLUS \"+\"@0:INTEGER(LEFT=REFERENCE I@5, "
                  "RIGHT=INT_VALUE), RIGHT=INT_VALUE)",
                  "REFERENCE S@7 := PLUS \"+\"@0:SMALL(LEFT=PLUS \"+\"@0:SMALL(LEFT=INT_VALUE, "
                  "RIGHT=REFERENCE S@7), RIGHT=INT_VALUE)",
                  "REFERENCE F@9 := PLUS \"+\"@0:FLOAT(LEFT=PLUS \"+\"@0:FLOAT(LEFT=FLOAT_VALUE, "
                  "RIGHT=REFERENCE F@9), RIGHT=FLOAT_VALUE)",
                  // No target type: the root type is preferred.
                  "if EQ \"=\"@0:BOOLEAN(LEFT=PLUS \"+\"@0:_ROOT_INTEGER(LEFT=PLUS \"+\"@0:_ROOT_INTEGER("
                  "LEFT=INT_VALUE, RIGHT=INT_VALUE), RIGHT=INT_VALUE), RIGHT=INT_VALUE)",
                  // Integer and real literals mixed: no "+" takes them.
                  "REFERENCE I@5 := PLUS \"+\"(LEFT=PLUS \"+\"(LEFT=INT_VALUE, RIGHT=FLOAT_VALUE)"
                  "!unresolved, RIGHT=INT_VALUE)!unresolved",
              }));
}

}  // namespace

namespace {

TEST(ResolveFrontEnd, EveryReadingSeesTheWholeName)
{
    // Overloaded prefixes: each homograph is read through the same index or
    // argument aggregate, so what follows that aggregate must still be
    // there for the later readings (the target type chooses).
    Analysis r = run("links.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "");
    EXPECT_EQ(r.statements,
              lines({
                  "REFERENCE B@21 := SPGM_CALL F@7:A2.ARRAY_INDEX(AGG(INT_VALUE)).REFERENCE X@3",
                  "REFERENCE I@22 := SPGM_CALL F@6:A1.ARRAY_INDEX(AGG(INT_VALUE)).REFERENCE X@2",
                  "REFERENCE B@21 := SPGM_CALL G@13:FUN_B.ACCESS_CALL ALL(N=INT_VALUE)",
                  "REFERENCE I@22 := SPGM_CALL G@12:FUN_I.ACCESS_CALL ALL(N=INT_VALUE)",
                  "call REFERENCE T@14.ENTRY_CALL E@15(N=REFERENCE I@22)",
              }));
}

}  // namespace

namespace {

TEST(ResolveFrontEnd, OperatorsAmongManyTypesFindTheirCandidates)
{
    // With many types in view each operator has long runs of homographs;
    // every statement is written twice so that the second one is resolved
    // after the first has walked them.
    Analysis r = run("many_types.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "E 20 42 \"+\"\nE 20 43 \"*\"\n");
    const char* lit_first =
        "REFERENCE V1@22 := PLUS \"+\"@0:T1(LEFT=REFERENCE V1@22, RIGHT=MULT \"*\"@0:T1("
        "LEFT=INT_VALUE, RIGHT=REFERENCE V1@22))";
    const char* lit_first_v9 =
        "REFERENCE V9@23 := PLUS \"+\"@0:T9(LEFT=REFERENCE V9@23, RIGHT=MULT \"*\"@0:T9("
        "LEFT=INT_VALUE, RIGHT=REFERENCE V9@23))";
    const char* unary = "REFERENCE V9@23 := MOINS \"-\"@0:T9(RIGHT=REFERENCE V9@23)";
    const char* with_conversion =
        "REFERENCE V18@24 := MOINS \"-\"@0:T18(LEFT=MULT \"*\"@0:T18(LEFT=INT_VALUE, "
        "RIGHT=REFERENCE V18@24), RIGHT=TYPE_CONV T18(INT_VALUE))";
    EXPECT_EQ(r.statements,
              lines({
                  lit_first, lit_first, unary, unary, with_conversion, with_conversion,
                  // A modular and a float type among the integer ones.
                  "REFERENCE W@25 := PLUS \"+\"@0:M(LEFT=MULT \"*\"@0:M(LEFT=INT_VALUE, "
                  "RIGHT=REFERENCE W@25), RIGHT=INT_VALUE)",
                  "REFERENCE X@26 := MULT \"*\"@0:R(LEFT=FLOAT_VALUE, RIGHT=REFERENCE X@26)",
                  // The user's operator of T1 and Integer, in that order only.
                  "REFERENCE V1@22 := PLUS \"+\"@28:T1(LEFT=REFERENCE V1@22, RIGHT=REFERENCE I@27)",
                  "REFERENCE V1@22 := PLUS \"+\"(LEFT=REFERENCE I@27, RIGHT=REFERENCE V1@22)!unresolved",
                  // No "*" takes an integer literal and a float.
                  "REFERENCE X@26 := MULT \"*\"(LEFT=INT_VALUE, RIGHT=REFERENCE X@26)!unresolved",
                  // After a block declaring a "-" of its own.
                  "call BLOCK", unary,
                  // Operand types taken in turn on the same runs.
                  lit_first_v9, lit_first, lit_first_v9, with_conversion,
              }));
}

}  // namespace

namespace {

TEST(ResolveFrontEnd, OperatorsOnFixedPointTypesFindTheirCandidates)
{
    // Fixed point types, Duration and the universal fixed operators among
    // the candidates of operands of other types.
    Analysis r = run("fixed_types.adb");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.diagnostics, "E 20 32 \"+\"\nE 20 33 \"+\"\n");
    EXPECT_EQ(r.statements,
              lines({
                  "REFERENCE F@5 := MULT \"*\"@0:FX(LEFT=REFERENCE F@5, RIGHT=INT_VALUE)",
                  "REFERENCE F@5 := MULT \"*\"@0:FX(LEFT=INT_VALUE, RIGHT=REFERENCE F@5)",
                  "REFERENCE F@5 := PLUS \"+\"@0:FX(LEFT=REFERENCE F@5, RIGHT=REFERENCE F@5)",
                  "REFERENCE F@5 := TYPE_CONV FX(MULT \"*\"@0:FX(LEFT=REFERENCE F@5, "
                  "RIGHT=REFERENCE F@5))",
                  // The universal fixed operators take two fixed point types.
                  "REFERENCE F@5 := TYPE_CONV FX(MULT \"*\"@0:_ANY_FIXED(LEFT=REFERENCE F@5, "
                  "RIGHT=REFERENCE G@6))",
                  "REFERENCE F@5 := TYPE_CONV FX(DIV \"/\"@0:_ANY_FIXED(LEFT=REFERENCE F@5, "
                  "RIGHT=REFERENCE G@6))",
                  "REFERENCE F@5 := MULT \"*\"@0:_ANY_FIXED(LEFT=REFERENCE F@5, RIGHT=FLOAT_VALUE)",
                  "REFERENCE E@7 := MULT \"*\"@0:DX(LEFT=REFERENCE E@7, RIGHT=INT_VALUE)",
                  "REFERENCE E@7 := PLUS \"+\"@0:DX(LEFT=REFERENCE E@7, RIGHT=REFERENCE E@7)",
                  "REFERENCE D@8 := PLUS \"+\"@0:DURATION(LEFT=REFERENCE D@8, RIGHT=REFERENCE D@8)",
                  "REFERENCE D@8 := MULT \"*\"@0:DURATION(LEFT=REFERENCE D@8, RIGHT=REFERENCE I@9)",
                  "REFERENCE D@8 := MULT \"*\"@0:DURATION(LEFT=REFERENCE I@9, RIGHT=REFERENCE D@8)",
                  // The user's operator of Duration and Integer.
                  "REFERENCE D@8 := PLUS \"+\"@11:DURATION(LEFT=REFERENCE D@8, RIGHT=REFERENCE I@9)",
                  // Integer and float operands pass Duration's and the fixed operators.
                  "REFERENCE I@9 := MULT \"*\"@0:INTEGER(LEFT=REFERENCE I@9, RIGHT=INT_VALUE)",
                  "REFERENCE I@9 := PLUS \"+\"@0:INTEGER(LEFT=REFERENCE I@9, RIGHT=REFERENCE I@9)",
                  "REFERENCE X@10 := MULT \"*\"@0:FLOAT(LEFT=REFERENCE X@10, RIGHT=FLOAT_VALUE)",
                  "REFERENCE D@8 := PLUS \"+\"(LEFT=REFERENCE I@9, RIGHT=REFERENCE D@8)!unresolved",
                  "REFERENCE F@5 := PLUS \"+\"(LEFT=REFERENCE F@5, RIGHT=REFERENCE G@6)!unresolved",
              }));
}

}  // namespace

namespace {

// The chosen tree of an expression with each node's note ("/n"); an
// association whose parent is not its call is marked "~", a value whose
// parent is not its association "^". typed: each call also shows its
// callee's result type (":T").
std::string notes_and_links(NODE* n, int depth = 0, bool typed = false)
{
    if (n == nullptr)
        return "null";
    if (depth > 40)
        return "...";
    const std::string note = "/" + std::to_string(n->note);
    switch (n->nature) {
    case N_INT_VALUE:
        return "I" + note;
    case N_FLOAT_VALUE:
        return "F" + note;
    case N_REFERENCE:
        return std::string(text_of(n)) + note;
    case N_PARENT:
        return "(" + notes_and_links(n->V.v_parent.expr, depth + 1, typed) + ")" + note;
    default:
        break;
    }
    if (!is_call_like(n->nature) && !(typed && n->nature == N_TYPE_CONV))
        return std::string(image_nature[n->nature]) + note;
    std::string s = std::string(text_of(n)) + note;
    const NODE* callee = n->V.v_spgm_call.object;
    if (typed && callee != nullptr && callee->nature == N_SPGM_SPEC)
        s += ":" + std::string(callee->V.v_spgm_spec.type_return != nullptr
                                   ? text_of(callee->V.v_spgm_spec.type_return)
                                   : "-");
    s += "(";
    const char* sep = "";
    for (NODE* a = n->V.v_spgm_call.param_association; a != nullptr; a = a->next) {
        s += sep;
        sep = " ";
        if (a->nature != N_PARAM_ASSOC) {
            s += notes_and_links(a, depth + 1, typed);
            continue;
        }
        if (a->parent != n)
            s += "~";
        NODE* v = a->V.v_param_assoc.param_value;
        s += notes_and_links(v, depth + 1, typed);
        if (v != nullptr && v->parent != a)
            s += "^";
    }
    return s + ")";
}

std::string statement_notes(NODE* st, bool typed = false)
{
    switch (st->nature) {
    case N_ASSIGN:
        return notes_and_links(st->V.v_assign.expression, 0, typed);
    case N_IF:
        return "if " + notes_and_links(st->V.v_if.condition, 0, typed);
    default:
        return "call " + notes_and_links(st, 0, typed);
    }
}

// The diagnostics ("!") and each statement's chosen tree with notes, links
// and result types; traced: with traces on, so that every candidate is
// checked and built one by one. `after` adds lines about the analysed body.
childproc::Child chosen_trees(const char* file, bool traced, void (*after)(NODE*) = nullptr)
{
    return childproc::run_forked([&](int fd) {
        child_fd() = fd;
        char dir[] = "/tmp/vormelink-chosen-XXXXXX";
        if (traced) {
            if (mkdtemp(dir) == nullptr || chdir(dir) != 0)
                _exit(3);
            setenv("VELKA_FE95TRACE", "1", 1);
        }
        childproc::start_front_end(fixture("resolve.lnk"), report_driver);
        NODE* body = main_body(FE_ana_file((char*)fixture(file).c_str()));
        for (NODE* st = body != nullptr ? body->V.v_spgm_body.statements : nullptr; st != nullptr;
             st = st->next)
            put(statement_notes(st, true) + "\n");
        if (after != nullptr)
            after(body);
        if (traced) {
            unlink("trace");
            if (chdir("/") == 0)
                rmdir(dir);
        }
    });
}

// The chosen trees of `file` in a quick run, once a traced run (every
// candidate checked the slow way) has given the same; "" when either fails.
std::string same_as_traced(const char* file, void (*after)(NODE*) = nullptr)
{
    childproc::Child quick = chosen_trees(file, false, after);
    childproc::Child traced = chosen_trees(file, true, after);
    EXPECT_EQ(quick.status, 0);
    EXPECT_EQ(traced.status, 0);
    EXPECT_EQ(quick.pipe, traced.pipe);
    if (quick.status != 0 || traced.status != 0 || quick.pipe != traced.pipe)
        return "";
    return quick.pipe;
}

// The formals of the subprograms of `decls` (packages' too) that keep a
// value from the last check of a call, one line each.
void put_formal_values(NODE* decls, int depth)
{
    for (NODE* d = decls; d != nullptr && depth < 3; d = d->next) {
        NODE* spec = d->nature == N_SPGM_BODY ? d->V.v_spgm_body.specif : d;
        if (spec != nullptr && spec->nature == N_SPGM_SPEC)
            for (NODE* f = spec->V.v_spgm_spec.formal_parameters; f != nullptr; f = f->next)
                if (f->nature == N_PARAM_SPEC && f->V.v_param_spec.current_value != nullptr)
                    put("value " + std::string(text_of(spec)) + "@" +
                        std::to_string(decl_line(spec)) + " " + text_of(f) + "\n");
        if (d->nature == N_PKG_SPEC) {
            put_formal_values(d->V.v_pkg_spec.public_part, depth + 1);
            put_formal_values(d->V.v_pkg_spec.private_part, depth + 1);
        }
    }
}

// The statements of the body's blocks, then the formals keeping a value.
void put_blocks_and_formal_values(NODE* body)
{
    if (body == nullptr)
        return;
    for (NODE* st = body->V.v_spgm_body.statements; st != nullptr; st = st->next)
        if (st->nature == N_BLOCK)
            for (NODE* b = st->V.v_block.statements; b != nullptr; b = b->next)
                put("block " + statement_notes(b, true) + "\n");
    put_formal_values(body->V.v_spgm_body.declaration, 0);
}

TEST(ResolveFrontEnd, CallsAmongManyHomographsResolveAsEveryCandidateChecked)
{
    // Calls of subprograms overloaded on many types, through a use clause
    // and directly visible: the quick run passes over the candidates whose
    // first formal surely refuses the first actual; it must choose what
    // checking every one chooses, with the same notes, links and errors,
    // and leave the formals' values as the checks leave them. The rows: a
    // default first formal, two formals, a subtype formal, named and
    // literal actuals, nested calls of the name, procedure calls, a
    // homograph of the private part, a block declaring one more.
    EXPECT_EQ(same_as_traced("many_calls.adb", put_blocks_and_formal_values),
              lines({
                  // The homograph of the private part is not visible through the use clause.
                  "!E 20 92 F(",
                  "\"+\"/0:T1(F/0:T1(V1/0) V1/0)",
                  "F/0:T2(V2/0)",
                  "F/0:T1(V1/0)",
                  "F/0:T3(V3/0)",
                  "F/0:T3()",
                  "F/4:T4(V4/0 I/5)",
                  "F/0:T5(V5/0)",
                  "\"+\"/5:M(F/0:M(W/0) I/6)",
                  "F/0:R(X/0)",
                  "\"+\"/0:INTEGER(F/0:INTEGER(I/0) F/0:INTEGER(I/0))",
                  "F/0:T1(F/0:T1(F/0:T1(V1/0)))",
                  "\"+\"/0:T2(G/0:T2(V2/0) G/0:T2(G/0:T2(V2/0)))",
                  "G/0:T4(V4/0)",
                  "\"+\"/2:INTEGER(\"+\"/3:INTEGER(G/0:INTEGER(I/0) G/4:INTEGER(I/0 I/5)) "
                  "G/3:INTEGER(I/10))",
                  "G/0:R(X/0)",
                  "call PUT/0:-(V1/0)",
                  "call PUT/0:-(V2/0)",
                  "call PUT/0:-(F/0:T5(V5/0))",
                  "call PUT/0:-(V4/0)",
                  "call PUT/0:-(I/0)",
                  "call PUT/0:-(F/0:INTEGER(I/0))",
                  "N_LEXICAL/0",
                  "call N_BLOCK/0",
                  "F/0:T2(V2/0)",
                  "G/0:T5(V5/0)",
                  "F/9:T2(I/10)",
                  "F/0:T1(V1/0)",
                  "G/9:T3(I/10)",
                  "block F/0:T4(V4/0)",
                  "block F/4:T4(V4/0 I/5)",
                  "block F/0:T2(V2/0)",
              }));
}

TEST(ResolveFrontEnd, LiteralChainsKeepTheirNotesAndLinks)
{
    // Each "+" of a chain of literals keeps one reading per integer "+"
    // until the target chooses; the reading chosen must come out with the
    // same notes, links and errors however the readings are built.
    childproc::Child c = childproc::run_forked([](int fd) {
        child_fd() = fd;
        childproc::start_front_end(fixture("resolve.lnk"), report_driver);
        NODE* units = FE_ana_file((char*)fixture("lit_chains.adb").c_str());
        NODE* body = main_body(units);
        for (NODE* st = body != nullptr ? body->V.v_spgm_body.statements : nullptr; st != nullptr;
             st = st->next)
            put(statement_notes(st) + "\n");
    });
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(c.pipe, lines({
                  // Float among integer literals: no "+" takes the left pair.
                  "!E 20 37 \"+\"",
                  // Targets Integer and Long_Integer: the literals of the Long_Integer
                  // chain keep the parent the last candidate gave them ("^").
                  "\"+\"/4(\"+\"/3(\"+\"/3(\"+\"/3(I/5 I/5) I/5) I/5) I/5)",
                  "\"+\"/9(\"+\"/8(\"+\"/8(I/5^ I/5^) I/5^) I/5^)",
                  // Typed operands in the middle and last.
                  "\"+\"/9(\"+\"/9(\"+\"/7(\"+\"/8(I/5^ I/5^) S/0) I/10) I/10)",
                  "\"+\"/3(\"+\"/4(\"+\"/4(I/5^ I/5^) I/5^) B/0)",
                  // Other operators, parentheses, unary minus, a call's argument.
                  "\"-\"/4(\"+\"/1(\"-\"/3(I/5 \"*\"/3(I/4 I/5)) \"/\"/3(I/5 I/5)) I/5)",
                  "\"+\"/4(\"+\"/1((\"+\"/5(I/5 I/5))/3 (\"+\"/5(I/5 I/5))/3) I/5)",
                  "\"+\"/2(\"+\"/3(\"-\"/3(I/5) I/5) (\"-\"/5(I/5))/3)",
                  "\"+\"/4(TWICE/2(\"+\"/2(\"+\"/3(I/5 I/5) I/5)) I/5)",
                  "call TAKE/2(\"+\"/2(\"+\"/3(I/5 I/5) I/0))",
                  // No target: the root readings.
                  "if \"=\"/1(\"+\"/0(\"+\"/0(\"+\"/0(I/5^ I/5^) I/5^) I/5^) I/5^)",
                  "if \"=\"/4(\"+\"/3(I/5 I/5) \"+\"/4(I/0 I/5))",
                  "\"+\"/0(\"+\"/0(N_MULTI_SOL/0 F/0) I/0)",
                  // Two procedures take it (GNAT: ambiguous); one reading is kept.
                  "call TAKE/8(\"+\"/7(\"+\"/8(I/5^ I/5^) I/5^))",
              }));
}

TEST(ResolveFrontEnd, OperandsOfTypesOnlyTheirOwnFitResolveAsEveryCandidateChecked)
{
    // Operators on enumeration, character, boolean, record and array
    // operands among STANDARD's and the unit's operators: the quick run
    // passes over the candidates whose first formal only its own type fits
    // (a string literal also fits an array of characters); it must choose
    // what checking every one chooses, with the same notes, links and
    // errors, ambiguous operands included.
    EXPECT_EQ(same_as_traced("own_types.adb"), lines({
                  // Leaf for Node, Shade for Color, two characters: no "<", "=", "&".
                  "!E 20 104 \"<\"",
                  "!E 20 105 \"=\"",
                  "!E 20 106 \"&\"",
                  // Enumeration and character operands, the overloaded PICK among them.
                  "\"=\"/0:BOOLEAN(C/0 BLUE/0)",
                  "\"AND\"/0:BOOLEAN(\"<\"/0:BOOLEAN(C/0 GREEN/0) \">\"/0:BOOLEAN(S/0 RED/0))",
                  "\"=\"/0:BOOLEAN(S/0 PICK/0:SHADE())",
                  "\"=\"/0:BOOLEAN(PICK/0:COLOR() C/0)",
                  "\"<\"/0:BOOLEAN(PICK/0:SHADE() N_QUALIFIED/0)",
                  "\"+\"/4:COLOR(C/0 I/5)",
                  "\"+\"/0:COLOR(PICK/0:COLOR() I/0^)",
                  "\"OR\"/0:BOOLEAN(\"=\"/0:BOOLEAN(T/0 'B'/0) \"/=\"/0:BOOLEAN(T/0 \"-\"/0:LETTER(T/0)))",
                  "\"OR\"/0:BOOLEAN(\"=\"/0:BOOLEAN(CH/0 'b'/0) \"<\"/0:BOOLEAN(CH/0 'c'/0))",
                  // A derived boolean type and BOOLEAN.
                  "\"AND\"/0:FLAG(F/0 F/0)",
                  "\"XOR\"/3:BOOLEAN(B/0 (\"=\"/5:BOOLEAN(I/0 I/5))/4)",
                  "\"NOT\"/0:FLAG(F/0)",
                  "\"OR\"/0:BOOLEAN(\"NOT\"/0:BOOLEAN(B/0) BOOLEAN/0(F/0))",
                  // Records, tagged ones, boolean arrays and strings.
                  "\"+\"/0:PAIR(P/0 P/0)",
                  "\"=\"/0:BOOLEAN(P/0 N_AGGREGATE/0)",
                  "\"OR\"/0:BOOLEAN(\"<\"/0:BOOLEAN(N/0 N/0) \"=\"/0:BOOLEAN(E/0 E/0))",
                  "\"AND\"/0:BITS(V/0 V/0)",
                  "\"OR\"/0:BITS((\"NOT\"/0:BITS(V/0))/0 BOTH/0:BITS())",
                  "\"=\"/0:BOOLEAN(V/0 BOTH/0:BITS())",
                  "\"&\"/0:WORD(\"&\"/0:WORD(W/0 N_STRING_VALUE/0) X/0)",
                  "\"&\"/0:WORD(BOTH/0:WORD() C/0)",
                  "\"AND\"/0:BOOLEAN(\"<\"/0:BOOLEAN(W/0 N_STRING_VALUE/0) \"<=\"/0:BOOLEAN(X/0 W/0))",
                  "\"=\"/0:BOOLEAN(N_STRING_VALUE/0 N_ARRAY_SLICE/0)",
                  "\"+\"/0:INTEGER(I/0 PICK/0:INTEGER())",
                  // Access operands (null, an allocator, 'ACCESS) are always checked.
                  "\"OR\"/15:BOOLEAN(\"=\"/16:BOOLEAN(R/19 N_NULL_PTR/0) \"/=\"/16:BOOLEAN(R/19 N_ALLOC/0))",
                  "\"AND\"/0:BOOLEAN(\"=\"/0:BOOLEAN(A/20^ N_ATTRIBUTE/0^) \"=\"/0:BOOLEAN(N_DEREF/0 N/0))",
                  "\"<\"/0(E/0 N/0)",
                  "\"=\"/0(C/0 S/0)",
                  "\"&\"/0(T/0 CH/0)",
              }));
}

TEST(ResolveFrontEnd, OperatorsAcrossScopesResolveAsEveryCandidateChecked)
{
    // STANDARD's operators among ones declared, used and left behind in
    // nested regions, with declarations between the operators: the quick
    // run keeps what it read of STANDARD's homographs from one operator to
    // the next; it must choose what checking every one chooses, with the
    // same errors where the nested operators are no longer visible.
    EXPECT_EQ(same_as_traced("std_runs.adb"), lines({
                  // Ops is not used here and INNER's operators are gone.
                  "!E 20 50 \"+\"",
                  "!E 20 51 \"-\"",
                  "!E 20 52 \"*\"",
                  // STANDARD's operators of Integer, a derived and a float type.
                  "\"+\"/3:INTEGER(\"+\"/4:INTEGER(X/0 I/5) \"*\"/4:INTEGER(I/4 X/0))",
                  "\"-\"/7:MONEY(\"+\"/8:MONEY(M/0 \"*\"/9:MONEY(I/4 M/0)) MONEY/0(X/0))",
                  "\"+\"/8:RATIO(\"*\"/9:RATIO(Q/0 F/10) \"/\"/9:RATIO(Q/0 F/10))",
                  "if \"AND\"/9:BOOLEAN(\"AND\"/8:BOOLEAN(\">\"/4:BOOLEAN(X/0 I/5) \"<\"/9:BOOLEAN(M/0 I/10)) \">=\"/9:BOOLEAN(Q/0 F/10))",
                  "\"+\"/0(X/0 B/0)",
                  "\"-\"/0(X/0 B/0)",
                  "\"*\"/0(X/6 M/0)",
              }));
}

TEST(ResolveFrontEnd, LiteralAndAmbiguousOperandsResolveAsEveryCandidateChecked)
{
    // Readings of real and integer literals under the fixed point operators
    // (Duration's, a derived one's, an ordinary and a decimal type's, the
    // universal fixed "*"): the quick run passes over the alternatives such
    // an operator surely refuses; it must choose what checking every one
    // chooses, with the same notes, links and errors.
    // The literal chains too: integer literals for integer, modular and
    // float types, as operands and arguments.
    for (const char* file : {"fixed_chains.adb", "lit_chains.adb"}) {
        SCOPED_TRACE(file);
        EXPECT_NE(same_as_traced(file), "");
    }
    EXPECT_EQ(chosen_trees("fixed_chains.adb", false).pipe,
              lines({
                  "\"+\"/4:INTEGER(\"+\"/3:INTEGER(\"+\"/3:INTEGER(I/5 I/5) I/5) I/5)",
                  "\"+\"/9:DURATION(\"+\"/8:DURATION(F/5^ F/5^) F/5^)",
                  "\"+\"/9:DURATION(\"+\"/9:DURATION(D/0 F/10) F/10)",
                  "\"+\"/7:FINE(\"+\"/8:FINE(F/5^ F/5^) E/0)",
                  "\"+\"/7:FIX(\"+\"/8:FIX(F/5^ F/5^) F/0)",
                  "\"+\"/9:DEC(\"+\"/8:DEC(\"*\"/2:DEC(G/3^ I/4^) F/10^) F/10^)",
                  "\"+\"/3:FLOAT(\"+\"/2:FLOAT(F/5 F/5) F/5)",
                  "DURATION/0(\"+\"/1:_ROOT_INTEGER(\"+\"/0:_ROOT_INTEGER(I/5^ I/5^) I/5^))",
                  "\"*\"/3:FIX(\"*\"/3:FIX(F/3^ I/4^) I/4^)",
                  "\"+\"/9:FIX(\"+\"/9:FIX(FIX/0(\"*\"/0:FIX(F/3^ F/3^)) F/10) F/10)",
                  "FIX/0(\"*\"/5:FIX((\"+\"/10:FIX(F/5^ F/5^))/6 F/3^))",
                  "DURATION/0(\"*\"/5:_ANY_FIXED(F/3 (\"+\"/10:FIX(F/5^ F/5^))/8))",
                  "if \"=\"/8:BOOLEAN(\"+\"/8:DURATION(F/5^ F/5^) D/0)",
                  "if \"<\"/5:BOOLEAN(\"+\"/2:FLOAT(\"+\"/2:FLOAT(F/5 F/5) F/5) F/5)",
                  // GNAT: Float expected, Duration found; no error is reported.
                  "\"+\"/8:DURATION(\"+\"/8:DURATION(F/5^ F/5^) D/0)",
              }));
}

}  // namespace
