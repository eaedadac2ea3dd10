// Representation clauses: the FOR token (the AT token of a component
// clause) becomes the N_REP_CLAUSE node.
#include "act_repr.h"

#include <cstring>

#include "actutil.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "pragma.h"
#include "predef.h"
#include "resolexp.h"

namespace {

// Recasts token n, which must not be null, as the clause. Its begin is left alone, so the clause
// starts where the token did. Operands are stored without parent links, and the clause is in no
// list yet.
void make_clause(NODE* n, t_rep_clause_kind kind, NODE* object, NODE* description,
                 NODE* mod_or_range, NODE* semicolon)
{
    n->nature = N_REP_CLAUSE;
    clear_variant(n);
    n->V.v_rep_clause.next_rep_clause = nullptr;
    n->V.v_rep_clause.object = object;
    n->V.v_rep_clause.description = description;
    n->V.v_rep_clause.clause_kind = kind;
    n->V.v_rep_clause.mod_or_range = mod_or_range;
    if (semicolon != nullptr)
        n->end = semicolon->end;
}

// An expression of any type; as written when no interpretation is left.
NODE* any_expression(NODE* expression)
{
    if (expression == nullptr)
        return nullptr;
    // With any type accepted, no expected type narrows the interpretations.
    NODE* r = resolve_expr(expression, get_any_type());
    return r != nullptr ? r : expression;
}

bool subprogram_attribute(const NODE* mark)
{
    return mark != nullptr && mark->nature == N_ATTRIBUTE &&
           (mark->V.v_attrib.att_nature == att_proc || mark->V.v_attrib.att_nature == att_func);
}

}  // namespace

NODE* act_representation_clause(NODE* clause)
{
    if (clause == nullptr || clause->nature != N_REP_CLAUSE)
        return clause;
    NODE* object = clause->V.v_rep_clause.object;
    if (object == nullptr)
        return clause;
    // The resolved mark replaces the written one in the clause; if the lookup fails, the written
    // mark is kept and used below.
    NODE* resolved = search_yytype(object, 1);
    if (resolved == nullptr)
        resolved = object;
    clause->V.v_rep_clause.object = resolved;
    NODE* entity = resolved;
    // In a clause for T'Size the entity is T, so the prefix is followed to find where to attach,
    // while the clause keeps the whole attribute as its object.
    if (entity->nature == N_ATTRIBUTE)
        entity = entity->V.v_attrib.left;
    attach_rep_item(get_object(entity), clause, 0);
    return clause;
}

NODE* act_attribute_definition_clause(NODE* for_kw, NODE* mark, NODE* use_kw, NODE* expression,
                                      NODE* semicolon)
{
    NODE* description;
    // For these attributes the expression names a subprogram, so it is looked up as a name instead
    // of being resolved as a value. If nothing is found it is kept as written.
    if (subprogram_attribute(mark)) {
        description = expression != nullptr ? search_object(expression, 1) : nullptr;
        if (description == nullptr)
            description = expression;
    } else {
        description = any_expression(expression);
    }
    make_clause(for_kw, REP_ATTRIBUTE_DEFINITION, mark, description, nullptr, semicolon);
    release(use_kw);
    release(semicolon);
    return for_kw;
}

NODE* act_record_representation_clause(NODE* for_kw, NODE* mark, NODE* use_kw, NODE* record_kw,
                                       NODE* alignment, NODE* components, NODE* end_kw,
                                       NODE* record_kw2, NODE* semicolon)
{
    // The component list goes in description and the alignment, null when absent, in mod_or_range.
    make_clause(for_kw, REP_RECORD, mark, components, alignment, semicolon);
    release(use_kw);
    release(record_kw);
    release(end_kw);
    release(record_kw2);
    release(semicolon);
    return for_kw;
}

NODE* act_mod_clause(NODE* at_kw, NODE* mod_kw, NODE* expression, NODE* semicolon)
{
    (void)at_kw;
    (void)mod_kw;
    (void)semicolon;
    // Only the expression is handed up; no clause node is made for the alignment.
    return any_expression(expression);
}

NODE* act_component_clause_list(NODE* list, NODE* clause)
{
    return append_yytype(list, clause);
}

NODE* act_component_clause(NODE* component, NODE* at_kw, NODE* position, NODE* range_kw,
                           NODE* bits, NODE* semicolon)
{
    // For "C at 0 range 0 .. 7" the object is C, description holds the position 0 and mod_or_range
    // the bits 0 .. 7. Only the position is resolved here.
    make_clause(at_kw, REP_COMPONENT, component, any_expression(position), bits, semicolon);
    release(range_kw);
    release(semicolon);
    return at_kw;
}

NODE* act_address_clause(NODE* for_kw, NODE* mark, NODE* use_kw, NODE* at_kw, NODE* expression,
                         NODE* semicolon)
{
    // Here FOR becomes the node and AT is released, unlike in a component clause, where AT is the
    // node.
    make_clause(for_kw, REP_ADDRESS, mark, any_expression(expression), nullptr, semicolon);
    release(use_kw);
    release(at_kw);
    release(semicolon);
    return for_kw;
}
