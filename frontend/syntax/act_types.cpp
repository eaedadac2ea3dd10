// Type declarations, the internal type definition of STANDARD, subtype
// declarations and indications, constraints and derived types.
#include "act_types.h"

#include <cstring>
#include <string>

#include "act_stmt.h"
#include "actutil.h"
#include "constraint.h"
#include "derive.h"
#include "geninst.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "predef.h"
#include "resolexp.h"
#include "scope.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

// Set when the type being declared reuses the name of a declaration that
// is neither incomplete nor private: it completes nothing and is left out
// of the scope.
static bool curr_redeclared = false;

// Gives 1 only while a body is analysed and interne_strict is off. The types built here keep the
// answer in from_tsc.
static int from_tsc_now()
{
    return mode_analyse_body != 0 && interne_strict == 0;
}

// A keyword token made the class-wide type of `specific`.
static void make_class_wide(NODE* kw, NODE* specific)
{
    kw->nature = N_TYPE;
    // The variant is cleared before its fields are filled, so that nothing from the keyword is
    // read as part of a type.
    clear_variant(kw);
    kw->V.v_type.type_nature = classe;
    kw->V.v_type.from_tsc = (unsigned)from_tsc_now();
    kw->V.v_type.V.v_type_class.specific_type = specific;
    // The two types point at each other, through `tagged` one way and specific_type the other. The
    // class-wide one has no name until act_type_declaration supplies it.
    specific->V.v_type.tagged = kw;
}

NODE* act_type_start(NODE* id)
{
    // Prepares the state and the scope that act_type_declaration uses up, so each start must be
    // followed by that call.
    curr_redeclared = false;
    // Searched before the new scope is opened, while the enclosing one is still on top.
    curr_inc_type = id != nullptr ? find_inc_dec_type(id) : nullptr;
    creat_scope(nullptr);
    if (curr_inc_type != nullptr) {
        // Only an incomplete type without a full definition can be completed. A third declaration
        // of a name that already has its full definition is therefore a redeclaration.
        bool completes = curr_inc_type->nature == N_TYPEINC &&
                         curr_inc_type->V.v_type.V.v_type_inc.full_definition == nullptr;
        if (!completes) {
            report_redeclaration(id, curr_inc_type);
            curr_redeclared = true;
            curr_inc_type = nullptr;
        }
    }
    return nullptr;
}

NODE* act_type_declaration(NODE* type_kw, NODE* id, NODE* discriminants, NODE* t, NODE* semi)
{
    // Both are copied to locals and reset below, so that no return path leaves them set for the
    // next declaration.
    NODE* partial = curr_inc_type;
    bool redeclared = curr_redeclared;
    // Only a type node is a definition: anything else (a definition this
    // front end does not build) leaves the declaration incomplete.
    if (t != nullptr && t->nature != N_TYPE && t->nature != N_TYPEINC)
        t = nullptr;
    curr_inc_type = nullptr;
    curr_redeclared = false;
    if (t != nullptr && is_internal_type(t) && t->name != nullptr) {
        // An internal type named a second time: the new name is a subtype
        // of the type already declared, which keeps its single set of
        // operators.
        close_scope();
        id->nature = N_SUBTYPE;
        clear_variant(id);
        id->begin = type_kw->begin;
        if (semi != nullptr)
            id->end = semi->end;
        id->V.v_subtype.type_parent = t;
        id->V.v_subtype.is_boolean = t->V.v_type.is_boolean;
        id->node_type = t;
        set_parent(id, discriminants);
        release(type_kw);
        release(semi);
        if (!redeclared)
            add_in_scope(id, INSERT_UNIQUE);
        return id;
    }
    if (t != nullptr) {
        // The definition node becomes the declaration and takes over the identifier's name, which
        // is why `id` can be released further down.
        t->name = id->name;
        t->begin = type_kw->begin;
        if (semi != nullptr)
            t->end = semi->end;
        if (t->fichier == nullptr)
            t->fichier = id->fichier;
        name_scope(t);
        t->V.v_type.type_inc = nullptr;
        if (t->V.v_type.tagged != nullptr) {
            // For a type T the class-wide type is named T'CLASS.
            std::string cw = std::string(name(id->name)) + "'CLASS";
            t->V.v_type.tagged->name = symbol(cw.c_str());
            t->V.v_type.tagged->mark = 1;
        }
        // The scope from act_type_start has to be saved while it is still on top.
        t->V.v_type.scope = get_top_scope();
        close_scope();
        t->V.v_type.discriminant = discriminants;
        set_parent(t, discriminants);
        release(type_kw);
        release(id);
        release(semi);
        if (redeclared)
            return t;
        // The full type is not inserted a second time. The incomplete one stays in the scope and
        // leads to it through full_definition, and type_inc leads back.
        if (partial != nullptr) {
            partial->V.v_type.V.v_type_inc.full_definition = t;
            t->V.v_type.type_inc = partial;
            add_primitives_constr(partial, 0);
        } else {
            add_in_scope(t, INSERT_UNIQUE);
            if (t->V.v_type.tagged != nullptr)
                add_in_scope(t->V.v_type.tagged, INSERT_UNIQUE);
        }
        return t;
    }
    // Without a usable definition the identifier itself becomes an incomplete type, which a later
    // declaration of the same name can complete.
    id->nature = N_TYPEINC;
    clear_variant(id);
    id->V.v_type.type_nature = incomplet;
    id->V.v_type.type_origin = 1;
    id->V.v_type.from_tsc = (unsigned)from_tsc_now();
    id->V.v_type.discriminant = discriminants;
    set_parent(id, discriminants);
    id->V.v_type.scope = get_top_scope();
    id->begin = type_kw->begin;
    if (semi != nullptr)
        id->end = semi->end;
    name_scope(id);
    close_scope();
    if (!redeclared)
        add_in_scope(id, INSERT_UNIQUE);
    release(type_kw);
    release(semi);
    return id;
}

