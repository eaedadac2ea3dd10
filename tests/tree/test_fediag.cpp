// Front-end diagnostics under the default driver, message substitution, the
// trace, full names and source opening.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "ficio.h"
#include "noeud.h"
#include "systm.h"
#include "tbsymb.h"
#include "units.h"

namespace {

// The result of mkdir is not looked at, since the directory may remain from an earlier run, with
// its files. Only the last level is created: VORMELINK_TEST_TMP must exist already.
std::string tmp_dir(const char* leaf)
{
    std::string d = std::string(VORMELINK_TEST_TMP) + "/fediag_" + leaf;
    mkdir(d.c_str(), 0755);
    return d;
}

// A file that cannot be opened reads as an empty string, so the comparison in the calling test
// fails and shows it.
std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Returns void because ASSERT_NE needs that. A failure leaves this function only; the calling test
// goes on.
void touch(const std::string& path)
{
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, f);
    fputs("--\n", f);
    fclose(f);
}

// Builds the null-terminated argument array the message functions take. store must have room for
// one more pointer than the list; with the tests' store[8] that means seven arguments. Only
// pointers are stored, so the strings must outlive the call.
char** args_of(std::initializer_list<const char*> l, const char** store)
{
    int i = 0;
    for (const char* a : l)
        store[i++] = a;
    store[i] = nullptr;
    return const_cast<char**>(store);
}

TEST(FeDiag, MessageTable)
{
    EXPECT_STREQ("UNATTRARG", FE_msgtxt[UNATTRARG].key);
    EXPECT_STREQ("INCTYPEXP", FE_msgtxt[INCTYPEXP].key);
    // The codes index FE_msgtxt, so enumeration and table must keep the same order. An entry added
    // to just one of them before number 35 would shift the keys checked here.
    EXPECT_EQ(35, (int)INCTYPEXP);
    EXPECT_STREQ("previous definition of %1 ", FE_msgtxt[PREVDEF].text);
    EXPECT_STREQ("The type of the expression is not compatible with the type of the variable  %1",
                 FE_msgtxt[INCTYPEXP].text);
    EXPECT_STREQ("FE_Trace", image_erreur_level[FE_Trace]);
}

