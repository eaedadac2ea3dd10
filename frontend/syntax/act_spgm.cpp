// Subprograms and packages: headings and parameters, declarations matched
// with their bodies (by signature when nested, through the unit table at
// library level), instantiations, package specifications and bodies.
#include "act_spgm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "act_stmt.h"
#include "act_types.h"
#include "actutil.h"
#include "chargement.h"
#include "derive.h"
#include "ficio.h"
#include "genactual.h"
#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "pilesyn.h"
#include "raise.h"
#include "resolexp.h"
#include "scope.h"
#include "signature.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"
#include "units.h"
#include "unitsig.h"

// Nesting depth of the units being analysed. Zero means library level, where units go through the
// unit table instead of relying on enclosing scopes. Subprogram bodies, package specifications and
// package bodies raise it once their own node is set up and lower it at their end.
int level = 0;
// Compared with level by the package body actions: a body whose level does not exceed this value
// leaves interne_strict alone.
int separate_level = 0;
// Holds the types gathered in a private part until act_package_specification moves the list into
// the package node.
LSTNODE* tmp_liste_type = nullptr;
// Running number of subprogram instances; the first instance gets 1.
int inst_rng = 0;

// Releases every node of a chain that no scope holds.
static void release_chain(NODE* chain)
{
    // The guard ends the walk on a circular chain. The successor is read before the release, since
    // the node may not be readable afterwards.
    int guard = 0;
    while (chain != nullptr && guard++ < 100000) {
        NODE* next = chain->next;
        if (!chain->in_scope)
            release(chain);
        chain = next;
    }
}

static void trace_level()
{
    if (parser_debug)
        std::printf("level:  %d \n", level);
}

void level_up()
{
    ++level;
    trace_level();
}

// The depth stops at zero, so an unmatched end can't make it negative and upset the tests for
// library level.
void level_down()
{
    if (level > 0)
        --level;
    trace_level();
}

// For a dotted name A.B.P the result is the node of P, the one that becomes the declaration; A and
// B are its prefix. A null chain gives null.
NODE* spgm_last(NODE* chain)
{
    int guard = 0;
    while (chain != nullptr && chain->next != nullptr && guard++ < 100000)
        chain = chain->next;
    return chain;
}

bool is_spgm_spec_kind(const NODE* n)
{
    return n != nullptr && (n->nature == N_SPGM_SPEC || n->nature == N_GEN_SPGM ||
                            n->nature == N_SPGM_SPEC_RENAMES ||
                            n->nature == N_GENERIC_SUBROUTINE_PARAM);
}

static bool is_pkg_spec_kind(const NODE* n)
{
    return n != nullptr && (n->nature == N_PKG_SPEC || n->nature == N_GEN_PKG);
}

// The nodes A, B and P give the identifier "A.B.P". Nodes without a name are skipped, and a chain
// with no names at all gives null, which register_library_unit treats as nothing to register.
IDENT* chain_full_name(NODE* chain)
{
    std::string full;
    int guard = 0;
    for (NODE* p = chain; p != nullptr && guard++ < 100000; p = p->next) {
        if (p->name == nullptr)
            continue;
        if (!full.empty())
            full += '.';
        full += name(p->name);
    }
    return full.empty() ? nullptr : symbol(full.c_str());
}

void register_library_unit(NODE* unit, IDENT* full, NODE* parent, int part, int add_to_file)
{
    if (unit == nullptr || full == nullptr)
        return;
    DSC_UNIT* d = get_dsc_unit(unit);
    if (d != nullptr) {
        d->library_unit_name = full;
        d->parent_unit = parent;
        // The unit table takes the name from the descriptor.
        set_unit(unit, (t_nat_lnk)part, unit, add_to_file);
    }
}

// Walks up from the parent, leaving the unit itself untouched: for A.B.P it marks A.B and then A.
// A unit recorded as its own parent ends the walk, and the guard bounds longer cycles.
void set_ancestors_body_view(NODE* unit)
{
    DSC_UNIT* d = unit ? get_dsc_unit(unit) : nullptr;
    NODE* p = d ? d->parent_unit : nullptr;
    for (int guard = 0; p != nullptr && guard < 1000; ++guard) {
        if (is_pkg_spec_kind(p))
            set_body_view(p, true);
        DSC_UNIT* pd = get_dsc_unit(p);
        if (pd == nullptr || pd->parent_unit == p)
            break;
        p = pd->parent_unit;
    }
}

// ---------------------------------------------------------------- headings

void act_subprogram_scope_start(NODE* designator)
{
    name_scope(nullptr);
    // At library level an earlier specification may already be in the unit table. Its scope is
    // associated with the new one before the profile is read; nested subprograms are matched
    // later, in act_spgm_body_start.
    if (level == 0 && designator != nullptr) {
        NODE* d = get_unit_spec(designator, NAT_SPEC);
        if (d != nullptr && (d->nature == N_SPGM_SPEC || d->nature == N_GEN_SPGM))
            assoc_scope(get_top_scope(), d->V.v_spgm_spec.spgm_scope, level);
    }
}

