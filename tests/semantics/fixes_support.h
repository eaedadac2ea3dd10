// Front-end runs for the fix tests: a fixture of tests/fixtures/fixes is
// analysed in a child process (the front end starts once per process);
// the child's probe writes facts back, one line each, and diagnostics
// come back as "E <code> <line> <args>" lines.
#ifndef FIXES_SUPPORT_H
#define FIXES_SUPPORT_H

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "resolve_support.h"

namespace fixestest {

inline std::string fixture(const std::string& file)
{
    return std::string(VORMELINK_FIXTURES) + "/fixes/" + file;
}

struct Run {
    int status;
    std::string diagnostics;
    std::vector<std::string> facts;
};

inline void fact(const std::string& s)
{
    resolvetest::put(s + "\n");
}

// Analyses `file` with the predefined units and fixes.lnk, then hands the
// unit chain to `probe` inside the child.
inline Run analyse(const std::string& file, const std::function<void(NODE*)>& probe)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {-1, "", {}};
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        resolvetest::child_fd() = fds[1];
        FE_init(0, 0);
        FE_set_err_drv(resolvetest::report_driver);
        std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
        std::string links = fixture("fixes.lnk");
        FE_link((char*)predef.c_str(), NAT_STDLINK);
        FE_link((char*)links.c_str(), NAT_LINK);
        NODE* units = FE_ana_file((char*)fixture(file).c_str());
        probe(units);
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
    Run r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, "", {}};
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '!')
            r.diagnostics += line.substr(1) + "\n";
        else
            r.facts.push_back(line);
    }
    return r;
}

// The declarations of the last subprogram body of the unit chain.
inline NODE* main_declarations(NODE* units)
{
    NODE* body = resolvetest::main_body(units);
    return body != nullptr ? body->V.v_spgm_body.declaration : nullptr;
}

}  // namespace fixestest

#endif
