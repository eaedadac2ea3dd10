// Client queries on types: discriminants, index lists, constraints,
// VELKA_RANGE ranges and the implicit index objects of test variables.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "clientq.h"
#include "noeud_sem.h"
#include "scope.h"
#include "unitsig_support.h"

using unitsigtest::put;
using unitsigtest::run_child;

namespace {

// Runs the client queries on the declarations of a parsed unit and compares the printed answers
// with expected text. Each test gives run_child a callback that receives the units, finds the
// package specification and writes its findings with put; the test then compares the status and
// the collected output. Node chains are turned into text as kind, name and line, so the expected
// strings depend on the layout of cq.ads as well as on the order of the calls.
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
    // The limit of 16 items keeps a circular chain from looping forever.
    for (int i = 0; n != nullptr && i < 16; n = n->next, i++) {
        if (!s.empty())
            s += ",";
        s += kind_of(n);
        // Nodes without a name print only kind and line, as in "ASSOC@7".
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
    // The chain is cut just while the text is built and then restored, because later queries walk
    // the same tree.
    n->next = nullptr;
    std::string s = show(n);
    n->next = saved;
    return s;
}

// Answers the first package specification in the chain, or null, which callers have to check.
NODE* spec_unit(NODE* units)
{
    for (NODE* u = units; u != nullptr; u = u->next)
        if (u->nature == N_PKG_SPEC)
            return u;
    return nullptr;
}

NODE* decl(NODE* pkg, const char* text)
{
    std::string upper(text);
    // Names are upper-cased to match the identifiers of the parsed unit; the cast is needed
    // because toupper is undefined for negative char values.
    for (char& c : upper)
        c = (char)std::toupper((unsigned char)c);
    IDENT* id = symbol(upper.c_str());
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
    // When false, only the first node is printed, since a constraint or range may be followed by
    // nodes that are not part of the answer.
    bool whole_list;
};

// The order of the rows is the order of the expected output, so a new row needs its line at the
// same place in the test.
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
    // the private view answers with the range given to its full view
    {"range", FE_get_velka_range, "Pv", false},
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
        // A missing entity prints its own text, so it cannot be mistaken for a query that answered
        // null.
        std::string r = d == nullptr ? "no declaration"
                        : c.whole_list ? show(c.query(d))
                                       : show_one(c.query(d));
        put(std::string(c.query_name) + " " + c.entity + " = " + r + "\n");
    }
    NODE* a = FE_get_velka_range(decl(pkg, "Ranged"));
    NODE* b = FE_get_velka_range(decl(pkg, "Ranged_Der"));
    // The comparison is by pointer, so a derived type must share its parent's range node instead
    // of holding an equal copy. The null test keeps two missing ranges from counting as a match.
    put(std::string("inherited range is the parent's: ") + (a != nullptr && a == b ? "yes" : "no") +
        "\n");
    // Five null arguments are printed without separators, which gives "null" five times in a row.
    put(std::string("null = ") + show(FE_get_discr(nullptr)) + show(FE_get_idx(nullptr)) +
        show(FE_get_constraint(nullptr)) + show(FE_get_velka_range(nullptr)) +
        show(find_velka_range(nullptr)) + "\n");
}

}  // namespace

