// Readings of a name from a candidate declaration and the recording of
// solutions.
#include "resolv.h"

#include "collect.h"

#include <vector>

#include "ficio.h"
#include "tokens.h"
#include "noeud_sem.h"
#include "scope.h"
#include "semutil.h"
#include "systm.h"
#include "tbsymb.h"
#include "units.h"
#include "compat.h"
#include "lookup.h"
#include "predef.h"
#include "resolexp.h"
#include "sement.h"
#include "sement_oper.h"
#include "statique.h"
#include <cstdio>
#include <cstdlib>

// ---------------------------------------------------------------- stamps

// Stamp words overwritten by the searches that run inside another search,
// one log per running search, restored when that search ends.
struct StampLog {
    // Number given by begin_search, at least 1, and different for each search.
    int stamp;
    // Declarations with the stamp they had before, in the order of overwriting; end_search needs
    // that order to restore them.
    std::vector<std::pair<NODE*, int>> saved;
    // The declarations stamped with this number, while they are few.
    enum { FEW = 4 };
    const NODE* stamped[FEW];
    // Goes on counting beyond FEW: a count greater than FEW tells that `stamped` holds only the
    // first ones and cannot prove an absence.
    int stamped_count = 0;
};
// A stack, the innermost search at the back. push_back may move the logs, so no pointer to one may
// be kept across begin_search.
static std::vector<StampLog> running;

// Last number handed out. It is raised before use, so 0 is never the number of a search and can
// stand for "no stamp".
int num_recherche = 0;
// This flag and with_tab_idx are raised by check_matched and not lowered there; whoever tests them
// after a search has to clear them beforehand.
int with_init = 0;
int with_tab_idx = 0;

// Guards stamp_word: the stamp lies inside the variant part of the node, so asking for it on any
// other kind would read or overwrite unrelated data. A kind added here must keep its stamp in
// v_spgm_spec or get a case in stamp_word.
int has_search_stamp(const NODE* d)
{
    if (d == nullptr)
        return 0;
    switch (d->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
    case N_CST_ENUM:
        return 1;
    default:
        return 0;
    }
}

static int* stamp_word(NODE* d)
{
    if (d->nature == N_CST_ENUM)
        return &d->V.v_cst_enum.search_stamp;
    return &d->V.v_spgm_spec.search_stamp;
}

// Kinds without a stamp answer 0, which matches no running search.
int search_stamp_of(NODE* d)
{
    return has_search_stamp(d) ? *stamp_word(d) : 0;
}

// Kept apart so that the usual case (a single search) saves no registers.
[[gnu::noinline]] static void save_stamp(NODE* d, int old)
{
    running.back().saved.emplace_back(d, old);
}

// Marks a declaration as seen by the search `stamp`, so that make_sol does not record it twice.
// Kinds without a stamp are ignored. N_SPGM_SPEC, tested first, skips the general test.
void search_stamp(NODE* d, int stamp)
{
    int* w;
    if (d != nullptr && d->nature == N_SPGM_SPEC)
        w = &d->V.v_spgm_spec.search_stamp;
    else if (has_search_stamp(d))
        w = stamp_word(d);
    else
        return;
    // Already marked: logging it again would fill the short list of `stamped` with duplicates.
    if (*w == stamp)
        return;
    // The old stamp matters only to an outer search. If search 1 has marked F and search 2,
    // started inside it, marks F too, (F, 1) is saved and end_search puts the 1 back, so search 1
    // still knows F.
    size_t n = running.size();
    if (n > 1)
        save_stamp(d, *w);
    *w = stamp;
    StampLog* logs = running.data();
    // The mark is counted in the log of the search it belongs to, which may be an outer one, while
    // the old value was saved in the innermost log, the first to end.
    for (size_t i = n; i-- > 0;) {
        StampLog& log = logs[i];
        if (log.stamp == stamp) {
            if (log.stamped_count < StampLog::FEW)
                log.stamped[log.stamped_count] = d;
            log.stamped_count++;
            break;
        }
    }
}

// False is certain, true only means "possibly". With four marks or fewer the list is complete and
// decides; with five or more, or when no running search has this number, the caller has to look at
// the stamp itself.
bool may_bear_stamp(const NODE* d, int stamp)
{
    for (size_t i = running.size(); i-- > 0;) {
        const StampLog& log = running[i];
        if (log.stamp != stamp)
            continue;
        if (log.stamped_count > StampLog::FEW)
            return true;
        for (int k = 0; k < log.stamped_count; ++k)
            if (log.stamped[k] == d)
                return true;
        return false;
    }
    return true;
}

// Each call needs its end_search, in nested order. The number returned is the one make_sol expects
// in acc->stamp.
int begin_search()
{
    running.push_back(StampLog{++num_recherche, {}});
    return num_recherche;
}

void end_search()
{
    if (running.empty())
        return;
    StampLog& log = running.back();
    // Backwards, because one declaration may have been saved twice: the oldest value must be
    // written last to win.
    for (size_t i = log.saved.size(); i-- > 0;)
        *stamp_word(log.saved[i].first) = log.saved[i].second;
    running.pop_back();
}

// ---------------------------------------------------------------- components

NODE* nodesuiv(NODE* c)
{
    // An unresolved call keeps the rest of the name in `suite` and not in `next`; an N_CHOICE ends
    // the name whatever its `next` holds.
    if (c == nullptr)
        return nullptr;
    if (c->nature == N_UNRESOLVED_CALL)
        return c->V.v_unresolved_call.suite;
    if (c->nature == N_CHOICE)
        return nullptr;
    return c->next;
}

// Tells whether a component can be looked up by name in a region: identifiers, operator strings,
// character literals, and the words is_ada95_word accepts, which are identifiers in Ada 83. `all`
// is not among them and has its own branch in affine_uniq.
int is_selector(NODE* c)
{
    if (c == nullptr)
        return 0;
    if (c->nature == N_STRING_VALUE)
        return 1;
    if (c->nature != N_LEXICAL)
        return 0;
    int t = c->V.v_lexical.token;
    return t == TK_IDENTIFIER || t == TK_CHAR_LITERAL || t == TK_STRING || is_ada95_word(t);
}

// Looks at the component after `c`, not at `c`. Unlike is_selector it refuses a character literal,
// so down_open does not step into a region just before one.
int cond_down_open(NODE* c)
{
    NODE* n = nodesuiv(c);
    if (n == nullptr)
        return 0;
    if (n->nature == N_STRING_VALUE)
        return 1;
    if (n->nature != N_LEXICAL)
        return 0;
    int t = n->V.v_lexical.token;
    return t == TK_IDENTIFIER || t == TK_STRING || is_ada95_word(t);
}

// ---------------------------------------------------------------- matching

static NODE* unit_spec_of(NODE* w)
{
    // Found on first use and kept in the with clause node. A unit that is not found stays null, so
    // it is looked up again the next time.
    if (w->V.v_with_unit.unit == nullptr) {
        UNIT* u = find_unit(w->name);
        if (u != nullptr)
            w->V.v_with_unit.unit = u->spec_node;
    }
    return w->V.v_with_unit.unit;
}

// Kinds that may share a name with other declarations, so that a search must go on after finding
// one. constr_sol uses this to set stop_value.
static bool is_overloadable(const NODE* d)
{
    switch (d->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_ENTRY_DECLARATION:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM_INST:
    case N_GEN_SPGM:
    case N_CST_ENUM:
        return true;
    default:
        return false;
    }
}

