// Helpers of the pragma and representation clause tests: whole files go
// through the front end (STANDARD included) in a fresh process, and the
// scenario notes what it finds in the trees.
#ifndef TEST_PRAGMA_SUPPORT_H
#define TEST_PRAGMA_SUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "fe95main.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "pragma.h"
#include "syntax_isolate.h"
#include "tbsymb.h"

namespace pragma_test {

using syntax_iso::Outcome;
using syntax_iso::isolated;
using syntax_iso::note;

inline std::string kind(const NODE* n)
{
    return n == nullptr ? "NULL" : image_nature[n->nature];
}

inline std::string id(const NODE* n)
{
    return n != nullptr && n->name != nullptr ? name(n->name) : "";
}

inline std::string at(const POSITION& p)
{
    return std::to_string(pos_line(p)) + ":" + std::to_string(pos_col(p));
}

inline std::string fixture(const std::string& dir, const std::string& file)
{
    return std::string(VORMELINK_FIXTURES) + "/" + dir + "/" + file;
}

// The front end with the predefined units and one fixture link file.
inline void start(const std::string& dir, const std::string& link)
{
    FE_init(0, 0);
    std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
    std::string own = fixture(dir, link);
    FE_link((char*)predef.c_str(), NAT_STDLINK);
    FE_link((char*)own.c_str(), NAT_LINK);
}

inline NODE* analyse(const std::string& dir, const std::string& file)
{
    std::string path = fixture(dir, file);
    return FE_ana_file((char*)path.c_str());
}

// Kinds and names of a chain: "N_PRAGMA SUPPRESS, N_OBJECT X".
inline std::string chain(const NODE* list)
{
    std::string s;
    int guard = 0;
    for (const NODE* n = list; n != nullptr && guard < 200; n = n->next, ++guard) {
        if (!s.empty())
            s += ", ";
        s += kind(n);
        if (n->name != nullptr)
            s += " " + id(n);
    }
    return s;
}

// First node of the chain of the kind and name.
inline NODE* find_in(NODE* list, t_nature k, const char* nm)
{
    for (NODE* n = list; n != nullptr; n = n->next)
        if (n->nature == k && id(n) == nm)
            return n;
    return nullptr;
}

// The names (pragmas) or kinds (clauses) of a type's representation list,
// newest first: "PACK CONTROLLED" or "clause0 clause2".
inline std::string rep_list(const NODE* type)
{
    if (type == nullptr)
        return "no type";
    std::string s;
    int guard = 0;
    for (NODE* n = type->V.v_type.rep_clause; n != nullptr && guard < 50;
         n = next_rep_item(n), ++guard) {
        if (!s.empty())
            s += " ";
        s += n->nature == N_PRAGMA ? id(n)
                                   : "clause" + std::to_string(n->V.v_rep_clause.clause_kind);
    }
    return s.empty() ? "empty" : s;
}

// Errors and warnings of the outcome (traces and information left out).
inline std::string errors(const Outcome& o)
{
    std::string s;
    for (const syntax_test::Report& r : o.reports)
        if (r.level == FE_Erreur || r.level == FE_Warning || r.level == FE_Fatale)
            s += std::to_string(r.line) + " " + FE_msgtxt[r.code].key + " " + r.arg + "\n";
    return s;
}

inline std::string all_notes(const Outcome& o)
{
    std::string s = o.describe();
    s += errors(o);
    return s;
}

}  // namespace pragma_test

#endif
