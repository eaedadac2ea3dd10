// The tool's command line, run through the built program.
#include "support/diag_child.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using diagtest::Child;
using diagtest::runProgram;

namespace {

// Built from the same macros as the build settings, so a new product name or version needs no
// change in the expected text.
const std::string kBanner = std::string("Pelmor-I-STARTEXEC,  ") + VORMELINK_PRODUCT_NAME
                            + " Ada Source Code Parser " + VORMELINK_VERSION_TEXT + "\n";
const std::string kHead = "Pelmor Command analysis : ";
// The leading newline ends the line that holds the error message, which itself carries none.
const std::string kUsage =
    "\nUsage Vormelink:\n\t<tested_file>[,tested_file]\n\t[-ADALINK=<ada_link_file>]\n"
    "\t[-STANDARD=<ada_standard_file>]\n\t[-DORNAK_LOG=<dornak_log_file>]\n"
    "\t[-OUTPUT_DIR=<metrics_directory>]\n\t[-ONE_LEVEL_METRICS]\n"
    "\t[-RESTRICT_DIR_METRICS=<restriction-dir>[,restriction-dir]]\n";
// The double space and the space before the newline count, because the error output is compared as
// a whole.
const std::string kFatal = "Pelmor-F-CMDFATALE,  Wrong command line \n";

Child run_tool(const std::vector<std::string>& args, const std::vector<std::string>& extra_env = {})
{
    // The program path goes first as argv[0], so the test tables list only the real arguments.
    std::vector<std::string> argv{VORMELINK_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProgram(argv, childproc::tool_env(extra_env), VORMELINK_TEST_TMP);
}

} // namespace

TEST(ToolCmdline, BadCommandLineIsUsageThenFatalAfterTheBanner)
{
    const std::string long_name(256, 'n');
    const std::string huge(100000, 'h');
    const struct
    {
        std::vector<std::string> args;
        std::vector<std::string> env;
        // The text expected between kHead and kUsage. One leading dash is dropped from an unknown
        // option: "--help" gives "-help", and a lone "-" gives an empty name.
        std::string message;
    } cases[] = {
        {{}, {}, "Argument missing, tested_file"},
        {{"-h"}, {}, "Unknown option, h"},
        {{"-help"}, {}, "Unknown option, help"},
        {{"--help"}, {}, "Unknown option, -help"},
        {{"-?"}, {}, "Unknown option, ?"},
        {{"-FOO%1%s"}, {}, "Unknown option, FOO%1%s"},
        {{"-"}, {}, "Unknown option, "},
        {{"a.adb", "-XT=300"}, {}, "Arg value too large, 300"},
        {{long_name}, {}, "Arg length too large, " + long_name},
        {{"a.adb", "-OUTPUT_DIR"}, {}, "Mandatory argument for this option, OUTPUT_DIR"},
        {{"a.adb", "@missing.rsp"}, {}, "File not found missing.rsp"},
        {{"a.adb", "-option=missing.rsp"}, {}, "File not found missing.rsp"},
        // Huge environment values never overflow a buffer.
        {{"$VK_HUGE"}, {"VK_HUGE=" + huge}, "Arg length too large, " + huge},
        {{}, {"VELKALAN=" + huge}, "Argument missing, tested_file"},
    };
    for (const auto& c : cases) {
        const Child r = run_tool(c.args, c.env);
        // The status means something only after a normal exit. A failure here leaves the test at
        // once, so later rows are not run.
        ASSERT_TRUE(r.exited) << c.message;
        EXPECT_EQ(7, r.status) << c.message;
        // Full equality also proves that nothing else is printed and that "%1%s" in an option
        // comes out unchanged.
        EXPECT_EQ(kBanner + kHead + c.message + kUsage + "\n" + kFatal, r.err) << c.message;
    }
}

TEST(ToolCmdline, GoodCommandLinesPassTheDecoder)
{
    // The trailing slash lets a file name be appended directly after "@".
    const std::string fixtures = std::string(VORMELINK_FIXTURES) + "/cmd/";
    const struct
    {
        // Each row needs at least one argument, as args[0] labels its failures.
        std::vector<std::string> args;
        std::vector<std::string> env;
    } cases[] = {
        {{"a.adb"}, {}},
        {{"-ONE_LEVEL_METRICS", "a.adb,b.adb", "-XT=1,2", "-RESTRICT_DIR_METRICS=x"}, {}},
        {{"$VK_NAME"}, {"VK_NAME=a.adb"}},
        // A response file naming itself is read once, its words taken as they are.
        {{"@" + fixtures + "self.rsp"}, {}},
        {{"@" + fixtures + "cycle_a.rsp"}, {}},
    };
    for (const auto& c : cases) {
        const Child r = run_tool(c.args, c.env);
        ASSERT_TRUE(r.exited) << c.args[0];
        EXPECT_EQ(kBanner, r.err.substr(0, kBanner.size())) << c.args[0];
        // Acceptance is judged by the absence of the texts from kHead and kFatal. The exit status
        // is not checked, so a row may still fail after decoding.
        EXPECT_EQ(std::string::npos, r.err.find("Command analysis")) << c.args[0] << "\n" << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("CMDFATALE")) << c.args[0] << "\n" << r.err;
    }
}
