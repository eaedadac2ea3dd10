// Loop and return stacks of the parser: the innermost enclosing loop (for
// exit statements) and the innermost subprogram body, entry body or accept
// statement (for return statements). Each stacked node links to the one
// below through a field of its own variant; nothing is allocated.
#ifndef PILESYN_H
#define PILESYN_H

struct NODE;

void push_loop(NODE* loop);
void pop_loop(NODE* loop);
NODE* top_loop();

void push_return(NODE* body);
void pop_return(NODE* body);
NODE* top_return();

// Empties both stacks (after an abandoned parse).
void pilesyn_reset();

#endif
