// Primitive-operation lists, derived operations of derived types and
// instance types, and the implicit "/=" of a user "=".
#include "derive.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "ficio.h"
#include "geninst.h"
#include "lookup.h"
#include "noeud_sem.h"
#include "predef.h"
#include "scope.h"
#include "semutil.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

namespace {

// Generic and instance types are left out, so add_if_primitive passes over them; for a generic
// derived type, derive_fct adds the operation itself.
bool is_type_like(const NODE* t)
{
    return t != nullptr && (t->nature == N_TYPE || t->nature == N_TYPEINC ||
                            t->nature == N_TYPE_TASK_SPEC || t->nature == N_TYPE_PROTECTED_SPEC);
}

// A full type without a scope of its own counts as declared where its incomplete declaration was.
SCOPE* declaring_scope(NODE* t)
{
    if (t->decl_scope == nullptr && t->V.v_type.type_inc != nullptr &&
        (t->nature == N_TYPE || t->nature == N_TYPEINC))
        return t->V.v_type.type_inc->decl_scope;
    return t->decl_scope;
}

bool is_tagged(NODE* t)
{
    if (t->nature == N_TYPE || t->nature == N_TYPEINC)
        return t->V.v_type.tagged != nullptr;
    // Task and protected types are judged by their primitive list instead: one that already holds
    // an operation counts as tagged.
    LSTNODE** l = primitives_of(t);
    return l != nullptr && *l != nullptr;
}

// Longest primitive list walked; a list closed into a loop stops there.
enum { PRIM_WALK_MAX = 1 << 20 };

// A list of at least PRIM_SET_MIN cells keeps the set of the operations it
// holds, so that add_cond_primitive does not walk it for every operation.
// The set describes the list from `head` on: cells are never changed once
// pushed, so the set holds while the list's slot still starts at `head`;
// anything else (another list put in the slot, a cell pushed past the set)
// makes the next check walk the list again.
enum { PRIM_SET_MIN = 32 };

struct PrimSet {
    LSTNODE* head = nullptr;
    // Cells in the list, kept so that push_on_list can drop the set when the list reaches
    // PRIM_WALK_MAX.
    long count = 0;
    std::unordered_set<const NODE*> ops;
};

// The sets are keyed by the address of the list slot, not by the type, so an incomplete type and
// its full definition share one set when primitives_of gives them the same slot.
std::unordered_map<LSTNODE**, PrimSet>& prim_sets()
{
    static std::unordered_map<LSTNODE**, PrimSet> sets;
    return sets;
}

// Whether op is among the first PRIM_WALK_MAX cells of the list in slot l
// (a list closed into a loop is walked that far).
bool on_list(LSTNODE** l, NODE* op)
{
    auto& sets = prim_sets();
    auto it = sets.find(l);
    if (it != sets.end() && it->second.head == *l)
        return it->second.ops.count(op) != 0;
    // The slot no longer starts at the recorded head, so the set is dropped; it is built again
    // below if the list is long enough.
    if (it != sets.end())
        sets.erase(it);
    long count = 0;
    bool found = false;
    // The walk goes on after a match because the full count decides whether a set is worth
    // building.
    for (LSTNODE* c = *l; c != nullptr && count < PRIM_WALK_MAX; c = c->next, count++)
        found = found || c->node == op;
    // A count below PRIM_WALK_MAX proves that the list ends, which the uncapped loop below relies
    // on. A list closed into a loop reaches the cap and gets no set.
    if (count >= PRIM_SET_MIN && count < PRIM_WALK_MAX) {
        PrimSet& s = sets[l];
        s.head = *l;
        s.count = count;
        s.ops.reserve((size_t)count * 2);
        for (LSTNODE* c = *l; c != nullptr; c = c->next)
            s.ops.insert(c->node);
    }
    return found;
}

// Pushes op on the list in slot l; a set that described the list before
// the push describes it after.
void push_on_list(LSTNODE** l, NODE* op)
{
    auto& sets = prim_sets();
    auto it = sets.find(l);
    // Must be read before the push changes *l, or a set that was up to date would look stale.
    bool kept = it != sets.end() && it->second.head == *l;
    *l = new LSTNODE{*l, op};
    if (!kept)
        return;
    PrimSet& s = it->second;
    // From this length on, on_list must look at the first PRIM_WALK_MAX cells only, which a set of
    // the whole list cannot answer.
    if (++s.count >= PRIM_WALK_MAX) {
        sets.erase(it);
        return;
    }
    s.head = *l;
    s.ops.insert(op);
}

// Makes a bare node that takes its file from `where`, if there is one. The callers fill in the
// nature and the variant fields.
NODE* new_node_at(IDENT* nm, NODE* where, int column)
{
    NODE* n = alloc_node(nm, 0, where != nullptr ? where->fichier : nullptr, 0, column, 0, 0);
    clear_variant(n);
    return n;
}

// Whether t's base type is one of the parent's identities.
bool base_is(NODE* t, NODE* parent, NODE* full)
{
    // get_base_type may push instances on the instance stack; derive_fct, from which this is
    // reached, releases them at its end.
    NODE* b = get_base_type(t);
    return b != nullptr && (b == parent || (full != nullptr && b == full));
}

}  // namespace

