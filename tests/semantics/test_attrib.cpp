// Attributes: the table, check_attrib, and the result types and
// diagnostics of controle_attrib and its handlers, on declarations parsed
// after STANDARD.
#include "test_static_parse.h"

#include <cstring>

#include "attrib.h"

namespace {

using staticparse::StaticDeclsTest;

// Checks the attribute table and the resolution of attribute nodes. The table is kept in strcmp
// order and searched by find_attrib; check_attrib turns a token into an attribute node that
// records its row, and controle_attrib then works out the result type and reports misuse. The
// fixture's resolve runs both steps and keeps the node in last_, so tests can compare the answer
// with what was stored in the node. Types come from attributes.ads, parsed after STANDARD, while
// prefixes, arguments and procedures are built by hand.
TEST(AttribTable, SortedCompleteAndFound)
{
    // Adding or removing a row means changing this count.
    ASSERT_EQ(NB_ATTRIB, 111);
    EXPECT_STREQ(table_attrib[0].name, "ACCESS");
    EXPECT_STREQ(table_attrib[NB_ATTRIB - 1].name, "WRITE");
    for (int i = 0; i < NB_ATTRIB; i++) {
        if (i > 0) {
            // Strictly less, so duplicate names are ruled out along with wrong order.
            EXPECT_LT(strcmp(table_attrib[i - 1].name, table_attrib[i].name), 0)
                << table_attrib[i].name;
        }
        EXPECT_EQ(find_attrib(table_attrib[i].name), i) << table_attrib[i].name;
    }
    // AAA sorts before the first row, ZZZ after the last and FOO between two others, and "first"
    // shows that the search is case-sensitive.
    for (const char* unknown : {"FOO", "ZZZ", "AAA", "first", ""})
        EXPECT_EQ(find_attrib(unknown), -1) << unknown;
    // A count of -1 goes with FIRST, RANGE and LENGTH; further down, LENGTH is resolved both
    // without an argument and with one.
    struct {
        const char* name;
        t_att_nature kind;
        int count;
        t_nat_type_ret result;
        bool folder;
    } rows[] = {
        {"FIRST", att_val, -1, t_oth, true},     {"RANGE", att_range, -1, t_oth, true},
        {"LENGTH", att_val, -1, t_univ_int, false}, {"POS", att_func, 1, t_univ_int, true},
        {"VAL", att_func, 1, t_base, true},      {"IMAGE", att_func, 1, t_strin, false},
        {"VALUE", att_func, 1, t_base, false},   {"MAX", att_func, 2, t_base, true},
        {"ACCESS", att_access, 0, t_oth, false}, {"WRITE", att_proc, 2, t_proc, false},
        {"SIZE", att_val, 0, t_univ_int, false}, {"TAG", att_val, 0, t_tag, false},
    };
    for (const auto& r : rows) {
        int i = find_attrib(r.name);
        ASSERT_GE(i, 0) << r.name;
        EXPECT_EQ(table_attrib[i].kind, r.kind) << r.name;
        EXPECT_EQ(table_attrib[i].nb_param, r.count) << r.name;
        EXPECT_EQ(table_attrib[i].result, r.result) << r.name;
        // Only the presence of a folder is compared, not which function it is.
        EXPECT_EQ(table_attrib[i].folder != nullptr, r.folder) << r.name;
    }
    EXPECT_STREQ(image_nat_type_ret[t_storage_pool], "t_storage_pool");
    EXPECT_STREQ(image_att_nature[att_type], " att_type");
}

class AttribTest : public StaticDeclsTest {
public:
    void SetUp() override
    {
        StaticDeclsTest::SetUp();
        pkg_ = analyse("attributes.ads");
        integer_ = find(standard_, "INTEGER");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use integer_
        // without checking it.
        ASSERT_NE(integer_, nullptr);
        // Dropped so that later counts do not include messages from parsing the package.
        reports().clear();
    }

