// Paths of the diagnostics that end the process: end-of-run summary and
// statuses, fatal and internal errors, memory exhaustion, the log file.
#include "diag_child.h"

#include "i18n_bibli_msg.h"
#include "i18n_modbas_msg.h"
#include "i18nerrgest.h"
#include "merror.h"
#include "mfmemo.h"

#include <gtest/gtest.h>
#include <cstdint>

// Huge requests must come back null under AddressSanitizer too.
extern "C" __attribute__((weak)) const char* __asan_default_options()
{
    // Otherwise the sanitizer would stop the process with its own report, and the X__ functions
    // would never see the null they turn into status 9.
    return "allocator_may_return_null=1";
}

using diagtest::fileExists;
using diagtest::readFile;
using diagtest::runChild;
using diagtest::tempPath;

namespace {

// Registers the message texts. The children call it before anything else, because a key without a
// registered text prints only its arguments.
void catalogues()
{
    i18nModbasMsgInit();
    i18nBibliMsgInit();
}

// Drops one final newline first, since the backward search would otherwise stop on it and return
// an empty string. For example "a\nb\n" gives "b", and a text of a single line comes back whole.
std::string lastLine(const std::string& text)
{
    std::string t = text;
    if (!t.empty() && t.back() == '\n')
        t.pop_back();
    size_t p = t.rfind('\n');
    return p == std::string::npos ? t : t.substr(p + 1);
}

TEST(DiagExit, SummaryLineAndStatus)
{
    // The status depends on the worst severity counted: 0 for a clean run, 3 for warnings alone, 5
    // as soon as there is an error. With 2 errors and 1 warning it is therefore 5, while the
    // summary names both counts.
    struct Case {
        int errors;
        int warnings;
        int status;
        const char* summary;
    } cases[] = {
        {0, 0, 0, "Pelmor-I-ENDNOENWR,  End of execution with 0 error and 0 warning"},
        {0, 1, 3, "Pelmor-I-ENDNOEWAR,  End of execution with 1 warning(s)"},
        {0, 4, 3, "Pelmor-I-ENDNOEWAR,  End of execution with 4 warning(s)"},
        {2, 0, 5, "Pelmor-I-ENDERRNWR,  End of execution with 2 error(s)"},
        {2, 1, 5, "Pelmor-I-ENDERRWAR,  End of execution with 2 error(s) and 1 warning(s)"},
    };
    for (const Case& c : cases) {
        diagtest::Child r = runChild([&] {
            catalogues();
            err_init("");
            // The key has no registered text, yet its messages are counted like others, so the
            // loops can reach the wanted totals without depending on a real message.
            for (int i = 0; i < c.errors; ++i)
                err_erreur("NOSUCHKEY", "e");
            for (int i = 0; i < c.warnings; ++i)
                err_avert("NOSUCHKEY", "w");
            err_fin();
        });
        ASSERT_TRUE(r.exited);
        EXPECT_EQ(c.status, r.status) << c.summary;
        EXPECT_EQ(c.summary, lastLine(r.err)) << r.err;
        // lastLine removes the final newline, so it is checked here. Empty output yields 0 and
        // fails the comparison, which avoids calling back() on an empty string.
        EXPECT_EQ('\n', r.err.empty() ? 0 : r.err.back());
    }
}

TEST(DiagExit, FrontEndWarningsOnlyEndWithStatus3)
{
    diagtest::Child r = runChild([] {
        catalogues();
        // With this key the text already carries its own code, location and newline. The key
        // itself is not printed, but the severity still counts toward the status.
        ERRfichier(ERR_GRAV_AVERT, "FEADA95", "NOTUSED, [--:0:0] unused\n", "", 0);
        ERRfichier(ERR_GRAV_AVERT, "FEADA95", "NOTUSED, [a.adb:1:1] unused\n", "", 0);
        err_fin();
    });
    EXPECT_EQ(3, r.status);
    EXPECT_EQ("Pelmor-W-NOTUSED, [--:0:0] unused\n"
              "Pelmor-W-NOTUSED, [a.adb:1:1] unused\n"
              "Pelmor-I-ENDNOEWAR,  End of execution with 2 warning(s)\n",
              r.err);
}

TEST(DiagExit, FatalAndInternalStopAtOnce)
{
    // Fatal errors exit with 7 and internal errors with 9, whether raised through the err_
    // functions, the ERR layer or a numeric type (1 for fatal, 0 for internal).
    struct Case {
        const char* name;
        std::function<void()> f;
        int status;
        const char* err;
    } cases[] = {
        {"fatal", [] { err_fatale("CMDFATALE", ""); }, 7, "Pelmor-F-CMDFATALE,  Wrong command line \n"},
        {"fatal through the layer", [] { ERRfatale("FICERROPN", "x.log"); }, 7,
         "Pelmor-F-FICERROPN,  File x.log opening problem\n"},
        {"internal", [] { err_interne("ERRINTFCT", "f"); }, 9,
         "Pelmor-S-ERRINTFCT,  Internal error in the function f\n"},
        {"internal by type 0", [] { ERRfichier(0, "NOSUCHKEY", "z", "", 0); }, 9, "Pelmor-S-NOSUCHKEY,   z\n"},
        {"front-end fatal", [] { ERRfichier(1, "FEADA95", "NOUNIT, [--:0:0] unit X not found\n", "", 0); }, 7,
         "Pelmor-F-NOUNIT, [--:0:0] unit X not found\n"},
    };
    for (const Case& c : cases) {
        diagtest::Child r = runChild([&] {
            catalogues();
            // A warning is counted first so that a summary would have something to report. The
            // exact comparison below then proves that the stop prints only its own line, and that
            // its status replaces the 3 a warning would give.
            err_avert("NOSUCHKEY", "counted but no summary");
            c.f();
        });
        ASSERT_TRUE(r.exited) << c.name;
        EXPECT_EQ(c.status, r.status) << c.name;
        EXPECT_EQ(std::string("Pelmor-W-NOSUCHKEY,   counted but no summary\n") + c.err, r.err) << c.name;
    }
}

TEST(DiagExit, MemoryExhaustionIsInternalError)
{
    // One byte more than the largest possible object, so the allocation has to fail. volatile
    // hides the constant from the compiler, and static storage lets the lambdas below read it
    // without a capture.
    static volatile size_t huge = static_cast<size_t>(PTRDIFF_MAX) + 1;
    struct Case {
        const char* name;
        std::function<void()> f;
    } cases[] = {
        {"malloc", [] { X__malloc(huge); }},
        {"realloc", [] {
             static void* p = X__malloc(16);  // still held when the run ends
             X__realloc(p, huge);
         }},
        {"calloc", [] { X__calloc(huge, 16); }},
        {"calloc product overflow", [] { X__calloc(SIZE_MAX / 2, 4); }},
    };
    for (const Case& c : cases) {
        diagtest::Child r = runChild([&] {
            catalogues();
            c.f();
        });
        ASSERT_TRUE(r.exited) << c.name;
        EXPECT_EQ(9, r.status) << c.name;
        EXPECT_EQ("Pelmor-S-ERRINTFCT,  Internal error in the function memory overflow\n", r.err) << c.name;
    }
}

// Run in a fresh process by BeforeCataloguesArgumentsArePrinted.
TEST(FreshProcess, InternalErrorBeforeCatalogues)
{
    // The call below ends the process, so in an ordinary run it would take the remaining tests
    // with it.
    if (!diagtest::inFreshRun())
        GTEST_SKIP() << "runs only inside its own process";
    err_interne("ERRINTFCT", "memory overflow");
}

TEST(DiagExit, BeforeCataloguesArgumentsArePrinted)
{
    // A separate process is needed because the texts may already be registered in this one. With
    // none registered, the line holds only the key and the arguments.
    diagtest::Child r = diagtest::runFresh("FreshProcess.InternalErrorBeforeCatalogues");
    EXPECT_EQ(9, r.status);
    EXPECT_EQ("Pelmor-S-ERRINTFCT,   memory overflow\n", r.err);
}

// One scenario for the log file. run executes in the child and must end the process itself; the
// parent then compares the status, stderr and what is left on disk. logText is ignored when
// logKept is false.
struct LogCase {
    const char* name;
    std::function<void(const char* log)> run;
    int status;
    bool logKept;
    const char* logText;  // when kept
    const char* errText;
};

TEST(DiagLog, LogFileBehaviour)
{
    const LogCase cases[] = {
        {"clean run removes the log",
         [](const char* log) {
             // Information lines are not counted, so the run stays clean and err_fin deletes the
             // log although a line was written to it.
             err_init(log);
             err_info("NOSUCHKEY", "hello");
             err_fin();
         },
         0, false, "", "Pelmor-I-NOSUCHKEY,   hello\nPelmor-I-ENDNOENWR,  End of execution with 0 error and 0 warning\n"},
        {"a warning keeps the log",
         [](const char* log) {
             err_init(log);
             err_avert("NOSUCHKEY", "w");
             err_fin();
         },
         3, true, "Pelmor-W-NOSUCHKEY,   w\nPelmor-I-ENDNOEWAR,  End of execution with 1 warning(s)\n",
         "Pelmor-W-NOSUCHKEY,   w\nPelmor-I-ENDNOEWAR,  End of execution with 1 warning(s)\n"},
        {"an error keeps the log",
         [](const char* log) {
             err_init(log);
             err_erreur("NOSUCHKEY", "e");
             err_fin();
         },
         5, true, "Pelmor-E-NOSUCHKEY,   e\nPelmor-I-ENDERRNWR,  End of execution with 1 error(s)\n",
         "Pelmor-E-NOSUCHKEY,   e\nPelmor-I-ENDERRNWR,  End of execution with 1 error(s)\n"},
        {"without the remove flag a clean log stays",
         [](const char* log) {
             // The second argument of ERRinit turns the echo to stderr on or off. The argument of
             // ERRexit asks for a clean log to be removed; with 0 the log stays and holds the
             // summary.
             ERRinit(log, 1);
             ERRexit(0);
         },
         0, true, "Pelmor-I-ENDNOENWR,  End of execution with 0 error and 0 warning\n",
         "Pelmor-I-ENDNOENWR,  End of execution with 0 error and 0 warning\n"},
        {"echo off: lines go to the log alone",
         [](const char* log) {
             // With the echo off, even the summary is missing from stderr, while the counters and
             // the exit status work as usual.
             ERRinit(log, 0);
             ERRavert("NOSUCHKEY", QString(), "quiet");
             ERRexit(1);
         },
         3, true, "Pelmor-W-NOSUCHKEY,   quiet\nPelmor-I-ENDNOEWAR,  End of execution with 1 warning(s)\n", ""},
        {"ERRligne writes to the log only, unchanged",
         [](const char* log) {
             // ERRligne and write_err add no prefix and do not treat the text as a format, so %s
             // arrives in the log as it stands. Neither changes the counters: the summary reports
             // only the one warning.
             ERRinit(log, 1);
             ERRligne("100%s raw\n");
             write_err("second\n");
             ERRavert("NOSUCHKEY", QString(), "w");
             ERRexit(1);
         },
         3, true, "100%s raw\nsecond\nPelmor-W-NOSUCHKEY,   w\nPelmor-I-ENDNOEWAR,  End of execution with 1 warning(s)\n",
         "Pelmor-W-NOSUCHKEY,   w\nPelmor-I-ENDNOEWAR,  End of execution with 1 warning(s)\n"},
        {"a fatal error closes the log with its line",
         [](const char* log) {
             // The process stops inside err_fatale, without err_fin, so the line must already be
             // in the log by then.
             err_init(log);
             err_fatale("CMDFATALE", "x");
         },
         7, true, "Pelmor-F-CMDFATALE,  Wrong command line x\n", "Pelmor-F-CMDFATALE,  Wrong command line x\n"},
        {"an empty path opens no log and only sets echo",
         [](const char*) {
             // The path received is not used, so the file keeps the text written before the run,
             // hence "old" as the expected content.
             ERRinit("", 0);
             ERRavert("NOSUCHKEY", QString(), "silent");
             ERRexit(1);
         },
         3, true, "old\n", ""},
    };
    for (const LogCase& c : cases) {
        std::string log = tempPath("diaglog");
        {
            // Earlier content shows whether a run replaces the file: a scenario that opens the log
            // must not leave "old" in it.
            FILE* f = fopen(log.c_str(), "w");
            fputs("old\n", f);
            fclose(f);
        }
        diagtest::Child r = runChild([&] {
            catalogues();
            c.run(log.c_str());
        });
        ASSERT_TRUE(r.exited) << c.name;
        EXPECT_EQ(c.status, r.status) << c.name;
        EXPECT_EQ(c.errText, r.err) << c.name;
        EXPECT_EQ(c.logKept, fileExists(log)) << c.name;
        // A missing file has already been recorded as a failure above, so it is not read.
        if (c.logKept && fileExists(log)) {
            EXPECT_EQ(c.logText, readFile(log)) << c.name;
        }
        unlink(log.c_str());
    }
}

TEST(DiagLog, CleanLogWithNonAsciiNameIsRemoved)
{
    // The name holds multi-byte UTF-8 characters. Removal must use the same encoding as opening,
    // or the file would stay behind. Status 0 also shows that the log was opened, since a failure
    // to open ends with 7.
    std::string log = std::string(VORMELINK_TEST_TMP) + "/journal-\xc3\xa9t\xc3\xa9-\xe2\x82\xac.log";
    unlink(log.c_str());
    diagtest::Child r = runChild([&] {
        catalogues();
        err_init(log.c_str());
        err_fin();
    });
    EXPECT_EQ(0, r.status);
    EXPECT_FALSE(fileExists(log));
    unlink(log.c_str());
}

TEST(DiagLog, UnopenableLogIsFatal)
{
    // The missing directory makes the open fail. The %2 in the name checks that a path put into
    // the message is not scanned again for markers.
    const std::string log = std::string(VORMELINK_TEST_TMP) + "/no-such-dir/x%2.log";
    diagtest::Child r = runChild([&] {
        catalogues();
        err_init(log.c_str());
        err_info("NOSUCHKEY", "not reached");
    });
    EXPECT_EQ(7, r.status);
    // The whole stream is compared, so the missing information line proves that err_init did not
    // return.
    EXPECT_EQ("Pelmor-F-FICERROPN,  File " + log + " opening problem\n", r.err);
}

TEST(DiagLog, CountersSurviveInit)
{
    diagtest::Child r = runChild([] {
        catalogues();
        // The warning comes before err_init and must still be in the total: the summary reports 1
        // and the status is 3.
        err_avert("NOSUCHKEY", "before init");
        err_init("");
        err_fin();
    });
    EXPECT_EQ(3, r.status);
    EXPECT_EQ("Pelmor-I-ENDNOEWAR,  End of execution with 1 warning(s)", lastLine(r.err));
}

}  // namespace
