// Generic instances. A generic is analysed once; an instance binds the
// generic's formals to its actuals by writing them into the formal nodes
// while the instance is active. The instance stack says which instances
// are active; popping it re-establishes the bindings of those left.
#include "geninst.h"

#include <cstdint>
#include <unordered_map>

#include "collect.h"
#include "derive.h"
#include "noeud_sem.h"
#include "scope.h"
#include "sement.h"
#include "semutil.h"
#include "systm.h"
#include "typeq.h"
#include "units.h"

// Keeps a linked stack of active instances and writes or clears the actuals held in the formal
// nodes as cells come and go. empile_instance pushes and binds, after check_if_instance has dealt
// with the instances the model's name goes through; release_instance_to pops to a given depth and
// binds again what remains. A cell with a null instance is a barrier, where the search for an
// earlier push and the re-binding both stop. constr_type_inst reads this state: it walks outward
// from a type and finds or builds the N_INST_TYPE node for the instances in force. Bindings live
// in shared nodes, so the right instances must be pushed before a type is asked for.
STACK_INST* top_stack_instance = nullptr;
STACK_INST* bottom_stack_instance = nullptr;
// Cells on the stack, barriers included. A caller can note it before pushing and hand it back to
// release_instance_to.
int level_pile = 0;
// Rank of the instance bound last; 0 between a push and its binding, and at the start of a
// release. A formal package whose stored rank equals it was bound by that instance.
int curr_inst = 0;
// Head of a chain separate from the stack, threaded through a word in each instance node by
// push_instance and pop_instance.
NODE* last_instance = nullptr;
int nb_instantiation = 0;

