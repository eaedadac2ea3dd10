// Node collector and node statistics.
#include "collect.h"

#include <cstdio>
#include <cstring>
#include <cstdint>
#include <vector>

#include "ficio.h"
#include "systm.h"
#include "tbsymb.h"

#pragma GCC diagnostic error "-Wswitch"

int cnt_nature[NB_NATURE][CNT_COLUMNS];
int max_level_pile = 0;
int nb_empile = 0;

// Marks each node of a cell list; a list that comes back on itself stops.
static void mark_cells(LSTNODE* list, int depth)
{
    LSTNODE* slow = nullptr;
    long count = 0;
    for (LSTNODE* c = list; c != nullptr; c = c->next) {
        mark_node(c->node, depth);
        ++count;
        if ((count & (count - 1)) == 0)
            slow = c;
        else if (c->next == slow)
            return;
    }
}

#define M(rec, f) mark_node(node->V.v_##rec.f, depth)
#define MARKER(KIND) void mark_##KIND(NODE* node, int depth)

MARKER(SPGM_SPEC)
{
    M(spgm_spec, body_spgm); M(spgm_spec, body_stub); M(spgm_spec, signature);
    M(spgm_spec, generic_parameters); M(spgm_spec, formal_parameters); M(spgm_spec, type_return);
}
MARKER(SIGNATURE) { M(signature, object); }
MARKER(UNRESOLVED_CALL) { M(unresolved_call, suite); }
MARKER(WITH_UNIT) { M(with_unit, unit); }
MARKER(REFERENCE)
{
    M(spgm_call, family_idx); M(spgm_call, param_association); M(spgm_call, selecteur);
}
MARKER(PARENT) { M(parent, expr); }
MARKER(REP_CLAUSE) { M(rep_clause, object); M(rep_clause, description); }
MARKER(USE) { M(use, use_list); }
MARKER(CONSTR) { M(constr, expr); M(constr, range); }

