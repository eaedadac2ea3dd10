// The dump and the collector over units the front end has analysed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "collect.h"
#include "common/child_process.h"
#include "common/front_end.h"
#include "fe95main.h"
#include "fedump.h"
#include "ficio.h"
#include "noeud.h"
#include "tree/dump_support.h"

using namespace dumptest;

namespace {

// Runs body in a child with the front end started, the predefined units
// and the dump fixtures' links registered, in directory dir; the child's
// exit status (body's result), -1 when it died.
int in_child(const std::string& dir, const std::function<int()>& body)
{
    return childproc::run_forked([&](int) {
               if (chdir(dir.c_str()) != 0)
                   _exit(90);
               childproc::start_front_end(std::string(VORMELINK_FIXTURES) + "/dump/dump.lnk",
                                          quiet_driver);
               int rc = body();
               std::fflush(nullptr);
               _exit(rc);
           })
        .status;
}

// A line of a fixture whose value nodes must still be live (kept) or must
// all have gone back to the node store.
struct ValueRow {
    int line;
    bool kept;
    const char* what;
};

// Analyses `file` with only the statements' top nodes read afterwards; the
// rows that do not hold, or 3/4 when the unit is not analysed cleanly.
template <size_t N>
int wrong_value_rows(const char* file, const ValueRow (&rows)[N], NODE** units_out)
{
    fe_statement_tops_only = true;
    NODE* units = FE_ana_file((char*)fixture(file).c_str());
    *units_out = units;
    if (units == nullptr || units->nature != N_SPGM_BODY)
        return 3;
    if (FE_nb_erreurs[FE_Erreur] + FE_nb_erreurs[FE_Fatale] != 0)
        return 4;
    int bad = 0;
    for (const ValueRow& r : rows) {
        // Live value nodes of the row's line, counted on the store's chain.
        int values = 0;
        for (NODE* n = first_liberable; n != nullptr; n = n->alloc_next)
            if (n->fichier == units->fichier && n->nature == N_INT_VALUE &&
                pos_line(n->begin) == r.line)
                ++values;
        if ((values > 0) != r.kept) {
            std::fprintf(stderr, "line %d (%s): %d values\n", r.line, r.what, values);
            ++bad;
        }
    }
    return bad != 0 ? 5 : 0;
}

}  // namespace

// The dump of an analysed package and its body.
TEST(Dump, AnalysedUnit)
{
    std::string dir = fresh_dir("dump_unit");
    ASSERT_FALSE(dir.empty());
    int rc = in_child(dir, [] {
        NODE* units = FE_ana_file((char*)fixture("shapes.adb").c_str());
        if (units == nullptr)
            return 3;
        FE_fic_dump_node(units);
        return 0;
    });
    ASSERT_EQ(rc, 0);
    std::string t = read_all(dir + "/dump_fe.dmp");
    ASSERT_FALSE(t.empty());
    std::vector<std::string> l = lines_of(t);
    ASSERT_GT(l.size(), 30u);
    // The specification at level 0, its unit descriptor, its body below.
    EXPECT_EQ(l[0], "noeud non marque");
    EXPECT_EQ(l[1].rfind("node : 0x", 0), 0u);
    EXPECT_NE(l[1].find("  nature : N_PKG_SPEC  name : SHAPES  parent:0x00000000"),
              std::string::npos);
    EXPECT_EQ(l[2], "fichier : " + fixture("shapes.adb") + " begin :1:1(0) end :9:11(194)");
    EXPECT_EQ(l[5], "   get_full_name : SHAPES");
    EXPECT_TRUE(has_line(t, "   ->library_unit_name: SHAPES"));
    EXPECT_TRUE(has_line(t, "   -> begin_name: 1:9(8)"));
    EXPECT_TRUE(has_line(t, "   -> end_kw: 9:1(184)"));
    EXPECT_TRUE(has_line(t, "(   -> with_unit: "));
    EXPECT_TRUE(has_line(t, "(   ->V.v_pkg_spec.body_pkg: "));
    // The type, the object, the subprogram of the public part.
    EXPECT_NE(t.find("  nature : N_TYPE  name : COUNT  parent:"), std::string::npos);
    EXPECT_NE(t.find("->V.v_type.type_nature: integer\n"), std::string::npos);
    EXPECT_NE(t.find(")   ->next\n      noeud non marque\n      node : 0x"), std::string::npos);
    EXPECT_NE(t.find("  nature : N_OBJECT  name : TOTAL  parent:"), std::string::npos);
    EXPECT_TRUE(has_line(t, "         ->V.v_object.constant: FALSE"));
    EXPECT_NE(t.find("typename: SHAPES.BUMP\n"), std::string::npos);
    // The renaming shows the full name of the package it denotes.
    size_t ren = t.find("  nature : N_PKG_RENAMES  name : ALIAS  parent:");
    ASSERT_NE(ren, std::string::npos);
    EXPECT_NE(t.find("         ->V.v_pkg_renames.original_pkg_spec\n", ren), std::string::npos);
    EXPECT_NE(t.find("\n         get_full_name : SHAPES.INNER\n", ren), std::string::npos);
    // The statements of BUMP: an assignment, "->next", an if statement.
    size_t st = t.find("(               ->V.v_spgm_body.statements: \n");
    ASSERT_NE(st, std::string::npos);
    size_t as = t.find("nature : N_ASSIGN  parent:", st);
    size_t nx = t.find("               ->next\n                  noeud non marque\n", as);
    size_t iff = t.find("nature : N_IF  parent:", as);
    EXPECT_LT(as, nx);
    EXPECT_LT(nx, iff);
    EXPECT_NE(t.find("                     ->V.v_if.then_kw: 15:30(305)\n", iff), std::string::npos);
    // The body follows the specification at level 0.
    EXPECT_NE(t.find(")->next\nnoeud non marque\nnode : 0x"), std::string::npos);
    EXPECT_NE(t.find("  nature : N_PKG_BODY  name : SHAPES  parent:0x00000000\n"
                     "fichier : " + fixture("shapes.adb") + " begin :11:1(197)"),
              std::string::npos);
}

