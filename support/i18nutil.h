// Translation loading and local printing.
#ifndef I18NUTIL_H
#define I18NUTIL_H

#include <QString>
#include <QStringList>
#include <cstdio>

// A catalogue row's context, source text and comment, spelled so that
// lupdate reads them (it takes VK_MSG for QT_TRANSLATE_NOOP3).
#define VK_MSG(context, text, comment) context, text, comment

class QCoreApplication;

// Installs one translator per prefix from <PELMORDIR>/lib/locale, for the
// system locale. PELMORDIR unset or empty: message and exit status 7.
// Missing locale directory: warning on stderr, no translator.
void loadTranslators(QCoreApplication* app, const QStringList& prefixes);

// Writes text in the local 8-bit encoding to stream, unchanged.
void localPrint(const QString& text, FILE* stream);

// Substitutes %1..%n of text by args in one pass: substituted text is never
// scanned again, markers without an argument are left as they are, and
// nothing is printed on a missing argument.
QString i18nArgs(const QString& text, const QStringList& args);
QString i18nArgs(const QString& text, const QString& a1);
QString i18nArgs(const QString& text, const QString& a1, const QString& a2);

#endif
