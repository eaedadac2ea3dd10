// Statements: token nodes retyped in place, statement lists in source
// order, loop and block scopes, the loop, return and raise stacks.
#include "act_stmt.h"

#include <cstring>

#include "actutil.h"
#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "pilesyn.h"
#include "predef.h"
#include "raise.h"
#include "resolexp.h"
#include "resolv_stmt.h"
#include "scope.h"
#include "semutil.h"
#include "units.h"

// Shared with the bodies of subprograms, tasks and entries; the first
// module that defines it strongly owns it.
int interne_strict = 0;

namespace {

// The call statement that rule 594 has just resolved: the simple-statement
// rule that follows does not resolve it a second time.
NODE* last_call = nullptr;

// End of a list of statements: the end of its last node; `fallback`
// when the list is empty.
POSITION list_end(NODE* list, POSITION fallback)
{
    // Relies on last_of giving null for an empty list. An ELSIF with no statements then ends where
    // its THEN ends.
    NODE* last = last_of(list);
    return last != nullptr ? last->end : fallback;
}

// A resolution that finds no interpretation answers NULL (and reports
// it); the expression then stays as written so the tree keeps it.
NODE* kept(NODE* resolved, NODE* written)
{
    return resolved != nullptr ? resolved : written;
}

// Interpretations are collected against any boolean type, and get_best then picks among them with
// chosen_type. The two callers differ in that second type alone.
NODE* any_boolean_condition(NODE* expression, NODE* chosen_type)
{
    return kept(get_best(chosen_type, resolve_expr(expression, get_any_boolean())), expression);
}

// The name repeated after END is dropped here without being compared with the opening one.
void release_designator(NODE* designator)
{
    release(designator);
}

bool is_others_choice(NODE* choices)
{
    // The choice may arrive already built as N_OTHERS or still as the raw OTHERS token, so both
    // forms are accepted. Just the head of the list is looked at.
    return choices != nullptr &&
           (choices->nature == N_OTHERS ||
            (choices->nature == N_LEXICAL && choices->V.v_lexical.token == TK_OTHERS));
}

void declare_parameters(NODE* profile)
{
    // Nodes of another kind in the profile chain are stepped over. The parameters go into the
    // scope on top, so the caller must have opened the right one beforehand.
    for (NODE* p = profile; p != nullptr; p = p->next)
        if (p->nature == N_PARAM_SPEC)
            add_in_scope(p, INSERT_UNIQUE);
}

// A block node on a BEGIN or DECLARE token.
NODE* make_block(NODE* identifier, NODE* keyword)
{
    // The same node serves as keyword and block. With a label its begin moves back to the label,
    // so callers save the keyword's position before calling.
    retype(keyword, N_BLOCK);
    DSC_UNIT* d = mk_dsc_unit(keyword, identifier != nullptr ? &identifier->begin : nullptr,
                              identifier != nullptr ? &identifier->end : nullptr);
    keyword->V.v_block.dsc_unit = d;
    if (identifier != nullptr) {
        keyword->name = identifier->name;
        keyword->begin = identifier->begin;
        // The callers open the block's own scope after this, so the block name lands in the
        // enclosing scope.
        add_in_scope(keyword, INSERT_UNIQUE);
    } else {
        keyword->name = nullptr;
    }
    return keyword;
}

}  // namespace

NODE* act_statement_list(NODE* list, NODE* statement)
{
    return append_yytype(list, statement);
}

// The label is not a parent of its statement: both become neighbours in one list, label first.
NODE* act_labelled(NODE* label, NODE* statement)
{
    return append_yytype(label, statement);
}

// Resolves a simple statement unless act_procedure_call has just done so. When resolution answers
// null the statement is returned as written, so it is not lost from the list.
NODE* act_resolved_statement(NODE* statement)
{
    if (statement == nullptr)
        return nullptr;
    if (statement == last_call) {
        last_call = nullptr;
        return statement;
    }
    // Cleared here as well, so that a stale pointer cannot match some later statement and make it
    // skip its resolution.
    last_call = nullptr;
    NODE* r = resolve(statement, nullptr);
    return r != nullptr ? r : statement;
}

