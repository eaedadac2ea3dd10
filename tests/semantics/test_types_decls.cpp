// Declarations parsed by the grammar: STANDARD, object, number, type and
// subtype declarations of every class, and their diagnostics.
#include "sem_fixture.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "act_types.h"
#include "derive.h"
#include "incstack.h"
#include "parser.h"
#include "predef.h"
#include "typeq.h"

namespace {

// A file that cannot be opened gives an empty string and no failure here, so only a check on the
// parsed declarations can show it. Binary mode keeps the line ends as they are in the file,
// because declarations_of searches for one.
std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The declarations of a package specification: the text between its
// first line and its last "end".
std::string declarations_of(const std::string& text)
{
    size_t a = text.find(" is\n");
    size_t b = text.rfind("end ");
    // Text without both marks gives no declarations. The length below is unsigned, so an "end "
    // before the " is" would make it wrap. Once b is past a it is at least a + 4, since "end "
    // cannot start inside " is\n".
    if (a == std::string::npos || b == std::string::npos || b < a)
        return "";
    return text.substr(a + 4, b - a - 4);
}

std::string types_fixture(const char* file)
{
    return std::string(VORMELINK_FIXTURES) + "/types/" + file;
}

std::string standard_source()
{
    return std::string(VORMELINK_FIXTURES) + "/../../data/ada/standard.ads";
}

// Each test parses STANDARD first, then packages that use it, and looks at the nodes through find
// once the regions are closed. Reports gather in the base fixture and are read back as text by
// diagnostics.
class DeclsTest : public SemTest {
protected:
    void SetUp() override
    {
        SemTest::SetUp();
        // The keyword table is filled once per process, while SetUp runs for every test, so the
        // flag has to be static.
        static bool keywords = false;
        if (!keywords) {
            init_ktab();
            keywords = true;
        }
        // Parser, lexer and predefined-type state is global and outlives a test. It is set back
        // here so that no result depends on which tests ran earlier.
        predef_reset_for_tests();
        curr_inc_type = nullptr;
        mode_analyse_body = 0;
        liste_type_tsc = nullptr;
        lex_set_state(SCAN_INITIAL);
    }

    // Parses `decls` as the declarative part of a package named `pkg`
    // whose region is left closed; returns the package.
    NODE* parse_package(const char* pkg, const std::string& decls,
                        const std::function<void()>& before = nullptr)
    {
        // The region must be open before the parse, so that the declarations land in it, and its
        // address is saved while it is still top_scope, because find needs it after close_scope.
        // The callback runs in between: what it inserts is already declared when the text is read.
        NODE* p = decl(N_PKG_SPEC, pkg);
        creat_scope(p);
        p->V.v_pkg_spec.pkg_scope = top_scope;
        if (before)
            before();
        // inc_buffer receives a bare pointer, so the text is kept in a member that outlives this
        // call. The next parse_package replaces it.
        text_ = decls;
        inc_buffer(text_.c_str(), symbol(pkg), 1, 1, 0);
        last_parse_ = fe_parse(TK_ENTRY_DECL_PART);
        close_scope();
        return p;
    }

    // The region is registered only after its own parse. Call this before parsing a package that
    // names predefined types.
    NODE* standard()
    {
        NODE* s = parse_package("STANDARD", declarations_of(read_text(standard_source())));
        set_standard_scope(s);
        return s;
    }

    // Searches the closed region through the scope saved by parse_package. The tests check the
    // result against null before they read its fields.
    static NODE* find(NODE* pkg, const char* text)
    {
        return find_ident_in_scope(pkg->V.v_pkg_spec.pkg_scope, symbol(text), nullptr);
    }

    // Enumeration literals sit in the same list as the operators, so the nature is tested before
    // anything is counted. A designator is given with its Ada quotes, as in "\"-\"", and counts
    // each overload of that name. A type without a list counts as 0.
    static int count_ops(NODE* t, const char* designator = nullptr)
    {
        int n = 0;
        LSTNODE** l = primitives_of(t);
        for (LSTNODE* c = l != nullptr ? *l : nullptr; c != nullptr; c = c->next)
            if (c->node->nature == N_SPGM_SPEC &&
                (designator == nullptr || strcmp(name(c->node->name), designator) == 0))
                n++;
        return n;
    }

    std::string diagnostics() const
    {
        std::string s;
        for (const Report& r : reports())
            if (r.level != FE_Trace)
                s += std::string(FE_msgtxt[r.code].key) + "@" + std::to_string(r.line) + " " +
                     (r.args.empty() ? "" : r.args[0]) + "\n";
        return s;
    }

