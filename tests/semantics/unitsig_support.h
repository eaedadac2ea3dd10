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

#include "common/child_process.h"
#include "common/front_end.h"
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
    childproc::Child c = childproc::run_forked([&](int fd) {
        out_fd() = fd;
        childproc::start_front_end(dir + links, quiet_driver);
        std::string path = dir + file;
        NODE* units = FE_ana_file((char*)path.c_str());
        probe(units);
    });
    return {c.status, c.pipe};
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
