// Test-script values and package stubs: not available yet; the nodes are
// left as parsed.
#include "tscvalue.h"

#include "noeud.h"
#include "systm.h"

void FE_resolve_var_velka(NODE* variable)
{
    FE_erreur_node(FE_Trace, NOTHANDLED, variable, "variable", "tscvalue",
                   "FE_resolve_var_velka", (char*)nullptr);
}

void complete_package_muet(NODE* stub)
{
    FE_erreur_node(FE_Trace, NOTHANDLED, stub, "stub", "tscvalue", "complete_package_muet",
                   (char*)nullptr);
}
