// Literals, names, aggregates and expressions: token nodes retyped in
// place, name chains, association lists and operator nodes.
#include "act_expr.h"

#include <cstring>

#include "actutil.h"
#include "attrib.h"
#include "chargement.h"
#include "lexical.h"
#include "litval.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "predef.h"
#include "resolexp.h"
#include "sement_oper.h"
#include "systm.h"
#include "tbsymb.h"

// Builds expression nodes while the grammar reduces, reusing punctuation tokens as the new nodes
// where it can. Names grow as chains: act_selected and act_indexed append to the prefix, and a
// later search turns the chain into a resolved node. Bare expressions in association lists are
// wrapped in N_ASSOC before they are appended, and an aggregate then takes the list. A parameter
// stub made by act_aggregate_list_test_word may pass through act_aggregate, but operators and
// act_expression report it as an error. The flag defined here is the report argument that the
// aggregate and named association actions give to search_expr.
short enable_error_check = 1;

namespace {

POSITION end_of(NODE* n)
{
    // The end of the first node alone would stop at A in a name chain A.B, so a chain is measured
    // with get_end.
    return n->next != nullptr ? *get_end(n) : n->end;
}

bool is_stub_value(NODE* n)
{
    return n != nullptr && n->nature == N_PARAMETER_STUB;
}

void stub_operand_error(NODE* n)
{
    FE_erreur_node(FE_Erreur, STXERROR, n, n->name != nullptr ? name(n->name) : "",
                   (char*)nullptr);
}

// Wraps an association that is not yet an N_ASSOC into `wrapper`.
NODE* wrap_assoc(NODE* wrapper, NODE* association, bool search, int report)
{
    // Both positions are taken before the search, which may answer another node than the chain
    // that was written.
    POSITION b = association->begin;
    POSITION e = end_of(association);
    retype(wrapper, N_ASSOC);
    wrapper->name = nullptr;
    wrapper->begin = b;
    wrapper->end = e;
    NODE* expr = search ? search_expr(association, report) : association;
    wrapper->V.v_assoc.expression = expr;
    set_parent(wrapper, expr);
    return wrapper;
}

// A resolution that finds no interpretation answers NULL (and reports
// it); the expression then stays as written so the tree keeps it.
NODE* kept(NODE* resolved, NODE* written)
{
    return resolved != nullptr ? resolved : written;
}

NODE* fresh_node(NODE* like)
{
    NODE* n = alloc_node_room(sizeof(t_assoc), nullptr, 0, like->fichier, 0, 0, 0, 0);
    n->fresh = 1;
    return n;
}

NODE* assoc_list_step(NODE* list, NODE* comma, NODE* association, bool search)
{
    // Nothing to append: the list is returned unchanged and the comma, having no other use, is
    // released.
    if (association == nullptr) {
        release(comma);
        return list;
    }
    NODE* item;
    if (association->nature == N_ASSOC) {
        release(comma);
        item = association;
    } else if (comma != nullptr) {
        // The comma becomes the N_ASSOC node and therefore must not be released. In (X, Y), Y is
        // wrapped in the comma, while X, which has none, needs a fresh node.
        item = wrap_assoc(comma, association, search, 1);
    } else {
        item = wrap_assoc(fresh_node(association), association, search, 1);
    }
    return append_yytype(list, item);
}

NODE* operand_context(int context)
{
    switch (context) {
    case OPER_BOOLEAN: return get_any_boolean();
    case OPER_SCALAR: return get_any_scalar_type();
    default: return get_any_type();
    }
}

}  // namespace

NODE* act_operator_symbol(NODE* s)
{
    if (s != nullptr)
        s->nature = N_STRING_VALUE;
    return s;
}

NODE* act_indexed(NODE* prefix, NODE* open, NODE* associations, NODE* close)
{
    // The opening parenthesis becomes the aggregate and joins the prefix chain. Whether it is a
    // call, an index or a conversion is not decided here.
    retype(open, N_AGGREGATE);
    open->V.v_aggregate.assoc_list = associations;
    set_parent(open, associations);
    open->end = close->end;
    // An attribute with an argument has to cover it, so its end moves to the closing parenthesis.
    if (prefix->nature == N_ATTRIBUTE)
        prefix->end = close->end;
    release(close);
    append_yytype(prefix, open);
    return prefix;
}

NODE* act_assoc_list(NODE* list, NODE* comma, NODE* association)
{
    return assoc_list_step(list, comma, association, true);
}

NODE* act_generic_assoc_list(NODE* list, NODE* comma, NODE* association)
{
    // Generic actuals are wrapped but not searched as expressions, since an actual may also be a
    // type or a subprogram.
    return assoc_list_step(list, comma, association, false);
}

