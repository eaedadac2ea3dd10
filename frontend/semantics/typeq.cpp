// Type queries over arbitrary nodes: each walk follows the links a kind
// carries (references, objects, subtypes, renamings, instance types) and
// stops on a cycle.
#include "typeq.h"

#include <cstring>

#include "attrib.h"
#include "lexical.h"
#include "geninst.h"
#include "loopguard.h"
#include "noeud_sem.h"
#include "predef.h"
#include "scope.h"
#include "sement.h"
#include "systm.h"
#include "tbsymb.h"

namespace {

void not_handled(NODE* n, const char* module, const char* function)
{
    FE_erreur_node(FE_Trace, NOTHANDLED, n, node_kind_name(n), module, function, (char*)nullptr);
}

void not_handled_nature(int nature, const char* module, const char* function)
{
    const char* t = (unsigned)nature < (unsigned)NB_TYPE_NATURE ? image_type_nature[nature] : "?";
    FE_erreur(FE_Trace, NOTHANDLED, nullptr, 0, 0, t, module, function, (char*)nullptr);
}

using Guard = LoopGuard;

int nature_of(const NODE* t) { return t->V.v_type.type_nature; }

bool is_array_nature(int n) { return n == unconstr_array || n == constr_array || n == G_array; }

// A type declared in a generic, met while instances are active and outside
// its open regions, stands for its instance type.
NODE* generic_level_rule(NODE* n)
{
    if (n->generic_level != 0 && mark_instance() > 0 && !is_in_open_scope(n)) {
        NODE* inst = constr_type_inst(n);
        if (inst != nullptr)
            return inst;
    }
    return n;
}

bool is_string_token(const NODE* n) { return n->V.v_lexical.token == TK_STRING; }

bool is_operator_kind(t_nature k) { return k >= N_OR && k <= N_ABS; }

// First argument of a call or index list.
NODE* first_argument(NODE* n)
{
    NODE* a = n->V.v_spgm_call.param_association;
    if (a == nullptr)
        return nullptr;
    if (a->nature == N_AGGREGATE)
        a = a->V.v_aggregate.assoc_list;
    if (a == nullptr)
        return nullptr;
    if (a->nature == N_PARAM_ASSOC)
        return a->V.v_param_assoc.param_value;
    if (a->nature == N_ASSOC)
        return a->V.v_assoc.expression;
    return a;
}

bool indexing_of(NODE* n)
{
    if (n->V.v_spgm_call.param_association == nullptr)
        return false;
    NODE* o = n->V.v_spgm_call.object;
    if (o != nullptr && o->nature != N_OBJECT && o->nature != N_NAMED_NUMBER &&
        o->nature != N_PARAM_SPEC && o->nature != N_INIT)
        return false;
    NODE* a = first_argument(n);
    return a == nullptr || !is_range(a);
}

}  // namespace

NODE* get_type(NODE* node, int mode)
{
    int depth = mark_instance();
    NODE* chain = last_instance;
    int count = nb_instantiation;
    last_instance = nullptr;
    nb_instantiation = 0;
    if (depth > 0)
        empile_instance(nullptr);
    NODE* r = get_typex(node, 1, mode);
    last_instance = chain;
    nb_instantiation = count;
    release_instance(depth);
    return r;
}

NODE* best_type(NODE* a, NODE* b)
{
    if (a != nullptr && a->nature == N_GENERIC_TYPE && b != nullptr)
        return b->nature == N_GENERIC_TYPE ? a : b;
    return a;
}

// Nesting of type queries: a prefix or bound that leads back to the node
// being typed stops the query instead of recursing without end.
static int typex_nesting = 0;
enum { TYPEX_NESTING_MAX = 200 };

namespace {
struct Nesting {
    Nesting() { typex_nesting++; }
    ~Nesting() { typex_nesting--; }
};
}  // namespace

// The prefix whose own type is asked (not that of the name it begins).
static NODE* prefix_node = nullptr;

// Type of the prefix of an indexing, slice, dereference or call: the
// prefix step itself, without the steps chained after it.
static NODE* prefix_type(NODE* prefix, int mode)
{
    NODE* saved = prefix_node;
    prefix_node = prefix;
    NODE* r = get_type(prefix, mode);
    prefix_node = saved;
    return r;
}

