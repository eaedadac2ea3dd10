// Tasks, protected units and entries: declarations built on their
// identifier tokens, bodies linked with their declarations, the scopes of
// tasks, protected units and entries, and the return and raise stacks of
// task and entry bodies.
#include "act_tasking.h"

#include <cstdlib>
#include <cstring>

#include "act_spgm.h"
#include "act_stmt.h"
#include "actutil.h"
#include "ficio.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "pilesyn.h"
#include "predef.h"
#include "raise.h"
#include "resolexp.h"
#include "scope.h"
#include "signature.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"
#include "units.h"

namespace {

// Releases the nodes of a chain (an end designator) that no scope holds.
void release_chain(NODE* chain)
{
    // The count ends the walk after 100000 nodes, so a chain that loops back on itself cannot hang
    // the parser.
    int guard = 0;
    while (chain != nullptr && guard++ < 100000) {
        // The link is read before the node is released, since the node may not be used afterwards.
        NODE* next = chain->next;
        if (chain->in_scope == 0)
            release(chain);
        chain = next;
    }
}

// The ENTRY position waits in a token's unused position word until the
// entry node takes it.
void keep_entry_pos(NODE* token, POSITION p)
{
    // A null node or one already retyped is ignored, so the position must be stored while the node
    // is still a plain token.
    if (token != nullptr && token->nature == N_LEXICAL)
        token->V.v_lexical.lex_unused_pos = p;
}

POSITION kept_entry_pos(NODE* token)
{
    // Once the token has been retyped this gives NULLPOS, so callers read the position before they
    // call retype. A null position means that ENTRY was not recorded, and the node then keeps its
    // own begin.
    if (token != nullptr && token->nature == N_LEXICAL)
        return token->V.v_lexical.lex_unused_pos;
    return NULLPOS;
}

// An incomplete or private view that a task or protected type completes,
// or NULL (the type is then declared itself). Any other entity of the
// same name is left alone: the unique insertion reports the clash.
NODE* completed_view(NODE* type)
{
    NODE* view = find_inc_dec_type(type);
    // A view counts only if it is another node, is an incomplete type and has no full definition
    // yet. After "type T;" a first "task type T" completes the view. A second one that finds the
    // same view gets NULL here and goes on to the unique insertion.
    if (view == nullptr || view == type || view->nature != N_TYPEINC ||
        view->V.v_type.V.v_type_inc.full_definition != nullptr)
        return nullptr;
    return view;
}

// Declares a task or protected type, or completes its earlier view.
NODE* declare_unit_type(NODE* type)
{
    NODE* view = completed_view(type);
    if (view != nullptr) {
        // The full type is not inserted in the scope under its own name. The view stays the
        // declared entity and leads to the type through full_definition, the link that the body
        // start actions follow.
        view->V.v_type.V.v_type_inc.full_definition = type;
        add_primitives_constr(view, 0);
    } else {
        add_in_scope(type, INSERT_UNIQUE);
    }
    // Callers store this in type_inc: the completed view, or NULL when the type was inserted
    // itself.
    return view;
}

// The carrier of a task type's definition: the IS token retyped.
struct TaskDefinition {
    NODE* public_part;
    NODE* private_part;
    POSITION is_kw;
};

}  // namespace

// Works through the profile in list order, and must do so: later parameters of a group copy what
// was resolved on their head.
void resolve_entry_profile(NODE* profile, bool declare)
{
    for (NODE* p = profile; p != nullptr; p = p->next) {
        if (p->nature != N_PARAM_SPEC)
            continue;
        t_param_spec& v = p->V.v_param_spec;
        NODE* head = v.group_head;
        // In "A, B : T := X" the parameter A is its own head, so its type and default are
        // resolved. B points to A and takes the results, which avoids resolving the same
        // expression twice. A missing head, or one that is not a parameter, makes the parameter
        // resolve its own.
        if (head == p || head == nullptr || head->nature != N_PARAM_SPEC) {
            v.type = search_yytype(v.type, 1);
            set_parent(p, v.type);
            if (v.default_value != nullptr) {
                // The type comes first because the default is resolved against it, and get_best
                // then chooses among the interpretations for that same type.
                NODE* t = get_type(v.type, 0);
                v.default_value = get_best(t, resolve_expr(v.default_value, t));
                set_parent(p, v.default_value);
            }
        } else {
            // The type and default nodes are shared with the head. No set_parent is done here, so
            // they keep the head as their parent.
            v.type = head->V.v_param_spec.type;
            v.default_value = head->V.v_param_spec.default_value;
        }
        // Insertion waits until the type and default are filled in, so a parameter is not yet in
        // the scope while its own default is being resolved.
        if (declare)
            add_in_scope(p, INSERT_UNIQUE);
    }
}