void check_matched(NODE*, int, MATCH* step, MATCH*)
{
    if (step == nullptr || step->declaration == nullptr)
        return;
    if (step->declaration->nature == N_WITH_UNIT) {
        NODE* spec = unit_spec_of(step->declaration);
        if (spec != nullptr) {
            step->declaration = spec;
            step->flags &= (unsigned char)~MATCH_DONE;
        }
    }
    if (step->entity != nullptr && step->entity->nature == N_WITH_UNIT) {
        NODE* spec = unit_spec_of(step->entity);
        if (spec != nullptr)
            step->entity = spec;
    }
    // The instance has to be entered before the model takes its place: the model does not lead
    // back to the instance, and its formal types would be left without their actuals.
    if (step->entity != nullptr && step->entity->nature == N_INST_TYPE) {
        check_if_instance(step->entity->parent);
        step->entity = step->entity->V.v_inst_type.model;
    }
    if (step->declaration->nature == N_INST_TYPE) {
        check_if_instance(step->declaration->parent);
        step->declaration = step->declaration->V.v_inst_type.model;
        step->flags &= (unsigned char)~MATCH_DONE;
    }
    if (step->declaration == nullptr || (step->flags & MATCH_DONE))
        return;
    step->flags |= MATCH_DONE;
    NODE* d = step->declaration;
    check_if_instance(d);
    switch (d->nature) {
    // These keep the kind the step already has. Most of them are types or regions, whose kind is
    // decided later by selection_region or aggregate_reading.
    case N_ATTRIBUTE: case N_TYPE: case N_TYPEINC: case N_SUBTYPE: case N_LOOP:
    case N_LOOP_WHILE: case N_LOOP_FOR: case N_BLOCK: case N_SPGM_BODY: case N_PKG_SPEC:
    case N_PKG_BODY: case N_PKG_RENAMES: case N_TASK_BODY: case N_PROTECTED_BODY:
    case N_ENTRY_BODY: case N_GEN_PKG_INST: case N_GENERIC_TYPE: case N_INST_TYPE:
    case N_NONIL:
        break;
    case N_TAB_IDX:
        with_tab_idx = 1;
        break;
    // A declaration that is itself an N_REFERENCE came through a use clause.
    case N_REFERENCE:
        step->kind = N_USE_REFERENCE;
        break;
    case N_OBJECT: case N_LABEL: case N_PARAM_SPEC: case N_OBJECT_RENAMES:
    case N_EXCEPTION_RENAMES: case N_TYPE_TASK_SPEC: case N_TYPE_PROTECTED_SPEC:
    case N_WHEN_EXCEPTION: case N_EXCEPTION: case N_CST_ENUM: case N_NAMED_NUMBER:
    case N_GEN_PKG_RENAMES: case N_GEN_SPGM_RENAMES: case N_OBJECT_TASK_SPEC:
    case N_OBJECT_PROTECTED_SPEC: case N_GEN_PKG:
        step->kind = N_REFERENCE;
        if (d->nature == N_OBJECT && d->V.v_object.tab_idx)
            with_tab_idx = 1;
        break;
    case N_INIT:
        step->kind = N_REFERENCE;
        with_init = 1;
        break;
    case N_SPGM_SPEC: case N_SPGM_SPEC_RENAMES: case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM_INST: case N_GEN_SPGM:
        step->kind = N_SPGM_CALL;
        break;
    case N_ENTRY_DECLARATION: case N_ENTRY_ACCEPT:
        step->kind = N_ENTRY_CALL;
        break;
    // The formal package is tied to its instance now, before selection_region asks for its region.
    case N_GENERIC_PACKAGE_PARAM:
        assoc_generic_instance(d, 0);
        break;
    default:
        trace("erreur j'ai pas pu matcher %s \n", node_kind_name(d));
        break;
    }
}

// ---------------------------------------------------------------- solutions

static unsigned char note_byte(int note)
{
    // Notes are kept in one byte: 300 becomes 255 and -1 becomes 0, where a plain conversion would
    // wrap round.
    return (unsigned char)(note < 0 ? 0 : note > 255 ? 255 : note);
}

// The accumulator grows from nothing to a single node and, with the second solution, to an
// N_MULTI_SOL, so callers must be ready for all three forms. Only N_REFERENCE nodes take their
// note from `note`; the others must already carry it.
void add_sol(NODE* solution, STR_SOL* acc, int note)
{
    if (solution == nullptr || acc == nullptr)
        return;
    if (solution->nature == N_REFERENCE)
        solution->note = note_byte(note);
    // stop_value was set by set_sol or constr_sol for the solution being added. Copying it here is
    // what ends the candidate loops of affine_uniq.
    acc->stop_flag = acc->stop_value;
    if (acc->solution == nullptr) {
        acc->solution = solution;
        return;
    }
    LSTNODE* cell = sem_cell();
    cell->node = solution;
    // Second solution: the first one becomes the head of a new list and lends the set its name and
    // position. The count is 1 at this point and 2 after the append below.
    if (acc->solution->nature != N_MULTI_SOL) {
        NODE* one = acc->solution;
        NODE* m = alloc_node_room(sizeof(t_multi_sol), one->name, 0, one->fichier, 0, 0, 0, 0);
        m->nature = N_MULTI_SOL;
        m->begin = one->begin;
        m->end = one->end;
        LSTNODE* head = sem_cell();
        head->node = one;
        m->V.v_multi_sol.list = head;
        m->V.v_multi_sol.tail = head;
        m->V.v_multi_sol.count = 1;
        acc->solution = m;
    }
    // Appended at the tail, so the list keeps the order in which the solutions were found.
    NODE* m = acc->solution;
    m->V.v_multi_sol.tail->next = cell;
    m->V.v_multi_sol.tail = cell;
    m->V.v_multi_sol.count++;
}

// Used when the caller wants the declaration and not a resolved name: no node is built, and the
// first declaration ends the search.
void set_sol(MATCH* step, STR_SOL* acc)
{
    acc->stop_value = 1;
    add_sol(step->declaration, acc, 0);
}

// The aggregate a step consumed, cut from the rest of the name when asked:
// the name itself stays whole for the other readings and later searches.
static NODE* alone_if(NODE* aggregate, int alone)
{
    if (alone && aggregate != nullptr && aggregate->next != nullptr)
        return copy_alone(aggregate);
    return aggregate;
}

