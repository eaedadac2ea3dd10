// Renaming declarations: objects, exceptions, packages, subprograms (as
// declarations and as bodies), generic packages and generic subprograms.
// Renamings of units are library items at library level.
#include "act_private.h"

#include <cstring>

#include "act_spgm.h"
#include "actutil.h"
#include "chargement.h"
#include "derive.h"
#include "constraint.h"
#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "scope.h"
#include "signature.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"
#include "units.h"
#include "unitsig.h"

// The first node of a renamed name goes back to the node store once the
// lookup has given other nodes for it. Only a plain token is released: an
// attribute in the name may keep its prefix.
static void release_name_if_replaced(NODE* name, NODE* found)
{
    // A name that is its own lookup result, or that has been entered in a scope, is still in use
    // and must be kept.
    if (name == nullptr || found == name || name->in_scope != 0)
        return;
    if (name->nature != N_LEXICAL && name->nature != N_STRING_VALUE)
        return;
    // The guard stops the walk after 100000 nodes, so a chain that loops back on itself cannot
    // hang the parser. The other chain walks here use the same bound.
    long guard = 0;
    for (NODE* p = name; p != nullptr && guard < 100000; p = p->next, ++guard)
        if (p->nature == N_ATTRIBUTE)
            return;
    release(name);
}

// The positions a renaming's descriptor keeps: RENAMES and the target.
static void renaming_positions(DSC_UNIT* d, NODE* renames_kw, NODE* target)
{
    // Callers pass the descriptor unchecked, so a null one is accepted and no position is
    // recorded.
    if (d == nullptr)
        return;
    if (renames_kw != nullptr)
        d->is_kw = renames_kw->begin;
    if (target != nullptr) {
        d->begin_kw = target->begin;
        d->end_kw = *get_end(target);
    }
}

// Folds every node of a dotted name to upper case. Both subprogram forms call it before they look
// the target up.
static void uppercase_chain(NODE* name)
{
    long guard = 0;
    for (NODE* p = name; p != nullptr && guard < 100000; p = p->next, ++guard)
        Uppercase_node(p);
}

// ---------------------------------------------------------------- objects

NODE* act_object_renaming(NODE* ids, NODE* colon, NODE* qualifier, NODE* indication,
                          NODE* renames_kw, NODE* target, NODE* semicolon)
{
    release(colon);
    // The target is resolved once, before the loop below enters the new names, and each identifier
    // of the list then points at the same resolved node.
    NODE* original = search_object(target, 1);
    NODE* mark = nullptr;
    NODE* constraint = nullptr;
    // A subtype indication is split into its mark and its constraint; the constraint is resolved
    // against the type of the mark, so the mark has to be looked up first.
    if (indication != nullptr && indication->nature == N_SUBTYPE) {
        mark = search_yytype(indication->V.v_subtype.type_parent, 1);
        NODE* t = get_type(mark, 0);
        constraint = resolve_constraint(indication->V.v_subtype.constraint, t);
        if (get_type_nature(t) == boolean_type)
            indication->V.v_subtype.is_boolean = 1;
    } else {
        // A plain mark is used as it stands. Clearing indication keeps the cleanup at the end from
        // releasing a node the renamings now refer to.
        mark = indication;
        indication = nullptr;
    }
    // One token carries both properties: TK_ALIASED_CONSTANT sets aliased and constant to 1, while
    // TK_CONSTANT gives aliased 0 and constant 1.
    int q = qualifier != nullptr ? qualifier->V.v_lexical.token : 0;
    long guard = 0;
    for (NODE* o = ids; o != nullptr && guard < 100000; o = o->next, ++guard) {
        o->nature = N_OBJECT_RENAMES;
        clear_variant(o);
        t_object_renames& v = o->V.v_object_renames;
        v.object_type = mark;
        v.constraint = constraint;
        v.original_object = original;
        v.aliased = (q == TK_ALIASED || q == TK_ALIASED_CONSTANT) ? 1 : 0;
        v.constant = (q == TK_CONSTANT || q == TK_ALIASED_CONSTANT) ? 1 : 0;
        if (semicolon != nullptr)
            o->end = semicolon->end;
        // A new name is inserted, one that meets an enumeration literal is patched in, and any
        // other earlier node is reported as a redeclaration. When the lookup returns the node
        // itself, nothing is done.
        NODE* earlier = find_inc_dec_type(o);
        if (earlier == nullptr)
            add_in_scope(o, INSERT_UNIQUE);
        else if (earlier->nature == N_CST_ENUM)
            patch_in_scope(o);
        else if (earlier != o)
            report_redeclaration(o, earlier);
    }
    // The mark, the constraint and the target are shared by the whole list, and only its first
    // node is recorded as their parent.
    if (ids != nullptr) {
        set_parent(ids, mark);
        set_parent(ids, constraint);
        set_parent(ids, original);
    }
    release(qualifier);
    if (indication != nullptr) {
        // The mark and the constraint now hang on the renamings.
        indication->V.v_subtype.type_parent = nullptr;
        indication->V.v_subtype.constraint = nullptr;
        release(indication);
    }
    release(renames_kw);
    release(semicolon);
    release_name_if_replaced(target, original);
    return ids;
}