NODE* act_accept_profile(NODE* profile)
{
    resolve_entry_profile(profile, false);
    return profile;
}

// ---------------------------------------------------------------- tasks

NODE* act_single_task(NODE* task_kw, NODE* identifier, NODE* semicolon)
{
    // Without a name there is nothing to declare, but the two tokens still have to be released.
    if (identifier == nullptr) {
        release(task_kw);
        release(semicolon);
        return nullptr;
    }
    // The span of the name alone is saved for the descriptor, because begin and end are widened
    // below to run from TASK to the semicolon.
    POSITION b = identifier->begin, e = identifier->end;
    retype(identifier, N_OBJECT_TASK_SPEC);
    identifier->V.v_object_task_spec.dsc_unit = mk_dsc_unit(identifier, &b, &e);
    if (task_kw != nullptr)
        identifier->begin = task_kw->begin;
    if (semicolon != nullptr)
        identifier->end = semicolon->end;
    release(task_kw);
    release(semicolon);
    add_in_scope(identifier, INSERT_UNIQUE);
    return identifier;
}

// Opens the scope in which the items of the task are declared. It is opened even when the
// identifier is NULL, because act_single_task_end closes one in every case.
void act_single_task_start(NODE* identifier)
{
    creat_scope(identifier);
    if (identifier == nullptr)
        return;
    POSITION b = identifier->begin, e = identifier->end;
    retype(identifier, N_OBJECT_TASK_SPEC);
    identifier->V.v_object_task_spec.dsc_unit = mk_dsc_unit(identifier, &b, &e);
    // The scope is recorded while it is on top; the end action closes it before it handles the
    // node.
    identifier->V.v_object_task_spec.task_scope = get_top_scope();
}

NODE* act_single_task_end(NODE* task_kw, NODE* task, NODE* is_kw, NODE* items, NODE* clauses,
                          NODE* private_part, NODE* end_kw, NODE* designator, NODE* semicolon)
{
    // Closing comes before the test on the node, to balance the start action on errors too, and
    // before add_in_scope, so that the task is declared in the enclosing scope and not inside
    // itself.
    close_scope();
    if (task == nullptr || task->nature != N_OBJECT_TASK_SPEC) {
        release(task_kw);
        release(is_kw);
        release(end_kw);
        release_chain(designator);
        release(semicolon);
        return nullptr;
    }
    t_object_task_spec& v = task->V.v_object_task_spec;
    // Entries and representation clauses end up in one list, with the items first.
    v.public_part = append_yytype(items, clauses);
    v.private_part = private_part;
    v.body_task = nullptr;
    v.body_stub = nullptr;
    set_parent(task, v.public_part);
    set_parent(task, v.private_part);
    if (is_kw != nullptr)
        v.dsc_unit->is_kw = is_kw->begin;
    if (task_kw != nullptr)
        task->begin = task_kw->begin;
    if (semicolon != nullptr)
        task->end = semicolon->end;
    // The tokens are released only now, after their positions have been copied into the node and
    // its descriptor.
    release(task_kw);
    release(is_kw);
    release(end_kw);
    release_chain(designator);
    release(semicolon);
    add_in_scope(task, INSERT_UNIQUE);
    return task;
}

// Counterpart of act_single_task_start for a task type. The scope is again opened before the NULL
// test, and act_task_type_end closes it.
void act_task_type_start(NODE* identifier)
{
    creat_scope(identifier);
    if (identifier == nullptr)
        return;
    POSITION b = identifier->begin, e = identifier->end;
    retype(identifier, N_TYPE_TASK_SPEC);
    identifier->V.v_type_task_spec.dsc_unit = mk_dsc_unit(identifier, &b, &e);
    identifier->V.v_type_task_spec.task_scope = get_top_scope();
}