NODE* act_error_statement(NODE* error_value, NODE* semicolon)
{
    // Both arguments can be the same node. Releasing it then would free the value about to be
    // returned.
    if (semicolon != error_value)
        release(semicolon);
    // Cuts whatever still hangs behind the error value, so that it does not get appended to the
    // statement list with it.
    if (error_value != nullptr)
        error_value->next = nullptr;
    return error_value;
}

// The identifier becomes the label node and is widened to cover both brackets: for <<L>> it begins
// at << and ends at >>. The positions must be copied before the bracket tokens are released.
NODE* act_label(NODE* open, NODE* identifier, NODE* close)
{
    retype(identifier, N_LABEL);
    identifier->begin = open->begin;
    identifier->end = close->end;
    add_in_scope(identifier, INSERT_UNIQUE);
    release(open);
    release(close);
    return identifier;
}

NODE* act_null_statement(NODE* null_kw, NODE* semicolon)
{
    retype(null_kw, N_NULL_STATEMENT);
    null_kw->end = semicolon->end;
    release(semicolon);
    return null_kw;
}

// The assignment token sits between its operands, so its node takes its begin from the target and
// its end from the semicolon.
NODE* act_assignment(NODE* target, NODE* assign, NODE* expression, NODE* semicolon)
{
    // Saved before the lookup, which may answer with a node other than target.
    POSITION b = target->begin;
    retype(assign, N_ASSIGN);
    NODE* v = search_left_assign(target);
    NODE* e = search_expr(expression, 1);
    assign->V.v_assign.variable = v;
    assign->V.v_assign.expression = e;
    set_parent(assign, v);
    set_parent(assign, e);
    assign->begin = b;
    assign->end = semicolon->end;
    release(semicolon);
    return assign;
}

// Any boolean type will do for the condition, including one derived from BOOLEAN.
NODE* act_condition(NODE* expression)
{
    return any_boolean_condition(expression, get_any_boolean());
}

// Differs from act_condition in the final choice: the type from get_boolean_type is asked for, not
// any boolean type.
NODE* act_barrier_condition(NODE* expression)
{
    return any_boolean_condition(expression, get_boolean_type());
}

// The IF token becomes the statement node. Keyword positions are copied into it before their
// tokens are released.
NODE* act_if(NODE* if_kw, NODE* condition, NODE* then_kw, NODE* statements, NODE* elsifs,
             NODE* else_part, NODE* end_kw, NODE* if2, NODE* semicolon)
{
    retype(if_kw, N_IF);
    t_if& f = if_kw->V.v_if;
    f.condition = condition;
    f.then_statements = statements;
    f.first_elsif = elsifs;
    f.then_kw = then_kw->begin;
    f.end_kw = end_kw->begin;
    // else_part is the ELSE token with its statements chained behind it, as act_else built it. The
    // chain is detached before the release, so that the token goes alone and the statements live
    // on under the IF.
    if (else_part != nullptr) {
        f.else_statements = else_part->next;
        f.else_kw = else_part->begin;
        else_part->next = nullptr;
        release(else_part);
    } else {
        f.else_statements = nullptr;
        f.else_kw = NULLPOS;
    }
    set_parent(if_kw, condition);
    set_parent(if_kw, statements);
    set_parent(if_kw, elsifs);
    set_parent(if_kw, f.else_statements);
    if_kw->end = semicolon->end;
    release(then_kw);
    release(end_kw);
    release(if2);
    release(semicolon);
    return if_kw;
}

NODE* act_elsif(NODE* list, NODE* elsif_kw, NODE* condition, NODE* then_kw, NODE* statements)
{
    retype(elsif_kw, N_ELSIF);
    elsif_kw->V.v_elsif.condition = condition;
    elsif_kw->V.v_elsif.then_statements = statements;
    elsif_kw->V.v_elsif.then_kw = then_kw->begin;
    // With an empty statement list the node ends at THEN instead of at its last statement.
    elsif_kw->end = list_end(statements, then_kw->end);
    set_parent(elsif_kw, condition);
    set_parent(elsif_kw, statements);
    release(then_kw);
    return append_yytype(list, elsif_kw);
}

