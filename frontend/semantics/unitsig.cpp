// Unit signatures. Not computed yet: the call is traced and the
// descriptor's signature stays unset.
#include "unitsig.h"

#include "noeud.h"
#include "systm.h"

void set_unit_signature(NODE* unit)
{
    if (unit == nullptr)
        return;
    FE_erreur_node(FE_Trace, NOTHANDLED, unit, "unitsig", "set_unit_signature", (char*)nullptr);
}
