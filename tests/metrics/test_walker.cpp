// Syntax-tree metric walker over hand-built trees. Each case names the Ada
// text it stands for (tests/fixtures/metrics-walk/<fixture>.adb); once the
// front end parses these files the same expectations apply to their trees.

#include "fe95main.h"
#include "liens.h"
#include "mancmd.h"
#include "metgen.h"
#include "metricwalk.h"
#include "systm.h"
#include "utfe_driver.h"
#include "walker_trees.h"
#include "writeMetricsApi.h"
#include "common/child_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace wt;

namespace {

// The hand-built cases compare captured standard error with this text exactly, so the space before
// the colon and the final newline both count. The fixture test only searches for it within the
// child's output.
const char* const kUnresolvedLine = "Cannot resolve call, no call instrumented here : \n";
// Expected for an N_LEXICAL node left in a statement list. Like an unresolved call, such a node
// adds no decision and no statement, so the enclosing procedure stays at 1/0/1.
const char* const kRawTokenLine =
    "Due to incomplete resolution; instrumentation may be incomplete here :\n";

// One construct with its expected result. Both the hand-built test and the front-end test read the
// same row, so a change to items or err must hold for the tree built here and for the tree parsed
// from the fixture.
struct WalkCase {
    const char* fixture;                 // tests/fixtures/metrics-walk/<fixture>.adb
    // Held as a function so that the tree is built when a test asks for it, not when the table is
    // filled.
    std::function<NODE*()> units;        // the compilation units, chained
    // Each string is two spaces per level, the item kind, the name, then
    // VG/Statements/NestedLevel. An unnamed block has an empty name, which leaves two spaces
    // before its figures, as in "  DECLARE  1/1/1". Items at one level come with the later one in
    // the source first.
    std::vector<std::string> items;      // flattened items, written order
    std::string err;                     // expected standard error
    // False keeps the case out of the front-end test only; the hand-built walk still runs it.
    bool viaFrontEnd = true;             // the front end builds the fixture's tree today
};

// Measures the chained units into a new model and returns the model's items as text. The captured
// standard error goes to *err, replacing what was there. The model is freed before returning, so a
// caller sees only the flattened strings.
std::vector<std::string> walk(NODE* units, std::string* err)
{
    MetricFile* model = newMetricFile_I18N(QStringLiteral("case.adb"));
    // The four zeros are decisions, statements, nesting and max_nesting, in that order. The model
    // pointer is where the walk hangs the items it creates.
    t_contexte_metriques ctx = {0, 0, 0, 0, model, nullptr};
    testing::internal::CaptureStderr();
    // Capture surrounds the walk alone, so output from building the tree or flattening the result
    // cannot end up in the compared text.
    mesurer_liste(units, &ctx);
    *err = testing::internal::GetCapturedStderr();
    std::vector<std::string> out;
    flatten(model->items, 0, out);
    freeMetricList_I18N(model);
    return out;
}

// The protected_body case passes a short-circuit barrier here and still expects VG 1 for the
// entry, which pins that a barrier adds no decision.
NODE* entry_body(const char* name, NODE* barrier, NODE* stmts)
{
    NODE* e = nd(N_ENTRY_BODY, name);
    e->V.v_entry_body.entry_barrier_condition = barrier;
    e->V.v_entry_body.statements = stmts;
    return e;
}

// A discriminated record with short-circuit expressions placed to show which parts are walked. The
// component's or_else and the true variant's and_then add one decision each; the null variant and
// the discriminant case itself add none. The record is therefore worth 2 in the declarations case.
NODE* record_type()
{
    NODE* variant_true = nd(N_VARIANT);
    variant_true->V.v_variant.field_list = object(and_then());
    NODE* variant_false = nd(N_VARIANT);
    variant_false->V.v_variant.field_list = null_st();
    NODE* dcase = nd(N_DISCRIM_CASE);
    dcase->V.v_discrim_case.discriminant_name = ref("D");
    dcase->V.v_discrim_case.variant_list = seq({variant_true, variant_false});
    NODE* r = nd(N_TYPE, "R");
    r->V.v_type.type_nature = record;
    // If this or_else were walked as well, the declarations case would give VG 6 instead of 5.
    r->V.v_type.discriminant = object(or_else());  // discriminants of a full type are not walked
    r->V.v_type.V.v_type_record.liste_v = seq({object(or_else()), dcase});
    return r;
}

// The or_else sits in a formal parameter of the access type, and the declarations case counts it
// as one decision.
NODE* access_subprogram_type()
{
    NODE* t = nd(N_TYPE, "ACT");
    t->V.v_type.type_nature = access_subprg;
    t->V.v_type.V.v_type_access_spgm.formal_parameters = param(or_else());
    return t;
}

// An instance is an item of its own, but its actuals are not measured: a short-circuit actual
// leaves both the instance and the unit around it unchanged.
NODE* gen_pkg_inst(const char* name, NODE* model, NODE* actuals)
{
    NODE* i = nd(N_GEN_PKG_INST, name);
    i->V.v_gen_pkg_inst.model = model;
    i->V.v_gen_pkg_inst.param_inst = actuals;
    return i;
}

// The return type is what separates a function from a procedure here: with it the item is
// FUNCTION_GEN, without it PROCEDURE_GEN. Instances of the generic follow the same field.
NODE* gen_spgm(const char* name, bool function, NODE* formals = nullptr)
{
    NODE* g = nd(N_GEN_SPGM, name);
    if (function)
        g->V.v_spgm_spec.type_return = ref("NATURAL");
    g->V.v_spgm_spec.generic_parameters = formals;
    return g;
}

// The kind of the instance is read from its model, so pass a generic built with a return type to
// obtain FUNCTION_INST.
NODE* gen_spgm_inst(const char* name, NODE* model)
{
    NODE* i = nd(N_GEN_SPGM_INST, name);
    i->V.v_gen_spgm_inst.model = model;
    i->V.v_gen_spgm_inst.param_inst = param_assoc(ref("OK"));
    return i;
}

// A library package K whose body declares decl, after its specification.
NODE* in_package_k(NODE* decl)
{
    // The specification makes no item, so PACKAGE K in the expected lists stands for the body. The
    // last argument is the package's own statement part, empty here, which leaves K at VG 1 with
    // no statements.
    return seq({nd(N_PKG_SPEC, "K"), pkg_body("K", decl, nullptr)});
}

// A task SRV with one entry CALL, declared and accepted.
NODE* server_task()
{
    // As a declaration of P this yields TASK SRV at depth 2 with ENTRY_BODY CALL at depth 1
    // beneath it. That alone lifts P to depth 3, whatever P's statements do.
    return seq({nd(N_OBJECT_TASK_SPEC, "SRV"), task_body("SRV", nullptr, accept("CALL", nullptr))});
}

// The table is a local static, built on the first call and shared by both tests, so the returned
// reference stays valid for the whole run.
const std::vector<WalkCase>& cases()
{
    static const std::vector<WalkCase> table = {
        {"null_body", [] { return body("P", nullptr, null_st()); }, {"PROCEDURE P 1/0/1"}, ""},
        {"if_elsif_else",
         [] {
             // VG is 1 for the procedure plus 1 each for the if and the elsif, which makes 3; the
             // else adds nothing. Statements are the if, the elsif and three assignments, which
             // makes 5. The branches lie one level down, hence depth 2.
             return body("P", nullptr,
                         iff(ref("A"), assign(), elsif(ref("B"), assign()), assign()));
         },
         {"PROCEDURE P 3/5/2"}, ""},
        {"if_paren_and_then",
         [] { return body("P", nullptr, iff(paren(and_then()), null_st())); },
         {"PROCEDURE P 3/1/2"}, ""},
        {"assign_paren_and_then", [] { return body("P", nullptr, assign(paren(and_then()))); },
         {"PROCEDURE P 1/1/1"}, ""},
        {"assign_and_then", [] { return body("P", nullptr, assign(and_then())); },
         {"PROCEDURE P 2/1/1"}, ""},
        {"case_three_whens",
         [] {
             // Each alternative is a decision, the others branch included, so VG is 1 + 3 = 4. The
             // case counts as one statement and the null statements as none.
             return body("P", nullptr,
                         case_(seq({when(null_st()), when(null_st()), when(null_st(), true)})));
         },
         {"PROCEDURE P 4/1/2"}, ""},
        {"while_or_else",
         [] { return body("P", nullptr, loop(N_LOOP_WHILE, or_else(), null_st())); },
         {"PROCEDURE P 3/1/2"}, ""},
        {"plain_loop", [] { return body("P", nullptr, loop(N_LOOP, nullptr, exit_())); },
         {"PROCEDURE P 2/0/2"}, ""},
        {"exit_when", [] { return body("P", nullptr, loop(N_LOOP, nullptr, exit_(ref("A")))); },
         {"PROCEDURE P 3/1/2"}, ""},
        {"for_loop", [] { return body("P", nullptr, loop(N_LOOP_FOR, ref("I"), assign())); },
         {"PROCEDURE P 2/2/2"}, ""},
        {"block_in_procedure", [] { return body("P", nullptr, block(nullptr, assign())); },
         {"PROCEDURE P 2/1/2", "  DECLARE  1/1/1"}, ""},
        {"block_in_loop",
         [] {
             // The block has VG 2, its base of 1 plus the conditional exit. P gets 1 for itself, 1
             // for the loop and the block's 2, which makes 4. The single statement is the exit,
             // carried up from the block, and the depth is body, loop, block.
             return body("P", nullptr,
                         loop(N_LOOP, nullptr, block(nullptr, exit_(ref("A")))));
         },
         {"PROCEDURE P 4/1/3", "  DECLARE  2/1/1"}, ""},
        {"nested_procedure", [] { return body("P", body("Q", nullptr, null_st()), null_st()); },
         {"PROCEDURE P 1/0/2", "  PROCEDURE Q 1/0/1"}, ""},
        {"function_body", [] { return body("F", nullptr, nd(N_RETURN), nullptr, true); },
         {"FUNCTION F 1/1/1"}, ""},
        {"handlers",
         [] {
             // Each handler adds a decision, so VG is 1 + 2 = 3. Statements are the two
             // assignments and the raise. Handler bodies lie one level down, which gives depth 2
             // although the main statement list is flat.
             return body("P", nullptr, assign(),
                         seq({handler(assign()), handler(nd(N_RAISE), true)}));
         },
         {"PROCEDURE P 3/3/2"}, ""},
        {"package_body",
         [] {
             // K's own 2/1/2 comes from its handler and the call to A in its statement part. The
             // figures of A and B stay with them, and B precedes A because later items are written
             // first.
             return seq({nd(N_PKG_SPEC, "K"),
                         pkg_body("K",
                                  seq({body("A", nullptr, null_st()),
                                       body("B", nullptr, nd(N_RETURN), nullptr, true)}),
                                  call("A"), handler(null_st(), true))});
         },
         {"PACKAGE K 2/1/2", "  FUNCTION B 1/1/1", "  PROCEDURE A 1/0/1"}, ""},
        {"task_select_accept",
         [] {
             // The accepts are alternatives of the select here, and no ENTRY_BODY item is expected
             // for START or STOP. In task_accept, where the accept stands directly in the task's
             // statements, it does become an item.
             NODE* sel = select(accept("START", assign()),
                                seq({or_select(and_then(), seq({accept("STOP", nullptr), exit_()})),
                                     or_select(nullptr, nd(N_TERMINATE))}));
             return in_package_k(task_body("T", nullptr, loop(N_LOOP, nullptr, sel)));
         },
         {"PACKAGE K 1/0/4", "  TASK T 7/1/3"}, ""},
        {"task_accept",
         [] { return in_package_k(task_body("T", nullptr, accept("START", assign()))); },
         {"PACKAGE K 1/0/3", "  TASK T 1/0/2", "    ENTRY_BODY START 1/1/1"}, ""},
        {"async_select",
         [] {
             // The expected depth stays at 1: the select opens no level for its alternative or its
             // abortable part.
             NODE* s = nd(N_ASYNC_SELECT);
             s->V.v_async_select.alternative = seq({delay(), assign()});
             s->V.v_async_select.then_abort_statements = assign();
             return body("P", nullptr, s);
         },
         {"PROCEDURE P 3/2/1"}, ""},
        {"cond_select",
         [] {
             // Statements are the entry call and the two assignments, which makes 3. The select
             // adds one decision, giving VG 2, while the VG of the declared task SRV is not added
             // to P.
             NODE* s = nd(N_COND_SELECT);
             s->V.v_select.alternative = seq({nd(N_ENTRY_CALL, "CALL"), assign()});
             s->V.v_select.else_statements = assign();
             return body("P", server_task(), s);
         },
         {"PROCEDURE P 2/3/3", "  TASK SRV 1/0/2", "    ENTRY_BODY CALL 1/0/1"}, ""},
        {"timed_select",
         [] {
             NODE* s = nd(N_TIMED_SELECT);
             s->V.v_timed_select.alternative = seq({nd(N_ENTRY_CALL, "CALL"), assign()});
             s->V.v_timed_select.or_select = seq({delay(), assign()});
             return body("P", server_task(), s);
         },
         {"PROCEDURE P 2/2/3", "  TASK SRV 1/0/2", "    ENTRY_BODY CALL 1/0/1"}, ""},
        {"protected_body",
         [] {
             // A protected body has no base count of its own, so PR shows VG 0 where a package
             // body starts at 1. Its operations keep their own figures and only raise the depth,
             // to 2 for PR and 3 for K.
             NODE* p = nd(N_PROTECTED_BODY, "PR");
             p->V.v_protected_body.body_part =
                 seq({entry_body("E", and_then(), assign()), body("SET", nullptr, null_st())});
             return in_package_k(p);
         },
         {"PACKAGE K 1/0/3", "  PROTECTED PR 0/0/2", "    PROCEDURE SET 1/0/1",
          "    ENTRY_BODY E 1/1/1"},
         ""},
        {"declarations",
         [] {
             // Four short-circuit expressions are reached: the object's initial value, the record
             // component, the variant's component and the access type's parameter. With the base
             // of 1 that makes VG 5, and declarations add no statements and no depth.
             return body("P", seq({object(and_then()), record_type(), access_subprogram_type()}),
                         null_st());
         },
         {"PROCEDURE P 5/0/1"}, ""},
        {"generic_package",
         [] {
             NODE* g = nd(N_GEN_PKG, "G");
             g->V.v_pkg_spec.public_part =
                 seq({spec("RUN", false),
                      gen_pkg_inst("I", nd(N_GEN_PKG, "H"), param_assoc(and_then()))});
             return g;
         },
         {"PACKAGE_GEN G 0/0/1", "  PACKAGE_INST I 0/0/0"}, ""},
        {"generic_subprograms",
         [] {
             // A formal subprogram of the generic. It makes no item and adds nothing to COUNT,
             // which stays at 0/0/0.
             NODE* pred = nd(N_GENERIC_SUBROUTINE_PARAM, "PRED");
             pred->V.v_spgm_spec.type_return = ref("BOOLEAN");
             return seq({gen_spgm("COUNT", true, pred), gen_spgm("SWAP", false)});
         },
         {"PROCEDURE_GEN SWAP 0/0/0", "FUNCTION_GEN COUNT 0/0/0"}, ""},
        {"instances",
         [] {
             NODE* k = nd(N_PKG_SPEC, "K");
             k->V.v_pkg_spec.public_part = object(nd(N_CST_ENUM, "TRUE"));
             return seq({k, pkg_body("K",
                                     seq({gen_pkg_inst("I", nd(N_GEN_PKG, "G"),
                                                       param_assoc(and_then())),
                                          gen_spgm_inst("C", gen_spgm("COUNT", true)),
                                          gen_spgm_inst("S", gen_spgm("SWAP", false))}),
                                     nullptr)});
         },
         {"PACKAGE K 1/0/2", "  PROCEDURE_INST S 0/0/0", "  FUNCTION_INST C 0/0/0",
          "  PACKAGE_INST I 0/0/0"},
         ""},
        {"body_stub",
         [] {
             // Specifications and stubs mixed in one declarative part: none makes an item or adds
             // to the depth, so P has the figures of an empty procedure.
             return body("P",
                         seq({nd(N_PKG_SPEC, "R"), nd(N_OBJECT_TASK_SPEC, "T"),
                              nd(N_SEPARATE_SPGM_BODY, "Q"), nd(N_SEPARATE_PKG, "R"),
                              nd(N_SEPARATE_TASK, "T")}),
                         null_st());
         },
         {"PROCEDURE P 1/0/1"}, ""},
        {"specification",
         [] {
             // The tree holds a subprogram, a package instance and a task with an entry, yet the
             // expected list is empty. The instance would be an item inside a body; under a
             // specification it is never reached.
             NODE* task = nd(N_OBJECT_TASK_SPEC, "T");
             task->V.v_object_task_spec.public_part = nd(N_ENTRY_DECLARATION, "E");
             NODE* s = nd(N_PKG_SPEC, "S");
             s->V.v_pkg_spec.public_part =
                 seq({spec("A", false), gen_pkg_inst("I", nd(N_GEN_PKG, "G"), nullptr), task});
             return s;
         },
         {}, ""},
        {"body_renames",
         [] {
             // A renaming that stands as a body makes an item with VG 1 but depth 0, unlike a real
             // body, which starts at depth 1. The short-circuit default of its parameter is not
             // counted.
             NODE* r = nd(N_SPGM_BODY_RENAMES, "R");
             r->V.v_spgm_body_renames.specif = spec("R", false);
             r->V.v_spgm_body_renames.parameters = param(and_then());
             NODE* k = nd(N_PKG_SPEC, "K");
             k->V.v_pkg_spec.public_part = seq({object(nd(N_CST_ENUM, "TRUE")), spec("R", false)});
             return seq({k, pkg_body("K", r, nullptr)});
         },
         {"PACKAGE K 1/0/2", "  PROCEDURE R 1/0/0"}, ""},
        {"unresolved_call", [] { return body("P", nullptr, nd(N_UNRESOLVED_CALL, "UNKNOWN")); },
         {"PROCEDURE P 1/0/1"}, kUnresolvedLine},
        // The front end makes an unresolved call of such a name (N_UNRESOLVED_CALL),
        // never a raw token, so this tree is built by hand only.
        {"raw_token", [] { return body("P", nullptr, nd(N_LEXICAL, "HALF_RESOLVED")); },
         {"PROCEDURE P 1/0/1"}, kRawTokenLine, false},
    };
    return table;
}

// Walks the hand-built tree of every row, those the front end cannot produce included, and
// compares both the items and the exact error text.
TEST(MetricWalker, ItemsAndFiguresPerConstruct)
{
    for (const WalkCase& c : cases()) {
        SCOPED_TRACE(c.fixture);
        std::string err;
        // The walk fills err, so the comparison of err has to come after this line.
        EXPECT_EQ(walk(c.units(), &err), c.items);
        EXPECT_EQ(err, c.err);
        const std::string ada =
            std::string(VORMELINK_FIXTURES) + "/metrics-walk/" + c.fixture + ".adb";
        // The trees are built by hand, so nothing else in this test would notice a row whose Ada
        // text is absent.
        EXPECT_TRUE(std::ifstream(ada).good()) << ada;
    }
}

// The items of a written metric file, flattened as the walk cases are.
std::vector<std::string> itemsOfMetricFile(const QString& path)
{
    // The file is read as a stream, with a stack of the item elements still open. A line is
    // reserved in out when an item starts, which keeps parents ahead of their children, and is
    // filled in when the item ends and its figures are known.
    QFile f(path);
    std::vector<std::string> out;
    if (!f.open(QIODevice::ReadOnly))
        return {"(no metric file)"};
    struct Open {
        // An index rather than a pointer, because out grows and may move its strings while the
        // item is open.
        size_t line;
        std::string head;
        int vg, st, nl;
    };
    std::vector<Open> open;
    // Tags that carry no item. Any other element is taken for one, so a new wrapper element in the
    // metric file has to be added here or it will show up as an extra line.
    const QStringList structural = {"FILE", "ITEMS", "METRICS", "METRIC", "OUTPUT", "CALLS", "CALL"};
    QXmlStreamReader xml(&f);
    auto render = [&](const Open& o) {
        return o.head + " " + std::to_string(o.vg) + "/" + std::to_string(o.st) + "/" +
               std::to_string(o.nl);
    };
    while (!xml.atEnd()) {
        xml.readNext();
        const QString tag = xml.name().toString();
        if (xml.isStartElement() && !structural.contains(tag)) {
            out.emplace_back();
            // The indent is computed before the push, so it counts only the enclosing items: none
            // for a top-level item, two spaces for its child. The figures start at -1, so a metric
            // absent from the file shows in the comparison instead of passing for 0.
            open.push_back({out.size() - 1,
                            std::string(2 * open.size(), ' ') + tag.toStdString() + " " +
                                xml.attributes().value("Name").toString().toStdString(),
                            -1, -1, -1});
        } else if (xml.isStartElement() && tag == "METRIC" && !open.empty()) {
            // Only reached while an item is open, so the file-level metrics, which follow the item
            // list, are ignored. Other keys are skipped.
            const QString key = xml.attributes().value("Key").toString();
            const int v = xml.attributes().value("Value").toInt();
            if (key == "VG")
                open.back().vg = v;
            else if (key == "Statements")
                open.back().st = v;
            else if (key == "NestedLevel")
                open.back().nl = v;
        } else if (xml.isEndElement() && !structural.contains(tag) && !open.empty()) {
            out[open.back().line] = render(open.back());
            open.pop_back();
        }
    }
    // A parse error also ends the loop above. The extra line makes the comparison fail with the
    // parser's message; items still open at that point keep their empty line.
    if (xml.hasError())
        out.push_back("(bad XML: " + xml.errorString().toStdString() + ")");
    return out;
}

// Runs fn in a child with its standard error in *err; returns the status.
int inChild(const std::function<void()>& fn, std::string* err)
{
    // What fn changes in global state stays in the child, and an exit within fn ends the child
    // only. The child's error text is appended to *err, not assigned.
    childproc::Child r = childproc::run_forked([&](int) { fn(); });
    *err += r.err;
    return r.status;
}

// Runs the front end on the Ada text of each case, generates the metric file and reads the items
// back. It thereby checks that the hand-built trees and the parsed ones give the same figures.
TEST(MetricWalkerFixtures, SameFiguresInTheWrittenMetricFile)
{
    const std::string dir = std::string(VORMELINK_FIXTURES) + "/metrics-walk";
    // The process id keeps test processes running at the same time apart; the directory is still
    // emptied first, so no metric file from an earlier run can satisfy the comparison.
    const std::string out =
        std::string(VORMELINK_TEST_TMP) + "/walk-fixtures-" + std::to_string(getpid());
    QDir(QString::fromStdString(out)).removeRecursively();
    QDir().mkpath(QString::fromStdString(out));
    for (const WalkCase& c : cases()) {
        if (!c.viaFrontEnd)
            continue;
        SCOPED_TRACE(c.fixture);
        const std::string src = dir + "/" + c.fixture + ".adb";
        std::string err;
        // One child per case, so each parse starts from the state the parent had before any front
        // end call.
        const int status = inChild(
            [&] {
                FE_set_err_drv(UTFE_errordrv);
                // Local strings, because &s[0] gives the writable char pointer that c_str() does
                // not.
                std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
                std::string walk = dir + "/walk.lnk";
                std::string path = src;
                FE_init(0, 0);
                FE_link(&predef[0], NAT_LINK);
                FE_link(&walk[0], NAT_LINK);
                NODE* units = FE_ana_file(&path[0]);
                // _exit leaves without running the exit handlers copied from the parent, and the
                // nonzero status makes the check below fail when no tree was produced.
                if (units == nullptr)
                    _exit(10);
                // With no log named, the run leaves only the metric file.
                vg_dornak_log[0] = '\0';
                generer_metriques(units, out.c_str());
            },
            &err);
        EXPECT_EQ(status, 0) << err;
        EXPECT_EQ(itemsOfMetricFile(QString::fromStdString(out + "/" + c.fixture + ".adb.met")),
                  c.items);
        // A search, not an equality, since the child's standard error may hold other output of the
        // front end. Cases that expect no text are not checked here.
        if (!c.err.empty()) {
            EXPECT_NE(err.find(c.err), std::string::npos) << err;
        }
    }
}

TEST(MetricWalker, ItemTakesLineOfBeginAndNodeName)
{
    // The first argument of make_position is the line: 9, 12 and 7 are the values expected back in
    // the items.
    NODE* inner = block(nullptr, null_st(), nullptr, "LBL");
    inner->begin = make_position(9, 4, 120);
    NODE* unnamed = block(nullptr, null_st());
    unnamed->begin = make_position(12, 4, 200);
    NODE* p = body("COMPUTE_ALL", nullptr, seq({inner, unnamed}), nullptr, false, 7);
    p->begin = make_position(7, 1, 80);

    MetricFile* model = newMetricFile_I18N(QStringLiteral("case.adb"));
    t_contexte_metriques ctx = {0, 0, 0, 0, model, nullptr};
    mesurer_liste(p, &ctx);
    ASSERT_NE(model->items, nullptr);
    EXPECT_EQ(model->items->name, QStringLiteral("COMPUTE_ALL"));
    EXPECT_EQ(model->items->line, 7);
    EXPECT_EQ(model->items->next, nullptr);
    const MetricItem* c = model->items->child;  // written order: the later block first
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, QString());
    EXPECT_EQ(c->line, 12);
    ASSERT_NE(c->next, nullptr);
    EXPECT_EQ(c->next->name, QStringLiteral("LBL"));
    EXPECT_EQ(c->next->line, 9);
    freeMetricList_I18N(model);
}

