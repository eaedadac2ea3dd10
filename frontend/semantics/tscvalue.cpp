// Test-script values (scalar values widened to whole arrays) and package
// stubs (a stub for every subprogram, task, protected unit and nested
// package a package declares).
#include "tscvalue.h"

#include <cstring>

#include "compat.h"
#include "ficio.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "resolexp.h"
#include "scope.h"
#include "signature.h"
#include "systm.h"
#include "tbsymb.h"

namespace {

// Gives an empty string rather than null, since the result goes into message argument lists that
// are closed by a null pointer.
const char* text_of(const NODE* n)
{
    return n != nullptr && n->name != nullptr ? name(n->name) : "";
}

// The new node takes its file and its begin and end positions from `at`; with a null `at` it has
// no file. The nature is written before clear_variant, which gets nothing but the node and so can
// learn the kind from it alone.
NODE* new_node(t_nature kind, IDENT* id, NODE* at)
{
    NODE* n = alloc_node(id, 0, at != nullptr ? at->fichier : nullptr, 0, 0, 0, 0);
    n->nature = kind;
    clear_variant(n);
    if (at != nullptr) {
        n->begin = at->begin;
        n->end = at->end;
    }
    return n;
}

NODE* completed(NODE* type, NODE* value)
{
    return value != nullptr ? complete_others(type, value) : value;
}

// Every value of a list of N_ASSOC nodes.
void complete_list(NODE* type, NODE* list)
{
    for (NODE* a = list; a != nullptr; a = a->next)
        if (a->nature == N_ASSOC)
            a->V.v_assoc.expression = completed(type, a->V.v_assoc.expression);
}

bool is_array_type(NODE* type)
{
    return type != nullptr && get_array_dim(type) > 0;
}

// The type node behind a subtype, or the node itself.
NODE* type_of(NODE* t)
{
    // get_type with mode 0 goes through subtypes; where it finds no type the node itself is
    // returned, so the result is null just for a null argument.
    NODE* r = t != nullptr ? get_type(t, 0) : nullptr;
    return r != nullptr ? r : t;
}

}  // namespace

int is_generic_typed(NODE* mark)
{
    NODE* t = type_of(mark);
    return t != nullptr && (t->nature == N_GENERIC_TYPE || t->generic_level > 0);
}

void FE_resolve_var_velka(NODE* variable)
{
    if (variable == nullptr || variable->nature != N_VELKA_VAR_NODE)
        return;
    // The reference lets completed values be stored back into the node. init_id and ev_id tell
    // whether a field holds a single value or a list of associations; forms not named in the
    // switches are left as they are.
    t_velka_var_node& v = variable->V.v_velka_var_node;
    NODE* type = FE_get_type(v.var_descriptor);
    switch (v.init_id) {
    case FE_init_simple:
        v.basis = completed(type, v.basis);
        break;
    case FE_init_in:
    case FE_init_with:
        complete_list(type, v.basis);
        break;
    default:
        break;
    }
    switch (v.ev_id) {
    case FE_ev_simple:
        v.ev_value = completed(type, v.ev_value);
        break;
    // The two bounds sit in separate fields, so each is widened on its own.
    case FE_ev_minmax:
        v.ev_value = completed(type, v.ev_value);
        v.ev_expression = completed(type, v.ev_expression);
        break;
    case FE_ev_in:
    case FE_ev_with:
        complete_list(type, v.ev_value);
        break;
    default:
        break;
    }
}

// Wraps the given node itself, not a copy, and makes the new association its parent, so the caller
// must go on with the returned aggregate. Two calls in a row turn 0 into (others => (others =>
// 0)).
NODE* add_1_other(NODE* value)
{
    NODE* others = new_node(N_OTHERS, symbol("OTHERS"), value);
    NODE* assoc = new_node(N_ASSOC, nullptr, value);
    assoc->V.v_assoc.choice_list = others;
    assoc->V.v_assoc.expression = value;
    NODE* aggregate = new_node(N_AGGREGATE, nullptr, value);
    aggregate->V.v_aggregate.assoc_list = assoc;
    set_parent(assoc, others);
    set_parent(assoc, value);
    set_parent(aggregate, assoc);
    return aggregate;
}