NODE* get_typex(NODE* node, int, int mode)
{
    if (node == nullptr || typex_nesting >= TYPEX_NESTING_MAX)
        return nullptr;
    Nesting nesting;
    NODE* own_step = node == prefix_node ? node : nullptr;
    prefix_node = nullptr;
    int depth = mark_instance();
    NODE* found = nullptr;
    switch (node->nature) {
    case N_REFERENCE:
    case N_SPGM_CALL:
    case N_ENTRY_CALL:
    case N_REF_FIELD:
    case N_DEREF:
    case N_ACCESS_CALL:
    case N_ARRAY_INDEX:
    case N_TYPE_CONV:
    case N_USE_REFERENCE:
    case N_ARRAY_SLICE:
        found = node->V.v_spgm_call.found_type;
        break;
    default:
        if (is_operator_kind(node->nature) || node->nature == N_OR_ELSE ||
            node->nature == N_AND_THEN)
            found = node->V.v_spgm_call.found_type;
        break;
    }
    NODE* answer = nullptr;
    NODE* n = node;
    NODE* last_call = nullptr;
    bool pending = false;
    bool through = true;   // the instances the current node refers through are pushed
    Guard guard(n);
    while (n != nullptr) {
        NODE* next = nullptr;
        if (through) {
            check_if_instance(n);
            through = false;
        }
        switch (n->nature) {
        case N_LEXICAL:
        case N_CHOICE:
            answer = (n->nature == N_LEXICAL && is_string_token(n)) ? get_univ_array_of_char_type()
                                                                   : nullptr;
            goto done;
        case N_STRING_VALUE:
            answer = get_univ_array_of_char_type();
            goto done;
        case N_INT_VALUE:
            answer = get_universal_integer();
            goto done;
        case N_FLOAT_VALUE:
            answer = get_universal_float();
            goto done;
        case N_NULL_PTR:
        case N_NONIL:
            answer = get_universal_null_access();
            goto done;
        case N_IN:
        case N_NOT_IN:
            answer = get_boolean_type();
            goto done;
        case N_OR_ELSE:
        case N_AND_THEN: {
            NODE* a = n->V.v_spgm_call.param_association;
            next = (a != nullptr && a->nature == N_PARAM_ASSOC) ? a->V.v_param_assoc.param_value : a;
            break;
        }
        case N_LABEL:
        case N_LOOP:
        case N_LOOP_WHILE:
        case N_LOOP_FOR:
        case N_BLOCK:
        case N_PKG_SPEC:
        case N_TASK_BODY:
        case N_PROTECTED_BODY:
        case N_ENTRY_DECLARATION:
        case N_ENTRY_ACCEPT:
        case N_GEN_PKG_INST:
        case N_GENERIC_PACKAGE_PARAM:
        case N_GEN_PKG:
        case N_MULTI_SOL:
            answer = nullptr;
            goto done;
        case N_ATTRIBUTE:
            if (n->V.v_attrib.type_return == nullptr)
                answer = controle_attrib(n, n->V.v_attrib.args);
            else
                answer = n->V.v_attrib.type_return;
            if (answer == nullptr)
                answer = n->V.v_attrib.type_return;
            goto done;
        case N_SIGNATURE:
            next = n->V.v_signature.object;
            break;
        case N_PARENT:
            next = n->V.v_parent.expr;
            break;
        case N_QUALIFIED:
        case N_CODE_STAMNT:
            next = n->V.v_qualified.type;
            break;
        case N_CST_ENUM:
            next = n->V.v_cst_enum.type_return;
            break;
        case N_FOR_IND:
            next = n->V.v_object.object_type;
            break;
        case N_OBJECT_RENAMES:
            next = n->V.v_object_renames.object_type;
            break;
        case N_TAB_IDX:
            next = n->node_type;
            break;
        case N_WITH_UNIT:
            next = n->V.v_with_unit.unit;
            break;
        case N_REFERENCE:
        case N_TYPE_CONV:
        case N_USE_REFERENCE:
        case N_REF_FIELD:
            if (n->V.v_spgm_call.champ != nullptr && n->V.v_spgm_call.champ != node && n != own_step) {
                next = n->V.v_spgm_call.champ;
            } else {
                if (indexing_of(n))
                    pending = true;
                next = n->V.v_spgm_call.object != nullptr ? n->V.v_spgm_call.object : last_call;
            }
            break;
        case N_SPGM_CALL:
        case N_ENTRY_CALL:
            check_if_instance(n->V.v_spgm_call.object);
            last_call = n->V.v_spgm_call.object;
            if (n->V.v_spgm_call.champ != nullptr && n->V.v_spgm_call.champ != node && n != own_step)
                next = n->V.v_spgm_call.champ;
            else
                next = n->V.v_spgm_call.object;
            if (next == nullptr) {
                answer = nullptr;
                goto done;
            }
            break;
        case N_DEREF:
            if (n->V.v_spgm_call.champ != nullptr && n->V.v_spgm_call.champ != node && n != own_step) {
                next = n->V.v_spgm_call.champ;
                break;
            }
            answer = is_access_type(prefix_type(n->V.v_spgm_call.selecteur, 0));
            goto done;
        case N_ACCESS_CALL:
            if (n->V.v_spgm_call.champ != nullptr && n->V.v_spgm_call.champ != node && n != own_step) {
                next = n->V.v_spgm_call.champ;
                break;
            }
            {
                NODE* p = get_access_fct_type(prefix_type(n->V.v_spgm_call.selecteur, 0));
                next = p != nullptr ? p->V.v_type.V.v_type_access_spgm.type_return : nullptr;
            }
            break;
        case N_ARRAY_INDEX:
            if (n->V.v_spgm_call.champ != nullptr && n->V.v_spgm_call.champ != node && n != own_step) {
                next = n->V.v_spgm_call.champ;
                break;
            }
            {
                NODE* pt = prefix_type(n->V.v_spgm_call.selecteur, 0);
                if (pt != nullptr && pt->nature == N_INST_TYPE)
                    pt = push_inst_type(pt);
                answer = get_elem_type(pt);
                if (answer != nullptr)
                    answer = get_typex(answer, 0, mode);
            }
            goto done;
        case N_ARRAY_SLICE:
            if (n->V.v_spgm_call.champ != nullptr && n->V.v_spgm_call.champ != node && n != own_step) {
                next = n->V.v_spgm_call.champ;
                break;
            }
            answer = prefix_type(n->V.v_spgm_call.selecteur, mode);
            goto done;
        case N_TYPE:
            if (pending) {
                int nat = nature_of(n);
                if (nat == access_type) {
                    next = n->V.v_type.V.v_type_access.target;
                    break;
                }
                if (nat == derived) {
                    next = n->V.v_type.V.v_type_der.derived_from;
                    break;
                }
                if (is_array_nature(nat)) {
                    pending = false;
                    next = n->V.v_type.V.v_type_array.elements;
                    break;
                }
                answer = n;
                goto done;
            }
            answer = generic_level_rule(n);
            goto done;
        case N_TYPEINC: {
            NODE* full = n->V.v_type.V.v_type_inc.full_definition;
            if (full != nullptr) {
                bool hidden = false;
                if (n->V.v_type.is_private) {
                    NODE* owner = n->parent;
                    if (owner != nullptr && (owner->nature == N_PKG_SPEC || owner->nature == N_GEN_PKG) &&
                        !owner->V.v_pkg_spec.body_view)
                        hidden = true;
                }
                if (!hidden) {
                    next = full;
                    break;
                }
            }
            answer = generic_level_rule(n);
            goto done;
        }
        case N_SUBTYPE:
            if (mode == 0 || (mode == 3 && n->name == nullptr)) {
                next = n->V.v_subtype.type_parent;
                if (next == nullptr) {
                    answer = nullptr;
                    goto done;
                }
                break;
            }
            answer = generic_level_rule(n);
            goto done;
        case N_TYPE_TASK_SPEC:
        case N_TYPE_PROTECTED_SPEC:
            answer = generic_level_rule(n);
            goto done;
        case N_GENERIC_TYPE:
            if (NODE* actual = get_generic_actual(n)) {
                if (!is_in_open_scope(n)) {
                    next = actual;
                    break;
                }
            }
            if (pending) {
                int nat = nature_of(n);
                if (nat == G_array) {
                    pending = false;
                    next = n->V.v_type.V.v_gtype_array.elements;
                    break;
                }
                if (nat == G_derived) {
                    next = n->V.v_type.V.v_gtype_der.derived_from;
                    break;
                }
                if (nat == G_access) {
                    next = n->V.v_type.V.v_gtype_access.subtype_mark;
                    break;
                }
            }
            answer = n;
            goto done;
        case N_INST_TYPE:
        case N_INSTANCE_OF: {
            NODE* model = n->V.v_inst_type.model;
            bool model_subtype = model != nullptr && model->nature == N_SUBTYPE;
            if (n->nature == N_INST_TYPE &&
                (mode == 1 || (mode == 3 && n->name != nullptr) || !model_subtype)) {
                answer = n;
                goto done;
            }
            for (LSTNODE* c = n->V.v_inst_type.instances; c != nullptr; c = c->next)
                empile_instance(c->node);
            next = model;
            break;
        }
        case N_OBJECT:
        case N_INIT:
            if (n->V.v_object.access_object) {
                answer = get_universal_access(get_type(n->V.v_object.object_type, 0));
                goto done;
            }
            next = n->V.v_object.object_type;
            if (next == nullptr) {
                answer = n->node_type;
                goto done;
            }
            break;
        case N_PARAM_SPEC:
            if (n->V.v_param_spec.mode == PM_ACCESS) {
                answer = get_universal_access(get_type(n->V.v_param_spec.type, 0));
                goto done;
            }
            next = n->V.v_param_spec.type;
            break;
        case N_NAMED_NUMBER: {
            NODE* t = n->V.v_object.object_type;
            if (mode != 0 || t == nullptr) {
                next = t;
                break;
            }
            switch (get_type_nature(t)) {
            case integer:
            case modular:
                answer = get_universal_integer();
                break;
            case float_type:
            case fixed_type:
            case fixed_digit_type:
            case any_fixed:
                answer = get_universal_float();
                break;
            default:
                answer = t;
                break;
            }
            goto done;
        }
        case N_AGGREGATE:
        case N_ALLOC:
            answer = n->node_type;
            goto done;
        case N_ASSOC:
            next = n->V.v_assoc.expression;
            break;
        case N_PARAM_ASSOC:
            next = n->V.v_param_assoc.param_value;
            break;
        case N_SPGM_SPEC:
        case N_SPGM_SPEC_RENAMES:
            next = n->V.v_spgm_spec.type_return;
            break;
        case N_SPGM_BODY:
            next = n->V.v_spgm_body.specif;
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
        case N_GENERIC_SUBROUTINE_PARAM: {
            NODE* actual = get_generic_actual(n);
            next = actual != nullptr ? actual : n->V.v_spgm_spec.type_return;
            break;
        }
        case N_GEN_SPGM_INST: {
            empile_instance(n);
            NODE* g = get_object(n->V.v_gen_spgm_inst.model);
            Guard g2(g);
            while (g != nullptr && g->nature == N_GEN_SPGM_RENAMES) {
                g = get_object(g->V.v_gen_spgm_renames.original_spec);
                if (g2.looped(g))
                    g = nullptr;
            }
            if (g == nullptr || g->nature != N_GEN_SPGM) {
                answer = nullptr;
                goto done;
            }
            next = g->V.v_spgm_spec.type_return;
            break;
        }
        case N_GEN_SPGM:
            unassoc_generic_instance(n);
            next = n->V.v_spgm_spec.type_return;
            break;
        case N_RANGE: {
            NODE* t = get_typex(n->V.v_range.first, 0, mode);
            if ((t == nullptr || (t->nature == N_TYPE && t->V.v_type.type_origin == 2)) &&
                n->V.v_range.last != nullptr) {
                NODE* h = get_typex(n->V.v_range.last, 0, mode);
                if (h != nullptr)
                    t = h;
            }
            answer = t;
            goto done;
        }
        case N_WHEN_EXCEPTION:
            answer = get_exception_occurrence();
            goto done;
        case N_EXCEPTION:
        case N_EXCEPTION_RENAMES:
        case N_OBJECT_TASK_SPEC:
        case N_OBJECT_PROTECTED_SPEC:
            answer = n;
            goto done;
        case N_STUB_SPGM:
            next = n->V.v_stub_spgm.type_return;
            break;
        default:
            if (is_operator_kind(n->nature)) {
                check_if_instance(n->V.v_spgm_call.object);
                if (n->V.v_spgm_call.champ != nullptr && n->V.v_spgm_call.champ != node && n != own_step)
                    next = n->V.v_spgm_call.champ;
                else
                    next = n->V.v_spgm_call.object;
                if (next == nullptr) {
                    answer = nullptr;
                    goto done;
                }
                break;
            }
            not_handled(n, "noeud", "get_typex");
            answer = nullptr;
            goto done;
        }
        if (next == nullptr || guard.looped(next)) {
            answer = nullptr;
            goto done;
        }
        through = true;
        n = next;
    }
done:
    release_instance(depth);
    return best_type(answer, found);
}

