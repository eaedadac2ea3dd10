// Statements: the node of each form, list order and positions, if/case
// parts, loops with their scopes and exits, blocks, call statements that
// stay unresolved, return inside accept statements, and syntax errors in
// statement lists.
#include "test_stmt_support.h"

#include "act_stmt.h"
#include "pilesyn.h"

using namespace stmt_test;

namespace {

// Adds to StmtTest a way to parse a fixture file and get at the block under test.
class Stmt : public StmtTest {
protected:
    // Parses the named file again on each call and finds the block by nature and by its
    // upper-cased name PROBE, so each fixture needs a block with that label.
    NODE* probe_file(const char* file)
    {
        syntax_test::parse_file(std::string(VORMELINK_FIXTURES) + "/stmts/" + file);
        return find_node(N_BLOCK, "PROBE");
    }
};

// The expected place and extent of one statement. Indexes count from 0, and the end is the
// position of the last character, the semicolon included where the node covers it.
struct FormCase {
    int index;           // place in the block's statement list
    const char* kind;
    const char* begin;   // line:column
    const char* end;
};

TEST_F(Stmt, EachFormInSourceOrder)
{
    NODE* block = probe_file("forms.adb");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(count_code(STXERROR), 0) << syntax_errors();
    NODE* list = block->V.v_block.statements;
    // The list is flat: a label is an entry of its own before the statement it marks, and an abort
    // of two tasks gives two N_ABORT nodes.
    EXPECT_EQ(kinds(list),
              "N_NULL_STATEMENT N_LABEL N_NULL_STATEMENT N_ASSIGN N_IF N_CASE N_LOOP "
              "N_LOOP_WHILE N_LOOP_FOR N_BLOCK N_BLOCK N_GOTO N_RETURN N_UNRESOLVED_CALL "
              "N_UNRESOLVED_CALL N_DELAY N_ABORT N_ABORT N_RAISE N_RAISE N_CODE_STAMNT");
    // The rows follow the fixture line by line, so an edit to forms.adb shifts them. Rows 16 and
    // 17 come from one abort statement: the first node ends at column 14, where the second takes
    // over at column 15.
    const FormCase cases[] = {
        {0, "N_NULL_STATEMENT", "9:7", "9:11"},
        {1, "N_LABEL", "10:7", "10:14"},
        {2, "N_NULL_STATEMENT", "10:16", "10:20"},
        {3, "N_ASSIGN", "11:7", "11:17"},
        {4, "N_IF", "12:7", "21:13"},
        {5, "N_CASE", "22:7", "26:15"},
        {6, "N_LOOP", "27:7", "29:15"},
        {7, "N_LOOP_WHILE", "30:7", "32:15"},
        {8, "N_LOOP_FOR", "33:7", "35:15"},
        {9, "N_BLOCK", "36:7", "39:16"},
        {10, "N_BLOCK", "40:7", "44:10"},
        {11, "N_GOTO", "45:7", "45:16"},
        {12, "N_RETURN", "46:7", "46:13"},
        {13, "N_UNRESOLVED_CALL", "47:7", "47:17"},
        {14, "N_UNRESOLVED_CALL", "48:7", "48:12"},
        {15, "N_DELAY", "49:7", "49:16"},
        {16, "N_ABORT", "50:7", "50:14"},
        {17, "N_ABORT", "50:15", "50:18"},
        {18, "N_RAISE", "51:7", "51:14"},
        {19, "N_RAISE", "52:7", "52:12"},
        {20, "N_CODE_STAMNT", "53:7", "53:18"},
    };
    for (const FormCase& c : cases) {
        NODE* n = nth(list, c.index);
        // Stops here when the list is too short, before the node is used.
        ASSERT_NE(n, nullptr) << c.index;
        EXPECT_EQ(kind(n), c.kind) << c.index;
        EXPECT_EQ(at(n->begin), c.begin) << c.kind << " #" << c.index;
        EXPECT_EQ(at(n->end), c.end) << c.kind << " #" << c.index;
    }
    // Every statement of the list hangs under the block.
    for (NODE* n = list; n != nullptr; n = n->next)
        EXPECT_EQ(n->parent, block) << kind(n);
}

TEST_F(Stmt, StatementFields)
{
    NODE* list = probe_file("forms.adb")->V.v_block.statements;
    NODE* label = nth(list, 1);
    EXPECT_EQ(text(label), "HERE");
    EXPECT_NE(label->in_scope, 0) << "the label is declared";

    NODE* assign = nth(list, 3);
    ASSERT_NE(assign->V.v_assign.variable, nullptr);
    EXPECT_EQ(kind(assign->V.v_assign.expression), "N_PLUS");
    // The expression must point back to the statement that holds it, not to the block.
    EXPECT_EQ(assign->V.v_assign.expression->parent, assign);

    NODE* go = nth(list, 11);
    EXPECT_EQ(text(go->V.v_goto.destination), "HERE");

    NODE* ret = nth(list, 12);
    EXPECT_EQ(ret->V.v_return.expression, nullptr);

    NODE* put = nth(list, 13);
    EXPECT_EQ(text(put), "PUT");
    EXPECT_EQ(put->V.v_unresolved_call.token, TK_IDENTIFIER);
    // The suite holds whatever follows the first name of the call. Here that is the argument list,
    // still an aggregate because the call is unresolved; for a call without arguments it is null.
    EXPECT_EQ(kind(put->V.v_unresolved_call.suite), "N_AGGREGATE");
    NODE* reset = nth(list, 14);
    EXPECT_EQ(reset->V.v_unresolved_call.suite, nullptr);

    NODE* delay = nth(list, 15);
    EXPECT_EQ(kind(delay->V.v_delay.expression), "N_FLOAT_VALUE");
    // Tells the relative form from "delay until", which sets this field to 1.
    EXPECT_EQ(delay->V.v_delay.until, 0);

    NODE* abort1 = nth(list, 16);
    NODE* abort2 = nth(list, 17);
    // Since one statement became two nodes, this flag marks the one that opens it. Code that
    // handles a whole abort statement can use it to find where the statement starts.
    EXPECT_EQ(abort1->V.v_abort.first_task, 1);
    EXPECT_EQ(abort2->V.v_abort.first_task, 0);
    EXPECT_EQ(text(abort2->V.v_abort.task_aborted), "T2");

    NODE* raise1 = nth(list, 18);
    NODE* reraise = nth(list, 19);
    EXPECT_NE(raise1->V.v_raise.exception_name, nullptr);
    // A null name is what marks a raise that propagates the current exception again.
    EXPECT_EQ(reraise->V.v_raise.exception_name, nullptr);

    NODE* code = nth(list, 20);
    // A code statement is stored as a qualified expression, so its type and operand are read
    // through v_qualified.
    EXPECT_NE(code->V.v_qualified.type, nullptr);
    EXPECT_EQ(kind(code->V.v_qualified.expression), "N_PARENT");
}

TEST_F(Stmt, IfPartsAndTheirEnds)
{
    NODE* ifs = nth(probe_file("forms.adb")->V.v_block.statements, 4);
    ASSERT_EQ(kind(ifs), "N_IF");
    const t_if& f = ifs->V.v_if;
    EXPECT_EQ(kind(f.condition), "N_GT");
    EXPECT_EQ(kinds(f.then_statements), "N_NULL_STATEMENT");
    // The elsif parts form their own chain through next, apart from the THEN and ELSE lists of the
    // N_IF.
    EXPECT_EQ(kinds(f.first_elsif), "N_ELSIF N_ELSIF");
    EXPECT_EQ(kinds(f.else_statements), "N_ASSIGN");
    EXPECT_EQ(at(f.then_kw), "12:16");
    EXPECT_EQ(at(f.else_kw), "19:7");
    EXPECT_EQ(at(f.end_kw), "21:7");
    NODE* e1 = f.first_elsif;
    NODE* e2 = e1->next;
    EXPECT_EQ(kind(e1->V.v_elsif.condition), "N_LT");
    EXPECT_EQ(kinds(e1->V.v_elsif.then_statements), "N_ASSIGN N_ASSIGN");
    EXPECT_EQ(at(e1->V.v_elsif.then_kw), "14:19");
    EXPECT_EQ(at(e1->begin), "14:7");
    // An elsif part ends with its last statement.
    EXPECT_EQ(at(e1->end), "16:16");
    EXPECT_EQ(at(e2->end), "18:14");
    EXPECT_EQ(e1->parent, ifs);
    // Statements belong to the part that holds them: those of an elsif point to the N_ELSIF, those
    // of ELSE to the N_IF.
    EXPECT_EQ(e1->V.v_elsif.then_statements->parent, e1);
    EXPECT_EQ(f.else_statements->parent, ifs);

    NODE* plain = probe_statements("", "if True then null; end if;");
    ASSERT_EQ(kind(plain), "N_IF");
    // A missing ELSE shows as a null position and a null list.
    EXPECT_TRUE(pos_is_null(plain->V.v_if.else_kw));
    EXPECT_EQ(plain->V.v_if.else_statements, nullptr);
    EXPECT_EQ(plain->V.v_if.first_elsif, nullptr);
}

TEST_F(Stmt, CaseAlternatives)
{
    NODE* cs = nth(probe_file("forms.adb")->V.v_block.statements, 5);
    ASSERT_EQ(kind(cs), "N_CASE");
    EXPECT_NE(cs->V.v_case.expression, nullptr);
    NODE* whens = cs->V.v_case.when_statements;
    EXPECT_EQ(kinds(whens), "N_WHEN N_WHEN N_WHEN");
    // One row per alternative, in source order. The last ends at 25:29, short of the end of the
    // case statement itself at 26:15.
    const struct {
        int others;
        const char* statements;
        const char* end;
    } expect[] = {
        {0, "N_NULL_STATEMENT", "23:24"},
        {0, "N_ASSIGN N_ASSIGN", "24:38"},
        {1, "N_NULL_STATEMENT", "25:29"},
    };
    NODE* w = whens;
    for (const auto& e : expect) {
        ASSERT_NE(w, nullptr);
        // OTHERS is recorded as a flag on the alternative.
        EXPECT_EQ(w->V.v_when.when_others, e.others) << at(w->begin);
        EXPECT_EQ(kinds(w->V.v_when.statements), e.statements) << at(w->begin);
        EXPECT_EQ(at(w->end), e.end) << "a case alternative ends with its last statement";
        EXPECT_EQ(w->parent, cs);
        w = w->next;
    }
}

TEST_F(Stmt, NestedLoopsAndExits)
{
    NODE* block = probe_file("loops.adb");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(count_code(STXERROR), 0) << syntax_errors();
    NODE* outer = block->V.v_block.statements;
    ASSERT_EQ(kind(outer), "N_LOOP");
    EXPECT_EQ(text(outer), "OUTER");
    EXPECT_EQ(at(outer->begin), "6:7");
    EXPECT_EQ(at(outer->V.v_loop.loop_kw), "7:7");
    EXPECT_NE(outer->in_scope, 0) << "a labelled loop is declared under its label";
    EXPECT_EQ(kinds(outer->V.v_loop.loop_statements), "N_LOOP_FOR N_EXIT N_LOOP_WHILE");

    NODE* inner = outer->V.v_loop.loop_statements;
    EXPECT_EQ(text(inner), "INNER");
    EXPECT_EQ(inner->V.v_loop.reverse, 1);
    // Loops are linked outwards, so the enclosing loop can be reached from the inner one.
    EXPECT_EQ(inner->V.v_loop.outer_loop, outer);
    // This field serves both loop forms: the parameter object of a FOR loop, and the condition of
    // a WHILE loop, as checked further down.
    NODE* param = inner->V.v_loop.ident_or_expr;
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(kind(param), "N_OBJECT");
    EXPECT_EQ(text(param), "I");
    EXPECT_NE(inner->V.v_loop.subtype_ref, nullptr);

    NODE* exits = inner->V.v_loop.loop_statements;
    EXPECT_EQ(kinds(exits), "N_EXIT N_EXIT N_EXIT");
    // boucle_avortee links an exit to the loop it leaves. The three exits here sit in the same
    // body; the second names OUTER and so skips the innermost loop.
    EXPECT_EQ(exits->V.v_exit.boucle_avortee, inner) << "an exit leaves the innermost loop";
    EXPECT_EQ(exits->V.v_exit.loop_name, nullptr);
    NODE* named = exits->next;
    EXPECT_EQ(named->V.v_exit.boucle_avortee, outer) << "a named exit leaves the loop named";
    EXPECT_EQ(text(named), "OUTER");
    NODE* cond = named->next;
    EXPECT_EQ(cond->V.v_exit.boucle_avortee, inner);
    EXPECT_EQ(kind(cond->V.v_exit.condition), "N_EQ");

    NODE* after = inner->next;
    // The inner loop is no longer open at this point, so a plain exit belongs to OUTER again.
    EXPECT_EQ(after->V.v_exit.boucle_avortee, outer) << "once the inner loop ends";
    NODE* wh = after->next;
    EXPECT_EQ(kind(wh->V.v_loop.ident_or_expr), "N_LEXICAL");
    EXPECT_EQ(wh->V.v_loop.loop_statements->V.v_exit.boucle_avortee, wh);
    EXPECT_NE(wh->V.v_loop.loop_statements->V.v_exit.condition, nullptr);

    // Outside any loop.
    NODE* outside = outer->next;
    ASSERT_EQ(kind(outside), "N_EXIT");
    EXPECT_EQ(outside->V.v_exit.boucle_avortee, nullptr);
    // Every loop opened during the parse must have been closed, leaving no current loop behind.
    EXPECT_EQ(top_loop(), nullptr);
}

TEST_F(Stmt, LoopScopes)
{
    // Three loops that differ in what they declare: nothing, a parameter, and a label. Only the
    // last two get a scope of their own.
    NODE* block = probe("", "while True loop null; end loop;\n"
                            "for J in 1 .. 2 loop null; end loop;\n"
                            "L : while True loop null; end loop L;");
    ASSERT_NE(block, nullptr);
    NODE* wh = block->V.v_block.statements;
    NODE* fr = wh->next;
    NODE* named = fr->next;
    EXPECT_EQ(wh->V.v_loop.loop_scope, block->V.v_block.block_scope)
        << "an unlabelled while loop opens no scope";
    EXPECT_EQ(wh->name, nullptr);
    EXPECT_NE(fr->V.v_loop.loop_scope, block->V.v_block.block_scope);
    // The scope of the FOR loop is owned by the loop node, which keeps J out of the block's own
    // scope.
    EXPECT_EQ(fr->V.v_loop.loop_scope->owner, fr);
    // The label makes the difference: the same WHILE form as the first loop, but with a scope that
    // it owns.
    EXPECT_EQ(named->V.v_loop.loop_scope->owner, named);
    EXPECT_EQ(text(named), "L");
    // The loop body begins right after LOOP.
    EXPECT_EQ(at(named->V.v_loop.end_kw), at(named->V.v_loop.loop_statements->begin));
}

TEST_F(Stmt, Blocks)
{
    NODE* list = probe_file("forms.adb")->V.v_block.statements;
    NODE* plain = nth(list, 9);
    NODE* decl = nth(list, 10);
    EXPECT_EQ(text(plain), "INNER");
    EXPECT_EQ(plain->V.v_block.declaration, nullptr);
    DSC_UNIT* d = plain->V.v_block.dsc_unit;
    ASSERT_NE(d, nullptr);
    // A block without a declarative part has no position here, while for the second block it is
    // 40:7, where that block begins.
    EXPECT_TRUE(pos_is_null(d->is_kw));
    EXPECT_EQ(at(d->begin_kw), "37:7");
    EXPECT_EQ(at(d->end_kw), "39:7");
    // The position of the label, which is also where the block node begins.
    EXPECT_EQ(at(d->begin_name), "36:7");
    EXPECT_EQ(kinds(plain->V.v_block.statements), "N_NULL_STATEMENT");

    EXPECT_EQ(decl->name, nullptr);
    DSC_UNIT* dd = decl->V.v_block.dsc_unit;
    EXPECT_EQ(at(dd->is_kw), "40:7");
    EXPECT_EQ(at(dd->begin_kw), "42:7");
    EXPECT_TRUE(pos_is_null(dd->begin_name));
    EXPECT_NE(decl->V.v_block.declaration, nullptr);
    EXPECT_EQ(kinds(decl->V.v_block.statements), "N_ASSIGN");
    EXPECT_NE(decl->V.v_block.block_scope, nullptr);
    // This global must be back at 0 once the parse is over.
    EXPECT_EQ(interne_strict, 0);
}

TEST_F(Stmt, CallStatementsStayInTheTreeAndAreResolvedOnce)
{
    NODE* list = probe_statements("", "Alpha;\nBeta (1);\nGamma.Omega (2, 3);\nnull;");
    EXPECT_EQ(kinds(list), "N_UNRESOLVED_CALL N_UNRESOLVED_CALL N_UNRESOLVED_CALL N_NULL_STATEMENT");
    const char* names[] = {"ALPHA", "BETA", "GAMMA"};
    // The suite of "Gamma.Omega (2, 3)" is a chain: the selected name comes first, then the
    // arguments. Only GAMMA is the name of the node itself.
    const char* suites[] = {"", "N_AGGREGATE", "N_LEXICAL N_AGGREGATE"};
    int line = 7;
    for (int i = 0; i < 3; ++i, ++line) {
        NODE* c = nth(list, i);
        EXPECT_EQ(text(c), names[i]);
        EXPECT_EQ(kinds(c->V.v_unresolved_call.suite), suites[i]);
        EXPECT_EQ(pos_line(c->end), line);
        // One resolution per call statement.
        int resolutions = 0;
        // An attempt to resolve a call leaves a trace: a NOTHANDLED report naming the unresolved
        // call, or a NOTFOUND. Reports are matched on the line and column where the statement
        // begins, so those about its arguments are not counted.
        for (const Report& r : reports())
            if (r.line == line && pos_col(c->begin) == r.column &&
                ((r.code == NOTHANDLED && r.arg == "N_UNRESOLVED_CALL") || r.code == NOTFOUND))
                resolutions++;
        // A count of 0 would mean that the call was never resolved, and 2 that it was resolved
        // twice.
        EXPECT_EQ(resolutions, 1) << names[i];
    }
}

TEST_F(Stmt, ResolutionGivingNothingKeepsTheStatement)
{
    // The resolver may answer NULL for a call statement with no
    // interpretation left: the statement stays as written.
    NODE* tok = alloc_node(symbol("P"), TK_IDENTIFIER, nullptr, 3, 4, 10, 1);
    NODE* semi = alloc_node(symbol(";"), ';', nullptr, 3, 5, 11, 1);
    // The token node itself becomes the statement: the result is the same pointer with a new
    // nature, and its end moves from the name at column 4 to the semicolon at column 5.
    NODE* r = act_procedure_call(tok, semi);
    ASSERT_EQ(r, tok);
    EXPECT_EQ(kind(r), "N_UNRESOLVED_CALL");
    EXPECT_EQ(at(r->end), "3:5");
    // With no interpretation found, the argument comes back unchanged; a null argument gives null.
    EXPECT_EQ(act_resolved_statement(r), r);
    EXPECT_EQ(act_resolved_statement(nullptr), nullptr);
}

TEST_F(Stmt, EmptyStatementListsDoNotCrash)
{
    auto tok = [](const char* t, int token, int col) {
        return alloc_node(symbol(t), token, nullptr, 5, col, col, (int)strlen(t));
    };
    NODE* elsif = act_elsif(nullptr, tok("ELSIF", TK_ELSIF, 1), nullptr, tok("THEN", TK_THEN, 9),
                            nullptr);
    ASSERT_EQ(kind(elsif), "N_ELSIF");
    EXPECT_EQ(at(elsif->end), "5:12") << "an empty part ends with THEN";
    // With no statement to end on, the alternative ends with its arrow, two characters from column
    // 13, hence 5:14.
    NODE* when = act_case_alternative(tok("WHEN", TK_WHEN, 1), tok("OTHERS", TK_OTHERS, 6),
                                      tok("=>", TK_ARROW, 13), nullptr);
    ASSERT_EQ(kind(when), "N_WHEN");
    EXPECT_EQ(when->V.v_when.when_others, 1);
    EXPECT_EQ(at(when->end), "5:14");
}

TEST_F(Stmt, ReturnInsideAcceptInsideTaskInsideSubprogram)
{
    syntax_test::parse_file(std::string(VORMELINK_FIXTURES) + "/stmts/tasking.adb");
    EXPECT_EQ(count_code(STXERROR), 0) << syntax_errors();
    NODE* get = find_node(N_ENTRY_ACCEPT, "GET");
    NODE* quick = find_node(N_ENTRY_ACCEPT, "QUICK");
    ASSERT_NE(get, nullptr);
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(at(get->begin), "9:7");
    EXPECT_EQ(at(get->end), "12:14");
    // The line is stored above the low 12 bits of line_col, so the shift leaves the line number
    // alone.
    EXPECT_EQ(get->V.v_entry_accept.dsc_unit->begin_kw.line_col >> 12, 9u);
    NODE* stmts = get->V.v_entry_accept.statements;
    EXPECT_EQ(kinds(stmts), "N_ASSIGN N_RETURN");
    NODE* inside = stmts->next;
    EXPECT_EQ(inside->V.v_return.entity, get) << "a return inside an accept leaves the accept";
    // The returns after the accept do not refer to it.
    int later = 0;
    // Walks the allocated nodes from the newest back, which finds returns at any depth. The file
    // test leaves out nodes that belong to other sources.
    for (NODE* n = last_alloc; n != nullptr; n = n->alloc_prev)
        if (n->nature == N_RETURN && n != inside && n->fichier == get->fichier) {
            later++;
            EXPECT_NE(n->V.v_return.entity, get) << at(n->begin);
            EXPECT_NE(n->V.v_return.entity, quick) << at(n->begin);
            if (pos_line(n->begin) == 16) {
                // The subprogram's own return, once the accept has ended.
                EXPECT_EQ(kind(n->V.v_return.entity), "N_SPGM_BODY");
                EXPECT_EQ(text(n->V.v_return.entity), "SERVER");
            }
        }
    // Guards the loop above: without this count, a walk that found no return at all would pass.
    EXPECT_EQ(later, 2);
    // No construct that a return could leave may remain open after the parse.
    EXPECT_EQ(top_return(), nullptr);
}

TEST_F(Stmt, SyntaxErrorInAStatementList)
{
    NODE* block = probe_file("errors.adb");
    ASSERT_NE(block, nullptr);
    // Recovery must yield a single report; follow-up errors from the same spot would raise the
    // count.
    EXPECT_EQ(count_code(STXERROR), 1) << syntax_errors();
    NODE* list = block->V.v_block.statements;
    // The statements around the faulty one are kept, in order, with the
    // token at which the error was found in its place.
    EXPECT_EQ(kinds(list), "N_ASSIGN N_LEXICAL N_ASSIGN");
    EXPECT_EQ(pos_line(list->begin), 7);
    EXPECT_EQ(pos_line(nth(list, 2)->begin), 9);
    EXPECT_EQ(nth(list, 1)->next, nth(list, 2));
}

}  // namespace

