// Compilation units: the unit chain of a file, context clauses, with
// loading, subunits analysed inside their parent bodies, body stubs; the
// name chains and load points those rules use.
#include "act_units.h"

#include <cstring>

#include "act_spgm.h"
#include "actutil.h"
#include "attrib.h"
#include "chargement.h"
#include "derive.h"
#include "ficio.h"
#include "incstack.h"
#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "scope.h"
#include "signature.h"
#include "systm.h"
#include "tbsymb.h"
#include "units.h"

// Releases the nodes of a chain that no scope holds, except `keep`.
static void release_chain_but(NODE* chain, NODE* keep)
{
    // The count bounds the walk at 100000 nodes, so a chain that loops back on itself still ends.
    int guard = 0;
    while (chain != nullptr && guard++ < 100000) {
        // The link is read before the node is released, since a released node must not be touched
        // again.
        NODE* next = chain->next;
        if (chain != keep && !chain->in_scope)
            release(chain);
        chain = next;
    }
}

// ---------------------------------------------------------------- compilations

void act_compilation_unit_start()
{
    // Units start at library level, inline loads included (every load
    // point stands at level 0); a parse abandoned inside a unit leaves its
    // levels behind, which must not make the next unit a nested one.
    level = 0;
    separate_level = 0;
    creat_scope(nullptr);
}

void act_compilation_unit_end()
{
    display_current_scope();
}

NODE* act_compilation(NODE* compilation, NODE* unit)
{
    return append_yytype(compilation, unit);
}

NODE* act_append(NODE* list, NODE* item)
{
    return append_yytype(list, item);
}

NODE* act_compilation_unit(NODE* context, NODE* private_kw, NODE* item, NODE* pragmas)
{
    set_unit_param(item, context, private_kw);
    release(private_kw);
    return append_yytype(item, pragmas);
}

NODE* act_with_clause(NODE* with_kw, NODE* names, NODE* semicolon)
{
    // Both edges go to the head of the list: in WITH A, B; the node for A runs from the keyword to
    // the semicolon, while the one for B keeps its own range. An empty list only has its keyword
    // and semicolon released.
    if (names != nullptr) {
        if (with_kw != nullptr)
            names->begin = with_kw->begin;
        if (semicolon != nullptr)
            names->end = semicolon->end;
    }
    release(with_kw);
    release(semicolon);
    return names;
}

// ---------------------------------------------------------------- subunits

void act_subunit_parent_load(NODE* parent_name)
{
    // The result is dropped here; the two later subunit actions ask load_unite for the parent
    // again by the same name.
    load_unite(parent_name, TK_SEPARATE, nullptr);
}

// Puts the parent's scope in reach and raises the level, so the proper body is analysed as a
// nested declaration: stubs inside it see level > 0 and search the open scopes instead of the
// library. The level and separate_level change even when the parent is not found, which lets
// act_subunit undo both without a test.
void act_subunit_parent_scope(NODE* parent_name)
{
    NODE* parent = load_unite(parent_name, TK_SEPARATE, nullptr);
    if (parent != nullptr)
        inser_scope_direct(get_sub_scope(parent));
    level_up();
    separate_level = 1;
}

NODE* act_subunit(NODE* separate_kw, NODE* open, NODE* parent_name, NODE* close,
                  NODE* proper_body)
{
    // Undoes level_up and separate_level from act_subunit_parent_scope; the two actions must run
    // as a pair or later units would start at the wrong depth.
    level_down();
    separate_level = 0;
    NODE* parent = load_unite(parent_name, TK_SEPARATE, nullptr);
    if (parent != nullptr && proper_body != nullptr)
        set_separate_unit(proper_body, separate_kw, parent, parent_name);
    release(separate_kw);
    release(open);
    release(close);
    // The parent name is still needed by load_unite and set_separate_unit above, so its chain is
    // released last.
    release_chain_but(parent_name, nullptr);
    return proper_body;
}

// ---------------------------------------------------------------- stubs