TEST(FeDiag, ArgumentSubstitution)
{
    // Arguments are put in once and not scanned again: "a%2b%1.adb" keeps its own markers. A
    // marker without an argument stays as written, an unused argument is dropped, and a % without
    // a number is plain text.
    struct {
        const char* text;
        std::initializer_list<const char*> args;
        const char* expect;
    } cases[] = {
        {"internal case %1 not handled \"%2:%3\"", {"N_BLOCK", "noeud"},
         "internal case N_BLOCK not handled \"noeud:%3\""},
        {"can't open %1 file \"%2\"", {"source", "a%2b%1.adb"}, "can't open source file \"a%2b%1.adb\""},
        {"%2 then %1", {"first", "second"}, "second then first"},
        {"no marker", {"ignored"}, "no marker"},
        {"%1 and %1", {"x"}, "x and x"},
        {"100% sure %1", {"y"}, "100% sure y"},
        {"%1", {}, "%1"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        const char* store[8];
        EXPECT_EQ(QString(c.expect),
                  FE_constr_msg_txt(QString(c.text), args_of(c.args, store)));
    }
    const char* store[8];
    EXPECT_EQ(QString("Entity X not found"), FE_constr_msg(NOTFOUND, args_of({"X"}, store)));
}

TEST(FeDiag, DefaultDriverLines)
{
    FE_set_err_drv(nullptr);
    // The counters belong to the whole process and other tests raise them too, so only the
    // difference is checked.
    int before = FE_nb_erreurs[FE_Erreur];
    testing::internal::CaptureStderr();
    // The null pointer ends the variable arguments and is needed even when the message takes none;
    // the cast makes sure a pointer is passed.
    FE_erreur(FE_Erreur, NOTFOUND, nullptr, 0, 0, "X", (char*)nullptr);
    EXPECT_EQ("FE_Erreur-NOTFOUND [--:0/0] Entity X not found\n", testing::internal::GetCapturedStderr());
    EXPECT_EQ(before + 1, FE_nb_erreurs[FE_Erreur]);

    DSCFIC file = {symbol("p.ads"), nullptr, nullptr, nullptr, nullptr};
    // The 12 and 5 given here are the line and column that appear in the message as p.ads:12/5.
    NODE* n = alloc_node(symbol("X"), 0, &file, 12, 5, 100, 1);
    testing::internal::CaptureStderr();
    FE_erreur_node(FE_Erreur, NOTFOUND, n, "X", (char*)nullptr);
    EXPECT_EQ("FE_Erreur-NOTFOUND [p.ads:12/5] Entity X not found\n", testing::internal::GetCapturedStderr());

    testing::internal::CaptureStderr();
    // A null node is accepted and gives the same "--:0/0" as a message without a file. The space
    // before the newline belongs to the PREVDEF text.
    FE_erreur_node(FE_Warning, PREVDEF, nullptr, "Y", (char*)nullptr);
    EXPECT_EQ("FE_Warning-PREVDEF [--:0/0] previous definition of Y \n", testing::internal::GetCapturedStderr());
}

// Filled by counting_driver, which is a plain function and has no other place to keep its results.
// The test empties it before installing the driver.
std::vector<int> g_levels;
void counting_driver(t_level_err level, fe_t_erreur, IDENT*, int, int, void*)
{
    g_levels.push_back(level);
}

TEST(FeDiag, DriverHookAndCounters)
{
    int counts[FE_NB_LEVELS];
    for (int i = 0; i < FE_NB_LEVELS; ++i)
        counts[i] = FE_nb_erreurs[i];
    g_levels.clear();
    FE_set_err_drv(counting_driver);
    testing::internal::CaptureStderr();
    // FE_Fatale is left out because it ends the process; it has a test of its own. FE_Trace comes
    // twice, so its counter must rise by 2.
    for (int lv : {FE_Information, FE_Warning, FE_Erreur, FE_Trace, FE_Trace})
        FE_erreur((t_level_err)lv, NONTRAITE, nullptr, 1, 1, "x", (char*)nullptr);
    // An installed driver replaces the default one: nothing is printed, yet FE_nb_erreurs still
    // counts.
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 4, 4}), g_levels);
    EXPECT_EQ(counts[0] + 1, FE_nb_erreurs[0]);
    EXPECT_EQ(counts[1] + 1, FE_nb_erreurs[1]);
    EXPECT_EQ(counts[2] + 1, FE_nb_erreurs[2]);
    EXPECT_EQ(counts[3], FE_nb_erreurs[3]);
    EXPECT_EQ(counts[4] + 2, FE_nb_erreurs[4]);
    // NULL puts the default driver back
    FE_set_err_drv(nullptr);
    testing::internal::CaptureStderr();
    FE_erreur(FE_Information, NONTRAITE, nullptr, 1, 2, "z", (char*)nullptr);
    EXPECT_EQ("FE_Information-NONTRAITE [--:1/2] not yet supported z\n",
              testing::internal::GetCapturedStderr());
    // Still five entries: once the default driver is back, the message above no longer reaches
    // counting_driver.
    EXPECT_EQ(5u, g_levels.size());
}

TEST(FeDiag, FatalEndsWithStatusOne)
{
    FE_set_err_drv(nullptr);
    // The call runs in a child process, so its exit does not end the test program. The anchors ^
    // and $ require that nothing else is written to standard error.
    EXPECT_EXIT(FE_erreur(FE_Fatale, STDNOTFOUND, nullptr, 0, 0, (char*)nullptr),
                ::testing::ExitedWithCode(1),
                "^FE_Fatale-STDNOTFOUND \\[--:0/0\\] standard specification file not found\n$");
}

