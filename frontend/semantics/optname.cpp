// Shortest names of entities as seen from a point of the program.
#include "optname.h"

#include <cstring>
#include <vector>

#include "ficio.h"
#include "geninst.h"
#include "tokens.h"
#include "lookup.h"
#include "noeud_sem.h"
#include "pragma.h"
#include "scope.h"
#include "tbsymb.h"
#include "typeq.h"
#include "units.h"

// A null text counts as an empty one. A run of calls can feed each result into the next and test
// only the last, because a failed position falls straight through the first test.
int fe_strcat(char* buffer, int position, int length, const char* text)
{
    if (position < 0 || buffer == nullptr || length <= 0)
        return -1;
    // At or past the end there is no room even for the zero, so only the last byte is closed and
    // what stands before it is kept.
    if (position >= length) {
        buffer[length - 1] = '\0';
        return -1;
    }
    if (text == nullptr)
        text = "";
    size_t n = std::strlen(text);
    // The extra 1 counts the terminating zero. With length 8 and position 5, AB needs 5 + 2 + 1 =
    // 8 bytes, fits, and gives 7; ABC needs 9, so the code below copies 8 - 1 - 5 = 2 characters
    // and returns -1.
    if ((size_t)position + n + 1 <= (size_t)length) {
        std::memcpy(buffer + position, text, n + 1);
        return position + (int)n;
    }
    size_t room = (size_t)(length - 1 - position);
    std::memcpy(buffer + position, text, room);
    buffer[length - 1] = '\0';
    return -1;
}

// Ancestors that give a component of an expanded name.
static bool names_a_region(NODE* n)
{
    if (n->name == nullptr)
        return false;
    // A unit with a descriptor counts whatever its nature; the list below serves the named regions
    // that have none.
    if (get_dsc_unit(n) != nullptr)
        return true;
    switch (n->nature) {
    case N_BLOCK:
    case N_LOOP:
    case N_LOOP_WHILE:
    case N_LOOP_FOR:
    case N_OBJECT_TASK_SPEC:
    case N_TYPE_TASK_SPEC:
    case N_OBJECT_PROTECTED_SPEC:
    case N_TYPE_PROTECTED_SPEC:
    case N_ENTRY_DECLARATION:
    case N_ENTRY_ACCEPT:
        return true;
    default:
        return false;
    }
}

// The enclosing declaration of n: the recorded parent unit of a unit with
// a descriptor, else the header's parent.
static NODE* ancestor_of(NODE* n)
{
    DSC_UNIT* d = get_dsc_unit(n);
    // The test against n itself keeps a unit recorded as its own parent from stopping the outward
    // walks on the same node.
    if (d != nullptr && d->parent_unit != nullptr && d->parent_unit != n)
        return d->parent_unit;
    return n->parent;
}

// The next ancestor in the walk of an entity's name: a generic package is
// seen through the instance of the instance type's list that instantiates
// it, else through its current instance.
static NODE* next_ancestor(NODE* a, NODE* entity)
{
    NODE* n;
    // An instance type continues from where its model is declared, not from its own parent.
    if (a == entity && a->nature == N_INST_TYPE)
        n = a->V.v_inst_type.model != nullptr ? ancestor_of(a->V.v_inst_type.model) : nullptr;
    else
        n = ancestor_of(a);
    if (n == nullptr || n->nature != N_GEN_PKG)
        return n;
    // The entity's own instance list is tried before the current instance, since it tells through
    // which instance this very type was reached.
    if (entity->nature == N_INST_TYPE)
        for (LSTNODE* l = entity->V.v_inst_type.instances; l != nullptr; l = l->next)
            if (l->node != nullptr && generic_of_instance(l->node) == n)
                return l->node;
    NODE* current = get_current_instance(n);
    return current != nullptr ? current : n;
}

static bool is_spgm_kind(const NODE* n)
{
    return n != nullptr && (n->nature == N_SPGM_SPEC || n->nature == N_GEN_SPGM);
}

static bool is_pkg_kind(const NODE* n)
{
    return n != nullptr && (n->nature == N_PKG_SPEC || n->nature == N_GEN_PKG);
}

// Each nature keeps its formal list in its own variant, so the nature must be tested before the
// field is read.
static NODE* generic_formals(NODE* unit)
{
    if (unit->nature == N_GEN_PKG)
        return unit->V.v_pkg_spec.generic_parameters;
    if (unit->nature == N_GEN_SPGM)
        return unit->V.v_spgm_spec.generic_parameters;
    return nullptr;
}