#define MT(sv, f) mark_node(node->V.v_type.V.v_##sv.f, depth)
MARKER(TYPE)
{
    M(type, private_in); M(type, type_inc); M(type, rep_clause); M(type, discriminant);
    mark_cells(node->V.v_type.primitives, depth);
    switch (node->V.v_type.type_nature) {
    case boolean_type: case enumered: case enumered_char: case character_type:
    case wide_character_type: case wide_wide_character_type:
        MT(type_enum, liste_v); break;
    case integer: MT(type_integer, range); break;
    case modular: MT(type_modular, modulus); break;
    case access_type: MT(type_access, target); break;
    case float_type: MT(type_float, digits); MT(type_float, range); break;
    case fixed_type: MT(type_fixed, delta); MT(type_fixed, range); break;
    case fixed_digit_type:
        MT(type_fixed_digit, digits); MT(type_fixed_digit, delta); MT(type_fixed_digit, range);
        break;
    case unconstr_array: case constr_array:
        MT(type_array, elements); MT(type_array, array_index_definition); break;
    case G_array: MT(gtype_array, elements); MT(gtype_array, array_index_definition); break;
    case record: MT(type_record, liste_v); break;
    case access_subprg:
        MT(type_access_spgm, formal_parameters); MT(type_access_spgm, type_return); break;
    case G_access_spgm:
        MT(gtype_access_spgm, formal_parameters); MT(gtype_access_spgm, type_return); break;
    case derived: MT(type_der, derived_from); MT(type_der, derivation_constraint); break;
    case tag_extended:
        MT(type_der, derived_from); MT(type_der, derivation_constraint); MT(type_der, liste_v);
        break;
    case G_derived: case G_derived_with_private: MT(gtype_der, derived_from); break;
    default: break;
    }
}
MARKER(TYPEINC)
{
    M(type, private_in); M(type, type_inc); M(type, discriminant);
    mark_cells(node->V.v_type.primitives, depth);
    MT(type_inc, derived_from); MT(type_inc, full_definition);
}
#undef MT
MARKER(RANGE) { M(range, subtype); M(range, first); M(range, last); }
MARKER(SUBTYPE) { M(subtype, type_parent); M(subtype, constraint); }
MARKER(OBJECT)
{
    M(object, private_decl); M(object, public_decl); M(object, object_type); M(object, expression);
}
MARKER(DISCRIM_ASSOC) { M(discrim_assoc, discriminant_selector_name); M(discrim_assoc, expression); }
MARKER(DISCRIM_CASE) { M(discrim_case, discriminant_name); M(discrim_case, variant_list); }
MARKER(VARIANT) { M(variant, lst_choice); M(variant, field_list); }
MARKER(ASSOC) { M(assoc, choice_list); M(assoc, expression); }
MARKER(ASSIGN) { M(assign, variable); M(assign, expression); }
MARKER(ELSIF) { M(elsif, condition); M(elsif, then_statements); }
MARKER(CASE) { M(case, expression); M(case, when_statements); }
MARKER(WHEN) { M(when, choice_list); M(when, statements); }
MARKER(OR_SELECT) { M(or_select, guard_condition); M(or_select, alternative); }
MARKER(TIMED_SELECT) { M(timed_select, alternative); M(timed_select, or_select); }
MARKER(ASYNC_SELECT) { M(async_select, alternative); M(async_select, then_abort_statements); }
MARKER(WHEN_EXCEPTION) { M(when_exception, liste_choix); M(when_exception, statements); }
MARKER(QUALIFIED) { M(qualified, type); M(qualified, expression); }
MARKER(ALLOC) { M(alloc, type); M(alloc, expression); }
MARKER(AGGREGATE) { M(aggregate, type_agregat); M(aggregate, assoc_list); M(aggregate, expression); }
MARKER(IF)
{
    M(if, condition); M(if, then_statements); M(if, first_elsif); M(if, else_statements);
}
MARKER(LOOP) { M(loop, loop_statements); }
MARKER(LOOP_WHILE) { M(loop, ident_or_expr); M(loop, loop_statements); }
MARKER(LOOP_FOR) { M(loop, ident_or_expr); M(loop, subtype_ref); M(loop, loop_statements); }
MARKER(BLOCK) { M(block, declaration); M(block, statements); M(block, exceptions); }
MARKER(EXIT) { M(exit, boucle_avortee); M(exit, condition); }
MARKER(GOTO) { M(goto, destination); }
MARKER(REQUEUE) { M(requeue, entry_name_reference); }
MARKER(DELAY) { M(delay, expression); }
MARKER(ABORT) { M(abort, task_aborted); }
MARKER(PRAGMA) { M(pragma, args); }
MARKER(EXCEPTION_RENAMES) { M(exception_renames, original_exception); }
MARKER(PARAM_SPEC) { M(param_spec, type); M(param_spec, default_value); }
MARKER(SEPARATE_STUB) { M(separate_stub, spec); }
MARKER(SPGM_BODY)
{
    M(spgm_body, specif); M(spgm_body, parameters); M(spgm_body, declaration);
    M(spgm_body, statements); M(spgm_body, exceptions);
}
MARKER(SPGM_CALL)
{
    M(spgm_call, family_idx); M(spgm_call, param_association); M(spgm_call, selecteur);
}
MARKER(PARAM_ASSOC)
{
    M(param_assoc, param_name); M(param_assoc, param_value); M(param_assoc, next_sorted_param);
}
MARKER(RETURN) { M(return, entity); M(return, expression); }
MARKER(PKG_SPEC)
{
    M(pkg_spec, body_pkg); M(pkg_spec, body_stub); M(pkg_spec, generic_parameters);
    M(pkg_spec, public_part); M(pkg_spec, private_part);
}
MARKER(PKG_BODY)
{
    M(pkg_body, spec_pkg); M(pkg_body, decl_part); M(pkg_body, body_part); M(pkg_body, exception_part);
}
MARKER(TASK_BODY)
{
    M(task_body, spec_task); M(task_body, decl_part); M(task_body, body_part);
    M(task_body, exception_part);
}
MARKER(OBJECT_RENAMES)
{
    M(object_renames, object_type); M(object_renames, constraint); M(object_renames, original_object);
}
MARKER(PKG_RENAMES) { M(pkg_renames, original_pkg_spec); }
MARKER(GEN_PKG_RENAMES) { M(gen_pkg_renames, original_spec); }
MARKER(GEN_SPGM_RENAMES) { M(gen_spgm_renames, original_spec); }
MARKER(SPGM_BODY_RENAMES)
{
    M(spgm_body_renames, original_spec); M(spgm_body_renames, specif); M(spgm_body_renames, parameters);
}
MARKER(OBJECT_TASK_SPEC)
{
    M(object_task_spec, body_task); M(object_task_spec, body_stub);
    M(object_task_spec, public_part); M(object_task_spec, private_part);
}
MARKER(OBJECT_PROTECTED_SPEC)
{
    M(object_protected_spec, body_protected); M(object_protected_spec, body_stub);
    M(object_protected_spec, public_part); M(object_protected_spec, private_part);
}
MARKER(TYPE_TASK_SPEC)
{
    M(type_task_spec, body_task); M(type_task_spec, type_inc); M(type_task_spec, body_stub);
    M(type_task_spec, discriminant); M(type_task_spec, public_part); M(type_task_spec, private_part);
}
MARKER(TYPE_PROTECTED_SPEC)
{
    M(type_protected_spec, body_protected); M(type_protected_spec, type_inc);
    M(type_protected_spec, body_stub); M(type_protected_spec, discriminant);
    M(type_protected_spec, public_part); M(type_protected_spec, private_part);
}
MARKER(PROTECTED_BODY) { M(protected_body, prot_spec); M(protected_body, body_part); }
MARKER(ENTRY_DECLARATION)
{
    M(entry_declaration, entry_body); M(entry_declaration, signature);
    M(entry_declaration, subtype_def); M(entry_declaration, parametres);
}
MARKER(ENTRY_SELECT)
{
    M(entry_select, entry_decl); M(entry_select, entry_index); M(entry_select, parametres);
    M(entry_select, statements); M(entry_select, exceptions);
}
MARKER(ENTRY_ACCEPT)
{
    M(entry_accept, entry_decl); M(entry_accept, entry_index); M(entry_accept, parametres);
    M(entry_accept, statements); M(entry_accept, exceptions);
}
MARKER(ENTRY_BODY)
{
    M(entry_body, entry_decl); M(entry_body, entry_index_ident); M(entry_body, entry_index_subtype);
    M(entry_body, parametres); M(entry_body, entry_barrier_condition); M(entry_body, declaration);
    M(entry_body, statements); M(entry_body, exceptions);
}
MARKER(SELECT)
{
    M(select, guard_condition); M(select, alternative); M(select, or_select);
    M(select, else_statements);
}
MARKER(COND_SELECT) { M(select, alternative); M(select, else_statements); }
MARKER(RAISE) { M(raise, exception_handler); M(raise, exception_name); }
MARKER(GENERIC_OBJECT) { M(generic_object, type_object); M(generic_object, expression); }
MARKER(GENERIC_PACKAGE_PARAM)
{
    M(generic_package_param, model_package_name); M(generic_package_param, list_assoc_param_generic);
}
MARKER(GEN_PKG_INST) { M(gen_pkg_inst, model); M(gen_pkg_inst, param_inst); }
MARKER(GEN_SPGM_INST)
{
    M(gen_spgm_inst, signature); M(gen_spgm_inst, model); M(gen_spgm_inst, param_inst);
}
MARKER(CST_ENUM) { M(cst_enum, type_return); M(cst_enum, signature); }
MARKER(ATTRIBUTE)
{
    M(attrib, type_return); M(attrib, value); M(attrib, value2); M(attrib, left); M(attrib, args);
}
MARKER(MULTI_SOL) { mark_cells(node->V.v_multi_sol.list, depth); }
MARKER(INST_TYPE)
{
    M(inst_type, model);
    mark_cells(node->V.v_inst_type.instances, depth);
}
// Tokens, values, labels and the test-script kinds: nothing to descend into.
static void mark_NOTHING(NODE*, int) {}
#undef M
#undef MARKER

