// Attributes: the node change of check_attrib; universal access types
// answer neutrally until attributes are resolved.
#include "attrib.h"

#include <cstring>

#include "systm.h"

void check_attrib(NODE* attribute)
{
    if (attribute == nullptr)
        return;
    attribute->nature = N_ATTRIBUTE;
    std::memset(&attribute->V, 0, sizeof attribute->V);
    attribute->V.v_attrib.attrib_index = -1;
}

NODE* get_universal_access(NODE* type)
{
    if (type != nullptr)
        FE_erreur_node(FE_Trace, NOTHANDLED, type, image_nature[type->nature], "attrib",
                       "get_universal_access", (char*)nullptr);
    return nullptr;
}