// The ELSE token serves as a carrier: its position and the statements travel together to act_if or
// act_selective_accept, which unpack them. Even an empty ELSE part thus differs from none, since
// the token is non-null.
NODE* act_else(NODE* else_kw, NODE* statements)
{
    else_kw->next = statements;
    return else_kw;
}

// Must run before act_case, which fills in v_case without retyping the node. The selector is
// resolved on its own, with any discrete type accepted.
NODE* act_case_selector(NODE* case_kw, NODE* expression)
{
    retype(case_kw, N_CASE);
    NODE* e = kept(get_best(get_any_discrete_type(),
                            resolve_expr(expression, get_any_discrete_type())),
                   expression);
    case_kw->V.v_case.expression = e;
    set_parent(case_kw, e);
    return case_kw;
}

NODE* act_case(NODE* case_kw, NODE* is_kw, NODE* pragmas, NODE* alternatives, NODE* end_kw,
               NODE* case2, NODE* semicolon)
{
    NODE* list = append_yytype(pragmas, alternatives);
    case_kw->V.v_case.when_statements = list;
    set_parent(case_kw, list);
    case_kw->end = semicolon->end;
    release(is_kw);
    release(end_kw);
    release(case2);
    release(semicolon);
    return case_kw;
}

NODE* act_case_alternative_list(NODE* list, NODE* alternative)
{
    return append_yytype(list, alternative);
}

NODE* act_case_alternative(NODE* when_kw, NODE* choices, NODE* arrow, NODE* statements)
{
    retype(when_kw, N_WHEN);
    when_kw->V.v_when.choice_list = choices;
    when_kw->V.v_when.statements = statements;
    // Set to 1 for "when others =>", whose choice is the sole OTHERS, and to 0 for a choice such
    // as "when 1 | 2 =>".
    when_kw->V.v_when.when_others = is_others_choice(choices) ? 1 : 0;
    when_kw->end = list_end(statements, arrow->end);
    set_parent(when_kw, choices);
    set_parent(when_kw, statements);
    release(arrow);
    return when_kw;
}

NODE* act_statement_identifier(NODE* identifier, NODE* colon)
{
    release(colon);
    return identifier;
}

// ident_or_expr holds the condition for a WHILE loop but the parameter for a FOR loop, so the
// node's nature must be checked before reading it.
NODE* act_while_scheme(NODE* while_kw, NODE* condition)
{
    retype(while_kw, N_LOOP_WHILE);
    while_kw->V.v_loop.ident_or_expr = condition;
    set_parent(while_kw, condition);
    return while_kw;
}

// Builds the FOR loop and its parameter, but does not declare the parameter. That waits for
// act_loop_start, which opens the scope it belongs in.
NODE* act_for_scheme(NODE* for_kw, NODE* parameter, NODE* in_kw, NODE* reverse_kw, NODE* range)
{
    retype(for_kw, N_LOOP_FOR);
    retype(parameter, N_FOR_IND);
    // The parameter has no type mark of its own, so its type is derived from the range.
    parameter->V.v_object.object_type = filtre_internal_type(get_type(range, 0));
    // The parameter forms a group of one and heads it itself.
    parameter->V.v_object.group_head = parameter;
    for_kw->V.v_loop.ident_or_expr = parameter;
    for_kw->V.v_loop.reverse = reverse_kw != nullptr ? 1 : 0;
    for_kw->V.v_loop.subtype_ref = range;
    set_parent(for_kw, parameter);
    set_parent(for_kw, range);
    release(in_kw);
    // The keyword is optional, so release must accept null here.
    release(reverse_kw);
    return for_kw;
}

