// Unit descriptors, the library-unit table with its link-entry merge rules,
// and the analysed-units report.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "ficio.h"
#include "noeud.h"
#include "systm.h"
#include "tbsymb.h"
#include "units.h"

namespace {

// One call of the error driver, with the strings copied so that they can be checked after the call
// has returned.
struct Report {
    int level;
    fe_t_erreur code;
    std::string file;
    int column;
    std::vector<std::string> args;
};

// Global because the driver is a plain function without a context argument. It is emptied before
// each test and between rows.
std::vector<Report> g_reports;

// args is an array of C strings ended by a null pointer, and may itself be null. A missing file is
// recorded as an empty name; the two unnamed numbers are ignored.
void record_driver(t_level_err level, fe_t_erreur code, IDENT* file, int, int column, void* args)
{
    Report r{level, code, file ? name(file) : "", column, {}};
    for (char** a = static_cast<char**>(args); a && *a; ++a)
        r.args.push_back(*a);
    // the unit signature service notes what it does not handle yet
    if (level == FE_Trace && code == NOTHANDLED && !r.args.empty() && r.args[0] == "unitsig")
        return;
    g_reports.push_back(r);
}

// Sends reports to g_reports for the length of a test. The unit table is not emptied here, so
// units stay known to later tests in the same run and each test uses names of its own.
class UnitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_reports.clear();
        FE_set_err_drv(record_driver);
    }
    // A null driver brings back the default reporting, which prints and ends the program on fatal
    // errors.
    void TearDown() override { FE_set_err_drv(nullptr); }
};

// Identifiers are unique for each spelling, so the tests compare files and names by pointer. Null
// passes through and stands for no file expected.
IDENT* S(const char* t) { return t ? symbol(t) : nullptr; }

// One entry of a link file; over is nonzero when the entry is an override.
struct LinkEntry {
    t_nat_lnk kind;
    const char* file;
    int over;
};

// Entries are added in the order given, since the outcome depends on it. The remaining members
// describe the unit after the last one.
struct MergeCase {
    const char* unit;
    std::vector<LinkEntry> entries;
    const char* spec;       // expected files, NULL for none
    const char* body;
    bool from_proc;
    // expected reports: level, code, first argument ("" for none)
    std::vector<std::pair<int, fe_t_erreur>> reports;
    const char* first_arg;
};

