// Pragmas: kept in declaration, statement and unit lists; arguments read
// without reports for unknown names; the pragmas with an effect on their
// type or subprogram.
#include "test_pragma_support.h"

#include "act_expr.h"
#include "scope.h"

using namespace pragma_test;

namespace {

NODE* last_alloc_of(t_nature k, const char* nm)
{
    // Follows alloc_prev from the newest node back, so the latest match wins. This reaches nodes
    // that hang in no list of the tree.
    for (NODE* n = last_alloc; n != nullptr; n = n->alloc_prev)
        if (n->nature == k && id(n) == nm)
            return n;
    return nullptr;
}

// "name:arg1,arg2" with named arguments as "NAME=>expr".
std::string pragma_text(const NODE* p)
{
    if (p == nullptr)
        return "NULL";
    std::string s = kind(p) + " " + id(p) + ":";
    int i = 0;
    // The limit of ten arguments makes the walk end even if the chain is damaged into a cycle.
    for (NODE* a = p->V.v_pragma.args; a != nullptr && i < 10; a = a->next, ++i) {
        if (i)
            s += ",";
        // Arguments are expected to be wrapped in N_ASSOC nodes. Anything else is written as "?"
        // and its kind, so it cannot pass for a proper argument.
        if (a->nature != N_ASSOC) {
            s += "?" + kind(a);
            continue;
        }
        // Only the first choice is written, which is enough for a named argument such as
        // ANOTHER=>X.
        if (a->V.v_assoc.choice_list != nullptr)
            s += id(a->V.v_assoc.choice_list) + "=>";
        // A named expression is written by its name, but an aggregate by its kind even if it has a
        // name: (1, 2) becomes N_AGGREGATE.
        NODE* e = a->V.v_assoc.expression;
        s += e == nullptr ? "NULL"
             : (e->name != nullptr && e->nature != N_AGGREGATE ? id(e) : kind(e));
    }
    return s;
}

}  // namespace

TEST(Pragmas, KeptInDeclarationsStatementsAndAfterTheUnit)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        NODE* units = analyse("pragmas", "kept.adb");
        note("units " + chain(units));
        NODE* body = find_in(units, N_SPGM_BODY, "KEPT");
        // Leaving here skips the notes below, and the expectations on them then fail.
        if (body == nullptr)
            return;
        note("declarations " + chain(body->V.v_spgm_body.declaration));
        note("statements " + chain(body->V.v_spgm_body.statements));
        for (NODE* s = body->V.v_spgm_body.statements; s != nullptr; s = s->next)
            if (s->nature == N_CASE)
                note("case " + chain(s->V.v_case.when_statements));
        NODE* d = body->V.v_spgm_body.declaration;
        note(pragma_text(d));
        note("suppress " + at(d->begin) + ".." + at(d->end) + " args parent " +
             std::string(d->V.v_pragma.args->parent == d ? "pragma" : "other"));
        NODE* a = d->V.v_pragma.args;
        note("argument " + at(a->begin) + ".." + at(a->end) + " fresh " +
             std::to_string(a->fresh) + " expression parent " +
             (a->V.v_assoc.expression->parent == a ? "assoc" : "other"));
        for (NODE* s = body->V.v_spgm_body.statements; s != nullptr; s = s->next)
            if (s->nature == N_PRAGMA)
                note(pragma_text(s));
        NODE* debug = find_in(body->V.v_spgm_body.statements, N_PRAGMA, "DEBUG");
        if (debug != nullptr && debug->V.v_pragma.args != nullptr) {
            // The second argument of DEBUG is the one written with a name.
            NODE* named = debug->V.v_pragma.args->next;
            note("named " + at(named->begin) + ".." + at(named->end));
        }
        NODE* mystery = find_in(d, N_PRAGMA, "MYSTERY");
        if (mystery != nullptr)
            note("mystery " + at(mystery->begin) + ".." + at(mystery->end) + " args " +
                 kind(mystery->V.v_pragma.args));
        // The context pragma is built even though no list of the unit holds it.
        note(pragma_text(last_alloc_of(N_PRAGMA, "ELABORATE")));
        // Expected to be 1 again: the state that silences unknown names must not outlast the
        // arguments.
        note("error check " + std::to_string(enable_error_check));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_TRUE(o.noted("units N_SPGM_BODY KEPT, N_PRAGMA TITLE")) << all;
    EXPECT_TRUE(o.noted("declarations N_PRAGMA SUPPRESS, N_OBJECT X, N_PRAGMA INLINE, "
                        "N_PRAGMA MYSTERY")) << all;
    EXPECT_TRUE(o.noted("statements N_PRAGMA ASSERT, N_ASSIGN :=, N_PRAGMA DEBUG, N_CASE CASE")) << all;
    EXPECT_TRUE(o.noted("case N_PRAGMA LIST, N_PRAGMA PAGE, N_WHEN WHEN")) << all;
    EXPECT_TRUE(o.noted("N_PRAGMA SUPPRESS:RANGE_CHECK")) << all;
    EXPECT_TRUE(o.noted("suppress 4:4..4:33 args parent pragma")) << all;
    EXPECT_TRUE(o.noted("argument 4:21..4:31 fresh 1 expression parent assoc")) << all;
    EXPECT_TRUE(o.noted("N_PRAGMA DEBUG:UNKNOWN_NAME,ANOTHER=>X")) << all;
    // A named argument starts at its name and not at its expression: columns 32 to 43 are twelve
    // places, just what "Another => X" fills.
    EXPECT_TRUE(o.noted("named 11:32..11:43")) << all;
    EXPECT_TRUE(o.noted("mystery 7:4..7:18 args NULL")) << all;
    EXPECT_TRUE(o.noted("N_PRAGMA ELABORATE:ADA")) << all;
    EXPECT_TRUE(o.noted("error check 1")) << all;
    // Unknown pragmas and names in arguments that denote nothing are not
    // reported.
    EXPECT_EQ(errors(o), "") << all;
}

