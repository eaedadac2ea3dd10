// Shortest names of entities as seen from a point of an analysed program:
// each case analyses a fixture in a child process, then asks for the name
// of a declaration (given by its dotted path) as read inside a body.
#include <gtest/gtest.h>

#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/child_process.h"
#include "common/front_end.h"
#include "fe95main.h"
#include "noeud.h"
#include "optname.h"
#include "pragma.h"
#include "tbsymb.h"
#include "typeq.h"
#include "units.h"

namespace {

const std::string kDir = std::string(VORMELINK_FIXTURES) + "/optname/";

// Declarations directly inside a unit, in order.
std::vector<NODE*> members(NODE* u)
{
    std::vector<NODE*> out;
    if (u == nullptr)
        return out;
    auto add = [&](NODE* l) {
        for (int g = 0; l != nullptr && g < 10000; l = l->next, ++g)
            out.push_back(l);
    };
    switch (u->nature) {
    case N_PKG_SPEC:
    case N_GEN_PKG:
        add(u->V.v_pkg_spec.public_part);
        add(u->V.v_pkg_spec.private_part);
        break;
    case N_SPGM_BODY:
        add(u->V.v_spgm_body.parameters);
        if (u->V.v_spgm_body.specif != nullptr)
            add(u->V.v_spgm_body.specif->V.v_spgm_spec.formal_parameters);
        add(u->V.v_spgm_body.declaration);
        break;
    case N_PKG_BODY:
        add(u->V.v_pkg_body.decl_part);
        break;
    default:
        break;
    }
    return out;
}

// "UNIT.A.B": the library unit's node (body when there is one unless
// `spec`), then its members by name.
NODE* find_path(const std::string& path, bool spec)
{
    // The longest prefix that names a library unit with a node.
    size_t dot = path.size();
    UNIT* e = nullptr;
    while (true) {
        e = find_unit(symbol(path.substr(0, dot).c_str()));
        if (e != nullptr && (e->spec_node != nullptr || e->body_node != nullptr))
            break;
        if (dot == 0 || dot == std::string::npos)
            return nullptr;
        dot = path.rfind('.', dot - 1);
        if (dot == std::string::npos)
            return nullptr;
    }
    if (dot == path.size())
        dot = std::string::npos;
    NODE* n = (!spec && e->body_node != nullptr) ? e->body_node : e->spec_node;
    if (n == nullptr || n->nature == N_SPGM_SPEC)
        n = e->body_node;
    while (n != nullptr && dot != std::string::npos) {
        size_t next = path.find('.', dot + 1);
        std::string part = path.substr(dot + 1, next == std::string::npos ? next : next - dot - 1);
        NODE* hit = nullptr;
        for (NODE* m : members(n))
            if (m->name != nullptr && strcasecmp(name(m->name), part.c_str()) == 0 &&
                (m->nature != N_SPGM_SPEC || hit == nullptr)) {
                hit = m;
                if (m->nature == N_SPGM_BODY || m->nature == N_PKG_SPEC)
                    break;
            }
        n = hit;
        dot = next;
    }
    return n;
}

struct Query {
    std::string entity;    // dotted path, in the unit's specification
    std::string context;   // dotted path, in the unit's body
    int length;            // buffer size
};

struct Answer {
    std::string text;
    int result = -1;
    std::string with;
    bool ends_with_zero = false;
    std::string old_form;       // the older relative name
    std::string with_old;       // the older with-required answer
};

// Analyses `files` in order and answers each query; a path that is not
// found gives the text "?" and result -1. `diag` receives the "#" lines.
std::vector<Answer> ask(const std::vector<std::string>& files, const std::vector<Query>& qs,
                        std::string* diag = nullptr)
{
    childproc::Child c = childproc::run_forked([&](int fd) {
        childproc::start_front_end(kDir + "optname.lnk");
        for (const std::string& f : files) {
            std::string p = kDir + f;
            FE_ana_file((char*)p.c_str());
        }
        std::string out;
        for (const Query& q : qs) {
            // "'PATH": the type of the object at PATH.
            bool type_of = !q.entity.empty() && q.entity[0] == '\'';
            NODE* ent = find_path(type_of ? q.entity.substr(1) : q.entity, true);
            // "@PATH": the entity at PATH in the unit's body.
            if (!q.entity.empty() && q.entity[0] == '@')
                ent = find_path(q.entity.substr(1), false);
            if (type_of && ent != nullptr)
                ent = get_type(ent, 0);
            // "=PATH": the subtype indication of the object at PATH.
            if (!q.entity.empty() && q.entity[0] == '=') {
                ent = find_path(q.entity.substr(1), true);
                if (ent != nullptr)
                    ent = ent->nature == N_OBJECT ? ent->V.v_object.object_type : nullptr;
            }
            NODE* ctx = find_path(q.context, false);
            if (ent == nullptr || ctx == nullptr) {
                out += std::string("?") + (ent ? "" : " entity") + (ctx ? "" : " context") +
                       "\t-1\t\t0\t\t\n";
                continue;
            }
            std::vector<char> buf(q.length + 8, 'x');
            IDENT* with = symbol("UNSET");
            int r = FE_get_optimal_name(ent, ctx, buf.data(), q.length, &with);
            bool zero = q.length > 0 && buf[q.length - 1] == '\0';
            bool untouched = buf[q.length] == 'x';
            std::vector<char> old(FE_NAME_BUF, 'x');
            FE_get_optimal_name_old(ent, ctx, old.data());
            IDENT* with_old = FE_get_with_required(ent, ctx);
            out += std::string(buf.data()) + "\t" + std::to_string(untouched ? r : -2) + "\t" +
                   (with ? name(with) : "") + "\t" + (zero ? "1" : "0") + "\t" + old.data() +
                   "\t" + (with_old ? name(with_old) : "") + "\n";
        }
        out += std::string("#fqn ") + std::to_string(vg_mode_fullname) + "\n";
        childproc::write_all(fd, out);
    });
    const std::string& out = c.pipe;
    std::vector<Answer> res;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t e = out.find('\n', pos);
        std::string line = out.substr(pos, e - pos);
        pos = e + 1;
        if (line.rfind("#", 0) == 0) {
            if (diag)
                *diag += line + "\n";
            continue;
        }
        Answer a;
        size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1), t3 = line.find('\t', t2 + 1);
        size_t t4 = line.find('\t', t3 + 1), t5 = line.find('\t', t4 + 1);
        a.text = line.substr(0, t1);
        a.result = std::stoi(line.substr(t1 + 1, t2 - t1 - 1));
        a.with = line.substr(t2 + 1, t3 - t2 - 1);
        a.ends_with_zero = line.substr(t3 + 1, t4 - t3 - 1) == "1";
        a.old_form = line.substr(t4 + 1, t5 - t4 - 1);
        a.with_old = line.substr(t5 + 1);
        res.push_back(a);
    }
    EXPECT_EQ(c.status, 0);
    return res;
}

