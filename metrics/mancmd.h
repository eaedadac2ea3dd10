// The tool's command line: option tables, settings and their analysis.
#ifndef MANCMD_H
#define MANCMD_H

#include "gcmdec.h"
#include "sliste.h"

// Size of the file and directory settings.
#define VG_SETTING_SIZE 1000

// Settings filled by analyser_ligne_cmd.
extern t_liste* vg_liste_analyse;                  // tested names, command-line order
extern char vg_fichier_adalien[VG_SETTING_SIZE];   // ADALINK, or empty
extern char vg_fichier_standard[VG_SETTING_SIZE];  // STANDARD, or empty
extern char vg_dornak_log[VG_SETTING_SIZE];        // DORNAK_LOG, empty when absent
extern char vg_rep_metriques[VG_SETTING_SIZE];     // OUTPUT_DIR, or "."

// The command as the decoder reads it: descriptor, usage text per language
// column, and the processing of the decoded values (none).
extern t_cmd_desc COM_struct;
extern const char* COM_usage[CMD_NB_LANG];
void dis_init();
// Installs the three in the hook table; analyser_ligne_cmd does it first.
void install_command_tables();

// Option and argument descriptors of the command.
extern t_opt_desc Opt_001, Opt_002, Opt_003, Opt_004, Opt_005, Opt_006, Opt_007;
extern t_arg_desc Aar_001, Oar_001, Oar_002, Oar_003, Oar_004, Oar_005, Oar_006;

// Decodes the command line (response files and $NAME references first) and
// fills the settings. A bad command line prints the decoder's message and
// the usage text, then the fatal CMDFATALE line (status 7).
// work: scratch of SYS_PATH_MAX bytes, or null for an internal one.
void analyser_ligne_cmd(int argc, char** argv, char* work);

// n-th value of the k-th positional argument, or null.
void cmd_par(int k, int n, char** result);
// First value of the option of that (English) name, or null.
void cmd_qual(const char* name, char** result);
// 1 when the option of that name was given (not negated), else 0.
void cmd_qual_present(const char* name, int* result);

#endif