namespace {

TEST_F(Stmt, SelectStatements)
{
    NODE* block = probe_file("selects.adb");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(count_code(STXERROR), 0) << syntax_errors();
    NODE* list = block->V.v_block.statements;
    // Four forms of select, each with its own nature. The checks below take them in this order.
    EXPECT_EQ(kinds(list), "N_SELECT N_TIMED_SELECT N_COND_SELECT N_ASYNC_SELECT");

    NODE* sel = list;
    const t_select& s = sel->V.v_select;
    // Without a guard, the condition is null and so are the positions of WHEN and of the arrow.
    EXPECT_EQ(s.guard_condition, nullptr) << "an unguarded first alternative";
    EXPECT_TRUE(pos_is_null(s.when_kw));
    EXPECT_TRUE(pos_is_null(s.rs_kw));
    // An alternative is one chain: the accept, then the statements that follow it.
    EXPECT_EQ(kinds(s.alternative), "N_ENTRY_ACCEPT N_NULL_STATEMENT");
    EXPECT_EQ(s.alternative->parent, sel);
    // The first alternative lies in the select node itself and the rest hang from or_select, so a
    // select with four alternatives has three N_OR_SELECT nodes.
    EXPECT_EQ(kinds(s.or_select), "N_OR_SELECT N_OR_SELECT N_OR_SELECT");
    NODE* guarded = s.or_select;
    EXPECT_NE(guarded->V.v_or_select.guard_condition, nullptr);
    EXPECT_EQ(at(guarded->V.v_or_select.or_kw), "9:7");
    EXPECT_EQ(at(guarded->V.v_or_select.when_kw), "10:10");
    EXPECT_EQ(at(guarded->V.v_or_select.rs_kw), "10:21");
    EXPECT_EQ(kinds(guarded->V.v_or_select.alternative), "N_ENTRY_ACCEPT");
    NODE* delayed = guarded->next;
    EXPECT_EQ(delayed->V.v_or_select.guard_condition, nullptr);
    EXPECT_TRUE(pos_is_null(delayed->V.v_or_select.when_kw));
    EXPECT_EQ(kinds(delayed->V.v_or_select.alternative), "N_DELAY");
    EXPECT_EQ(kinds(delayed->next->V.v_or_select.alternative), "N_TERMINATE");
    EXPECT_EQ(kinds(s.else_statements), "N_NULL_STATEMENT");
    EXPECT_EQ(at(s.else_kw), "18:7");
    EXPECT_EQ(at(s.end_kw), "20:7");
    EXPECT_EQ(at(sel->end), "20:17");

    // The timed form has a structure of its own. Its or_select is directly the chain of
    // statements, with the delay first, and not a list of N_OR_SELECT nodes.
    const t_timed_select& t = nth(list, 1)->V.v_timed_select;
    EXPECT_EQ(kinds(t.alternative), "N_UNRESOLVED_CALL N_NULL_STATEMENT");
    EXPECT_EQ(kinds(t.or_select), "N_DELAY N_NULL_STATEMENT");
    EXPECT_EQ(at(t.or_kw), "24:7");

    // The conditional form is read through the same structure as the plain select; it has an ELSE
    // part and no OR parts.
    const t_select& c = nth(list, 2)->V.v_select;
    EXPECT_EQ(kinds(c.alternative), "N_UNRESOLVED_CALL");
    EXPECT_EQ(c.or_select, nullptr);
    EXPECT_EQ(kinds(c.else_statements), "N_NULL_STATEMENT");
    EXPECT_EQ(at(c.else_kw), "30:7");

    const t_async_select& a = nth(list, 3)->V.v_async_select;
    EXPECT_EQ(kinds(a.alternative), "N_DELAY");
    EXPECT_EQ(kinds(a.then_abort_statements), "N_UNRESOLVED_CALL");
    EXPECT_EQ(at(a.then_kw), "35:7");
    EXPECT_EQ(at(a.abort_kw), "35:12");
}

}  // namespace