NODE* act_selected(NODE* prefix, NODE* dot, NODE* selector, int operator_symbol)
{
    release(dot);
    // Operator symbols ignore case, so "and" and "AND" must end up with the same name.
    if (operator_symbol)
        Uppercase_node(selector);
    return append_yytype(prefix, selector);
}

NODE* act_attribute(NODE* prefix, NODE* tick, NODE* designator)
{
    release(tick);
    POSITION b = prefix->begin;
    check_attrib(designator);
    NODE* left = search_object(prefix, 0);
    // If the prefix cannot be resolved, the attribute keeps it as written, so left is still
    // filled.
    if (left == nullptr)
        left = prefix;
    designator->V.v_attrib.left = left;
    set_parent(designator, left);
    designator->begin = b;
    return designator;
}

static NODE* expand_literal(NODE* literal, int form)
{
    switch (form) {
    case 0: return expand_numeric(literal);
    case 1: return expand_based_numeric(literal);
    case 2: return expand_velka_hex_numeric(literal);
    default: return expand_velka_bin_numeric(literal);
    }
}

// A value keeps a node of its own size.
NODE* act_numeric_literal(NODE* literal, int form)
{
    NODE* v = expand_literal(literal, form);
    // Only integer and float values are moved, both into room for a t_float_value; a null or any
    // other result is passed on as it is.
    if (v != nullptr && (v->nature == N_INT_VALUE || v->nature == N_FLOAT_VALUE))
        v = move_to_room(v, sizeof(t_float_value));
    return v;
}

NODE* act_aggregate(NODE* open, NODE* associations, NODE* close)
{
    // A stub passes through its parentheses unchanged, so no aggregate is built around it.
    if (is_stub_value(associations)) {
        release(open);
        release(close);
        return associations;
    }
    retype(open, N_AGGREGATE);
    open->V.v_aggregate.assoc_list = associations;
    set_parent(open, associations);
    open->end = close->end;
    release(close);
    return open;
}

NODE* act_extension_aggregate(NODE* open, NODE* ancestor, NODE* with, NODE* associations,
                              NODE* close)
{
    retype(open, N_AGGREGATE);
    open->V.v_aggregate.assoc_list = associations;
    set_parent(open, associations);
    NODE* e = search_expr(ancestor, 1);
    open->V.v_aggregate.expression = e;
    set_parent(open, e);
    open->end = close->end;
    release(with);
    release(close);
    return open;
}

NODE* act_null_record_aggregate(NODE* open, NODE* ancestor, NODE* with, NODE* null_kw,
                                NODE* record_kw, NODE* close)
{
    retype(open, N_AGGREGATE);
    // Without an ancestor this is a plain null record aggregate; in both forms no association list
    // is attached.
    if (ancestor != nullptr) {
        NODE* e = search_expr(ancestor, 1);
        open->V.v_aggregate.expression = e;
        set_parent(open, e);
    }
    open->end = close->end;
    release(with);
    release(null_kw);
    release(record_kw);
    release(close);
    return open;
}

NODE* act_aggregate_list(NODE* list, NODE* comma, NODE* association, int first)
{
    release(comma);
    // A stub cannot be followed by further associations: the extra one is reported and dropped,
    // and the stub remains the result.
    if (!first && is_stub_value(list)) {
        if (association != nullptr)
            stub_operand_error(association);
        return list;
    }
    // On the first comma the list is still a bare expression. For (A, B) this call wraps A and
    // then B; later calls find the list already made of N_ASSOC nodes.
    if (first && list != nullptr && list->nature != N_ASSOC)
        list = wrap_assoc(fresh_node(list), list, true, enable_error_check);
    if (association == nullptr)
        return list;
    NODE* item = association->nature == N_ASSOC
                     ? association
                     : wrap_assoc(fresh_node(association), association, true, enable_error_check);
    return append_yytype(list, item);
}

NODE* act_aggregate_list_test_word(NODE* association, NODE* comma, NODE* word)
{
    release(comma);
    // A word in this place is accepted only in stub mode; elsewhere it is reported and the
    // association alone is kept.
    if (!stub_mode_analyse) {
        FE_erreur_node(FE_Erreur, STXERROR, word, word->name != nullptr ? name(word->name) : "",
                       (char*)nullptr);
        return association;
    }
    retype(word, N_PARAMETER_STUB);
    word->V.v_parameter_stub.value_in_min = search_expr(association, enable_error_check);
    word->V.v_parameter_stub.disable_out = 1;
    word->V.v_parameter_stub.mode = (t_pmode)2;
    return word;
}