// Climbs from a class-wide type to its specific type, from an extension to its parent and from an
// instance type to its model until no link is left. The bound of 256 hops ends a cycle of several
// nodes. complete_others compares two such results to tell whether types belong to one derivation.
NODE* FE_get_root_class(NODE* type)
{
    NODE* t = type_of(type);
    for (int hops = 0; t != nullptr && hops < 256; ++hops) {
        NODE* next = nullptr;
        if (t->nature == N_TYPE && t->V.v_type.type_nature == classe)
            next = t->V.v_type.V.v_type_class.specific_type;
        else if (t->nature == N_TYPE && t->V.v_type.type_nature == tag_extended)
            next = t->V.v_type.V.v_type_der.derived_from;
        else if (t->nature == N_INST_TYPE)
            next = t->V.v_inst_type.model;
        if (next == nullptr)
            break;
        NODE* n = type_of(next);
        if (n == t)
            break;
        t = n;
    }
    if (t != nullptr && (t->nature == N_TYPE || t->nature == N_TYPEINC) &&
        t->V.v_type.tagged != nullptr)
        return t->V.v_type.tagged;
    return t != nullptr ? t : type;
}

// Walks down through the component types, adding up the dimensions passed, until the value fits
// the type reached, then wraps it that many times. For a two-dimensional array of one-dimensional
// arrays of integers and the value 0, count goes 0, 2, 3, the integer type fits, and three levels
// of (others => ...) result. A value that fits at once is left unwrapped.
NODE* complete_others(NODE* type, NODE* value)
{
    if (value == nullptr || type == nullptr)
        return value;
    NODE* reached = type;
    int count = 0;
    bool fit = false;
    for (int hops = 0; reached != nullptr && hops < 64; ++hops) {
        if (get_param_compat(reached, value, 0, nullptr, nullptr) != nullptr) {
            fit = true;
            break;
        }
        if (!is_array_type(reached))
            break;
        count += get_array_dim(reached);
        NODE* component = get_elem_type(type_of(reached));
        if (component == nullptr)
            break;
        reached = component;
    }
    if (fit) {
        // An ambiguous value is narrowed against the level that fitted, not the outer array type,
        // and before wrapping, because the aggregate must hold the chosen solution.
        if (value->nature == N_MULTI_SOL) {
            NODE* best = get_best(reached, value);
            if (best != nullptr)
                value = best;
        }
        if (value->nature == N_AGGREGATE && count == 0)
            return value;
        for (int i = 0; i < count; ++i)
            value = add_1_other(value);
        return value;
    }
    // Nothing fitted, so the candidates are judged against the whole type and the value goes back
    // unwrapped.
    if (value->nature == N_MULTI_SOL) {
        NODE* best = get_best(type, value);
        if (best != nullptr)
            value = best;
    }
    if (value->nature == N_AGGREGATE)
        return value;
    // `reached` is the innermost type the walk came to, so for an array of T the message names T.
    // Two types with the same root class raise no error, and the value is returned in either case.
    if (reached != nullptr && get_param_compat(reached, value, 1, nullptr, nullptr) == nullptr) {
        NODE* value_type = get_type(value, 0);
        if (FE_get_root_class(value_type) != FE_get_root_class(reached))
            FE_erreur_node(FE_Erreur, INCTYPEXP, value, text_of(type_of(reached)),
                           (char*)nullptr);
    }
    return value;
}

// ------------------------------------------------------------ package stubs

