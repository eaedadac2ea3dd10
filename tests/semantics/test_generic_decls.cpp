// Generic declarations and instantiations parsed inside a package after
// STANDARD: formal parts, instances, bindings and the instance stack.
#include "test_static_parse.h"

#include "act_spgm.h"
#include "geninst.h"
#include "genformal.h"
#include "noeud_sem.h"
#include "units.h"

namespace {

using staticparse::StaticDeclsTest;

// Parses source text as nested declarations and inspects the resulting nodes. The parser state
// these tests touch is global, so it is reset around each test, and a test that activates
// instances must pop them before it ends.
class GenericDecls : public StaticDeclsTest {
public:
    void SetUp() override
    {
        StaticDeclsTest::SetUp();
        // Emptying the stack and zeroing the counters gives the same starting point whatever ran
        // before, including an earlier test that stopped halfway at an ASSERT.
        release_instance(0);
        level = 0;
        generic_level = 0;
        inst_rng = 0;
        mode_analyse_body = 0;
        tmp_liste_type = nullptr;
    }
    void TearDown() override
    {
        // The depth is checked before the release, which would otherwise hide a leak; the release
        // then keeps that leak out of the next test.
        EXPECT_EQ(mark_instance(), 0) << "instance stack left non-empty";
        release_instance(0);
        StaticDeclsTest::TearDown();
    }

    // The text as the declarations of a package nested in a library unit.
    NODE* nested(const std::string& text)
    {
        // Level 1 stands for being inside a library unit. The parse must come back to the levels
        // it started from, so a generic whose end fails to lower generic_level shows up here
        // rather than in a later lookup.
        level = 1;
        NODE* fix = analyse_text(text);
        EXPECT_EQ(level, 1);
        EXPECT_EQ(generic_level, 0);
        level = 0;
        return fix;
    }

    // Without a search context this gives a single match, which is enough for names declared once.
    // Overloaded names need in_kind.
    NODE* in(NODE* pkg, const char* id)
    {
        return find_ident_in_scope(get_sub_scope(pkg), symbol(id), nullptr);
    }

    // The homograph of a given kind.
    NODE* in_kind(NODE* pkg, const char* id, t_nature kind)
    {
        // The context carries the search from one call to the next, so the same c must go to both
        // functions. The walk stops at the first node of the wanted nature and gives null when the
        // homographs run out.
        CTX_SEARCH c{};
        SCOPE* sc = get_sub_scope(pkg);
        for (NODE* d = find_ident_in_scope(sc, symbol(id), &c); d != nullptr;
             d = find_next_in_scope(sc, d, &c))
            if (d->nature == kind)
                return d;
        return nullptr;
    }

