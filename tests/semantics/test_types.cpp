// Type queries, base types and natures, derivation of primitive
// operations, signatures; walks over faulty (cyclic) trees stop.
#include "sem_fixture.h"

#include <algorithm>

#include "derive.h"
#include "predef.h"
#include "signature.h"
#include "typeq.h"

namespace {

// Sets up a small STANDARD by hand, with BOOLEAN and INTEGER and their operators, and leaves its
// scope open so that the helpers declare into it. Tests that need STANDARD registered close that
// scope, call set_standard_scope() and open a new one.
class TypesTest : public SemTest {
protected:
    void SetUp() override
    {
        SemTest::SetUp();
        predef_reset_for_tests();
        std_pkg_ = open_package("STANDARD", false);
        // The inner scope is the region of BOOLEAN. Its operators and name are set while it is
        // open; after close_scope() the type itself goes into STANDARD.
        creat_scope(nullptr);
        boolean_ = mk_internal(symbol("BOOLEAN"));
        add_primitives(boolean_, nullptr, 1);
        name_type(boolean_, "BOOLEAN");
        close_scope();
        add_in_scope(boolean_, INSERT_UNIQUE);
        integer_ = scalar("INTEGER", integer);
    }

    NODE* std_pkg_ = nullptr;
    NODE* boolean_ = nullptr;
    NODE* integer_ = nullptr;

    // Records top_scope as the type's own scope, so it must be called while the type's region is
    // still open.
    void name_type(NODE* t, const char* text)
    {
        t->name = symbol(text);
        t->begin = make_position(line_++, 1, 0);
        name_scope(t);
        t->V.v_type.scope = top_scope;
    }

    // A type of `nature` declared in the current scope with its operators.
    NODE* scalar(const char* text, t_type_nature nature)
    {
        NODE* t = decl(N_TYPE, text);
        t->V.v_type.type_nature = nature;
        t->V.v_type.type_origin = 1;
        // The order matters: operators are added with the type's region on top, and the type is
        // inserted after close_scope(), so that it lands in the enclosing scope and not in itself.
        creat_scope(t);
        t->V.v_type.scope = top_scope;
        add_primitives(t, nullptr, 1);
        close_scope();
        add_in_scope(t, INSERT_UNIQUE);
        return t;
    }

    NODE* subtype(const char* text, NODE* parent)
    {
        NODE* s = decl(N_SUBTYPE, text);
        // decl() is given a text in any case, so an anonymous subtype is made by taking the name
        // away afterwards.
        if (text == nullptr || *text == 0)
            s->name = nullptr;
        s->V.v_subtype.type_parent = parent;
        return s;
    }

    NODE* object(const char* text, NODE* type_mark)
    {
        NODE* o = decl(N_OBJECT, text);
        o->V.v_object.object_type = type_mark;
        return o;
    }

    // type <text> is new <parent>, derived in the current scope.
    NODE* derive(const char* text, NODE* parent)
    {
        NODE* d = decl(N_TYPE, text);
        d->V.v_type.type_nature = derived;
        d->V.v_type.V.v_type_der.derived_from = parent;
        creat_scope(d);
        d->V.v_type.scope = top_scope;
        // Derived operations are made while the new type's region is open and become its primitive
        // list. The parent stays linked through derived_from, which the base type queries follow.
        d->V.v_type.primitives = derive_primitives(parent, d, nullptr);
        close_scope();
        add_in_scope(d, INSERT_UNIQUE);
        return d;
    }

    // Operator designators carry their quotes, as in "\"+\"". The parameter count tells binary
    // from unary forms of the same operator, and enumeration literals on the list are passed over.
    // Gives null when nothing matches.
    static NODE* find_op(NODE* type, const char* designator, int params)
    {
        for (LSTNODE* c = type->V.v_type.primitives; c != nullptr; c = c->next)
            if (c->node->nature == N_SPGM_SPEC && strcmp(name(c->node->name), designator) == 0 &&
                c->node->V.v_spgm_spec.max_param == params)
                return c->node;
        return nullptr;
    }

