// Message catalogues: contents, run-once registration, translation at
// registration time, plain entries.
#include "diag_child.h"

#include "i18n_bibli_msg.h"
#include "i18n_modbas_msg.h"
#include "i18nerrgest.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

using diagtest::runChild;

namespace {

// Translates every text to "T:" + context + "|" + comment, so the test sees
// what each entry asked for.
class EchoTranslator : public QTranslator {
public:
    // A QTranslator with nothing loaded counts as empty; this one makes its texts in translate, so
    // it says otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* comment, int n) const override
    {
        (void)source;
        (void)n;
        // The comment may be null when an entry has none, and then nothing follows the bar, as in
        // T:Error-modbas| for FICERROPN.
        return QStringLiteral("T:") + QString::fromUtf8(context) + QLatin1Char('|')
               + QString::fromUtf8(comment ? comment : "");
    }
};

TEST(Catalogues, ErrorLibraryTexts)
{
    // The table below mixes keys of both catalogues, so both must be registered. No translator is
    // installed in this process, because the test that installs one skips itself here; the source
    // texts therefore come out unchanged.
    i18nModbasMsgInit();
    i18nBibliMsgInit();
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"NOMESSDEF", "Undefined message for code number %1"},
        {"ENDERRWAR", "End of execution with %1 error(s) and %2 warning(s)"},
        {"ENDNOEWAR", "End of execution with %1%2 warning(s)"},
        {"ENDNOENWR", "End of execution with 0 error and 0 warning%1%2"},
        {"FICERROPN", "File %1 opening problem"},
        {"ENDERRNWR", "End of execution with %1 error(s)"},
        {"EROPFICMD", "Incorrect option in option file: %1"},
        {"COPYRIGHT", "%1%2"},
        {"ERRINTFCT", "%1Internal error in the function %2"},
        {"CMDFATALE", "%1Wrong command line %2"},
        {"STARTEXEC", "%1%2"},
        {"USAGE_CMD", "%1 %2 "},
        {"ERRPROCES", "%1%2"},
        {"ERRPROCEW", "%1%2"},
        {"NOTSUPPORTED", "%1Command %2 isn't supported yet"},
        {"TRFSTRINT", "%1Cannot convert string %2 into an integer value"},
        {"ERRPARENT", "%1Lexical error %2"},
        {"BASEINCON", "%1Unknown base %2"},
        {"TAILLEERR", "%1Bad format of integer size: %2"},
        {"TAILLEDIV", "%1The integer size %2 is not a multiple of 8"},
        {"ELEMLISTE", "%1Uncompleted value list%2"},
        {"INCLTYPER", "%1%2 is not a directory "},
        {"NOLOGIDEF", "%1%2 logical name not defined"},
        {"ERRINTERN", "%1Program shutdown: internal error, contact your software representative %2"},
        {"DEBORCASE", "%1CASE overflow in the module %2"},
        {"CMDERREUR", "%1Bad command: %2"},
        {"IMPECRFIC", "%1Full disk space %2"},
        {"IMPFERFIC", "%1Cannot close the file %2"},
        {"IMPOUVFIC", "%1Cannot open the file %2"},
        {"IMPRESFIC", "%1Cannot rewind the file %2"},
        {"LANGINCON", "%1Unknown language %2"},
        {"FICINCINC", "%1The file %2 cannot be found"},
        {"LANGANDEF", "%1Undefined language %2"},
        {"LANGATINC", "%1Unknown language: %2"},
        {"OPCLASSIMP", "%1The option CLASS is allowed only with C++ language %2"},
        {"OPTCETANA", "%1The option %2 is only allowed with the ANALYSE option and C language"},
        {"OPINCOMPA", "%1The options %2 are incompatible."},
        {"FINEXECUT", "%1completed %2"},
    };
    for (const Case& c : cases) {
        // value() gives an empty string for an unknown key, so presence is checked first to tell a
        // missing entry from a wrong text.
        ASSERT_TRUE(ERR_messages.contains(c.key)) << c.key;
        EXPECT_EQ(c.text, ERR_messages.value(c.key).toStdString()) << c.key;
    }
}