void constr_sol(MATCH* step, STR_SOL* acc, NODE*, int note)
{
    // The steps are walked from the last to the first. The solution is therefore the node of the
    // last component; `selecteur` leads from it towards the prefix and `champ` leads back. For
    // P.X(1) the result is the index node, then X, then P.
    NODE* solution = nullptr;
    NODE* later = nullptr;
    // The nodes made, in order: most names have few components.
    NODE* few[8];
    size_t count = 0;
    std::vector<NODE*> more;
    // Overwritten at each component during the backward walk, so at the end it holds the leftmost
    // one.
    const NODE* first_component = nullptr;
    bool stop_fixed = false;
    for (MATCH* s = step; s != nullptr; s = s->prev) {
        NODE* c = s->component;
        NODE* d = s->declaration;
        NODE* r;
        // The implicit index name stands for the index object it designates.
        if (c != nullptr && d != nullptr && d->nature == N_TAB_IDX && d->node_type != nullptr) {
            d = d->node_type;
            r = alloc_node_room(sizeof(t_spgm_call), d->name, 0, c->fichier, 0, 0, 0, 0);
            r->begin = c->begin;
            r->end = c->end;
            first_component = c;
        } else if (c != nullptr) {
            r = alloc_node_room(sizeof(t_spgm_call), c->name, 0, c->fichier, 0, 0, 0, 0);
            r->begin = c->begin;
            r->end = c->end;
            first_component = c;
        } else {
            // An implicit step, such as a dereference that is not written, has no component and
            // gets no position.
            r = alloc_node_room(sizeof(t_spgm_call), d != nullptr ? d->name : nullptr, 0, nullptr, 0, 0, 0, 0);
            r->begin = NULLPOS;
            r->end = NULLPOS;
        }
        r->nature = s->kind;
        r->V.v_spgm_call.object = d;
        r->V.v_spgm_call.param_association = alone_if(s->args, s->flags & MATCH_ARGS_ALONE);
        // The operand of a conversion is resolved against the target type at once, and the
        // resolved node replaces the aggregate. If nothing fits, the aggregate stays.
        if (s->kind == N_TYPE_CONV && s->args != nullptr && s->args->nature == N_AGGREGATE) {
            NODE* a = s->args->V.v_aggregate.assoc_list;
            NODE* operand = (a != nullptr && a->nature == N_ASSOC) ? a->V.v_assoc.expression : a;
            NODE* target = d != nullptr ? get_type(d, 0) : nullptr;
            NODE* best = get_best_type_conv(target, operand);
            if (best != nullptr) {
                r->V.v_spgm_call.param_association = best;
                best->parent = r;
            }
        }
        r->V.v_spgm_call.family_idx = alone_if(s->family, s->flags & MATCH_FAMILY_ALONE);
        r->V.v_spgm_call.dispatch = s->association;
        if (c != nullptr) {
            r->V.v_spgm_call.begin_name = c->begin;
            r->V.v_spgm_call.end_name = c->end;
        } else if (s->args != nullptr) {
            r->V.v_spgm_call.begin_name = s->args->begin;
            r->V.v_spgm_call.end_name = s->args->end;
        }
        // The arguments belong to the node, so it ends where they end, even when the step itself
        // has no component.
        if (s->args != nullptr)
            r->end = s->args->end;
        r->V.v_spgm_call.implicit_deref = (s->kind == N_DEREF && c == nullptr) ? 1 : 0;
        if (d != nullptr && (d->nature == N_SPGM_SPEC || d->nature == N_SPGM_SPEC_RENAMES ||
                             d->nature == N_GENERIC_SUBROUTINE_PARAM || d->nature == N_GEN_SPGM))
        {
            // The flag is brought up to date on the declaration itself, so once the result type is
            // complete it is not computed again.
            if (d->V.v_spgm_spec.return_incomplet_type && d->V.v_spgm_spec.type_return != nullptr)
                d->V.v_spgm_spec.return_incomplet_type =
                    get_is_incomplet_type(d->V.v_spgm_spec.type_return) ? 1 : 0;
            r->V.v_spgm_call.return_incomplet_type = d->V.v_spgm_spec.return_incomplet_type;
        }
        if (d != nullptr)
            r->V.v_spgm_call.found_type = FE_get_type(d);
        r->note = note_byte(note);
        // One overloadable step anywhere in the name sets stop_value to 0 for good; otherwise it
        // is 1. In F.X, X alone would stop the search, but F is a function and another F may also
        // have an X, so the search goes on.
        if (d != nullptr && !stop_fixed) {
            if (is_overloadable(d)) {
                acc->stop_value = 0;
                stop_fixed = true;
            } else {
                acc->stop_value = 1;
            }
        }
        // The node made just before stands to the right in the name, so the new node becomes its
        // prefix.
        if (solution == nullptr) {
            solution = r;
        } else {
            later->V.v_spgm_call.selecteur = r;
            r->V.v_spgm_call.champ = later;
        }
        later = r;
        if (count < sizeof few / sizeof few[0])
            few[count] = r;
        else
            more.push_back(r);
        ++count;
    }
    if (first_component != nullptr) {
        const size_t kept = count < sizeof few / sizeof few[0] ? count : sizeof few / sizeof few[0];
        for (size_t i = 0; i < kept; ++i)
            if (pos_line(few[i]->begin) != 0)
                few[i]->begin = first_component->begin;
        for (NODE* r : more)
            if (pos_line(r->begin) != 0)
                r->begin = first_component->begin;
    }
    add_sol(solution, acc, note);
}

// A type as a profile compares it: the same node, or an instance type
// standing for the candidate's type.
static bool profile_type_matches(NODE* candidate_type, NODE* profile_type, bool allowances)
{
    // Without allowances only the very same type node matches. With them a generic type is
    // replaced by its actual, and an instance type by its model or compared with another instance
    // type.
    if (candidate_type == profile_type)
        return true;
    if (!allowances || candidate_type == nullptr || profile_type == nullptr)
        return false;
    if (profile_type->nature == N_GENERIC_TYPE) {
        NODE* actual = get_typex(profile_type, 0, 0);
        if (actual == candidate_type)
            return true;
    }
    if (profile_type->nature == N_INST_TYPE &&
        profile_type->V.v_inst_type.model == candidate_type)
        return true;
    return profile_type->nature == N_INST_TYPE && candidate_type->nature == N_INST_TYPE &&
           is_inst_compat(candidate_type, profile_type);
}

// The candidate's result is read with get_typex and the profile's with get_type, as `local` says.
// Null stands for "no result", which is how two procedures come out equal in matching_spgm.
static NODE* result_type_of(NODE* spec, bool local)
{
    if (spec == nullptr)
        return nullptr;
    NODE* mark = spec->V.v_spgm_spec.type_return;
    if (mark == nullptr)
        return nullptr;
    return local ? get_typex(mark, 0, 0) : get_type(mark, 0);
}

static bool formals_match(NODE* a, NODE* b, bool allowances)
{
    // Types are compared position by position; names, modes and defaults play no part. Both lists
    // must end together, so (Integer) does not match (Integer, Integer).
    for (; a != nullptr && b != nullptr; a = a->next, b = b->next)
        if (!profile_type_matches(get_typex(a, 0, 0), get_type(b, 0), allowances))
            return false;
    return a == nullptr && b == nullptr;
}

// The candidate is a declaration met during the search and `profile` the specification it has to
// agree with. The result must match as well as the parameters, and a null on either side is no
// match.
int matching_spgm(NODE* candidate, NODE* profile)
{
    if (candidate == nullptr || profile == nullptr)
        return 0;
    switch (candidate->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM: {
        NODE* rc = result_type_of(candidate, true);
        NODE* rp = result_type_of(profile, false);
        // Equality comes first because it also covers two procedures, whose result types are both
        // null.
        if (!(rc == rp || profile_type_matches(rc, rp, true)))
            return 0;
        return formals_match(get_param(candidate), get_param(profile), true) ? 1 : 0;
    }
    case N_PKG_SPEC:
    case N_ENTRY_ACCEPT:
        return 0;
    case N_ENTRY_DECLARATION:
        // An entry returns nothing, so a profile with a result cannot match it.
        if (profile->V.v_spgm_spec.type_return != nullptr)
            return 0;
        return formals_match(get_param(candidate), get_param(profile), false) ? 1 : 0;
    case N_GEN_SPGM_INST: {
        NODE* g = get_object(candidate->V.v_gen_spgm_inst.model);
        // Renamings of the generic are followed to the original. The limit of 64 ends the loop if
        // the chain closes on itself.
        for (int hops = 0; g != nullptr && g->nature == N_GEN_SPGM_RENAMES && hops < 64; ++hops)
            g = get_object(g->V.v_gen_spgm_renames.original_spec);
        if (g == nullptr)
            return 0;
        // The result is taken from the instance, where it has its actual type, but the formals
        // from the generic, where they are declared.
        if (result_type_of(profile, false) != get_typex(candidate, 0, 0))
            return 0;
        return formals_match(get_param(g), get_param(profile), false) ? 1 : 0;
    }
    // An enumeration literal counts as a function without parameters that returns its type.
    case N_CST_ENUM:
        return get_param(profile) == nullptr &&
               result_type_of(profile, false) == get_typex(candidate, 0, 0);
    default:
        FE_erreur_node(FE_Trace, NOTHANDLED, candidate, node_kind_name(candidate), "resolv",
                       "matching_spgm", (char*)nullptr);
        return 0;
    }
}