    std::string text_;
    // Starts at -1 so that a check for 0 cannot pass before something has been parsed.
    int last_parse_ = -1;
};

TEST_F(DeclsTest, StandardAnalysesWithoutDiagnostic)
{
    NODE* s = standard();
    EXPECT_EQ(last_parse_, 0);
    EXPECT_EQ(count_errors(), 0) << diagnostics();
    NODE* boolean = find(s, "BOOLEAN");
    ASSERT_NE(boolean, nullptr);
    EXPECT_EQ(boolean, get_boolean_type());
    // Six relational operators with and, or, xor and not make 10.
    EXPECT_EQ(count_ops(boolean), 10);
    NODE* integer_type = find(s, "INTEGER");
    ASSERT_NE(integer_type, nullptr);
    EXPECT_EQ(get_standard_integer(), integer_type);
    EXPECT_EQ(get_type_nature(integer_type), integer);
    EXPECT_NE(get_standard_float(), nullptr);
    EXPECT_NE(get_internal_string(), nullptr);
    NODE* w = get_internal_Wstring();
    EXPECT_NE(w, nullptr);
    // A non-null result is not enough: a STANDARD without WIDE_STRING yields the NO_WIDE_STRING
    // marker, which is not null either.
    EXPECT_NE(w, NO_WIDE_STRING);
    EXPECT_EQ(get_type_nature(find(s, "CHARACTER")), character_type);
    EXPECT_EQ(get_type_nature(find(s, "DURATION")), fixed_type);
    EXPECT_EQ(filtre_internal_type(get_universal_integer()), integer_type);
}

TEST_F(DeclsTest, FixturesAnalyseWithoutFalseErrors)
{
    standard();
    ASSERT_EQ(count_errors(), 0) << diagnostics();
    for (const char* f : {"scalars.ads", "composites.ads", "access_derived.ads"}) {
        // Emptied for each file, so that the text shown on failure holds the reports of that file
        // alone.
        reports().clear();
        parse_package("FIXTURE", declarations_of(read_text(types_fixture(f))));
        EXPECT_EQ(last_parse_, 0) << f;
        EXPECT_EQ(count_errors(), 0) << f << "\n" << diagnostics();
    }
}

TEST_F(DeclsTest, PredefinedOperatorsForEachClass)
{
    standard();
    NODE* p = parse_package("SCALARS", declarations_of(read_text(types_fixture("scalars.ads"))));
    NODE* c = parse_package("COMPOSITES",
                            declarations_of(read_text(types_fixture("composites.ads"))));
    NODE* a = parse_package("ACCESS_DERIVED",
                            declarations_of(read_text(types_fixture("access_derived.ads"))));
    struct Row {
        NODE* pkg;
        const char* type;
        t_type_nature nature;
        int ops;
    };
    // The counts follow Ada's predefined operators. An enumeration has the six relational ones. A
    // signed integer adds unary + and -, abs, six binary arithmetic operators and **, so 6 + 2 + 1
    // + 6 + 1 = 16; a float lacks mod and rem, hence 14. An array of discrete components has the
    // relational six and four forms of &, hence 10, and a Boolean one also has four logical
    // operators, hence 14. Where only = and /= exist the count is 2.
    for (Row r : {Row{p, "COLOR", enumered, 6}, Row{p, "MIXED", enumered_char, 6},
                  Row{p, "SMALL", integer, 16}, Row{p, "BYTE", modular, 25},
                  Row{p, "REAL", float_type, 14}, Row{p, "VOLT", fixed_type, 17},
                  Row{p, "MONEY", fixed_digit_type, 17}, Row{c, "VECTOR", unconstr_array, 10},
                  Row{c, "MATRIX", constr_array, 2}, Row{c, "FLAGS", constr_array, 14},
                  Row{c, "POINT", record, 2}, Row{c, "SHAPE", record, 2},
                  Row{a, "INT_PTR", access_type, 2}, Row{a, "HANDLER", access_subprg, 2}}) {
        NODE* t = find(r.pkg, r.type);
        ASSERT_NE(t, nullptr) << r.type;
        EXPECT_EQ(get_type_nature(t), r.nature) << r.type;
        EXPECT_EQ(count_ops(t), r.ops) << r.type;
    }
    NODE* color = find(p, "COLOR");
    // Positions start at 0, so a last position of 2 means three literals.
    EXPECT_EQ(color->V.v_type.V.v_type_enum.last_pos, 2);
    NODE* hue = find(p, "HUE");
    ASSERT_NE(hue, nullptr);
    EXPECT_EQ(get_type(hue, 0), color);
    NODE* node = find(a, "NODE");
    ASSERT_NE(node, nullptr);
    // The name keeps leading to the incomplete declaration after its completion. The two nodes
    // point at each other, and get_type_nature looks through to the full one, so it answers record
    // here.
    ASSERT_EQ(node->nature, N_TYPEINC);
    NODE* full = node->V.v_type.V.v_type_inc.full_definition;
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->V.v_type.type_inc, node);
    EXPECT_EQ(get_type_nature(node), record);
    NODE* shape = find(c, "SHAPE");
    EXPECT_NE(shape->V.v_type.discriminant, nullptr);
}