// Gives the address of the list head, not the list, so that callers can push on it or replace it.
// NULL means the nature carries no primitive list.
LSTNODE** primitives_of(NODE* t)
{
    if (t == nullptr)
        return nullptr;
    switch (t->nature) {
    case N_TYPE:
    case N_GENERIC_TYPE:
        return &t->V.v_type.primitives;
    case N_TYPEINC:
        // Once completed by an N_TYPE, an incomplete type shares the full definition's list. With
        // a completion of another nature it keeps its own.
        if (t->V.v_type.V.v_type_inc.full_definition != nullptr &&
            t->V.v_type.V.v_type_inc.full_definition != t &&
            (t->V.v_type.V.v_type_inc.full_definition->nature == N_TYPE))
            return &t->V.v_type.V.v_type_inc.full_definition->V.v_type.primitives;
        return &t->V.v_type.primitives;
    case N_TYPE_TASK_SPEC:
        return &t->V.v_type_task_spec.primitives;
    case N_TYPE_PROTECTED_SPEC:
        return &t->V.v_type_protected_spec.primitives;
    case N_INST_TYPE:
        return &t->V.v_inst_type.primitives;
    default:
        return nullptr;
    }
}

// Pushes without looking for duplicates. Unlike add_cond_primitive, it uses an incomplete type's
// own slot even when a full definition exists.
void add_primitive_type(NODE* type, NODE* op)
{
    if (type == nullptr || op == nullptr)
        return;
    LSTNODE** l;
    if (type->nature == N_TYPE || type->nature == N_TYPEINC || type->nature == N_GENERIC_TYPE)
        l = &type->V.v_type.primitives;
    else
        l = primitives_of(type);
    if (l == nullptr)
        return;
    push_on_list(l, op);
}

// Adds op unless that very node is already listed. Two distinct nodes with the same name and
// profile are both kept; exist_derived is the test that compares profiles.
void add_cond_primitive(NODE* type, NODE* op)
{
    if (type == nullptr || op == nullptr)
        return;
    trace("add_cond_primitive%s\n", node_kind_name(type));
    LSTNODE** l = nullptr;
    switch (type->nature) {
    case N_TYPE:
    case N_GENERIC_TYPE:
    case N_TYPEINC:
    case N_TYPE_TASK_SPEC:
    case N_TYPE_PROTECTED_SPEC:
        l = primitives_of(type);
        break;
    default:
        not_handled(type, "sement", "add_cond_primitive");
        return;
    }
    // l is not null here, since primitives_of gives a slot for each nature let through above.
    if (on_list(l, op))
        return;
    trace("add_primitive %s on %s \n", name(op->name), name(type->name));
    push_on_list(l, op);
    trace("added\n");
}