NODE* FE_get_type(NODE* node)
{
    return filtre_internal_type(get_typex(node, 0, 0));
}

NODE* FE_get_subtype(NODE* node)
{
    return filtre_internal_type(get_typex(node, 0, 1));
}

NODE* FE_get_named_subtype(NODE* node)
{
    return filtre_internal_type(get_typex(node, 0, 3));
}

NODE* FE_get_local_type(NODE* node, NODE*, int mode)
{
    int depth = mark_instance();
    if (depth > 0)
        empile_instance(nullptr);
    NODE* r = filtre_internal_type(get_typex(node, 0, mode));
    release_instance(depth);
    return r;
}

// ---------------------------------------------------------------- shapes

// Follows the declaration links to the N_TYPE a node's type is.
static NODE* type_of_for_shape(NODE* node, const char* who, bool* reported)
{
    NODE* n = node;
    Guard guard(n);
    while (n != nullptr) {
        NODE* next;
        switch (n->nature) {
        case N_OBJECT:
        case N_INIT:
        case N_FOR_IND:
        case N_NAMED_NUMBER:
            next = n->V.v_object.object_type;
            break;
        case N_PARAM_SPEC:
            next = n->V.v_param_spec.type;
            break;
        case N_OBJECT_RENAMES:
            next = n->V.v_object_renames.object_type;
            break;
        case N_SUBTYPE:
            next = n->V.v_subtype.type_parent;
            break;
        case N_REFERENCE:
            next = n->V.v_spgm_call.champ != nullptr ? n->V.v_spgm_call.champ
                                                     : n->V.v_spgm_call.object;
            break;
        case N_SPGM_SPEC:
        case N_SPGM_SPEC_RENAMES:
        case N_GENERIC_SUBROUTINE_PARAM:
        case N_GEN_SPGM:
            next = n->V.v_spgm_spec.type_return;
            break;
        case N_SIGNATURE:
            next = n->V.v_signature.object;
            break;
        case N_ATTRIBUTE:
            next = n->V.v_attrib.type_return;
            break;
        case N_CST_ENUM:
            next = n->V.v_cst_enum.type_return;
            break;
        case N_TYPEINC:
            next = n->V.v_type.V.v_type_inc.full_definition;
            if (next == nullptr)
                return nullptr;
            break;
        case N_TYPE:
            return n;
        case N_LEXICAL:
        case N_TYPE_TASK_SPEC:
        case N_TYPE_PROTECTED_SPEC:
        case N_GENERIC_TYPE:
        case N_INST_TYPE:
            return nullptr;
        default:
            if (!*reported) {
                not_handled(n, "noeud", who);
                *reported = true;
            }
            return nullptr;
        }
        if (guard.looped(next))
            return nullptr;
        n = next;
    }
    return nullptr;
}

