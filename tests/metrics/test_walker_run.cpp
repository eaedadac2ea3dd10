// The run over the tested names through the front end, each in a child
// process (front-end state is process-wide; fatal paths exit).

#include "fe95main.h"
#include "i18nerrgest.h"
#include "liens.h"
#include "mancmd.h"
#include "merror.h"
#include "mstrid.h"
#include "sliste.h"
#include "sliste_run.h"
#include "systm.h"
#include "utfe_driver.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The front end loses the unit descriptor made for the heading of a body
// that completes an earlier declaration (first.adb's GO). Until it frees it,
// that one leak is left out of the leak check of these runs' children.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:mk_dsc_unit\n";
}

namespace {

const std::string kRun = std::string(VORMELINK_FIXTURES) + "/metrics-walk/run";

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string freshDir(const std::string& name)
{
    const std::string dir = std::string(VORMELINK_TEST_TMP) + "/run-" + std::to_string(getpid()) +
                            "-" + name;
    QDir(QString::fromStdString(dir)).removeRecursively();
    QDir().mkpath(QString::fromStdString(dir));
    return dir;
}

// What the tool's main does from the front end's start to the summary.
[[noreturn]] void runTool(const std::vector<std::string>& names, const std::string& out,
                          const std::string& log)
{
    ERR_nbErreurs = 0;
    ERR_nbAvert = 0;
    FE_set_err_drv(UTFE_errordrv);
    initialize_id_table();
    vg_liste_analyse = nullptr;
    for (const std::string& n : names)
        lst_stock(n.c_str(), &vg_liste_analyse);
    snprintf(vg_rep_metriques, sizeof vg_rep_metriques, "%s", out.c_str());
    snprintf(vg_dornak_log, sizeof vg_dornak_log, "%s", log.c_str());
    std::string link = kRun + "/run.lnk";
    FE_init(0, 0);
    FE_link(&link[0], NAT_LINK);
    lancer_generation();
    terminer_generation(nullptr);
    FE_finalize();
    err_fin();
}

TEST(TestedNamesDeathTest, FirstTestedFileIsMeasuredWithAllItsUnits)
{
    const std::string out = freshDir("files");
    const std::string log = out + "/dornak.log";
    EXPECT_EXIT(runTool({kRun + "/first.adb", kRun + "/second.adb"}, out, log),
                testing::ExitedWithCode(0), "");
    const std::string met = readAll(out + "/first.adb.met");
    EXPECT_NE(met.find("<PACKAGE Name=\"FIRST\" Line=\"5\" >"), std::string::npos) << met;
    EXPECT_NE(met.find("<PROCEDURE Name=\"GO\" Line=\"6\" >"), std::string::npos) << met;
    EXPECT_EQ(met.find("SECOND"), std::string::npos) << met;
    EXPECT_FALSE(exists(out + "/second.adb.met"));
    EXPECT_EQ(readAll(log), "MET " + out + "/first.adb.met\n");
}

TEST(TestedNamesDeathTest, UnitNameIsUpperCasedAndLookedUpAsBody)
{
    // A directory of that name in the working directory is no source file.
    const std::string out = freshDir("unitname");
    QDir().mkpath(QString::fromStdString(out + "/second"));
    EXPECT_EXIT(
        {
            if (chdir(out.c_str()) != 0)
                _exit(20);
            runTool({"second"}, out, "");
        },
        testing::ExitedWithCode(0), "");
    const std::string met = readAll(out + "/second.adb.met");
    EXPECT_NE(met.find("<PROCEDURE Name=\"SECOND\" Line=\"1\" >"), std::string::npos) << met;
}

TEST(TestedNamesDeathTest, UnknownNameIsFatalAndWritesNothing)
{
    const std::string out = freshDir("unknown");
    const std::string log = out + "/dornak.log";
    EXPECT_EXIT(runTool({"nosuch_unit", kRun + "/first.adb"}, out, log),
                testing::ExitedWithCode(7), "Pelmor-F-");
    EXPECT_TRUE(QDir(QString::fromStdString(out))
                    .entryList(QDir::Files | QDir::NoDotAndDotDot)
                    .isEmpty());
}

TEST(TestedNamesDeathTest, MissingOutputDirIsAnErrorWithoutLogLine)
{
    const std::string dir = freshDir("noout");
    const std::string log = dir + "/dornak.log";
    EXPECT_EXIT(runTool({kRun + "/second.adb"}, dir + "/missing", log),
                testing::ExitedWithCode(5), "IMPOUVFIC");
    EXPECT_EQ(readAll(log), "");
}

}  // namespace
