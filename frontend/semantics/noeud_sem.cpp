// What a node denotes and the region it opens.
#include "noeud_sem.h"

#include <cstring>

#include "geninst.h"
#include "loopguard.h"
#include "semutil.h"
#include "systm.h"
#include "tbsymb.h"
#include "units.h"

// A with node's unit, fetched from the unit table when not yet known.
static NODE* with_unit_of(NODE* w)
{
    // The unit's specification node is kept in the with node, so the table is searched only while
    // that field is null. A failed search leaves it null, and the next call tries again.
    if (w->V.v_with_unit.unit == nullptr) {
        UNIT* u = find_unit(w->name);
        if (u != nullptr)
            w->V.v_with_unit.unit = u->spec_node;
    }
    // Still null when the unit was not found; both walks below then end with a null result.
    return w->V.v_with_unit.unit;
}


// Tells the attributes that get_object looks through from those that stand for themselves. The
// match is exact and in upper case, so it relies on the case of the text that name() returns.
static bool is_class_or_base(NODE* attr)
{
    if (attr->name == nullptr)
        return false;
    const char* t = name(attr->name);
    return strcmp(t, "CLASS") == 0 || strcmp(t, "BASE") == 0;
}

// Follows one link per turn until it meets a node that stands for itself. For example, an
// N_REFERENCE whose champ is an N_SIGNATURE whose object is an N_SPGM_SPEC gives that N_SPGM_SPEC
// after two steps. The result is null for a null or lexical node, for a missing link that has no
// check of its own, and when the guard reports a loop.
NODE* get_object(NODE* node)
{
    NODE* n = node;
    LoopGuard guard(n);
    while (n != nullptr) {
        NODE* next;
        switch (n->nature) {
        case N_LEXICAL:
            return nullptr;
        // T'CLASS goes on to T, while an attribute such as X'FIRST is itself the result.
        case N_ATTRIBUTE:
            if (!is_class_or_base(n))
                return n;
            next = n->V.v_attrib.left;
            break;
        case N_INST_TYPE:
        case N_INSTANCE_OF:
            next = n->V.v_inst_type.model;
            break;
        case N_WITH_UNIT:
            next = with_unit_of(n);
            break;
        case N_SIGNATURE:
            next = n->V.v_signature.object;
            break;
        case N_PARENT:
            next = n->V.v_parent.expr;
            break;
        // The champ wins over the object when both are set.
        case N_REFERENCE:
            next = n->V.v_spgm_call.champ != nullptr ? n->V.v_spgm_call.champ
                                                     : n->V.v_spgm_call.object;
            break;
        case N_ASSOC:
            next = n->V.v_assoc.expression;
            break;
        case N_PKG_RENAMES:
            next = n->V.v_pkg_renames.original_pkg_spec;
            break;
        case N_GEN_PKG_RENAMES:
            next = n->V.v_gen_pkg_renames.original_spec;
            break;
        case N_GEN_SPGM_RENAMES:
            next = n->V.v_gen_spgm_renames.original_spec;
            break;
        // A renaming not yet tied to a subprogram stands for itself here; get_sub_scope gives null
        // in the same state.
        case N_SPGM_SPEC_RENAMES:
            if (n->V.v_spgm_spec.body_spgm == nullptr)
                return n;
            next = n->V.v_spgm_spec.body_spgm;
            break;
        // Only the first solution is followed, so a caller that has to choose between
        // interpretations must do so before calling. An empty list gives back the node itself.
        case N_MULTI_SOL:
            if (n->V.v_multi_sol.list == nullptr)
                return n;
            next = n->V.v_multi_sol.list->node;
            break;
        case N_DEREF:
            if (n->V.v_spgm_call.champ == nullptr)
                return n;
            next = n->V.v_spgm_call.champ;
            break;
        case N_FREED:
            not_handled(n, "noeud", "get_object");
            return n;
        default:
            return n;
        }
        // Tested before the step is taken, since links that form a cycle would otherwise keep the
        // walk going forever.
        if (guard.looped(next))
            return nullptr;
        n = next;
    }
    return nullptr;
}

