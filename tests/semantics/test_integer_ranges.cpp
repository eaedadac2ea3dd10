// The ranges of integer type definitions among many visible integer types:
// each range is shown with its notes, the interpretation of each bound and
// the types found, once as the usual run resolves it and once with traces
// on (every candidate then checked and built one by one).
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

std::string type_name(const NODE* t)
{
    return t == nullptr ? "-" : text_of(t);
}

// Kind, note, and below: the operator's declaration line and result type,
// its operands; a range's bounds; every alternative of a multi-solution.
std::string picture(NODE* n, int depth = 0)
{
    if (n == nullptr)
        return "null";
    if (depth > 10)
        return "...";
    std::string kind = (unsigned)n->nature < (unsigned)NB_NATURE ? image_nature[n->nature] : "?";
    std::string s = kind.substr(kind.rfind("N_", 0) == 0 ? 2 : 0) + "/" + std::to_string(n->note);
    if (n->nature == N_MULTI_SOL) {
        s += "{";
        for (LSTNODE* c = n->V.v_multi_sol.list; c != nullptr; c = c->next)
            s += picture(c->node, depth + 1) + (c->next != nullptr ? "; " : "");
        return s + "}";
    }
    if (n->nature == N_RANGE)
        return s + ":" + type_name(n->node_type) + "[" + picture(n->V.v_range.first, depth + 1) +
               " .. " + picture(n->V.v_range.last, depth + 1) + "]";
    if (is_call_like(n->nature)) {
        const t_spgm_call& c = n->V.v_spgm_call;
        if (c.object != nullptr) {
            s += "@" + std::to_string(decl_line(c.object));
            if (c.object->nature == N_SPGM_SPEC)
                s += ":" + type_name(c.object->V.v_spgm_spec.type_return);
        }
        if (c.selecteur != nullptr)
            s += " use";
        s += "(";
        for (NODE* a = c.param_association; a != nullptr; a = a->next) {
            s += text_of(a) + std::string("=");
            s += a->nature == N_PARAM_ASSOC ? picture(a->V.v_param_assoc.param_value, depth + 1)
                                            : picture(a, depth + 1);
            if (a->next != nullptr)
                s += ", ";
        }
        return s + ")";
    }
    return s;
}

// The integer types declared in `decls` (packages and generics included),
// one line each.
void put_ranges(NODE* decls, int depth)
{
    for (NODE* d = decls; d != nullptr && depth < 4; d = d->next) {
        if (d->nature == N_TYPE && d->V.v_type.type_nature == integer)
            put(std::string(text_of(d)) + " " + picture(d->V.v_type.V.v_type_integer.range) + "\n");
        else if (d->nature == N_PKG_SPEC || d->nature == N_GEN_PKG) {
            put_ranges(d->V.v_pkg_spec.public_part, depth + 1);
            put_ranges(d->V.v_pkg_spec.private_part, depth + 1);
        }
    }
}

Analysis ranges_of(const char* file, bool traced)
{
    childproc::Child c = childproc::run_forked([&](int fd) {
        child_fd() = fd;
        if (traced) {
            // The trace goes to a file of the working folder.
            char dir[] = "/tmp/vormelink-ranges-XXXXXX";
            if (mkdtemp(dir) == nullptr || chdir(dir) != 0)
                _exit(3);
            setenv("VELKA_FE95TRACE", "1", 1);
        }
        childproc::start_front_end(fixture("resolve.lnk"), report_driver);
        NODE* body = main_body(FE_ana_file((char*)fixture(file).c_str()));
        if (body != nullptr)
            put_ranges(body->V.v_spgm_body.declaration, 0);
        put_body(body, 0, false);
        if (traced) {
            unlink("trace");
            char here[4096];
            if (getcwd(here, sizeof here) != nullptr && chdir("/") == 0)
                rmdir(here);
        }
    });
    Analysis r{c.status, "", ""};
    for (size_t pos = 0; pos < c.pipe.size();) {
        size_t e = c.pipe.find('\n', pos);
        if (e == std::string::npos)
            e = c.pipe.size();
        std::string line = c.pipe.substr(pos, e - pos);
        (line.rfind("!", 0) == 0 ? r.diagnostics : r.statements) +=
            line.substr(line.rfind("!", 0) == 0 ? 1 : 0) + "\n";
        pos = e + 1;
    }
    return r;
}

std::string line_of(const std::string& text, const std::string& start)
{
    size_t p = text.find("\n" + start + " ");
    if (p == std::string::npos)
        return "";
    size_t e = text.find('\n', p + 1);
    return text.substr(p + 1, e - p - 1);
}