// The IS token borrows the variant of a single task merely to carry two lists and a position up to
// act_task_type_end. It is not declared, and no descriptor is made for it.
NODE* act_task_definition(NODE* is_kw, NODE* items, NODE* clauses, NODE* private_part,
                          NODE* end_kw, NODE* designator)
{
    release(end_kw);
    release_chain(designator);
    if (is_kw == nullptr)
        return nullptr;
    // The lists wait in the token's variant until the type takes them.
    POSITION p = is_kw->begin;
    retype(is_kw, N_OBJECT_TASK_SPEC);
    t_object_task_spec& v = is_kw->V.v_object_task_spec;
    v.public_part = append_yytype(items, clauses);
    v.private_part = private_part;
    // The position is put back after the retyping because act_task_type_end reads begin as the
    // place of IS.
    is_kw->begin = p;
    return is_kw;
}

NODE* act_task_type_end(NODE* task_kw, NODE* type_kw, NODE* type, NODE* discriminants,
                        NODE* definition, NODE* semicolon)
{
    // As for single tasks, the scope is closed on the error path too, and before the type is
    // declared in the enclosing scope.
    close_scope();
    if (type == nullptr || type->nature != N_TYPE_TASK_SPEC) {
        release(task_kw);
        release(type_kw);
        release(definition);
        release(semicolon);
        return nullptr;
    }
    t_type_task_spec& v = type->V.v_type_task_spec;
    v.discriminant = discriminants;
    set_parent(type, discriminants);
    // A task type may be written without a definition, as in "task type T;". The descriptor then
    // receives no IS position.
    if (definition != nullptr && definition->nature == N_OBJECT_TASK_SPEC) {
        v.public_part = definition->V.v_object_task_spec.public_part;
        v.private_part = definition->V.v_object_task_spec.private_part;
        v.dsc_unit->is_kw = definition->begin;
        set_parent(type, v.public_part);
        set_parent(type, v.private_part);
        // The lists now belong to the type. They are detached from the carrier so that its release
        // below leaves them alone.
        definition->V.v_object_task_spec.public_part = nullptr;
        definition->V.v_object_task_spec.private_part = nullptr;
    }
    if (task_kw != nullptr)
        type->begin = task_kw->begin;
    if (semicolon != nullptr)
        type->end = semicolon->end;
    release(definition);
    release(task_kw);
    release(type_kw);
    release(semicolon);
    // Done last, when the type has its discriminants, lists and span, since completing an earlier
    // view also hands the type over to add_primitives_constr.
    v.type_inc = declare_unit_type(type);
    return type;
}

NODE* act_task_private_part(NODE* private_kw, NODE* items, NODE* clauses)
{
    release(private_kw);
    return append_yytype(items, clauses);
}

NODE* act_task_list(NODE* list, NODE* item, NODE* pragmas)
{
    return append_yytype(append_yytype(list, item), pragmas);
}

// ---------------------------------------------------------------- task bodies

void act_task_body_start(NODE* name)
{
    // Raised before the NULL test, because act_task_body_end lowers it whether or not the name was
    // usable.
    ++interne_strict;
    name_scope(name);
    if (name == nullptr)
        return;
    POSITION b = name->begin, e = name->end;
    // The specification is looked up while the node is still the plain name, before it is retyped
    // into a body.
    NODE* spec = search_signature(name);
    retype(name, N_TASK_BODY);
    t_task_body& v = name->V.v_task_body;
    v.dsc_unit = mk_dsc_unit(name, &b, &e);
    // A task type completing an incomplete view is found through the view.
    if (spec != nullptr && spec->nature == N_TYPEINC &&
        spec->V.v_type.V.v_type_inc.full_definition != nullptr)
        spec = spec->V.v_type.V.v_type_inc.full_definition;
    v.spec_task = spec;
    v.task_scope = get_top_scope();
    // The body keeps its descriptor and scope even without a specification, so the end action can
    // still fill it in; just the links to the specification are missing.
    if (spec == nullptr) {
        trace("erreur de resolution task\n");
        return;
    }
    // Links both ways: spec_task leads from the body to its declaration and body_task leads back.
    // When a view was found, the full type gets the link and not the view.
    if (spec->nature == N_OBJECT_TASK_SPEC)
        spec->V.v_object_task_spec.body_task = name;
    else if (spec->nature == N_TYPE_TASK_SPEC)
        spec->V.v_type_task_spec.body_task = name;
    else
        trace("erreur de resolution task\n");
    SCOPE* s = get_sub_scope(spec);
    // Ties the scope of the body to that of the specification. The test is needed because a task
    // declared without an IS part goes through act_single_task, which creates no scope.
    if (s != nullptr)
        assoc_scope(get_top_scope(), s, level);
}

