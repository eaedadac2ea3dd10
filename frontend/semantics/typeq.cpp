// Type queries over arbitrary nodes: each walk follows the links a kind
// carries (references, objects, subtypes, renamings, instance types) and
// stops on a cycle.
#include "typeq.h"

#include "collect.h"
#include "optname.h"

#include <cstring>
#include <unordered_map>

#include "attrib.h"
#include "tokens.h"
#include "geninst.h"
#include "loopguard.h"
#include "noeud_sem.h"
#include "predef.h"
#include "scope.h"
#include "sement.h"
#include "semutil.h"
#include "systm.h"
#include "tbsymb.h"

namespace {

// The cast to unsigned makes a negative nature fail the bound as well, so the name table is not
// read outside its range.
void not_handled_nature(int nature, const char* module, const char* function)
{
    const char* t = (unsigned)nature < (unsigned)NB_TYPE_NATURE ? image_type_nature[nature] : "?";
    FE_erreur(FE_Trace, NOTHANDLED, nullptr, 0, 0, t, module, function, (char*)nullptr);
}

using Guard = LoopGuard;

// Reads the type variant, so the caller must know that the node is of a kind that carries it.
int nature_of(const NODE* t) { return t->V.v_type.type_nature; }

bool is_array_nature(int n) { return n == unconstr_array || n == constr_array || n == G_array; }

// A type declared in a generic, met while instances are active and outside
// its open regions, stands for its instance type.
NODE* generic_level_rule(NODE* n)
{
    // The scope test leaves the type as it is while the walk stands inside its own generic. When
    // no instance type can be built, the declared type stands.
    if (n->generic_level != 0 && mark_instance() > 0 && !is_in_open_scope(n)) {
        NODE* inst = constr_type_inst(n);
        if (inst != nullptr)
            return inst;
    }
    return n;
}

bool is_string_token(const NODE* n) { return n->V.v_lexical.token == TK_STRING; }

// First argument of a call or index list.
NODE* first_argument(NODE* n)
{
    // The list may be wrapped in an aggregate and its first element in an association; both are
    // taken off, so X(1, 2) gives the node of 1. Null means no argument was found.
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

// Tells an indexing from a call, a conversion or a slice: there must be arguments, the object, if
// known, must be an object, parameter or number, and the first argument must not be a range. A(1)
// passes; A(1 .. 3) does not, because a slice keeps the array type.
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
    // Shields the caller's instance state from the query. The last instance and the instantiation
    // count are set aside and cleared, and when instances are active a null entry is pushed.
    // Afterwards the saved values are put back and release_instance returns to the depth at entry.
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

// Prefers b just where a is a formal type and b is a definite one; two formals give a. A null a
// stays null even when b is known, so in get_typex a type fixed by resolution does not replace a
// walk that found none.
NODE* best_type(NODE* a, NODE* b)
{
    if (a != nullptr && a->nature == N_GENERIC_TYPE && b != nullptr)
        return b->nature == N_GENERIC_TYPE ? a : b;
    return a;
}

// Nesting of type queries: a prefix or bound that leads back to the node
// being typed stops the query instead of recursing without end.
int typex_nesting = 0;
// At this depth get_typex answers null, so the caller sees an endless query as a node without a
// type.
enum { TYPEX_NESTING_MAX = 200 };

namespace {
// Counts by lifetime, so the level comes back down however the query is left.
struct Nesting {
    Nesting() { typex_nesting++; }
    ~Nesting() { typex_nesting--; }
};
}  // namespace

// The prefix whose own type is asked (not that of the name it begins).
NODE* typex_prefix_node = nullptr;

// Type of the prefix of an indexing, slice, dereference or call: the
// prefix step itself, without the steps chained after it.
static NODE* prefix_type(NODE* prefix, int mode)
{
    // Restored on return because prefix queries nest: in A(1)(2), typing the prefix A(1) asks for
    // the type of A in its turn.
    NODE* saved = typex_prefix_node;
    typex_prefix_node = prefix;
    NODE* r = get_type(prefix, mode);
    typex_prefix_node = saved;
    return r;
}

namespace {

// Type already fixed on a name, call or operator by resolution.
NODE* found_type_of(NODE* node)
{
    // The kinds listed keep their data in the same variant, which is why one field serves them.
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
        return node->V.v_spgm_call.found_type;
    default:
        if (is_operator_call_kind(node->nature) || node->nature == N_OR_ELSE ||
            node->nature == N_AND_THEN)
            return node->V.v_spgm_call.found_type;
        return nullptr;
    }
}

// State of one type walk.
struct TypexWalk {
    NODE* start;             // the node whose type is asked
    NODE* own_step;          // the start itself when only its own step is asked
    int mode;
    // Serves a name that has no object of its own; reference_step then follows the subprogram last
    // called.
    NODE* last_call = nullptr;
    bool pending = false;    // an indexing waits for the element type
};

// One step of the walk: the answer, or the next node to follow (none ends
// the walk without a type).
struct Step {
    bool done;
    NODE* node;
};

Step answer(NODE* a) { return {true, a}; }
Step go_on(NODE* next) { return {false, next}; }

// The step chained after a name step, unless the walk asks for this step
// itself or would come back to its start.
NODE* chained_step(const TypexWalk& w, NODE* n)
{
    // A step that leads back to the start is refused, since the walk would go round. When
    // prefix_type asks, own_step is the prefix, so its own type is given and the walk does not run
    // on into the node that asked.
    NODE* c = n->V.v_spgm_call.champ;
    return c != nullptr && c != w.start && n != w.own_step ? c : nullptr;
}

NODE* attribute_type(NODE* n)
{
    NODE* t = n->V.v_attrib.type_return;
    // controle_attrib runs when the node carries no type yet. Its result is preferred, and the
    // field is read again after the call in case that filled it.
    if (t == nullptr)
        t = controle_attrib(n, n->V.v_attrib.args);
    return t != nullptr ? t : n->V.v_attrib.type_return;
}

Step reference_step(TypexWalk& w, NODE* n)
{
    if (NODE* c = chained_step(w, n))
        return go_on(c);
    // The arguments index the object, so the walk goes on to the object's array type, and
    // type_step then moves to the elements.
    if (indexing_of(n))
        w.pending = true;
    NODE* o = n->V.v_spgm_call.object;
    return go_on(o != nullptr ? o : w.last_call);
}

// Calls and operators: the called subprogram, or the step chained after.
Step call_step(TypexWalk& w, NODE* n, bool remember)
{
    NODE* o = n->V.v_spgm_call.object;
    // The subprogram's instance is checked here because the walk may move on to the chained step
    // and not pass through the subprogram at all. Operators pass remember as false and leave
    // last_call alone.
    check_if_instance(o);
    if (remember)
        w.last_call = o;
    NODE* c = chained_step(w, n);
    return go_on(c != nullptr ? c : o);
}

Step deref_step(const TypexWalk& w, NODE* n)
{
    if (NODE* c = chained_step(w, n))
        return go_on(c);
    // is_access_type gives the designated type, or null for a prefix that is no access type; both
    // end the walk.
    return answer(is_access_type(prefix_type(n->V.v_spgm_call.selecteur, 0)));
}

Step access_call_step(const TypexWalk& w, NODE* n)
{
    if (NODE* c = chained_step(w, n))
        return go_on(c);
    // The access type holds the profile, so the call has the profile's result type. Without a
    // profile or a result the walk ends with no type.
    NODE* p = get_access_fct_type(prefix_type(n->V.v_spgm_call.selecteur, 0));
    return go_on(p != nullptr ? p->V.v_type.V.v_type_access_spgm.type_return : nullptr);
}

Step array_index_step(const TypexWalk& w, NODE* n)
{
    if (NODE* c = chained_step(w, n))
        return go_on(c);
    NODE* pt = prefix_type(n->V.v_spgm_call.selecteur, 0);
    // An instance type is pushed before its elements are typed, since the element type may be a
    // formal of the generic. The element is then typed with the caller's mode, which keeps its
    // subtype when one is asked.
    if (pt != nullptr && pt->nature == N_INST_TYPE)
        pt = push_inst_type(pt);
    NODE* e = get_elem_type(pt);
    return answer(e != nullptr ? get_typex(e, 0, w.mode) : nullptr);
}

Step array_slice_step(const TypexWalk& w, NODE* n)
{
    if (NODE* c = chained_step(w, n))
        return go_on(c);
    // A slice has the type of the array it is cut from. The mode is passed on, unlike in the other
    // prefix steps, which ask with 0.
    return answer(prefix_type(n->V.v_spgm_call.selecteur, w.mode));
}

// A type: the answer, or while an indexing waits, the way to its elements.
Step type_step(TypexWalk& w, NODE* n)
{
    // While an indexing waits, an access type is followed to its target (implicit dereference) and
    // a derived type to its parent. For a type derived from an access to an array of Character,
    // the walk goes derived, access, array, element type. Clearing `pending` at the array makes a
    // component that is itself an array the answer, not a further indexing.
    if (!w.pending)
        return answer(generic_level_rule(n));
    int nat = nature_of(n);
    if (nat == access_type)
        return go_on(n->V.v_type.V.v_type_access.target);
    if (nat == derived)
        return go_on(n->V.v_type.V.v_type_der.derived_from);
    if (is_array_nature(nat)) {
        w.pending = false;
        return go_on(n->V.v_type.V.v_type_array.elements);
    }
    return answer(n);
}

// An incomplete or private type: its full view where it is visible.
Step incomplete_step(NODE* n)
{
    // The full view is withheld when the type is private and its package has no body_view; the
    // partial type is then the answer. An incomplete type that is not private goes on to its full
    // definition whatever its owner.
    NODE* full = n->V.v_type.V.v_type_inc.full_definition;
    if (full != nullptr) {
        bool hidden = false;
        if (n->V.v_type.is_private) {
            NODE* owner = n->parent;
            if (owner != nullptr && (owner->nature == N_PKG_SPEC || owner->nature == N_GEN_PKG) &&
                !owner->V.v_pkg_spec.body_view)
                hidden = true;
        }
        if (!hidden)
            return go_on(full);
    }
    return answer(generic_level_rule(n));
}

Step subtype_step(const TypexWalk& w, NODE* n)
{
    // With `subtype S is Integer`, mode 0 gives Integer while modes 1 and 3 give S. Mode 3 parts
    // from mode 1 at a subtype without a name, which it goes through.
    if (w.mode == 0 || (w.mode == 3 && n->name == nullptr))
        return go_on(n->V.v_subtype.type_parent);
    return answer(generic_level_rule(n));
}

// A generic formal type: its actual outside the generic, else itself or,
// while an indexing waits, the way to its elements.
Step generic_type_step(TypexWalk& w, NODE* n)
{
    // The actual is taken just when the walk is not inside the formal's own scope; there the
    // formal has to stay a type of its own.
    if (NODE* actual = get_generic_actual(n)) {
        if (!is_in_open_scope(n))
            return go_on(actual);
    }
    // The formal counterparts of the steps in type_step: elements, parent, designated type.
    if (w.pending) {
        int nat = nature_of(n);
        if (nat == G_array) {
            w.pending = false;
            return go_on(n->V.v_type.V.v_gtype_array.elements);
        }
        if (nat == G_derived)
            return go_on(n->V.v_type.V.v_gtype_der.derived_from);
        if (nat == G_access)
            return go_on(n->V.v_type.V.v_gtype_access.subtype_mark);
    }
    return answer(n);
}

// An instance type: itself, or its model with its instances pushed.
Step instance_type_step(const TypexWalk& w, NODE* n)
{
    // An N_INST_TYPE is the answer unless its model is a subtype that the mode wants to look
    // through. An N_INSTANCE_OF goes on to its model whatever the mode.
    NODE* model = n->V.v_inst_type.model;
    bool model_subtype = model != nullptr && model->nature == N_SUBTYPE;
    if (n->nature == N_INST_TYPE &&
        (w.mode == 1 || (w.mode == 3 && n->name != nullptr) || !model_subtype))
        return answer(n);
    // Pushed before the model is followed, so that formals met in it find their actuals. get_typex
    // releases them when the walk is over.
    for (LSTNODE* c = n->V.v_inst_type.instances; c != nullptr; c = c->next)
        empile_instance(c->node);
    return go_on(model);
}

Step object_step(NODE* n)
{
    // Here object_type is the designated type, and the access type is built from it; following the
    // mark would lose the access.
    if (n->V.v_object.access_object)
        return answer(get_universal_access(get_type(n->V.v_object.object_type, 0)));
    NODE* t = n->V.v_object.object_type;
    return t != nullptr ? go_on(t) : answer(n->node_type);
}

Step param_spec_step(NODE* n)
{
    if (n->V.v_param_spec.mode == PM_ACCESS)
        return answer(get_universal_access(get_type(n->V.v_param_spec.type, 0)));
    return go_on(n->V.v_param_spec.type);
}

// A named number is of a universal type, unless a subtype is asked.
Step named_number_step(const TypexWalk& w, NODE* n)
{
    NODE* t = n->V.v_object.object_type;
    // Mode 0 widens: a number with an integer or modular type counts as universal integer, one
    // with a float or fixed type as universal float. Other modes follow the type as written.
    if (w.mode != 0 || t == nullptr)
        return go_on(t);
    switch (get_type_nature(t)) {
    case integer:
    case modular:
        return answer(get_universal_integer());
    case float_type:
    case fixed_type:
    case fixed_digit_type:
    case any_fixed:
        return answer(get_universal_float());
    default:
        return answer(t);
    }
}

// An instance of a generic function: the result of its generic.
Step generic_spgm_instance_step(NODE* n)
{
    // The instance is pushed first because the result type belongs to the generic and may be one
    // of its formals.
    empile_instance(n);
    NODE* g = get_object(n->V.v_gen_spgm_inst.model);
    Guard g2(g);
    // Renamings are followed to the generic itself; a cycle among them sets g to null, which gives
    // no type.
    while (g != nullptr && g->nature == N_GEN_SPGM_RENAMES) {
        g = get_object(g->V.v_gen_spgm_renames.original_spec);
        if (g2.looped(g))
            g = nullptr;
    }
    if (g == nullptr || g->nature != N_GEN_SPGM)
        return answer(nullptr);
    return go_on(g->V.v_spgm_spec.type_return);
}

// A range is of the type of its bounds, the upper one where the lower one
// gives none or a universal one.
NODE* range_type(NODE* n, int mode)
{
    NODE* t = get_typex(n->V.v_range.first, 0, mode);
    // For 1 .. N the lower bound is universal, so the type of N is taken. If the upper bound gives
    // no type, the lower bound's answer stays, even a universal one.
    if ((t == nullptr || (t->nature == N_TYPE && t->V.v_type.type_origin == 2)) &&
        n->V.v_range.last != nullptr) {
        NODE* h = get_typex(n->V.v_range.last, 0, mode);
        if (h != nullptr)
            t = h;
    }
    return t;
}

// Sorts the node kinds into three groups: those whose type is known here, those that pass the walk
// to a linked node, and those with a step function of their own. A new kind needs a case, or it is
// traced as not handled and gets no type.
Step typex_step(TypexWalk& w, NODE* n)
{
    switch (n->nature) {
    case N_LEXICAL:
    case N_CHOICE:
        return answer((n->nature == N_LEXICAL && is_string_token(n)) ? get_univ_array_of_char_type()
                                                                    : nullptr);
    case N_STRING_VALUE:
        return answer(get_univ_array_of_char_type());
    case N_INT_VALUE:
        return answer(get_universal_integer());
    case N_FLOAT_VALUE:
        return answer(get_universal_float());
    case N_NULL_PTR:
    case N_NONIL:
        return answer(get_universal_null_access());
    case N_IN:
    case N_NOT_IN:
        return answer(get_boolean_type());
    case N_OR_ELSE:
    // A short-circuit form takes the type of its first operand, which keeps a type derived from
    // Boolean, where a membership test gives Boolean itself.
    case N_AND_THEN: {
        NODE* a = n->V.v_spgm_call.param_association;
        return go_on((a != nullptr && a->nature == N_PARAM_ASSOC) ? a->V.v_param_assoc.param_value : a);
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
    // Several solutions are still open, so no single type can be given.
    case N_MULTI_SOL:
        return answer(nullptr);
    case N_ATTRIBUTE: {
        // F'BASE of a formal type F stands for its actual inside an instance.
        NODE* t = attribute_type(n);
        if (t != nullptr && (t->nature == N_GENERIC_TYPE || t->nature == N_INST_TYPE))
            return go_on(t);
        return answer(t);
    }
    case N_SIGNATURE:
        return go_on(n->V.v_signature.object);
    case N_PARENT:
        return go_on(n->V.v_parent.expr);
    case N_QUALIFIED:
    case N_CODE_STAMNT:
        return go_on(n->V.v_qualified.type);
    case N_CST_ENUM:
        return go_on(n->V.v_cst_enum.type_return);
    case N_FOR_IND:
        return go_on(n->V.v_object.object_type);
    case N_OBJECT_RENAMES:
        return go_on(n->V.v_object_renames.object_type);
    case N_TAB_IDX:
        return go_on(n->node_type);
    case N_WITH_UNIT:
        return go_on(n->V.v_with_unit.unit);
    case N_REFERENCE:
    case N_TYPE_CONV:
    case N_USE_REFERENCE:
    case N_REF_FIELD:
        return reference_step(w, n);
    case N_SPGM_CALL:
    case N_ENTRY_CALL:
        return call_step(w, n, true);
    case N_DEREF:
        return deref_step(w, n);
    case N_ACCESS_CALL:
        return access_call_step(w, n);
    case N_ARRAY_INDEX:
        return array_index_step(w, n);
    case N_ARRAY_SLICE:
        return array_slice_step(w, n);
    case N_TYPE:
        return type_step(w, n);
    case N_TYPEINC:
        return incomplete_step(n);
    case N_SUBTYPE:
        return subtype_step(w, n);
    case N_TYPE_TASK_SPEC:
    case N_TYPE_PROTECTED_SPEC:
        return answer(generic_level_rule(n));
    case N_GENERIC_TYPE:
        return generic_type_step(w, n);
    case N_INST_TYPE:
    case N_INSTANCE_OF:
        return instance_type_step(w, n);
    case N_OBJECT:
    case N_INIT:
        return object_step(n);
    case N_PARAM_SPEC:
        return param_spec_step(n);
    case N_NAMED_NUMBER:
        return named_number_step(w, n);
    case N_AGGREGATE:
    case N_ALLOC:
        return answer(n->node_type);
    case N_ASSOC:
        return go_on(n->V.v_assoc.expression);
    case N_PARAM_ASSOC:
        return go_on(n->V.v_param_assoc.param_value);
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
        return go_on(n->V.v_spgm_spec.type_return);
    case N_SPGM_BODY:
        return go_on(n->V.v_spgm_body.specif);
    case N_PKG_RENAMES:
        return go_on(n->V.v_pkg_renames.original_pkg_spec);
    case N_GEN_PKG_RENAMES:
        return go_on(n->V.v_gen_pkg_renames.original_spec);
    case N_GEN_SPGM_RENAMES:
        return go_on(n->V.v_gen_spgm_renames.original_spec);
    case N_GENERIC_SUBROUTINE_PARAM: {
        NODE* actual = get_generic_actual(n);
        return go_on(actual != nullptr ? actual : n->V.v_spgm_spec.type_return);
    }
    case N_GEN_SPGM_INST:
        return generic_spgm_instance_step(n);
    case N_GEN_SPGM:
        unassoc_generic_instance(n);
        return go_on(n->V.v_spgm_spec.type_return);
    case N_RANGE:
        return answer(range_type(n, w.mode));
    case N_WHEN_EXCEPTION:
        return answer(get_exception_occurrence());
    case N_EXCEPTION:
    case N_EXCEPTION_RENAMES:
    case N_OBJECT_TASK_SPEC:
    case N_OBJECT_PROTECTED_SPEC:
        return answer(n);
    case N_STUB_SPGM:
        return go_on(n->V.v_stub_spgm.type_return);
    default:
        if (is_operator_call_kind(n->nature))
            return call_step(w, n, false);
        not_handled(n, "noeud", "get_typex");
        return answer(nullptr);
    }
}

// Follows the steps from the start, pushing the instances each node refers
// through, until one gives the answer.
NODE* walk_typex(TypexWalk& w)
{
    Guard guard(w.start);
    NODE* n = w.start;
    for (;;) {
        // The check comes before the step, since the step may look up actuals through the
        // instances it pushes. The walk ends without an answer on a missing link or on a node met
        // before.
        check_if_instance(n);
        Step s = typex_step(w, n);
        if (s.done)
            return s.node;
        if (s.node == nullptr || guard.looped(s.node))
            return nullptr;
        n = s.node;
    }
}

}  // namespace

// ---------------------------------------------------------------- plain links
//
// With no instance active, some nodes lead the walk to their type through
// steps that push nothing and change nothing: a type or subtype, a simple
// name of one, an object, parameter or loop parameter whose type is such a
// mark, a simple name of one of those, a literal, and a function, or a call
// or operator of one named directly or through a use clause, whose result
// is such a mark. Their type is read at once; any other node takes the walk.

// The type mark of an object or parameter, when the walk goes on to it.
static NODE* declared_mark(NODE* d)
{
    switch (d->nature) {
    case N_OBJECT:
    case N_INIT:
        // An access object's type is built by object_step and not read from the mark, so it has to
        // take the walk.
        return d->V.v_object.access_object ? nullptr : d->V.v_object.object_type;
    case N_PARAM_SPEC:
        return formal_mark(d);
    default:
        return nullptr;
    }
}

// Whether pushing the instances a mark's type is seen through (its
// parents and designated types) finds plain marks only.
static bool plain_mark_chain(NODE* mark)
{
    // Goes from a type to its parent, or for an access type to its target, until it meets a type
    // of another nature or one that leads to itself. A mark that is not plain, or a chain that
    // reaches the bound, gives false and sends the query to the walk.
    NODE* t = plain_mark(mark, 0);
    for (int i = 0; t != nullptr && i < TYPEX_NESTING_MAX; ++i) {
        int nat = t->V.v_type.type_nature;
        if (nat != derived && nat != tag_extended && nat != access_type)
            return true;
        NODE* parent = nat == access_type ? t->V.v_type.V.v_type_access.target
                                          : t->V.v_type.V.v_type_der.derived_from;
        NODE* next = plain_mark(parent, 0);
        if (next == t)
            return true;
        t = next;
    }
    return false;
}

// A declaration the instance check of a name passes over.
static bool passed_by_check(const NODE* d)
{
    // This has to agree with what the instance check does on a name: a kind the check acts on must
    // be refused here, or the plain path would leave out a push that the walk makes.
    return d == nullptr || (!instance_checked_kind(d->nature) && d->nature != N_OBJECT &&
                            d->nature != N_INIT && d->nature != N_PARAM_SPEC);
}

// A use clause the instance check passes over: itself, or a simple name
// of something it passes over.
static bool plain_use_clause(const NODE* clause)
{
    if (passed_by_check(clause))
        return true;
    // The clause is not null here, as a null one has passed above.
    if (clause->nature != N_REFERENCE || clause->V.v_spgm_call.selecteur != nullptr)
        return false;
    const NODE* o = clause->V.v_spgm_call.object;
    return o == clause || passed_by_check(o);
}

// The result type of a call or operator naming a function directly or
// through a use clause.
static NODE* plain_call_type(NODE* call, int mode)
{
    const t_spgm_call& c = call->V.v_spgm_call;
    NODE* o = c.object;
    // The N_SPGM_SPEC test leaves instances of generic functions to the walk, which has to push
    // them.
    if (c.champ != nullptr || o == nullptr || o->nature != N_SPGM_SPEC)
        return nullptr;
    // The use clause must point back to this call and have no prefix of its own; otherwise the
    // call is not the simple form read here.
    if (NODE* u = c.selecteur) {
        const t_spgm_call& uc = u->V.v_spgm_call;
        if (u->nature != N_USE_REFERENCE || uc.selecteur != nullptr || uc.champ != call ||
            uc.object == u || !plain_use_clause(uc.object))
            return nullptr;
    }
    return plain_mark(o->V.v_spgm_spec.type_return, mode);
}

static NODE* plain_type(NODE* node, int mode)
{
    // Null from this function means that the walk is needed, not that the node has no type. With
    // an instance active a mark may stand for an actual, so no shortcut is taken.
    if (top_stack_instance != nullptr)
        return nullptr;
    switch (node->nature) {
    case N_TYPE:
        return node;
    case N_SUBTYPE:
        return plain_mark(node, mode);
    case N_INT_VALUE:
        return get_universal_integer();
    case N_OBJECT:
    case N_INIT:
    case N_PARAM_SPEC:
        return plain_mark(declared_mark(node), mode);
    case N_FOR_IND:
        return plain_mark(node->V.v_object.object_type, mode);
    case N_SPGM_SPEC:
        return plain_result_type(node, mode);
    case N_REFERENCE: {
        const t_spgm_call& c = node->V.v_spgm_call;
        NODE* o = c.object;
        // A prefix, a chained step or arguments change what the name stands for, so just the bare
        // name is read.
        if (c.selecteur != nullptr || c.champ != nullptr || c.param_association != nullptr ||
            o == nullptr)
            return nullptr;
        if (o->nature == N_TYPE || o->nature == N_SUBTYPE)
            return plain_mark(o, mode);
        if (o->nature == N_FOR_IND)
            return plain_mark(o->V.v_object.object_type, mode);
        NODE* mark = declared_mark(o);
        // For an object reached by name the types behind the mark must be plain as well; if they
        // are not, the name takes the walk.
        return plain_mark_chain(mark) ? plain_mark(mark, mode) : nullptr;
    }
    case N_SPGM_CALL:
        return plain_call_type(node, mode);
    default:
        return is_operator_call_kind(node->nature) ? plain_call_type(node, mode) : nullptr;
    }
}

// Tries the plain shortcut first, then a walk whose result is weighed against the type already
// fixed on the node. The shortcut returns its mark without looking at found_type. Null comes back
// for a null node, for too deep a nesting and for a walk that finds nothing.
NODE* get_typex(NODE* node, int, int mode)
{
    if (node == nullptr || typex_nesting >= TYPEX_NESTING_MAX)
        return nullptr;
    if (NODE* t = plain_type(node, mode)) {
        typex_prefix_node = nullptr;
        return t;
    }
    Nesting nesting;
    TypexWalk w{node, node == typex_prefix_node ? node : nullptr, mode};
    // Read into the walk and cleared at once, so that queries made inside it don't take the prefix
    // mark as theirs.
    typex_prefix_node = nullptr;
    int depth = mark_instance();
    NODE* found = found_type_of(node);
    NODE* result = walk_typex(w);
    // Drops the instances the walk pushed, down to the depth at entry.
    release_instance(depth);
    return best_type(result, found);
}

namespace {

struct KeptFormalType {
    NODE* type_mark;   // the formal's type as written, when kept
    NODE* type;
};

// Entries hold until decl_epoch changes; a null type is kept like another result.
std::unordered_map<const NODE*, KeptFormalType> kept_formal_types;
unsigned long kept_formal_types_epoch = 0;

}  // namespace

NODE* formal_typex(NODE* formal)
{
    // Types are kept just for formals outside generics, with no instance active and typex_at_rest
    // true. In other cases the answer may depend on the moment, so it is asked afresh.
    if (formal == nullptr || formal->nature != N_PARAM_SPEC || formal->generic_level != 0 ||
        mark_instance() != 0 || !typex_at_rest())
        return get_typex(formal, 0, 0);
    if (NODE* t = plain_type(formal, 0))
        return t;
    // A new epoch drops the whole table, since the keys are node addresses and the types may have
    // changed with the declarations.
    if (kept_formal_types_epoch != decl_epoch) {
        kept_formal_types.clear();
        kept_formal_types_epoch = decl_epoch;
    }
    NODE* mark = formal->V.v_param_spec.type;
    auto it = kept_formal_types.find(formal);
    // The stored mark must still be the formal's own; if it was replaced within the epoch, the
    // type is worked out again.
    if (it != kept_formal_types.end() && it->second.type_mark == mark) {
        // What the walk leaves behind: no instance, none bound last.
        release_instance(0);
        return it->second.type;
    }
    const int pushed = nb_empile;
    NODE* t = get_typex(formal, 0, 0);
    // A result is kept just when the walk pushed no instance and the epoch stayed the same: a
    // later hit would not repeat the push, and a type worked out across a change of epoch may be
    // out of date.
    if (nb_empile == pushed && kept_formal_types_epoch == decl_epoch)
        kept_formal_types[formal] = KeptFormalType{mark, t};
    return t;
}

// Mode 0, so subtypes are followed to their type.
NODE* FE_get_type(NODE* node)
{
    return filtre_internal_type(get_typex(node, 0, 0));
}

// Mode 1, so the walk stops at the first subtype, named or not.
NODE* FE_get_subtype(NODE* node)
{
    return filtre_internal_type(get_typex(node, 0, 1));
}

// Mode 3, so a named subtype is the answer and unnamed ones are gone through.
NODE* FE_get_named_subtype(NODE* node)
{
    return filtre_internal_type(get_typex(node, 0, 3));
}

// Types the node as seen from `context`. The placement is entered before the instance depth is
// marked and left after the release, so the two are undone in reverse order. The null entry is
// pushed as in get_type.
NODE* FE_get_local_type(NODE* node, NODE* context, int mode)
{
    Placement placement;
    placement.local_type = true;
    place_analysis_at(context, placement);
    int depth = mark_instance();
    if (depth > 0)
        empile_instance(nullptr);
    NODE* r = filtre_internal_type(get_typex(node, 0, mode));
    release_instance(depth);
    leave_analysis_place(placement);
    return r;
}

// ---------------------------------------------------------------- shapes

// Follows the declaration links to the N_TYPE a node's type is.
static NODE* type_of_for_shape(NODE* node, const char* who, bool* reported)
{
    // Unlike get_typex, this pushes no instances and gives null for formal, instance, task and
    // protected types, so callers see just the shape of an ordinary type. The caller owns the
    // `reported` flag, which limits several calls for one question to a single trace.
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
            // The chained step decides, as R.F has the type of F and not of R.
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
    // Reads the flag of the type reached without climbing to a parent, so a derived type must
    // carry the flag itself.
    return t != nullptr ? t->V.v_type.is_boolean : 0;
}

int is_discret(NODE* node)
{
    bool reported = false;
    NODE* t = type_of_for_shape(node, "is_discret", &reported);
    Guard guard(t);
    while (t != nullptr) {
        int nat = nature_of(t);
        // Relies on the discrete natures standing together in the enumeration, from boolean_type
        // to modular.
        if (nat >= boolean_type && nat <= modular)
            return 1;
        if (nat == derived) {
            // A derived type is as discrete as its parent, so the loop goes on from there; a cycle
            // of derivations gives 0.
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
    // Counts the question per node kind before answering it; a null node is not counted and gives
    // 0.
    if (node != nullptr)
        cnt_nature[node->nature][CNT_MATCH]++;
    NODE* n = node;
    Guard guard(n);
    while (n != nullptr) {
        NODE* next;
        switch (n->nature) {
        case N_ATTRIBUTE:
            // Among attributes just 'RANGE is a range; 'FIRST and the like are values.
            return n->V.v_attrib.att_nature == att_range;
        case N_REFERENCE:
            next = n->V.v_spgm_call.object;
            break;
        case N_MULTI_SOL:
            // An unresolved name is judged by its first solution alone.
            next = n->V.v_multi_sol.list != nullptr ? n->V.v_multi_sol.list->node : nullptr;
            break;
        // A type mark counts as a range, since A(T) selects the slice given by the bounds of T;
        // indexing_of depends on this.
        case N_TYPE:
        case N_TYPEINC:
        case N_SUBTYPE:
        case N_GENERIC_TYPE:
        case N_INST_TYPE:
        case N_RANGE:
            return 1;
        // Kinds that are values are spelled out, so that a kind missing from both lists is traced
        // by the default.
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
            if (is_operator_call_kind(n->nature))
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
    // The result is the incomplete type itself, not a flag. Null covers a complete type, a loop
    // and a link to another kind. An N_TYPE ends the walk, so the components of a record are not
    // looked into; get_is_incomplet_type does that.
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
    // Variant parts are searched as deep as they nest without raising the depth, which grows when
    // the walk enters the type of a component.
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
    // Past the bound the answer is 0, which ends the walk on types that contain themselves.
    if (t == nullptr || depth > INC_DEPTH_MAX)
        return 0;
    switch (t->nature) {
    case N_TYPEINC:
        if (t->V.v_type.V.v_type_inc.full_definition == nullptr)
            return 1;
        return incomplete_in(t->V.v_type.V.v_type_inc.full_definition, depth + 1);
    case N_TYPE: {
        // Arrays are judged by their elements, records by their discriminants and fields. An
        // access type is not followed, so a record whose component is an access to an incomplete
        // type counts as complete.
        int nat = nature_of(t);
        if (nat == unconstr_array || nat == constr_array)
            return incomplete_in(get_type(t->V.v_type.V.v_type_array.elements, 0), depth + 1);
        if (nat == record)
            return record_inc(t->V.v_type.discriminant, depth) ||
                   record_inc(t->V.v_type.V.v_type_record.liste_v, depth);
        // An extension is judged by its discriminants and the fields it adds; its parent is not
        // looked into.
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
    // Mode 0 takes a subtype to its type first, as incomplete_in answers 0 for a subtype.
    NODE* t = get_type(node, 0);
    if (t == nullptr)
        return 0;
    return incomplete_in(t, 0);
}

int get_is_record_inc(NODE* components)
{
    // Works on the bare component list, so the answer can be had without a type node.
    return record_inc(components, 0);
}

// Instance type to its model, then derived types, formal derived types
// too, to their parents: `type D is new Acc;` with a formal access type Acc
// designates what Acc designates.
static NODE* shape_base(NODE* type)
{
    // Gives null, not the last type reached, when a link is missing or loops. The model is
    // followed without pushing its instances, so marks read from the result may still name formals
    // of the generic.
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
        } else if (t->nature == N_GENERIC_TYPE && nature_of(t) == G_derived) {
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
    NODE* t = shape_base(array_type);
    if (t == nullptr)
        return nullptr;
    // Gives the component mark as written, subtype included. A formal array is read through the
    // ordinary array variant here, while type_step reads v_gtype_array, so both layouts must keep
    // the elements in the same place.
    if ((t->nature == N_TYPE && (nature_of(t) == unconstr_array || nature_of(t) == constr_array)) ||
        (t->nature == N_GENERIC_TYPE && nature_of(t) == G_array))
        return t->V.v_type.V.v_type_array.elements;
    return nullptr;
}

// The result is the designated type, not a flag or the access type. An instance type is pushed
// first so that a designated formal can be followed to its actual. The push is not undone here; a
// caller such as get_typex releases it.
NODE* is_access_type(NODE* type)
{
    if (type != nullptr && type->nature == N_INST_TYPE)
        push_inst_type(type);
    NODE* t = shape_base(type);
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
    // These three kinds carry the type variant that nature_of reads below.
    if (type->nature != N_TYPE && type->nature != N_TYPEINC && type->nature != N_GENERIC_TYPE)
        return nullptr;
    // Goes up one step and gives the parent mark as written; FE_get_base_type repeats the step.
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
    // shape_base has taken off instances, subtypes and derivations, so a type derived from an
    // access-to-subprogram type counts too.
    NODE* t = shape_base(type);
    if (t == nullptr || (t->nature != N_TYPE && t->nature != N_GENERIC_TYPE))
        return 0;
    return nature_of(t) == access_subprg || nature_of(t) == G_access_spgm;
}

NODE* get_access_fct_type(NODE* type)
{
    NODE* t = shape_base(type);
    if (t == nullptr || (t->nature != N_TYPE && t->nature != N_GENERIC_TYPE))
        return nullptr;
    if (nature_of(t) == access_subprg || nature_of(t) == G_access_spgm)
        return t;   // the type carries the designated profile itself
    return nullptr;
}

// ---------------------------------------------------------------- base, nature

NODE* FE_get_base_type(NODE* type)
{
    // Strips subtypes, instance types and derivations, one per turn: with `type D is new Integer`
    // and `subtype S is D`, the walk goes S, D, Integer. A tagged extension is not stripped and is
    // its own base. A missing parent or a cycle gives null.
    NODE* t = type;
    Guard guard(t);
    while (t != nullptr) {
        NODE* next;
        if (t->nature == N_SUBTYPE) {
            next = get_type(t->V.v_subtype.type_parent, 0);
        } else if (t->nature == N_INST_TYPE) {
            // The instances are checked before the model is taken, as the model may refer to
            // formals. What this pushes stays for the caller to release; get_type_nature and
            // get_array_dim mark the depth for that.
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
    // A slice node can come back as a base. The type of its prefix is then asked, and asked again
    // for a slice of a slice.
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
    // A type of its own nature with no instance active: the walk below
    // stops at it at once and the release only resets the instance rank.
    if (type != nullptr && type->nature == N_TYPE && nature_of(type) != derived &&
        top_stack_instance == nullptr) {
        release_instance(0);
        return (t_type_nature)nature_of(type);
    }
    int depth = mark_instance();
    NODE* b = base_through_slices(type);
    // Stands when nothing more exact is found: no base, a private type, a task or a protected
    // type.
    t_type_nature r = type_private;
    Guard guard(b);
    while (b != nullptr) {
        if (b->nature == N_TYPE) {
            r = (t_type_nature)nature_of(b);
            break;
        }
        if (b->nature == N_TYPEINC) {
            // A private type stays private to the callers even where its full definition is known;
            // an incomplete one goes on to that definition.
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
            // Formal types are mapped to an ordinary nature, so callers can do without cases for
            // generics: `type T is (<>)` gives enumered and `type T is range <>` gives integer.
            // Private and derived formals tell nothing of their shape and give type_private.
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
    // The loop is left by break and not by return, so that instances pushed on the way are
    // released here.
    release_instance(depth);
    return r;
}

int get_array_dim(NODE* type)
{
    int depth = mark_instance();
    NODE* b = base_through_slices(type);
    // 0 stands for a type that is no array and for a missing base; complete_others takes it as the
    // end of its descent.
    int r = 0;
    if (b != nullptr) {
        if (b->nature == N_TYPE || b->nature == N_GENERIC_TYPE) {
            // Formal arrays are read through the ordinary array variant here too, so both layouts
            // must keep the dimensions in the same place.
            if (is_array_nature(nature_of(b)))
                r = b->V.v_type.V.v_type_array.dimensions;
        } else {
            // A base of another kind, such as a task type, is traced and counts as having no
            // dimensions.
            FE_erreur(FE_Trace, NOTHANDLED, nullptr, 0, 0, node_kind_name(b), "sement",
                      "get_array_dim:2", (char*)nullptr);
        }
    }
    release_instance(depth);
    return r;
}
