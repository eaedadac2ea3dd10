// Link files: every entry form, options, comments, quoted and empty names,
// nested and relative link files, cycles, unopenable files, CR LF lines and
// a last line without a line end.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "liens.h"
#include "syntax_helpers.h"
#include "units.h"

using namespace syntax_test;

namespace {

// Drops the registered link files (records are never freed by the front end).
void clear_links()
{
    // The successor is read before the delete, because the record cannot be touched afterwards.
    for (LINK_FILE* lf = fist_link_file; lf;) {
        LINK_FILE* next = lf->next;
        delete lf;
        lf = next;
    }
    // All three globals can point into the deleted list, so they are reset together; a stale one
    // would lead the next FE_link or analink to a deleted record.
    fist_link_file = last_link_file = standard_link_file = nullptr;
}

// Gives each test a directory named after it and an empty list of link files. clear_links touches
// only that list, not the units, so the tests that write their own entries use a separate name
// prefix (LA_, LB_, LM_ and so on); a name shared between tests could show up as a unit met again.
class Links : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override
    {
        init_front();
        clear_links();
        const ::testing::TestInfo* info =
            ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::string(VORMELINK_TEST_TMP) + "/links_" + info->name();
        // On a rerun the directories already exist and stay as they are; write() truncates the
        // files it writes again. The sub directory must exist before write() is given a name such
        // as sub/inner.lnk.
        mkdir(dir.c_str(), 0755);
        mkdir((dir + "/sub").c_str(), 0755);
    }
    void TearDown() override
    {
        clear_links();
        FE_set_err_drv(nullptr);
    }
    std::string write(const std::string& rel, const std::string& text)
    {
        std::string path = dir + "/" + rel;
        // Binary mode puts CR LF pairs and a missing last line end on disk exactly as the test
        // gives them.
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        return path;
    }
    // FE_link only registers the file and analink does the reading. Tests that need several files
    // registered before the reading starts call the two themselves.
    void read(const std::string& path)
    {
        FE_link((char*)path.c_str(), NAT_LINK);
        analink();
    }
};

// The lookup uses the spelling given. Entries are stored under upper-case names, so callers must
// pass upper case.
UNIT* unit(const char* n)
{
    return find_unit(symbol(n));
}

std::string spec_of(const char* n)
{
    UNIT* u = unit(n);
    return u && u->spec_file ? name(u->spec_file) : "<none>";
}

std::string body_of(const char* n)
{
    UNIT* u = unit(n);
    return u && u->body_file ? name(u->body_file) : "<none>";
}

TEST_F(Links, EntryForms)
{
    std::string lnk = write("forms.lnk",
                            "a.ads LA_SPEC SPEC\n"
                            "a.adb LA_SPEC BODY\n"
                            "p.ada LA_PROC proc\n"
                            "m.ads LA_MARKED SPEC!\n"
                            "o.ads LA_OLD spec ADA83\n"
                            "v.adb LA_OVR Body OVR ada83\n"
                            "x.ads la_lower SPEC\n"
                            "two.ada LA_U1 SPEC, LA_U2 BODY ADA83\n"
                            "\"my file.ads\" LA_QUOTED SPEC\n"
                            "c.ads LA_COMMENT SPEC -- trailing comment\n");
    read(lnk);
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(spec_of("LA_SPEC"), "a.ads");
    EXPECT_EQ(body_of("LA_SPEC"), "a.adb");
    // The proc kind fills both sides of the unit from one file.
    EXPECT_EQ(spec_of("LA_PROC"), "p.ada");
    EXPECT_EQ(body_of("LA_PROC"), "p.ada");
    EXPECT_EQ(spec_of("LA_MARKED"), "m.ads");
    // The exclamation mark directly after the kind sets the marked flag and does not hinder
    // recognition of SPEC.
    EXPECT_TRUE(unit("LA_MARKED")->unit_flags & UNIT_SPEC_MARKED);
    EXPECT_TRUE(unit("LA_OLD")->unit_flags & UNIT_SPEC_ADA83);
    EXPECT_FALSE(unit("LA_SPEC")->unit_flags & UNIT_SPEC_ADA83);
    EXPECT_TRUE(unit("LA_OVR")->unit_flags & UNIT_BODY_OVR);
    EXPECT_TRUE(unit("LA_OVR")->unit_flags & UNIT_BODY_ADA83);
    EXPECT_EQ(spec_of("LA_LOWER"), "x.ads");
    // The name was folded to LA_LOWER when it was read, so no unit exists under the spelling in
    // the link file.
    EXPECT_EQ(unit("la_lower"), nullptr);
    // Options belong to the entry they follow.
    EXPECT_EQ(spec_of("LA_U1"), "two.ada");
    // The comma starts a second entry for the same file: two.ada becomes the specification of
    // LA_U1 and the body of LA_U2.
    EXPECT_EQ(body_of("LA_U2"), "two.ada");
    EXPECT_FALSE(unit("LA_U1")->unit_flags & UNIT_SPEC_ADA83);
    EXPECT_TRUE(unit("LA_U2")->unit_flags & UNIT_BODY_ADA83);
    EXPECT_EQ(spec_of("LA_QUOTED"), "my file.ads");
    EXPECT_EQ(spec_of("LA_COMMENT"), "c.ads");
    // The link file recorded with each entry is the path opened.
    EXPECT_EQ(name(unit("LA_SPEC")->spec_link), lnk);
}