TEST_F(DeclsTest, DerivedTypesInheritPrimitives)
{
    NODE* s = standard();
    NODE* a = parse_package("ACCESS_DERIVED",
                            declarations_of(read_text(types_fixture("access_derived.ads"))));
    NODE* integer_type = find(s, "INTEGER");
    NODE* count = find(a, "COUNT");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(get_type_nature(count), integer);
    EXPECT_EQ(FE_get_base_type(count), integer_type);
    EXPECT_EQ(count_ops(count), count_ops(integer_type));
    bool plus = false, expon = false;
    for (LSTNODE* c = count->V.v_type.primitives; c != nullptr; c = c->next) {
        NODE* op = c->node;
        // Unary + shares its designator with the binary one but has a single formal, so l->next
        // would be null below. Entries that are not subprograms must be skipped before v_spgm_spec
        // is read.
        if (op->nature != N_SPGM_SPEC || op->V.v_spgm_spec.max_param != 2)
            continue;
        NODE* l = op->V.v_spgm_spec.formal_parameters;
        if (strcmp(name(op->name), "\"+\"") == 0) {
            plus = get_type(op, 0) == count && get_type(l, 0) == count &&
                   get_type(l->next, 0) == count;
        }
        // Derivation cannot simply put COUNT wherever the parent has INTEGER: the left operand of
        // ** becomes COUNT, while the exponent stays INTEGER.
        if (strcmp(name(op->name), "\"**\"") == 0)
            expon = get_type(l, 0) == count && get_type(l->next, 0) == integer_type;
    }
    EXPECT_TRUE(plus);
    EXPECT_TRUE(expon);
    NODE* small = find(a, "SMALL_COUNT");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->V.v_type.V.v_type_der.root_type, integer_type);
    NODE* flag = find(a, "FLAG");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->V.v_type.is_boolean, 1);
    // The literals are inherited through the primitives list too, where count_ops passes over
    // them.
    int literals = 0;
    for (LSTNODE* c = flag->V.v_type.primitives; c != nullptr; c = c->next)
        literals += c->node->nature == N_CST_ENUM;
    EXPECT_EQ(literals, 2);
}

TEST_F(DeclsTest, NamedErrorCases)
{
    standard();
    NODE* e = parse_package("ERRORS", declarations_of(read_text(types_fixture("errors.ads"))));
    std::string d = diagnostics();
    // Lines are counted from the first declaration.
    EXPECT_NE(d.find("MULTIDEF@2 X\nPREVDEF@1 X\n"), std::string::npos) << d;
    EXPECT_NE(d.find("MULTIDEF@3 X\nPREVDEF@1 X\n"), std::string::npos) << d;
    EXPECT_NE(d.find("MULTIDEF@5 RED\n"), std::string::npos) << d;
    EXPECT_NE(d.find("MULTIDEF@8 REC\n"), std::string::npos) << d;
    EXPECT_NE(d.find("NULLTYPE@9 NO_SUCH_TYPE\n"), std::string::npos) << d;
    EXPECT_NE(d.find("NOTFOUND@10 UNKNOWN_TYPE\n"), std::string::npos) << d;
    // The object X and the literal RED keep their kinds: a type that
    // reuses their names completes nothing.
    NODE* x = find(e, "X");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->nature, N_OBJECT);
    NODE* red = find(e, "RED");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->nature, N_CST_ENUM);
    NODE* rec = find(e, "REC");
    ASSERT_NE(rec, nullptr);
    ASSERT_EQ(rec->nature, N_TYPEINC);
    NODE* first_full = rec->V.v_type.V.v_type_inc.full_definition;
    ASSERT_NE(first_full, nullptr);
    EXPECT_EQ(pos_line(first_full->begin), 7) << "the second completion is not taken";
}