namespace {

// Bound on every walk over links that a faulty tree could close.
enum { WALK_MAX = 100000, NEST_MAX = 64 };

// Words of the variant area used for bindings. The records leave them
// unused; the asserts keep them clear of every named field.
enum {
    W_TYPE_RANK = 16,          // N_GENERIC_TYPE: rank of the binding
    W_FPKG_ACTUAL = 2,         // N_GENERIC_PACKAGE_PARAM: bound instance
    W_FPKG_RANK = 3,
    W_FPKG_SORTED = 4,
    W_FPKG_LAST = 5,
    W_SPGM_INST_LAST = 7       // N_GEN_SPGM_INST: link of last_instance
};
// W_TYPE_RANK is a word index, so the record has to fit in words 0 to 15 for word 16 to be free. A
// field added to t_type can break this, and the build then stops here.
static_assert(sizeof(t_type) <= W_TYPE_RANK * sizeof(void*), "rank word after v_type");
static_assert(sizeof(t_generic_package_param) <= W_FPKG_ACTUAL * sizeof(void*),
              "formal package words after its record");
static_assert(sizeof(t_gen_spgm_inst) <= W_SPGM_INST_LAST * sizeof(void*),
              "instance link after v_gen_spgm_inst");
// 16 is the highest index in the list above, so this one check bounds the other binding words as
// well.
static_assert((int)W_TYPE_RANK < (int)NODE_VARIANT_WORDS, "inside the variant area");

// When set, bindings are re-established without pushing anything: the
// instances a binding would push are already on the stack.
bool rebinding = false;
// Bindings made by a push may push the instances an actual refers
// through; a binding asked for directly leaves the stack as it is.
int binding_nesting = 0;
// Nesting of check_if_instance and of the unbinding of formal packages.
int check_nesting = 0;
// A counter rather than a flag, because unassoc_generic_instance calls itself for the formals of a
// formal package's own generic.
int unassoc_nesting = 0;
int child_nesting = 0;

bool is_instance_kind(const NODE* n)
{
    return n != nullptr && (n->nature == N_GEN_PKG_INST || n->nature == N_GEN_SPGM_INST ||
                            n->nature == N_GENERIC_PACKAGE_PARAM);
}

// The two range tests depend on the order of the enumerators in t_nature: a nature inserted inside
// either range becomes a reference kind. Each nature accepted here must keep its selecteur, champ
// and object where v_spgm_call has them, since check_named_instances reads them through that
// record.
bool is_reference_kind(t_nature k)
{
    return k == N_REFERENCE || k == N_SPGM_CALL || k == N_ENTRY_CALL ||
           (k >= N_OR_ELSE && k <= N_NOT_IN) || (k >= N_DEREF && k <= N_USE_REFERENCE) ||
           k == N_ARRAY_SLICE;
}

// Follows generic renamings (and references) to the generic unit.
NODE* through_renamings(NODE* n)
{
    NODE* g = get_object(n);
    // A renaming of a renaming is followed link by link. A chain that has not reached a unit
    // within NEST_MAX steps gives NULL, the same answer as a name without an object.
    for (int i = 0; g != nullptr && i < NEST_MAX; ++i) {
        if (g->nature == N_GEN_PKG_RENAMES)
            g = get_object(g->V.v_gen_pkg_renames.original_spec);
        else if (g->nature == N_GEN_SPGM_RENAMES)
            g = get_object(g->V.v_gen_spgm_renames.original_spec);
        else
            return g;
    }
    return nullptr;
}

NODE* model_name_of(NODE* inst)
{
    switch (inst->nature) {
    case N_GEN_PKG_INST:
        return inst->V.v_gen_pkg_inst.model;
    case N_GEN_SPGM_INST:
        return inst->V.v_gen_spgm_inst.model;
    case N_GENERIC_PACKAGE_PARAM:
        return inst->V.v_generic_package_param.model_package_name;
    default:
        return nullptr;
    }
}

// An instance carries a fixed rank in its record; a formal package has only the rank stored with
// its current binding, which changes each time it is bound.
int rank_of(NODE* inst)
{
    switch (inst->nature) {
    case N_GEN_PKG_INST:
        return inst->V.v_gen_pkg_inst.inst_rng;
    case N_GEN_SPGM_INST:
        return inst->V.v_gen_spgm_inst.inst_rng;
    case N_GENERIC_PACKAGE_PARAM:
        return get_generic_rank(inst);
    default:
        return 0;
    }
}

NODE* formals_of(NODE* generic)
{
    if (generic == nullptr)
        return nullptr;
    if (generic->nature == N_GEN_PKG)
        return generic->V.v_pkg_spec.generic_parameters;
    if (generic->nature == N_GEN_SPGM)
        return generic->V.v_spgm_spec.generic_parameters;
    return nullptr;
}

// Looks through barriers, unlike the search in empile_instance, so an instance below a barrier
// still counts as active for constr_type_inst.
bool on_stack(NODE* inst)
{
    int n = 0;
    for (STACK_INST* c = top_stack_instance; c != nullptr && n < WALK_MAX; c = c->next, ++n)
        if (c->instance == inst)
            return true;
    return false;
}

// Binding of one instance (step 3 of a push, and of a re-binding).
void bind_instance_body(NODE* inst);

// The count must survive nesting: check_if_instance may push and bind further instances before
// this binding ends, and assoc_generic_instance tests for a value above zero to tell a push from a
// direct call.
void bind_instance(NODE* inst)
{
    ++binding_nesting;
    bind_instance_body(inst);
    --binding_nesting;
}

void bind_instance_body(NODE* inst)
{
    NODE* generic = generic_of_instance(inst);
    switch (inst->nature) {
    case N_GENERIC_PACKAGE_PARAM:
        if (!rebinding)
            check_if_instance(inst->V.v_generic_package_param.model_package_name);
        // Set only after check_if_instance, since a push made in there resets curr_inst and leaves
        // it at the rank of another instance.
        curr_inst = rank_of(inst);
        assoc_generic_instance(get_sorted_assoc(inst), 0);
        // Only generic packages record a current instance. constr_type_inst finds the instance of
        // an enclosing package through this link.
        if (generic != nullptr && generic->nature == N_GEN_PKG)
            set_current_instance(generic, inst);
        break;
    case N_GEN_PKG_INST:
        if (!rebinding)
            check_if_instance(inst->V.v_gen_pkg_inst.model);
        curr_inst = inst->V.v_gen_pkg_inst.inst_rng;
        assoc_generic_instance(get_sorted_assoc(inst), curr_inst);
        if (generic != nullptr && generic->nature == N_GEN_PKG)
            set_current_instance(generic, inst);
        break;
    case N_GEN_SPGM_INST:
        if (!rebinding)
            check_if_instance(inst->V.v_gen_spgm_inst.model);
        curr_inst = inst->V.v_gen_spgm_inst.inst_rng;
        assoc_generic_instance(get_sorted_assoc(inst), curr_inst);
        break;
    default:
        not_handled(inst, "noeud", "empile_instance");
        break;
    }
}

// Clears the formals whoever bound them last. If another instance of the same generic is still on
// the stack its bindings go too, which is why release_instance_to binds the remaining cells again
// afterwards.
void unbind_instance(NODE* inst)
{
    NODE* generic = generic_of_instance(inst);
    switch (inst->nature) {
    case N_GENERIC_PACKAGE_PARAM:
    case N_GEN_PKG_INST:
        if (generic != nullptr && generic->nature == N_GEN_PKG) {
            set_current_instance(generic, nullptr);
            unassoc_generic_instance(generic->V.v_pkg_spec.generic_parameters);
        }
        break;
    case N_GEN_SPGM_INST:
        if (generic != nullptr && generic->nature == N_GEN_SPGM)
            unassoc_generic_instance(generic->V.v_spgm_spec.generic_parameters);
        break;
    default:
        not_handled(inst, "noeud", "release_instance");
        break;
    }
}

// Address of the word that heads the chain of instance types built from a model. NULL means the
// nature has no such word, as for N_SUBTYPE, and constr_type_inst then cannot look for an earlier
// instance type.
NODE** inst_chain_head(NODE* model)
{
    switch (model->nature) {
    case N_TYPE:
    case N_TYPEINC:
    case N_GENERIC_TYPE:
        return reinterpret_cast<NODE**>(&model->V.v_type.type_unused3);
    case N_TYPE_TASK_SPEC:
        return reinterpret_cast<NODE**>(&model->V.v_type_task_spec.task_unused2);
    case N_TYPE_PROTECTED_SPEC:
        return reinterpret_cast<NODE**>(&model->V.v_type_protected_spec.prot_unused2);
    default:
        return nullptr;
    }
}

// One link word per instance node, so an instance can stand in the last_instance chain only once
// at a time.
NODE** last_instance_link(NODE* inst)
{
    switch (inst->nature) {
    case N_GEN_PKG_INST:
        return reinterpret_cast<NODE**>(&inst->V.v_gen_pkg_inst.inst_unused2);
    case N_GEN_SPGM_INST:
        return reinterpret_cast<NODE**>(&inst->V.words[W_SPGM_INST_LAST]);
    case N_GENERIC_PACKAGE_PARAM:
        return reinterpret_cast<NODE**>(&inst->V.words[W_FPKG_LAST]);
    default:
        return nullptr;
    }
}

// Frees the cells alone; the nodes they point to belong to the tree.
void free_list(LSTNODE* l)
{
    while (l != nullptr) {
        LSTNODE* n = l->next;
        delete l;
        l = n;
    }
}

// Pushes the instances an object's or parameter's type is seen through:
// those of the type, of the parents it derives from and of the type it
// designates (through an incomplete view's completion).
void push_type_instances(NODE* mark)
{
    if (mark == nullptr)
        return;
    check_if_instance(mark);
    NODE* t = get_type(mark, 0);
    // For an access type T designating R, with R derived from a record P, the rounds push the
    // instances of T, then R, then P, and stop at P because a record leads no further. The step
    // limit ends a chain that loops through access types.
    for (int i = 0; t != nullptr && i < NEST_MAX; ++i) {
        push_inst_type(t);
        NODE* model = t->nature == N_INST_TYPE ? t->V.v_inst_type.model : t;
        if (model != nullptr && model->nature == N_TYPEINC &&
            model->V.v_type.V.v_type_inc.full_definition != nullptr)
            model = model->V.v_type.V.v_type_inc.full_definition;
        if (model == nullptr || model->nature != N_TYPE)
            break;
        int nat = model->V.v_type.type_nature;
        if (nat != derived && nat != tag_extended && nat != access_type)
            break;
        NODE* parent = nat == access_type ? model->V.v_type.V.v_type_access.target
                                          : model->V.v_type.V.v_type_der.derived_from;
        check_if_instance(parent);
        NODE* next = get_type(parent, 0);
        if (next == t)
            break;
        t = next;
    }
}

// Handles the declaration a name denotes: each kind leads to the instances it is seen through, by
// its type, its renamed entity or itself. Other natures push nothing.
void examine_declaration(NODE* d)
{
    if (d == nullptr)
        return;
    if (is_reference_kind(d->nature)) {
        check_if_instance(d);
        return;
    }
    switch (d->nature) {
    case N_OBJECT:
    case N_INIT:
        push_type_instances(d->V.v_object.object_type);
        break;
    case N_PARAM_SPEC:
        push_type_instances(d->V.v_param_spec.type);
        break;
    case N_PKG_RENAMES:
        check_if_instance(d->V.v_pkg_renames.original_pkg_spec);
        break;
    case N_SPGM_SPEC_RENAMES:
        check_if_instance(d->V.v_spgm_spec.body_spgm);
        break;
    case N_GENERIC_PACKAGE_PARAM: {
        // A matching rank means the instance bound last supplied this actual, so the actual
        // instance is pushed in the formal's place. Otherwise the formal package itself is pushed
        // and stands for the instance.
        NODE* actual = get_generic_actual(d);
        if (actual != nullptr && get_generic_rank(d) == curr_inst && is_instance_kind(actual))
            empile_instance(actual);
        else
            empile_instance(d);
        break;
    }
    case N_GEN_PKG_INST:
    case N_GEN_SPGM_INST:
        empile_instance(d);
        break;
    default:
        break;
    }
}

// The parent's mark of a derived type, a record extension or a private
// extension; NULL for any other type.
NODE* parent_mark(NODE* t)
{
    if (t->nature == N_TYPE &&
        (t->V.v_type.type_nature == derived || t->V.v_type.type_nature == tag_extended))
        return t->V.v_type.V.v_type_der.derived_from;
    if (t->nature == N_TYPEINC && t->V.v_type.type_nature == incomplet)
        return t->V.v_type.V.v_type_inc.derived_from;
    return nullptr;
}

// The parent of a derived type or (private) extension as declared: a
// formal type stays itself, although an active instance binds it.
NODE* declared_parent(NODE* t)
{
    NODE* mark = parent_mark(t);
    if (mark == nullptr)
        return nullptr;
    // get_object is asked first because get_type may answer with the actual bound to a formal
    // type, and the callers need to see the formal to know that the derivation starts there.
    NODE* declared = get_object(mark);
    return declared != nullptr && declared->nature == N_GENERIC_TYPE ? declared
                                                                     : get_type(mark, 0);
}

// The primitives of the type a formal is bound to, derived for an
// instance type of a type derived (or extended) from that formal.
LSTNODE* primitives_through_formal(NODE* type, NODE* instance_type, NODE* first_instance,
                                   bool* derives)
{
    *derives = false;
    // With E extended from D and D from the formal F, the walk goes E, D, F and leaves t at F. A
    // type whose ancestors end elsewhere returns with *derives still false.
    NODE* t = type;
    for (int i = 0; t != nullptr && i < NEST_MAX; ++i) {
        if (t->nature == N_GENERIC_TYPE) {
            *derives = true;
            break;
        }
        NODE* parent = declared_parent(t);
        if (parent == nullptr || parent == t)
            return nullptr;
        t = parent;
    }
    if (!*derives)
        return nullptr;
    // From here *derives stays true even when the formal is unbound and NULL is returned;
    // constr_type_inst then gives the instance type just its own primitives.
    NODE* actual = get_generic_actual(t);
    NODE* at = actual != nullptr ? get_type(actual, 0) : nullptr;
    if (at == nullptr)
        return nullptr;
    LSTNODE* result = nullptr;
    LSTNODE* sources[2] = {nullptr, nullptr};
    if (at->nature == N_INST_TYPE) {
        sources[0] = at->V.v_inst_type.primitives;
    } else if (at->nature == N_TYPEINC) {
        // A private or incomplete view may hold some primitives and its completion others, so both
        // lists are used as sources.
        sources[0] = at->V.v_type.primitives;
        NODE* full = at->V.v_type.V.v_type_inc.full_definition;
        if (full != nullptr && full != at && full->nature == N_TYPE)
            sources[1] = full->V.v_type.primitives;
    } else {
        LSTNODE** own = primitives_of(at);
        sources[0] = own != nullptr ? *own : nullptr;
    }
    // The list built so far is passed back in on each call, so the operations of both sources end
    // up in a single list.
    for (LSTNODE* src : sources) {
        long n = 0;
        for (LSTNODE* c = src; c != nullptr && n < WALK_MAX; c = c->next, ++n)
            result = derive_prim_inst_type(c->node, at, instance_type, first_instance, result);
    }
    return result;
}

// The result is dropped on purpose: the call is made for the instance type that resolving the mark
// can create while the bindings are in force.
void child_type(NODE* mark)
{
    if (mark != nullptr)
        (void)get_type(mark, 0);
}

void child_components(NODE* list)
{
    long n = 0;
    for (NODE* c = list; c != nullptr && n < WALK_MAX; c = c->next, ++n) {
        // A variant part closes a component list, so the walk ends here and the variants' own
        // lists are handled by the recursion.
        if (c->nature == N_DISCRIM_CASE) {
            recurse_create_child_type(c);
            break;
        }
        child_type(c);
    }
}

}  // namespace