void check_generic_param(NODE* stub_spgm)
{
    if (stub_spgm == nullptr || stub_spgm->nature != N_STUB_SPGM)
        return;
    t_stub_spgm& s = stub_spgm->V.v_stub_spgm;
    for (NODE* p = s.parameters; p != nullptr; p = p->next) {
        // A parameter already at PM_NO is skipped, so it isn't warned about twice.
        if (p->nature != N_PARAM_SPEC || p->V.v_param_spec.stub_mode == PM_NO)
            continue;
        if (!is_generic_typed(p->V.v_param_spec.type))
            continue;
        // A stub made by spgm_stub shares its parameter list with the specification, so there this
        // mode is written on the specification's parameters too.
        p->V.v_param_spec.stub_mode = PM_NO;
        FE_erreur_node(FE_Warning, STUBGENENO, p, text_of(stub_spgm), text_of(p),
                       (char*)nullptr);
    }
    // The result has no parameter node to carry a mode, so the stub's noreturn flag records it,
    // and the warning has no position.
    if (s.type_return != nullptr && is_generic_typed(s.type_return)) {
        s.noreturn = 1;
        FE_erreur(FE_Warning, STUBGENENO, nullptr, 0, 0, text_of(stub_spgm), "RETURN",
                  (char*)nullptr);
    }
}

NODE* get_public_part(NODE* unit)
{
    if (unit == nullptr)
        return nullptr;
    // A kind without a case gives a warning and null, which stub_declarations takes as an empty
    // list.
    switch (unit->nature) {
    case N_PKG_SPEC:
    case N_GEN_PKG:
        return unit->V.v_pkg_spec.public_part;
    case N_TYPE_PROTECTED_SPEC:
        return unit->V.v_type_protected_spec.public_part;
    case N_OBJECT_PROTECTED_SPEC:
        return unit->V.v_object_protected_spec.public_part;
    default:
        FE_erreur_node(FE_Warning, NOTHANDLED, unit, image_nature[unit->nature],
                       "complete_package_muet", "get_public_part", (char*)nullptr);
        return nullptr;
    }
}

NODE* get_private_part(NODE* unit)
{
    if (unit == nullptr)
        return nullptr;
    // Mirrors get_public_part; a unit kind added to one needs its case in the other.
    switch (unit->nature) {
    case N_PKG_SPEC:
    case N_GEN_PKG:
        return unit->V.v_pkg_spec.private_part;
    case N_TYPE_PROTECTED_SPEC:
        return unit->V.v_type_protected_spec.private_part;
    case N_OBJECT_PROTECTED_SPEC:
        return unit->V.v_object_protected_spec.private_part;
    default:
        FE_erreur_node(FE_Warning, NOTHANDLED, unit, image_nature[unit->nature],
                       "complete_package_muet", "get_private_part", (char*)nullptr);
        return nullptr;
    }
}

