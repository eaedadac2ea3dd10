// Exceptions: declarations, handler nodes and raise statements.
#include "act_except.h"

#include <cstring>

#include "actutil.h"
#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "parser.h"
#include "raise.h"
#include "scope.h"

namespace {

// Turns identifiers and keywords into exception, handler and raise nodes. A plain handler is built
// in one step by act_handler, while one with a choice parameter needs act_choice_parameter_start
// before its statements and act_choice_parameter_handler after them, because the pair opens and
// closes the scope that holds the parameter. Both forms begin with pos_exception at NULLPOS, and
// act_first_handler then fills it in for the first handler. Raise statements that name an
// exception are also passed to add_raise, and act_handlers_start closes the raise list before the
// handlers.
bool is_others(NODE* choice)
{
    return choice != nullptr &&
           (choice->nature == N_OTHERS ||
            (choice->nature == N_LEXICAL && choice->V.v_lexical.token == TK_OTHERS));
}

// End of a handler: its last statement's end, `fallback` for an empty list.
POSITION statements_end(NODE* statements, POSITION fallback)
{
    NODE* n = statements;
    if (n == nullptr)
        return fallback;
    while (n->next != nullptr)
        n = n->next;
    return n->end;
}

}  // namespace

NODE* act_exception_declaration(NODE* identifiers, NODE* colon, NODE* exception_kw,
                                NODE* semicolon)
{
    for (NODE* id = identifiers; id != nullptr; id = id->next) {
        retype(id, N_EXCEPTION);
        add_in_scope(id, INSERT_UNIQUE);
    }
    release(colon);
    release(exception_kw);
    release(semicolon);
    return identifiers;
}

void act_handlers_start()
{
    close_raise_lst();
}

NODE* act_first_handler(NODE* exception_kw, NODE* handler)
{
    // Runs after the handler is built, as building it resets pos_exception; the keyword is
    // released even when there is no handler.
    if (handler != nullptr)
        handler->V.v_when_exception.pos_exception = exception_kw->begin;
    release(exception_kw);
    return handler;
}

NODE* act_handler_list(NODE* list, NODE* handler)
{
    return append_yytype(list, handler);
}

NODE* act_handler(NODE* when_kw, NODE* choice, NODE* arrow, NODE* statements)
{
    retype(when_kw, N_WHEN_EXCEPTION);
    when_kw->name = nullptr;
    t_when_exception& h = when_kw->V.v_when_exception;
    h.liste_choix = choice;
    h.statements = statements;
    h.when_others = is_others(choice) ? 1 : 0;
    h.pos_exception = NULLPOS;
    set_parent(when_kw, choice);
    set_parent(when_kw, statements);
    // The arrow gives the end of a handler without statements, so it can be released only after
    // this.
    when_kw->end = statements_end(statements, arrow->end);
    release(arrow);
    return when_kw;
}

NODE* act_choice_parameter_start(NODE* when_kw, NODE* identifier, NODE* colon, NODE* choice,
                                 NODE* arrow)
{
    // The scope must exist before the identifier is inserted, or the parameter would land in the
    // enclosing scope.
    creat_scope(identifier);
    retype(identifier, N_WHEN_EXCEPTION);
    add_in_scope(identifier, INSERT_UNIQUE);
    t_when_exception& h = identifier->V.v_when_exception;
    h.liste_choix = choice;
    h.when_others = is_others(choice) ? 1 : 0;
    h.pos_exception = NULLPOS;
    set_parent(identifier, choice);
    identifier->begin = when_kw->begin;
    // Provisional end: act_choice_parameter_handler uses it as the fallback when the statement
    // list is empty.
    identifier->end = arrow->end;
    release(when_kw);
    release(colon);
    release(arrow);
    return identifier;
}

NODE* act_choice_parameter_handler(NODE* handler, NODE* statements)
{
    close_scope();
    handler->V.v_when_exception.statements = statements;
    set_parent(handler, statements);
    handler->end = statements_end(statements, handler->end);
    return handler;
}

NODE* act_others_choice(NODE* others_kw)
{
    others_kw->nature = N_OTHERS;
    return others_kw;
}

NODE* act_exception_name_list(NODE* list, NODE* bar, NODE* exception_name)
{
    release(bar);
    return append_yytype(list, exception_name);
}

NODE* act_exception_name(NODE* name)
{
    return search_object(name, 1);
}

NODE* act_raise(NODE* raise_kw, NODE* exception_name, NODE* semicolon)
{
    retype(raise_kw, N_RAISE);
    // A raise without a name gets no exception and is not recorded with add_raise.
    if (exception_name != nullptr) {
        NODE* e = search_object(exception_name, 1);
        raise_kw->V.v_raise.exception_name = e;
        set_parent(raise_kw, e);
        add_raise(raise_kw);
    }
    raise_kw->end = semicolon->end;
    release(semicolon);
    return raise_kw;
}
