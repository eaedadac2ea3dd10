// Node store: allocation with a free list, the allocation chain, list
// appending with its consistency check, copies and in-place completion.
#include "noeud.h"
#include "ficio.h"
#include "tbsymb.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include <sys/mman.h>

const POSITION NULLPOS = {0, 0};

const char* const image_nature[NB_NATURE] = {
#define NODE_KIND(kind, record, dump, mark) #kind,
#include "nodekinds.def"
};

const char* const variant_nature[NB_NATURE] = {
#define NODE_KIND(kind, record, dump, mark) "v_" #record,
#include "nodekinds.def"
};

// Every kind's record t_<record> is the member v_<record> of the variant area.
#define NODE_KIND(kind, record, dump, mark) \
    static_assert(std::is_same<decltype(((NODE*)0)->V.v_##record), t_##record>::value, #kind);
#include "nodekinds.def"

const char* const image_type_nature[NB_TYPE_NATURE] = {
    "incomplet", "boolean_type", "enumered", "enumered_char", "character_type",
    "wide_character_type", "wide_wide_character_type", "integer", "modular",
    "access_type", "float_type", "fixed_type", "fixed_digit_type",
    "unconstr_array", "constr_array", "record ", "access_subprg", "derived",
    "tag_extended", "type_private", "G_private", "G_limited_private",
    "G_derived", "G_derived_with_private", "G_discrete", "G_integer",
    "G_modular", "G_digits", "G_delta", "G_delta_digits", "G_array",
    "G_access", "G_access_spgm", "any_fixed", "any_scalar", "classe"
};

const char* const image_att_nature[NB_ATT_NATURE] = {
    "att_unk", "att_access", "att_val", " att_type", "att_range", "att_proc", "att_func"
};

const char* const image_pmode[NB_PMODE] = {
    "IN", "OUT", "IN OUT", "ACCESS", "NO", "NO ACCESS"
};

const char* const image_mode_stub[NB_MODE_STUB] = {
    "STUB_STANDARD", "STUB_SEPARATE", "STUB_LIMITED"
};

const char* const image_velka_var_init_id[NB_VELKA_VAR_INIT_ID] = {
    "FE_init_simple", "FE_init_in", "FE_init_with", "FE_init_step",
    "FE_init_value", "FE_init_random", "FE_init_bounds", "FE_init_novalue"
};

const char* const image_velka_var_ev_id[NB_VELKA_VAR_EV_ID] = {
    "FE_ev_simple", "FE_ev_minmax", "FE_ev_in", "FE_ev_with", "FE_ev_novalue",
    "FE_ev_learn"
};

NODE* reserve = nullptr;
NODE* first_liberable = nullptr;
NODE* last_alloc = nullptr;
int nb_alloc = 0;
int nb_noeud = 0;
NODE* res_glob = nullptr;
NODE* chain_watch = nullptr;
int generic_level = 0;

void arret(int status)
{
    exit(status);
}

// ---------------------------------------------------------------- allocation

// Nodes come from the system in blocks and are never given back to it.
enum { NODE_BLOCK = 1024 };
static NODE* block_next = nullptr;
static int block_left = 0;

// Has the whole pages of [p, p + n) from the system in one call rather than
// one fault each (memory about to be written anyway).
static void populate_pages(void* p, size_t n)
{
#ifdef MADV_POPULATE_WRITE
    const uintptr_t page = 4096;
    uintptr_t from = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
    uintptr_t to = (reinterpret_cast<uintptr_t>(p) + n) & ~(page - 1);
    if (from < to)
        (void)madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)n;
#endif
}

static NODE* system_node()
{
    if (block_left == 0) {
        block_next = static_cast<NODE*>(malloc(sizeof(NODE) * NODE_BLOCK));
        if (block_next == nullptr) {
            fputs("node store: memory overflow\n", stderr);
            arret(9);
        }
        populate_pages(block_next, sizeof(NODE) * NODE_BLOCK);
        block_left = NODE_BLOCK;
    }
    block_left--;
    nb_noeud++;
    return block_next++;
}

// Smaller nodes: each size has its own address range, reserved at the first
// use and filled from its start, and its own free list, so that a node's
// size follows from its address and a slot keeps its size for good. Under
// AddressSanitizer every slot is a whole node whose bytes past the node's
// size are poisoned, so that a kind that outgrows its node is reported.
#if defined(__SANITIZE_ADDRESS__)
#define NODE_STORE_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NODE_STORE_POISON 1
#endif
#endif
#ifdef NODE_STORE_POISON
#include <sanitizer/asan_interface.h>
#endif

#ifdef VORMELINK_QUARANTINE
bool quarantine_frees = false;
#endif
size_t sized_area_end[SIZED_CLASSES];
uintptr_t sized_area_base[SIZED_CLASSES];
static size_t sized_reserved[SIZED_CLASSES];
static NODE* sized_reserve[SIZED_CLASSES];
static bool sized_failed[SIZED_CLASSES];

enum : size_t { SIZED_AREA = size_t(1) << 32 };   // address range of one size

#ifdef NODE_STORE_POISON
static const size_t sized_stride[SIZED_CLASSES] = {sizeof(NODE), sizeof(NODE)};
#else
static const size_t sized_stride[SIZED_CLASSES] = {sized_node_bytes[0], sized_node_bytes[1]};
#endif

// An area's pages are had from the system a run at a time.
static size_t sized_populated[SIZED_CLASSES];
enum : size_t { POPULATE_RUN = size_t(256) << 10 };

static void populate_ahead(int c)
{
    const size_t from = sized_populated[c];
    sized_populated[c] = from + POPULATE_RUN;
    if (sized_populated[c] <= sized_reserved[c])
        populate_pages(reinterpret_cast<void*>(sized_area_base[c] + from), POPULATE_RUN);
}

static NODE* sized_system_node(int c)
{
    if (sized_area_base[c] == 0) {
        if (sized_failed[c])
            return nullptr;
        void* a = mmap(nullptr, SIZED_AREA, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (a == MAP_FAILED) {
            sized_failed[c] = true;
            return nullptr;
        }
        sized_area_base[c] = reinterpret_cast<uintptr_t>(a);
        sized_reserved[c] = SIZED_AREA;
    }
    if (sized_area_end[c] + sized_stride[c] > sized_reserved[c])
        return nullptr;
    if (sized_area_end[c] + sized_stride[c] > sized_populated[c])
        populate_ahead(c);
    NODE* n = reinterpret_cast<NODE*>(sized_area_base[c] + sized_area_end[c]);
    sized_area_end[c] += sized_stride[c];
#ifdef NODE_STORE_POISON
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(n) + sized_node_bytes[c],
                              sizeof(NODE) - sized_node_bytes[c]);
#endif
    nb_noeud++;
    return n;
}

static void chain_alloc(NODE* n)
{
    n->alloc_prev = last_alloc;
    n->alloc_next = nullptr;
    if (last_alloc != nullptr)
        last_alloc->alloc_next = n;
    last_alloc = n;
    if (first_liberable == nullptr)
        first_liberable = n;
}

static void unchain_alloc(NODE* n)
{
    if (n == chain_watch)
        chain_watch = n->alloc_prev;
    if (n->alloc_prev != nullptr)
        n->alloc_prev->alloc_next = n->alloc_next;
    else if (first_liberable == n)
        first_liberable = n->alloc_next;
    if (n->alloc_next != nullptr)
        n->alloc_next->alloc_prev = n->alloc_prev;
    else if (last_alloc == n)
        last_alloc = n->alloc_prev;
    n->alloc_prev = n->alloc_next = nullptr;
}

// Zeros the first Bytes bytes of n in pieces of 64: a constant memset of a
// whole node becomes a string instruction, slower than plain stores for so
// few bytes.
template <size_t Bytes>
static inline void clear_node(NODE* n)
{
    char* c = reinterpret_cast<char*>(n);
    size_t i = 0;
    for (; i + 64 <= Bytes; i += 64)
        memset(c + i, 0, 64);
    if (i < Bytes)
        memset(c + i, 0, Bytes - i);
}

// Sets a node of Bytes bytes taken from a free list or the system.
template <size_t Bytes>
static inline NODE* fill_node(NODE* n, IDENT* name, int token, DSCFIC* file, int line, int col,
                              int offset, int length)
{
    clear_node<Bytes>(n);
    chain_alloc(n);
    n->fichier = file;
    n->begin = make_position(line, col, offset);
    n->end = make_position(line, col + length - 1, offset + length - 1);
    n->nature = N_LEXICAL;
    n->name = name;
    n->generic_level = (unsigned)generic_level & 0x3FFF;
    n->V.v_lexical.token = token;
    return n;
}

static inline NODE* take_whole()
{
    NODE* n = reserve;
    if (n == nullptr)
        return system_node();
    reserve = n->next;
    return n;
}

NODE* alloc_node(IDENT* name, int token, DSCFIC* file, int line, int col, int offset, int length)
{
    nb_alloc++;
    return fill_node<sizeof(NODE)>(take_whole(), name, token, file, line, col, offset, length);
}

// The smallest size whose variant room holds `room` bytes; -1: a whole node.
static int sized_class(size_t room)
{
    for (int c = 0; c < SIZED_CLASSES; ++c)
        if (room <= sized_node_bytes[c] - offsetof(NODE, V))
            return c;
    return -1;
}

// A node of size c from its free list or from the system; NULL when its
// address range cannot be had or is full.
static inline NODE* take_sized(int c)
{
    NODE* n = sized_reserve[c];
    if (n == nullptr)
        return sized_system_node(c);
    sized_reserve[c] = n->next;
    return n;
}

static NODE* alloc_in_class(int c, IDENT* name, int token, DSCFIC* file, int line, int col,
                            int offset, int length)
{
    NODE* n = c >= 0 ? take_sized(c) : nullptr;
    nb_alloc++;
    // Each size cleared with a constant length.
    static_assert(SIZED_CLASSES == 2, "one fill per size");
    if (n == nullptr)
        return fill_node<sizeof(NODE)>(take_whole(), name, token, file, line, col, offset, length);
    if (c == 0)
        return fill_node<sized_node_bytes[0]>(n, name, token, file, line, col, offset, length);
    return fill_node<sized_node_bytes[1]>(n, name, token, file, line, col, offset, length);
}

NODE* alloc_node_room(size_t room, IDENT* name, int token, DSCFIC* file, int line, int col,
                      int offset, int length)
{
    return alloc_in_class(sized_class(room), name, token, file, line, col, offset, length);
}

void clear_variant(NODE* n)
{
    memset(static_cast<void*>(&n->V), 0, node_bytes(n) - offsetof(NODE, V));
}

long free_nodes(long guard)
{
    long total = 0;
    for (NODE* n = reserve; n != nullptr && total <= guard; n = n->next)
        ++total;
    for (int c = 0; c < SIZED_CLASSES; ++c)
        for (NODE* n = sized_reserve[c]; n != nullptr && total <= guard; n = n->next)
            ++total;
    return total;
}

// ---------------------------------------------------------------- list tails
//
// Appending walks the whole chain, which makes a list of n items cost
// O(n^2). The heads of the last few long lists remember their last node;
// the next append goes on from there. Every node from a remembered head to
// its tail is kept in a member set: writing the `next` link of a member
// (a list cut or relinked by hand) or freeing one forgets every remembered
// list, so that the next append walks and checks the whole chain again.
// The whole chain is also checked again each time the list doubles.

enum { TAIL_MIN = 16, TAIL_SLOTS = 8 };

struct TailEntry {
    NODE* head;
    NODE* tail;
    long count;      // nodes from head to tail
    long check_at;   // count at which the whole chain is checked again
};

namespace {

// The member set: node addresses in an open-addressing table kept at most
// half full, so that a write to a link that is no member costs one probe.
// The slots used are listed, so that forgetting costs what was entered.
class MemberSet {
public:
    bool count(const void* p) const
    {
        if (used_.empty())
            return false;
        for (size_t i = slot(p); slots_[i] != nullptr; i = (i + 1) & mask_)
            if (slots_[i] == p)
                return true;
        return false;
    }
    void insert(const void* p)
    {
        if (2 * (used_.size() + 1) > slots_.size())
            grow();
        size_t i = slot(p);
        while (slots_[i] != nullptr) {
            if (slots_[i] == p)
                return;
            i = (i + 1) & mask_;
        }
        slots_[i] = p;
        used_.push_back(i);
    }
    void clear()
    {
        for (size_t i : used_)
            slots_[i] = nullptr;
        used_.clear();
    }

private:
    size_t slot(const void* p) const
    {
        return (size_t)((uintptr_t)p * 0x9E3779B97F4A7C15ull >> shift_) & mask_;
    }
    void grow()
    {
        std::vector<const void*> old;
        old.reserve(used_.size());
        for (size_t i : used_)
            old.push_back(slots_[i]);
        size_t size = slots_.empty() ? 1024 : 2 * slots_.size();
        slots_.assign(size, nullptr);
        mask_ = size - 1;
        shift_ = 64;
        for (size_t s = size; s > 1; s /= 2)
            --shift_;
        used_.clear();
        for (const void* p : old) {
            size_t i = slot(p);
            while (slots_[i] != nullptr)
                i = (i + 1) & mask_;
            slots_[i] = p;
            used_.push_back(i);
        }
    }
    std::vector<const void*> slots_;
    std::vector<size_t> used_;
    size_t mask_ = 0;
    unsigned shift_ = 64;
};

}  // namespace

static TailEntry tails[TAIL_SLOTS];
static int tail_victim = 0;
static MemberSet tail_members;
int tails_live = 0;

static void forget_tails()
{
    for (TailEntry& e : tails)
        e.head = nullptr;
    tail_members.clear();
    tails_live = 0;
}

void next_written(const void* link)
{
    if (tail_members.count(link) != 0)
        forget_tails();
}

static TailEntry* find_tail(NODE* list)
{
    for (TailEntry& e : tails)
        if (e.head == list)
            return &e;
    return nullptr;
}

[[noreturn]] static void chain_loop()
{
    fputs("erreur insertion en boucle\n", stderr);
    arret(1);
}

// Walks from `from` to the last node, checking every node; returns the
// last node and adds the steps made to *count. With `members`, every node
// walked is entered in the member set.
static NODE* walk_to_last(NODE* from, NODE* item, long* count, bool members)
{
    NODE* p = from;
    NODE* mark = from;
    long power = 1, lam = 0;
    for (;;) {
        if (p->nature == N_FREED) {
            fputs("liberation  d'un noeud chaine\n", stderr);
            arret(1);
        }
        if (p == item)
            chain_loop();
        if (members)
            tail_members.insert(p);
        if (p->next == nullptr)
            return p;
        p = p->next;
        ++*count;
        if (p == mark)
            chain_loop();     // a loop that does not go through item
        if (++lam == power) {
            mark = p;
            power *= 2;
            lam = 0;
        }
    }
}

NODE* append_yytype(NODE* list, NODE* item)
{
    if (item != nullptr && item->nature == N_FREED) {
        fprintf(stderr, "chainage d'un noeud libere %d %d \n", pos_line(item->begin), pos_col(item->begin));
        arret(1);
    }
    if (list == nullptr)
        return item;

    TailEntry* e = find_tail(list);
    NODE* last;
    long count;
    bool whole = (e == nullptr || e->count >= e->check_at);
    if (whole) {
        count = 1;
        last = walk_to_last(list, item, &count, false);
    } else {
        count = e->count;
        last = walk_to_last(e->tail, item, &count, true);
    }
    NODE* tail = last;
    if (item != nullptr) {
        count++;
        tail = item;
        if (!whole) {
            // The nodes before the remembered one were not walked: item is
            // among them exactly when its own chain runs into `last`.
            tail = walk_to_last(item, last, &count, true);
        }
    }
    // The store's own link: written past the member check.
    last->next.p = item;
    if (item == nullptr && !whole && e->tail == last)
        return list;
    if (count >= TAIL_MIN) {
        if (e == nullptr) {
            e = &tails[tail_victim];
            tail_victim = (tail_victim + 1) % TAIL_SLOTS;
            e->check_at = 0;
        }
        if (whole) {
            // Checked just now: enter head .. tail as members.
            for (NODE* p = list; p != last; p = p->next)
                tail_members.insert(p);
            tail_members.insert(last);
            if (item != nullptr)
                tail_members.insert(item);
            e->check_at = 2 * count;
        }
        e->head = list;
        e->tail = tail;
        e->count = count;
        tails_live = 1;
    } else if (e != nullptr) {
        e->head = nullptr;
    }
    return list;
}

// ---------------------------------------------------------------- giving back

static const char* file_text(const NODE* n)
{
    return (n->fichier != nullptr && n->fichier->name != nullptr) ? name(n->fichier->name) : "--";
}

static const char* name_text(const NODE* n)
{
    return n->name != nullptr ? name(n->name) : "?!!?";
}

const char* node_kind_name(const NODE* n, const char* unknown)
{
    if (n == nullptr)
        return unknown;
    // Read as a number: a damaged node may hold no valid kind.
    unsigned k;
    std::memcpy(&k, &n->nature, sizeof k);
    return k < (unsigned)NB_NATURE ? image_nature[k] : unknown;
}

const char* node_kind_name(const NODE* n)
{
    return n == nullptr ? "NULL" : node_kind_name(n, "?");
}

void Xfree_node(NODE** p)
{
    if (p == nullptr || *p == nullptr)
        return;
    NODE* n = *p;
    if (fe_parser_debug())
        fprintf(stderr, "node    : free %s (%d/%d: %s) '%s'\n", node_kind_name(n),
                pos_line(n->begin), pos_col(n->begin), file_text(n), name_text(n));
    if (n->nature == N_FREED) {
        // Already on the free list: pushing it again would hand it out twice.
        *p = nullptr;
        return;
    }
    if (n->in_scope != 0) {
        fprintf(stderr, "erreur liberation d'un noeud en scope  %s (%d/%d: %s) '%s [%d]'\n",
                node_kind_name(n), pos_line(n->begin), pos_col(n->begin), file_text(n),
                name_text(n), (int)n->in_scope);
        return;
    }
    if (tails_live != 0 && tail_members.count(n) != 0)
        forget_tails();
    n->nature = N_FREED;
    unchain_alloc(n);
#ifdef VORMELINK_QUARANTINE
    if (quarantine_frees) {
        ASAN_POISON_MEMORY_REGION(n, sizeof(NODE));
        *p = nullptr;
        return;
    }
#endif
    int c = node_class(n);
    NODE*& list = c < 0 ? reserve : sized_reserve[c];
    // The store's own link: n is no member of a remembered list any more.
    n->next.p = list;
    list = n;
    *p = nullptr;
}

// ---------------------------------------------------------------- copies

NODE* copy_node(NODE* src)
{
    if (src == nullptr)
        return nullptr;
    NODE* n = alloc_in_class(node_class(src), src->name, 0, src->fichier, pos_line(src->begin),
                             pos_col(src->begin), src->begin.offset, 0);
    NODE* prev = n->alloc_prev;
    NODE* next = n->alloc_next;
    // A whole node made when no smaller one was left holds zeros past src.
    memcpy(static_cast<void*>(n), static_cast<const void*>(src), node_bytes(src));
    n->alloc_prev = prev;
    n->alloc_next = next;
    return n;
}

NODE* move_to_room(NODE* n, size_t room)
{
    int c = sized_class(room);
    if (n == nullptr || c < 0 || node_bytes(n) <= sized_node_bytes[c] || n->in_scope != 0 ||
        fe_parser_debug())
        return n;
    NODE* m = take_sized(c);
    if (m == nullptr)
        return n;
    nb_alloc++;
    memcpy(static_cast<void*>(m), static_cast<const void*>(n), sized_node_bytes[c]);
    chain_alloc(m);
    m->next.p = nullptr;
    Xfree_node(&n);
    return m;
}

NODE* copy_alone(NODE* src)
{
    NODE* c = copy_node(src);
    if (c != nullptr)
        c->next = nullptr;
    return c;
}

unsigned long decl_epoch = 0;

void replace_def(NODE* from, NODE* to)
{
    if (from == nullptr || to == nullptr || from == to)
        return;
    declarations_changed();
    NODE* prev = to->alloc_prev;
    NODE* next_alloc = to->alloc_next;
    SCOPE* scope = to->decl_scope;
    NODE* link = to->next;   // the declarations after `to` stay reachable
    // Past its own size a node holds zeros: the smaller size is copied and
    // the rest of `to` cleared.
    size_t from_bytes = node_bytes(from), to_bytes = node_bytes(to);
    size_t copied = from_bytes < to_bytes ? from_bytes : to_bytes;
#ifdef NODE_STORE_POISON
    // What does not fit must be zeros: a larger kind over a smaller node is
    // a breach the sanitizer build reports.
    for (size_t k = copied; k < from_bytes; ++k)
        if (reinterpret_cast<const char*>(from)[k] != 0) {
            fprintf(stderr, "node store: %s does not fit in a node of %zu bytes\n",
                    node_kind_name(from), to_bytes);
            abort();
        }
#endif
    memcpy(static_cast<void*>(to), static_cast<const void*>(from), copied);
    memset(reinterpret_cast<char*>(to) + copied, 0, to_bytes - copied);
    to->alloc_prev = prev;
    to->alloc_next = next_alloc;
    to->decl_scope = scope;
    to->next.p = link;   // unchanged: no list is cut
}

// ---------------------------------------------------------------- parents

void set_parent(NODE* parent, NODE* list)
{
    NODE* mark = list;
    long power = 1, lam = 0;
    for (NODE* n = list; n != nullptr; n = n->next) {
        n->parent = parent;
        switch (n->nature) {
        case N_TYPE:
        case N_TYPEINC:
        case N_GENERIC_TYPE:
            if (n->V.v_type.tagged != nullptr)
                n->V.v_type.tagged->parent = parent;
            for (LSTNODE* c = n->V.v_type.primitives; c != nullptr; c = c->next)
                if (c->node != nullptr && c->node->parent == nullptr)
                    c->node->parent = parent;
            break;
        case N_SPGM_BODY:
            if (n->V.v_spgm_body.specif != nullptr && n->V.v_spgm_body.specif->parent == nullptr)
                n->V.v_spgm_body.specif->parent = parent;
            break;
        default:
            break;
        }
        if (n->next == mark)
            break;            // looping chain: every node has been seen
        if (++lam == power) {
            mark = n->next;
            power *= 2;
            lam = 0;
        }
    }
}

POSITION* get_end(NODE* name)
{
    NODE* n = name;
    long steps = 0;
    for (;;) {
        NODE* link;
        switch (n->nature) {
        case N_LEXICAL:
        case N_AGGREGATE:
            link = n->next;
            break;
        case N_REFERENCE:
        case N_SPGM_CALL:
        case N_ENTRY_CALL:
        case N_USE_REFERENCE:
            link = n->V.v_spgm_call.champ;
            break;
        case N_MULTI_SOL:
            link = n->V.v_multi_sol.list != nullptr ? n->V.v_multi_sol.list->node : nullptr;
            break;
        default:
            link = nullptr;
            break;
        }
        // A name has few components; a walk this long is going round.
        if (link == nullptr || ++steps > 100000)
            return &n->end;
        n = link;
    }
}