// No-warnings switch and the trace file, in a child of its own: the switch
// is never cleared and the trace stays open for the process.
TEST(FeDiag, NoWarningsStillTraces)
{
    std::string dir = tmp_dir("trace");
    // The whole file is compared at the end, so a trace left by an earlier run has to go first.
    unlink((dir + "/trace").c_str());
    EXPECT_EXIT(
        {
            if (chdir(dir.c_str()) != 0)
                exit(3);
            FE_set_err_drv(nullptr);
            opentrace();
            FILE* first = fe_trace_file;
            opentrace();                    // kept: one trace per run
            if (first == nullptr || fe_trace_file != first)
                exit(4);
            FE_set_no_warnings();
            FE_erreur(FE_Warning, NOTFOUND, nullptr, 1, 2, "W", (char*)nullptr);
            FE_erreur(FE_Information, NOTFOUND, nullptr, 1, 2, "I", (char*)nullptr);
            FE_erreur(FE_Erreur, NOTFOUND, nullptr, 3, 4, "E", (char*)nullptr);
            if (trace("free %d\n", 42) != 8)
                exit(5);
            if (trace(QString("text\n")) != 5)
                exit(6);
            exit(0);
        },
        ::testing::ExitedWithCode(0), "^FE_Erreur-NOTFOUND \\[--:3/4\\] Entity E not found\n$");
    // Read by the parent once the child has ended; exit flushes the child's open streams, so the
    // lines are complete and in call order.
    EXPECT_EQ("FE_Warning-NOTFOUND [--:1/2] Entity W not found\n"
              "FE_Information-NOTFOUND [--:1/2] Entity I not found\n"
              "FE_Erreur-NOTFOUND [--:3/4] Entity E not found\n"
              "free 42\n"
              "text\n",
              slurp(dir + "/trace"));
}

TEST(FeDiag, TraceWithoutFileWritesNothing)
{
    // Holds only while no test has opened a trace in this process, which is why the test above
    // calls opentrace in a child.
    ASSERT_EQ(nullptr, fe_trace_file);
    EXPECT_EQ(0, trace("nothing %s\n", "here"));
    closetrace();
    EXPECT_EQ(nullptr, fe_trace_file);
}

// ---------------------------------------------------------------- paths

TEST(FeDiag, DirnameAndCompose)
{
    // The text is cut in place after its last slash, and the slash is kept so that a file name can
    // be joined directly. Without a slash nothing remains.
    struct { const char* in; const char* out; } cases[] = {
        {"/x.ada", "/"}, {"x.ada", ""}, {"lib/std.lnk", "lib/"}, {"a/b/", "a/b/"}, {"", ""},
    };
    for (auto& c : cases) {
        char buf[64];
        strcpy(buf, c.in);
        FE_dirname(buf);
        EXPECT_STREQ(c.out, buf) << c.in;
    }
    char small[8] = "ab/";
    // "ab/" and "cde" take 6 characters and a terminator, 7 of the 8 bytes. The refused join below
    // leaves the text as it was.
    EXPECT_EQ(1, composename(small, "cde", sizeof small));
    EXPECT_STREQ("ab/cde", small);
    EXPECT_EQ(0, composename(small, "xy", sizeof small));    // would need 9 bytes
    EXPECT_STREQ("ab/cde", small);
    EXPECT_EQ(1, is_absolute("/a"));
    EXPECT_EQ(0, is_absolute("a/b"));
    std::string d = get_date();
    EXPECT_EQ(24u, d.size()) << d;       // "Mon Dec 21 04:37:22 2026"
}

