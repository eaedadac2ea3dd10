// Name lookup along the scope chain, through use and use type clauses.
#include "lookup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#include "compat.h"
#include "ficio.h"
#include "geninst.h"
#include "noeud_sem.h"
#include "resolexp.h"
#include "resolv.h"
#include "scope.h"
#include "sement.h"
#include "semutil.h"
#include "signature.h"
#include "typeq.h"
#include "systm.h"
#include "tbsymb.h"
#include "tokens.h"

// Resolves a name to its declarations by walking the scope regions outward from the current one. A
// search fills one Search record and passes it through the direct declarations, then the use
// clauses, then the use type clauses; each walk hands its candidates to affine_uniq together with
// a shared accumulator and gives way once stop_flag is set. Candidates already accepted carry the
// search's stamp, so a later path does not try them twice. For calls, the homographs of a region
// may be kept between searches, valid while decl_epoch does not move. Small entry points choose
// the mode and the kind wanted, and simpler probes read one region without the walks.
static const char* owner_text(const SCOPE* s)
{
    return scope_owner_name(s);
}

// ---------------------------------------------------------------- names

char* search_print_name(NODE* nm, char* buf, int size)
{
    // With no room even for the terminator, buf comes back untouched; otherwise the result is
    // terminated from the next line on, even when the name is empty.
    if (buf == nullptr || size <= 0)
        return buf;
    buf[0] = '\0';
    int len = 0;
    bool first = true;
    for (NODE* c = nm; c != nullptr && c->name != nullptr; c = nodesuiv(c)) {
        // Printing has a side effect: the fresh mark of each link visited is cleared. The loop
        // leaves once the buffer is full, so links beyond that point keep theirs.
        c->fresh = 0;
        const char* sep = "";
        if (!first) {
            if (c->nature == N_LEXICAL || c->nature == N_STRING_VALUE)
                sep = ".";
            else if (c->nature == N_ATTRIBUTE)
                sep = "'";
        }
        first = false;
        // Both copies stop at size - 1 to keep a place for the terminator. With size 4, AB
        // followed by CD gives "AB.": two letters, the separator at index 2, and no room left for
        // CD.
        for (const char* p = sep; *p != '\0' && len < size - 1; p++)
            buf[len++] = *p;
        for (const char* p = name(c->name); *p != '\0' && len < size - 1; p++)
            buf[len++] = *p;
        buf[len] = '\0';
        if (len >= size - 1)
            break;
    }
    return buf;
}

// Kinds whose homographs can stand side by side, so that finding one does not end the search.
// try_primitives sets the stop flag on a solution of any other kind; continue_after has its own
// switch over the same kinds and has to agree with this one.
static bool is_overloadable_kind(const NODE* d)
{
    switch (d->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
    case N_CST_ENUM:
    case N_GEN_SPGM_INST:
    case N_ENTRY_DECLARATION:
        return true;
    default:
        return false;
    }
}

// The nature is tested before the token because the token field belongs to the lexical variant of
// the node. A node of another nature, N_CHOICE included, goes through the ordinary walks.
static bool is_char_literal(const NODE* n)
{
    return n->nature == N_LEXICAL && n->V.v_lexical.token == TK_CHAR_LITERAL;
}

// Starts a match from a clean record with the declaration as its own entity. Callers that chain
// two matches set prev and next after this call, since the reset would wipe links made earlier.
static void init_match(MATCH* m, SCOPE* s, NODE* component, NODE* decl)
{
    *m = MATCH();
    m->scope = s;
    m->component = component;
    m->declaration = decl;
    m->entity = decl;
    m->kind = N_REFERENCE;
}