NODE* act_box_discriminant(NODE* open, NODE* box, NODE* close)
{
    release(open);
    release(close);
    box->nature = N_BOX;
    return box;
}

NODE* act_keyword_then(NODE* keyword, NODE* value)
{
    release(keyword);
    return value;
}

NODE* act_type_definition_ops(NODE* definition)
{
    // curr_inc_type is still valid here, since act_type_declaration clears it only after the
    // definition has been read.
    add_primitives(definition, curr_inc_type, 1);
    return definition;
}

NODE* act_internal_definition_ops(NODE* definition)
{
    // The primitives are added only when take_internal_operators allows it for this type.
    if (definition != nullptr && take_internal_operators(definition))
        add_primitives(definition, curr_inc_type, 1);
    return definition;
}

NODE* act_internal_type_definition(NODE* internal, NODE* open, NODE* id, NODE* close)
{
    release(internal);
    release(open);
    release(close);
    // The name has to be used before `id` is released. No identifier gives no type.
    NODE* t = id != nullptr ? mk_internal(id->name) : nullptr;
    release(id);
    return t;
}

NODE* act_subtype_declaration(NODE* subtype_kw, NODE* id, NODE* is, NODE* s, NODE* semi)
{
    // Anything but a subtype node builds nothing: the identifier is returned without being entered
    // in the scope.
    if (s == nullptr || s->nature != N_SUBTYPE) {
        release(subtype_kw);
        release(is);
        release(semi);
        return id;
    }
    s->begin = subtype_kw->begin;
    if (semi != nullptr)
        s->end = semi->end;
    s->name = id->name;
    // The parent comes first, because the constraint below is resolved against its type.
    s->V.v_subtype.type_parent = search_yytype(s->V.v_subtype.type_parent, 1);
    NODE* p = get_type(s->V.v_subtype.type_parent, 0);
    s->node_type = p;
    if (get_type_nature(p) == boolean_type)
        s->V.v_subtype.is_boolean = 1;
    s->V.v_subtype.constraint = resolve_constraint(s->V.v_subtype.constraint, p);
    set_parent(s, s->V.v_subtype.type_parent);
    set_parent(s, s->V.v_subtype.constraint);
    s->V.v_subtype.scope = nullptr;
    add_in_scope(s, INSERT_UNIQUE);
    // When the parent type was declared in another scope, those of its primitives that are not in
    // scope are added as overloads, so that its operators work on the subtype.
    if (p != nullptr && get_top_scope() != p->decl_scope) {
        LSTNODE** l = primitives_of(p);
        long hops = 0;
        // The walk stops after 1048576 nodes, so it ends even if the list loops back on itself.
        for (LSTNODE* c = l != nullptr ? *l : nullptr; c != nullptr && hops < (1L << 20);
             c = c->next, hops++)
            if (c->node != nullptr && not_in_scope(c->node))
                add_in_scope(c->node, INSERT_OVERLOAD);
    }
    release(subtype_kw);
    release(id);
    release(is);
    release(semi);
    return s;
}