// The statistics sweep frees what is not marked, scoped or declared; a
// further analysis after it runs cleanly.
TEST(Collect, StatisticsSweepThenAnotherAnalysis)
{
    std::string dir = fresh_dir("collect_sweep");
    ASSERT_FALSE(dir.empty());
    int rc = in_child(dir, [] {
        NODE* units = FE_ana_file((char*)fixture("shapes.adb").c_str());
        if (units == nullptr)
            return 3;
        mark_node(units, 1);
        int before = 0, marked = 0;
        for (NODE* n = first_liberable; n != nullptr; n = n->alloc_next, ++before)
            marked += n->mark;
        // A loose node nobody reaches.
        NODE* loose = alloc_node(nullptr, 0, nullptr, 1, 1, 0, 1);
        ++before;
        cnt_nature[N_OBJECT][CNT_SCOPE] = 4;
        opentrace();
        dmp_cnt_nature();
        closetrace();
        if (loose->nature != N_FREED)
            return 4;
        int after = 0, still_marked = 0;
        for (NODE* n = first_liberable; n != nullptr; n = n->alloc_next, ++after)
            still_marked += n->mark;
        if (after >= before || still_marked != marked)
            return 5;
        if (cnt_nature[N_LEXICAL][CNT_FREEABLE] < 1)
            return 6;
        int errors = FE_nb_erreurs[FE_Erreur] + FE_nb_erreurs[FE_Fatale];
        NODE* again = FE_ana_file((char*)fixture("other.adb").c_str());
        if (again == nullptr || again->nature != N_SPGM_BODY)
            return 7;
        if (FE_nb_erreurs[FE_Erreur] + FE_nb_erreurs[FE_Fatale] != errors)
            return 8;
        return 0;
    });
    ASSERT_EQ(rc, 0);
    std::string t = read_all(dir + "/trace");
    char size_line[64];
    snprintf(size_line, sizeof size_line, "taille node: %d octets", (int)sizeof(NODE));
    EXPECT_TRUE(has_line(t, size_line));
    char rec_line[80];
    snprintf(rec_line, sizeof rec_line, "taille %-30s : %3d octets", "t_type_class",
             (int)sizeof(t_type_class));
    EXPECT_TRUE(has_line(t, rec_line));
    EXPECT_TRUE(has_line(t, "noeuds dans les scopes"));
    EXPECT_TRUE(has_line(t, "cnt_nature: N_OBJECT                           4 "));
    EXPECT_TRUE(has_line(t, "noeuds freeable"));
    EXPECT_NE(t.find("\nmax_level "), std::string::npos);
    EXPECT_NE(t.find("\nno_noeud "), std::string::npos);
    EXPECT_TRUE(has_line(t, " N_TYPE_CONV : N_TYPE_CONV "));
    EXPECT_TRUE(has_line(t, " N_OVER3 : N_OVER3 "));
}

