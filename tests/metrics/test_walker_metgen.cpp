// Metric generation: metric file name and place, log line, the failures
// around them, and the measured units of a run.

#include "ficio.h"
#include "i18nerrgest.h"
#include "mancmd.h"
#include "merror.h"
#include "metgen.h"
#include "metricwalk.h"
#include "sliste_run.h"
#include "walker_trees.h"
#include "writeMetricsApi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <functional>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace wt;

namespace {

// Returns the bytes unchanged. A file that cannot be opened gives an empty string, the same as an
// empty file, so tests that care about the difference use exists.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// True for directories as well as files; any failure of stat reads as absent.
bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void writeFile(const std::string& path, const std::string& text)
{
    // Replaces earlier content. The temporary stream is closed at the end of the statement, so the
    // text is written out before the next line of the test runs.
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh, empty directory under the test area.
std::string freshDir(const std::string& name)
{
    // The process id separates concurrent test processes and the name separates tests within one.
    // Removing the directory first covers an id that has been used before.
    const std::string dir = std::string(VORMELINK_TEST_TMP) + "/metgen-" +
                            std::to_string(getpid()) + "-" + name;
    QDir(QString::fromStdString(dir)).removeRecursively();
    QDir().mkpath(QString::fromStdString(dir));
    return dir;
}

// A model with one procedure item, filled by hand.
MetricFile* handModel(const char* source)
{
    // Gives ecrire_metriques something to write without a syntax tree or a source file. The
    // figures 1/0/1 are those of an empty procedure. The caller releases the model with
    // freeMetricList_I18N.
    MetricFile* m = newMetricFile_I18N(QString::fromLocal8Bit(source));
    MetricItem* p = addMetricItem_I18N(m, nullptr, MI_PROCEDURE, 1, QStringLiteral("P"));
    setSourceItemMetricValue_I18N(p, QStringLiteral("VG"), 1);
    setSourceItemMetricValue_I18N(p, QStringLiteral("Statements"), 0);
    setSourceItemMetricValue_I18N(p, QStringLiteral("NestedLevel"), 1);
    return m;
}

void setLog(const std::string& path)
{
    // The path is passed as an argument, so a percent sign in it is not read as a format; a path
    // longer than the buffer is cut.
    snprintf(vg_dornak_log, sizeof vg_dornak_log, "%s", path.c_str());
}

// The log name is a global that outlives the test. Clearing it in a destructor also covers a test
// that returns early, so later tests do not append to this one's log.
struct LogReset {
    ~LogReset() { vg_dornak_log[0] = '\0'; }
};

// The unit node of a source file as the front end hands it over.
NODE* inFile(NODE* units, const std::string& path)
{
    // One descriptor is shared by the whole chain, which marks the units as coming from the same
    // file. The head is returned so that the call can be nested in the one that builds or measures
    // the tree.
    DSCFIC* f = new DSCFIC{};
    f->name = symbol(path.c_str());
    for (NODE* n = units; n; n = n->next)
        n->fichier = f;
    return units;
}

TEST(MetricGeneration, MetricFileName)
{
    struct Case {
        const char* source;
        const char* dir;
        const char* expected;
    };
    const Case table[] = {
        {"src/p.adb", "out", "out/p.adb.met"},
        {"p", "out", "out/p.met"},
        {"/abs/lib/x.ads", "/tmp/o", "/tmp/o/x.ads.met"},
        {"a.b.c.adb", ".", "./a.b.c.adb.met"},
        {"p.adb", "", "./p.adb.met"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.source);
        MetricFile* m = newMetricFile_I18N(QString::fromLocal8Bit(c.source));
        EXPECT_EQ(chemin_fichier_metriques(m, QString::fromLocal8Bit(c.dir)).toStdString(),
                  c.expected);
        freeMetricList_I18N(m);
    }
}

TEST(MetricGeneration, WritesIntoOutputDirAndAppendsOneLogLinePerRun)
{
    const std::string dir = freshDir("append");
    const std::string out = dir + "/out";
    QDir().mkpath(QString::fromStdString(out));
    const std::string log = dir + "/dornak.log";
    writeFile(log, "earlier line\n");
    const std::string met = out + "/q.adb.met";

    // The second run meets a metric file and a log that already exist. The log must then hold the
    // earlier line and two MET lines: it is extended, never started again.
    for (int run = 0; run < 2; ++run) {
        MetricFile* m = handModel("src/q.adb");
        EXPECT_EQ(ecrire_metriques(m, out.c_str(), log.c_str()), 0);
        freeMetricList_I18N(m);
    }
    EXPECT_EQ(readAll(log), "earlier line\nMET " + met + "\nMET " + met + "\n");
    EXPECT_NE(readAll(met).find("<PROCEDURE Name=\"P\" Line=\"1\" >"), std::string::npos);
}

TEST(MetricGeneration, NoLogNamedMeansNoLogFile)
{
    const std::string dir = freshDir("nolog");
    // The null pointer and the empty name must behave alike. The cast gives both list elements the
    // type const char*.
    for (const char* log : {(const char*)nullptr, ""}) {
        MetricFile* m = handModel("q.adb");
        EXPECT_EQ(ecrire_metriques(m, dir.c_str(), log), 0);
        freeMetricList_I18N(m);
    }
    // Listing the directory, rather than looking for one name, also catches a log created under an
    // unexpected name.
    EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("q.adb.met")});
}