TEST(Pragmas, KnownPragmasTakeEffectOnTheirEntities)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        NODE* units = analyse("pragmas", "effects.ads");
        NODE* spec = find_in(units, N_PKG_SPEC, "EFFECTS");
        if (spec == nullptr)
            return;
        NODE* pub = spec->V.v_pkg_spec.public_part;
        note("FLAGS " + rep_list(find_in(pub, N_TYPE, "FLAGS")));
        note("LINK " + rep_list(find_in(pub, N_TYPE, "LINK")));
        NODE* cell = find_in(pub, N_TYPE, "CELL");
        note("CELL " + rep_list(cell));
        NODE* cell_inc = find_in(pub, N_TYPEINC, "CELL");
        note("CELL incomplete " + rep_list(cell_inc));
        note("HIDDEN " + rep_list(find_in(pub, N_TYPEINC, "HIDDEN")));
        // The first three are expected to be imported. PLAIN and EXPORTED are the counter-cases,
        // and "missing" keeps a failed lookup from reading as "not imported".
        for (const char* s : {"CHECKSUM", "RESET", "LEGACY", "PLAIN", "EXPORTED"}) {
            NODE* d = find_in(pub, N_SPGM_SPEC, s);
            note(std::string(s) + (d == nullptr ? " missing"
                                   : d->V.v_spgm_spec.extern_interface ? " imported"
                                                                        : " not imported"));
        }
        NODE* plain = find_in(pub, N_SPGM_SPEC, "PLAIN");
        // A PLAIN that was not found would also read "clear" here; the note from the loop above
        // tells the two apart.
        note(std::string("PLAIN inline ") +
             (plain != nullptr && plain->V.v_spgm_spec.pragma_inline ? "set" : "clear"));
        // The resolved type mark replaces the argument as written.
        NODE* pack = find_in(pub, N_PRAGMA, "PACK");
        NODE* arg = pack != nullptr ? pack->V.v_pragma.args->V.v_assoc.expression : nullptr;
        note("PACK argument denotes " + kind(get_object(arg)) + " " + id(get_object(arg)));
        note("declarations " + chain(pub));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_TRUE(o.noted("FLAGS PACK")) << all;
    // rep_list writes the newest first, so CONTROLLED was attached first, then PACK, then
    // CONTROLED. Both spellings reach the type.
    EXPECT_TRUE(o.noted("LINK CONTROLED PACK CONTROLLED")) << all;
    EXPECT_TRUE(o.noted("CELL PACK")) << all;
    EXPECT_TRUE(o.noted("CELL incomplete empty")) << all;
    // HIDDEN is looked up as N_TYPEINC, so here the representation list sits on that node itself,
    // unlike CELL.
    EXPECT_TRUE(o.noted("HIDDEN PACK")) << all;
    EXPECT_TRUE(o.noted("CHECKSUM imported")) << all;
    EXPECT_TRUE(o.noted("RESET imported")) << all;
    EXPECT_TRUE(o.noted("LEGACY imported")) << all;
    EXPECT_TRUE(o.noted("PLAIN not imported")) << all;
    EXPECT_TRUE(o.noted("EXPORTED not imported")) << all;
    EXPECT_TRUE(o.noted("PLAIN inline clear")) << all;
    EXPECT_TRUE(o.noted("PACK argument denotes N_TYPE FLAGS")) << all;
    // Every pragma stays in the declarations.
    bool all_kept = false;
    for (const std::string& n : o.notes)
        if (n.rfind("declarations ", 0) == 0)
            all_kept = n.find("N_PRAGMA PACK, N_TYPEINC CELL") != std::string::npos &&
                       n.find("N_PRAGMA CONTROLLED, N_PRAGMA PACK") != std::string::npos &&
                       n.find("N_PRAGMA IMPORT, N_PRAGMA PACK, N_PRAGMA IMPORT") !=
                           std::string::npos;
    EXPECT_TRUE(all_kept) << all;
    // A type mark that names nothing is reported by the lookup; an imported
    // entity that names nothing is not.
    EXPECT_EQ(errors(o), "29 NOTFOUND NO_SUCH_TYPE\n") << all;
}

