/*
 * Checks how the tool's command line is decoded into global settings and the list of files to
 * analyse. Good lines are decoded in the test process itself, with the global tables reset before
 * each, and the resulting settings are compared. Bad lines end the process, so each runs in a
 * forked child whose exit status and complete error output are checked. The decoder works on a
 * writable argv that a small helper builds from a list of words.
 */
#include <gtest/gtest.h>

#include "i18n_bibli_msg.h"
#include "mancmd.h"
#include "mstrid.h"
#include "common/child_process.h"
#include "msystm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The usage text expected after each fatal message. It does not mention -XT, although the decoder
// accepts that option.
const char* const kUsageNoXt =
    "\nUsage Vormelink:\n\t<tested_file>[,tested_file]\n\t[-ADALINK=<ada_link_file>]\n"
    "\t[-STANDARD=<ada_standard_file>]\n\t[-DORNAK_LOG=<dornak_log_file>]\n"
    "\t[-OUTPUT_DIR=<metrics_directory>]\n\t[-ONE_LEVEL_METRICS]\n"
    "\t[-RESTRICT_DIR_METRICS=<restriction-dir>[,restriction-dir]]\n";

// Puts the tables and settings back as before any decoding.
void reset_command_line()
{
    // The option tables, the file list and the settings are global and outlive a decoding, so
    // whatever one case leaves in them would reach the next.
    cmdunalloc();
    for (t_opt_desc* o = COM_struct.options; o; o = o->next) {
        o->state = 0;
        if (o->arg)
            o->arg->values = nullptr;
    }
    for (t_arg_desc* a = COM_struct.positional; a; a = a->next)
        a->values = nullptr;
    lst_supprime(&vg_liste_analyse);
    vg_fichier_adalien[0] = vg_fichier_standard[0] = vg_dornak_log[0] = vg_rep_metriques[0] = 0;
}

// Builds argc and argv from the words, with a program name in front. The pointers refer to the
// strings held in words, so the object must outlive the use of argv(), and a copy would still
// point into the original.
struct Argv
{
    explicit Argv(Strings w) : words(std::move(w))
    {
        // Must come before the pointers are taken, since inserting moves the strings. The closing
        // null pointer is not counted by argc().
        words.insert(words.begin(), "vormelink");
        for (auto& s : words)
            ptrs.push_back(&s[0]);
        ptrs.push_back(nullptr);
    }
    int argc() const { return int(words.size()); }
    char** argv() { return ptrs.data(); }
    Strings words;
    std::vector<char*> ptrs;
};

Strings names(const t_liste* l)
{
    Strings r;
    for (; l; l = l->next)
        r.push_back(id_get_str(l->id));
    return r;
}

using ChildResult = childproc::Child;

// Runs body in a child process; returns its exit status and stderr.
ChildResult run_child(const std::function<void()>& body)
{
    // A body that returns ends the child with 100, so a bad command line that is wrongly accepted
    // cannot be mistaken for the fatal status 7.
    return childproc::run_forked([&](int) { body(); }, 100);
}

std::string write_tmp(const std::string& name, const std::string& content)
{
    const std::string path = std::string(VORMELINK_TEST_TMP) + "/" + name;
    FILE* f = std::fopen(path.c_str(), "w");
    if (f) {
        std::fputs(content.c_str(), f);
        std::fclose(f);
    }
    return path;
}

} // namespace

TEST(ToolCommandLine, SettingsFromGoodCommandLines)
{
    setenv("VK_MANCMD_DIR", "src", 1);
    // A response file with an option, a line starting with # that yields no name, and two names on
    // one line. In the last case its names take the place of the @ word, between src/m.adb and
    // last.
    const std::string rsp = write_tmp("mancmd.rsp", "-STANDARD=std.lnk\n# names\nr1.adb r2.adb\n");
    // The words to decode, the file names expected in order, and the four settings. Without
    // -OUTPUT_DIR the directory becomes ".", while the other settings stay empty. Options may be
    // shortened and written in lower case, as -out shows. The restriction of 1024 characters is
    // the longest accepted; 1025 is refused in the test of bad lines.
    const struct
    {
        Strings words;
        Strings list;
        const char* link;
        const char* standard;
        const char* log;
        const char* dir;
    } cases[] = {
        {{"a.adb"}, {"a.adb"}, "", "", "", "."},
        {{"a.adb,b.adb", "a.adb"}, {"a.adb", "b.adb", "a.adb"}, "", "", "", "."},
        {{"-ADALINK=x.lnk", "-STANDARD=std.lnk", "-DORNAK_LOG=log.txt", "-OUTPUT_DIR=out", "t.adb"},
         {"t.adb"}, "x.lnk", "std.lnk", "log.txt", "out"},
        {{"t.adb", "-adalien=fr.lnk", "-out=o", "-dornak=l"}, {"t.adb"}, "fr.lnk", "", "l", "o"},
        {{"-ONE_LEVEL_METRICS", "t.adb", "-RESTRICT_DIR_METRICS=a,b", "-XT=0,255", "-XT=7", "u"},
         {"t.adb", "u"}, "", "", "", "."},
        {{"t.adb", "-RESTRICT_DIR_METRICS=" + std::string(1024, 'r')}, {"t.adb"}, "", "", "", "."},
        {{"$VK_MANCMD_DIR/m.adb", "@" + rsp, "last"}, {"src/m.adb", "r1.adb", "r2.adb", "last"}, "",
         "std.lnk", "", "."},
    };
    for (const auto& c : cases) {
        reset_command_line();
        Argv a(c.words);
        analyser_ligne_cmd(a.argc(), a.argv(), nullptr);
        EXPECT_EQ(c.list, names(vg_liste_analyse)) << c.words[0];
        EXPECT_STREQ(c.link, vg_fichier_adalien) << c.words[0];
        EXPECT_STREQ(c.standard, vg_fichier_standard) << c.words[0];
        EXPECT_STREQ(c.log, vg_dornak_log) << c.words[0];
        EXPECT_STREQ(c.dir, vg_rep_metriques) << c.words[0];
    }
    reset_command_line();
}

