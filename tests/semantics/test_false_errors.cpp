// Legal Ada 95 that the front end once rejected: each fixture of
// tests/fixtures/false-errors goes through the real tool, which must end
// cleanly; the illegal counterparts must still be reported.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "support/diag_child.h"

namespace {

struct Case {
    const char* file;
    int status;            // the tool's exit status
    const char* expected;  // a diagnostic that must appear; "" when none may
};

diagtest::Child analyse(const std::string& file)
{
    const std::string dir = std::string(VORMELINK_FIXTURES) + "/false-errors";
    const std::string out = std::string(VORMELINK_TEST_TMP) + "/false-errors";
    mkdir(out.c_str(), 0777);
    std::vector<std::string> env{std::string("PELMORDIR=") + VORMELINK_ROOT, "LC_ALL=C",
                                 "VELKA_SUPPRESS_COPYRIGHT=1"};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* v = std::getenv(name))
            env.push_back(std::string(name) + "=" + v);
    return diagtest::runProgram(
        {VORMELINK_BIN, file, "-ADALINK=false-errors.lnk",
         std::string("-STANDARD=") + VORMELINK_DATA_DIR + "/ada/predef.lnk", "-OUTPUT_DIR=" + out},
        env, dir);
}

void check(const Case& c)
{
    SCOPED_TRACE(c.file);
    const diagtest::Child r = analyse(c.file);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(c.status, r.status) << r.err;
    if (*c.expected == '\0') {
        EXPECT_EQ(std::string::npos, r.err.find("-E-")) << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("-W-")) << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("Cannot resolve")) << r.err;
    } else {
        EXPECT_NE(std::string::npos, r.err.find(c.expected)) << r.err;
    }
}

// Names made visible by use clauses, and what stays hidden.
TEST(FalseErrors, Visibility)
{
    const Case cases[] = {
        {"private_use.adb", 0, ""},
        {"private_hidden.adb", 5, "[private_hidden.adb:5:16] Entity HIDDEN not found"},
    };
    for (const Case& c : cases)
        check(c);
}

// Subprogram profiles and calls.
TEST(FalseErrors, Profiles)
{
    const Case cases[] = {
        {"formal_names.adb", 0, ""},
        {"prefixed_marks.adb", 0, ""},
        {"prefixed_marks-later.adb", 0, ""},
    };
    for (const Case& c : cases)
        check(c);
}

// Generics and their instances.
TEST(FalseErrors, Instances)
{
    const Case cases[] = {
        {"inherit_use.adb", 0, ""},
        {"formal_class.adb", 0, ""},
        {"formal_class_missing.ads", 5, "[formal_class_missing.ads:3:27] Entity MISSING not found"},
    };
    for (const Case& c : cases)
        check(c);
}

// Expressions and attributes.
TEST(FalseErrors, Expressions)
{
    const Case cases[] = {
        {"universal_range.adb", 0, ""},
        {"self_access.adb", 0, ""},
        {"derived_discriminants.adb", 0, ""},
    };
    for (const Case& c : cases)
        check(c);
}

// A second syntax error before any token is shifted: the token is dropped
// and the parse goes on, one report, the unit analysed.
TEST(FalseErrors, SyntaxErrorBurstIsOneReport)
{
    const diagtest::Child r = analyse("syntax_burst.adb");
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(5, r.status) << r.err;
    const std::string report = "Pelmor-E-STXERROR, [syntax_burst.adb:4:22] syntax error on input \"=>\"";
    const size_t at = r.err.find(report);
    EXPECT_NE(std::string::npos, at) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("STXERROR", at + report.size())) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("-F-")) << r.err;
}

}  // namespace