int is_boolean(NODE* node)
{
    bool reported = false;
    NODE* t = type_of_for_shape(node, "is_boolean", &reported);
    return t != nullptr ? t->V.v_type.is_boolean : 0;
}

int is_discret(NODE* node)
{
    bool reported = false;
    NODE* t = type_of_for_shape(node, "is_discret", &reported);
    Guard guard(t);
    while (t != nullptr) {
        int nat = nature_of(t);
        if (nat >= boolean_type && nat <= modular)
            return 1;
        if (nat == derived) {
            NODE* p = type_of_for_shape(t->V.v_type.V.v_type_der.derived_from, "is_discret",
                                        &reported);
            if (guard.looped(p))
                return 0;
            t = p;
            continue;
        }
        if (nat == 0 || nat > 19) {
            not_handled_nature(nat, "noeud", "is_discret");
            return 0;
        }
        return 0;
    }
    return 0;
}

int is_range(NODE* node)
{
    NODE* n = node;
    Guard guard(n);
    while (n != nullptr) {
        NODE* next;
        switch (n->nature) {
        case N_ATTRIBUTE:
            return n->V.v_attrib.att_nature == att_range;
        case N_REFERENCE:
            next = n->V.v_spgm_call.object;
            break;
        case N_MULTI_SOL:
            next = n->V.v_multi_sol.list != nullptr ? n->V.v_multi_sol.list->node : nullptr;
            break;
        case N_TYPE:
        case N_TYPEINC:
        case N_SUBTYPE:
        case N_GENERIC_TYPE:
        case N_INST_TYPE:
        case N_RANGE:
            return 1;
        case N_INT_VALUE:
        case N_FLOAT_VALUE:
        case N_STRING_VALUE:
        case N_NULL_PTR:
        case N_OBJECT:
        case N_INIT:
        case N_FOR_IND:
        case N_PARAM_SPEC:
        case N_NAMED_NUMBER:
        case N_OBJECT_RENAMES:
        case N_CST_ENUM:
        case N_SPGM_CALL:
        case N_ENTRY_CALL:
        case N_SPGM_SPEC:
        case N_LEXICAL:
        case N_AGGREGATE:
        case N_QUALIFIED:
        case N_ALLOC:
        case N_PARENT:
        case N_REF_FIELD:
        case N_DEREF:
        case N_ACCESS_CALL:
        case N_ARRAY_INDEX:
        case N_ARRAY_SLICE:
        case N_TYPE_CONV:
        case N_USE_REFERENCE:
        case N_OR_ELSE:
        case N_AND_THEN:
            return 0;
        default:
            if (is_operator_kind(n->nature))
                return 0;
            not_handled(n, "noeud", "is_range");
            return 0;
        }
        if (guard.looped(next))
            return 0;
        n = next;
    }
    return 0;
}

