/*
 * Builds the tool's message catalogue: a constant table pairs message codes with their texts, and
 * one pass over it hands each pair to ERRajouteMessage. Rows with a translation context go through
 * Qt's translator on the way, so the language is settled at registration and not when a message is
 * shown. A translator loaded afterwards would not change the strings already handed over. A
 * process-wide flag keeps the pass from running twice.
 */
#include "i18n_karvex_msg.h"

#include "i18nerrgest.h"
#include "i18nutil.h"

#include <QCoreApplication>

namespace {

// One catalogue row. The strings after the key are the arguments of QCoreApplication::translate,
// so context and text must match the translation files to the letter; a text that no loaded
// translator knows comes back as it is written here.
struct Entry {
    const char* key;
    const char* context;  // null: plain entry, stored untranslated
    const char* text;
    const char* comment;
};

// Codes are matched by spelling with those given at the calls: message_depart uses STARTEXEC, and
// the metric writer uses IMPOUVFIC and IMPECRFIC. Renaming a key here means changing its callers
// as well.
const Entry kEntries[] = {
    {"ERRINTERN", VK_MSG("Internal Error (squelet)", "%1Program shutdown: internal error, contact your software representative %2", "Error code is \"ERRINTERN\"")},
    {"ERRINTFCT", VK_MSG("Internal Error (squelet)", "%1Internal error in the function %2", "Error code is \"ERRINTFCT\"")},
    {"NOMESSDEF", VK_MSG("Internal Error (squelet)", "Undefined message for code number %1", "Error code is \"NOMESSDEF\"")},
    {"DEBORCASE", VK_MSG("Internal Error (squelet)", "Unhandled switch value : %1", "Error code is \"DEBORCASE\"")},
    {"CMDERREUR", VK_MSG("Fatal Error (squelet)", "%1Bad command %2", "Error code is \"CMDERREUR\"")},
    {"ERRERRNO", VK_MSG("Fatal Error (squelet)", "%1Acces error to file: %2", "Error code is \"ERRERRNO\"")},
    {"IMPFICREN", VK_MSG("Fatal Error (squelet)", "%1Unable to rename the file 'generated_file' in 'generated_file'_bck: %2", "Error code is \"IMPFICREN\"")},
    {"IMPECRFIC", VK_MSG("Fatal Error (squelet)", "%1Full disk space %2", "Error code is \"IMPECRFIC\"")},
    {"IMPFERFIC", VK_MSG("Fatal Error (squelet)", "%1Unable to close the file %2", "Error code is \"IMPFERFIC\"")},
    {"IMPLECFIC", VK_MSG("Fatal Error (squelet)", "%1Unable to read the file %2", "Error code is \"IMPLECFIC\"")},
    {"IMPOUVFIC", VK_MSG("Fatal Error (squelet)", "%1Unable to open the file %2", "Error code is \"IMPOUVFIC\"")},
    {"IMPRESFIC", VK_MSG("Fatal Error (squelet)", "%1Unable to rewind the file %2", "Error code is \"IMError (squelet)SFIC\"")},
    {"LANGINCON", VK_MSG("Fatal Error (squelet)", "%1Unknown language %2", "Error code is \"LANGINCON\"")},
    {"UNINOTFUN", VK_MSG("Fatal Error (squelet)", "%1unknown unit %2 ", "Error code is \"UNINOTFUN\"")},
    {"SPENOTFUN", VK_MSG("Fatal Error (squelet)", "%1specification not found in link file for %2 ", "Error code is \"SPENOTFUN\"")},
    {"ERRUTILIS", VK_MSG("Error (squelet)", "%1User error: %2", "Error code is \"ERRUTILIS\"")},
    {"NOGENUNIT", VK_MSG("Error (squelet)", "%1generic unit not allowed: %2", "Error code is \"NOGENUNIT\"")},
    {"OPNOTFUND", VK_MSG("Error (squelet)", "%1operator not found %2", "Error code is \"OPNOTFUND\"")},
    {"FICINCINC", VK_MSG("Warnings (squelet)", "%1The file %2 can't be founded", "Error code is \"FICINCINC\"")},
    {"INCLTYPER", nullptr, "%1%2 is not a directory ", nullptr},
    {"LANGANDEF", VK_MSG("Warnings (squelet)", "%1Undefined language %2", "Error code is \"LANGANDEF\"")},
    {"LANGATINC", VK_MSG("Warnings (squelet)", "%1Unknown laguage: %2", "Error code is \"LANGATINC\"")},
    {"OPCLASSIMP", VK_MSG("Warnings (squelet)", "%1The option CLASS is allowed only with C++ language %2", "Error code is \"OPCLASSIMP\"")},
    {"OPTCETANA", VK_MSG("Warnings (squelet)", "%1The option %2 is allowed only with the ANALYSE option and C language", "Error code is \"OPTCETANA\"")},
    {"OPTCMDIMP", VK_MSG("Warnings (squelet)", "%1The option %2 is only allowed with C and C++ languages", "Error code is \"OPTCMDIMP\"")},
    {"OPINCOMPA", VK_MSG("Warnings (squelet)", "%1The options %2 are incompatible.", "Error code is \"OPINCOMPA\"")},
    {"WITHMISNG", VK_MSG("Warnings (squelet)", "%1no with clause found for integrated file", "Error code is \"WITHMISNG\"")},
    {"EVINITVAL", VK_MSG("Warnings (squelet)", "%1incomplete init ou expected value for variable: %2", "Error code is \"EVINITVAL\"")},
    {"ASYNTAXER", VK_MSG("Warnings (squelet)", "%1syntax error %2", "Error code is \"ASYNTAXER\"")},
    {"STARTEXEC", nullptr, "%1%2", nullptr},
    {"FICRENAME", VK_MSG("Informations (squelet)", "%1The file 'generated_file' has been renamed in 'generated_file'_bck: %2", "Error code is \"FICRENAME\"")},
    {"FINEXECUT", VK_MSG("Informations (squelet)", "%1completed %2", "Error code is \"FINEXECUT\"")},
    {"NOGENERAT", VK_MSG("Informations (squelet)", "%1tests plan %2 was not generated", "Error code is \"NOGENERAT\"")},
    {"USAGE_CMD", nullptr, "%1 %2 ", nullptr},
};

// Shared by all calls of i18nSqueletMsgInit and never reset, so the catalogue cannot be registered
// again in another language within one run.
bool registered = false;

}  // namespace

void i18nSqueletMsgInit()
{
    if (registered)
        return;
    // Set before the loop, so a call arriving while the entries are being added returns at once.
    registered = true;
    for (const Entry& e : kEntries) {
        const QString key = QString::fromLatin1(e.key);
        if (e.context == nullptr) {
            // STARTEXEC, for one, is stored as "%1%2", which has no words to translate.
            ERRajouteMessage(key, QString::fromLatin1(e.text));
            continue;
        }
        // LANGINCON looks up "%1Unknown language %2" in the context "Fatal Error (squelet)". With
        // no match, translate returns that same English text, so the code still gets a message.
        ERRajouteMessage(key, QCoreApplication::translate(e.context, e.text, e.comment));
    }
}