static int formal_count(NODE* spgm)
{
    int n = 0;
    for (NODE* f = get_param(spgm); f != nullptr && n < WALK_MAX; f = f->next)
        ++n;
    return n;
}

// The operations inherited from an actual, with the type's own: an own one
// named like an inherited one with as many formals takes its place.
static LSTNODE* with_own_primitives(LSTNODE* inherited, LSTNODE** own)
{
    if (own == nullptr)
        return inherited;
    // The tail is kept up to date so that new operations go at the end and the inherited ones keep
    // their places.
    LSTNODE* tail = inherited;
    while (tail != nullptr && tail->next != nullptr)
        tail = tail->next;
    long n = 0;
    for (LSTNODE* o = *own; o != nullptr && n < WALK_MAX; o = o->next, ++n) {
        if (o->node == nullptr)
            continue;
        bool replaced = false;
        // Given inherited P with 1 formal and Q with 2, and own Q with 2 and R with 1, the result
        // is P, own Q, R. The replacement is written into the inherited cell, while the type's own
        // list is only read.
        for (LSTNODE* c = inherited; c != nullptr && !replaced; c = c->next)
            if (c->node != nullptr && c->node->name == o->node->name &&
                formal_count(c->node) == formal_count(o->node)) {
                c->node = o->node;
                replaced = true;
            }
        if (replaced)
            continue;
        LSTNODE* cell = new LSTNODE{nullptr, o->node};
        if (tail != nullptr)
            tail->next = cell;
        else
            inherited = cell;
        tail = cell;
    }
    return inherited;
}