    // Counts the levels from FE_Erreur to FE_Fatale, both included; reports outside that range do
    // not make a test fail.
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
    // T and TT both expect G_private: being tagged is not a nature of its own but is recorded in
    // the tagged field checked below.
    for (const Want& w : wants) {
        NODE* t = in(g, w.name);
        ASSERT_NE(t, nullptr) << w.name;
        EXPECT_EQ(t->nature, N_GENERIC_TYPE) << w.name;
        EXPECT_EQ((int)t->V.v_type.type_nature, w.nature) << w.name;
    }
    NODE* tt = in(g, "TT");
    // For a tagged formal this field leads to the class-wide type, a node with its own name and
    // the nature classe.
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
    NODE* eq = in_kind(g, "\"=\"", N_GENERIC_SUBROUTINE_PARAM);
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->nature, N_GENERIC_SUBROUTINE_PARAM);
    EXPECT_TRUE(eq->V.v_spgm_spec.generic_formal);
    // The default of a formal subprogram is kept in body_stub, where "is <>" is represented by an
    // N_BOX node instead of a subprogram name.
    ASSERT_NE(eq->V.v_spgm_spec.body_stub, nullptr);
    EXPECT_EQ(eq->V.v_spgm_spec.body_stub->nature, N_BOX);
    EXPECT_EQ(eq->V.v_spgm_spec.max_param, 2);
    // The implicit "/=" of the formal "=".
    bool ne_found = false;
    // The scope may hold several "/=" operators, so all homographs are visited and the right one
    // is recognised by body_spgm pointing back at the formal "=".
    CTX_SEARCH c{};
    SCOPE* gs = get_sub_scope(g);
    for (NODE* d = find_ident_in_scope(gs, symbol("\"/=\""), &c); d != nullptr;
         d = find_next_in_scope(gs, d, &c))
        ne_found |= d->nature == N_SPGM_SPEC && d->V.v_spgm_spec.body_spgm == eq;
    EXPECT_TRUE(ne_found);
    // Formals and declarations share the generic's scope.
    EXPECT_NE(in(g, "V"), nullptr);
    // The chain holds what was written in the formal part: 12 types, 2 objects and 1 function make
    // 15. The implicit "/=" and the visible V live in the same scope but must not be counted here.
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
    // Instances are numbered in declaration order. Comparing the two numbers avoids depending on
    // where the numbering starts.
    EXPECT_EQ(i1->V.v_gen_pkg_inst.inst_rng + 1, i2->V.v_gen_pkg_inst.inst_rng);
    // Written order kept on the instance, formal order in the sorted chain.
    NODE* a = i1->V.v_gen_pkg_inst.param_inst;
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->nature, N_PARAM_ASSOC);
    EXPECT_EQ(a->V.v_param_assoc.param_name, in(g, "T"));
    ASSERT_NE(a->next, nullptr);
    EXPECT_EQ(a->next->V.v_param_assoc.param_name, in(g, "MAX"));
    // The sorted chain is complete where the written list is not: for I2 it holds T with Boolean,
    // then an association for Max marked implicit_value, which stands for the default 3.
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
    // The depth is saved before any push and given back at the end, so the lookups in between see
    // I1 and then I2 without disturbing what was on the stack.
    int depth = mark_instance();
    empile_instance(i1);
    EXPECT_EQ(get_current_instance(g), i1);
    ASSERT_NE(get_generic_actual(t), nullptr);
    EXPECT_EQ(get_type(get_generic_actual(t), 0), get_type(find(standard_, "INTEGER"), 0));
    empile_instance(i2);
    EXPECT_EQ(get_current_instance(g), i2);
    EXPECT_EQ(get_type(get_generic_actual(t), 0), get_type(find(standard_, "BOOLEAN"), 0));
    // With I1 and I2 pushed the stack is at depth + 2, so releasing to depth + 1 pops I2 alone and
    // leaves I1 active.
    release_instance(depth + 1);
    // I1 wins again once I2 is popped.
    EXPECT_EQ(get_current_instance(g), i1);
    EXPECT_EQ(get_type(get_generic_actual(t), 0), get_type(find(standard_, "INTEGER"), 0));
    release_instance(depth);
    // A formal has no actual of its own; the answer depends wholly on the stack and is null again
    // once it is unwound.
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
    // The report must name the unknown formal, not merely exist. Identifiers are compared in upper
    // case, as the front end stores them, and empty args are tested before args[0] is read.
    for (const auto& r : scopetest::reports())
        if (r.code == NOTFOUND && !r.args.empty() && r.args[0] == "NONEXISTENT")
            found = true;
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

using staticparse::StaticDeclsTest;

// Adds the path from an object to the instance type of its declaration: take the type mark,
// activate the instances in its prefix, then ask for the generic's type as seen under them.
class GenericUse : public GenericDecls {
public:
    // The type mark of an object's declaration.
    static NODE* mark_of(NODE* object)
    {
        // When the object's type is an N_SUBTYPE node, the mark is its parent type; otherwise the
        // mark is the type node itself. One step is taken, not a whole chain.
        NODE* m = object->V.v_object.object_type;
        if (m != nullptr && m->nature == N_SUBTYPE)
            m = m->V.v_subtype.type_parent;
        return m;
    }
    // A generic's type as seen through the instances the object's type
    // mark names; the instance stack is given back.
    static NODE* seen_through(NODE* object, NODE* type)
    {
        // check_if_instance pushes the instances that the mark names, and constr_type_inst must
        // run while they are active. The expectation between them catches a mark that pushed
        // nothing, and the stack is released before the node is returned.
        int depth = mark_instance();
        check_if_instance(mark_of(object));
        EXPECT_GT(mark_instance(), depth);
        NODE* t = constr_type_inst(type);
        release_instance(depth);
        return t;
    }
};