// ---------------------------------------------------------------- arrays

// An array type behind instances, visible full views, derived types and
// (when allowed) access types; NULL when it is no array.
static NODE* normalise_array(NODE* type, bool through_access)
{
    // Each turn removes one layer and starts again, so a type derived from an access to a subtype
    // of an array is followed to the array. Null means "not an array here"; the limit of 64 hops
    // protects against types that refer to themselves.
    NODE* t = type;
    for (int hops = 0; t != nullptr && hops < 64; ++hops) {
        if (t->nature == N_INST_TYPE) {
            t = t->V.v_inst_type.model;
            continue;
        }
        if (t->nature == N_SUBTYPE) {
            t = get_typex(t, 0, 0);
            continue;
        }
        if (t->nature == N_TYPEINC) {
            // The full view is used only where it can be seen: inside the open region, or when the
            // type is not private. Elsewhere a private type is not an array, even if its full
            // definition is one.
            NODE* full = t->V.v_type.V.v_type_inc.full_definition;
            if (full != nullptr && (is_in_open_scope(t) || !t->V.v_type.is_private)) {
                t = full;
                continue;
            }
            return nullptr;
        }
        if (t->nature != N_TYPE && t->nature != N_GENERIC_TYPE)
            return nullptr;
        int n = t->V.v_type.type_nature;
        if (n == derived || n == G_derived) {
            t = get_typex(t->nature == N_TYPE ? t->V.v_type.V.v_type_der.derived_from
                                              : t->V.v_type.V.v_gtype_der.derived_from,
                          0, 0);
            continue;
        }
        // With access types allowed, P(3) can index the array that P designates.
        if (through_access && (n == access_type || n == G_access)) {
            t = is_access_type(t);
            continue;
        }
        if (n == unconstr_array || n == constr_array || n == G_array)
            return t;
        return nullptr;
    }
    return nullptr;
}

// The type of one index definition (a subtype mark, a range, a subtype
// indication).
static NODE* index_type(NODE* index)
{
    // An index that is missing or has no type accepts any discrete type.
    if (index == nullptr)
        return get_any_discrete_type();
    NODE* t = get_typex(index, 0, 0);
    return t != nullptr ? t : get_any_discrete_type();
}

static NODE* argument_expression(NODE* a)
{
    return a->nature == N_ASSOC ? a->V.v_assoc.expression : a;
}

// Tests whether the arguments can index or slice the type, without storing anything;
// check_array_index stores the choice later. Named associations are refused, each argument must
// resolve against its index type, and the counts must agree: one argument for a two-dimensional
// array leaves an index over and gives 0.
int controle_array(NODE* arguments, NODE* type)
{
    NODE* t = normalise_array(type, true);
    if (t == nullptr || arguments == nullptr || arguments->nature != N_AGGREGATE)
        return 0;
    NODE* index = t->V.v_type.V.v_type_array.array_index_definition;
    NODE* a = arguments->V.v_aggregate.assoc_list;
    for (; a != nullptr && index != nullptr; a = a->next, index = index->next) {
        if (a->nature == N_ASSOC && a->V.v_assoc.choice_list != nullptr)
            return 0;
        if (resolve_expr(argument_expression(a), index_type(index)) == nullptr)
            return 0;
    }
    return a == nullptr && index == nullptr;
}

// Settles the ambiguous arguments for one particular array type. When the type is not an array, or
// nothing is ambiguous, the aggregate itself is returned and stays shared.
NODE* check_array_index(NODE* aggregate, NODE* type)
{
    NODE* t = normalise_array(type, true);
    if (t == nullptr || aggregate == nullptr || aggregate->nature != N_AGGREGATE)
        return aggregate;
    bool ambiguous = false;
    for (NODE* a = aggregate->V.v_aggregate.assoc_list; a != nullptr; a = a->next) {
        NODE* e = argument_expression(a);
        if (e != nullptr && e->nature == N_MULTI_SOL)
            ambiguous = true;
    }
    if (!ambiguous)
        return aggregate;
    // The work is done on a copy, because the same aggregate is read again for other candidates,
    // whose index types may call for other interpretations.
    NODE* copy = copy_alone(aggregate);
    NODE* index = t->V.v_type.V.v_type_array.array_index_definition;
    NODE* head = nullptr;
    NODE* tail = nullptr;
    for (NODE* a = aggregate->V.v_aggregate.assoc_list; a != nullptr; a = a->next) {
        NODE* it = index_type(index);
        NODE* c = copy_alone(a);
        NODE* best = get_best(it, resolve_expr(argument_expression(a), it));
        if (c->nature == N_ASSOC) {
            c->V.v_assoc.expression = best;
        }
        if (best != nullptr)
            best->parent = c;
        c->parent = copy;
        if (head == nullptr)
            head = c;
        else
            tail->next = c;
        tail = c;
        if (index != nullptr)
            index = index->next;
    }
    copy->V.v_aggregate.assoc_list = head;
    return copy;
}

// N_GEN_SPGM is left out, so an expression that names a generic subprogram is not held to its
// number of parameters.
static bool is_subprogram(const NODE* d)
{
    return d->nature == N_SPGM_SPEC || d->nature == N_SPGM_SPEC_RENAMES ||
           d->nature == N_GENERIC_SUBROUTINE_PARAM;
}

