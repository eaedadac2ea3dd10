// Helpers of the statement, expression and exception tests: parse a text,
// find the nodes the actions built, describe lists by their kinds.
#ifndef TEST_STMT_SUPPORT_H
#define TEST_STMT_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raise.h"
#include "scope.h"
#include "syntax_helpers.h"
#include "units.h"

namespace stmt_test {

using syntax_test::Report;
using syntax_test::reports;

inline std::string kind(const NODE* n)
{
    return n == nullptr ? "NULL" : image_nature[n->nature];
}

// Kinds of a chain through `next`, blank-separated.
inline std::string kinds(const NODE* list)
{
    std::string s;
    for (const NODE* n = list; n != nullptr; n = n->next)
        s += (s.empty() ? "" : " ") + kind(n);
    return s;
}

inline std::string text(const NODE* n)
{
    return n != nullptr && n->name != nullptr ? name(n->name) : "";
}

inline std::string at(const POSITION& p)
{
    return std::to_string(pos_line(p)) + ":" + std::to_string(pos_col(p));
}

inline int count_code(fe_t_erreur code, bool traces = false)
{
    int n = 0;
    for (const Report& r : reports())
        if (r.code == code && (traces || r.level != FE_Trace))
            n++;
    return n;
}

inline std::string syntax_errors()
{
    std::string s;
    for (const Report& r : reports())
        if (r.code == STXERROR)
            s += std::to_string(r.line) + ":" + std::to_string(r.column) + " '" + r.arg + "'\n";
    return s;
}

// Newest node of the kind (and name, when given) among the nodes in use.
inline NODE* find_node(t_nature k, const char* nm = nullptr)
{
    for (NODE* n = last_alloc; n != nullptr; n = n->alloc_prev)
        if (n->nature == k && (nm == nullptr || text(n) == nm))
            return n;
    return nullptr;
}

inline NODE* nth(NODE* list, int i)
{
    while (list != nullptr && i-- > 0)
        list = list->next;
    return list;
}

class StmtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        syntax_test::init_front();
        top_scope = nullptr;
        pending_scope = nullptr;
        stack_open_scope = nullptr;
        stack_raise = nullptr;
    }
    void TearDown() override { FE_set_err_drv(nullptr); }

    // Parses a compilation; returns the parser's result code.
    int parse(const std::string& src) { return syntax_test::parse_text(src); }

    // Parses the statements inside a declare block named PROBE of a
    // procedure body and returns the block.
    NODE* probe(const std::string& declarations, const std::string& statements)
    {
        std::string src = "procedure T is\nbegin\nProbe:\ndeclare\n" + declarations +
                          "\nbegin\n" + statements + "\nend Probe;\nend T;\n";
        parse(src);
        return find_node(N_BLOCK, "PROBE");
    }

    NODE* probe_statements(const std::string& declarations, const std::string& statements)
    {
        NODE* b = probe(declarations, statements);
        return b != nullptr ? b->V.v_block.statements : nullptr;
    }

    // Parses one expression.
    NODE* expression(const std::string& src)
    {
        inc_buffer(src.c_str(), symbol("expr"), 1, 0, 0);
        fe_parse(TK_ENTRY_EXPR);
        return res_glob;
    }
};

}  // namespace stmt_test

#endif
