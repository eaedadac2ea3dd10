/*
 * Walks a semantic tree of program units and gives each unit that becomes a metric item its VG,
 * Statements and NestedLevel values. mesurer_liste feeds sibling nodes to mesurer_noeud, which
 * either counts a node in the current context or hands a unit to mesurer_unite. That function
 * opens a new context, creates the item, walks the unit's parts through mesurer_parties and stores
 * the totals once the walk is done. Nesting depth flows back to the enclosing context for each
 * measured unit, but decisions and statements flow back only for blocks. Short-circuit operators
 * are counted at the root of an expression only.
 */
#include "metricwalk.h"

#include "noeud_sem.h"
#include "tbsymb.h"
#include "writeMetricsApi.h"

#include <cstdio>

namespace {

// Opens one nesting level and records a new maximum at once, so even an empty construct counts as
// a level. From nesting 0 the first call gives nesting 1 and max_nesting 1.
void entrer(t_contexte_metriques* ctx)
{
    ctx->nesting++;
    if (ctx->nesting > ctx->max_nesting)
        ctx->max_nesting = ctx->nesting;
}

// Closes the level but leaves max_nesting as it is. Each entrer needs its sortir on the same path,
// or the siblings that follow would be measured one level too deep.
void sortir(t_contexte_metriques* ctx)
{
    ctx->nesting--;
}

// The one test by which an expression can add a decision. It accepts null, so callers pass
// optional expressions without checking them.
bool est_court_circuit(const NODE* n)
{
    return n != nullptr && (n->nature == N_AND_THEN || n->nature == N_OR_ELSE);
}

// Kinds whose variant is the subprogram-specification record.
bool a_specif_spgm(const NODE* n)
{
    // Callers rely on this test before they read v_spgm_spec, so a kind belongs in the list only
    // if it really uses that record.
    if (n == nullptr)
        return false;
    switch (n->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_SPEC_RENAMES:
    case N_GEN_SPGM:
    case N_GENERIC_SUBROUTINE_PARAM:
        return true;
    default:
        return false;
    }
}

// Whether the specification of a body returns a value.
bool specif_fonction(const NODE* spec)
{
    // A function is recognised by a non-null type_return, and the field is read from the record
    // that matches the node's kind. A null or different specification counts as a procedure.
    if (a_specif_spgm(spec))
        return spec->V.v_spgm_spec.type_return != nullptr;
    if (spec != nullptr && spec->nature == N_SPGM_BODY_RENAMES)
        return spec->V.v_spgm_body_renames.type_return != nullptr;
    return false;
}

// Whether the generic of an instance returns a value; a renamed generic is
// followed to the generic it renames.
bool modele_fonction(const NODE* model)
{
    // Each renaming or resolved name uses up one of 16 steps, so a circular chain ends with false
    // instead of looping forever. A reference to a renaming of a plain generic takes three steps:
    // the reference, the renaming, then the generic that gives the answer.
    for (int i = 0; i < 16 && model != nullptr; ++i) {
        if (model->nature == N_GEN_SPGM_RENAMES) {
            model = model->V.v_gen_spgm_renames.original_spec;
            continue;
        }
        if (model->nature == N_REFERENCE) {   // the generic's name as resolved
            const NODE* d = get_object(const_cast<NODE*>(model));
            // A name that resolves to itself can make no further progress. A null result needs no
            // test here, because the loop condition ends the walk.
            if (d == model)
                return false;
            model = d;
            continue;
        }
        return a_specif_spgm(model) && model->V.v_spgm_spec.type_return != nullptr;
    }
    return false;
}

// Follows next from the given node and tests the root of each link, so a chain of three
// expressions adds at most three decisions.
void compter_chaine(NODE* list, t_contexte_metriques* ctx)
{
    for (NODE* n = list; n != nullptr; n = n->next)
        compter_expression(n, ctx);
}

void compter_contrainte(NODE* subtype, t_contexte_metriques* ctx)
{
    // The constraint is read only from an N_SUBTYPE node; null and other kinds add nothing.
    if (subtype != nullptr && subtype->nature == N_SUBTYPE)
        compter_chaine(subtype->V.v_subtype.constraint, ctx);
}

void mesurer_attribut(NODE* att, t_contexte_metriques* ctx)
{
    compter_expression(att->V.v_attrib.left, ctx);
    compter_chaine(att->V.v_attrib.args, ctx);
}

// Counts short-circuit operators in the index definitions of a constrained array. Where the
// operator sits depends on the kind of index: in both bounds of a range, in the constraint of a
// subtype, or in the prefix and arguments of a range attribute.
void mesurer_index(NODE* index_list, t_contexte_metriques* ctx)
{
    for (NODE* n = index_list; n != nullptr; n = n->next) {
        switch (n->nature) {
        case N_RANGE:
            compter_expression(n->V.v_range.first, ctx);
            compter_expression(n->V.v_range.last, ctx);
            break;
        case N_SUBTYPE:
            compter_chaine(n->V.v_subtype.constraint, ctx);
            break;
        case N_ATTRIBUTE:
            if (n->V.v_attrib.att_nature == att_range)
                mesurer_attribut(n, ctx);
            break;
        default:
            break;
        }
    }
}

// A derivation's constraint: an association list (discriminants or
// indexes) or a single range, digits or delta constraint.
void mesurer_contrainte_derivation(NODE* constraint, t_contexte_metriques* ctx)
{
    if (constraint == nullptr)
        return;
    // The first node decides the form. Only an association list is followed through next; a range
    // or other constraint is taken as a single node and its siblings are left alone.
    if (constraint->nature == N_ASSOC) {
        for (NODE* n = constraint; n != nullptr; n = n->next) {
            if (n->nature == N_ASSOC)
                compter_expression(n->V.v_assoc.expression, ctx);
        }
        return;
    }
    if (constraint->nature == N_RANGE) {
        compter_expression(constraint->V.v_range.first, ctx);
        compter_expression(constraint->V.v_range.last, ctx);
        return;
    }
    compter_expression(constraint, ctx);
}

// Declared ahead because mesurer_composants calls it before its definition.
void mesurer_objet(NODE* obj, t_contexte_metriques* ctx);

void mesurer_composants(NODE* list, t_contexte_metriques* ctx)
{
    for (NODE* n = list; n != nullptr; n = n->next) {
        if (n->nature == N_OBJECT) {
            mesurer_objet(n, ctx);
        } else if (n->nature == N_DISCRIM_CASE) {
            // A variant part adds no decision or level of its own. Only the fields of its variants
            // count, and the recursion reaches variant parts nested inside them.
            for (NODE* v = n->V.v_discrim_case.variant_list; v != nullptr; v = v->next) {
                if (v->nature == N_VARIANT)
                    mesurer_composants(v->V.v_variant.field_list, ctx);
            }
        }
    }
}

void mesurer_objet(NODE* obj, t_contexte_metriques* ctx)
{
    if (obj->V.v_object.expression != nullptr)
        compter_expression(obj->V.v_object.expression, ctx);
    NODE* type = obj->V.v_object.object_type;
    // Only a type without a name is looked into, since its constraints are written in the object's
    // own declaration. A named type is skipped, so its constraints are not counted again for each
    // object that uses it.
    if (type == nullptr || type->name != nullptr)
        return;
    if (type->nature == N_SUBTYPE) {
        compter_chaine(type->V.v_subtype.constraint, ctx);
    } else if (type->nature == N_TYPE) {
        switch (type->V.v_type.type_nature) {
        case unconstr_array:
            compter_contrainte(type->V.v_type.V.v_type_array.elements, ctx);
            break;
        case constr_array:
            mesurer_index(type->V.v_type.V.v_type_array.array_index_definition, ctx);
            break;
        default:
            break;
        }
    }
}

// Adds only the short-circuit operators found in constraints, component declarations and parameter
// defaults. A type declaration opens no level and is not a statement.
void mesurer_type(NODE* type, t_contexte_metriques* ctx)
{
    switch (type->V.v_type.type_nature) {
    case access_type:
        compter_contrainte(type->V.v_type.V.v_type_access.target, ctx);
        break;
    case unconstr_array:
        compter_contrainte(type->V.v_type.V.v_type_array.elements, ctx);
        break;
    case constr_array:
        mesurer_index(type->V.v_type.V.v_type_array.array_index_definition, ctx);
        break;
    case record:
        mesurer_composants(type->V.v_type.V.v_type_record.liste_v, ctx);
        break;
    case access_subprg:
        for (NODE* p = type->V.v_type.V.v_type_access_spgm.formal_parameters; p != nullptr;
             p = p->next) {
            if (p->nature == N_PARAM_SPEC)
                compter_expression(p->V.v_param_spec.default_value, ctx);
        }
        break;
    case derived:
        mesurer_contrainte_derivation(type->V.v_type.V.v_type_der.derivation_constraint, ctx);
        break;
    // An extension has both a parent constraint and components of its own, so it needs the work of
    // the derived and the record cases together.
    case tag_extended:
        mesurer_contrainte_derivation(type->V.v_type.V.v_type_der.derivation_constraint, ctx);
        mesurer_composants(type->V.v_type.V.v_type_der.liste_v, ctx);
        break;
    default:
        break;
    }
}

// Exception handlers of a body or block.
void mesurer_traitants(NODE* handlers, t_contexte_metriques* ctx)
{
    // Must come before entrer, which raises max_nesting at once: a body without handlers would
    // otherwise seem one level deeper.
    if (handlers == nullptr)
        return;
    entrer(ctx);
    for (NODE* h = handlers; h != nullptr; h = h->next) {
        if (h->nature != N_WHEN_EXCEPTION)
            continue;
        // Each handler is one more path, while all of them share a single level. Two handlers add
        // two decisions and one level.
        ctx->decisions++;
        mesurer_liste(h->V.v_when_exception.statements, ctx);
    }
    sortir(ctx);
}

// An accept statement counted in the enclosing item, without an item of
// its own.
void mesurer_accept_en_place(NODE* acc, t_contexte_metriques* ctx)
{
    // Does for the current context what the N_ENTRY_ACCEPT case of mesurer_parties does for a
    // separate item: one level and one decision, then the parameters and the statements.
    entrer(ctx);
    ctx->decisions++;
    mesurer_liste(acc->V.v_entry_accept.parametres, ctx);
    if (acc->V.v_entry_accept.statements != nullptr)
        mesurer_liste(acc->V.v_entry_accept.statements, ctx);
    sortir(ctx);
}

// One alternative of a selective accept: its first statement decides.
void mesurer_alternative(NODE* alt, t_contexte_metriques* ctx)
{
    if (alt == nullptr)
        return;
    if (alt->nature == N_DELAY) {
        mesurer_liste(alt->next, ctx);
    } else if (alt->nature == N_ENTRY_ACCEPT) {
        // Sending the accept itself to mesurer_liste would make it an item of its own through
        // mesurer_unite. Only the nodes after it take that route.
        mesurer_accept_en_place(alt, ctx);
        mesurer_liste(alt->next, ctx);
    }
}

// The first alternative adds no decision for the select; each further one adds one, plus one for a
// short-circuit guard. With "accept P; or when A and then B => accept Q;" the total is 4: one per
// accept, one for the "or" and one for the guard. The else part adds none of its own.
void mesurer_select(NODE* sel, t_contexte_metriques* ctx)
{
    mesurer_alternative(sel->V.v_select.alternative, ctx);
    for (NODE* o = sel->V.v_select.or_select; o != nullptr; o = o->next) {
        if (o->nature != N_OR_SELECT)
            continue;
        ctx->decisions++;
        if (o->V.v_or_select.guard_condition != nullptr)
            compter_condition(o->V.v_or_select.guard_condition, ctx);
        mesurer_alternative(o->V.v_or_select.alternative, ctx);
    }
    if (sel->V.v_select.else_statements != nullptr)
        mesurer_liste(sel->V.v_select.else_statements, ctx);
}

// Each tested branch is one decision and one statement, and the else part is neither. "if A and
// then B ... elsif C ... else ..." gives 3 decisions and 2 statements, before the contents of the
// branches.
void mesurer_if(NODE* n, t_contexte_metriques* ctx)
{
    ctx->decisions++;
    ctx->statements++;
    compter_condition(n->V.v_if.condition, ctx);
    // Entered after the condition and left after each branch, so the then, elsif and else parts
    // all lie at the same depth.
    entrer(ctx);
    mesurer_liste(n->V.v_if.then_statements, ctx);
    sortir(ctx);
    for (NODE* e = n->V.v_if.first_elsif; e != nullptr; e = e->next) {
        if (e->nature != N_ELSIF)
            continue;
        ctx->decisions++;
        ctx->statements++;
        compter_condition(e->V.v_elsif.condition, ctx);
        entrer(ctx);
        mesurer_liste(e->V.v_elsif.then_statements, ctx);
        sortir(ctx);
    }
    if (n->V.v_if.else_statements != nullptr) {
        entrer(ctx);
        mesurer_liste(n->V.v_if.else_statements, ctx);
        sortir(ctx);
    }
}

void mesurer_case(NODE* n, t_contexte_metriques* ctx)
{
    // The case itself is one statement and one level, and its decisions come from the N_WHEN
    // branches. Three branches give 3 decisions, 1 statement and 1 level.
    ctx->statements++;
    entrer(ctx);
    for (NODE* w = n->V.v_case.when_statements; w != nullptr; w = w->next) {
        if (w->nature != N_WHEN)
            continue;
        ctx->decisions++;
        mesurer_liste(w->V.v_when.statements, ctx);
    }
    sortir(ctx);
}

// The parts of an item, walked in the item's own context.
void mesurer_parties(NODE* n, t_contexte_metriques* ctx)
{
    switch (n->nature) {
    case N_SPGM_BODY:
        // The starting decision of a body, so straight-line code has a VG of 1.
        ctx->decisions++;
        entrer(ctx);
        mesurer_liste(n->V.v_spgm_body.declaration, ctx);
        mesurer_liste(n->V.v_spgm_body.statements, ctx);
        mesurer_traitants(n->V.v_spgm_body.exceptions, ctx);
        sortir(ctx);
        break;
    case N_BLOCK:
        entrer(ctx);
        ctx->decisions++;
        mesurer_liste(n->V.v_block.declaration, ctx);
        mesurer_liste(n->V.v_block.statements, ctx);
        mesurer_traitants(n->V.v_block.exceptions, ctx);
        sortir(ctx);
        break;
    case N_PKG_BODY:
        entrer(ctx);
        ctx->decisions++;
        mesurer_liste(n->V.v_pkg_body.decl_part, ctx);
        // The handlers are looked at only when the package body has a statement part.
        if (n->V.v_pkg_body.body_part != nullptr) {
            mesurer_liste(n->V.v_pkg_body.body_part, ctx);
            mesurer_traitants(n->V.v_pkg_body.exception_part, ctx);
        }
        sortir(ctx);
        break;
    case N_TASK_BODY:
        entrer(ctx);
        ctx->decisions++;
        mesurer_liste(n->V.v_task_body.decl_part, ctx);
        // Handlers are walked before the statements here, so items nested in them are created
        // first. The totals do not depend on this order.
        mesurer_traitants(n->V.v_task_body.exception_part, ctx);
        mesurer_liste(n->V.v_task_body.body_part, ctx);
        sortir(ctx);
        break;
    case N_ENTRY_BODY:
        entrer(ctx);
        ctx->decisions++;
        mesurer_liste(n->V.v_entry_body.declaration, ctx);
        mesurer_traitants(n->V.v_entry_body.exceptions, ctx);
        mesurer_liste(n->V.v_entry_body.statements, ctx);
        sortir(ctx);
        break;
    case N_PROTECTED_BODY:
        // Opens a level but adds no decision: the bodies inside become items with counts of their
        // own, which are not added here.
        entrer(ctx);
        mesurer_liste(n->V.v_protected_body.body_part, ctx);
        sortir(ctx);
        break;
    case N_ENTRY_ACCEPT:
        entrer(ctx);
        ctx->decisions++;
        mesurer_liste(n->V.v_entry_accept.parametres, ctx);
        if (n->V.v_entry_accept.statements != nullptr)
            mesurer_liste(n->V.v_entry_accept.statements, ctx);
        sortir(ctx);
        break;
    // An instance has no body to walk, so it opens no level, and only short-circuit operators
    // among its parameters can add to its VG.
    case N_GEN_PKG_INST:
        compter_chaine(n->V.v_gen_pkg_inst.param_inst, ctx);
        break;
    case N_GEN_SPGM_INST:
        compter_chaine(n->V.v_gen_spgm_inst.param_inst, ctx);
        break;
    case N_SPGM_BODY_RENAMES:
        mesurer_liste(n->V.v_spgm_body_renames.parameters, ctx);
        break;
    case N_GEN_SPGM:
        for (NODE* g = n->V.v_spgm_spec.generic_parameters; g != nullptr; g = g->next) {
            if (g->nature == N_GENERIC_SUBROUTINE_PARAM)
                mesurer_liste(g->V.v_spgm_spec.generic_parameters, ctx);
        }
        break;
    case N_GEN_PKG:
        mesurer_liste(n->V.v_pkg_spec.public_part, ctx);
        mesurer_liste(n->V.v_pkg_spec.private_part, ctx);
        break;
    default:
        break;
    }
}

}  // namespace

