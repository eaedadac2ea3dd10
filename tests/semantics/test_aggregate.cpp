// Array, record and extension aggregates checked against types parsed
// after STANDARD: which fit, the variant chosen by a discriminant, named
// and others associations, and the written aggregate left untouched.
#include "test_static_parse.h"

#include <cstring>

#include "aggregate.h"

namespace {

using staticparse::StaticDeclsTest;

// Checks hand-built aggregate trees against types parsed after STANDARD from aggregates.ads. The
// builders make literals, names, associations and aggregates, and check_array and check_record
// pass the result to assoc_array_aggregate or assoc_record_aggregate, where a non-null answer
// means that the aggregate fits the type. Messages are read from reports(), a list shared by all
// tests, which SetUp empties after parsing so that only those of the check itself are counted.
// Snapshots taken before and after a check show whether the written tree was altered.
class AggregateTest : public StaticDeclsTest {
public:
    void SetUp() override
    {
        StaticDeclsTest::SetUp();
        pkg_ = analyse("aggregates.ads");
        reports().clear();
    }

    // A missing name is recorded as a failure and null is still returned, because the ASSERT
    // macros cannot be used in a function that returns a value.
    NODE* type_of(const char* name)
    {
        NODE* d = find(pkg_, name);
        EXPECT_NE(d, nullptr) << name;
        return d;
    }
    // The token text is "1" whatever the value; only the number stored by int_to_pint differs, so
    // lit(7) still has the name "1".
    NODE* lit(int v)
    {
        NODE* n = fresh(N_INT_VALUE, "1");
        int_to_pint(&n->V.v_int_value.value, v);
        return n;
    }
    // Unlike in lit, the text is both the token's name and the source of the value.
    NODE* real(const char* text)
    {
        NODE* n = fresh(N_FLOAT_VALUE, text);
        str_with_point_to_preal(&n->V.v_float_value.value, text);
        return n;
    }
    // Returns the literal node that belongs to CHARACTER itself, not a new node, so a caller must
    // not relink or change it.
    NODE* character(char c)
    {
        NODE* t = get_type(find(standard_, "CHARACTER"), 0);
        // Literals are matched by position, and the cast keeps character codes above 127 from
        // turning negative where char is signed.
        for (NODE* l = t->V.v_type.V.v_type_enum.liste_v; l != nullptr; l = l->next)
            if (l->V.v_cst_enum.pos == (unsigned char)c)
                return l;
        ADD_FAILURE() << "no literal for " << c;
        return nullptr;
    }
    NODE* fresh(t_nature kind, const char* text)
    {
        NODE* n = tok(text);
        n->nature = kind;
        // Clearing V makes the links of the new kind start as null. The builders rely on this, for
        // example for the assoc_list of an aggregate without associations.
        memset(&n->V, 0, sizeof n->V);
        return n;
    }
    // Callers put the quotes in the text, so the string AB is passed as four characters. V is not
    // cleared here, unlike in fresh.
    NODE* str(const char* text)
    {
        NODE* n = tok(text);
        n->nature = N_STRING_VALUE;
        return n;
    }
    // The node stays a plain identifier token, which is how component choices such as D or X reach
    // the check.
    NODE* name(const char* text) { return tok(text); }
    NODE* others() { return fresh(N_OTHERS, "OTHERS"); }
    // The expression comes first and the choice second, the reverse of the source order:
    // assoc(lit(1), name("D")) stands for D => 1. A null choice makes the association positional.
    NODE* assoc(NODE* expr, NODE* choice = nullptr)
    {
        NODE* a = fresh(N_ASSOC, "=>");
        a->V.v_assoc.expression = expr;
        a->V.v_assoc.choice_list = choice;
        return a;
    }
    // Associations are chained through their own next field in the order given, so one association
    // node can belong to one aggregate only.
    NODE* agg(std::initializer_list<NODE*> assocs, NODE* ancestor = nullptr)
    {
        NODE* g = fresh(N_AGGREGATE, "(");
        NODE* last = nullptr;
        for (NODE* a : assocs) {
            if (last == nullptr)
                g->V.v_aggregate.assoc_list = a;
            else
                last->next = a;
            last = a;
        }
        // A non-null ancestor makes this an extension aggregate: agg({assoc(lit(1))}, lit(0)) is
        // the "(P with 1)" case.
        g->V.v_aggregate.expression = ancestor;
        return g;
    }

