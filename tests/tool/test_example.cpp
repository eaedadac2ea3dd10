// The bundled example measured by the real program, compared with the
// committed metric file.
#include "support/diag_child.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

using diagtest::Child;
using diagtest::readFile;
using diagtest::runProgram;

namespace {

const std::string kExamples = std::string(VORMELINK_FIXTURES) + "/../../examples";
// Stands in the committed metric file for the absolute examples folder, which differs between
// machines.
const std::string kDirMark = "@EXAMPLES@";

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty, since that matches everywhere.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string real_path(const std::string& path)
{
    // With a null buffer realpath allocates the result, which is freed below. On failure it
    // returns null and the path is kept as given.
    char* r = realpath(path.c_str(), nullptr);
    std::string out = r ? r : path;
    std::free(r);
    return out;
}

} // namespace

TEST(Example, MetricFileMatchesTheCommittedOne)
{
    const std::string examples = real_path(kExamples);
    const std::string out = std::string(VORMELINK_TEST_TMP) + "/example-out";
    // The result is ignored because the folder may remain from an earlier run.
    mkdir(out.c_str(), 0777);
    // Old results are removed first, so a run that writes nothing cannot pass on stale files.
    std::remove((out + "/sensors.adb.met").c_str());
    std::remove((out + "/run.log").c_str());
    // Run from the example's folder with the command its README gives.
    const Child r = runProgram({VORMELINK_BIN, "sensors.adb", "-ADALINK=example.lnk",
                                "-STANDARD=../data/ada/predef.lnk", "-OUTPUT_DIR=" + out,
                                "-DORNAK_LOG=" + out + "/run.log"},
                               childproc::tool_env(), examples);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("-E-")) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("-W-")) << r.err;
    EXPECT_EQ("MET " + out + "/sensors.adb.met\n", readFile(out + "/run.log"));

    const std::string got = replaced(readFile(out + "/sensors.adb.met"), examples, kDirMark);
    const std::string want = readFile(std::string(VORMELINK_FIXTURES) + "/example/sensors.adb.met");
    // Guards the comparison below, where two empty texts would be equal.
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(want, got);
}
