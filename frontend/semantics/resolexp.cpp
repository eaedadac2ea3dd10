// Expression resolution: expressions against their expected types,
// operator candidates, ranges, ambiguous operand pairs and named numbers.
#include "resolexp.h"

#include "collect.h"

#include "compat.h"
#include "geninst.h"
#include "lookup.h"
#include "noeud_sem.h"
#include "predef.h"
#include "resolv.h"
#include "sement.h"
#include "sement_oper.h"
#include "ficio.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

namespace {

// Keeps the trace calls of check_oper from handing a null string to %s: a missing node or a node
// without a name prints the fallback, so a unary operator, which has no second formal, shows "---"
// in that place.
const char* name_or(const NODE* n, const char* fallback)
{
    return (n != nullptr && n->name != nullptr) ? name(n->name) : fallback;
}

// Null counts as not ambiguous, so a false answer still leaves the caller to test for null before
// using the node.
bool is_multi(const NODE* n)
{
    return n != nullptr && n->nature == N_MULTI_SOL;
}

// The value held by a LEFT / RIGHT association.
NODE*& operand_of(NODE* assoc)
{
    return assoc->V.v_param_assoc.param_value;
}

// The association takes its span from the value it holds, or from `like` when there is no value.
// The value is re-parented here, so its former parent link is lost.
NODE* new_assoc(IDENT* formal, NODE* like, NODE* value, NODE* formal_spec)
{
    NODE* a = alloc_node_room(sizeof(t_param_assoc), formal, 0, like->fichier, 0, 0, 0, 0);
    a->nature = N_PARAM_ASSOC;
    a->fresh = 0;
    a->V.v_param_assoc.param_name = formal_spec;
    a->V.v_param_assoc.param_value = value;
    if (value != nullptr) {
        a->begin = value->begin;
        a->end = value->end;
        value->parent = a;
    } else {
        a->begin = like->begin;
        a->end = like->end;
    }
    return a;
}

}  // namespace

// ---------------------------------------------------------------- expressions

static NODE* resolve_parent(NODE* paren, NODE* expected)
{
    // The expected type goes through the parentheses unchanged. When nothing inside fits, the
    // answer is null and `paren` is left as it was.
    NODE* inner = resolve_expr(paren->V.v_parent.expr, expected);
    if (inner == nullptr)
        return nullptr;
    // One reading: the node is updated in place and takes over the inner note, so that the
    // parentheses neither improve nor worsen the fit seen by the filters outside.
    if (!is_multi(inner)) {
        conv_spgm_call(inner);
        paren->V.v_parent.expr = inner;
        paren->note = inner->note;
        inner->parent = paren;
        return paren;
    }
    // Several readings: a node holds one inner expression only, so each reading gets its own copy
    // of the parentheses and the copies are gathered by add_sol. Three inner readings give an
    // N_MULTI_SOL of three copies; a single one gives the bare copy.
    STR_SOL acc = {};
    for (LSTNODE* c = inner->V.v_multi_sol.list; c != nullptr; c = c->next) {
        conv_spgm_call(c->node);
        NODE* copy = copy_node(paren);
        copy->next = nullptr;
        copy->V.v_parent.expr = c->node;
        copy->note = c->node->note;
        add_sol(copy, &acc, c->node->note);
    }
    if (is_multi(acc.solution)) {
        acc.solution->begin = paren->begin;
        acc.solution->end = paren->end;
    }
    return acc.solution;
}

// The first pass only tells, through bit 0 of aux, whether a second pass with mode 1 is wanted;
// its own result is tested for null and then dropped. Unless the second pass yields a node, the
// aggregate itself is returned, so the result is not null even when the aggregate does not fit the
// expected type.
static NODE* resolve_aggregate(NODE* aggr, NODE* expected)
{
    int note = 0;
    int aux = 0;
    NODE* disp = nullptr;
    NODE* r = get_param_compatx(expected, aggr, &note, 0, &aux, &disp);
    if (expected != get_any_type() && r != nullptr && (aux & 1)) {
        int aux2 = 0;
        NODE* second = get_param_compatx(expected, aggr, &note, 1, &aux2, &disp);
        if (second != nullptr)
            return second;
    }
    return aggr;
}

