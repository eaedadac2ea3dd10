// Operators in expressions: the operator token becomes an operator node
// holding its operands, resolved like a call of the function whose
// designator is the operator's quoted symbol. Membership tests and
// short-circuit forms are not overloadable and are built directly.
#include "sement_oper.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "compat.h"
#include "derive.h"
#include "geninst.h"
#include "lookup.h"
#include "tokens.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "predef.h"
#include "resolexp.h"
#include "resolv.h"
#include "scope.h"
#include "sement.h"
#include "semutil.h"
#include "ficio.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

namespace {

struct OperRow {
    int token;
    t_nature kind;
    const char* designator;   // NULL: the node keeps its own name
};

const OperRow oper_rows[] = {
    {'&', N_CONCAT, "\"&\""},
    {'*', N_MULT, "\"*\""},
    {'+', N_PLUS, "\"+\""},
    {'-', N_MOINS, "\"-\""},
    {'/', N_DIV, "\"/\""},
    {'<', N_LT, "\"<\""},
    {'=', N_EQ, "\"=\""},
    {'>', N_GT, "\">\""},
    {TK_LE, N_LE, "\"<=\""},
    {TK_EXPON, N_EXPON, "\"**\""},
    {TK_NE, N_NE, "\"/=\""},
    {TK_GE, N_GE, "\">=\""},
    {TK_ABS, N_ABS, "\"ABS\""},
    {TK_AND, N_AND, "\"AND\""},
    {TK_MOD, N_MOD, "\"MOD\""},
    {TK_NOT, N_NOT, "\"NOT\""},
    {TK_OR, N_OR, "\"OR\""},
    {TK_REM, N_REM, "\"REM\""},
    {TK_XOR, N_XOR, "\"XOR\""},
    {TK_IN, N_IN, nullptr},
    {TK_AND_THEN, N_AND_THEN, nullptr},
    {TK_OR_ELSE, N_OR_ELSE, nullptr},
    {TK_NOT_IN, N_NOT_IN, nullptr},
};

// The symbol of a row's designator, looked up once.
IDENT* designator_of(const OperRow& row)
{
    static IDENT* ids[sizeof oper_rows / sizeof oper_rows[0]] = {};
    IDENT*& id = ids[&row - oper_rows];
    if (id == nullptr)
        id = symbol(row.designator);
    return id;
}

// Quoted designators back to operator kinds, for calls in prefix form.
struct S_OPER {
    t_nature kind;
    const char* text;
    IDENT* designator;
};

S_OPER table_op[] = {
    {N_OR, "\"OR\"", nullptr},     {N_AND, "\"AND\"", nullptr},   {N_XOR, "\"XOR\"", nullptr},
    {N_NOT, "\"NOT\"", nullptr},   {N_PLUS, "\"+\"", nullptr},    {N_MOINS, "\"-\"", nullptr},
    {N_MULT, "\"*\"", nullptr},    {N_DIV, "\"/\"", nullptr},     {N_CONCAT, "\"&\"", nullptr},
    {N_LT, "\"<\"", nullptr},      {N_LE, "\"<=\"", nullptr},     {N_NE, "\"/=\"", nullptr},
    {N_EQ, "\"=\"", nullptr},      {N_GE, "\">=\"", nullptr},     {N_GT, "\">\"", nullptr},
    {N_EXPON, "\"**\"", nullptr},  {N_MOD, "\"MOD\"", nullptr},   {N_REM, "\"REM\"", nullptr},
    {N_ABS, "\"ABS\"", nullptr},
};

bool built_directly(t_nature k)
{
    return k == N_IN || k == N_NOT_IN || k == N_AND_THEN || k == N_OR_ELSE;
}

POSITION operand_end(NODE* operand)
{
    NODE* last = operand;
    for (int guard = 0; last->next != nullptr && guard < 100000; ++guard)
        last = last->next;
    return last->end;
}

NODE* make_assoc(const char* formal, NODE* op, NODE* value)
{
    NODE* a = alloc_node_room(sizeof(t_param_assoc), symbol(formal), 0, op->fichier, 0, 0, 0, 0);
    a->nature = N_PARAM_ASSOC;
    a->fresh = 0;
    a->V.v_param_assoc.param_value = value;
    if (value != nullptr) {
        a->begin = value->begin;
        a->end = operand_end(value);
        value->parent = a;
    } else {
        a->begin = op->begin;
        a->end = op->end;
    }
    return a;
}

// Hangs the operands under "LEFT" / "RIGHT" associations (resolved against
// `expected`) and gives the operation their extent.
void hang_operands(NODE* op, NODE* left, NODE* right, NODE* expected)
{
    t_spgm_call& c = op->V.v_spgm_call;
    c.begin_name = op->begin;
    c.end_name = op->end;
    c.champ = c.object = c.selecteur = c.family_idx = c.dispatch = c.found_type = nullptr;
    // An operand that does not resolve stays as written, so the
    // expression keeps its shape.
    NODE* rv = resolve_expr(right, expected);
    NODE* r = make_assoc("RIGHT", op, rv != nullptr ? rv : right);
    NODE* list = r;
    if (left != nullptr) {
        NODE* lv = resolve_expr(left, expected);
        NODE* l = make_assoc("LEFT", op, lv != nullptr ? lv : left);
        l->next = r;
        l->V.v_param_assoc.next_sorted_param = r;
        list = l;
        op->begin = l->begin;
    }
    op->end = r->end;
    c.param_association = list;
    c.param_assoc_sorted = list;
    set_parent(op, list);
}

// ---------------------------------------------------------------- search

// How the candidates of an indexed run may be passed over (see walk_run):
// by their number of formals only, or also by the plain type of the first
// operand, or by that of the right operand after an integer literal, or by
// the plain types of every alternative of an ambiguous left operand.
enum class PassOver { unknown, none, arity, first_operand, literal_first, alternatives_first };

struct OperSearch {
    NODE* op;
    NODE* left;
    NODE* right;
    STR_SOL acc;
    int count;
    int depth;
    bool quick;           // candidates may be turned down by the quick test
    bool typed;           // operand_type is known
    NODE* operand_type;   // plain type of the operand tested first, or NULL
    PassOver pass_over;
    IncompatibleWith::Found found_first{nullptr};   // operand_type, once typed
    IncompatibleWith::Found passing{nullptr};   // the type candidates are passed over by
    std::vector<IncompatibleWith::Found> alternatives;   // or the types of the left operand's
    // The candidates taking the literal operand whose interpretations are
    // not built yet (see take_literal), or NULL.
    std::vector<BoundCandidate>* pending = nullptr;
    const LiteralFit* fits = nullptr;   // with pending
};

// The plain type of the operand tested first (the left one, or the only
// one), found once per search; NULL when it has none.
NODE* first_operand_type(OperSearch& s)
{
    if (!s.typed) {
        s.typed = true;
        NODE* operand = s.left != nullptr ? s.left : s.right;
        s.operand_type = operand != nullptr && kept_as_is(operand) ? plain_operand_type(operand)
                                                                  : nullptr;
        s.found_first = IncompatibleWith::Found(s.operand_type);
    }
    return s.operand_type;
}

// The formals of a subprogram specification: 0, 1, 2, or 3 for three or
// more.
unsigned char formal_count(NODE* d)
{
    NODE* f1 = d->V.v_spgm_spec.formal_parameters;
    NODE* f2 = f1 != nullptr ? (NODE*)f1->next : nullptr;
    return f1 == nullptr ? 0 : f2 == nullptr ? 1 : f2->next == nullptr ? 2 : 3;
}

// What the quick test reads of the first formal of one of STANDARD's
// operators: its declarations never change once loaded, so the reading of
// a formal whose type the type query reads at once is kept (with the type
// mark it came from).
struct KeptTurnDown {
    const NODE* formal = nullptr;
    const NODE* mark = nullptr;
    TurnDown test;
};

enum { KEPT_TURN_DOWNS_LOG = 11 };
KeptTurnDown kept_turn_downs[1 << KEPT_TURN_DOWNS_LOG];

const TurnDown* standard_turn_down(NODE* d, NODE* f1)
{
    if (d->decl_scope != standard_scope || standard_scope == nullptr || f1 == nullptr ||
        f1->nature != N_PARAM_SPEC || d->generic_level != 0)
        return nullptr;
    uint64_t h = (uint64_t)reinterpret_cast<uintptr_t>(f1);
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    KeptTurnDown& k = kept_turn_downs[(h ^ (h >> 33)) & ((1u << KEPT_TURN_DOWNS_LOG) - 1)];
    const NODE* mark = f1->V.v_param_spec.type;
    if (k.formal == f1 && k.mark == mark && typex_at_rest() && top_stack_instance == nullptr)
        return &k.test;
    NODE* t = plain_formal_typex(f1);
    if (t == nullptr)
        return nullptr;
    k.formal = f1;
    k.mark = mark;
    k.test = turn_down_of(t);
    return &k.test;
}

// A directly visible candidate that check_oper would turn down with no
// other effect, found without running it: it takes another number of
// operands (outside any generic and instance, as the run index passes such
// candidates over), or the operand tested first (the left one, or the only
// one) is a plain typed expression the candidate's first formal cannot
// take. The candidates accepted stay the same.
bool quick_reject(OperSearch& s, NODE* d)
{
    if (!s.quick || d->nature != N_SPGM_SPEC)
        return false;
    if (formal_count(d) != (s.left != nullptr ? 2 : 1))
        return d->generic_level == 0 && mark_instance() == 0;
    NODE* f1 = d->V.v_spgm_spec.formal_parameters;
    NODE* found = first_operand_type(s);
    if (found == nullptr)
        return false;
    if (const TurnDown* t = standard_turn_down(d, f1))
        return turns_down(*t, s.found_first);
    return surely_incompatible(get_typex(f1, 0, 0), found);
}

bool stampable(const NODE* d)
{
    return d->nature == N_SPGM_SPEC || d->nature == N_SPGM_SPEC_RENAMES ||
           d->nature == N_GENERIC_SUBROUTINE_PARAM;
}

// The deferred bound of constr_low_bound: its operator, its literal and the
// candidates taking it, in the order the search found them.
struct DeferredBound {
    NODE* op = nullptr;
    NODE* operand = nullptr;
    std::vector<BoundCandidate> candidates;
};
DeferredBound deferred_bound;

// The interpretations of `candidates` of `op operand`, built in their order
// as check_oper builds them, go to `acc`.
void add_bound_interpretations(NODE* op, NODE* operand,
                               const std::vector<BoundCandidate>& candidates, STR_SOL* acc)
{
    for (const BoundCandidate& c : candidates) {
        NODE* r = bound_interpretation(op, operand, c);
        add_sol(r, acc, r->note);
    }
}

// The interpretations of the pending candidates go to the search's
// solutions; the search goes on without pending candidates.
void build_pending(OperSearch& s)
{
    std::vector<BoundCandidate>* list = s.pending;
    s.pending = nullptr;
    add_bound_interpretations(s.op, s.right, *list, &s.acc);
    list->clear();
}

enum class Taken { yes, no, unknown };

// try_candidate's answer for a candidate decided without check_oper (one
// more taken, or turned down).
bool decided(OperSearch& s, Taken t)
{
    if (t != Taken::yes)
        return false;
    s.count++;
    return true;
}

// Whether check_oper takes the integer literal operand of a unary operator
// by a candidate whose one formal is of a plain type, found as check_oper
// finds it (the same queries, no instance pushed): its interpretation is
// not built. unknown: check_oper must run.
Taken take_literal(OperSearch& s, NODE* d, NODE* clause)
{
    if (clause != nullptr || d->nature != N_SPGM_SPEC || d->generic_level != 0 ||
        d->V.v_spgm_spec.return_incomplet_type || mark_instance() != 0)
        return Taken::unknown;
    NODE* f1 = get_param(d);
    if (f1 == nullptr || f1->next != nullptr)
        return Taken::unknown;
    NODE* t1 = formal_typex(f1);
    release_instance(0);
    int fit = 0;
    int nature = 0;
    if (!literal_fit(t1, &fit, &nature))
        return Taken::unknown;
    if (fit < 0)
        return Taken::no;
    s.pending->push_back(BoundCandidate{d, f1, fit, t1, nature});
    return Taken::yes;
}

// A directly visible candidate of a deferred bound that try_candidate and
// take_literal decide without running anything: a specification outside
// any generic, with no instance active, turned down by its search stamp or
// its number of formals (quick_reject), or whose one formal's type
// formal_typex reads at once (check_matched does nothing for it). unknown:
// check_candidate decides, nothing changed.
Taken literal_at_once(OperSearch& s, NODE* d)
{
    if (d->nature != N_SPGM_SPEC || d->generic_level != 0 || mark_instance() != 0)
        return Taken::unknown;
    if (d->V.v_spgm_spec.search_stamp == s.acc.stamp)
        return Taken::no;
    NODE* f1 = d->V.v_spgm_spec.formal_parameters;
    if (f1 == nullptr || f1->next != nullptr)
        return Taken::no;
    if (d->V.v_spgm_spec.return_incomplet_type)
        return Taken::unknown;
    NODE* t1 = plain_formal_typex(f1);
    if (t1 == nullptr)
        return Taken::unknown;
    release_instance(0);
    int fit = 0;
    int nature = 0;
    if (!(*s.fits)(t1, &fit, &nature))
        return Taken::unknown;
    if (fit < 0)
        return Taken::no;
    s.pending->push_back(BoundCandidate{d, f1, fit, t1, nature});
    return Taken::yes;
}

[[gnu::noinline]] bool check_candidate(OperSearch& s, NODE* d, SCOPE* where, NODE* clause)
{
    if (stampable(d) && search_stamp_of(d) == s.acc.stamp)
        return false;
    if (clause == nullptr && quick_reject(s, d))
        return false;
    MATCH m = {};
    m.scope = where;
    m.component = s.op;
    m.declaration = d;
    m.entity = d;
    m.kind = N_REFERENCE;
    check_matched(s.op, 1, &m, &m);
    if (s.pending != nullptr) {
        const Taken t = take_literal(s, d, clause);
        if (t != Taken::unknown)
            return decided(s, t);
        build_pending(s);
    }
    NODE* r = check_oper(s.op, clause, d, s.left, s.right);
    if (r == nullptr)
        return false;
    s.count++;
    add_sol(r, &s.acc, r->note);
    return true;
}

inline bool try_candidate(OperSearch& s, NODE* d, SCOPE* where, NODE* clause)
{
    if (s.pending != nullptr && clause == nullptr) {
        const Taken t = literal_at_once(s, d);
        if (t != Taken::unknown)
            return decided(s, t);
    }
    return check_candidate(s, d, where, clause);
}

// Continuation by the candidate's kind; false ends this scope's homographs.
bool go_on(OperSearch& s, NODE* d, bool accepted, bool may_stamp, bool stop_on_other)
{
    switch (d->nature) {
    case N_GEN_SPGM_INST:
    case N_CST_ENUM:
    case N_ENTRY_DECLARATION:
        return true;
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
        if (accepted && may_stamp)
            search_stamp(d, s.acc.stamp);
        return true;
    default:
        if (s.acc.solution != nullptr && stop_on_other)
            s.acc.stop_flag = 1;
        return false;
    }
}

// ---------------------------------------------------------------- run index
//
// The homographs of a designator in one scope tree (a run), with the plain
// numeric types their formals take, kept while decl_epoch stays the same;
// in STANDARD's tree, whose declarations never change once loaded, while
// that tree stays the same.
// An operator whose operands have plain types then passes over the
// candidates check_oper would turn down at an operand, without reading
// them: the walk stays linear in the run but each candidate passed over
// costs a comparison. Runs shorter than this are walked as they are.
enum { INDEXED_RUN_MIN = 16 };

struct RunItem {
    NODE* decl;
    CTX_SEARCH cursor;           // the walk's cursor at this homograph
    bool spec;                   // an N_SPGM_SPEC outside any generic
    unsigned char formals;       // its formals (3: three or more)
    IncompatibleWith first;      // the first formal's type (none: not keyed)
    IncompatibleWith second;     // the second formal's type
    TurnDown first_fixed;        // the first formal's fixed point type (none: not keyed)
    // The first formal's type when only that type fits it (see TurnDown), or
    // NULL.
    const NODE* first_own;
};

// The positions of a run that operators with the same pass-over rule and
// operand type try, and those they pass over that would still set the
// literal's note (see replay; tried ones among them are never read), in
// run order.
struct RunPlan {
    std::vector<unsigned> tried;
    std::vector<unsigned> replayable;
};

struct PlanKey {
    const NODE* type;
    int rule;                    // PassOver and the number of operands
    bool operator==(const PlanKey& o) const { return type == o.type && rule == o.rule; }
};

struct PlanKeyHash {
    size_t operator()(const PlanKey& k) const
    {
        return std::hash<const void*>()(k.type) * 31 + (size_t)k.rule;
    }
};

// The positions of a run as the first-operand rule reads them, for one
// number of operands: those any operand type other than a universal one
// tries, and those only an operand of the item's first formal type tries.
struct FirstOperandSplit {
    bool built = false;
    std::vector<unsigned> always;
    std::unordered_map<const NODE*, std::vector<unsigned>> own;
};

// The positions of a run as the literal-first rule reads them, for a right
// operand of a type other than the universal ones (see passed_over): those
// it tries whatever that type, those only a right operand of the item's
// second formal type tries, and every one of a first formal of an integer
// type and a keyed second formal: those passed over that replay may try,
// and the tried ones of that type, which replay never reads (it reads only
// between two positions tried in a row).
struct LiteralFirstSplit {
    bool built = false;
    std::vector<unsigned> always;
    std::unordered_map<const NODE*, std::vector<unsigned>> own;
    std::vector<unsigned> replayable;
};

// The plain types of an ambiguous left operand's alternatives, in order.
using AlternativeTypes = std::vector<const NODE*>;

struct AlternativeTypesHash {
    size_t operator()(const AlternativeTypes& k) const
    {
        size_t h = k.size();
        for (const NODE* t : k)
            h = h * 31 + std::hash<const void*>()(t);
        return h;
    }
};

enum { ALTERNATIVE_PLANS_MAX = 64 };

struct RunIndex {
    int walks = 0;               // walks of the run since the last change
    bool built = false;
    bool too_short = false;
    std::vector<RunItem> items;
    std::unordered_map<PlanKey, RunPlan, PlanKeyHash> plans;
    FirstOperandSplit split[2];  // by the number of operands, less one
    LiteralFirstSplit literal_split;
    // Plans of the ambiguous-left-operand rule, by the alternatives' types.
    std::unordered_map<AlternativeTypes, RunPlan, AlternativeTypesHash> alternative_plans;
    bool after_known = false;    // the homograph after the run, in the next tree
    NODE* after = nullptr;
    CTX_SEARCH after_cursor = {};
    unsigned long after_epoch = 0;   // the decl_epoch `after` was read at
};

struct RunKey {
    const SCOPE* scope;
    const IDENT* id;
    bool operator==(const RunKey& o) const { return scope == o.scope && id == o.id; }
};

struct RunKeyHash {
    size_t operator()(const RunKey& k) const
    {
        return (size_t)scope_name_hash(k.scope, k.id);
    }
};

std::unordered_map<RunKey, RunIndex, RunKeyHash> run_indexes;
// The runs of STANDARD's tree, read at standard_runs_epoch.
std::unordered_map<RunKey, RunIndex, RunKeyHash> standard_runs;
unsigned long standard_runs_epoch = 0;
// The first homograph of a designator seen from a scope of the chain (a
// tree lookup walks back over all the homographs of its run), read at
// `epoch`; kept by scope and designator in a table of direct slots.
struct FirstHomograph {
    const SCOPE* scope = nullptr;
    const IDENT* id = nullptr;
    unsigned long epoch = 0;
    NODE* decl = nullptr;
    CTX_SEARCH cursor = {};
};
enum { FIRST_HOMOGRAPHS_LOG = 10 };
FirstHomograph first_homographs[1 << FIRST_HOMOGRAPHS_LOG];
unsigned long run_indexes_epoch = 0;

// Operator searches walking with an index (a search may run inside another
// one's candidate check): the indexes are forgotten only when none is.
int indexed_walks = 0;

struct IndexedWalk {
    IndexedWalk() { ++indexed_walks; }
    ~IndexedWalk() { --indexed_walks; }
    IndexedWalk(const IndexedWalk&) = delete;
    IndexedWalk& operator=(const IndexedWalk&) = delete;
};

// False when what is kept is stale and cannot be forgotten yet.
bool fresh_indexes()
{
    if (run_indexes_epoch == decl_epoch)
        return true;
    if (indexed_walks > 0)
        return false;
    run_indexes.clear();
    run_indexes_epoch = decl_epoch;
    return true;
}

// The same for the runs of STANDARD's tree.
bool fresh_standard_runs()
{
    if (standard_scope->changed <= standard_runs_epoch)
        return true;
    if (indexed_walks > 0)
        return false;
    standard_runs.clear();
    standard_runs_epoch = decl_epoch;
    return true;
}

NODE* first_homograph(const OperSearch& s, SCOPE* sc, CTX_SEARCH* cur)
{
    if (!s.quick)
        return find_in_scope(sc, s.op, cur);
    const IDENT* id = s.op->name;
    FirstHomograph& f = first_homographs[scope_name_hash(sc, id) >> (64 - FIRST_HOMOGRAPHS_LOG)];
    if (f.scope == sc && f.id == id && f.epoch == decl_epoch) {
        *cur = f.cursor;
        return f.decl;
    }
    NODE* d = find_in_scope(sc, s.op, cur);
    f = FirstHomograph{sc, id, decl_epoch, d, *cur};
    return d;
}

// The homograph after an indexed run, from the cursor at its last one.
NODE* after_run(RunIndex& run, SCOPE* sc, CTX_SEARCH* cur)
{
    if (run.after_known && run.after_epoch == decl_epoch) {
        *cur = run.after_cursor;
        return run.after;
    }
    NODE* d = find_next_in_scope(sc, cur->entry->node, cur);
    run.after_known = true;
    run.after = d;
    run.after_cursor = *cur;
    run.after_epoch = decl_epoch;
    return d;
}

// The formal's type as the quick test reads it, for a formal outside any
// generic; a fixed point type's test goes to *fixed, a type only itself
// fits to *own.
IncompatibleWith formal_key(NODE* formal, TurnDown* fixed = nullptr, const NODE** own = nullptr)
{
    if (formal == nullptr)
        return IncompatibleWith();
    // Its numeric part is what IncompatibleWith(type) reads.
    const TurnDown t = turn_down_of(get_typex(formal, 0, 0));
    if (fixed != nullptr && t.fixed && t.target->generic_level == 0)
        *fixed = t;
    if (own != nullptr && t.own_only && t.target->generic_level == 0)
        *own = t.target;
    const IncompatibleWith& key = t.numeric;
    return key.target() != nullptr && key.target()->generic_level == 0 ? key : IncompatibleWith();
}

// Reads the run of `tree` that the cursor `at` starts.
void build_run(RunIndex& run, SCOPE* tree, NODE* first, const CTX_SEARCH& at)
{
    run.items.clear();
    run.split[0] = run.split[1] = FirstOperandSplit();
    run.literal_split = LiteralFirstSplit();
    CTX_SEARCH cur = at;
    for (NODE* d = first; d != nullptr && cur.scope == tree;
         d = find_next_in_scope(tree, d, &cur)) {
        RunItem item{d, cur, false, 0, IncompatibleWith(), IncompatibleWith(), TurnDown(),
                     nullptr};
        if (d->nature == N_SPGM_SPEC && d->generic_level == 0) {
            item.spec = true;
            NODE* f1 = d->V.v_spgm_spec.formal_parameters;
            item.formals = formal_count(d);
            item.first = formal_key(f1, &item.first_fixed, &item.first_own);
            if (item.formals == 2)
                item.second = formal_key(f1->next);
        }
        run.items.push_back(item);
    }
    run.built = true;
}

// How this search may pass candidates over: by the plain type of its first
// operand, or, for a binary operator whose left operand is an integer
// literal, by the plain type of its right operand, else by arity only.
PassOver pass_over_of(OperSearch& s)
{
    if (s.pass_over != PassOver::unknown)
        return s.pass_over;
    s.pass_over = PassOver::none;
    if (!s.quick)
        return s.pass_over;
    s.pass_over = PassOver::arity;
    if (first_operand_type(s) != nullptr) {
        s.pass_over = PassOver::first_operand;
        s.passing = IncompatibleWith::Found(s.operand_type);
    } else if (s.left != nullptr && s.left->nature == N_INT_VALUE &&
               get_typex(s.left, 0, 1) == get_universal_integer() && kept_as_is(s.right)) {
        NODE* right_type = plain_operand_type(s.right);
        if (right_type != nullptr) {
            s.pass_over = PassOver::literal_first;
            s.passing = IncompatibleWith::Found(right_type);
        }
    } else if (s.left != nullptr && s.left->nature == N_MULTI_SOL &&
               alternatives_plain_types(s.left, &s.alternatives)) {
        s.pass_over = PassOver::alternatives_first;
    }
    return s.pass_over;
}

// Whether check_oper surely turns the candidate down with no effect: it
// takes another number of operands, or an operand's plain type is one its
// formal cannot take (for an ambiguous left operand, filtre_multi passes
// over every alternative). With a literal first, the candidate still sets
// the literal's note when its first formal takes it (see replay).
bool passed_over(const OperSearch& s, const RunItem& item)
{
    if (!item.spec)
        return false;
    if (item.formals != (s.left != nullptr ? 2 : 1))
        return true;
    switch (s.pass_over) {
    case PassOver::first_operand:
        return item.first.surely(s.passing);
    case PassOver::literal_first:
        return item.first.target() != nullptr && item.second.surely(s.passing);
    case PassOver::alternatives_first:
        for (const IncompatibleWith::Found& f : s.alternatives)
            if (!item.first.surely(f) &&
                !(item.first_fixed.target != nullptr && turns_down(item.first_fixed, f)))
                return false;
        return true;
    default:
        return false;
    }
}

// Reads which positions of the run this search tries.
void fill_plan(const OperSearch& s, const RunIndex& run, RunPlan& plan)
{
    for (size_t i = 0; i < run.items.size(); ++i) {
        const RunItem& item = run.items[i];
        if (!passed_over(s, item))
            plan.tried.push_back((unsigned)i);
        else if (s.pass_over == PassOver::literal_first && item.formals == 2 &&
                 !item.first.real())
            plan.replayable.push_back((unsigned)i);
    }
}

// The plan of the first-operand rule for an operand type that is no
// universal one nor the string literals' type, from the run's split (see
// passed_over): the same positions as fill_plan reads, without reading
// every item, less those whose first formal only its own type fits, which
// the quick test would turn down for another operand type.
void split_plan(const OperSearch& s, RunIndex& run, RunPlan& plan)
{
    const unsigned char formals = s.left != nullptr ? 2 : 1;
    FirstOperandSplit& split = run.split[formals - 1];
    if (!split.built) {
        for (size_t i = 0; i < run.items.size(); ++i) {
            const RunItem& item = run.items[i];
            if (item.spec && item.formals != formals)
                continue;
            const NODE* key = item.first.target() != nullptr ? item.first.target() : item.first_own;
            if (!item.spec || key == nullptr)
                split.always.push_back((unsigned)i);
            else
                split.own[key].push_back((unsigned)i);
        }
        split.built = true;
    }
    auto own = split.own.find(s.passing.type);
    if (own == split.own.end()) {
        plan.tried = split.always;
        return;
    }
    plan.tried.resize(split.always.size() + own->second.size());
    std::merge(split.always.begin(), split.always.end(), own->second.begin(), own->second.end(),
               plan.tried.begin());
}

// The plan of the literal-first rule for a right operand type that is no
// universal one, from the run's split: the positions fill_plan reads, the
// replayable ones with those of that type besides, without reading every
// item.
void literal_split_plan(const OperSearch& s, RunIndex& run, RunPlan& plan)
{
    LiteralFirstSplit& split = run.literal_split;
    if (!split.built) {
        for (size_t i = 0; i < run.items.size(); ++i) {
            const RunItem& item = run.items[i];
            const unsigned p = (unsigned)i;
            if (!item.spec) {
                split.always.push_back(p);
                continue;
            }
            if (item.formals != 2)
                continue;
            const NODE* second = item.second.target();
            if (item.first.target() == nullptr || second == nullptr) {
                split.always.push_back(p);
                continue;
            }
            split.own[second].push_back(p);
            if (!item.first.real())
                split.replayable.push_back(p);
        }
        split.built = true;
    }
    auto own = split.own.find(s.passing.type);
    if (own == split.own.end()) {
        plan.tried = split.always;
    } else {
        plan.tried.resize(split.always.size() + own->second.size());
        std::merge(split.always.begin(), split.always.end(), own->second.begin(),
                   own->second.end(), plan.tried.begin());
    }
    plan.replayable = split.replayable;
}

// The plan of the run for this search's pass-over rule and operand type
// (or its left operand's alternatives' types), kept with the run; read into
// `scratch` once the run keeps many.
const RunPlan& plan_of(const OperSearch& s, RunIndex& run, RunPlan& scratch)
{
    if (s.pass_over == PassOver::alternatives_first) {
        // Read into one buffer: nothing below searches again while it is used.
        static AlternativeTypes key;
        key.clear();
        for (const IncompatibleWith::Found& f : s.alternatives)
            key.push_back(f.type);
        auto found = run.alternative_plans.find(key);
        if (found != run.alternative_plans.end())
            return found->second;
        if (run.alternative_plans.size() >= ALTERNATIVE_PLANS_MAX) {
            fill_plan(s, run, scratch);
            return scratch;
        }
        RunPlan& plan = run.alternative_plans[key];
        fill_plan(s, run, plan);
        return plan;
    }
    const PlanKey key{s.passing.type, (int)s.pass_over * 2 + (s.left != nullptr ? 1 : 0)};
    auto found = run.plans.find(key);
    if (found != run.plans.end())
        return found->second;
    RunPlan& plan = run.plans[key];
    const bool universal = s.passing.universal_integer || s.passing.universal_real;
    if (s.pass_over == PassOver::first_operand && s.passing.type != nullptr && !universal &&
        s.passing.type->nature == N_TYPE && s.passing.type != get_univ_array_of_char_type())
        split_plan(s, run, plan);
    else if (s.pass_over == PassOver::literal_first && s.passing.type != nullptr && !universal)
        literal_split_plan(s, run, plan);
    else
        fill_plan(s, run, plan);
    return plan;
}

// The literal's note is what the last candidate whose first formal took it
// set: a plain numeric formal sets a note of its own type whatever the note
// was before. That candidate, among those passed over after position
// `last_tried` and before `upto`, is tried now (candidates of another number
// of formals or of a float first formal leave the literal as it was).
long replay(OperSearch& s, const RunIndex& run, const RunPlan& plan, SCOPE* sc, long last_tried,
            long upto)
{
    if (s.pass_over != PassOver::literal_first)
        return -1;
    auto it = std::lower_bound(plan.replayable.begin(), plan.replayable.end(), (unsigned)upto);
    while (it != plan.replayable.begin()) {
        --it;
        const long j = (long)*it;
        if (j <= last_tried)
            break;
        const RunItem& item = run.items[(size_t)j];
        if (search_stamp_of(item.decl) == s.acc.stamp)
            continue;
        bool accepted = try_candidate(s, item.decl, sc, nullptr);
        go_on(s, item.decl, accepted, true, true);
        return j;
    }
    return -1;
}

// The plain walk on from the run's k-th homograph (already tried), as the
// walk goes once a candidate has changed the declarations.
bool walk_on(OperSearch& s, SCOPE* sc, const RunItem& from)
{
    CTX_SEARCH cur = from.cursor;
    for (NODE* d = find_next_in_scope(sc, from.decl, &cur); d != nullptr && !s.acc.stop_flag;
         d = find_next_in_scope(sc, d, &cur)) {
        bool accepted = try_candidate(s, d, sc, nullptr);
        if (!go_on(s, d, accepted, true, true))
            return false;
    }
    return true;
}

// The candidates of one indexed run of the homographs seen from `sc`; false
// when the scope's homographs end. *next: the cursor at the run's last
// homograph when the walk goes on after it, else empty (the walk went on
// through the scope's other trees itself). Outside any instance the
// candidates passed over are skipped through the run's plan; once a
// candidate's check leaves an instance pushed, every later one is tried.
bool walk_run(OperSearch& s, SCOPE* sc, RunIndex& run, CTX_SEARCH* next)
{
    next->scope = nullptr;
    next->entry = nullptr;
    const unsigned long epoch = decl_epoch;
    const size_t n = run.items.size();
    long last_tried = -1;
    if (mark_instance() == 0) {
        RunPlan scratch;
        const RunPlan& plan = plan_of(s, run, scratch);
        bool plain = true;
        for (size_t k = 0; k < plan.tried.size() && !s.acc.stop_flag; ++k) {
            const long p = (long)plan.tried[k];
            long j = replay(s, run, plan, sc, last_tried, p);
            if (j >= 0 && (decl_epoch != epoch || mark_instance() != 0))
                return walk_on(s, sc, run.items[(size_t)j]);
            last_tried = p;
            if (s.acc.stop_flag)
                return true;
            const RunItem& item = run.items[(size_t)p];
            bool accepted = try_candidate(s, item.decl, sc, nullptr);
            if (!go_on(s, item.decl, accepted, true, true))
                return false;
            if (decl_epoch != epoch)
                return walk_on(s, sc, item);
            if (mark_instance() != 0) {
                plain = false;
                break;
            }
        }
        if (plain) {
            if (s.acc.stop_flag)
                return true;
            long j = replay(s, run, plan, sc, last_tried, (long)n);
            if (j >= 0 && decl_epoch != epoch)
                return walk_on(s, sc, run.items[(size_t)j]);
            *next = run.items.back().cursor;
            return true;
        }
    }
    for (size_t i = (size_t)(last_tried + 1); i < n && !s.acc.stop_flag; ++i) {
        const RunItem& item = run.items[i];
        bool accepted = try_candidate(s, item.decl, sc, nullptr);
        if (!go_on(s, item.decl, accepted, true, true))
            return false;
        if (decl_epoch != epoch)
            return walk_on(s, sc, item);
    }
    if (s.acc.stop_flag)
        return true;
    *next = run.items.back().cursor;
    return true;
}

// The index of the run `cur` points at, when one is kept and worth using.
RunIndex* indexed_run(OperSearch& s, NODE* d, const CTX_SEARCH& cur)
{
    if (pass_over_of(s) == PassOver::none)
        return nullptr;
    const bool standard = cur.scope == standard_scope && standard_scope != nullptr;
    if (standard ? !fresh_standard_runs() : !fresh_indexes())
        return nullptr;
    RunIndex& run = (standard ? standard_runs : run_indexes)[RunKey{cur.scope, d->name}];
    if (run.built)
        return &run;
    // Outside STANDARD, a run is read once walked twice since the last change.
    if (run.too_short || (!standard && ++run.walks < 2))
        return nullptr;
    // Walked once already since the last change: worth an index when long.
    CTX_SEARCH probe = cur;
    int length = 1;
    for (NODE* n = d; length < INDEXED_RUN_MIN; ++length) {
        n = find_next_in_scope(cur.scope, n, &probe);
        if (n == nullptr || probe.scope != cur.scope)
            break;
    }
    if (length < INDEXED_RUN_MIN) {
        run.too_short = true;
        return nullptr;
    }
    const unsigned long epoch = decl_epoch;
    build_run(run, cur.scope, d, cur);
    if (standard && decl_epoch != epoch) {
        // Read while something changed: read again next time.
        run = RunIndex();
        return nullptr;
    }
    if ((!standard && run_indexes_epoch != decl_epoch) || run.items.empty())
        return nullptr;
    return &run;
}

// The homographs of the cursor's tree from d on while literal_at_once
// decides them, tried and stamped as the walk below tries and stamps them.
// Gives the first one it leaves undecided, else the walk's next homograph.
NODE* walk_literal_at_once(OperSearch& s, SCOPE* sc, NODE* d, CTX_SEARCH* cur)
{
    const SCOPE* tree = cur->scope;
    for (; d != nullptr && !s.acc.stop_flag && cur->scope == tree;
         d = find_next_in_scope(sc, d, cur)) {
        const Taken t = literal_at_once(s, d);
        if (t == Taken::unknown)
            return d;
        if (decided(s, t))
            search_stamp(d, s.acc.stamp);
    }
    return d;
}

void walk_declarations(OperSearch& s, SCOPE* start)
{
    SCOPE* prev = nullptr;
    for (SCOPE* sc = start; sc != nullptr && !s.acc.stop_flag; sc = sc->chain) {
        sc->back = prev;
        prev = sc;
        CTX_SEARCH cur;
        NODE* d = first_homograph(s, sc, &cur);
        while (d != nullptr && !s.acc.stop_flag) {
            SCOPE* tree = cur.scope;
            if (RunIndex* run = indexed_run(s, d, cur)) {
                IndexedWalk walking;
                CTX_SEARCH last;
                if (!walk_run(s, sc, *run, &last))
                    break;
                if (last.entry == nullptr)
                    break;
                cur = last;
                d = after_run(*run, sc, &cur);
                continue;
            }
            bool ended = false;
            if (s.pending != nullptr)
                d = walk_literal_at_once(s, sc, d, &cur);
            for (; d != nullptr && !s.acc.stop_flag && cur.scope == tree;
                 d = find_next_in_scope(sc, d, &cur)) {
                bool accepted = try_candidate(s, d, sc, nullptr);
                if (!go_on(s, d, accepted, true, true)) {
                    ended = true;
                    break;
                }
            }
            if (ended)
                break;
        }
    }
}

// Through a use clause of a package instance: the operators its types
// derived from a formal type inherit from the actual (the predefined ones
// of a numeric actual among them); the instance types hold them.
static void walk_instance_inherited(OperSearch& s, NODE* clause, SCOPE* p)
{
    NODE* inst = get_object(clause);
    if (s.acc.stop_flag || inst == nullptr || inst->nature != N_GEN_PKG_INST)
        return;
    int depth = mark_instance();
    empile_instance(inst);
    for (NODE* d : instance_inherited(inst, s.op, p))
        if (!s.acc.stop_flag)
            try_candidate(s, d, d->decl_scope, clause);
    release_instance(depth);
}

void walk_uses(OperSearch& s, SCOPE* start)
{
    for (SCOPE* k = start; k != nullptr && !s.acc.stop_flag; k = k->chain) {
        for (SCOPE* a = k; a != nullptr && !s.acc.stop_flag; a = a->assoc) {
            for (LSTNODE* u = a->uses; u != nullptr && !s.acc.stop_flag; u = u->next) {
                SCOPE* p = get_sub_scope(u->node);
                if (p == nullptr)
                    continue;
                int depth = mark_instance();
                check_if_instance(u->node);
                CTX_SEARCH cur;
                for (NODE* d = find_in_scope(p, s.op, &cur); d != nullptr && !s.acc.stop_flag;
                     d = find_next_in_scope(p, s.op, &cur)) {
                    int before = mark_instance();
                    bool accepted = try_candidate(s, d, p, u->node);
                    bool may_stamp = mark_instance() == before && d->generic_level == 0;
                    if (!go_on(s, d, accepted, may_stamp, true))
                        break;
                }
                walk_instance_inherited(s, u->node, p);
                release_instance(depth);
            }
        }
    }
}

void try_primitive_list(OperSearch& s, LSTNODE* list, NODE* mark)
{
    for (LSTNODE* c = list; c != nullptr; c = c->next) {
        NODE* d = c->node;
        if (d == nullptr || d->name != s.op->name)
            continue;
        if (try_candidate(s, d, d->decl_scope, mark) && stampable(d))
            search_stamp(d, s.acc.stamp);
    }
}

static bool listed(LSTNODE** list, NODE* d)
{
    for (LSTNODE* c = list != nullptr ? *list : nullptr; c != nullptr; c = c->next)
        if (c->node == d)
            return true;
    return false;
}

// The operations of `list` that neither `a` nor `b` holds.
static void try_partial_list(OperSearch& s, LSTNODE* list, LSTNODE** a, LSTNODE** b, NODE* mark)
{
    for (LSTNODE* c = list; c != nullptr; c = c->next) {
        NODE* d = c->node;
        if (d == nullptr || d->name != s.op->name || listed(a, d) || listed(b, d))
            continue;
        if (try_candidate(s, d, d->decl_scope, mark) && stampable(d))
            search_stamp(d, s.acc.stamp);
    }
}

void walk_use_types(OperSearch& s, SCOPE* start)
{
    for (SCOPE* k = start; k != nullptr && !s.acc.stop_flag; k = k->chain) {
        for (SCOPE* a = k; a != nullptr && !s.acc.stop_flag; a = a->assoc) {
            for (LSTNODE* t = a->use_types; t != nullptr && !s.acc.stop_flag; t = t->next) {
                int depth = mark_instance();
                NODE* entity = get_object(t->node);
                NODE* type = get_type(t->node, 0);
                if (type != nullptr) {
                    if (type->nature == N_INST_TYPE) {
                        push_inst_type(type);
                        try_primitive_list(s, type->V.v_inst_type.primitives, t->node);
                        type = type->V.v_inst_type.model;
                    }
                    LSTNODE** own = primitives_of(type);
                    if (own != nullptr)
                        try_primitive_list(s, *own, t->node);
                    LSTNODE** more = nullptr;
                    if (entity != nullptr && entity != type) {
                        more = primitives_of(entity);
                        if (more != nullptr)
                            try_primitive_list(s, *more, t->node);
                    }
                    // The operations declared with a private type before its
                    // full declaration stay on the partial view's own list.
                    NODE* partial = entity != nullptr && entity->nature == N_TYPEINC
                                        ? entity
                                        : type->nature == N_TYPE ? type->V.v_type.type_inc
                                                                 : nullptr;
                    if (partial != nullptr && partial->nature == N_TYPEINC)
                        try_partial_list(s, partial->V.v_type.primitives, own, more, t->node);
                }
                release_instance(depth);
            }
        }
    }
}

const char* owner_or(const SCOPE* s, const char* none)
{
    if (s == nullptr || s->owner == nullptr)
        return "(NULL)";
    return s->owner->name != nullptr ? name(s->owner->name) : none;
}

void trace_scopes(SCOPE* start)
{
    for (SCOPE* sc = start; sc != nullptr; sc = sc->chain) {
        const SCOPE* as = sc->assoc;
        trace("scope   : search scope in stack : %s(%s) -> %s(%s) \n", owner_or(sc, "(UNKNOW)"),
              sc->owner != nullptr ? node_kind_name(sc->owner) : "(---)",
              as == nullptr ? "---" : owner_or(as, "(UNKNOW)"),
              as == nullptr ? "" : (as->owner != nullptr ? node_kind_name(as->owner) : "(---)"));
    }
}

// An operand whose own resolution failed and was reported.
bool already_reported(NODE* operand)
{
    for (int guard = 0; operand != nullptr && guard < 10000; ++guard) {
        switch (operand->nature) {
        case N_PARENT:
            operand = operand->V.v_parent.expr;
            continue;
        case N_LEXICAL:
        case N_CHOICE:
        case N_STRING_VALUE:
            return operand->V.v_lexical.resolv_fail != 0;
        case N_UNRESOLVED_CALL:
            return operand->V.v_unresolved_call.resolv_fail != 0;
        default:
            return operand->nature >= N_OR_ELSE && operand->nature <= N_NOT_IN &&
                   operand->V.v_spgm_call.operator_call && operand->V.v_spgm_call.unresolved;
        }
    }
    return false;
}

// Once an operator has readings, nothing names the operator as written
// (each reading is a node of its own) nor an ambiguous operand's
// multi-solution node and its list (the readings link its alternatives):
// they go back to the node store and the list cells are used again.
// Outside generic units and instances only, and not under the debug switch
// (whose output lists every node given back).
void give_back_served(NODE* op, NODE* l, NODE* r)
{
    if (fe_parser_debug() || generic_level != 0 || mark_instance() != 0)
        return;
#ifdef VORMELINK_QUARANTINE
    quarantine_frees = true;
#endif
    if (op->fresh && node_unkept(op) && is_operator_call_kind(op->nature) &&
        op->V.v_spgm_call.param_association == nullptr)
        Xfree_node(&op);
    for (NODE* m : {l, r})
        if (m != nullptr && m->nature == N_MULTI_SOL && node_unkept(m)) {
            multi_given_back(m);
            sem_cells_given_back(m->V.v_multi_sol.list);
            Xfree_node(&m);
        }
#ifdef VORMELINK_QUARANTINE
    quarantine_frees = false;
#endif
}

}  // namespace