// Returns the MI_ kind of the item a node becomes, or -1 when it gets none. The -1 also ends the
// walk of that node: mesurer_unite then returns without visiting its contents.
int metric_item_kind(NODE* n)
{
    if (n == nullptr)
        return -1;
    switch (n->nature) {
    case N_BLOCK:
        return MI_DECLARE;
    case N_SPGM_BODY:
        return specif_fonction(n->V.v_spgm_body.specif) ? MI_FUNCTION : MI_PROCEDURE;
    case N_SPGM_BODY_RENAMES:
        return specif_fonction(n->V.v_spgm_body_renames.specif) ? MI_FUNCTION : MI_PROCEDURE;
    case N_PKG_BODY:
        return MI_PACKAGE;
    case N_TASK_BODY:
        return MI_TASK;
    case N_PROTECTED_BODY:
        return MI_PROTECTED;
    case N_ENTRY_BODY:
    case N_ENTRY_ACCEPT:
        return MI_ENTRY_BODY;
    case N_GEN_PKG_INST:
        return MI_PACKAGE_INST;
    case N_GEN_SPGM_INST:
        // An instance carries no return type of its own here, so the answer comes from its
        // generic, followed through names and renamings.
        return modele_fonction(n->V.v_gen_spgm_inst.model) ? MI_FUNCTION_INST : MI_PROCEDURE_INST;
    case N_GEN_PKG:
        return MI_PACKAGE_GEN;
    case N_GEN_SPGM:
        return n->V.v_spgm_spec.type_return != nullptr ? MI_FUNCTION_GEN : MI_PROCEDURE_GEN;
    default:
        return -1;
    }
}