NODE* act_named_association(NODE* choices, NODE* arrow, NODE* expression, int generic)
{
    // Measured before the search, which may replace the expression; without an expression the
    // association ends at the arrow.
    POSITION e = expression != nullptr ? end_of(expression) : arrow->end;
    retype(arrow, N_ASSOC);
    arrow->name = nullptr;
    NODE* x = generic ? expression : search_expr(expression, enable_error_check);
    arrow->V.v_assoc.choice_list = choices;
    arrow->V.v_assoc.expression = x;
    // With choices the association starts at the first of them, so X => 1 runs from X to 1.
    if (choices != nullptr)
        arrow->begin = choices->begin;
    arrow->end = e;
    set_parent(arrow, choices);
    set_parent(arrow, x);
    return arrow;
}

NODE* act_expression(NODE* expression)
{
    if (is_stub_value(expression)) {
        stub_operand_error(expression);
        // After the error the stub's inner value stands in for it, so callers go on with an
        // ordinary expression.
        return expression->V.v_parameter_stub.value_in_min;
    }
    return expression;
}

NODE* act_binary(NODE* left, NODE* op, NODE* right, int context)
{
    if (is_stub_value(left) || is_stub_value(right)) {
        // When both operands are stubs, only the right one is reported. No operator node is built
        // and left is returned, even if it is a stub.
        stub_operand_error(is_stub_value(right) ? right : left);
        return left;
    }
    return constr_oper(left, op, right, operand_context(context));
}

NODE* act_unary(NODE* op, NODE* operand)
{
    if (is_stub_value(operand)) {
        stub_operand_error(operand);
        return op;
    }
    return constr_oper(nullptr, op, operand, get_any_type());
}

NODE* act_combined_operator(NODE* first, NODE* second, int token, const char* text)
{
    // The caller supplies the merged token and its text, as for AND THEN, and the first node is
    // stretched over both words.
    first->V.v_lexical.token = token;
    first->name = symbol(text);
    first->end = second->end;
    release(second);
    return first;
}

NODE* act_parenthesized(NODE* open, NODE* expression, NODE* close)
{
    retype(open, N_PARENT);
    NODE* e = search_expr(expression, 1);
    open->V.v_parent.expr = e;
    set_parent(open, e);
    open->end = close->end;
    release(close);
    // Resolved at once with no expected type; if no interpretation is found, the parenthesized
    // node itself is returned.
    return kept(resolve_expr(open, get_any_type()), open);
}

NODE* act_qualified_start(NODE* type_name, NODE* tick)
{
    retype(tick, N_QUALIFIED);
    NODE* t = search_yytype(type_name, 1);
    tick->V.v_qualified.type = t;
    // Kept in the node because act_qualified reads it as the expected type of the operand, so this
    // action has to come first.
    tick->node_type = get_type(t, 0);
    return tick;
}

NODE* act_qualified(NODE* type_name, NODE* qualified, NODE* operand)
{
    NODE* t = qualified->node_type;
    NODE* e = kept(get_best(t, resolve_expr(operand, t)), operand);
    qualified->V.v_qualified.expression = e;
    set_parent(qualified, e);
    // The node was the tick, so its begin must be moved back to the type name.
    qualified->begin = type_name->begin;
    if (e != nullptr)
        qualified->end = e->end;
    else if (operand != nullptr)
        qualified->end = operand->end;
    return qualified;
}

NODE* act_allocator(NODE* new_kw, NODE* type_name)
{
    retype(new_kw, N_ALLOC);
    POSITION e = end_of(type_name);
    NODE* t = search_yytype(type_name, 1);
    if (t != nullptr && t->nature == N_TYPE_CONV)
        t->nature = N_REFERENCE;
    new_kw->V.v_alloc.type = t;
    // The access type wanted by the context is not known yet, so the allocator gets a universal
    // access to the designated type.
    new_kw->node_type = get_universal_access(get_type(t, 0));
    new_kw->end = e;
    return new_kw;
}

NODE* act_allocator_qualified(NODE* new_kw, NODE* qualified)
{
    retype(new_kw, N_ALLOC);
    NODE* t = qualified->V.v_qualified.type;
    NODE* e = qualified->V.v_qualified.expression;
    new_kw->V.v_alloc.type = t;
    new_kw->V.v_alloc.expression = e;
    // Type and expression are taken over from the qualified node, which is then released; the
    // expression gets the allocator as its parent first.
    set_parent(new_kw, e);
    new_kw->node_type = get_universal_access(get_type(t, 0));
    new_kw->end = qualified->end;
    release(qualified);
    return new_kw;
}