// The last node of the designator becomes the specification.
static NODE* make_spec(NODE* keyword, NODE* designator, NODE* profile, NODE* result, bool function)
{
    NODE* s = spgm_last(designator);
    if (s == nullptr)
        return nullptr;
    clear_variant(s);
    s->nature = N_SPGM_SPEC;
    t_spgm_spec& v = s->V.v_spgm_spec;
    // The descriptor receives the bounds of the name, so it is made before begin and end are
    // widened to the keyword and the result type.
    v.dsc_unit = mk_dsc_unit(s, &designator->begin, &s->end);
    v.formal_parameters = profile;
    v.type_return = result;
    v.function = function ? 1 : 0;
    v.spgm_scope = get_top_scope();
    if (keyword != nullptr)
        s->begin = keyword->begin;
    if (result != nullptr)
        s->end = *get_end(result);
    // The parameters enter the scope with their types still unresolved. resolve_heading completes
    // the same nodes later.
    for (NODE* p = profile; p != nullptr; p = p->next)
        if (p->nature == N_PARAM_SPEC)
            add_in_scope(p, INSERT_UNIQUE);
    return s;
}

// The whole designator is returned, not the specification, because later actions need the dotted
// prefix for the full name and parent. They reach the specification through spgm_last.
NODE* act_procedure_heading(NODE* procedure_kw, NODE* designator, NODE* profile)
{
    make_spec(procedure_kw, designator, profile, nullptr, false);
    release(procedure_kw);
    return designator;
}

static void load_parents_of(NODE* designator)
{
    // Parents exist only for a dotted name at library level. A plain P has no next node and loads
    // nothing.
    if (level == 0 && designator != nullptr && designator->next != nullptr)
        load_unite(designator, TK_PACKAGE, nullptr);
}

NODE* act_function_heading(NODE* function_kw, NODE* designator, NODE* profile,
                           NODE* return_kw, NODE* result)
{
    make_spec(function_kw, designator, profile, result, true);
    release(function_kw);
    release(return_kw);
    load_parents_of(designator);
    return designator;
}

// With no profile or result to read, this heading sets up its scope itself. That must come before
// make_spec, which stores the top scope in the specification.
NODE* act_function_heading_bare(NODE* function_kw, NODE* designator)
{
    name_scope(nullptr);
    make_spec(function_kw, designator, nullptr, nullptr, true);
    release(function_kw);
    load_parents_of(designator);
    return designator;
}

// Operator names are folded to upper case so that "and" and "AND" designate the same operator.
NODE* act_string_designator(NODE* string)
{
    if (string == nullptr)
        return nullptr;
    string->nature = N_STRING_VALUE;
    return Uppercase_node(string);
}

NODE* act_body_heading(NODE* heading, NODE* is_kw)
{
    NODE* s = spgm_last(heading);
    // The specification is loaded unless the unit table has it already. This has to happen before
    // act_spgm_body_start, which looks in that table for the declaration being completed.
    if (level == 0 && heading != nullptr && get_unit_spec(heading, NAT_SPEC) == nullptr)
        load_spgm_unite(heading);
    DSC_UNIT* d = s ? get_dsc_unit(s) : nullptr;
    // The position is parked in the heading's descriptor because the body node does not exist yet;
    // act_spgm_body_start copies it over.
    if (d != nullptr && is_kw != nullptr)
        d->is_kw = is_kw->begin;
    release(is_kw);
    return heading;
}

// ---------------------------------------------------------------- parameters

NODE* act_formal_part(NODE* open, NODE* list, NODE* close)
{
    release(open);
    release(close);
    return list;
}

NODE* act_parameter_list(NODE* list, NODE* semicolon, NODE* parameter)
{
    release(semicolon);
    return append_yytype(list, parameter);
}

static t_pmode mode_of(const NODE* mode)
{
    // A parameter without a written mode is IN. The mode_present field still tells this apart from
    // an explicit "in".
    if (mode == nullptr)
        return PM_IN;
    switch (mode->V.v_lexical.token) {
    case TK_OUT: return PM_OUT;
    case TK_IN_OUT: return PM_IN_OUT;
    case TK_ACCESS: return PM_ACCESS;
    default: return PM_IN;
    }
}

