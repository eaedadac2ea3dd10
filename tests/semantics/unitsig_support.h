// Runs the front end over a fixture in a child process (the front end
// starts once per process) and returns what the child's probe wrote.
#ifndef UNITSIG_SUPPORT_H
#define UNITSIG_SUPPORT_H

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "fe95main.h"
#include "noeud.h"
#include "systm.h"
#include "tbsymb.h"

namespace unitsigtest {

inline int& out_fd()
{
    static int fd = -1;
    return fd;
}

inline void put(const std::string& s)
{
    if (out_fd() >= 0 && !s.empty()) {
        ssize_t n = write(out_fd(), s.data(), s.size());
        (void)n;
    }
}

inline void quiet_driver(t_level_err level, fe_t_erreur code, IDENT*, int line, int, void*)
{
    if (level == FE_Erreur || level == FE_Fatale)
        put("!error " + std::to_string((int)code) + " line " + std::to_string(line) + "\n");
}

struct Run {
    int status;
    std::string out;
};

// Analyses `file` (names relative to the fixtures of this area) with the
// predefined units and `links`, then calls probe with the unit chain.
inline Run run_child(const std::string& links, const std::string& file,
                     const std::function<void(NODE*)>& probe)
{
    std::string dir = std::string(VORMELINK_FIXTURES) + "/unitsig/";
    int fds[2];
    if (pipe(fds) != 0)
        return {-1, ""};
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        out_fd() = fds[1];
        FE_init(0, 0);
        FE_set_err_drv(quiet_driver);
        std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
        std::string lnk = dir + links;
        std::string path = dir + file;
        FE_link((char*)predef.c_str(), NAT_STDLINK);
        FE_link((char*)lnk.c_str(), NAT_LINK);
        NODE* units = FE_ana_file((char*)path.c_str());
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
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

inline std::set<std::string> lines_of(const std::string& text)
{
    std::set<std::string> r;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        r.insert(l);
    return r;
}

}  // namespace unitsigtest

#endif