// Completes the loop node before its body is parsed, so that statements inside can find it on the
// loop stack. Without a scheme the LOOP token itself becomes the node.
NODE* act_loop_start(NODE* identifier, NODE* scheme, NODE* loop_kw)
{
    NODE* loop;
    if (scheme != nullptr) {
        loop = scheme;
        loop->V.v_loop.loop_kw = loop_kw->begin;
        release(loop_kw);
    } else {
        loop = loop_kw;
        retype(loop, N_LOOP);
        // Recorded before a label moves begin back. For "L: loop" begin ends up at L while loop_kw
        // stays at LOOP.
        loop->V.v_loop.loop_kw = loop->begin;
    }
    NODE* parameter = loop->nature == N_LOOP_FOR ? loop->V.v_loop.ident_or_expr : nullptr;
    if (identifier != nullptr) {
        loop->name = identifier->name;
        loop->begin = identifier->begin;
        // The loop name is entered before the loop's scope is opened, so it belongs to the
        // enclosing scope and the parameter to the inner one.
        add_in_scope(loop, INSERT_UNIQUE);
        creat_scope(loop);
        if (parameter != nullptr) {
            add_in_scope(parameter, INSERT_UNIQUE);
            // The parameter is entered as N_FOR_IND and turns into an ordinary object just after.
            // Swapping the two steps would show add_in_scope another nature.
            parameter->nature = N_OBJECT;
        }
    } else {
        loop->name = nullptr;
        if (parameter != nullptr) {
            creat_scope(loop);
            add_in_scope(parameter, INSERT_UNIQUE);
            parameter->nature = N_OBJECT;
            no_more_add();
        }
    }
    // A plain or WHILE loop without a label opens no scope, so this records the enclosing one.
    loop->V.v_loop.loop_scope = get_top_scope();
    push_loop(loop);
    return loop;
}

NODE* act_loop_end(NODE* identifier, NODE* loop, NODE* statements, NODE* end_kw, NODE* loop2,
                   NODE* designator, NODE* semicolon)
{
    // Must mirror act_loop_start, which opens a scope for a label or a FOR parameter. A different
    // test would close a scope belonging to the surroundings.
    if (identifier != nullptr || loop->nature == N_LOOP_FOR)
        close_scope();
    release_designator(designator);
    release(identifier);
    loop->V.v_loop.loop_statements = statements;
    set_parent(loop, statements);
    // The position kept here is where the body begins.
    loop->V.v_loop.end_kw = statements != nullptr ? statements->begin : NULLPOS;
    loop->end = semicolon->end;
    release(end_kw);
    release(loop2);
    release(semicolon);
    // Popped once the body is complete. Until then an EXIT without a name finds this loop through
    // top_loop.
    pop_loop(loop);
    return loop;
}

// Here BEGIN itself becomes the block, so the raise list is pushed at once. A block with DECLARE
// pushes it later, in act_block_statements_start.
NODE* act_block_start(NODE* identifier, NODE* begin_kw)
{
    POSITION kw = begin_kw->begin;
    NODE* block = make_block(identifier, begin_kw);
    block->V.v_block.dsc_unit->begin_kw = kw;
    creat_scope(block);
    push_raise_lst(1);
    block->V.v_block.block_scope = get_top_scope();
    return block;
}

// Keeps the DECLARE position in is_kw, since BEGIN has yet to come and act_block_end fills
// begin_kw.
NODE* act_declare_block_start(NODE* identifier, NODE* declare_kw)
{
    POSITION kw = declare_kw->begin;
    NODE* block = make_block(identifier, declare_kw);
    block->V.v_block.dsc_unit->is_kw = kw;
    // Raised for the declarative part and the statements. act_block_end lowers it when it is
    // handed a separate BEGIN token.
    interne_strict++;
    creat_scope(block);
    block->V.v_block.block_scope = get_top_scope();
    return block;
}

void act_block_statements_start()
{
    // Waits until BEGIN, so the list covers the statements and not the declarations. act_block_end
    // pops it for both forms of block.
    push_raise_lst(1);
}