NODE* act_parameter_specification(NODE* ids, NODE* colon, NODE* mode, NODE* type,
                                  NODE* default_value)
{
    t_pmode m = mode_of(mode);
    int present = mode != nullptr ? 1 : 0;
    // In "X, Y : in out T" both nodes share one type node and one default, and group_head points
    // to X. resolve_heading relies on this to resolve the shared parts once, through the head.
    for (NODE* p = ids; p != nullptr; p = p->next) {
        clear_variant(p);
        p->nature = N_PARAM_SPEC;
        t_param_spec& v = p->V.v_param_spec;
        v.type = type;
        v.default_value = default_value;
        v.group_head = ids;
        v.mode = m;
        v.stub_mode = m;
        v.mode_present = present;
    }
    // The shared type and default get the first formal as their parent, as a node has one parent.
    if (ids != nullptr) {
        set_parent(ids, type);
        set_parent(ids, default_value);
    }
    release(colon);
    release(mode);
    return ids;
}

NODE* act_mode_in_out(NODE* in_kw, NODE* out_kw)
{
    if (in_kw != nullptr) {
        // The two keywords are folded into one token so that mode_of can decide from a single
        // node.
        in_kw->V.v_lexical.token = TK_IN_OUT;
        if (out_kw != nullptr)
            in_kw->end = out_kw->end;
    }
    release(out_kw);
    return in_kw;
}

// Resolves the result type, then the formals in order, counting them on the way. For (A, B : T; C
// : U := 0) max_param ends at 3 and min_param at 2, since C has a default. When completed is
// given, its formals are hidden along with the heading's own while a type or default is resolved.
void resolve_heading(NODE* s, bool declare_parameters, NODE* completed)
{
    if (!is_spgm_spec_kind(s))
        return;
    t_spgm_spec& v = s->V.v_spgm_spec;
    NODE* other = is_spgm_spec_kind(completed) ? completed->V.v_spgm_spec.formal_parameters
                                               : nullptr;
    if (v.type_return != nullptr) {
        v.type_return = search_yytype(v.type_return, 1);
        set_parent(s, v.type_return);
        v.return_incomplet_type = get_is_incomplet_type(v.type_return) ? 1 : 0;
    }
    v.min_param = 0;
    v.max_param = 0;
    for (NODE* p = v.formal_parameters; p != nullptr; p = p->next) {
        if (p->nature != N_PARAM_SPEC)
            continue;
        t_param_spec& pv = p->V.v_param_spec;
        ++v.max_param;
        NODE* head = pv.group_head;
        if (head == p || head == nullptr || head->nature != N_PARAM_SPEC) {
            // A formal is visible from the end of its own specification on.
            // The type of a group is resolved once, as the first formal's.
            hide_formals_from(v.formal_parameters, other, v.max_param - 1, v.max_param);
            // The type comes first because the default expression is resolved against it.
            pv.type = search_yytype(pv.type, 1);
            set_parent(p, pv.type);
            if (pv.default_value != nullptr) {
                NODE* t = get_type(pv.type, 0);
                pv.default_value = get_best(t, resolve_expr(pv.default_value, t));
                set_parent(p, pv.default_value);
            } else {
                ++v.min_param;
            }
        } else {
            // Later formals of a group copy the head's results. This works because the head
            // precedes them in the list and is already resolved.
            pv.type = head->V.v_param_spec.type;
            pv.default_value = head->V.v_param_spec.default_value;
            if (pv.default_value == nullptr)
                ++v.min_param;
        }
        // Hiding is lifted after each formal, so it doesn't leak into later lookups.
        hide_formals_from(nullptr, nullptr, -1, -1);
        if (declare_parameters)
            add_in_scope(p, INSERT_UNIQUE);
    }
}

// ---------------------------------------------------------------- declarations

NODE* replace_homograph(NODE* s, NODE* signature, NODE* prefix_of_s)
{
    // With no earlier homograph the new specification is simply declared in the enclosing scope.
    // Otherwise the earlier node survives and takes over the new definition, and the new one may
    // be freed. Callers must go on with the returned node and drop their own pointer.
    NODE* f = search_same_spgm(s);
    if (f == nullptr || f == s) {
        add_in_up_scope(s, INSERT_OVERLOAD);
        return s;
    }
    replace_def(s, f);
    rename_scope(f);
    // The signature was built for the new node and must follow the definition to the surviving
    // one.
    if (signature != nullptr && signature->nature == N_SIGNATURE)
        signature->V.v_signature.object = f;
    // The name chain must not lead to the released node (bounded: a damaged
    // chain is not walked for ever).
    long guard = 0;
    for (NODE* p = prefix_of_s; p != nullptr && p != s && guard < 100000; p = p->next, ++guard)
        if (p->next == s) {
            p->next = nullptr;
            break;
        }
    if (!s->in_scope) {
        NODE* gone = s;
        Xfree_node(&gone);
    }
    return f;
}

static void register_spec(NODE* unit, IDENT* full, NODE* parent, int add)
{
    register_library_unit(unit, full, parent, NAT_SPEC, add);
}