// Makes spec a primitive operation of the types in its profile that are declared in the same scope
// as spec. A type from another scope is passed over, whatever its place in the profile.
void add_if_primitive(NODE* spec)
{
    if (spec == nullptr)
        return;
    trace("add_if_primitive %s %d/%d \n", name(spec->name), pos_line(spec->begin),
          pos_col(spec->begin));
    int depth = mark_instance();
    NODE* s = nullptr;
    switch (spec->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
        s = spec;
        break;
    case N_GEN_SPGM_INST:
        // The profile is read from the generic model, with the instance pushed so that its types
        // are seen through the instance. The node put on the lists is still the instance.
        empile_instance(spec);
        s = get_object(spec->V.v_gen_spgm_inst.model);
        if (s != nullptr && s->nature != N_GEN_SPGM)
            s = nullptr;
        break;
    default:
        break;
    }
    if (s != nullptr) {
        SCOPE* here = spec->decl_scope;
        if (s->V.v_spgm_spec.type_return != nullptr) {
            NODE* t = get_type(s->V.v_spgm_spec.type_return, 0);
            if (is_type_like(t) && declaring_scope(t) == here) {
                // Only a tagged return type sets this mark; the parameter loop below does not. It
                // goes on s, which is the model when spec is an instance.
                if (is_tagged(t))
                    s->V.v_spgm_spec.primitive_tag = 1;
                add_cond_primitive(t, spec);
            }
        }
        long hops = 0;
        for (NODE* p = s->V.v_spgm_spec.formal_parameters; p != nullptr && hops < PRIM_WALK_MAX;
             p = p->next, hops++) {
            // Only the head of a parameter group is looked at: in (A, B : T), B has A as its head,
            // so T is handled once.
            if (p->nature != N_PARAM_SPEC || p->V.v_param_spec.group_head != p)
                continue;
            NODE* t = get_type(p, 0);
            if (is_type_like(t) && declaring_scope(t) == here)
                add_cond_primitive(t, spec);
        }
    }
    // Drops the instances pushed here, including those pushed while types were looked up.
    release_instance(depth);
}

// Follows references, subtypes, instance types, attributes and generic actuals down to a type
// declaration. Instances met on the way stay on the instance stack, so a caller that must not keep
// them brackets the call with mark_instance and release_instance.
NODE* get_base_type(NODE* node)
{
    NODE* n = node;
    long hops = 0;
    while (n != nullptr && hops++ < 10000) {
        switch (n->nature) {
        case N_REFERENCE:
        case N_SUBTYPE: {
            NODE* next = get_type(n, 0);
            // A node that is its own type would turn the loop in place, so it is the answer.
            if (next == n)
                return n;
            n = next;
            continue;
        }
        case N_INST_TYPE:
            // The instances are pushed before going on to the model, so that they are in force if
            // a generic type is met further on.
            for (LSTNODE* c = n->V.v_inst_type.instances; c != nullptr; c = c->next)
                empile_instance(c->node);
            n = n->V.v_inst_type.model;
            continue;
        case N_ATTRIBUTE:
            n = n->V.v_attrib.left;
            continue;
        case N_GENERIC_TYPE: {
            NODE* actual = get_generic_actual(n);
            // A generic type with no actual, as inside the generic itself, is its own base type.
            if (actual == nullptr || actual == n)
                return n;
            n = actual;
            continue;
        }
        case N_TYPE:
        case N_TYPEINC:
        case N_TYPE_TASK_SPEC:
        case N_TYPE_PROTECTED_SPEC:
            return n;
        default:
            not_handled(n, "sement", "get_base_type");
            return n;
        }
    }
    // Reached for a null node, a chain that ends in null, or one still unfinished after 10000
    // steps.
    return nullptr;
}

// `a` comes from the parent's operation and `b` from the candidate. They match when they have the
// same type, or when a's base is the parent and b's the derived type. With D derived from T,
// (Integer, Integer) and (T, D) match but (T, Integer) does not. The order of the arguments
// matters.
int is_matched_type(NODE* a, NODE* b, NODE* parent, NODE* derived_type)
{
    NODE* ta = get_type(a, 0);
    NODE* tb = get_type(b, 0);
    if (ta == tb)
        return 1;
    return get_base_type(a) == parent && get_base_type(b) == derived_type;
}

