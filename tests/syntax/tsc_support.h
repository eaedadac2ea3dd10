// Helpers of the test-script entry tests: child-process reports, node
// printing and the script frame over the test-script fixtures.
#ifndef TSC_SUPPORT_H
#define TSC_SUPPORT_H

#include <string>

#include "fe95main.h"
#include "noeud.h"
#include "syntax_helpers.h"
#include "tbsymb.h"
#include "tscentry.h"

namespace tsc_test {

inline void say(const std::string& s)
{
    std::string line = "> " + s + "\n";
    if (write(syntax_test::child_fd(), line.data(), line.size()) < 0)
        _exit(98);
}

inline std::string kind(const NODE* n)
{
    if (n == nullptr)
        return "null";
    std::string k = image_nature[n->nature];
    return k.rfind("N_", 0) == 0 ? k.substr(2) : k;
}

inline std::string id(const NODE* n)
{
    return n != nullptr && n->name != nullptr ? name(n->name) : "";
}

inline char* c(const char* s)
{
    return const_cast<char*>(s);
}

inline int lines_with(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

inline bool has(const syntax_test::Child& r, const std::string& what)
{
    return r.reports.find(what) != std::string::npos;
}

// The predefined units and the fixtures' link file.
inline void start_links()
{
    FE_init(0, 0);
    std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
    FE_link(c(predef.c_str()), NAT_STDLINK);
    std::string links = std::string(VORMELINK_FIXTURES) + "/tsc/tsc.lnk";
    FE_link(c(links.c_str()), NAT_LINK);
}

}  // namespace tsc_test

#endif
