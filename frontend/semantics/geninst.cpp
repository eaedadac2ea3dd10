// Generic instances: neutral answers (nothing pushed, no instance type)
// until instances are bound.
#include "geninst.h"

#include "systm.h"

static void not_handled(NODE* n, const char* function)
{
    const char* kind = (n != nullptr && (unsigned)n->nature < (unsigned)NB_NATURE)
                           ? image_nature[n->nature] : "NULL";
    FE_erreur_node(FE_Trace, NOTHANDLED, n, kind, "instance", function, (char*)nullptr);
}

void empile_instance(NODE* instance)
{
    if (instance != nullptr)
        not_handled(instance, "empile_instance");
}

NODE* push_inst_type(NODE* type)
{
    if (type != nullptr && type->nature == N_INST_TYPE) {
        not_handled(type, "push_inst_type");
        return type->V.v_inst_type.model;
    }
    return type;
}

NODE* constr_type_inst(NODE* type)
{
    if (type != nullptr)
        not_handled(type, "constr_type_inst");
    return nullptr;
}

void unassoc_generic_instance(NODE* generic)
{
    (void)generic;
}