// Tells whether the derived type already lists an operation with op's name and a matching profile.
// Modes, defaults and parameter names are not compared. derive_primitives uses it to leave out
// what the partial view already has.
int exist_derived(NODE* op, NODE* parent, NODE* derived_type)
{
    if (op == nullptr || derived_type == nullptr)
        return 0;
    LSTNODE** l = primitives_of(derived_type);
    if (l == nullptr)
        return 0;
    bool spgm = op->nature == N_SPGM_SPEC || op->nature == N_SPGM_SPEC_RENAMES ||
                op->nature == N_GENERIC_SUBROUTINE_PARAM;
    // An operation of another nature, such as a generic instance, is reported and counts as
    // absent, so derive_primitives goes on to derive it.
    if (!spgm && op->nature != N_CST_ENUM) {
        not_handled(op, "sement", "exist_derived");
        return 0;
    }
    long hops = 0;
    for (LSTNODE* c = *l; c != nullptr && hops < PRIM_WALK_MAX; c = c->next, hops++) {
        NODE* d = c->node;
        if (d == nullptr || d->name != op->name)
            continue;
        if (op->nature == N_CST_ENUM) {
            if (d->nature == N_CST_ENUM && d->V.v_cst_enum.type_return == derived_type)
                return 1;
            // A function without parameters that returns the derived type hides an enumeration
            // literal of the same name.
            if ((d->nature == N_SPGM_SPEC) && d->V.v_spgm_spec.formal_parameters == nullptr &&
                get_type(d->V.v_spgm_spec.type_return, 0) == derived_type)
                return 1;
            continue;
        }
        if (d->nature != N_SPGM_SPEC && d->nature != N_SPGM_SPEC_RENAMES &&
            d->nature != N_GENERIC_SUBROUTINE_PARAM)
            continue;
        NODE* ra = op->V.v_spgm_spec.type_return;
        NODE* rb = d->V.v_spgm_spec.type_return;
        // A function never matches a procedure.
        if ((ra == nullptr) != (rb == nullptr))
            continue;
        if (ra != nullptr && !is_matched_type(ra, rb, parent, derived_type))
            continue;
        NODE* pa = op->V.v_spgm_spec.formal_parameters;
        NODE* pb = d->V.v_spgm_spec.formal_parameters;
        bool same = true;
        for (; pa != nullptr && pb != nullptr; pa = pa->next, pb = pb->next)
            if (!is_matched_type(pa, pb, parent, derived_type)) {
                same = false;
                break;
            }
        // Both lists must run out together; a profile that is only the beginning of the other does
        // not match.
        if (same && pa == nullptr && pb == nullptr)
            return 1;
    }
    return 0;
}

// The type a profile entry becomes in the derived operation.
static NODE* derived_profile_type(NODE* mark, NODE* parent, NODE* full, NODE* derived_type)
{
    NODE* t = get_typex(mark, 0, 0);
    // A class-wide type stays as it is in the derived operation, even when it belongs to the
    // parent.
    if (t != nullptr && t->nature == N_TYPE && t->V.v_type.type_nature == classe)
        return t;
    // Types unrelated to the parent keep their own type; only the parent, in either of its views,
    // becomes the derived type.
    if (!base_is(mark, parent, full))
        return t;
    return derived_type;
}

