// Object and number declarations: one declaration node per identifier,
// entered in the current scope as soon as the declaration is reduced.
#include "act_types.h"

#include <cstring>

#include "act_stmt.h"
#include "actutil.h"
#include "aggrfit.h"
#include "constraint.h"
#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "parser.h"
#include "predef.h"
#include "resolexp.h"
#include "scope.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

// Turns parsed object and number declarations into nodes and holds global state shared with the
// type and generic actions. The identifiers are first chained; the declaration action then
// resolves the initial value once, converts each identifier in place and links it to the first
// through group_head. The names of one declaration therefore share a single type and a single
// expression node. Basic types are also appended here to the list that liste_type_tsc points at,
// which a generic package sets up at its start and takes over at its end.
NODE* curr_inc_type = nullptr;
int cont_index = 0;
int mode_analyse_body = 0;
LSTNODE** liste_type_tsc = nullptr;
LSTNODE* last_liste_type_tsc = nullptr;

NODE* act_basic_type_declaration(NODE* type)
{
    if (mode_analyse_body != 0 && interne_strict == 0 && liste_type_tsc != nullptr &&
        type != nullptr) {
        LSTNODE* cell = new LSTNODE{nullptr, type};
        // An empty list or a missing tail makes the cell the new head. Otherwise the tail pointer
        // lets it be appended without a walk, which keeps the order of declaration.
        if (*liste_type_tsc == nullptr || last_liste_type_tsc == nullptr)
            *liste_type_tsc = cell;
        else
            last_liste_type_tsc->next = cell;
        last_liste_type_tsc = cell;
    }
    return type;
}

NODE* act_identifier_list(NODE* list, NODE* comma, NODE* id)
{
    release(comma);
    if (list == nullptr)
        return id;
    return append_yytype(list, id);
}

NODE* act_aliased_constant(NODE* aliased, NODE* constant)
{
    // One token now stands for both keywords and covers both in the source. act_object_declaration
    // reads this code and sets the aliased as well as the constant flag.
    aliased->V.v_lexical.token = TK_ALIASED_CONSTANT;
    if (constant != nullptr) {
        aliased->end = constant->end;
        release(constant);
    }
    return aliased;
}

// Resolves the mark and the constraint of a subtype indication in place.
static void resolve_indication(NODE* s)
{
    if (s == nullptr || s->nature != N_SUBTYPE)
        return;
    // The mark comes first, because the constraint is resolved against the type it denotes.
    s->V.v_subtype.type_parent = search_yytype(s->V.v_subtype.type_parent, 1);
    NODE* t = get_type(s->V.v_subtype.type_parent, 0);
    s->node_type = t;
    s->V.v_subtype.constraint = resolve_constraint(s->V.v_subtype.constraint, t);
    set_parent(s, s->V.v_subtype.type_parent);
    set_parent(s, s->V.v_subtype.constraint);
    if (get_type_nature(t) == boolean_type)
        s->V.v_subtype.is_boolean = 1;
}

NODE* act_object_subtype(NODE* indication)
{
    resolve_indication(indication);
    return indication;
}

NODE* act_object_array(NODE* array_type)
{
    add_primitives(array_type, nullptr, 0);
    return array_type;
}

NODE* act_default_expression(NODE* assign, NODE* expression)
{
    release(assign);
    return expression;
}