struct Case {
    const char* entity;
    const char* context;
    const char* expected;
    const char* with;
};

void check_cases(const std::vector<std::string>& files, const std::vector<Case>& cases)
{
    std::vector<Query> qs;
    for (const Case& c : cases)
        qs.push_back({c.entity, c.context, 200});
    std::vector<Answer> got = ask(files, qs);
    ASSERT_EQ(got.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].entity) + " from " + cases[i].context);
        EXPECT_EQ(got[i].text, cases[i].expected);
        EXPECT_EQ(got[i].result, 1);
        EXPECT_EQ(got[i].with, cases[i].with);
    }
}

TEST(OptimalName, NamesSeenThroughUseClauseAndHiding)
{
    check_cases({"pb.ads", "usepa.adb"},
                {
                    // Declared in the context itself.
                    {"USEPA.LOCAL", "USEPA", "LOCAL", ""},
                    // Visible through the use clause.
                    {"PA.T", "USEPA", "T", ""},
                    // Hidden by the local homograph: the expanded name.
                    {"PA.U", "USEPA", "PA.U", ""},
                    // The local one keeps its simple name.
                    {"USEPA.U", "USEPA", "U", ""},
                    // Nested package of a used package.
                    {"PA.INNER.W", "USEPA", "INNER.W", ""},
                    // A predefined type.
                    {"STANDARD.INTEGER", "USEPA", "INTEGER", ""},
                    // A parameter, from inside its subprogram.
                    {"USEPA.NESTED.COUNT", "USEPA.NESTED", "COUNT", ""},
                    // Local of the enclosing body, from a nested one.
                    {"USEPA.LOCAL", "USEPA.NESTED", "LOCAL", ""},
                });
}