// Must stay in step with the switch of resolve_expr: the kinds refused here are those that have a
// case of their own there, plus N_MULTI_SOL, which passes through the default case but may still
// be narrowed by the final filter. A case added there needs its line here too. `e` must not be
// null.
bool kept_as_is(const NODE* e)
{
    switch (e->nature) {
    case N_LEXICAL:
    case N_ATTRIBUTE:
    case N_CHOICE:
    case N_STRING_VALUE:
    case N_INT_VALUE:
    case N_FLOAT_VALUE:
    case N_RANGE:
    case N_AGGREGATE:
    case N_PARENT:
    case N_CONSTR_DELTA:
    case N_CONSTR_DIGIT:
    case N_MULTI_SOL:
        return false;
    default:
        return true;
    }
}

// A null expression gives null, and a null expected type is replaced by the "any" type, so the
// code below can compare `expected` with `any` without another null test. The result may be the
// node itself, another node, an N_MULTI_SOL or null when nothing fits.
NODE* resolve_expr(NODE* expr, NODE* expected)
{
    if (expr == nullptr)
        return nullptr;
    if (expected == nullptr)
        expected = get_any_type();
    NODE* any = get_any_type();
    NODE* r;
    switch (expr->nature) {
    case N_LEXICAL:
    case N_ATTRIBUTE:
    case N_CHOICE:
    case N_STRING_VALUE:
        r = search_expr(expr, 1);
        // With no particular type expected all the readings found are kept; the choice is then
        // left to the enclosing construct, for instance resolve_pair.
        if (expected != any)
            r = get_param_compat(expected, r, 0, nullptr, nullptr);
        break;
    case N_INT_VALUE:
    case N_FLOAT_VALUE:
    case N_RANGE: {
        int note = 0;
        int aux = 0;
        NODE* disp = nullptr;
        r = get_param_compatx(expected, expr, &note, 0, &aux, &disp);
        break;
    }
    case N_AGGREGATE:
        r = resolve_aggregate(expr, expected);
        break;
    case N_PARENT:
        r = resolve_parent(expr, expected);
        break;
    case N_CONSTR_DELTA:
    case N_CONSTR_DIGIT: {
        // A part of a constraint is brought down to its single best reading when a type is
        // expected. Against the "any" type it may stay ambiguous.
        auto one = [&](NODE* e) {
            NODE* x = resolve_expr(e, expected);
            return expected == any ? x : get_best(expected, x);
        };
        if (expr->nature == N_CONSTR_DELTA && expr->V.v_constr.expr != nullptr) {
            NODE* x = one(expr->V.v_constr.expr);
            // A part that cannot be resolved keeps its old node, so the constraint never loses its
            // expression or range here.
            if (x != nullptr) {
                expr->V.v_constr.expr = x;
                x->parent = expr;
            }
        }
        if (expr->V.v_constr.range != nullptr) {
            NODE* x = one(expr->V.v_constr.range);
            if (x != nullptr) {
                expr->V.v_constr.range = x;
                x->parent = expr;
            }
        }
        r = expr;
        break;
    }
    default:
        // The node is already resolved. It is only counted by nature and handed back.
        cnt_nature[expr->nature][CNT_RESOLVE]++;
        r = expr;
        break;
    }
    // Needed for the kinds that reach this point unfiltered, above all an N_MULTI_SOL received as
    // input. The filter may leave several readings, one, or null.
    if (expected != any && is_multi(r))
        r = filtre_multi(expected, r);
    return r;
}

// ---------------------------------------------------------------- operators

static NODE* formal_type(NODE* formal)
{
    // Accepts null so that check_oper can ask for the type of the second formal of a unary
    // operator, which does not exist.
    return formal != nullptr ? formal_typex(formal) : nullptr;
}