NODE* get_is_incomplet(NODE* node)
{
    NODE* n = node;
    Guard guard(n);
    while (n != nullptr) {
        NODE* next;
        switch (n->nature) {
        case N_SIGNATURE:
            next = n->V.v_signature.object;
            break;
        case N_SUBTYPE:
            next = n->V.v_subtype.type_parent;
            break;
        case N_PARAM_SPEC:
            next = n->V.v_param_spec.type;
            break;
        case N_OBJECT_RENAMES:
            next = n->V.v_object_renames.object_type;
            break;
        case N_OBJECT:
        case N_INIT:
        case N_FOR_IND:
            next = n->V.v_object.object_type;
            break;
        case N_REFERENCE:
            next = n->V.v_spgm_call.champ != nullptr ? n->V.v_spgm_call.champ
                                                     : n->V.v_spgm_call.object;
            break;
        case N_SPGM_SPEC:
        case N_SPGM_SPEC_RENAMES:
        case N_GENERIC_SUBROUTINE_PARAM:
        case N_GEN_SPGM:
            next = n->V.v_spgm_spec.type_return;
            break;
        case N_TYPEINC:
            return n->V.v_type.V.v_type_inc.full_definition == nullptr ? n : nullptr;
        default:
            return nullptr;
        }
        if (guard.looped(next))
            return nullptr;
        n = next;
    }
    return nullptr;
}