NODE* act_subtype_indication(NODE* mark, NODE* constraint)
{
    // The mark and constraint are stored unresolved here. For a named subtype
    // act_subtype_declaration resolves them.
    NODE* s = alloc_node_room(sizeof(t_subtype), nullptr, 0,
                              mark != nullptr ? mark->fichier : nullptr,
                              mark != nullptr ? pos_line(mark->begin) : 0, 0, 0, 0);
    s->nature = N_SUBTYPE;
    clear_variant(s);
    s->V.v_subtype.type_parent = mark;
    s->V.v_subtype.constraint = constraint;
    set_parent(s, mark);
    if (constraint != nullptr)
        set_parent(s, constraint);
    return s;
}

NODE* act_parenthesized_list(NODE* open, NODE* list, NODE* close)
{
    release(open);
    release(close);
    return list;
}

NODE* act_real_constraint(NODE* keyword, NODE* expression, NODE* range, int digits)
{
    // The keyword becomes the constraint node itself, so it is not released here.
    keyword->nature = digits ? N_CONSTR_DIGIT : N_CONSTR_DELTA;
    clear_variant(keyword);
    keyword->V.v_constr.expr = expression;
    keyword->V.v_constr.range = range;
    set_parent(keyword, expression);
    set_parent(keyword, range);
    return keyword;
}

// Where the components a derived type inherits are looked up. A parent
// that is a formal type of the generic being read gives the formal's own
// region: it leads to the formal's parent now and to the actual's
// components while an instance is active.
static SCOPE* parent_components(NODE* mark)
{
    NODE* p = get_type(mark, 0);
    if (p != nullptr && p->nature == N_GENERIC_TYPE && get_generic_actual(p) == nullptr &&
        p->V.v_type.scope != nullptr)
        return p->V.v_type.scope;
    return get_sub_scope(mark);
}

// Common part of both derived-type starts.
static NODE* derived_common(NODE* n, NODE* mark, int nature, bool check_parent)
{
    // The depth is handed to release_instance at the end, which takes back the instances activated
    // in between, as push_inst_type may do.
    int depth = mark_instance();
    n->nature = N_TYPE;
    clear_variant(n);
    n->V.v_type.type_nature = (unsigned)nature;
    n->V.v_type.V.v_type_der.derived_from = search_yytype(mark, 1);
    NODE* p = get_type(n->V.v_type.V.v_type_der.derived_from, 0);
    // Only the plain derived start checks its parent. The abstract start gets no NULLTYPE report,
    // no root type and 0 for is_boolean.
    if (check_parent) {
        if (p == nullptr) {
            FE_erreur_node(FE_Erreur, NULLTYPE, n, name(mark != nullptr ? mark->name : nullptr),
                           (char*)nullptr);
        } else {
            if (p->nature == N_INST_TYPE)
                p = push_inst_type(p);
            // The root is passed down a chain of derivations. If B derives from A and C from B,
            // then C copies from B the root A, and does not take B itself.
            if (p != nullptr && p->nature == N_TYPE)
                n->V.v_type.V.v_type_der.root_type =
                    p->V.v_type.type_nature == derived ? p->V.v_type.V.v_type_der.root_type : p;
            else if (p != nullptr && p->nature == N_GENERIC_TYPE)
                n->V.v_type.V.v_type_der.root_type = p;
        }
    }
    n->V.v_type.primitives = derive_primitives(n->V.v_type.V.v_type_der.derived_from, n,
                                               curr_inc_type);
    // Inherited components become reachable from the type's own scope, the one act_type_start
    // opened.
    link_scope(get_top_scope(), parent_components(n->V.v_type.V.v_type_der.derived_from));
    set_parent(n, n->V.v_type.V.v_type_der.derived_from);
    n->V.v_type.from_tsc = (unsigned)from_tsc_now();
    n->V.v_type.is_boolean = check_parent ? (unsigned)is_boolean(n->V.v_type.V.v_type_der.derived_from)
                                          : 0;
    n->V.v_type.type_origin = 1;
    release_instance(depth);
    return n;
}

