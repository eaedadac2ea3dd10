/*
 * Checks the helpers for paths, environment variables, temporary files and random numbers against
 * the real system. The tests create files in the current directory and remove them, and they set
 * and unset environment variables, both of which are state of the whole process. Failures that
 * only warn are checked by the rise of the warning counter and by the message key captured from
 * stderr. Path results go into buffers of SYS_PATH_MAX bytes, and overlong input must be cut to
 * fit with its terminator.
 */
#include <gtest/gtest.h>

#include "merror.h"
#include "msystm.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

TEST(SysPaths, FullNameIsABoundedCopy)
{
    char dst[SYS_PATH_MAX];
    sys_full_name(dst, "dir/a.adb");
    EXPECT_STREQ("dir/a.adb", dst);
    std::string huge(SYS_PATH_MAX * 2, 'p');
    sys_full_name(dst, huge.c_str());
    EXPECT_EQ(size_t(SYS_PATH_MAX - 1), std::strlen(dst));
}

TEST(SysPaths, Pathncmp)
{
    // The count n applies to the first path, and the result is 0 for equal, 1 for different.
    // Either slash matches the other and a run of them counts as one: "a/b" equals "a///b" with n
    // = 3. A drive is ignored when only one path has it, but C: and D: differ.
    const struct
    {
        const char* a;
        const char* b;
        int n;
        int result;
    } cases[] = {
        {"a/b/c", "a/b/c", 5, 0},    {"a/b/c", "a\\b\\c", 5, 0}, {"a//b", "a/b", 4, 0},
        {"a/b", "a///b", 3, 0},      {"a/b", "a/c", 3, 1},       {"a/b", "a/c", 2, 0},
        {"C:/x", "/x", 4, 0},        {"C:/x", "D:/x", 4, 1},     {"/x", "C:/x", 2, 0},
        {"Ab", "ab", 2, 1},          {"C:", "x", 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, pathncmp(c.a, c.b, c.n)) << c.a << " / " << c.b << " / " << c.n;
}

TEST(SysPaths, DirectoryNameAndExtension)
{
    char dir[SYS_PATH_MAX], name[SYS_PATH_MAX];
    extract_nom_dir("src/pkg/a.adb", dir, name);
    EXPECT_STREQ("src/pkg/", dir);
    EXPECT_STREQ("a.adb", name);
    extract_nom_dir("a.adb", dir, name);
    // A bare name yields "./", so directory and name can always be joined without adding a
    // separator.
    EXPECT_STREQ("./", dir);
    EXPECT_STREQ("a.adb", name);

    char ext[SYS_PATH_MAX], base[SYS_PATH_MAX];
    // The cut is at the last dot of the whole string, even one in a directory name, and the dot
    // itself goes to neither part.
    const struct
    {
        const char* path;
        const char* ext;
        const char* base;
    } cases[] = {{"dir.old/file", "old/file", "dir"}, {"a.b.c", "c", "a.b"}, {"plain", "", "plain"}};
    for (const auto& c : cases) {
        extract_ext(c.path, ext, base);
        EXPECT_STREQ(c.ext, ext) << c.path;
        EXPECT_STREQ(c.base, base) << c.path;
    }
}

TEST(SysPaths, AbsoluteAndPhysicalNames)
{
    char cwd[SYS_PATH_MAX];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    char dst[SYS_PATH_MAX];
    get_abs_dir_name(dst, "/abs/path");
    EXPECT_STREQ("/abs/path", dst);
    get_abs_dir_name(dst, "sub/");
    EXPECT_EQ(std::string(cwd) + "/sub/", dst);
    get_abs_dir_name(dst, "sub");
    EXPECT_EQ(std::string(cwd) + "/sub", dst);

    // nom_phys resolves only what exists, so the probe file must be created first. For a missing
    // file the result is an empty string.
    FILE* f = std::fopen("phys_probe.txt", "w");
    ASSERT_NE(nullptr, f);
    std::fclose(f);
    nom_phys("phys_probe.txt", dst);
    EXPECT_EQ(std::string(cwd) + "/phys_probe.txt", dst);
    nom_phys("no_such_file.txt", dst);
    EXPECT_STREQ("", dst);
    EXPECT_EQ(0, test_fic("phys_probe.txt"));
    EXPECT_EQ(1, test_fic("no_such_file.txt"));
    // The file exists but has no execute permission, which gives -1 and not 0.
    EXPECT_EQ(-1, test_fic_exe("phys_probe.txt"));
    EXPECT_EQ(0, test_fic_exe("/bin/sh"));
    std::remove("phys_probe.txt");
}

TEST(SysPaths, DirectoryTestWarnsOnFailure)
{
    EXPECT_EQ(0, test_rep("."));
    const int before = ERRgetavert();
    // Capturing must start before the call that warns, and it also keeps the expected warning out
    // of the test output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(1, test_rep("no_such_dir"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(before + 1, ERRgetavert());
    EXPECT_NE(std::string::npos, err.find("INCLTYPER"));
}

TEST(SysEnv, LogicalNamesAndExtensions)
{
    char dst[SYS_PATH_MAX];
    setenv("VK_TEST_LOGICAL", "value", 1);
    get_logical("VK_TEST_LOGICAL", "def", dst);
    EXPECT_STREQ("value", dst);
    unsetenv("VK_TEST_LOGICAL");
    const int before = ERRgetavert();
    testing::internal::CaptureStderr();
    // An unset name falls back to the default and adds one warning.
    get_logical("VK_TEST_LOGICAL", "def", dst);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_STREQ("def", dst);
    EXPECT_EQ(before + 1, ERRgetavert());
    EXPECT_NE(std::string::npos, err.find("NOLOGIDEF"));

    // A value longer than the buffer is cut, never overflowing it.
    std::string huge(SYS_PATH_MAX * 3, 'v');
    setenv("VK_TEST_LOGICAL", huge.c_str(), 1);
    get_logical("VK_TEST_LOGICAL", "def", dst);
    EXPECT_EQ(size_t(SYS_PATH_MAX - 1), std::strlen(dst));
    unsetenv("VK_TEST_LOGICAL");

    // The variable overrides the extension of kind 9, so it is cleared before the default "c" is
    // checked.
    unsetenv("VELKAEXC");
    EXPECT_STREQ("c", load_extension(9));
    setenv("VELKAEXC", "cpp", 1);
    EXPECT_STREQ("cpp", load_extension(9));
    unsetenv("VELKAEXC");
    EXPECT_STREQ("tdx", load_extension(0));
    // Kind 15 is the last one with an extension. Values outside the range give an empty string,
    // not null.
    EXPECT_STREQ("i", load_extension(15));
    EXPECT_STREQ("", load_extension(16));
    EXPECT_STREQ("", load_extension(-1));

    setenv("VKUDIR", "/vk", 1);
    EXPECT_STREQ("/vk", get_velkadir());
    unsetenv("VKUDIR");
    EXPECT_EQ(nullptr, get_velkadir());
}

TEST(SysTemp, NamesAreCreatedUniqueAndKeepTheirShape)
{
    char a[SYS_PATH_MAX], b[SYS_PATH_MAX];
    gettmp(a);
    gettmp(b);
    ASSERT_EQ(8u, std::strlen(a));
    EXPECT_EQ(0, std::strncmp(a, "vk", 2));
    EXPECT_STRNE(a, b);
    struct stat st;
    // The name is taken by a file of ours, so nobody else can claim it.
    ASSERT_EQ(0, stat(a, &st));
    // The mask 077 covers the permissions of group and others, so only the owner may have access.
    EXPECT_EQ(0u, unsigned(st.st_mode & 077));
    std::remove(a);
    std::remove(b);

    creer_nom_fichier_tmp(a, ".met");
    creer_nom_fichier_tmp(b, ".met");
    ASSERT_EQ(10u, std::strlen(a));
    // Six generated characters come before the four of the suffix, ten in all. With no slash in
    // the name, the file is created in the current directory.
    EXPECT_STREQ(".met", a + 6);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(nullptr, std::strchr(a, '/'));
    EXPECT_EQ(0, stat(a, &st));
    std::remove(a);
    std::remove(b);
}

TEST(SysRandom, SameSequenceAsSeededRand)
{
    // The first call seeds with the time; reseeding with that time gives the
    // same numbers.
    const std::time_t t = std::time(nullptr);
    // This must be the first use of get_random in the process, since a later one would continue a
    // sequence seeded earlier.
    const int first = get_random();
    const int second = get_random();
    // If the second changed, the seed may not be t and the comparison would prove nothing, so the
    // test is skipped.
    if (std::time(nullptr) != t)
        GTEST_SKIP() << "clock ticked during the test";
    std::srand(unsigned(t));
    EXPECT_EQ(std::rand(), first);
    EXPECT_EQ(std::rand(), second);
}