TEST_F(DeclsTest, TypeReusingASubprogramNameIsARedeclaration)
{
    standard();
    NODE* f = nullptr;
    // The function is inserted by the callback, after the region opens and before the type is
    // parsed, so the type F meets a name already taken.
    NODE* p = parse_package("P", "type F is range 1 .. 2;\n", [&] {
        f = decl(N_SPGM_SPEC, "F");
        f->V.v_spgm_spec.function = 1;
        add_in_scope(f, INSERT_OVERLOAD);
    });
    EXPECT_EQ(count_reports(MULTIDEF), 1) << diagnostics();
    EXPECT_EQ(count_reports(PREVDEF), 1);
    EXPECT_EQ(find(p, "F"), f);
    EXPECT_EQ(f->nature, N_SPGM_SPEC);
    EXPECT_EQ(f->V.v_spgm_spec.function, 1);
    // The callback sets only the function flag, so these fields must still be null after the
    // rejected type declaration.
    EXPECT_EQ(f->V.v_spgm_spec.formal_parameters, nullptr) << "no type fields written into it";
    EXPECT_EQ(f->V.v_spgm_spec.type_return, nullptr);
}

TEST_F(DeclsTest, FloatNamedTwiceInStandardHasOneSetOfOperators)
{
    NODE* s = parse_package("STANDARD",
                            "type BOOLEAN is _INTERNAL (BOOLEAN);\n"
                            "type INTEGER is range -2 ** 31 .. 2 ** 31 - 1;\n"
                            "type FLOAT is _INTERNAL (INTERNAL_FLOAT);\n"
                            "type FLOAT83 is _INTERNAL (INTERNAL_FLOAT83);\n");
    EXPECT_EQ(count_errors(), 0) << diagnostics();
    NODE* f = find(s, "FLOAT");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->nature, N_TYPE);
    // The 14 operators of a float type, as for REAL above, and three more that this predefined
    // type has.
    EXPECT_EQ(count_ops(f), 14 + 3);
    // One unary and one binary. A second set added by FLOAT83 would make it four.
    EXPECT_EQ(count_ops(f, "\"-\""), 2);
    NODE* f83 = find(s, "FLOAT83");
    ASSERT_NE(f83, nullptr);
    EXPECT_EQ(f83->nature, N_SUBTYPE) << "the second name does not rename the type";
    EXPECT_EQ(get_type(f83, 0), f);
    EXPECT_STREQ(name(f->name), "FLOAT");
}

TEST_F(DeclsTest, UnknownInternalNameLeavesTheTypeWithoutDefinition)
{
    // The message goes to standard output and not into the reports, so capture has to start before
    // the parse.
    testing::internal::CaptureStdout();
    NODE* s = parse_package("STANDARD", "type BOOLEAN is _INTERNAL (BOOLEAN);\n"
                                        "type ODD is _INTERNAL (FOO);\n");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("internal type FOO is unknow\n"), std::string::npos);
    NODE* odd = find(s, "ODD");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->nature, N_TYPEINC);
    EXPECT_EQ(count_ops(odd), 0);
    // This test builds its own STANDARD and so registers the region itself, as standard() does
    // elsewhere. The lookup runs inside a fresh region, closed again afterwards to keep the scopes
    // balanced.
    set_standard_scope(s);
    creat_scope(nullptr);
    EXPECT_EQ(get_internal_Wstring(), NO_WIDE_STRING) << "no WIDE_STRING in this STANDARD";
    close_scope();
}

TEST_F(DeclsTest, ObjectsAndNumbers)
{
    standard();
    NODE* p = parse_package("SCALARS", declarations_of(read_text(types_fixture("scalars.ads"))));
    NODE* first = find(p, "FIRST");
    NODE* second = find(p, "SECOND");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Objects of one group all point to its first name, and the first points to itself.
    EXPECT_EQ(first->V.v_object.group_head, first);
    EXPECT_EQ(second->V.v_object.group_head, first);
    EXPECT_EQ(get_type(second, 0), find(p, "BYTE"));
    NODE* max = find(p, "MAX");
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->nature, N_NAMED_NUMBER);
    // A named number has its own nature but is read through v_object, where it is marked constant.
    EXPECT_EQ(max->V.v_object.constant, 1);
    NODE* dflt = find(p, "DEFAULT_COLOR");
    ASSERT_NE(dflt, nullptr);
    EXPECT_EQ(dflt->V.v_object.constant, 1);
    NODE* color = find(p, "COLOR");
    ASSERT_NE(color->V.v_type.first_constant, nullptr);
    // The list holds a node that refers to the constant through v_spgm_call.object, not the
    // constant's declaration itself.
    EXPECT_EQ(color->V.v_type.first_constant->V.v_spgm_call.object, dflt);
}

}  // namespace
