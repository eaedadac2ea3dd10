// Checked standard-library wrappers and checked memory.
#include "diag_child.h"

#include "cstsyst.h"
#include "mfmemo.h"

#include <gtest/gtest.h>
#include <cstring>
#include <sys/stat.h>
#include <utime.h>

using diagtest::runChild;
using diagtest::tempPath;

namespace {

// Builds the exact text a failing wrapper must leave on stderr. The name is pasted in untouched,
// and there is no newline after the final full stop, because the tests compare the whole stream.
std::string report(const char* name)
{
    return std::string("FATAL ERROR on '") + name + "',\n Please contact your administrative.";
}

TEST(Cst, Ascii2IntBases)
{
    // The prefix selects the base: 0x1F is 16 + 15 = 31 and 017 is 8 + 7 = 15. Parsing stops at
    // the first character that is not a digit, so 12abc gives 12. For 0x the leading 0 already
    // counts as a digit, so the result is 0 and not a failure.
    struct Case {
        const char* text;
        long value;
    } cases[] = {
        {"0x1F", 31}, {"017", 15}, {"17", 17}, {"0", 0}, {"-5", -5}, {"12abc", 12}, {"0x", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, CSTascii2int(c.text)) << c.text;
}

TEST(Cst, FailuresPrintTheReportAndExit7)
{
    // The calls end the process, so each one runs in a child. For the formatting cases the report
    // quotes the format string, not the expanded text.
    struct Case {
        const char* name;
        std::function<void()> f;
        std::string err;
    } cases[] = {
        {"no digit", [] { CSTascii2int("zz"); }, report("strtol")},
        {"empty text", [] { CSTascii2int(""); }, report("strtol")},
        {"null text", [] { CSTascii2int(nullptr); }, report("strtol")},
        {"sprintf output too long", [] {
             // The expansion abcd-efgh takes 9 characters plus the terminator, 10 bytes against
             // the 8 available.
             char buf[8];
             CSTsprintf(buf, sizeof buf, "%s-%s", "abcd", "efgh");
         },
         report("sprintf(%s-%s")},
        {"sprintf zero-sized buffer", [] {
             char buf[1];
             CSTsprintf(buf, 0, "x");
         },
         report("sprintf(x")},
        {"fatal report", [] { CSTfatal("fclose"); }, report("fclose")},
        {"fatal report keeps % literally", [] { CSTfatal("printf(%1%s)"); }, report("printf(%1%s)")},
    };
    for (const Case& c : cases) {
        diagtest::Child r = runChild(c.f);
        // ASSERT rather than EXPECT, since the status is only worth comparing for a child that
        // exited.
        ASSERT_TRUE(r.exited) << c.name;
        EXPECT_EQ(7, r.status) << c.name;
        EXPECT_EQ(c.err, r.err) << c.name;
    }
}

TEST(Cst, SprintfFitsExactly)
{
    // The result needs 7 characters plus a terminator, exactly the 8 bytes announced. The array is
    // larger than that, so the untouched '#' bytes from index 8 on prove the limit was respected.
    char buf[16];
    memset(buf, '#', sizeof buf);
    EXPECT_EQ(7, CSTsprintf(buf, 8, "%s%d", "abcde", 12));
    EXPECT_STREQ("abcde12", buf);
    for (size_t i = 8; i < sizeof buf; ++i)
        EXPECT_EQ('#', buf[i]);
}

TEST(Cst, PathDirnameGetenvAreBounded)
{
    char* p = CSTpath("dir", "name.adb");
    EXPECT_STREQ("dir/name.adb", p);
    CSTfree(p);

    // The size includes the terminator: 4 keeps only /aa, and 1 leaves room for an empty string. A
    // name without a slash gives a dot, but an empty path stays empty.
    struct Case {
        const char* path;
        size_t size;
        const char* dir;
    } cases[] = {
        {"/a/b/c.adb", 64, "/a/b"},
        {"c.adb", 64, "."},
        {"", 64, ""},
        {"/aaaaaaaa/b.adb", 4, "/aa"},
        {"x/y", 1, ""},
    };
    for (const Case& c : cases) {
        char dst[80];
        memset(dst, '#', sizeof dst);
        CSTdirname(c.path, dst, c.size);
        EXPECT_STREQ(c.dir, dst) << c.path;
        for (size_t i = c.size; i < sizeof dst; ++i)
            ASSERT_EQ('#', dst[i]) << c.path;
    }

    setenv("DIAG_TEST_VALUE", "0123456789", 1);
    unsetenv("DIAG_TEST_UNSET");
    // Six bytes hold five characters and the terminator. The unset variable must then overwrite
    // the earlier 01234 with an empty string.
    char dst[6];
    CSTgetenv("DIAG_TEST_VALUE", dst, sizeof dst);
    EXPECT_STREQ("01234", dst);
    CSTgetenv("DIAG_TEST_UNSET", dst, sizeof dst);
    EXPECT_STREQ("", dst);
}

TEST(Cst, ReadLines)
{
    std::string path = tempPath("lines");
    {
        FILE* f = fopen(path.c_str(), "w");
        fputs("first\nsecond line is long\nlast", f);
        fclose(f);
    }
    FILE* f = nullptr;
    ASSERT_EQ(1, CSTopenfile(path.c_str(), "r", &f));
    char buf[CST_LIGNE_MAX];
    EXPECT_EQ(0, CSTlireligne(f, buf, sizeof buf));
    EXPECT_STREQ("first\n", buf);
    // Eight bytes take the seven characters of "second " and the terminator. The rest of the line
    // stays in the stream for the next call.
    char small[8];
    EXPECT_EQ(0, CSTlireligne(f, small, sizeof small));
    EXPECT_STREQ("second ", small);
    EXPECT_EQ(0, CSTlireligne(f, buf, sizeof buf));
    EXPECT_STREQ("line is long\n", buf);
    // A last line without a newline still counts as a read and returns 0; only the call after it
    // returns 1 for end of file.
    EXPECT_EQ(0, CSTlireligne(f, buf, sizeof buf));
    EXPECT_STREQ("last", buf);
    EXPECT_EQ(1, CSTlireligne(f, buf, sizeof buf));
    EXPECT_EQ(1, CSTfinfichier(f));
    CSTclosefile(f);
    unlink(path.c_str());

    FILE* none = nullptr;
    EXPECT_EQ(0, CSTopenfile((path + "-missing").c_str(), "r", &none));
    EXPECT_EQ(nullptr, none);
}

TEST(Cst, RecentFile)
{
    std::string a = tempPath("ra"), b = tempPath("rb");
    struct utimbuf older = {1000000, 1000000}, newer = {2000000, 2000000};
    utime(a.c_str(), &older);
    utime(b.c_str(), &older);
    // Equal times give 1, as does a first file older than the second; 2 means the first is newer.
    // If either file is missing the result is 0.
    EXPECT_EQ(1, CSTrecentfile(a.c_str(), b.c_str()));
    utime(a.c_str(), &newer);
    EXPECT_EQ(2, CSTrecentfile(a.c_str(), b.c_str()));
    EXPECT_EQ(1, CSTrecentfile(b.c_str(), a.c_str()));
    EXPECT_EQ(0, CSTrecentfile(a.c_str(), (b + "-missing").c_str()));
    EXPECT_EQ(0, CSTrecentfile((a + "-missing").c_str(), b.c_str()));
    unlink(a.c_str());
    unlink(b.c_str());
}

TEST(Cst, ExitFlushesBothStreams)
{
    diagtest::Child r = runChild([] {
        // The text has no newline and no explicit flush, so it reaches the parent only if CSTexit
        // flushes stdout.
        printf("buffered out");
        fprintf(stderr, "err");
        CSTexit(4);
    });
    EXPECT_EQ(4, r.status);
    EXPECT_EQ("buffered out", r.out);
    EXPECT_EQ("err", r.err);
}

TEST(Cst, TimeAndSmallCalls)
{
    const char* t = CSTtime();
    ASSERT_NE(nullptr, t);
    EXPECT_GT(strlen(t), 10u);
    EXPECT_EQ(nullptr, strchr(t, '\n'));
    EXPECT_EQ(nullptr, CSTstrdup(nullptr));
    char* d = CSTstrdup("abc");
    EXPECT_STREQ("abc", d);
    CSTfree(d);
    EXPECT_EQ(static_cast<int>(getpid()), CSTgetpid());
}

TEST(Memo, SmallBehaviours)
{
    X__free(nullptr);
    char buf[4] = {'a', 'b', 'c', 'd'};
    // A negative or zero length must leave the buffer alone; a negative count converted to size_t
    // would become a huge one.
    Xbzero(buf, -3);
    Xbzero(buf, 0);
    EXPECT_EQ(0, memcmp(buf, "abcd", 4));
    Xbzero(buf, 2);
    EXPECT_EQ(0, buf[0]);
    EXPECT_EQ(0, buf[1]);
    EXPECT_EQ('c', buf[2]);

    // Zero-byte requests must still give a non-null pointer, from realloc as well, so callers can
    // treat null as failure.
    void* z = X__malloc(0);
    EXPECT_NE(nullptr, z);
    z = X__realloc(z, 0);
    EXPECT_NE(nullptr, z);
    X__free(z);
    int* c = static_cast<int*>(X__calloc(4, sizeof(int)));
    EXPECT_EQ(0, c[0] | c[1] | c[2] | c[3]);
    X__free(c);
    char* s = vk_strdup("hello");
    EXPECT_STREQ("hello", s);
    X__free(s);
    EXPECT_EQ(nullptr, vk_strdup(nullptr));
}

}  // namespace
