// Statement resolution, neutral until overload resolution exists: the
// statement comes back as it is, and the kinds the resolver works on are
// reported as NOTHANDLED at trace level.
#include "resolv_stmt.h"

#include "noeud.h"
#include "systm.h"

NODE* resolve(NODE* statement, NODE*)
{
    if (statement == nullptr)
        return nullptr;
    switch (statement->nature) {
    case N_IF:
    case N_ASSIGN:
    case N_ATTRIBUTE:
    case N_UNRESOLVED_CALL:
        FE_erreur_node(FE_Trace, NOTHANDLED, statement, image_nature[statement->nature],
                       "resolv", "resolve", (char*)nullptr);
        break;
    default:
        break;
    }
    return statement;
}
