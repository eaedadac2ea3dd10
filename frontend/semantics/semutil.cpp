/*
 * Helpers for tracing, zeroed memory, list cells and node lists. Cells given back form a free list
 * that sem_cell empties before it carves a new block, and both loops over nodes stay finite on
 * cyclic links.
 */
#include "semutil.h"

#include <cstdio>
#include <cstdlib>

#include "systm.h"

void not_handled(NODE* n, const char* module, const char* function)
{
    FE_erreur_node(FE_Trace, NOTHANDLED, n, node_kind_name(n), module, function, (char*)nullptr);
}

void* sem_calloc(size_t count, size_t size)
{
    void* p = calloc(count, size);
    if (p == nullptr) {
        fputs("semantics: memory overflow\n", stderr);
        arret(9);
    }
    return p;
}

// Cells given back, linked by `next`.
static LSTNODE* free_cells = nullptr;

void sem_cells_given_back(LSTNODE* list)
{
    // Each cell's successor is read before its link is overwritten. Clearing node here lets
    // sem_cell reset next alone.
    for (LSTNODE* c = list; c != nullptr;) {
        LSTNODE* next = c->next;
        c->next = free_cells;
        c->node = nullptr;
        free_cells = c;
        c = next;
    }
}

LSTNODE* sem_cell()
{
    if (free_cells != nullptr) {
        LSTNODE* c = free_cells;
        free_cells = c->next;
        c->next = nullptr;
        return c;
    }
    // The first cell of a block links it to the block before.
    enum { CELLS = 4096 };
    // used starts full so that the first call allocates; cell 0 of each block is never handed out.
    static LSTNODE* block = nullptr;
    static size_t used = CELLS;
    if (used == CELLS) {
        LSTNODE* fresh = static_cast<LSTNODE*>(sem_calloc(CELLS, sizeof(LSTNODE)));
        fresh[0].next = block;
        block = fresh;
        used = 1;
    }
    return &block[used++];
}

NODE* strip_parentheses(NODE* e)
{
    for (int hops = 0; e != nullptr && e->nature == N_PARENT && hops < 10000; ++hops)
        e = e->V.v_parent.expr;
    return e;
}

NODE* last_of(NODE* list)
{
    NODE* p = list;
    if (p == nullptr)
        return nullptr;
    // slow advances one node for every two of p, so in a loop p meets it and the walk ends.
    NODE* slow = p;
    bool step = false;
    while (p->next != nullptr) {
        p = p->next;
        if (step)
            slow = slow->next;
        step = !step;
        if (p == slow)
            break;
    }
    return p;
}