// When the metric file cannot be opened, the call returns 1, counts one error and leaves the log
// alone. A MET line in the log thus stands for a file that was opened for writing.
TEST(MetricGeneration, UnwritableMetricFileIsAnErrorAndGetsNoLogLine)
{
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> outDir;  // from the case's directory
    };
    const Case table[] = {
        {"missing output directory", [](const std::string& d) { return d + "/missing"; }},
        {"output directory is a file",
         [](const std::string& d) {
             writeFile(d + "/plain", "x");
             return d + "/plain";
         }},
        {"metric file path taken by a directory (an earlier file stays stale)",
         [](const std::string& d) {
             QDir().mkpath(QString::fromStdString(d + "/out/q.adb.met"));
             return d + "/out";
         }},
    };
    int n = 0;
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const std::string dir = freshDir("unwritable" + std::to_string(n++));
        const std::string log = dir + "/dornak.log";
        writeFile(log, "MET from an earlier run\n");
        // Runs before the write because two of the cases create the obstacle here: a plain file in
        // place of the directory, or a directory in place of the metric file.
        const std::string out = c.outDir(dir);

        // The error count is global to the process and earlier tests may have raised it, so only
        // the difference is checked.
        const int errors = ERRgeterr();
        MetricFile* m = handModel("q.adb");
        testing::internal::CaptureStderr();
        const int rc = ecrire_metriques(m, out.c_str(), log.c_str());
        const std::string err = testing::internal::GetCapturedStderr();
        freeMetricList_I18N(m);

        EXPECT_EQ(rc, 1);
        EXPECT_EQ(ERRgeterr(), errors + 1);
        EXPECT_NE(err.find("Cannot open the file " + out + "/q.adb.met for writing"),
                  std::string::npos) << err;
        EXPECT_NE(err.find("Pelmor-E-IMPOUVFIC"), std::string::npos) << err;
        EXPECT_EQ(readAll(log), "MET from an earlier run\n");
    }
}

