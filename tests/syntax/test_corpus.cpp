// Debian's Ada 95 library sources parse without a syntax error. The files
// come from the list scripts/ada-corpus.sh writes (GNAT's Ada 95 syntax
// check, Ada 2005 forms left out); the list named by
// VORMELINK_ADA_CORPUS_LIST is used when set. Units the sources `with`
// that no link file lists are given empty packages, so that loading does
// not end the parse: only syntax reports count here.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "syntax_helpers.h"
#include "syntax_isolate.h"
#include "units.h"

namespace {

using syntax_iso::Outcome;
using syntax_test::Report;

const char* const kCorpusRoot = "/usr/share/ada/adainclude";

std::vector<std::string> read_lines(const std::string& path)
{
    std::vector<std::string> v;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            v.push_back(line);
    return v;
}

std::string stub_dir()
{
    return std::string(VORMELINK_TEST_TMP) + "/corpus_stubs";
}

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void write_text(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// An empty package specification and body for the unit.
void write_stub(const std::string& unit)
{
    std::string base = stub_dir() + "/" + lower(unit);
    write_text(base + ".ads", "package " + unit + " is\nend " + unit + ";\n");
    write_text(base + ".adb", "package body " + unit + " is\nend " + unit + ";\n");
}

// Enters the stub's files in the unit table.
void enter_stub(const std::string& unit)
{
    std::string base = stub_dir() + "/" + lower(unit);
    add_unit(unit.c_str(), symbol((base + ".ads").c_str()), nullptr, NAT_SPEC, 0, 0, 0);
    add_unit(unit.c_str(), symbol((base + ".adb").c_str()), nullptr, NAT_BODY, 0, 0, 0);
}

// Parses one file in a child of this process (the predefined units are
// in place); a unit the parse cannot find becomes a stub and the file is
// parsed again.
Outcome parse_one(const std::string& file, std::set<std::string>& stubs)
{
    for (int round = 0; round < 200; ++round) {
        int fds[2];
        if (pipe(fds) != 0)
            return Outcome();
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            alarm(30);
            syntax_iso::iso_fd() = fds[1];
            for (const std::string& s : stubs)
                enter_stub(s);
            syntax_iso::parse_noted(file);
            std::fflush(nullptr);
            _exit(0);
        }
        close(fds[1]);
        std::string out;
        char buf[4096];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0)
            out.append(buf, n);
        close(fds[0]);
        int st = 0;
        waitpid(pid, &st, 0);
        Outcome o = syntax_iso::parse_outcome(out, WIFEXITED(st) ? WEXITSTATUS(st) : -1);
        std::string missing;
        for (const Report& r : o.reports)
            if (r.level == FE_Fatale && r.code == UNITNOTFOUND)
                missing = r.arg;
        if (missing.empty() || stubs.count(missing))
            return o;
        write_stub(missing);
        stubs.insert(missing);
    }
    return Outcome();
}

// The accepted files: from the given list, else from the corpus script.
std::vector<std::string> corpus_files()
{
    if (const char* list = std::getenv("VORMELINK_ADA_CORPUS_LIST"))
        return read_lines(list);
    std::string list = std::string(VORMELINK_TEST_TMP) + "/corpus_list.txt";
    std::string script = std::string(VORMELINK_FIXTURES) + "/../../scripts/ada-corpus.sh";
    std::string cmd = "bash '" + script + "' --no-install '" + list + "' > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0)
        return {};
    // The fresh process that parses reads the same list.
    setenv("VORMELINK_ADA_CORPUS_LIST", list.c_str(), 1);
    return read_lines(list);
}

struct FileResult {
    std::string file;
    int status;
    int syntax_errors;
    std::string first;
};

TEST(Corpus, DebianAdaLibrariesParseWithoutSyntaxError)
{
    struct stat st;
    if (stat(kCorpusRoot, &st) != 0 || !S_ISDIR(st.st_mode))
        GTEST_SKIP() << "no " << kCorpusRoot << " (Debian Ada library sources)";
    std::vector<std::string> files = corpus_files();
    ASSERT_FALSE(files.empty()) << "no corpus list";
    mkdir(stub_dir().c_str(), 0777);

    // One fresh process parses the predefined units once and every file
    // in a child of its own; each file reports "file status count line".
    Outcome all = syntax_iso::isolated([&] {
        syntax_iso::start_with_standard();
        std::set<std::string> stubs;
        for (const std::string& f : files) {
            Outcome o = parse_one(f, stubs);
            std::vector<Report> stx = o.syntax_reports();
            std::string first = stx.empty() ? "-"
                                            : std::to_string(stx[0].line) + ":" +
                                                  std::to_string(stx[0].column) + "'" +
                                                  stx[0].arg + "'";
            syntax_iso::note(std::to_string(o.status) + " " + std::to_string(stx.size()) + " " +
                             first + " " + f);
        }
        syntax_iso::note("stubs " + std::to_string(stubs.size()));
    });
    ASSERT_EQ(all.status, 0) << all.describe();

    std::vector<FileResult> results;
    for (const std::string& n : all.notes) {
        FileResult r{"", -1, -1, ""};
        char first[512] = "";
        int used = 0;
        if (std::sscanf(n.c_str(), "%d %d %511s %n", &r.status, &r.syntax_errors, first, &used) ==
                3 &&
            used > 0) {
            r.first = first;
            r.file = n.substr(used);
            results.push_back(r);
        }
    }
    EXPECT_EQ(results.size(), files.size());
    int clean = 0;
    for (const FileResult& r : results) {
        EXPECT_EQ(r.status, 0) << r.file << " (the parse did not end normally)";
        EXPECT_EQ(r.syntax_errors, 0) << r.file << " first at " << r.first;
        clean += r.status == 0 && r.syntax_errors == 0;
    }
    std::printf("corpus: %d of %zu files parse without a syntax error\n", clean, files.size());
    ::testing::Test::RecordProperty("clean_files", clean);
}

}  // namespace