TEST_F(Links, IncompleteLinesAreDropped)
{
    std::string lnk = write("drop.lnk",
                            "-- a comment line\n"
                            "k.ads LB_NOKIND\n"
                            "n.ads LB_NEXT SPEC\n"
                            "d.ads LB_DROPPED -- no kind before the comment\n"
                            " e.ads LB_EMPTY SPEC\n"
                            "nofile\n"
                            "f.ads LB_LAST SPEC\n");
    read(lnk);
    // A missing kind is not looked for on the next line: LB_NOKIND is dropped and n.ads still
    // starts an entry of its own.
    EXPECT_EQ(unit("LB_NOKIND"), nullptr);
    EXPECT_EQ(unit("LB_DROPPED"), nullptr);
    EXPECT_EQ(spec_of("LB_NEXT"), "n.ads");
    EXPECT_EQ(spec_of("LB_LAST"), "f.ads");
    // A line starting with a blank has an empty file name; its first word
    // is the unit name.
    EXPECT_EQ(spec_of("E.ADS"), "");
    // The file has seven lines, dropped ones and the comment included. Counting starts at 1 and
    // each line end adds one, which leaves 8.
    EXPECT_EQ(link_line, 8);
}

// A unit met again is reported at the line of the entry that meets it, in
// the link file being read, and in a nested link file at its own line.
TEST_F(Links, MergeReportsAtTheEntryLine)
{
    write("inner.lnk",
          "-- nested\n"
          "\n"
          "q2.ads LM_Q SPEC\n");
    std::string lnk = write("merge.lnk",
                            "p1.ads LM_P SPEC\n"
                            "q1.ads LM_Q SPEC\n"
                            "-- a comment\n"
                            "p2.ads LM_P SPEC\n"
                            "inner.lnk LINK\n");
    read(lnk);
    std::vector<int> lines;
    for (const Report& r : reports())
        if (r.code == LINKUNITCHG)
            lines.push_back(r.line);
    EXPECT_EQ(lines, (std::vector<int>{4, 3}));
    // The later entry replaces the file of the earlier one, as well as being reported.
    EXPECT_EQ(spec_of("LM_P"), "p2.ads");
    EXPECT_EQ(spec_of("LM_Q"), "q2.ads");
}

TEST_F(Links, LastLineWithoutLineEndAndCrLf)
{
    // A carriage return must not stick to the last word, or SPEC and LINK would not be recognised.
    // The test does not write sub/more.lnk, as only its registration is checked.
    read(write("crlf.lnk", "r.ads LC_CRLF SPEC\r\n"
                           "sub/more.lnk LINK\r\n"
                           "s.ads LC_LAST SPEC"));
    EXPECT_EQ(spec_of("LC_CRLF"), "r.ads");
    EXPECT_EQ(spec_of("LC_LAST"), "s.ads");
    ASSERT_NE(fist_link_file->next, nullptr);
    EXPECT_EQ(fist_link_file->next->kind, NAT_LINK);
}

