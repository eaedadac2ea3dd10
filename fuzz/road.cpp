// The tool's road for one in-memory input at a time.
//
// The tool ends the process from deep inside (fatal errors, the end-of-run
// summary); this program is linked with the exit function wrapped, so that
// a stop during an input unwinds back here with its status instead. What a
// stopped run leaves behind is reset before the next input: the include
// stack and the scanner's buffers, the grammar constructs' state, the scope
// stack and the tool's unit list. Units analysed by earlier inputs, and the
// entries of their link files, stay in the front end's tables, as they do
// for the later names of one command line.
#include "road.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fe95main.h"
#include "i18n_bibli_msg.h"
#include "i18n_karvex_msg.h"
#include "i18n_modbas_msg.h"
#include "i18nerrgest.h"
#include "i18nutil.h"
#include "incstack.h"
#include "lexical.h"
#include "liens.h"
#include "mancmd.h"
#include "merror.h"
#include "mstrid.h"
#include "parser.h"
#include "scope.h"
#include "sliste_run.h"
#include "utfe_driver.h"

namespace {

// Thrown by the wrapped exit while an input is being analysed.
struct Stop {
    int status;
};

bool armed = false;

std::string scratch;        // private folder of the inputs and metric files
std::string source_path;    // scratch/input.adb
std::string link_path;      // scratch/input.lnk

SCOPE* start_top = nullptr;
SCOPE* start_open = nullptr;
SCOPE* start_pending = nullptr;

bool write_file(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// What a run stopped from inside leaves behind.
void reset_after_stop()
{
    if (top_stack)
        incstack_reset();
    fe_parse_reset();
    top_scope = start_top;
    stack_open_scope = start_open;
    pending_scope = start_pending;
    lex_set_state(SCAN_INITIAL);
    vg_current_ana_mode = 0;
}

}  // namespace

extern "C" [[noreturn]] void __real_exit(int status);

extern "C" [[noreturn]] void __wrap_exit(int status)
{
    if (armed) {
        armed = false;
        throw Stop{status};
    }
    __real_exit(status);
}

namespace road {

void start(const char* argv0)
{
    static int qt_argc = 1;
    static char* qt_argv[] = {const_cast<char*>(argv0), nullptr};
    static QCoreApplication* app = new QCoreApplication(qt_argc, qt_argv);
    setenv("PELMORDIR", VORMELINK_ROOT, 0);
    loadTranslators(app, QStringList{QStringLiteral("squelet_"), QStringLiteral("koprident_"),
                                     QStringLiteral("modbas_"), QStringLiteral("bibli_"),
                                     QStringLiteral("cab_")});
    i18nSqueletMsgInit();
    i18nModbasMsgInit();
    i18nBibliMsgInit();
    FE_set_err_drv(UTFE_errordrv);
    err_init("");
    ERR_echo = std::getenv("VORMELINK_ROAD_ECHO") != nullptr;
    initialize_id_table();

    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/vormelink-road-XXXXXX";
    if (!mkdtemp(&tmpl[0])) {
        std::perror("mkdtemp");
        std::abort();
    }
    scratch = tmpl;
    source_path = scratch + "/input.adb";
    link_path = scratch + "/input.lnk";
    std::snprintf(vg_rep_metriques, VG_SETTING_SIZE, "%s", scratch.c_str());

    armed = true;
    try {
        FE_init(0, 0);
        FE_link(const_cast<char*>(VORMELINK_DATA_DIR "/ada/predef.lnk"), NAT_LINK);
        fe_first_call();
    } catch (const Stop& s) {
        std::fprintf(stderr, "start-up stopped with status %d\n", s.status);
        std::abort();
    }
    armed = false;
    start_top = top_scope;
    start_open = stack_open_scope;
    start_pending = pending_scope;
}

int analyse(const uint8_t* data, size_t size)
{
    size_t ada = 0;
    while (ada < size && data[ada] != 0)
        ++ada;
    if (!write_file(source_path, data, ada)) {
        std::perror(source_path.c_str());
        std::abort();
    }
    const bool with_link = ada < size;
    if (with_link && !write_file(link_path, data + ada + 1, size - ada - 1)) {
        std::perror(link_path.c_str());
        std::abort();
    }
    const int errors = ERR_nbErreurs, warnings = ERR_nbAvert;
    int status;
    armed = true;
    try {
        if (with_link) {
            FE_link(const_cast<char*>(link_path.c_str()), NAT_LINK);
            analink();
        }
        // Every input has the same file name: not analyser_source, which
        // analyses a file once per run.
        analyser_nom(const_cast<char*>(source_path.c_str()));
        generer_liste_unites(liste_unites);
        status = ERR_nbErreurs > errors ? ERR_EXIT_ERREUR
                 : ERR_nbAvert > warnings ? ERR_EXIT_AVERT
                                          : ERR_EXIT_PROPRE;
    } catch (const Stop& s) {
        status = s.status;
        reset_after_stop();
    }
    armed = false;
    liberer_unites(&liste_unites);
    return status;
}

bool documented_status(int status)
{
    return status == ERR_EXIT_PROPRE || status == ERR_EXIT_AVERT || status == ERR_EXIT_ERREUR ||
           status == ERR_EXIT_FATALE;
}

}  // namespace road