// ---------------------------------------------------------------- exceptions

NODE* act_exception_renaming(NODE* ids, NODE* colon, NODE* exception_kw, NODE* renames_kw,
                             NODE* target, NODE* semicolon)
{
    release(colon);
    // As for objects, the target is looked up before the new names are entered, and all of them
    // share the result.
    NODE* original = search_exception(target);
    long guard = 0;
    for (NODE* e = ids; e != nullptr && guard < 100000; e = e->next, ++guard) {
        e->nature = N_EXCEPTION_RENAMES;
        clear_variant(e);
        e->V.v_exception_renames.original_exception = original;
        if (semicolon != nullptr)
            e->end = semicolon->end;
        add_in_scope(e, INSERT_UNIQUE);
    }
    if (ids != nullptr)
        set_parent(ids, original);
    release(exception_kw);
    release(renames_kw);
    release(semicolon);
    release_name_if_replaced(target, original);
    return ids;
}

// ---------------------------------------------------------------- packages

void act_package_renaming_start(NODE* unit_name)
{
    // A child name such as P.Q is a chain of two nodes, so next is set and the load runs. A simple
    // name, or a renaming nested in another unit, loads nothing.
    if (level == 0 && unit_name != nullptr && unit_name->next != nullptr)
        load_unite(unit_name, TK_PACKAGE, nullptr);
}

// The package declaration a renamed package's reference denotes; renamings
// on the way are followed to the package they rename.
static NODE* denoted_package(NODE* reference)
{
    // One step is enough, because act_package_renaming stores the result of this function in
    // target_package. If P1 renames P and P2 renames P1, P1 already holds P, so P2 gets P too. A
    // renaming with no target is returned as it is.
    NODE* d = get_object(reference);
    if (d != nullptr && d->nature == N_PKG_RENAMES && d->V.v_pkg_renames.target_package != nullptr)
        d = d->V.v_pkg_renames.target_package;
    return d;
}

NODE* act_package_renaming(NODE* package_kw, NODE* unit_name, NODE* renames_kw, NODE* target,
                           NODE* semicolon)
{
    if (package_kw == nullptr || unit_name == nullptr) {
        release(renames_kw);
        release(semicolon);
        return package_kw;
    }
    // For P.Q the last node is Q: the renaming is named Q, while its descriptor spans the text
    // from P to the end of Q.
    NODE* last = spgm_last(unit_name);
    NODE* n = package_kw;
    clear_variant(n);
    n->nature = N_PKG_RENAMES;
    t_pkg_renames& v = n->V.v_pkg_renames;
    v.dsc_unit = mk_dsc_unit(n, &unit_name->begin, &last->end);
    renaming_positions(v.dsc_unit, renames_kw, target);
    n->name = last->name;
    // The reference found by the lookup is kept beside the package it finally denotes; the scope
    // is taken from the reference. A failed lookup leaves target_package null.
    v.original_pkg_spec = search_pkgspecrename(target);
    v.pkg_scope = get_sub_scope(v.original_pkg_spec);
    v.target_package = v.original_pkg_spec != nullptr ? denoted_package(v.original_pkg_spec)
                                                      : nullptr;
    // Tested on the package reached through renamings, so renaming a renamed instance sets the
    // flag as well.
    v.instance = v.target_package != nullptr && v.target_package->nature == N_GEN_PKG_INST;
    v.is_private = 0;
    set_parent(n, v.original_pkg_spec);
    name_scope(n);
    // The renaming's own scope is open until close_scope below, so its name has to be entered one
    // scope up.
    if (level > 0) {
        add_in_up_scope(n, INSERT_UNIQUE);
    } else {
        register_library_unit(n, constr_full_name(unit_name), get_parent_unit(unit_name, NAT_SPEC),
                              NAT_SPEC, 1);
        set_unit_signature(n);
        // At library level, only a dotted name is also entered in the scope above, in addition to
        // its registration as a unit.
        if (unit_name->next != nullptr)
            add_in_up_scope(n, INSERT_UNIQUE);
    }
    close_scope();
    if (semicolon != nullptr)
        n->end = semicolon->end;
    release(renames_kw);
    release(semicolon);
    return n;
}

