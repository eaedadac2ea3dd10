// Exceptions: declarations, handler parts (positions, others, choice
// parameters) and the links from raise statements to their handlers.
#include "test_stmt_support.h"

#include "act_except.h"

using namespace stmt_test;

namespace {

// These tests parse Ada text and then walk the node tree to check what the exception actions left
// there: declared exceptions, the handler list of a block, and the handler each raise points to.
// Two of them share the fixture handlers.adb, loaded by probe_file, which hands back the PROBE
// block; inner blocks are then looked up by name, so parsing has to come first. The last test
// skips the parser and passes hand-made tokens straight to the handler actions.
class Except : public StmtTest {
protected:
    NODE* probe_file(const char* file)
    {
        syntax_test::parse_file(std::string(VORMELINK_FIXTURES) + "/stmts/" + file);
        return find_node(N_BLOCK, "PROBE");
    }
};

TEST_F(Except, DeclarationsAreDeclared)
{
    NODE* block = probe("Boom : exception;", "null;");
    ASSERT_NE(block, nullptr);
    NODE* e = find_node(N_EXCEPTION, "BOOM");
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->in_scope, 0);
    for (const Report& r : reports())
        EXPECT_FALSE(r.line == 5 && r.level != FE_Trace) << r.code << " " << r.arg;
}

TEST_F(Except, HandlerParts)
{
    NODE* probe = probe_file("handlers.adb");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(count_code(STXERROR), 0) << syntax_errors();
    NODE* local = find_node(N_BLOCK, "LOCAL");
    ASSERT_NE(local, nullptr);
    NODE* h = local->V.v_block.exceptions;
    EXPECT_EQ(kinds(h), "N_WHEN_EXCEPTION N_WHEN_EXCEPTION N_WHEN_EXCEPTION");
    // Handlers in source order, with positions as line:column. Only the first one carries the
    // position of the exception part, the others keep 0:0. An empty name means the handler has no
    // choice parameter.
    const struct {
        const char* name;
        const char* choices;
        int others;
        const char* pos_exception;
        const char* begin;
        const char* end;
        const char* statements;
    } expect[] = {
        {"", "N_REFERENCE", 0, "14:7", "15:10", "16:17", "N_NULL_STATEMENT"},
        {"", "N_REFERENCE N_REFERENCE", 0, "0:0", "17:10", "18:20", "N_RAISE"},
        {"OCC", "N_OTHERS", 1, "0:0", "19:10", "21:18", "N_NULL_STATEMENT N_RAISE"},
    };
    // The list is walked in step with the table. The kinds check above has already compared its
    // length, but does not stop the test, so the assertion in the loop keeps a short list from
    // being dereferenced.
    NODE* n = h;
    for (const auto& e : expect) {
        ASSERT_NE(n, nullptr);
        const t_when_exception& w = n->V.v_when_exception;
        EXPECT_EQ(text(n), e.name) << e.begin;
        EXPECT_EQ(kinds(w.liste_choix), e.choices) << e.begin;
        EXPECT_EQ(w.when_others, e.others) << e.begin;
        EXPECT_EQ(at(w.pos_exception), e.pos_exception) << e.begin;
        EXPECT_EQ(at(n->begin), e.begin);
        EXPECT_EQ(at(n->end), e.end) << "a handler ends with its last statement";
        EXPECT_EQ(kinds(w.statements), e.statements) << e.begin;
        EXPECT_EQ(n->parent, local);
        n = n->next;
    }
    // The choice parameter is declared in a scope of its own.
    NODE* occ = nth(h, 2);
    EXPECT_NE(occ->in_scope, 0);
}

TEST_F(Except, RaisesAreLinkedToTheirHandlers)
{
    NODE* probe = probe_file("handlers.adb");
    ASSERT_NE(probe, nullptr);
    NODE* local = find_node(N_BLOCK, "LOCAL");
    NODE* passing = find_node(N_BLOCK, "PASSING");
    ASSERT_NE(local, nullptr);
    ASSERT_NE(passing, nullptr);
    NODE* lh = local->V.v_block.exceptions;
    NODE* ph = probe->V.v_block.exceptions;
    EXPECT_EQ(kinds(ph), "N_WHEN_EXCEPTION N_WHEN_EXCEPTION");
    EXPECT_EQ(nth(ph, 1)->V.v_when_exception.when_others, 1);

    NODE* raise_e = local->V.v_block.statements;
    NODE* raise_f = raise_e->next;
    // The link is to the handler node itself, not to the exception or the block, so node addresses
    // are compared.
    EXPECT_EQ(raise_e->V.v_raise.exception_handler, lh) << "raise E: the handler for E";
    EXPECT_EQ(raise_f->V.v_raise.exception_handler, nth(lh, 1)) << "raise F: F | G";
    // This raise sits in LOCAL's second handler. A frame's handlers do not cover one another, so
    // the search has to start at PROBE and find its first handler.
    NODE* in_handler = nth(lh, 1)->V.v_when_exception.statements;
    EXPECT_EQ(in_handler->V.v_raise.exception_handler, ph)
        << "a raise inside a handler goes to the enclosing frame";
    // A raise without a name passes on whatever exception is current, which is not known at parse
    // time, so both its name and its handler link stay null.
    NODE* reraise = nth(nth(lh, 2)->V.v_when_exception.statements, 1);
    EXPECT_EQ(kind(reraise), "N_RAISE");
    EXPECT_EQ(reraise->V.v_raise.exception_name, nullptr);
    EXPECT_EQ(reraise->V.v_raise.exception_handler, nullptr);
    NODE* passed = passing->V.v_block.statements;
    EXPECT_EQ(passed->V.v_raise.exception_handler, ph) << "a block without handlers passes it on";
    NODE* renamed = nth(probe->V.v_block.statements, 2);
    ASSERT_EQ(kind(renamed), "N_RAISE");
    EXPECT_EQ(renamed->V.v_raise.exception_handler, nth(ph, 1)) << "others claims the rest";
    // Once the whole file is parsed, no raise may be left on the stack.
    EXPECT_EQ(stack_raise, nullptr);
}

TEST_F(Except, EmptyHandlerStatementsDoNotCrash)
{
    NODE* when = alloc_node(symbol("WHEN"), TK_WHEN, nullptr, 4, 4, 0, 4);
    NODE* others = act_others_choice(alloc_node(symbol("OTHERS"), TK_OTHERS, nullptr, 4, 9, 5, 6));
    NODE* arrow = alloc_node(symbol("=>"), TK_ARROW, nullptr, 4, 16, 12, 2);
    NODE* h = act_handler(when, others, arrow, nullptr);
    ASSERT_EQ(kind(h), "N_WHEN_EXCEPTION");
    EXPECT_EQ(h->V.v_when_exception.when_others, 1);
    // With no statement to end on, the handler ends with its arrow: two characters from column 16
    // reach column 17.
    EXPECT_EQ(at(h->end), "4:17");
    // An exception part without handlers yields a null list.
    EXPECT_EQ(act_first_handler(alloc_node(symbol("EXCEPTION"), TK_EXCEPTION, nullptr, 3, 1, 0, 9),
                                nullptr),
              nullptr);
}

}  // namespace
