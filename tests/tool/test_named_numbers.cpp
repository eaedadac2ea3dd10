// Named numbers initialised by operator expressions keep a universal type,
// so that they can be used wherever a universal integer can (the exponent
// of "**" above all). Runs the built program on a fixture.
#include "common/child_process.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NamedNumbers, OperatorValuesStayUniversal)
{
    const std::string fixes = std::string(VORMELINK_FIXTURES) + "/fixes/";
    const std::string file = fixes + "named_power.adb";
    const std::string lnk = std::string(VORMELINK_TEST_TMP) + "/named_power.lnk";
    {
        std::FILE* f = std::fopen(lnk.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "%s NAMED_POWER BODY\n", file.c_str());
        std::fclose(f);
    }
    const childproc::Child r = childproc::run_tool(
        {file, "-ADALINK=" + lnk, "-STANDARD=" + childproc::predefined_links(),
         std::string("-OUTPUT_DIR=") + VORMELINK_TEST_TMP,
         std::string("-DORNAK_LOG=") + VORMELINK_TEST_TMP + "/named_power.log"});
    ASSERT_TRUE(r.exited);
    const std::string said = r.out + r.err;
    EXPECT_EQ(0, r.status) << said;
    EXPECT_NE(std::string::npos, said.find("End of execution with 0 error and 0 warning"))
        << said;
    EXPECT_EQ(std::string::npos, said.find("not found")) << said;
}

} // namespace