TEST(OptimalName, HiddenLocalOfAnEnclosingBodyIsSelectedThroughIt)
{
    check_cases({"runner.adb"},
                {
                    // The enclosing body's object, hidden by the inner one.
                    {"RUNNER.COUNT", "RUNNER.INNER", "RUNNER.COUNT", ""},
                    {"RUNNER.INNER.COUNT", "RUNNER.INNER", "COUNT", ""},
                });
    check_cases({"hb.adb"},
                {
                    // A type of the package body hidden in a subprogram:
                    // the selection through the package sees its body.
                    {"@HB.T", "HB.RUN", "HB.T", ""},
                });
}

TEST(OptimalName, WithoutUseClauseAndWithoutWith)
{
    check_cases({"pb.ads", "plain.adb"},
                {
                    // With-ed, not used: expanded name, nothing to with.
                    {"PA.T", "PLAIN", "PA.T", ""},
                    {"PA.INNER.W", "PLAIN", "PA.INNER.W", ""},
                    // STANDARD.INTEGER hidden by a local INTEGER.
                    {"STANDARD.INTEGER", "PLAIN", "STANDARD.INTEGER", ""},
                    {"STANDARD.BOOLEAN", "PLAIN", "BOOLEAN", ""},
                    // Not with-ed: full name, and the unit to with.
                    {"PB.V", "PLAIN", "PB.V", "PB"},
                });
}

TEST(OptimalName, UseClausesThatClashOrAHiddenPackage)
{
    check_cases({"usetwo.adb"},
                {
                    // Two used packages declare T: neither is use-visible.
                    {"PA.T", "USETWO", "PA.T", ""},
                    {"PC.T", "USETWO", "PC.T", ""},
                    // Only one of them declares U.
                    {"PA.U", "USETWO", "U", ""},
                });
    check_cases({"hide.adb"},
                {
                    // The package's name is hidden by a local object.
                    {"PA.T", "HIDE", "STANDARD.PA.T", ""},
                    {"HIDE.PA", "HIDE", "PA", ""},
                });
}

TEST(OptimalName, ChildUnitSeesItsParent)
{
    check_cases({"pa-kid.ads", "plain.adb"},
                {
                    // The parent's declarations are directly visible.
                    {"PA.T", "PA.KID", "T", ""},
                    {"PA.KID.K", "PA.KID", "K", ""},
                    // The child, from a unit that does not with it.
                    {"PA.KID.K", "PLAIN", "PA.KID.K", "PA.KID"},
                });
    check_cases({"withkid.adb"}, {{"PA.KID.K", "WITHKID", "PA.KID.K", ""}});
}

TEST(OptimalName, OlderFormsRelativeNameAndWithRequired)
{
    std::vector<Answer> got = ask({"pb.ads", "usepa.adb"}, {{"PA.T", "USEPA", 200},
                                                              {"USEPA.LOCAL", "USEPA.NESTED", 200},
                                                              {"PB.V", "USEPA", 200},
                                                              {"PA.INNER.W", "USEPA", 200}});
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].old_form, "PA.T");
    EXPECT_EQ(got[0].with_old, "");
    EXPECT_EQ(got[1].old_form, "LOCAL");
    EXPECT_EQ(got[1].with_old, "");
    EXPECT_EQ(got[2].old_form, "PB.V");
    EXPECT_EQ(got[2].with_old, "PB");
    EXPECT_EQ(got[3].old_form, "PA.INNER.W");
    EXPECT_EQ(got[3].with_old, "");
}

TEST(OptimalName, TypesSeenThroughAnInstance)
{
    check_cases({"useinst.adb"},
                {
                    {"'USEINST.X", "USEINST", "I.R", ""},
                });
    // A type attribute and an anonymous subtype stand for their types.
    check_cases({"usepa.adb"},
                {
                    {"=USEPA.Y", "USEPA", "T", ""},
                    {"=USEPA.Z", "USEPA", "INTEGER", ""},
                });
}

