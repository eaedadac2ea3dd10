// Generic instance actuals. Not resolved yet: the call is traced and the
// instance keeps its actuals as written.
#include "genactual.h"

#include "noeud.h"
#include "systm.h"

void resolv_generic_instance(NODE* instance)
{
    if (instance == nullptr)
        return;
    FE_erreur_node(FE_Trace, NOTHANDLED, instance, "genactual", "resolv_generic_instance",
                   (char*)nullptr);
}
