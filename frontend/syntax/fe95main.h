// Entry points of the front end: initialise, register link files, analyse
// a source file or a library unit, finalise.
#ifndef FE95MAIN_H
#define FE95MAIN_H

#include "liens.h"
#include "units.h"

struct NODE;

extern int initialised_level;   // 0, 1 after FE_init, 2 after the first analysis
extern int active_finalize;
extern t_type_ana vg_ana_mode;  // mode of files named by path

// Both sizes must be 0; a nonzero one is fatal.
void FE_init(int size_user_data, int size_unit_user_data);
// Set by a client that reads of a finished statement's expressions only
// the top nodes (the metric walk): the rest is given back during the parse.
extern bool fe_statement_tops_only;
// Analyses a source file in Ada 95 mode; the chain of its compilation
// units, NULL when the parse built nothing.
NODE* FE_ana_file(char* path);
// The analysed library unit `name` (upper case) as specification
// (NAT_SPEC) or body (NAT_BODY), analysing its source first when needed.
NODE* FE_ana_unit(char* name, t_nat_lnk kind);
// Writes the analysed-units report to $FEADA95UNIT when set; works once.
void FE_finalize();
// The work of the first analysis (link files, predefined units); once.
void fe_first_call();

#endif