t_nature search_table_op(IDENT* designator)
{
    for (S_OPER& row : table_op) {
        if (row.designator == nullptr)
            row.designator = symbol(row.text);
        if (row.designator == designator)
            return row.kind;
    }
    return N_SPGM_CALL;
}

// defer: a unary operator's integer literal operand whose interpretations
// may stay unbuilt (constr_low_bound).
static NODE* search_oper_x(NODE* op, NODE* left, NODE* right, NODE* expected, bool defer)
{
    if (op == nullptr)
        return nullptr;
    OperSearch s;
    s.op = op;
    s.left = left;
    s.right = right;
    s.acc = STR_SOL{};
    s.acc.what = WHAT_EXPR;
    s.acc.stamp = begin_search();
    s.count = 0;
    s.depth = mark_instance();
    // Without traces, since the candidates turned down quickly leave none.
    s.quick = s.depth == 0 && right != nullptr && !fe_parser_debug() && fe_trace_file == nullptr;
    s.typed = false;
    s.operand_type = nullptr;
    s.pass_over = PassOver::unknown;
    if (defer && s.quick && left == nullptr && right->nature == N_INT_VALUE &&
        typex_at_rest() && get_typex(right, 0, 1) == get_universal_integer()) {
        deferred_bound.candidates.clear();
        s.pending = &deferred_bound.candidates;
    }
    // The predefined types read once; the any type exists (constr_oper_x).
    std::optional<LiteralFit> fits;
    if (s.pending != nullptr)
        s.fits = &fits.emplace();
    SCOPE* start = get_search_top_scope();
    PlainTypeMemo memo;
    walk_declarations(s, start);
    if (!s.acc.stop_flag)
        walk_uses(s, start);
    if (!s.acc.stop_flag)
        walk_use_types(s, start);
    // Two or more candidates took the literal: the literal's note is the
    // last one's, as check_oper leaves it.
    bool deferred = false;
    if (s.pending != nullptr) {
        if (s.pending->size() >= 2) {
            deferred = true;
            set_note(right, s.pending->back().fit);
            deferred_bound.op = op;
            deferred_bound.operand = right;
        } else {
            build_pending(s);
        }
    }
    const char* designator = op->name != nullptr ? name(op->name) : "";
    trace("scope   : search %s :  %d/%d  found %d solutions\n", designator, pos_line(op->begin),
          pos_col(op->begin), s.count);
    if (s.count == 0)
        trace_scopes(start);
    NODE* result = deferred ? op : s.acc.solution;
    if (result == nullptr) {
        // Reported once: when an operand is itself an operation or name
        // already reported, this failure follows from it.
        if (!already_reported(left) && !already_reported(right))
            FE_erreur_node(FE_Erreur, NOTFOUND, op, designator, (char*)nullptr);
        if (fe_parser_debug())
            for (SCOPE* sc = start; sc != nullptr; sc = sc->chain)
                trace("scope   : search scope in stack : %s \n", owner_or(sc, "(UNKNOW)"));
        hang_operands(op, left, right, expected);
        t_spgm_call& c = op->V.v_spgm_call;
        c.operator_call = 1;
        c.unresolved = 1;
        c.return_incomplet_type = 0;
        result = op;
    }
    release_instance(s.depth);
    end_search();
    return result;
}