NODE* act_task_stub(NODE* task_kw, NODE* body_kw, NODE* name, NODE* is_kw,
                    NODE* separate_kw, NODE* semicolon, int protected_stub)
{
    if (name == nullptr) {
        release(task_kw);
        release(body_kw);
        release(is_kw);
        release(separate_kw);
        release(semicolon);
        return nullptr;
    }
    name_scope(name);
    // The declaration is searched while the node still holds its name as parsed; clear_variant
    // below wipes that content.
    NODE* decl = get_object(search_signature(name));
    if (decl != nullptr) {
        // The declaration is linked to the stub only when the kinds agree. A task stub whose name
        // denotes a protected type, for example, leaves body_stub alone and is traced below.
        switch (decl->nature) {
        case N_OBJECT_TASK_SPEC:
            if (!protected_stub) decl->V.v_object_task_spec.body_stub = name;
            break;
        case N_TYPE_TASK_SPEC:
            if (!protected_stub) decl->V.v_type_task_spec.body_stub = name;
            break;
        case N_OBJECT_PROTECTED_SPEC:
            if (protected_stub) decl->V.v_object_protected_spec.body_stub = name;
            break;
        case N_TYPE_PROTECTED_SPEC:
            if (protected_stub) decl->V.v_type_protected_spec.body_stub = name;
            break;
        default:
            break;
        }
        bool handled = protected_stub ? (decl->nature == N_OBJECT_PROTECTED_SPEC ||
                                         decl->nature == N_TYPE_PROTECTED_SPEC)
                                      : (decl->nature == N_OBJECT_TASK_SPEC ||
                                         decl->nature == N_TYPE_TASK_SPEC);
        if (!handled)
            trace(protected_stub ? "SEPARATE PROTECTED %s non traite\n"
                                 : "SEPARATE TASK %s non traite\n",
                  node_kind_name(decl));
    }
    // This is the range of the name alone, saved before the node is stretched from the task
    // keyword to the semicolon.
    POSITION b = name->begin, e = name->end;
    // The name node itself is turned into the stub, so the body_stub link set above already points
    // at the right node and the name must not be released.
    clear_variant(name);
    name->nature = protected_stub ? N_SEPARATE_PROTECTED : N_SEPARATE_TASK;
    t_separate_stub& v = name->V.v_separate_stub;
    v.dsc_unit = mk_dsc_unit(name, &b, &e);
    if (separate_kw != nullptr)
        v.dsc_unit->separate_kw = separate_kw->begin;
    if (is_kw != nullptr)
        v.dsc_unit->is_kw = is_kw->begin;
    v.spec = decl;
    if (task_kw != nullptr)
        name->begin = task_kw->begin;
    if (semicolon != nullptr)
        name->end = semicolon->end;
    close_scope();
    release(task_kw);
    release(body_kw);
    release(is_kw);
    release(separate_kw);
    release(semicolon);
    return name;
}

NODE* act_package_stub(NODE* package_kw, NODE* body_kw, NODE* names, NODE* is_kw,
                       NODE* separate_kw, NODE* semicolon)
{
    // For a name P.Q the node of Q becomes the stub; the node of P serves only the search and is
    // released at the end unless a scope holds it.
    NODE* last = spgm_last(names);
    if (last == nullptr) {
        release(package_kw);
        release(body_kw);
        release(is_kw);
        release(separate_kw);
        release(semicolon);
        return nullptr;
    }
    name_scope(last);
    // Inside another unit the specification is searched among the visible declarations; at library
    // level it has to be loaded as the unit that this body completes.
    NODE* spec = level > 0 ? search_pkgspec(names) : load_unite(names, TK_BODY, nullptr);
    if (spec != nullptr && (spec->nature == N_PKG_SPEC || spec->nature == N_GEN_PKG))
        spec->V.v_pkg_spec.body_stub = last;
    POSITION b = names->begin, e = names->end;
    clear_variant(last);
    last->nature = N_SEPARATE_PKG;
    t_separate_stub& v = last->V.v_separate_stub;
    v.dsc_unit = mk_dsc_unit(last, &b, &e);
    if (separate_kw != nullptr)
        v.dsc_unit->separate_kw = separate_kw->begin;
    if (is_kw != nullptr)
        v.dsc_unit->is_kw = is_kw->begin;
    v.spec = spec;
    if (package_kw != nullptr)
        last->begin = package_kw->begin;
    if (semicolon != nullptr)
        last->end = semicolon->end;
    close_scope();
    release_chain_but(names, last);
    release(package_kw);
    release(body_kw);
    release(is_kw);
    release(separate_kw);
    release(semicolon);
    return last;
}