void act_task_statements_start()
{
    // The matching pop is in act_task_body_end, which passes it the handlers of the body.
    push_raise_lst(0);
}

NODE* act_task_body_end(NODE* task_kw, NODE* body_kw, NODE* body, NODE* is_kw,
                        NODE* declarations, NODE* begin_kw, NODE* statements, NODE* handlers,
                        NODE* end_kw, NODE* designator, NODE* semicolon)
{
    // The test keeps the counter from going below 0.
    if (interne_strict > 0)
        --interne_strict;
    // The pop does not depend on the body node, so the raise stack stays balanced after a syntax
    // error in the name.
    pop_raise_lst(handlers);
    if (body != nullptr && body->nature == N_TASK_BODY) {
        t_task_body& v = body->V.v_task_body;
        // The body is not inserted in a scope here: it is reached through the body_task link set
        // by act_task_body_start.
        v.decl_part = declarations;
        v.body_part = statements;
        v.exception_part = handlers;
        set_parent(body, declarations);
        set_parent(body, statements);
        set_parent(body, handlers);
        if (is_kw != nullptr)
            v.dsc_unit->is_kw = is_kw->begin;
        if (begin_kw != nullptr)
            v.dsc_unit->begin_kw = begin_kw->begin;
        if (end_kw != nullptr)
            v.dsc_unit->end_kw = end_kw->begin;
        if (task_kw != nullptr)
            body->begin = task_kw->begin;
        if (semicolon != nullptr)
            body->end = semicolon->end;
    } else {
        body = nullptr;
    }
    release(task_kw);
    release(body_kw);
    release(is_kw);
    release(begin_kw);
    release(end_kw);
    release_chain(designator);
    release(semicolon);
    // The scope is closed on both paths, and only after the parts of the body have been attached.
    close_scope();
    return body;
}

// ---------------------------------------------------------------- protected units

void act_protected_start(NODE* identifier)
{
    name_scope(identifier);
    // The level is raised whatever the identifier is; both act_protected_object_end and
    // act_protected_type_end lower it again unconditionally.
    level_up();
}

// Fields shared by protected objects and types.
template <typename V>
static void fill_protected(NODE* unit, V& v, NODE* protected_kw, NODE* is_kw,
                           NODE* operations, NODE* private_part, NODE* semicolon)
{
    // A template serves here because the object and type variants are separate structures that
    // share these field names. The span of the name is saved before begin and end are widened.
    POSITION b = unit->begin, e = unit->end;
    v.dsc_unit = mk_dsc_unit(unit, &b, &e);
    if (is_kw != nullptr)
        v.dsc_unit->is_kw = is_kw->begin;
    v.public_part = operations;
    v.private_part = private_part;
    // The unit's scope must still be on top here, so both callers run this before close_scope.
    v.protected_scope = get_top_scope();
    set_parent(unit, operations);
    set_parent(unit, private_part);
    if (protected_kw != nullptr)
        unit->begin = protected_kw->begin;
    if (semicolon != nullptr)
        unit->end = semicolon->begin;
}

NODE* act_protected_object_end(NODE* protected_kw, NODE* object, NODE* is_kw, NODE* operations,
                               NODE* private_part, NODE* end_kw, NODE* designator,
                               NODE* semicolon)
{
    if (object != nullptr) {
        // Unlike a task, a protected unit stays a plain identifier while its operations are parsed
        // and is retyped only at the end.
        retype(object, N_OBJECT_PROTECTED_SPEC);
        fill_protected(object, object->V.v_object_protected_spec, protected_kw, is_kw,
                       operations, private_part, semicolon);
    }
    // The order matters: the scope is closed after fill_protected has recorded it and before the
    // object is inserted, which puts the name in the enclosing scope. The level is lowered last,
    // so the insertion still runs at the raised level.
    close_scope();
    release(protected_kw);
    release(is_kw);
    release(end_kw);
    release_chain(designator);
    release(semicolon);
    if (object != nullptr)
        add_in_scope(object, INSERT_UNIQUE);
    level_down();
    return object;
}