// Last gate of a reading, reached when the whole name has been consumed. It checks that the
// declaration is of the kind acc->what asks for, drops one this search has already recorded, and
// then records either the declaration or a built name, according to `mode`. Returns 0 when nothing
// was recorded.
int make_sol(MATCH* step, STR_SOL* acc, t_ref_mode mode, NODE* current_type, int note,
             NODE* expected)
{
    NODE* d = step->declaration;
    int accept;
    switch (acc->what) {
    case WHAT_ENTRY:
        accept = d != nullptr && d->nature == N_ENTRY_DECLARATION;
        break;
    case WHAT_PROFILE:
        // A body found in place of its specification is replaced by it, since profile and
        // parameters are read from there. Clearing MATCH_DONE makes a later check_matched look at
        // the new declaration.
        if (d != nullptr && d->nature == N_SPGM_BODY && d->V.v_spgm_body.specif != nullptr) {
            d = step->declaration = d->V.v_spgm_body.specif;
            step->flags &= (unsigned char)~MATCH_DONE;
        }
        accept = d == nullptr || matching_spgm(d, expected);
        break;
    case WHAT_GEN_SPGM:
        accept = d != nullptr && (d->nature == N_GEN_SPGM || d->nature == N_GEN_SPGM_RENAMES);
        break;
    case WHAT_EXPR:
        if (d != nullptr && d->nature == N_SPGM_BODY && d->V.v_spgm_body.specif != nullptr) {
            d = step->declaration = d->V.v_spgm_body.specif;
            step->flags &= (unsigned char)~MATCH_DONE;
        }
        // A step without declaration, such as a dereference or an index, is a value and is
        // accepted. A package is not. A subprogram without arguments is accepted only if all its
        // parameters may be omitted.
        if (d == nullptr)
            accept = 1;
        else if (d->nature == N_PKG_SPEC || d->nature == N_PKG_BODY)
            accept = 0;
        else if (is_subprogram(d))
            accept = step->args != nullptr || d->V.v_spgm_spec.min_param == 0;
        else
            accept = 1;
        break;
    default:
        accept = (int)acc->what <= 12;
        break;
    }
    if (!accept)
        return 0;
    // The same declaration can be reached by several ways within one search and must be recorded
    // once. One whose type is an instance type escapes this test, because the same node then gives
    // a different reading for each instance.
    if (d != nullptr && has_search_stamp(d)) {
        NODE* t = d->generic_level != 0 ? get_typex(d, 0, 0) : nullptr;
        if (t == nullptr || t->nature != N_INST_TYPE) {
            if (search_stamp_of(d) == acc->stamp)
                return 0;
            // Inside a generic only enumeration literals are stamped; other declarations there are
            // tested but left unmarked.
            if (d->nature == N_CST_ENUM || d->generic_level == 0)
                search_stamp(d, acc->stamp);
        }
    }
    if (mode == REF_DECLARATION)
        set_sol(step, acc);
    else
        constr_sol(step, acc, current_type, note);
    // One subprogram at most is wanted for a profile. This has to come after the recording,
    // because add_sol has just overwritten stop_flag.
    if (acc->what == WHAT_PROFILE)
        acc->stop_flag = 1;
    return accept;
}

// ---------------------------------------------------------------- readings

static bool is_object_kind(t_nature k)
{
    return k == N_OBJECT || k == N_PARAM_SPEC || k == N_OBJECT_RENAMES ||
           k == N_OBJECT_TASK_SPEC || k == N_OBJECT_PROTECTED_SPEC || k == N_FOR_IND ||
           k == N_NAMED_NUMBER;
}

static bool is_callable_kind(t_nature k)
{
    // N_GEN_SPGM and N_ENTRY_DECLARATION are callable too, but aggregate_reading treats them
    // apart: one is callable only within its own body, the other may have a family index.
    return k == N_SPGM_SPEC || k == N_SPGM_SPEC_RENAMES || k == N_GENERIC_SUBROUTINE_PARAM ||
           k == N_GEN_SPGM_INST;
}

static bool first_argument_is_range(NODE* aggregate)
{
    // A slice has a single range, so the first argument alone decides between slice and index. An
    // empty aggregate is not a slice.
    NODE* a = aggregate->V.v_aggregate.assoc_list;
    if (a == nullptr)
        return false;
    NODE* e = a->nature == N_ASSOC ? a->V.v_assoc.expression : a;
    return e != nullptr && is_range(e);
}

// An implicit step may not follow another implicit dereference: a type
// that designates itself would otherwise be dereferenced forever.
static bool implicit_deref_allowed(const MATCH* step)
{
    return !(step->kind == N_DEREF && step->component == nullptr);
}

static NODE* designated_model(NODE* t)
{
    // Null means that the type is not an access type. An instance type is replaced by its model,
    // ready to be the entity of the next step.
    NODE* d = is_access_type(t);
    if (d != nullptr && d->nature == N_INST_TYPE)
        d = d->V.v_inst_type.model;
    return d;
}

static void clear_step(MATCH* n, MATCH* prev)
{
    *n = MATCH{};
    // The loops of affine_uniq use one MATCH for all their candidates. Without this reset, the
    // arguments, flags and association of one candidate would carry over to the next.
    n->prev = prev;
    n->kind = N_REFERENCE;
    prev->next = n;
}

// A value of type t followed by an argument aggregate: access call,
// implicit dereference, slice or indexing.
static int value_with_arguments(NODE* t, NODE* rest, int direct, MATCH* step, MATCH* n,
                                MATCH* first, NODE* expected, STR_SOL* acc, t_ref_mode mode,
                                int* not_found, int note, bool object_case)
{
    // The order of the tests matters: an access to subprogram is called with the arguments, any
    // other access type is dereferenced, and only then is the type tried as an array.
    if (t == nullptr)
        return 0;
    if (is_access_spgm_type(t)) {
        n->kind = N_ACCESS_CALL;
        n->args = rest;
        n->entity = get_access_fct_type(t);
        return affine_uniq(nodesuiv(rest), direct, n, first, expected, acc, mode, nullptr,
                           not_found, note);
    }
    NODE* target = designated_model(t);
    if (target != nullptr) {
        if (!implicit_deref_allowed(step))
            return 0;
        n->kind = N_DEREF;
        n->entity = target;
        // `rest` is passed on whole: the dereference consumes nothing. For P(3), with P an access
        // to an array, this adds an N_DEREF step, and the next call reads (3) again as an index of
        // the designated array.
        return affine_uniq(rest, 0, n, first, expected, acc, mode, nullptr, not_found, note);
    }
    // The arguments are tested before any step is filled in, so a type that is not an array, or a
    // wrong number of indexes, ends this reading here.
    if (!controle_array(rest, t))
        return 0;
    // An index always stands alone in its node, a slice only after an object.
    if (first_argument_is_range(rest)) {
        // A slice keeps the array type as its entity, so a further index applies to it again; an
        // index goes on with the element type.
        n->kind = N_ARRAY_SLICE;
        n->entity = t;
        if (object_case)
            n->flags |= MATCH_ARGS_ALONE;
    } else {
        n->kind = N_ARRAY_INDEX;
        n->entity = get_elem_type(t);
        n->flags |= MATCH_ARGS_ALONE;
    }
    n->args = check_array_index(rest, t);
    return affine_uniq(nodesuiv(rest), direct, n, first, expected, acc, mode, nullptr,
                       not_found, note);
}

// The two call readings of a callable step followed by an aggregate: the
// call with these arguments, then the call without arguments whose result
// the aggregate applies to.
static int call_readings(NODE* rest, int direct, MATCH* step, MATCH* first, NODE* expected,
                         STR_SOL* acc, t_ref_mode mode, int* not_found, t_nature kind,
                         bool entry)
{
    // Both readings work on the caller's step, so entity, arguments and association are put back
    // after each one; the next reading must start from the bare subprogram.
    NODE* d = step->declaration;
    NODE* saved_entity = step->entity;
    int success = 0;
    int note = 0;
    NODE* association = nullptr;
    if (check_call(d, rest, &note, &association)) {
        step->kind = kind;
        step->args = rest;
        step->association = association;
        step->entity = entry ? get_type(d, 0) : get_typex(d, 0, 0);
        success = affine_uniq(nodesuiv(rest), direct, step, first, expected, acc, mode,
                              nullptr, not_found, note);
        step->association = nullptr;
        step->args = nullptr;
        step->entity = saved_entity;
    }
    // The first reading has already settled the search.
    if (acc->stop_flag)
        return success;
    note = 0;
    association = nullptr;
    // Second reading: in F(1), if F can be called without arguments and returns an array, 1 is an
    // index into its result. `rest` is therefore passed on whole, to be applied to the result
    // type.
    if (check_call(d, nullptr, &note, &association)) {
        NODE* result = entry ? get_type(d, 0) : get_typex(d, 0, 0);
        // A procedure has no result for the aggregate to apply to.
        if (result != nullptr) {
            step->kind = kind;
            step->args = nullptr;
            step->association = association;
            step->entity = result;
            success = affine_uniq(rest, direct, step, first, expected, acc, mode, nullptr,
                                  not_found, note);
            step->association = nullptr;
            step->entity = saved_entity;
        }
    }
    return success;
}