// The kind as stored, read without assuming it is a valid kind.
static unsigned kind_of(const NODE* n)
{
    unsigned k;
    memcpy(&k, &n->nature, sizeof k);
    return k;
}

static void mark_kind(NODE* n, int depth)
{
    if (kind_of(n) >= (unsigned)NB_NATURE)
        return;
    // Each kind's marker is its `mark` column in nodekinds.def.
    switch (n->nature) {
#define NODE_KIND(kind, record, dump, mark) \
    case kind: mark_##mark(n, depth); break;
#include "nodekinds.def"
    case NB_NATURE:
        break;
    }
}

void mark_node(NODE* list, int depth)
{
    // A `next` chain that comes back on itself stops once the loop is seen.
    NODE* slow = nullptr;
    long count = 0;
    for (NODE* n = list; n != nullptr; n = n->next) {
        int d = n->mark ? depth - 1 : depth;
        n->mark = 1;
        if (kind_of(n) == N_FREED)
            n->mark = 0;
        else if (d > 0)
            mark_kind(n, d);
        ++count;
        if ((count & (count - 1)) == 0)
            slow = n;
        else if (n->next == slow)
            return;
    }
}

int noeud_avant(NODE* node, POSITION* pos)
{
    int l = pos_line(node->begin), pl = pos_line(*pos);
    if (l < pl)
        return 1;
    return l == pl && pos_col(node->begin) < pos_col(*pos) ? 1 : 0;
}