namespace {

bool is_spgm(const NODE* n)
{
    return n != nullptr && (n->nature == N_SPGM_SPEC || n->nature == N_GEN_SPGM);
}

bool is_package(const NODE* n)
{
    return n != nullptr && (n->nature == N_PKG_SPEC || n->nature == N_GEN_PKG);
}

// The body_stub field of what a stub may stand for, or NULL.
NODE** body_stub_of(NODE* n)
{
    if (n == nullptr)
        return nullptr;
    // Returning the field's address lets stubbed() read it and record_stub() write it through one
    // switch. A kind without a case counts as not stubbed, and recording on it does nothing.
    switch (n->nature) {
    case N_SPGM_SPEC:
    case N_GEN_SPGM:
        return &n->V.v_spgm_spec.body_stub;
    case N_PKG_SPEC:
    case N_GEN_PKG:
        return &n->V.v_pkg_spec.body_stub;
    case N_OBJECT_TASK_SPEC:
        return &n->V.v_object_task_spec.body_stub;
    case N_TYPE_TASK_SPEC:
        return &n->V.v_type_task_spec.body_stub;
    case N_OBJECT_PROTECTED_SPEC:
        return &n->V.v_object_protected_spec.body_stub;
    case N_TYPE_PROTECTED_SPEC:
        return &n->V.v_type_protected_spec.body_stub;
    default:
        return nullptr;
    }
}

bool stubbed(NODE* n)
{
    NODE** b = body_stub_of(n);
    return b != nullptr && *b != nullptr;
}

void record_stub(NODE* n, NODE* stub)
{
    NODE** b = body_stub_of(n);
    if (b != nullptr)
        *b = stub;
}

bool has_body(NODE* n)
{
    // Needs a non-null node. Subprograms and packages fall to the default, so for them a false
    // result says nothing about a body.
    switch (n->nature) {
    case N_OBJECT_TASK_SPEC: return n->V.v_object_task_spec.body_task != nullptr;
    case N_TYPE_TASK_SPEC: return n->V.v_type_task_spec.body_task != nullptr;
    case N_OBJECT_PROTECTED_SPEC: return n->V.v_object_protected_spec.body_protected != nullptr;
    case N_TYPE_PROTECTED_SPEC: return n->V.v_type_protected_spec.body_protected != nullptr;
    default: return false;
    }
}

NODE* append(NODE* list, NODE* item)
{
    return append_yytype(list, item);
}

// A subprogram stub made from a specification, recorded on it.
NODE* spgm_stub(NODE* spec)
{
    NODE* s = new_node(N_STUB_SPGM, spec->name, spec);
    s->fichier = spec->fichier;
    t_stub_spgm& v = s->V.v_stub_spgm;
    v.cpt_limit = 32767;
    v.parameters = spec->V.v_spgm_spec.formal_parameters;
    v.type_return = spec->V.v_spgm_spec.type_return;
    v.stubbed_spec = spec;
    // Once recorded, stubbed(spec) holds, and a later pass over the same declarations makes no
    // second stub.
    record_stub(spec, s);
    check_generic_param(s);
    return s;
}

// The stub-form signature of `s` in `scope`: declared there, or, when an
// earlier stub has it, `s` becomes its alias and the signature node is
// freed and not kept.
void declare_signature(NODE* s, SCOPE* scope)
{
    NODE* sig = new_node(N_SIGNATURE, s->name, s);
    set_signature(sig, s, 1);
    // The look-up comes before the new signature is added, or it could find that one.
    NODE* earlier = scope != nullptr ? find_in_scope(scope, sig, nullptr) : nullptr;
    if (earlier != nullptr && earlier->nature == N_SIGNATURE &&
        earlier->V.v_signature.object != nullptr &&
        earlier->V.v_signature.object->nature == N_STUB_SPGM &&
        earlier->V.v_signature.object != s) {
        // The alias is left without a signature, so a later look-up meets the first stub and not
        // this one.
        s->V.v_stub_spgm.alias = earlier->V.v_signature.object;
        s->V.v_stub_spgm.signature = nullptr;
        Xfree_node(&sig);
        return;
    }
    s->V.v_stub_spgm.signature = sig;
    if (scope != nullptr)
        add_in_this_scope(sig, scope);
}

NODE* nested_stub(NODE* outer, NODE* package)
{
    NODE* n = new_node(N_STUB, package->name, package);
    n->fichier = package->fichier;
    n->V.v_stub.spec = package;
    n->V.v_stub.size = outer->V.v_stub.size;
    creat_scope(n);
    // The new scope has to be read and linked while it is on top, before close_scope takes it
    // away.
    n->V.v_stub.stub_scope = get_top_scope();
    link_scope(get_top_scope(), get_sub_scope(package));
    close_scope();
    record_stub(package, n);
    return n;
}

void stub_declarations(NODE* stub, NODE* list)
{
    SCOPE* scope = stub->V.v_stub.stub_scope;
    for (NODE* d = list; d != nullptr; d = d->next) {
        // Skips what already has a stub, whether it was in the list beforehand or made by an
        // earlier pass, so completing a package twice gives no duplicates.
        if (stubbed(d))
            continue;
        NODE* made = nullptr;
        if (is_spgm(d)) {
            if (d->V.v_spgm_spec.abstract || d->V.v_spgm_spec.extern_interface)
                continue;
            made = spgm_stub(d);
            declare_signature(made, scope);
        } else if (d->nature == N_OBJECT_TASK_SPEC || d->nature == N_TYPE_TASK_SPEC) {
            if (has_body(d))
                continue;
            made = new_node(N_STUB_TASK, d->name, d);
            made->V.v_stub.spec = d;
            record_stub(d, made);
        } else if (d->nature == N_OBJECT_PROTECTED_SPEC || d->nature == N_TYPE_PROTECTED_SPEC) {
            if (has_body(d))
                continue;
            made = new_node(N_STUB_PROTECTED, d->name, d);
            made->V.v_stub.spec = d;
            record_stub(d, made);
        } else if (is_package(d)) {
            made = nested_stub(stub, d);
            // The nested stub is filled before it joins the outer list; nested_stub has already
            // recorded it on its package.
            complete_package_muet(made);
        }
        if (made == nullptr)
            continue;
        if (scope != nullptr)
            add_in_this_scope(made, scope);
        // Appending keeps declaration order, on which number_stubs relies.
        stub->V.v_stub.decl_part = append(stub->V.v_stub.decl_part, made);
    }
}

// Numbers the subprogram stubs from 1 again at each completion. Aliases wait for the second pass,
// when the number they copy is final: P, an alias of P, a task and Q give 1, 1, none and 2.
void number_stubs(NODE* stub)
{
    int k = 0;
    for (NODE* d = stub->V.v_stub.decl_part; d != nullptr; d = d->next)
        if (d->nature == N_STUB_SPGM && d->V.v_stub_spgm.alias == nullptr)
            d->V.v_stub_spgm.numstub = ++k;
    for (NODE* d = stub->V.v_stub.decl_part; d != nullptr; d = d->next)
        if (d->nature == N_STUB_SPGM && d->V.v_stub_spgm.alias != nullptr)
            d->V.v_stub_spgm.numstub = d->V.v_stub_spgm.alias->V.v_stub_spgm.numstub;
}

}  // namespace

