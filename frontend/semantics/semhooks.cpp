// The semantic layer's entries in the hook table.
#include "semhooks.h"

#include "hooks.h"
#include "noeud_sem.h"
#include "scope.h"
#include "unitsig.h"

namespace {

// A library unit is overloadable in the standard scope.
void enter_library_unit(NODE* unit)
{
    add_in_standard_scope(unit, INSERT_OVERLOAD);
}

}  // namespace

void install_semantic_hooks()
{
    layer_hooks.set_standard_scope = set_standard_scope;
    layer_hooks.add_in_standard_scope = enter_library_unit;
    layer_hooks.set_unit_signature = set_unit_signature;
    layer_hooks.renamed_object = get_object;
}