// The interpretation of `op` by `candidate` once its operands are taken:
// `l` and `r` the operand values the formals f1 (f2) took.
NODE* oper_result(NODE* op, NODE* use_clause, NODE* candidate, NODE* f1, NODE* f2, NODE* left,
                  NODE* l, NODE* r, NODE* disp)
{
    // A fresh node is built and `op` stays untouched, because the same `op` is tried against other
    // candidates. The room allocated covers t_spgm_call, so only that variant of V may be written.
    NODE* result = alloc_node_room(sizeof(t_spgm_call), op->name, 0, op->fichier, 0, 0, 0, 0);
    result->nature = op->nature;
    result->begin = op->begin;
    result->end = op->end;
    result->fresh = 0;
    t_spgm_call& c = result->V.v_spgm_call;
    c.begin_name = op->V.v_spgm_call.begin_name;
    c.end_name = op->V.v_spgm_call.end_name;
    // An operator without a recorded name position uses its whole span as the position of its
    // name.
    if (pos_is_null(c.begin_name)) {
        c.begin_name = op->begin;
        c.end_name = op->end;
    }
    c.object = candidate;
    c.operator_call = 1;
    c.unresolved = 0;
    c.dispatch = disp;
    c.return_incomplet_type = candidate->V.v_spgm_spec.return_incomplet_type;
    // A set flag is checked again against the result type as it is now, since the type may have
    // been completed in the meantime; a clear flag is copied without a check.
    if (c.return_incomplet_type)
        c.return_incomplet_type = get_is_incomplet_type(formal_type(candidate)) ? 1 : 0;
    static IDENT* const right_id = symbol("RIGHT");
    static IDENT* const left_id = symbol("LEFT");
    // For a unary operator the only operand is stored under RIGHT but is matched with f1, the only
    // formal. get_best brings an operand that still has several readings down to one.
    NODE* ra = new_assoc(right_id, op, get_best(left != nullptr ? f2 : f1, r),
                         left != nullptr ? f2 : f1);
    NODE* list = ra;
    // Both chains, `next` and next_sorted_param, run LEFT then RIGHT. A + B gives LEFT(A) ->
    // RIGHT(B) and a node that begins at A; -A gives the single RIGHT(A) and a node that begins at
    // the operator.
    if (left != nullptr) {
        NODE* la = new_assoc(left_id, op, get_best(f1, l), f1);
        la->V.v_param_assoc.next_sorted_param = ra;
        la->next = ra;
        list = la;
        result->begin = la->begin;
    }
    result->end = ra->end;
    c.param_association = list;
    c.param_assoc_sorted = list;
    set_parent(result, list);
    set_note(result, max_note(left != nullptr ? operand_of(list) : nullptr, operand_of(ra)));
    // An operator made visible by a use clause records that clause as its prefix: the
    // N_USE_REFERENCE hangs from `selecteur` and leads back to the result through `champ`, like
    // the components of an ordinary selected name.
    if (use_clause != nullptr) {
        NODE* u = alloc_node(use_clause->name, 0, use_clause->fichier, 0, 0, 0, 0);
        u->nature = N_USE_REFERENCE;
        u->begin = use_clause->begin;
        u->end = use_clause->end;
        u->V.v_spgm_call.object = use_clause;
        u->V.v_spgm_call.champ = result;
        u->note = result->note;
        result->V.v_spgm_call.selecteur = u;
    }
    return result;
}

