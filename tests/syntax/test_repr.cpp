// Representation clauses attached to their types, code statements, and
// the words that only Ada 95 reserves used as identifiers.
#include "test_pragma_support.h"

#include "act_repr.h"

using namespace pragma_test;

namespace {

// "kind object description [mod_or_range]" of a clause.
std::string clause_text(const NODE* c)
{
    // Anything that is not a clause, a null pointer included, is described by its kind alone, so
    // callers may pass the result of a failed search straight in.
    if (c == nullptr || c->nature != N_REP_CLAUSE)
        return kind(c);
    const t_rep_clause& r = c->V.v_rep_clause;
    // The clause kind is printed as its raw number. The expectations below use 0 for attribute
    // clauses, 1 for the Ada 83 address clause and 3 for the component clauses of a record, so
    // renumbering the kinds would change them.
    std::string s = "clause" + std::to_string(r.clause_kind) + " " + kind(r.object);
    // An attribute clause names the attribute in the object node and the entity in its left
    // operand, which gives "ALIGNMENT of REGISTER". For other objects the denoted entity is
    // preferred, and the node's own name is the fallback when there is none.
    if (r.object != nullptr && r.object->nature == N_ATTRIBUTE)
        s += " " + id(r.object) + " of " + id(get_object(r.object->V.v_attrib.left));
    else
        s += " " + id(get_object(r.object) != nullptr ? get_object(r.object) : r.object);
    s += " -> " + kind(r.description);
    // This part appears just for clauses that have it: a component clause at a bit range ends in
    // "/ N_RANGE", while a size clause stops after its value.
    if (r.mod_or_range != nullptr)
        s += " / " + kind(r.mod_or_range);
    return s;
}

}  // namespace