// Clears the four counters, then attaches a new item under parent. On -1 the counters are cleared
// but no item is created and ctx->item keeps its value.
int creer_item(t_contexte_metriques* ctx, NODE* node, MetricItem* parent)
{
    ctx->decisions = 0;
    ctx->statements = 0;
    ctx->nesting = 0;
    ctx->max_nesting = 0;
    const int kind = metric_item_kind(node);
    if (kind < 0)
        return -1;
    ctx->item = addMetricItem_I18N(ctx->file, parent, kind, pos_line(node->begin),
                                   QString::fromLocal8Bit(name(node->name)));
    return 0;
}

// Measures one unit in a context of its own, so its counts do not mix with those of the enclosing
// unit, then passes back what the parent must know.
void mesurer_unite(NODE* node, t_contexte_metriques* parent)
{
    if (node == nullptr)
        return;
    // The file is handed on only when the parent context has no item, which marks an outermost
    // unit. A nested unit is attached through its parent item instead.
    t_contexte_metriques ctx = {0, 0, 0, 0, parent->item == nullptr ? parent->file : nullptr,
                                nullptr};
    // Returns before entrer(parent), so a node that gets no item leaves the parent's counts and
    // depth untouched.
    if (creer_item(&ctx, node, parent->item) != 0)
        return;

    // Counts the unit as a level of the parent. This alone can raise the parent's max_nesting,
    // even for a unit that opens no level itself.
    entrer(parent);
    mesurer_parties(node, &ctx);

    setSourceItemMetricValue_I18N(ctx.item, QStringLiteral("VG"), ctx.decisions);
    setSourceItemMetricValue_I18N(ctx.item, QStringLiteral("Statements"), ctx.statements);
    setSourceItemMetricValue_I18N(ctx.item, QStringLiteral("NestedLevel"), ctx.max_nesting);

    // The unit's outermost level was counted twice, by entrer(parent) and inside its own context,
    // hence the -1. With the parent at level 2, entrer makes it 3; a unit with a maximum of 2 then
    // gives 2 + 3 - 1 = 4.
    const int profondeur = ctx.max_nesting + parent->nesting - 1;
    if (profondeur > parent->max_nesting)
        parent->max_nesting = profondeur;
    // A block is part of the enclosing code, so its totals count there as well as in its own item.
    // A block holding one simple if has a VG of 2 and adds 2 decisions to its parent. Other units
    // keep their counts to themselves.
    if (node->nature == N_BLOCK) {
        parent->statements += ctx.statements;
        parent->decisions += ctx.decisions;
    }
    sortir(parent);
}

