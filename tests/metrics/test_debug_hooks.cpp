// The node dumps kept for a debugger.
#include <gtest/gtest.h>

#include "fedump.h"
#include "sliste_run.h"

TEST(DebugHooks, NodeDumpsAreKept)
{
    EXPECT_EQ(d_node, &FE_dump_1node);
    EXPECT_EQ(d_all_node, &FE_dump_node);
}