    NODE* param(const char* text, NODE* type_mark, t_pmode mode = PM_IN)
    {
        NODE* p = decl(N_PARAM_SPEC, text);
        p->V.v_param_spec.type = type_mark;
        p->V.v_param_spec.mode = mode;
        // A lone parameter heads its own group. For a pair declared together, as in L, R : T, the
        // caller points the second one at the first.
        p->V.v_param_spec.group_head = p;
        return p;
    }
};

// Mode 0 goes through to the type, mode 1 stops at the subtype as written, and mode 3 stops at a
// named subtype but passes an anonymous one. X and Y differ just in whether their subtype has a
// name.
TEST_F(TypesTest, ObjectTypeAndSubtypeByMode)
{
    NODE* s = subtype("SMALL", integer_);
    NODE* x = object("X", s);
    EXPECT_EQ(get_type(x, 0), integer_);
    EXPECT_EQ(get_type(x, 1), s);
    EXPECT_EQ(get_type(x, 3), s);
    NODE* anon = subtype("", integer_);
    NODE* y = object("Y", anon);
    EXPECT_EQ(get_type(y, 3), integer_) << "anonymous subtypes are passed through";
    EXPECT_EQ(get_type(y, 1), anon);
}

TEST_F(TypesTest, LiteralsAndPublicFilter)
{
    NODE* lit = decl(N_INT_VALUE, "1");
    EXPECT_EQ(get_type(lit, 0), get_universal_integer());
    // FE_get_type() answers with the INTEGER of STANDARD where get_type() gave the universal type,
    // so STANDARD is registered first. The new scope is there for the declarations that follow.
    close_scope();
    set_standard_scope(std_pkg_);
    creat_scope(nullptr);
    EXPECT_EQ(FE_get_type(lit), integer_);
    NODE* num = decl(N_NAMED_NUMBER, "HALF");
    NODE* flt = scalar("FLT", float_type);
    num->V.v_object.object_type = flt;
    // Mode 0 reduces a named number to the universal type that fits the nature of its type, here a
    // float; mode 1 gives the stored type itself.
    EXPECT_EQ(get_type(num, 0), get_universal_float());
    EXPECT_EQ(get_type(num, 1), flt);
}

TEST_F(TypesTest, IndexedComponentAndSlice)
{
    NODE* arr = decl(N_TYPE, "VEC");
    arr->V.v_type.type_nature = unconstr_array;
    arr->V.v_type.V.v_type_array.elements = subtype("", boolean_);
    // One dimension matches the single index in A(1), so the walk goes from the object through its
    // anonymous subtype to the array, then to the element subtype and on to BOOLEAN.
    arr->V.v_type.V.v_type_array.dimensions = 1;
    NODE* a = object("A", subtype("", arr));
    NODE* ref = decl(N_REFERENCE, "A");
    ref->V.v_spgm_call.object = a;
    NODE* one = decl(N_INT_VALUE, "1");
    NODE* assoc = decl(N_PARAM_ASSOC, "");
    assoc->V.v_param_assoc.param_value = one;
    ref->V.v_spgm_call.param_association = assoc;
    EXPECT_EQ(get_type(ref, 0), boolean_) << "A(1) is a component";
    NODE* slice = decl(N_ARRAY_SLICE, "A");
    NODE* plain = decl(N_REFERENCE, "A");
    plain->V.v_spgm_call.object = a;
    slice->V.v_spgm_call.selecteur = plain;
    // A slice keeps the array type, unlike the indexed name above, although both start from the
    // same object.
    EXPECT_EQ(get_type(slice, 0), arr);
    EXPECT_EQ(get_array_dim(arr), 1);
}

TEST_F(TypesTest, NaturesThroughSubtypesDerivationsAndGenerics)
{
    NODE* d = derive("COUNT", integer_);
    NODE* s1 = subtype("S1", d);
    NODE* s2 = subtype("S2", s1);
    // The walk goes S2, S1, COUNT, INTEGER. The answer is the nature at the end of the chain, so
    // "derived" does not show.
    EXPECT_EQ(get_type_nature(s2), integer);
    EXPECT_EQ(FE_get_base_type(s2), integer_);
    struct Row {
        t_type_nature generic;
        t_type_nature concrete;
    };
    // A generic formal type answers with the concrete nature that stands for its class, which lets
    // callers handle both alike.
    for (Row r : {Row{G_discrete, enumered}, Row{G_private, type_private}, Row{G_integer, integer},
                  Row{G_array, unconstr_array}, Row{G_access, access_type}}) {
        NODE* g = decl(N_GENERIC_TYPE, "G");
        g->V.v_type.type_nature = r.generic;
        EXPECT_EQ(get_type_nature(g), r.concrete) << image_type_nature[r.generic];
    }
    NODE* task = decl(N_TYPE_TASK_SPEC, "WORKER");
    EXPECT_EQ(get_type_nature(task), type_private);
    // A null node gets the same answer as a private type, so a caller can ask about the nature of
    // a missing type.
    EXPECT_EQ(get_type_nature(nullptr), type_private);
    NODE* rec = scalar("REC", record);
    EXPECT_EQ(get_array_dim(rec), 0);
    EXPECT_EQ(is_discret(d), 1);
    EXPECT_EQ(is_discret(rec), 0);
    NODE* e = scalar("COLOR", enumered);
    EXPECT_EQ(is_discret(e), 1);
    EXPECT_EQ(is_boolean(subtype("B2", boolean_)), 1);
}

TEST_F(TypesTest, CyclicTreesStop)
{
    // A subtype whose parent is itself, a derivation chain closed into a
    // loop and a reference chain pointing back: every walk ends.
    NODE* s = subtype("LOOPY", nullptr);
    // The loop is closed by hand after creation, as the subtype does not exist yet when subtype()
    // takes its parent.
    s->V.v_subtype.type_parent = s;
    EXPECT_EQ(get_type(s, 0), nullptr);
    NODE* a = decl(N_TYPE, "A");
    NODE* b = decl(N_TYPE, "B");
    a->V.v_type.type_nature = derived;
    b->V.v_type.type_nature = derived;
    a->V.v_type.V.v_type_der.derived_from = b;
    b->V.v_type.V.v_type_der.derived_from = a;
    // Each query falls back to its answer for "no type": null, 0, or type_private for the nature.
    // A walk without a stop would hang the test rather than fail it.
    EXPECT_EQ(FE_get_base_type(a), nullptr);
    EXPECT_EQ(is_discret(a), 0);
    EXPECT_EQ(get_type_nature(a), type_private);
    EXPECT_EQ(get_elem_type(a), nullptr);
    EXPECT_EQ(derive_primitives(a, decl(N_TYPE, "C"), nullptr), nullptr);
    NODE* r1 = decl(N_REFERENCE, "R");
    NODE* r2 = decl(N_REFERENCE, "R");
    r1->V.v_spgm_call.champ = r2;
    r2->V.v_spgm_call.champ = r1;
    EXPECT_EQ(get_type(r1, 0), nullptr);
    EXPECT_EQ(is_boolean(r1), 0);
}

TEST_F(TypesTest, DerivedIntegerKeepsIntegerExponent)
{
    close_scope();
    set_standard_scope(std_pkg_);
    creat_scope(nullptr);
    NODE* t = derive("T", integer_);
    NODE* plus = find_op(t, "\"+\"", 2);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->V.v_spgm_spec.derived, 1);
    EXPECT_EQ(pos_line(plus->begin), 0);
    EXPECT_EQ(get_type(plus, 0), t);
    NODE* l = plus->V.v_spgm_spec.formal_parameters;
    EXPECT_EQ(get_type(l, 0), t);
    EXPECT_EQ(get_type(l->next, 0), t);
    NODE* expon = find_op(t, "\"**\"", 2);
    ASSERT_NE(expon, nullptr);
    EXPECT_EQ(get_type(expon->V.v_spgm_spec.formal_parameters, 0), t);
    // Derivation puts T in place of INTEGER in a profile, but the right operand of "**" is the
    // exception. T ** INTEGER must not turn into T ** T.
    EXPECT_EQ(get_type(expon->V.v_spgm_spec.formal_parameters->next, 0), integer_);
}

