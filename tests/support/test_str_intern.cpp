/*
 * Exercises a table that stores each distinct text once, so that pointer equality can stand for
 * text equality, along with its hash, comparison and name-cleaning helpers. create_str_id finds or
 * adds a text, while find_str_id only looks it up. The table and its sizes are global, so the
 * growth tests work from the current counters instead of fixed numbers. The cleaning tests also
 * watch the error counter of the diagnostics.
 */
#include <gtest/gtest.h>

#include "merror.h"
#include "mhcode.h"
#include "mstrid.h"

#include <cstring>
#include <string>

TEST(StrIntern, EqualTextsShareOnePointer)
{
    initialize_id_table();
    char* a = create_str_id("abc");
    // A separate array has another address than the literal, so a match proves that the contents
    // are compared.
    char buf[] = "abc";
    EXPECT_EQ(a, create_str_id(buf));
    EXPECT_NE(a, create_str_id("ABC"));
    EXPECT_EQ(a, find_str_id("abc"));
    EXPECT_EQ(nullptr, find_str_id("never-interned-text"));
    EXPECT_EQ(nullptr, create_str_id(""));
    EXPECT_EQ(nullptr, create_str_id(nullptr));
    EXPECT_STREQ("", id_get_str(nullptr));
    // The old content shows that a null id really writes an empty string.
    char dst[16] = "junk";
    id_to_str(nullptr, dst);
    EXPECT_STREQ("", dst);
    id_to_str(a, dst);
    EXPECT_STREQ("abc", dst);
}

TEST(StrIntern, HashStaysInRangeForAnyByte)
{
    std::string s;
    // Bytes above 127 are negative where char is signed, and a negative hash would be an invalid
    // bucket index. 0 is left out because it would end the string.
    for (int c = 1; c < 256; ++c) {
        s += char(c);
        const int h = hash(s.c_str());
        EXPECT_GE(h, 0);
        EXPECT_LT(h, ID_NB_BUCKETS);
    }
    EXPECT_EQ(hash("VORMELINK"), hash("VORMELINK"));
}

TEST(StrIntern, EntryArrayGrowsBeforeStoringTheNewText)
{
    initialize_id_table();
    // Fill up to the growth point, then one more.
    int n = 0;
    while (id_nb_entries < id_capacity - 1)
        create_str_id(("grow-" + std::to_string(n++)).c_str());
    const int cap = id_capacity;
    // Asking for the last text again adds no entry. The next call does, and it must enlarge the
    // array by 20000 although one slot was still free.
    char* last_before = create_str_id(("grow-" + std::to_string(n - 1)).c_str());
    char* next = create_str_id(("grow-" + std::to_string(n++)).c_str());
    EXPECT_EQ(cap + 20000, id_capacity);
    // Earlier pointers stay valid and equal texts still intern to them.
    EXPECT_STREQ(("grow-" + std::to_string(n - 2)).c_str(), last_before);
    EXPECT_EQ(next, find_str_id(("grow-" + std::to_string(n - 1)).c_str()));
    EXPECT_EQ(last_before, create_str_id(("grow-" + std::to_string(n - 2)).c_str()));
}

TEST(StrIntern, HugeTextStartsALargerChunk)
{
    initialize_id_table();
    const int old_size = id_pool_size;
    std::string big(size_t(old_size) - 1, 'q');  // length + 1 reaches the chunk size
    char* p = create_str_id(big.c_str());
    EXPECT_EQ(old_size + old_size, id_pool_size);
    EXPECT_EQ(big, std::string(p));
    char* small = create_str_id("after-the-big-one");
    EXPECT_STREQ("after-the-big-one", small);
    EXPECT_EQ(old_size + old_size, id_pool_size);
}

TEST(StrIntern, Comparisons)
{
    EXPECT_EQ(0, comp_id_and_str("abc", "abc"));
    EXPECT_EQ('a' - 'b', comp_id_and_str("a", "b"));
    EXPECT_EQ(-1, comp_id_and_str(nullptr, "b"));
    EXPECT_EQ(-1, comp_id_and_str("a", nullptr));
    // As a signed byte 0x80 is -128, below 'a' (97); unsigned it would be 128 and sort after it.
    EXPECT_LT(comp_id_and_str("\x80", "a"), 0);  // signed bytes

    // Spaces in the id are ignored outside quotes but count inside them.
    const struct
    {
        const char* id;
        const char* s;
        bool equal;
    } cases[] = {
        {"A B", "AB", true},       {"'A B'", "'AB'", false}, {"'A B'", "'A B'", true},
        {" A  ", "A", true},       {"AB", "ABC", false},     {"A\\ B", "A\\ B", true},
        {"\"x y\" z", "\"x y\"z", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.equal, comp_id_and_str_supp_esp(c.id, c.s) == 0) << c.id << " / " << c.s;
    EXPECT_EQ(1, comp_id_and_str_supp_esp(nullptr, "x"));
}

TEST(StrIntern, NameCleaning)
{
    // Leading digits are dropped and a run of other characters becomes one underscore, so "12
    // a-b..c9" gives a_b_c9. Only the C variant keeps outer underscores.
    const struct
    {
        const char* in;
        bool c_variant;
        const char* out;
    } cases[] = {
        {"12 a-b..c9", false, "a_b_c9"}, {"_x_", true, "_x_"}, {"_x_", false, "x"},
        {"Ab  Cd!", false, "Ab_Cd"},     {"", false, ""},
    };
    char dst[64];
    for (const auto& c : cases) {
        const int before = err_nb_erreur();
        if (c.c_variant)
            clean_name_from_exotic_char_C(c.in, dst);
        else
            clean_name_from_exotic_char(c.in, dst);
        EXPECT_STREQ(c.out, dst) << c.in;
        EXPECT_EQ(before, err_nb_erreur()) << c.in;
    }
    testing::internal::CaptureStderr();
    const int before = err_nb_erreur();
    // Nothing usable remains of this name, so the result is empty and one error is counted; an
    // empty input gives no error.
    clean_name_from_exotic_char("--", dst);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_STREQ("", dst);
    EXPECT_EQ(before + 1, err_nb_erreur());
    EXPECT_NE(std::string::npos, err.find("ASYNTAXER"));
    EXPECT_NE(std::string::npos, err.find("name can't be --"));
}
