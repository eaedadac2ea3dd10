// Use clauses and use type clauses taking effect, and the unresolved use
// clauses of generic formal parts.
#include <gtest/gtest.h>

#include <string>

#include "noeud_sem.h"
#include "test_private_support.h"

using namespace privates_test;

namespace {

// The n-th statement of a body.
NODE* statement(NODE* body, int n)
{
    // Counting starts at 0, and a null body gives null. The node is read through its v_spgm_body
    // part, so it has to be a subprogram body.
    NODE* s = body ? body->V.v_spgm_body.statements : nullptr;
    // The null test comes before the count, so an n past the end yields null. With n = 3 the loop
    // steps three times and stops on the fourth statement.
    while (s && n-- > 0)
        s = s->next;
    return s;
}

std::string operator_facts(NODE* e)
{
    // A missing expression still gives a fact with readable text, so the lookup in the parent test
    // fails with something to show.
    if (e == nullptr)
        return "NULL";
    std::string s = kind(e);
    // An operator such as N_PLUS is read through the call layout: its object is the subprogram the
    // operator resolved to.
    NODE* op = e->V.v_spgm_call.object;
    s += std::string(" by ") + kind(op) + " " + id(op);
    // Only a subprogram spec has a return type to read. For another kind of node the suffix is
    // left out, and the fact cannot match an expectation that names a type.
    if (op && (op->nature == N_SPGM_SPEC))
        s += " returning " + id(denoted(op->V.v_spgm_spec.type_return));
    return s;
}

}  // namespace