TEST(Pragmas, ToolRangePragmasMoveToTheirTypes)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        // Cleared after start and before the analysis, so the 1 noted at the end can only come
        // from analysing the file.
        vg_mode_fullname = 0;
        NODE* units = analyse("pragmas", "velka.ads");
        NODE* spec = find_in(units, N_PKG_SPEC, "VELKA");
        if (spec == nullptr)
            return;
        NODE* pub = spec->V.v_pkg_spec.public_part;
        note("declarations " + chain(pub));
        NODE* level = find_in(pub, N_TYPE, "LEVEL");
        note("LEVEL " + rep_list(level));
        if (level != nullptr && level->V.v_type.rep_clause != nullptr)
            note(pragma_text(level->V.v_type.rep_clause));
        NODE* index = find_in(pub, N_TYPE, "INDEX");
        note("INDEX " + rep_list(index));
        if (index != nullptr && index->V.v_type.rep_clause != nullptr) {
            NODE* p = index->V.v_type.rep_clause;
            note(pragma_text(p));
            NODE* first = p->V.v_pragma.args;
            NODE* e = first->V.v_assoc.expression;
            note("cut first " + std::string(e->next == nullptr ? "alone" : "chained") + " ends " +
                 at(first->end));
            NODE* second = first->next;
            note("second " + kind(second->V.v_assoc.expression) + " parent " +
                 (second->parent == p ? "pragma" : "other"));
        }
        NODE* color = find_in(pub, N_TYPE, "COLOR");
        note("COLOR " + rep_list(color));
        if (color != nullptr)
            note("COLOR nopos " + std::to_string(color->V.v_type.V.v_type_enum.restr_nopos) +
                 " character " + std::to_string(color->V.v_type.V.v_type_enum.has_character));
        NODE* gen = find_in(pub, N_GEN_PKG, "GEN");
        NODE* formal = nullptr;
        // The loop does not stop at a match, so with several generic types the last one would be
        // taken.
        for (NODE* g = gen ? gen->V.v_pkg_spec.generic_parameters : nullptr; g; g = g->next)
            if (g->nature == N_GENERIC_TYPE)
                formal = g;
        note("DISCRETE " + rep_list(formal));
        // On the generic formal type the effect is read from has_character, not from restr_nopos
        // as for COLOR.
        if (formal != nullptr)
            note("DISCRETE flag " + std::to_string(formal->V.v_type.V.v_type_enum.has_character));
        note("fullname " + std::to_string(vg_mode_fullname));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    // The range pragmas are gone from the declarations; the others stay.
    EXPECT_TRUE(o.noted("declarations N_TYPE LEVEL, N_TYPE COLOR, N_TYPE INDEX, "
                        "N_PRAGMA VELKA_FQN, N_PRAGMA ANNOTATE, N_GEN_PKG GEN")) << all;
    EXPECT_TRUE(o.noted("LEVEL VELKA_RANGE")) << all;
    EXPECT_TRUE(o.noted("N_PRAGMA VELKA_RANGE:LEVEL,N_AGGREGATE")) << all;
    EXPECT_TRUE(o.noted("INDEX VELKA_RANGE")) << all;
    EXPECT_TRUE(o.noted("N_PRAGMA VELKA_RANGE:INDEX,N_AGGREGATE")) << all;
    EXPECT_TRUE(o.noted("cut first alone ends 7:28")) << all;
    EXPECT_TRUE(o.noted("second N_AGGREGATE parent pragma")) << all;
    EXPECT_TRUE(o.noted("COLOR VELKA_NOPOS")) << all;
    EXPECT_TRUE(o.noted("COLOR nopos 1 character 0")) << all;
    EXPECT_TRUE(o.noted("DISCRETE VELKA_NOPOS")) << all;
    EXPECT_TRUE(o.noted("DISCRETE flag 1")) << all;
    EXPECT_TRUE(o.noted("fullname 1")) << all;
    EXPECT_EQ(errors(o), "") << all;
}