// Tries one candidate without changing `op`. The number of formals must be exactly two with a left
// operand and exactly one without; any other count rejects the candidate before an operand is
// resolved.
NODE* check_oper(NODE* op, NODE* use_clause, NODE* candidate, NODE* left, NODE* right)
{
    if (op == nullptr || candidate == nullptr || right == nullptr)
        return nullptr;
    // Everything pushed on the instance stack from here on is taken off by release_instance(depth)
    // at the end. A return added between the two would leave the stack unbalanced for the
    // candidates that follow.
    int depth = mark_instance();
    if (depth > 0)
        empile_instance(nullptr);
    check_if_instance(use_clause);
    NODE* f1 = get_param(candidate);
    NODE* f2 = f1 != nullptr ? f1->next : nullptr;
    NODE* t1 = formal_type(f1);
    NODE* t2 = formal_type(f2);
    if (tracing())
        trace("check_oper :%d:%d: candidat %s %s[%s:%d/%d]\n", pos_line(op->begin),
              pos_col(op->begin), name_or(t1, "???"), name_or(t2, "---"),
              candidate->fichier != nullptr ? "file" : "", pos_line(candidate->begin),
              pos_col(candidate->begin));
    NODE* l = nullptr;
    NODE* r = nullptr;
    NODE* disp = nullptr;
    bool ok = false;
    if (left != nullptr && f2 != nullptr && f2->next == nullptr) {
        int aux = 0;
        l = get_param_compat(t1, resolve_expr(left, t1), 1, &aux, &disp);
        // The right operand is resolved only when the left one fits, and it is asked for a
        // dispatching operand only when the left one has not already given it.
        if (l != nullptr)
            r = get_param_compat(t2, resolve_expr(right, t2), 1, &aux, disp ? nullptr : &disp);
        ok = l != nullptr && r != nullptr;
    } else if (left == nullptr && f1 != nullptr && f2 == nullptr) {
        int aux = 0;
        r = get_param_compat(t1, resolve_expr(right, t1), 1, &aux, &disp);
        ok = r != nullptr;
    }
    NODE* result = nullptr;
    if (ok) {
        result = oper_result(op, use_clause, candidate, f1, f2, left, l, r, disp);
        if (tracing())
            trace("check_oper :%d:%d: candidat %s %s accepte note:%d\n", pos_line(op->begin),
                  pos_col(op->begin), name_or(t1, "???"), name_or(t2, "---"), result->note);
    } else if (tracing()) {
        trace("check_oper :%d:%d: candidat %s %s rejete\n", pos_line(op->begin),
              pos_col(op->begin), name_or(t1, "???"), name_or(t2, "---"));
    }
    release_instance(depth);
    return result;
}

// Copy of a binary node (operator or range) with the given operands.
static NODE* with_operands(NODE* op, NODE* a, NODE* b, bool range)
{
    // The copy is cut from the list that `op` stands in, as copy_node also copies the `next` link.
    NODE* copy = copy_node(op);
    copy->next = nullptr;
    if (range) {
        copy->V.v_range.first = a;
        copy->V.v_range.last = b;
    } else {
        // The associations are copied as well: each pair of readings needs its own two values, and
        // writing them into the associations of `op` would change every copy made before. An
        // operand shared by several pairs ends up with the association made last as its parent.
        NODE* la = copy_node(op->V.v_spgm_call.param_association);
        NODE* ra = copy_node(op->V.v_spgm_call.param_association->next);
        la->next = ra;
        ra->next = nullptr;
        la->V.v_param_assoc.next_sorted_param = ra;
        la->V.v_param_assoc.param_value = a;
        ra->V.v_param_assoc.param_value = b;
        if (a != nullptr)
            a->parent = la;
        if (b != nullptr)
            b->parent = ra;
        copy->V.v_spgm_call.param_association = la;
        copy->V.v_spgm_call.param_assoc_sorted = la;
        set_parent(copy, la);
        return copy;
    }
    // The bounds of a range hang directly from the range node, while operands hang from their
    // associations; that is why the operator branch has returned already.
    set_parent(copy, a);
    set_parent(copy, b);
    return copy;
}

