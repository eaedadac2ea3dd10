// The instance stack and the bindings, on hand-built generics: pushes,
// barriers, releases that re-bind, instance types, and walks that a faulty
// tree closes into a loop.
#include "sem_fixture.h"

#include "collect.h"
#include "geninst.h"
#include "noeud_sem.h"

namespace {

class GenericStack : public SemTest {
protected:
    void SetUp() override
    {
        SemTest::SetUp();
        release_instance(0);
    }
    void TearDown() override
    {
        release_instance(0);
        SemTest::TearDown();
    }

    // A generic package G with one formal type T; its scope is `scope_`.
    NODE* generic_package(const char* g, NODE** formal)
    {
        NODE* pkg = decl(N_GEN_PKG, g);
        NODE* t = decl(N_GENERIC_TYPE, "T");
        t->V.v_type.type_nature = G_private;
        t->parent = pkg;
        pkg->V.v_pkg_spec.generic_parameters = t;
        *formal = t;
        return pkg;
    }

    // An instance of `generic` binding its only formal to `actual`.
    NODE* instance(const char* id, NODE* generic, NODE* formal, NODE* actual, int rank)
    {
        NODE* i = decl(N_GEN_PKG_INST, id);
        i->V.v_gen_pkg_inst.model = generic;
        i->V.v_gen_pkg_inst.inst_rng = rank;
        NODE* a = decl(N_PARAM_ASSOC, "T");
        a->V.v_param_assoc.param_name = formal;
        a->V.v_param_assoc.param_value = actual;
        i->V.v_gen_pkg_inst.param_inst = a;
        set_sorted_assoc(i, a);
        return i;
    }