    // Byte images of an aggregate and of its associations, without the
    // node store's allocation links.
    static std::string image(NODE* n)
    {
        // The links are cleared in a copy, as clearing them in the node would break the store's
        // chain. They must be left out because later allocations can change them.
        NODE c = *n;
        c.alloc_prev = c.alloc_next = nullptr;
        return std::string(reinterpret_cast<const char*>(&c), sizeof(NODE));
    }
    // Only the aggregate and its associations are imaged. Expressions and choices count as pointer
    // values, so replacing one shows up, while a change inside one does not. The argument must be
    // an N_AGGREGATE, since its assoc_list is read.
    static std::vector<std::string> snapshot(NODE* g)
    {
        std::vector<std::string> s;
        s.push_back(image(g));
        for (NODE* a = g->V.v_aggregate.assoc_list; a != nullptr; a = a->next)
            s.push_back(image(a));
        return s;
    }

    // The array check takes the index definitions and the element type separately, so they are
    // read from the resolved type first. With flags 0 a fitting aggregate is answered itself; with
    // 1 a copy is built.
    NODE* check_array(const char* type, NODE* g, int flags = 0)
    {
        NODE* t = get_type(type_of(type), 0);
        int note = 0, aux = 0;
        return assoc_array_aggregate(t->V.v_type.V.v_type_array.array_index_definition, g,
                                     t->V.v_type.V.v_type_array.elements, &note, flags, &aux);
    }
    // The type declaration is passed as found, without the get_type step that check_array needs.
    NODE* check_record(const char* type, NODE* g, int flags = 0)
    {
        int aux = 0;
        return assoc_record_aggregate(type_of(type), g, flags, &aux);
    }

    NODE* pkg_ = nullptr;
};

TEST_F(AggregateTest, ArrayAggregates)
{
    // GRID shows that a string can stand for one row, as in ("AB", "CD"), but not for the whole
    // two-dimensional array.
    struct {
        const char* what;
        const char* type;
        NODE* aggregate;
        bool fits;
    } cases[] = {
        {"(1, 2, 3)", "VEC", agg({assoc(lit(1)), assoc(lit(2)), assoc(lit(3))}), true},
        {"(1 => 'A', others => 'B')", "STR3",
         agg({assoc(character('A'), lit(1)), assoc(character('B'), others())}), true},
        {"(others => 0)", "VEC", agg({assoc(lit(0), others())}), true},
        {"(\"AB\", \"CD\")", "GRID", agg({assoc(str("\"AB\"")), assoc(str("\"CD\""))}), true},
        {"\"AB\" as a whole grid", "GRID", str("\"AB\""), false},
        {"(1, 2.5, 3)", "VEC", agg({assoc(lit(1)), assoc(real("2.5")), assoc(lit(3))}), false},
        {"(1, 2, 3) of characters", "STR3",
         agg({assoc(lit(1)), assoc(lit(2)), assoc(lit(3))}), false},
        {"(UNKNOWN => 1)", "VEC", agg({assoc(lit(1), name("UNKNOWN"))}), false},
        {"(P with 1)", "VEC", agg({assoc(lit(1))}, lit(0)), false},
    };
    for (const auto& c : cases) {
        // The bare string case has no association list to walk, so it is left out here and in the
        // comparison below.
        std::vector<std::string> before =
            c.aggregate->nature == N_AGGREGATE ? snapshot(c.aggregate) : std::vector<std::string>{};
        NODE* r = check_array(c.type, c.aggregate);
        EXPECT_EQ(r != nullptr, c.fits) << c.what;
        if (c.fits) {
            EXPECT_EQ(r, c.aggregate) << c.what << ": the first pass answers the aggregate";
        }
        if (c.aggregate->nature == N_AGGREGATE) {
            EXPECT_EQ(snapshot(c.aggregate), before) << c.what << ": left as written";
        }
    }
}

TEST_F(AggregateTest, SecondPassBuildsACopy)
{
    // One association has an index choice, one is positional and one has others, so the choice
    // comparison in the loop sees both null and non-null choices.
    NODE* g = agg({assoc(lit(1), lit(1)), assoc(lit(2)), assoc(lit(3), others())});
    std::vector<std::string> before = snapshot(g);
    NODE* copy = check_array("VEC", g, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, g);
    EXPECT_EQ(copy->nature, N_AGGREGATE);
    NODE* a = copy->V.v_aggregate.assoc_list;
    int n = 0;
    // The written list and the copy are walked in step; the ASSERT stops the test before a shorter
    // copy would be read through null.
    for (NODE* w = g->V.v_aggregate.assoc_list; w != nullptr; w = w->next, a = a->next, n++) {
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a, w) << "associations are copies";
        EXPECT_EQ(a->parent, copy);
        EXPECT_EQ(a->V.v_assoc.choice_list == nullptr, w->V.v_assoc.choice_list == nullptr);
    }
    // A null here means that the copy has no association beyond the three written ones.
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(snapshot(g), before);
}