static int aggregate_reading(NODE* rest, int direct, MATCH* step, MATCH* n, MATCH* first,
                             NODE* expected, STR_SOL* acc, t_ref_mode mode, int* not_found,
                             int note)
{
    NODE* e = step->entity;
    t_nature k = e->nature;
    if (is_type_declaration_kind(k)) {
        // The step still denotes the type mark itself and not a value of the type. In T(X)(1) the
        // first aggregate is a conversion; the second finds `args` set and is read as an index of
        // the converted value.
        if (e == step->declaration && step->args == nullptr) {
            // A type mark followed by an argument list: a conversion, read
            // on from this step with the type as current type.
            NODE* saved = step->entity;
            t_nature saved_kind = step->kind;
            step->kind = N_TYPE_CONV;
            step->args = rest;
            // A conversion goes to the full type when get_type gives one; otherwise the incomplete
            // type remains the entity.
            if (k == N_TYPEINC) {
                NODE* full = get_type(e, 0);
                if (full != nullptr)
                    step->entity = full;
            }
            int success = affine_uniq(nodesuiv(rest), direct, step, first, expected, acc, mode,
                                      step->entity, not_found, note);
            // The step belongs to the caller, which may read the same type mark in another way.
            step->args = nullptr;
            step->entity = saved;
            step->kind = saved_kind;
            return success;
        }
        return value_with_arguments(get_typex(e, 0, 0), rest, direct, step, n, first, expected,
                                    acc, mode, not_found, note, false);
    }
    if (is_object_kind(k)) {
        step->kind = N_REFERENCE;
        NODE* t = get_typex(e, 0, 0);
        return value_with_arguments(t, rest, direct, step, n, first, expected, acc, mode,
                                    not_found, note, true);
    }
    if (is_callable_kind(k))
        return call_readings(rest, direct, step, first, expected, acc, mode, not_found,
                             N_SPGM_CALL, false);
    if (k == N_ENTRY_DECLARATION) {
        // For an entry family the first aggregate is the family index and only the second holds
        // the parameters: E(1)(X). Once `family` is set, or when the entry is no family, the
        // aggregate is read as parameters.
        bool family = e->V.v_entry_declaration.subtype_def != nullptr;
        if (step->family != nullptr || !family)
            return call_readings(rest, direct, step, first, expected, acc, mode, not_found,
                                 N_ENTRY_CALL, true);
        step->family = rest;
        step->kind = N_ENTRY_CALL;
        step->flags |= MATCH_FAMILY_ALONE;
        int success = affine_uniq(nodesuiv(rest), direct, step, first, expected, acc, mode,
                                  nullptr, not_found, note);
        // Both are undone, so that the step can serve for another reading with the family index
        // unset.
        step->flags &= (unsigned char)~MATCH_FAMILY_ALONE;
        step->family = nullptr;
        return success;
    }
    if (k == N_GEN_SPGM) {
        // Within its own body the name of a generic subprogram denotes the current instance and
        // can be called; elsewhere it must be instantiated first.
        if (e->V.v_spgm_spec.in_body)
            return call_readings(rest, direct, step, first, expected, acc, mode, not_found,
                                 N_SPGM_CALL, false);
        trace("erreur appel d'un sous programme generique");
        return 0;
    }
    trace("affine_uniq: a traiter N_ASSOC <-> %s\n", node_kind_name(e));
    return 0;
}

// The region of the derived type (along derived types and full views from
// `t`) that declares `selector` in its own discriminant part: its parent's
// region, where the components are, does not hold those discriminants.
static SCOPE* own_discriminant_region(NODE* t, NODE* selector)
{
    // Goes up through the parents until a type declares the selector as a discriminant, and stops
    // at the first type that is not derived, whose region get_sub_scope finds by itself. Names are
    // compared by pointer, so both must come from the same symbol table.
    for (int hops = 0; t != nullptr && hops < 64; ++hops) {
        if (t->nature == N_TYPEINC) {
            t = t->V.v_type.V.v_type_inc.full_definition;
            continue;
        }
        if (t->nature != N_TYPE || t->V.v_type.type_nature != derived)
            return nullptr;
        for (NODE* d = t->V.v_type.discriminant; d != nullptr; d = d->next)
            if (d->name == selector->name)
                return t->V.v_type.scope;
        NODE* parent = get_type(t->V.v_type.V.v_type_der.derived_from, 0);
        // A type that gives itself as parent would otherwise use up all the hops for nothing.
        if (parent == t)
            return nullptr;
        t = parent;
    }
    return nullptr;
}

// The region a selector after `step` is looked up in; NULL when none. An
// access value gives an implicit step in `n` instead (*implicit set).
static SCOPE* selection_region(MATCH* step, MATCH* n, NODE* rest, int direct, bool* implicit)
{
    // Besides finding the region, this settles the kind of the step. A package or a task object
    // becomes a plain reference; a subprogram becomes a call when the selector applies to its
    // result.
    NODE* e = step->entity;
    *implicit = false;
    auto from_type = [&](NODE* t) -> SCOPE* {
        if (t == nullptr)
            return nullptr;
        if (is_access_spgm_type(t)) {
            n->kind = N_ACCESS_CALL;
            n->args = rest;
            n->entity = get_access_fct_type(t);
            *implicit = true;
            return nullptr;
        }
        NODE* target = designated_model(t);
        // For P.X with P an access to a record the region is not given at once: the caller adds
        // the implicit dereference and asks again for the designated type.
        if (target != nullptr) {
            if (!implicit_deref_allowed(step))
                return nullptr;
            n->kind = N_DEREF;
            n->entity = target;
            *implicit = true;
            return nullptr;
        }
        // Asked before the region of the type, which would not show the discriminants a derived
        // type has added.
        if (SCOPE* own = own_discriminant_region(t, rest))
            return own;
        return get_sub_scope(t);
    };
    switch (e->nature) {
    case N_PKG_SPEC:
    case N_GEN_PKG:
        step->kind = N_REFERENCE;
        if (e->V.v_pkg_spec.opt_name && e->V.v_pkg_spec.body_pkg != nullptr)
            return get_sub_scope(e->V.v_pkg_spec.body_pkg);
        return get_sub_scope(e);
    case N_OBJECT_TASK_SPEC:
    case N_OBJECT_PROTECTED_SPEC:
    case N_GEN_PKG_INST:
        step->kind = N_REFERENCE;
        return get_sub_scope(e);
    case N_LOOP:
    case N_LOOP_WHILE:
    case N_LOOP_FOR:
    case N_BLOCK:
    case N_PKG_RENAMES:
    case N_ENTRY_ACCEPT:
    case N_GENERIC_PACKAGE_PARAM:
        return get_sub_scope(e);
    case N_SPGM_BODY:
    case N_PKG_BODY:
    case N_TASK_BODY:
        // What a body declares can be named only from inside it, which is what `direct` says.
        return direct ? get_sub_scope(e) : nullptr;
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
    case N_GEN_SPGM_INST: {
        // Here the name serves as a prefix for what the subprogram declares, so it is not a call.
        // The region is that of the body when there is one, except for a renaming, which uses its
        // own.
        if (e->nature != N_GEN_SPGM_INST &&
            (e->V.v_spgm_spec.in_body || e->V.v_spgm_spec.opt_name)) {
            step->kind = N_REFERENCE;
            NODE* body = e->V.v_spgm_spec.body_spgm;
            return get_sub_scope(body != nullptr && e->nature != N_SPGM_SPEC_RENAMES ? body : e);
        }
        int note = 0;
        NODE* association = nullptr;
        // Elsewhere the selector can only apply to the result: F.X calls F without arguments and
        // looks X up in its result type. When F needs arguments there is no region.
        if (check_call(e, nullptr, &note, &association)) {
            step->kind = N_SPGM_CALL;
            step->association = association;
            return from_type(get_typex(e, 0, 0));
        }
        return nullptr;
    }
    case N_TYPE: case N_TYPEINC: case N_SUBTYPE: case N_TYPE_TASK_SPEC:
    case N_TYPE_PROTECTED_SPEC: case N_GENERIC_TYPE: case N_INST_TYPE:
        return from_type(get_typex(e, 0, 0));
    case N_OBJECT: case N_ATTRIBUTE: case N_PARAM_SPEC: case N_OBJECT_RENAMES:
    case N_FOR_IND: case N_NAMED_NUMBER:
        return from_type(get_typex(e, 0, 0));
    default:
        trace("nature %s : %s ? %s\n", e->name != nullptr ? name(e->name) : "--", node_kind_name(e),
              rest != nullptr ? node_kind_name(rest) : "plus rien");
        return nullptr;
    }
}