// Pairs of interpretations of two operands; shared by ranges and operators.
static NODE* resolve_pair(NODE* node, NODE* a, NODE* b, bool range, bool keep_when_none)
{
    // Three cases: both operands ambiguous, one ambiguous, or none. The type of one side filters
    // the readings of the other. If `a` can be Integer or Float and `b` has a reading that fits
    // Float only, one pair is left and the result is a plain node, not an N_MULTI_SOL. With no
    // pair left, keep_when_none decides between the node itself and null.
    STR_SOL acc = {};
    if (is_multi(a) && is_multi(b)) {
        for (LSTNODE* c = a->V.v_multi_sol.list; c != nullptr; c = c->next) {
            // A reading without a type, such as a procedure call, cannot filter the other side and
            // is passed over.
            NODE* ta = get_typex(c->node, 0, 0);
            if (ta == nullptr)
                continue;
            NODE* fit = filtre_multi(ta, b);
            if (fit == nullptr)
                continue;
            if (!is_multi(fit)) {
                conv_spgm_call(c->node);
                NODE* made = with_operands(node, c->node, fit, range);
                set_note(made, max_note(c->node, fit));
                add_sol(made, &acc, made->note);
                continue;
            }
            for (LSTNODE* d = fit->V.v_multi_sol.list; d != nullptr; d = d->next) {
                // Repeated for each partner of the same left reading, but only the first call has
                // work to do, as it takes the argument aggregate off.
                conv_spgm_call(c->node);
                NODE* made = with_operands(node, c->node, d->node, range);
                set_note(made, max_note(c->node, d->node));
                add_sol(made, &acc, made->note);
            }
        }
        if (acc.solution == nullptr && keep_when_none)
            return node;
        return acc.solution;
    }
    if (is_multi(a) || is_multi(b)) {
        NODE* amb = is_multi(a) ? a : b;
        NODE* other = is_multi(a) ? b : a;
        // The unambiguous side gives the type, and the ambiguous side keeps only the readings that
        // fit it.
        NODE* t = get_typex(other, 0, 0);
        NODE* fit = t != nullptr ? filtre_multi(t, amb) : nullptr;
        if (fit == nullptr)
            return keep_when_none ? node : nullptr;
        conv_spgm_call(other);
        if (!is_multi(fit)) {
            NODE* made;
            // A range left with one reading is updated in place, so the caller's own node changes.
            // An operator gets a copy and `op` keeps its ambiguous operands.
            if (range) {
                made = node;
                if (is_multi(a))
                    made->V.v_range.first = fit;
                else
                    made->V.v_range.last = fit;
                fit->parent = made;
            } else {
                made = with_operands(node, is_multi(a) ? fit : a, is_multi(a) ? b : fit, false);
            }
            set_note(made, max_note(fit, other));
            return made;
        }
        for (LSTNODE* d = fit->V.v_multi_sol.list; d != nullptr; d = d->next) {
            NODE* made = with_operands(node, is_multi(a) ? d->node : a, is_multi(a) ? b : d->node,
                                       range);
            set_note(made, max_note(d->node, other));
            add_sol(made, &acc, made->note);
        }
        return acc.solution;
    }
    // Nothing to choose: the node itself is returned, with its operands' calls converted and its
    // note set to the higher of the two.
    conv_spgm_call(a);
    conv_spgm_call(b);
    set_note(node, max_note(a, b));
    return node;
}

// Anything but a range, a subtype mark for instance, passes through. When no pair of bounds agrees
// the range comes back with its ambiguous bounds, so a non-null range never gives null.
NODE* resolve_range(NODE* range)
{
    if (range == nullptr || range->nature != N_RANGE)
        return range;
    return resolve_pair(range, range->V.v_range.first, range->V.v_range.last, true, true);
}

