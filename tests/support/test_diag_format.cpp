// Diagnostic line shapes, argument substitution, location prefixes and
// counters, checked in-process.
#include "diag_child.h"

#include "i18n_bibli_msg.h"
#include "i18n_modbas_msg.h"
#include "i18nerrgest.h"
#include "i18nutil.h"
#include "merror.h"

#include <gtest/gtest.h>
#include <cstring>

using diagtest::captureStderr;

namespace {

// Registers the texts once for the suite. The current file and line are global and err_info prints
// them as a prefix, so they are cleared after each test; otherwise one test's location would
// appear in the next one's lines.
class DiagFormat : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        i18nModbasMsgInit();
        i18nBibliMsgInit();
        // These texts cover a marker used without its predecessor, no marker at all, and printf
        // conversions mixed with markers.
        ERRajouteMessage("TSTONLY2", "only %2 here");
        ERRajouteMessage("TSTNOMARK", "no markers");
        ERRajouteMessage("TSTPRINTF", "%1: 100%s %d %2");
    }
    void TearDown() override
    {
        ecr_fic_courant("");
        ecr_ligne_courante(0);
    }
};

struct LineCase {
    const char* name;
    const char* key;
    QString a1;
    QString a2;
    const char* expected;
};

TEST_F(DiagFormat, InformationLineShapes)
{
    // A registered text follows the key after a comma and two spaces. A missing key prints both
    // arguments joined by a space, which is why an empty first argument leaves three spaces. The
    // pass-through key prints a1 and a2 directly after the severity, with no key, separator or
    // added newline.
    const LineCase cases[] = {
        {"catalogue text, empty arguments", "CMDFATALE", "", "", "Pelmor-I-CMDFATALE,  Wrong command line \n"},
        {"argument in %2", "ERRINTFCT", QString(), "memory overflow",
         "Pelmor-I-ERRINTFCT,  Internal error in the function memory overflow\n"},
        {"missing key prints its arguments", "NOSUCHKEY", QString(), "abc", "Pelmor-I-NOSUCHKEY,   abc\n"},
        {"missing key, both arguments", "NOSUCHKEY", "a%2", "b", "Pelmor-I-NOSUCHKEY,  a%2 b\n"},
        {"pass-through key keeps the caller's text", "FEADA95", QString(),
         "UNATTRARG, [a.adb:3:4] bad attribute\n", "Pelmor-I-UNATTRARG, [a.adb:3:4] bad attribute\n"},
        {"pass-through adds no newline", "FEADA95", QString(), "x", "Pelmor-I-x"},
        {"pass-through with %1 in its text", "FEADA95", "%2", "%1", "Pelmor-I-%2%1"},
        {"first argument holding %2 stays literal", "ERRINTFCT", "[a%2.adb:1] ", "arg",
         "Pelmor-I-ERRINTFCT,  [a%2.adb:1] Internal error in the function arg\n"},
        {"second argument holding %1 stays literal", "ERRINTFCT", "", "x%1y%2z",
         "Pelmor-I-ERRINTFCT,  Internal error in the function x%1y%2z\n"},
        {"text with %2 only receives a2", "TSTONLY2", "A", "B", "Pelmor-I-TSTONLY2,  only B here\n"},
        {"text without markers receives neither", "TSTNOMARK", "A", "B", "Pelmor-I-TSTNOMARK,  no markers\n"},
        {"printf conversions are printed as they are", "TSTPRINTF", "", "%n", "Pelmor-I-TSTPRINTF,  : 100%s %d %n\n"},
        {"clean summary with null arguments", "ENDNOENWR", QString(), QString(),
         "Pelmor-I-ENDNOENWR,  End of execution with 0 error and 0 warning\n"},
        {"log-file failure text", "FICERROPN", "a%1b.log", QString(),
         "Pelmor-I-FICERROPN,  File a%1b.log opening problem\n"},
    };
    for (const LineCase& c : cases) {
        // The same expected text checks what ERRinfo prints and what ERRformate returns, so the
        // two cannot drift apart.
        std::string err = captureStderr([&] { ERRinfo(c.key, c.a1, c.a2); });
        EXPECT_EQ(c.expected, err) << c.name;
        EXPECT_EQ(std::string(c.expected), ERRformate(c.key, 'I', c.a1, c.a2).toStdString()) << c.name;
    }
}

