// Diagnostics wrappers of the metrics tool.
#ifndef SERROR_H
#define SERROR_H

#include <QString>

void met_err_info(const char* key, const QString& arg = QString());
void met_err_avert(const char* key, const QString& arg = QString());
void met_err_erreur(const char* key, const QString& arg = QString());
[[noreturn]] void met_err_fatale(const char* key, const QString& arg = QString());
[[noreturn]] void met_err_interne(const char* key, const QString& arg = QString());
[[noreturn]] void met_err_fin();

// Error entry with a location: sets the current file and line, then
// dispatches on severity (0 ends the run with status 9 without printing,
// 1 fatal, 2 error, 3 warning, 4 information, others nothing).
void gerer_erreurs_analyseur(int severity, const char* key, const QString& arg, const char* file,
                             int line);

#endif