// Builds the derived type's version of op: same name and profile, with the parent type replaced by
// derived_type. With `declare` set it is also entered in a scope and in the primitive lists;
// otherwise the caller does that, as derive_prim_inst_type does. NULL comes back only when op or
// derived_type is null.
NODE* derive_fct(NODE* op, NODE* parent, NODE* derived_type, int declare, NODE* parent_full_view)
{
    if (op == nullptr || derived_type == nullptr)
        return nullptr;
    NODE* full = parent_full_view;
    trace("derive %s from %s to %s\n", name(op->name), name(parent != nullptr ? parent->name : nullptr),
          name(derived_type->name));
    int depth = mark_instance();
    int column = pos_line(derived_type->begin) & POS_COL_MASK;
    NODE* n = new_node_at(op->name, derived_type, column);
    NODE* source = op;
    // For a generic instance the profile comes from the model, read with the instance pushed,
    // while body_spgm below still points to the instance.
    if (op->nature == N_GEN_SPGM_INST) {
        empile_instance(op);
        source = get_object(op->V.v_gen_spgm_inst.model);
        if (source == nullptr)
            source = op;
    }
    switch (source->nature) {
    case N_CST_ENUM:
        n->nature = N_CST_ENUM;
        n->V.v_cst_enum.type_return = derived_type;
        n->V.v_cst_enum.signature = source->V.v_cst_enum.signature;
        // The position and the internal value are copied, so a derived literal has the same
        // representation as the parent's.
        n->V.v_cst_enum.pos = source->V.v_cst_enum.pos;
        n->V.v_cst_enum.internal_value = source->V.v_cst_enum.internal_value;
        n->V.v_cst_enum.is_char_literal = source->V.v_cst_enum.is_char_literal;
        n->node_type = derived_type;
        n->parent = derived_type;
        // Only literals spelled as a character, such as 'A', go into the character scope.
        if (n->V.v_cst_enum.is_char_literal && n->name != nullptr && name(n->name)[0] == '\'')
            add_in_enum_char_scope(n);
        break;
    case N_SPGM_SPEC:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
    case N_SPGM_SPEC_RENAMES: {
        bool renaming = source->nature == N_SPGM_SPEC_RENAMES;
        n->nature = N_SPGM_SPEC;
        // Opens a scope for the parameters. add_in_scope enters them there until close_scope,
        // which must come before the operation itself is declared.
        creat_scope(n);
        n->V.v_spgm_spec.spgm_scope = top_scope;
        NODE* boolean = get_boolean_type();
        NODE* std_int = get_type_integer() != nullptr ? get_type(get_type_integer(), 0) : nullptr;
        const char* designator = name(source->name);
        bool comparison = std::strcmp(designator, "\"=\"") == 0 ||
                          std::strcmp(designator, "\"/=\"") == 0 ||
                          std::strcmp(designator, "\"<\"") == 0 ||
                          std::strcmp(designator, "\"<=\"") == 0 ||
                          std::strcmp(designator, "\">\"") == 0 ||
                          std::strcmp(designator, "\">=\"") == 0;
        bool expon = std::strcmp(designator, "\"**\"") == 0;
        NODE* head = nullptr;
        NODE* tail = nullptr;
        int count = 0, without_default = 0, index = 0;
        long hops = 0;
        for (NODE* p = source->V.v_spgm_spec.formal_parameters; p != nullptr && hops < PRIM_WALK_MAX;
             p = p->next, hops++, index++) {
            if (p->nature != N_PARAM_SPEC)
                continue;
            NODE* q = new_node_at(p->name, derived_type, column);
            q->nature = N_PARAM_SPEC;
            NODE* pt = p->V.v_param_spec.type;
            NODE* t;
            // The exponent of "**" stays Integer when the parent is Integer itself. For a type D
            // derived from Integer the result is "**" (D, Integer), where the general rule would
            // also turn the second parameter into D.
            if (expon && index == 1 && parent != nullptr && std_int != nullptr &&
                (parent == std_int || (full != nullptr && full == std_int)))
                t = std_int;
            else
                t = derived_profile_type(pt != nullptr ? pt : p, parent, full, derived_type);
            q->V.v_param_spec.type = t;
            // Each derived parameter heads its own group, even if the source declared several
            // together. add_if_primitive then looks at each one, and the duplicate test in
            // add_cond_primitive keeps the list right.
            q->V.v_param_spec.group_head = q;
            // The default expression is shared with the parent's parameter, not copied, so
            // changing it in place would change both operations.
            q->V.v_param_spec.default_value = p->V.v_param_spec.default_value;
            q->V.v_param_spec.mode = p->V.v_param_spec.mode;
            q->V.v_param_spec.stub_mode = p->V.v_param_spec.stub_mode;
            q->V.v_param_spec.disable_in = p->V.v_param_spec.disable_in;
            q->V.v_param_spec.disable_out = p->V.v_param_spec.disable_out;
            q->V.v_param_spec.mode_present = p->V.v_param_spec.mode_present;
            q->node_type = t;
            q->parent = n;
            if (head == nullptr)
                head = q;
            else
                tail->next = q;
            tail = q;
            count++;
            if (q->V.v_param_spec.default_value == nullptr)
                without_default++;
            if (!renaming)
                add_in_scope(q, INSERT_UNIQUE);
        }
        n->V.v_spgm_spec.formal_parameters = head;
        NODE* rt = source->V.v_spgm_spec.type_return;
        if (rt != nullptr) {
            // Comparisons derived from Boolean still return Boolean. Without this case, "=" for a
            // type derived from Boolean would return the derived type.
            if (comparison && parent != nullptr && boolean != nullptr && parent == boolean)
                n->V.v_spgm_spec.type_return = boolean;
            else
                n->V.v_spgm_spec.type_return = derived_profile_type(rt, parent, full, derived_type);
        }
        n->node_type = n->V.v_spgm_spec.type_return;
        // For a renaming the counts are taken from the parameters just built: (A; B := 0) gives a
        // minimum of 1 and a maximum of 2. Other operations copy the source's counts.
        if (renaming) {
            n->V.v_spgm_spec.min_param = without_default;
            n->V.v_spgm_spec.max_param = count;
            n->V.v_spgm_spec.function = rt != nullptr;
        } else {
            n->V.v_spgm_spec.min_param = source->V.v_spgm_spec.min_param;
            n->V.v_spgm_spec.max_param = source->V.v_spgm_spec.max_param;
            n->V.v_spgm_spec.function = source->V.v_spgm_spec.function;
        }
        // Links to the operation derived from, which may itself be a derived one, so the chain
        // leads back step by step.
        n->V.v_spgm_spec.body_spgm = op;
        n->V.v_spgm_spec.signature = source->V.v_spgm_spec.signature;
        n->V.v_spgm_spec.implicit = source->V.v_spgm_spec.implicit;
        n->V.v_spgm_spec.primitive_tag = source->V.v_spgm_spec.primitive_tag;
        n->V.v_spgm_spec.derived = 1;
        close_scope();
        break;
    }
    default:
        not_handled(source, "sement", "derive_fct");
        release_instance(depth);
        // The node returned here has a name but no nature set and has not been declared.
        return n;
    }
    if (declare) {
        if (derived_type->nature == N_GENERIC_TYPE)
            add_in_scope(n, INSERT_OVERLOAD);
        else
            add_in_up_scope(n, INSERT_OVERLOAD);
        // add_if_primitive covers the types declared in the same scope. The call after it makes
        // sure that derived_type has the operation even when its scope differs, and adds nothing
        // if it is already listed.
        add_if_primitive(n);
        add_cond_primitive(derived_type, n);
    }
    release_instance(depth);
    return n;
}

