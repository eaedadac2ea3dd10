// Readings of a name from a candidate declaration and the recording of
// solutions.
#include "resolv.h"

#include <vector>

#include "ficio.h"
#include "lexical.h"
#include "noeud_sem.h"
#include "scope.h"
#include "systm.h"
#include "tbsymb.h"
#include "units.h"
#include <cstdio>
#include <cstdlib>

// Heap records of the analysis; running out of memory ends the run.
static void* sem_calloc(size_t count, size_t size)
{
    void* p = calloc(count, size);
    if (p == nullptr) {
        fputs("semantics: memory overflow\n", stderr);
        arret(9);
    }
    return p;
}

static const char* kind_name(const NODE* n)
{
    return (n != nullptr && (unsigned)n->nature < (unsigned)NB_NATURE) ? image_nature[n->nature]
                                                                        : "NULL";
}

static void not_handled(NODE* n, const char* function)
{
    FE_erreur_node(FE_Trace, NOTHANDLED, n, kind_name(n), "resolv", function, (char*)nullptr);
}

// ---------------------------------------------------------------- stamps

// Stamp words overwritten by the searches that run inside another search,
// one log per running search, restored when that search ends.
struct StampLog {
    int stamp;
    std::vector<std::pair<NODE*, int>> saved;
};
static std::vector<StampLog> running;

int num_recherche = 0;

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

int search_stamp_of(NODE* d)
{
    return has_search_stamp(d) ? *stamp_word(d) : 0;
}

void search_stamp(NODE* d, int stamp)
{
    if (!has_search_stamp(d))
        return;
    int* w = stamp_word(d);
    if (*w == stamp)
        return;
    if (running.size() > 1)
        running.back().saved.emplace_back(d, *w);
    *w = stamp;
}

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
    for (size_t i = log.saved.size(); i-- > 0;)
        *stamp_word(log.saved[i].first) = log.saved[i].second;
    running.pop_back();
}

// ---------------------------------------------------------------- components

NODE* nodesuiv(NODE* c)
{
    if (c == nullptr)
        return nullptr;
    if (c->nature == N_UNRESOLVED_CALL)
        return c->V.v_unresolved_call.suite;
    if (c->nature == N_CHOICE)
        return nullptr;
    return c->next;
}

static bool ada95_only_word(int token)
{
    switch (token) {
    case TK_ABSTRACT:
    case TK_ALIASED:
    case TK_PROTECTED:
    case TK_REQUEUE:
    case TK_TAGGED:
    case TK_UNTIL:
        return true;
    default:
        return false;
    }
}

int is_selector(NODE* c)
{
    if (c == nullptr)
        return 0;
    if (c->nature == N_STRING_VALUE)
        return 1;
    if (c->nature != N_LEXICAL)
        return 0;
    int t = c->V.v_lexical.token;
    return t == TK_IDENTIFIER || t == TK_CHAR_LITERAL || t == TK_STRING || ada95_only_word(t);
}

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
    return t == TK_IDENTIFIER || t == TK_STRING || ada95_only_word(t);
}

// ---------------------------------------------------------------- matching