NODE* act_subprogram_declaration(NODE* heading, NODE* semicolon)
{
    NODE* s = spgm_last(heading);
    if (s == nullptr || s->nature != N_SPGM_SPEC) {
        // The heading's scope is closed all the same.
        close_scope();
        release(semicolon);
        return s;
    }
    // Full name and parent are worked out while the name chain is intact, since replace_homograph
    // may free its last node.
    IDENT* full = level == 0 ? chain_full_name(heading) : nullptr;
    NODE* parent = level == 0 ? get_parent_unit(heading, NAT_SPEC) : nullptr;
    name_scope(s);
    // The semicolon is turned into the signature node and kept by the specification, so it is not
    // released on this path.
    set_signature(semicolon, s, 0);
    resolve_heading(s, false);
    POSITION end = semicolon->end;
    s = replace_homograph(s, semicolon, heading != s ? heading : nullptr);
    create_ne_if_eq(s, 1);
    add_if_primitive(s);
    // The subprogram's scope is closed before the signature is added, which puts the signature in
    // the enclosing scope, where a later body can search for it.
    close_scope();
    s->end = end;
    s->V.v_spgm_spec.signature = semicolon;
    if (level > 0) {
        add_in_scope(semicolon, INSERT_UNIQUE);
    } else {
        register_spec(s, full, parent, 1);
        set_unit_signature(s);
    }
    return s;
}

// Follows the same steps as act_subprogram_declaration, but the ABSTRACT keyword serves as the
// signature. The semicolon is therefore free to be released, and the signature enters the scope at
// library level too.
NODE* act_abstract_subprogram(NODE* heading, NODE* abstract_kw, NODE* semicolon)
{
    NODE* s = spgm_last(heading);
    if (s == nullptr || s->nature != N_SPGM_SPEC || abstract_kw == nullptr) {
        close_scope();
        release(abstract_kw);
        release(semicolon);
        return s;
    }
    IDENT* full = level == 0 ? chain_full_name(heading) : nullptr;
    NODE* parent = level == 0 ? get_parent_unit(heading, NAT_SPEC) : nullptr;
    name_scope(s);
    set_signature(abstract_kw, s, 0);
    s->V.v_spgm_spec.abstract = 1;
    resolve_heading(s, false);
    s = replace_homograph(s, abstract_kw, heading != s ? heading : nullptr);
    create_ne_if_eq(s, 1);
    add_if_primitive(s);
    close_scope();
    s->V.v_spgm_spec.signature = abstract_kw;
    add_in_scope(abstract_kw, INSERT_UNIQUE);
    if (level == 0) {
        register_spec(s, full, parent, 1);
        set_unit_signature(s);
    }
    release(semicolon);
    return s;
}

NODE* act_subprogram_instance(NODE* heading, NODE* new_kw, NODE* generic_name,
                              NODE* actuals, NODE* semicolon)
{
    NODE* n = spgm_last(heading);
    // Even a heading that is no specification has a scope open, and it must be closed to keep the
    // scopes balanced.
    if (n == nullptr || n->nature != N_SPGM_SPEC) {
        close_scope();
        release(semicolon);
        return n;
    }
    IDENT* full = level == 0 ? chain_full_name(heading) : nullptr;
    NODE* parent = level == 0 ? get_parent_unit(heading, NAT_SPEC) : nullptr;
    name_scope(n);
    // The descriptor and the function flag live in the variant that is about to be cleared, so
    // they are saved first and stored again in the instance.
    DSC_UNIT* d = n->V.v_spgm_spec.dsc_unit;
    bool function = n->V.v_spgm_spec.function != 0;
    clear_variant(n);
    n->nature = N_GEN_SPGM_INST;
    t_gen_spgm_inst& v = n->V.v_gen_spgm_inst;
    v.dsc_unit = d;
    v.model = search_gen_subprg(generic_name, actuals);
    v.param_inst = actuals;
    v.function = function ? 1 : 0;
    v.from_tsc = (mode_analyse_body != 0 && interne_strict == 0) ? 1 : 0;
    v.inst_rng = ++inst_rng;
    resolv_generic_instance(n);
    if (semicolon != nullptr)
        n->end = semicolon->end;
    // The instance is declared directly as an overload, without the homograph search that ordinary
    // declarations go through.
    add_in_up_scope(n, INSERT_OVERLOAD);
    create_ne_if_eq(n, 1);
    add_if_primitive(n);
    close_scope();
    if (new_kw != nullptr) {
        // NEW becomes the signature node once the generic is resolved. It is attached to the
        // instance but not added to a scope.
        set_signature(new_kw, n, 0);
        n->V.v_gen_spgm_inst.signature = new_kw;
    }
    if (level == 0) {
        register_spec(n, full, parent, 1);
        set_unit_signature(n);
    }
    release(semicolon);
    return n;
}

// ---------------------------------------------------------------- bodies

// The formals of an earlier declaration take the places of the heading's
// parameters of the same names.
static void declare_formals_of(NODE* z)
{
    // Replacement is needed because make_spec has already entered the heading's parameters under
    // the same names. The body then refers to the formals that callers of the declaration see.
    for (NODE* p = z->V.v_spgm_spec.formal_parameters; p != nullptr; p = p->next)
        if (p->nature == N_PARAM_SPEC)
            add_in_scope(p, INSERT_REPLACE);
}

