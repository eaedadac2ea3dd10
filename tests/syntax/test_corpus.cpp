// Debian's Ada 95 library sources through the built program, with the
// shipped predefined units and a link file of every library source. The
// files come from the list scripts/ada-corpus.sh writes (GNAT's Ada 95
// syntax check, Ada 2005 forms left out); the list named by
// VORMELINK_ADA_CORPUS_LIST is used when set. The exit statuses are
// counted and printed. A run fails the test when it crashes, hangs or ends
// on an internal error, when the file itself has a syntax error, or when it
// stops on a language-defined Ada 95 unit that no link file lists; GNAT's
// own units and Ada 2005 ones may be missing, they are only counted.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/child_process.h"

namespace {

const char* const kCorpusRoot = "/usr/share/ada/adainclude";
const int kJobs = 4;
const char* const kTimeLimit = "120";

// The library units of Ada 95 (core, annexes, the Ada 83 names), which a
// program may expect to find without a link file of its own.
const char* const kLanguageUnits[] = {
    "ADA", "ADA.ASYNCHRONOUS_TASK_CONTROL", "ADA.CALENDAR", "ADA.CHARACTERS",
    "ADA.CHARACTERS.HANDLING", "ADA.CHARACTERS.LATIN_1", "ADA.COMMAND_LINE", "ADA.DECIMAL",
    "ADA.DIRECT_IO", "ADA.DYNAMIC_PRIORITIES", "ADA.EXCEPTIONS", "ADA.FINALIZATION",
    "ADA.FLOAT_TEXT_IO", "ADA.FLOAT_WIDE_TEXT_IO", "ADA.INTEGER_TEXT_IO",
    "ADA.INTEGER_WIDE_TEXT_IO", "ADA.INTERRUPTS", "ADA.INTERRUPTS.NAMES", "ADA.IO_EXCEPTIONS",
    "ADA.LONG_FLOAT_TEXT_IO", "ADA.LONG_INTEGER_TEXT_IO", "ADA.NUMERICS",
    "ADA.NUMERICS.COMPLEX_ELEMENTARY_FUNCTIONS", "ADA.NUMERICS.COMPLEX_TYPES",
    "ADA.NUMERICS.DISCRETE_RANDOM", "ADA.NUMERICS.ELEMENTARY_FUNCTIONS",
    "ADA.NUMERICS.FLOAT_RANDOM", "ADA.NUMERICS.GENERIC_COMPLEX_ELEMENTARY_FUNCTIONS",
    "ADA.NUMERICS.GENERIC_COMPLEX_TYPES", "ADA.NUMERICS.GENERIC_ELEMENTARY_FUNCTIONS",
    "ADA.NUMERICS.LONG_COMPLEX_ELEMENTARY_FUNCTIONS", "ADA.NUMERICS.LONG_COMPLEX_TYPES",
    "ADA.NUMERICS.LONG_ELEMENTARY_FUNCTIONS", "ADA.REAL_TIME", "ADA.SEQUENTIAL_IO",
    "ADA.STORAGE_IO", "ADA.STREAMS", "ADA.STREAMS.STREAM_IO", "ADA.STRINGS",
    "ADA.STRINGS.BOUNDED", "ADA.STRINGS.FIXED", "ADA.STRINGS.MAPS",
    "ADA.STRINGS.MAPS.CONSTANTS", "ADA.STRINGS.UNBOUNDED", "ADA.STRINGS.WIDE_BOUNDED",
    "ADA.STRINGS.WIDE_FIXED", "ADA.STRINGS.WIDE_MAPS", "ADA.STRINGS.WIDE_MAPS.WIDE_CONSTANTS",
    "ADA.STRINGS.WIDE_UNBOUNDED", "ADA.SYNCHRONOUS_TASK_CONTROL", "ADA.TAGS",
    "ADA.TASK_ATTRIBUTES", "ADA.TASK_IDENTIFICATION", "ADA.TEXT_IO", "ADA.TEXT_IO.COMPLEX_IO",
    "ADA.TEXT_IO.EDITING", "ADA.TEXT_IO.TEXT_STREAMS", "ADA.UNCHECKED_CONVERSION",
    "ADA.UNCHECKED_DEALLOCATION", "ADA.WIDE_TEXT_IO", "ADA.WIDE_TEXT_IO.COMPLEX_IO",
    "ADA.WIDE_TEXT_IO.EDITING", "ADA.WIDE_TEXT_IO.TEXT_STREAMS", "INTERFACES", "INTERFACES.C",
    "INTERFACES.C.POINTERS", "INTERFACES.C.STRINGS", "INTERFACES.COBOL", "INTERFACES.FORTRAN",
    "SYSTEM", "SYSTEM.ADDRESS_TO_ACCESS_CONVERSIONS", "SYSTEM.MACHINE_CODE", "SYSTEM.RPC",
    "SYSTEM.STORAGE_ELEMENTS", "SYSTEM.STORAGE_POOLS", "CALENDAR", "DIRECT_IO",
    "IO_EXCEPTIONS", "MACHINE_CODE", "SEQUENTIAL_IO", "TEXT_IO", "UNCHECKED_CONVERSION",
    "UNCHECKED_DEALLOCATION",
};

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
    return read_lines(list);
}

void sources_under(const std::string& dir, std::vector<std::string>& out)
{
    DIR* d = opendir(dir.c_str());
    if (d == nullptr)
        return;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..")
            continue;
        std::string path = dir + "/" + n;
        struct stat st;
        if (stat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            sources_under(path, out);
        else if (n.size() > 4 && (n.compare(n.size() - 4, 4, ".ads") == 0 ||
                                  n.compare(n.size() - 4, 4, ".adb") == 0))
            out.push_back(path);
    }
    closedir(d);
}