TEST(UseClauses, TwoPackagesBecomeVisibleAndALocalHomographHidesTheirs)
{
    // The lambda only records facts. The checks after it look them up in c.reports, where each
    // carries an "F " prefix.
    Child c = run([] {
        NODE* client = analyse("client.adb");
        fact(std::string("client ") + kind(client));
        // The kind is reported before this test, so a wrong root node shows in the reports even
        // though nothing below is read from it.
        if (client == nullptr || client->nature != N_SPGM_BODY)
            return;
        NODE* decls = client->V.v_spgm_body.declaration;
        NODE* u1 = decls;
        NODE* u2 = u1 ? u1->next : nullptr;
        for (NODE* u : {u1, u2}) {
            NODE* target = u && u->nature == N_USE ? get_object(u->V.v_use.use_list) : nullptr;
            fact(std::string(kind(u)) + " " + id(u) + " names " + kind(target) + " " + id(target) +
                 " line " + std::to_string(u ? pos_line(u->begin) : 0));
        }
        // The clause's first node spans the whole clause.
        if (u1)
            fact("clause columns " + std::to_string(pos_col(u1->begin)) + ".." +
                 std::to_string(pos_col(u1->end)));
        // The local COUNT is compared by node identity with what the right side of the fourth
        // statement denotes. Testing local first keeps two null pointers from counting as a match.
        NODE* local = find_in(decls, N_OBJECT, "COUNT");
        NODE* assign = statement(client, 3);
        NODE* rhs = assign && assign->nature == N_ASSIGN ? denoted(assign->V.v_assign.expression)
                                                         : nullptr;
        fact(std::string("COUNT is the local object ") + yes(local && rhs == local));
        NODE* push = statement(client, 0);
        fact(std::string("first call ") + kind(push) + " " +
             id(push ? denoted(push->V.v_spgm_call.object) : nullptr));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F client N_SPGM_BODY")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F N_USE STACKS names N_PKG_SPEC STACKS line 4")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F N_USE MONEY names N_PKG_SPEC MONEY line 4")) << c.reports;
    // A clause written as "use Stacks, Money;" has 18 characters, which fill columns 4 to 21 with
    // both ends counted.
    EXPECT_TRUE(has(c.reports, "F clause columns 4..21")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F COUNT is the local object yes")) << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

TEST(UseClauses, WithoutAUseClauseTheNameIsNotVisible)
{
    Child c = run([] { analyse("no_use.adb"); });
    // The unresolved name is expected as a report only; the child still has to end with status 0.
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "2 NOTFOUND STACK")) << c.reports;
}

TEST(UseClauses, UseTypeMakesTheOperatorsOfTheTypeVisible)
{
    struct Case {
        const char* file;
        bool use_type;
    };
    // The two fixtures form a contrast: the same operator fact must appear with the use type
    // clause and be absent without it.
    for (const Case& k : {Case{"pay.adb", true}, Case{"pay_bare.adb", false}}) {
        Child c = run([&] {
            NODE* body = analyse(k.file);
            NODE* decls = body && body->nature == N_SPGM_BODY ? body->V.v_spgm_body.declaration
                                                             : nullptr;
            if (k.use_type) {
                // The clause has to be the first declaration of the body, since no search is made
                // for it.
                NODE* u = decls;
                NODE* mark = u && u->nature == N_USE_TYPE ? denoted(u->V.v_use.use_list) : nullptr;
                fact(std::string(kind(u)) + " names " + kind(mark) + " " + id(mark));
            }
            NODE* assign = statement(body, 0);
            // Anything but an assignment passes null on, which makes the fact "sum NULL".
            fact("sum " + operator_facts(assign && assign->nature == N_ASSIGN
                                             ? assign->V.v_assign.expression
                                             : nullptr));
        });
        EXPECT_EQ(c.status, 0) << k.file << "\n" << c.reports;
        if (k.use_type) {
            EXPECT_TRUE(has(c.reports, "F N_USE_TYPE names N_TYPE CENTS")) << c.reports;
            EXPECT_TRUE(has(c.reports, "F sum N_PLUS by N_SPGM_SPEC \"+\" returning CENTS")) << c.reports;
            EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
        } else {
            // Only the CENTS operator is ruled out here. What the sum resolves to instead, and
            // which errors are reported, is left open.
            EXPECT_FALSE(has(c.reports, "F sum N_PLUS by N_SPGM_SPEC \"+\" returning CENTS"))
                << c.reports;
        }
    }
}

TEST(UseClauses, FormalPartKeepsTheNameAndTheGenericSeesThePackage)
{
    Child c = run([] {
        NODE* spec = analyse("gen_use.ads");
        NODE* g = spec && spec->nature == N_PKG_SPEC
                      ? find_in(spec->V.v_pkg_spec.public_part, N_GEN_PKG, "RUNNER")
                      : nullptr;
        fact(std::string("generic ") + kind(g));
        if (g == nullptr)
            return;
        // A generic package is read through the same v_pkg_spec part as a plain one. The use
        // clause has to be its first generic parameter.
        NODE* u = g->V.v_pkg_spec.generic_parameters;
        // The list is taken raw, without denoted(), because the test is about the clause still
        // holding the N_LEXICAL name and not a resolved package.
        NODE* as_written = u && u->nature == N_USE ? u->V.v_use.use_list : nullptr;
        fact(std::string("formal ") + kind(u) + " " + id(u) + " keeps " + kind(as_written) + " " +
             id(as_written));
        // HERE shows the effect of the clause inside the generic: its type is followed from the
        // object to its subtype and on to the parent mark, which must be STACK.
        NODE* here = find_in(g->V.v_pkg_spec.public_part, N_OBJECT, "HERE");
        NODE* sub = here ? here->V.v_object.object_type : nullptr;
        NODE* mark = sub && sub->nature == N_SUBTYPE ? denoted(sub->V.v_subtype.type_parent) : nullptr;
        fact(std::string("HERE of ") + kind(mark) + " " + id(mark));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_TRUE(has(c.reports, "F generic N_GEN_PKG")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F formal N_USE STACKS keeps N_LEXICAL STACKS")) << c.reports;
    EXPECT_TRUE(has(c.reports, "F HERE of N_TYPEINC STACK")) << c.reports;
    EXPECT_TRUE(errors(c.reports).empty()) << c.reports;
}

TEST(UseClauses, FormalUseTypeOfAnExpandedName)
{
    Child c = run([] {
        NODE* spec = analyse("gen_use_type.ads");
        NODE* g = spec && spec->nature == N_PKG_SPEC
                      ? find_in(spec->V.v_pkg_spec.public_part, N_GEN_PKG, "ADDER")
                      : nullptr;
        NODE* u = g ? g->V.v_pkg_spec.generic_parameters : nullptr;
        NODE* as_written = u && u->nature == N_USE_TYPE ? u->V.v_use.use_list : nullptr;
        // An expanded name is a chain of lexical nodes. The first gives MONEY, its next gives
        // CENTS, and the dot between them is added here.
        fact(std::string("formal ") + kind(u) + " keeps " + kind(as_written) + " " + id(as_written) +
             (as_written && as_written->next ? "." + id(as_written->next) : ""));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    // The clause holds the whole expanded name, as written, for the
    // resolution of the formal part.
    EXPECT_TRUE(has(c.reports, "F formal N_USE_TYPE keeps N_LEXICAL MONEY.CENTS")) << c.reports;
}
