// Parses in a fresh process. The front end's tables live for the whole
// process and a fatal report ends it, so whole-file parses run in a new
// run of the test binary, filtered to the current test and told which of
// the test's scenarios to run. The scenario's reports and notes come back
// through a pipe. With the predefined units and the grammar fixtures'
// link file in place, `with` clauses load what they name.
#ifndef SYNTAX_ISOLATE_H
#define SYNTAX_ISOLATE_H

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/child_process.h"
#include "fe95main.h"
#include "incstack.h"
#include "lexical.h"
#include "parser.h"
#include "syntax_helpers.h"
#include "systm.h"
#include "tbsymb.h"

namespace syntax_iso {

using syntax_test::Report;

inline int& iso_fd()
{
    static int fd = -1;
    return fd;
}

inline void iso_write(const std::string& line)
{
    if (write(iso_fd(), line.data(), line.size()) < 0)
        _exit(98);
}

// Syntax reports delivered so far in this process.
inline int& iso_syntax_count()
{
    static int n = 0;
    return n;
}

// Reports of the code delivered so far in this process.
inline int& iso_code_count(fe_t_erreur code)
{
    static int n[FE_NB_MSG] = {};
    return n[code];
}

// Lines "R level code line column argument".
inline void iso_driver(t_level_err level, fe_t_erreur code, IDENT*, int line, int column,
                       void* args)
{
    if (code == STXERROR)
        ++iso_syntax_count();
    if ((int)code >= 0 && (int)code < FE_NB_MSG)
        ++iso_code_count(code);
    char** a = static_cast<char**>(args);
    std::string arg = a && a[0] ? a[0] : "";
    for (char& c : arg)
        if (c == '\n')
            c = ' ';
    iso_write("R " + std::to_string(level) + " " + std::to_string(code) + " " +
              std::to_string(line) + " " + std::to_string(column) + " " + arg + "\n");
}

// A fact the scenario found, as the line "N text".
inline void note(const std::string& text)
{
    iso_write("N " + text + "\n");
}

struct Outcome {
    int status = -1;      // exit status; -1 when the process was killed
    std::vector<Report> reports;
    std::vector<std::string> notes;

    int syntax_errors() const
    {
        int n = 0;
        for (const Report& r : reports)
            n += r.code == STXERROR;
        return n;
    }
    std::vector<Report> syntax_reports() const
    {
        std::vector<Report> v;
        for (const Report& r : reports)
            if (r.code == STXERROR)
                v.push_back(r);
        return v;
    }
    bool noted(const std::string& text) const
    {
        for (const std::string& n : notes)
            if (n == text)
                return true;
        return false;
    }
    // Status, syntax errors and fatal reports, for failure messages.
    std::string describe() const
    {
        std::string s = "status " + std::to_string(status) + "\n";
        for (const Report& r : reports)
            if (r.code == STXERROR || r.level == FE_Fatale)
                s += std::to_string(r.line) + ":" + std::to_string(r.column) + " " +
                     FE_msgtxt[r.code].key + " '" + r.arg + "'\n";
        for (const std::string& n : notes)
            s += "note: " + n + "\n";
        return s;
    }
};

inline Outcome parse_outcome(const std::string& out, int status)
{
    Outcome o;
    o.status = status;
    size_t at = 0;
    while (at < out.size()) {
        size_t nl = out.find('\n', at);
        if (nl == std::string::npos)
            nl = out.size();
        std::string line = out.substr(at, nl - at);
        at = nl + 1;
        if (line.rfind("N ", 0) == 0) {
            o.notes.push_back(line.substr(2));
        } else if (line.rfind("R ", 0) == 0) {
            int level = 0, code = 0, ln = 0, col = 0, used = 0;
            if (std::sscanf(line.c_str() + 2, "%d %d %d %d %n", &level, &code, &ln, &col,
                            &used) >= 4) {
                Report r{static_cast<t_level_err>(level), static_cast<fe_t_erreur>(code), ln,
                         col, line.substr(2 + used)};
                o.reports.push_back(r);
            }
        }
    }
    return o;
}

// Runs body in a fresh run of the test binary; in that run only the
// scenario chosen by the environment executes, and the process ends
// with it (status 0 when body returns).
inline Outcome isolated(const std::function<void()>& body)
{
    childproc::Child c = childproc::run_scenario("SYNTAX_ISO", [&](int fd) {
        iso_fd() = fd;
        FE_set_err_drv(iso_driver);
        body();
    });
    if (c.status == -2)
        return Outcome();
    return parse_outcome(c.pipe, c.status);
}

inline std::string syntax_fixture(const std::string& rel)
{
    return std::string(VORMELINK_FIXTURES) + "/syntax/" + rel;
}

// Initialises the front end with the shipped predefined units and the
// grammar fixtures' link file, and parses STANDARD and SYSTEM.
inline void start_with_standard()
{
    FE_init(0, 0);
    std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
    std::string own = syntax_fixture("syntax.lnk");
    FE_link((char*)predef.c_str(), NAT_STDLINK);
    FE_link((char*)own.c_str(), NAT_LINK);
    FE_ana_unit((char*)"STANDARD", NAT_SPEC);
}

// Parses a file as a compilation in mode (0 Ada 95, 1 Ada 83) and notes
// "result N" and "stack empty" or "stack left".
inline int parse_noted(const std::string& path, int mode = 0)
{
    inclure(symbol(path.c_str()), NULL, NULL, 1, static_cast<t_type_ana>(mode));
    int r = fe_parse(TK_ENTRY_UNIT);
    note("result " + std::to_string(r));
    note(top_stack == nullptr ? "stack empty" : "stack left");
    return r;
}

// Parses a text as a compilation, noting like parse_noted.
inline int parse_text_noted(const std::string& text, int mode = 0)
{
    inc_buffer(text.c_str(), symbol("parse.adb"), 1, 1, static_cast<t_type_ana>(mode));
    int r = fe_parse(TK_ENTRY_UNIT);
    note("result " + std::to_string(r));
    note(top_stack == nullptr ? "stack empty" : "stack left");
    return r;
}

}  // namespace syntax_iso

#endif