// The parent type is BOOLEAN itself, so replacing it everywhere would make "=" return FLAG. The
// result of a comparison has to stay BOOLEAN while its operands, and the result of "AND", become
// FLAG.
TEST_F(TypesTest, DerivedBooleanComparisonsStayBoolean)
{
    NODE* b = derive("FLAG", boolean_);
    NODE* eq = find_op(b, "\"=\"", 2);
    NODE* land = find_op(b, "\"AND\"", 2);
    ASSERT_NE(eq, nullptr);
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(get_type(eq, 0), boolean_);
    EXPECT_EQ(get_type(eq->V.v_spgm_spec.formal_parameters, 0), b);
    EXPECT_EQ(get_type(land, 0), b);
}

TEST_F(TypesTest, DerivedEnumerationGetsItsLiterals)
{
    NODE* e = decl(N_TYPE, "COLOR");
    e->V.v_type.type_nature = enumered_char;
    creat_scope(e);
    NODE* red = decl(N_CST_ENUM, "RED");
    NODE* x = decl(N_CST_ENUM, "'X'");
    red->V.v_cst_enum.type_return = e;
    x->V.v_cst_enum.type_return = e;
    x->V.v_cst_enum.pos = 1;
    x->V.v_cst_enum.is_char_literal = 1;
    // Literals are visible beside their type, so they go one scope up from the region that is
    // still open. They also go on the primitive list below, since derivation works from the
    // parent's list.
    add_in_up_scope(red, INSERT_OVERLOAD);
    add_in_up_scope(x, INSERT_OVERLOAD);
    add_primitive_type(e, red);
    add_primitive_type(e, x);
    close_scope();
    add_in_scope(e, INSERT_UNIQUE);
    NODE* d = derive("HUE", e);
    int literals = 0;
    for (LSTNODE* c = d->V.v_type.primitives; c != nullptr; c = c->next) {
        if (c->node->nature != N_CST_ENUM)
            continue;
        literals++;
        // The literals of HUE must return HUE and not COLOR, while the position is carried over:
        // 'X' stays at 1.
        EXPECT_EQ(c->node->V.v_cst_enum.type_return, d);
        if (strcmp(name(c->node->name), "'X'") == 0) {
            EXPECT_EQ(c->node->V.v_cst_enum.pos, 1);
        }
    }
    EXPECT_EQ(literals, 2);
}