TEST_F(DiagFormat, SeveritiesLettersAndCounters)
{
    // Types 5, -1 and 100 are outside the known severities and must neither print nor count. The
    // fatal and internal types are left out because they would end the test process.
    struct Case {
        int type;
        const char* expected;  // "" when nothing is printed
        int dErr;
        int dWarn;
    } cases[] = {
        {ERR_GRAV_ERREUR, "Pelmor-E-NOSUCHKEY,   x\n", 1, 0},
        {ERR_GRAV_AVERT, "Pelmor-W-NOSUCHKEY,   x\n", 0, 1},
        {ERR_GRAV_INFO, "Pelmor-I-NOSUCHKEY,   x\n", 0, 0},
        {5, "", 0, 0},
        {-1, "", 0, 0},
        {100, "", 0, 0},
    };
    for (const Case& c : cases) {
        // The counters belong to the process and keep the totals of earlier tests, so only the
        // differences are compared.
        int e0 = ERRgeterr(), w0 = ERRgetavert();
        std::string err = captureStderr([&] { ERRfichier(c.type, "NOSUCHKEY", "x", "", 0); });
        EXPECT_EQ(c.expected, err) << "type " << c.type;
        EXPECT_EQ(e0 + c.dErr, ERRgeterr()) << "type " << c.type;
        EXPECT_EQ(w0 + c.dWarn, ERRgetavert()) << "type " << c.type;
    }
    int e0 = err_nb_erreur();
    captureStderr([] { err_erreur("NOSUCHKEY", "y"); });
    EXPECT_EQ(e0 + 1, err_nb_erreur());
}

TEST_F(DiagFormat, FrontEndPassThroughIsCounted)
{
    // Replacing the key by the caller's own text must not bypass the counting: one warning and one
    // error are expected.
    int w0 = ERRgetavert(), e0 = ERRgeterr();
    std::string err = captureStderr([] {
        ERRfichier(ERR_GRAV_AVERT, "FEADA95", "NOTUSED, [--:0:0] text\n", "", 0);
        ERRfichier(ERR_GRAV_ERREUR, "FEADA95", "BADTYPE, [p.adb:2:5] text\n", "", 0);
    });
    EXPECT_EQ("Pelmor-W-NOTUSED, [--:0:0] text\nPelmor-E-BADTYPE, [p.adb:2:5] text\n", err);
    EXPECT_EQ(w0 + 1, ERRgetavert());
    EXPECT_EQ(e0 + 1, ERRgeterr());
}

TEST_F(DiagFormat, LocationPrefixes)
{
    struct Case {
        const char* file;
        int line;
        const char* expected;
    } cases[] = {
        {"f.adb", 12, "Pelmor-I-FICINCINC,  [f.adb:12] The file x cannot be found\n"},
        {"f.adb", 0, "Pelmor-I-FICINCINC,  [f.adb:0] The file x cannot be found\n"},
        {"", 7, "Pelmor-I-FICINCINC,  [7] The file x cannot be found\n"},
        {nullptr, -3, "Pelmor-I-FICINCINC,  [-3] The file x cannot be found\n"},
        {nullptr, 0, "Pelmor-I-FICINCINC,  The file x cannot be found\n"},
        {"d%2/f.adb", 1, "Pelmor-I-FICINCINC,  [d%2/f.adb:1] The file x cannot be found\n"},
    };
    for (const Case& c : cases) {
        std::string err = captureStderr([&] { ERRfichier(ERR_GRAV_INFO, "FICINCINC", "x", c.file, c.line); });
        EXPECT_EQ(c.expected, err) << (c.file ? c.file : "(null)") << " " << c.line;
    }
    // The facade passes its current file and line.
    ecr_fic_courant("g.adb");
    ecr_ligne_courante(3);
    EXPECT_EQ(3, lec_ligne_courante());
    EXPECT_EQ("Pelmor-I-FICINCINC,  [g.adb:3] The file x cannot be found\n",
              captureStderr([] { err_info("FICINCINC", "x"); }));
}

TEST_F(DiagFormat, NoQtArgumentWarningEver)
{
    // Texts and arguments full of markers: nothing but the lines themselves.
    std::string err = captureStderr([] {
        ERRinfo("TSTNOMARK", "%1%2%3", "%2%1");
        ERRinfo("NOSUCHKEY", "%1", "%2");
        ERRinfo("ENDNOENWR", "%2", "%1");
        ERRfichier(ERR_GRAV_INFO, "ERRINTFCT", "%1%2%99", "%1.adb", 0);
    });
    // QString::arg writes this warning to stderr when a string has no marker left to replace, so
    // its absence shows that surplus arguments are dropped quietly.
    EXPECT_EQ(std::string::npos, err.find("Argument missing")) << err;
    EXPECT_NE(std::string::npos, err.find("Internal error in the function %1%2%99")) << err;
    EXPECT_NE(std::string::npos, err.find("[%1.adb:0] ")) << err;
}