// The argument state is switched off for the arguments only: a name that
// denotes nothing right after a pragma is reported again.
TEST(Pragmas, ArgumentStateEndsWithThePragma)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        // The text below uses Integer, which STANDARD declares, so that unit is analysed before
        // the parse.
        FE_ana_unit((char*)"STANDARD", NAT_SPEC);
        syntax_iso::parse_text_noted("procedure After is\n"
                                     "   pragma Inline (Ghost);\n"
                                     "   Y : Integer := Ghost;\n"
                                     "begin\n"
                                     "   null;\n"
                                     "end After;\n");
        note("error check " + std::to_string(enable_error_check));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_TRUE(o.noted("error check 1")) << all;
    EXPECT_EQ(errors(o), "3 NOTFOUND GHOST\n") << all;
}

// Arguments are looked up from the region closed last when it lies in the
// current one: a type of the inner package just closed is found there.
TEST(Pragmas, ArgumentsSeeTheRegionClosedLast)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        FE_ana_unit((char*)"STANDARD", NAT_SPEC);
        syntax_iso::parse_text_noted("package Outer is\n"
                                     "   package Inner is\n"
                                     "      type Bits is array (1 .. 8) of Boolean;\n"
                                     "   end Inner;\n"
                                     "   pragma Pack (Bits);\n"
                                     "end Outer;\n");
        // The parsed unit is picked up from res_glob. Each step down checks the one before, so a
        // missing package ends as "no type" in the note.
        NODE* outer = find_in(res_glob, N_PKG_SPEC, "OUTER");
        NODE* inner = outer ? find_in(outer->V.v_pkg_spec.public_part, N_PKG_SPEC, "INNER")
                            : nullptr;
        NODE* bits = inner ? find_in(inner->V.v_pkg_spec.public_part, N_TYPE, "BITS") : nullptr;
        note("BITS " + rep_list(bits));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_TRUE(o.noted("BITS PACK")) << all;
    EXPECT_EQ(errors(o), "") << all;
}

// A pragma that moves to its type leaves no statement behind, also as the
// first statement of a list.
TEST(Pragmas, ConsumedPragmaLeavesNoStatement)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        FE_ana_unit((char*)"STANDARD", NAT_SPEC);
        syntax_iso::parse_text_noted("procedure Moves is\n"
                                     "   type Small is range 0 .. 9;\n"
                                     "begin\n"
                                     "   pragma VELKA_RANGE (Small, (1, 2));\n"
                                     "   null;\n"
                                     "   pragma VELKA_NOPOS (Small (3, 4));\n"
                                     "   null;\n"
                                     "end Moves;\n");
        NODE* body = find_in(res_glob, N_SPGM_BODY, "MOVES");
        note("statements " + chain(body ? body->V.v_spgm_body.statements : nullptr));
        NODE* small = body ? find_in(body->V.v_spgm_body.declaration, N_TYPE, "SMALL") : nullptr;
        note("SMALL " + rep_list(small));
        // An integer type's range shares its place with the flag: setting
        // the flag would damage the link to the range.
        if (small != nullptr)
            note(std::string("SMALL range ") +
                 node_kind_name(small->V.v_type.V.v_type_integer.range));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_TRUE(o.noted("statements N_NULL_STATEMENT NULL, N_NULL_STATEMENT NULL")) << all;
    // Newest first: VELKA_NOPOS comes later in the text than VELKA_RANGE. It is attached to the
    // integer type like any other item, only the flag is withheld.
    EXPECT_TRUE(o.noted("SMALL VELKA_NOPOS VELKA_RANGE")) << all;
    // An integer type is not flagged.
    EXPECT_TRUE(o.noted("SMALL range N_RANGE")) << all;
    EXPECT_EQ(errors(o), "") << all;
}

// A syntax error inside the arguments drops the pragma; the next pragma
// with arguments ends the argument state.
TEST(Pragmas, SyntaxErrorInsideTheArguments)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        FE_ana_unit((char*)"STANDARD", NAT_SPEC);
        syntax_iso::parse_text_noted("package Broken is\n"
                                     "   pragma Optimize (Time, , Space);\n"
                                     "   type Bits is array (1 .. 8) of Boolean;\n"
                                     "   pragma Pack (Bits);\n"
                                     "end Broken;\n");
        note("error check " + std::to_string(enable_error_check) + " pending " +
             std::to_string(use_pending));
        NODE* p = find_in(res_glob, N_PKG_SPEC, "BROKEN");
        NODE* pub = p ? p->V.v_pkg_spec.public_part : nullptr;
        note("declarations " + chain(pub));
        note("BITS " + rep_list(find_in(pub, N_TYPE, "BITS")));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    // Exactly one error: recovery must not cause further ones in the declarations that follow.
    EXPECT_EQ(o.syntax_errors(), 1) << all;
    EXPECT_TRUE(o.noted("error check 1 pending 0")) << all;
    EXPECT_TRUE(o.noted("BITS PACK")) << all;
}
