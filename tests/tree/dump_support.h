// Helpers of the dump and collector tests: text capture, files.
#ifndef DUMP_SUPPORT_H
#define DUMP_SUPPORT_H

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fedump.h"
#include "noeud.h"
#include "systm.h"

namespace dumptest {

// Inline with a function-local static, so all sources including this header share one buffer, the
// one capture_txt appends to and dump_text clears.
inline std::string& captured()
{
    static std::string s;
    return s;
}
inline void capture_txt(const char* t)
{
    captured() += t;
}

// Text that dump_node writes at level/mode.
inline std::string dump_text(NODE* n, int level, int mode)
{
    captured().clear();
    // The hook is global, so the previous one is put back after the dump.
    t_dumptxt saved = dumptxt;
    dumptxt = capture_txt;
    dump_node(n, level, mode);
    dumptxt = saved;
    return captured();
}

// A final newline adds no empty entry: "a\n\nb\n" gives "a", "", "b", and empty text gives no
// lines.
inline std::vector<std::string> lines_of(const std::string& s)
{
    std::vector<std::string> v;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l))
        v.push_back(l);
    return v;
}

inline bool has_line(const std::string& text, const std::string& line)
{
    for (const std::string& l : lines_of(text))
        if (l == line)
            return true;
    return false;
}

// A file that cannot be opened reads as an empty string.
inline std::string read_all(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Standard output written by f, through a temporary file.
inline std::string stdout_of(const std::function<void()>& f)
{
    // Text still buffered from before would otherwise land in the temporary file.
    fflush(stdout);
    std::string path = std::string(VORMELINK_TEST_TMP) + "/dump_stdout_" + std::to_string(getpid()) + ".txt";
    int saved = dup(1);
    FILE* tmp = fopen(path.c_str(), "w");
    // Redirecting the descriptor also catches output that bypasses stdio.
    dup2(fileno(tmp), 1);
    f();
    // Must come before descriptor 1 is restored, or f's buffered text would miss the file.
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    fclose(tmp);
    return read_all(path);
}

inline void quiet_driver(t_level_err, fe_t_erreur, IDENT*, int, int, void*) {}

// A fresh directory under the test temporary directory.
inline std::string fresh_dir(const std::string& leaf)
{
    std::string d = std::string(VORMELINK_TEST_TMP) + "/" + leaf;
    std::string cmd = "rm -rf '" + d + "' && mkdir -p '" + d + "'";
    // An empty result tells the caller that the shell command failed.
    if (system(cmd.c_str()) != 0)
        return std::string();
    return d;
}


inline std::string fixture(const char* leaf)
{
    return std::string(VORMELINK_FIXTURES) + "/dump/" + leaf;
}

}  // namespace dumptest

#endif
