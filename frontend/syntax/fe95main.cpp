// Entry points of the front end and their one-time start-up: the link
// files are read and the predefined units parsed by the first analysis.
#include "fe95main.h"

#include <cstdlib>

#include "ficio.h"
#include "incstack.h"
#include "lexical.h"
#include "noeud.h"
#include "parser.h"
#include "semhooks.h"
#include "systm.h"
#include "tbsymb.h"

// Starts the front end once, then runs analyses by path or by unit name. FE_init comes first, as
// it installs the semantic hooks and keyword tables. The first analysis also reads the link files
// and parses the predefined units before the requested text. Each parse pushes a source with
// inclure, runs fe_parse and takes its result from the global res_glob.
int initialised_level = 0;
int active_finalize = 0;
t_type_ana vg_ana_mode = ANA_ADA95;

void FE_init(int size_user_data, int size_unit_user_data)
{
    if (size_user_data != 0)
        FE_erreur(FE_Fatale, SIZEERR, NULL, 0, 0, "FE_SIZE_USER_DATA", (char*)NULL);
    if (size_unit_user_data != 0)
        FE_erreur(FE_Fatale, SIZEERR, NULL, 0, 0, "FE_SIZE_UNIT_USER_DATA", (char*)NULL);
    initialised_level = 1;
    active_finalize = 1;
    install_semantic_hooks();
    init_ktab();
}

// Parses the source of a library unit's part from the unit table; the
// parse result, or NULL when no file is known for it.
static NODE* parse_unit_file(IDENT* unit, t_nat_lnk part, bool* known)
{
    IDENT* file = NULL;
    IDENT* link = NULL;
    int* state = NULL;
    t_type_ana mode = ANA_ADA95;
    get_unit(unit, part, &file, &link, &state, &mode);
    *known = file != NULL;
    if (!file)
        return NULL;
    // Marks the unit as being loaded, so that a with clause leading back to it is refused by
    // load_unite instead of pushing its file again.
    if (state)
        *state = 1;
    inclure(file, link, NULL, part == NAT_BODY ? 0 : 1, mode);
    fe_parse(TK_ENTRY_UNIT);
    return res_glob;
}

static void first_call()
{
    if (initialised_level >= 2)
        return;
    // Raised before the work, so a nested call returns at once and a failed start-up is not
    // repeated.
    initialised_level = 2;
    analink();
    parser_debug = 0;
    bool known = false;
    if (!parse_unit_file(symbol("STANDARD"), NAT_SPEC, &known))
        FE_erreur(FE_Fatale, STDNOTFOUND, NULL, 0, 0, (char*)NULL);
    IDENT* sys = symbol("SYSTEM");
    IDENT* file = NULL;
    IDENT* link = NULL;
    int* state = NULL;
    t_type_ana mode = ANA_ADA95;
    // Unlike STANDARD, a SYSTEM with no known file is skipped without an error.
    if (!get_unit(sys, NAT_SPEC, &file, &link, &state, &mode) && file)
        parse_unit_file(sys, NAT_SPEC, &known);
}

void fe_first_call()
{
    first_call();
}

static void each_call()
{
    first_call();
    // Comes after first_call because push_level leaves the mode of the last predefined unit in
    // this variable.
    vg_current_ana_mode = vg_ana_mode;
    if (std::getenv("VELKA_FE95YYDEBUG"))
        parser_debug = 1;
}

NODE* FE_ana_file(char* path)
{
    each_call();
    if (std::getenv("VELKA_FE95TRACE"))
        opentrace();
    inclure(symbol(path), NULL, NULL, 1, vg_ana_mode);
    fe_parse(TK_ENTRY_UNIT);
    return res_glob;
}

NODE* FE_ana_unit(char* name, t_nat_lnk kind)
{
    each_call();
    IDENT* id = symbol(name);
    IDENT* file = NULL;
    IDENT* link = NULL;
    int* state = NULL;
    t_type_ana mode = ANA_ADA95;
    NODE* u = get_unit(id, kind, &file, &link, &state, &mode);
    if (u)
        return u;
    bool known = false;
    if (parse_unit_file(id, kind, &known)) {
        // The parse returns the chain of the whole file, so the wanted unit is looked up again by
        // name and part.
        u = get_unit(id, kind, &file, &link, &state, &mode);
        if (u)
            return u;
        // An instance of a generic has no body of its own in the source, so its specification
        // answers a request for the body.
        if (kind == NAT_BODY) {
            NODE* spec = get_unit(id, NAT_SPEC, &file, &link, &state, &mode);
            if (spec && (spec->nature == N_GEN_PKG_INST || spec->nature == N_GEN_SPGM_INST))
                return spec;
        }
    }
    FE_erreur(FE_Fatale, UNITNOTFOUND, NULL, 0, 0, name, (char*)NULL);
    return NULL;
}

void FE_finalize()
{
    if (!active_finalize)
        return;
    active_finalize = 0;
    const char* path = std::getenv("FEADA95UNIT");
    if (path && *path)
        dump_analysed_units(path);
}
