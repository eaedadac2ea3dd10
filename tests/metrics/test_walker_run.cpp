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
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// Whether the front end analyses a plain procedure yet; the run tests need it. Answered once, in a child.
bool frontEndReady(std::string* why)
{
    static int ready = -1;
    static std::string reason;
    if (ready < 0) {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 2);
            close(fds[0]);
            FE_set_err_drv(UTFE_errordrv);
            std::string link = kRun + "/run.lnk";
            std::string src = kRun + "/second.adb";
            FE_init(0, 0);
            FE_link(&link[0], NAT_LINK);
            _exit(FE_ana_file(&src[0]) != nullptr && ERRgeterr() == 0 ? 0 : 1);
        }
        close(fds[1]);
        char buf[512];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0)
            reason.append(buf, (size_t)n);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ready = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    *why = reason;
    return ready == 1;
}

#define REQUIRE_FRONT_END()                                                          \
    do {                                                                             \
        std::string why;                                                             \
        if (!frontEndReady(&why))                                                    \
            GTEST_SKIP() << "front end does not analyse second.adb yet: " << why;    \
    } while (0)

TEST(TestedNamesDeathTest, FirstTestedFileIsMeasuredWithAllItsUnits)
{
    REQUIRE_FRONT_END();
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
    REQUIRE_FRONT_END();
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
    REQUIRE_FRONT_END();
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
    REQUIRE_FRONT_END();
    const std::string dir = freshDir("noout");
    const std::string log = dir + "/dornak.log";
    EXPECT_EXIT(runTool({kRun + "/second.adb"}, dir + "/missing", log),
                testing::ExitedWithCode(5), "IMPOUVFIC");
    EXPECT_EQ(readAll(log), "");
}

}  // namespace
