// Character literals resolve to the literal they spell, with its
// position, in CHARACTER and WIDE_CHARACTER.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixes_support.h"
#include "mfmath.h"
#include "noeud_sem.h"
#include "statique.h"

namespace {

using fixestest::fact;

// Unwraps parentheses so that the literal under them can be examined. Null comes back as null, and
// the bound of 16 levels ends the loop even on a chain that never leaves N_PARENT; an expression
// nested deeper is returned still wrapped.
NODE* strip(NODE* e)
{
    for (int i = 0; e != nullptr && e->nature == N_PARENT && i < 16; ++i)
        e = e->V.v_parent.expr;
    return e;
}

// The state is tested before pint[0] is read, so a non-static expression, or one that folds to
// something other than an integer, gives "none" instead of a stray number.
std::string folded(NODE* e)
{
    S_CALC v;
    calc_static_value_x(e, &v);
    if (v.state != CALC_INT)
        return "none";
    int i = 0;
    pint_to_int(&i, &v.pint[0]);
    return std::to_string(i);
}

// "NAME lit=<literal> pos=<pos> type=<type> value=<folded>" per object.
void describe_objects(NODE* units)
{
    for (NODE* d = fixestest::main_declarations(units); d != nullptr; d = d->next) {
        if (d->nature != N_OBJECT)
            continue;
        NODE* e = strip(d->V.v_object.expression);
        std::string s = std::string(resolvetest::text_of(d));
        // get_object goes from the reference to the declaration it names. An attribute such as the
        // initial value of POS_A is not a reference, so lit stays null and the fact takes the
        // kind= form.
        NODE* lit = (e != nullptr && e->nature == N_REFERENCE) ? get_object(e) : nullptr;
        if (lit != nullptr && lit->nature == N_CST_ENUM) {
            s += std::string(" lit=") + resolvetest::text_of(lit) +
                 " pos=" + std::to_string(lit->V.v_cst_enum.pos) +
                 " char=" + std::to_string(lit->V.v_cst_enum.is_char_literal);
            NODE* t = lit->V.v_cst_enum.type_return;
            s += std::string(" type=") + resolvetest::text_of(t);
        } else {
            s += std::string(" kind=") +
                 (e != nullptr ? image_nature[e->nature] : "NULL");
        }
        // Folding is printed beside the resolved position so that the two can be compared: LETTER
        // must give pos=65 from its literal and value=65 from the evaluator.
        s += " value=" + folded(e);
        fact(s);
    }
    NODE* body = resolvetest::main_body(units);
    for (NODE* st = body != nullptr ? body->V.v_spgm_body.statements : nullptr; st != nullptr;
         st = st->next) {
        if (st->nature != N_ASSIGN)
            continue;
        NODE* lit = get_object(strip(st->V.v_assign.expression));
        // A source that did not resolve to an enumeration literal prints -1, which cannot match
        // the expected position 90.
        fact(std::string("assign ") + resolvetest::text_of(lit) + " pos=" +
             std::to_string(lit != nullptr && lit->nature == N_CST_ENUM ? lit->V.v_cst_enum.pos
                                                                       : -1));
    }
}

// The space added to the name stops a longer name with the same beginning from matching, and rfind
// from 0 tests the start of the fact alone.
std::string fact_of(const fixestest::Run& r, const std::string& object)
{
    for (const std::string& f : r.facts)
        if (f.rfind(object + " ", 0) == 0)
            return f;
    return "missing " + object;
}

TEST(FixesCharacterLiterals, EachLiteralResolvesToItsOwnPosition)
{
    fixestest::Run r = fixestest::analyse("chars.adb", describe_objects);
    ASSERT_EQ(0, r.status);
    EXPECT_EQ("", r.diagnostics);
    const char* const expected[] = {
        "LETTER lit='A' pos=65 char=1 type=CHARACTER value=65",
        "SMALL lit='a' pos=97 char=1 type=CHARACTER value=97",
        "BLANK lit=' ' pos=32 char=1 type=CHARACTER value=32",
        "QUOTE lit=''' pos=39 char=1 type=CHARACTER value=39",
        "LAST lit='~' pos=126 char=1 type=CHARACTER value=126",
        "LATIN lit='\xe9' pos=233 char=1 type=CHARACTER value=233",
        "WIDE lit='W' pos=87 char=1 type=WIDE_CHARACTER value=87",
        "MARK lit='B' pos=1 char=1 type=GRADE value=1",
        "POS_A kind=N_ATTRIBUTE value=65",
        "POS_SMALL kind=N_ATTRIBUTE value=97",
        "POS_BLANK kind=N_ATTRIBUTE value=32",
        "POS_QUOTE kind=N_ATTRIBUTE value=39",
        "POS_WIDE kind=N_ATTRIBUTE value=87",
        "POS_MARK kind=N_ATTRIBUTE value=2",
    };
    for (const char* e : expected) {
        // The lookup key is the text before the first space, LETTER for the first entry, so an
        // expected line without a space would break this constructor.
        std::string object(e, std::strchr(e, ' '));
        EXPECT_EQ(e, fact_of(r, object));
    }
    // A literal in a statement too.
    EXPECT_NE(r.facts.end(), std::find(r.facts.begin(), r.facts.end(), "assign 'Z' pos=90"));
}

}  // namespace