TEST(ClientQueries, DiscriminantsIndexesConstraintsAndRanges)
{
    unitsigtest::Run r = run_child("unitsig.lnk", "cq.ads", run_queries);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "discr R = OBJECT D1@2,OBJECT D2@2\n"
              "discr Rec = OBJECT D1@2,OBJECT D2@2\n"
              // a derived type without discriminants of its own
              "discr Der = null\n"
              "discr_thru Der = OBJECT D1@2,OBJECT D2@2\n"
              "discr_thru Der2 = OBJECT D1@2,OBJECT D2@2\n"
              "discr_thru Dr = OBJECT D1@2,OBJECT D2@2\n"
              "discr_thru P = null\n"
              "idx M = REFERENCE INTEGER@11,REFERENCE BOOLEAN@11\n"
              "idx Mat = REFERENCE INTEGER@11,REFERENCE BOOLEAN@11\n"
              "idx V = RANGE ..@12\n"
              "idx Dmat = null\n"
              "idx P = null\n"
              "idx Rec = null\n"
              "idx_thru Dmat = REFERENCE INTEGER@11,REFERENCE BOOLEAN@11\n"
              "idx_thru Der = null\n"
              "constraint Small = RANGE ..@15\n"
              "constraint Rec_C = ASSOC@7\n"
              // a subtype without constraint passes to its parent's
              "constraint Rec_C2 = ASSOC@7\n"
              "constraint Der_C = ASSOC@9\n"
              "constraint Plain = null\n"
              "constraint Rec = null\n"
              "range Ranged = ASSOC@17\n"
              "range Ranged_Der = ASSOC@17\n"
              "range Unranged = null\n"
              "range Rv = null\n"
              "range Rec = null\n"
              "range Pv = ASSOC@29\n"
              "inherited range is the parent's: yes\n"
              "null = nullnullnullnullnull\n");
}

namespace {

std::string index_object(const char* text)
{
    CTX_SEARCH cursor{};
    // The lookup starts from top_scope, so it must be made before the scope holding the index
    // objects is closed.
    NODE* o = find_ident_in_scope(top_scope, symbol(text), &cursor);
    if (o == nullptr)
        return std::string(text) + " none";
    std::string s = std::string(text) + " " + kind_of(o);
    if (o->nature == N_OBJECT && o->V.v_object.object_type != nullptr &&
        o->V.v_object.object_type->name != nullptr)
        s += std::string(" ") + name(o->V.v_object.object_type->name);
    if (o->nature == N_OBJECT && o->V.v_object.tab_idx)
        s += " index";
    if (o->nature == N_TAB_IDX && o->node_type != nullptr && o->node_type->name != nullptr)
        s += std::string(" -> ") + name(o->node_type->name);
    return s;
}

void declare_indexes(NODE* units)
{
    NODE* pkg = spec_unit(units);
    // Nothing is written in this case, so the output comparison fails.
    if (pkg == nullptr)
        return;
    // Each group gets a fresh scope, so that index names made by one call are not found by the
    // lookups of the next.
    creat_scope(nullptr);
    create_array_index(decl(pkg, "Nested"), 1);
    put(index_object("I1") + "\n" + index_object("I2") + "\n" + index_object("I3") + "\n" +
        index_object("I") + "\n");
    close_scope();
    // numbering from 3 through a derived type and an object: no "I"
    creat_scope(nullptr);
    // Dmat has an INTEGER and a BOOLEAN index, so numbering from 3 gives I3 and I4 in that order.
    create_array_index(decl(pkg, "Dmat"), 3);
    put(index_object("I3") + "\n" + index_object("I4") + "\n" + index_object("I") + "\n");
    close_scope();
    creat_scope(nullptr);
    // Neither Plain nor a null declaration creates an index object, so I1 is not found.
    create_array_index(decl(pkg, "Plain"), 1);
    create_array_index(nullptr, 1);
    put(index_object("I1") + "\n");
    close_scope();
}

}  // namespace

TEST(ClientQueries, IndexObjectsOfNestedArrays)
{
    unitsigtest::Run r = run_child("unitsig.lnk", "cq.ads", declare_indexes);
    EXPECT_EQ(r.status, 0);
    // Each line of the literal holds the output of one scope. Nested yields I1 and I2, and the
    // missing I3 shows that numbering stops there.
    EXPECT_EQ(r.out,
              "I1 OBJECT BOOLEAN index\nI2 OBJECT INTEGER index\nI3 none\nI TAB_IDX -> I1\n"
              "I3 OBJECT INTEGER index\nI4 OBJECT BOOLEAN index\nI none\n"
              "I1 none\n");
}