static NODE* unit_spec_of(NODE* w)
{
    if (w->V.v_with_unit.unit == nullptr) {
        UNIT* u = find_unit(w->name);
        if (u != nullptr)
            w->V.v_with_unit.unit = u->spec_node;
    }
    return w->V.v_with_unit.unit;
}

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
    case N_ATTRIBUTE: case N_TYPE: case N_TYPEINC: case N_SUBTYPE: case N_LOOP:
    case N_LOOP_WHILE: case N_LOOP_FOR: case N_BLOCK: case N_SPGM_BODY: case N_PKG_SPEC:
    case N_PKG_BODY: case N_PKG_RENAMES: case N_TASK_BODY: case N_PROTECTED_BODY:
    case N_ENTRY_BODY: case N_GEN_PKG_INST: case N_GENERIC_TYPE: case N_INST_TYPE:
    case N_NONIL: case N_TAB_IDX:
        break;
    case N_REFERENCE:
        step->kind = N_USE_REFERENCE;
        break;
    case N_OBJECT: case N_LABEL: case N_PARAM_SPEC: case N_OBJECT_RENAMES:
    case N_EXCEPTION_RENAMES: case N_TYPE_TASK_SPEC: case N_TYPE_PROTECTED_SPEC:
    case N_WHEN_EXCEPTION: case N_EXCEPTION: case N_CST_ENUM: case N_NAMED_NUMBER:
    case N_GEN_PKG_RENAMES: case N_GEN_SPGM_RENAMES: case N_OBJECT_TASK_SPEC:
    case N_OBJECT_PROTECTED_SPEC: case N_GEN_PKG: case N_INIT:
        step->kind = N_REFERENCE;
        break;
    case N_SPGM_SPEC: case N_SPGM_SPEC_RENAMES: case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM_INST: case N_GEN_SPGM:
        step->kind = N_SPGM_CALL;
        break;
    case N_ENTRY_DECLARATION: case N_ENTRY_ACCEPT:
        step->kind = N_ENTRY_CALL;
        break;
    case N_GENERIC_PACKAGE_PARAM:
        assoc_generic_instance(d, 0);
        break;
    default:
        trace("erreur j'ai pas pu matcher %s \n", kind_name(d));
        break;
    }
}

// ---------------------------------------------------------------- solutions

static unsigned char note_byte(int note)
{
    return (unsigned char)(note < 0 ? 0 : note > 255 ? 255 : note);
}

void add_sol(NODE* solution, STR_SOL* acc, int note)
{
    if (solution == nullptr || acc == nullptr)
        return;
    if (solution->nature == N_REFERENCE)
        solution->note = note_byte(note);
    acc->stop_flag = acc->stop_value;
    if (acc->solution == nullptr) {
        acc->solution = solution;
        return;
    }
    LSTNODE* cell = static_cast<LSTNODE*>(sem_calloc(1, sizeof(LSTNODE)));
    cell->node = solution;
    if (acc->solution->nature != N_MULTI_SOL) {
        NODE* one = acc->solution;
        NODE* m = alloc_node(one->name, 0, one->fichier, 0, 0, 0, 0);
        m->nature = N_MULTI_SOL;
        m->begin = one->begin;
        m->end = one->end;
        LSTNODE* head = static_cast<LSTNODE*>(sem_calloc(1, sizeof(LSTNODE)));
        head->node = one;
        m->V.v_multi_sol.list = head;
        m->V.v_multi_sol.tail = head;
        m->V.v_multi_sol.count = 1;
        acc->solution = m;
    }
    NODE* m = acc->solution;
    m->V.v_multi_sol.tail->next = cell;
    m->V.v_multi_sol.tail = cell;
    m->V.v_multi_sol.count++;
}

void set_sol(MATCH* step, STR_SOL* acc)
{
    acc->stop_value = 1;
    add_sol(step->declaration, acc, 0);
}

