// Stub resolution: not available yet; definitions stay unresolved.
#include "stubresol.h"

#include "noeud.h"
#include "systm.h"

NODE* resolve_stub(NODE* definition)
{
    FE_erreur_node(FE_Trace, NOTHANDLED, definition, "stub", "stubresol", "resolve_stub",
                   (char*)nullptr);
    return definition;
}
