// The shipped predefined library: a procedure that withs every unit of the
// predefined link file, and one that instantiates each generic unit and
// calls some of its operations, are analysed by the built program with no
// diagnostic.
#include "common/child_process.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string kPredef = childproc::predefined_links();
const std::string kFixtures = std::string(VORMELINK_FIXTURES) + "/predef/";

// Analyses one fixture procedure; returns what the program said.
std::string analyse(const std::string& file, const std::string& unit, int* status)
{
    const std::string lnk = std::string(VORMELINK_TEST_TMP) + "/" + unit + ".lnk";
    std::ofstream(lnk) << kFixtures << file << " " << unit << " BODY\n";
    const childproc::Child r = childproc::run_tool(
        {kFixtures + file, "-ADALINK=" + lnk, "-STANDARD=" + kPredef,
         std::string("-OUTPUT_DIR=") + VORMELINK_TEST_TMP,
         std::string("-DORNAK_LOG=") + VORMELINK_TEST_TMP + "/" + unit + ".log"});
    *status = r.exited ? r.status : -1;
    return r.out + r.err;
}

void expect_clean(const std::string& file, const std::string& unit)
{
    int status = 0;
    const std::string said = analyse(file, unit, &status);
    EXPECT_EQ(0, status) << said;
    EXPECT_NE(std::string::npos, said.find("End of execution with 0 error and 0 warning"))
        << said;
}

// The units of the predefined link file, and those the with-all fixture withs.
std::set<std::string> listed_units()
{
    std::set<std::string> units;
    std::ifstream in(kPredef);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string file, unit, kind;
        if (line.rfind("--", 0) == 0 || !(words >> file >> unit >> kind))
            continue;
        units.insert(unit);
    }
    return units;
}

std::set<std::string> withed_units()
{
    std::set<std::string> units;
    std::ifstream in(kFixtures + "with_all.adb");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("with ", 0) == 0 && line.back() == ';')
            units.insert(line.substr(5, line.size() - 6));
    return units;
}

TEST(PredefinedLibrary, EveryListedUnitIsWithedByTheFixture)
{
    std::set<std::string> listed = listed_units();
    ASSERT_EQ(1u, listed.erase("STANDARD"));
    EXPECT_GE(listed.size(), 100u);
    EXPECT_EQ(listed, withed_units());
    // A few units real programs need most.
    for (const char* u : {"ADA.FINALIZATION", "ADA.STREAMS", "ADA.STRINGS.UNBOUNDED",
                          "ADA.NUMERICS.ELEMENTARY_FUNCTIONS", "INTERFACES.C.STRINGS",
                          "ADA.COMMAND_LINE", "SEQUENTIAL_IO", "DIRECT_IO", "CALENDAR",
                          "ADA.INTEGER_TEXT_IO", "ADA.TEXT_IO.EDITING", "SYSTEM.RPC"})
        EXPECT_EQ(1u, listed.count(u)) << u;
}

TEST(PredefinedLibrary, WithingEveryUnitAnalysesCleanly)
{
    expect_clean("with_all.adb", "WITH_ALL");
}

TEST(PredefinedLibrary, EveryGenericUnitInstantiatesCleanly)
{
    expect_clean("generics.adb", "GENERICS");
}

} // namespace