// An override wins over a plain entry in either order and without a report. Between two plain
// specifications or two plain bodies the later one wins with a warning. A PROC entry alone
// supplies both files and sets UNIT_FROM_PROC; a plain SPEC or BODY after it clears the flag.
TEST_F(UnitTest, MergeRules)
{
    const MergeCase cases[] = {
        {"M01", {{NAT_SPEC, "a1", 0}, {NAT_SPEC, "a2", 0}}, "a2", nullptr, false,
         {{FE_Warning, LINKUNITCHG}}, "SPECIFICATION"},
        {"M02", {{NAT_SPEC, "o1", 1}, {NAT_SPEC, "a2", 0}}, "o1", nullptr, false, {}, ""},
        {"M03", {{NAT_SPEC, "a1", 0}, {NAT_SPEC, "o2", 1}}, "o2", nullptr, false, {}, ""},
        {"M04", {{NAT_PROC, "p1", 0}, {NAT_SPEC, "s2", 0}}, "s2", nullptr, false,
         {{FE_Warning, LINKUNITOVER}}, "M04"},
        {"M05", {{NAT_PROC, "p1", 0}, {NAT_BODY, "b2", 0}}, "p1", "b2", false,
         {{FE_Warning, LINKUNITCHG}}, "BODY"},
        {"M06", {{NAT_PROC, "p1", 0}, {NAT_PROC, "p2", 0}}, "p2", "p1", true,
         {{FE_Warning, LINKUNITCHG}}, "PROC"},
        {"M07", {{NAT_BODY, "b1", 0}, {NAT_BODY, "b2", 0}}, nullptr, "b2", false,
         {{FE_Warning, LINKUNITCHG}}, "BODY"},
        {"M08", {{NAT_BODY, "o1", 1}, {NAT_BODY, "b2", 0}}, nullptr, "o1", false, {}, ""},
        {"M09", {{NAT_BODY, "b1", 0}, {NAT_BODY, "o2", 1}}, nullptr, "o2", false, {}, ""},
        {"M10", {{NAT_SPEC, "s1", 0}, {NAT_PROC, "p2", 0}}, "s1", "p2", true, {}, ""},
        {"M11", {{NAT_BODY, "b1", 0}, {NAT_PROC, "p2", 0}}, "p2", "p2", true,
         {{FE_Warning, LINKUNITCHG}}, "BODY"},
        {"M12", {{NAT_SPEC, "s1", 0}, {NAT_BODY, "b1", 0}}, "s1", "b1", false, {}, ""},
        {"M13", {{NAT_PROC, "o1", 1}, {NAT_SPEC, "s2", 0}}, "o1", "o1", true, {}, ""},
        {"M14", {{NAT_PROC, "p1", 0}}, "p1", "p1", true, {}, ""},
        {"M15", {{NAT_SPEC, "s1", 0}, {NAT_PROC, "o2", 1}}, "s1", "o2", true, {}, ""},
    };
    IDENT* link = S("units.lnk");
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.unit);
        g_reports.clear();
        for (const LinkEntry& e : c.entries)
            add_unit(c.unit, S(e.file), link, e.kind, 0, 0, e.over);
        UNIT* u = find_unit(S(c.unit));
        ASSERT_NE(nullptr, u);
        EXPECT_EQ(S(c.spec), u->spec_file);
        EXPECT_EQ(S(c.body), u->body_file);
        // The link file is recorded together with the specification, so it is null when no
        // specification was given.
        EXPECT_EQ(c.spec ? link : nullptr, u->spec_link);
        EXPECT_EQ(c.from_proc, (u->unit_flags & UNIT_FROM_PROC) != 0);
        // The counts must agree before the loop below indexes g_reports.
        ASSERT_EQ(c.reports.size(), g_reports.size());
        for (size_t i = 0; i < c.reports.size(); ++i) {
            EXPECT_EQ(c.reports[i].first, g_reports[i].level);
            EXPECT_EQ(c.reports[i].second, g_reports[i].code);
            EXPECT_EQ("units.lnk", g_reports[i].file);
            EXPECT_EQ(1, g_reports[i].column);
            ASSERT_FALSE(g_reports[i].args.empty());
            EXPECT_EQ(c.first_arg, g_reports[i].args[0]);
        }
    }
    // The warning names the kind, the unit and the new file.
    g_reports.clear();
    // Works on what the first row left behind: M01 still has a2 as a plain specification, so a3
    // replaces it with one more warning.
    add_unit("M01", S("a3"), link, NAT_SPEC, 0, 0, 0);
    ASSERT_EQ(1u, g_reports.size());
    EXPECT_EQ((std::vector<std::string>{"SPECIFICATION", "M01", "a3"}), g_reports[0].args);
    const char* args[] = {"SPECIFICATION", "M01", "a3", nullptr};
    EXPECT_EQ(QString("SPECIFICATION unit M01 found twice in a3 use this new reference"),
              FE_constr_msg(LINKUNITCHG, args));
}

// The line is a regular expression for stderr; the line number inside the brackets is left open.
struct FatalCase {
    const char* unit;
    LinkEntry first, second;
    const char* line;
};

// Two overrides for the same file leave no rule to choose by, so the second one ends the program
// with status 1.
TEST_F(UnitTest, ConflictingOverridesAreFatal)
{
    const FatalCase cases[] = {
        {"F01", {NAT_SPEC, "o1", 1}, {NAT_SPEC, "o2", 1},
         "FE_Fatale-LINKUNITCHG \\[units\\.lnk:[0-9]+/1\\] SPECIFICATION unit F01 found twice in o2 use this new reference\n"},
        {"F02", {NAT_BODY, "o1", 1}, {NAT_BODY, "o2", 1},
         "FE_Fatale-LINKUNITCHG \\[units\\.lnk:[0-9]+/1\\] BODY unit F02 found twice in o2 use this new reference\n"},
        {"F03", {NAT_SPEC, "o1", 1}, {NAT_PROC, "o2", 1},
         "FE_Fatale-LINKUNITCHG \\[units\\.lnk:[0-9]+/1\\] BODY unit F03 found twice in o2 use this new reference\n"},
    };
    for (const FatalCase& c : cases) {
        SCOPED_TRACE(c.unit);
        // The child process needs the default driver because the message is matched on stderr and
        // record_driver prints nothing. Units added there do not show up in the parent's table.
        EXPECT_EXIT(
            {
                FE_set_err_drv(nullptr);
                add_unit(c.unit, S(c.first.file), S("units.lnk"), c.first.kind, 0, 0, c.first.over);
                add_unit(c.unit, S(c.second.file), S("units.lnk"), c.second.kind, 0, 0, c.second.over);
            },
            ::testing::ExitedWithCode(1), c.line);
    }
}