NODE* search_oper(NODE* op, NODE* left, NODE* right, NODE* expected)
{
    return search_oper_x(op, left, right, expected, false);
}

static NODE* constr_oper_x(NODE* left, NODE* op, NODE* right, NODE* expected, bool defer)
{
    if (op == nullptr)
        return nullptr;
    if (op->nature == N_LEXICAL) {
        int token = op->V.v_lexical.token;
        const OperRow* row = nullptr;
        for (const OperRow& r : oper_rows)
            if (r.token == token) {
                row = &r;
                break;
            }
        if (row == nullptr) {
            FE_erreur_node(FE_Trace, NOTHANDLED, op, op->name != nullptr ? name(op->name) : "?",
                           "sement", "constr_oper", (char*)nullptr);
            op->nature = N_SPGM_CALL;
        } else {
            op->nature = row->kind;
            if (row->designator != nullptr)
                op->name = designator_of(*row);
        }
        op->V.v_spgm_call = t_spgm_call{};
    } else if (!is_operator_form_kind(op->nature) && op->nature != N_SPGM_CALL) {
        FE_erreur_node(FE_Trace, NOTHANDLED, op, node_kind_name(op), "sement", "constr_oper",
                       (char*)nullptr);
        return op;
    }
    if (built_directly(op->nature)) {
        hang_operands(op, left, right, expected);
        t_spgm_call& c = op->V.v_spgm_call;
        c.operator_call = 1;
        c.unresolved = 0;
        c.return_incomplet_type = 0;
        NODE* r = left != nullptr ? resolve_oper(op) : nullptr;
        return r != nullptr ? r : op;
    }
    NODE* any = get_any_type();
    NODE* l = left != nullptr ? resolve_expr(left, any) : nullptr;
    NODE* r = resolve_expr(right, any);
    if (left != nullptr && l == nullptr)
        l = left;
    if (r == nullptr)
        r = right;
    NODE* result = search_oper_x(op, l, r, expected, defer);
    if (result != op)
        give_back_served(op, l, r);
    return result;
}