// Sets compter_condition against compter_expression on the same expression. Both count at most one
// short-circuit operator, the top one, but the condition form looks through parentheses. This is
// why "if (A and then B)" adds a decision for the operator and "X := (A and then B)" does not.
TEST(MetricWalker, ShortCircuitTestsLookAtTheTopOnly)
{
    struct Case {
        const char* what;
        std::function<NODE*()> expr;
        int condition;   // decisions from compter_condition
        int expression;  // decisions from compter_expression
    };
    const Case table[] = {
        {"null", [] { return (NODE*)nullptr; }, 0, 0},
        {"plain name", [] { return ref("A"); }, 0, 0},
        {"and then", [] { return and_then(); }, 1, 1},
        {"or else", [] { return or_else(); }, 1, 1},
        {"parenthesised", [] { return paren(and_then()); }, 1, 0},
        {"twice parenthesised", [] { return paren(paren(or_else())); }, 1, 0},
        {"empty parentheses", [] { return paren(nullptr); }, 0, 0},
        {"chain of two", [] {
             // An or_else nested under the and_then still gives 1, not 2: operands of the top
             // operator are not searched.
             NODE* top = and_then();
             top->V.v_spgm_call.param_association = seq({or_else(), ref("C")});
             return top;
         }, 1, 1},
        {"inside a call", [] {
             NODE* f = nd(N_SPGM_CALL, "F");
             f->V.v_spgm_call.param_association = param_assoc(and_then());
             return f;
         }, 0, 0},
        {"plain and", [] { return nd(N_AND, "and"); }, 0, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        NODE* e = c.expr();
        // Each function gets a context of its own, so the second count does not start from the
        // first.
        t_contexte_metriques a = {0, 0, 0, 0, nullptr, nullptr};
        compter_condition(e, &a);
        EXPECT_EQ(a.decisions, c.condition);
        t_contexte_metriques b = {0, 0, 0, 0, nullptr, nullptr};
        compter_expression(e, &b);
        EXPECT_EQ(b.decisions, c.expression);
    }
}

// Maps node types to item kinds, where -1 means that the node makes no item. Subprograms are split
// by the return type found through their specification or model; when there is none, as for a body
// without specification, the procedure kind is the result.
TEST(MetricWalker, ItemKinds)
{
    struct Case {
        const char* what;
        std::function<NODE*()> node;
        int kind;
    };
    const Case table[] = {
        {"procedure body", [] { return body("P", nullptr, nullptr); }, MI_PROCEDURE},
        {"function body", [] { return body("F", nullptr, nullptr, nullptr, true); }, MI_FUNCTION},
        {"body without specification", [] {
             NODE* b = nd(N_SPGM_BODY, "P");
             return b;
         }, MI_PROCEDURE},
        {"function body renaming", [] {
             NODE* r = nd(N_SPGM_BODY_RENAMES, "R");
             r->V.v_spgm_body_renames.specif = spec("R", true);
             return r;
         }, MI_FUNCTION},
        {"block", [] { return block(nullptr, nullptr); }, MI_DECLARE},
        {"package body", [] { return pkg_body("K", nullptr, nullptr); }, MI_PACKAGE},
        {"task body", [] { return task_body("T", nullptr, nullptr); }, MI_TASK},
        {"protected body", [] { return nd(N_PROTECTED_BODY, "PR"); }, MI_PROTECTED},
        {"entry body", [] { return nd(N_ENTRY_BODY, "E"); }, MI_ENTRY_BODY},
        {"accept", [] { return nd(N_ENTRY_ACCEPT, "E"); }, MI_ENTRY_BODY},
        {"package instance", [] { return nd(N_GEN_PKG_INST, "I"); }, MI_PACKAGE_INST},
        {"function instance", [] { return gen_spgm_inst("C", gen_spgm("G", true)); }, MI_FUNCTION_INST},
        {"procedure instance", [] { return gen_spgm_inst("C", gen_spgm("G", false)); }, MI_PROCEDURE_INST},
        {"instance of a renamed generic function", [] {
             // The model is a renaming, so the return type has to be found one step further,
             // through original_spec.
             NODE* ren = nd(N_GEN_SPGM_RENAMES, "RG");
             ren->V.v_gen_spgm_renames.original_spec = gen_spgm("G", true);
             return gen_spgm_inst("C", ren);
         }, MI_FUNCTION_INST},
        {"instance without model", [] { return nd(N_GEN_SPGM_INST, "C"); }, MI_PROCEDURE_INST},
        {"generic package", [] { return nd(N_GEN_PKG, "G"); }, MI_PACKAGE_GEN},
        {"generic function", [] { return gen_spgm("G", true); }, MI_FUNCTION_GEN},
        {"generic procedure", [] { return gen_spgm("G", false); }, MI_PROCEDURE_GEN},
        {"package specification", [] { return nd(N_PKG_SPEC, "S"); }, -1},
        {"subprogram specification", [] { return spec("S", true); }, -1},
        {"task specification", [] { return nd(N_TYPE_TASK_SPEC, "T"); }, -1},
        {"entry declaration", [] { return nd(N_ENTRY_DECLARATION, "E"); }, -1},
        {"body stub", [] { return nd(N_SEPARATE_SPGM_BODY, "Q"); }, -1},
        {"protected stub", [] { return nd(N_SEPARATE_PROTECTED, "Q"); }, -1},
        {"pragma", [] { return nd(N_PRAGMA, "ELABORATE"); }, -1},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(metric_item_kind(c.node()), c.kind);
    }
}

TEST(MetricWalker, NoItemMeansNothingBeneathIsWalked)
{
    // A specification holding a body-like node: no item, no count, no line
    // on standard error from what lies beneath.
    NODE* s = nd(N_PKG_SPEC, "S");
    s->V.v_pkg_spec.public_part = seq({nd(N_UNRESOLVED_CALL), body("Q", nullptr, null_st())});
    // Four different starting values, so that a changed, reset or swapped counter shows in the
    // checks below.
    t_contexte_metriques ctx = {3, 4, 1, 2, nullptr, nullptr};
    std::string err;
    EXPECT_TRUE(walk(s, &err).empty());
    EXPECT_EQ(err, "");
    mesurer_noeud(s, &ctx);
    EXPECT_EQ(ctx.decisions, 3);
    EXPECT_EQ(ctx.statements, 4);
    EXPECT_EQ(ctx.nesting, 1);
    EXPECT_EQ(ctx.max_nesting, 2);

    t_contexte_metriques fresh = {5, 5, 5, 5, nullptr, nullptr};
    // Without an item kind the call returns -1, but it still clears the counters of the context it
    // was given. A caller must therefore not pass the context of the enclosing item.
    EXPECT_EQ(creer_item(&fresh, s, nullptr), -1);
    EXPECT_EQ(fresh.decisions + fresh.statements + fresh.nesting + fresh.max_nesting, 0);
}

TEST(MetricWalker, NestedFiguresStayWithTheirItems)
{
    // Two levels of nested bodies and a block in the innermost: only the
    // block's counts go up one level; the depth goes up every level.
    NODE* inner = body("R", nullptr, block(nullptr, seq({assign(), assign()})));
    NODE* middle = body("Q", inner, iff(ref("A"), null_st()));
    NODE* outer = body("P", middle, null_st());
    std::string err;
    // R takes over the block's 1/2/1, giving VG 2 and 2 statements. Q counts its own if and
    // nothing from R, but its depth is R's 2 plus 1. P has no counts from below and depth 4.
    EXPECT_EQ(walk(outer, &err),
              (std::vector<std::string>{"PROCEDURE P 1/0/4", "  PROCEDURE Q 2/1/3",
                                        "    PROCEDURE R 2/2/2", "      DECLARE  1/2/1"}));
}

}  // namespace