TEST(RepresentationClauses, AttachedToTheirTypesNewestFirst)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        NODE* units = analyse("pragmas", "clauses.ads");
        NODE* spec = find_in(units, N_PKG_SPEC, "CLAUSES");
        if (spec == nullptr)
            return;
        NODE* pub = spec->V.v_pkg_spec.public_part;
        // The private part is needed for HIDDEN, whose full declaration is there while its partial
        // view is in the public part.
        NODE* priv = spec->V.v_pkg_spec.private_part;
        note("declarations " + chain(pub));
        NODE* reg = find_in(pub, N_TYPE, "REGISTER");
        note("REGISTER " + rep_list(reg));
        // The clauses of a type form a chain of their own, starting at rep_clause and followed
        // with next_rep_item(). The next field cannot serve here, as it links the declarations in
        // which the same clauses also stand.
        for (NODE* c = reg ? reg->V.v_type.rep_clause : nullptr; c; c = next_rep_item(c))
            note(clause_text(c));
        NODE* op = find_in(pub, N_TYPE, "OPCODE");
        note("OPCODE " + rep_list(op));
        if (op && op->V.v_type.rep_clause)
            note(clause_text(op->V.v_type.rep_clause));
        NODE* insn = find_in(pub, N_TYPE, "INSTRUCTION");
        note("INSTRUCTION " + rep_list(insn));
        NODE* record = nullptr;
        for (NODE* c = insn ? insn->V.v_type.rep_clause : nullptr; c; c = next_rep_item(c))
            if (c->nature == N_REP_CLAUSE && c->V.v_rep_clause.clause_kind == REP_RECORD)
                record = c;
        if (record != nullptr) {
            note(clause_text(record));
            note("record " + at(record->begin) + ".." + at(record->end));
            // The description of a record clause is the head of the list of its component clauses.
            // They are clause nodes too, linked through next, so clause_text() works on them
            // unchanged.
            for (NODE* cc = record->V.v_rep_clause.description; cc; cc = cc->next) {
                note(clause_text(cc) + " " + at(cc->begin) + ".." + at(cc->end));
                // The field may hold something other than a range, as its name says, so the nature
                // is checked before the bounds are read.
                if (cc->V.v_rep_clause.mod_or_range != nullptr &&
                    cc->V.v_rep_clause.mod_or_range->nature == N_RANGE)
                    note("bits " + kind(cc->V.v_rep_clause.mod_or_range->V.v_range.first) + " " +
                         kind(cc->V.v_rep_clause.mod_or_range->V.v_range.last));
            }
        }
        // This clause belongs to an object and is in no type's chain, so it is searched for among
        // the declarations by its attribute name.
        NODE* address = nullptr;
        for (NODE* d = pub; d; d = d->next)
            if (d->nature == N_REP_CLAUSE && d->V.v_rep_clause.object &&
                d->V.v_rep_clause.object->nature == N_ATTRIBUTE &&
                id(d->V.v_rep_clause.object) == "ADDRESS")
                address = d;
        // The null link shows that the clause was left out of any chain, although it was resolved:
        // its object still leads to STATUS.
        note("address " + clause_text(address) + " next " +
             kind(address ? address->V.v_rep_clause.next_rep_clause : nullptr));
        // The two views are separate nodes of different kinds, N_TYPEINC and N_TYPE, each with its
        // own list of clauses.
        note("HIDDEN partial " + rep_list(find_in(pub, N_TYPEINC, "HIDDEN")));
        note("HIDDEN full " + rep_list(find_in(priv, N_TYPE, "HIDDEN")));
        NODE* thing = find_in(pub, N_TYPE, "STREAM_THING");
        note("STREAM_THING " + rep_list(thing));
        if (thing && thing->V.v_type.rep_clause) {
            NODE* c = thing->V.v_type.rep_clause;
            NODE* d = c->V.v_rep_clause.description;
            // The name of the stream procedure is analysed as a call without arguments being shown
            // here, so the subprogram is one step further in, in the call's object. Any other
            // description is taken as it is.
            NODE* spgm = d != nullptr && d->nature == N_SPGM_CALL ? d->V.v_spgm_call.object : d;
            note(clause_text(c) + " denotes " + kind(spgm) + " " + id(spgm));
        }
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_TRUE(o.noted("REGISTER clause0 clause0")) << all;
    EXPECT_TRUE(o.noted("clause0 N_ATTRIBUTE ALIGNMENT of REGISTER -> N_INT_VALUE")) << all;
    EXPECT_TRUE(o.noted("clause0 N_ATTRIBUTE SIZE of REGISTER -> N_INT_VALUE")) << all;
    EXPECT_TRUE(o.noted("OPCODE clause0")) << all;
    EXPECT_TRUE(o.noted("INSTRUCTION clause0 clause2")) << all;
    EXPECT_TRUE(o.noted("record 14:4..18:14")) << all;
    // Component names are expected as N_LEXICAL nodes, that is, as words and not as references to
    // the components of the record type.
    EXPECT_TRUE(o.noted("clause3 N_LEXICAL CODE -> N_INT_VALUE / N_RANGE 16:14..16:31")) << all;
    EXPECT_TRUE(o.noted("clause3 N_LEXICAL TARGET -> N_INT_VALUE / N_RANGE 17:14..17:32")) << all;
    EXPECT_TRUE(o.noted("bits N_INT_VALUE N_INT_VALUE")) << all;
    // Clauses for objects stay in the declarations, attached to nothing.
    EXPECT_TRUE(o.noted("address clause0 N_ATTRIBUTE ADDRESS of STATUS -> N_REFERENCE next NULL"))
        << all;
    // The partial view has no full definition yet: the first clause stays
    // unattached; the one after the full declaration goes to the full type.
    EXPECT_TRUE(o.noted("HIDDEN partial empty")) << all;
    EXPECT_TRUE(o.noted("HIDDEN full clause0")) << all;
    EXPECT_TRUE(o.noted("STREAM_THING clause0")) << all;
    EXPECT_TRUE(o.noted("clause0 N_ATTRIBUTE WRITE of STREAM_THING -> N_SPGM_CALL denotes "
                        "N_SPGM_SPEC WRITE_THING")) << all;
    // Every clause stays in the declarations.
    int clauses = 0;
    // The public declarations should hold eight clauses: two for REGISTER, one for OPCODE, two for
    // INSTRUCTION, the address clause, the first one for HIDDEN and the one for STREAM_THING. The
    // second clause for HIDDEN is not counted because the chain covers the public part alone.
    // Searching again from p + 1 finds each occurrence once.
    for (const std::string& n : o.notes)
        if (n.rfind("declarations ", 0) == 0)
            for (size_t p = n.find("N_REP_CLAUSE"); p != std::string::npos;
                 p = n.find("N_REP_CLAUSE", p + 1))
                clauses++;
    EXPECT_EQ(clauses, 8) << all;
    EXPECT_EQ(errors(o), "") << all;
}

