/*
 * Turns a message key, a severity letter and two optional arguments into one diagnostic line for
 * stderr, the log file or both. The severity entry points update their counter, if they have one,
 * then go through ERRimprime, which gets its text from ERRformate. The fatal and internal ones
 * also close the log and exit. ERRexit derives the summary key and exit status from the two
 * counters. Texts must be registered before their key is printed, otherwise the line shows just
 * the key and raw arguments.
 */
#include "i18nerrgest.h"

#include "cstsyst.h"
#include "i18nutil.h"

#include <string>

QMap<QString, QString> ERR_messages;
bool ERR_echo = true;
bool ERR_logOpen = false;
FILE* ERR_logFile = nullptr;
QString ERR_logName;
int ERR_nbErreurs = 0;
int ERR_nbAvert = 0;

// The log path as given: removing the log must name the very file that was
// opened, whatever the encoding of its name.
static std::string log_path_bytes;

void ERRajouteMessage(const QString& key, const QString& text)
{
    ERR_messages.insert(key, text);
}

// A null or empty path changes the echo flag alone: a log that is already open stays open.
void ERRinit(const char* logPath, int echo)
{
    ERR_echo = (echo != 0);
    if (logPath == nullptr || *logPath == '\0')
        return;
    // A log opened earlier is closed before the new one replaces it.
    ERRfermeLog();
    ERR_logName = QString::fromLocal8Bit(logPath);
    log_path_bytes = logPath;
    FILE* f = nullptr;
    // CSTopenfile signals failure with 0. ERR_logOpen is false at this point, so the fatal line
    // can reach stderr only.
    if (CSTopenfile(logPath, "w", &f) == 0)
        ERRfatale("FICERROPN", ERR_logName, QString());
    ERR_logFile = f;
    ERR_logOpen = true;
}

// With no text registered for key "X", letter 'E', a1 "a" and a2 "b" give "Pelmor-E-X,  a b" and a
// newline.
QString ERRformate(const char* key, char letter, const QString& a1, const QString& a2)
{
    const QString lettre = QString(QLatin1Char(letter));
    const QString cle = QString::fromLatin1(key ? key : "");
    // This form gets no newline, so the arguments must bring their own line ends.
    if (cle == QLatin1String(ERR_CLE_FRONTAL))
        return QStringLiteral("Pelmor-") + lettre + QLatin1Char('-') + a1 + a2;

    QString line = QStringLiteral("Pelmor-") + lettre + QLatin1Char('-') + cle + QStringLiteral(",  ");
    QMap<QString, QString>::const_iterator it = ERR_messages.constFind(cle);
    if (it != ERR_messages.constEnd())
        line += i18nArgs(it.value(), a1, a2);
    else
        line += a1 + QLatin1Char(' ') + a2;
    line += QLatin1Char('\n');
    return line;
}

void ERRimprime(const char* key, char letter, const QString& a1, const QString& a2)
{
    const QString line = ERRformate(key, letter, a1, a2);
    if (ERR_echo)
        localPrint(line, stderr);
    if (ERR_logOpen && ERR_logFile != nullptr) {
        localPrint(line, ERR_logFile);
        // Flushing after each line keeps it in the file even if the run later ends abruptly.
        fflush(ERR_logFile);
    }
}

void ERRinfo(const char* key, const QString& a1, const QString& a2)
{
    ERRimprime(key, 'I', a1, a2);
}

void ERRerreur(const char* key, const QString& a1, const QString& a2)
{
    ++ERR_nbErreurs;
    ERRimprime(key, 'E', a1, a2);
}

void ERRavert(const char* key, const QString& a1, const QString& a2)
{
    ++ERR_nbAvert;
    ERRimprime(key, 'W', a1, a2);
}

void ERRfatale(const char* key, const QString& a1, const QString& a2)
{
    ERRimprime(key, 'F', a1, a2);
    ERRfermeLog();
    CSTexit(ERR_EXIT_FATALE);
}

void ERRinterne(const char* key, const QString& a1, const QString& a2)
{
    ERRimprime(key, 'S', a1, a2);
    ERRfermeLog();
    CSTexit(ERR_EXIT_INTERNE);
}

void ERRfichier(int type, const char* key, const QString& arg, const char* file, int line)
{
    QString prefix;
    if (file != nullptr && *file != '\0')
        prefix = QLatin1Char('[') + QString::fromLocal8Bit(file) + QLatin1Char(':')
                 + QString::number(line) + QStringLiteral("] ");
    else if (line != 0)
        prefix = QLatin1Char('[') + QString::number(line) + QStringLiteral("] ");

    // The first two cases need no break because ERRinterne and ERRfatale never return.
    switch (type) {
    case ERR_GRAV_INTERNE:
        ERRinterne(key, prefix, arg);
    case ERR_GRAV_FATALE:
        ERRfatale(key, prefix, arg);
    case ERR_GRAV_ERREUR:
        ERRerreur(key, prefix, arg);
        break;
    case ERR_GRAV_AVERT:
        ERRavert(key, prefix, arg);
        break;
    case ERR_GRAV_INFO:
        ERRinfo(key, prefix, arg);
        break;
    default:
        break;
    }
}

void ERRexit(int removeIfClean)
{
    const char* key;
    int status;
    if (ERR_nbErreurs > 0) {
        key = ERR_nbAvert > 0 ? "ENDERRWAR" : "ENDERRNWR";
        status = ERR_EXIT_ERREUR;
    } else if (ERR_nbAvert > 0) {
        key = "ENDNOEWAR";
        status = ERR_EXIT_AVERT;
    } else {
        key = "ENDNOENWR";
        status = ERR_EXIT_PROPRE;
    }
    // A zero count stays an empty argument. Any error or warning cancels the removal, so only the
    // log of a run with neither is deleted.
    QString a1, a2;
    if (ERR_nbErreurs > 0) {
        a1 = QString::number(ERR_nbErreurs);
        removeIfClean = 0;
    }
    if (ERR_nbAvert > 0) {
        a2 = QString::number(ERR_nbAvert);
        removeIfClean = 0;
    }
    // ERRinfo touches no counter, so the summary cannot disturb the status chosen above. It has to
    // precede the closing of the log, or the file would lack it.
    ERRinfo(key, a1, a2);
    ERRfermeLog();
    if (removeIfClean && !ERR_logName.isEmpty() && !log_path_bytes.empty())
        CSTunlink(log_path_bytes.c_str());
    CSTexit(status);
}

int ERRgeterr()
{
    return ERR_nbErreurs;
}

int ERRgetavert()
{
    return ERR_nbAvert;
}

void ERRligne(const char* text)
{
    if (ERR_logOpen && ERR_logFile != nullptr && text != nullptr) {
        fprintf(ERR_logFile, "%s", text);
        fflush(ERR_logFile);
    }
}

void ERRnomfic(int n, const char* a, const char* b, const char* c, const char* d)
{
    (void)n;
    (void)a;
    (void)b;
    (void)c;
    (void)d;
}

void ERRfermeLog()
{
    if (!ERR_logOpen)
        return;
    // Flag and pointer are cleared before the close, so ERRimprime and ERRligne can no longer
    // reach the stream once it is being closed.
    ERR_logOpen = false;
    FILE* f = ERR_logFile;
    ERR_logFile = nullptr;
    CSTclosefile(f);
}