TEST_F(UnitTest, PrefixesAndChildren)
{
    // A writable array, so that cutting the name apart in place would be noticed.
    char text[] = "A.B.CC";
    add_unit(text, S("cc.ads"), S("l.lnk"), NAT_SPEC, 1, 1, 0);
    EXPECT_STREQ("A.B.CC", text);           // the caller's name is left alone
    UNIT* cc = find_unit(S("A.B.CC"));
    UNIT* ab = find_unit(S("A.B"));
    UNIT* a = find_unit(S("A"));
    ASSERT_TRUE(cc && ab && a);
    // Adding A.B.CC also makes entries for the prefixes A.B and A. They have no files of their own
    // and serve to link children to parents.
    EXPECT_EQ(nullptr, ab->spec_file);
    EXPECT_EQ(nullptr, a->body_file);
    EXPECT_EQ(ab, cc->parent_unit);
    EXPECT_EQ(a, ab->parent_unit);
    EXPECT_EQ(nullptr, a->parent_unit);
    EXPECT_EQ(cc, ab->first_child);
    EXPECT_EQ(ab, a->first_child);
    // The two 1 arguments of add_unit show up here as the mark on the specification, and further
    // down as the ANA_ADA83 mode.
    EXPECT_NE(0u, cc->unit_flags & UNIT_SPEC_MARKED);
    add_unit("A.B.DD", S("dd.ads"), S("l.lnk"), NAT_SPEC, 0, 0, 0);
    add_unit("A.B.CC", S("cc.adb"), S("l.lnk"), NAT_BODY, 0, 0, 0);
    UNIT* dd = find_unit(S("A.B.DD"));
    // New children go to the front, so the order is DD, then CC. The body added for CC finds the
    // existing unit and does not link it a second time.
    EXPECT_EQ(dd, ab->first_child);
    EXPECT_EQ(cc, dd->next_sibling);
    EXPECT_EQ(nullptr, cc->next_sibling);
    EXPECT_EQ(ab, a->first_child);
    EXPECT_EQ(nullptr, ab->next_sibling);   // A.B linked once
    EXPECT_TRUE(g_reports.empty());

    // All four outputs start with values that differ from those expected, to show that get_unit
    // resets them even when the unit is not listed.
    IDENT* file = S("x");
    IDENT* lnk = S("x");
    // Any non-null address will do; it is only compared.
    int* state = (int*)&file;
    t_type_ana mode = ANA_ADA83;
    EXPECT_EQ(nullptr, get_unit(S("NOT.LISTED"), NAT_SPEC, &file, &lnk, &state, &mode));
    EXPECT_EQ(nullptr, file);
    EXPECT_EQ(nullptr, lnk);
    EXPECT_EQ(nullptr, state);
    EXPECT_EQ(ANA_ADA95, mode);
    // The node is still null because nothing has been analysed yet. A listed unit is told from an
    // unlisted one by its file, not by the returned node.
    EXPECT_EQ(nullptr, get_unit(S("A.B.CC"), NAT_SPEC, &file, &lnk, &state, &mode));
    EXPECT_EQ(S("cc.ads"), file);
    EXPECT_EQ(S("l.lnk"), lnk);
    // The state is handed out as a pointer into the unit, so a write through it changes the table
    // entry.
    EXPECT_EQ(&cc->spec_state, state);
    EXPECT_EQ(ANA_ADA83, mode);
    get_unit(S("A.B.CC"), NAT_BODY, &file, &lnk, &state, &mode);
    EXPECT_EQ(S("cc.adb"), file);
    EXPECT_EQ(&cc->body_state, state);
    // The mode belongs to each part: the body was added with zeros and gives ANA_ADA95 although
    // the specification gives ANA_ADA83.
    EXPECT_EQ(ANA_ADA95, mode);
    get_unit(S("A.B.CC"), NAT_PROC, &file, &lnk, &state, &mode);
    // Both files came from separate SPEC and BODY entries, so asking for a PROC finds none.
    EXPECT_EQ(nullptr, file);
    EXPECT_EQ(nullptr, state);
}

