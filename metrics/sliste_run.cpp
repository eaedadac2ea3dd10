#include "sliste_run.h"

#include "halstead_ahead.h"
#include "mancmd.h"
#include "metgen.h"
#include "mfmemo.h"
#include "noeud_sem.h"
#include "serror.h"
#include "fe95main.h"
#include "fedump.h"
#include "lexical.h"
#include "sliste.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

t_liste_unites* liste_unites = nullptr;

void (*d_node)(NODE*) = FE_dump_1node;
void (*d_all_node)(NODE*) = FE_dump_node;

namespace {

// A name that denotes a readable entry other than a folder is analysed as a
// file (a device or a pipe among them, which the front end refuses with its
// path); any other name is taken as a unit name. Nothing is opened here: the
// open of a pipe would wait for a writer.
bool est_fichier_lisible(const char* name)
{
    struct stat st;
    return stat(name, &st) == 0 && !S_ISDIR(st.st_mode) && access(name, R_OK) == 0;
}

// A tested name given again, the same file under another name included,
// was already analysed: analysing it again would define its units twice.
bool deja_analyse(const char* name, bool fichier)
{
    static std::vector<std::pair<dev_t, ino_t>> fichiers;
    static std::vector<std::string> unites;
    struct stat st;
    if (fichier && stat(name, &st) == 0) {
        const std::pair<dev_t, ino_t> id(st.st_dev, st.st_ino);
        if (std::find(fichiers.begin(), fichiers.end(), id) != fichiers.end())
            return true;
        fichiers.push_back(id);
        return false;
    }
    std::vector<char> unit(name, name + strlen(name) + 1);
    to_upper(unit.data());
    if (std::find(unites.begin(), unites.end(), unit.data()) != unites.end())
        return true;
    unites.push_back(unit.data());
    return false;
}

// Appends every node of a chain of compilation units that the list does not
// hold yet, as ajouter_unite does one by one, in time linear in the list
// and the chain (a file of 100,000 configuration pragmas is as many units).
void ajouter_chaine(NODE* chain)
{
    std::unordered_set<NODE*> present;
    t_liste_unites* last = nullptr;
    for (t_liste_unites* c = liste_unites; c != nullptr; c = c->next) {
        present.insert(c->unit);
        last = c;
    }
    for (NODE* u = chain; u != nullptr; u = u->next) {
        if (!present.insert(u).second)
            continue;
        t_liste_unites* cell = nouvelle_unite(u);
        if (last != nullptr)
            last->next = cell;
        else
            liste_unites = cell;
        last = cell;
    }
}

}  // namespace

t_liste_unites* nouvelle_unite(NODE* unit)
{
    if (unit == nullptr)
        return nullptr;
    t_liste_unites* cell = static_cast<t_liste_unites*>(X__malloc(sizeof(t_liste_unites)));
    cell->next = nullptr;
    cell->unit = unit;
    return cell;
}

t_liste_unites* ajouter_unite(t_liste_unites* head, NODE* unit)
{
    if (head == nullptr)
        return nouvelle_unite(unit);
    t_liste_unites* last = head;
    for (t_liste_unites* c = head; c != nullptr; c = c->next) {
        if (c->unit == unit)
            return head;
        last = c;
    }
    last->next = nouvelle_unite(unit);
    return head;
}

void liberer_unites(t_liste_unites** head)
{
    if (head == nullptr)
        return;
    t_liste_unites* c = *head;
    while (c != nullptr) {
        t_liste_unites* next = c->next;
        X__free(c);
        c = next;
    }
    *head = nullptr;
}

void analyser_source(char* name)
{
    if (!deja_analyse(name, est_fichier_lisible(name)))
        analyser_nom(name);
}

void analyser_nom(char* name)
{
    NODE* result = nullptr;
    if (est_fichier_lisible(name)) {
        // The first unit found is the one measured: its file's Halstead
        // figures are counted while the front end reads it.
        if (liste_unites == nullptr)
            halstead_ahead(name, 1);
        result = FE_ana_file(name);
        ajouter_chaine(result);
    } else {
        std::vector<char> unit(name, name + strlen(name) + 1);
        to_upper(unit.data());
        result = FE_ana_unit(unit.data(), NAT_BODY);
        liste_unites = ajouter_unite(liste_unites, result);
    }
    if (result == nullptr)
        met_err_fatale("ASYNTAXER",
                       QCoreApplication::translate("Error Parameter", "unit not found",
                                                   "Used as a parameter for 'ASYNTAXER' error message"));
}

// A class parameter cannot be derived from the sources; nothing calls this.
void warn_class_parameter()
{
    met_err_avert("USAGE_CMD",
                  QCoreApplication::translate("Error Parameter", "class parameter : must be set manually",
                                              "Used as a parameter for 'USAGE_CMD' error message"));
}

void analyser_liste()
{
    check_liste(vg_liste_analyse, analyser_source);
}

void lancer_generation()
{
    analyser_liste();
    generer_liste_unites(liste_unites);
}

void generer_liste_unites(t_liste_unites* head)
{
    if (head == nullptr || head->unit == nullptr)
        met_err_fatale("ASYNTAXER",
                       QCoreApplication::translate("Error Parameter", "main unit not found",
                                                   "Used as a parameter for 'ASYNTAXER' error message"));
    generer_metriques(head->unit, vg_rep_metriques);
}

void terminer_generation(char* unused)
{
    (void)unused;
}

NODE* specification_unite(NODE* unit)
{
    if (unit == nullptr)
        return nullptr;
    switch (unit->nature) {
    case N_PKG_SPEC:
    case N_GEN_PKG:
    case N_SPGM_SPEC:
    case N_GEN_PKG_INST:
        return unit;
    case N_PKG_BODY:
        return unit->V.v_pkg_body.spec_pkg;
    case N_SPGM_BODY:
        return unit->V.v_spgm_body.specif;
    case N_PKG_RENAMES:
        return get_object(unit->V.v_pkg_renames.original_pkg_spec);
    case N_SPGM_BODY_RENAMES:
        return get_object(unit->V.v_spgm_body_renames.original_spec);
    case N_SPGM_SPEC_RENAMES:
        return get_object(unit->V.v_spgm_spec.body_spgm);
    case N_GEN_PKG_RENAMES:
    case N_GEN_SPGM_RENAMES:
    case N_GEN_SPGM_INST:
    case N_GEN_SPGM:
        met_err_avert("NOTSUPPORTED",
                      QCoreApplication::translate("Error Parameter", "start on generic unit",
                                                  "Used as a parameter for 'NOTSUPPORTED' error message"));
        return unit;
    default:
        return nullptr;
    }
}