// Reads the name one component at a time: each call handles the head of `rest`, fills the next
// step and calls itself for what follows. At the end of the name make_sol records the chain of
// steps. Each MATCH lives in the stack frame of its call and is linked by `prev` and `next`, so
// the chain is valid only while the recursion is running; constr_sol copies out what it needs.
int affine_uniq(NODE* rest, int direct, MATCH* step, MATCH* first, NODE* expected,
                STR_SOL* acc, t_ref_mode mode, NODE* current_type, int* not_found, int note)
{
    // Instances entered while reading this branch are dropped on the way out, so the next
    // candidate does not see their actuals.
    int depth = mark_instance();
    MATCH n = {};
    n.prev = step;
    n.kind = N_REFERENCE;
    MATCH* saved_next = step->next;
    step->next = &n;
    // Must come before check_matched, which replaces the with clause by the unit's spec and would
    // hide that the unit was reached through it.
    if (step->declaration != nullptr && step->declaration->nature == N_WITH_UNIT)
        direct = 0;
    check_matched(rest, direct, step, first);

    int success = 0;
    if (rest == nullptr) {
        success = make_sol(step, acc, mode, current_type, note, expected);
    } else if (step->entity == nullptr) {
        success = 0;
    } else if (rest->nature == N_AGGREGATE) {
        success = aggregate_reading(rest, direct, step, &n, first, expected, acc, mode,
                                    not_found, note);
    } else if (is_selector(rest)) {
        bool implicit = false;
        SCOPE* r = selection_region(step, &n, rest, direct, &implicit);
        // The value was an access. For a dereference `rest` is passed on whole, so that the
        // selector is looked up in the designated type.
        if (implicit) {
            if (n.kind == N_ACCESS_CALL)
                success = affine_uniq(nodesuiv(rest), direct, &n, first, expected, acc, mode,
                                      nullptr, not_found, note);
            else
                success = affine_uniq(rest, 0, &n, first, expected, acc, mode, nullptr,
                                      not_found, note);
        } else if (r != nullptr) {
            CTX_SEARCH cur;
            NODE* d = find_in_scope(r, rest, &cur);
            // An instance's types derived from a formal type inherit the
            // actual's operations, which its region does not declare.
            std::vector<NODE*> inherited;
            if (step->entity->nature == N_GEN_PKG_INST)
                inherited = instance_inherited(step->entity, rest, r);
            // Tells the caller that a region was found but does not declare the name, as opposed
            // to a prefix that has no region at all.
            if (d == nullptr && inherited.empty() && not_found != nullptr)
                *not_found = 1;
            // The bodies further down may be entered only while every region on the way is open.
            int inner_direct = (direct && (r->flags & SCOPE_OPEN)) ? 1 : 0;
            // All declarations of that name in the region are tried, so overloaded ones add up in
            // `acc`; stop_flag, set through add_sol, ends the loop early.
            while (d != nullptr && !acc->stop_flag) {
                clear_step(&n, step);
                n.component = rest;
                n.scope = r;
                n.declaration = d;
                n.entity = d;
                success = affine_uniq(nodesuiv(rest), inner_direct, &n, first, expected, acc,
                                      mode, get_type(d, 0), not_found, note);
                d = find_next_in_scope(r, rest, &cur);
            }
            for (size_t i = 0; i < inherited.size() && !acc->stop_flag; ++i) {
                clear_step(&n, step);
                n.component = rest;
                // The inherited operation is declared elsewhere, so the step records that region
                // and not the one of the instance.
                n.scope = inherited[i]->decl_scope;
                n.declaration = inherited[i];
                n.entity = inherited[i];
                if (affine_uniq(nodesuiv(rest), 0, &n, first, expected, acc, mode,
                                get_type(inherited[i], 0), not_found, note))
                    success = 1;
            }
        }
    } else if (rest->nature == N_LEXICAL && rest->V.v_lexical.token == TK_ALL) {
        NODE* e = step->entity;
        // The type mark of an access parameter names the designated type, not an access type, so
        // `all` leads straight to it.
        if (e->nature == N_PARAM_SPEC && e->V.v_param_spec.mode == PM_ACCESS) {
            n.component = rest;
            n.kind = N_DEREF;
            n.entity = get_typex(e->V.v_param_spec.type, 0, 0);
            if (n.entity != nullptr && n.entity->nature == N_INST_TYPE)
                n.entity = n.entity->V.v_inst_type.model;
            success = affine_uniq(nodesuiv(rest), 0, &n, first, expected, acc, mode, nullptr,
                                  not_found, note);
        } else {
            NODE* t = get_typex(e, 0, 0);
            NODE* target = nullptr;
            if (t != nullptr && is_access_spgm_type(t)) {
                n.component = rest;
                n.kind = N_ACCESS_CALL;
                n.entity = get_access_fct_type(t);
                NODE* after = nodesuiv(rest);
                // In P.all(X) the arguments belong to the call that `all` stands for, so the
                // aggregate is consumed together with it. Without one, the call has no arguments.
                if (after != nullptr && after->nature == N_AGGREGATE) {
                    n.args = after;
                    n.flags |= MATCH_ARGS_ALONE;
                    success = affine_uniq(nodesuiv(after), direct, &n, first, expected, acc,
                                          mode, nullptr, not_found, note);
                } else {
                    success = affine_uniq(after, direct, &n, first, expected, acc, mode,
                                          nullptr, not_found, note);
                }
            } else if (t != nullptr && (target = designated_model(t)) != nullptr) {
                // Because `component` is set, this counts as a written dereference, and an
                // implicit one may still follow it.
                n.component = rest;
                n.kind = N_DEREF;
                n.entity = target;
                success = affine_uniq(nodesuiv(rest), 0, &n, first, expected, acc, mode,
                                      nullptr, not_found, note);
            }
        }
    } else if (rest->nature == N_LEXICAL) {
        trace("affine_uniq : a traiter : N_LEXICAL %d\n", rest->V.v_lexical.token);
    } else if (rest->nature == N_ATTRIBUTE) {
        trace("on ne devrait plus passer ici\n");
        NODE* after = nodesuiv(rest);
        NODE* result = controle_attrib(
            rest, (after != nullptr && after->nature == N_AGGREGATE) ? after : nullptr);
        step->kind = N_REFERENCE;
        n.component = rest;
        n.declaration = rest;
        n.entity = rest;
        success = affine_uniq(after, direct, &n, first, expected, acc, mode, result, not_found,
                              note);
    } else {
        trace("affine_uniq : a traiter : %s \n", node_kind_name(rest));
    }
    // `n` is about to go out of scope; the caller's chain must not keep pointing to it.
    step->next = saved_next;
    release_instance(depth);
    return success;
}

