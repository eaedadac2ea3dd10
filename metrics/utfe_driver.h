// The tool's front-end error driver: every front-end report becomes a line
// of the keyed diagnostics under the pass-through key.
#ifndef UTFE_DRIVER_H
#define UTFE_DRIVER_H

#include "systm.h"

// Severity given to ERRfichier for each front-end level (information,
// warning, error, fatal, trace); the trace entry is never read.
extern const int grav_table[FE_NB_LEVELS];

// Trace-level reports are dropped; the others print
// "Pelmor-<letter>-<KEY>, [<file>:<line>:<column>] <text>" and are counted;
// a fatal report ends the run with status 7.
void UTFE_errordrv(t_level_err level, fe_t_erreur code, IDENT* file, int line, int column,
                   void* args);

#endif
