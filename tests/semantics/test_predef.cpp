// Internal types, universal types, cached predefined types and the
// predefined operators of each class of type.
#include "sem_fixture.h"

#include <map>

#include "derive.h"
#include "predef.h"
#include "typeq.h"

namespace {

// Runs each test with a package STANDARD open, so the types built by the helpers are declared
// inside it. internal() lets mk_internal fill in the type, while type() sets the nature by hand;
// count_primitives() then reads the operators that either one left on the type.
class PredefTest : public SemTest {
protected:
    void SetUp() override
    {
        SemTest::SetUp();
        // Predefined types are cached between calls, so without the reset a node kept from an
        // earlier test could be returned here.
        predef_reset_for_tests();
        std_pkg_ = open_package("STANDARD", false);
    }

    // Kept so that a test can close the package and then hand it to set_standard_scope().
    NODE* std_pkg_ = nullptr;

    // `type <text> is _INTERNAL (<internal>)` as the grammar declares it.
    NODE* internal(const char* text, const char* internal_name)
    {
        // The scope is opened before the type exists, hence the null owner; name_scope() ties it
        // to the type afterwards.
        creat_scope(nullptr);
        NODE* t = mk_internal(symbol(internal_name));
        if (t != nullptr && take_internal_operators(t))
            add_primitives(t, nullptr, 1);
        // A node that already has a name keeps its first name, position and scope, as when FLOAT83
        // gives back the FLOAT node.
        if (t != nullptr && t->name == nullptr) {
            t->name = symbol(text);
            t->begin = make_position(line_++, 1, 0);
            name_scope(t);
            t->V.v_type.scope = top_scope;
        }
        close_scope();
        // Declared only after close_scope(), so the name goes into the enclosing package and not
        // into the type's own scope. A node that already has a declaring scope is not inserted
        // again.
        if (t != nullptr && t->decl_scope == nullptr)
            add_in_scope(t, INSERT_UNIQUE);
        return t;
    }

    // A type of the given nature declared in the current scope with its
    // predefined operators.
    NODE* type(const char* text, t_type_nature nature)
    {
        NODE* t = decl(N_TYPE, text);
        t->V.v_type.type_nature = nature;
        t->V.v_type.type_origin = 1;
        creat_scope(t);
        t->V.v_type.scope = top_scope;
        add_primitives(t, nullptr, 1);
        close_scope();
        add_in_scope(t, INSERT_UNIQUE);
        return t;
    }

    // Counts the subprogram specifications in the list of primitives and skips other nodes. The
    // designator is compared with its quotes and exact case; null counts them all.
    static int count_primitives(NODE* t, const char* designator = nullptr)
    {
        int n = 0;
        for (LSTNODE* c = t->V.v_type.primitives; c != nullptr; c = c->next)
            if (c->node->nature == N_SPGM_SPEC &&
                (designator == nullptr || strcmp(name(c->node->name), designator) == 0))
                n++;
        return n;
    }
};

// Ten is the six operators that a plain enumeration gets in OperatorCountsPerClass plus the four
// logical ones checked by name.
TEST_F(PredefTest, BooleanHasTwoLiteralsAndTenOperators)
{
    NODE* b = internal("BOOLEAN", "BOOLEAN");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->V.v_type.type_nature, boolean_type);
    EXPECT_EQ(b->V.v_type.is_boolean, 1);
    NODE* f = b->V.v_type.V.v_type_enum.liste_v;
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(name(f->name), "FALSE");
    EXPECT_EQ(f->V.v_cst_enum.pos, 0);
    ASSERT_NE(f->next, nullptr);
    EXPECT_STREQ(name(f->next->name), "TRUE");
    EXPECT_EQ(f->next->V.v_cst_enum.pos, 1);
    EXPECT_EQ(b->V.v_type.V.v_type_enum.last_pos, 1);
    EXPECT_EQ(count_primitives(b), 10);
    for (const char* op : {"\"NOT\"", "\"AND\"", "\"XOR\"", "\"OR\""})
        EXPECT_EQ(count_primitives(b, op), 1) << op;
    // Implicit operators have no source line of their own, so their line is 0 although internal()
    // gives the type a position.
    for (LSTNODE* c = b->V.v_type.primitives; c != nullptr; c = c->next)
        EXPECT_EQ(pos_line(c->node->begin), 0);
    EXPECT_EQ(get_boolean_type(), b);
}