    // The reference already points to its declaration, so no name lookup is involved; the
    // declaration's own text is reused as the name.
    NODE* ref(NODE* d)
    {
        NODE* r = tok(d->name->text);
        r->nature = N_REFERENCE;
        memset(&r->V, 0, sizeof r->V);
        r->V.v_spgm_call.object = d;
        return r;
    }
    NODE* lit(int v)
    {
        NODE* n = tok("1");
        n->nature = N_INT_VALUE;
        memset(&n->V, 0, sizeof n->V);
        int_to_pint(&n->V.v_int_value.value, v);
        return n;
    }
    // (e1, e2, ...) as the parser leaves it after an attribute.
    NODE* args(std::initializer_list<NODE*> exprs)
    {
        NODE* g = tok("(");
        g->nature = N_AGGREGATE;
        memset(&g->V, 0, sizeof g->V);
        NODE* last = nullptr;
        // All arguments are positional, since the cleared V leaves choice_list null.
        for (NODE* e : exprs) {
            NODE* a = tok("=>");
            a->nature = N_ASSOC;
            memset(&a->V, 0, sizeof a->V);
            a->V.v_assoc.expression = e;
            if (last == nullptr)
                g->V.v_aggregate.assoc_list = a;
            else
                last->next = a;
            last = a;
        }
        return g;
    }
    NODE* attr(const char* name, NODE* prefix)
    {
        NODE* a = tok(name);
        check_attrib(a);
        // The prefix is stored after check_attrib, because that call is what makes the token an
        // attribute node and fills v_attrib.
        a->V.v_attrib.left = prefix;
        return a;
    }
    // controle_attrib answers only a type, so the node is kept in last_ for tests that look at its
    // fields. The next call replaces it.
    NODE* resolve(const char* name, NODE* prefix, NODE* arguments = nullptr)
    {
        last_ = attr(name, prefix);
        return controle_attrib(last_, arguments);
    }
    // A procedure declaration.
    NODE* procedure()
    {
        // The cleared V leaves the function flag at 0, which makes this a procedure. It is not
        // entered in a scope, so it can be reached only through ref.
        NODE* p = tok("PROC");
        p->nature = N_SPGM_SPEC;
        memset(&p->V, 0, sizeof p->V);
        return p;
    }
    NODE* decl_of(const char* name)
    {
        NODE* d = find(pkg_, name);
        EXPECT_NE(d, nullptr) << name;
        return d;
    }