// For an instance type this is the list held by the instance type itself, not its model's;
// walk_use_types reads the two in turn. A null result is an empty list and can be passed to
// try_primitives as it is.
static LSTNODE* primitives_of(NODE* t)
{
    if (t == nullptr)
        return nullptr;
    switch (t->nature) {
    case N_TYPE:
    case N_TYPEINC:
    case N_GENERIC_TYPE:
        return t->V.v_type.primitives;
    case N_INST_TYPE:
        return t->V.v_inst_type.primitives;
    case N_TYPE_TASK_SPEC:
        return t->V.v_type_task_spec.primitives;
    case N_TYPE_PROTECTED_SPEC:
        return t->V.v_type_protected_spec.primitives;
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------- walks

struct Search {
    NODE* name;
    // Null when the context imposes no type; a bare name is then not looked for through use type
    // clauses.
    NODE* expected;
    t_ref_mode mode;
    // Shared by all the walks of one search: the solution so far, and the stop flag that the loops
    // test before going on.
    STR_SOL acc;
    // The number begin_search gave to this search. A declaration bearing it was already accepted
    // and is not matched again when another path reaches it.
    int stamp;
    int depth;          // instance-stack depth at the start
    // The innermost region, read once at the start, so the three walks set out from the same
    // place.
    SCOPE* start;
    bool quick = false;          // candidates may be passed over (see Homographs)
    bool actual_read = false;    // first_actual is known
    IncompatibleWith::Found first_actual{nullptr};   // the first actual's plain type
};

// ---------------------------------------------------------------- call runs
//
// The homographs a walk meets from one region (find_in_scope, then
// find_next_in_scope on through the associated trees), kept while
// decl_epoch stays once the walk has been made twice. A call whose first
// actual has a plain type then passes over the subprograms whose first
// formal surely refuses it, without reading them: check_call turns such a
// candidate down at that actual, and its reading without arguments at that
// formal, which has no default; both leave only the formals' values
// cleared and the instance rank released.
namespace {

// A run of fewer than 8 homographs is not worth keeping and is emptied after being built. Each
// kept run remembers the masks of 4 found types.
enum { CALL_RUN_MIN = 8, CALL_MASKS = 4 };

struct CallCandidate {
    NODE* decl;
    // A half-open range: if the first candidate has two formals and the second three, they hold 0
    // to 2 and 2 to 5. Equal bounds mean that no formals were recorded.
    unsigned from;           // its formals in CallRun::formals
    unsigned to;
};

// The candidates a found type passes over, one bit each (the first 64).
struct PassMask {
    // Null in a cell not filled yet. kept_run refuses a null first actual type before pass_mask is
    // reached, so an empty cell cannot match by accident.
    const NODE* found = nullptr;
    uint64_t over = 0;
};

// items, tests and cursors run in parallel: one index means the same homograph in all three, so
// they are filled and emptied together. formals is one array shared by the candidates, each owning
// the slice given by its bounds.
struct CallRun {
    int walks = 0;
    bool built = false;
    std::vector<CallCandidate> items;   // empty when too short to be kept
    std::vector<NODE*> formals;
    std::vector<TurnDown> tests;        // each first formal's (no target: never)
    std::vector<CTX_SEARCH> cursors;    // the walk's cursor at each homograph
    PassMask masks[CALL_MASKS];
    unsigned next_mask = 0;
};

// The runs by region and name: open addressing over an array of slots,
// at most half full; a slot of another epoch is free (a new one: none).
struct RunSlot {
    const SCOPE* scope;
    const IDENT* id;
    unsigned long epoch;
    unsigned run;            // index in call_runs
};

// A deque because Homographs keeps a pointer to its run while a nested search may append another
// one; appending to a deque leaves references to the existing elements valid, which a growing
// vector would not.
std::deque<CallRun> call_runs;
// The size is a power of two (256, then doubled), which lets a mask of size - 1 stand for the
// modulo.
std::vector<RunSlot> run_slots;
unsigned long call_runs_epoch = 0;
// Walks reading a kept run (a search may run inside a candidate's check):
// the runs are forgotten only when none is.
int call_run_readers = 0;

// Takes the hash bits from 32 upward and cuts them to the table: with 256 slots the mask is 255
// and the result lies in 0 to 255. The mask must be the size of a power-of-two table less one.
size_t run_slot_of(const SCOPE* sc, const IDENT* id, size_t mask)
{
    return (size_t)(scope_name_hash(sc, id) >> 32) & mask;
}

// Finds the run of a region and name, or appends an empty one. It works in call_runs_epoch, so
// fresh_call_runs must have succeeded first, as kept_run ensures; otherwise runs of older
// declarations would be handed out.
CallRun& call_run(const SCOPE* sc, const IDENT* id)
{
    const unsigned long now = call_runs_epoch;
    // Growing here keeps the table at most half full, so the probing below is sure to meet a free
    // slot and end. With 256 slots, 127 runs fit (2 * 128 = 256), while 128 runs ask for 258 and
    // double the table to 512.
    if (run_slots.size() < 2 * (call_runs.size() + 1)) {
        std::vector<RunSlot> grown(run_slots.empty() ? 256 : 2 * run_slots.size(),
                                   RunSlot{nullptr, nullptr, ~0ul, 0});
        for (const RunSlot& o : run_slots)
            if (o.epoch == now) {
                // A slot's place depends on the table size, so live slots are placed afresh. They
                // hold an index into call_runs rather than a pointer, and that index is
                // unaffected.
                size_t i = run_slot_of(o.scope, o.id, grown.size() - 1);
                while (grown[i].epoch == now)
                    i = (i + 1) & (grown.size() - 1);
                grown[i] = o;
            }
        run_slots.swap(grown);
    }
    size_t mask = run_slots.size() - 1;
    for (size_t i = run_slot_of(sc, id, mask);; i = (i + 1) & mask) {
        RunSlot& slot = run_slots[i];
        // Slots are not freed one by one within an epoch, so the first free slot on the probe path
        // proves that the pair is absent, and it is also where the pair belongs.
        if (slot.epoch != now) {
            call_runs.emplace_back();
            slot = RunSlot{sc, id, now, (unsigned)call_runs.size() - 1};
            return call_runs.back();
        }
        if (slot.scope == sc && slot.id == id)
            return call_runs[slot.run];
    }
}

// Brings the kept runs to the current declaration epoch. False means that the declarations have
// changed while an outer walk still reads a run; the caller then walks the trees instead, and the
// outer walk's run stays in place.
bool fresh_call_runs()
{
    if (call_runs_epoch == decl_epoch)
        return true;
    if (call_run_readers > 0)
        return false;
    // The slots of the earlier epoch are free; a large table is given back.
    if (!call_runs.empty()) {
        call_runs.clear();
        if (run_slots.size() > 4096)
            std::vector<RunSlot>().swap(run_slots);
    }
    call_runs_epoch = decl_epoch;
    return true;
}

// No instance on the stack, none bound last: a query bracketed by
// mark_instance and release_instance then leaves the rank as it was.
bool instances_at_rest()
{
    return top_stack_instance == nullptr && mark_instance() == 0 && curr_inst == 0;
}

// The plain type of the first actual of the call `name` is the prefix of,
// when it is positional and resolve_expr gives it back as it is.
NODE* first_actual_type(NODE* name)
{
    NODE* args = nodesuiv(name);
    if (args == nullptr || args->nature != N_AGGREGATE)
        return nullptr;
    NODE* a = args->V.v_aggregate.assoc_list;
    // Only a positional first actual will do: a named one, as in F (X => 1), may belong to another
    // formal than the first, and the tests kept in a run concern the first formal.
    if (a == nullptr || (a->nature == N_ASSOC && a->V.v_assoc.choice_list != nullptr))
        return nullptr;
    NODE* v = a->nature == N_ASSOC ? a->V.v_assoc.expression : a;
    if (v == nullptr || !kept_as_is(v))
        return nullptr;
    // kept_run has checked that the instances are at rest, so this bracket drops whatever typing
    // the actual pushed and leaves both the stack and the rank as they were.
    int depth = mark_instance();
    NODE* t = plain_operand_type(v);
    release_instance(depth);
    return t;
}

// What check_call reads of a candidate's formals, for a specification
// outside any generic and private part whose first formal has no default.
TurnDown read_candidate(CallRun& run, CallCandidate& c)
{
    NODE* d = c.decl;
    // The range is empty before any early return, so a candidate that is not analysed has valid
    // bounds. It also gets a test without target, which means it is never passed over.
    c.from = c.to = (unsigned)run.formals.size();
    if (d->nature != N_SPGM_SPEC || d->generic_level != 0 || d->in_private)
        return TurnDown();
    NODE* f1 = get_param(d);
    if (f1 == nullptr || f1->nature != N_PARAM_SPEC || f1->V.v_param_spec.default_value != nullptr)
        return TurnDown();
    size_t n = 0;
    // Other natures in the chain are left out because clear_formals writes through the
    // N_PARAM_SPEC variant of each node recorded here. The count bounds the walk over the chain.
    for (NODE* f = f1; f != nullptr && n < 100000; f = f->next, ++n)
        if (f->nature == N_PARAM_SPEC)
            run.formals.push_back(f);
    c.to = (unsigned)run.formals.size();
    int depth = mark_instance();
    TurnDown t = turn_down_of(get_typex(f1, 0, 0));
    release_instance(depth);
    // A target with a nonzero generic_level is exchanged for an empty test: what it stands for can
    // depend on the active instance, while a kept run is used with none active. Such a candidate
    // is checked in full.
    return t.target != nullptr && t.target->generic_level == 0 ? t : TurnDown();
}

void build_call_run(CallRun& run, SCOPE* p, NODE* name)
{
    // Set even if the run turns out too short, so that the region is not collected again in this
    // epoch; kept_run recognises the case by the empty items.
    run.built = true;
    CTX_SEARCH cur;
    for (NODE* d = find_in_scope(p, name, &cur); d != nullptr;
         d = find_next_in_scope(p, name, &cur)) {
        CallCandidate c{d, 0, 0};
        run.tests.push_back(read_candidate(run, c));
        run.items.push_back(c);
        // A copy of the cursor as it stands on this homograph, from which Homographs::next can go
        // on through the trees if declarations change in the middle of a walk.
        run.cursors.push_back(cur);
    }
    if (run.items.size() < CALL_RUN_MIN) {
        run.items.clear();
        run.formals.clear();
        run.tests.clear();
        run.cursors.clear();
    }
}

// The candidates of the run the found type passes over (no instance active).
uint64_t pass_mask(CallRun& run, const IncompatibleWith::Found& found)
{
    for (const PassMask& m : run.masks)
        if (m.found == found.type)
            return m.over;
    // Cells are reused in turn: the fifth distinct type is given index 4 % 4 = 0 and replaces the
    // first one.
    PassMask& m = run.masks[run.next_mask++ % CALL_MASKS];
    m.found = found.type;
    m.over = 0;
    // Bit i stands for homograph i, so refusals at 0 and 3 give 1 + 8 = 9. Homographs from the
    // 65th on have no bit and are always checked in full.
    for (size_t i = 0; i < run.items.size() && i < 64; ++i)
        if (run.tests[i].target != nullptr && turns_down(run.tests[i], found))
            m.over |= (uint64_t)1 << i;
    return m.over;
}

// The homographs of the searched name from one region, in the order
// find_in_scope and find_next_in_scope give them, from a kept run when
// there is one and while no declaration changes.
class Homographs {
public:
    Homographs(Search& s, SCOPE* p) : s_(s), p_(p) {}
    // The walks leave their loops by break as well as by reaching the end; the destructor gives
    // the reader count back in either case. A count left too high would keep fresh_call_runs from
    // ever forgetting old runs.
    ~Homographs() { leave(); }
    // A copy would share run_ and lower the reader count a second time on destruction.
    Homographs(const Homographs&) = delete;
    Homographs& operator=(const Homographs&) = delete;

    NODE* first()
    {
        if (CallRun* run = kept_run()) {
            run_ = run;
            // Counted as a reader before the run is used, so a nested search that finds a newer
            // epoch cannot clear call_runs while run_ points into it.
            ++call_run_readers;
            at_ = 0;
            over_ = pass_mask(*run, s_.first_actual);
            return run->items[0].decl;
        }
        if (absent_) {
            // What find_in_scope gives for a name no tree declares.
            cur_ = CTX_SEARCH{nullptr, nullptr};
            return nullptr;
        }
        return find_in_scope(p_, s_.name, &cur_);
    }

    NODE* next()
    {
        if (run_ != nullptr) {
            if (call_runs_epoch == decl_epoch) {
                if (++at_ < run_->items.size())
                    return run_->items[at_].decl;
                leave();
                return nullptr;
            }
            // Declarations changed meanwhile: on through the trees.
            cur_ = run_->cursors[at_];
            // The cursor has to be copied before this call, which drops run_. From here on the
            // object reads the trees and passed_over answers false.
            leave();
        }
        return find_next_in_scope(p_, s_.name, &cur_);
    }

    // Whether the call surely turns the current homograph down (no
    // instance active).
    bool passed_over() const
    {
        // The mask was computed with no instance active. If the walk has pushed one since, formals
        // may be bound to actuals and the refusal is no longer certain, hence the test of the
        // stack.
        return run_ != nullptr && at_ < 64 && (over_ >> at_ & 1) != 0 &&
               top_stack_instance == nullptr;
    }

    // What check_call leaves of the candidate passed over.
    void clear_formals() const
    {
        // Reads run_ without testing it, so it may be called only while the current homograph
        // comes from a run, as it does after passed_over has answered true.
        const CallCandidate& c = run_->items[at_];
        for (unsigned i = c.from; i < c.to; ++i)
            run_->formals[i]->V.v_param_spec.current_value = nullptr;
    }

private:
    CallRun* kept_run()
    {
        // Cheapest tests first. Reading the actual's type ends with a release that resets the
        // rank, so the instances must be at rest before it, not just before the run is used.
        if (!s_.quick || s_.name->name == nullptr || !instances_at_rest())
            return nullptr;
        // The first actual is the same for all the regions of a search, so it is typed once; a
        // failure is remembered too, as a null type.
        if (!s_.actual_read) {
            s_.actual_read = true;
            s_.first_actual = IncompatibleWith::Found(first_actual_type(s_.name));
        }
        // Without a plain type no candidate could be passed over, and the run would serve no
        // purpose.
        if (s_.first_actual.type == nullptr || !fresh_call_runs())
            return nullptr;
        // A region without the name keeps no run: its tree answers at once.
        if (!scope_declares(p_, s_.name->name)) {
            absent_ = true;
            return nullptr;
        }
        CallRun& run = call_run(p_, s_.name->name);
        // The first walk over a region and name only counts and goes through the trees; the second
        // builds the run and already uses it. Names looked up once per epoch thus cost no
        // collection.
        if (!run.built && ++run.walks >= 2)
            build_call_run(run, p_, s_.name);
        return run.built && !run.items.empty() ? &run : nullptr;
    }

    // Harmless when repeated: next may already have left the run when the destructor comes, and
    // the count must go down once only.
    void leave()
    {
        if (run_ != nullptr) {
            run_ = nullptr;
            --call_run_readers;
        }
    }

    Search& s_;
    SCOPE* p_;
    CTX_SEARCH cur_{};
    CallRun* run_ = nullptr;
    size_t at_ = 0;
    uint64_t over_ = 0;
    bool absent_ = false;        // no tree of the region declares the name
};

}  // namespace

// Continuation after one candidate: false ends the loop over homographs.
static bool continue_after(Search& s, NODE* d, int success, bool may_stamp)
{
    switch (d->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
    case N_CST_ENUM:
        // Only an accepted candidate is stamped. One that was refused may be met again through
        // another path and is then checked again.
        if (success && may_stamp)
            search_stamp(d, s.stamp);
        return true;
    // Overloadable like the kinds above, but not stamped here, so they are matched again if
    // another path leads to them.
    case N_GEN_SPGM_INST:
    case N_ENTRY_DECLARATION:
        return true;
    default:
        // Any other declaration hides its homographs, so the loop over this region ends in both
        // cases. The whole search stops only if there is a solution; without one the walk goes on
        // to the next region.
        if (s.acc.solution != nullptr)
            s.acc.stop_flag = 1;
        return false;
    }
}

// Character literals are sought only in the region of enumeration literals, with no walk along the
// scope chain or the use clauses; the expected type is passed on to choose among them. The stamp
// keeps a literal met twice from being matched twice.
static void walk_char_literal(Search& s)
{
    SCOPE* ec = get_enum_char_scope();
    CTX_SEARCH cur;
    for (NODE* d = find_in_scope(ec, s.name, &cur); d != nullptr && !s.acc.stop_flag;
         d = find_next_in_enum_scope(ec, s.name, &cur)) {
        if (search_stamp_of(d) == s.stamp)
            continue;
        MATCH m;
        init_match(&m, ec, s.name, d);
        int nf = 0;
        int success = affine_uniq(nodesuiv(s.name), 1, &m, &m, s.expected, &s.acc, s.mode,
                                  nullptr, &nf, 0);
        if (success)
            search_stamp(d, s.stamp);
    }
}

// The formals of a profile whose types and defaults are being resolved. The
// formals of the specification being resolved (from `hidden_from` up to
// `hidden_upto`) already hide outer homographs but are not visible
// themselves; later ones are not declared yet. The declaration the profile
// completes has its formals at the same places.
static NODE* hidden_own = nullptr;
static NODE* hidden_completed = nullptr;
// Negative when no profile is being resolved; formal_view then finds every declaration visible.
static int hidden_from = -1;
static int hidden_upto = -1;

// Sets the state that formal_view reads in all later searches. It stays in force until the next
// call, so a caller must end with a negative from; the lists are kept by pointer and must outlive
// that period.
void hide_formals_from(NODE* own, NODE* completed, int from, int upto)
{
    hidden_own = own;
    hidden_completed = completed;
    hidden_from = from;
    hidden_upto = upto;
}

// What walk_declarations does with each: a visible formal is matched, one being declared ends the
// search with nothing from further out, and a later one is skipped as if absent.
enum t_formal_view { FORMAL_VISIBLE, FORMAL_BEING_DECLARED, FORMAL_LATER };

// Finds the formal by identity in either list and judges it by its place, counting N_PARAM_SPEC
// nodes only. For A, B : T; C : U with from 0 and upto 2, A and B are being declared and C is
// later; with from 2 and upto 3, A and B are visible and C is being declared.
static t_formal_view formal_view(const NODE* d)
{
    if (hidden_from < 0 || d->nature != N_PARAM_SPEC)
        return FORMAL_VISIBLE;
    for (NODE* list : {hidden_own, hidden_completed}) {
        int i = 0;
        for (NODE* p = list; p != nullptr; p = p->next) {
            if (p->nature != N_PARAM_SPEC)
                continue;
            if (p == d)
                return i < hidden_from ? FORMAL_VISIBLE
                       : i < hidden_upto ? FORMAL_BEING_DECLARED
                                         : FORMAL_LATER;
            ++i;
        }
    }
    return FORMAL_VISIBLE;
}

static void walk_declarations(Search& s)
{
    SCOPE* prev = nullptr;
    for (SCOPE* sc = s.start; sc != nullptr && !s.acc.stop_flag; sc = sc->chain) {
        // The chain leads outward, back leads inward again. It is rewritten at each step because
        // it depends on where this search started.
        sc->back = prev;
        prev = sc;
        Homographs run(s, sc);
        NODE* d = run.first();
        if (d != nullptr) {
            for (; d != nullptr && !s.acc.stop_flag; d = run.next()) {
                const bool over = run.passed_over();
                // A candidate passed over is an N_SPGM_SPEC, since read_candidate gives no test to
                // other kinds; formal_view would call it visible, so the lookup is spared.
                t_formal_view view = over ? FORMAL_VISIBLE : formal_view(d);
                if (view == FORMAL_LATER)
                    continue;
                if (view == FORMAL_BEING_DECLARED) {
                    // Hides the outer homographs, and is not visible itself.
                    s.acc.stop_flag = 1;
                    break;
                }
                if (over && (!may_bear_stamp(d, s.stamp) || search_stamp_of(d) != s.stamp)) {
                    // What the candidate's check would leave.
                    run.clear_formals();
                    // Pops nothing: the stack is empty here, and in that case the release sets the
                    // instance rank to 0, as a real check would have left it.
                    release_instance(mark_instance());
                    continue;
                }
                // Stays 0 for a declaration already stamped. continue_after is still called,
                // because a declaration that is not overloadable must end the loop whether or not
                // it was matched again.
                int success = 0;
                if (search_stamp_of(d) != s.stamp || !has_search_stamp(d)) {
                    MATCH m;
                    init_match(&m, sc, s.name, d);
                    int nf = 0;
                    success = affine_uniq(nodesuiv(s.name), 1, &m, &m, s.expected, &s.acc,
                                          s.mode, nullptr, &nf, 0);
                }
                if (!continue_after(s, d, success, true))
                    break;
            }
            continue;
        }
        // Reached only when the region has no homograph at all. The name may then be that of the
        // unit owning the region, as in P.X written inside P, unless the owner is mmnode.
        if (sc->owner == nullptr || sc->owner->name != s.name->name || sc->owner == mmnode)
            continue;
        // An expanded name through the unit that owns this region.
        MATCH m;
        init_match(&m, sc, s.name, sc->owner);
        int nf = 0;
        if (cond_down_open(s.name)) {
            // Searches run meanwhile may have rewritten the inner links.
            SCOPE* b = nullptr;
            // Rebuilds the back links from the start up to this region before down_open. For
            // regions A, B, C with C current, A gets null, B gets A and C gets B.
            for (SCOPE* w = s.start; w != nullptr; w = w->chain) {
                w->back = b;
                if (w == sc)
                    break;
                b = w;
            }
            if (down_open(nodesuiv(s.name), 1, &m, &m, s.expected, &s.acc, s.mode, &nf))
                s.acc.stop_flag = 1;
        } else {
            affine_uniq(nodesuiv(s.name), 1, &m, &m, s.expected, &s.acc, s.mode, nullptr, &nf,
                        0);
        }
    }
}

// Whether `d`, found in the scope `p` of a used package, is declared in that
// package's own private part. Every token scanned inside a private part
// carries the in-private bit, so a package declared in an enclosing private
// part has it on its visible declarations too: there the position decides.
bool hidden_from_use(SCOPE* p, NODE* d)
{
    // The bit decides alone unless the package itself lies in a private part. When the bit is set
    // and the package is outside any private part, the declaration can only have it from the
    // package's own.
    if (!d->in_private)
        return false;
    NODE* owner = p->owner;
    if (owner == nullptr || !owner->in_private)
        return true;
    if (owner->nature != N_PKG_SPEC && owner->nature != N_GEN_PKG)
        return true;
    NODE* priv = owner->V.v_pkg_spec.private_part;
    if (priv == nullptr)
        return false;
    // Offsets can be compared only within one file; a declaration from another file is taken as
    // private.
    if (priv->fichier != d->fichier)
        return true;
    // With a private part starting at offset 500, a declaration at 300 is visible through the use
    // clause and one at 620 is hidden.
    return d->begin.offset >= priv->begin.offset;
}

static void try_primitives(Search& s, LSTNODE* list, NODE* clause);

// Whether the region `p` declares a subprogram named like `inherited` with as
// many formals: an explicit declaration overrides the inherited one.
static bool overridden_in(SCOPE* p, NODE* inherited)
{
    // Only the number of formals is compared, not their types or the result: an inherited
    // operation with two formals gives way to any explicit subprogram or renaming of that name
    // with two formals.
    int want = 0;
    for (NODE* f = get_param(inherited); f != nullptr; f = f->next)
        ++want;
    CTX_SEARCH cur;
    for (NODE* d = find_in_scope(p, inherited, &cur); d != nullptr;
         d = find_next_in_scope(p, inherited, &cur)) {
        if (d->nature != N_SPGM_SPEC && d->nature != N_SPGM_SPEC_RENAMES)
            continue;
        int n = 0;
        for (NODE* f = get_param(d); f != nullptr; f = f->next)
            ++n;
        if (n == want)
            return true;
    }
    return false;
}

// Null for anything but an instance whose model resolves to a generic package, so callers need no
// test of their own on the node.
static NODE* generic_package_of(NODE* inst)
{
    if (inst == nullptr || inst->nature != N_GEN_PKG_INST)
        return nullptr;
    NODE* generic = get_object(inst->V.v_gen_pkg_inst.model);
    return generic != nullptr && generic->nature == N_GEN_PKG ? generic : nullptr;
}

// Collects, type by type, the inherited operations with the wanted name that the region does not
// override. The instance must be on the stack beforehand, as in walk_instance_inherited, since
// constr_type_inst makes the types for the instance being seen.
std::vector<NODE*> instance_inherited(NODE* inst, NODE* name, SCOPE* p)
{
    std::vector<NODE*> wanted;
    NODE* generic = generic_package_of(inst);
    if (generic == nullptr)
        return wanted;
    for (NODE* t : types_derived_from_formals(generic)) {
        NODE* it = constr_type_inst(t);
        if (it == nullptr || it->nature != N_INST_TYPE)
            continue;
        size_t from = wanted.size();
        for (LSTNODE* c = it->V.v_inst_type.primitives; c != nullptr; c = c->next)
            if (c->node != nullptr && c->node->name == name->name &&
                !overridden_in(p, c->node))
                wanted.push_back(c->node);
        // Reverses this type's share only; the types keep their order. If the first type lists P1,
        // P2 and the second P3, P4, the result is P2, P1, P4, P3.
        std::reverse(wanted.begin() + (long)from, wanted.end());
    }
    return wanted;
}

// Through a use clause of a package instance: the operations its types
// derived from a formal type inherit from the actual. They are not declared
// in the generic's region; the instance types hold them.
static void walk_instance_inherited(Search& s, NODE* clause, SCOPE* p)
{
    NODE* inst = get_object(clause);
    NODE* generic = generic_package_of(inst);
    // Leaves before touching the instance stack when the generic has no type derived from a
    // formal.
    if (generic == nullptr || types_derived_from_formals(generic).empty())
        return;
    int depth = mark_instance();
    check_if_instance(clause);
    empile_instance(inst);
    std::vector<NODE*> wanted = instance_inherited(inst, s.name, p);
    // The list cells live in this vector, sized at once so that the next pointers into it stay
    // valid. They vanish on return, so nothing may keep the list itself.
    std::vector<LSTNODE> cells(wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i)
        cells[i] = {i + 1 < wanted.size() ? &cells[i + 1] : nullptr, wanted[i]};
    // Runs before the release because the operations are matched under the instance's bindings.
    // The stack is then deeper than at the start of the search, so nothing is stamped, and the
    // same operation can be tried again through another instance.
    try_primitives(s, cells.empty() ? nullptr : &cells[0], clause);
    release_instance(depth);
}

// Runs only if the direct declarations did not stop the search, which gives them precedence over
// names made visible by use. From the inside out, it reads the use clauses of each region and of
// its associated regions.
static void walk_uses(Search& s)
{
    for (SCOPE* k = s.start; k != nullptr && !s.acc.stop_flag; k = k->chain) {
        for (SCOPE* a = k; a != nullptr && !s.acc.stop_flag; a = a->assoc) {
            for (LSTNODE* u = a->uses; u != nullptr && !s.acc.stop_flag; u = u->next) {
                SCOPE* p = get_sub_scope(u->node);
                if (p == nullptr)
                    continue;
                Homographs run(s, p);
                for (NODE* d = run.first(); d != nullptr && !s.acc.stop_flag; d = run.next()) {
                    // A candidate passed over is outside any private part.
                    const bool over = run.passed_over();
                    if (!over && hidden_from_use(p, d))
                        continue;
                    int success = 0;
                    if ((over && !may_bear_stamp(d, s.stamp)) || search_stamp_of(d) != s.stamp ||
                        !has_search_stamp(d)) {
                        // The clause's package is matched first, as mu, because this can push the
                        // instances it is seen through; the candidate, linked behind it as md,
                        // must be checked with those in place.
                        int depth = mark_instance();
                        MATCH mu;
                        init_match(&mu, a, nullptr, u->node);
                        check_matched(nullptr, 0, &mu, &mu);
                        // The candidate may be passed over only if the clause pushed no instance;
                        // otherwise its mask does not apply and the full check below is made.
                        if (over && top_stack_instance == nullptr) {
                            run.clear_formals();
                            release_instance(depth);
                            continue;
                        }
                        MATCH md;
                        init_match(&md, p, s.name, d);
                        md.prev = &mu;
                        mu.next = &md;
                        int nf = 0;
                        success = affine_uniq(nodesuiv(s.name), 0, &md, &mu, s.expected, &s.acc,
                                              s.mode, nullptr, &nf, 0);
                        // Must be read before the release, which brings the depth back. A
                        // candidate seen through an instance, or declared in a generic, can read
                        // differently along another path, so it is not stamped.
                        bool may_stamp = mark_instance() == s.depth && d->generic_level == 0;
                        release_instance(depth);
                        if (!continue_after(s, d, success, may_stamp))
                            break;
                        continue;
                    }
                    if (!continue_after(s, d, 0, false))
                        break;
                }
                if (!s.acc.stop_flag)
                    walk_instance_inherited(s, u->node, p);
            }
        }
    }
}

// Matches the operations of one list that bear the searched name, as if seen through the given
// clause. Each candidate has its own instance bracket, so what the clause or one candidate pushes
// does not affect the next.
static void try_primitives(Search& s, LSTNODE* list, NODE* clause)
{
    for (LSTNODE* c = list; c != nullptr; c = c->next) {
        NODE* d = c->node;
        if (d == nullptr || d->name != s.name->name)
            continue;
        if (has_search_stamp(d) && search_stamp_of(d) == s.stamp)
            continue;
        int depth = mark_instance();
        MATCH mu;
        init_match(&mu, nullptr, nullptr, clause);
        check_matched(nullptr, 0, &mu, &mu);
        MATCH md;
        // These operations come from a type's list rather than a region walk, so the scope of the
        // match is the one recorded in the declaration.
        init_match(&md, d->decl_scope, s.name, d);
        md.prev = &mu;
        mu.next = &md;
        int nf = 0;
        int success = affine_uniq(nodesuiv(s.name), 0, &md, &mu, s.expected, &s.acc, s.mode,
                                  nullptr, &nf, 0);
        bool may_stamp = mark_instance() == s.depth && d->generic_level == 0;
        release_instance(depth);
        if (is_overloadable_kind(d)) {
            if (success && may_stamp)
                search_stamp(d, s.stamp);
        } else if (s.acc.solution != nullptr) {
            s.acc.stop_flag = 1;
        }
    }
}

static void walk_use_types(Search& s)
{
    NODE* next = nodesuiv(s.name);
    // Primitive operations are of interest in two forms: a name alone where a type is expected,
    // such as an enumeration literal, and a name followed by its arguments. A selected name like
    // A.B is not looked for here.
    bool wanted = (s.expected != nullptr && next == nullptr) ||
                  (next != nullptr && next->nature == N_AGGREGATE);
    if (!wanted)
        return;
    for (SCOPE* k = s.start; k != nullptr && !s.acc.stop_flag; k = k->chain) {
        for (SCOPE* a = k; a != nullptr && !s.acc.stop_flag; a = a->assoc) {
            for (LSTNODE* t = a->use_types; t != nullptr && !s.acc.stop_flag; t = t->next) {
                NODE* entity = get_object(t->node);
                NODE* type = get_type(t->node, 0);
                if (type == nullptr)
                    continue;
                if (type->nature == N_INST_TYPE) {
                    // The instance type's own operations come before those of its model, which the
                    // line after this block then reads.
                    try_primitives(s, type->V.v_inst_type.primitives, t->node);
                    type = type->V.v_inst_type.model;
                }
                try_primitives(s, primitives_of(type), t->node);
                // The mark can denote an entity other than the type get_type gives; its list is
                // tried as well, and the stamps skip operations already accepted from the first
                // list.
                if (entity != nullptr && entity != type)
                    try_primitives(s, primitives_of(entity), t->node);
            }
        }
    }
}

static void report_not_found(Search& s, int report, const char* printable)
{
    NODE* n = s.name;
    if (report) {
        int* fail = nullptr;
        switch (n->nature) {
        case N_LEXICAL:
        case N_CHOICE:
        case N_STRING_VALUE:
            fail = &n->V.v_lexical.resolv_fail;
            break;
        case N_UNRESOLVED_CALL:
            fail = &n->V.v_unresolved_call.resolv_fail;
            break;
        default:
            break;
        }
        // The mark in the node limits the error to once per name, even if the same node is
        // searched again. Kinds without such a field are reported at each search.
        if (fail == nullptr || *fail == 0) {
            FE_erreur_node(FE_Erreur, NOTFOUND, n, printable, (char*)nullptr);
            if (fail != nullptr)
                *fail = 1;
        }
    }
    if (report || fe_parser_debug()) {
        trace("scope   : search %s : not_found %d/%d\n", printable, pos_line(n->begin),
              pos_col(n->begin));
        if (fe_parser_debug())
            for (SCOPE* sc = s.start; sc != nullptr; sc = sc->chain)
                trace("scope   : search scope in stack : %s %s\n", owner_text(sc),
                      node_kind_name(sc->owner, "???"));
    }
}

// Runs one complete search and returns its solution, or null when there is none; several solutions
// can come back as one N_MULTI_SOL node. With report at 0 a failure gives no error message, which
// suits a trial search.
NODE* search_multiple(NODE* nm, int report, NODE* expected, int stop, t_ref_mode mode,
                      t_what what)
{
    if (nm == nullptr)
        return nullptr;
    Search s;
    s.name = nm;
    s.expected = expected;
    s.mode = mode;
    s.stamp = begin_search();
    // The depth to return to at the end, and the mark by which the walks tell whether a candidate
    // was seen through an instance.
    s.depth = mark_instance();
    s.acc.solution = nullptr;
    s.acc.stop_value = stop;
    s.acc.stop_flag = 0;
    s.acc.what = what;
    s.acc.stamp = s.stamp;
    s.start = get_search_top_scope();
    // Without traces, since the candidates passed over leave none.
    s.quick = s.depth == 0 && !fe_parser_debug() && fe_trace_file == nullptr;

    NODE* result;
    // An attribute is not looked up in the scopes: it is checked in place, with the aggregate that
    // follows taken as its argument, and the same node is returned.
    if (nm->nature == N_ATTRIBUTE) {
        NODE* next = nodesuiv(nm);
        controle_attrib(nm, (next != nullptr && next->nature == N_AGGREGATE) ? next : nullptr);
        result = nm;
    } else {
        char printable[SEARCH_NAME_MAX + 1];
        search_print_name(nm, printable, sizeof printable);
        if (is_char_literal(nm)) {
            walk_char_literal(s);
        } else {
            walk_declarations(s);
            if (!s.acc.stop_flag)
                walk_uses(s);
            if (!s.acc.stop_flag)
                walk_use_types(s);
        }
        if (s.acc.solution == nullptr)
            report_not_found(s, report, printable);
        result = s.acc.solution;
    }
    // Drops any instance pushed meanwhile, on the attribute path as well. There is no return
    // between begin_search and end_search, so the two stay paired.
    release_instance(s.depth);
    end_search();
    return result;
}

// ---------------------------------------------------------------- wrappers

static bool resolved_for_type(t_nature k)
{
    // The ranges rest on the order of the t_nature enumeration: a kind inserted between two bounds
    // is taken as resolved here without any change to this test.
    return k == N_REFERENCE || k == N_INT_VALUE || k == N_TYPE || k == N_SPGM_CALL ||
           k == N_ENTRY_CALL || (k >= N_OR && k <= N_ABS) || k == N_MULTI_SOL ||
           (k >= N_DEREF && k <= N_USE_REFERENCE) || k == N_ARRAY_SLICE;
}

// Like the test for types, this depends on the order of the enumeration. It accepts more kinds,
// among them literals, aggregates, allocators and ranges.
static bool resolved_for_object(t_nature k)
{
    return (k >= N_REFERENCE && k <= N_FLOAT_VALUE) || k == N_AGGREGATE || k == N_SPGM_CALL ||
           k == N_ENTRY_CALL || k == N_ALLOC || k == N_RANGE || (k >= N_OR && k <= N_NOT_IN) ||
           k == N_MULTI_SOL || k == N_PARENT || (k >= N_DEREF && k <= N_USE_REFERENCE) ||
           k == N_ARRAY_SLICE;
}

static bool is_name_token(int t)
{
    switch (t) {
    case TK_IDENTIFIER:
    case TK_CHAR_LITERAL:
    case TK_STRING:
        return true;
    default:
        // Words that Ada 95 reserves may be ordinary identifiers in older source, so they are let
        // through to the search like names.
        return is_ada95_word(t);
    }
}

NODE* search_yytype(NODE* nm, int report)
{
    if (nm == nullptr)
        return nullptr;
    if (resolved_for_type(nm->nature))
        return nm;
    // On failure the unresolved node is returned, so the result is null only for a null name; a
    // caller tells failure by the nature of the node.
    NODE* r = search_multiple(nm, report, nullptr, 1, REF_CHAIN, WHAT_TYPE);
    return r != nullptr ? r : nm;
}

// Token-level cases shared by the object and expression searches: returns
// true with *out set when the node is not to be searched.
static bool token_case(NODE* nm, NODE** out)
{
    if (nm->nature != N_LEXICAL && nm->nature != N_CHOICE && nm->nature != N_STRING_VALUE)
        return false;
    int t = nm->V.v_lexical.token;
    if (t == TK_NULL) {
        // The node is changed in place, so everything that refers to it sees the null literal.
        nm->nature = N_NULL_PTR;
        *out = nm;
        return true;
    }
    bool string_lit = nm->nature == N_STRING_VALUE || t == TK_STRING;
    // A string standing alone is a value. With something after it, as in "+" (A, B), it is an
    // operator name and has to be searched.
    if (string_lit && nodesuiv(nm) == nullptr) {
        *out = nm;
        return true;
    }
    if (!string_lit && !is_name_token(t)) {
        *out = nm;
        return true;
    }
    return false;
}

static NODE* search_object_mode(NODE* nm, int report, t_ref_mode mode, const char* who)
{
    if (nm == nullptr)
        return nullptr;
    NODE* out;
    if (token_case(nm, &out))
        return out;
    if (nm->nature == N_ATTRIBUTE) {
        NODE* next = nodesuiv(nm);
        controle_attrib(nm, (next != nullptr && next->nature == N_AGGREGATE) ? next : nullptr);
        return nm;
    }
    if (nm->nature != N_LEXICAL && nm->nature != N_CHOICE && nm->nature != N_STRING_VALUE &&
        nm->nature != N_UNRESOLVED_CALL) {
        // An unexpected kind is reported under the caller's name, given by who, and the node still
        // comes back unchanged.
        if (!resolved_for_object(nm->nature))
            not_handled(nm, "resolv", who);
        return nm;
    }
    NODE* r = search_multiple(nm, report, nullptr, 1, mode, WHAT_OBJECT);
    return r != nullptr ? r : nm;
}

NODE* search_object(NODE* nm, int report)
{
    return search_object_mode(nm, report, REF_CHAIN, "search_object");
}

NODE* search_object_direct(NODE* nm, int report)
{
    return search_object_mode(nm, report, REF_DECLARATION, "search_object_direct");
}

// An attribute not resolved yet, for expressions and assignment targets.
static NODE* attribute_expr(NODE* attr, bool read_on)
{
    // The return type is filled once the attribute has been checked; a second call changes
    // nothing.
    if (attr->V.v_attrib.type_return != nullptr)
        return attr;
    NODE* next = nodesuiv(attr);
    if (next != nullptr && next->nature == N_AGGREGATE) {
        controle_attrib(attr, next);
        if (attr->V.v_attrib.att_nature != att_type)
            return attr;
        // T'BASE (X), T'CLASS (X): a conversion.
        NODE* conv = alloc_node(attr->name, 0, attr->fichier, 0, 0, 0, 0);
        // The conversion covers the source from the start of the attribute to the end of the
        // argument, so messages point at the whole expression.
        conv->begin = attr->begin;
        conv->end = next->end;
        conv->nature = N_TYPE_CONV;
        conv->V.v_spgm_call.object = attr;
        conv->V.v_spgm_call.param_association = next;
        // The aggregate now hangs below the conversion; leaving it linked behind the attribute too
        // would make it reachable twice.
        attr->next = nullptr;
        return conv;
    }
    controle_attrib(attr, nullptr);
    // For an assignment target the attribute itself is the answer, whatever follows it.
    if (!read_on || next == nullptr)
        return attr;
    STR_SOL acc;
    acc.solution = nullptr;
    acc.stop_value = 1;
    acc.stop_flag = 0;
    acc.what = WHAT_OBJECT;
    acc.stamp = begin_search();
    MATCH m;
    init_match(&m, nullptr, attr, attr);
    int nf = 0;
    // Matches the rest of the name against the type the attribute returns, so no region is
    // searched. It has its own accumulator and stamp; if nothing fits, the attribute is returned.
    affine_uniq(next, 1, &m, &m, nullptr, &acc, REF_CHAIN, attr->V.v_attrib.type_return, &nf, 0);
    end_search();
    return acc.solution != nullptr ? acc.solution : attr;
}

NODE* search_expr(NODE* nm, int report)
{
    if (nm == nullptr)
        return nullptr;
    NODE* out;
    if (token_case(nm, &out))
        return out;
    if (nm->nature == N_ATTRIBUTE)
        return attribute_expr(nm, true);
    if (nm->nature != N_LEXICAL && nm->nature != N_CHOICE && nm->nature != N_STRING_VALUE &&
        nm->nature != N_UNRESOLVED_CALL) {
        t_nature k = nm->nature;
        // Qualified expressions and the short-circuit forms are also complete expressions, though
        // resolved_for_object does not name them all.
        if (!resolved_for_object(k) && k != N_QUALIFIED && k != N_OR_ELSE && k != N_AND_THEN)
            not_handled(nm, "resolv", "search_expr");
        return nm;
    }
    NODE* r = search_multiple(nm, report, nullptr, 1, REF_CHAIN, WHAT_EXPR);
    if (r == nullptr)
        return nm;
    conv_spgm_call(r);
    return r;
}

NODE* search_left_assign(NODE* nm)
{
    if (nm == nullptr)
        return nullptr;
    if (nm->nature == N_ATTRIBUTE)
        return attribute_expr(nm, false);
    NODE* r = search_multiple(nm, 1, nullptr, 0, REF_CHAIN, WHAT_OBJECT);
    return r != nullptr ? r : nm;
}

NODE* search_entry(NODE* nm)
{
    NODE* r = search_multiple(nm, 1, nullptr, 1, REF_DECLARATION, WHAT_ENTRY);
    return r != nullptr ? r : nm;
}

NODE* search_exception(NODE* nm)
{
    NODE* r = search_multiple(nm, 1, nullptr, 1, REF_CHAIN, WHAT_EXCEPTION);
    return r != nullptr ? r : nm;
}

NODE* search_unitspec(NODE* nm)
{
    NODE* r = search_multiple(nm, 1, nullptr, 1, REF_CHAIN, WHAT_UNIT);
    return r != nullptr ? r : nm;
}

// Returns null on failure, as do the two searches after it, whereas search_entry and its
// neighbours give back the name. Callers must test for null.
NODE* search_loop(NODE* nm)
{
    return search_multiple(nm, 1, nullptr, 1, REF_DECLARATION, WHAT_LOOP);
}

NODE* search_gen_pkg(NODE* nm)
{
    return search_multiple(nm, 1, nullptr, 1, REF_CHAIN, WHAT_GEN_PKG);
}

NODE* search_pkgspecrename(NODE* nm)
{
    return search_multiple(nm, 1, nullptr, 1, REF_CHAIN, WHAT_PKG_RENAMING);
}

NODE* search_gen_subprg(NODE* nm, NODE*)
{
    NODE* r = search_multiple(nm, 1, nullptr, 1, REF_CHAIN, WHAT_GEN_SPGM);
    if (r == nullptr)
        return nm;
    // An ambiguous name is reported, and the first solution is then used so that analysis can go
    // on.
    if (r->nature == N_MULTI_SOL) {
        FE_erreur_node(FE_Erreur, AMBIGUOUS, nm, (char*)nullptr);
        r = r->V.v_multi_sol.list->node;
    }
    // The matching may build a call, but here the name only designates the generic unit.
    if (r->nature == N_SPGM_CALL)
        r->nature = N_REFERENCE;
    return r;
}

// The profile takes the place of the expected type and selects among the homographs. A result in
// call form becomes a plain reference, because the subprogram is named, not called.
NODE* search_spgmspec(NODE* nm, NODE* profile)
{
    NODE* r = search_multiple(nm, 1, profile, 0, REF_PROFILE, WHAT_PROFILE);
    if (r == nullptr)
        return nm;
    if (r->nature == N_SPGM_CALL || r->nature == N_ENTRY_CALL)
        r->nature = N_REFERENCE;
    return r;
}

// ---------------------------------------------------------------- probes

NODE* find_inc_dec_type(NODE* nm)
{
    // One region only, with no use clauses and no outward walk. The null cursor means that further
    // homographs are not wanted.
    return find_in_scope(get_search_top_scope(), nm, nullptr);
}

// The region just outside the current one, for callers that have already opened the region of the
// declaration they are resolving. Null when there is no current region or none around it.
static SCOPE* successor_of_start()
{
    SCOPE* s = get_search_top_scope();
    return s != nullptr ? s->chain : nullptr;
}

NODE* search_signature(NODE* nm)
{
    return find_in_scope(successor_of_start(), nm, nullptr);
}

// Whether two profiles name their formals alike, in order, with the same modes.
static bool same_formal_names(NODE* a, NODE* b)
{
    NODE* pa = get_param(a);
    NODE* pb = get_param(b);
    for (; pa != nullptr && pb != nullptr; pa = pa->next, pb = pb->next) {
        // Names are compared as pointers, which relies on one identifier entry for each spelling.
        // The result is true only if both lists also end together.
        if (pa->name != pb->name || pa->nature != pb->nature)
            return false;
        if (pa->nature == N_PARAM_SPEC && pa->V.v_param_spec.mode != pb->V.v_param_spec.mode)
            return false;
    }
    return pa == nullptr && pb == nullptr;
}

// Looks in the enclosing region for the one specification still without a body that has the same
// formal names, modes and loose signature.
NODE* search_conformant_spec(NODE* spec)
{
    SCOPE* s = successor_of_start();
    if (spec == nullptr || s == nullptr)
        return nullptr;
    const std::string want = loose_signature(spec);
    NODE* found = nullptr;
    CTX_SEARCH cur;
    for (NODE* d = find_in_scope(s, spec, &cur); d != nullptr;
         d = find_next_in_scope(s, spec, &cur)) {
        if (d == spec || (d->nature != N_SPGM_SPEC && d->nature != N_GEN_SPGM))
            continue;
        const t_spgm_spec& v = d->V.v_spgm_spec;
        if (v.body_spgm != nullptr || v.in_body || v.body_spec || pos_line(d->begin) == 0)
            continue;
        if (!same_formal_names(spec, d) || loose_signature(d) != want)
            continue;
        // With two matches there is no telling which is meant, so the answer is null rather than
        // the first one.
        if (found != nullptr)
            return nullptr;
        found = d;
    }
    return found;
}

static void trace_pkgspec_not_found(NODE* nm, SCOPE* from)
{
    trace("scope   : search %s : not_found %d/%d\n", nm->name != nullptr ? name(nm->name) : "",
          pos_line(nm->begin), pos_col(nm->begin));
    if (fe_parser_debug())
        for (SCOPE* s = from; s != nullptr; s = s->chain)
            trace("scope   : search scope in stack : %s \n", owner_text(s));
}

NODE* search_pkgspec_2(NODE* nm)
{
    if (nm == nullptr)
        return nullptr;
    // Starts from the current region, while search_pkgspec starts from the one around it. Both
    // return the name itself when nothing is found, so a caller compares the result with its
    // argument.
    NODE* d = find_in_scope(get_search_top_scope(), nm, nullptr);
    if (d != nullptr)
        return d;
    trace_pkgspec_not_found(nm, get_search_top_scope());
    return nm;
}

NODE* search_pkgspec(NODE* nm)
{
    if (nm == nullptr)
        return nullptr;
    NODE* d = find_in_scope(successor_of_start(), nm, nullptr);
    if (d != nullptr)
        return d;
    trace_pkgspec_not_found(nm, get_search_top_scope());
    return nm;
}

static NODE* result_type_mark(NODE* n)
{
    switch (n->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_GEN_SPGM:
        return n->V.v_spgm_spec.type_return;
    default:
        return nullptr;
    }
}

// Same type, as far as it can be told: two unknown types are not the same.
static bool same_type(NODE* a, NODE* b)
{
    NODE* ta = get_type(a, 0);
    NODE* tb = get_type(b, 0);
    return ta != nullptr && ta == tb;
}

NODE* search_same_spgm(NODE* spec)
{
    if (spec == nullptr)
        return nullptr;
    SCOPE* s = successor_of_start();
    if (s == nullptr)
        return nullptr;
    CTX_SEARCH cur;
    for (NODE* d = find_in_scope(s, spec, &cur); d != nullptr;
         d = find_next_in_scope(s, spec, &cur)) {
        // Keeps declarations without a source line, made directly in the enclosing region; those
        // find_in_scope brings in from other scopes fail the decl_scope test.
        if (d == spec || d->decl_scope != s || pos_line(d->begin) != 0)
            continue;
        NODE* ra = result_type_mark(spec);
        NODE* rb = result_type_mark(d);
        // One has a result type and the other has none: a function cannot match a procedure.
        if ((ra == nullptr) != (rb == nullptr))
            continue;
        if (ra != nullptr && !same_type(spec, d))
            continue;
        NODE* pa = get_param(spec);
        NODE* pb = get_param(d);
        bool same = true;
        for (; pa != nullptr && pb != nullptr; pa = pa->next, pb = pb->next)
            if (!same_type(pa, pb)) {
                same = false;
                break;
            }
        // Both lists must be used up: with two formals against three, the loop ends with same
        // still true, and this test refuses the pair.
        if (same && pa == nullptr && pb == nullptr)
            return d;
    }
    return nullptr;
}

// Looks for a name starting in the entity's own region and then outward along its chain, without
// use clauses. Returns null when nothing fits, and reports no error itself.
NODE* search_from(NODE* entity, NODE* nm)
{
    if (nm == nullptr)
        return nullptr;
    STR_SOL acc;
    acc.solution = nullptr;
    acc.stop_value = 1;
    acc.stop_flag = 0;
    acc.what = WHAT_OBJECT;
    acc.stamp = begin_search();
    int not_found = 0;
    SCOPE* prev = nullptr;
    for (SCOPE* sc = get_sub_scope(entity); sc != nullptr && !acc.stop_flag && !not_found;
         sc = sc->chain) {
        sc->back = prev;
        prev = sc;
        CTX_SEARCH cur;
        NODE* d = find_in_scope(sc, nm, &cur);
        // A library unit found in the standard region does not count as a better answer than the
        // owner of that region: an expanded name bearing the owner's name is then read through the
        // owner.
        bool only_unit = d != nullptr && cur.scope == standard_scope &&
                         (d->in_scope & IN_SCOPE_LIBRARY);
        if ((d == nullptr || only_unit) && cond_down_open(nm) && sc->owner != nullptr &&
            sc->owner->name == nm->name) {
            MATCH m;
            init_match(&m, sc, nm, sc->owner);
            down_open(nodesuiv(nm), 1, &m, &m, nullptr, &acc, REF_DECLARATION, &not_found);
            // Whatever down_open gives, regions further out are not tried.
            break;
        }
        for (; d != nullptr && !acc.stop_flag; d = find_next_in_scope(sc, nm, &cur)) {
            MATCH m;
            init_match(&m, sc, nm, d);
            affine_uniq(nodesuiv(nm), 1, &m, &m, nullptr, &acc, REF_DECLARATION, nullptr,
                        &not_found, 0);
            // Any other declaration hides what lies further out, so the search stops after it even
            // if it gave no solution.
            if (d->nature != N_SPGM_SPEC && d->nature != N_SPGM_SPEC_RENAMES &&
                d->nature != N_ENTRY_DECLARATION && d->nature != N_GENERIC_SUBROUTINE_PARAM &&
                d->nature != N_GEN_SPGM_INST && d->nature != N_CST_ENUM)
                acc.stop_flag = 1;
        }
    }
    end_search();
    return acc.solution;
}

NODE* search_in_type(NODE* type, NODE* nm)
{
    NODE* base = FE_get_base_type(type);
    // A choice over an enumeration type is sought among that type's literals alone: a homonym
    // declared in some scope cannot be taken for it, and null means the type has no such literal.
    if (base != nullptr && nm != nullptr && nm->nature == N_CHOICE && base->nature == N_TYPE &&
        (base->V.v_type.type_nature == enumered || base->V.v_type.type_nature == enumered_char)) {
        for (NODE* l = base->V.v_type.V.v_type_enum.liste_v; l != nullptr; l = l->next)
            if (l->name == nm->name)
                return l;
        return nullptr;
    }
    return search_from(type, nm);
}