const char* const kBoxGeneric =
    "generic\n"
    "   type T is private;\n"
    "package G is\n"
    "   type Box is record\n"
    "      V : T;\n"
    "   end record;\n"
    "   procedure Put (B : in out Box; X : T);\n"
    "   function Get (B : Box) return T;\n"
    "   function Size (B : Box) return Integer;\n"
    "end G;\n";

TEST_F(GenericUse, InstanceTypesAndSubprogramsResolveThroughTheInstance)
{
    NODE* fix = nested(std::string(kBoxGeneric) +
                       "package I1 is new G (Integer);\n"
                       "package I2 is new G (Boolean);\n"
                       "B1 : I1.Box;\n"
                       "B2 : I2.Box;\n"
                       "B3 : I1.Box;\n"
                       "N : Integer := I1.Size (B1);\n");
    ASSERT_EQ(last_parse_, 0);
    EXPECT_EQ(errors(), 0);
    NODE* g = find(fix, "G");
    NODE* box = in(g, "BOX");
    ASSERT_NE(box, nullptr);
    NODE* t1 = seen_through(find(fix, "B1"), box);
    NODE* t2 = seen_through(find(fix, "B2"), box);
    NODE* t3 = seen_through(find(fix, "B3"), box);
    ASSERT_NE(t1, nullptr);
    ASSERT_NE(t2, nullptr);
    ASSERT_EQ(t1->nature, N_INST_TYPE);
    ASSERT_EQ(t2->nature, N_INST_TYPE);
    EXPECT_EQ(t1->V.v_inst_type.model, box);
    // The model is shared while the instance types differ, which is what keeps a box of I1 from
    // being taken for a box of I2.
    EXPECT_NE(t1, t2);
    EXPECT_EQ(t1, t3);   // the same list of instances: the same instance type
    EXPECT_EQ(t1->V.v_inst_type.instances->node, find(fix, "I1"));
    // Ranks grow in order of creation. B1 was looked at before B2, and the lookup through B3
    // reused t1 without taking a rank.
    EXPECT_EQ(t1->V.v_inst_type.inst_rank + 1, t2->V.v_inst_type.inst_rank);
    // The list of instance types on the model runs from newest to oldest: t2 first, then t1.
    EXPECT_EQ(first_inst_type(box), t2);
    EXPECT_EQ(next_inst_type(t2), t1);
    NODE* n = find(fix, "N");
    ASSERT_NE(n, nullptr);
    // A non-null expression together with the absence of errors shows that the call I1.Size (B1)
    // was accepted with a box of that same instance.
    EXPECT_NE(n->V.v_object.expression, nullptr);
}

}  // namespace