static bool derives_from_formal(NODE* type)
{
    NODE* t = type;
    for (int i = 0; t != nullptr && i < NEST_MAX; ++i) {
        // i is 0 only when the type passed in is itself a formal, which does not count as derived
        // from one.
        if (t->nature == N_GENERIC_TYPE)
            return i > 0;
        NODE* parent = declared_parent(t);
        if (parent == nullptr || parent == t)
            return false;
        t = parent;
    }
    return false;
}

// The first call for a package fixes its answer, so it must come after the public part is
// complete; declarations added later are not seen. Anything but a generic package gets an empty
// list.
const std::vector<NODE*>& types_derived_from_formals(NODE* generic_package)
{
    static std::unordered_map<NODE*, std::vector<NODE*>> known;
    auto found = known.find(generic_package);
    if (found != known.end())
        return found->second;
    // Elements of an unordered_map stay where they are when the table grows, so the returned
    // reference remains valid after later calls for other packages.
    std::vector<NODE*>& types = known[generic_package];
    if (generic_package != nullptr && generic_package->nature == N_GEN_PKG) {
        long n = 0;
        for (NODE* d = generic_package->V.v_pkg_spec.public_part; d != nullptr && n < WALK_MAX;
             d = d->next, ++n)
            if ((d->nature == N_TYPE || d->nature == N_TYPEINC) && derives_from_formal(d))
                types.push_back(d);
    }
    return types;
}


// ---------------------------------------------------------------- bindings

NODE* get_generic_actual(NODE* formal)
{
    if (formal == nullptr)
        return nullptr;
    switch (formal->nature) {
    case N_PARAM_SPEC:
        return formal->V.v_param_spec.current_value;
    case N_GENERIC_TYPE:
        return static_cast<NODE*>(formal->V.v_type.type_unused2);
    case N_GENERIC_SUBROUTINE_PARAM:
        return static_cast<NODE*>(formal->V.v_spgm_spec.spec_unused);
    case N_GENERIC_PACKAGE_PARAM:
        return static_cast<NODE*>(formal->V.words[W_FPKG_ACTUAL]);
    default:
        return nullptr;
    }
}

void set_generic_actual(NODE* formal, NODE* actual, int rank)
{
    // Reached for clearing as well as for binding, since unassoc_generic_instance comes through
    // here with a null actual.
    declarations_changed();
    if (formal == nullptr)
        return;
    switch (formal->nature) {
    case N_PARAM_SPEC:
        formal->V.v_param_spec.current_value = actual;
        break;
    case N_GENERIC_TYPE:
        formal->V.v_type.type_unused2 = actual;
        // The rank is stored as an integer cast to a pointer, and get_generic_rank reverses the
        // cast. Only formal types and formal packages keep one; for object and subprogram formals
        // the rank is dropped and reads back as 0.
        formal->V.words[W_TYPE_RANK] = reinterpret_cast<void*>((intptr_t)rank);
        break;
    case N_GENERIC_SUBROUTINE_PARAM:
        formal->V.v_spgm_spec.spec_unused = actual;
        break;
    case N_GENERIC_PACKAGE_PARAM:
        formal->V.words[W_FPKG_ACTUAL] = actual;
        formal->V.words[W_FPKG_RANK] = reinterpret_cast<void*>((intptr_t)rank);
        break;
    default:
        break;
    }
}

int get_generic_rank(NODE* formal)
{
    if (formal == nullptr)
        return 0;
    if (formal->nature == N_GENERIC_TYPE)
        return (int)reinterpret_cast<intptr_t>(formal->V.words[W_TYPE_RANK]);
    if (formal->nature == N_GENERIC_PACKAGE_PARAM)
        return (int)reinterpret_cast<intptr_t>(formal->V.words[W_FPKG_RANK]);
    return 0;
}

NODE* get_current_instance(NODE* generic_package)
{
    if (generic_package == nullptr || generic_package->nature != N_GEN_PKG)
        return nullptr;
    return static_cast<NODE*>(generic_package->V.v_pkg_spec.pkg_unused1);
}