NODE* act_block_end(NODE* identifier, NODE* block, NODE* declarations, NODE* begin_kw,
                    NODE* statements, NODE* handlers, NODE* end_kw, NODE* designator,
                    NODE* semicolon)
{
    close_scope();
    DSC_UNIT* d = block->V.v_block.dsc_unit;
    // A separate BEGIN marks the DECLARE form, the one that raised interne_strict. In the other
    // form BEGIN is the block node and its position is already stored.
    if (begin_kw != nullptr) {
        if (interne_strict > 0)
            interne_strict--;
        d->begin_kw = begin_kw->begin;
        release(begin_kw);
    }
    block->V.v_block.declaration = declarations;
    block->V.v_block.statements = statements;
    block->V.v_block.exceptions = handlers;
    set_parent(block, declarations);
    set_parent(block, statements);
    set_parent(block, handlers);
    // Takes off the list pushed at the start of the statements, giving it the handlers. Each path
    // must have pushed exactly once by now.
    pop_raise_lst(handlers);
    d->end_kw = end_kw->begin;
    block->end = semicolon->end;
    release(identifier);
    release(end_kw);
    release_designator(designator);
    release(semicolon);
    return block;
}

NODE* act_exit(NODE* exit_kw, NODE* loop_name, NODE* condition, NODE* semicolon)
{
    // For a dotted name such as P.L this is L, the last node's name. It is read before search_loop
    // works on the chain.
    IDENT* last_name = loop_name != nullptr ? last_of(loop_name)->name : nullptr;
    retype(exit_kw, N_EXIT);
    if (loop_name != nullptr) {
        exit_kw->V.v_exit.boucle_avortee = search_loop(loop_name);
        exit_kw->name = last_name;
    } else {
        // Without a name EXIT leaves the innermost loop, which is the top of the loop stack.
        exit_kw->V.v_exit.boucle_avortee = top_loop();
    }
    exit_kw->V.v_exit.loop_name = loop_name;
    exit_kw->V.v_exit.condition = condition;
    set_parent(exit_kw, condition);
    exit_kw->end = semicolon->end;
    release(semicolon);
    return exit_kw;
}

NODE* act_exit_condition(NODE* when_kw, NODE* condition)
{
    release(when_kw);
    return condition;
}

NODE* act_return(NODE* return_kw, NODE* expression, NODE* semicolon)
{
    retype(return_kw, N_RETURN);
    // The innermost construct that pushed itself for returns. For an accept body that is the
    // accept node, pushed by act_accept_body_start.
    NODE* entity = top_return();
    return_kw->V.v_return.entity = entity;
    if (expression != nullptr) {
        // The entity's type is what the expression must yield. A bare RETURN skips this and has no
        // expression set.
        NODE* t = get_type(entity, 0);
        NODE* e = kept(get_best(t, resolve_expr(expression, t)), expression);
        return_kw->V.v_return.expression = e;
        set_parent(return_kw, e);
    }
    return_kw->end = semicolon->end;
    release(semicolon);
    return return_kw;
}

// The destination is stored as given, with no search here, since the label may come later in the
// text.
NODE* act_goto(NODE* goto_kw, NODE* destination, NODE* semicolon)
{
    retype(goto_kw, N_GOTO);
    goto_kw->V.v_goto.destination = destination;
    set_parent(goto_kw, destination);
    goto_kw->end = semicolon->end;
    release(semicolon);
    return goto_kw;
}

// Resolves the call at once and leaves the result in last_call, so act_resolved_statement passes
// it through. A null result keeps the statement as written.
NODE* act_procedure_call(NODE* call_name, NODE* semicolon)
{
    if (call_name->nature == N_LEXICAL) {
        // Token and rest are read first because the retype gives the node's variant part to
        // another kind. The rest of the name then hangs from suite, and next is freed for the
        // statement list.
        int token = call_name->V.v_lexical.token;
        NODE* rest = call_name->next;
        retype(call_name, N_UNRESOLVED_CALL);
        call_name->V.v_unresolved_call.token = token;
        call_name->V.v_unresolved_call.suite = rest;
        call_name->V.v_unresolved_call.resolv_fail = 0;
        call_name->next = nullptr;
    }
    NODE* r = resolve(call_name, nullptr);
    // No interpretation left: the statement stays in the tree as written.
    if (r == nullptr)
        r = call_name;
    if (r->next != nullptr) {
        // The rest of a name must not run on into the statement list.
        if (r->nature == N_ATTRIBUTE && r->V.v_attrib.args == nullptr &&
            r->next->nature == N_AGGREGATE)
            r->V.v_attrib.args = r->next->V.v_aggregate.assoc_list;
        r->next = nullptr;
    }
    r->end = semicolon->end;
    release(semicolon);
    last_call = r;
    return r;
}