TEST_F(PredefTest, CharacterTypesLiterals)
{
    struct Row {
        const char* internal;
        int literals;
        int last_pos;
    };
    // The literals do not fill the range of positions: CHARACTER_7 has 97 literals for positions 0
    // to 127. So last_pos cannot be worked out from the length of the list.
    for (Row r : {Row{"CHARACTER_7", 97, 127}, Row{"CHARACTER_8", 225, 255},
                  Row{"WIDE_CHARACTER", 225, 65535}}) {
        NODE* t = mk_internal(symbol(r.internal));
        ASSERT_NE(t, nullptr) << r.internal;
        int n = 0;
        bool has10 = false;
        NODE* a = nullptr;
        for (NODE* l = t->V.v_type.V.v_type_enum.liste_v; l != nullptr; l = l->next) {
            n++;
            if (l->V.v_cst_enum.pos == 10)
                has10 = true;
            if (strcmp(name(l->name), "'A'") == 0)
                a = l;
        }
        EXPECT_EQ(n, r.literals) << r.internal;
        EXPECT_FALSE(has10);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->V.v_cst_enum.pos, 65);
        EXPECT_EQ(a->V.v_cst_enum.is_char_literal, 1);
        EXPECT_EQ(t->V.v_type.V.v_type_enum.last_pos, r.last_pos) << r.internal;
        EXPECT_EQ(t->V.v_type.V.v_type_enum.has_character, 1);
        EXPECT_EQ(mk_internal(symbol(r.internal)), t) << "built once";
    }
}

TEST_F(PredefTest, FloatNamedTwiceGetsOneSetOfOperators)
{
    NODE* f = internal("FLOAT", "INTERNAL_FLOAT");
    ASSERT_NE(f, nullptr);
    int before = count_primitives(f);
    EXPECT_EQ(before, 14);
    // Both internal names lead to one node, so the count goes from 14 to 17 instead of a second
    // full set being added.
    NODE* f83 = internal("FLOAT83", "INTERNAL_FLOAT83");
    EXPECT_EQ(f83, f);
    EXPECT_EQ(count_primitives(f), before + 3) << "three mixed operators, once";
    internal("FLOAT83B", "INTERNAL_FLOAT83");
    EXPECT_EQ(count_primitives(f), before + 3);
    // Read after all three calls: a repeated set would give 4 here.
    EXPECT_EQ(count_primitives(f, "\"+\""), 2) << "one unary and one binary";
}

TEST_F(PredefTest, UnknownInternalNamePrintsNoteAndGivesNoType)
{
    // The message goes to standard output and not through the error reports, so the capture has to
    // start before the call.
    testing::internal::CaptureStdout();
    NODE* t = mk_internal(symbol("FOO"));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(out, "internal type FOO is unknow\n");
    EXPECT_EQ(count_errors(), 0);
}

TEST_F(PredefTest, OperatorCountsPerClass)
{
    // Comparison operators yield BOOLEAN, so it is declared before the types under test.
    internal("BOOLEAN", "BOOLEAN");
    struct Row {
        t_type_nature nature;
        int count;
    };
    for (Row r : {Row{enumered, 6}, Row{integer, 16}, Row{modular, 25}, Row{float_type, 14},
                  Row{fixed_type, 17}, Row{record, 2}, Row{access_type, 2},
                  Row{access_subprg, 2}, Row{type_private, 2}, Row{derived, 0}}) {
        // The nature's number makes each name different, as all the types go into the same scope
        // with INSERT_UNIQUE.
        std::string text = "T" + std::to_string((int)r.nature);
        NODE* t = type(text.c_str(), r.nature);
        EXPECT_EQ(count_primitives(t), r.count) << image_type_nature[r.nature];
    }
    // Same nature as the type_private row, which gets equality and inequality; the limited flag
    // takes both away.
    NODE* lim = decl(N_TYPE, "LIM");
    lim->V.v_type.type_nature = type_private;
    lim->V.v_type.limited = 1;
    add_primitives(lim, nullptr, 0);
    EXPECT_EQ(count_primitives(lim), 0);
}

TEST_F(PredefTest, OperatorShape)
{
    internal("BOOLEAN", "BOOLEAN");
    NODE* t = type("COUNT", integer);
    for (LSTNODE* c = t->V.v_type.primitives; c != nullptr; c = c->next) {
        NODE* op = c->node;
        EXPECT_EQ(op->V.v_spgm_spec.implicit, 1);
        EXPECT_EQ(op->V.v_spgm_spec.function, 1);
        // The operator's column holds the line of its type, which leads back to the declaration.
        EXPECT_EQ(pos_col(op->begin), pos_line(t->begin));
        NODE* p = op->V.v_spgm_spec.formal_parameters;
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->V.v_param_spec.group_head, p);
        // A unary operator's only operand is RIGHT; a binary one starts with LEFT.
        if (op->V.v_spgm_spec.max_param == 1)
            EXPECT_STREQ(name(p->name), "RIGHT");
        else
            EXPECT_STREQ(name(p->name), "LEFT");
    }
}