void set_current_instance(NODE* generic_package, NODE* instance)
{
    if (generic_package != nullptr && generic_package->nature == N_GEN_PKG)
        generic_package->V.v_pkg_spec.pkg_unused1 = instance;
}

// The associations in the order assoc_generic_instance must follow, linked through
// next_sorted_param. An instance for which set_sorted_assoc has not run gives NULL, and binding it
// then changes no formal.
NODE* get_sorted_assoc(NODE* instance)
{
    if (instance == nullptr)
        return nullptr;
    switch (instance->nature) {
    case N_GEN_PKG_INST:
        return static_cast<NODE*>(instance->V.v_gen_pkg_inst.inst_unused1);
    case N_GEN_SPGM_INST:
        return static_cast<NODE*>(instance->V.v_gen_spgm_inst.inst_unused);
    case N_GENERIC_PACKAGE_PARAM:
        return static_cast<NODE*>(instance->V.words[W_FPKG_SORTED]);
    default:
        return nullptr;
    }
}

void set_sorted_assoc(NODE* instance, NODE* associations)
{
    if (instance == nullptr)
        return;
    switch (instance->nature) {
    case N_GEN_PKG_INST:
        instance->V.v_gen_pkg_inst.inst_unused1 = associations;
        break;
    case N_GEN_SPGM_INST:
        instance->V.v_gen_spgm_inst.inst_unused = associations;
        break;
    case N_GENERIC_PACKAGE_PARAM:
        instance->V.words[W_FPKG_SORTED] = associations;
        break;
    default:
        break;
    }
}

NODE* generic_of_instance(NODE* instance)
{
    if (!is_instance_kind(instance))
        return nullptr;
    NODE* g = through_renamings(model_name_of(instance));
    if (g == nullptr)
        return nullptr;
    // The unit found must be of the instance's own kind. A subprogram instance whose model names a
    // generic package gets NULL, as does the reverse.
    if (instance->nature == N_GEN_SPGM_INST)
        return g->nature == N_GEN_SPGM ? g : nullptr;
    return g->nature == N_GEN_PKG ? g : nullptr;
}

NODE* first_inst_type(NODE* model)
{
    if (model == nullptr)
        return nullptr;
    NODE** head = inst_chain_head(model);
    return head != nullptr ? *head : nullptr;
}

NODE* next_inst_type(NODE* instance_type)
{
    if (instance_type == nullptr || instance_type->nature != N_INST_TYPE)
        return nullptr;
    return static_cast<NODE*>(instance_type->V.v_inst_type.inst_unused2);
}

// Binds each formal to its actual in list order. Any list that does not start with an
// N_PARAM_ASSOC is ignored, and an association without a formal is skipped. The rank is stored
// beside the binding so that a later lookup can tell which instance made it.
void assoc_generic_instance(NODE* associations, int rank)
{
    if (associations == nullptr || associations->nature != N_PARAM_ASSOC)
        return;
    long n = 0;
    for (NODE* a = associations; a != nullptr && n < WALK_MAX;
         a = a->V.v_param_assoc.next_sorted_param, ++n) {
        if (a->nature != N_PARAM_ASSOC)
            break;
        NODE* formal = a->V.v_param_assoc.param_name;
        NODE* actual = a->V.v_param_assoc.param_value;
        if (formal == nullptr)
            continue;
        switch (formal->nature) {
        case N_PARAM_SPEC:
        case N_GENERIC_SUBROUTINE_PARAM:
            set_generic_actual(formal, actual, rank);
            break;
        case N_GENERIC_TYPE:
            set_generic_actual(formal, actual, rank);
            if (actual != nullptr)
                link_scope(formal->V.v_type.scope, get_sub_scope(actual));
            break;
        case N_GENERIC_PACKAGE_PARAM: {
            set_generic_actual(formal, actual, rank);
            if (actual == nullptr)
                break;
            // Skipped while re-binding, because the instances the actual refers through are
            // already on the stack, and skipped for direct calls, which must not change the stack.
            if (!rebinding && binding_nesting > 0)
                check_if_instance(actual);
            NODE* decl = get_object(actual);
            NODE* generic = through_renamings(formal->V.v_generic_package_param.model_package_name);
            // The formal's model gets the declared actual as its current instance, so types
            // declared in that generic resolve through it.
            if (generic != nullptr && generic->nature == N_GEN_PKG && decl != nullptr)
                set_current_instance(generic, decl);
            NODE* inst = decl;
            for (int i = 0; inst != nullptr && inst->nature == N_PKG_RENAMES && i < NEST_MAX; ++i)
                inst = get_object(inst->V.v_pkg_renames.original_pkg_spec);
            // The actual instance's own associations are applied too, so the formals of the formal
            // package's generic take the values chosen where that instance was declared. Renamings
            // are followed first because they hold no associations.
            if (inst != nullptr && inst->nature == N_GEN_PKG_INST && inst != formal)
                assoc_generic_instance(get_sorted_assoc(inst), 0);
            break;
        }
        default:
            not_handled(formal, "noeud", "assoc_generic_instance");
            break;
        }
    }
}

