// Generic declarations and instantiations parsed inside a package after
// STANDARD: formal parts, instances, bindings and the instance stack.
#include "test_static_parse.h"

#include "act_spgm.h"
#include "geninst.h"
#include "genformal.h"
#include "noeud_sem.h"

namespace {

using staticparse::StaticDeclsTest;

class GenericDecls : public StaticDeclsTest {
public:
    void SetUp() override
    {
        StaticDeclsTest::SetUp();
        release_instance(0);
        level = 0;
        generic_level = 0;
        inst_rng = 0;
        mode_analyse_body = 0;
        tmp_liste_type = nullptr;
    }
    void TearDown() override
    {
        EXPECT_EQ(mark_instance(), 0) << "instance stack left non-empty";
        release_instance(0);
        StaticDeclsTest::TearDown();
    }

    // The text as the declarations of a package nested in a library unit.
    NODE* nested(const std::string& text)
    {
        level = 1;
        NODE* fix = analyse_text(text);
        EXPECT_EQ(level, 1);
        EXPECT_EQ(generic_level, 0);
        level = 0;
        return fix;
    }

    NODE* in(NODE* pkg, const char* id)
    {
        return find_ident_in_scope(get_sub_scope(pkg), symbol(id), nullptr);
    }

    int errors()
    {
        int n = 0;
        for (const auto& r : scopetest::reports())
            n += r.level <= FE_Fatale && r.level >= FE_Erreur;
        return n;
    }
};

TEST_F(GenericDecls, FormalPartKindsAndScope)
{
    NODE* fix = nested(
        "generic\n"
        "   type T is private;\n"
        "   type D is (<>);\n"
        "   type I is range <>;\n"
        "   type M is mod <>;\n"
        "   type F is digits <>;\n"
        "   type X is delta <>;\n"
        "   type Y is delta <> digits <>;\n"
        "   type L is limited private;\n"
        "   type TT is tagged private;\n"
        "   type A is access T;\n"
        "   type Arr is array (D range <>) of T;\n"
        "   type N is new Integer;\n"
        "   Obj, Obj2 : T;\n"
        "   with function \"=\" (L, R : T) return Boolean is <>;\n"
        "package G is\n"
        "   V : T;\n"
        "end G;\n");
    ASSERT_EQ(last_parse_, 0);
    NODE* g = find(fix, "G");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->nature, N_GEN_PKG);
    struct Want {
        const char* name;
        int nature;
    } wants[] = {{"T", G_private},  {"D", G_discrete},     {"I", G_integer},
                 {"M", G_modular},  {"F", G_digits},       {"X", G_delta},
                 {"Y", G_delta_digits}, {"L", G_limited_private}, {"TT", G_private},
                 {"A", G_access},   {"ARR", G_array},      {"N", G_derived}};
    for (const Want& w : wants) {
        NODE* t = in(g, w.name);
        ASSERT_NE(t, nullptr) << w.name;
        EXPECT_EQ(t->nature, N_GENERIC_TYPE) << w.name;
        EXPECT_EQ((int)t->V.v_type.type_nature, w.nature) << w.name;
    }
    NODE* tt = in(g, "TT");
    ASSERT_NE(tt->V.v_type.tagged, nullptr);
    EXPECT_STREQ(name(tt->V.v_type.tagged->name), "TT'CLASS");
    EXPECT_EQ(tt->V.v_type.tagged->V.v_type.type_nature, classe);
    EXPECT_EQ(in(g, "ARR")->V.v_type.V.v_gtype_array.dimensions, 1);
    // Formal objects: the second of a group takes the head's type.
    NODE* o2 = in(g, "OBJ2");
    ASSERT_NE(o2, nullptr);
    EXPECT_EQ(o2->nature, N_PARAM_SPEC);
    EXPECT_EQ(get_type(o2, 0), in(g, "T"));
    // A formal "=" with a box default, declared for overloading.
    NODE* eq = in(g, "\"=\"");
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->nature, N_GENERIC_SUBROUTINE_PARAM);
    EXPECT_TRUE(eq->V.v_spgm_spec.generic_formal);
    ASSERT_NE(eq->V.v_spgm_spec.body_stub, nullptr);
    EXPECT_EQ(eq->V.v_spgm_spec.body_stub->nature, N_BOX);
    EXPECT_EQ(eq->V.v_spgm_spec.max_param, 2);
    // Formals and declarations share the generic's scope.
    EXPECT_NE(in(g, "V"), nullptr);
    NODE* formals = g->V.v_pkg_spec.generic_parameters;
    int count = 0;
    for (NODE* f = formals; f != nullptr; f = f->next)
        ++count;
    EXPECT_EQ(count, 15);
    EXPECT_EQ(errors(), 0);
}

