// Parsing STANDARD and a fixture package through the grammar, for the
// static evaluation, attribute and aggregate tests.
#ifndef TEST_STATIC_PARSE_H
#define TEST_STATIC_PARSE_H

#include "sem_fixture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "act_types.h"
#include "incstack.h"
#include "mfmath.h"
#include "parser.h"
#include "predef.h"
#include "statique.h"
#include "typeq.h"

namespace staticparse {

// A file that cannot be opened gives an empty string rather than a failure here. Binary mode
// leaves line ends untouched, which matters to the search for " is\n" in declarations_of().
inline std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Cuts the package header and its closing line away, because the parse starts at a declarative
// part. In "package P is\nA;\nend P;" the header match is at 9 and the last "end " at 16, so 3
// characters from 13 remain: "A;\n". A missing marker gives an empty text.
inline std::string declarations_of(const std::string& text)
{
    size_t a = text.find(" is\n");
    size_t b = text.rfind("end ");
    if (a == std::string::npos || b == std::string::npos || b < a)
        return "";
    return text.substr(a + 4, b - a - 4);
}

// Runs real source through the grammar. Parser and semantic state is global, so SetUp() resets it
// before each test; a package's scope stays reachable through its node after it is closed, and
// find() relies on that.
class StaticDeclsTest : public SemTest {
public:
    void SetUp() override
    {
        SemTest::SetUp();
        // The test framework makes a new fixture object for each test, so a static flag is what
        // keeps the keyword table from being filled again.
        static bool keywords = false;
        if (!keywords) {
            init_ktab();
            keywords = true;
        }
        predef_reset_for_tests();
        curr_inc_type = nullptr;
        mode_analyse_body = 0;
        liste_type_tsc = nullptr;
        lex_set_state(SCAN_INITIAL);
    }

    NODE* parse_package(const char* pkg, const std::string& decls)
    {
        NODE* p = decl(N_PKG_SPEC, pkg);
        // The package is entered in the enclosing scope before its own is opened; with no scope
        // open there is nowhere to enter it.
        if (top_scope != nullptr)
            add_in_scope(p, INSERT_UNIQUE);
        creat_scope(p);
        p->V.v_pkg_spec.pkg_scope = top_scope;
        // The lexer is given a bare pointer, so the text is copied into a member that lives as
        // long as the test.
        texts_.push_back(decls);
        inc_buffer(texts_.back().c_str(), symbol(pkg), 1, 1, 0);
        last_parse_ = fe_parse(TK_ENTRY_DECL_PART);
        close_scope();
        return p;
    }

    // STANDARD, then the declarations of a fixture package in its scope.
    NODE* analyse(const char* fixture)
    {
        NODE* s = parse_package(
            "STANDARD",
            declarations_of(read_text(std::string(VORMELINK_FIXTURES) + "/../../data/ada/standard.ads")));
        // Has to come before the fixture is parsed, since its declarations rely on the predefined
        // names.
        set_standard_scope(s);
        standard_ = s;
        // Checked here because the second parse overwrites last_parse_.
        EXPECT_EQ(last_parse_, 0);
        std::string path = std::string(VORMELINK_FIXTURES) + "/static/" + fixture;
        // parse_package() closed the scope of STANDARD, so one is opened for it again and FIX is
        // entered inside it.
        creat_scope(s);
        NODE* p = parse_package("FIX", declarations_of(read_text(path)));
        close_scope();
        EXPECT_EQ(last_parse_, 0) << fixture;
        return p;
    }

    // STANDARD, then `decls` in a package FIX.
    NODE* analyse_text(const std::string& decls)
    {
        NODE* s = parse_package(
            "STANDARD",
            declarations_of(read_text(std::string(VORMELINK_FIXTURES) + "/../../data/ada/standard.ads")));
        set_standard_scope(s);
        standard_ = s;
        creat_scope(s);
        // The result of this parse stays in last_parse_ unchecked, so a caller can pass
        // declarations that are meant to fail.
        NODE* p = parse_package("FIX", decls);
        close_scope();
        return p;
    }

    static NODE* find(NODE* pkg, const char* text)
    {
        return find_ident_in_scope(pkg->V.v_pkg_spec.pkg_scope, symbol(text), nullptr);
    }

    // A range of reals ends in the default branch and reads "none", the same as no value.
    static std::string fold(NODE* n)
    {
        S_CALC v;
        calc_static_value_x(n, &v);
        char a[PINT_IMAGE_MAX], b[PINT_IMAGE_MAX];
        switch (v.state) {
        case CALC_INT:
            pint_image(&v.pint[0], 1, 0, a);
            return std::string("int:") + a;
        case CALC_INT_RANGE:
            pint_image(&v.pint[0], 1, 0, a);
            pint_image(&v.pint[1], 1, 0, b);
            return std::string("range:") + a + ".." + b;
        case CALC_REAL:
            return "real";
        default:
            return "none";
        }
    }

    NODE* standard_ = nullptr;
    std::vector<std::string> texts_;
    int last_parse_ = -1;
};

}  // namespace staticparse

#endif
