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
