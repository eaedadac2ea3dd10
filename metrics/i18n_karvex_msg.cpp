#include "i18n_karvex_msg.h"

#include "i18nerrgest.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

struct Entry {
    const char* key;
    const char* context;  // null: plain entry, stored untranslated
    const char* text;
    const char* comment;  // null: Error code is "<key>"
};

#define SQ_INT "Internal Error (squelet)"
#define SQ_FAT "Fatal Error (squelet)"
#define SQ_ERR "Error (squelet)"
#define SQ_WAR "Warnings (squelet)"
#define SQ_INF "Informations (squelet)"

const Entry kEntries[] = {
    {"ERRINTERN", SQ_INT, "%1Program shutdown: internal error, contact your software representative %2", nullptr},
    {"ERRINTFCT", SQ_INT, "%1Internal error in the function %2", nullptr},
    {"NOMESSDEF", SQ_INT, "Undefined message for code number %1", nullptr},
    {"DEBORCASE", SQ_INT, "Unhandled switch value : %1", nullptr},
    {"CMDERREUR", SQ_FAT, "%1Bad command %2", nullptr},
    {"ERRERRNO", SQ_FAT, "%1Acces error to file: %2", nullptr},
    {"IMPFICREN", SQ_FAT, "%1Unable to rename the file 'generated_file' in 'generated_file'_bck: %2", nullptr},
    {"IMPECRFIC", SQ_FAT, "%1Full disk space %2", nullptr},
    {"IMPFERFIC", SQ_FAT, "%1Unable to close the file %2", nullptr},
    {"IMPLECFIC", SQ_FAT, "%1Unable to read the file %2", nullptr},
    {"IMPOUVFIC", SQ_FAT, "%1Unable to open the file %2", nullptr},
    {"IMPRESFIC", SQ_FAT, "%1Unable to rewind the file %2", "Error code is \"IMError (squelet)SFIC\""},
    {"LANGINCON", SQ_FAT, "%1Unknown language %2", nullptr},
    {"UNINOTFUN", SQ_FAT, "%1unknown unit %2 ", nullptr},
    {"SPENOTFUN", SQ_FAT, "%1specification not found in link file for %2 ", nullptr},
    {"ERRUTILIS", SQ_ERR, "%1User error: %2", nullptr},
    {"NOGENUNIT", SQ_ERR, "%1generic unit not allowed: %2", nullptr},
    {"OPNOTFUND", SQ_ERR, "%1operator not found %2", nullptr},
    {"FICINCINC", SQ_WAR, "%1The file %2 can't be founded", nullptr},
    {"INCLTYPER", nullptr, "%1%2 is not a directory ", nullptr},
    {"LANGANDEF", SQ_WAR, "%1Undefined language %2", nullptr},
    {"LANGATINC", SQ_WAR, "%1Unknown laguage: %2", nullptr},
    {"OPCLASSIMP", SQ_WAR, "%1The option CLASS is allowed only with C++ language %2", nullptr},
    {"OPTCETANA", SQ_WAR, "%1The option %2 is allowed only with the ANALYSE option and C language", nullptr},
    {"OPTCMDIMP", SQ_WAR, "%1The option %2 is only allowed with C and C++ languages", nullptr},
    {"OPINCOMPA", SQ_WAR, "%1The options %2 are incompatible.", nullptr},
    {"WITHMISNG", SQ_WAR, "%1no with clause found for integrated file", nullptr},
    {"EVINITVAL", SQ_WAR, "%1incomplete init ou expected value for variable: %2", nullptr},
    {"ASYNTAXER", SQ_WAR, "%1syntax error %2", nullptr},
    {"STARTEXEC", nullptr, "%1%2", nullptr},
    {"FICRENAME", SQ_INF, "%1The file 'generated_file' has been renamed in 'generated_file'_bck: %2", nullptr},
    {"FINEXECUT", SQ_INF, "%1completed %2", nullptr},
    {"NOGENERAT", SQ_INF, "%1tests plan %2 was not generated", nullptr},
    {"USAGE_CMD", nullptr, "%1 %2 ", nullptr},
};

bool registered = false;

}  // namespace

void i18nSqueletMsgInit()
{
    if (registered)
        return;
    registered = true;
    for (const Entry& e : kEntries) {
        const QString key = QString::fromLatin1(e.key);
        if (e.context == nullptr) {
            ERRajouteMessage(key, QString::fromLatin1(e.text));
            continue;
        }
        const QByteArray comment =
            e.comment ? QByteArray(e.comment) : QByteArray("Error code is \"") + e.key + '"';
        ERRajouteMessage(key, QCoreApplication::translate(e.context, e.text, comment.constData()));
    }
}
