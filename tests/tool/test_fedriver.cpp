// The tool's front-end error driver: each front-end level through the
// installed driver, as printed and counted by the keyed diagnostics.
#include <gtest/gtest.h>

#include <string>

#include "ficio.h"
#include "i18nerrgest.h"
#include "noeud.h"
#include "systm.h"
#include "tbsymb.h"
#include "utfe_driver.h"

namespace {

// Counts are process-wide: leave them as found for the other tests of this
// program.
class FeDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        errors_ = ERR_nbErreurs;
        warnings_ = ERR_nbAvert;
    }
    // Clearing the driver here as well covers a body that returns before its own reset.
    void TearDown() override
    {
        ERR_nbErreurs = errors_;
        ERR_nbAvert = warnings_;
        FE_set_err_drv(nullptr);
    }
    int errors_ = 0, warnings_ = 0;
};

struct LevelCase {
    t_level_err level;
    const char* line;       // "" when nothing is printed
    // What one call must add to each count, not running totals.
    int errors, warnings;
};

TEST_F(FeDriver, LevelsPrintedAndCounted)
{
    // The warning and error rows each raise their own count by one. FE_Trace and the cast 7 must
    // leave both the output and the counts untouched.
    const LevelCase cases[] = {
        {FE_Information, "Pelmor-I-NOTFOUND, [p.ads:12:5] Entity X not found\n", 0, 0},
        {FE_Warning, "Pelmor-W-NOTFOUND, [p.ads:12:5] Entity X not found\n", 0, 1},
        {FE_Erreur, "Pelmor-E-NOTFOUND, [p.ads:12:5] Entity X not found\n", 1, 0},
        {FE_Trace, "", 0, 0},
        {(t_level_err)7, "", 0, 0},
    };
    FE_set_err_drv(UTFE_errordrv);
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        // Counts run on from row to row, so each call is judged by its difference: when the error
        // row starts, the warning row has already raised w0 by one.
        int e0 = ERRgeterr(), w0 = ERRgetavert();
        testing::internal::CaptureStderr();
        FE_erreur(c.level, NOTFOUND, symbol("p.ads"), 12, 5, "X", (char*)nullptr);
        EXPECT_EQ(c.line, testing::internal::GetCapturedStderr());
        EXPECT_EQ(e0 + c.errors, ERRgeterr());
        EXPECT_EQ(w0 + c.warnings, ERRgetavert());
    }
    FE_set_err_drv(nullptr);
}

TEST_F(FeDriver, PositionsAndTexts)
{
    FE_set_err_drv(UTFE_errordrv);
    // A null file prints as "--". Percent signs in names and texts must come out as written: the
    // %1 in "c%1.adb" is not replaced by "source", nor the %2 in the file name by the second text.
    // The last message has a third place but only two texts, so that place stays as %3.
    struct {
        IDENT* file;
        int line, col;
        fe_t_erreur code;
        const char* a1;
        const char* a2;
        const char* expect;
    } cases[] = {
        {nullptr, 0, 0, PREVDEF, "Y", nullptr, "Pelmor-W-PREVDEF, [--:0:0] previous definition of Y \n"},
        {symbol("a%2b.adb"), 1, 7, ERROPNFIL, "source", "c%1.adb",
         "Pelmor-W-ERROPNFIL, [a%2b.adb:1:7] can't open source file \"c%1.adb\"\n"},
        {nullptr, 3, 4, NOTHANDLED, "N_BLOCK", "noeud",
         "Pelmor-W-NOTHANDLED, [--:3:4] internal case N_BLOCK not handled \"noeud:%3\"\n"},
    };
    for (auto& c : cases) {
        testing::internal::CaptureStderr();
        // In the first row a2 is itself null, so the list of texts ends after "Y".
        FE_erreur(FE_Warning, c.code, c.file, c.line, c.col, c.a1, c.a2, (char*)nullptr);
        EXPECT_EQ(c.expect, testing::internal::GetCapturedStderr());
    }
    // at a node: its file and the line and column of its beginning
    static DSCFIC f = {symbol("q.adb"), nullptr, nullptr, nullptr, nullptr};
    NODE* n = alloc_node(symbol("Z"), 0, &f, 40, 9, 0, 1);
    testing::internal::CaptureStderr();
    FE_erreur_node(FE_Erreur, MULTIDEF, n, "Z", (char*)nullptr);
    EXPECT_EQ("Pelmor-E-MULTIDEF, [q.adb:40:9] entity Z is allready defined in same scope\n",
              testing::internal::GetCapturedStderr());
    FE_set_err_drv(nullptr);
}

TEST_F(FeDriver, FatalEndsWithSeven)
{
    // The fatal level ends the process, so it runs in a child. The pattern is anchored at both
    // ends: the diagnostic must be all that reaches stderr.
    EXPECT_EXIT(
        {
            FE_set_err_drv(UTFE_errordrv);
            FE_erreur(FE_Fatale, UNITNOTFOUND, nullptr, 0, 0, "NOPE", (char*)nullptr);
        },
        ::testing::ExitedWithCode(7), "^Pelmor-F-UNITNOTFOUND, \\[--:0:0\\] unit : NOPE not found in link file\n$");
}

TEST_F(FeDriver, FrontEndWarningsGiveStatusThree)
{
    // ERRexit is given 0, yet one counted warning turns the status into 3. The trace call must
    // print nothing, since the end line has to follow the warning directly.
    EXPECT_EXIT(
        {
            ERR_nbErreurs = ERR_nbAvert = 0;    // counts of this child alone
            FE_set_err_drv(UTFE_errordrv);
            FE_erreur(FE_Warning, NOTCOMPUTE, nullptr, 2, 3, (char*)nullptr);
            FE_erreur(FE_Trace, NOTHANDLED, nullptr, 0, 0, "K", "m", "f", (char*)nullptr);
            ERRexit(0);
        },
        ::testing::ExitedWithCode(3),
        "^Pelmor-W-NOTCOMPUTE, \\[--:2:3\\] Could not compute static value\nPelmor-I-ENDNOEWAR,");
}

} // namespace