void release(NODE* from, int ignored)
{
    if (from != nullptr)
        trace("release\n");
    POSITION bound = from != nullptr ? from->end : NULLPOS;
    for (NODE* n = from; n != nullptr;) {
        NODE* succ = n->alloc_next;
        if (node_unkept(n) && !n->fresh &&
            succ != nullptr && succ->alloc_next != nullptr && noeud_avant(n, &bound)) {
            NODE* p = n;
            Xfree_node(&p);
        }
        n = succ;
    }
    trace("end release\n");
}

// ---------------------------------------------------------------- finished statements

// A node that served only while its statement was analysed: a resolved
// identifier token, or an operator as written. Nodes entered in a scope,
// declared or marked are never candidates.
static inline bool served(const NODE* n)
{
    if (!node_unkept(n))
        return false;
    if (n->nature == N_LEXICAL)
        return !n->fresh;
    return n->fresh && is_operator_call_kind(n->nature);
}

// A node of a finished statement's expression below its top node: a name,
// a call, an operator, an association, a value or a parenthesis that is in
// no scope, declared by nothing and not marked. An aggregate is none: the
// record components and discriminants it gives values to keep them.
static inline bool expression_part(const NODE* n)
{
    if (!node_unkept(n))
        return false;
    switch (n->nature) {
    case N_REFERENCE:
    case N_PARAM_ASSOC:
    case N_INT_VALUE:
    case N_FLOAT_VALUE:
    case N_ASSOC:
    case N_PARENT:
    case N_SPGM_CALL:
    case N_ARRAY_INDEX:
        return true;
    default:
        return is_operator_call_kind(n->nature);
    }
}

// An aggregate that may be a finished expression's part: the index list of
// an indexed component, or a call's argument list that the call's own
// associations replaced. Any other aggregate is kept.
static inline bool list_part(const NODE* n)
{
    return n->nature == N_AGGREGATE && node_unkept(n);
}