TEST_F(AggregateTest, RecordAggregates)
{
    // For V the value of D decides which components are required: with D = 2 both C0 and C2 need
    // values, so (2, 0, 7) fits and (2, 0) does not, while (3, 0) is complete. Named associations
    // may come in any order, even with C2 ahead of D.
    struct {
        const char* what;
        const char* type;
        NODE* aggregate;
        bool fits;
    } cases[] = {
        {"(D => 1, X => 2.0)", "R", agg({assoc(lit(1), name("D")), assoc(real("2.0"), name("X"))}),
         true},
        {"(1, 2.0)", "R", agg({assoc(lit(1)), assoc(real("2.0"))}), true},
        {"(1, X => 2.0)", "R", agg({assoc(lit(1)), assoc(real("2.0"), name("X"))}), true},
        {"(X => 2.0)", "R", agg({assoc(real("2.0"), name("X"))}), false},
        {"(1, 2.0, 3)", "R", agg({assoc(lit(1)), assoc(real("2.0")), assoc(lit(3))}), false},
        {"(D => 1.5, X => 2.0)", "R",
         agg({assoc(real("1.5"), name("D")), assoc(real("2.0"), name("X"))}), false},
        {"(others => 0)", "P", agg({assoc(lit(0), others())}), true},
        {"(X => 1, others => 2)", "P", agg({assoc(lit(1), name("X")), assoc(lit(2), others())}),
         true},
        {"(Y => 1)", "P", agg({assoc(lit(1), name("Y"))}), false},
        {"(D => 2, C0 => 0, C2 => 5)", "V",
         agg({assoc(lit(2), name("D")), assoc(lit(0), name("C0")), assoc(lit(5), name("C2"))}),
         true},
        {"(C2 => 5, C0 => 0, D => 2)", "V",
         agg({assoc(lit(5), name("C2")), assoc(lit(0), name("C0")), assoc(lit(2), name("D"))}),
         true},
        {"(D => 1, C0 => 0, C2 => 5)", "V",
         agg({assoc(lit(1), name("D")), assoc(lit(0), name("C0")), assoc(lit(5), name("C2"))}),
         false},
        {"(D => 1, C0 => 0, C1 => 5)", "V",
         agg({assoc(lit(1), name("D")), assoc(lit(0), name("C0")), assoc(lit(5), name("C1"))}),
         true},
        {"(3, 0)", "V", agg({assoc(lit(3)), assoc(lit(0))}), true},
        {"(2, 0)", "V", agg({assoc(lit(2)), assoc(lit(0))}), false},
        {"(2, 0, 7)", "V", agg({assoc(lit(2)), assoc(lit(0)), assoc(lit(7))}), true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> before = snapshot(c.aggregate);
        NODE* r = check_record(c.type, c.aggregate);
        EXPECT_EQ(r != nullptr, c.fits) << c.what;
        EXPECT_EQ(snapshot(c.aggregate), before) << c.what << ": left as written";
    }
    // The misfits above are answered by null alone, with no message.
    EXPECT_EQ(count_errors(), 0);
}

TEST_F(AggregateTest, VariantChosenByTheDiscriminant)
{
    NODE* v = get_type(type_of("V"), 0);
    NODE* discriminant = v->V.v_type.discriminant;
    ASSERT_NE(discriminant, nullptr);
    NODE* part = nullptr;
    // The variant part sits in the same list as the ordinary components and is recognised by its
    // nature.
    for (NODE* n = v->V.v_type.V.v_type_record.liste_v; n != nullptr; n = n->next)
        if (n->nature == N_DISCRIM_CASE)
            part = n;
    ASSERT_NE(part, nullptr);
    struct {
        int value;
        const char* component;   // first component of the chosen variant
    } cases[] = {{1, "C1"}, {2, "C2"}, {7, nullptr}};
    for (const auto& c : cases) {
        // determ_variant reads the discriminant's current value: 1 leads to C1 and 2 to C2, while
        // 7 still selects a variant, but one that does not start with an object.
        discriminant->V.v_object.current_value = lit(c.value);
        NODE* list = determ_variant(part);
        ASSERT_NE(part->V.v_discrim_case.current_variant, nullptr) << c.value;
        if (c.component == nullptr) {
            EXPECT_TRUE(list == nullptr || list->nature != N_OBJECT) << c.value;
        } else {
            ASSERT_NE(list, nullptr) << c.value;
            EXPECT_STREQ(list->name->text, c.component) << c.value;
        }
    }
    // Without a value the variant part itself comes back, so a caller can tell "undecided" from a
    // chosen list.
    discriminant->V.v_object.current_value = nullptr;
    EXPECT_EQ(determ_variant(part), part) << "no value: nothing chosen";
}

TEST_F(AggregateTest, PositionalAfterNamedIsAnError)
{
    EXPECT_NE(check_record("P", agg({assoc(lit(1)), assoc(lit(2), name("Y"))})), nullptr);
    EXPECT_EQ(count_errors(), 0);
    // Unlike a plain misfit, this order is reported at error level as well as answered with null.
    EXPECT_EQ(check_record("P", agg({assoc(lit(2), name("Y")), assoc(lit(1))})), nullptr);
    ASSERT_EQ(count_reports(POSFOLNAM), 1);
    EXPECT_EQ(reports().back().level, FE_Erreur);
}

TEST_F(AggregateTest, ExtensionOfAnUntaggedRecordIsNotHandled)
{
    EXPECT_EQ(check_record("P", agg({assoc(lit(1), name("X"))}, lit(0))), nullptr);
    ASSERT_EQ(count_reports(NONTRAITE), 1);
    ASSERT_FALSE(reports().back().args.empty());
    EXPECT_EQ(reports().back().args[0], "AGGR_EXT");

    // Emptied so that the count below covers only the second check, where an array type is given
    // to the record check.
    reports().clear();
    EXPECT_EQ(check_record("VEC", agg({assoc(lit(1))})), nullptr);
    ASSERT_EQ(count_reports(NONTRAITE), 1);
    EXPECT_EQ(reports().back().args[0], "constr_array");
}

TEST_F(AggregateTest, ExtensionAggregatesFillEveryLevel)
{
    // T2 takes X from T1 and adds Y, so both levels need a value, whether named or positional.
    EXPECT_NE(check_record("T2", agg({assoc(lit(1), name("X")), assoc(lit(2), name("Y"))})),
              nullptr);
    EXPECT_NE(check_record("T2", agg({assoc(lit(1)), assoc(lit(2))})), nullptr);
    EXPECT_EQ(check_record("T2", agg({assoc(lit(2), name("Y"))})), nullptr) << "X has no value";
    EXPECT_NE(check_record("T1", agg({assoc(lit(1), name("X"))})), nullptr);
    EXPECT_EQ(count_errors(), 0);
}

}  // namespace