TEST_F(TypesTest, UserEqualityReplacesImplicitInequality)
{
    NODE* r = scalar("R1", record);
    // Kept from before the user's "=" exists, so the test can later tell that this very node was
    // changed and not a second one added.
    NODE* implicit_ne = find_op(r, "\"/=\"", 2);
    ASSERT_NE(implicit_ne, nullptr);
    NODE* eq = decl(N_SPGM_SPEC, "\"=\"");
    NODE* left = param("L", r);
    NODE* right = param("R", r);
    // Makes L and R one group, which is what the check at the end looks for in the replaced
    // parameters.
    right->V.v_param_spec.group_head = left;
    left->next = right;
    eq->V.v_spgm_spec.formal_parameters = left;
    eq->V.v_spgm_spec.type_return = boolean_;
    eq->V.v_spgm_spec.function = 1;
    eq->V.v_spgm_spec.min_param = eq->V.v_spgm_spec.max_param = 2;
    add_in_scope(eq, INSERT_OVERLOAD);
    creat_scope(eq);   // the function's own region, as when its spec ends
    create_ne_if_eq(eq, 1);
    close_scope();
    EXPECT_EQ(implicit_ne->V.v_spgm_spec.body_spgm, eq) << "replaced in place";
    NODE* p = implicit_ne->V.v_spgm_spec.formal_parameters;
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->next, nullptr);
    // The group head must be the first parameter of the "/=" itself. A plain copy of the pointer
    // would still lead to the parameter L of the "=".
    EXPECT_EQ(p->next->V.v_param_spec.group_head, p) << "grouping kept";
}

TEST_F(TypesTest, PrimitiveOperationsOfAType)
{
    NODE* pkg = open_package("SHAPES");
    NODE* t = scalar("SHAPE", record);
    t->V.v_type.tagged = decl(N_TYPE, "SHAPE'CLASS");
    NODE* f = decl(N_SPGM_SPEC, "MAKE");
    f->V.v_spgm_spec.type_return = t;
    f->V.v_spgm_spec.function = 1;
    add_in_scope(f, INSERT_OVERLOAD);
    // MAKE has no parameters, so it counts as a primitive through its result type alone. The type
    // is tagged, and the operation is marked with primitive_tag as well.
    add_if_primitive(f);
    EXPECT_EQ(f->V.v_spgm_spec.primitive_tag, 1);
    EXPECT_NE(find_op(t, "MAKE", 0), nullptr);
    add_if_primitive(f);
    int n = 0;
    // Counts the node by identity over the whole list, as find_op() would stop at the first match
    // and miss a second entry.
    for (LSTNODE* c = t->V.v_type.primitives; c != nullptr; c = c->next)
        n += c->node == f;
    EXPECT_EQ(n, 1) << "added once";
    (void)pkg;
}

