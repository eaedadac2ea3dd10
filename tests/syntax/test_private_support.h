// Helpers of the private-type, use-clause and renaming tests: each
// analysis runs in a child process through the front end's entry points
// (the front end's tables live for the process); the child writes what it
// finds as lines "F <fact>".
#ifndef TEST_PRIVATE_SUPPORT_H
#define TEST_PRIVATE_SUPPORT_H

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "fe95main.h"
#include "liens.h"
#include "noeud.h"
#include "syntax_helpers.h"
#include "tbsymb.h"
#include "units.h"

namespace privates_test {

using syntax_test::Child;

inline const std::string& dir()
{
    static const std::string d = std::string(VORMELINK_FIXTURES) + "/privates/";
    return d;
}

inline void fact(const std::string& text)
{
    std::string line = "F " + text + "\n";
    if (write(syntax_test::child_fd(), line.data(), line.size()) < 0)
        _exit(98);
}

inline const char* kind(const NODE* n)
{
    return n ? image_nature[n->nature] : "NULL";
}

inline std::string id(const NODE* n)
{
    return n && n->name ? name(n->name) : "?";
}

inline std::string yes(bool b)
{
    return b ? "yes" : "no";
}

// Runs body in a child after the front end's start with the predefined
// units and the fixtures' link file.
inline Child run(const std::function<void()>& body)
{
    return syntax_test::run_child([&] {
        FE_init(0, 0);
        std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
        std::string units = dir() + "privates.lnk";
        FE_link((char*)predef.c_str(), NAT_STDLINK);
        FE_link((char*)units.c_str(), NAT_LINK);
        body();
    });
}

inline NODE* analyse(const std::string& file)
{
    std::string path = dir() + file;
    return FE_ana_file((char*)path.c_str());
}

inline NODE* find_in(NODE* list, t_nature wanted, const char* ident, int nth = 0)
{
    for (NODE* p = list; p; p = p->next)
        if (p->nature == wanted && id(p) == ident && nth-- == 0)
            return p;
    return nullptr;
}

// The declaration a resolved name (a reference chain) stands for; the
// node itself for anything else.
inline NODE* denoted(NODE* n)
{
    for (int i = 0; n && i < 64; ++i) {
        if (n->nature != N_REFERENCE && n->nature != N_SPGM_CALL && n->nature != N_USE_REFERENCE)
            return n;
        n = n->V.v_spgm_call.object;
    }
    return n;
}

// Whether a line (or, with whole_line false, a line's beginning) was written.
inline bool has(const std::string& out, const std::string& line, bool whole_line = true)
{
    return out.find(whole_line ? line + "\n" : line) != std::string::npos;
}

// Reports of a child's output at error or fatal level.
inline std::vector<std::string> errors(const std::string& out)
{
    std::vector<std::string> r;
    size_t at = 0;
    while (at < out.size()) {
        size_t nl = out.find('\n', at);
        std::string line = out.substr(at, nl - at);
        if (line.rfind("2 ", 0) == 0 || line.rfind("3 ", 0) == 0)
            r.push_back(line);
        at = nl == std::string::npos ? out.size() : nl + 1;
    }
    return r;
}

inline std::string joined(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& x : v)
        s += x + "\n";
    return s;
}

}  // namespace privates_test

#endif