// Finds the declaration this body completes, or makes the heading its own declaration, then
// creates the body node. A nested body is searched by signature and then by conformance; a library
// one through the unit table. It returns the governing specification and leaves the body in
// body_slot.
NODE* act_spgm_body_start(NODE** heading_slot, NODE** body_slot)
{
    // Raised before the heading is checked, since act_spgm_body_end lowers it even when no body
    // was made.
    ++interne_strict;
    NODE* heading = heading_slot != nullptr ? *heading_slot : nullptr;
    NODE* s = spgm_last(heading);
    if (s == nullptr || s->nature != N_SPGM_SPEC) {
        // A null body tells act_spgm_body_end to take its short path.
        if (body_slot != nullptr)
            *body_slot = nullptr;
        return nullptr;
    }
    // A body heading has no spare token to turn into a signature, so one is allocated with room
    // for the variant. It is freed again when an earlier declaration is found.
    NODE* g = alloc_node_room(sizeof(t_signature), s->name, 0, s->fichier, pos_line(s->begin),
                              pos_col(s->begin), s->begin.offset, 0);
    g->fresh = 1;
    set_signature(g, s, 0);
    NODE* z = nullptr;
    bool own = false;
    IDENT* full = nullptr;
    NODE* parent = nullptr;
    if (level > 0) {
        NODE* d = search_signature(g);
        NODE* found = d != nullptr ? get_object(d) : nullptr;
        // The signature search may return nothing, another kind of node or the heading itself; the
        // conformance search is then the second attempt.
        if (!is_spgm_spec_kind(found) || found == s)
            found = search_conformant_spec(s);
        if (is_spgm_spec_kind(found) && found != s) {
            Xfree_node(&g);
            z = found;
            assoc_scope(get_top_scope(), z->V.v_spgm_spec.spgm_scope, level);
            declare_formals_of(z);
            // The formals are not declared again here, because those of the earlier declaration
            // have just taken their places.
            resolve_heading(s, false, z);
        } else {
            own = true;
        }
    } else {
        full = chain_full_name(heading);
        parent = get_parent_unit(heading, NAT_SPEC);
        NODE* found = get_unit_spec(heading, NAT_SPEC);
        if (found != nullptr && (found->nature == N_SPGM_SPEC || found->nature == N_GEN_SPGM) &&
            found != s) {
            Xfree_node(&g);
            z = found;
            assoc_scope(get_top_scope(), z->V.v_spgm_spec.spgm_scope, 0);
            declare_formals_of(z);
            resolve_heading(s, false, z);
        } else {
            if (parser_debug)
                std::printf("resol: procedure spec %s not_found\n", name(s->name));
            own = true;
        }
    }
    if (own) {
        // This marks a specification that exists only through its body.
        s->V.v_spgm_spec.body_spec = 1;
        resolve_heading(s, true);
        // Registration with 0 for add_to_file distinguishes this specification from a separately
        // declared one, which is registered with 1.
        if (level == 0)
            register_spec(s, full, parent, 0);
        NODE* before = s;
        s = replace_homograph(s, g, heading != s ? heading : nullptr);
        // The heading's node may be gone: the body's end must not see it.
        if (s != before && heading == before && heading_slot != nullptr)
            *heading_slot = s;
        create_ne_if_eq(s, 1);
        add_if_primitive(s);
        add_in_up_scope(g, INSERT_UNIQUE);
        s->V.v_spgm_spec.signature = g;
        if (level == 0)
            set_unit_signature(s);
        z = s;
    }

    // The descriptor is read after the homograph step, from whichever node survived.
    DSC_UNIT* sd = get_dsc_unit(s);
    NODE* b = alloc_node(z->name, 0, s->fichier, pos_line(s->begin), pos_col(s->begin),
                         s->begin.offset, 0);
    b->nature = N_SPGM_BODY;
    clear_variant(b);
    t_spgm_body& bv = b->V.v_spgm_body;
    bv.dsc_unit = mk_dsc_unit(b, sd ? &sd->begin_name : &s->begin, sd ? &sd->end_name : &s->end);
    if (sd != nullptr)
        bv.dsc_unit->is_kw = sd->is_kw;
    bv.specif = z;
    // The body shares the parameter list of the governing specification, so both views see the
    // same nodes.
    bv.parameters = z->V.v_spgm_spec.formal_parameters;
    b->begin = s->begin;
    b->end = s->end;
    if (body_slot != nullptr)
        *body_slot = b;
    // The specification counts as being inside its body until act_spgm_body_end resets the flag.
    set_in_body(z, true);
    set_ancestors_body_view(z);
    name_scope(b);
    bv.spgm_scope = get_top_scope();
    DSC_UNIT* zd = get_dsc_unit(z);
    if (zd != nullptr) {
        // Library name and parent come from the specification. If it has no name, the one built
        // from the heading is used below, and without a name the body is not registered.
        bv.dsc_unit->library_unit_name = zd->library_unit_name;
        bv.dsc_unit->parent_unit = zd->parent_unit;
    }
    if (level == 0) {
        if (bv.dsc_unit->library_unit_name == nullptr)
            bv.dsc_unit->library_unit_name = full;
        if (bv.dsc_unit->library_unit_name != nullptr)
            set_unit(b, NAT_BODY, b, 1);
    }
    z->V.v_spgm_spec.body_spgm = b;
    // The depth is raised last, so the tests above refer to the level of the subprogram itself and
    // not to that of its contents.
    level_up();
    return z;
}