NODE* act_subprogram_stub(NODE* heading, NODE* separate_kw, NODE* semicolon)
{
    NODE* s = spgm_last(heading);
    // The heading must have left a scope open: this exit closes it although nothing in this action
    // has opened one.
    if (s == nullptr || s->nature != N_SPGM_SPEC || separate_kw == nullptr ||
        semicolon == nullptr) {
        close_scope();
        release(separate_kw);
        release(semicolon);
        return nullptr;
    }
    // Two punctuation nodes are recycled: the SEPARATE keyword becomes the stub and the semicolon
    // becomes the signature of s. That is why neither is released on the normal path.
    name_scope(separate_kw);
    set_signature(semicolon, s, 0);
    NODE* stub = separate_kw;
    // Kept apart because stub->begin is later moved to the start of the heading, while the unit
    // descriptor still needs the place of the keyword.
    POSITION stub_pos = stub->begin;
    clear_variant(stub);
    stub->nature = N_SEPARATE_SPGM_BODY;
    stub->name = s->name;
    NODE* e = nullptr;
    NODE* d = nullptr;
    IDENT* full = nullptr;
    NODE* parent = nullptr;
    // In a nested stub, d and e are both set when a declaration is found. At library level e stays
    // null even if d is found, and this difference selects the branch taken after the heading is
    // resolved.
    if (level > 0) {
        e = search_signature(semicolon);
        d = e != nullptr ? get_object(e) : nullptr;
        // The signature search may return s itself or something that is no subprogram; a search by
        // conformance is then tried instead.
        if (!is_spgm_spec_kind(d) || d == s) {
            d = search_conformant_spec(s);
            e = d;
        }
    } else {
        full = chain_full_name(heading);
        parent = get_parent_unit(heading, NAT_SPEC);
        d = get_unit_spec(heading, NAT_SPEC);
    }
    // Last filter for both paths: a heading can never count as its own earlier declaration.
    if (!is_spgm_spec_kind(d) || d == s) {
        d = nullptr;
        e = nullptr;
    }
    // Must come before resolve_heading, so that names in the heading can find what the earlier
    // declaration makes visible, such as generic formals.
    if (d != nullptr)
        assoc_scope(get_top_scope(), d->V.v_spgm_spec.spgm_scope, level);
    resolve_heading(s, false, d);
    if (e != nullptr) {
        d->V.v_spgm_spec.body_stub = stub;
    } else {
        // With no nested declaration to complete, the heading acts as its own specification and
        // carries the signature and the stub. A library stub with a known declaration also passes
        // here, but is not registered again because d is set.
        s->V.v_spgm_spec.body_spec = 1;
        s->V.v_spgm_spec.signature = semicolon;
        s->V.v_spgm_spec.body_stub = stub;
        NODE* f = search_same_spgm(s);
        if (f != nullptr && f != s) {
            // s is copied into its implicit homograph and released: from
            // here on the homograph stands for s.
            replace_def(s, f);
            rename_scope(f);
            // The signature was built for s, so it is redirected before s is freed.
            semicolon->V.v_signature.object = f;
            // s is unlinked from the heading chain before it is freed, and heading is cleared if s
            // was its first node, so the release loop at the end cannot reach freed memory.
            NODE* prev = nullptr;
            for (NODE* p = heading; p != nullptr && p != s; p = p->next)
                prev = p;
            if (prev != nullptr && prev->next == s)
                prev->next = nullptr;
            if (!s->in_scope) {
                NODE* gone = s;
                Xfree_node(&gone);
            }
            if (heading == s)
                heading = nullptr;
            s = f;
        } else if (d == nullptr) {
            if (level > 0) {
                // The heading's own scope is still on top until close_scope, so the subprogram and
                // its signature go into the scope above it.
                add_in_up_scope(s, INSERT_OVERLOAD);
                create_ne_if_eq(s, 1);
                add_in_up_scope(semicolon, INSERT_UNIQUE);
                add_if_primitive(s);
            } else {
                register_library_unit(s, full, parent, NAT_SPEC, 0);
            }
        }
    }
    close_scope();
    // s is read again here on purpose: after a replacement it is the homograph, whose descriptor
    // and parameters the stub must share.
    t_spgm_body& v = stub->V.v_spgm_body;
    v.dsc_unit = get_dsc_unit(s);
    v.parameters = s->V.v_spgm_spec.formal_parameters;
    v.specif = d != nullptr ? d : s;
    if (v.dsc_unit != nullptr)
        v.dsc_unit->separate_kw = stub_pos;
    stub->begin = s->begin;
    stub->end = semicolon->end;
    if (d != nullptr) {
        // The earlier declaration stands for the name: its prefix nodes go.
        NODE* p = heading;
        // For a heading A.B.S this releases A and B but not S; the link from B to S is cut before
        // B goes.
        while (p != nullptr && p != s) {
            NODE* next = p->next;
            if (next == s)
                p->next = nullptr;
            if (!p->in_scope)
                release(p);
            p = next;
        }
    }
    return stub;
}