NODE* act_code_statement(NODE* qualified, NODE* semicolon)
{
    // Just the nature changes, without a retype, so the contents of the qualified expression stay
    // in place.
    qualified->nature = N_CODE_STAMNT;
    qualified->end = semicolon->end;
    release(semicolon);
    return qualified;
}

// ---------------------------------------------------------------- tasking

NODE* act_delay(NODE* delay_kw, NODE* until_kw, NODE* expression, NODE* semicolon)
{
    retype(delay_kw, N_DELAY);
    // UNTIL asks for an absolute time, the plain form for a duration. In "delay 1.0" the literal
    // is therefore resolved as the standard Duration type.
    NODE* t = until_kw != nullptr ? get_calendar_time() : get_standard_duration();
    NODE* e = kept(get_best(t, resolve_expr(expression, t)), expression);
    delay_kw->V.v_delay.expression = e;
    delay_kw->V.v_delay.until = until_kw != nullptr ? 1 : 0;
    set_parent(delay_kw, e);
    delay_kw->end = semicolon->end;
    release(until_kw);
    release(semicolon);
    return delay_kw;
}

static void make_abort(NODE* node, NODE* task_name, int first)
{
    // Taken before the search, which may rework the chain. A name of several nodes ends where
    // get_end says, a single node at its own end.
    POSITION e = task_name->next != nullptr ? *get_end(task_name) : task_name->end;
    retype(node, N_ABORT);
    NODE* t = search_object(task_name, 1);
    node->V.v_abort.task_aborted = t;
    node->V.v_abort.first_task = first;
    set_parent(node, t);
    node->end = e;
}

// Gives one N_ABORT node per task. For "abort A, B, C" the ABORT token carries A with first_task
// 1, and the two commas become the nodes of B and C with 0.
NODE* act_abort(NODE* abort_kw, NODE* task_name, NODE* others, NODE* semicolon)
{
    make_abort(abort_kw, task_name, 1);
    release(semicolon);
    abort_kw->next = nullptr;
    return append_yytype(abort_kw, others);
}

NODE* act_abort_name_list(NODE* list, NODE* comma, NODE* task_name)
{
    // The comma has no other use in the tree, so it is turned into the node for the name that
    // follows it.
    make_abort(comma, task_name, 0);
    comma->next = nullptr;
    return append_yytype(list, comma);
}

NODE* act_requeue(NODE* requeue_kw, NODE* entry_name, NODE* with_kw, NODE* abort_kw,
                  NODE* semicolon)
{
    retype(requeue_kw, N_REQUEUE);
    NODE* e = search_object(entry_name, 1);
    requeue_kw->V.v_requeue.entry_name_reference = e;
    requeue_kw->V.v_requeue.with_abort = with_kw != nullptr ? 1 : 0;
    set_parent(requeue_kw, e);
    requeue_kw->end = semicolon->end;
    release(with_kw);
    release(abort_kw);
    release(semicolon);
    return requeue_kw;
}

// Opens the scope that will receive the parameters. It is closed by act_accept_simple or
// act_accept_body, so one of them must follow.
NODE* act_accept_entry_name(NODE* entry_name)
{
    creat_scope(entry_name);
    return entry_name;
}

NODE* act_accept_entry_index(NODE* entry_name, NODE* open, NODE* expression, NODE* close)
{
    NODE* e = kept(resolve_expr(expression, get_any_type()), expression);
    if (e != nullptr) {
        // Cut before appending, so that the entry name carries the index alone. act_accept_heading
        // takes it back from next.
        e->next = nullptr;
        append_yytype(entry_name, e);
    }
    release(open);
    release(close);
    return entry_name;
}