// Depth bound of the incompleteness walk over nested component types.
enum { INC_DEPTH_MAX = 64 };

static int incomplete_in(NODE* t, int depth);

static int record_inc(NODE* components, int depth)
{
    for (NODE* c = components; c != nullptr; c = c->next) {
        if (c->nature == N_DISCRIM_CASE) {
            for (NODE* v = c->V.v_discrim_case.variant_list; v != nullptr; v = v->next)
                if (v->nature == N_VARIANT && record_inc(v->V.v_variant.field_list, depth))
                    return 1;
        } else if (c->nature == N_OBJECT) {
            if (incomplete_in(get_type(c, 0), depth + 1))
                return 1;
        }
    }
    return 0;
}

static int incomplete_in(NODE* t, int depth)
{
    if (t == nullptr || depth > INC_DEPTH_MAX)
        return 0;
    switch (t->nature) {
    case N_TYPEINC:
        if (t->V.v_type.V.v_type_inc.full_definition == nullptr)
            return 1;
        return incomplete_in(t->V.v_type.V.v_type_inc.full_definition, depth + 1);
    case N_TYPE: {
        int nat = nature_of(t);
        if (nat == unconstr_array || nat == constr_array)
            return incomplete_in(get_type(t->V.v_type.V.v_type_array.elements, 0), depth + 1);
        if (nat == record)
            return record_inc(t->V.v_type.discriminant, depth) ||
                   record_inc(t->V.v_type.V.v_type_record.liste_v, depth);
        if (nat == tag_extended)
            return record_inc(t->V.v_type.discriminant, depth) ||
                   record_inc(t->V.v_type.V.v_type_der.liste_v, depth);
        if (nat >= type_private && nat <= 32) {
            not_handled(t, "noeud", "get_is_incomplet_type");
            return 0;
        }
        return 0;
    }
    case N_SUBTYPE:
    case N_TYPE_TASK_SPEC:
    case N_TYPE_PROTECTED_SPEC:
    case N_GENERIC_TYPE:
    case N_INST_TYPE:
        return 0;
    default:
        not_handled(t, "noeud", "get_is_incomplet_type");
        return 0;
    }
}

