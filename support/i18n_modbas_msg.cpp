/*
 * Registers a fixed set of messages, about the end of a run and option files, under short keys.
 * i18nModbasMsgInit walks the table once, translates the entries that need it and hands key and
 * text to ERRajouteMessage.
 */
#include "i18n_modbas_msg.h"

#include "i18nerrgest.h"
#include "i18nutil.h"

#include <QCoreApplication>

namespace {

struct Entry {
    const char* key;
    const char* context;
    const char* text;
    const char* comment;
    // True when the text is registered as it stands; such an entry needs no context or comment.
    bool plain;
};

const Entry kEntries[] = {
    {"NOMESSDEF", VK_MSG("Error-modbas", "Undefined message for code number %1", ""), false},
    {"ENDERRWAR", VK_MSG("Error-modbas", "End of execution with %1 error(s) and %2 warning(s)", ""), false},
    {"ENDNOEWAR", VK_MSG("Error-modbas", "End of execution with %1%2 warning(s)", ""), false},
    {"ENDNOENWR", VK_MSG("Error-modbas", "End of execution with 0 error and 0 warning%1%2",
                         "%1 and %2 are empty string, but must take place in the translation"), false},
    {"FICERROPN", VK_MSG("Error-modbas", "File %1 opening problem", ""), false},
    {"ENDERRNWR", VK_MSG("Error-modbas", "End of execution with %1 error(s)", ""), false},
    {"EROPFICMD", VK_MSG("Error-modbas", "Incorrect option in option file: %1", ""), false},
    {"COPYRIGHT", nullptr, "%1%2", nullptr, true},
};

bool registered = false;

}  // namespace

void i18nModbasMsgInit()
{
    if (registered)
        return;
    registered = true;
    for (const Entry& e : kEntries) {
        // Translation happens during this single pass, so the translators must be installed before
        // the first call; a later language change does not alter registered texts.
        QString text = e.plain ? QString::fromLatin1(e.text)
                               : QCoreApplication::translate(e.context, e.text, e.comment);
        ERRajouteMessage(QString::fromLatin1(e.key), text);
    }
}