// A failing log is a warning, unlike a failing metric file: the call still returns 0, the error
// count is unchanged and the metric file stays. The first path cannot be opened, while /dev/full
// opens but refuses the write, which gives the other message.
TEST(MetricGeneration, LogThatCannotBeOpenedOrWrittenIsReported)
{
    const std::string dir = freshDir("badlog");
    struct Case {
        std::string log;
        const char* line;  // expected start of the warning line
    };
    const Case table[] = {
        {dir + "/no/such/dir/dornak.log", "Pelmor-W-IMPOUVFIC"},
        {"/dev/full", "Pelmor-W-IMPECRFIC"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.log);
        const int warnings = ERRgetavert();
        const int errors = ERRgeterr();
        MetricFile* m = handModel("q.adb");
        testing::internal::CaptureStderr();
        EXPECT_EQ(ecrire_metriques(m, dir.c_str(), c.log.c_str()), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        freeMetricList_I18N(m);

        EXPECT_EQ(ERRgetavert(), warnings + 1);
        EXPECT_EQ(ERRgeterr(), errors);
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        EXPECT_NE(err.find(c.log), std::string::npos) << err;
        EXPECT_TRUE(exists(dir + "/q.adb.met"));
    }
}

// Run in a child: the run's end summary reflects the generation's outcome.
void writeThenEnd(const std::string& out)
{
    // The child inherits the counts of the tests run before it, and err_fin derives the exit
    // status from the counts, so both start at zero.
    ERR_nbErreurs = 0;
    ERR_nbAvert = 0;
    MetricFile* m = handModel("q.adb");
    ecrire_metriques(m, out.c_str(), nullptr);
    freeMetricList_I18N(m);
    err_fin();
}

// An error in the run turns into exit status 5, and a run without one ends with 0. Each statement
// runs in a child because err_fin ends the process.
TEST(MetricGenerationDeathTest, ExitStatusTellsWhetherTheMetricFileWasWritten)
{
    const std::string dir = freshDir("status");
    EXPECT_EXIT(writeThenEnd(dir), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(writeThenEnd(dir + "/missing"), testing::ExitedWithCode(5), "IMPOUVFIC");
}

// The whole expected file, compared byte for byte once %DIR% is replaced. Volume is 25 × log2(14)
// = 95.18, Effort is Volume × 10 = 951.84 and TestingTime is Effort / 18 = 52.88. Rounding happens
// on output only: 95.18 × 10 would have given 951.80.
const char* const kWorkedExample = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- Metrics Writer V1.0 -->
<FILE Name="p.adb" Dir="%DIR%">
<ITEMS>
<PROCEDURE Name="P" Line="1" >
<METRICS>
<METRIC Key="VG" Value="2"/>
<METRIC Key="Statements" Value="2"/>
<METRIC Key="NestedLevel" Value="2"/>
</METRICS>
</PROCEDURE>
</ITEMS>
<METRICS>
<METRIC Key="n1_n2" Value="14"/>
<METRIC Key="N1_N2" Value="25"/>
<METRIC Key="Volume" Value="95.18"/>
<METRIC Key="Difficulty" Value="10.00"/>
<METRIC Key="Effort" Value="951.84"/>
<METRIC Key="Errors" Value="0.03"/>
<METRIC Key="TestingTime" Value="52.88"/>
<METRIC Key="Total" Value="8"/>
<METRIC Key="Src1" Value="7"/>
<METRIC Key="Src2" Value="0"/>
<METRIC Key="Comment1" Value="1"/>
<METRIC Key="Comment2" Value="1"/>
<METRIC Key="Empty" Value="0"/>
</METRICS>
<OUTPUT Error="0">
</OUTPUT>
</FILE>
)";

// The tree the front end builds for tests/fixtures/metrics-walk/p.adb.
NODE* workedExampleTree()
{
    // The comparison is no short-circuit operator, so VG is 1 + 1 for the if. The if and the
    // assignment make 2 statements, and the assignment lies at depth 2.
    NODE* x = object(nd(N_INT_VALUE), ref("INTEGER"));
    NODE* p = body("P", x, iff(nd(N_GT, ">"), assign()));
    p->begin = make_position(1, 1, 0);
    return p;
}

TEST(MetricGeneration, WorkedExampleEndToEnd)
{
    const std::string dir = freshDir("worked");
    QDir().mkpath(QString::fromStdString(dir + "/d"));
    QDir().mkpath(QString::fromStdString(dir + "/out"));
    const std::string src = dir + "/d/p.adb";
    // The source has to exist beside the tree: the items come from the tree, while the token and
    // line figures come from the text of the file.
    writeFile(src, readAll(std::string(VORMELINK_FIXTURES) + "/metrics-walk/p.adb"));
    const std::string log = dir + "/dornak.log";
    LogReset reset;
    setLog(log);

    generer_metriques(inFile(workedExampleTree(), src), (dir + "/out").c_str());

    std::string expected = kWorkedExample;
    // Dir holds the absolute path of the source's directory, which changes with each run and so is
    // filled in here. The 5 is the length of %DIR%.
    const std::string absDir = QFileInfo(QString::fromStdString(src)).absolutePath().toStdString();
    expected.replace(expected.find("%DIR%"), 5, absDir);
    EXPECT_EQ(readAll(dir + "/out/p.adb.met"), expected);
    EXPECT_EQ(readAll(log), "MET " + dir + "/out/p.adb.met\n");
}

// Three units of one file go into a single metric file, where only the package body makes an item.
TEST(MetricGeneration, SeveralUnitsOfOneFileAndOnlyBodiesMakeItems)
{
    const std::string dir = freshDir("units");
    const std::string src = dir + "/s.adb";
    writeFile(src, "package S is\n   procedure A;\nend S;\n"
                   "package body S is\n   procedure A is\n   begin\n      null;\n   end A;\nend S;\n");
    NODE* spec_unit = nd(N_PKG_SPEC, "S");
    spec_unit->V.v_pkg_spec.public_part = spec("A", false);
    NODE* body_unit = pkg_body("S", body("A", nullptr, null_st()), nullptr);
    LogReset reset;
    vg_dornak_log[0] = '\0';

    generer_metriques(inFile(seq({spec_unit, nd(N_PRAGMA, "ELABORATE_BODY"), body_unit}), src),
                      dir.c_str());

    const std::string met = readAll(dir + "/s.adb.met");
    EXPECT_NE(met.find("<ITEMS>\n<PACKAGE Name=\"S\" Line=\"1\" >\n<METRICS>\n"
                       "<METRIC Key=\"VG\" Value=\"1\"/>\n<METRIC Key=\"Statements\" Value=\"0\"/>\n"
                       "<METRIC Key=\"NestedLevel\" Value=\"2\"/>\n</METRICS>\n<ITEMS>\n"
                       "<PROCEDURE Name=\"A\" Line=\"1\" >"),
              std::string::npos)
        << met;
    EXPECT_EQ(met.find("PACKAGE_SPEC"), std::string::npos);
    // The line count covers the whole file, 3 lines of specification and 6 of body, not just the
    // unit that makes an item.
    EXPECT_NE(met.find("<METRIC Key=\"Total\" Value=\"9\"/>"), std::string::npos) << met;
}

TEST(MetricGeneration, UnreadableSourceIsAnAnalysisErrorInTheFile)
{
    const std::string dir = freshDir("nosource");
    LogReset reset;
    vg_dornak_log[0] = '\0';
    // The file gone.adb is never created. The items, which need only the tree, are still written;
    // the token and line figures are left out and the OUTPUT element reports the error.
    generer_metriques(inFile(body("P", nullptr, null_st()), dir + "/gone.adb"), dir.c_str());
    const std::string met = readAll(dir + "/gone.adb.met");
    EXPECT_NE(met.find("<PROCEDURE Name=\"P\""), std::string::npos) << met;
    EXPECT_NE(met.find("<OUTPUT Error=\"1\">\nError while processing halstead and line metrics\n"
                       "</OUTPUT>"),
              std::string::npos)
        << met;
    EXPECT_EQ(met.find("Key=\"Total\""), std::string::npos) << met;
}

TEST(MeasuredUnits, FirstUnitOfTheListAndTheUnitsChainedAfterIt)
{
    const std::string dir = freshDir("first");
    const std::string a = dir + "/a.adb";
    const std::string b = dir + "/b.adb";
    writeFile(a, "procedure A is begin null; end A;\n");
    writeFile(b, "procedure B is begin null; end B;\n");
    NODE* ua = inFile(seq({body("A1", nullptr, null_st()), body("A2", nullptr, null_st())}), a);
    NODE* ub = inFile(body("B", nullptr, null_st()), b);

    // The list names both units of a.adb, then the unit of b.adb, then the first unit again. Only
    // the head and the units chained to it are measured, so a.adb.met holds A1 and A2 and no
    // b.adb.met appears.
    t_liste_unites* list = nullptr;
    for (NODE* u : {ua, (NODE*)ua->next, ub, ua})
        list = ajouter_unite(list, u);
    char saved[VG_SETTING_SIZE];
    // The output directory is a global setting, so it is saved whole and put back straight after
    // the run, before any check.
    memcpy(saved, vg_rep_metriques, sizeof saved);
    snprintf(vg_rep_metriques, sizeof vg_rep_metriques, "%s", dir.c_str());
    LogReset reset;
    vg_dornak_log[0] = '\0';
    generer_liste_unites(list);
    memcpy(vg_rep_metriques, saved, sizeof saved);

    const std::string met = readAll(dir + "/a.adb.met");
    EXPECT_NE(met.find("Name=\"A1\""), std::string::npos) << met;
    EXPECT_NE(met.find("Name=\"A2\""), std::string::npos) << met;
    EXPECT_EQ(met.find("Name=\"B\""), std::string::npos) << met;
    EXPECT_FALSE(exists(dir + "/b.adb.met"));
    liberer_unites(&list);
    EXPECT_EQ(list, nullptr);
}

TEST(MeasuredUnits, UnitListKeepsOrderAndEachNodeOnce)
{
    // A null unit gives no cell, so a list never gains an empty entry this way.
    EXPECT_EQ(nouvelle_unite(nullptr), nullptr);
    EXPECT_EQ(ajouter_unite(nullptr, nullptr), nullptr);

    NODE* a = nd(N_PKG_BODY, "A");
    NODE* b = nd(N_PKG_BODY, "B");
    NODE* c = nd(N_PKG_SPEC, "A");
    t_liste_unites* list = nullptr;
    for (NODE* u : {a, b, a, c, b, c})
        list = ajouter_unite(list, u);
    std::vector<NODE*> got;
    for (t_liste_unites* l = list; l; l = l->next)
        got.push_back(l->unit);
    // Duplicates are recognised by node and not by name: a and c are both called "A" and both
    // stay. First insertion decides the order.
    EXPECT_EQ(got, (std::vector<NODE*>{a, b, c}));
    liberer_unites(&list);
    EXPECT_EQ(list, nullptr);
    // Releasing a list that is already null must be accepted.
    liberer_unites(&list);
}

// A null list and a cell without a unit end the process in the same way, with status 7, so callers
// get no return value to test.
TEST(MeasuredUnitsDeathTest, NoUnitToMeasureIsFatal)
{
    EXPECT_EXIT(generer_liste_unites(nullptr), testing::ExitedWithCode(7),
                "Pelmor-F-ASYNTAXER.*main unit not found");
    t_liste_unites empty_cell = {nullptr, nullptr};
    EXPECT_EXIT(generer_liste_unites(&empty_cell), testing::ExitedWithCode(7),
                "main unit not found");
}

// A body leads to the specification it is linked to; specifications, generics and instances are
// returned as they are. Null and nodes such as a block give null, which a caller has to expect.
TEST(MeasuredUnits, SpecificationOfAUnit)
{
    NODE* pspec = nd(N_PKG_SPEC, "K");
    NODE* pbody = nd(N_PKG_BODY, "K");
    pbody->V.v_pkg_body.spec_pkg = pspec;
    NODE* sspec = spec("F", true);
    NODE* sbody = body("F", nullptr, nullptr, nullptr, true);
    // Replaces the specification set by the helper, so that the check can compare with a known
    // node.
    sbody->V.v_spgm_body.specif = sspec;
    NODE* gen = nd(N_GEN_PKG, "G");
    NODE* inst = nd(N_GEN_PKG_INST, "I");
    NODE* block_node = block(nullptr, nullptr);

    EXPECT_EQ(specification_unite(nullptr), nullptr);
    EXPECT_EQ(specification_unite(pspec), pspec);
    EXPECT_EQ(specification_unite(pbody), pspec);
    EXPECT_EQ(specification_unite(sspec), sspec);
    EXPECT_EQ(specification_unite(sbody), sspec);
    EXPECT_EQ(specification_unite(gen), gen);
    EXPECT_EQ(specification_unite(inst), inst);
    EXPECT_EQ(specification_unite(block_node), nullptr);

    // Taken just before the call, so that the difference of one belongs to the generic subprogram.
    // That node is still returned, but with a NOTSUPPORTED warning.
    const int warnings = ERRgetavert();
    NODE* gspgm = nd(N_GEN_SPGM, "G2");
    testing::internal::CaptureStderr();
    EXPECT_EQ(specification_unite(gspgm), gspgm);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ERRgetavert(), warnings + 1);
    EXPECT_NE(err.find("NOTSUPPORTED"), std::string::npos) << err;
}

}  // namespace
