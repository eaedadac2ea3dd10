// Raise linkage: each raise statement that names an exception is linked to
// the handler of the innermost enclosing frame (body, block, accept
// statement) that names that exception or `others`.
#ifndef RAISE_H
#define RAISE_H

#include "noeud.h"

struct RAISE_CELL {
    RAISE_CELL* next;
    NODE* raise;
};

// One open frame.
struct RAISE_LST {
    RAISE_CELL* raises;       // recorded and not yet linked, newest first
    RAISE_LST* enclosing;
    int propagate;            // 1: unclaimed raises pass to the enclosing frame
    int handler_begun;        // the frame's handler part has started
};

extern RAISE_LST* stack_raise;

// At the start of a body (0) or of a block or accept statement (1).
void push_raise_lst(int propagate);
// A raise statement naming an exception, once its name is resolved.
void add_raise(NODE* raise_statement);
// Where the current frame's handler part begins.
void close_raise_lst();
// At the end of the frame, with its N_WHEN_EXCEPTION handlers.
void pop_raise_lst(NODE* handlers);
// The exception an exception name finally denotes.
NODE* get_true_exception(NODE* name);
// Links the current frame's raises to `handlers`.
void resolve_raise(NODE* handlers);

#endif