// add_cond_primitive pushes at the front and skips an operation already on
// the list, whatever put it there; rows long enough to keep a set of the
// list's operations, with the list changed behind it.
TEST_F(TypesTest, ConditionalPrimitivesKeepOrderAndSkipDuplicates)
{
    // All the operations share one name and differ as nodes, so a duplicate test that compared
    // names would drop nearly all of them.
    std::vector<NODE*> ops;
    for (int i = 0; i < 120; i++) {
        NODE* f = decl(N_SPGM_SPEC, "F");
        f->V.v_spgm_spec.function = 1;
        ops.push_back(f);
    }
    // c: add_cond_primitive; p: add_primitive_type (no duplicate test);
    // r: another list put in the slot, holding ops[op .. op+4];
    // i: add_cond_primitive on the type's incomplete view.
    struct Step {
        char what;
        int from, to;   // ops[from .. to]
    };
    struct Row {
        const char* label;
        std::vector<Step> steps;
    };
    // The short row shows the rule: adding 0 to 3 gives 3,2,1,0 from the front; adding 2 to 5
    // skips 2 and 3 and gives 5,4,3,2,1,0; adding 0 to 5 changes nothing.
    const Row rows[] = {
        {"distinct, then each again", {{'c', 0, 79}, {'c', 0, 79}, {'c', 40, 40}}},
        {"short list stays short", {{'c', 0, 3}, {'c', 2, 5}, {'c', 0, 5}}},
        {"pushed without the test, then tested",
         {{'c', 0, 49}, {'p', 60, 62}, {'c', 60, 63}, {'p', 10, 10}, {'c', 10, 10}}},
        {"same operation pushed twice without the test",
         {{'c', 0, 39}, {'p', 50, 50}, {'p', 50, 50}, {'c', 50, 51}}},
        {"list replaced", {{'c', 0, 49}, {'r', 70, 70}, {'c', 10, 12}, {'c', 70, 75}, {'c', 0, 49}}},
        {"replaced by a long list", {{'c', 0, 49}, {'r', 0, 0}, {'c', 0, 60}}},
        {"incomplete view shares the full definition's list",
         {{'i', 0, 39}, {'c', 20, 59}, {'i', 50, 69}, {'p', 100, 100}, {'i', 100, 100}}},
    };
    std::vector<LSTNODE*> dropped;   // lists taken out of their slot
    for (const Row& row : rows) {
        NODE* t = scalar("T", integer);
        NODE* inc = decl(N_TYPEINC, "T");
        // The incomplete view leads to the full type, whose list is the one that should grow; the
        // view's own list must still be null when the row ends.
        inc->V.v_type.V.v_type_inc.full_definition = t;
        std::vector<NODE*> want;   // the list, front first
        for (LSTNODE* c = t->V.v_type.primitives; c != nullptr; c = c->next)
            want.push_back(c->node);
        auto holds = [&](NODE* op) {
            return std::find(want.begin(), want.end(), op) != want.end();
        };
        for (const Step& st : row.steps) {
            // Writes the slot directly, so anything remembered about the old list no longer fits.
            // The new list is built from the back: from 70 it reads 70,71,72,73,74. The type's
            // operators leave with the old list, so the expected list starts empty too.
            if (st.what == 'r') {
                LSTNODE* l = nullptr;
                want.clear();
                for (int i = st.from + 4; i >= st.from; i--) {
                    l = new LSTNODE{l, ops[i]};
                    want.insert(want.begin(), ops[i]);
                }
                dropped.push_back(t->V.v_type.primitives);
                t->V.v_type.primitives = l;
                continue;
            }
            for (int i = st.from; i <= st.to; i++) {
                NODE* op = ops[i];
                if (st.what == 'p') {
                    // This call makes no duplicate test, so the expected list takes the operation
                    // even when it is already there.
                    add_primitive_type(t, op);
                    want.insert(want.begin(), op);
                    continue;
                }
                add_cond_primitive(st.what == 'i' ? inc : t, op);
                if (!holds(op))
                    want.insert(want.begin(), op);
            }
        }
        std::vector<NODE*> got;
        // The walk ends soon after the expected length, so a list that is too long or closed into
        // a loop fails the comparison instead of running on.
        for (LSTNODE* c = t->V.v_type.primitives; c != nullptr && got.size() <= want.size() + 1;
             c = c->next)
            got.push_back(c->node);
        EXPECT_EQ(got, want) << row.label;
        EXPECT_EQ(inc->V.v_type.primitives, nullptr) << row.label;
    }

    // A list closed into a loop: a member is found, a new operation goes
    // in front of it.
    NODE* t = scalar("L", integer);
    LSTNODE* first = nullptr;
    LSTNODE* last = nullptr;
    for (int i = 0; i < 40; i++) {
        // Pushing at the front gives ops[39] down to ops[0]. The first node made ends up last, and
        // linking it back to the front closes a ring of 40.
        first = new LSTNODE{first, ops[i]};
        if (last == nullptr)
            last = first;
    }
    last->next = first;
    dropped.push_back(t->V.v_type.primitives);
    t->V.v_type.primitives = first;
    // One member sits at the front and one at the far end, so finding the second takes a walk
    // through the whole ring.
    add_cond_primitive(t, ops[39]);
    add_cond_primitive(t, ops[0]);
    EXPECT_EQ(t->V.v_type.primitives, first);
    add_cond_primitive(t, ops[100]);
    ASSERT_NE(t->V.v_type.primitives, first);
    EXPECT_EQ(t->V.v_type.primitives->node, ops[100]);
    EXPECT_EQ(t->V.v_type.primitives->next, first);
    add_cond_primitive(t, ops[100]);
    add_cond_primitive(t, ops[5]);
    // If either of the two calls had added a node, the entry after the front would be the one
    // holding ops[100] and not the ring.
    EXPECT_EQ(t->V.v_type.primitives->next, first);
    // Frees the lists that were taken out of their slots. The loop runs until null, so the ring
    // must not be put in dropped.
    for (LSTNODE* l : dropped)
        while (l != nullptr) {
            LSTNODE* next = l->next;
            delete l;
            l = next;
        }
}