namespace {

class GenericMore : public GenericDecls {};

TEST_F(GenericMore, FormalSubprogramAndPackageActuals)
{
    NODE* fix = nested(std::string(kBoxGeneric) +
                       "function Twice (X : Integer) return Integer;\n"
                       "generic\n"
                       "   type E is private;\n"
                       "   with function F (X : Integer) return Integer;\n"
                       "   with package P is new G (<>);\n"
                       "package H is\n"
                       "   Z : Integer := 0;\n"
                       "end H;\n"
                       "package I1 is new G (Integer);\n"
                       "package K is new H (Integer, Twice, I1);\n");
    ASSERT_EQ(last_parse_, 0);
    EXPECT_EQ(errors(), 0);
    NODE* h = find(fix, "H");
    NODE* k = find(fix, "K");
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->nature, N_GEN_PKG_INST);
    NODE* f = in_kind(h, "F", N_GENERIC_SUBROUTINE_PARAM);
    NODE* p = in_kind(h, "P", N_GENERIC_PACKAGE_PARAM);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(p, nullptr);
    // A null list is how "(<>)" is represented, meaning that any instance of G fits. With explicit
    // actuals the list is filled, as FormalPackageWithActuals shows.
    EXPECT_EQ(p->V.v_generic_package_param.list_assoc_param_generic, nullptr);   // (<>)
    EXPECT_EQ(get_object(p->V.v_generic_package_param.model_package_name), find(fix, "G"));
    // While K is active: F is Twice, P is I1 and G is seen through I1.
    int depth = mark_instance();
    empile_instance(k);
    EXPECT_EQ(get_object(get_generic_actual(f)), find(fix, "TWICE"));
    EXPECT_EQ(get_object(get_generic_actual(p)), find(fix, "I1"));
    // I1 was never pushed by this test. Activating K is enough, because the actual of its formal
    // package P is an instance of G and makes G resolve to I1.
    EXPECT_EQ(get_current_instance(find(fix, "G")), find(fix, "I1"));
    release_instance(depth);
    EXPECT_EQ(get_generic_actual(f), nullptr);
    EXPECT_EQ(get_current_instance(find(fix, "G")), nullptr);
}

TEST_F(GenericMore, WrongActualsAreDiagnosed)
{
    // The first case has an actual that names nothing, the second a named association for a formal
    // that G does not have. Both end in NOTFOUND with the offending name as first argument.
    struct Case {
        const char* instance;
        const char* missing;
    } cases[] = {
        {"package I is new G (No_Such_Type);\n", "NO_SUCH_TYPE"},
        {"package I is new G (T => Integer, U => Integer);\n", "U"},
    };
    for (const Case& c : cases) {
        // Reports accumulate across parses, so they are cleared to keep the first case's
        // diagnostic from satisfying the second.
        scopetest::reports().clear();
        nested(std::string(kBoxGeneric) + c.instance);
        bool found = false;
        for (const auto& r : scopetest::reports())
            if (r.code == NOTFOUND && !r.args.empty() && r.args[0] == c.missing)
                found = true;
        EXPECT_TRUE(found) << c.instance;
    }
}

TEST_F(GenericMore, GenericSubprogramAndItsInstance)
{
    NODE* fix = nested(
        "generic\n"
        "   type T is private;\n"
        "procedure Swap (A, B : in out T);\n"
        "generic\n"
        "   type T is private;\n"
        "package G is\n"
        "end G;\n"
        "package I1 is new G (Integer);\n"
        "procedure Swap_Int is new Swap (Integer);\n");
    ASSERT_EQ(last_parse_, 0);
    EXPECT_EQ(errors(), 0);
    NODE* swap = find(fix, "SWAP");
    ASSERT_NE(swap, nullptr);
    ASSERT_EQ(swap->nature, N_GEN_SPGM);
    NODE* formals = swap->V.v_spgm_spec.generic_parameters;
    ASSERT_NE(formals, nullptr);
    EXPECT_EQ(formals->nature, N_GENERIC_TYPE);
    // A and B are declared in one group but count as two parameters.
    EXPECT_EQ(swap->V.v_spgm_spec.max_param, 2);
    ASSERT_NE(swap->V.v_spgm_spec.signature, nullptr);
    EXPECT_EQ(swap->V.v_spgm_spec.signature->nature, N_SIGNATURE);
    EXPECT_FALSE(pos_is_null(swap->V.v_spgm_spec.dsc_unit->generic_kw));
    NODE* si = find(fix, "SWAP_INT");
    ASSERT_NE(si, nullptr);
    ASSERT_EQ(si->nature, N_GEN_SPGM_INST);
    // Package and subprogram instances share the numbering.
    EXPECT_EQ(find(fix, "I1")->V.v_gen_pkg_inst.inst_rng + 1, si->V.v_gen_spgm_inst.inst_rng);
    NODE* sorted = get_sorted_assoc(si);
    ASSERT_NE(sorted, nullptr);
    // The association points at the formal's own node, the head of Swap's formal list, so the same
    // node can be used below to ask for the actual.
    EXPECT_EQ(sorted->V.v_param_assoc.param_name, formals);
    int depth = mark_instance();
    empile_instance(si);
    EXPECT_EQ(get_type(get_generic_actual(formals), 0), get_type(find(standard_, "INTEGER"), 0));
    release_instance(depth);
    EXPECT_EQ(get_generic_actual(formals), nullptr);
}