    NODE* pkg_ = nullptr;
    NODE* integer_ = nullptr;
    NODE* last_ = nullptr;
};

TEST_F(AttribTest, CheckAttribFindsTheRow)
{
    NODE* a = attr("SUCC", ref(integer_));
    EXPECT_EQ(a->nature, N_ATTRIBUTE);
    EXPECT_EQ(a->V.v_attrib.attrib_index, find_attrib("SUCC"));
    EXPECT_EQ(a->V.v_attrib.att_nature, att_func);
    // An unknown name is merely marked, with index -1 and kind att_unk; the warning comes later,
    // from controle_attrib.
    NODE* u = attr("FOO", ref(integer_));
    EXPECT_EQ(u->V.v_attrib.attrib_index, -1);
    EXPECT_EQ(u->V.v_attrib.att_nature, att_unk);
    EXPECT_EQ(count_errors(), 0) << "no diagnostic before resolution";
}

TEST_F(AttribTest, UnknownAttributeWarnsWithItsName)
{
    for (const char* name : {"FOO", "ZZZ"}) {
        // Emptied for each name so that exactly one warning is expected every time.
        reports().clear();
        EXPECT_EQ(resolve(name, ref(integer_)), nullptr);
        ASSERT_EQ(count_reports(UNKATTRIB), 1) << name;
        EXPECT_EQ(reports().back().level, FE_Warning);
        ASSERT_FALSE(reports().back().args.empty());
        EXPECT_EQ(reports().back().args[0], name);
    }
}

TEST_F(AttribTest, CommonAttributesHaveTheirResultTypes)
{
    NODE* color = decl_of("COLOR");
    NODE* matrix = decl_of("MATRIX");
    NODE* ui = get_universal_integer();
    NODE* str = get_internal_string();
    ASSERT_NE(str, nullptr);
    // Expected types are compared by pointer, so the universal integer and the internal string
    // must be the same nodes on every request. WRITE expects null because it is a procedure
    // attribute and has no result type.
    struct {
        const char* name;
        NODE* prefix;
        std::vector<int> args;
        NODE* expected;
    } cases[] = {
        {"FIRST", integer_, {}, get_type(integer_, 0)},
        {"LAST", color, {}, get_type(color, 0)},
        {"RANGE", color, {}, get_type(color, 0)},
        {"LENGTH", matrix, {}, ui},
        {"LENGTH", matrix, {2}, ui},
        {"SIZE", integer_, {}, ui},
        {"POS", color, {1}, ui},
        {"VAL", color, {1}, get_type(color, 0)},
        {"SUCC", color, {0}, get_type(color, 0)},
        {"PRED", color, {1}, get_type(color, 0)},
        {"IMAGE", integer_, {1}, str},
        {"MAX", integer_, {1, 2}, get_type(integer_, 0)},
        {"WRITE", integer_, {}, nullptr},
    };
    for (const auto& c : cases) {
        NODE* arguments = nullptr;
        // An empty list means that the attribute is written without parentheses, so null is passed
        // rather than an aggregate with no associations.
        if (c.args.size() != 0) {
            arguments = tok("(");
            arguments->nature = N_AGGREGATE;
            memset(&arguments->V, 0, sizeof arguments->V);
            NODE* last = nullptr;
            // The list is built here because args takes an initializer_list, which cannot be made
            // from a vector at run time.
            for (int v : c.args) {
                NODE* a = tok("=>");
                a->nature = N_ASSOC;
                memset(&a->V, 0, sizeof a->V);
                a->V.v_assoc.expression = lit(v);
                if (last == nullptr)
                    arguments->V.v_aggregate.assoc_list = a;
                else
                    last->next = a;
                last = a;
            }
        }
        NODE* t = resolve(c.name, ref(c.prefix), arguments);
        EXPECT_EQ(t, c.expected) << c.name;
        // The stored type must agree with the answer, including the null for WRITE.
        EXPECT_EQ(last_->V.v_attrib.type_return, c.expected) << c.name;
        if (arguments != nullptr) {
            // The node keeps the association chain itself; the aggregate that enclosed it is no
            // longer needed.
            EXPECT_EQ(last_->V.v_attrib.args, arguments->V.v_aggregate.assoc_list)
                << c.name << ": the list becomes the arguments";
        }
    }
    EXPECT_EQ(count_errors(), 0);
}

TEST_F(AttribTest, ValueTakesAStringArgument)
{
    NODE* color = decl_of("COLOR");
    NODE* s = tok("\"RED\"");
    s->nature = N_STRING_VALUE;
    NODE* t = resolve("VALUE", ref(color), args({s}));
    EXPECT_EQ(t, get_type(color, 0));
    ASSERT_NE(last_->V.v_attrib.args, nullptr);
    // Only a non-null expression is required, so the check stays free to replace the string node.
    EXPECT_NE(last_->V.v_attrib.args->V.v_assoc.expression, nullptr);
}

TEST_F(AttribTest, FirstOnArraysScalarsAndRecords)
{
    NODE* matrix = decl_of("MATRIX");
    NODE* t2 = resolve("FIRST", ref(matrix), args({lit(2)}));
    // MATRIX has two index definitions chained by next, so FIRST(2) must give the type of the
    // second.
    NODE* second = matrix->V.v_type.V.v_type_array.array_index_definition->next;
    EXPECT_NE(t2, nullptr);
    EXPECT_EQ(t2, get_type(second, 0)) << "the type of the second index";
    EXPECT_EQ(count_errors(), 0);

    // Dimension 3 does not exist in a two-dimensional array, so there is no type to answer and
    // FIRSTARGBIG is reported.
    EXPECT_EQ(resolve("FIRST", ref(matrix), args({lit(3)})), nullptr);
    EXPECT_EQ(count_reports(FIRSTARGBIG), 1);

    reports().clear();
    // A surplus argument is reported, but resolution goes on with the first one, so LAST(1, 2)
    // answers the type of the first index.
    EXPECT_EQ(resolve("LAST", ref(matrix), args({lit(1), lit(2)})), get_type(
        matrix->V.v_type.V.v_type_array.array_index_definition, 0));
    EXPECT_EQ(count_reports(NANYARGS), 1);

    reports().clear();
    EXPECT_EQ(resolve("FIRST", ref(integer_), args({lit(1)})), get_type(integer_, 0));
    EXPECT_EQ(count_errors(), 0) << "T'FIRST(1) of a scalar is accepted";
    // The type is answered here in spite of the report, so a non-null result does not imply that
    // nothing was reported.
    EXPECT_EQ(resolve("FIRST", ref(integer_), args({lit(2)})), get_type(integer_, 0));
    EXPECT_EQ(count_reports(UNATTRARG), 1);

    reports().clear();
    // A record has neither bounds nor indexes, so the answer is null.
    EXPECT_EQ(resolve("FIRST", ref(decl_of("REC"))), nullptr);
    EXPECT_EQ(count_reports(FIRSTTYPE), 1);
}

TEST_F(AttribTest, FirstThroughAnAccessInsertsAnImplicitDereference)
{
    NODE* pm = decl_of("PM");
    NODE* prefix = ref(pm);
    NODE* t = resolve("LAST", prefix);
    NODE* matrix = decl_of("MATRIX");
    EXPECT_EQ(t, get_type(matrix->V.v_type.V.v_type_array.array_index_definition, 0));
    // A dereference node now stands between the attribute and the written prefix: left leads to
    // it, its selecteur leads to the prefix, and the parent links run back the same way.
    // implicit_deref marks it as not written in the source.
    NODE* left = last_->V.v_attrib.left;
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->nature, N_DEREF);
    EXPECT_EQ(left->V.v_spgm_call.implicit_deref, 1);
    EXPECT_EQ(left->V.v_spgm_call.selecteur, prefix);
    EXPECT_EQ(prefix->parent, left);
    EXPECT_EQ(left->parent, last_);
}