// ---------------------------------------------------------------- names

NODE* act_name_component(NODE* prefix, NODE* dot, NODE* component)
{
    release(dot);
    return append_yytype(prefix, component);
}

NODE* act_subtype_attribute(NODE* mark, NODE* tick, NODE* designator)
{
    release(tick);
    if (designator == nullptr)
        return mark;
    // The attribute will start where its prefix starts, so T'CLASS is placed at T. The position is
    // saved before the prefix is resolved.
    POSITION b = mark != nullptr ? mark->begin : designator->begin;
    check_attrib(designator);
    // T'CLASS in a body's heading may name a formal type of the generic the
    // body completes, visible only once the declaration is found: the class
    // attribute searches its prefix again, and reports it, when resolved.
    bool is_class = designator->nature == N_ATTRIBUTE && designator->name == symbol("CLASS");
    // A subprogram that takes parameters is no expression: F'ADDRESS in a
    // representation clause names the subprogram itself.
    NODE* left = search_expr(mark, 0);
    // Getting mark back unchanged means the expression search found nothing, and only then is the
    // name tried as an object.
    if (left == mark && !is_class)
        left = search_object(mark, 1);
    if (designator->nature == N_ATTRIBUTE) {
        designator->V.v_attrib.left = left;
        set_parent(designator, left);
    }
    designator->begin = b;
    return designator;
}

NODE* act_identifier_no(NODE* no)
{
    if (no != nullptr)
        no->V.v_lexical.token = TK_IDENTIFIER;
    return no;
}

NODE* act_operator_prefix(NODE* op)
{
    return Uppercase_node(op);
}

void act_child_prefix_load(NODE* prefix, NODE* dot)
{
    // act_child_name looks the same prefix up with get_unit_spec, so the parent unit has to be
    // loaded by then.
    load_unite(prefix, TK_PROCEDURE, nullptr);
    release(dot);
}

NODE* act_child_name(NODE* prefix, NODE* component)
{
    // The parent's scope is inserted before the component is chained on, while prefix still names
    // the parent alone; the rest of the child's declaration can then see the parent's names.
    inser_scope(get_sub_scope(get_unit_spec(prefix, NAT_SPEC)));
    return append_yytype(prefix, component);
}

NODE* act_with_first(NODE* names)
{
    // load_unite hands the with node back through its third argument; w stays null if it sets
    // none, and the name chain is released either way.
    NODE* w = nullptr;
    load_unite(names, TK_WITH, &w);
    release_chain_but(names, nullptr);
    return w;
}

NODE* act_with_next(NODE* list, NODE* comma, NODE* names)
{
    NODE* w = nullptr;
    load_unite(names, TK_WITH, &w);
    release(comma);
    release_chain_but(names, nullptr);
    return append_yytype(list, w);
}

NODE* act_load_point(NODE* compilation)
{
    back_scope();
    resolve_use_type();
    return compilation;
}

// ---------------------------------------------------------------- use clauses

NODE* act_use_name(NODE* list, NODE* at, NODE* name, int type_clause)
{
    if (name == nullptr) {
        release(at);
        return list;
    }
    // The comma is recycled as the clause node. In USE A, B; the name A has no comma and gets a
    // new node, while B takes over the comma's.
    NODE* u = at;
    if (u == nullptr)
        u = alloc_node(name->name, 0, name->fichier, pos_line(name->begin), pos_col(name->begin),
                       name->begin.offset, 0);
    u->begin = name->begin;
    u->end = *get_end(name);
    u->name = name->name;
    NODE* target = type_clause ? search_yytype(name, 0) : search_unitspec(name);
    clear_variant(u);
    u->nature = type_clause ? N_USE_TYPE : N_USE;
    u->fresh = 1;
    u->V.v_use.use_list = target;
    // An unresolved name still yields a node in the list, with a null use_list, but makes nothing
    // visible.
    if (target != nullptr) {
        if (type_clause)
            add_use_type_in_scope(target);
        else
            add_use_in_scope(target);
    }
    return append_yytype(list, u);
}

NODE* act_use_clause(NODE* use_kw, NODE* type_kw, NODE* list, NODE* semicolon)
{
    // As with a with clause, the whole extent goes to the first node, and the other names keep
    // their own positions.
    if (list != nullptr) {
        if (use_kw != nullptr)
            list->begin = use_kw->begin;
        if (semicolon != nullptr)
            list->end = semicolon->end;
    }
    release(use_kw);
    release(type_kw);
    release(semicolon);
    return list;
}