int get_is_incomplet_type(NODE* node)
{
    if (node == nullptr)
        return 0;
    NODE* t = get_type(node, 0);
    if (t == nullptr)
        return 0;
    return incomplete_in(t, 0);
}

int get_is_record_inc(NODE* components)
{
    return record_inc(components, 0);
}

// Instance type to its model, then derived types to their parents.
static NODE* shape_base(NODE* type, bool generic_derived)
{
    NODE* t = type;
    Guard guard(t);
    while (t != nullptr) {
        NODE* next = nullptr;
        if (t->nature == N_INST_TYPE || t->nature == N_INSTANCE_OF) {
            next = t->V.v_inst_type.model;
        } else if (t->nature == N_SUBTYPE) {
            next = get_type(t, 0);
        } else if (t->nature == N_TYPE && nature_of(t) == derived) {
            next = get_type(t->V.v_type.V.v_type_der.derived_from, 0);
        } else if (generic_derived && t->nature == N_GENERIC_TYPE && nature_of(t) == G_derived) {
            next = get_type(t->V.v_type.V.v_gtype_der.derived_from, 0);
        } else {
            return t;
        }
        if (next == nullptr || guard.looped(next))
            return nullptr;
        t = next;
    }
    return nullptr;
}

NODE* get_elem_type(NODE* array_type)
{
    NODE* t = shape_base(array_type, true);
    if (t == nullptr)
        return nullptr;
    if ((t->nature == N_TYPE && (nature_of(t) == unconstr_array || nature_of(t) == constr_array)) ||
        (t->nature == N_GENERIC_TYPE && nature_of(t) == G_array))
        return t->V.v_type.V.v_type_array.elements;
    return nullptr;
}

NODE* is_access_type(NODE* type)
{
    if (type != nullptr && type->nature == N_INST_TYPE)
        push_inst_type(type);
    NODE* t = shape_base(type, false);
    if (t == nullptr)
        return nullptr;
    if (t->nature == N_TYPE && nature_of(t) == access_type)
        return get_typex(t->V.v_type.V.v_type_access.target, 0, 0);
    if (t->nature == N_GENERIC_TYPE && nature_of(t) == G_access)
        return get_typex(t->V.v_type.V.v_gtype_access.subtype_mark, 0, 0);
    return nullptr;
}

NODE* is_derived_type(NODE* type)
{
    if (type == nullptr)
        return nullptr;
    if (type->nature != N_TYPE && type->nature != N_TYPEINC && type->nature != N_GENERIC_TYPE)
        return nullptr;
    switch (nature_of(type)) {
    case incomplet:
    case derived:
    case tag_extended:
    case G_derived:
    case G_derived_with_private:
        return type->V.v_type.V.v_type_der.derived_from;
    default:
        return nullptr;
    }
}