static void place_generic(NODE* unit, Placement& p)
{
    // A generic already placed is left alone: a second pass would push its formal packages again.
    for (NODE* g : p.generics)
        if (g == unit)
            return;
    p.generics.push_back(unit);
    unassoc_generic_instance(unit);
    for (NODE* f = generic_formals(unit); f != nullptr; f = f->next) {
        if (f->nature != N_GENERIC_PACKAGE_PARAM)
            continue;
        // The push is matched by one pop_instance in leave_analysis_place, which finds the formal
        // package through the list filled here.
        push_instance(f);
        p.formal_packages.push_back(f);
        NODE* model = generic_of_instance(f);
        if (model != nullptr && model->nature == N_GEN_PKG)
            set_current_instance(model, f);
        assoc_generic_instance(get_sorted_assoc(f), 0);
    }
}

// Walks outward from context and records in p each flag it sets and each generic it places. Every
// call needs a leave_analysis_place with the same p, and p.local_type must be chosen before and
// left unchanged between the two, as it decides which flags are set and which are cleared.
void place_analysis_at(NODE* context, Placement& p)
{
    declarations_changed();
    int guard = 0;
    for (NODE* n = context; n != nullptr && guard < 1000; n = ancestor_of(n), ++guard) {
        // The flags live on the specification, so a body is replaced by its specification, which
        // may be NULL; the walk itself goes on from n.
        NODE* spec = n;
        if (n->nature == N_SPGM_BODY)
            spec = n->V.v_spgm_body.specif;
        else if (n->nature == N_PKG_BODY)
            spec = n->V.v_pkg_body.spec_pkg;
        // True when n is itself a body, or a specification whose body link leads to a real body
        // node rather than to some other kind of node.
        bool has_body = n != spec || (is_spgm_kind(n) && n->V.v_spgm_spec.body_spgm != nullptr &&
                                      n->V.v_spgm_spec.body_spgm->nature == N_SPGM_BODY) ||
                        (is_pkg_kind(n) && n->V.v_pkg_spec.body_pkg != nullptr &&
                         n->V.v_pkg_spec.body_pkg->nature == N_PKG_BODY);
        if (p.local_type) {
            // Only the bodies the context stands in open their regions.
            if (n != spec && is_spgm_kind(spec) && !spec->V.v_spgm_spec.in_body) {
                set_in_body(spec, true);
                p.subprograms.push_back(spec);
            }
            if (n != spec && is_pkg_kind(spec) && !spec->V.v_pkg_spec.body_view) {
                set_body_view(spec, true);
                p.packages.push_back(spec);
            }
        } else {
            // A flag that is already set is not recorded, so leaving this placement does not clear
            // what an outer one set.
            if (is_spgm_kind(spec) && has_body && !spec->V.v_spgm_spec.opt_name) {
                spec->V.v_spgm_spec.opt_name = 1;
                p.subprograms.push_back(spec);
            }
            if (is_pkg_kind(spec) && has_body && !spec->V.v_pkg_spec.opt_name) {
                spec->V.v_pkg_spec.opt_name = 1;
                p.packages.push_back(spec);
            }
        }
        // With no current instance the generic package is read as itself. This comes before
        // place_generic, which may then set current instances for the models of the formal
        // packages.
        if (spec != nullptr && spec->nature == N_GEN_PKG)
            set_current_instance(spec, nullptr);
        if (spec != nullptr && (spec->nature == N_GEN_PKG || spec->nature == N_GEN_SPGM))
            place_generic(spec, p);
    }
}

// Reads the lists of p without emptying them, so a Placement serves for one entry and one exit.
void leave_analysis_place(Placement& p)
{
    declarations_changed();
    for (NODE* s : p.subprograms) {
        if (p.local_type)
            set_in_body(s, false);
        else
            s->V.v_spgm_spec.opt_name = 0;
    }
    for (NODE* s : p.packages) {
        if (p.local_type)
            set_body_view(s, false);
        else
            s->V.v_pkg_spec.opt_name = 0;
    }
    // Formal packages are popped in the reverse of the order in which they were pushed, as the
    // instance stack requires.
    for (size_t i = p.formal_packages.size(); i-- > 0;) {
        NODE* f = p.formal_packages[i];
        pop_instance(f);
        NODE* model = generic_of_instance(f);
        if (model != nullptr && model->nature == N_GEN_PKG)
            set_current_instance(model, nullptr);
    }
    for (NODE* g : p.generics) {
        unassoc_generic_instance(g);
        if (g->nature == N_GEN_PKG)
            set_current_instance(g, nullptr);
    }
}

