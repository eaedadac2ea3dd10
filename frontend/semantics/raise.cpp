// Raise frames and the linking of raise statements to their handlers.
#include "raise.h"

#include "semutil.h"
#include "systm.h"
#include <cstdio>
#include <cstdlib>

// Matches raise nodes with the handlers that catch them, using a stack of frames that the
// functions share through stack_raise. A frame is pushed, collects raises while its statements are
// processed, is closed before its handlers begin, and is popped with the handler list. Popping
// links the raises those handlers claim and hands the rest to an enclosing frame still in its
// statements, or drops them where propagation stops.
RAISE_LST* stack_raise = nullptr;

void push_raise_lst(int propagate)
{
    RAISE_LST* f = static_cast<RAISE_LST*>(sem_calloc(1, sizeof(RAISE_LST)));
    f->propagate = propagate;
    f->enclosing = stack_raise;
    stack_raise = f;
}

static void push_cell(RAISE_LST* f, NODE* raise)
{
    RAISE_CELL* c = static_cast<RAISE_CELL*>(sem_calloc(1, sizeof(RAISE_CELL)));
    c->raise = raise;
    c->next = f->raises;
    f->raises = c;
}

void add_raise(NODE* raise)
{
    if (raise == nullptr || stack_raise == nullptr)
        return;
    // A raise without a name has no exception to compare with a choice, so it is not recorded.
    if (raise->nature == N_RAISE && raise->V.v_raise.exception_name == nullptr)
        return;
    // A raise inside a handler leaves its frame: only a frame whose
    // statements (not handlers) enclose it can catch it.
    RAISE_LST* f = stack_raise;
    // A frame with propagate 0 whose handlers have begun ends the search, and the raise is left
    // unrecorded.
    while (f != nullptr && f->handler_begun) {
        if (!f->propagate)
            return;
        f = f->enclosing;
    }
    if (f != nullptr)
        push_cell(f, raise);
}

void close_raise_lst()
{
    if (stack_raise != nullptr)
        stack_raise->handler_begun = 1;
}

// Follows references and renamings to the underlying exception node, so that two names can be
// compared by pointer. Gives NULL for a null name or a circular renaming.
NODE* get_true_exception(NODE* nm)
{
    NODE* n = nm;
    NODE* mark = n;
    long power = 1, lam = 0;
    while (n != nullptr) {
        NODE* next;
        switch (n->nature) {
        case N_EXCEPTION:
        case N_OTHERS:
        case N_LEXICAL:
            return n;
        case N_REFERENCE: {
            NODE* last = n;
            for (int hops = 0; last->V.v_spgm_call.champ != nullptr && hops < 100000; hops++)
                last = last->V.v_spgm_call.champ;
            next = last->V.v_spgm_call.object;
            if (next == nullptr)
                return last;
            break;
        }
        case N_EXCEPTION_RENAMES:
            next = n->V.v_exception_renames.original_exception;
            if (next == nullptr)
                return n;
            break;
        default:
            FE_erreur_node(FE_Trace, NOTHANDLED, n,
                           node_kind_name(n),
                           "resolv", "get_true_exception", (char*)nullptr);
            return n;
        }
        // A renaming chain that comes back on itself denotes nothing.
        if (next == mark)
            return nullptr;
        // The mark jumps to the current position after 1, 2, 4, 8... steps, so a loop of any
        // length is eventually caught without a visited set.
        if (++lam == power) {
            mark = next;
            power *= 2;
            lam = 0;
        }
        n = next;
    }
    return nullptr;
}

void resolve_raise(NODE* handlers)
{
    if (stack_raise == nullptr)
        return;
    for (NODE* h = handlers; h != nullptr && stack_raise->raises != nullptr; h = h->next) {
        if (h->nature != N_WHEN_EXCEPTION)
            continue;
        for (NODE* choice = h->V.v_when_exception.liste_choix; choice != nullptr;
             choice = choice->next) {
            bool others = choice->nature == N_OTHERS;
            NODE* e = others ? nullptr : get_true_exception(choice);
            // An unresolved choice must be skipped: its NULL would compare equal to that of an
            // unresolved raise.
            if (!others && e == nullptr)
                continue;
            // Claimed cells are unlinked at once, so the first matching handler wins. Nodes other
            // than N_RAISE are claimed only by an others choice, and get no handler link.
            RAISE_CELL** link = &stack_raise->raises;
            while (*link != nullptr) {
                RAISE_CELL* c = *link;
                NODE* r = c->raise;
                bool claimed = others;
                if (!claimed && r->nature == N_RAISE)
                    claimed = get_true_exception(r->V.v_raise.exception_name) == e;
                if (claimed) {
                    if (r->nature == N_RAISE)
                        r->V.v_raise.exception_handler = h;
                    *link = c->next;
                    free(c);
                } else {
                    link = &c->next;
                }
            }
        }
    }
}

void pop_raise_lst(NODE* handlers)
{
    RAISE_LST* cur = stack_raise;
    if (cur == nullptr)
        return;
    // Set here too in case close_raise_lst was not called; otherwise the search below would pick
    // the frame being popped as its own destination.
    cur->handler_begun = 1;
    resolve_raise(handlers);
    RAISE_LST* dest = cur;
    while (dest != nullptr && dest->propagate && dest->handler_begun)
        dest = dest->enclosing;
    RAISE_CELL* left = cur->raises;
    cur->raises = nullptr;
    if (dest == nullptr || dest->handler_begun) {
        while (left != nullptr) {
            RAISE_CELL* next = left->next;
            free(left);
            left = next;
        }
    } else if (left != nullptr) {
        // The leftover cells are spliced whole in front of the destination's list, without
        // reallocation.
        RAISE_CELL* tail = left;
        while (tail->next != nullptr)
            tail = tail->next;
        tail->next = dest->raises;
        dest->raises = left;
    }
    stack_raise = cur->enclosing;
    free(cur);
}