// Unlike in S, the name must not be null, since its length sets the end of the token.
NODE* tok(const char* id, DSCFIC* f = nullptr, int line = 1)
{
    return alloc_node(S(id), 0, f, line, 1, 0, (int)strlen(id));
}

// Turns a token node into a unit from line first to line last. Without with_dsc it has no
// descriptor, as for a renaming.
NODE* unit_node(const char* id, t_nature kind, DSCFIC* f, int first, int last, bool with_dsc = true)
{
    NODE* n = tok(id, f, first);
    n->nature = kind;
    n->end = make_position(last, 4, 0);
    // The descriptor is stored through v_spgm_spec whatever the kind, which relies on dsc_unit
    // lying at the same place in the other unit structures. The end must be set first, because
    // mk_dsc_unit receives its address.
    if (with_dsc)
        n->V.v_spgm_spec.dsc_unit = mk_dsc_unit(n, &n->begin, &n->end);
    return n;
}

// Links the nodes directly through next, without the checks of append_yytype. The last node keeps
// the next it had, and an empty list gives null.
NODE* chain(std::initializer_list<NODE*> l)
{
    NODE* head = nullptr;
    NODE* prev = nullptr;
    for (NODE* n : l) {
        if (prev)
            prev->next = n;
        else
            head = n;
        prev = n;
    }
    return head;
}

// A file that cannot be opened gives an empty string, which then fails the checks on the text.
std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(UnitTest, DescriptorsAndContextClauses)
{
    // Static because the nodes refer to it and stay in the node store after the test has returned.
    static DSCFIC f = {S("ctx.ads"), nullptr, nullptr, nullptr, nullptr};
    NODE* w1 = tok("A", &f, 1);
    NODE* w2 = tok("B", &f, 2);
    w1->nature = w2->nature = N_WITH_UNIT;
    w1->next = w2;
    // The with clauses read so far wait on the file until a unit claims them.
    f.withs_head = w1;
    f.withs_tail = w2;
    NODE* spec = unit_node("CTX", N_PKG_SPEC, &f, 3, 9);
    NODE* with_kw = tok("WITH", &f, 1);
    NODE* private_kw = tok("PRIVATE", &f, 3);
    set_unit_param(spec, with_kw, private_kw);
    DSC_UNIT* d = get_dsc_unit(spec);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(w1, d->with_unit);
    // The clauses are moved to the descriptor, not shared: the file's list is emptied so that CTX2
    // below, from the same file, does not get them as well.
    EXPECT_EQ(nullptr, f.withs_head);
    EXPECT_EQ(1, pos_line(d->with_kw));
    EXPECT_EQ(3, pos_line(d->private_kw));
    // The flag follows from passing a PRIVATE token; CTX2 passes null and stays at 0.
    EXPECT_EQ(1, spec->V.v_pkg_spec.is_private);
    EXPECT_TRUE(pos_is_null(d->separate_kw));
    EXPECT_EQ(spec, d->node);

    NODE* next = unit_node("CTX2", N_SPGM_BODY, &f, 10, 12);
    set_unit_param(next, nullptr, nullptr);
    EXPECT_EQ(nullptr, get_dsc_unit(next)->with_unit);
    EXPECT_TRUE(pos_is_null(get_dsc_unit(next)->with_kw));
    EXPECT_EQ(0, next->V.v_spgm_body.is_private);

    NODE* block = unit_node("BLK", N_BLOCK, &f, 5, 6);
    // The block does hold a descriptor, as the next check shows, but get_dsc_unit does not return
    // one for this kind.
    EXPECT_EQ(nullptr, get_dsc_unit(block));
    EXPECT_NE(nullptr, block->V.v_block.dsc_unit);
    set_unit_param(block, with_kw, nullptr);
    // A kind without context clauses is only noted as a trace with the name of its nature, and the
    // program goes on.
    ASSERT_EQ(1u, g_reports.size());
    EXPECT_EQ(FE_Trace, g_reports[0].level);
    EXPECT_EQ(NOTHANDLED, g_reports[0].code);
    EXPECT_EQ((std::vector<std::string>{"N_BLOCK", "noeud", "set_unit_param"}), g_reports[0].args);
    EXPECT_EQ(nullptr, get_dsc_unit(nullptr));
}