namespace {

// Counts the nodes of a statement tree that have been given back, and the
// assignments and operators seen.
struct TreeWalk {
    int freed = 0, assignments = 0, operators = 0;
    void expression(NODE* e)
    {
        if (e == nullptr)
            return;
        if (e->nature == N_FREED) {
            ++freed;
            return;
        }
        if (is_operator_call_node(e)) {
            ++operators;
            for (NODE* a = e->V.v_spgm_call.param_association; a != nullptr; a = a->next) {
                if (a->nature == N_FREED) {
                    ++freed;
                    break;
                }
                expression(a->nature == N_PARAM_ASSOC ? a->V.v_param_assoc.param_value : a);
            }
        }
    }
    void statements(NODE* list)
    {
        for (NODE* s = list; s != nullptr; s = s->next) {
            if (s->nature == N_FREED) {
                ++freed;
                return;
            }
            if (s->nature == N_ASSIGN) {
                ++assignments;
                expression(s->V.v_assign.variable);
                expression(s->V.v_assign.expression);
            } else if (s->nature == N_IF) {
                expression(s->V.v_if.condition);
                statements(s->V.v_if.then_statements);
            }
        }
    }
};

}  // namespace

// Once a statement is analysed, the identifier tokens its names were
// resolved from and its operators as written go back to the node store;
// the analysed statements keep every node they use.
TEST(Collect, FinishedStatementsGiveBackTheirServedNodes)
{
    std::string dir = fresh_dir("collect_statements");
    ASSERT_FALSE(dir.empty());
    int rc = in_child(dir, [] {
        NODE* units = FE_ana_file((char*)fixture("counters.adb").c_str());
        if (units == nullptr || units->nature != N_SPGM_BODY)
            return 3;
        if (FE_nb_erreurs[FE_Erreur] + FE_nb_erreurs[FE_Fatale] != 0)
            return 4;
        int served_tokens = 0, written_operators = 0;
        for (NODE* n = first_liberable; n != nullptr; n = n->alloc_next) {
            bool unit = n->fichier != nullptr && n->fichier == units->fichier;
            if (unit && n->nature == N_LEXICAL && !n->fresh && n->in_scope == 0 &&
                n->decl_scope == nullptr)
                ++served_tokens;
            if (unit && is_operator_call_node(n) && n->fresh)
                ++written_operators;
        }
        // 40 statements name about 140 objects and hold 60 operators; only
        // those of the last statement may wait for a later sweep.
        if (served_tokens > 4 || written_operators > 2) {
            std::fprintf(stderr, "served tokens %d, written operators %d\n", served_tokens,
                         written_operators);
            return 5;
        }
        TreeWalk w;
        w.statements(units->V.v_spgm_body.statements);
        if (w.freed != 0 || w.assignments != 51 || w.operators < 60) {
            std::fprintf(stderr, "freed %d, assignments %d, operators %d\n", w.freed,
                         w.assignments, w.operators);
            return 6;
        }
        return 0;
    });
    ASSERT_EQ(rc, 0);
}

// The names, calls, operators, associations and values of an analysed unit
// live in nodes of their own size, smaller than a whole node.
TEST(NodeStore, AnalysedNamesAssociationsAndValuesUseSmallerNodes)
{
    std::string dir = fresh_dir("smaller_nodes");
    ASSERT_FALSE(dir.empty());
    int rc = in_child(dir, [] {
        NODE* units = FE_ana_file((char*)fixture("counters.adb").c_str());
        if (units == nullptr || units->nature != N_SPGM_BODY)
            return 3;
        struct Kind {
            t_nature kind;
            size_t bytes;
            int whole, smaller;
        } kinds[] = {
            {N_REFERENCE, sized_node_bytes[1], 0, 0},
            {N_PLUS, sized_node_bytes[1], 0, 0},
            {N_PARAM_ASSOC, sized_node_bytes[0], 0, 0},
            {N_INT_VALUE, sized_node_bytes[0], 0, 0},
            {N_ASSIGN, sized_node_bytes[0], 0, 0},
        };
        for (NODE* n = first_liberable; n != nullptr; n = n->alloc_next) {
            // Operators as written are the tokens themselves.
            if (n->fichier != units->fichier || (n->fresh && is_operator_call_node(n)))
                continue;
            for (Kind& k : kinds)
                if (n->nature == k.kind)
                    ++(node_bytes(n) == k.bytes ? k.smaller : k.whole);
        }
        for (const Kind& k : kinds)
            if (k.smaller < 10 || k.whole * 10 > k.smaller) {
                std::fprintf(stderr, "%s: %d smaller, %d whole\n", image_nature[k.kind],
                             k.smaller, k.whole);
                return 5;
            }
        return 0;
    });
    ASSERT_EQ(rc, 0);
}