namespace {

// The candidates of one sweep: an open-addressing set of node addresses,
// kept between sweeps so that a sweep allocates nothing.
class CandidateSet {
public:
    void clear()
    {
        for (size_t i : used_)
            slots_[i] = nullptr;
        used_.clear();
        low_ = UINTPTR_MAX;
        span_ = 0;
    }
    void reserve(size_t n)
    {
        // Mostly empty, so that a word that is no candidate ends the probe
        // at once; not much larger, so that the probes stay in the cache
        // after one large sweep.
        if (slots_.size() >= 2 * n && (slots_.size() <= KEPT_SLOTS || slots_.size() <= 16 * n))
            return;
        size_t size = MIN_SLOTS;
        while (size < 2 * n)
            size *= 2;
        clear();
        slots_.assign(size, nullptr);
        shift_ = 64;
        for (size_t s = size; s > 1; s /= 2)
            --shift_;
    }
    void insert(const void* p)
    {
        size_t i = find(p);
        if (slots_[i] == nullptr) {
            slots_[i] = p;
            used_.push_back(i);
            widen(reinterpret_cast<uintptr_t>(p));
        }
    }
    // Takes p out when it is in; true when it was.
    bool take(const void* p)
    {
        if (!within(p))
            return false;
        size_t i = find(p);
        if (slots_[i] != p)
            return false;
        slots_[i] = gone();
        return true;
    }
    bool has(const void* p) const { return within(p) && slots_[find(p)] == p; }
    size_t size() const { return used_.size(); }

private:
    // A table starts small and, up to KEPT_SLOTS, keeps the size it grew to.
    enum : size_t { MIN_SLOTS = 128, KEPT_SLOTS = 1024 };
    static const void* gone() { return &gone_; }
    // Between the lowest and the highest address entered: a word outside
    // costs no probe.
    bool within(const void* p) const
    {
        return reinterpret_cast<uintptr_t>(p) - low_ <= span_;
    }
    void widen(uintptr_t a)
    {
        if (used_.size() == 1) {
            low_ = a;
            span_ = 0;
        } else if (a < low_) {
            span_ += low_ - a;
            low_ = a;
        } else if (a - low_ > span_) {
            span_ = a - low_;
        }
    }
    size_t find(const void* p) const
    {
        size_t mask = slots_.size() - 1;
        // The top bits of the address times the golden ratio.
        size_t i = (size_t)(reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull >> shift_);
        while (slots_[i] != nullptr && slots_[i] != p)
            i = (i + 1) & mask;
        return i;
    }
    static char gone_;
    std::vector<const void*> slots_;
    std::vector<size_t> used_;
    uintptr_t low_ = UINTPTR_MAX;
    uintptr_t span_ = 0;
    unsigned shift_ = 64;   // 64 - log2(slots)
};
char CandidateSet::gone_;

// The sweep's inner steps, written as lambdas, are inlined: they run for
// every word of every node made.
#if defined(__GNUC__)
#define SWEEP_INLINE __attribute__((always_inline))
#else
#define SWEEP_INLINE
#endif

CandidateSet candidates;
CandidateSet parts;   // the expression parts made since the boundary
CandidateSet owners;  // the tops and the parts found below them
std::vector<NODE*> served_nodes;
std::vector<const NODE*> kept_served;
std::vector<NODE*> below;
std::vector<NODE*> part_nodes;   // the expression parts of the segment
// Argument lists given up by their calls since the last sweep.
std::vector<std::pair<const NODE*, NODE*>> dropped_lists;

// Header words that may hold a link to a node: `next`, `parent`,
// `node_type`; every word of the variant area.
bool link_word(size_t k)
{
    return k == offsetof(NODE, next) / sizeof(void*) || k == offsetof(NODE, parent) / sizeof(void*) ||
           k >= offsetof(NODE, node_type) / sizeof(void*);
}

// The link words of a node in increasing order, and how many of them each
// node size holds; `below` leaves out the `parent` word.
struct Links {
    enum { WORDS = sizeof(NODE) / sizeof(void*) };
    size_t at[WORDS];
    size_t in_class[SIZED_CLASSES + 1];
    explicit Links(bool parent)
    {
        size_t count = 0;
        for (size_t k = 0; k < WORDS; ++k)
            if (link_word(k) && (parent || k != offsetof(NODE, parent) / sizeof(void*)))
                at[count++] = k;
        for (int c = 0; c <= SIZED_CLASSES; ++c) {
            size_t words = (c < SIZED_CLASSES ? sized_node_bytes[c] : sizeof(NODE)) / sizeof(void*);
            size_t n = 0;
            while (n < count && at[n] < words)
                ++n;
            in_class[c] = n;
        }
    }
    // The number of link words of n.
    size_t of(const NODE* n) const
    {
        int c = node_class(n);
        return in_class[c < 0 ? SIZED_CLASSES : c];
    }
};
const Links all_links(true);
const Links below_links(false);

}  // namespace