int is_access_spgm_type(NODE* type)
{
    NODE* t = shape_base(type, false);
    if (t == nullptr || (t->nature != N_TYPE && t->nature != N_GENERIC_TYPE))
        return 0;
    return nature_of(t) == access_subprg || nature_of(t) == G_access_spgm;
}

NODE* get_access_fct_type(NODE* type)
{
    NODE* t = shape_base(type, false);
    if (t == nullptr || (t->nature != N_TYPE && t->nature != N_GENERIC_TYPE))
        return nullptr;
    if (nature_of(t) == access_subprg || nature_of(t) == G_access_spgm)
        return t;   // the type carries the designated profile itself
    return nullptr;
}

// ---------------------------------------------------------------- base, nature

NODE* FE_get_base_type(NODE* type)
{
    NODE* t = type;
    Guard guard(t);
    while (t != nullptr) {
        NODE* next;
        if (t->nature == N_SUBTYPE) {
            next = get_type(t->V.v_subtype.type_parent, 0);
        } else if (t->nature == N_INST_TYPE) {
            for (LSTNODE* c = t->V.v_inst_type.instances; c != nullptr; c = c->next)
                check_if_instance(c->node);
            next = t->V.v_inst_type.model;
        } else if ((t->nature == N_TYPE && nature_of(t) == derived) ||
                   (t->nature == N_GENERIC_TYPE && nature_of(t) == G_derived)) {
            next = get_type(is_derived_type(t), 0);
        } else {
            return t;
        }
        if (guard.looped(next))
            return nullptr;
        t = next;
    }
    return nullptr;
}

static NODE* base_through_slices(NODE* type)
{
    NODE* b = FE_get_base_type(type);
    Guard guard(b);
    while (b != nullptr && b->nature == N_ARRAY_SLICE) {
        NODE* p = FE_get_base_type(prefix_type(b->V.v_spgm_call.selecteur, 0));
        if (guard.looped(p))
            return nullptr;
        b = p;
    }
    return b;
}

t_type_nature get_type_nature(NODE* type)
{
    int depth = mark_instance();
    NODE* b = base_through_slices(type);
    t_type_nature r = type_private;
    Guard guard(b);
    while (b != nullptr) {
        if (b->nature == N_TYPE) {
            r = (t_type_nature)nature_of(b);
            break;
        }
        if (b->nature == N_TYPEINC) {
            if (b->V.v_type.is_private)
                break;
            NODE* full = FE_get_base_type(b->V.v_type.V.v_type_inc.full_definition);
            if (full == nullptr || guard.looped(full))
                break;
            b = full;
            continue;
        }
        if (b->nature == N_TYPE_TASK_SPEC || b->nature == N_TYPE_PROTECTED_SPEC)
            break;
        if (b->nature == N_GENERIC_TYPE) {
            switch (nature_of(b)) {
            case G_discrete: r = enumered; break;
            case G_integer: r = integer; break;
            case G_modular: r = modular; break;
            case G_digits: r = float_type; break;
            case G_delta: r = fixed_type; break;
            case G_delta_digits: r = fixed_digit_type; break;
            case G_array: r = unconstr_array; break;
            case G_access: r = access_type; break;
            case G_access_spgm: r = access_subprg; break;
            case G_private:
            case G_limited_private:
            case G_derived:
            case G_derived_with_private:
                r = type_private;
                break;
            default:
                not_handled_nature(nature_of(b), "sement", "get_type_nature:1");
                r = type_private;
                break;
            }
            break;
        }
        FE_erreur(FE_Trace, NOTHANDLED, nullptr, 0, 0, node_kind_name(b), "sement",
                  "get_type_nature:2", (char*)nullptr);
        break;
    }
    release_instance(depth);
    return r;
}

int get_array_dim(NODE* type)
{
    int depth = mark_instance();
    NODE* b = base_through_slices(type);
    int r = 0;
    if (b != nullptr) {
        if (b->nature == N_TYPE || b->nature == N_GENERIC_TYPE) {
            if (is_array_nature(nature_of(b)))
                r = b->V.v_type.V.v_type_array.dimensions;
        } else {
            FE_erreur(FE_Trace, NOTHANDLED, nullptr, 0, 0, node_kind_name(b), "sement",
                      "get_array_dim:2", (char*)nullptr);
        }
    }
    release_instance(depth);
    return r;
}