// The text is "!", the designator, the parameter types in parentheses and then the result. With no
// parameters the parentheses go and a space divides name and result, as in "!F STANDARD.INTEGER".
// The mode IN OUT leaves no trace, but an access parameter puts ACCESS before its type.
TEST_F(TypesTest, SignatureTexts)
{
    auto mark = [&](std::initializer_list<const char*> parts) { return dotted(parts); };
    struct Row {
        const char* designator;
        std::vector<std::pair<std::vector<const char*>, t_pmode>> params;
        std::vector<const char*> result;
        const char* text;
    };
    std::vector<Row> rows = {
        {"P", {{{"INTEGER"}, PM_IN}, {{"FLOAT"}, PM_IN_OUT}}, {}, "!P(INTEGER,FLOAT)"},
        {"F", {}, {"STANDARD", "INTEGER"}, "!F STANDARD.INTEGER"},
        {"\"+\"", {{{"T"}, PM_IN}, {{"T"}, PM_IN}}, {"T"}, "!\"+\"(T,T)T"},
        {"Q", {{{"T"}, PM_ACCESS}}, {}, "!Q(ACCESS T)"},
    };
    for (const Row& r : rows) {
        NODE* s = decl(N_SPGM_SPEC, r.designator);
        NODE* last = nullptr;
        for (auto& p : r.params) {
            NODE* m = nullptr;
            for (const char* part : p.first) {
                NODE* tk = tok(part);
                if (m == nullptr)
                    m = tk;
                else
                    m->next = tk;
            }
            NODE* ps = param("X", m, p.second);
            if (last == nullptr)
                s->V.v_spgm_spec.formal_parameters = ps;
            else
                last->next = ps;
            last = ps;
        }
        if (!r.result.empty()) {
            // mark() takes an initializer list, which cannot be made from a vector, so results of
            // one and two parts are spelled out.
            if (r.result.size() == 2)
                s->V.v_spgm_spec.type_return = mark({r.result[0], r.result[1]});
            else
                s->V.v_spgm_spec.type_return = mark({r.result[0]});
        }
        NODE* out = tok("sig");
        // Turns the token into a signature node in place: its name becomes the text, and its
        // object points back to the specification.
        set_signature(out, s, 0);
        EXPECT_EQ(out->nature, N_SIGNATURE);
        EXPECT_EQ(out->V.v_signature.object, s);
        EXPECT_STREQ(name(out->name), r.text);
    }
    // A class-wide type mark is an attribute node with the type as its prefix, and the text has to
    // show both parts as T'CLASS.
    NODE* cls = decl(N_ATTRIBUTE, "CLASS");
    cls->V.v_attrib.left = tok("T");
    NODE* s = decl(N_SPGM_SPEC, "DRAW");
    s->V.v_spgm_spec.formal_parameters = param("X", cls);
    NODE* out = tok("sig");
    set_signature(out, s, 0);
    EXPECT_STREQ(name(out->name), "!DRAW(T'CLASS)");
}

}  // namespace