// Derives the parent's operations for derived_type and returns its new list. Whatever that list
// held before is replaced by the partial view's list. New cells go in front, so the partial view's
// cells are shared and not changed.
LSTNODE* derive_primitives(NODE* parent_mark, NODE* derived_type, NODE* partial_view)
{
    // The derived operations are pushed on the derived type's own list as
    // they are declared (add_cond_primitive); that list, started from the
    // partial view's, is the result.
    LSTNODE** own = primitives_of(derived_type);
    if (own == nullptr)
        return nullptr;
    *own = partial_view != nullptr && primitives_of(partial_view) != nullptr
               ? *primitives_of(partial_view) : nullptr;
    NODE* mark = parent_mark;
    NODE* visited[64];
    int nvisited = 0;
    while (mark != nullptr) {
        NODE* base = get_base_type(mark);
        if (base == nullptr)
            break;
        // Meeting a base type again means the derivation has come full circle; what was derived so
        // far is the result.
        for (int i = 0; i < nvisited; i++)
            if (visited[i] == base)
                return *own;   // a derivation chain closed into a loop
        if (nvisited == 64)
            return *own;
        visited[nvisited++] = base;
        LSTNODE* source = nullptr;
        NODE* full = nullptr;
        // Marked after get_base_type, so that the releases in the loops drop what each derivation
        // pushed but keep the instances found on the way to the base.
        int depth = mark_instance();
        // When the full view can be seen from here, the operations of both views are derived:
        // first those listed on the incomplete declaration, then those of the full definition.
        if (base->nature == N_TYPEINC && base->V.v_type.V.v_type_inc.full_definition != nullptr &&
            (is_in_open_scope(base) || (!base->V.v_type.is_private &&
                                        base->V.v_type.V.v_type_inc.full_definition->parent ==
                                            base->parent))) {
            long hops = 0;
            for (LSTNODE* c = base->V.v_type.primitives; c != nullptr && hops < PRIM_WALK_MAX;
                 c = c->next, hops++) {
                // An operation that the partial view already has, with a matching profile, is not
                // derived a second time.
                if (partial_view != nullptr && exist_derived(c->node, base, partial_view))
                    continue;
                derive_fct(c->node, base, derived_type, 1, nullptr);
                release_instance(depth);
            }
            // Passed on to derive_fct so that a profile naming either view of the parent becomes
            // the derived type.
            full = base->V.v_type.V.v_type_inc.full_definition;
            source = full->V.v_type.primitives;
        } else {
            switch (base->nature) {
            case N_TYPE:
            case N_GENERIC_TYPE:
            case N_TYPEINC:
                source = base->V.v_type.primitives;
                break;
            case N_TYPE_TASK_SPEC:
            case N_TYPE_PROTECTED_SPEC:
                source = *primitives_of(base);
                break;
            default:
                not_handled(base, "sement", "derive_primitives");
                break;
            }
        }
        long hops = 0;
        // derive_fct pushes in front of the derived type's list and changes no existing cell, so
        // this walk is not disturbed even if the lists share cells.
        for (LSTNODE* c = source; c != nullptr && hops < PRIM_WALK_MAX; c = c->next, hops++) {
            if (partial_view != nullptr && exist_derived(c->node, base, partial_view))
                continue;
            derive_fct(c->node, base, derived_type, 1, full);
            release_instance(depth);
        }
        // Read from the original mark, since get_base_type has already gone past the instance type
        // to its model. An instance type carries operations of its own, which are derived in
        // addition to the model's.
        NODE* t = get_type(parent_mark, 0);
        if (t != nullptr && t->nature == N_INST_TYPE) {
            long h2 = 0;
            for (LSTNODE* c = t->V.v_inst_type.primitives; c != nullptr && h2 < PRIM_WALK_MAX;
                 c = c->next, h2++) {
                if (partial_view != nullptr && exist_derived(c->node, base, partial_view))
                    continue;
                derive_fct(c->node, base, derived_type, 1, nullptr);
                release_instance(depth);
            }
            return *own;
        }
        // The base is a generic type but the mark's type is another node, so the loop goes round
        // again from that type. The visited table ends it if the same base comes back.
        if (base->nature == N_GENERIC_TYPE && t != nullptr && t != base) {
            mark = t;
            continue;
        }
        return *own;
    }
    return *own;
}