NODE* act_protected_type_end(NODE* protected_kw, NODE* type_kw, NODE* type,
                             NODE* discriminants, NODE* is_kw, NODE* operations,
                             NODE* private_part, NODE* end_kw, NODE* designator,
                             NODE* semicolon)
{
    if (type != nullptr) {
        retype(type, N_TYPE_PROTECTED_SPEC);
        t_type_protected_spec& v = type->V.v_type_protected_spec;
        fill_protected(type, v, protected_kw, is_kw, operations, private_part, semicolon);
        v.discriminant = discriminants;
        set_parent(type, discriminants);
    }
    close_scope();
    release(protected_kw);
    release(type_kw);
    release(is_kw);
    release(end_kw);
    release_chain(designator);
    release(semicolon);
    // Same order as for an object: after close_scope and before level_down. The result is the
    // incomplete view this type completes, or NULL.
    if (type != nullptr)
        type->V.v_type_protected_spec.type_inc = declare_unit_type(type);
    level_down();
    return type;
}

NODE* act_protected_private_part(NODE* private_kw, NODE* elements)
{
    release(private_kw);
    return elements;
}

NODE* act_protected_list(NODE* list, NODE* item)
{
    return append_yytype(list, item);
}

NODE* act_protected_subprogram(NODE* heading, NODE* semicolon)
{
    // Protected units raise `level`: the declaration takes its nested form.
    return act_subprogram_declaration(heading, semicolon);
}

void act_protected_body_start(NODE* nm)
{
    name_scope(nm);
    ++interne_strict;
    if (nm != nullptr) {
        POSITION b = nm->begin, e = nm->end;
        // Searched before the node is retyped, while it is still the plain name.
        NODE* spec = search_signature(nm);
        retype(nm, N_PROTECTED_BODY);
        t_protected_body& v = nm->V.v_protected_body;
        v.dsc_unit = mk_dsc_unit(nm, &b, &e);
        if (spec != nullptr) {
            // When the name leads to a completed incomplete view, the link must go to the full
            // type, since that node holds body_protected.
            if (spec->nature == N_TYPEINC &&
                spec->V.v_type.V.v_type_inc.full_definition != nullptr)
                spec = spec->V.v_type.V.v_type_inc.full_definition;
            if (spec->nature == N_OBJECT_PROTECTED_SPEC) {
                spec->V.v_object_protected_spec.body_protected = nm;
            } else if (spec->nature == N_TYPE_PROTECTED_SPEC) {
                spec->V.v_type_protected_spec.body_protected = nm;
            } else {
                trace("erreur de resolution protected\n");
                FE_erreur_node(FE_Erreur, SPECNOTFOUND, nm, "PROTECTED BODY",
                               name(nm->name), (char*)nullptr);
            }
            v.prot_spec = spec;
            assoc_scope(get_top_scope(), get_sub_scope(spec), level);
        } else {
            // An unknown name is reported, but the body is still built so that parsing can go on
            // and the end action finds the node it expects.
            FE_erreur_node(FE_Erreur, SPECNOTFOUND, nm, "PROTECTED BODY", name(nm->name),
                           (char*)nullptr);
        }
        v.protected_scope = get_top_scope();
    }
    // Raised after assoc_scope, which therefore gets the level of the enclosing unit. It is raised
    // for a NULL name too, to match act_protected_body_end.
    level_up();
}

NODE* act_protected_item_list(NODE* list, NODE* item, NODE* pragmas)
{
    return append_yytype(append_yytype(list, item), pragmas);
}

NODE* act_protected_body_end(NODE* protected_kw, NODE* body_kw, NODE* body, NODE* is_kw,
                             NODE* items, NODE* end_kw, NODE* designator, NODE* semicolon)
{
    if (interne_strict > 0)
        --interne_strict;
    if (body != nullptr && body->nature == N_PROTECTED_BODY) {
        t_protected_body& v = body->V.v_protected_body;
        v.body_part = items;
        set_parent(body, items);
        if (is_kw != nullptr)
            v.dsc_unit->is_kw = is_kw->begin;
        if (end_kw != nullptr)
            v.dsc_unit->end_kw = end_kw->begin;
        if (protected_kw != nullptr)
            body->begin = protected_kw->begin;
        if (semicolon != nullptr)
            body->end = semicolon->begin;
    } else {
        body = nullptr;
    }
    // The scope and level are restored for a failed body as well, since the start action changed
    // both without regard to the name.
    close_scope();
    release(protected_kw);
    release(body_kw);
    release(is_kw);
    release(end_kw);
    release_chain(designator);
    release(semicolon);
    level_down();
    return body;
}

// ---------------------------------------------------------------- entries

