// Shared helpers of the scanner and grammar tests: a recording error
// driver, scanning of in-memory texts and parsing of texts and files.
#ifndef SYNTAX_HELPERS_H
#define SYNTAX_HELPERS_H

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/child_process.h"
#include "incstack.h"
#include "lexical.h"
#include "noeud.h"
#include "parser.h"
#include "systm.h"
#include "tbsymb.h"

namespace syntax_test {

struct Report {
    t_level_err level;
    fe_t_erreur code;
    int line;
    int column;
    std::string arg;
};

inline std::vector<Report>& reports()
{
    static std::vector<Report> r;
    return r;
}

inline void record_driver(t_level_err level, fe_t_erreur code, IDENT*, int line,
                          int column, void* args)
{
    Report r{level, code, line, column, ""};
    char** a = static_cast<char**>(args);
    if (a && a[0])
        r.arg = a[0];
    reports().push_back(r);
}

inline void init_front()
{
    static bool done = false;
    if (!done) {
        init_ktab();
        done = true;
    }
    FE_set_err_drv(record_driver);
    reports().clear();
    mode_var_ut = mode_muet_ut = stub_mode_analyse = 0;
    lex_set_state(SCAN_INITIAL);
}

inline int count(fe_t_erreur code)
{
    int n = 0;
    for (const Report& r : reports())
        n += r.code == code;
    return n;
}

struct Tok {
    int token;
    std::string text;
    int line;
    int col;
    int offset;
};

// Scans text as a file read in mode (0 Ada 95, 1 Ada 83), up to its end.
inline std::vector<Tok> scan(const std::string& text, int mode = 0,
                             t_scan_state state = SCAN_INITIAL)
{
    std::vector<Tok> out;
    lex_set_state(state);
    inc_buffer(text.c_str(), symbol("scan.adb"), 1, 1, mode);
    for (int guard = 0; guard < 100000; ++guard) {
        int t = adalex();
        if (t == 0)
            break;
        out.push_back(Tok{t, name(yylval->name), pos_line(yylval->begin),
                          pos_col(yylval->begin), yylval->begin.offset});
    }
    return out;
}

inline std::vector<int> codes(const std::string& text, int mode = 0,
                              t_scan_state state = SCAN_INITIAL)
{
    std::vector<int> v;
    for (const Tok& t : scan(text, mode, state))
        v.push_back(t.token);
    return v;
}

// Parses text as a compilation; returns the parser's result code.
inline int parse_text(const std::string& text, int mode = 0)
{
    inc_buffer(text.c_str(), symbol("parse.adb"), 1, 1, mode);
    return fe_parse(TK_ENTRY_UNIT);
}

inline std::string fixture(const std::string& rel)
{
    return std::string(VORMELINK_FIXTURES) + "/syntax/" + rel;
}

inline int parse_file(const std::string& path, int mode = 0)
{
    inclure(symbol(path.c_str()), NULL, NULL, 1, mode);
    return fe_parse(TK_ENTRY_UNIT);
}

inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}


// Runs scenarios in a child process, collecting its reports as lines
// "level KEY first-argument".
inline int& child_fd()
{
    static int fd = -1;
    return fd;
}

inline void pipe_driver(t_level_err level, fe_t_erreur code, IDENT*, int, int, void* args)
{
    char** a = static_cast<char**>(args);
    std::string s = std::to_string(level) + " " + FE_msgtxt[code].key;
    if (a && a[0])
        s += std::string(" ") + a[0];
    s += "\n";
    if (write(child_fd(), s.data(), s.size()) < 0)
        _exit(99);
}

struct Child {
    int status;
    std::string reports;
};

// Runs body in a child process; the child exits 0 when body returns.
inline Child run_child(const std::function<void()>& body)
{
    childproc::Child c = childproc::run_forked([&](int fd) {
        child_fd() = fd;
        FE_set_err_drv(pipe_driver);
        body();
    });
    return {c.status, c.pipe};
}

}  // namespace syntax_test

#endif
