// Small hand-built trees and a recording error driver for the scope,
// lookup and raise tests.
#ifndef SEM_FIXTURE_H
#define SEM_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "raise.h"
#include "scope.h"
#include "systm.h"
#include "tbsymb.h"

namespace scopetest {

struct Report {
    t_level_err level;
    fe_t_erreur code;
    int line;
    std::vector<std::string> args;
};

inline std::vector<Report>& reports()
{
    static std::vector<Report> r;
    return r;
}

inline void record_driver(t_level_err level, fe_t_erreur code, IDENT*, int line, int,
                          void* args)
{
    Report r{level, code, line, {}};
    for (const char* const* a = static_cast<const char* const*>(args); a && *a; ++a)
        r.args.emplace_back(*a);
    reports().push_back(r);
}

// Reports other than traces with the given code.
inline int count_reports(fe_t_erreur code)
{
    int n = 0;
    for (const Report& r : reports())
        if (r.code == code && r.level != FE_Trace)
            n++;
    return n;
}

inline int count_errors()
{
    int n = 0;
    for (const Report& r : reports())
        if (r.level != FE_Trace)
            n++;
    return n;
}

// Every test starts at library level with no scope, no STANDARD and no
// raise frame.
class SemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        top_scope = nullptr;
        pending_scope = nullptr;
        standard_scope = nullptr;
        stack_open_scope = nullptr;
        with_standard_unit = nullptr;
        enum_char_scope = nullptr;
        master_stub_scope = nullptr;
        use_pending = 0;
        stack_raise = nullptr;
        reports().clear();
        FE_set_err_drv(record_driver);
    }
    void TearDown() override { FE_set_err_drv(nullptr); }

    int line_ = 1;

    // A token node named `text` on a line of its own.
    NODE* tok(const char* text, int token = TK_IDENTIFIER)
    {
        int l = line_++;
        return alloc_node(symbol(text), token, nullptr, l, 1, l * 100, (int)strlen(text));
    }
    // A node of `kind` named `text`.
    NODE* decl(t_nature kind, const char* text)
    {
        NODE* n = tok(text);
        n->nature = kind;
        memset(&n->V, 0, sizeof n->V);
        return n;
    }
    // A dotted name a.b.c as a chain of identifier tokens.
    NODE* dotted(std::initializer_list<const char*> parts)
    {
        NODE* head = nullptr;
        NODE* last = nullptr;
        for (const char* p : parts) {
            NODE* n = tok(p);
            if (head == nullptr)
                head = n;
            else
                last->next = n;
            last = n;
        }
        return head;
    }
    // A package specification named `text` owning a fresh scope, entered
    // in the current scope (when there is one); the package scope is left
    // open and current.
    NODE* open_package(const char* text, bool enter = true)
    {
        NODE* p = decl(N_PKG_SPEC, text);
        if (enter && top_scope != nullptr)
            add_in_scope(p, INSERT_UNIQUE);
        creat_scope(p);
        p->V.v_pkg_spec.pkg_scope = top_scope;
        return p;
    }
    NODE* object(const char* text, t_insert_mode mode = INSERT_UNIQUE)
    {
        NODE* o = decl(N_OBJECT, text);
        add_in_scope(o, mode);
        return o;
    }
    NODE* function(const char* text)
    {
        NODE* f = decl(N_SPGM_SPEC, text);
        f->V.v_spgm_spec.function = 1;
        add_in_scope(f, INSERT_OVERLOAD);
        return f;
    }
};

// The declarations a search result denotes, in order.
inline std::vector<NODE*> denoted(NODE* r)
{
    std::vector<NODE*> out;
    auto last_object = [](NODE* n) {
        while (n != nullptr && n->nature != N_MULTI_SOL &&
               n->V.v_spgm_call.champ != nullptr)
            n = n->V.v_spgm_call.champ;
        return n != nullptr ? n->V.v_spgm_call.object : nullptr;
    };
    if (r == nullptr)
        return out;
    if (r->nature == N_MULTI_SOL) {
        for (LSTNODE* c = r->V.v_multi_sol.list; c != nullptr; c = c->next)
            out.push_back(last_object(c->node));
        return out;
    }
    out.push_back(last_object(r));
    return out;
}

}  // namespace scopetest

using namespace scopetest;

#endif
