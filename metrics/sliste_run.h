// The analysed compilation units of a run and the choice of the measured ones.
#ifndef SLISTE_RUN_H
#define SLISTE_RUN_H

#include "noeud.h"

// One cell of the list of analysed compilation units.
struct t_liste_unites
{
    t_liste_unites* next;
    NODE* unit;
};

// The run's analysed units, in the order the front end returned them.
extern t_liste_unites* liste_unites;

// The front end's node dumps (one node / a node and its chain), kept to be
// called from a debugger.
extern void (*d_node)(NODE*);
extern void (*d_all_node)(NODE*);

// A new one-cell list holding unit; null (nothing allocated) for a null unit.
t_liste_unites* nouvelle_unite(NODE* unit);
// The list with unit appended, unless a cell already holds that very node.
t_liste_unites* ajouter_unite(t_liste_unites* head, NODE* unit);
// Frees every cell and clears *head.
void liberer_unites(t_liste_unites** head);

// Analyses one tested name: a file when it opens, else a library-unit name
// (upper-cased, body first); its units join liste_unites. A name that yields
// nothing is fatal (ASYNTAXER "unit not found", status 7).
void analyser_source(char* name);
// The analysis of analyser_source, also for a name already analysed.
void analyser_nom(char* name);
// Every tested name of vg_liste_analyse, in command-line order.
void analyser_liste();
// Warns USAGE_CMD that a class parameter must be set manually.
void warn_class_parameter();
// Analyses every tested name, then writes the metric file of the first
// analysed unit and of the units chained after it.
void lancer_generation();

// Measures the first unit of the list and the units chained after it into
// the output directory; an empty list is fatal (ASYNTAXER "main unit not
// found", status 7).
void generer_liste_unites(t_liste_unites* head);

// End-of-generation hook; does nothing.
void terminer_generation(char* unused);

// The specification node of a unit node, or null.
NODE* specification_unite(NODE* unit);

#endif