// A link file of every source under the corpus root, each named after its
// file as GNAT names them ("a-b.ads" holds the specification of A.B).
std::string write_corpus_links()
{
    std::vector<std::string> files;
    sources_under(kCorpusRoot, files);
    std::sort(files.begin(), files.end());
    std::string path = std::string(VORMELINK_TEST_TMP) + "/corpus.lnk";
    std::ofstream out(path);
    for (const std::string& f : files) {
        std::string base = f.substr(f.rfind('/') + 1);
        std::string unit = base.substr(0, base.size() - 4);
        for (char& c : unit)
            c = c == '-' ? '.' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool spec = base.compare(base.size() - 4, 4, ".ads") == 0;
        out << '"' << f << "\" " << unit << (spec ? " SPEC" : " BODY") << "\n";
    }
    return path;
}

struct FileRun {
    std::string file;
    int status = -1;  // exit status; -1 when killed
    int signal = 0;
    std::string said;  // standard output and error
};

// Runs the program on every file, kJobs at a time, each under a time limit.
std::vector<FileRun> run_all(const std::vector<std::string>& files, const std::string& links)
{
    const std::string tmp = std::string(VORMELINK_TEST_TMP) + "/corpus_runs";
    mkdir(tmp.c_str(), 0777);
    std::vector<FileRun> runs(files.size());
    std::map<pid_t, size_t> running;
    std::vector<std::string> env = childproc::tool_env();
    size_t next = 0;
    auto said_path = [&](size_t i) { return tmp + "/" + std::to_string(i) + ".txt"; };
    while (next < files.size() || !running.empty()) {
        while (next < files.size() && running.size() < size_t(kJobs)) {
            runs[next].file = files[next];
            std::vector<std::string> args{"/usr/bin/timeout", "-s", "KILL", kTimeLimit,
                                          VORMELINK_BIN, files[next], "-ADALINK=" + links,
                                          "-STANDARD=" + childproc::predefined_links(),
                                          "-OUTPUT_DIR=" + tmp,
                                          "-DORNAK_LOG=" + tmp + "/" + std::to_string(next) +
                                              ".log"};
            std::fflush(nullptr);
            pid_t pid = fork();
            if (pid == 0) {
                int fd = open(said_path(next).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
                dup2(fd, 1);
                dup2(fd, 2);
                childproc::exec_program(args, env, tmp);
            }
            running[pid] = next++;
        }
        int st = 0;
        pid_t done = waitpid(-1, &st, 0);
        if (done < 0)
            break;
        auto it = running.find(done);
        if (it == running.end())
            continue;
        FileRun& r = runs[it->second];
        if (WIFEXITED(st))
            r.status = WEXITSTATUS(st);
        else
            r.signal = WTERMSIG(st);
        r.said = childproc::read_file(said_path(it->second));
        running.erase(it);
    }
    return runs;
}

// The unit of an "unit : X not found in link file" report, or "".
std::string missing_unit(const std::string& said)
{
    const std::string head = "unit : ", tail = " not found in link file";
    size_t t = said.find(tail);
    if (t == std::string::npos)
        return "";
    size_t h = said.rfind(head, t);
    return h == std::string::npos ? "" : said.substr(h + head.size(), t - h - head.size());
}

// The syntax reports located in the file itself.
std::vector<std::string> own_syntax_errors(const FileRun& r)
{
    std::vector<std::string> v;
    std::istringstream in(r.said);
    std::string line;
    while (std::getline(in, line))
        if (line.find("STXERROR") != std::string::npos &&
            line.find("[" + r.file + ":") != std::string::npos)
            v.push_back(line);
    return v;
}

TEST(Corpus, DebianAdaLibrariesAnalyseWithTheShippedUnits)
{
    struct stat st;
    if (stat(kCorpusRoot, &st) != 0 || !S_ISDIR(st.st_mode))
        GTEST_SKIP() << "no " << kCorpusRoot << " (Debian Ada library sources)";
    std::vector<std::string> files = corpus_files();
    ASSERT_FALSE(files.empty()) << "no corpus list";
    const std::set<std::string> language(std::begin(kLanguageUnits), std::end(kLanguageUnits));

    std::vector<FileRun> runs = run_all(files, write_corpus_links());
    ASSERT_EQ(runs.size(), files.size());

    std::map<int, int> by_status;
    std::map<std::string, int> missing;
    int crashed = 0, syntax = 0;
    for (const FileRun& r : runs) {
        if (r.signal != 0) {
            ++crashed;
            ADD_FAILURE() << r.file << ": killed by signal " << r.signal
                          << " (crash or time limit)\n" << r.said;
            continue;
        }
        ++by_status[r.status];
        EXPECT_TRUE(r.status == 0 || r.status == 3 || r.status == 5 || r.status == 7)
            << r.file << ": exit status " << r.status << "\n" << r.said;
        std::string unit = missing_unit(r.said);
        if (r.status == 7 && !unit.empty()) {
            ++missing[unit];
            EXPECT_EQ(0u, language.count(unit))
                << r.file << " stops on the language-defined unit " << unit;
        }
        std::vector<std::string> stx = own_syntax_errors(r);
        syntax += !stx.empty();
        EXPECT_TRUE(stx.empty()) << r.file << " first at " << (stx.empty() ? "" : stx[0]);
    }
    std::printf("corpus: %zu files, %d killed, %d with a syntax error of their own\n",
                files.size(), crashed, syntax);
    for (const auto& s : by_status)
        std::printf("corpus: status %d: %d files\n", s.first, s.second);
    for (const auto& m : missing)
        std::printf("corpus: stops on missing unit %s: %d files\n", m.first.c_str(), m.second);
    ::testing::Test::RecordProperty("clean_files", by_status[0]);
}

}  // namespace