// Run in a fresh process by SharedLibraryHas239EntriesBeginningWithPrefixMarker.
TEST(FreshProcess, SharedLibraryEntries)
{
    // In the ordinary run other tests may already have filled ERR_messages, which would spoil the
    // count.
    if (!diagtest::inFreshRun())
        GTEST_SKIP() << "runs only inside its own process";
    // The count holds only from an empty map, and i18nModbasMsgInit is left out so that its
    // entries are not included.
    ASSERT_TRUE(ERR_messages.isEmpty());
    i18nBibliMsgInit();
    EXPECT_EQ(239, ERR_messages.size());
    EXPECT_EQ(239, i18nBibliMsgCount());
    for (auto it = ERR_messages.constBegin(); it != ERR_messages.constEnd(); ++it) {
        // NOMESSDEF has its %1 at the end, as in "Undefined message for code number %1", so the
        // rule of a leading %1 does not apply to it.
        const bool exempt = it.key() == "NOMESSDEF" || it.key() == "NBVALLIST";
        if (!exempt) {
            EXPECT_TRUE(it.value().startsWith("%1")) << qPrintable(it.key());
        }
        EXPECT_FALSE(it.value().isEmpty()) << qPrintable(it.key());
    }
}

TEST(Catalogues, SharedLibraryHas239EntriesBeginningWithPrefixMarker)
{
    // The string becomes the --gtest_filter of the new process and must match the name of the test
    // above. The child's output is shown if its status is not 0.
    diagtest::Child r = diagtest::runFresh("FreshProcess.SharedLibraryEntries");
    EXPECT_EQ(0, r.status) << r.out;
}

TEST(Catalogues, RegistrationRunsOnce)
{
    i18nModbasMsgInit();
    i18nBibliMsgInit();
    // Adding a key that exists replaces its text. One key of each catalogue is changed, so that a
    // second registration by either would be noticed.
    ERRajouteMessage("FICERROPN", "changed %1");
    ERRajouteMessage("CMDFATALE", "changed too %2");
    // These calls must do nothing; running the registration again would bring the catalogue texts
    // back over the changed ones.
    i18nModbasMsgInit();
    i18nBibliMsgInit();
    EXPECT_EQ("changed %1", ERR_messages.value("FICERROPN").toStdString());
    EXPECT_EQ("changed too %2", ERR_messages.value("CMDFATALE").toStdString());
    // Put the catalogue texts back for the other tests of this process.
    ERRajouteMessage("FICERROPN", "File %1 opening problem");
    ERRajouteMessage("CMDFATALE", "%1Wrong command line %2");
}

// Run in a fresh process by TranslationAtRegistrationAndPlainEntries.
TEST(FreshProcess, TranslatedRegistration)
{
    // Registration happens once per process, so texts already stored untranslated could not be
    // translated here afterwards.
    if (!diagtest::inFreshRun())
        GTEST_SKIP() << "runs only inside its own process";
    // QCoreApplication keeps references to argc and argv, so they are declared first and outlive
    // it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    EchoTranslator tr;
    // The translator has to be in place before the two calls below, because a text is translated
    // when it is registered, not when it is looked up.
    QCoreApplication::installTranslator(&tr);
    i18nModbasMsgInit();
    i18nBibliMsgInit();
    // The expected text shows the context and comment an entry passed for translation: CMDFATALE
    // asks in "Fatal Errors (bibli)" with its own code as the comment. An entry registered without
    // translation keeps its source text, without the T: in front.
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"CMDFATALE", "T:Fatal Errors (bibli)|Error code is \"CMDFATALE\""},
        {"FILNOTANA", "T:Warnings (bibli)|Error code is \"FILNOTANA\""},
        {"ERRINTFCT", "T:Internal Errors (bibli)|Error code is \"ERRINTFCT\""},
        {"NOMESSDEF", "T:Internal Errors (bibli)|Error code is \"NOMESSDEF\""},
        {"FINEXECUT", "T:Informations (bibli)|Error code is \"FINEXECUT\""},
        {"ELEMLISTE", "T:Errors (bibli)|Error code is \"ELEMLISTE\""},
        {"ENDNOENWR", "T:Error-modbas|%1 and %2 are empty string, but must take place in the translation"},
        {"FICERROPN", "T:Error-modbas|"},
        // Plain entries stay untranslated.
        {"COPYRIGHT", "%1%2"},
        {"STARTEXEC", "%1%2"},
        {"ERRPROCES", "%1%2"},
        {"ERRPROCEW", "%1%2"},
        {"USAGE_CMD", "%1 %2 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, ERR_messages.value(c.key).toStdString()) << c.key;
    // Removed while app still exists; tr, declared after app, is destroyed before it.
    QCoreApplication::removeTranslator(&tr);
}

TEST(Catalogues, TranslationAtRegistrationAndPlainEntries)
{
    // A new process gives the child unregistered catalogues and keeps its translated texts out of
    // the map that the other tests here read.
    diagtest::Child r = diagtest::runFresh("FreshProcess.TranslatedRegistration");
    EXPECT_EQ(0, r.status) << r.out;
}

}  // namespace