bool resolve_integer_range_of_bound(NODE* range, NODE* type, NODE** chosen)
{
    NODE* ui = get_universal_integer();
    NODE* high = range != nullptr ? range->V.v_range.last : nullptr;
    // The shortcut computes notes without running the filters, so it is taken only where they
    // would have no other effect: no instance open, no debugging or trace output expected, and a
    // literal bound whose type is the universal integer. In every other case the caller goes the
    // usual way.
    if (high == nullptr || !is_deferred_bound(range->V.v_range.first) || mark_instance() != 0 ||
        fe_parser_debug() || fe_trace_file != nullptr || !typex_at_rest() ||
        high->nature != N_INT_VALUE || get_any_integer_type() != ui || type == nullptr ||
        type->nature != N_TYPE || get_typex(high, 0, 0) != ui ||
        !universal_integer_matched_as_integer())
        return false;
    // As the filters' first check would.
    release_instance(0);
    // resolve_pair keeps the interpretations the high bound's universal
    // integer takes; the definition keeps those any integer type takes
    // (the same), then those of the type itself, passing the others over.
    const std::vector<BoundCandidate>& all = deferred_bound_candidates();
    const IncompatibleWith own(type);
    NODE* any = get_any_type();
    // The float types IncompatibleWith::Found compares with, once it has
    // read them.
    NODE* internal_float = nullptr;
    NODE* universal_float = nullptr;
    std::vector<std::pair<size_t, int>> chosen_ones;
    size_t taken = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        // Each candidate is judged by its result type alone; no node is built before all of them
        // have passed. Any doubt returns false while the deferred bound is still intact.
        NODE* t = plain_result_type(all[i].decl, 1);
        int fit = 0;
        const int matched = t == all[i].formal_type ? all[i].formal_nature : -1;
        if (t == nullptr || t->nature != N_TYPE || t->V.v_type.type_origin == 2)
            return false;
        // An integer type matched as one: universal_integer_fit's note.
        if (matched == integer && t->V.v_type.type_nature == integer && t != ui && t != any)
            fit = 6;
        else if (!universal_integer_fit(t, matched, &fit))
            return false;
        // The literal does not fit this candidate, so resolve_pair would not have paired them
        // either.
        if (fit < 0)
            continue;
        ++taken;
        if (t == type) {
            chosen_ones.emplace_back(i, fit);
            continue;
        }
        bool surely;
        // The first candidates go through Found, which compares them with the float types. Once
        // universal_float is known, the same comparison is made here without building a Found for
        // each candidate.
        if (universal_float != nullptr) {
            surely = own.target() != nullptr && t != own.target() &&
                     !(own.real() ? t == internal_float || t == universal_float : t == ui);
        } else {
            surely = own.surely(IncompatibleWith::Found(t));
            internal_float = get_internal_float();
            if (t != internal_float)
                universal_float = get_universal_float();
        }
        // This candidate might survive the filter on `type`, so the short way cannot tell the
        // final choice.
        if (!surely)
            return false;
    }
    // With fewer than two pairs resolve_pair would not build a set of copies but return or update
    // the range itself, so that case is left to it.
    if (taken < 2)
        return false;
    STR_SOL acc = {};
    for (const auto& one : chosen_ones) {
        NODE* x = deferred_bound_interpretation(all[one.first]);
        conv_spgm_call(x);
        set_note(x, one.second);
        conv_spgm_call(high);
        NODE* made = with_operands(range, x, high, true);
        // The type's own filter matches it directly.
        set_note(made, one.second > 0 ? one.second - 1 : 0);
        add_sol(made, &acc, made->note);
    }
    // Done on success only, since the usual way still needs the deferred bound after a false.
    // `chosen` receives null, together with a true result, when several candidates took the
    // literal but none has the type itself.
    forget_deferred_bound();
    *chosen = acc.solution;
    return true;
}

// The first match in list order wins, and it is the node of the list itself, not a copy. A single
// range or null passes through unchanged.
NODE* prefer_root_integer(NODE* ranges)
{
    if (!is_multi(ranges))
        return ranges;
    NODE* root = get_internal_integer();
    NODE* universal = get_universal_integer();
    for (LSTNODE* c = ranges->V.v_multi_sol.list; c != nullptr; c = c->next) {
        NODE* t = get_typex(c->node, 0, 0);
        if (t != nullptr && (t == root || t == universal))
            return c->node;
    }
    return ranges;
}

NODE* resolve_oper(NODE* op)
{
    if (op == nullptr)
        return nullptr;
    NODE* la = op->V.v_spgm_call.param_association;
    // An operator with one operand, or without associations, has no pair to match and is returned
    // as it is.
    if (la == nullptr || la->nature != N_PARAM_ASSOC || la->next == nullptr)
        return op;
    NODE* ra = la->next;
    NODE* a = operand_of(la);
    NODE* b = operand_of(ra);
    // The short-circuit forms take boolean operands on both sides, so each side is reduced by
    // itself, in place, instead of by pairs.
    if ((op->nature == N_AND_THEN || op->nature == N_OR_ELSE) && (is_multi(a) || is_multi(b))) {
        NODE* boolean = get_any_boolean();
        operand_of(la) = get_best(boolean, a);
        operand_of(ra) = get_best(boolean, b);
        set_note(op, max_note(operand_of(la), operand_of(ra)));
        return op;
    }
    // Null when no pair of operand types agrees.
    return resolve_pair(op, a, b, false, false);
}

