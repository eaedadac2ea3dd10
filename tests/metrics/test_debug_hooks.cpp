// The node dumps kept for a debugger: one node, or a chain with what is below it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fedump.h"
#include "noeud.h"
#include "sliste_run.h"

namespace {

// Clearing every byte makes next and the node's other pointers null, so a dump that walks them
// ends at this node instead of following stack garbage.
NODE zeroed(t_nature k)
{
    NODE n;
    std::memset(static_cast<void*>(&n), 0, sizeof n);
    n.nature = k;
    return n;
}

std::string printed(void (*dump)(NODE*), NODE* n)
{
    testing::internal::CaptureStdout();
    dump(n);
    return testing::internal::GetCapturedStdout();
}

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(DebugHooks, DumpOneNodeOrTheWholeChain)
{
    NODE first = zeroed(N_NULL_STATEMENT);
    NODE second = zeroed(N_NULL_STATEMENT);
    // Both nodes have the same nature, so the number of nature lines equals the number of nodes
    // printed: d_node must stop at first, while d_all_node must go on through next to second.
    first.next = &second;
    ASSERT_NE(d_node, nullptr);
    ASSERT_NE(d_all_node, nullptr);
    const std::string one = printed(d_node, &first);
    const std::string all = printed(d_all_node, &first);
    EXPECT_EQ(1u, count(one, "nature : N_NULL_STATEMENT")) << one;
    EXPECT_EQ(2u, count(all, "nature : N_NULL_STATEMENT")) << all;
}