NODE* act_entry_start(NODE* entry_kw, NODE* identifier)
{
    // The scope is opened without a name. It is named later, by act_entry_declaration or, for a
    // body, by act_entry_body_end.
    creat_scope(nullptr);
    // The ENTRY token is released here, so its position travels on the identifier until the entry
    // node can use it as its begin.
    if (identifier != nullptr && entry_kw != nullptr)
        keep_entry_pos(identifier, entry_kw->begin);
    release(entry_kw);
    return identifier;
}

NODE* act_entry_declaration(NODE* entry, NODE* open, NODE* family, NODE* close,
                            NODE* profile, NODE* semicolon)
{
    // The scope opened by act_entry_start must be closed even when there is no entry to declare.
    if (entry == nullptr) {
        close_scope();
        release(open);
        release(close);
        release(semicolon);
        return nullptr;
    }
    name_scope(entry);
    // Read before retype, which ends the node's life as a token and with it the saved position.
    POSITION kept = kept_entry_pos(entry);
    POSITION b = entry->begin, e = entry->end;
    retype(entry, N_ENTRY_DECLARATION);
    t_entry_declaration& v = entry->V.v_entry_declaration;
    v.dsc_unit = mk_dsc_unit(entry, &b, &e);
    v.subtype_def = family;
    v.parametres = profile;
    v.entry_scope = get_top_scope();
    // One punctuation token is reused as the signature node. For "entry Stop;" it is the
    // semicolon; for "entry Read (1 .. 4);" it is the opening parenthesis of the family.
    NODE* signature = open != nullptr ? open : semicolon;
    if (signature != nullptr) {
        set_signature(signature, entry, 0);
        v.signature = signature;
    }
    // The parameters are declared while the entry's own scope is still on top.
    resolve_entry_profile(profile, true);
    set_parent(entry, family);
    set_parent(entry, profile);
    if (!pos_is_null(kept))
        entry->begin = kept;
    if (semicolon != nullptr)
        entry->end = semicolon->end;
    close_scope();
    // Inserted after the scope is closed, so the entry lands in the enclosing unit. Overloading is
    // allowed because entries of one name may differ in their profiles.
    add_in_scope(entry, INSERT_OVERLOAD);
    release(close);
    // When the semicolon became the signature it is still in use and must not be released. With a
    // family the parenthesis was taken instead, and the semicolon can go.
    if (signature != semicolon)
        release(semicolon);
    return entry;
}

// The entry name becomes the body; the ENTRY position moves to `holder`.
static void start_entry_body(NODE* entry, NODE* holder)
{
    ++interne_strict;
    if (entry == nullptr)
        return;
    // The position moves to a token that lives until act_entry_body_end, because the retyping
    // below would lose it.
    keep_entry_pos(holder, kept_entry_pos(entry));
    POSITION b = entry->begin, e = entry->end;
    retype(entry, N_ENTRY_BODY);
    // The name's positions wait in the descriptor until the end.
    entry->V.v_entry_body.dsc_unit = mk_dsc_unit(entry, &b, &e);
    entry->V.v_entry_body.entry_scope = get_top_scope();
}

void act_entry_body_start(NODE* entry, NODE* profile, NODE* when_kw)
{
    // A plain entry body has no family parenthesis, so WHEN carries the ENTRY position.
    // act_entry_body_end makes the same choice.
    start_entry_body(entry, when_kw);
    // Every node of the profile is declared.
    resolve_entry_profile(profile, false);
    for (NODE* p = profile; p != nullptr; p = p->next)
        add_in_scope(p, INSERT_UNIQUE);
    // Lets return statements in the body find their entry. The pop in act_entry_body_end also
    // depends on the entry node.
    if (entry != nullptr)
        push_return(entry);
}

void act_entry_family_body_start(NODE* entry, NODE* open, NODE* index, NODE* family,
                                 NODE* profile)
{
    start_entry_body(entry, open);
    if (index != nullptr) {
        // The family index becomes an object whose type comes from the family's range or subtype.
        // It is inserted before the profile is resolved, ahead of the parameters.
        NODE* t = get_type(family, 0);
        retype(index, N_OBJECT);
        index->V.v_object.object_type = t;
        index->node_type = t;
        add_in_scope(index, INSERT_UNIQUE);
        if (entry != nullptr)
            entry->V.v_entry_body.entry_index_ident = index;
    }
    resolve_entry_profile(profile, true);
    if (entry != nullptr)
        push_return(entry);
}