// What stands for entity when its name is written: the type of a type
// attribute, the type mark of an anonymous subtype.
static NODE* named_entity(NODE* entity)
{
    // A type attribute may lead to an anonymous subtype and that to another mark, so the steps
    // repeat, at most 32 times in case the links form a circle.
    for (int guard = 0; entity != nullptr && guard < 32; ++guard) {
        if (entity->nature == N_ATTRIBUTE) {
            NODE* t = get_type(entity, 0);
            if (t == nullptr || t == entity)
                return entity;
            entity = t;
        } else if (entity->nature == N_SUBTYPE && entity->name == nullptr &&
                   entity->V.v_subtype.type_parent != nullptr) {
            NODE* mark = entity->V.v_subtype.type_parent;
            // A type mark may be held as a reference; the declaration behind it is the one that
            // has a name to write.
            if (mark->nature == N_REFERENCE && mark->V.v_spgm_call.object != nullptr)
                mark = mark->V.v_spgm_call.object;
            if (mark == entity)
                return entity;
            entity = mark;
        } else {
            return entity;
        }
    }
    return entity;
}

// Whether unit is context or one of its enclosing units (the specification
// of an enclosing body counts as that body).
static bool encloses(NODE* unit, NODE* context)
{
    int guard = 0;
    for (NODE* n = context; n != nullptr && guard < 1000; n = ancestor_of(n), ++guard) {
        if (n == unit)
            return true;
        // Walking out of a body meets the body node, while callers may hold the specification, so
        // both are accepted.
        if (n->nature == N_PKG_BODY && n->V.v_pkg_body.spec_pkg == unit)
            return true;
        if (n->nature == N_SPGM_BODY && n->V.v_spgm_body.specif == unit)
            return true;
    }
    return false;
}

static bool denotes(NODE* found, NODE* entity)
{
    if (found == nullptr)
        return false;
    if (found == entity)
        return true;
    // Instance types are compared by model: the model itself, or another instance type of the same
    // model, is taken as the same entity.
    if (entity->nature == N_INST_TYPE) {
        NODE* model = entity->V.v_inst_type.model;
        if (found == model)
            return true;
        if (found->nature == N_INST_TYPE && found->V.v_inst_type.model == model)
            return true;
    }
    // An incomplete view counts as the entity when its full definition is that entity.
    return found->nature == N_TYPEINC &&
           found->V.v_type.V.v_type_inc.full_definition == entity;
}

static NODE* component(IDENT* id)
{
    return alloc_node(id, TK_IDENTIFIER, nullptr, 0, 0, 0, 0);
}

static void free_chain(NODE* n)
{
    while (n != nullptr) {
        NODE* next = n->next;
        // Each node is unlinked before it is freed, so that one call deals with one node only; the
        // next link is saved first.
        n->next = nullptr;
        Xfree_node(&n);
        n = next;
    }
}

// The package a use clause names.
static NODE* used_package(NODE* clause)
{
    NODE* t = clause;
    // The order matters: a reference may lead to a with-ed unit, which in turn leads to the
    // package.
    if (t != nullptr && t->nature == N_REFERENCE)
        t = t->V.v_spgm_call.object;
    if (t != nullptr && t->nature == N_WITH_UNIT)
        t = t->V.v_with_unit.unit;
    return t;
}

// Whether id, seen from context through the use clauses of its regions,
// denotes exactly `wanted` (a homograph made visible by another clause
// cancels it). Only asked when nothing directly visible bears id.
static bool use_visible(NODE* context, IDENT* id, NODE* wanted)
{
    bool seen_wanted = false;
    int regions = 0;
    // Goes through all enclosing regions, not just the innermost that has a use clause, since a
    // homograph in any of them must cancel the name.
    for (SCOPE* sc = get_sub_scope(context); sc != nullptr && regions < 100000;
         sc = sc->chain, ++regions) {
        for (LSTNODE* u = sc->uses; u != nullptr; u = u->next) {
            SCOPE* p = get_sub_scope(used_package(u->node));
            if (p == nullptr)
                continue;
            CTX_SEARCH cur;
            for (NODE* d = find_ident_in_scope(p, id, &cur); d != nullptr;
                 d = find_next_in_scope(p, d, &cur)) {
                if (hidden_from_use(p, d))
                    continue;
                // One other visible declaration is enough to refuse, even when the wanted one was
                // already seen.
                if (d != wanted)
                    return false;
                seen_wanted = true;
            }
        }
    }
    return seen_wanted;
}

static NODE* resolve_from(NODE* context, NODE* candidate)
{
    // The search may leave instances on the stack; releasing to the marked depth drops them, so
    // each candidate is tried from the same state.
    int depth = mark_instance();
    NODE* r = search_from(context, candidate);
    release_instance(depth);
    return r;
}

