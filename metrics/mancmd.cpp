// The tool's command line.
#include "mancmd.h"

#include "hooks.h"
#include "msystm.h"
#include "mstrid.h"
#include "serror.h"

#include <cstdio>
#include <cstring>

t_liste* vg_liste_analyse = nullptr;
char vg_fichier_adalien[VG_SETTING_SIZE] = "";
char vg_fichier_standard[VG_SETTING_SIZE] = "";
char vg_dornak_log[VG_SETTING_SIZE] = "";
char vg_rep_metriques[VG_SETTING_SIZE] = "";

// Positional argument and option values.
t_arg_desc Aar_001 = {{"fichier_teste", "fichier_teste", "tested_file"}, 'C', 'Y', 1, 255, 0, nullptr, nullptr};
// In these descriptors 'Y' goes with the values that the usage text shows as repeatable (tested
// files, levels, restriction directories), and 'N' with the single ones. Names stand in the order
// French, alternate, English.
t_arg_desc Oar_001 = {{"fichier_lien_ada", "fichier_lien_ada", "ada_link_file"}, 'C', 'N', 1, 255, 0, nullptr, nullptr};
t_arg_desc Oar_002 = {{"fichier_standard_ada", "fichier_standard_ada", "ada_standard_file"}, 'C', 'N', 1, 255, 0, nullptr, nullptr};
t_arg_desc Oar_003 = {{"fichier_dornak_log", "fichier_dornak_log", "dornak_log_file"}, 'C', 'N', 1, 255, 0, nullptr, nullptr};
t_arg_desc Oar_004 = {{"niveau", "niveau", "level"}, 'I', 'Y', 0, 255, 0, nullptr, nullptr};
t_arg_desc Oar_005 = {{"rep_metriques", "rep_metriques", "metrics_directory"}, 'C', 'N', 1, 255, 0, nullptr, nullptr};
t_arg_desc Oar_006 = {{"rep-restriction", "rep-restriction", "restriction-dir"}, 'C', 'Y', 1, 1024, 0, nullptr, nullptr};

// Options, in chain order.
t_opt_desc Opt_007 = {{"RESTRICT_DIR_METRICS", "RESTRICT_DIR_METRICS", "RESTRICT_DIR_METRICS"}, 1, &Oar_006, 0, 0, 0, 0, nullptr, nullptr};
// Takes no value, hence the null where the other options point to their argument descriptor.
t_opt_desc Opt_006 = {{"ONE_LEVEL_METRICS", "ONE_LEVEL_METRICS", "ONE_LEVEL_METRICS"}, 0, nullptr, 0, 0, 0, 0, nullptr, &Opt_007};
t_opt_desc Opt_005 = {{"OUTPUT_DIR", "OUTPUT_DIR", "OUTPUT_DIR"}, 1, &Oar_005, 0, 0, 0, 0, nullptr, &Opt_006};
t_opt_desc Opt_004 = {{"XT", "XT", "XT"}, 1, &Oar_004, 0, 0, 0, 0, nullptr, &Opt_005};
t_opt_desc Opt_003 = {{"DORNAK_LOG", "DORNAK_LOG", "DORNAK_LOG"}, 1, &Oar_003, 0, 0, 0, 0, nullptr, &Opt_004};
t_opt_desc Opt_002 = {{"STANDARD", "STANDARD", "STANDARD"}, 1, &Oar_002, 0, 0, 0, 0, nullptr, &Opt_003};
// Head of the chain held by COM_struct. The last field of each option points to the next, from
// Opt_001 through to Opt_007, whose null ends the chain; an option that is not linked in cannot be
// reached from the command descriptor.
t_opt_desc Opt_001 = {{"ADALIEN", "ADALIEN", "ADALINK"}, 1, &Oar_001, 0, 0, 0, 0, nullptr, &Opt_002};

// The three characters are those of the usage text: in -XT=1,2 they are the option prefix, the
// sign before the value and the list separator.
t_cmd_desc COM_struct = {"Vormelink", '-', '=', ',', 3, &Aar_001, &Opt_001, nullptr};