// Records a tagged extension in its parent's class-wide list.
static void register_in_class(NODE* t)
{
    NODE* k = push_inst_type(get_type(t->V.v_type.V.v_type_der.derived_from, 0));
    if (k == nullptr)
        return;
    if ((k->nature == N_TYPE || k->nature == N_TYPEINC || k->nature == N_GENERIC_TYPE) &&
        k->V.v_type.tagged != nullptr) {
        // The list belongs to the parent's class-wide type, so a parent without one records
        // nothing.
        NODE* l = get_type(k->V.v_type.tagged, 0);
        if (l == nullptr || l->nature != N_TYPE || l->V.v_type.type_nature != classe)
            return;
        // An abstract extension is registered by its start already.
        LSTNODE* head = l->V.v_type.V.v_type_class.class_list;
        // New entries go in front, so the one made by the start is looked for at the head.
        if (head != nullptr && head->node == t)
            return;
        l->V.v_type.V.v_type_class.class_list = new LSTNODE{head, t};
    }
}

NODE* act_derived_start(NODE* new_kw, NODE* mark)
{
    return derived_common(new_kw, mark, derived, true);
}

NODE* act_abstract_derived_start(NODE* abstract_kw, NODE* new_kw, NODE* mark)
{
    int depth = mark_instance();
    derived_common(abstract_kw, mark, tag_extended, false);
    // Set after derived_common, which clears the variant and would wipe it.
    abstract_kw->V.v_type.abstract = 1;
    register_in_class(abstract_kw);
    release(new_kw);
    release_instance(depth);
    return abstract_kw;
}

NODE* act_derivation(NODE* t, NODE* constraint)
{
    if (t == nullptr)
        return t;
    // The constraint is checked against the parent's type, which the start has already stored in
    // the node.
    t->V.v_type.V.v_type_der.derivation_constraint =
        resolve_constraint(constraint, get_type(t->V.v_type.V.v_type_der.derived_from, 0));
    return t;
}

NODE* act_record_extension(NODE* t, NODE* constraint, NODE* with, NODE* record_def, int abstract)
{
    if (t == nullptr)
        return t;
    int depth = mark_instance();
    // The start built a derived type, and the extension part now turns the same node into a tagged
    // one.
    t->V.v_type.type_nature = tag_extended;
    t->V.v_type.V.v_type_der.derivation_constraint =
        resolve_constraint(constraint, get_type(t->V.v_type.V.v_type_der.derived_from, 0));
    // The component list is moved over before record_def is released. A null record_def gives an
    // extension without new components.
    t->V.v_type.V.v_type_der.liste_v =
        record_def != nullptr ? record_def->V.v_type.V.v_type_record.liste_v : nullptr;
    set_parent(t, t->V.v_type.V.v_type_der.derivation_constraint);
    set_parent(t, t->V.v_type.V.v_type_der.liste_v);
    t->V.v_type.is_boolean = 0;
    // `with` lives on as the class-wide type, so it is not released like the other tokens.
    make_class_wide(with, t);
    register_in_class(t);
    release(record_def);
    release_instance(depth);
    return t;
}

NODE* act_private_extension(NODE* t, NODE* constraint, NODE* with, NODE* private_kw, int abstract)
{
    if (t == nullptr)
        return t;
    int depth = abstract ? mark_instance() : 0;
    // Whatever is still needed is read first, because clear_variant below wipes the derived form
    // of this node.
    NODE* from = t->V.v_type.V.v_type_der.derived_from;
    NODE* c = resolve_expr(constraint, get_type(from, 0));
    LSTNODE* prims = t->V.v_type.primitives;
    unsigned abs = t->V.v_type.abstract;
    // Turned into an incomplete type, so that act_type_start accepts a later full declaration as
    // its completion.
    t->nature = N_TYPEINC;
    clear_variant(t);
    t->V.v_type.type_nature = incomplet;
    t->V.v_type.type_origin = 1;
    t->V.v_type.abstract = abs;
    t->V.v_type.from_tsc = (unsigned)from_tsc_now();
    t->V.v_type.primitives = prims;
    t->V.v_type.V.v_type_inc.derived_from = from;
    t->V.v_type.V.v_type_inc.derivation_constraint = c;
    t->V.v_type.is_private = 1;
    make_class_wide(with, t);
    if (abstract)
        register_in_class(t);
    release(private_kw);
    if (abstract)
        release_instance(depth);
    return t;
}
