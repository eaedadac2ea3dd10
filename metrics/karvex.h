// Entry of the metrics tool: start-up, banner, user language and end.
#ifndef KARVEX_H
#define KARVEX_H

#include <QString>
#include <cstddef>

// User language: 0 French ("FR"), 1 second French variant ("FA"),
// 2 English ("GB", the default).
extern int vg_langue_utilisateur;

// Title shown in the start banner after the product name.
#define KARVEX_TITRE "Ada Source Code Parser"

int karvex_main(int argc, char** argv);

// Initialises the front end and registers the two link files (both as LINK).
void initialiser_analyseur();
// Prepares the generation; always goes ahead (returns 1).
int preparer_generation();

// Reads VELKALAN: sets vg_langue_utilisateur and *found to 1 on a known
// language; otherwise the language is 2, *found is 0 and name (nameSize
// bytes, truncated to fit) receives the upper-cased value or "".
void recupere_langue_utilisateur(int* found, char* name, size_t nameSize);

// Opens the diagnostics (no log file) and prints the start banner.
void message_depart(const QString& title);

// End-of-run summary; exits with 0, 3 or 5.
[[noreturn]] void message_fin();

#endif
