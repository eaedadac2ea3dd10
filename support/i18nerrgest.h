// Keyed diagnostics: the key-to-text map, the counters, the log file and the
// severity entry points.
#ifndef I18NERRGEST_H
#define I18NERRGEST_H

#include <QMap>
#include <QString>
#include <cstdio>
#include <string>

// Severity codes taken by ERRfichier.
typedef int t_err_grav;
enum {
    ERR_GRAV_INTERNE = 0,   // "S", ends the run with status 9
    ERR_GRAV_FATALE = 1,    // "F", ends the run with status 7
    ERR_GRAV_ERREUR = 2,    // "E", errors + 1
    ERR_GRAV_AVERT = 3,     // "W", warnings + 1
    ERR_GRAV_INFO = 4       // "I"
};

// Exit statuses of the run.
enum {
    ERR_EXIT_PROPRE = 0,
    ERR_EXIT_AVERT = 3,
    ERR_EXIT_ERREUR = 5,
    ERR_EXIT_FATALE = 7,
    ERR_EXIT_INTERNE = 9
};

// Pass-through key: the arguments are printed as they come, no lookup.
#define ERR_CLE_FRONTAL "FEADA95"

// Process-wide state.
extern QMap<QString, QString> ERR_messages;  // key -> translated text
extern bool ERR_echo;                        // lines go to stderr
extern bool ERR_logOpen;                     // the log file receives lines
extern FILE* ERR_logFile;
extern QString ERR_logName;                  // as given to ERRinit (local 8-bit decoded)
extern int ERR_nbErreurs;
extern int ERR_nbAvert;

// Stores text under key; a later registration replaces an earlier one.
void ERRajouteMessage(const QString& key, const QString& text);

// Sets the echo flag; with a non-empty path, opens (and empties) the log file.
// An open failure is fatal (FICERROPN, status 7).
void ERRinit(const char* logPath, int echo);

void ERRinfo(const char* key, const QString& a1 = QString(), const QString& a2 = QString());
void ERRerreur(const char* key, const QString& a1 = QString(), const QString& a2 = QString());
void ERRavert(const char* key, const QString& a1 = QString(), const QString& a2 = QString());
[[noreturn]] void ERRfatale(const char* key, const QString& a1 = QString(), const QString& a2 = QString());
[[noreturn]] void ERRinterne(const char* key, const QString& a1 = QString(), const QString& a2 = QString());

// Builds the location prefix from file and line, then calls the entry point
// selected by type (t_err_grav) with a1 = prefix and a2 = arg.
// Types outside 0..4 print and count nothing.
void ERRfichier(int type, const char* key, const QString& arg, const char* file, int line);

// End-of-run summary, log closing (and removal of a clean log when
// removeIfClean is set), then exit with 0, 3 or 5.
[[noreturn]] void ERRexit(int removeIfClean);

int ERRgeterr();
int ERRgetavert();

// Writes text unchanged to the log when it is open; never to stderr.
void ERRligne(const char* text);

// Kept for the interface; does nothing.
void ERRnomfic(int n, const char* a, const char* b, const char* c, const char* d);

// Closes the log file when it is open.
void ERRfermeLog();

// Formats one diagnostic line and writes it to stderr (echo) and the log.
void ERRimprime(const char* key, char letter, const QString& a1, const QString& a2);

// The complete line ERRimprime writes, without writing it.
QString ERRformate(const char* key, char letter, const QString& a1, const QString& a2);

#endif