// Measures the given node and all that follow it through next; null is an empty list. Callers skip
// a leading node by passing its next.
void mesurer_liste(NODE* first, t_contexte_metriques* ctx)
{
    for (NODE* n = first; n != nullptr; n = n->next)
        mesurer_noeud(n, ctx);
}

// Strips enclosing parentheses before the test, so "((A and then B))" adds one decision. Operators
// deeper in the condition are not visited. The branch's own decision is added by the caller.
void compter_condition(NODE* condition, t_contexte_metriques* ctx)
{
    NODE* n = condition;
    while (n != nullptr && n->nature == N_PARENT)
        n = n->V.v_parent.expr;
    if (est_court_circuit(n))
        ctx->decisions++;
}

// Tests the node as it stands, without stripping parentheses or descending into operands, and so
// adds at most one decision.
void compter_expression(NODE* expression, t_contexte_metriques* ctx)
{
    if (est_court_circuit(expression))
        ctx->decisions++;
}

// Chooses the treatment by kind. Units go to mesurer_unite and a new context, all else is counted
// in ctx, and kinds without a case change nothing.
void mesurer_noeud(NODE* n, t_contexte_metriques* ctx)
{
    if (n == nullptr)
        return;
    switch (n->nature) {
    case N_BLOCK:
    case N_SPGM_SPEC:
    case N_SPGM_BODY:
    case N_PKG_SPEC:
    case N_PKG_BODY:
    case N_SPGM_SPEC_RENAMES:
    case N_SPGM_BODY_RENAMES:
    case N_OBJECT_TASK_SPEC:
    case N_TYPE_TASK_SPEC:
    case N_TASK_BODY:
    case N_OBJECT_PROTECTED_SPEC:
    case N_TYPE_PROTECTED_SPEC:
    case N_PROTECTED_BODY:
    case N_ENTRY_DECLARATION:
    case N_ENTRY_BODY:
    case N_ENTRY_ACCEPT:
    case N_GEN_PKG_INST:
    case N_GEN_SPGM_INST:
    case N_GEN_PKG:
    case N_GEN_SPGM:
    case N_SEPARATE_SPGM_BODY:
    case N_SEPARATE_PKG:
    case N_SEPARATE_TASK:
    case N_SEPARATE_PROTECTED:
        mesurer_unite(n, ctx);
        break;
    case N_IF:
        mesurer_if(n, ctx);
        break;
    case N_CASE:
        mesurer_case(n, ctx);
        break;
    // A plain loop is a decision and a level but not a statement; the while and for forms also
    // count as one statement.
    case N_LOOP:
        entrer(ctx);
        ctx->decisions++;
        mesurer_liste(n->V.v_loop.loop_statements, ctx);
        sortir(ctx);
        break;
    case N_LOOP_WHILE:
        entrer(ctx);
        ctx->decisions++;
        ctx->statements++;
        // "while A and then B" thus gives 2 decisions: one for the loop and one for the operator.
        compter_condition(n->V.v_loop.ident_or_expr, ctx);
        mesurer_liste(n->V.v_loop.loop_statements, ctx);
        sortir(ctx);
        break;
    case N_LOOP_FOR:
        entrer(ctx);
        ctx->decisions++;
        ctx->statements++;
        mesurer_liste(n->V.v_loop.loop_statements, ctx);
        sortir(ctx);
        break;
    case N_EXIT:
        // Only a conditional exit counts, as one decision and one statement; an unconditional one
        // adds nothing.
        if (n->V.v_exit.condition != nullptr) {
            ctx->decisions++;
            ctx->statements++;
            compter_condition(n->V.v_exit.condition, ctx);
        }
        break;
    case N_GOTO:
    case N_SPGM_CALL:
    case N_ENTRY_CALL:
    case N_RETURN:
    case N_RAISE:
        ctx->statements++;
        break;
    case N_ASSIGN:
        ctx->statements++;
        compter_expression(n->V.v_assign.variable, ctx);
        compter_expression(n->V.v_assign.expression, ctx);
        break;
    case N_SELECT:
        mesurer_select(n, ctx);
        break;
    case N_COND_SELECT:
        // One decision for the choice between the two lists, with no extra level. The lists go
        // through mesurer_liste, so an accept among them becomes an item of its own.
        ctx->decisions++;
        mesurer_liste(n->V.v_select.alternative, ctx);
        mesurer_liste(n->V.v_select.else_statements, ctx);
        break;
    case N_TIMED_SELECT:
        ctx->decisions++;
        mesurer_liste(n->V.v_timed_select.or_select, ctx);
        // Only the nodes after the first one of this alternative are walked. The check is needed
        // because next is read from that first node.
        if (n->V.v_timed_select.alternative != nullptr)
            mesurer_liste(n->V.v_timed_select.alternative->next, ctx);
        break;
    case N_ASYNC_SELECT:
        // Two decisions at once, whatever the two lists contain.
        ctx->decisions += 2;
        mesurer_liste(n->V.v_async_select.then_abort_statements, ctx);
        mesurer_liste(n->V.v_async_select.alternative, ctx);
        break;
    case N_DELAY:
        compter_expression(n->V.v_delay.expression, ctx);
        break;
    case N_OBJECT:
        mesurer_objet(n, ctx);
        break;
    case N_TYPE:
        mesurer_type(n, ctx);
        break;
    case N_TYPEINC:
        // Here only the discriminants can add decisions, through their default expressions and
        // unnamed types.
        for (NODE* d = n->V.v_type.discriminant; d != nullptr; d = d->next) {
            if (d->nature == N_OBJECT)
                mesurer_objet(d, ctx);
        }
        break;
    case N_SUBTYPE:
        compter_chaine(n->V.v_subtype.constraint, ctx);
        break;
    case N_PARAM_SPEC:
        compter_expression(n->V.v_param_spec.default_value, ctx);
        break;
    case N_ATTRIBUTE:
        mesurer_attribut(n, ctx);
        break;
    case N_ACCESS_CALL:
        if (n->V.v_spgm_call.selecteur != nullptr)
            compter_expression(n->V.v_spgm_call.selecteur, ctx);
        break;
    case N_UNRESOLVED_CALL:
        // The message goes to stderr and the walk goes on with the next node; the call adds
        // nothing to the counts.
        fputs("Cannot resolve call, no call instrumented here : \n", stderr);
        break;
    case N_LEXICAL:
        fputs("Due to incomplete resolution; instrumentation may be incomplete here :\n", stderr);
        break;
    default:
        break;
    }
}