// The parts made since the boundary (`part_nodes`) that the tops' words
// reach, through parts only (never a node's `parent`), go to `below`; the
// tops themselves and the parts found enter `owners`. Both sets are sized
// by the parts alone: a long stretch of declarations before the first
// statement costs no memory of its own.
static void find_parts_below(const std::vector<NODE*>& part_nodes, NODE* const* tops, long ntops)
{
    below.clear();
    parts.clear();
    parts.reserve(part_nodes.size());
    for (NODE* n : part_nodes)
        parts.insert(n);
    owners.clear();
    owners.reserve(part_nodes.size() + (size_t)ntops);
    for (long i = 0; i < ntops; ++i)
        if (tops[i] != nullptr)
            owners.insert(tops[i]);
    static std::vector<const NODE*> work;
    work.assign(tops, tops + ntops);
    const size_t index_word =
        (offsetof(NODE, V) + offsetof(t_spgm_call, param_association)) / sizeof(void*);
    auto take = [&](const NODE* w) {
        owners.insert(w);
        below.push_back(const_cast<NODE*>(w));
        work.push_back(w);
    };
    auto walk = [&] {
        while (!work.empty()) {
            const NODE* n = work.back();
            work.pop_back();
            if (n == nullptr)
                continue;
            const char* base = reinterpret_cast<const char*>(n);
            size_t links = below_links.of(n);
            for (size_t i = 0; i < links; ++i) {
                size_t k = below_links.at[i];
                const void* w;
                std::memcpy(&w, base + k * sizeof(void*), sizeof w);
                if (!parts.has(w) || owners.has(w))
                    continue;
                const NODE* p = static_cast<const NODE*>(w);
                if (p->nature == N_AGGREGATE && (n->nature != N_ARRAY_INDEX || k != index_word))
                    continue;
                take(p);
            }
        }
    };
    walk();
    // A call below the tops takes the argument list it gave up with it.
    for (bool more = true; more;) {
        more = false;
        for (const auto& d : dropped_lists)
            if (owners.has(d.first) && parts.has(d.second) && !owners.has(d.second) &&
                d.second->nature == N_AGGREGATE && d.second->parent == nullptr) {
                take(d.second);
                walk();
                more = true;
            }
    }
}

void sweep_note_dropped_list(const NODE* call, NODE* list)
{
    if (call != nullptr && list != nullptr)
        dropped_lists.emplace_back(call, list);
}

void sweep_finished(NODE* const* roots, long count, NODE* const* tops, long ntops)
{
    if (fe_parser_debug()) {
        dropped_lists.clear();
        return;
    }
    NODE* first = chain_watch != nullptr ? chain_watch->alloc_next : first_liberable;
    chain_watch = last_alloc;
    // Only the candidates are held: the segment may be long (the first
    // sweep after many declarations).
    served_nodes.clear();
    part_nodes.clear();
    const bool with_parts = ntops > 0;
    for (NODE* n = first; n != nullptr; n = n->alloc_next) {
        if (served(n))
            served_nodes.push_back(n);
        if (with_parts && (expression_part(n) || list_part(n)))
            part_nodes.push_back(n);
    }
    below.clear();
    if (ntops > 0)
        find_parts_below(part_nodes, tops, ntops);
    dropped_lists.clear();
    // The tops and the parts below them hold nothing that is read once the
    // statement is finished: their words keep no candidate.
    bool skip_owners = !below.empty();
    for (NODE* n : below)
        if (!served(n))
            served_nodes.push_back(n);
    if (served_nodes.empty())
        return;
    candidates.reserve(served_nodes.size());
    candidates.clear();
    for (NODE* n : served_nodes)
        candidates.insert(n);
    size_t left = served_nodes.size();
    // A top stays.
    for (long i = 0; i < ntops; ++i)
        if (tops[i] != nullptr && candidates.take(tops[i]))
            --left;
    kept_served.clear();
    auto reach = [&](const void* p) SWEEP_INLINE {
        if (candidates.take(p)) {
            kept_served.push_back(static_cast<const NODE*>(p));
            --left;
        }
    };
    // Every link word of a node, and the cells of an alternative list.
    auto scan = [&](const NODE* n) SWEEP_INLINE {
        const char* base = reinterpret_cast<const char*>(n);
        size_t links = all_links.of(n);
        for (size_t i = 0; i < links; ++i) {
            const void* w;
            std::memcpy(&w, base + all_links.at[i] * sizeof(void*), sizeof w);
            reach(w);
        }
        if (n->nature == N_MULTI_SOL)
            for (LSTNODE* c = n->V.v_multi_sol.list; c != nullptr; c = c->next)
                reach(c->node);
    };
    for (long i = 0; i < count; ++i)
        reach(roots[i]);
    for (NODE* n = first; n != nullptr && left != 0; n = n->alloc_next)
        if (!served(n) && !(skip_owners && owners.has(n)))
            scan(n);
    // A candidate that something keeps keeps what it links to.
    for (size_t i = 0; i < kept_served.size() && left != 0; ++i)
        scan(kept_served[i]);
    if (left == 0)
        return;
#ifdef VORMELINK_QUARANTINE
    quarantine_frees = true;
#endif
    for (NODE* n : served_nodes)
        if (candidates.has(n)) {
            NODE* p = n;
            Xfree_node(&p);
        }
#ifdef VORMELINK_QUARANTINE
    quarantine_frees = false;
#endif
}