void act_entry_statements_start()
{
    // Paired with the pop in act_entry_body_part, not with the end of the entry body.
    push_raise_lst(0);
}

NODE* act_entry_body_part(NODE* is_kw, NODE* declarations, NODE* begin_kw, NODE* statements,
                          NODE* handlers, NODE* end_kw, NODE* designator)
{
    // Popped before the NULL test so that the stack is balanced on the error path as well.
    pop_raise_lst(handlers);
    if (is_kw == nullptr) {
        release(begin_kw);
        release(end_kw);
        release_chain(designator);
        return nullptr;
    }
    POSITION p = is_kw->begin;
    // The IS token serves as a temporary entry body that carries the three lists up to
    // act_entry_body_end. Its descriptor has no node or name yet; those are filled in there.
    retype(is_kw, N_ENTRY_BODY);
    t_entry_body& v = is_kw->V.v_entry_body;
    v.declaration = declarations;
    v.statements = statements;
    v.exceptions = handlers;
    v.dsc_unit = mk_dsc_unit(nullptr, nullptr, nullptr);
    v.dsc_unit->is_kw = p;
    if (begin_kw != nullptr)
        v.dsc_unit->begin_kw = begin_kw->begin;
    if (end_kw != nullptr)
        v.dsc_unit->end_kw = end_kw->begin;
    release(begin_kw);
    release(end_kw);
    release_chain(designator);
    return is_kw;
}

NODE* act_entry_body_end(NODE* entry, NODE* open, NODE* for_kw, NODE* index, NODE* in_kw,
                         NODE* family, NODE* close, NODE* profile, NODE* when_kw,
                         NODE* barrier, NODE* part, NODE* semicolon)
{
    (void)index;
    if (interne_strict > 0)
        --interne_strict;
    NODE* holder = open != nullptr ? open : when_kw;
    if (entry != nullptr && entry->nature == N_ENTRY_BODY) {
        pop_return(entry);
        t_entry_body& v = entry->V.v_entry_body;
        DSC_UNIT* name_dsc = v.dsc_unit;
        v.entry_decl = search_entry(entry);
        NODE* decl = v.entry_decl;
        // Without a matching declaration the body is kept and simply has no link back from one.
        if (decl != nullptr && decl->nature == N_ENTRY_DECLARATION)
            decl->V.v_entry_declaration.entry_body = entry;
        name_scope(entry);
        v.parametres = profile;
        v.entry_barrier_condition = barrier;
        set_parent(entry, profile);
        set_parent(entry, barrier);
        if (open != nullptr) {
            v.entry_index_subtype = family;
            set_parent(entry, family);
        }
        if (part != nullptr && part->nature == N_ENTRY_BODY) {
            t_entry_body& c = part->V.v_entry_body;
            v.declaration = c.declaration;
            v.statements = c.statements;
            v.exceptions = c.exceptions;
            set_parent(entry, v.declaration);
            set_parent(entry, v.statements);
            set_parent(entry, v.exceptions);
            // The carrier's descriptor holds the IS, BEGIN and END positions, while the entry's
            // own holds the span of the name. The carrier's is kept, pointed at the entry and
            // given the name span, and the other is then freed.
            v.dsc_unit = c.dsc_unit;
            v.dsc_unit->node = entry;
            v.dsc_unit->begin_name = name_dsc->begin_name;
            v.dsc_unit->end_name = name_dsc->end_name;
            std::free(name_dsc);
            // The descriptor and lists now belong to the entry, so the carrier must drop them
            // before it is released below.
            c.dsc_unit = nullptr;
            c.declaration = c.statements = c.exceptions = nullptr;
        } else {
            // Without an IS part the descriptor spans the entry name.
            v.declaration = v.statements = v.exceptions = nullptr;
        }
        // Read before the tokens are released, since the holder is one of them.
        POSITION kept = kept_entry_pos(holder);
        if (!pos_is_null(kept))
            entry->begin = kept;
        if (semicolon != nullptr)
            entry->end = semicolon->end;
        close_scope();
    } else {
        // The scope from act_entry_start is closed on this path too, although there is no entry to
        // return.
        close_scope();
        entry = nullptr;
    }
    release(part);
    release(open);
    release(for_kw);
    release(in_kw);
    release(close);
    release(when_kw);
    release(semicolon);
    return entry;
}
