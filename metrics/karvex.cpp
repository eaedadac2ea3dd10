/*
 * Runs the metrics tool from start to end: Qt and the message catalogues come first, then the user
 * language, the banner, the command line, the generation and the closing summary. The steps share
 * data through globals, so their order matters. Decoding the command line fills the two link-file
 * names that initialiser_analyseur then passes to the front end, and the banner needs its messages
 * registered before it is printed.
 */
#include "karvex.h"

#include "i18n_bibli_msg.h"
#include "i18n_karvex_msg.h"
#include "i18n_modbas_msg.h"
#include "i18nutil.h"
#include "mancmd.h"
#include "merror.h"
#include "mstrin.h"
#include "serror.h"
#include "sliste_run.h"
#include "fe95main.h"
#include "utfe_driver.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <vector>

int vg_langue_utilisateur = 2;

namespace {

struct Langue {
    const char* nom;
    const char* nom2;
    int valeur;
};

const Langue kLangues[] = {
    {"FR", "FR", 0},
    {"FA", "FA", 1},
    {"GB", "GB", 2},
};

}  // namespace

void recupere_langue_utilisateur(int* found, char* name, size_t nameSize)
{
    *found = 1;
    if (name != nullptr && nameSize > 0)
        name[0] = '\0';
    const char* env = getenv("VELKALAN");
    std::vector<char> valeur;
    if (env != nullptr) {
        // A writable copy with its terminator: upper_str changes the text in place, and the
        // environment's own string must stay as it is.
        valeur.assign(env, env + strlen(env) + 1);
        upper_str(valeur.data());
        for (const Langue& l : kLangues) {
            // The whole value must match: "gb" becomes "GB" and gives 2, while "GBR" or an empty
            // value counts as unknown.
            if (strcmp(valeur.data(), l.nom) == 0) {
                vg_langue_utilisateur = l.valeur;
                return;
            }
        }
    }
    vg_langue_utilisateur = 2;
    *found = 0;
    if (env != nullptr && name != nullptr && nameSize > 0) {
        size_t n = strlen(valeur.data());
        // Leaves room for the terminator: with nameSize 4, "ITALIAN" gives n = 3 and name receives
        // "ITA".
        if (n >= nameSize)
            n = nameSize - 1;
        memcpy(name, valeur.data(), n);
        name[n] = '\0';
    }
}

void message_depart(const QString& title)
{
    err_init("");
    const QString produit = QCoreApplication::translate("KOPRIdent", VORMELINK_PRODUCT_NAME);
    const QString version = QCoreApplication::translate("KOPRIdent", VORMELINK_VERSION_TEXT);
    met_err_info("STARTEXEC", produit + QLatin1Char(' ') + title + QLatin1Char(' ') + version);
    if (getenv("VELKA_SUPPRESS_COPYRIGHT") == nullptr) {
        const QString copyright = QCoreApplication::translate("KOPRIdent", VORMELINK_COPYRIGHT_TEXT);
        const QString droits = QCoreApplication::translate("KOPRIdent", VORMELINK_RIGHTS_TEXT);
        met_err_info("COPYRIGHT", copyright + QLatin1Char(' ') + droits);
    }
}

void message_fin()
{
    err_fin();
}

void initialiser_analyseur()
{
    FE_init(0, 0);
    fe_statement_tops_only = true;   // the metric walk
    FE_link(vg_fichier_adalien, NAT_LINK);
    FE_link(vg_fichier_standard, NAT_LINK);
}

int preparer_generation()
{
    initialiser_analyseur();
    return 1;
}

int karvex_main(int argc, char** argv)
{
    // Qt may take arguments it knows out of its copy; the decoder sees argv
    // unchanged.
    static int qt_argc = argc;
    // Static, as Qt needs argc and argv for as long as the application object lives. The extra
    // element copies the null pointer that ends argv.
    static std::vector<char*> qt_argv(argv, argv + argc + 1);
    QCoreApplication app(qt_argc, qt_argv.data());

    loadTranslators(&app, QStringList{QStringLiteral("squelet_"), QStringLiteral("koprident_"),
                                      QStringLiteral("modbas_"), QStringLiteral("bibli_"),
                                      QStringLiteral("cab_")});

    i18nSqueletMsgInit();
    i18nModbasMsgInit();
    i18nBibliMsgInit();

    int langue_trouvee = 0;
    static char langue_inconnue[8192];
    recupere_langue_utilisateur(&langue_trouvee, langue_inconnue, sizeof langue_inconnue);

    // step: install the front-end error driver
    FE_set_err_drv(UTFE_errordrv);

    message_depart(QStringLiteral(KARVEX_TITRE));

    // step: decode the command line
    analyser_ligne_cmd(argc, argv, nullptr);
    preparer_generation();
    lancer_generation();
    terminer_generation(nullptr);
    FE_finalize();

    // Never returns, which is why no return value follows.
    message_fin();
}