// Accepts either a list of formals or the generic that owns it. It undoes assoc_generic_instance
// level by level: for a formal package it also clears the current instance and the formals of the
// generic it is modelled on.
void unassoc_generic_instance(NODE* formals)
{
    NODE* list = formals;
    if (list != nullptr && (list->nature == N_GEN_PKG || list->nature == N_GEN_SPGM))
        list = formals_of(list);
    // Stops the recursion when formal packages refer to one another in a circle.
    if (unassoc_nesting >= NEST_MAX)
        return;
    ++unassoc_nesting;
    long n = 0;
    for (NODE* f = list; f != nullptr && n < WALK_MAX; f = f->next, ++n) {
        switch (f->nature) {
        case N_PARAM_SPEC:
        case N_GENERIC_TYPE:
        case N_GENERIC_SUBROUTINE_PARAM:
            set_generic_actual(f, nullptr, 0);
            break;
        case N_GENERIC_PACKAGE_PARAM: {
            set_generic_actual(f, nullptr, 0);
            NODE* generic = through_renamings(f->V.v_generic_package_param.model_package_name);
            if (generic != nullptr && generic->nature == N_GEN_PKG) {
                set_current_instance(generic, nullptr);
                unassoc_generic_instance(generic->V.v_pkg_spec.generic_parameters);
            }
            break;
        }
        case N_USE:
        case N_USE_TYPE:
            break;
        default:
            not_handled(f, "noeud", "unassoc_generic_instance");
            break;
        }
    }
    --unassoc_nesting;
}

// ---------------------------------------------------------------- stack

void empile_instance(NODE* instance)
{
    // A second barrier directly on top of another is not pushed, so a caller must release to a
    // saved depth and not count its own pushes.
    if (instance == nullptr) {
        if (top_stack_instance != nullptr && top_stack_instance->instance == nullptr)
            return;
    } else if (!is_instance_kind(instance)) {
        not_handled(instance, "noeud", "empile_instance");
        return;
    }
    bool active = false;
    if (instance != nullptr) {
        NODE* generic = generic_of_instance(instance);
        int n = 0;
        for (STACK_INST* c = top_stack_instance; c != nullptr && c->instance != nullptr && n < WALK_MAX;
             c = c->next, ++n) {
            if (c->instance->nature == instance->nature &&
                generic_of_instance(c->instance) == generic) {
                active = c->instance == instance;
                break;
            }
        }
    }
    if (!active) {
        // next leads down to the older cell and previous up to the newer one. Both links are
        // needed, as searches run downwards and re-binding runs upwards.
        STACK_INST* cell = new STACK_INST{top_stack_instance, nullptr, instance};
        if (top_stack_instance != nullptr)
            top_stack_instance->previous = cell;
        else
            bottom_stack_instance = cell;
        top_stack_instance = cell;
        curr_inst = 0;
        if (++level_pile > max_level_pile)
            max_level_pile = level_pile;
        ++nb_empile;
    }
    // Done even when no cell was added, since a formal may have been bound to something else since
    // the instance was pushed.
    if (instance != nullptr)
        bind_instance(instance);
}

// depth is the number of cells to leave. A negative value empties the stack; one at or above
// level_pile removes nothing, but the remaining bindings are still written again.
void release_instance_to(int depth)
{
    if (depth < 0)
        depth = 0;
    while (level_pile > depth && top_stack_instance != nullptr) {
        STACK_INST* cell = top_stack_instance;
        top_stack_instance = cell->next;
        if (top_stack_instance != nullptr)
            top_stack_instance->previous = nullptr;
        else
            bottom_stack_instance = nullptr;
        --level_pile;
        // The cell is already off the stack when its formals are cleared. Barriers have nothing to
        // clear.
        if (cell->instance != nullptr)
            unbind_instance(cell->instance);
        delete cell;
    }
    if (top_stack_instance == nullptr)
        level_pile = 0;
    curr_inst = 0;
    // Re-bind from the topmost barrier (or the bottom) upwards, so that the
    // innermost active instance of each generic wins.
    STACK_INST* from = top_stack_instance;
    int n = 0;
    while (from != nullptr && from->instance != nullptr && from->next != nullptr && n < WALK_MAX) {
        from = from->next;
        ++n;
    }
    // With C on top, then B, a barrier and A, the search stops at the barrier and steps back up to
    // B; B is bound, then C, and A is left out. A barrier on top leaves from null and nothing is
    // bound.
    if (from != nullptr && from->instance == nullptr)
        from = from->previous;
    bool saved = rebinding;
    // Keeps bind_instance from pushing while the loop walks the cells. The old value is restored
    // because a release can happen inside another re-binding.
    rebinding = true;
    for (STACK_INST* c = from; c != nullptr; c = c->previous)
        if (c->instance != nullptr)
            bind_instance(c->instance);
    rebinding = saved;
}

// Pushes the instances a name or declaration is seen through. References are followed prefix by
// prefix, while a declaration is handled by its own kind. The nesting limit ends renamings and
// models that lead back to each other.
void check_named_instances(NODE* name)
{
    if (name == nullptr || check_nesting >= NEST_MAX)
        return;
    ++check_nesting;
    if (is_reference_kind(name->nature)) {
        // For A.B.C this backs up the selectors to A, and the next loop goes forward through champ
        // to C. An instance named in the prefix is therefore pushed before one declared inside it.
        NODE* first = name;
        int n = 0;
        while (first->V.v_spgm_call.selecteur != nullptr && n++ < WALK_MAX &&
               is_reference_kind(first->V.v_spgm_call.selecteur->nature) &&
               first->V.v_spgm_call.selecteur != name)
            first = first->V.v_spgm_call.selecteur;
        n = 0;
        for (NODE* c = first; c != nullptr && n < WALK_MAX; ++n) {
            NODE* d = c->V.v_spgm_call.object;
            // A node that is its own object denotes no separate declaration, and examining it
            // would come straight back here.
            if (d != c)
                examine_declaration(d);
            if (c == name)
                break;
            c = c->V.v_spgm_call.champ;
            if (c != nullptr && !is_reference_kind(c->nature))
                break;
        }
    } else {
        switch (name->nature) {
        case N_PKG_RENAMES:
            check_if_instance(name->V.v_pkg_renames.original_pkg_spec);
            break;
        case N_SPGM_SPEC_RENAMES:
            check_if_instance(name->V.v_spgm_spec.body_spgm);
            break;
        case N_GEN_PKG_INST:
        case N_GEN_SPGM_INST:
            // The model's name is examined first, so that instances enclosing the generic lie
            // below this one on the stack.
            check_if_instance(model_name_of(name));
            empile_instance(name);
            break;
        case N_GENERIC_PACKAGE_PARAM: {
            check_if_instance(name->V.v_generic_package_param.model_package_name);
            // Same choice as in examine_declaration, except that the actual is first resolved from
            // a reference to its declaration.
            NODE* actual = get_generic_actual(name);
            NODE* decl = actual != nullptr ? get_object(actual) : nullptr;
            if (decl != nullptr && get_generic_rank(name) == curr_inst && is_instance_kind(decl))
                empile_instance(decl);
            else
                empile_instance(name);
            break;
        }
        default:
            break;
        }
    }
    --check_nesting;
}