void complete_package_muet(NODE* stub)
{
    if (stub == nullptr || stub->nature != N_STUB)
        return;
    t_stub& st = stub->V.v_stub;
    if (st.size == 0)
        st.size = 10;
    // Stubs already in the list are recorded on their specifications first; otherwise
    // stub_declarations below would make a second stub for the same declaration.
    for (NODE* d = st.decl_part; d != nullptr; d = d->next) {
        if (d->nature == N_STUB_SPGM) {
            if (d->V.v_stub_spgm.stubbed_spec != nullptr)
                record_stub(d->V.v_stub_spgm.stubbed_spec, d);
        } else if (d->nature == N_STUB && d != stub) {
            d->V.v_stub.size = st.size;
            record_stub(d->V.v_stub.spec, d);
            complete_package_muet(d);
        }
    }
    NODE* spec = st.spec;
    // A stub for a lone subprogram gets just that one entry, and no new one if the pass above
    // recorded it.
    if (is_spgm(spec)) {
        st.stub_spgm = 1;
        if (!stubbed(spec)) {
            NODE* s = spgm_stub(spec);
            declare_signature(s, st.stub_scope);
            st.decl_part = append(st.decl_part, s);
        }
    } else if (spec != nullptr && (is_package(spec) || spec->nature == N_TYPE_PROTECTED_SPEC ||
                                   spec->nature == N_OBJECT_PROTECTED_SPEC)) {
        // Public before private, so among the stubs made here the public subprograms take the
        // lower numbers.
        stub_declarations(stub, get_public_part(spec));
        stub_declarations(stub, get_private_part(spec));
    }
    number_stubs(stub);
}
