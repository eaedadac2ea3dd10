/*
 * Writes text in the local 8-bit encoding, fills numbered markers in message texts and installs
 * the translators of the system locale. The short i18nArgs forms wrap their arguments in a list
 * and share the one scanner. loadTranslators prints its own problems through localPrint as plain
 * English, since no translation is installed yet when it runs into them.
 */
#include "i18nutil.h"

#include "cstsyst.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

void localPrint(const QString& text, FILE* stream)
{
    if (stream == nullptr)
        return;
    QByteArray bytes = text.toLocal8Bit();
    if (!bytes.isEmpty())
        fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// "%2 of %1" with "a" and "b" gives "b of a". If the second argument were itself "%1", it would
// appear as "%1", because only text is scanned, not out.
QString i18nArgs(const QString& text, const QStringList& args)
{
    QString out;
    out.reserve(text.size() + 32);
    const int n = text.size();
    int i = 0;
    while (i < n) {
        QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < n && text.at(i + 1).isDigit()) {
            // A marker is "%" and one or two digits, as QString::arg reads it.
            int j = i + 1;
            int num = text.at(j).digitValue();
            ++j;
            if (j < n && text.at(j).isDigit()) {
                num = num * 10 + text.at(j).digitValue();
                ++j;
            }
            // "%0", or "%3" with two arguments, is copied as written. "%12" with two arguments
            // also stays whole: it is not read as "%1" followed by "2".
            if (num >= 1 && num <= args.size()) {
                out += args.at(num - 1);
                i = j;
                continue;
            }
            out += text.midRef(i, j - i);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString i18nArgs(const QString& text, const QString& a1)
{
    return i18nArgs(text, QStringList{a1});
}

QString i18nArgs(const QString& text, const QString& a1, const QString& a2)
{
    return i18nArgs(text, QStringList{a1, a2});
}

void loadTranslators(QCoreApplication* app, const QStringList& prefixes)
{
    QString root = QString::fromLocal8Bit(getenv("PELMORDIR"));
    if (root.isEmpty()) {
        localPrint(QStringLiteral("Fatal Error: please setup PELMORDIR environment variable.\n"), stderr);
        CSTexit(7);
    }
    QString dir = root + QDir::separator() + QStringLiteral("lib") + QDir::separator()
                  + QStringLiteral("locale");
    QFileInfo info(dir);
    if (!info.isDir()) {
        localPrint(QStringLiteral("Warning: directory doesn't exist '") + info.filePath()
                       + QStringLiteral("'\n"),
                   stderr);
        return;
    }
    const QString locale = QLocale::system().name();
    // The application object owns the installed translators.
    for (const QString& prefix : prefixes) {
        // One translator is created per prefix. One that fails to load is deleted at once, so a
        // missing catalogue is skipped silently and the remaining prefixes are still tried.
        QTranslator* tr = new QTranslator(app);
        if (tr->load(prefix + locale, dir))
            QCoreApplication::installTranslator(tr);
        else
            delete tr;
    }
}
