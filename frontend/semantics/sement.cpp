// Parameter lists of callable entities. Attribute resolution answers
// neutrally (NOTHANDLED at trace level) until the attribute table exists.
#include "sement.h"

#include "noeud_sem.h"
#include "semutil.h"
#include "systm.h"

// Walks from an instance to its model until a node holding its own formals is reached. NULL may
// mean no formals, a null entity, a broken link or an unhandled kind, so callers can't tell these
// apart.
NODE* get_param(NODE* entity)
{
    NODE* n = entity;
    // The bound ends a cyclic model chain: after 64 nodes the answer is NULL.
    for (int hops = 0; n != nullptr && hops < 64; hops++) {
        switch (n->nature) {
        case N_GEN_SPGM_INST:
            // the model is the generic's name as resolved: follow it to the generic
            n = n->V.v_gen_spgm_inst.model;
            // An instance whose model names an N_GEN_SPGM takes two passes: hop 0 resolves the
            // reference, hop 1 returns the generic's formals.
            if (n != nullptr && n->nature == N_REFERENCE)
                n = get_object(n);
            continue;
        case N_INST_TYPE:
            n = n->V.v_inst_type.model;
            continue;
        // These four kinds are all read through v_spgm_spec.
        case N_SPGM_SPEC:
        case N_SPGM_SPEC_RENAMES:
        case N_GENERIC_SUBROUTINE_PARAM:
        case N_GEN_SPGM:
            return n->V.v_spgm_spec.formal_parameters;
        case N_ENTRY_DECLARATION:
            return n->V.v_entry_declaration.parametres;
        case N_SPGM_BODY_RENAMES:
            return n->V.v_spgm_body_renames.parameters;
        case N_ENTRY_BODY:
            return n->V.v_entry_body.parametres;
        case N_STUB_SPGM:
            return n->V.v_stub_spgm.parameters;
        case N_TYPE:
            // type_nature tells which member of the inner union is valid, so test it before
            // reading formals.
            if (n->V.v_type.type_nature == access_subprg)
                return n->V.v_type.V.v_type_access_spgm.formal_parameters;
            return nullptr;
        case N_GENERIC_TYPE:
            if (n->V.v_type.type_nature == G_access_spgm)
                return n->V.v_type.V.v_gtype_access_spgm.formal_parameters;
            return nullptr;
        // Listed so that they give NULL without the default's trace.
        case N_TYPEINC:
        case N_SUBTYPE:
        case N_TYPE_TASK_SPEC:
        case N_TYPE_PROTECTED_SPEC:
        case N_CST_ENUM:
            return nullptr;
        default:
            not_handled(n, "sement", "get_param");
            return nullptr;
        }
    }
    return nullptr;
}

