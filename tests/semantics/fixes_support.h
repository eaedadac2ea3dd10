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
    childproc::Child c = childproc::run_forked([&](int fd) {
        resolvetest::child_fd() = fd;
        childproc::start_front_end(fixture("fixes.lnk"), resolvetest::report_driver);
        NODE* units = FE_ana_file((char*)fixture(file).c_str());
        probe(units);
    });
    Run r{c.status, "", {}};
    std::istringstream in(c.pipe);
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