// Derives op for an instance type without the usual declaration, enters the result in a scope
// chosen here and returns `rest` with the new cell in front. When nothing is derived, `rest` comes
// back unchanged.
LSTNODE* derive_prim_inst_type(NODE* op, NODE* parent, NODE* instance_type, NODE* instance,
                               LSTNODE* rest)
{
    SCOPE* target = get_sub_scope(instance);
    // The instance's own scope is used unless the parent was declared in a different one; then the
    // operation goes next to the parent.
    if (parent != nullptr && parent->decl_scope != nullptr && target != nullptr &&
        parent->decl_scope != target->assoc)
        target = parent->decl_scope;
    NODE* d = derive_fct(op, parent, instance_type, 0, nullptr);
    if (d == nullptr)
        return rest;
    if (target != nullptr)
        add_in_this_scope(d, target);
    d->decl_scope = target;
    d->note = 2;
    return new LSTNODE{rest, d};
}

// Declares the "/=" that goes with a user-defined "=" returning Boolean; any other name or nature
// is ignored. For a generic instance the profile comes from the model.
void create_ne_if_eq(NODE* spec, int in_up_scope)
{
    if (spec == nullptr || spec->name == nullptr || std::strcmp(name(spec->name), "\"=\"") != 0)
        return;
    NODE* src = spec;
    if (spec->nature == N_GEN_SPGM_INST) {
        src = get_object(spec->V.v_gen_spgm_inst.model);
        if (src == nullptr || src->nature != N_GEN_SPGM)
            return;
    } else if (spec->nature != N_SPGM_SPEC && spec->nature != N_GEN_SPGM &&
               spec->nature != N_SPGM_SPEC_RENAMES) {
        return;
    }
    NODE* boolean = get_boolean_type();
    // An "=" with another result type brings no "/=" with it.
    if (boolean == nullptr || get_type(src->V.v_spgm_spec.type_return, 0) != boolean)
        return;
    int column = pos_line(spec->begin) & POS_COL_MASK;
    NODE* ne = new_node_at(symbol("\"/=\""), spec, column);
    ne->nature = N_SPGM_SPEC;
    ne->V.v_spgm_spec.min_param = src->V.v_spgm_spec.min_param;
    ne->V.v_spgm_spec.max_param = src->V.v_spgm_spec.max_param;
    ne->V.v_spgm_spec.type_return = boolean;
    ne->node_type = boolean;
    // Ties the "/=" to the "=" it comes from; it has no body of its own.
    ne->V.v_spgm_spec.body_spgm = spec;
    ne->V.v_spgm_spec.function = 1;
    ne->V.v_spgm_spec.implicit = 1;
    // Set before the search and the insertion below, because add_if_primitive compares this scope
    // with that of the profile's types.
    ne->decl_scope = spec->decl_scope;
    NODE* head = nullptr;
    NODE* tail = nullptr;
    long hops = 0;
    for (NODE* p = src->V.v_spgm_spec.formal_parameters; p != nullptr && hops < PRIM_WALK_MAX;
         p = p->next, hops++) {
        if (p->nature != N_PARAM_SPEC)
            continue;
        NODE* q = new_node_at(p->name, spec, column);
        q->nature = N_PARAM_SPEC;
        q->V.v_param_spec = p->V.v_param_spec;
        // The whole variant was copied, so the value that belongs to the source parameter is
        // cleared.
        q->V.v_param_spec.current_value = nullptr;
        // Rebuilds the groups among the new nodes. For (L, R : T), L heads itself, and R takes the
        // head of the node before it, the new L, instead of pointing into the source profile.
        q->V.v_param_spec.group_head =
            (p->V.v_param_spec.group_head == p || tail == nullptr) ? q : tail->V.v_param_spec.group_head;
        q->node_type = p->node_type;
        q->parent = ne;
        if (head == nullptr)
            head = q;
        else
            tail->next = q;
        tail = q;
    }
    ne->V.v_spgm_spec.formal_parameters = head;
    NODE* old = search_same_spgm(ne);
    // An implicit "/=" with no source line is overwritten in place, so pointers to the old node
    // stay valid.
    if (old != nullptr && pos_line(old->begin) == 0 && old->nature == N_SPGM_SPEC &&
        old->V.v_spgm_spec.implicit) {
        // The old node stays in the scope it was entered in, so its scope is put back after the
        // replacement.
        SCOPE* keep = old->decl_scope;
        replace_def(ne, old);
        old->decl_scope = keep;
        // The parameters now hang from the old node but still name `ne` as parent. This must be
        // corrected before `ne` is freed.
        for (NODE* q = old->V.v_spgm_spec.formal_parameters; q != nullptr; q = q->next)
            q->parent = old;
        NODE* p = ne;
        Xfree_node(&p);
        add_if_primitive(old);
        return;
    }
    if (in_up_scope)
        add_in_up_scope(ne, INSERT_OVERLOAD);
    else
        add_in_scope(ne, INSERT_OVERLOAD);
    // Done after the insertion, so that the "/=" is listed with the types of its profile just like
    // a declared operator.
    add_if_primitive(ne);
}