TEST(RepresentationClauses, Ada83AddressClause)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        // The unit is asked for by name and part, and not by file as in the test above.
        NODE* body = FE_ana_unit((char*)"OLD_ADDRESS", NAT_BODY);
        NODE* decl = body != nullptr && body->nature == N_SPGM_BODY
                         ? body->V.v_spgm_body.declaration
                         : nullptr;
        note("declarations " + chain(decl));
        // The clause is taken by position, directly after the first declaration, so the fixture
        // must keep PORT and its address clause next to each other.
        NODE* c = decl ? decl->next : nullptr;
        note(clause_text(c));
        if (c != nullptr)
            note("clause " + at(c->begin) + ".." + at(c->end));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_TRUE(o.noted("declarations N_OBJECT PORT, N_REP_CLAUSE FOR")) << all;
    // The object is a reference to PORT itself and not an attribute, which is how this form
    // differs from the STATUS clause in the previous test; the kind is 1 here and 0 there.
    EXPECT_TRUE(o.noted("clause1 N_REFERENCE PORT -> N_INT_VALUE")) << all;
    EXPECT_TRUE(o.noted("clause 3:4..3:28")) << all;
    EXPECT_EQ(errors(o), "") << all;
}

TEST(CodeStatements, QualifiedExpressionsAsStatements)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        NODE* units = analyse("pragmas", "code.adb");
        NODE* body = find_in(units, N_SPGM_BODY, "CODE");
        if (body == nullptr)
            return;
        for (NODE* s = body->V.v_spgm_body.statements; s; s = s->next) {
            std::string t = kind(s);
            // A code statement keeps its type and expression in the same member as a qualified
            // expression, v_qualified. That member is read just for this nature, and other
            // statements are noted by kind alone.
            if (s->nature == N_CODE_STAMNT)
                t += " " + id(get_object(s->V.v_qualified.type)) + " " +
                     kind(s->V.v_qualified.expression) + " " + at(s->begin) + ".." + at(s->end);
            note(t);
        }
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    // Since the loop notes each statement, the exact count also fails when the body yields an
    // additional one, which the two checks below would let pass.
    EXPECT_EQ(o.notes.size(), 2u) << all;
    EXPECT_TRUE(o.noted("N_CODE_STAMNT INSN N_AGGREGATE 6:4..6:23")) << all;
    EXPECT_TRUE(o.noted("N_CODE_STAMNT INSN N_AGGREGATE 7:4..7:18")) << all;
    EXPECT_EQ(errors(o), "") << all;
}