namespace {

TEST_F(AggregateTest, AncestorPartFillsTheLevelsBelowIt)
{
    // Builds an object whose type is a reference to the named type, and returns a reference to
    // that object, the form in which it serves as ancestor part.
    auto object_of = [this](const char* type) {
        NODE* o = fresh(N_OBJECT, "OBJ");
        NODE* r = fresh(N_REFERENCE, type);
        r->V.v_spgm_call.object = type_of(type);
        o->V.v_object.object_type = r;
        NODE* use = fresh(N_REFERENCE, "OBJ");
        use->V.v_spgm_call.object = o;
        return use;
    };
    // A T1 object already supplies X, so only Y is left to fill: one named or positional value is
    // enough, and an empty list fails.
    struct {
        const char* what;
        NODE* aggregate;
        bool fits;
    } cases[] = {
        {"(T1 object with Y => 2)", agg({assoc(lit(2), name("Y"))}, object_of("T1")), true},
        {"(T1 object with 2)", agg({assoc(lit(2))}, object_of("T1")), true},
        {"(T1 object with null record)", agg({}, object_of("T1")), false},
        {"(P object with Y => 2)", agg({assoc(lit(2), name("Y"))}, object_of("P")), false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> before = snapshot(c.aggregate);
        int aux = 0;
        NODE* r = assoc_record_aggregate(type_of("T2"), c.aggregate, 0, &aux);
        EXPECT_EQ(r != nullptr, c.fits) << c.what;
        EXPECT_EQ(snapshot(c.aggregate), before) << c.what;
    }
    EXPECT_EQ(count_errors(), 0);
}

}  // namespace