NODE* act_object_declaration(NODE* ids, NODE* colon, NODE* qualifier, NODE* type_def,
                             NODE* init, NODE* semi)
{
    NODE* t = get_type(type_def, 0);
    // Taken before the initial value is resolved, so that report_unfit_aggregate receives the
    // state from before that resolution.
    int reports = aggregate_report_mark();
    NODE* v = init != nullptr ? get_best(t, resolve_expr(init, t)) : nullptr;
    // The aggregate check runs only if resolution returned the very node that was written, not a
    // replacement.
    if (v != nullptr && v == init)
        report_unfit_aggregate(v, t, reports);
    int q = qualifier != nullptr ? qualifier->V.v_lexical.token : 0;
    POSITION end = semi != nullptr ? semi->end : NULLPOS;
    for (NODE* o = ids; o != nullptr; o = o->next) {
        o->nature = N_OBJECT;
        clear_variant(o);
        if (semi != nullptr)
            o->end = end;
        o->node_type = t;
        o->V.v_object.group_head = ids;
        o->V.v_object.object_type = type_def;
        o->V.v_object.in_private_part = mode_private != 0;
        if (q == TK_ALIASED || q == TK_ALIASED_CONSTANT)
            o->V.v_object.aliased = 1;
        if (q == TK_CONSTANT || q == TK_ALIASED_CONSTANT) {
            o->V.v_object.constant = 1;
            // A type remembers only its first constant, and only one declared in the type's own
            // scope. For A, B : constant T := V, a reference to A is stored at A's position, and B
            // finds the field already filled.
            if (t != nullptr && (t->nature == N_TYPE || t->nature == N_TYPEINC) &&
                t->V.v_type.first_constant == nullptr && get_top_scope() == t->decl_scope) {
                NODE* r = alloc_node(o->name, 0, o->fichier, pos_line(o->begin), pos_col(o->begin),
                                     o->begin.offset, 0);
                r->nature = N_REFERENCE;
                clear_variant(r);
                r->V.v_spgm_call.object = o;
                t->V.v_type.first_constant = r;
            }
        }
        o->V.v_object.expression = v;
        // Looks for an earlier declaration that this one completes, replaces or clashes with; the
        // branches below sort out which.
        NODE* p = find_inc_dec_type(o);
        if (p == nullptr) {
            add_in_scope(o, INSERT_UNIQUE);
        } else if (p->nature == N_OBJECT && p->V.v_object.constant &&
                   p->V.v_object.expression == nullptr && p->V.v_object.private_decl == nullptr) {
            // This completes a deferred constant: C : constant T; is followed later by C :
            // constant T := 1;. The two nodes are linked both ways, and the full declaration is
            // not entered in the scope a second time.
            p->V.v_object.private_decl = o;
            o->V.v_object.public_decl = p;
        } else if (p->nature == N_SPGM_SPEC || p->nature == N_SPGM_SPEC_RENAMES ||
                   p->nature == N_CST_ENUM) {
            // An earlier subprogram or enumeration literal of this name is no redeclaration error;
            // the scope is patched with the object instead.
            patch_in_scope(o);
        } else {
            report_redeclaration(o, p);
        }
    }
    // The shared type and initial value get the first object of the group as their parent.
    set_parent(ids, type_def);
    set_parent(ids, init);
    release(colon);
    if (qualifier != nullptr)
        release(qualifier);
    release(semi);
    return ids;
}

NODE* act_number_declaration(NODE* ids, NODE* colon, NODE* constant, NODE* assign,
                             NODE* expression, NODE* semi)
{
    // The interpretations are kept until the number's own resolution, which
    // prefers the universal ones: an operator expression such as -18 then
    // stays universal instead of taking the type of the first candidate.
    NODE* v = resolve_expr(expression, get_any_type());
    NODE* first = nullptr;
    for (NODE* n = ids; n != nullptr; n = n->next) {
        n->nature = N_NAMED_NUMBER;
        clear_variant(n);
        if (semi != nullptr)
            n->end = semi->end;
        n->V.v_object.group_head = ids;
        n->V.v_object.constant = 1;
        // Only the first name resolves the expression. In A, B : constant := 3, resolve_constant
        // runs for A, and B copies the resulting expression and type. The value is read back from
        // the node because resolution may have replaced it.
        if (first == nullptr) {
            n->V.v_object.expression = v;
            resolve_constant(n);
            v = n->V.v_object.expression;
            first = n;
        } else {
            n->V.v_object.expression = v;
            n->V.v_object.object_type = first->V.v_object.object_type;
        }
        n->node_type = n->V.v_object.object_type;
        add_in_scope(n, INSERT_UNIQUE);
        set_parent(n, v);
    }
    release(colon);
    release(constant);
    release(assign);
    release(semi);
    return ids;
}