// Once a statement of a plain body is finished, its expressions go back to
// the node store below their top nodes; a generic body, a default
// expression, a declaration and an aggregate keep their whole trees.
TEST(Collect, FinishedStatementsGiveBackTheirExpressionsBelowTheTop)
{
    std::string dir = fresh_dir("collect_expressions");
    ASSERT_FALSE(dir.empty());
    int rc = in_child(dir, [] {
        const ValueRow rows[] = {
            {9, true, "object declaration"},
            {11, true, "default expression, also given to a call"},
            {17, false, "assignment in a function"},
            {18, false, "return"},
            {24, true, "generic body, first statement"},
            {25, true, "generic body, last statement"},
            {29, false, "assignment"},
            {33, true, "aggregate"},
            {35, false, "condition"},
            {36, false, "assignment in an if"},
        };
        NODE* units = nullptr;
        if (int wrong = wrong_value_rows("exprs.adb", rows, &units))
            return wrong;
        int bad = 0;
        // The statements and the top nodes of their expressions stay.
        int tops = 0;
        for (NODE* s = units->V.v_spgm_body.statements; s != nullptr; s = s->next)
            if (s->nature == N_ASSIGN) {
                NODE* v = s->V.v_assign.variable;
                NODE* e = s->V.v_assign.expression;
                if (v == nullptr || v->nature != N_REFERENCE || e == nullptr ||
                    (!is_operator_call_node(e) && e->nature != N_REFERENCE &&
                     e->nature != N_AGGREGATE))
                    ++bad;
                ++tops;
            }
        if (tops != 4) {
            std::fprintf(stderr, "%d assignments\n", tops);
            return 6;
        }
        return bad == 0 ? 0 : 7;
    });
    ASSERT_EQ(rc, 0);
}

// Conditions (if, elsif, while, exit), the index lists of indexed
// components and the argument lists calls give up go back below the nodes
// the metric walk reads: a condition's top, its parentheses and the node
// under them. Declarations, generic bodies and record aggregates keep theirs.
TEST(Collect, FinishedConditionsIndexesAndArgumentListsGoBack)
{
    std::string dir = fresh_dir("collect_conditions");
    ASSERT_FALSE(dir.empty());
    int rc = in_child(dir, [] {
        const ValueRow rows[] = {
            {10, true, "index list in an object declaration"},
            {23, true, "condition in a generic body"},
            {29, false, "if condition"},
            {31, false, "elsif condition"},
            {34, false, "while condition"},
            {38, false, "exit condition"},
            {40, false, "parenthesized condition"},
            {43, false, "short circuit condition"},
            {46, false, "index list"},
            {47, false, "argument list"},
            {48, true, "record aggregate as an argument"},
            {49, true, "call in a record aggregate"},
            {50, false, "index list below the top"},
        };
        NODE* units = nullptr;
        if (int wrong = wrong_value_rows("conds.adb", rows, &units))
            return wrong;
        // What the walk reads of each condition stays: the kinds below
        // the parentheses.
        std::vector<t_nature> read;
        for (NODE* s = units->V.v_spgm_body.statements; s != nullptr; s = s->next) {
            NODE* c = nullptr;
            if (s->nature == N_IF)
                c = s->V.v_if.condition;
            else if (s->nature == N_LOOP_WHILE)
                c = s->V.v_loop.ident_or_expr;
            while (c != nullptr && c->nature == N_PARENT)
                c = c->V.v_parent.expr;
            if (c != nullptr)
                read.push_back(c->nature);
        }
        const std::vector<t_nature> expected = {N_GT, N_GT, N_GT, N_AND_THEN};
        if (read != expected) {
            std::fprintf(stderr, "%zu conditions read\n", read.size());
            return 6;
        }
        return 0;
    });
    ASSERT_EQ(rc, 0);
}

// The signature a subprogram body with no spec of its own makes holds one
// word: it lives in the smallest node.
TEST(NodeStore, BodySignaturesUseTheSmallestNodes)
{
    std::string dir = fresh_dir("body_signatures");
    ASSERT_FALSE(dir.empty());
    int rc = in_child(dir, [] {
        NODE* units = FE_ana_file((char*)fixture("conds.adb").c_str());
        if (units == nullptr || units->nature != N_SPGM_BODY)
            return 3;
        int smallest = 0, other = 0;
        for (NODE* n = first_liberable; n != nullptr; n = n->alloc_next)
            if (n->fichier == units->fichier && n->nature == N_SIGNATURE)
                ++(node_bytes(n) == sized_node_bytes[0] ? smallest : other);
        // Twice and Put; the unit's own signature is made elsewhere.
        if (smallest < 2) {
            std::fprintf(stderr, "%d smallest, %d other\n", smallest, other);
            return 5;
        }
        return 0;
    });
    ASSERT_EQ(rc, 0);
}