// Either returns the region stored on the node or moves to a node that may lead to one. For an
// object of an access type to a record, the walk goes from the object to its type, then to the
// target type, whose scope is returned. Null can mean no region, a missing link, a loop or an
// unexpected nature, so callers cannot tell these apart.
SCOPE* get_sub_scope(NODE* node)
{
    NODE* n = node;
    LoopGuard guard(n);
    while (n != nullptr) {
        NODE* next;
        switch (n->nature) {
        // The renaming carries its own region, so the original package is not visited, unlike in
        // get_object.
        case N_PKG_RENAMES:
            return n->V.v_pkg_renames.pkg_scope;
        case N_OBJECT_TASK_SPEC:
            return n->V.v_object_task_spec.task_scope;
        case N_PROTECTED_BODY:
            return n->V.v_protected_body.protected_scope;
        case N_ENTRY_DECLARATION:
            return n->V.v_entry_declaration.entry_scope;
        case N_ENTRY_SELECT:
            return n->V.v_entry_select.entry_scope;
        case N_GEN_PKG_INST:
            return n->V.v_gen_pkg_inst.pkg_scope;
        case N_LEXICAL:
            return nullptr;   // no region recorded on these
        case N_STUB:
            return n->V.v_stub.stub_scope;
        case N_STUB_SPGM:
            return n->V.v_stub_spgm.stub_scope;
        // Every attribute leads to its prefix here, without the CLASS and BASE test, so X'FIRST
        // gives the region of X.
        case N_ATTRIBUTE:
            next = n->V.v_attrib.left;
            break;
        case N_SIGNATURE:
            next = n->V.v_signature.object;
            break;
        case N_OBJECT:
        case N_FOR_IND:
        case N_NAMED_NUMBER:
        case N_INIT:
            next = n->V.v_object.object_type;
            break;
        case N_PARAM_SPEC:
            next = n->V.v_param_spec.type;
            break;
        // The type is preferred; without one, the region comes from the renamed object.
        case N_OBJECT_RENAMES:
            next = n->V.v_object_renames.object_type != nullptr
                       ? n->V.v_object_renames.object_type
                       : n->V.v_object_renames.original_object;
            break;
        case N_GENERIC_PACKAGE_PARAM:
            next = n->V.v_generic_package_param.model_package_name;
            break;
        case N_WITH_UNIT:
            next = with_unit_of(n);
            break;
        case N_REFERENCE:
            next = n->V.v_spgm_call.champ != nullptr ? n->V.v_spgm_call.champ
                                                     : n->V.v_spgm_call.object;
            break;
        // Until the full definition is known, the incomplete type's own scope is the answer.
        case N_TYPEINC:
            if (n->V.v_type.V.v_type_inc.full_definition == nullptr)
                return n->V.v_type.scope;
            next = n->V.v_type.V.v_type_inc.full_definition;
            break;
        // A scope set on the subtype itself hides its parent's; otherwise the chain of parents is
        // climbed until one has a region.
        case N_SUBTYPE:
            if (n->V.v_subtype.scope != nullptr)
                return n->V.v_subtype.scope;
            next = n->V.v_subtype.type_parent;
            break;
        case N_LOOP:
        case N_LOOP_WHILE:
        case N_LOOP_FOR:
            return n->V.v_loop.loop_scope;
        case N_BLOCK:
            return n->V.v_block.block_scope;
        case N_SPGM_SPEC:
        case N_GENERIC_SUBROUTINE_PARAM:
        case N_GEN_SPGM:
            return n->V.v_spgm_spec.spgm_scope;
        case N_SPGM_BODY:
            return n->V.v_spgm_body.spgm_scope;
        case N_PKG_SPEC:
        case N_GEN_PKG:
            return n->V.v_pkg_spec.pkg_scope;
        case N_ENTRY_BODY:
            return n->V.v_entry_body.entry_scope;
        case N_PKG_BODY:
            return n->V.v_pkg_body.pkg_scope;
        case N_OBJECT_PROTECTED_SPEC:
            return n->V.v_object_protected_spec.protected_scope;
        case N_ENTRY_ACCEPT:
            return n->V.v_entry_accept.entry_scope;
        case N_TYPE_TASK_SPEC:
            return n->V.v_type_task_spec.task_scope;
        case N_TASK_BODY:
            return n->V.v_task_body.task_scope;
        case N_TYPE_PROTECTED_SPEC:
            return n->V.v_type_protected_spec.protected_scope;
        case N_SPGM_SPEC_RENAMES:
            next = n->V.v_spgm_spec.body_spgm;
            break;
        case N_GEN_PKG_RENAMES:
            next = n->V.v_gen_pkg_renames.original_spec;
            break;
        case N_GEN_SPGM_RENAMES:
            next = n->V.v_gen_spgm_renames.original_spec;
            break;
        // A subprogram instance uses the region of its model, whereas a package instance has one
        // of its own.
        case N_GEN_SPGM_INST:
            next = n->V.v_gen_spgm_inst.model;
            break;
        // The order matters: an actual, when there is one, replaces the formal type, then a
        // derived formal leads to its ancestor, and only then does the formal's own scope count.
        case N_GENERIC_TYPE:
            if (NODE* actual = get_generic_actual(n)) {
                next = actual;
                break;
            }
            if (n->V.v_type.type_nature == G_derived || n->V.v_type.type_nature == G_derived_with_private) {
                next = n->V.v_type.V.v_gtype_der.derived_from;
                break;
            }
            return n->V.v_type.scope;
        case N_INST_TYPE:
            next = n->V.v_inst_type.model;
            break;
        case N_TYPE:
            switch (n->V.v_type.type_nature) {
            // Going on to the designated type lets a name be looked up through an access value
            // without an explicit dereference.
            case access_type:
                next = n->V.v_type.V.v_type_access.target;
                break;
            // The walk goes straight to the parent type, and the derived type's own scope field is
            // not read.
            case derived:
                next = n->V.v_type.V.v_type_der.derived_from;
                break;
            case classe:
                next = n->V.v_type.V.v_type_class.specific_type;
                break;
            default:
                return n->V.v_type.scope;
            }
            break;
        // These open no region, and listing them keeps them out of the report below.
        case N_EXCEPTION:
        case N_CST_ENUM:
        case N_STUB_TASK:
        case N_STUB_PROTECTED:
            return nullptr;
        // Unlike get_object, which accepts an unlisted nature as its own result, this reports it,
        // so a new nature that can reach this point needs a case above.
        default:
            not_handled(n, "noeud", "get_sub_scope");
            return nullptr;
        }
        if (guard.looped(next))
            return nullptr;
        n = next;
    }
    return nullptr;
}