NODE* constr_oper(NODE* left, NODE* op, NODE* right, NODE* expected)
{
    return constr_oper_x(left, op, right, expected, false);
}

void drop_deferred_bound()
{
    deferred_bound.op = nullptr;
    deferred_bound.operand = nullptr;
    deferred_bound.candidates.clear();
}

NODE* constr_low_bound(NODE* op, NODE* operand)
{
    drop_deferred_bound();
    return constr_oper_x(nullptr, op, operand, get_any_type(), true);
}

bool is_deferred_bound(const NODE* bound)
{
    return bound != nullptr && bound == deferred_bound.op && !deferred_bound.candidates.empty();
}

const std::vector<BoundCandidate>& deferred_bound_candidates()
{
    return deferred_bound.candidates;
}

NODE* bound_interpretation(NODE* op, NODE* operand, const BoundCandidate& c)
{
    set_note(operand, c.fit);
    return oper_result(op, nullptr, c.decl, c.formal, nullptr, nullptr, nullptr, operand, nullptr);
}

NODE* deferred_bound_interpretation(const BoundCandidate& c)
{
    return bound_interpretation(deferred_bound.op, deferred_bound.operand, c);
}

void forget_deferred_bound()
{
    if (!deferred_bound.candidates.empty())
        set_note(deferred_bound.operand, deferred_bound.candidates.back().fit);
    deferred_bound.op = nullptr;
    deferred_bound.operand = nullptr;
    deferred_bound.candidates.clear();
}

NODE* bound_interpretations(NODE* bound)
{
    if (!is_deferred_bound(bound))
        return bound;
    STR_SOL acc = {};
    add_bound_interpretations(deferred_bound.op, deferred_bound.operand, deferred_bound.candidates,
                              &acc);
    forget_deferred_bound();
    return acc.solution;
}