namespace {

TEST_F(Stmt, TaskingStatementVariants)
{
    NODE* list = probe_statements("", "delay until T;\nrequeue E;\nrequeue F with abort;\nabort W;");
    EXPECT_EQ(kinds(list), "N_DELAY N_REQUEUE N_REQUEUE N_ABORT");
    EXPECT_EQ(list->V.v_delay.until, 1);
    EXPECT_NE(list->V.v_delay.expression, nullptr);
    NODE* r1 = list->next;
    NODE* r2 = r1->next;
    EXPECT_EQ(r1->V.v_requeue.with_abort, 0);
    // The two requeues differ only in this flag. The end at 9:21 shows that WITH ABORT is part of
    // the statement: the third line of the text has 21 characters.
    EXPECT_EQ(r2->V.v_requeue.with_abort, 1);
    EXPECT_EQ(text(r2->V.v_requeue.entry_name_reference), "F");
    EXPECT_EQ(at(r2->end), "9:21");
    // An abort of a single task is also marked as the first.
    EXPECT_EQ(nth(list, 3)->V.v_abort.first_task, 1);
    EXPECT_EQ(count_code(STXERROR), 0) << syntax_errors();
}

TEST_F(Stmt, ReturnWithAnExpressionAndLabelledStatements)
{
    // Two labels on one statement give two entries ahead of it. Each label takes five columns and
    // a blank, so the return begins at column 13, and its semicolon is at column 25.
    NODE* list = probe_statements("", "<<A>> <<B>> return X + 1;");
    EXPECT_EQ(kinds(list), "N_LABEL N_LABEL N_RETURN");
    NODE* ret = nth(list, 2);
    ASSERT_NE(ret->V.v_return.expression, nullptr);
    EXPECT_EQ(kind(ret->V.v_return.expression), "N_PLUS");
    EXPECT_EQ(ret->V.v_return.expression->parent, ret);
    EXPECT_EQ(at(ret->begin), "7:13");
    EXPECT_EQ(at(ret->end), "7:25");
}

}  // namespace

namespace {

TEST_F(Stmt, AttributeCallStatementKeepsItsArgumentsOutOfTheList)
{
    // The name, its arguments and the semicolon fill 15 columns, so the attribute node ends at
    // 7:15 and the null statement is its direct successor.
    NODE* list = probe_statements("", "T'Write (S, X);\nnull;");
    // The argument parenthesis must not run on into the statement list.
    EXPECT_EQ(kinds(list), "N_ATTRIBUTE N_NULL_STATEMENT");
    EXPECT_EQ(at(list->end), "7:15");
}

}  // namespace