TEST_F(UnitTest, RecordedUnitsAndReport)
{
    static DSCFIC f = {S("p.ads"), nullptr, nullptr, nullptr, nullptr};
    static DSCFIC fb = {S("p.adb"), nullptr, nullptr, nullptr, nullptr};
    NODE* pspec = unit_node("P", N_PKG_SPEC, &f, 1, 10);
    // Set beforehand to show that recording the unit changes in_scope but leaves the mark alone.
    pspec->mark = 1;
    set_unit(tok("P"), NAT_SPEC, pspec, 1);
    EXPECT_EQ(9, pspec->in_scope);
    EXPECT_EQ(1, pspec->mark);
    ASSERT_NE(nullptr, f.units_head);
    EXPECT_EQ(pspec, f.units_head->node);
    // The last argument of 1 puts the unit on its file's list; as the first entry it is both head
    // and tail. The body below passes 0 and is left off.
    EXPECT_EQ(f.units_head, f.units_tail);

    NODE* pbody = unit_node("P", N_PKG_BODY, &fb, 1, 40);
    set_unit(tok("P"), NAT_BODY, pbody, 0);
    EXPECT_EQ(nullptr, fb.units_head);

    // subunit P.S
    NODE* sbody = unit_node("S", N_SPGM_BODY, &fb, 20, 25);
    NODE* sep_kw = tok("SEPARATE", &fb, 19);
    NODE* plist = tok("P", &fb, 19);
    // The full name is made from the parent's name chain and the subunit's own name, P and S
    // giving P.S. The unit is entered in the table under it and put on the file's list.
    set_separate_unit(sbody, sep_kw, pbody, plist);
    DSC_UNIT* sd = get_dsc_unit(sbody);
    EXPECT_EQ(S("P.S"), sd->library_unit_name);
    EXPECT_EQ(pbody, sd->parent_unit);
    EXPECT_EQ(19, pos_line(sd->separate_kw));
    EXPECT_EQ(sbody, find_unit(S("P.S"))->body_node);
    ASSERT_NE(nullptr, fb.units_head);
    EXPECT_EQ(sbody, fb.units_head->node);

    // a renaming as body: a library unit without a descriptor
    NODE* ren = unit_node("RB", N_SPGM_BODY_RENAMES, &f, 30, 31, false);
    set_unit(tok("RB"), NAT_BODY, ren, 0);
    // a unit made without a file
    NODE* nofile = unit_node("ZNOFILE", N_PKG_SPEC, nullptr, 0, 0);
    // Asks for a place on the file's list although there is no file, which must be harmless.
    set_unit(tok("ZNOFILE"), NAT_SPEC, nofile, 1);

    // lookups through name chains
    NODE* ps = chain({tok("P"), tok("S")});
    EXPECT_EQ(pspec, get_unit_spec(tok("P"), NAT_SPEC));
    EXPECT_EQ(pbody, get_unit_spec(tok("P"), NAT_BODY));
    EXPECT_EQ(sbody, get_unit_spec(ps, NAT_BODY));
    // The last component is dropped before the lookup, so P.S finds P. A single name has no parent
    // and gives null.
    EXPECT_EQ(pspec, get_parent_unit(ps, NAT_SPEC));
    EXPECT_EQ(nullptr, get_parent_unit(tok("P"), NAT_SPEC));
    EXPECT_EQ(nullptr, get_parent_unit(nullptr, NAT_SPEC));
    EXPECT_EQ(nullptr, get_unit_spec(chain({tok("NEVER"), tok("SEEN")}), NAT_SPEC));
    // A failed lookup must not enter the name as a new identifier. The plain string is used here
    // because S would create it.
    EXPECT_EQ(nullptr, FE_get_ident("NEVER.SEEN"));

    // full names of name chains
    NODE* stop = unit_node("Q", N_PKG_SPEC, nullptr, 0, 0);
    // Joining stops at the first node that is not a token, so Q is left out.
    EXPECT_EQ(S("X.Y"), constr_full_name(chain({tok("X"), tok("Y"), stop})));
    // A chain that starts with a unit takes that unit's library name, P.S, and ignores what
    // follows.
    EXPECT_EQ(S("P.S"), constr_full_name(chain({sbody, tok("T")})));

    std::string path = std::string(VORMELINK_TEST_TMP) + "/units_report.txt";
    dump_analysed_units(path.c_str());
    std::string text = slurp(path);
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    std::string dash43(43, '-'), dash42(42, '-');
    // The search starts behind the first line of 43 dashes and its newline, so it finds the end of
    // the date line. The date differs from run to run and is skipped.
    size_t date_end = text.find('\n', dash43.size() + 1);
    ASSERT_NE(std::string::npos, date_end);
    // 43 dashes plus the 8 characters of the newline and the date label.
    EXPECT_EQ(dash43 + "\ndate : ", text.substr(0, dash43.size() + 8));
    std::string rest = text.substr(date_end + 1);
    std::string units;
    for (const char* u : {"  N_PKG_SPEC   P \nfile : p.ads    1..10  \n",
                          "  N_PKG_BODY   P \nfile : p.adb    1..40  \n",
                          "  N_SPGM_BODY   SEPARATE   P.S \nfile : p.adb    20..25  \n",
                          "  N_SPGM_BODY_RENAMES   RB \nfile : p.ads    30..31  \n",
                          "  N_PKG_SPEC   ZNOFILE \nfile : --    0..0  \n"})
        units += std::string(u) + dash42 + "\n";
    // entries from other tests come in between, in name order
    EXPECT_EQ(0u, rest.find("current working directory : " + std::string(cwd) + "\n" + dash43 + "\n"));
    size_t p1 = rest.find("  N_PKG_SPEC   P \n");
    ASSERT_NE(std::string::npos, p1);
    // Only the first three entries are compared as one block, up to the renaming: P and P.S follow
    // each other directly in name order, whereas other units may stand between the later ones.
    EXPECT_EQ(p1, rest.find(units.substr(0, units.find("  N_SPGM_BODY_RENAMES"))));
    EXPECT_NE(std::string::npos, rest.find("  N_SPGM_BODY_RENAMES   RB \nfile : p.ads    30..31  \n" + dash42 + "\n"));
    EXPECT_NE(std::string::npos, rest.find("  N_PKG_SPEC   ZNOFILE \nfile : --    0..0  \n" + dash42 + "\n"));
    EXPECT_LT(rest.find("   RB "), rest.find("   ZNOFILE "));

    // unopenable path: nothing written, no failure
    dump_analysed_units((std::string(VORMELINK_TEST_TMP) + "/no/such/dir/r.txt").c_str());
    // A null stream and a null node are both accepted.
    print_unit_position(nullptr, pspec);
    print_unit_position(stdout, nullptr);

    // body file of an entity's unit
    add_unit("QB", S("qb.adb"), S("l.lnk"), NAT_BODY, 0, 0, 0);
    NODE* qb = unit_node("QB", N_PKG_SPEC, nullptr, 0, 0, false);
    // The body file is looked up in the unit table by the entity's name; the node itself has
    // neither a file nor a descriptor.
    EXPECT_EQ(S("qb.adb"), FE_file_body(qb));
    // P was recorded from its nodes with set_unit and never through a link entry, so no body file
    // is known for it.
    EXPECT_EQ(nullptr, FE_file_body(pspec));
    EXPECT_TRUE(g_reports.empty());
}

} // namespace