static void print_column(int column, const char* title, const char* form)
{
    trace("%s", title);
    for (int k = 0; k < NB_NATURE; ++k)
        if (cnt_nature[k][column] != 0)
            trace(form, image_nature[k], cnt_nature[k][column]);
}

void dmp_cnt_nature()
{
    trace("taille node: %d octets\n", (int)sizeof(NODE));
#define SIZE_LINE(T) trace("taille %-30s : %3d octets\n", #T, (int)sizeof(T));
    SIZE_LINE(t_signature) SIZE_LINE(t_lexical) SIZE_LINE(t_with_unit) SIZE_LINE(t_spgm_call)
    SIZE_LINE(t_param_assoc) SIZE_LINE(t_attrib) SIZE_LINE(t_multi_sol) SIZE_LINE(t_aggregate)
    SIZE_LINE(t_assoc) SIZE_LINE(t_qualified) SIZE_LINE(t_alloc) SIZE_LINE(t_unresolved_call)
    SIZE_LINE(t_parent) SIZE_LINE(t_pragma) SIZE_LINE(t_use) SIZE_LINE(t_type)
    SIZE_LINE(t_subtype) SIZE_LINE(t_object) SIZE_LINE(t_range) SIZE_LINE(t_constr)
    SIZE_LINE(t_discrim_assoc) SIZE_LINE(t_discrim_case) SIZE_LINE(t_variant)
    SIZE_LINE(t_cst_enum) SIZE_LINE(t_int_value) SIZE_LINE(t_float_value) SIZE_LINE(t_inst_type)
    SIZE_LINE(t_rep_clause) SIZE_LINE(t_null_statement) SIZE_LINE(t_label) SIZE_LINE(t_terminate)
    SIZE_LINE(t_exception) SIZE_LINE(t_assign) SIZE_LINE(t_if) SIZE_LINE(t_elsif)
    SIZE_LINE(t_case) SIZE_LINE(t_when) SIZE_LINE(t_loop) SIZE_LINE(t_block) SIZE_LINE(t_exit)
    SIZE_LINE(t_goto) SIZE_LINE(t_return) SIZE_LINE(t_raise) SIZE_LINE(t_when_exception)
    SIZE_LINE(t_requeue) SIZE_LINE(t_delay) SIZE_LINE(t_select) SIZE_LINE(t_or_select)
    SIZE_LINE(t_timed_select) SIZE_LINE(t_async_select) SIZE_LINE(t_abort)
    SIZE_LINE(t_entry_select) SIZE_LINE(t_spgm_spec) SIZE_LINE(t_param_spec)
    SIZE_LINE(t_spgm_body) SIZE_LINE(t_spgm_body_renames) SIZE_LINE(t_pkg_spec)
    SIZE_LINE(t_pkg_body) SIZE_LINE(t_object_renames) SIZE_LINE(t_exception_renames)
    SIZE_LINE(t_pkg_renames) SIZE_LINE(t_gen_pkg_renames) SIZE_LINE(t_gen_spgm_renames)
    SIZE_LINE(t_object_task_spec) SIZE_LINE(t_type_task_spec) SIZE_LINE(t_task_body)
    SIZE_LINE(t_object_protected_spec) SIZE_LINE(t_type_protected_spec)
    SIZE_LINE(t_protected_body) SIZE_LINE(t_entry_declaration) SIZE_LINE(t_entry_body)
    SIZE_LINE(t_entry_accept) SIZE_LINE(t_gen_pkg_inst) SIZE_LINE(t_gen_spgm_inst)
    SIZE_LINE(t_generic_object) SIZE_LINE(t_generic_package_param) SIZE_LINE(t_separate_stub)
    SIZE_LINE(t_velka_var_node) SIZE_LINE(t_stub) SIZE_LINE(t_stub_spgm) SIZE_LINE(t_call_stub)
    SIZE_LINE(t_parameter_stub) SIZE_LINE(t_tsc_main) SIZE_LINE(t_type_enum)
    SIZE_LINE(t_type_integer) SIZE_LINE(t_type_modular) SIZE_LINE(t_type_access)
    SIZE_LINE(t_type_float) SIZE_LINE(t_type_fixed) SIZE_LINE(t_type_fixed_digit)
    SIZE_LINE(t_type_array) SIZE_LINE(t_type_record) SIZE_LINE(t_type_access_spgm)
    SIZE_LINE(t_type_der) SIZE_LINE(t_gtype_der) SIZE_LINE(t_gtype_array)
    SIZE_LINE(t_gtype_access) SIZE_LINE(t_gtype_access_spgm) SIZE_LINE(t_type_inc)
    SIZE_LINE(t_type_class)
#undef SIZE_LINE

    print_column(CNT_SCOPE, "noeuds dans les scopes\n", "cnt_nature: %-30s %5d \n");
    print_column(CNT_RESOLVE, "noeuds resolve\n", "cnt_nature: %-30s %5d\n");
    print_column(CNT_MATCH, "noeuds match\n", "cnt_nature: %-30s %5d\n");
    print_column(CNT_SPGM_CALL, "noeuds spgm_call\n", "cnt_nature: %-30s %5d\n");

    int freeable = 0, total = 0, multisol = 0, lexical = 0;
    for (NODE* n = first_liberable; n != nullptr;) {
        NODE* succ = n->alloc_next;
        ++total;
        unsigned k = kind_of(n);
        if (k == N_FREED || !node_unkept(n)) {
            if (k == N_MULTI_SOL)
                ++multisol;
            else if (k == N_LEXICAL)
                ++lexical;
        } else {
            if (k < (unsigned)NB_NATURE)
                cnt_nature[k][CNT_FREEABLE]++;
            ++freeable;
            if (k == N_TYPE)
                FE_erreur_node(FE_Trace, NOTHANDLED, n, image_nature[N_TYPE],
                               n->name != nullptr ? name(n->name) : "---", (char*)nullptr);
            NODE* p = n;
            Xfree_node(&p);
        }
        n = succ;
    }
    // The free list is walked at most once per node obtained.
    total += free_nodes(nb_noeud);

    print_column(CNT_FREEABLE, "noeuds freeable\n", "cnt_nature: %-30s %5d\n");
    trace("max_level %d nb_empile %d\n", max_level_pile, nb_empile);
    trace("no_noeud %d nb_alloc %d nb_freeable %d nb_noeud1 %d nb_multisol %d nb_lexical %d\n",
          nb_noeud, nb_alloc, freeable, total, multisol, lexical);
    fprintf(stderr,
            "no_noeud %d nb_alloc %d nb_freeable %d nb_noeud1 %d nb_multisol %d nb_lexical %d\n",
            nb_noeud, nb_alloc, freeable, total, multisol, lexical);
    static const char* const enum_names[NB_NATURE] = {
#define NODE_KIND(kind, record, dump, mark) #kind,
#include "nodekinds.def"
    };
    for (int k = 0; k < NB_NATURE; ++k)
        trace(" %s : %s \n", enum_names[k], image_nature[k]);
}