// The six words that only Ada 95 reserves are identifiers in an Ada 83
// unit: declarations, references, a type and a subprogram named by them.
TEST(IdentifierWords, Ada83UnitUsesAda95Words)
{
    Outcome o = isolated([] {
        start("ada", "fixtures.lnk");
        NODE* spec = FE_ana_unit((char*)"LEGACY83", NAT_SPEC);
        NODE* body = FE_ana_unit((char*)"LEGACY83", NAT_BODY);
        note("spec " + kind(spec) + " body " + kind(body));
        if (spec != nullptr && spec->nature == N_PKG_SPEC)
            note("declarations " + chain(spec->V.v_pkg_spec.public_part));
        // The body is checked for its nature before decl_part is read; if the analysis gave
        // something else, requeue stays null and the missing note fails the test.
        NODE* requeue = body != nullptr && body->nature == N_PKG_BODY
                            ? find_in(body->V.v_pkg_body.decl_part, N_SPGM_BODY, "REQUEUE")
                            : nullptr;
        if (requeue != nullptr)
            note("REQUEUE statements " + chain(requeue->V.v_spgm_body.statements));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_TRUE(o.noted("spec N_PKG_SPEC body N_PKG_BODY")) << all;
    // The whole chain is compared, so order and kind count as well as the names. PROTECTED_COUNT
    // merely begins with one of the words and must come through as a single identifier.
    EXPECT_TRUE(o.noted("declarations N_OBJECT ABSTRACT, N_OBJECT ALIASED, N_OBJECT PROTECTED, "
                        "N_OBJECT TAGGED, N_TYPE UNTIL, N_SPGM_SPEC REQUEUE, "
                        "N_SPGM_SPEC PROTECTED_COUNT")) << all;
    // The body named REQUEUE must also contain its statements; if the word were taken as the start
    // of a requeue statement, this list could not come out.
    EXPECT_TRUE(o.noted("REQUEUE statements N_IF IF, N_SPGM_CALL SHOW")) << all;
    EXPECT_EQ(o.syntax_errors(), 0) << all;
    EXPECT_EQ(errors(o), "") << all;
}

// In an Ada 95 unit the same words are reserved; they stand for
// identifiers only where the grammar expects one and no construct
// begins with them.
TEST(IdentifierWords, Ada95WordsAsIdentifiersWhereTheGrammarAllows)
{
    Outcome o = isolated([] {
        start("pragmas", "pragmas.lnk");
        // The text below uses Integer, which is declared in STANDARD, so that package is analysed
        // before the text is parsed.
        FE_ana_unit((char*)"STANDARD", NAT_SPEC);
        syntax_iso::parse_text_noted("package Words is\n"
                                     "   Until, Requeue : Integer;\n"
                                     "   pragma Abstract;\n"
                                     "end Words;\n");
        // The parser's result is read from the global res_glob. If no package WORDS is there, the
        // chain is taken from null and the expectation fails.
        NODE* p = find_in(res_glob, N_PKG_SPEC, "WORDS");
        note("declarations " + chain(p ? p->V.v_pkg_spec.public_part : nullptr));
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_EQ(o.syntax_errors(), 0) << all;
    EXPECT_TRUE(o.noted("declarations N_OBJECT UNTIL, N_OBJECT REQUEUE, N_PRAGMA ABSTRACT")) << all;
}

// A realistic package with clauses and pragmas of every common kind.
TEST(RepresentationClauses, RealisticPackageAnalysesCleanly)
{
    Outcome o = isolated([] {
        start("ada", "fixtures.lnk");
        // The body is requested before the specification here, the reverse of the order used for
        // LEGACY83.
        NODE* body = FE_ana_unit((char*)"REPRESENTATION", NAT_BODY);
        NODE* spec = FE_ana_unit((char*)"REPRESENTATION", NAT_SPEC);
        note("spec " + kind(spec) + " body " + kind(body));
        NODE* pub = spec != nullptr && spec->nature == N_PKG_SPEC ? spec->V.v_pkg_spec.public_part
                                                                  : nullptr;
        for (const char* t : {"REGISTER", "OPCODE", "FRACTION", "INSTRUCTION", "FLAG_SET"})
            note(std::string(t) + " " + rep_list(find_in(pub, N_TYPE, t)));
        NODE* checksum = find_in(pub, N_SPGM_SPEC, "CHECKSUM");
        // The flag extern_interface on the specification is what records the import; the fact says
        // "no" both when it is not set and when CHECKSUM is not found.
        note(std::string("CHECKSUM imported ") +
             (checksum && checksum->V.v_spgm_spec.extern_interface ? "yes" : "no"));
        NODE* reset = body != nullptr && body->nature == N_PKG_BODY
                          ? find_in(body->V.v_pkg_body.decl_part, N_SPGM_BODY, "RESET")
                          : nullptr;
        if (reset != nullptr) {
            note("RESET declarations " + chain(reset->V.v_spgm_body.declaration));
            note("RESET statements " + chain(reset->V.v_spgm_body.statements));
        }
    });
    std::string all = all_notes(o);
    EXPECT_EQ(o.status, 0) << all;
    EXPECT_TRUE(o.noted("spec N_PKG_SPEC body N_PKG_BODY")) << all;
    EXPECT_TRUE(o.noted("REGISTER clause0 clause0")) << all;
    EXPECT_TRUE(o.noted("OPCODE clause0 clause0")) << all;
    EXPECT_TRUE(o.noted("FRACTION clause0")) << all;
    EXPECT_TRUE(o.noted("INSTRUCTION clause0 clause2")) << all;
    EXPECT_TRUE(o.noted("FLAG_SET PACK")) << all;
    EXPECT_TRUE(o.noted("CHECKSUM imported yes")) << all;
    EXPECT_TRUE(o.noted("RESET declarations N_PRAGMA SUPPRESS")) << all;
    EXPECT_TRUE(o.noted("RESET statements N_IF IF, N_PRAGMA ASSERT")) << all;
    EXPECT_EQ(o.syntax_errors(), 0) << all;
    EXPECT_EQ(errors(o), "") << all;
}