void push_if_instance(NODE* node)
{
    if (is_instance_kind(node))
        empile_instance(node);
}

// Puts an instance type's instances on the stack in list order and returns the model, ready to be
// read under those bindings. Any other type comes back unchanged.
NODE* push_inst_type(NODE* type)
{
    if (type == nullptr || type->nature != N_INST_TYPE)
        return type;
    long n = 0;
    for (LSTNODE* c = type->V.v_inst_type.instances; c != nullptr && n < WALK_MAX; c = c->next, ++n)
        empile_instance(c->node);
    return type->V.v_inst_type.model;
}

// Does nothing for a node that has no link word or is already at the head, so pushing the head
// twice still needs just one pop.
void push_instance(NODE* instance)
{
    NODE** link = instance != nullptr ? last_instance_link(instance) : nullptr;
    if (link == nullptr || instance == last_instance)
        return;
    *link = last_instance;
    last_instance = instance;
    ++nb_instantiation;
}

// Strictly last in, first out: an instance that is not at the head is ignored. The link is cleared
// so that the node can join the chain again.
void pop_instance(NODE* instance)
{
    if (instance == nullptr || instance != last_instance)
        return;
    NODE** link = last_instance_link(instance);
    last_instance = link != nullptr ? *link : nullptr;
    if (link != nullptr)
        *link = nullptr;
    if (nb_instantiation > 0)
        --nb_instantiation;
}

// ---------------------------------------------------------------- instance types

NODE* bonne_instance(NODE* instance_type, LSTNODE* instances)
{
    // Returns the instance type itself as a yes. Both lists must hold the same nodes in the same
    // order and be equally long: I1, I2 matches neither I2, I1 nor I1 alone.
    if (instance_type == nullptr || instance_type->nature != N_INST_TYPE)
        return nullptr;
    LSTNODE* a = instance_type->V.v_inst_type.instances;
    LSTNODE* b = instances;
    long n = 0;
    while (a != nullptr && b != nullptr && n++ < WALK_MAX) {
        if (a->node != b->node)
            return nullptr;
        a = a->next;
        b = b->next;
    }
    return a == nullptr && b == nullptr ? instance_type : nullptr;
}

