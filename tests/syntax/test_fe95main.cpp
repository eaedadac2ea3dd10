// Entry points of the front end, each scenario in a child process (the
// start-up work is once per process and the fatal reports end it).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "fe95main.h"
#include "syntax_helpers.h"

using namespace syntax_test;

namespace {

// Checks what the process does around FE_init, FE_link, the two analysis entries and FE_finalize
// by comparing the exit status and reports that run_child hands back. The parent writes any link
// or source file under VORMELINK_TEST_TMP; the child then calls FE_init before anything else.
std::string tmp_path(const std::string& name)
{
    return std::string(VORMELINK_TEST_TMP) + "/fe95_" + name;
}

void write_file(const std::string& path, const std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

TEST(FrontEndEntry, NonzeroSizesAreFatal)
{
    Child c = run_child([] { FE_init(4, 0); });
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.reports, "3 SIZEERR FE_SIZE_USER_DATA\n");
    c = run_child([] { FE_init(0, 8); });
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.reports, "3 SIZEERR FE_SIZE_UNIT_USER_DATA\n");
    c = run_child([] { FE_init(0, 0); });
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.reports, "");
}

TEST(FrontEndEntry, MissingStandardIsFatal)
{
    std::string lnk = tmp_path("nostd.lnk");
    write_file(lnk, "other.ads OTHER SPEC\n");
    Child c = run_child([&] {
        FE_init(0, 0);
        FE_link((char*)lnk.c_str(), NAT_LINK);
        // The test does not create whatever.adb. The only report expected is the one about
        // STANDARD, so that failure must come before the source file matters.
        FE_ana_file((char*)"whatever.adb");
    });
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.reports, "3 STDNOTFOUND\n");
}

TEST(FrontEndEntry, StandardThatParsesToNothingIsFatal)
{
    std::string src = tmp_path("empty_standard.ads");
    write_file(src, "-- nothing here\n");
    std::string lnk = tmp_path("std.lnk");
    // The link entry spells out the name tmp_path built, "fe95_" plus "empty_standard.ads",
    // without its directory; change both together.
    write_file(lnk, "fe95_empty_standard.ads STANDARD SPEC\n");
    Child c = run_child([&] {
        FE_init(0, 0);
        FE_link((char*)lnk.c_str(), NAT_STDLINK);
        FE_ana_unit((char*)"P", NAT_BODY);
    });
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.reports, "3 STDNOTFOUND\n");
}

TEST(FrontEndEntry, FinalizeWritesTheReportOnce)
{
    std::string report = tmp_path("units.txt");
    // A report left by an earlier run would satisfy the first stat even if FE_finalize wrote
    // nothing.
    std::remove(report.c_str());
    Child c = run_child([&] {
        FE_init(0, 0);
        setenv("FEADA95UNIT", report.c_str(), 1);
        FE_finalize();
        struct stat st;
        if (stat(report.c_str(), &st) != 0)
            _exit(10);
        // Removing the report makes a second write visible. Status 10 means the first call wrote
        // no file, 11 that the second wrote one again.
        std::remove(report.c_str());
        FE_finalize();
        if (stat(report.c_str(), &st) == 0)
            _exit(11);
    });
    EXPECT_EQ(c.status, 0);
}

}  // namespace
