// Clients of generic instances through the front end's entry points: the
// types and calls that select through an instance answer with the
// instance's actuals and instance types. Each analysis runs in a child
// process (the front end starts once per process); the child writes what
// it finds as "# key value" lines next to its reports.
#include <gtest/gtest.h>

#include <string>

#include "derive.h"
#include "fe95main.h"
#include "geninst.h"
#include "noeud_sem.h"
#include "scope.h"
#include "syntax/syntax_helpers.h"
#include "tbsymb.h"
#include "typeq.h"

namespace {

using syntax_test::Child;
using syntax_test::run_child;

std::string dir()
{
    return std::string(VORMELINK_FIXTURES) + "/genbind/";
}

void say(const std::string& key, const std::string& value)
{
    std::string s = "# " + key + " " + value + "\n";
    if (write(syntax_test::child_fd(), s.data(), s.size()) < 0)
        _exit(98);
}

std::string kind(NODE* n)
{
    return n == nullptr ? "NULL" : image_nature[n->nature];
}

std::string id(NODE* n)
{
    return n == nullptr || n->name == nullptr ? "-" : name(n->name);
}

// Lines of the child's output that start with `first` ('2': errors,
// '#': the child's findings).
std::string lines_of(const std::string& out, char first)
{
    std::string r;
    size_t a = 0;
    while (a < out.size()) {
        size_t b = out.find('\n', a);
        if (b == std::string::npos)
            b = out.size();
        std::string line = out.substr(a, b - a);
        if (!line.empty() && line[0] == first)
            r += line + "\n";
        a = b + 1;
    }
    return r;
}

Child analyse(const std::string& file, void (*inspect)(NODE* unit))
{
    std::string lnk = dir() + "genbind.lnk";
    std::string std_lnk = std::string(VORMELINK_FIXTURES) + "/../../data/ada/predef.lnk";
    std::string path = dir() + file;
    return run_child([&] {
        FE_init(0, 0);
        FE_link((char*)lnk.c_str(), NAT_LINK);
        FE_link((char*)std_lnk.c_str(), NAT_STDLINK);
        NODE* units = FE_ana_file((char*)path.c_str());
        if (units == nullptr)
            _exit(3);
        say("stack", std::to_string(mark_instance()));
        if (inspect != nullptr)
            inspect(units);
        say("stack-after", std::to_string(mark_instance()));
    });
}

NODE* find_in(NODE* region, const char* ident)
{
    SCOPE* s = get_sub_scope(region);
    return s != nullptr ? find_ident_in_scope(s, symbol(ident), nullptr) : nullptr;
}

// The body of the unit a file's analysis gave.
NODE* body_of(NODE* units, const char* ident)
{
    UNIT* u = find_unit(symbol(ident));
    (void)units;
    return u != nullptr ? u->body_node : nullptr;
}

std::string type_text(NODE* t)
{
    std::string s = kind(t) + " " + id(t);
    if (t != nullptr && t->nature == N_INST_TYPE) {
        s += " of " + kind(t->V.v_inst_type.model);
        for (LSTNODE* c = t->V.v_inst_type.instances; c != nullptr; c = c->next)
            s += " " + id(c->node);
    }
    return s;
}

void inspect_client(NODE* units)
{
    NODE* body = body_of(units, "CLIENT");
    say("body", kind(body));
    if (body == nullptr)
        return;
    // Objects declared with a type of an instance: the instance types.
    NODE* t1 = get_type(find_in(body, "B1"), 0);
    NODE* t2 = get_type(find_in(body, "B2"), 0);
    NODE* t3 = get_type(find_in(body, "B3"), 0);
    say("B1", type_text(t1));
    say("B2", type_text(t2));
    say("B3", type_text(t3));
    say("distinct", t1 != t2 && t2 != t3 && t1 != t3 ? "yes" : "no");
    say("same-again", get_type(find_in(body, "B1"), 0) == t1 ? "yes" : "no");
    say("one-model", t1 != nullptr && t2 != nullptr && t1->nature == N_INST_TYPE &&
                             t2->nature == N_INST_TYPE &&
                             t1->V.v_inst_type.model == t2->V.v_inst_type.model
                         ? "yes"
                         : "no");
    // A generic function instance answers the actual of its result type.
    NODE* level = find_in(body, "LEVEL");
    NODE* next = find_in(body, "NEXT_LEVEL");
    say("next-level", kind(next) + (get_type(next, 0) == level && level != nullptr
                                        ? " returns LEVEL" : " returns other"));
    // A formal type answers its actual while an instance is active, and
    // itself otherwise.
    NODE* inst = find_in(body, "LEVEL_BOXES");
    NODE* gen = inst != nullptr && inst->nature == N_GEN_PKG_INST
                    ? get_object(inst->V.v_gen_pkg_inst.model) : nullptr;
    NODE* item = gen != nullptr ? find_in(gen, "ITEM") : nullptr;
    say("formal", kind(item));
    int depth = mark_instance();
    empile_instance(inst);
    say("bound", std::string(get_type(item, 0) == level ? "LEVEL" : "other") + " " +
                     (get_base_type(item) == level ? "LEVEL" : "other") + " " +
                     (get_sub_scope(item) == get_sub_scope(level) ? "scope" : "no-scope"));
    release_instance(depth);
    say("unbound", get_type(item, 0) == item && get_base_type(item) == item ? "formal" : "other");
    // A package instantiation declared in a body ends at its ';'.
    NODE* ib = find_in(body, "INT_BOXES");
    if (ib != nullptr)
        say("inst-end", std::to_string(pos_line(ib->end)) + ":" + std::to_string(pos_col(ib->end)));
}

TEST(GenBind, ClientOfInstancesAnalysesWithoutFalseReports)
{
    Child c = analyse("client.adb", inspect_client);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(lines_of(c.reports, '2'), "");
    EXPECT_EQ(lines_of(c.reports, '#'),
              "# stack 0\n"
              "# body N_SPGM_BODY\n"
              "# B1 N_INST_TYPE BOX of N_TYPE INT_BOXES\n"
              "# B2 N_INST_TYPE BOX of N_TYPE LEVEL_BOXES\n"
              "# B3 N_INST_TYPE BOX of N_TYPE KEY_BOXES LEVEL_TABLES\n"
              "# distinct yes\n"
              "# same-again yes\n"
              "# one-model yes\n"
              "# next-level N_GEN_SPGM_INST returns LEVEL\n"
              "# formal N_GENERIC_TYPE\n"
              "# bound LEVEL LEVEL scope\n"
              "# unbound formal\n"
              "# inst-end 10:47\n"
              "# stack-after 0\n");
}

// The binding does not make every call fit: actuals of another type than
// the instance's actual, and a box of another instance of the same
// generic, are still rejected.
TEST(GenBind, CallsWithWrongActualsThroughInstancesAreReported)
{
    Child c = analyse("bad_calls.adb", nullptr);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(lines_of(c.reports, '2'),
              "2 NOTFOUND INT_BOXES.PUT(\n"
              "2 NOTFOUND NEXT_LEVEL(\n"
              "2 NOTFOUND INT_BOXES.PUT(\n");
    EXPECT_EQ(lines_of(c.reports, '#'), "# stack 0\n# stack-after 0\n");
}

// The shared fixture with every kind of formal and instance: no call
// through an instance is reported as not found.
TEST(GenBind, EveryKindOfInstanceIsCalledWithoutReports)
{
    std::string ada = std::string(VORMELINK_FIXTURES) + "/ada/";
    std::string std_lnk = std::string(VORMELINK_FIXTURES) + "/../../data/ada/predef.lnk";
    Child c = run_child([&] {
        FE_init(0, 0);
        FE_link((char*)(ada + "fixtures.lnk").c_str(), NAT_LINK);
        FE_link((char*)std_lnk.c_str(), NAT_STDLINK);
        if (FE_ana_file((char*)(ada + "generics.adb").c_str()) == nullptr)
            _exit(3);
        say("stack", std::to_string(mark_instance()));
    });
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(lines_of(c.reports, '2'), "");
    EXPECT_EQ(lines_of(c.reports, '#'), "# stack 0\n");
}

}  // namespace
