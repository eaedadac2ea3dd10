// Loop and return stacks of the parser.
#include "pilesyn.h"

#include "ficio.h"
#include "noeud.h"

static NODE* loop_top = nullptr;
static NODE* return_top = nullptr;

void push_loop(NODE* loop)
{
    if (!loop)
        return;
    loop->V.v_loop.outer_loop = loop_top;
    loop_top = loop;
}

void pop_loop(NODE*)
{
    if (loop_top)
        loop_top = loop_top->V.v_loop.outer_loop;
}

NODE* top_loop()
{
    return loop_top;
}

// Link field of a node that may stand on the return stack, or NULL.
static NODE** return_link(NODE* n)
{
    if (!n)
        return nullptr;
    switch (n->nature) {
    case N_SPGM_BODY: return &n->V.v_spgm_body.outer_return;
    case N_ENTRY_BODY: return &n->V.v_entry_body.outer_return;
    case N_ENTRY_ACCEPT: return &n->V.v_entry_accept.outer_return;
    default: return nullptr;
    }
}

void push_return(NODE* body)
{
    NODE** link = return_link(body);
    if (!link) {
        // Only the three body kinds can be stacked; the stack is unchanged.
        trace("error push_return %s\n", node_kind_name(body));
        return;
    }
    *link = return_top;
    return_top = body;
}

void pop_return(NODE* body)
{
    if (!return_top)
        return;
    NODE** link = return_link(return_top);
    if (!link) {
        trace("error push_return %s\n", node_kind_name(body));
        return;
    }
    return_top = *link;
}

NODE* top_return()
{
    return return_top;
}

void pilesyn_reset()
{
    loop_top = nullptr;
    return_top = nullptr;
}