TEST_F(GenericMore, TypeListUnlessInstTypeIsSet)
{
    // G declares a type in its visible part and another in its private part, so both places feed
    // the list under test.
    const std::string text =
        "generic\n"
        "   type T is private;\n"
        "package G is\n"
        "   type R is record X : T; end record;\n"
        "private\n"
        "   type P is range 1 .. 10;\n"
        "end G;\n";
    // The variable may be inherited from the environment the tests run in, and would then empty
    // the list that the first half expects.
    unsetenv("VELKA_INSTTYPE");
    NODE* g = find(nested(text), "G");
    ASSERT_NE(g, nullptr);
    int n = 0;
    for (LSTNODE* c = g->V.v_pkg_spec.type_list; c != nullptr; c = c->next)
        ++n;
    // R and P account for two entries; the bound is a minimum so that further types on the list do
    // not matter.
    EXPECT_GE(n, 2);
    EXPECT_EQ(mode_analyse_body, 0);

    // The same text is parsed again with the variable set, and the variable is removed before the
    // assertions: an ASSERT that fails returns at once and would leave it set for the following
    // tests.
    setenv("VELKA_INSTTYPE", "1", 1);
    g = find(nested(text), "G");
    unsetenv("VELKA_INSTTYPE");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->V.v_pkg_spec.type_list, nullptr);
    EXPECT_EQ(mode_analyse_body, 0);
    // Nothing the private part collected is left for the next unit.
    EXPECT_EQ(tmp_liste_type, nullptr);
}

TEST_F(GenericMore, FormalsWithDefaultsAndDerivedParent)
{
    NODE* fix = nested(
        "type Rec is record\n"
        "   C : Integer;\n"
        "end record;\n"
        "function Make return Rec;\n"
        "generic\n"
        "   A, B : Integer := 0;\n"
        "   type D is new Rec;\n"
        "package G is\n"
        "end G;\n");
    ASSERT_EQ(last_parse_, 0);
    EXPECT_EQ(errors(), 0);
    NODE* g = find(fix, "G");
    NODE* b = in(g, "B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(get_type(b, 0), get_type(in(g, "A"), 0));
    // A and B share one default expression node, not two equal copies, so a change made through
    // one formal is seen through the other.
    EXPECT_EQ(b->V.v_param_spec.default_value, in(g, "A")->V.v_param_spec.default_value);
    EXPECT_NE(b->V.v_param_spec.default_value, nullptr);
    // The parent's components are visible through the formal derived type.
    NODE* d = in(g, "D");
    ASSERT_NE(d, nullptr);
    // The formal derived type has a scope of its own whose assoc leads to the scope of Rec, so C
    // is found there without being copied.
    SCOPE* s = d->V.v_type.scope;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->assoc, get_sub_scope(find(fix, "REC")));
    // Rec's primitive operations are derived for the formal.
    bool make = false;
    // Make is primitive because it returns Rec. Identifiers are compared by the value symbol
    // gives, not by their text, and the search covers the whole list because its order is not part
    // of the check.
    for (LSTNODE* c = d->V.v_type.primitives; c != nullptr; c = c->next)
        make |= c->node->name == symbol("MAKE");
    EXPECT_TRUE(make);
}

