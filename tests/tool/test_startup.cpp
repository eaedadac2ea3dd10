// Start-up of the tool: translation root, banner, user language, the
// tool's catalogue and the end of the run.
#include "support/diag_child.h"

#include "i18n_bibli_msg.h"
#include "i18n_karvex_msg.h"
#include "i18n_modbas_msg.h"
#include "i18nerrgest.h"
#include "i18nutil.h"
#include "karvex.h"
#include "merror.h"
#include "serror.h"
#include "sliste_run.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <sys/stat.h>

using diagtest::Child;
using diagtest::runChild;
using diagtest::runFresh;
using diagtest::runProgram;

namespace {

// Name, version and rights texts come from the build's macros, so a build that changes them needs
// no edit of the expected lines.
const std::string kBanner = std::string("Pelmor-I-STARTEXEC,  ") + VORMELINK_PRODUCT_NAME
                            + " Ada Source Code Parser " + VORMELINK_VERSION_TEXT + "\n";
const std::string kCopyright = std::string("Pelmor-I-COPYRIGHT,  ") + VORMELINK_COPYRIGHT_TEXT + " "
                               + VORMELINK_RIGHTS_TEXT + "\n";
const bool kDefaultTexts = std::string(VORMELINK_RIGHTS_TEXT) == "All rights reserved."
                           && std::string(VORMELINK_COPYRIGHT_TEXT) == "Copyright (c) 2026 the Vormelink authors.";

// Base environment of a run: the sanitizer settings of the caller and
// whatever the case adds.
std::vector<std::string> environment(const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    // A variable the caller has not set is left out, not passed on as empty.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* v = getenv(name))
            env.push_back(std::string(name) + "=" + v);
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The tool gets no argument, so what it prints after the banner lines is left out of the exact
// comparisons.
Child runTool(const std::vector<std::string>& extraEnv)
{
    return runProgram({VORMELINK_BIN}, environment(extraEnv), VORMELINK_TEST_TMP);
}

// Returns the first n lines with their newlines, or the whole text when it has fewer than n
// newlines. For "a\nb\nc" and n = 2, pos goes to 2, then 4, and "a\nb\n" is returned.
std::string firstLines(const std::string& text, int n)
{
    size_t pos = 0;
    for (int i = 0; i < n && pos != std::string::npos; ++i) {
        pos = text.find('\n', pos);
        // Stepping past npos would wrap to 0 and start the search again: "a\nb" with n = 3 would
        // then give "a\n" instead of the whole text.
        if (pos != std::string::npos)
            ++pos;
    }
    return pos == std::string::npos ? text : text.substr(0, pos);
}

const std::string kRoot = std::string("PELMORDIR=") + VORMELINK_ROOT;

TEST(StartupTool, TranslationRootRequired)
{
    // An empty value counts as unset. The message stays English under a French locale too, because
    // the translations are looked for below the root that is missing.
    const std::string msg = "Fatal Error: please setup PELMORDIR environment variable.\n";
    struct Case {
        const char* name;
        std::vector<std::string> env;
    } cases[] = {
        {"unset", {}},
        {"empty", {"PELMORDIR="}},
        {"unset, French locale", {"LANG=fr_FR.UTF-8"}},
    };
    for (const Case& c : cases) {
        Child r = runTool(c.env);
        ASSERT_TRUE(r.exited) << c.name;
        EXPECT_EQ(7, r.status) << c.name;
        // Comparing all of stderr also shows that the tool stops before its banner.
        EXPECT_EQ(msg, r.err) << c.name;
        EXPECT_EQ("", r.out) << c.name;
    }
}

TEST(StartupTool, MissingLocaleDirectoryWarnsAndGoesOn)
{
    // Three ways for lib/locale not to be a directory: the root has no lib, locale is a plain
    // file, or the root itself is absent.
    const std::string base = std::string(VORMELINK_TEST_TMP) + "/startup-roots";
    // The results of mkdir are not checked, as the directories may remain from an earlier run.
    mkdir(base.c_str(), 0755);
    const std::string noLib = base + "/nolib";
    mkdir(noLib.c_str(), 0755);
    const std::string fileLocale = base + "/filelocale";
    mkdir(fileLocale.c_str(), 0755);
    mkdir((fileLocale + "/lib").c_str(), 0755);
    // An empty regular file makes the path exist, so a test for existence alone would not give the
    // warning.
    FILE* f = fopen((fileLocale + "/lib/locale").c_str(), "w");
    ASSERT_NE(nullptr, f);
    fclose(f);

    for (const std::string& root : {noLib, fileLocale, base + "/does-not-exist"}) {
        // A French locale with English lines expected after the warning shows that no translation
        // was loaded.
        Child r = runTool({"PELMORDIR=" + root, "LANG=fr_FR.UTF-8"});
        ASSERT_TRUE(r.exited) << root;
        // The run goes on: the untranslated banner follows the warning.
        EXPECT_EQ("Warning: directory doesn't exist '" + root + "/lib/locale'\n" + kBanner + kCopyright,
                  firstLines(r.err, 3))
            << root;
    }
}

TEST(StartupTool, BannerAndCopyrightSwitch)
{
    struct Case {
        const char* name;
        std::vector<std::string> env;
        bool copyright;
    } cases[] = {
        {"unset", {kRoot}, true},
        {"set to the empty string", {kRoot, "VELKA_SUPPRESS_COPYRIGHT="}, false},
        {"set to a value", {kRoot, "VELKA_SUPPRESS_COPYRIGHT=1"}, false},
    };
    for (const Case& c : cases) {
        Child r = runTool(c.env);
        ASSERT_TRUE(r.exited) << c.name;
        const std::string expected = kBanner + (c.copyright ? kCopyright : std::string());
        EXPECT_EQ(expected, r.err.substr(0, expected.size())) << c.name << "\n" << r.err;
        // With the line suppressed, the prefix compared above is the banner alone, so this search
        // through all of stderr is what proves the line absent.
        EXPECT_EQ(c.copyright, r.err.find("COPYRIGHT") != std::string::npos) << c.name;
        // kRoot must lead to an existing lib/locale, otherwise the directory warning would come
        // before the banner.
        EXPECT_EQ(std::string::npos, r.err.find("Warning: directory")) << c.name;
    }
}

TEST(StartupTool, FrenchLocalePrintsFrenchTexts)
{
    if (!kDefaultTexts)
        GTEST_SKIP() << "banner texts changed by the build; the translation follows the defaults";
    // The text is compared as UTF-8 bytes; \xc3\xa9 is e with an acute accent.
    const std::string french = "Pelmor-I-COPYRIGHT,  Copyright (c) 2026 les auteurs de Vormelink. "
                               "Tous droits r\xc3\xa9serv\xc3\xa9s.\n";
    // LC_ALL takes precedence over LANG, so LC_ALL=C gives English although LANG asks for French.
    struct Case {
        const char* name;
        std::vector<std::string> env;
        bool isFrench;
    } cases[] = {
        {"LANG", {kRoot, "LANG=fr_FR.UTF-8"}, true},
        {"LC_ALL", {kRoot, "LC_ALL=fr_FR.UTF-8"}, true},
        {"LC_ALL wins over LANG", {kRoot, "LANG=fr_FR.UTF-8", "LC_ALL=C"}, false},
        {"English", {kRoot, "LANG=en_GB.UTF-8"}, false},
        {"no locale", {kRoot}, false},
    };
    for (const Case& c : cases) {
        Child r = runTool(c.env);
        ASSERT_TRUE(r.exited) << c.name;
        EXPECT_EQ(kBanner + (c.isFrench ? french : kCopyright), firstLines(r.err, 2)) << c.name;
    }
}

// ---- The start-up functions, each in a process of its own. ----

// The tool's start-up up to the banner, as the entry runs it.
void startUp(QCoreApplication* app)
{
    // The catalogues take their texts through the installed translators, so these must be loaded
    // before the three Init calls; loaded later, they would leave the registered texts in English.
    loadTranslators(app, QStringList{"squelet_", "koprident_", "modbas_", "bibli_", "cab_"});
    i18nSqueletMsgInit();
    i18nModbasMsgInit();
    i18nBibliMsgInit();
}

// The order of the members matters. QCoreApplication keeps references to argc and argv, so both
// must be initialised before app and outlive it; members are destroyed in reverse order, which
// takes app down first.
struct App {
    int argc = 1;
    char name[8] = "tool";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

// Warnings and errors counted as the environment variable DIAG_COUNTS
// says ("<errors>,<warnings>"), then the end of the run.
TEST(FreshProcess, StartUpAndEnd)
{
    // message_fin ends the process with the status of the run, which would cut short an ordinary
    // run of the whole test program. The test therefore does its work only when
    // EndOfRunInEachLanguage starts it.
    if (!diagtest::inFreshRun())
        GTEST_SKIP() << "runs only inside its own process";
    App a;
    startUp(&a.app);
    setenv("VELKA_SUPPRESS_COPYRIGHT", "", 1);
    message_depart(KARVEX_TITRE);
    int errors = 0, warnings = 0;
    // The parent test has to set DIAG_COUNTS. "0,2" gives no error and two warnings.
    sscanf(getenv("DIAG_COUNTS"), "%d,%d", &errors, &warnings);
    // What the messages say does not matter here; each call is made to raise one count by one.
    for (int i = 0; i < errors; ++i)
        ERRfichier(ERR_GRAV_ERREUR, "FEADA95", "BADTYPE, [p.adb:1:1] x\n", "", 0);
    for (int i = 0; i < warnings; ++i)
        ERRfichier(ERR_GRAV_AVERT, "FEADA95", "NOTUSED, [p.adb:2:1] y\n", "", 0);
    message_fin();
}

TEST(StartupFunctions, EndOfRunInEachLanguage)
{
    // Any error gives status 5, warnings alone give 3, and neither gives 0. The key of the summary
    // also depends on which counts are above zero. Some French literals are split after \xa9
    // because the next letter, as the c of "cution", is a hexadecimal digit and would be read as
    // part of the escape.
    struct Case {
        const char* lang;
        const char* counts;
        int status;
        const char* summary;
    } cases[] = {
        {"C", "0,0", 0, "Pelmor-I-ENDNOENWR,  End of execution with 0 error and 0 warning\n"},
        {"C", "0,2", 3, "Pelmor-I-ENDNOEWAR,  End of execution with 2 warning(s)\n"},
        {"C", "1,0", 5, "Pelmor-I-ENDERRNWR,  End of execution with 1 error(s)\n"},
        {"C", "3,1", 5, "Pelmor-I-ENDERRWAR,  End of execution with 3 error(s) and 1 warning(s)\n"},
        {"fr_FR.UTF-8", "0,0", 0,
         "Pelmor-I-ENDNOENWR,  Fin d'ex\xc3\xa9" "cution avec 0 erreur et 0 avertissement\n"},
        {"fr_FR.UTF-8", "0,1", 3, "Pelmor-I-ENDNOEWAR,  Fin d'ex\xc3\xa9" "cution avec 1 avertissement(s)\n"},
        {"fr_FR.UTF-8", "2,0", 5, "Pelmor-I-ENDERRNWR,  Fin d'ex\xc3\xa9" "cution avec 2 erreur(s)\n"},
        {"fr_FR.UTF-8", "2,2", 5,
         "Pelmor-I-ENDERRWAR,  Fin d'ex\xc3\xa9" "cution avec 2 erreur(s) et 2 avertissement(s)\n"},
    };
    for (const Case& c : cases) {
        // LC_ALL and LC_MESSAGES are named without a value. If set, either would take precedence
        // over LANG, and the case's language must come from LANG alone.
        Child r = runFresh("FreshProcess.StartUpAndEnd",
                           {kRoot, std::string("LANG=") + c.lang, "LC_ALL", "LC_MESSAGES",
                            std::string("DIAG_COUNTS=") + c.counts});
        ASSERT_TRUE(r.exited) << c.lang << " " << c.counts;
        EXPECT_EQ(c.status, r.status) << c.lang << " " << c.counts << "\n" << r.out;
        // For an output shorter than the summary, the subtraction below would wrap and substr
        // would throw, so the length is checked first.
        ASSERT_GE(r.err.size(), strlen(c.summary));
        // The summary has to be the very end of stderr, with nothing printed after it.
        EXPECT_EQ(c.summary, r.err.substr(r.err.size() - strlen(c.summary))) << r.err;
        EXPECT_EQ(kBanner, firstLines(r.err, 1));
    }
}

// Texts in force after the start-up order tool, base modules, library.
TEST(FreshProcess, CatalogueOrder)
{
    if (!diagtest::inFreshRun())
        GTEST_SKIP() << "runs only inside its own process";
    App a;
    startUp(&a.app);
    // With LANG unset the string is null and the English column is used.
    const bool french = QString::fromLatin1(getenv("LANG")).startsWith("fr");
    struct Case {
        const char* key;
        const char* english;
        const char* french;
    } cases[] = {
        {"INCLTYPER", "%1%2 is not a directory ", "%1%2 n'est pas un r\xc3\xa9pertoire "},
        {"FICINCINC", "%1The file %2 cannot be found", "%1Le fichier %2 est introuvable"},
        {"DEBORCASE", "%1CASE overflow in the module %2", "%1D\xc3\xa9" "bordement de CASE dans le module %2"},
        {"CMDERREUR", "%1Bad command: %2", "%1Commande incorrecte : %2"},
        {"NOMESSDEF", "Undefined message for code number %1", "Message non d\xc3\xa9" "fini pour le code num\xc3\xa9ro %1"},
        {"ASYNTAXER", "%1syntax error %2", "%1erreur de syntaxe %2"},
        {"UNINOTFUN", "%1unknown unit %2 ", "%1unit\xc3\xa9 inconnue %2 "},
        {"STARTEXEC", "%1%2", "%1%2"},
        {"USAGE_CMD", "%1 %2 ", "%1 %2 "},
        {"COPYRIGHT", "%1%2", "%1%2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(french ? c.french : c.english, ERR_messages.value(c.key).toStdString()) << c.key;
    // Registering the tool's catalogue again changes nothing.
    i18nSqueletMsgInit();
    // Same key and same text as in the table above, now after the second registration.
    EXPECT_EQ(french ? "%1Le fichier %2 est introuvable" : "%1The file %2 cannot be found",
              ERR_messages.value("FICINCINC").toStdString());
    // The internal memory failure in the user's language.
    fprintf(stderr, "%s", qPrintable(ERRformate("ERRINTFCT", 'S', QString(),
                                                QCoreApplication::translate("Error Parameter", "memory overflow",
                                                                            "Used as a parameter for 'ERRINTFCT' error message"))));
}

// The table of texts is checked inside the child; this side sees its exit status and its stderr.
TEST(StartupFunctions, CatalogueOrderAndTranslation)
{
    struct Case {
        const char* lang;
        const char* memoryLine;
    } cases[] = {
        {"C", "Pelmor-S-ERRINTFCT,  Internal error in the function memory overflow\n"},
        {"fr_FR.UTF-8", "Pelmor-S-ERRINTFCT,  Erreur interne dans la fonction d\xc3\xa9passement de m\xc3\xa9moire\n"},
    };
    for (const Case& c : cases) {
        Child r = runFresh("FreshProcess.CatalogueOrder", {kRoot, std::string("LANG=") + c.lang, "LC_ALL"});
        // A failed expectation in the child makes its test program end with a nonzero status, and
        // r.out then shows which one.
        EXPECT_EQ(0, r.status) << c.lang << "\n" << r.out;
        // The child prints no banner, so the formatted memory line must be its whole stderr.
        EXPECT_EQ(c.memoryLine, r.err) << c.lang;
    }
}

// The tool's catalogue alone, seen through a translator that echoes the
// context and comment of every request.
class EchoTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded reports itself empty, while this one has an answer for
    // every request.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* comment, int n) const override
    {
        (void)source;
        (void)n;
        // A context "Error (squelet)" with the comment "Error code is "OPNOTFUND"" comes back as
        // the two joined by a bar. Every request gets such an answer, so a text that is stored
        // without the bar was never sent for translation.
        return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(comment ? comment : "");
    }
};

TEST(FreshProcess, ToolCatalogueAlone)
{
    // The count of entries below holds only in a process where no other catalogue has been
    // registered.
    if (!diagtest::inFreshRun())
        GTEST_SKIP() << "runs only inside its own process";
    App a;
    EchoTranslator tr;
    // Installed before the registration, which is when the texts are requested.
    QCoreApplication::installTranslator(&tr);
    i18nSqueletMsgInit();
    // Adding a message to the tool's catalogue or removing one changes this number.
    EXPECT_EQ(34, ERR_messages.size());
    // The echoed context shows the group each message is filed under. INCLTYPER, STARTEXEC and
    // USAGE_CMD keep their plain text, so they are registered without translation.
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"ERRINTERN", "Internal Error (squelet)|Error code is \"ERRINTERN\""},
        {"DEBORCASE", "Internal Error (squelet)|Error code is \"DEBORCASE\""},
        {"CMDERREUR", "Fatal Error (squelet)|Error code is \"CMDERREUR\""},
        {"IMPRESFIC", "Fatal Error (squelet)|Error code is \"IMError (squelet)SFIC\""},
        {"SPENOTFUN", "Fatal Error (squelet)|Error code is \"SPENOTFUN\""},
        {"OPNOTFUND", "Error (squelet)|Error code is \"OPNOTFUND\""},
        {"ASYNTAXER", "Warnings (squelet)|Error code is \"ASYNTAXER\""},
        {"NOGENERAT", "Informations (squelet)|Error code is \"NOGENERAT\""},
        {"INCLTYPER", "%1%2 is not a directory "},
        {"STARTEXEC", "%1%2"},
        {"USAGE_CMD", "%1 %2 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, ERR_messages.value(c.key).toStdString()) << c.key;
    // Taken out while both the application and the translator still exist.
    QCoreApplication::removeTranslator(&tr);
}

TEST(StartupFunctions, ToolCatalogueEntries)
{
    // No PELMORDIR is passed: the child loads no translation files, its own translator answers
    // instead.
    Child r = runFresh("FreshProcess.ToolCatalogueAlone", {"LANG=C", "LC_ALL"});
    EXPECT_EQ(0, r.status) << r.out;
}

TEST(StartupFunctions, UserLanguage)
{
    // The value is matched without regard to case and as a whole: "fr" is found, "fr_FR" is not.
    // An unknown, empty or unset value falls back to 2 with found at 0, and name then holds the
    // value in capitals. For a known value name is emptied.
    struct Case {
        const char* value;  // null: unset
        int langue;
        int found;
        const char* name;
    } cases[] = {
        {"FR", 0, 1, ""}, {"fr", 0, 1, ""}, {"Fa", 1, 1, ""}, {"gb", 2, 1, ""}, {"GB", 2, 1, ""},
        {"xx", 2, 0, "XX"}, {"fr_FR", 2, 0, "FR_FR"}, {"", 2, 0, ""}, {nullptr, 2, 0, ""},
        {"\xc3\xa9t\xc3\xa9", 2, 0, "\xc3\xa9T\xc3\xa9"},  // ASCII letters only
    };
    for (const Case& c : cases) {
        if (c.value)
            setenv("VELKALAN", c.value, 1);
        else
            unsetenv("VELKALAN");
        // The 7, the -1 and the "junk" are results no row expects, so an output the function
        // leaves unwritten makes the row fail.
        vg_langue_utilisateur = 7;
        int found = -1;
        char name[64] = "junk";
        recupere_langue_utilisateur(&found, name, sizeof name);
        EXPECT_EQ(c.langue, vg_langue_utilisateur) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(c.found, found) << (c.value ? c.value : "(unset)");
        EXPECT_STREQ(c.name, name) << (c.value ? c.value : "(unset)");
    }
    // A value longer than the buffer is cut to fit.
    setenv("VELKALAN", std::string(10000, 'q').c_str(), 1);
    // The buffer has 8 bytes but the function is told 5. Four letters and the terminating NUL fill
    // indexes 0 to 4, and the '#' at index 5 shows that nothing was written past the given size.
    char small[8];
    memset(small, '#', sizeof small);
    int found = -1;
    recupere_langue_utilisateur(&found, small, 5);
    EXPECT_EQ(0, found);
    EXPECT_STREQ("QQQQ", small);
    EXPECT_EQ('#', small[5]);
    // The environment is shared by the whole process, so the long value must not stay behind for
    // later tests.
    unsetenv("VELKALAN");
}

TEST(StartupFunctions, ToolErrorEntries)
{
    struct Case {
        const char* name;
        std::function<void()> f;
        int status;  // 100: returned
        const char* err;
    } cases[] = {
        {"syntax error is fatal", [] { met_err_fatale("ASYNTAXER", "unit not found"); }, 7,
         "Pelmor-F-ASYNTAXER,  syntax error unit not found\n"},
        {"internal", [] { met_err_interne("ERRINTFCT", "f"); }, 9, "Pelmor-S-ERRINTFCT,  Internal error in the function f\n"},
        {"information", [] { met_err_info("FINEXECUT", "x"); }, 100, "Pelmor-I-FINEXECUT,  completed x\n"},
        {"warning then end", [] {
             met_err_avert("NOTSUPPORTED", "G");
             met_err_fin();
         },
         3, "Pelmor-W-NOTSUPPORTED,  Command G isn't supported yet\nPelmor-I-ENDNOEWAR,  End of execution with 1 warning(s)\n"},
        {"class parameter warning", [] {
             warn_class_parameter();
             met_err_fin();
         },
         3, "Pelmor-W-USAGE_CMD,   class parameter : must be set manually \n"
            "Pelmor-I-ENDNOEWAR,  End of execution with 1 warning(s)\n"},
        {"error then end", [] {
             met_err_erreur("NOSUCHKEY", "e");
             met_err_fin();
         },
         5, "Pelmor-E-NOSUCHKEY,   e\nPelmor-I-ENDERRNWR,  End of execution with 1 error(s)\n"},
        {"located entry, severity 0", [] { gerer_erreurs_analyseur(0, "ERRINTFCT", "x", "f.adb", 3); }, 9, ""},
        {"located entry, fatal", [] { gerer_erreurs_analyseur(1, "FINEXECUT", "x", "f.adb", 3); }, 7,
         "Pelmor-F-FINEXECUT,  [f.adb:3] completed x\n"},
        {"located entry, error", [] { gerer_erreurs_analyseur(2, "FINEXECUT", "x", "f.adb", 3); }, 100,
         "Pelmor-E-FINEXECUT,  [f.adb:3] completed x\n"},
        {"located entry, warning without file", [] { gerer_erreurs_analyseur(3, "FINEXECUT", "x", "", 4); }, 100,
         "Pelmor-W-FINEXECUT,  [4] completed x\n"},
        {"located entry, information", [] { gerer_erreurs_analyseur(4, "FINEXECUT", "x", nullptr, 0); }, 100,
         "Pelmor-I-FINEXECUT,  completed x\n"},
        {"located entry, other severity", [] { gerer_erreurs_analyseur(9, "FINEXECUT", "x", "f.adb", 3); }, 100, ""},
    };
    for (const Case& c : cases) {
        // Each case gets its own child, since several end the process and the counts must start
        // afresh. The catalogues are registered inside it with no translator, so the texts are the
        // English ones.
        Child r = runChild([&] {
            i18nSqueletMsgInit();
            i18nModbasMsgInit();
            i18nBibliMsgInit();
            c.f();
        });
        ASSERT_TRUE(r.exited) << c.name;
        EXPECT_EQ(c.status, r.status) << c.name;
        // All of stderr is compared, so a stray second message fails the case too.
        EXPECT_EQ(c.err, r.err) << c.name;
    }
}

}  // namespace
