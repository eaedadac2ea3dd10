/*
 * Checks the t_liste linked lists and the id table behind their names. Each test initialises the
 * table, builds lists through a head pointer passed by address, compares them with the expected
 * names and frees them at the end. The callback walks record names in the shared vector seen,
 * which is cleared before each walk.
 */
#include <gtest/gtest.h>

#include "mstrid.h"
#include "sliste.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

Strings names(const t_liste* l)
{
    Strings r;
    for (; l; l = l->next)
        r.push_back(id_get_str(l->id));
    return r;
}

Strings seen;
void keep(char* name) { seen.push_back(name); }
void keep_with_data(unsigned data, char* name) { seen.push_back(std::to_string(data) + ":" + name); }

} // namespace

TEST(ToolLists, AppendPushAndWalkInOrder)
{
    initialize_id_table();
    t_liste* l = nullptr;
    for (const char* n : {"b.adb", "a.adb", "b.adb"})
        lst_stock(n, &l);
    lst_empile("first", &l);
    lst_stock("last", &l);
    EXPECT_EQ((Strings{"first", "b.adb", "a.adb", "b.adb", "last"}), names(l));
    EXPECT_EQ(l->next->id, l->next->next->next->id);  // interned once
    seen.clear();
    check_liste(l, keep);
    EXPECT_EQ(names(l), seen);

    // A second list built next to the first keeps its own cells.
    t_liste* other = nullptr;
    lst_stock("o1", &other);
    // Appending to l between two appends to other shows that the tail of one list is not taken for
    // the tail of the other.
    lst_stock("x", &l);
    lst_stock("o2", &other);
    EXPECT_EQ((Strings{"o1", "o2"}), names(other));
    EXPECT_EQ("x", names(l).back());

    lst_supprime(&l);
    EXPECT_EQ(nullptr, l);
    lst_stock("again", &l);
    EXPECT_EQ(Strings{"again"}, names(l));
    lst_supprime(&l);
    lst_supprime(&other);
}

TEST(ToolLists, SortedInsertionPresenceAndUnmarkedWalk)
{
    initialize_id_table();
    t_liste* l = nullptr;
    // Sorted insertion keeps descending order and drops duplicates: the second Y adds no cell.
    for (const char* n : {"Y", "X", "Z", "Y"})
        lst_insere(n, &l);
    EXPECT_EQ((Strings{"Z", "Y", "X"}), names(l));
    lst_insere("W", &l);
    lst_insere("ZZ", &l);
    EXPECT_EQ((Strings{"ZZ", "Z", "Y", "X", "W"}), names(l));
    lst_stock("A", &l);  // the tail cache must see the cells inserted after it
    EXPECT_EQ("A", names(l).back());

    t_liste* s = nullptr;
    for (const char* n : {"Y", "X", "Z"})
        lst_insere(n, &s);
    EXPECT_EQ(1, lst_present("X", s));
    EXPECT_EQ(0, lst_present("Q", s));
    seen.clear();
    // The successful lst_present call marked the X cell, so this walk skips X. The result is 0
    // because unmarked cells were left to visit.
    EXPECT_EQ(0, lst_parcour(s, keep_with_data, 7u));
    EXPECT_EQ((Strings{"7:Z", "7:Y"}), seen);
    lst_present("Z", s);
    lst_present("Y", s);
    seen.clear();
    // Z and Y are marked now as well, so the callback does not run and the result is 1.
    EXPECT_EQ(1, lst_parcour(s, keep_with_data, 7u));
    EXPECT_TRUE(seen.empty());
    lst_supprime(&l);
    lst_supprime(&s);
}

TEST(ToolLists, LongNamesReachTheCallbackWhole)
{
    initialize_id_table();
    const std::string big(20000, 'q');
    t_liste* l = nullptr;
    lst_stock(big.c_str(), &l);
    lst_stock("", &l);
    seen.clear();
    check_liste(l, keep);
    EXPECT_EQ((Strings{big, ""}), seen);
    EXPECT_EQ(nullptr, l->next->id);
    lst_supprime(&l);
}