// The entry name, not the ACCEPT token, becomes the statement node, because its scope was opened
// on it. ACCEPT receives the name and serves as the reference given to search_entry.
NODE* act_accept_heading(NODE* accept_kw, NODE* entry_name, NODE* profile)
{
    NODE* index = entry_name->next;
    entry_name->next = nullptr;
    POSITION b = accept_kw->begin;
    accept_kw->name = entry_name->name;
    retype(entry_name, N_ENTRY_ACCEPT);
    t_entry_accept& a = entry_name->V.v_entry_accept;
    // Made while begin is still that of the name. Further down begin moves to the ACCEPT keyword.
    a.dsc_unit = mk_dsc_unit(entry_name, &entry_name->begin, &entry_name->end);
    // Kept: the entry search may answer with the token itself.
    a.entry_decl = search_entry(accept_kw);
    a.entry_index = index;
    a.parametres = profile;
    set_parent(entry_name, index);
    set_parent(entry_name, profile);
    declare_parameters(profile);
    entry_name->begin = b;
    return entry_name;
}

NODE* act_accept_simple(NODE* accept, NODE* semicolon)
{
    // Must be read before close_scope, after which the top scope is the surrounding one.
    accept->V.v_entry_accept.entry_scope = get_top_scope();
    accept->end = semicolon->end;
    close_scope();
    release(semicolon);
    return accept;
}

void act_accept_body_start(NODE* accept)
{
    push_raise_lst(1);
    // RETURN statements inside the body now refer to this accept, until act_accept_body pops it.
    push_return(accept);
    accept->V.v_entry_accept.entry_scope = get_top_scope();
    no_more_add();
}

NODE* act_accept_body(NODE* accept, NODE* do_kw, NODE* statements, NODE* handlers,
                      NODE* end_kw, NODE* designator, NODE* semicolon)
{
    t_entry_accept& a = accept->V.v_entry_accept;
    a.statements = statements;
    a.exceptions = handlers;
    // The two stacks are popped in the reverse order of the pushes in act_accept_body_start.
    pop_return(accept);
    pop_raise_lst(handlers);
    set_parent(accept, statements);
    set_parent(accept, handlers);
    a.dsc_unit->begin_kw = do_kw->begin;
    a.dsc_unit->end_kw = end_kw->begin;
    accept->end = semicolon->end;
    release(do_kw);
    release(end_kw);
    release_designator(designator);
    release(semicolon);
    close_scope();
    return accept;
}

// ---------------------------------------------------------------- selects

NODE* act_select_alternative(NODE* first, NODE* statements)
{
    // Without a leading statement the list stands by itself. Otherwise that statement is cut loose
    // and put at the head, so the alternative is one flat list.
    if (first == nullptr)
        return statements;
    first->next = nullptr;
    return append_yytype(first, statements);
}

NODE* act_terminate(NODE* terminate_kw, NODE* semicolon)
{
    retype(terminate_kw, N_TERMINATE);
    terminate_kw->end = semicolon->end;
    release(semicolon);
    return terminate_kw;
}

NODE* act_guarded_alternative(NODE* when_kw, NODE* condition, NODE* arrow, NODE* alternative)
{
    NODE* node = when_kw;
    // An alternative without a guard has no WHEN token to retype, so a node is allocated, placed
    // at the start of the alternative. If that is empty too, begin and end are both NULLPOS.
    if (node == nullptr) {
        node = alloc_node(nullptr, 0, alternative != nullptr ? alternative->fichier : nullptr, 0, 0,
                          0, 0);
        node->begin = alternative != nullptr ? alternative->begin : NULLPOS;
    }
    retype(node, N_OR_SELECT);
    node->name = nullptr;
    t_or_select& o = node->V.v_or_select;
    o.guard_condition = condition;
    o.alternative = alternative;
    o.or_kw = NULLPOS;
    o.when_kw = when_kw != nullptr ? when_kw->begin : NULLPOS;
    o.rs_kw = arrow != nullptr ? arrow->begin : NULLPOS;
    node->end = list_end(alternative, arrow != nullptr ? arrow->end : node->begin);
    set_parent(node, condition);
    set_parent(node, alternative);
    release(arrow);
    return node;
}

// The position of OR is written into the alternative that follows it. The first alternative keeps
// NULLPOS, having no OR before it.
NODE* act_or_alternative_list(NODE* list, NODE* or_kw, NODE* alternative)
{
    alternative->V.v_or_select.or_kw = or_kw->begin;
    release(or_kw);
    return append_yytype(list, alternative);
}