TEST_F(PredefTest, ArraysByDimensionAndComponent)
{
    NODE* b = internal("BOOLEAN", "BOOLEAN");
    NODE* index = type("IDX", integer);
    auto array = [&](const char* text, int dims, NODE* component) {
        NODE* a = decl(N_TYPE, text);
        a->V.v_type.type_nature = constr_array;
        NODE* head = nullptr;
        for (int i = 0; i < dims; i++) {
            // Index and component subtypes are anonymous, so the name given by decl() is cleared.
            // Prepending reverses the list, which has no effect here because each dimension uses
            // the same index type.
            NODE* s = decl(N_SUBTYPE, "");
            s->name = nullptr;
            s->V.v_subtype.type_parent = index;
            s->next = head;
            head = s;
        }
        a->V.v_type.V.v_type_array.array_index_definition = head;
        a->V.v_type.V.v_type_array.dimensions = dims;
        NODE* e = decl(N_SUBTYPE, "");
        e->name = nullptr;
        e->V.v_subtype.type_parent = component;
        a->V.v_type.V.v_type_array.elements = e;
        add_primitives(a, nullptr, 0);
        return a;
    };
    NODE* bits = array("BITS", 1, b);
    // Two equality operators, four orderings, four logical operators and four concatenations
    // (array or component on either side). With two dimensions only equality remains.
    EXPECT_EQ(count_primitives(bits), 2 + 4 + 4 + 4);
    NODE* grid = array("GRID", 2, b);
    EXPECT_EQ(count_primitives(grid), 2);

    // While the component is incomplete its operators cannot be chosen, so the array is queued on
    // the incomplete type. The full definition must be linked before add_primitives_constr() works
    // through the queue and empties it.
    NODE* inc = decl(N_TYPEINC, "CELL");
    inc->V.v_type.type_nature = incomplet;
    NODE* cells = array("CELLS", 1, inc);
    EXPECT_EQ(count_primitives(cells), 0) << "waits for the completion";
    ASSERT_NE(inc->V.v_type.V.v_type_inc.deferred_arrays, nullptr);
    NODE* full = decl(N_TYPE, "CELL");
    full->V.v_type.type_nature = record;
    inc->V.v_type.V.v_type_inc.full_definition = full;
    add_primitives_constr(inc, 0);
    EXPECT_EQ(inc->V.v_type.V.v_type_inc.deferred_arrays, nullptr);
    // Equality and concatenation only: a record component allows neither ordering nor logical
    // operators.
    EXPECT_EQ(count_primitives(cells), 2 + 4);
}

TEST_F(PredefTest, FullViewDoesNotRedeclarePartialViewOperators)
{
    internal("BOOLEAN", "BOOLEAN");
    NODE* pv = decl(N_TYPEINC, "P");
    pv->V.v_type.type_nature = incomplet;
    pv->V.v_type.is_private = 1;
    add_primitives(pv, nullptr, 0);
    ASSERT_EQ(count_primitives(pv), 2);
    NODE* full = decl(N_TYPE, "P");
    full->V.v_type.type_nature = record;
    // Passing the partial view stops the record from getting its usual two operators, which the
    // partial view already has.
    add_primitives(full, pv, 0);
    EXPECT_EQ(count_primitives(full), 0);
}

TEST_F(PredefTest, UniversalTypesAndFilter)
{
    NODE* ui = get_universal_integer();
    ASSERT_NE(ui, nullptr);
    EXPECT_STREQ(name(ui->name), "_UNIVERSAL_INTEGER");
    EXPECT_EQ(ui->V.v_type.type_origin, 2);
    EXPECT_EQ(get_any_integer_type(), ui);
    // This one is a lexical marker and not a type node, so its type fields must not be read.
    EXPECT_EQ(get_any_type()->nature, N_LEXICAL);
    EXPECT_EQ(get_univ_array_of_char_type()->nature, N_TYPEINC);
    NODE* integer_type = type("INTEGER", integer);
    // INTEGER has to be declared before STANDARD is closed and registered, since the filter maps
    // the universal type to the INTEGER found there.
    close_scope();
    set_standard_scope(std_pkg_);
    creat_scope(nullptr);
    EXPECT_EQ(filtre_internal_type(ui), integer_type);
    EXPECT_EQ(filtre_internal_type(nullptr), nullptr);
    NODE* b = mk_internal(symbol("BOOLEAN"));
    EXPECT_EQ(filtre_internal_type(get_any_boolean()), b);
}

TEST_F(PredefTest, MissingWideStringGivesTheMarkerNotADanglingNode)
{
    close_scope();
    set_standard_scope(std_pkg_);
    creat_scope(nullptr);
    // STANDARD is registered but holds no wide string type, so the answer is a marker that callers
    // must compare with before using the result as a node.
    NODE* w = get_internal_Wstring();
    EXPECT_EQ(w, NO_WIDE_STRING);
    EXPECT_EQ(get_internal_Wstring(), NO_WIDE_STRING) << "remembered";
    EXPECT_EQ(count_errors(), 0) << "silent lookup";
}

TEST_F(PredefTest, NoStandardYetGivesNoType)
{
    // No set_standard_scope() call here: the result is null and not the marker, so the lookup can
    // still succeed once STANDARD is known.
    close_scope();
    EXPECT_EQ(get_standard_integer(), nullptr);
    EXPECT_EQ(get_internal_Wstring(), nullptr) << "not remembered before STANDARD";
}

}  // namespace