TEST_F(DiagFormat, CurrentFileIsBounded)
{
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // The limit is 999 bytes, not characters. With 998 letters, the two-byte character would end
    // at byte 1,000 and be split, so both its bytes go. With 997 letters it ends at byte 999 and
    // fits, and only the z is lost.
    const std::string a998(998, 'a');
    const std::string a999(999, 'a');
    const Case cases[] = {
        {"short name", "x.adb", "x.adb"},
        {"999 characters fit", a999, a999},
        {"1,000 characters are cut to 999", a999 + "b", a999},
        {"very long name", std::string(5000, 'c'), std::string(999, 'c')},
        {"a cut UTF-8 sequence is dropped whole", a998 + "\xc3\xa9", a998},
        {"a whole UTF-8 sequence is kept", std::string(997, 'a') + "\xc3\xa9" + "z", std::string(997, 'a') + "\xc3\xa9"},
    };
    for (const Case& c : cases) {
        ecr_fic_courant(c.in.c_str());
        // The 16 extra bytes and the '#' filling reveal any write after the terminator:
        // lec_fic_courant may copy the name and its terminator but must not pad the rest.
        char buf[ERR_FIC_COURANT_TAILLE + 16];
        memset(buf, '#', sizeof buf);
        lec_fic_courant(buf);
        EXPECT_EQ(c.out, std::string(buf)) << c.name;
        for (size_t i = strlen(buf) + 1; i < sizeof buf; ++i)
            ASSERT_EQ('#', buf[i]) << c.name << " wrote past the name at " << i;
    }
    // A null name clears the current file, just as an empty one does.
    ecr_fic_courant(nullptr);
    char buf[ERR_FIC_COURANT_TAILLE];
    lec_fic_courant(buf);
    EXPECT_STREQ("", buf);
}

TEST_F(DiagFormat, LogOnlyFunctionsWriteNothingWithoutLog)
{
    // The test means something only while no log is open, so it stops here if an earlier one left
    // a log behind.
    ASSERT_FALSE(ERR_logOpen);
    EXPECT_EQ("", captureStderr([] {
                  ERRligne("text\n");
                  write_err("more\n");
                  ERRnomfic(1, "a", "b", "c", "d");
                  err_init_lang(0, "FR");
              }));
}

TEST(I18nArgs, SubstitutesInOnePass)
{
    // Inserted text is not scanned again: %1 replaced by "%2" stays "%2". A marker takes up to two
    // digits, so %10 is argument ten and not argument one followed by 0, while %01 is argument
    // one. Markers without an argument, and a lone percent sign, stay as they are.
    struct Case {
        const char* text;
        QStringList args;
        const char* expected;
    } cases[] = {
        {"%1 and %2", {"a", "b"}, "a and b"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        {"%1", {"%2"}, "%2"},
        {"%1 %2", {"%2", "%1"}, "%2 %1"},
        {"%1 %2 %3", {"a", "b"}, "a b %3"},
        {"100% sure %", {"a"}, "100% sure %"},
        {"%10 is ten", {"a"}, "%10 is ten"},
        {"%01 two digits", {"a"}, "a two digits"},
        {"no marker", {"a", "b"}, "no marker"},
        {"%1", {QString()}, ""},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        std::string err;
        QString got;
        // The call runs under capture so that any warning written during substitution makes the
        // test fail.
        err = captureStderr([&] { got = i18nArgs(QString::fromUtf8(c.text), c.args); });
        EXPECT_EQ(c.expected, got.toStdString()) << c.text;
        EXPECT_EQ("", err) << c.text;
    }
}

TEST(LocalPrint, WritesTextUnchanged)
{
    std::string err = captureStderr([] {
        // The doubled backslash puts a backslash and an n in the text, not a newline, so the check
        // covers escapes as well as conversions. A null string prints nothing.
        localPrint(QStringLiteral("100%s %d %n\\n"), stderr);
        localPrint(QString(), stderr);
    });
    EXPECT_EQ("100%s %d %n\\n", err);
}

}  // namespace