TEST_F(AttribTest, AccessOfObjectsAndSubprograms)
{
    NODE* v = decl_of("V");
    NODE* a1 = resolve("ACCESS", ref(v));
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->nature, N_TYPE);
    EXPECT_EQ(a1->V.v_type.type_nature, access_type);
    EXPECT_EQ(a1->V.v_type.type_origin, 2);
    EXPECT_EQ(a1->V.v_type.V.v_type_access.target, get_type(v, 0));
    EXPECT_EQ(last_->V.v_attrib.att_nature, att_access);
    // Both attributes on V must give the very same node, which get_universal_access also returns
    // for that designated type.
    EXPECT_EQ(resolve("UNCHECKED_ACCESS", ref(v)), a1) << "one access type per designated type";
    EXPECT_EQ(get_universal_access(get_type(v, 0)), a1);

    NODE* proc = procedure();
    NODE* call = ref(proc);
    // ACCESS names the subprogram instead of calling it, so the call node is expected to turn into
    // a reference.
    call->nature = N_SPGM_CALL;
    EXPECT_EQ(resolve("ACCESS", call), proc) << "a subprogram is its own result";
    EXPECT_EQ(call->nature, N_REFERENCE);
}

TEST_F(AttribTest, AccessOfSeveralInterpretationsCopiesTheAttribute)
{
    NODE* v = decl_of("V");
    NODE* proc = procedure();
    NODE* multi = tok("M");
    multi->nature = N_MULTI_SOL;
    memset(&multi->V, 0, sizeof multi->V);
    // Two interpretations of one prefix, an object and a procedure. The list, tail and count are
    // set by hand and have to agree.
    LSTNODE* c1 = new LSTNODE{nullptr, ref(v)};
    LSTNODE* c2 = new LSTNODE{nullptr, ref(proc)};
    c1->next = c2;
    multi->V.v_multi_sol.list = c1;
    multi->V.v_multi_sol.tail = c2;
    multi->V.v_multi_sol.count = 2;
    NODE* a = attr("ACCESS", multi);
    // The result is read from the node rather than from the answer, because the attribute node
    // itself becomes an N_MULTI_SOL.
    controle_attrib(a, nullptr);
    ASSERT_EQ(a->nature, N_MULTI_SOL);
    ASSERT_EQ(a->V.v_multi_sol.count, 2);
    // There is one attribute per interpretation, in the original order, each with its own prefix
    // and result type: the shared access type for V and the declaration itself for the procedure.
    NODE* first = a->V.v_multi_sol.list->node;
    NODE* second = a->V.v_multi_sol.list->next->node;
    EXPECT_EQ(first->nature, N_ATTRIBUTE);
    EXPECT_EQ(first->V.v_attrib.left, c1->node);
    EXPECT_EQ(first->V.v_attrib.type_return, get_universal_access(get_type(v, 0)));
    EXPECT_EQ(second->V.v_attrib.left, c2->node);
    EXPECT_EQ(second->V.v_attrib.type_return, proc);
    // Deleted last, because the expectations above still read c1->node and c2->node.
    delete c1;
    delete c2;
}

TEST_F(AttribTest, AddressAndCountTurnCallsIntoReferences)
{
    NODE* proc = procedure();
    NODE* call = ref(proc);
    call->nature = N_SPGM_CALL;
    EXPECT_EQ(resolve("ADDRESS", call), get_internal_address());
    EXPECT_EQ(call->nature, N_REFERENCE);

    NODE* entry = tok("E");
    entry->nature = N_ENTRY_DECLARATION;
    memset(&entry->V, 0, sizeof entry->V);
    // An entry call is treated like the subprogram call above: COUNT needs the entry, not a call
    // to it, so the node becomes a reference.
    NODE* ecall = ref(entry);
    ecall->nature = N_ENTRY_CALL;
    EXPECT_EQ(resolve("COUNT", ecall), get_universal_integer());
    EXPECT_EQ(ecall->nature, N_REFERENCE);

    EXPECT_EQ(resolve("IDENTITY", ref(decl_of("EX"))), get_exception_id());
}

TEST_F(AttribTest, ClassOfAnUntaggedScalarIsAnError)
{
    EXPECT_EQ(resolve("CLASS", ref(integer_)), nullptr);
    ASSERT_EQ(count_reports(CLASSERR), 1);
    // The list is searched by code, so the test does not depend on CLASSERR being the last report.
    // The argument is the type's name in lower case, although the declaration is INTEGER.
    for (const Report& r : reports())
        if (r.code == CLASSERR) {
            EXPECT_EQ(r.level, FE_Erreur);
            ASSERT_FALSE(r.args.empty());
            EXPECT_EQ(r.args[0], "integer");
        }
    reports().clear();
    // For REC the answer is the node held in the type's tagged field, and nothing is reported.
    EXPECT_EQ(resolve("CLASS", ref(decl_of("REC"))), decl_of("REC")->V.v_type.tagged);
    EXPECT_EQ(count_errors(), 0);
}

}  // namespace