// The return frame is opened after the raise frame and closed before it. Without a body only the
// raise frame is pushed, which matches the short path of act_spgm_body_end.
void act_spgm_statements_start(NODE* body)
{
    push_raise_lst(0);
    if (body != nullptr)
        push_return(body);
}

NODE* act_spgm_body_end(NODE* heading, NODE* body, NODE* spec, NODE* declarations,
                        NODE* begin_kw, NODE* statements, NODE* handlers, NODE* end_kw,
                        NODE* designator, NODE* semicolon)
{
    if (interne_strict > 0)
        --interne_strict;
    if (body == nullptr || body->nature != N_SPGM_BODY) {
        // The heading was not a subprogram specification: only its scope
        // and the raise frame were opened.
        pop_raise_lst(handlers);
        close_scope();
        release(begin_kw);
        release(end_kw);
        release_chain(designator);
        release(semicolon);
        return nullptr;
    }
    pop_return(body);
    t_spgm_body& bv = body->V.v_spgm_body;
    if (begin_kw != nullptr)
        bv.dsc_unit->begin_kw = begin_kw->begin;
    if (spec != nullptr) {
        set_in_body(spec, false);
        set_ancestors_body_view(spec);
    }
    bv.declaration = declarations;
    bv.statements = statements;
    bv.exceptions = handlers;
    set_parent(body, declarations);
    set_parent(body, statements);
    set_parent(body, handlers);
    pop_raise_lst(handlers);
    if (end_kw != nullptr)
        bv.dsc_unit->end_kw = end_kw->begin;
    if (semicolon != nullptr)
        body->end = semicolon->end;
    close_scope();
    // Lowering the depth before the test brings back the level at which the body started: a
    // library body goes from 0 to 1 and back to 0, and only then gets its unit signature.
    level_down();
    if (level == 0)
        set_unit_signature(body);
    if (spec != nullptr)
        spec->V.v_spgm_spec.body_spgm = body;
    release(begin_kw);
    release(end_kw);
    release_chain(designator);
    release(semicolon);
    // The heading's own specification when it completed an earlier
    // declaration: nothing holds it, and its result name is re-parented
    // so no parent link leads to the released node.
    NODE* s = spgm_last(heading);
    // The heading is disposable only when it completed another declaration. If the body was its
    // own declaration, s equals spec and must stay, since the body refers to it.
    if (s != nullptr && s != spec && !s->in_scope && s->nature == N_SPGM_SPEC) {
        NODE* r = s->V.v_spgm_spec.type_return;
        if (r != nullptr && r->parent == s)
            set_parent(body, r);
        for (NODE* p = s->V.v_spgm_spec.formal_parameters; p != nullptr; p = p->next)
            if (p->parent == s)
                p->parent = body;
        // Its descriptor is its own (the body has another).
        if (s->V.v_spgm_spec.dsc_unit != nullptr && s->V.v_spgm_spec.dsc_unit->node == s) {
            std::free(s->V.v_spgm_spec.dsc_unit);
            s->V.v_spgm_spec.dsc_unit = nullptr;
        }
        // The dotted prefix of the name goes with it.
        release_chain(heading);
    }
    return body;
}

// ---------------------------------------------------------------- packages

NODE* act_package_name_is(NODE* names, NODE* is_kw)
{
    NODE* last = spgm_last(names);
    name_scope(last);
    if (level == 0 && names != nullptr)
        load_unite(names, TK_PACKAGE, nullptr);
    // No package node exists yet, so the position of IS waits in the first name node until
    // act_package_spec_start fetches it.
    if (names != nullptr && is_kw != nullptr)
        names->V.v_lexical.lex_unused_pos = is_kw->begin;
    release(is_kw);
    return names;
}