TEST(FeDiag, OpenRelativeToReferrer)
{
    std::string dir = tmp_dir("open");
    mkdir((dir + "/lib").c_str(), 0755);
    mkdir((dir + "/lib/src").c_str(), 0755);
    touch(dir + "/lib/src/a.ads");
    touch(dir + "/abs.ads");
    // std.lnk is not created by this test: only the directory part of the referrer's name matters.
    IDENT* referrer = symbol((dir + "/lib/std.lnk").c_str());

    IDENT* opened = nullptr;
    FILE* f = open_read_ada(symbol("src/a.ads"), referrer, &opened, "r");
    ASSERT_NE(nullptr, f);
    fclose(f);
    // Equal texts give the same IDENT, so comparing pointers compares the paths.
    EXPECT_EQ(symbol((dir + "/lib/src/a.ads").c_str()), opened);

    IDENT* abs = symbol((dir + "/abs.ads").c_str());
    opened = nullptr;
    f = open_read_ada(abs, referrer, &opened, "r");
    ASSERT_NE(nullptr, f);
    fclose(f);
    // An absolute name is opened as given, and the referrer's directory is not put in front.
    EXPECT_EQ(abs, opened);

    IDENT* keep = symbol("untouched");
    opened = keep;
    EXPECT_EQ(nullptr, open_read_ada(symbol("src/none.ads"), referrer, &opened, "r"));
    // On failure the output argument keeps its old value, so a caller cannot take it as a sign of
    // success.
    EXPECT_EQ(keep, opened);

    // A joined path beyond the buffer is not opened (nor cut and opened).
    std::string longname(FE_PATH_BUF, 'n');
    // Here the name alone fills the buffer; in the next case the referrer's directory does. A path
    // cut to fit could name some other file.
    EXPECT_EQ(nullptr, open_read_ada(symbol(longname.c_str()), referrer, &opened, "r"));
    std::string longref = dir + "/" + std::string(FE_PATH_BUF + 10, 'r') + "/x.lnk";
    EXPECT_EQ(nullptr, open_read_ada(symbol("src/a.ads"), symbol(longref.c_str()), &opened, "r"));
    EXPECT_EQ(keep, opened);

    // old form: the name as given first, then the referrer's directory
    f = old_open_read_ada(symbol("src/a.ads"), referrer, &opened, "r");
    ASSERT_NE(nullptr, f);
    fclose(f);
    EXPECT_EQ(symbol((dir + "/lib/src/a.ads").c_str()), opened);

    // A referrer without a directory: the working directory.
    EXPECT_EXIT(
        {
            if (chdir((dir + "/lib/src").c_str()) != 0)
                exit(3);
            IDENT* o = nullptr;
            FILE* g = open_read_ada(symbol("a.ads"), symbol("std.lnk"), &o, "r");
            exit(g != nullptr && o == symbol("a.ads") ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------- full names

NODE* mk(const char* id, t_nature kind, NODE* parent)
{
    // A null id makes a node without a name, as blocks have, and not one named "". The parent link
    // goes upward only: the parent is not told about its child.
    NODE* n = alloc_node(id ? symbol(id) : nullptr, 0, nullptr, 1, 1, 0, 1);
    n->nature = kind;
    n->parent = parent;
    return n;
}

TEST(FeDiag, FullNames)
{
    NODE* p = mk("P", N_PKG_SPEC, nullptr);
    p->V.v_pkg_spec.dsc_unit = mk_dsc_unit(p, &NULLPOS, &NULLPOS);
    NODE* q = mk("Q", N_SPGM_SPEC, p);
    NODE* color = mk("COLOR", N_TYPE, p);
    // RED hangs below its type, but its full name is P.RED: the type of an enumeration literal is
    // left out.
    NODE* red = mk("RED", N_CST_ENUM, color);
    NODE* block = mk(nullptr, N_BLOCK, q);
    // The nameless block cuts the prefix: V comes out as "V" and not as P.Q.V.
    NODE* v = mk("V", N_OBJECT, block);
    NODE* sig = mk("SIG", N_SIGNATURE, p);
    // A signature takes the name of the object it refers to, so SIG gives P.Q.
    sig->V.v_signature.object = q;
    NODE* lib = mk("R", N_PKG_SPEC, p);
    lib->V.v_pkg_spec.dsc_unit = mk_dsc_unit(lib, &NULLPOS, &NULLPOS);
    // A library unit name on the unit descriptor wins over the walk through the parents: A.B.R and
    // not P.R.
    lib->V.v_pkg_spec.dsc_unit->library_unit_name = symbol("A.B.R");

    // len counts the terminator, so "P.Q" in 3 bytes becomes "P." and "A.B.R" in 4 bytes becomes
    // "A.B".
    struct { NODE* n; int len; const char* expect; } cases[] = {
        {q, 2000, "P.Q"},
        {red, 2000, "P.RED"},
        {v, 2000, "V"},
        {sig, 2000, "P.Q"},
        {lib, 2000, "A.B.R"},
        {nullptr, 2000, ""},
        {block, 2000, ""},
        {q, 3, "P."},
        {q, 2, "P"},
        {lib, 4, "A.B"},
    };
    for (auto& c : cases) {
        // Larger than the greatest len in the table, so that buf[c.len] can be read for every
        // case.
        char buf[2100];
        memset(buf, 'z', sizeof buf);
        EXPECT_STREQ(c.expect, get_full_name(c.n, buf, c.len));
        EXPECT_EQ('z', buf[c.len]);        // nothing written past len
    }
}

} // namespace
