// The type system through the front end's entry points: STANDARD from the
// shipped predefined units, then whole fixture files. Each run is in a
// child process (the front end starts once per process).
#include <gtest/gtest.h>

#include "fe95main.h"
#include "syntax/syntax_helpers.h"

namespace {

using syntax_test::Child;
using syntax_test::run_child;

std::string types_dir()
{
    return std::string(VORMELINK_FIXTURES) + "/types/";
}

std::string predef_link()
{
    return std::string(VORMELINK_FIXTURES) + "/../../data/ada/predef.lnk";
}

// Reports other than traces, one per line.
std::string non_trace(const std::string& reports)
{
    std::string out;
    size_t a = 0;
    while (a < reports.size()) {
        size_t b = reports.find('\n', a);
        if (b == std::string::npos)
            b = reports.size();
        std::string line = reports.substr(a, b - a);
        if (!line.empty() && line[0] != '4')
            out += line + "\n";
        a = b + 1;
    }
    return out;
}

Child analyse(const char* file)
{
    std::string lnk = types_dir() + "types.lnk";
    std::string std_lnk = predef_link();
    std::string path = types_dir() + file;
    return run_child([&] {
        FE_init(0, 0);
        FE_link((char*)lnk.c_str(), NAT_LINK);
        FE_link((char*)std_lnk.c_str(), NAT_STDLINK);
        if (FE_ana_file((char*)path.c_str()) == nullptr)
            _exit(3);
    });
}

TEST(TypesFrontEnd, FixturesAnalyseWithoutFalseErrors)
{
    for (const char* f : {"scalars.ads", "composites.ads", "access_derived.ads"}) {
        Child c = analyse(f);
        EXPECT_EQ(c.status, 0) << f;
        EXPECT_EQ(non_trace(c.reports), "") << f;
    }
}

TEST(TypesFrontEnd, NamedErrorsAreReported)
{
    Child c = analyse("errors.ads");
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(non_trace(c.reports),
              "2 MULTIDEF X\n0 PREVDEF X\n"
              "2 MULTIDEF X\n0 PREVDEF X\n"
              "2 MULTIDEF RED\n0 PREVDEF RED\n"
              "2 MULTIDEF REC\n0 PREVDEF REC\n"
              "2 NOTFOUND NO_SUCH_TYPE\n2 NULLTYPE NO_SUCH_TYPE\n"
              "2 NOTFOUND UNKNOWN_TYPE\n");
}

}  // namespace