NODE* act_package_spec_start(NODE* package_kw, NODE* names)
{
    if (package_kw == nullptr || names == nullptr)
        return package_kw;
    NODE* last = spgm_last(names);
    POSITION is_pos = names->V.v_lexical.lex_unused_pos;
    clear_variant(package_kw);
    package_kw->nature = N_PKG_SPEC;
    t_pkg_spec& v = package_kw->V.v_pkg_spec;
    v.dsc_unit = mk_dsc_unit(package_kw, &names->begin, &last->end);
    v.dsc_unit->is_kw = is_pos;
    package_kw->name = last->name;
    // The scope was opened under the name node; from here on the package node owns it.
    rename_scope(package_kw);
    v.pkg_scope = get_top_scope();
    add_in_up_scope(package_kw, INSERT_UNIQUE);
    // The package is registered before its contents are read, while its signature waits for
    // act_package_specification, when the parts are complete.
    if (level == 0)
        register_spec(package_kw, chain_full_name(names), get_parent_unit(names, NAT_SPEC), 1);
    level_up();
    return package_kw;
}

NODE* act_private_part_start()
{
    // Only the outermost analysis starts the type list. A private part met inside another private
    // part or a package body keeps adding to the list in progress.
    if (mode_analyse_body == 0) {
        liste_type_tsc = &tmp_liste_type;
        last_liste_type_tsc = nullptr;
    }
    ++mode_analyse_body;
    ++mode_private;
    return nullptr;
}

NODE* act_private_part(NODE* private_kw, NODE* declarations)
{
    if (mode_private > 0)
        --mode_private;
    if (mode_analyse_body > 0) {
        --mode_analyse_body;
        // The gathering pointers are dropped when the outermost part ends. The list itself remains
        // in tmp_liste_type for act_package_specification to collect.
        if (mode_analyse_body == 0) {
            liste_type_tsc = nullptr;
            last_liste_type_tsc = nullptr;
        }
    }
    release(private_kw);
    return declarations;
}

NODE* act_package_specification(NODE* package, NODE* names, NODE* public_part,
                                NODE* private_part, NODE* end_kw, NODE* end_name)
{
    if (package == nullptr || package->nature != N_PKG_SPEC) {
        release(end_kw);
        release_chain(end_name);
        return package;
    }
    t_pkg_spec& v = package->V.v_pkg_spec;
    v.public_part = public_part;
    v.private_part = private_part;
    set_parent(package, public_part);
    set_parent(package, private_part);
    // A zero mode shows that this private part was the outermost one, so the list belongs to this
    // package. Clearing the temporary keeps the types from reaching the next package as well.
    if (private_part != nullptr && mode_analyse_body == 0) {
        v.type_list = tmp_liste_type;
        tmp_liste_type = nullptr;
    }
    if (end_kw != nullptr)
        v.dsc_unit->end_kw = end_kw->begin;
    close_scope();
    release(end_kw);
    // The level is lowered before it is tested, so zero identifies a library package.
    level_down();
    if (level == 0)
        set_unit_signature(package);
    // Both name chains have served their purpose; nodes that a scope holds are spared by
    // release_chain.
    release_chain(end_name);
    release_chain(names);
    return package;
}

NODE* act_package_declaration(NODE* package, NODE* semicolon)
{
    if (package != nullptr && semicolon != nullptr)
        package->end = semicolon->end;
    release(semicolon);
    return package;
}

// The package is completed like any other and then flagged in its descriptor.
NODE* act_internal_package(NODE* internal_kw, NODE* package, NODE* semicolon)
{
    (void)internal_kw;
    act_package_declaration(package, semicolon);
    DSC_UNIT* d = package ? get_dsc_unit(package) : nullptr;
    if (d != nullptr)
        d->is_internal = 1;
    return package;
}

NODE* act_package_body_start(NODE* package_kw, NODE* names, NODE* is_kw)
{
    if (package_kw == nullptr || names == nullptr)
        return package_kw;
    NODE* last = spgm_last(names);
    name_scope(package_kw);
    clear_variant(package_kw);
    package_kw->nature = N_PKG_BODY;
    t_pkg_body& v = package_kw->V.v_pkg_body;
    v.dsc_unit = mk_dsc_unit(package_kw, &names->begin, &last->end);
    if (is_kw != nullptr)
        v.dsc_unit->is_kw = is_kw->begin;
    v.pkg_scope = get_top_scope();
    package_kw->name = last->name;
    NODE* p = nullptr;
    // A nested body finds its specification by scope lookup and raises interne_strict, unless it
    // is the proper body of a subunit. At library level the unit is loaded instead, and spec_pkg
    // is left to act_package_body_spec_link.
    if (level > 0) {
        if (separate_level < level)
            ++interne_strict;
        p = search_pkgspec(names);
    } else {
        p = load_unite(names, TK_BODY, nullptr);
    }
    if (p != nullptr)
        assoc_scope(get_top_scope(), get_sub_scope(p), level);
    if (level > 0)
        v.spec_pkg = p;
    return package_kw;
}