// ---------------------------------------------------------------- subprograms

// The declaration that a renaming completes: an earlier subprogram
// declaration with the same signature (nested), or the analysed
// specification of the library unit.
static NODE* completed_declaration(NODE* heading, NODE* s, NODE* signature)
{
    // The heading itself is excluded, and the match must still be a plain N_SPGM_SPEC, so an
    // earlier renaming is not taken as a declaration to complete. A null result makes the caller
    // treat the renaming as a new declaration.
    NODE* e = search_signature(signature);
    NODE* found = e != nullptr ? get_object(e) : nullptr;
    if (found != nullptr && found != s && found->nature == N_SPGM_SPEC)
        return found;
    if (level == 0) {
        // At library level declarations are not entered by signature: the
        // unit table holds the specification.
        NODE* u = get_unit_spec(heading, NAT_SPEC);
        if (u != nullptr && u != s && u->nature == N_SPGM_SPEC)
            return u;
    }
    return nullptr;
}

NODE* act_subprogram_renaming(NODE* heading, NODE* renames_kw, NODE* target, NODE* semicolon)
{
    NODE* s = spgm_last(heading);
    if (s == nullptr || s->nature != N_SPGM_SPEC || renames_kw == nullptr) {
        // The heading's scope is open all the same.
        close_scope();
        release(semicolon);
        return s;
    }
    DSC_UNIT* d = s->V.v_spgm_spec.dsc_unit;
    if (d != nullptr)
        d->is_kw = renames_kw->begin;
    uppercase_chain(target);
    // The full name and the parent are worked out only at library level, where both branches below
    // need them for registration.
    IDENT* full = level == 0 ? chain_full_name(heading) : nullptr;
    NODE* parent = level == 0 ? get_parent_unit(heading, NAT_SPEC) : nullptr;
    // The RENAMES token is recast as the signature node. It first serves as the search key; what
    // becomes of it then depends on the branch taken.
    set_signature(renames_kw, s, 0);
    NODE* spec = completed_declaration(heading, s, renames_kw);
    name_scope(s);
    if (spec != nullptr) {
        // Renaming as body.
        resolve_heading(s, false);
        // Parameters and result are saved in locals because the node is about to change to another
        // variant, whose own fields are filled from them.
        NODE* params = s->V.v_spgm_spec.formal_parameters;
        NODE* result = s->V.v_spgm_spec.type_return;
        renaming_positions(d, renames_kw, target);
        if (level == 0 && d != nullptr) {
            // Registered while the node still answers as a specification,
            // so that the table takes the full name from its descriptor.
            register_library_unit(s, full, parent, NAT_BODY, 1);
        }
        // The target is matched against the declaration being completed; in the other branch it is
        // matched against the new heading itself.
        NODE* original = search_spgmspec(target, spec);
        s->nature = N_SPGM_BODY_RENAMES;
        t_spgm_body_renames& v = s->V.v_spgm_body_renames;
        v.specif = spec;
        v.original_spec = original;
        v.parameters = params;
        v.type_return = result;
        set_parent(s, original);
        if (level == 0)
            set_unit_signature(s);
        // As a body the renaming adds no signature to the scope, so the node that served as search
        // key can go.
        release(renames_kw);
    } else {
        s->nature = N_SPGM_SPEC_RENAMES;
        resolve_heading(s, false);
        // For this kind of node body_spgm holds the renamed subprogram, not a body.
        s->V.v_spgm_spec.body_spgm = search_spgmspec(target, s);
        set_parent(s, s->V.v_spgm_spec.body_spgm);
        renaming_positions(d, renames_kw, target);
        // The signature node goes into the enclosing scope and is also kept by the specification,
        // so this branch must not release it.
        add_in_up_scope(renames_kw, INSERT_UNIQUE);
        s->V.v_spgm_spec.signature = renames_kw;
        // The call may return another node than the one passed in. All later steps, registration
        // and the return value included, have to use the new s. The heading is passed only when it
        // is a dotted name.
        s = replace_homograph(s, renames_kw, heading != s ? heading : nullptr);
        create_ne_if_eq(s, 1);
        add_if_primitive(s);
        if (level == 0) {
            register_library_unit(s, full, parent, NAT_SPEC, 1);
            set_unit_signature(s);
        }
    }
    // Closed only now, since the insertion above counts on the subprogram's scope still being
    // open.
    close_scope();
    if (semicolon != nullptr)
        s->end = semicolon->end;
    release(semicolon);
    return s;
}