// Tries longer and longer names until one resolves to the entity. For X in Q in P the candidates
// are X, Q.X and P.Q.X, and the first that denotes X from context is written. A null entity gives
// an empty name and 1; an unusable buffer gives 0.
int FE_get_optimal_name(NODE* entity, NODE* context, char* buffer, int length,
                        IDENT** with_required)
{
    if (with_required != nullptr)
        *with_required = nullptr;
    if (buffer == nullptr || length <= 0)
        return 0;
    buffer[0] = '\0';
    entity = named_entity(entity);
    if (entity == nullptr)
        return 1;

    // Candidates from the entity outward.
    NODE* candidate = nullptr;
    NODE* found = nullptr;
    NODE* outermost = nullptr;
    IDENT* unit_to_with = nullptr;
    NODE* unit_node = nullptr;
    bool ok = false;
    std::vector<NODE*> seen;
    Placement placement;
    // All lookups below rely on this placement; it is left again only once the name has been
    // written.
    place_analysis_at(context, placement);
    for (NODE* a = entity; a != nullptr && !ok; a = next_ancestor(a, entity)) {
        bool loop = false;
        // The ancestor links can pass through instances and come back to a node already visited,
        // so a repeat ends the walk.
        for (NODE* s : seen)
            if (s == a)
                loop = true;
        if (loop || seen.size() > 1000)
            break;
        seen.push_back(a);
        // The entity itself always gives a component, but an ancestor does so only when it can
        // stand in an expanded name.
        if (a != entity && !names_a_region(a))
            continue;
        IDENT* id = a->name;
        // An unnamed instance type is written under its model's name.
        if (id == nullptr && a->nature == N_INST_TYPE && a->V.v_inst_type.model != nullptr)
            id = a->V.v_inst_type.model->name;
        if (id == nullptr)
            continue;
        // The new component goes in front, so the chain reads from the outermost name to the
        // entity and can be searched as it stands.
        NODE* c = component(id);
        c->next = candidate;
        candidate = c;
        outermost = a;
        DSC_UNIT* d = get_dsc_unit(a);
        // Only the first library unit met going outward is kept, as that is the innermost one
        // holding the entity.
        if (unit_to_with == nullptr && d != nullptr && d->library_unit_name != nullptr &&
            (a->in_scope & IN_SCOPE_LIBRARY)) {
            unit_to_with = d->library_unit_name;
            unit_node = a;
        }
        found = resolve_from(context, candidate);
        // A parameter is accepted under its simple name whatever the search found.
        ok = denotes(found, entity) || (a == entity && a->nature == N_PARAM_SPEC);
        if (!ok && found == nullptr && context != nullptr && use_visible(context, id, a)) {
            ok = true;
            // Setting found marks the name as resolved; left NULL, it would make the full name
            // replace it at the end.
            found = entity;
        }
    }

    if (!ok && context != nullptr && candidate != nullptr) {
        // Nothing at all was found, so a unit that the context does not yet with is the likely
        // reason and is reported.
        if (found == nullptr && unit_to_with != nullptr && with_required != nullptr &&
            !search_with(context, unit_to_with))
            *with_required = unit_to_with;
        DSC_UNIT* od = get_dsc_unit(outermost);
        // STANDARD is tried only when the outermost component is not an internal unit.
        if (od == nullptr || !od->is_internal) {
            NODE* c = component(symbol("STANDARD"));
            c->next = candidate;
            NODE* again = resolve_from(context, c);
            if (denotes(again, entity)) {
                candidate = c;
                found = again;
                ok = true;
            } else {
                // The failed prefix is cut off before it is freed, because the components behind
                // it are still needed.
                c->next = nullptr;
                free_chain(c);
            }
        }
    }

    // Library units are entered in STANDARD's region, so an expanded name
    // resolves even where its unit is not with-ed: that unit is still to
    // be with-ed.
    if (ok && with_required != nullptr && context != nullptr && unit_node != nullptr &&
        !encloses(unit_node, context)) {
        DSC_UNIT* ud = get_dsc_unit(unit_node);
        if (ud != nullptr && !ud->is_internal && !search_with(context, unit_to_with))
            *with_required = unit_to_with;
    }

    int result = 1;
    // When the last search found some other entity, that entity hides the name and writing it
    // would mislead. When it found nothing, the longest candidate is written, for the full name to
    // replace.
    if (ok || found == nullptr) {
        int pos = 0;
        for (NODE* c = candidate; c != nullptr && pos >= 0; c = c->next) {
            if (c != candidate)
                pos = fe_strcat(buffer, pos, length, ".");
            pos = fe_strcat(buffer, pos, length, name(c->name));
        }
        if (pos < 0)
            result = 0;
    } else {
        result = 0;   // hidden at the context: nothing written
    }
    free_chain(candidate);
    leave_analysis_place(placement);

    // The full name replaces whatever was written, and the result then tells whether the full name
    // fitted.
    if (found == nullptr || vg_mode_fullname) {
        char full[FE_NAME_BUF];
        get_full_name(entity, full, sizeof full);
        if (full[0] != '\0') {
            buffer[0] = '\0';
            result = fe_strcat(buffer, 0, length, full) >= 0 ? 1 : 0;
        }
    }
    return result;
}