// Completes what act_package_body_start began, and must run before the declarations are read. It
// ties body and specification together in both directions, opens the body view and raises the
// depth that act_package_body_end lowers.
void act_package_body_spec_link(NODE* body, NODE* names)
{
    if (body == nullptr || body->nature != N_PKG_BODY)
        return;
    t_pkg_body& v = body->V.v_pkg_body;
    if (level == 0) {
        NODE* p = get_unit_spec(names, NAT_SPEC);
        v.spec_pkg = p;
        DSC_UNIT* pd = p ? get_dsc_unit(p) : nullptr;
        if (pd != nullptr) {
            v.dsc_unit->library_unit_name = pd->library_unit_name;
            v.dsc_unit->parent_unit = pd->parent_unit;
        }
        // Without a specification to supply the library name, it is rebuilt from the written name,
        // so the unit table still gets one.
        if (v.dsc_unit->library_unit_name == nullptr)
            v.dsc_unit->library_unit_name = chain_full_name(names);
        if (p != nullptr)
            assoc_scope(get_top_scope(), get_sub_scope(p), level);
        set_unit(body, NAT_BODY, body, 1);
    }
    NODE* p = v.spec_pkg;
    if (is_pkg_spec_kind(p)) {
        p->V.v_pkg_spec.body_pkg = body;
        set_body_view(p, true);
        set_ancestors_body_view(p);
    } else {
        // No specification: the body is analysed on its own.
        v.spec_pkg = nullptr;
        std::string n = names ? name(chain_full_name(names)) : name(body->name);
        FE_erreur_node(FE_Erreur, SPECNOTFOUND, body, "package", n.c_str(), (char*)nullptr);
    }
    level_up();
    // The outermost body gathers its types straight into its own node. No temporary is needed as
    // for private parts, because the body node already exists.
    if (mode_analyse_body == 0) {
        liste_type_tsc = &v.type_list;
        last_liste_type_tsc = nullptr;
    }
    ++mode_analyse_body;
}

void act_package_statements_start()
{
    push_raise_lst(0);
}

// The BEGIN token carries the statements and handlers to the body's end.
enum { BEGIN_STATEMENTS = 8, BEGIN_HANDLERS = 9 };

NODE* act_package_statements(NODE* begin_kw, NODE* statements, NODE* handlers)
{
    // The raise frame is closed even when there is no BEGIN token to carry the parts further.
    pop_raise_lst(handlers);
    if (begin_kw == nullptr)
        return nullptr;
    begin_kw->V.words[BEGIN_STATEMENTS] = statements;
    begin_kw->V.words[BEGIN_HANDLERS] = handlers;
    return begin_kw;
}

NODE* act_package_body_end(NODE* body_kw, NODE* body, NODE* is_kw, NODE* declarations,
                           NODE* statements, NODE* end_kw, NODE* end_name, NODE* semicolon)
{
    // Lowered first, so that the later tests see the same level as act_package_body_start did.
    level_down();
    if (body == nullptr || body->nature != N_PKG_BODY) {
        release(statements);
        release(body_kw);
        release(is_kw);
        release(end_kw);
        release_chain(end_name);
        release(semicolon);
        return body;
    }
    t_pkg_body& v = body->V.v_pkg_body;
    v.decl_part = declarations;
    set_parent(body, declarations);
    if (semicolon != nullptr)
        body->end = semicolon->end;
    if (end_kw != nullptr)
        v.dsc_unit->end_kw = end_kw->begin;
    NODE* p = v.spec_pkg;
    if (is_pkg_spec_kind(p)) {
        // The package's own body view ends here, while its ancestors are set to the body view
        // again.
        set_body_view(p, false);
        set_ancestors_body_view(p);
    }
    if (statements != nullptr) {
        v.dsc_unit->begin_kw = statements->begin;
        v.body_part = static_cast<NODE*>(statements->V.words[BEGIN_STATEMENTS]);
        v.exception_part = static_cast<NODE*>(statements->V.words[BEGIN_HANDLERS]);
        // The slots are emptied before the token is released, so it no longer refers to nodes that
        // now belong to the body.
        statements->V.words[BEGIN_STATEMENTS] = nullptr;
        statements->V.words[BEGIN_HANDLERS] = nullptr;
        set_parent(body, v.body_part);
        set_parent(body, v.exception_part);
        release(statements);
    }
    close_scope();
    if (level == 0) {
        set_unit_signature(body);
    } else if (separate_level < level && interne_strict > 0) {
        // Mirrors the start: the proper body of a subunit raised nothing.
        --interne_strict;
    }
    release(body_kw);
    release(is_kw);
    release(end_kw);
    release_chain(end_name);
    release(semicolon);
    if (mode_analyse_body > 0) {
        // Undoes the increment of act_package_body_spec_link. At zero the list pointer must go,
        // because it holds the address of a field inside a body node.
        --mode_analyse_body;
        if (mode_analyse_body == 0) {
            liste_type_tsc = nullptr;
            last_liste_type_tsc = nullptr;
        }
    }
    return body;
}
