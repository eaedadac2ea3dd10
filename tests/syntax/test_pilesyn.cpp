// Loop and return stacks of the parser.
#include <gtest/gtest.h>

#include "pilesyn.h"
#include "syntax_helpers.h"

using namespace syntax_test;

namespace {

// Checks the parser's stacks of enclosing loops and of bodies that a return can belong to, using
// bare nodes that carry only a name and a kind. Both stacks are global, so each test calls
// init_front before its first push.
NODE* node_of(t_nature kind)
{
    NODE* n = alloc_node(symbol("S"), 0, nullptr, 1, 1, 0, 1);
    n->nature = kind;
    return n;
}

TEST(ParserStacks, Loops)
{
    init_front();
    pop_loop(nullptr);      // empty: nothing happens
    EXPECT_EQ(top_loop(), nullptr);
    NODE* outer = node_of(N_LOOP);
    NODE* inner = node_of(N_LOOP_FOR);
    push_loop(outer);
    push_loop(inner);
    EXPECT_EQ(top_loop(), inner);
    pop_loop(inner);
    EXPECT_EQ(top_loop(), outer);
    pop_loop(outer);
    EXPECT_EQ(top_loop(), nullptr);
    // Popping a loop that has already left the stack is harmless, as is popping from an empty one.
    pop_loop(outer);
    EXPECT_EQ(top_loop(), nullptr);
}

TEST(ParserStacks, Returns)
{
    init_front();
    NODE* body = node_of(N_SPGM_BODY);
    NODE* accept = node_of(N_ENTRY_ACCEPT);
    NODE* entry = node_of(N_ENTRY_BODY);
    NODE* other = node_of(N_LOOP);
    push_return(body);
    push_return(accept);
    EXPECT_EQ(top_return(), accept);
    push_return(other);     // not a body kind: not stacked
    EXPECT_EQ(top_return(), accept);
    pop_return(accept);
    // The rejected loop left no entry behind, so one pop uncovers the body.
    EXPECT_EQ(top_return(), body);
    push_return(entry);
    EXPECT_EQ(top_return(), entry);
    pop_return(entry);
    pop_return(body);
    EXPECT_EQ(top_return(), nullptr);
    pop_return(body);
    EXPECT_EQ(top_return(), nullptr);
}

}  // namespace