TEST_F(GenericMore, FormalPackageWithActuals)
{
    NODE* fix = nested(std::string(kBoxGeneric) +
                       "generic\n"
                       "   with package P is new G (Integer);\n"
                       "package H is\n"
                       "end H;\n");
    ASSERT_EQ(last_parse_, 0);
    EXPECT_EQ(errors(), 0);
    NODE* p = in_kind(find(fix, "H"), "P", N_GENERIC_PACKAGE_PARAM);
    ASSERT_NE(p, nullptr);
    NODE* a = p->V.v_generic_package_param.list_assoc_param_generic;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->nature, N_PARAM_ASSOC);
    EXPECT_EQ(a->V.v_param_assoc.param_name, in(find(fix, "G"), "T"));
    // With a single formal and a single actual, written order and formal order coincide, and the
    // sorted chain starts at the very same node.
    EXPECT_EQ(get_sorted_assoc(p), a);
    // The association spans the actual, not the declaration.
    EXPECT_EQ(pos_line(a->begin), 12);
    // The prefix is 28 characters long and columns count from 1, so the actual Integer begins in
    // column 29.
    EXPECT_EQ(pos_col(a->begin), (int)std::string("   with package P is new G (").size() + 1);
}

}  // namespace

namespace {

// Covers a generic declared inside another one, where a type depends on the actuals of two
// instances at once.
class GenericNested : public GenericUse {};

TEST_F(GenericNested, InstanceOfAGenericInsideAnInstance)
{
    NODE* fix = nested(
        "generic\n"
        "   type T is private;\n"
        "package Outer is\n"
        "   generic\n"
        "      type U is private;\n"
        "   package Inner is\n"
        "      type Pair is record\n"
        "         A : T;\n"
        "         B : U;\n"
        "      end record;\n"
        "   end Inner;\n"
        "end Outer;\n"
        "package O1 is new Outer (Integer);\n"
        "package N1 is new O1.Inner (Boolean);\n"
        "P : N1.Pair;\n");
    ASSERT_EQ(last_parse_, 0);
    EXPECT_EQ(errors(), 0);
    NODE* outer = find(fix, "OUTER");
    NODE* inner = in(outer, "INNER");
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->nature, N_GEN_PKG);
    NODE* pair = in(inner, "PAIR");
    ASSERT_NE(pair, nullptr);
    // Pair lies inside both Outer and Inner, hence 2.
    EXPECT_EQ(pair->generic_level, 2);
    NODE* n1 = find(fix, "N1");
    ASSERT_NE(n1, nullptr);
    // N1 names its generic as O1.Inner, yet the answer is the Inner declared in Outer:
    // instantiating Outer does not create a second generic node to compare with.
    EXPECT_EQ(generic_of_instance(n1), inner);
    NODE* t = seen_through(find(fix, "P"), pair);
    ASSERT_EQ(t->nature, N_INST_TYPE);
    // Seen through both instances, the inner one innermost.
    std::vector<NODE*> list;
    for (LSTNODE* c = t->V.v_inst_type.instances; c != nullptr; c = c->next)
        list.push_back(c->node);
    // The order matters: O1 supplies T and comes first, N1 supplies U and comes last.
    EXPECT_EQ(list, (std::vector<NODE*>{find(fix, "O1"), n1}));
    EXPECT_EQ(t->parent, n1);
    // Both formals are bound while N1 is active, neither afterwards.
    int depth = mark_instance();
    // Pushing N1 alone also binds T, although T belongs to Outer, because N1 was instantiated
    // through O1. One release to the saved depth must therefore undo everything that push brought
    // in.
    empile_instance(n1);
    EXPECT_NE(get_generic_actual(in(outer, "T")), nullptr);
    EXPECT_NE(get_generic_actual(in(inner, "U")), nullptr);
    release_instance(depth);
    EXPECT_EQ(get_generic_actual(in(outer, "T")), nullptr);
    EXPECT_EQ(get_generic_actual(in(inner, "U")), nullptr);
}

}  // namespace