TEST(ToolCommandLine, NamesAreInternedAndLogIsKeptWhenAbsent)
{
    reset_command_line();
    // Set after the reset, which would empty it. Decoding a line without -DORNAK_LOG must leave it
    // alone.
    std::strcpy(vg_dornak_log, "kept.log");
    Argv a({"p.adb,p.adb"});
    char work[SYS_PATH_MAX];
    analyser_ligne_cmd(a.argc(), a.argv(), work);
    ASSERT_NE(nullptr, vg_liste_analyse);
    ASSERT_NE(nullptr, vg_liste_analyse->next);
    // A name given twice stays in the list twice, but both entries carry the same id.
    EXPECT_EQ(vg_liste_analyse->id, vg_liste_analyse->next->id);
    EXPECT_EQ(vg_liste_analyse->id, find_str_id("p.adb"));
    EXPECT_STREQ("kept.log", vg_dornak_log);

    char* v = nullptr;
    cmd_qual("ONE_LEVEL_METRICS", &v);
    EXPECT_EQ(nullptr, v);
    // Starts at -1 so that the 0 has to come from the call.
    int present = -1;
    cmd_qual_present("ONE_LEVEL_METRICS", &present);
    EXPECT_EQ(0, present);
    cmd_par(1, 2, &v);
    EXPECT_STREQ("p.adb", v);
    // Asks for a third value where the parameter has two. v still points to the second one, so the
    // call itself must set it to null.
    cmd_par(1, 3, &v);
    EXPECT_EQ(nullptr, v);
    reset_command_line();
}

TEST(ToolCommandLine, BadCommandLinesAreFatalWithStatus7)
{
    const std::string long_name(256, 'n');
    // The message expected for each line names the offending text without its leading dash, so
    // "--help" is reported as "-help". "-O" is ambiguous because OUTPUT_DIR and ONE_LEVEL_METRICS
    // both begin with it.
    const struct
    {
        Strings words;
        std::string message;
    } cases[] = {
        {{}, "Argument missing, tested_file"},
        {{"a.adb", "-XT=300"}, "Arg value too large, 300"},
        {{long_name}, "Arg length too large, " + long_name},
        {{"-h"}, "Unknown option, h"},
        {{"--help"}, "Unknown option, -help"},
        {{"a.adb", "-OUTPUT_DIR"}, "Mandatory argument for this option, OUTPUT_DIR"},
        {{"a.adb", "-ONE_LEVEL_METRICS=1"}, "No argument for this option, ONE_LEVEL_METRICS=1"},
        {{"a.adb", "-ADALINK=a", "-ADALINK=b"}, "An option can't be used twice, ADALINK=b"},
        {{"a.adb", "-ADALINK=a,b"}, "List forbidden invalid option, ADALINK=a,b"},
        {{"a.adb", "-O"}, "Ambiguous option, O"},
        {{"a.adb", "@no_such_file.rsp"}, "File not found no_such_file.rsp"},
        {{"a.adb", std::string("-RESTRICT_DIR_METRICS=") + std::string(1025, 'r')},
         "Arg length too large, " + std::string(1025, 'r')},
    };
    for (const auto& c : cases) {
        const ChildResult r = run_child([&] {
            i18nBibliMsgInit();
            reset_command_line();
            Argv a(c.words);
            analyser_ligne_cmd(a.argc(), a.argv(), nullptr);
        });
        EXPECT_EQ(7, r.status) << c.message;
        // Compares the whole error output, so a second message or a missing usage text fails as
        // well.
        EXPECT_EQ("Pelmor Command analysis : " + c.message + kUsageNoXt + "\n"
                      + "Pelmor-F-CMDFATALE,  Wrong command line \n",
                  r.err);
    }
}
