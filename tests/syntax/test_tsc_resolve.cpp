// Names read in a test script's scope through the resolution core: the
// aggregates a reference chain keeps, the implicit index name and the result
// type of a call once its private type is complete.
#include <gtest/gtest.h>

#include <string>

#include "lookup.h"
#include "noeud.h"
#include "resolv.h"
#include "tsc_support.h"

using syntax_test::Child;
using syntax_test::run_child;
using namespace tsc_test;

namespace {

const char* const kDeclarations =
    "type R1 is record X : Integer; end record;"
    "type R2 is record X : Boolean; end record;"
    "type A1 is array (1 .. 3) of R1; type A2 is array (1 .. 3) of R2;"
    "A : A1; function F return A1; function F return A2;"
    "type Fun is access function (N : Integer) return R1; P : Fun;"
    "task T is entry E (1 .. 3) (N : Integer); end T;"
    "type Vec is array (1 .. 10) of Integer; V : Vec;"
    "package Pk is type Priv is private; function Make return Priv;"
    "private type Priv is record X : Integer; end record; end Pk;";

void start_declared()
{
    start_links();
    FE_srctsc_begin(nullptr, c("t.tsc"), 1, nullptr);
    FE_srctsc_declar(c(kDeclarations), c("t.tsc"), 2, nullptr);
}

// "(a)" an aggregate standing alone, "(a+)" one still linked to the rest of
// the name; "[...]" the same for a family index.
std::string aggregate_mark(const NODE* a, const char* open, const char* close)
{
    if (a == nullptr || a->nature != N_AGGREGATE)
        return "";
    return std::string(open) + (a->next != nullptr ? "a+" : "a") + close;
}

// A reference chain from its first step, each step by its name (its kind
// when it has none) and the aggregates it keeps.
std::string steps(const NODE* n, int depth = 0)
{
    if (n == nullptr)
        return "null";
    if (n->nature == N_MULTI_SOL) {
        std::string s;
        for (LSTNODE* c = n->V.v_multi_sol.list; c != nullptr; c = c->next)
            s += (s.empty() ? "" : " | ") + steps(c->node);
        return s;
    }
    const t_spgm_call& v = n->V.v_spgm_call;
    std::string s;
    if (v.selecteur != nullptr && depth < 16)
        s = steps(v.selecteur, depth + 1) + ".";
    s += id(n).empty() ? kind(n) : id(n);
    s += aggregate_mark(v.family_idx, "[", "]");
    s += aggregate_mark(v.param_association, "(", ")");
    return s;
}

int components(NODE* name)
{
    int n = 0;
    for (NODE* c = name; c != nullptr && n < 64; c = nodesuiv(c))
        ++n;
    return n;
}

}  // namespace

TEST(TscResolution, IndexAndFamilyAggregatesStandAloneInTheirSteps)
{
    // An index, a slice after an object, a family index and the arguments
    // after ALL are cut from the rest of the name in the chain; a slice of
    // a call's result is not. Every reading, and the name, stay whole.
    struct Case {
        const char* name;
        const char* chain;
    } cases[] = {
        {"A (1).X", "A.ARRAY_INDEX(a).X"},
        {"F (2).X", "F.ARRAY_INDEX(a).X | F.ARRAY_INDEX(a).X"},
        {"A (1 .. 2) (3).X", "A.ARRAY_SLICE(a).ARRAY_INDEX(a).X"},
        {"F (1 .. 2) (3).X",
         "F.ARRAY_SLICE(a+).ARRAY_INDEX(a).X | F.ARRAY_SLICE(a+).ARRAY_INDEX(a).X"},
        {"T.E (1) (5)", "T.E[a](a)"},
        // After a call through an access value the selector is read from the
        // profile, as a further access call.
        {"P.all (3).X", "P.ALL(a).ACCESS_CALL"},
    };
    for (const Case& k : cases) {
        Child r = run_child([&] {
            start_declared();
            NODE* name = FE_tsc_const(c(k.name), c("t.tsc"), 3);
            int before = components(name);
            NODE* sol = search_multiple(name, 1, nullptr, 1, REF_CHAIN, WHAT_EXPR);
            say("chain " + steps(sol));
            say("name kept " + std::to_string(components(name) == before));
        });
        ASSERT_EQ(r.status, 0) << k.name << r.reports;
        EXPECT_TRUE(has(r, std::string("> chain ") + k.chain + "\n"))
            << k.name << "\n" << r.reports;
        EXPECT_TRUE(has(r, "> name kept 1")) << k.name << "\n" << r.reports;
        EXPECT_EQ(lines_with(r.reports, "NOTFOUND"), 0) << k.name << "\n" << r.reports;
    }
}

TEST(TscResolution, IndexNameAndCompletedResultType)
{
    Child r = run_child([] {
        start_declared();
        // "I" designates the first index object of the target's type.
        NODE* v = FE_tsc_var(c("V, INIT = I, EV = 0"), c("t.tsc"), 3);
        if (v == nullptr || v->nature != N_VELKA_VAR_NODE) {
            say("no var");
            return;
        }
        NODE* e = v->V.v_velka_var_node.basis;
        for (int i = 0; e != nullptr && e->nature == N_AGGREGATE && i < 4; ++i) {
            NODE* a = e->V.v_aggregate.assoc_list;
            e = a != nullptr && a->nature == N_ASSOC ? a->V.v_assoc.expression : a;
        }
        NODE* o = e != nullptr && e->nature == N_REFERENCE ? e->V.v_spgm_call.object : nullptr;
        say("index " + kind(e) + " " + id(e) + " -> " + kind(o) + " " + id(o) +
            (o != nullptr && o->nature == N_OBJECT && o->V.v_object.tab_idx ? " index" : "") +
            " loop " + std::to_string(v->V.v_velka_var_node.idx_loop & 1));
        // Make's result type was private when it was declared, complete now.
        NODE* make = FE_tsc_const(c("Pk.Make"), c("t.tsc"), 4);
        NODE* call = search_multiple(make, 1, nullptr, 1, REF_CHAIN, WHAT_EXPR);
        NODE* spec = call != nullptr ? call->V.v_spgm_call.object : nullptr;
        say("make " + kind(call) + " " +
            std::to_string(call != nullptr && call->V.v_spgm_call.return_incomplet_type) + " spec " +
            std::to_string(spec != nullptr && spec->V.v_spgm_spec.return_incomplet_type));
    });
    ASSERT_EQ(r.status, 0) << r.reports;
    EXPECT_TRUE(has(r, "> index REFERENCE I1 -> OBJECT I1 index loop 1")) << r.reports;
    EXPECT_TRUE(has(r, "> make SPGM_CALL 0 spec 0")) << r.reports;
}