TEST(IntegerRanges, LowBoundsAmongManyTypesResolveAsEveryCandidateChecked)
{
    Analysis quick = ranges_of("int_ranges.adb", false);
    Analysis traced = ranges_of("int_ranges.adb", true);
    ASSERT_EQ(quick.status, 0);
    ASSERT_EQ(traced.status, 0);
    EXPECT_EQ(quick.diagnostics, traced.diagnostics);
    EXPECT_EQ(quick.statements, traced.statements);
    EXPECT_EQ(quick.diagnostics, "E 20 41 UNDEFINED\n");
    // Each bound "-" literal is the type's own operator; the rows: among
    // integer types only, after a user's "-" of T1 returning T2 and a
    // modular, a float and a derived type, through a use clause, with a
    // private type's "-" of Integer, in a generic, a negative high bound, a
    // parenthesized operand, a longer bound, a high bound of an operator,
    // a unary "+", and an error in the high bound.
    const struct {
        const char* type;
        const char* range;
    } rows[] = {
        {"T2", "RANGE/5:-[MOINS/6@0:T2(RIGHT=INT_VALUE/5) .. INT_VALUE/0]"},
        {"T3", "RANGE/5:-[MOINS/6@0:T3(RIGHT=INT_VALUE/5) .. INT_VALUE/0]"},
        {"T4", "RANGE/5:-[MOINS/6@0:T4(RIGHT=INT_VALUE/10) .. INT_VALUE/0]"},
        {"PRIV", "RANGE/5:-[MOINS/6@0:PRIV(RIGHT=INT_VALUE/10) .. INT_VALUE/0]"},
        {"T5", "RANGE/5:-[MOINS/6@0:T5(RIGHT=INT_VALUE/10) .. INT_VALUE/0]"},
        {"T6", "RANGE/5:-[MOINS/10@0:T6(RIGHT=INT_VALUE/10) .. MOINS/9@0:T6(RIGHT=INT_VALUE/10)]"},
        {"T10", "RANGE/5:-[PLUS/6@0:T10(RIGHT=INT_VALUE/10) .. INT_VALUE/0]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(line_of("\n" + quick.statements, row.type), std::string(row.type) + " " + row.range);
    }
    // Every integer type's range, the other rows too.
    for (const char* t : {"T1", "T7", "T8", "T9", "T11", "A", "B"}) {
        SCOPED_TRACE(t);
        EXPECT_NE(line_of("\n" + quick.statements, t), "");
        EXPECT_EQ(line_of("\n" + quick.statements, t), line_of("\n" + traced.statements, t));
    }
}

// Candidates the quick decision of a deferred bound must leave to the full
// check, or decide as it would: a user's "-" of a type beside its own
// predefined one, a "-" of a subtype, of an access parameter, of an
// enumeration and of a float type, a renaming, a package whose types are
// directly visible and through a use clause of itself, a "-" of Integer
// returning a later type, other literal forms, a modular type, and a real
// high bound that must be reported as the usual way reports it.
TEST(IntegerRanges, LowBoundsBesideOtherOperatorsResolveAsEveryCandidateChecked)
{
    Analysis quick = ranges_of("low_bounds.adb", false);
    Analysis traced = ranges_of("low_bounds.adb", true);
    ASSERT_EQ(quick.status, 0);
    ASSERT_EQ(traced.status, 0);
    EXPECT_EQ(quick.diagnostics, traced.diagnostics);
    EXPECT_EQ(quick.statements, traced.statements);
    // The user's "-" of T2 and the renaming of T6's take the place of the
    // predefined ones (their lines); the literal's note is Integer's (5),
    // the last candidate's, or 10 once the use clause's come after it.
    const struct {
        const char* type;
        const char* range;
    } rows[] = {
        {"T2", "RANGE/5:-[MOINS/6@4:T2(RIGHT=INT_VALUE/5) .. INT_VALUE/0]"},
        {"T3", "RANGE/5:-[MOINS/6@0:T3(RIGHT=INT_VALUE/5) .. INT_VALUE/0]"},
        {"T6", "RANGE/5:-[MOINS/6@42(RIGHT=INT_VALUE/5) .. INT_VALUE/0]"},
        {"RB", "RANGE/5:-[MOINS/6@0:RB(RIGHT=INT_VALUE/5) .. INT_VALUE/0]"},
        {"T9", "RANGE/5:-[MOINS/6@0:T9(RIGHT=INT_VALUE/10) .. INT_VALUE/0]"},
        {"T12", "RANGE/5:-[MOINS/6@0:T12(RIGHT=INT_VALUE/10) .. INT_VALUE/0]"},
        {"PT", "RANGE/5:-[MOINS/6@0:PT(RIGHT=INT_VALUE/10) .. INT_VALUE/0]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(line_of("\n" + quick.statements, row.type), std::string(row.type) + " " + row.range);
    }
    for (const char* t : {"T1", "T4", "T5", "T7", "T8", "T10", "T11", "T13", "RA"}) {
        SCOPED_TRACE(t);
        EXPECT_NE(line_of("\n" + quick.statements, t), "");
    }
}

}  // namespace