TEST_F(GenericDecls, InstanceBindsPositionalAndNamedActuals)
{
    NODE* fix = nested(
        "generic\n"
        "   type T is private;\n"
        "   Max : Integer := 3;\n"
        "package G is\n"
        "   subtype Item is T;\n"
        "   Limit : Integer := Max;\n"
        "end G;\n"
        "package I1 is new G (Integer, Max => 10);\n"
        "package I2 is new G (T => Boolean);\n");
    ASSERT_EQ(last_parse_, 0);
    EXPECT_EQ(errors(), 0);
    NODE* g = find(fix, "G");
    NODE* i1 = find(fix, "I1");
    NODE* i2 = find(fix, "I2");
    ASSERT_NE(i1, nullptr);
    ASSERT_NE(i2, nullptr);
    ASSERT_EQ(i1->nature, N_GEN_PKG_INST);
    EXPECT_EQ(get_object(i1->V.v_gen_pkg_inst.model), g);
    EXPECT_EQ(i1->V.v_gen_pkg_inst.inst_rng + 1, i2->V.v_gen_pkg_inst.inst_rng);
    // Written order kept on the instance, formal order in the sorted chain.
    NODE* a = i1->V.v_gen_pkg_inst.param_inst;
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->nature, N_PARAM_ASSOC);
    EXPECT_EQ(a->V.v_param_assoc.param_name, in(g, "T"));
    ASSERT_NE(a->next, nullptr);
    EXPECT_EQ(a->next->V.v_param_assoc.param_name, in(g, "MAX"));
    NODE* sorted = get_sorted_assoc(i2);
    ASSERT_NE(sorted, nullptr);
    EXPECT_EQ(sorted->V.v_param_assoc.param_name, in(g, "T"));
    ASSERT_NE(sorted->V.v_param_assoc.next_sorted_param, nullptr);
    EXPECT_TRUE(sorted->V.v_param_assoc.next_sorted_param->V.v_param_assoc.implicit_value);
    // Only the given actual is on I2's written list.
    EXPECT_EQ(i2->V.v_gen_pkg_inst.param_inst->next, nullptr);

    // Bound only while the instance is active.
    NODE* t = in(g, "T");
    EXPECT_EQ(get_generic_actual(t), nullptr);
    int depth = mark_instance();
    empile_instance(i1);
    EXPECT_EQ(get_current_instance(g), i1);
    ASSERT_NE(get_generic_actual(t), nullptr);
    EXPECT_EQ(get_type(get_generic_actual(t), 0), get_type(find(standard_, "INTEGER"), 0));
    empile_instance(i2);
    EXPECT_EQ(get_current_instance(g), i2);
    EXPECT_EQ(get_type(get_generic_actual(t), 0), get_type(find(standard_, "BOOLEAN"), 0));
    release_instance(depth + 1);
    // I1 wins again once I2 is popped.
    EXPECT_EQ(get_current_instance(g), i1);
    EXPECT_EQ(get_type(get_generic_actual(t), 0), get_type(find(standard_, "INTEGER"), 0));
    release_instance(depth);
    EXPECT_EQ(get_generic_actual(t), nullptr);
    EXPECT_EQ(get_current_instance(g), nullptr);
}

TEST_F(GenericDecls, UnknownNamedActualIsReported)
{
    nested(
        "generic\n"
        "   type T is private;\n"
        "package G is\n"
        "end G;\n"
        "package I is new G (Nonexistent => 1);\n");
    bool found = false;
    for (const auto& r : scopetest::reports())
        if (r.code == NOTFOUND && !r.args.empty() && r.args[0] == "NONEXISTENT")
            found = true;
    EXPECT_TRUE(found);
}

}  // namespace