TEST_F(Links, NestedLinkFilesAreReadInOrderAndRelative)
{
    write("sub/inner.lnk", "../in.ads LD_INNER SPEC\n");
    write("sub/std.lnk", "std.ads LD_STD SPEC\n");
    // A link entry is accepted with a word between file and kind, as here, or without one, as in
    // the line before.
    std::string first = write("first.lnk", "sub/inner.lnk LINK\n"
                                           "sub/std.lnk x STDLINK\n");
    std::string second = write("second.lnk", "b.ads LD_SECOND SPEC\n");
    FE_link((char*)first.c_str(), NAT_LINK);
    FE_link((char*)second.c_str(), NAT_LINK);
    // Null and empty names register nothing, which is why the list below holds four records and no
    // report appears.
    FE_link(nullptr, NAT_LINK);
    FE_link((char*)"", NAT_LINK);
    analink();
    EXPECT_TRUE(reports().empty());
    // Registration order: first, second, then the files first names.
    std::vector<std::string> order;
    for (LINK_FILE* lf = fist_link_file; lf; lf = lf->next)
        order.push_back(name(lf->name));
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], first);
    EXPECT_EQ(order[1], second);
    EXPECT_NE(order[2].find("sub/inner.lnk"), std::string::npos);
    EXPECT_NE(order[3].find("sub/std.lnk"), std::string::npos);
    // The source name is kept as written in the link file, without being joined to sub/. The link
    // file that supplied it is recorded separately in spec_link.
    EXPECT_EQ(spec_of("LD_INNER"), "../in.ads");
    EXPECT_NE(std::string(name(unit("LD_INNER")->spec_link)).find("sub/inner.lnk"),
              std::string::npos);
    EXPECT_EQ(spec_of("LD_STD"), "std.ads");
    EXPECT_EQ(spec_of("LD_SECOND"), "b.ads");
    ASSERT_NE(standard_link_file, nullptr);
    EXPECT_EQ(standard_link_file->kind, NAT_STDLINK);
    // The third record, sub/inner.lnk, points back to first.lnk, the file that names it.
    EXPECT_EQ(fist_link_file->next->next->parent, fist_link_file);
}

TEST_F(Links, UnopenableFileIsAWarning)
{
    std::string ok = write("ok.lnk", "g.ads LE_OK SPEC\n");
    FE_link((char*)(dir + "/missing.lnk").c_str(), NAT_LINK);
    FE_link((char*)ok.c_str(), NAT_LINK);
    analink();
    // One warning and no more: the missing file does not keep the next registered one from being
    // read. The assertion also guards the indexing below.
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].code, ERROPNFIL);
    EXPECT_EQ(reports()[0].level, FE_Warning);
    EXPECT_EQ(reports()[0].arg, "link");
    EXPECT_EQ(spec_of("LE_OK"), "g.ads");
}

TEST_F(Links, CycleOfLinkFilesEnds)
{
    write("b.lnk", "a.lnk LINK\nbb.ads LF_B SPEC\n");
    std::string a = write("a.lnk", "b.lnk LINK\naa.ads LF_A SPEC\n");
    read(a);
    // In both files the unit follows the link entry, so finding both units shows that each file
    // was read past its mention of the other.
    EXPECT_EQ(spec_of("LF_A"), "aa.ads");
    EXPECT_EQ(spec_of("LF_B"), "bb.ads");
    // The second mention of a.lnk is registered but not read again: no
    // duplicate-entry report.
    EXPECT_TRUE(reports().empty());
}

TEST_F(Links, ShippedPredefinedLinkFile)
{
    // Reads the link file from the data directory instead of a generated one. The empty report
    // list also means that no unit in it is entered twice in a way that gets reported.
    read(std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk");
    EXPECT_TRUE(reports().empty());
    ASSERT_NE(unit("STANDARD"), nullptr);
    EXPECT_NE(spec_of("STANDARD"), "<none>");
}

}  // namespace