TEST(OptimalName, FullNameModeAlwaysGivesTheFullName)
{
    std::string diag;
    std::vector<Answer> got = ask({"fqn.adb"}, {{"PA.T", "FQN", 200}, {"FQN.LOCAL", "FQN", 200}},
                                  &diag);
    EXPECT_NE(diag.find("#fqn 1"), std::string::npos) << diag;
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "PA.T");
    EXPECT_EQ(got[0].result, 1);
    EXPECT_EQ(got[1].text, "FQN.LOCAL");
    EXPECT_EQ(got[1].result, 1);
}

TEST(OptimalName, ShortBufferCutsAndReportsIt)
{
    // "PA.INNER.W" needs 11 bytes; "PB.V" (full name path) needs 5.
    std::vector<Answer> got = ask({"pb.ads", "plain.adb"}, {{"PA.INNER.W", "PLAIN", 6},
                                                              {"PA.INNER.W", "PLAIN", 11},
                                                              {"PB.V", "PLAIN", 3},
                                                              {"PB.V", "PLAIN", 5},
                                                              {"PA.T", "PLAIN", 1}});
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].text, "PA.IN");
    EXPECT_EQ(got[0].result, 0);
    EXPECT_TRUE(got[0].ends_with_zero);
    EXPECT_EQ(got[1].text, "PA.INNER.W");
    EXPECT_EQ(got[1].result, 1);
    // The full name of an entity not in view, cut: reported as cut.
    EXPECT_EQ(got[2].text, "PB");
    EXPECT_EQ(got[2].result, 0);
    EXPECT_TRUE(got[2].ends_with_zero);
    EXPECT_EQ(got[2].with, "PB");
    EXPECT_EQ(got[3].text, "PB.V");
    EXPECT_EQ(got[3].result, 1);
    EXPECT_EQ(got[4].text, "");
    EXPECT_EQ(got[4].result, 0);
}

TEST(OptimalName, AppendInBoundedBuffer)
{
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    int p = fe_strcat(buf, 0, 8, (char*)"ABC");
    EXPECT_EQ(p, 3);
    EXPECT_STREQ(buf, "ABC");
    p = fe_strcat(buf, p, 8, (char*)"DEFG");
    EXPECT_EQ(p, 7);
    EXPECT_STREQ(buf, "ABCDEFG");
    // Does not fit: what fits is kept, the last byte is a zero.
    std::memset(buf, 'x', sizeof buf);
    p = fe_strcat(buf, 0, 8, (char*)"ABCDE");
    p = fe_strcat(buf, p, 8, (char*)"FGHIJ");
    EXPECT_EQ(p, -1);
    EXPECT_STREQ(buf, "ABCDEFG");
    // A failed append stays failed and leaves the buffer alone.
    EXPECT_EQ(fe_strcat(buf, -1, 8, (char*)"Z"), -1);
    EXPECT_STREQ(buf, "ABCDEFG");
    // Empty text at the end, a position past the end, no room at all.
    EXPECT_EQ(fe_strcat(buf, 7, 8, (char*)""), 7);
    EXPECT_EQ(fe_strcat(buf, 9, 8, (char*)"A"), -1);
    EXPECT_EQ(buf[7], '\0');
    EXPECT_EQ(fe_strcat(buf, 0, 0, (char*)"A"), -1);
    EXPECT_EQ(fe_strcat(nullptr, 0, 8, (char*)"A"), -1);
}

TEST(OptimalName, NoEntityOrBufferIsHandled)
{
    char buf[4] = "abc";
    IDENT* with = reinterpret_cast<IDENT*>(&buf);
    EXPECT_EQ(FE_get_optimal_name(nullptr, nullptr, buf, 4, &with), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(with, nullptr);
    EXPECT_EQ(FE_get_optimal_name(nullptr, nullptr, nullptr, 4, nullptr), 0);
    EXPECT_EQ(FE_get_optimal_name(nullptr, nullptr, buf, 0, nullptr), 0);
}

}  // namespace