const char* COM_usage[CMD_NB_LANG] = {
    "\nUsage Vormelink:\n\t<fichier_teste>[,fichier_teste]\n\t[-ADALIEN=<fichier_lien_ada>]\n"
    "\t[-STANDARD=<fichier_standard_ada>]\n\t[-DORNAK_LOG=<fichier_dornak_log>]\n"
    "\t[-XT=<niveau>[,niveau]]\n\t[-OUTPUT_DIR=<rep_metriques>]\n\t[-ONE_LEVEL_METRICS]\n"
    "\t[-RESTRICT_DIR_METRICS=<rep-restriction>[,rep-restriction]]\n",
    "\nUsage Vormelink:\n\t<fichier_teste>[,fichier_teste]\n\t[-ADALIEN=<fichier_lien_ada>]\n"
    "\t[-STANDARD=<fichier_standard_ada>]\n\t[-DORNAK_LOG=<fichier_dornak_log>]\n"
    "\t[-XT=<niveau>[,niveau]]\n\t[-OUTPUT_DIR=<rep_metriques>]\n\t[-ONE_LEVEL_METRICS]\n"
    "\t[-RESTRICT_DIR_METRICS=<rep-restriction>[,rep-restriction]]\n",
    "\nUsage Vormelink:\n\t<tested_file>[,tested_file]\n\t[-ADALINK=<ada_link_file>]\n"
    "\t[-STANDARD=<ada_standard_file>]\n\t[-DORNAK_LOG=<dornak_log_file>]\n"
    "\t[-XT=<level>[,level]]\n\t[-OUTPUT_DIR=<metrics_directory>]\n\t[-ONE_LEVEL_METRICS]\n"
    "\t[-RESTRICT_DIR_METRICS=<restriction-dir>[,restriction-dir]]\n",
};

namespace {

// Names of the options read into settings: French, alternate, English.
const char* const option_names[4][CMD_NB_LANG] = {
    {"ADALIEN", "ADALIEN", "ADALINK"},
    {"STANDARD", "STANDARD", "STANDARD"},
    {"DORNAK_LOG", "DORNAK_LOG", "DORNAK_LOG"},
    {"OUTPUT_DIR", "OUTPUT_DIR", "OUTPUT_DIR"},
};

// Row numbers of option_names, so both must keep the same order.
enum { NAME_ADALINK, NAME_STANDARD, NAME_DORNAK_LOG, NAME_OUTPUT_DIR };

// Cuts the value to 999 characters plus the terminator. Null becomes an empty string, so the
// result of cmd_qual can be passed straight in, even for an absent option.
void set_setting(char* setting, const char* value)
{
    std::snprintf(setting, VG_SETTING_SIZE, "%s", value ? value : "");
}

} // namespace

void dis_init()
{
}

void install_command_tables()
{
    layer_hooks.cmd_desc = &COM_struct;
    layer_hooks.cmd_usage = COM_usage;
    layer_hooks.cmd_decoded = dis_init;
}

void cmd_par(int k, int n, char** result)
{
    // A null result is how the loop in analyser_ligne_cmd learns that the values have run out.
    uvalt* v = cmdgarg(k, n);
    *result = v ? v->value.s : nullptr;
}

void cmd_qual(const char* name, char** result)
{
    *result = nullptr;
    const int k = cmdtopt(name);
    if (k == 0)
        return;
    // When no value is found, *result stays null just as for an absent option; cmd_qual_present
    // tells the two cases apart.
    if (uvalt* v = cmdgopt(k, 1))
        *result = v->value.s;
}

void cmd_qual_present(const char* name, int* result)
{
    *result = cmdtopt(name) >= 1 ? 1 : 0;
}

void analyser_ligne_cmd(int argc, char** argv, char* work)
{
    static char own_work[SYS_PATH_MAX];
    if (!work)
        work = own_work;

    // Comes before any decoding, because the decoder finds the command's description through the
    // hook table.
    install_command_tables();
    initialize_id_table();
    // Selects the English column; it must agree with col below, which picks the option names to
    // look up.
    cmdsetlang(2);
    // Both are passed by address because expansion can replace them; cmdini then decodes the
    // expanded list. If expansion fails, cmdini is skipped and the failure goes directly to the
    // fatal message.
    int r = cmdexpand(&argc, &argv);
    if (r == 0)
        r = cmdini(argc, argv);
    if (r != 0)
        met_err_fatale("CMDFATALE", QString());

    vg_rep_metriques[0] = 0;

    char* value = nullptr;
    // Values are numbered from 1; two tested files are read at n = 1 and n = 2, and the null at n
    // = 3 ends the loop.
    for (int n = 1;; ++n) {
        cmd_par(1, n, &value);
        if (!value)
            break;
        sys_full_name(work, value);
        lst_stock(work, &vg_liste_analyse);
    }

    const int col = 2;
    // cmd_qual clears value before it searches, so an absent option cannot inherit the value of
    // the one read before it.
    cmd_qual(option_names[NAME_ADALINK][col], &value);
    set_setting(vg_fichier_adalien, value);
    cmd_qual(option_names[NAME_STANDARD][col], &value);
    set_setting(vg_fichier_standard, value);
    cmd_qual(option_names[NAME_DORNAK_LOG][col], &value);
    // Unlike the link files, an absent log option leaves its setting untouched, which is empty
    // from its definition.
    if (value)
        set_setting(vg_dornak_log, value);
    cmd_qual(option_names[NAME_OUTPUT_DIR][col], &value);
    // The default is chosen here because set_setting would turn null into an empty string.
    set_setting(vg_rep_metriques, value ? value : ".");
}
