// Pragmas: the name's token becomes the N_PRAGMA node, its arguments
// N_ASSOC associations; the pragma services give it its effect.
#include "act_pragma.h"

#include <cstring>

#include "act_expr.h"
#include "actutil.h"
#include "noeud.h"
#include "parser.h"
#include "pragma.h"
#include "scope.h"

namespace {

void make_pragma(NODE* n, NODE* pragma_kw, NODE* semicolon, NODE* arguments)
{
    n->nature = N_PRAGMA;
    clear_variant(n);
    n->V.v_pragma.args = arguments;
    set_parent(n, arguments);
    if (pragma_kw != nullptr)
        n->begin = pragma_kw->begin;
    if (semicolon != nullptr)
        n->end = semicolon->end;
}

// The region opened or closed last serves the arguments only when it lies
// in the current region; a region of another unit (left by the loading of
// a unit, or a closed unit's root) would hide the declarations in view.
bool pending_within_current()
{
    SCOPE* current = get_top_scope();
    for (SCOPE* s = pending_scope; s != nullptr; s = s->up)
        if (s == current)
            return true;
    return false;
}

POSITION end_of(NODE* expression)
{
    return expression->next != nullptr ? *get_end(expression) : expression->end;
}

}  // namespace

NODE* act_pragma(NODE* pragma_kw, NODE* identifier, NODE* semicolon)
{
    if (identifier == nullptr) {
        release(pragma_kw);
        release(semicolon);
        return nullptr;
    }
    make_pragma(identifier, pragma_kw, semicolon, nullptr);
    check_pragma_velka(identifier);
    release(pragma_kw);
    release(semicolon);
    return identifier;
}

NODE* act_pragma_arguments_start()
{
    enable_error_check = 0;
    use_pending_scope(pending_within_current() ? 1 : 0);
    return nullptr;
}

NODE* act_pragma_with_arguments(NODE* pragma_kw, NODE* name, NODE* open, NODE* arguments,
                                NODE* close, NODE* semicolon)
{
    NODE* result = nullptr;
    if (name != nullptr) {
        make_pragma(name, pragma_kw, semicolon, arguments);
        check_pragma_velka(name);
        result = check_pragma_type(name);
    }
    use_pending_scope(0);
    enable_error_check = 1;
    release(pragma_kw);
    release(open);
    release(close);
    release(semicolon);
    return result;
}

NODE* act_pragma_argument_list(NODE* list, NODE* comma, NODE* argument)
{
    release(comma);
    return append_yytype(list, argument);
}

NODE* act_pragma_positional(NODE* expression)
{
    if (expression == nullptr)
        return nullptr;
    NODE* a = alloc_node(nullptr, 0, nullptr, 0, 0, 0, 0);
    a->nature = N_ASSOC;
    a->fresh = 1;
    a->V.v_assoc.choice_list = nullptr;
    a->V.v_assoc.expression = expression;
    a->begin = expression->begin;
    a->end = end_of(expression);
    set_parent(a, expression);
    return a;
}

NODE* act_pragma_named(NODE* name, NODE* arrow, NODE* expression)
{
    if (expression == nullptr) {
        release(arrow);
        release(name);
        return nullptr;
    }
    arrow->nature = N_ASSOC;
    clear_variant(arrow);
    arrow->name = nullptr;
    arrow->V.v_assoc.choice_list = name;
    arrow->V.v_assoc.expression = expression;
    arrow->begin = name != nullptr ? name->begin : expression->begin;
    arrow->end = end_of(expression);
    set_parent(arrow, expression);
    set_parent(arrow, name);
    return arrow;
}

NODE* act_pragma_list(NODE* list, NODE* pragma)
{
    return append_yytype(list, pragma);
}
