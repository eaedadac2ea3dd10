// Client queries on types: discriminants, index lists, constraints,
// VELKA_RANGE ranges and the implicit index objects of test variables.
#include <gtest/gtest.h>

#include <string>

#include "clientq.h"
#include "noeud_sem.h"
#include "scope.h"
#include "unitsig_support.h"

using unitsigtest::put;
using unitsigtest::run_child;

namespace {

std::string kind_of(const NODE* n)
{
    return (unsigned)n->nature < (unsigned)NB_NATURE ? image_nature[n->nature] + 2 : "?";
}

// "null", or the chain as "KIND name@line" items joined by ",".
std::string show(NODE* n)
{
    if (n == nullptr)
        return "null";
    std::string s;
    for (int i = 0; n != nullptr && i < 16; n = n->next, i++) {
        if (!s.empty())
            s += ",";
        s += kind_of(n);
        if (n->name != nullptr)
            s += std::string(" ") + name(n->name);
        s += "@" + std::to_string(pos_line(n->begin));
    }
    return s;
}

// Only the first node, without its followers.
std::string show_one(NODE* n)
{
    if (n == nullptr)
        return "null";
    NODE* saved = n->next;
    n->next = nullptr;
    std::string s = show(n);
    n->next = saved;
    return s;
}

NODE* spec_unit(NODE* units)
{
    for (NODE* u = units; u != nullptr; u = u->next)
        if (u->nature == N_PKG_SPEC)
            return u;
    return nullptr;
}

NODE* decl(NODE* pkg, const char* text)
{
    IDENT* id = symbol(text);
    for (NODE* d = pkg->V.v_pkg_spec.public_part; d != nullptr; d = d->next)
        if (d->name == id)
            return d;
    return nullptr;
}

using Query = NODE* (*)(NODE*);

struct Case {
    const char* query_name;
    Query query;
    const char* entity;
    bool whole_list;
};

const Case cases[] = {
    {"discr", FE_get_discr, "R", true},
    {"discr", FE_get_discr, "Rec", true},
    {"discr", FE_get_discr, "Der", true},
    {"discr_thru", FE_get_discr_thru_derivation, "Der", true},
    {"discr_thru", FE_get_discr_thru_derivation, "Der2", true},
    {"discr_thru", FE_get_discr_thru_derivation, "Dr", true},
    {"discr_thru", FE_get_discr_thru_derivation, "P", true},
    {"idx", FE_get_idx, "M", true},
    {"idx", FE_get_idx, "Mat", true},
    {"idx", FE_get_idx, "V", true},
    {"idx", FE_get_idx, "Dmat", true},
    {"idx", FE_get_idx, "P", true},
    {"idx", FE_get_idx, "Rec", true},
    {"idx_thru", FE_get_idx_thru_derivation, "Dmat", true},
    {"idx_thru", FE_get_idx_thru_derivation, "Der", true},
    {"constraint", FE_get_constraint, "Small", false},
    {"constraint", FE_get_constraint, "Rec_C", false},
    {"constraint", FE_get_constraint, "Rec_C2", false},
    {"constraint", FE_get_constraint, "Der_C", false},
    {"constraint", FE_get_constraint, "Plain", false},
    {"constraint", FE_get_constraint, "Rec", false},
    {"range", FE_get_velka_range, "Ranged", false},
    {"range", FE_get_velka_range, "Ranged_Der", false},
    {"range", FE_get_velka_range, "Unranged", false},
    {"range", FE_get_velka_range, "Rv", false},
    {"range", FE_get_velka_range, "Rec", false},
};

void run_queries(NODE* units)
{
    NODE* pkg = spec_unit(units);
    if (pkg == nullptr) {
        put("no package\n");
        return;
    }
    for (const Case& c : cases) {
        NODE* d = decl(pkg, c.entity);
        std::string r = d == nullptr ? "no declaration"
                        : c.whole_list ? show(c.query(d))
                                       : show_one(c.query(d));
        put(std::string(c.query_name) + " " + c.entity + " = " + r + "\n");
    }
    put(std::string("null = ") + show(FE_get_discr(nullptr)) + show(FE_get_idx(nullptr)) +
        show(FE_get_constraint(nullptr)) + show(FE_get_velka_range(nullptr)) +
        show(find_velka_range(nullptr)) + "\n");
}

}  // namespace

TEST(ClientQueries, DiscriminantsIndexesConstraintsAndRanges)
{
    unitsigtest::Run r = run_child("unitsig.lnk", "cq.ads", run_queries);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}