// Returns the view of a type under the active instances: the type itself if none applies, an
// existing instance type if one has the same instance list, or else a new one.
NODE* constr_type_inst(NODE* type)
{
    if (type == nullptr)
        return nullptr;
    int d = type->generic_level;
    int tsc = 0;
    if (type->nature == N_TYPE || type->nature == N_TYPEINC || type->nature == N_GENERIC_TYPE)
        tsc = type->V.v_type.from_tsc;
    NODE* p = type->parent;
    LSTNODE* list = nullptr;
    LSTNODE* tail = nullptr;
    NODE* innermost = nullptr;
    bool moved = false;
    long steps = 0;
    // d counts the generic levels still to account for. A type at level 2 inside G2 inside G1,
    // with instances I2 and I1 at level 0, gives d = 1 and the list I2, then d = 0 and the list
    // I1, I2.
    while (d > 0 && p != nullptr && steps++ < WALK_MAX) {
        NODE* found = nullptr;
        if (p->nature == N_GEN_PKG) {
            --d;
            NODE* inst = get_current_instance(p);
            if (inst != nullptr) {
                // The link outlived its stack cell, so it is cleared together with the formals'
                // bindings and the level adds nothing to the list.
                if (!on_stack(inst)) {
                    set_current_instance(p, nullptr);
                    unassoc_generic_instance(p->V.v_pkg_spec.generic_parameters);
                } else {
                    found = inst;
                    NODE* stands = inst;
                    // A formal package is replaced by its actual when it has one, so that types
                    // reached through either name get the same list and share one instance type.
                    if (inst->nature == N_GENERIC_PACKAGE_PARAM) {
                        NODE* actual = get_generic_actual(inst);
                        NODE* decl = actual != nullptr ? get_object(actual) : nullptr;
                        if (decl != nullptr)
                            stands = decl;
                    }
                    // Overwritten at each active instance, so the last one reached on the way out
                    // decides the flag.
                    if (stands->nature == N_GEN_PKG_INST)
                        tsc = stands->V.v_gen_pkg_inst.from_tsc;
                    else if (stands->nature == N_GEN_SPGM_INST)
                        tsc = stands->V.v_gen_spgm_inst.from_tsc;
                    if (innermost == nullptr)
                        innermost = stands;
                    if (moved) {
                        LSTNODE* cell = new LSTNODE{nullptr, stands};
                        if (tail != nullptr)
                            tail->next = cell;
                        else
                            list = cell;
                        tail = cell;
                        moved = false;
                    } else {
                        list = new LSTNODE{list, stands};
                        if (tail == nullptr)
                            tail = list;
                    }
                }
            }
        }
        // The instance itself lies inside a generic, so its levels are added to d and the walk
        // goes on from where the instance is declared instead of from the generic.
        if (found != nullptr && found->generic_level != 0) {
            d += found->generic_level;
            moved = true;
            NODE* next = found->parent;
            DSC_UNIT* du = get_dsc_unit(found);
            if (du != nullptr && du->parent_unit != nullptr && du->parent_unit != found)
                next = du->parent_unit;
            p = next;
            continue;
        }
        // The parent unit is preferred to the tree parent, which lets the walk pass from one
        // library unit to another. A node that is its own parent ends it.
        DSC_UNIT* du = get_dsc_unit(p);
        NODE* next = (du != nullptr && du->parent_unit != nullptr && du->parent_unit != p)
                         ? du->parent_unit : p->parent;
        p = next == p ? nullptr : next;
    }
    if (list == nullptr)
        return type;
    NODE** head = type->nature != N_SUBTYPE ? inst_chain_head(type) : nullptr;
    if (head != nullptr) {
        long n = 0;
        for (NODE* it = *head; it != nullptr && n < WALK_MAX; it = next_inst_type(it), ++n) {
            // Reuse keeps one node per model and instance list, so such types can be compared by
            // address. The trial list is not needed then and is freed; otherwise the new node
            // takes it over.
            if (bonne_instance(it, list) != nullptr) {
                free_list(list);
                return it;
            }
        }
    }
    NODE* it = alloc_node(type->name, 0, type->fichier, pos_line(type->begin), pos_col(type->begin),
                          type->begin.offset, 0);
    it->begin = type->begin;
    it->end = type->end;
    it->nature = N_INST_TYPE;
    it->V = {};
    t_inst_type& v = it->V.v_inst_type;
    v.model = type;
    v.instances = list;
    v.from_tsc = tsc ? 1 : 0;
    it->parent = innermost;
    // Levels left over are those the walk could not match with a generic package, so the new type
    // still counts as lying inside that many generics.
    it->generic_level = d > 0 ? (unsigned short)d : 0;
    it->decl_scope = type->decl_scope;
    if (head != nullptr) {
        // New instance types go to the head of the chain and take the head's rank plus one, so the
        // ranks run 1, 2, 3 in order of creation. A subtype has no chain and gets rank 1.
        NODE* first = *head;
        v.inst_rank = first != nullptr ? first->V.v_inst_type.inst_rank + 1 : 1;
        v.inst_unused2 = first;
        *head = it;
    } else {
        v.inst_rank = 1;
    }
    // The new type is also added to the class-wide type of its root, whose class_list
    // create_child_inst_type later walks.
    if (type->nature == N_TYPE && type->V.v_type.type_nature == tag_extended) {
        NODE* root = get_type(type->V.v_type.V.v_type_der.root_type, 0);
        NODE* cls = root != nullptr && (root->nature == N_TYPE || root->nature == N_TYPEINC)
                        ? root->V.v_type.tagged : nullptr;
        if (cls != nullptr && cls->nature == N_TYPE && cls->V.v_type.type_nature == classe)
            cls->V.v_type.V.v_type_class.class_list =
                new LSTNODE{cls->V.v_type.V.v_type_class.class_list, it};
    }
    bool derives = false;
    LSTNODE* prims = primitives_through_formal(type, it, list->node, &derives);
    if (derives) {
        // The operations come from the actual and not from the formal, with those declared for the
        // type itself laid over them.
        v.primitives = with_own_primitives(prims, primitives_of(type));
    } else {
        // Shares the model's list without copying it, so a change to its cells shows in both
        // types.
        LSTNODE** own = primitives_of(type);
        v.primitives = own != nullptr ? *own : nullptr;
    }
    // Comes last, when the node is already in its model's chain: a component that leads back to
    // this type, as in a linked record, then finds it instead of building another without end.
    create_child_inst_type(type);
    return it;
}

// Resolves the marks a type is made of, so that their instance types exist as well. It works on
// the model while the instances are still bound. Past NEST_MAX levels the remaining parts are left
// alone.
void create_child_inst_type(NODE* type)
{
    if (type == nullptr || type->nature != N_TYPE || child_nesting >= NEST_MAX)
        return;
    ++child_nesting;
    t_type& v = type->V.v_type;
    long n = 0;
    for (NODE* d = v.discriminant; d != nullptr && n < WALK_MAX; d = d->next, ++n)
        child_type(d);
    switch (v.type_nature) {
    case access_type:
        child_type(v.V.v_type_access.target);
        break;
    case derived:
        child_type(v.V.v_type_der.derived_from);
        break;
    case unconstr_array:
    case constr_array:
        child_type(v.V.v_type_array.elements);
        n = 0;
        for (NODE* i = v.V.v_type_array.array_index_definition; i != nullptr && n < WALK_MAX;
             i = i->next, ++n)
            child_type(i);
        break;
    case record:
        child_components(v.V.v_type_record.liste_v);
        break;
    case tag_extended:
        child_type(v.V.v_type_der.derived_from);
        child_components(v.V.v_type_der.liste_v);
        break;
    case classe:
        n = 0;
        // Instance types built during this walk may be added to the same list, but they go in
        // front of its head, so the running walk neither meets them nor loses its place.
        for (LSTNODE* c = v.V.v_type_class.class_list; c != nullptr && n < WALK_MAX; c = c->next, ++n)
            child_type(c->node);
        break;
    default:
        break;
    }
    --child_nesting;
}

// Goes through the component list of each variant, and child_components comes back here for a
// variant part nested inside one. The depth is shared with create_child_inst_type, so the two
// together stay within NEST_MAX.
void recurse_create_child_type(NODE* variant_part)
{
    if (variant_part == nullptr || variant_part->nature != N_DISCRIM_CASE ||
        child_nesting >= NEST_MAX)
        return;
    ++child_nesting;
    long n = 0;
    for (NODE* var = variant_part->V.v_discrim_case.variant_list; var != nullptr && n < WALK_MAX;
         var = var->next, ++n)
        if (var->nature == N_VARIANT)
            child_components(var->V.v_variant.field_list);
    --child_nesting;
}