// Follows an expanded name down the regions that are already open, without a lookup. While the
// next component names the owner of the region in `back` and another name follows it, that owner
// becomes a step. The last component is always left to affine_uniq, so overloaded declarations are
// still searched normally. In P.Q.X, Q can be taken this way and X is looked up.
int down_open(NODE* rest, int direct, MATCH* step, MATCH* first, NODE* expected, STR_SOL* acc,
              t_ref_mode mode, int* not_found)
{
    SCOPE* inner = step->scope != nullptr ? step->scope->back : nullptr;
    if (inner != nullptr && inner->owner != nullptr && rest != nullptr &&
        inner->owner->name == rest->name && cond_down_open(rest)) {
        MATCH n = {};
        n.prev = step;
        step->next = &n;
        n.scope = inner;
        n.component = rest;
        n.declaration = inner->owner;
        n.entity = inner->owner;
        n.kind = N_REFERENCE;
        int success = down_open(nodesuiv(rest), direct, &n, first, expected, acc, mode,
                                not_found);
        // The step made here ends with this call, so the link to it is cut.
        step->next = nullptr;
        return success;
    }
    return affine_uniq(rest, direct, step, first, expected, acc, mode, nullptr, not_found, 0);
}

// The type of a prefix node itself, not of the name it begins (a prefix's
// champ leads on to the following components).
static NODE* own_type(NODE* prefix)
{
    if (prefix == nullptr)
        return nullptr;
    NODE* saved = prefix->V.v_spgm_call.champ;
    prefix->V.v_spgm_call.champ = nullptr;
    NODE* t = get_type(prefix, 0);
    prefix->V.v_spgm_call.champ = saved;
    return t;
}

// Turns the raw argument aggregate of each call in a chosen name into parameter associations,
// walking from the last component towards the prefix. Nodes without an aggregate, or with sorted
// associations, are passed over, so a second call on the same name does no harm. It is done once a
// reading is retained and not for every candidate.
void conv_spgm_call(NODE* solution)
{
    int guard = 0;
    for (NODE* n = solution; n != nullptr && guard < 100000;
         n = n->V.v_spgm_call.selecteur, ++guard) {
        t_nature k = n->nature;
        // Only these kinds store their data in v_spgm_call; the walk ends at the first other kind.
        // The two ranges rely on the order of the t_nature enumerators, so a kind inserted between
        // their ends is taken as part of the chain.
        bool chain_kind = k == N_REFERENCE || k == N_SPGM_CALL || k == N_ENTRY_CALL ||
                          (k >= N_OR_ELSE && k <= N_NOT_IN) ||
                          (k >= N_REF_FIELD && k <= N_USE_REFERENCE) || k == N_ARRAY_SLICE;
        if (!chain_kind)
            return;
        t_spgm_call& c = n->V.v_spgm_call;
        NODE* args = c.param_association;
        if (args == nullptr || args->nature != N_AGGREGATE || c.param_assoc_sorted != nullptr)
            continue;
        if (k == N_SPGM_CALL || k == N_ENTRY_CALL) {
            NODE* callee = c.object;
            // An operator called by its quoted name, as in "+"(A, B), gets the nature of the
            // operator, so later code treats it like A + B.
            if (callee != nullptr && callee->name != nullptr && name(callee->name)[0] == '"')
                n->nature = search_table_op(callee->name);
            // The aggregate is detached before assoc_parameters fills in the new list; `args`
            // still holds it for the two calls below.
            c.param_association = nullptr;
            c.param_assoc_sorted = nullptr;
            c.operator_call = 0;
            c.unresolved = 0;
            n->end = args->end;
            assoc_parameters(callee, args, n);
            sweep_note_dropped_list(n, args);
        } else if (k == N_ACCESS_CALL) {
            // There is no declaration to take the formals from, so they come from the access type
            // of the prefix. own_type is needed because `champ` would lead get_type on to the rest
            // of the name.
            NODE* profile = get_access_fct_type(own_type(c.selecteur));
            c.param_association = nullptr;
            c.param_assoc_sorted = nullptr;
            n->end = args->end;
            assoc_parameters(profile, args, n);
            sweep_note_dropped_list(n, args);
        }
    }
}

// Answers 1 only when both names surely denote the same object; 0 means "different or not known".
// The two chains are compared node by node from the last component to the prefix.
int reference_same_object(NODE* left, NODE* right)
{
    if (left == nullptr || right == nullptr || get_object(left) != get_object(right))
        return 0;
    NODE* a = left;
    NODE* b = right;
    for (int guard = 0; a != nullptr && b != nullptr && guard < 100000; ++guard) {
        if (a->nature != b->nature)
            return 0;
        switch (a->nature) {
        case N_REFERENCE:
            if (a->V.v_spgm_call.object != b->V.v_spgm_call.object)
                return 0;
            break;
        case N_ARRAY_INDEX: {
            NODE* x = a->V.v_spgm_call.param_association;
            NODE* y = b->V.v_spgm_call.param_association;
            NODE* xa = x != nullptr && x->nature == N_AGGREGATE ? x->V.v_aggregate.assoc_list : x;
            NODE* ya = y != nullptr && y->nature == N_AGGREGATE ? y->V.v_aggregate.assoc_list : y;
            for (; xa != nullptr && ya != nullptr; xa = xa->next, ya = ya->next) {
                S_CALC vx;
                S_CALC vy;
                calc_static_value_x(argument_expression(xa), &vx);
                calc_static_value_x(argument_expression(ya), &vy);
                if (vx.state == CALC_NONE || !equals_calc_values(&vx, &vy))
                    return 0;
            }
            // A different number of indexes is a difference too, even when the first ones agree.
            if (xa != nullptr || ya != nullptr)
                return 0;
            break;
        }
        // Dereferences, slices and calls are not followed, so names that contain them always give
        // 0.
        default:
            return 0;
        }
        a = a->V.v_spgm_call.selecteur;
        b = b->V.v_spgm_call.selecteur;
    }
    // Both chains must end together; if one is only the tail of the other, the names differ.
    return a == nullptr && b == nullptr;
}
