#include "i18n_modbas_msg.h"

#include "i18nerrgest.h"

#include <QCoreApplication>

namespace {

struct Entry {
    const char* key;
    const char* text;
    const char* comment;
    bool plain;
};

const char* const kContext = "Error-modbas";

const Entry kEntries[] = {
    {"NOMESSDEF", QT_TRANSLATE_NOOP("Error-modbas", "Undefined message for code number %1"), nullptr, false},
    {"ENDERRWAR", QT_TRANSLATE_NOOP("Error-modbas", "End of execution with %1 error(s) and %2 warning(s)"), nullptr, false},
    {"ENDNOEWAR", QT_TRANSLATE_NOOP("Error-modbas", "End of execution with %1%2 warning(s)"), nullptr, false},
    {"ENDNOENWR", QT_TRANSLATE_NOOP("Error-modbas", "End of execution with 0 error and 0 warning%1%2"),
     "%1 and %2 are empty string, but must take place in the translation", false},
    {"FICERROPN", QT_TRANSLATE_NOOP("Error-modbas", "File %1 opening problem"), nullptr, false},
    {"ENDERRNWR", QT_TRANSLATE_NOOP("Error-modbas", "End of execution with %1 error(s)"), nullptr, false},
    {"EROPFICMD", QT_TRANSLATE_NOOP("Error-modbas", "Incorrect option in option file: %1"), nullptr, false},
    {"COPYRIGHT", "%1%2", nullptr, true},
};

bool registered = false;

}  // namespace

void i18nModbasMsgInit()
{
    if (registered)
        return;
    registered = true;
    for (const Entry& e : kEntries) {
        QString text = e.plain ? QString::fromLatin1(e.text)
                               : QCoreApplication::translate(kContext, e.text, e.comment);
        ERRajouteMessage(QString::fromLatin1(e.key), text);
    }
}