    NODE* type(const char* id)
    {
        NODE* t = decl(N_TYPE, id);
        t->V.v_type.type_nature = integer;
        return t;
    }
};

TEST_F(GenericStack, PushBindsReleaseRebindsInnermostWins)
{
    NODE* t;
    NODE* g = generic_package("G", &t);
    NODE* a1 = type("A1");
    NODE* a2 = type("A2");
    NODE* i1 = instance("I1", g, t, a1, 1);
    NODE* i2 = instance("I2", g, t, a2, 2);

    struct Step {
        NODE* push;          // NULL with barrier set: a barrier
        bool barrier;
        int depth_after;
        NODE* bound_after;   // T's actual afterwards
    } steps[] = {
        {i1, false, 1, a1},
        {i1, false, 1, a1},      // already the active instance of G
        {i2, false, 2, a2},
        {nullptr, true, 3, a2},  // a barrier does not unbind
        {nullptr, true, 3, a2},  // nor is it pushed twice
        {i2, false, 4, a2},      // above a barrier, pushed again
    };
    for (const Step& s : steps) {
        empile_instance(s.push);
        EXPECT_EQ(mark_instance(), s.depth_after);
        EXPECT_EQ(get_generic_actual(t), s.bound_after);
    }
    EXPECT_EQ(get_generic_rank(t), 2);
    EXPECT_EQ(curr_inst, 2);

    release_instance(2);
    EXPECT_EQ(mark_instance(), 2);
    EXPECT_EQ(get_generic_actual(t), a2);
    EXPECT_EQ(get_current_instance(g), i2);
    release_instance(1);
    EXPECT_EQ(get_generic_actual(t), a1);   // I1 bound again
    EXPECT_EQ(get_current_instance(g), i1);
    EXPECT_EQ(curr_inst, 1);
    release_instance(0);
    EXPECT_EQ(get_generic_actual(t), nullptr);
    EXPECT_EQ(get_current_instance(g), nullptr);
    EXPECT_EQ(top_stack_instance, nullptr);
    EXPECT_EQ(bottom_stack_instance, nullptr);
    EXPECT_GE(max_level_pile, 4);
}

TEST_F(GenericStack, InstanceTypesOncePerListOfInstances)
{
    NODE* t;
    NODE* g = generic_package("G", &t);
    NODE* box = type("BOX");
    box->generic_level = 1;
    box->parent = g;
    NODE* i1 = instance("I1", g, t, type("A1"), 1);
    NODE* i2 = instance("I2", g, t, type("A2"), 2);

    EXPECT_EQ(constr_type_inst(box), box);   // no instance active

    empile_instance(i1);
    NODE* x1 = constr_type_inst(box);
    release_instance(0);
    empile_instance(i2);
    NODE* x2 = constr_type_inst(box);
    release_instance(0);
    empile_instance(i1);
    NODE* x1_again = constr_type_inst(box);
    release_instance(0);

    ASSERT_EQ(x1->nature, N_INST_TYPE);
    ASSERT_EQ(x2->nature, N_INST_TYPE);
    EXPECT_EQ(x1->V.v_inst_type.model, box);
    EXPECT_EQ(x1->V.v_inst_type.inst_rank, 1);
    EXPECT_EQ(x2->V.v_inst_type.inst_rank, 2);
    EXPECT_EQ(x1_again, x1);
    EXPECT_EQ(x1->parent, i1);
    EXPECT_EQ(x1->generic_level, 0);
    EXPECT_EQ(first_inst_type(box), x2);
    EXPECT_EQ(next_inst_type(x2), x1);
    EXPECT_EQ(bonne_instance(x1, x1->V.v_inst_type.instances), x1);
    EXPECT_EQ(bonne_instance(x1, x2->V.v_inst_type.instances), nullptr);
    EXPECT_EQ(bonne_instance(x1, nullptr), nullptr);

    // Pushing an instance type's instances gives its model.
    EXPECT_EQ(push_inst_type(x2), box);
    EXPECT_EQ(get_current_instance(g), i2);
    release_instance(0);
}

TEST_F(GenericStack, StaleCurrentInstanceIsDropped)
{
    NODE* t;
    NODE* g = generic_package("G", &t);
    NODE* box = type("BOX");
    box->generic_level = 1;
    box->parent = g;
    NODE* i1 = instance("I1", g, t, type("A1"), 1);
    // Left behind by a caller that did not pop: not on the stack.
    set_current_instance(g, i1);
    set_generic_actual(t, type("A1"), 1);
    EXPECT_EQ(constr_type_inst(box), box);
    EXPECT_EQ(get_current_instance(g), nullptr);
    EXPECT_EQ(get_generic_actual(t), nullptr);
}

TEST_F(GenericStack, ChecksThroughNamesPushWhatTheyReferTo)
{
    NODE* t;
    NODE* g = generic_package("G", &t);
    NODE* i1 = instance("I1", g, t, type("A1"), 1);
    // I1.X as a reference chain.
    NODE* r1 = decl(N_REFERENCE, "I1");
    NODE* x = decl(N_OBJECT, "X");
    NODE* r2 = decl(N_REFERENCE, "X");
    r1->V.v_spgm_call.object = i1;
    r1->V.v_spgm_call.champ = r2;
    r2->V.v_spgm_call.selecteur = r1;
    r2->V.v_spgm_call.object = x;
    check_if_instance(r2);
    EXPECT_EQ(mark_instance(), 1);
    EXPECT_EQ(top_stack_instance->instance, i1);
    release_instance(0);

    // A package renaming of the instance is looked through.
    NODE* ren = decl(N_PKG_RENAMES, "R");
    ren->V.v_pkg_renames.original_pkg_spec = i1;
    check_if_instance(ren);
    EXPECT_EQ(mark_instance(), 1);
    release_instance(0);

    // Other nodes push nothing.
    check_if_instance(x);
    push_if_instance(x);
    EXPECT_EQ(mark_instance(), 0);
}

TEST_F(GenericStack, LoopsInAFaultyTreeEnd)
{
    NODE* t;
    NODE* g = generic_package("G", &t);
    NODE* i1 = instance("I1", g, t, type("A1"), 1);
    // A prefix chain closed into a loop.
    NODE* r1 = decl(N_REFERENCE, "A");
    NODE* r2 = decl(N_REFERENCE, "B");
    r1->V.v_spgm_call.selecteur = r2;
    r2->V.v_spgm_call.selecteur = r1;
    r1->V.v_spgm_call.champ = r2;
    r2->V.v_spgm_call.champ = r1;
    r1->V.v_spgm_call.object = i1;
    check_if_instance(r2);
    EXPECT_LE(mark_instance(), 1);
    release_instance(0);

    // A generic whose formal package denotes the generic itself.
    NODE* fp = decl(N_GENERIC_PACKAGE_PARAM, "P");
    fp->V.v_generic_package_param.model_package_name = g;
    t->next = fp;
    set_generic_actual(fp, i1, 0);
    unassoc_generic_instance(g);
    EXPECT_EQ(get_generic_actual(fp), nullptr);
    t->next = nullptr;

    // A renaming that renames itself.
    NODE* ren = decl(N_PKG_RENAMES, "R");
    ren->V.v_pkg_renames.original_pkg_spec = ren;
    check_if_instance(ren);
    EXPECT_EQ(mark_instance(), 0);
}

TEST_F(GenericStack, AssociationsNeedParameterAssociations)
{
    NODE* t;
    generic_package("G", &t);
    NODE* not_assoc = type("A");
    assoc_generic_instance(not_assoc, 3);
    EXPECT_EQ(get_generic_actual(t), nullptr);
    NODE* a = decl(N_PARAM_ASSOC, "T");
    a->V.v_param_assoc.param_name = t;
    a->V.v_param_assoc.param_value = not_assoc;
    assoc_generic_instance(a, 3);
    EXPECT_EQ(get_generic_actual(t), not_assoc);
    EXPECT_EQ(get_generic_rank(t), 3);
    unassoc_generic_instance(t);
    EXPECT_EQ(get_generic_actual(t), nullptr);
}

TEST_F(GenericStack, FormalPackageBindingAskedDirectlyLeavesTheStack)
{
    NODE* t;
    NODE* g = generic_package("G", &t);
    NODE* i1 = instance("I1", g, t, type("A1"), 1);
    // generic with package P is new G (<>); package H ...; K is new H (I1).
    NODE* h = decl(N_GEN_PKG, "H");
    NODE* fp = decl(N_GENERIC_PACKAGE_PARAM, "P");
    fp->V.v_generic_package_param.model_package_name = g;
    h->V.v_pkg_spec.generic_parameters = fp;
    NODE* ref = decl(N_REFERENCE, "I1");
    ref->V.v_spgm_call.object = i1;
    NODE* k = instance("K", h, fp, ref, 2);

    // As a signature computation asks for it: bound, nothing pushed.
    assoc_generic_instance(get_sorted_assoc(k), 2);
    EXPECT_EQ(mark_instance(), 0);
    EXPECT_EQ(get_generic_actual(fp), ref);
    EXPECT_EQ(get_current_instance(g), i1);
    EXPECT_EQ(get_generic_actual(t)->name, symbol("A1"));   // I1's own actuals
    unassoc_generic_instance(h);
    EXPECT_EQ(get_generic_actual(fp), nullptr);
    EXPECT_EQ(get_current_instance(g), nullptr);
    EXPECT_EQ(get_generic_actual(t), nullptr);

    // Pushing K pushes the instance its actual refers to as well.
    empile_instance(k);
    EXPECT_EQ(mark_instance(), 2);
    EXPECT_EQ(get_generic_actual(fp), ref);
    release_instance(0);
    EXPECT_EQ(get_generic_actual(fp), nullptr);
}

TEST_F(GenericStack, ChainOfInstancesBeingAnalysed)
{
    NODE* t;
    NODE* g = generic_package("G", &t);
    NODE* i1 = instance("I1", g, t, type("A1"), 1);
    NODE* i2 = instance("I2", g, t, type("A2"), 2);
    last_instance = nullptr;
    nb_instantiation = 0;
    push_instance(i1);
    push_instance(i2);
    push_instance(i2);   // already first
    EXPECT_EQ(last_instance, i2);
    EXPECT_EQ(nb_instantiation, 2);
    pop_instance(i1);    // not first: nothing
    EXPECT_EQ(last_instance, i2);
    pop_instance(i2);
    pop_instance(i1);
    EXPECT_EQ(last_instance, nullptr);
    EXPECT_EQ(nb_instantiation, 0);
}

}  // namespace