// The first alternative is merged into the select node itself, while the others stay as
// N_OR_SELECT nodes under or_select. Code that walks the alternatives must therefore start with
// the select.
NODE* act_selective_accept(NODE* select_kw, NODE* first, NODE* others, NODE* else_part,
                           NODE* end_kw, NODE* select2, NODE* semicolon)
{
    retype(select_kw, N_SELECT);
    t_select& s = select_kw->V.v_select;
    const t_or_select& f = first->V.v_or_select;
    s.guard_condition = f.guard_condition;
    s.alternative = f.alternative;
    s.when_kw = f.when_kw;
    s.rs_kw = f.rs_kw;
    // The children now belong to the select. Clearing both links keeps the release of the emptied
    // node from reaching them.
    first->V.v_or_select.guard_condition = nullptr;
    first->V.v_or_select.alternative = nullptr;
    release(first);
    s.or_select = others;
    if (else_part != nullptr) {
        s.else_statements = else_part->next;
        s.else_kw = else_part->begin;
        else_part->next = nullptr;
        release(else_part);
    } else {
        s.else_kw = NULLPOS;
    }
    s.end_kw = end_kw->begin;
    set_parent(select_kw, s.guard_condition);
    set_parent(select_kw, s.alternative);
    set_parent(select_kw, others);
    set_parent(select_kw, s.else_statements);
    select_kw->end = semicolon->end;
    release(end_kw);
    release(select2);
    release(semicolon);
    return select_kw;
}

// The trigger and the abortable part are separate lists, both children of the select.
NODE* act_asynchronous_select(NODE* select_kw, NODE* trigger, NODE* then_kw, NODE* abort_kw,
                              NODE* statements, NODE* end_kw, NODE* select2, NODE* semicolon)
{
    retype(select_kw, N_ASYNC_SELECT);
    t_async_select& a = select_kw->V.v_async_select;
    a.alternative = trigger;
    a.then_abort_statements = statements;
    a.then_kw = then_kw->begin;
    a.abort_kw = abort_kw->begin;
    a.end_kw = end_kw->begin;
    set_parent(select_kw, trigger);
    set_parent(select_kw, statements);
    select_kw->end = semicolon->end;
    release(then_kw);
    release(abort_kw);
    release(end_kw);
    release(select2);
    release(semicolon);
    return select_kw;
}

// or_select holds the delay alternative here, next to the entry call in alternative.
NODE* act_timed_entry_call(NODE* select_kw, NODE* call, NODE* or_kw, NODE* delay,
                           NODE* end_kw, NODE* select2, NODE* semicolon)
{
    retype(select_kw, N_TIMED_SELECT);
    t_timed_select& t = select_kw->V.v_timed_select;
    t.alternative = call;
    t.or_select = delay;
    t.or_kw = or_kw->begin;
    t.end_kw = end_kw->begin;
    set_parent(select_kw, call);
    set_parent(select_kw, delay);
    select_kw->end = semicolon->end;
    release(or_kw);
    release(end_kw);
    release(select2);
    release(semicolon);
    return select_kw;
}

NODE* act_conditional_entry_call(NODE* select_kw, NODE* call, NODE* else_kw, NODE* statements,
                                 NODE* end_kw, NODE* select2, NODE* semicolon)
{
    retype(select_kw, N_COND_SELECT);
    // Shares the record of the selective accept, although the nature differs. With no guard
    // possible, the WHEN and arrow positions are set to NULLPOS.
    t_select& s = select_kw->V.v_select;
    s.alternative = call;
    s.else_statements = statements;
    s.when_kw = NULLPOS;
    s.rs_kw = NULLPOS;
    s.else_kw = else_kw->begin;
    s.end_kw = end_kw->begin;
    set_parent(select_kw, call);
    set_parent(select_kw, statements);
    select_kw->end = semicolon->end;
    release(else_kw);
    release(end_kw);
    release(select2);
    release(semicolon);
    return select_kw;
}
