// Diagnostics facade: keyed messages with a remembered current file and line.
#ifndef MERROR_H
#define MERROR_H

#include "i18nerrgest.h"

// Size of the current-file buffer (999 characters and the terminator).
#define ERR_FIC_COURANT_TAILLE 1000

void err_info(const char* key, const QString& arg = QString());
void err_avert(const char* key, const QString& arg = QString());
void err_erreur(const char* key, const QString& arg = QString());
[[noreturn]] void err_fatale(const char* key, const QString& arg = QString());
[[noreturn]] void err_interne(const char* key, const QString& arg = QString());

// Opens the diagnostics with echo on; an empty or null path opens no log.
void err_init(const char* logPath);

// End-of-run summary and exit (0, 3 or 5); a clean log is removed.
[[noreturn]] void err_fin();

int err_nb_erreur();

// Current file for the location prefix. A name longer than 999 bytes is
// truncated (never splitting a UTF-8 sequence); a null name empties it.
void ecr_fic_courant(const char* name);
// Copies the current file into dst, which holds ERR_FIC_COURANT_TAILLE bytes.
void lec_fic_courant(char* dst);

void ecr_ligne_courante(int line);
int lec_ligne_courante();

// Writes text to the log file only (when open).
void write_err(const char* text);

// Kept for the interface; does nothing.
void err_init_lang(int lang, const char* name);

#endif