// ---------------------------------------------------------------- numbers

void resolve_constant(NODE* number)
{
    if (number == nullptr)
        return;
    NODE* v = number->V.v_object.expression;
    // The integer reading is tried before the real one, so an ambiguous value that fits both gives
    // an integer number. When neither fits, the best reading overall is kept and its type is
    // looked at below.
    if (is_multi(v)) {
        NODE* ui = get_universal_integer();
        NODE* fit = filtre_multi(ui, v);
        if (fit != nullptr) {
            number->V.v_object.expression = is_multi(fit) ? get_best(ui, fit) : fit;
            number->V.v_object.object_type = ui;
            return;
        }
        NODE* ur = get_universal_float();
        fit = filtre_multi(ur, v);
        if (fit != nullptr) {
            number->V.v_object.expression = is_multi(fit) ? get_best(ur, fit) : fit;
            number->V.v_object.object_type = ur;
            return;
        }
        v = get_best(get_any_type(), v);
        number->V.v_object.expression = v;
    }
    // A number is universal whatever numeric type its value has
    // (N : constant := Some_Float_Constant;).
    NODE* t = get_typex(v, 0, 0);
    // A value without a type leaves the object_type of the number as it was.
    if (t == nullptr)
        return;
    switch (get_type_nature(t)) {
    case integer:
    case modular:
        t = get_universal_integer();
        break;
    case float_type:
    case fixed_type:
    case fixed_digit_type:
        t = get_universal_float();
        break;
    default:
        break;
    }
    number->V.v_object.object_type = t;
}

// ---------------------------------------------------------------- calls

NODE* filtre_spgm_call(NODE* multi)
{
    // A single interpretation is returned without checking that it is a procedure or an entry.
    if (!is_multi(multi))
        return multi;
    for (LSTNODE* c = multi->V.v_multi_sol.list; c != nullptr; c = c->next) {
        NODE* alt = c->node;
        NODE* d = alt->V.v_spgm_call.object;
        if (d != nullptr)
            cnt_nature[d->nature][CNT_SPGM_CALL]++;
        int depth = mark_instance();
        // An instance is judged by the profile of its model, read with the instance pushed so that
        // its formal types have their actuals.
        if (d != nullptr && d->nature == N_GEN_SPGM_INST) {
            empile_instance(d);
            d = get_object(d->V.v_gen_spgm_inst.model);
        }
        bool ok = false;
        if (d != nullptr) {
            switch (d->nature) {
            case N_SPGM_SPEC:
            case N_SPGM_SPEC_RENAMES:
            case N_GENERIC_SUBROUTINE_PARAM:
            case N_GEN_SPGM:
                // A function cannot be a statement, and a call without arguments is refused when
                // the procedure has parameters that must be given.
                ok = !d->V.v_spgm_spec.function &&
                     !(alt->V.v_spgm_call.param_association == nullptr &&
                       alt->V.v_spgm_call.param_assoc_sorted == nullptr &&
                       d->V.v_spgm_spec.min_param != 0);
                break;
            case N_ENTRY_DECLARATION:
                ok = true;
                break;
            default:
                break;
            }
        }
        // Released before the return, so that the accepted interpretation leaves the instance
        // stack as it was found.
        release_instance(depth);
        if (ok)
            return alt;
    }
    return nullptr;
}

// All the variants of a variant part are cleared, not only the current one, by recursion into
// their component lists. The guard bounds the walk along each single list.
void clear_record_current_value(NODE* components)
{
    int guard = 0;
    for (NODE* c = components; c != nullptr && guard < 1000000; c = c->next, ++guard) {
        switch (c->nature) {
        case N_OBJECT:
        case N_NAMED_NUMBER:
            c->V.v_object.current_value = nullptr;
            break;
        case N_DISCRIM_CASE:
            c->V.v_discrim_case.current_variant = nullptr;
            for (NODE* v = c->V.v_discrim_case.variant_list; v != nullptr; v = v->next)
                if (v->nature == N_VARIANT)
                    clear_record_current_value(v->V.v_variant.field_list);
            break;
        default:
            break;
        }
    }
}
