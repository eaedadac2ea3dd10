// Front-end mends checked on real code through the built program: named
// numbers initialised by operator expressions keep a universal type (so
// that they can be the exponent of "**"), a formal type's 'BASE in an
// instance's profile denotes the actual's base type, a numeric literal
// default of a formal scalar type is kept, and use type shows the operators
// of a private type whose full type is a record.
#include "common/child_process.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Analyses a fixture of tests/fixtures/fixes that must give no diagnostic.
void expect_clean(const std::string& file, const std::string& unit)
{
    const std::string path = std::string(VORMELINK_FIXTURES) + "/fixes/" + file;
    const std::string lnk = std::string(VORMELINK_TEST_TMP) + "/" + unit + ".lnk";
    {
        std::FILE* f = std::fopen(lnk.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "%s %s BODY\n", path.c_str(), unit.c_str());
        std::fclose(f);
    }
    const childproc::Child r = childproc::run_tool(
        {path, "-ADALINK=" + lnk, "-STANDARD=" + childproc::predefined_links(),
         std::string("-OUTPUT_DIR=") + VORMELINK_TEST_TMP,
         std::string("-DORNAK_LOG=") + VORMELINK_TEST_TMP + "/" + unit + ".log"});
    ASSERT_TRUE(r.exited);
    const std::string said = r.out + r.err;
    EXPECT_EQ(0, r.status) << said;
    EXPECT_NE(std::string::npos, said.find("End of execution with 0 error and 0 warning"))
        << said;
    EXPECT_EQ(std::string::npos, said.find("not found")) << said;
}

TEST(NamedNumbers, OperatorValuesStayUniversal)
{
    expect_clean("named_power.adb", "NAMED_POWER");
}

// A formal type's 'BASE in an instance's profile is the actual's base type.
TEST(InstanceProfiles, FormalBaseIsTheActual)
{
    expect_clean("base_formal.adb", "BASE_FORMAL");
}

// A default of a formal scalar type resolves, so a call may leave it out.
TEST(InstanceProfiles, DefaultsOfFormalScalarTypes)
{
    expect_clean("formal_defaults.adb", "FORMAL_DEFAULTS");
}

// use type shows the operators declared with a private type whose full
// type is a record (Unbounded_String, Bounded_String).
TEST(UseType, OperatorsOfAPrivateRecordType)
{
    expect_clean("use_type_private.adb", "USE_TYPE_PRIVATE");
}

} // namespace