void constr_sol(MATCH* step, STR_SOL* acc, NODE*, int note)
{
    NODE* solution = nullptr;
    NODE* later = nullptr;
    std::vector<NODE*> made;
    const NODE* first_component = nullptr;
    bool stop_fixed = false;
    for (MATCH* s = step; s != nullptr; s = s->prev) {
        NODE* c = s->component;
        NODE* d = s->declaration;
        NODE* r;
        if (c != nullptr) {
            r = alloc_node(c->name, 0, c->fichier, 0, 0, 0, 0);
            r->begin = c->begin;
            r->end = c->end;
            first_component = c;
        } else {
            r = alloc_node(d != nullptr ? d->name : nullptr, 0, nullptr, 0, 0, 0, 0);
            r->begin = NULLPOS;
            r->end = NULLPOS;
        }
        r->nature = s->kind;
        r->V.v_spgm_call.object = d;
        r->V.v_spgm_call.param_association = s->args;
        r->V.v_spgm_call.family_idx = s->family;
        r->V.v_spgm_call.dispatch = s->association;
        if (c != nullptr) {
            r->V.v_spgm_call.begin_name = c->begin;
            r->V.v_spgm_call.end_name = c->end;
        } else if (s->args != nullptr) {
            r->V.v_spgm_call.begin_name = s->args->begin;
            r->V.v_spgm_call.end_name = s->args->end;
        }
        if (s->args != nullptr)
            r->end = s->args->end;
        r->V.v_spgm_call.implicit_deref = (s->kind == N_DEREF && c == nullptr) ? 1 : 0;
        if (d != nullptr && (d->nature == N_SPGM_SPEC || d->nature == N_SPGM_SPEC_RENAMES ||
                             d->nature == N_GENERIC_SUBROUTINE_PARAM || d->nature == N_GEN_SPGM))
            r->V.v_spgm_call.return_incomplet_type = d->V.v_spgm_spec.return_incomplet_type;
        if (d != nullptr)
            r->V.v_spgm_call.found_type = FE_get_type(d);
        r->note = note_byte(note);
        if (d != nullptr && !stop_fixed) {
            if (is_overloadable(d)) {
                acc->stop_value = 0;
                stop_fixed = true;
            } else {
                acc->stop_value = 1;
            }
        }
        if (solution == nullptr) {
            solution = r;
        } else {
            later->V.v_spgm_call.selecteur = r;
            r->V.v_spgm_call.champ = later;
        }
        later = r;
        made.push_back(r);
    }
    if (first_component != nullptr)
        for (NODE* r : made)
            if (pos_line(r->begin) != 0)
                r->begin = first_component->begin;
    add_sol(solution, acc, note);
}

int matching_spgm(NODE* candidate, NODE*)
{
    if (candidate != nullptr &&
        (candidate->nature == N_PKG_SPEC || candidate->nature == N_ENTRY_ACCEPT))
        return 0;
    // Profiles compare types, which the type system provides.
    not_handled(candidate, "matching_spgm");
    return 0;
}

static bool is_subprogram(const NODE* d)
{
    return d->nature == N_SPGM_SPEC || d->nature == N_SPGM_SPEC_RENAMES ||
           d->nature == N_GENERIC_SUBROUTINE_PARAM;
}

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
    if (d != nullptr && has_search_stamp(d)) {
        NODE* t = d->generic_level != 0 ? get_typex(d, 0, 0) : nullptr;
        if (t == nullptr || t->nature != N_INST_TYPE) {
            if (search_stamp_of(d) == acc->stamp)
                return 0;
            if (d->nature == N_CST_ENUM || d->generic_level == 0)
                search_stamp(d, acc->stamp);
        }
    }
    if (mode == REF_DECLARATION)
        set_sol(step, acc);
    else
        constr_sol(step, acc, current_type, note);
    if (acc->what == WHAT_PROFILE)
        acc->stop_flag = 1;
    return accept;
}

// ---------------------------------------------------------------- readings

// The region a selector after `step` is looked up in; NULL when none (or
// when the reading needs the type system).
static SCOPE* selection_region(MATCH* step, NODE* rest, int direct)
{
    NODE* e = step->entity;
    switch (e->nature) {
    case N_PKG_SPEC:
    case N_GEN_PKG:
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
        return direct ? get_sub_scope(e) : nullptr;
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
        if (e->V.v_spgm_spec.in_body) {
            step->kind = N_REFERENCE;
            NODE* body = e->V.v_spgm_spec.body_spgm;
            return get_sub_scope(body != nullptr && e->nature != N_SPGM_SPEC_RENAMES ? body : e);
        }
        not_handled(e, "affine_uniq");
        return nullptr;
    case N_TYPE: case N_TYPEINC: case N_SUBTYPE: case N_TYPE_TASK_SPEC:
    case N_TYPE_PROTECTED_SPEC: case N_GENERIC_TYPE: case N_OBJECT: case N_ATTRIBUTE:
    case N_PARAM_SPEC: case N_OBJECT_RENAMES: case N_FOR_IND: case N_NAMED_NUMBER:
    case N_GEN_SPGM_INST:
        not_handled(e, "affine_uniq");
        return nullptr;
    default:
        trace("nature %s : %s ? %s\n", e->name != nullptr ? name(e->name) : "--", kind_name(e),
              rest != nullptr ? kind_name(rest) : "plus rien");
        return nullptr;
    }
}

