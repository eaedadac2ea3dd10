/*
 * Checks that the built tool exists and its owner may execute it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Build, ToolBinaryExists)
{
    struct stat st;
    ASSERT_EQ(0, stat(VORMELINK_BIN, &st));
    EXPECT_TRUE(st.st_mode & S_IXUSR);
}