// ---------------------------------------------------------------- generics

NODE* act_generic_package_renaming(NODE* formal_part, NODE* package_kw, NODE* unit_name,
                                   NODE* renames_kw, NODE* target, NODE* semicolon)
{
    if (package_kw == nullptr || unit_name == nullptr) {
        close_scope();
        release(renames_kw);
        release(semicolon);
        return package_kw;
    }
    NODE* last = spgm_last(unit_name);
    NODE* n = package_kw;
    clear_variant(n);
    n->nature = N_GEN_PKG_RENAMES;
    t_gen_pkg_renames& v = n->V.v_gen_pkg_renames;
    v.dsc_unit = mk_dsc_unit(n, &unit_name->begin, &last->end);
    renaming_positions(v.dsc_unit, renames_kw, target);
    n->name = last->name;
    v.original_spec = search_gen_pkg(target);
    set_parent(n, v.original_spec);
    // The node starts at the PACKAGE token, so its range is widened to run from GENERIC to the
    // semicolon.
    if (formal_part != nullptr)
        n->begin = formal_part->begin;
    if (semicolon != nullptr)
        n->end = semicolon->end;
    release(renames_kw);
    release(semicolon);
    if (level > 0) {
        add_in_up_scope(n, INSERT_UNIQUE);
    } else {
        register_library_unit(n, constr_full_name(unit_name), get_parent_unit(unit_name, NAT_SPEC),
                              NAT_SPEC, 1);
        set_unit_signature(n);
    }
    close_scope();
    // A GENERIC token that was entered in a scope is still referred to from there; only one that
    // was not can be released.
    if (formal_part != nullptr && !formal_part->in_scope)
        release(formal_part);
    return n;
}

NODE* act_generic_subprogram_renaming(NODE* formal_part, NODE* heading, NODE* renames_kw,
                                      NODE* target, NODE* semicolon)
{
    NODE* s = spgm_last(heading);
    if (s == nullptr || s->nature != N_SPGM_SPEC) {
        close_scope();
        release(renames_kw);
        release(semicolon);
        return s;
    }
    uppercase_chain(target);
    // The descriptor and the function flag live in the variant that clear_variant wipes, so they
    // are saved first and put back into the new one.
    DSC_UNIT* d = s->V.v_spgm_spec.dsc_unit;
    unsigned function = s->V.v_spgm_spec.function;
    clear_variant(s);
    s->nature = N_GEN_SPGM_RENAMES;
    t_gen_spgm_renames& v = s->V.v_gen_spgm_renames;
    v.dsc_unit = d;
    NODE* original = search_object(target, 1);
    // The lookup may read a bare subprogram name as a call. A renaming only names the unit, so the
    // node is turned back into a reference.
    if (original != nullptr && original->nature == N_SPGM_CALL)
        original->nature = N_REFERENCE;
    v.original_spec = original;
    v.function = function;
    set_parent(s, original);
    renaming_positions(d, renames_kw, target);
    if (formal_part != nullptr)
        s->begin = formal_part->begin;
    if (semicolon != nullptr)
        s->end = semicolon->end;
    name_scope(s);
    // Here the scope is closed before the insertion, so add_in_scope reaches the enclosing region;
    // the package form inserts with add_in_up_scope while its scope is still open.
    close_scope();
    if (level > 0) {
        // Subprograms may share a name, so this insertion allows overloading, where the package
        // forms ask for a unique name.
        add_in_scope(s, INSERT_OVERLOAD);
        create_ne_if_eq(s, 0);
    } else if (d != nullptr) {
        // The table is keyed by the full name of the heading, child units
        // included; the descriptor keeps no name for this kind.
        d->library_unit_name = chain_full_name(heading);
        set_unit(s, NAT_SPEC, s, 1);
        d->library_unit_name = nullptr;
        set_unit_signature(s);
    }
    if (formal_part != nullptr && !formal_part->in_scope)
        release(formal_part);
    release(renames_kw);
    release(semicolon);
    return s;
}