// ---------------------------------------------------------------- older forms

// The units enclosing context, innermost first.
static void context_chain(NODE* context, std::vector<NODE*>& chain)
{
    // Follows only the parent links, unlike ancestor_of, and stops at a repeated node or after
    // 1000 nodes.
    for (NODE* n = context; n != nullptr && chain.size() < 1000; n = n->parent) {
        for (NODE* s : chain)
            if (s == n)
                return;
        chain.push_back(n);
    }
}

static bool on_chain(NODE* a, const std::vector<NODE*>& chain)
{
    for (NODE* c : chain) {
        if (c == a)
            return true;
        if (c->nature == N_PKG_BODY && c->V.v_pkg_body.spec_pkg == a)
            return true;
    }
    return false;
}

// Lists the entity and its parents, finds the nearest parent shared with the context, and writes
// what lies inside it. For X in Q in P seen from within P, the list is X, Q, P; P is shared at
// index 2, so writing starts at index 1 and gives Q.X.
void FE_get_optimal_name_old(NODE* entity, NODE* context, char* buffer)
{
    if (buffer == nullptr)
        return;
    buffer[0] = '\0';
    NODE* list[100];
    int count = 0;
    for (NODE* n = entity; n != nullptr && count < 100; n = n->parent)
        list[count++] = n;
    std::vector<NODE*> chain;
    context_chain(context, chain);
    int from = count - 1;
    bool relative = false;
    // Starts at 1 so that the entity itself is never the shared ancestor, which would leave no
    // name to write.
    for (int i = 1; i < count; ++i)
        if (on_chain(list[i], chain)) {
            from = i - 1;
            relative = true;
            break;
        }
    int pos = 0;
    for (int i = from; i >= 0 && pos >= 0; --i) {
        NODE* n = list[i];
        if (n->name == nullptr)
            continue;
        DSC_UNIT* d = get_dsc_unit(n);
        if (!relative && d != nullptr && d->library_unit_name != nullptr) {
            // Without a shared ancestor, a library unit's recorded name replaces all that was
            // written for the nodes outside it.
            buffer[0] = '\0';
            pos = fe_strcat(buffer, 0, FE_NAME_BUF, name(d->library_unit_name));
            continue;
        }
        if (pos > 0)
            pos = fe_strcat(buffer, pos, FE_NAME_BUF, ".");
        pos = fe_strcat(buffer, pos, FE_NAME_BUF, name(n->name));
    }
}

// Returns NULL when no with clause is needed or no library unit can be named, and otherwise the
// innermost library unit holding the entity.
IDENT* FE_get_with_required(NODE* entity, NODE* context)
{
    IDENT* unit = nullptr;
    std::vector<NODE*> chain;
    context_chain(context, chain);
    int guard = 0;
    for (NODE* n = entity; n != nullptr && guard < 1000; n = n->parent, ++guard) {
        // A shared ancestor means the entity is reachable without a with clause, even if a unit
        // was already noted on the way out.
        if (n != entity && on_chain(n, chain))
            return nullptr;
        DSC_UNIT* d = get_dsc_unit(n);
        if (unit == nullptr && d != nullptr && d->library_unit_name != nullptr &&
            (n->in_scope & IN_SCOPE_LIBRARY))
            unit = d->library_unit_name;
    }
    if (unit == nullptr)
        return nullptr;
    // Only the innermost library unit around context is examined: its with list decides, and units
    // further out are not consulted.
    for (NODE* c : chain) {
        DSC_UNIT* d = get_dsc_unit(c);
        if (d == nullptr || !(c->in_scope & IN_SCOPE_LIBRARY))
            continue;
        for (NODE* w = d->with_unit; w != nullptr; w = w->next)
            if (w->nature == N_WITH_UNIT && w->name == unit)
                return nullptr;
        return unit;
    }
    return nullptr;
}