int affine_uniq(NODE* rest, int direct, MATCH* step, MATCH* first, NODE* expected,
                STR_SOL* acc, t_ref_mode mode, NODE* current_type, int* not_found, int note)
{
    int depth = mark_instance();
    MATCH n = {};
    n.prev = step;
    n.kind = N_REFERENCE;
    step->next = &n;
    if (step->declaration != nullptr && step->declaration->nature == N_WITH_UNIT)
        direct = 0;
    check_matched(rest, direct, step, first);

    int success = 0;
    if (rest == nullptr) {
        success = make_sol(step, acc, mode, current_type, note, expected);
    } else if (step->entity == nullptr) {
        success = 0;
    } else if (rest->nature == N_AGGREGATE) {
        not_handled(step->entity, "affine_uniq");
    } else if (is_selector(rest)) {
        SCOPE* r = selection_region(step, rest, direct);
        if (r != nullptr) {
            CTX_SEARCH cur;
            NODE* d = find_in_scope(r, rest, &cur);
            if (d == nullptr && not_found != nullptr)
                *not_found = 1;
            int inner_direct = (direct && (r->flags & SCOPE_OPEN)) ? 1 : 0;
            while (d != nullptr && !acc->stop_flag) {
                n.component = rest;
                n.scope = r;
                n.declaration = d;
                n.entity = d;
                n.args = nullptr;
                n.family = nullptr;
                n.association = nullptr;
                n.kind = N_REFERENCE;
                n.flags = 0;
                n.next = nullptr;
                success = affine_uniq(nodesuiv(rest), inner_direct, &n, first, expected, acc,
                                      mode, nullptr, not_found, note);
                d = find_next_in_scope(r, rest, &cur);
            }
        }
    } else if (rest->nature == N_LEXICAL && rest->V.v_lexical.token == TK_ALL) {
        not_handled(step->entity, "affine_uniq");
    } else if (rest->nature == N_LEXICAL) {
        trace("affine_uniq : a traiter : N_LEXICAL %d\n", rest->V.v_lexical.token);
    } else if (rest->nature == N_ATTRIBUTE) {
        trace("on ne devrait plus passer ici\n");
        not_handled(rest, "affine_uniq");
    } else {
        trace("affine_uniq : a traiter : %s \n", kind_name(rest));
    }
    step->next = nullptr;
    release_instance(depth);
    return success;
}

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
        step->next = nullptr;
        return success;
    }
    return affine_uniq(rest, direct, step, first, expected, acc, mode, nullptr, not_found, 0);
}

void conv_spgm_call(NODE* solution)
{
    for (NODE* n = solution; n != nullptr; n = n->V.v_spgm_call.selecteur) {
        t_nature k = n->nature;
        bool chain_kind = k == N_REFERENCE || k == N_SPGM_CALL || k == N_ENTRY_CALL ||
                          (k >= N_OR_ELSE && k <= N_NOT_IN) ||
                          (k >= N_REF_FIELD && k <= N_USE_REFERENCE) || k == N_ARRAY_SLICE ||
                          k == N_ACCESS_CALL;
        if (!chain_kind)
            return;
        if ((k == N_SPGM_CALL || k == N_ENTRY_CALL || k == N_ACCESS_CALL) &&
            n->V.v_spgm_call.param_association != nullptr &&
            n->V.v_spgm_call.param_assoc_sorted == nullptr) {
            // Parameter association belongs to the call checks.
            not_handled(n, "conv_spgm_call");
        }
    }
}
