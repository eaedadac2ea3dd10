// Identifier symbols: interning by text, case-sensitive, lookups without
// interning, bounded copies of the text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tbsymb.h"

namespace {

int tree_height(ARBRE* t)
{
    int best = 0;
    std::vector<std::pair<ARBRE*, int>> stack;
    if (t != nullptr)
        stack.push_back({t, 1});
    while (!stack.empty()) {
        std::pair<ARBRE*, int> top = stack.back();
        stack.pop_back();
        best = top.second > best ? top.second : best;
        if (top.first->left != nullptr)
            stack.push_back({top.first->left, top.second + 1});
        if (top.first->right != nullptr)
            stack.push_back({top.first->right, top.second + 1});
    }
    return best;
}

TEST(Ident, EqualTextsGiveOneIdentifier)
{
    IDENT* a = symbol("ABC");
    IDENT* b = symbol("Abc");
    std::string copy = "ABC";
    IDENT* c = symbol(copy.c_str());
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
    EXPECT_STREQ(name(a), "ABC");
    EXPECT_STREQ(name(b), "Abc");
    EXPECT_NE(name(a), copy.c_str());      // the text was copied
    EXPECT_EQ(symbol(""), symbol(""));
    EXPECT_STREQ(name(symbol("")), "");
}

TEST(Ident, NullCases)
{
    EXPECT_STREQ(name(nullptr), "");
    EXPECT_EQ(name(nullptr), Nullstr);
    EXPECT_EQ(FE_symbol(nullptr), nullptr);
    EXPECT_EQ(FE_symbol("XYZ"), symbol("XYZ"));
    EXPECT_EQ(FE_get_ident(nullptr), nullptr);
}

TEST(Ident, LookupDoesNotIntern)
{
    EXPECT_EQ(FE_get_ident("NEVER_INTERNED_1"), nullptr);
    EXPECT_EQ(FE_get_ident("NEVER_INTERNED_1"), nullptr);
    IDENT* id = symbol("NEVER_INTERNED_1");
    EXPECT_EQ(FE_get_ident("NEVER_INTERNED_1"), id);
}

TEST(Ident, CopiesAreBoundedAndTerminated)
{
    IDENT* std_id = symbol("STANDARD");
    struct Case {
        int len;
        const char* text;   // what the buffer holds
    } cases[] = {
        {9, "STANDARD"},
        {100, "STANDARD"},
        {8, "STANDAR"},      // never past len bytes, always terminated
        {1, ""},
    };
    for (const Case& c : cases) {
        char buf[128];
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(FE_get_name(std_id, buf, c.len), 8);
        EXPECT_STREQ(buf, c.text) << c.len;
        EXPECT_EQ(buf[c.len], 'x') << "wrote past the buffer for len " << c.len;
    }
    char buf[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(FE_get_name(std_id, buf, 0), 8);
    EXPECT_EQ(buf[0], 'x');
    EXPECT_EQ(FE_get_name(nullptr, buf, 4), 0);
    EXPECT_STREQ(buf, "");
}

TEST(Ident, Print1WritesTextAndSuffix)
{
    testing::internal::CaptureStdout();
    print1(symbol("PKG"), ".ads\n");
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PKG.ads\n");
}

// Texts seen again, across the growth of the table: the same identifier,
// never one whose text only starts or ends the same; the tree still holds
// every text once, in order.
TEST(Ident, TextsSeenAgainGiveTheirOwnIdentifier)
{
    // The last two pairs have the same 32-bit FNV-1a hash.
    const char* near[] = {"Q",       "QQ",      "QQQ",     "QR",      "RQ",     "Q_1",
                          "Q_10",    "Q_100",   "q",       "C449599", "C612382", "C449598",
                          "C612383"};
    std::vector<IDENT*> first;
    for (const char* t : near)
        first.push_back(symbol(t));
    std::vector<std::string> texts;
    std::vector<IDENT*> ids;
    char text[32];
    for (int i = 0; i < 20000; ++i) {
        snprintf(text, sizeof text, i % 2 ? "W%d" : "%dW", i * 7919 % 20011);
        texts.push_back(text);
        ids.push_back(symbol(text));
    }
    for (size_t i = 0; i < sizeof near / sizeof near[0]; ++i) {
        std::string copy = near[i];
        EXPECT_EQ(symbol(copy.c_str()), first[i]) << near[i];
        EXPECT_STREQ(name(first[i]), near[i]);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(symbol(texts[i].c_str()), ids[i]) << texts[i];
        ASSERT_STREQ(name(ids[i]), texts[i].c_str());
    }
    long count = 0;
    for (ARBRE* p = premier; p != nullptr; p = p->list_next, ++count) {
        if (p->list_next != nullptr) {
            ASSERT_LT(strcmp(reinterpret_cast<IDENT*>(p)->text,
                             reinterpret_cast<IDENT*>(p->list_next)->text), 0);
        }
    }
    EXPECT_GE(count, 20000 + (long)(sizeof near / sizeof near[0]));
}

// Generated sources name things V_00001, V_00002 ...: interned in order and
// looked up again soon after, the table must stay shallow.
TEST(Ident, SortedNamesStayShallow)
{
    char text[32];
    std::vector<IDENT*> ids;
    for (int i = 0; i < 50000; ++i) {
        snprintf(text, sizeof text, "V_%06d", i);
        ids.push_back(symbol(text));
        if (i >= 10) {
            snprintf(text, sizeof text, "V_%06d", i - 10);
            ASSERT_EQ(symbol(text), ids[i - 10]);
        }
    }
    EXPECT_LE(tree_height(arbre), 60);
    for (int i = 0; i < 50000; i += 997) {
        snprintf(text, sizeof text, "V_%06d", i);
        EXPECT_EQ(FE_get_ident(text), ids[i]);
    }
}

}  // namespace
