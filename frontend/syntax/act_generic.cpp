// Generic declarations and package instantiations. The formals, the
// parameters of a generic subprogram and the declarations of a generic
// package share one scope, owned by the generic unit.
#include "act_generic.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "act_spgm.h"
#include "act_stmt.h"
#include "act_types.h"
#include "actutil.h"
#include "derive.h"
#include "genformal.h"
#include "geninst.h"
#include "lexical.h"
#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "predef.h"
#include "resolexp.h"
#include "scope.h"
#include "semutil.h"
#include "signature.h"
#include "tbsymb.h"
#include "typeq.h"
#include "units.h"
#include "unitsig.h"

namespace {

// Builds the tree nodes of generic units as the grammar reduces them: tokens are turned in place
// into the node of a formal, a unit or an instantiation, and tokens no longer needed are released.
// A formal part travels as the GENERIC token with the formals chained behind it, until the
// subprogram or package action detaches and stores them. Formal types and formal subprograms need
// their start action first, because the end action names and closes the scope it opened. A generic
// package's start action raises the nesting counters, and its end action lowers them and takes
// over the types collected in between.
enum { WALK_MAX = 100000 };

// Releases the nodes of a chain up to (not including) `stop`; nodes a
// scope holds stay.
void release_chain_until(NODE* chain, NODE* stop)
{
    // The count stops the walk after WALK_MAX nodes, so a chain linked back onto itself cannot
    // loop forever.
    long n = 0;
    while (chain != nullptr && chain != stop && n++ < WALK_MAX) {
        // The link is read before the release, because the node must not be touched afterwards.
        NODE* next = chain->next;
        if (!chain->in_scope)
            release(chain);
        chain = next;
    }
}

int from_tsc_now()
{
    // The same two mode conditions decide in act_basic_type_declaration whether a type is
    // collected, so the flag and the collected list agree.
    return mode_analyse_body != 0 && interne_strict == 0;
}

bool insttype_set()
{
    // Only the presence of the variable counts, so a value of 0 also switches it on. It is read at
    // both the start and the end of a generic package; if it changed in between, mode_analyse_body
    // would be raised without being lowered, or the reverse.
    return std::getenv("VELKA_INSTTYPE") != nullptr;
}

// A definition token made a formal type of the given nature.
NODE* make_formal_type(NODE* token, int nature)
{
    token->nature = N_GENERIC_TYPE;
    // The token's lexical data is gone after this call, so a caller that needs its token code or a
    // saved position has to read it first. The begin and end positions are left as they were.
    clear_variant(token);
    token->V.v_type.type_nature = (unsigned)nature;
    token->V.v_type.from_tsc = (unsigned)from_tsc_now();
    return token;
}

// A token made the class-wide type of a formal.
void make_class_wide(NODE* token, NODE* specific)
{
    token->nature = N_TYPE;
    clear_variant(token);
    token->V.v_type.type_nature = classe;
    token->V.v_type.V.v_type_class.specific_type = specific;
    // The link back lets act_formal_type reach the class-wide type later and name it, once the
    // formal's identifier is known. The specific type must already have its type variant, since
    // this writes into it.
    specific->V.v_type.tagged = token;
}

// A formal subprogram's heading: marks resolved without reports and
// without the incompleteness check, defaults resolved, parameters counted.
void resolve_formal_heading(NODE* s)
{
    t_spgm_spec& v = s->V.v_spgm_spec;
    if (v.type_return != nullptr) {
        v.type_return = search_yytype(v.type_return, 0);
        set_parent(s, v.type_return);
    }
    // Both counts restart here and are built in the loop: max_param counts the parameters,
    // min_param those without a default. For (X, Y : T := 0; Z : T) the result is max_param 3 and
    // min_param 1.
    v.min_param = 0;
    v.max_param = 0;
    long n = 0;
    for (NODE* p = v.formal_parameters; p != nullptr && n < WALK_MAX; p = p->next, ++n) {
        if (p->nature != N_PARAM_SPEC)
            continue;
        t_param_spec& pv = p->V.v_param_spec;
        ++v.max_param;
        NODE* head = pv.group_head;
        // Only the first name of a group, or one without a usable head, resolves the mark and the
        // default. The other names copy the head's results, which works because the head comes
        // earlier in the chain and is already resolved.
        if (head == p || head == nullptr || head->nature != N_PARAM_SPEC) {
            pv.type = search_yytype(pv.type, 0);
            set_parent(p, pv.type);
            if (pv.default_value != nullptr) {
                NODE* t = get_type(pv.type, 0);
                NODE* r = get_best(t, resolve_expr(pv.default_value, t));
                // When no interpretation is found the expression stays as written, so the
                // parameter still counts as having a default.
                if (r != nullptr)
                    pv.default_value = r;
                set_parent(p, pv.default_value);
            }
        } else {
            pv.type = head->V.v_param_spec.type;
            pv.default_value = head->V.v_param_spec.default_value;
        }
        if (pv.default_value == nullptr)
            ++v.min_param;
    }
}

// The formal chain after the GENERIC token; the token is unchained and
// released.
NODE* take_formals(NODE* formal_part, POSITION* generic_pos)
{
    // Without a formal part the position is left untouched, so callers set it to NULLPOS
    // beforehand.
    if (formal_part == nullptr)
        return nullptr;
    NODE* formals = formal_part->next;
    formal_part->next = nullptr;
    *generic_pos = formal_part->begin;
    // Only the GENERIC token is released; the detached formals now belong to the caller. Its
    // position was copied out just before, since it cannot be read afterwards.
    release(formal_part);
    return formals;
}

}  // namespace

// ---------------------------------------------------------------- formal part

NODE* act_generic_formal_start(NODE* generic_kw, NODE* pragmas)
{
    // Only a nested generic opens a scope here. At level 0 the formals go into the scope that is
    // already on top.
    if (level > 0)
        creat_scope(nullptr);
    (void)pragmas;   // pragmas of the formal part are dropped
    // Clearing the link makes the token an empty list head, to which act_generic_formal_add
    // appends the formals.
    if (generic_kw != nullptr)
        generic_kw->next = nullptr;
    return generic_kw;
}

NODE* act_generic_formal_add(NODE* formal_part, NODE* declaration, NODE* pragmas)
{
    (void)pragmas;
    if (formal_part == nullptr)
        return declaration;
    // A formal action may return null for a malformed declaration; the chain then simply stays as
    // it is.
    if (declaration != nullptr)
        append_yytype(formal_part, declaration);
    return formal_part;
}

// The prefix of T'CLASS, searched without a report; false when it is not
// visible yet (a generic child's formal part comes before the name that
// makes its parent's declarations visible).
static bool class_prefix_found(NODE* mark)
{
    // Marks other than T'CLASS have no prefix to check here and go straight to the caller's own
    // search.
    if (mark->nature != N_ATTRIBUTE || mark->name != symbol("CLASS"))
        return true;
    NODE* prefix = mark->V.v_attrib.left;
    NODE* decl = get_object(prefix);
    if (decl != nullptr && decl->nature != N_LEXICAL)
        return true;
    NODE* found = search_yytype(prefix, 0);
    decl = get_object(found);
    // Getting nothing, the same node or a plain lexical token back means that the prefix is still
    // unknown. The attribute is then left unchanged.
    if (found == nullptr || found == prefix || decl == nullptr || decl->nature == N_LEXICAL)
        return false;
    // The resolved prefix replaces the written one, so the caller's search of the whole mark
    // starts from a known type.
    mark->V.v_attrib.left = found;
    set_parent(mark, found);
    return true;
}

NODE* act_formal_object(NODE* parameters, NODE* semicolon)
{
    // The type mark is resolved now when it can be, so that later formals'
    // defaults see the object typed.
    if (parameters != nullptr && parameters->nature == N_PARAM_SPEC) {
        NODE* mark = parameters->V.v_param_spec.type;
        NODE* found = mark != nullptr && class_prefix_found(mark) ? search_yytype(mark, 0) : nullptr;
        // The result is used only if it is a different node that denotes a real declaration;
        // otherwise the mark stays as written.
        if (found != nullptr && found != mark && get_object(found) != nullptr &&
            get_object(found)->nature != N_LEXICAL) {
            // One resolved mark serves the whole group: for A, B : T both nodes receive the same
            // type node. The group_head test keeps nodes of another group out, and only the first
            // parameter becomes the parent of the mark.
            for (NODE* p = parameters; p != nullptr; p = p->next)
                if (p->nature == N_PARAM_SPEC && p->V.v_param_spec.group_head == parameters)
                    p->V.v_param_spec.type = found;
            set_parent(parameters, found);
        }
    }
    long n = 0;
    for (NODE* p = parameters; p != nullptr && n < WALK_MAX; p = p->next, ++n)
        if (p->nature == N_PARAM_SPEC)
            add_in_scope(p, INSERT_UNIQUE);
    release(semicolon);
    return parameters;
}

void act_formal_type_start()
{
    // Opened before the discriminants are parsed, so that they land in the formal type's own
    // scope. act_formal_type closes it on both its normal and its early exit.
    creat_scope(nullptr);
}

NODE* act_formal_type(NODE* type_kw, NODE* id, NODE* discriminants, NODE* is_kw,
                      NODE* definition, NODE* semicolon)
{
    NODE* t = definition;
    // Even without a usable definition the scope from act_formal_type_start must be closed, or
    // later declarations would be entered one scope too deep.
    if (t == nullptr || t->nature != N_GENERIC_TYPE || id == nullptr) {
        close_scope();
        release(type_kw);
        release(is_kw);
        release(semicolon);
        return nullptr;
    }
    name_scope(t);
    t_type& v = t->V.v_type;
    v.type_origin = 1;
    t->name = id->name;
    if (type_kw != nullptr)
        t->begin = type_kw->begin;
    if (semicolon != nullptr)
        t->end = semicolon->end;
    if (t->fichier == nullptr)
        t->fichier = id->fichier;
    v.discriminant = discriminants;
    set_parent(t, discriminants);
    // A tagged formal has its class-wide type linked already, but without a name. For a formal
    // named ITEM it becomes ITEM'CLASS and takes over the formal's source range.
    if (v.tagged != nullptr) {
        std::string cw = std::string(name(id->name)) + "'CLASS";
        v.tagged->name = symbol(cw.c_str());
        v.tagged->mark = 1;
        v.tagged->begin = t->begin;
        v.tagged->end = t->end;
        if (v.tagged->fichier == nullptr)
            v.tagged->fichier = t->fichier;
    }
    release(type_kw);
    release(id);
    release(is_kw);
    release(semicolon);
    // The scope is recorded while it is still on top. Once it is closed, the type itself is
    // entered in the enclosing scope, where later formals and the unit can see it.
    v.scope = get_top_scope();
    close_scope();
    add_in_scope(t, INSERT_UNIQUE);
    add_primitives(t, nullptr, 0);
    return t;
}

void act_formal_subprogram_start()
{
    // Gives the formal's parameters a scope of their own; act_formal_subprogram closes it even
    // when the heading turns out to be unusable.
    creat_scope(nullptr);
}

NODE* act_formal_subprogram(NODE* with_kw, NODE* heading, NODE* default_value,
                            NODE* semicolon)
{
    // The specification is the last node of the heading chain. Any nodes in front of it are
    // dropped at the end by release_chain_until, which stops at the specification.
    NODE* s = last_of(heading);
    if (s == nullptr || s->nature != N_SPGM_SPEC) {
        close_scope();
        release(with_kw);
        release(semicolon);
        return nullptr;
    }
    name_scope(s);
    // From here on the enclosing scope is on top, so the marks and defaults are searched from
    // there and the subprogram is entered there.
    close_scope();
    // The WITH token is reused as the signature node, which is why it is released only on the
    // early exit.
    if (with_kw != nullptr) {
        set_signature(with_kw, s, 0);
        s->V.v_spgm_spec.signature = with_kw;
        s->begin = with_kw->begin;
    }
    resolve_formal_heading(s);
    if (semicolon != nullptr)
        s->end = semicolon->end;
    // The node is entered, and create_ne_if_eq run on it, while it still has the nature
    // N_SPGM_SPEC. It becomes a generic parameter only afterwards, so changing the nature earlier
    // would alter what both calls see.
    add_in_scope(s, INSERT_OVERLOAD);
    create_ne_if_eq(s, 0);
    s->V.v_spgm_spec.generic_formal = 1;
    s->nature = N_GENERIC_SUBROUTINE_PARAM;
    if (default_value != nullptr && default_value->nature != N_BOX) {
        NODE* r = search_object(default_value, 1);
        if (r != nullptr)
            default_value = r;
    }
    // For a formal subprogram the body_stub field carries the default: null when there is none, an
    // N_BOX node for a box, otherwise the name that was found, or the written name if the search
    // failed.
    s->V.v_spgm_spec.body_stub = default_value;
    set_parent(s, default_value);
    release_chain_until(heading, s);
    s->next = nullptr;
    release(semicolon);
    return s;
}

NODE* act_formal_package(NODE* with_kw, NODE* package_kw, NODE* id, NODE* is_kw,
                         NODE* new_kw, NODE* generic_name, NODE* actuals, NODE* semicolon)
{
    if (with_kw == nullptr || id == nullptr)
        return nullptr;
    // The WITH token becomes the node of the formal package. The generic's name and the actuals
    // are stored as written; no search is made at this point.
    with_kw->nature = N_GENERIC_PACKAGE_PARAM;
    clear_variant(with_kw);
    with_kw->name = id->name;
    t_generic_package_param& v = with_kw->V.v_generic_package_param;
    v.model_package_name = generic_name;
    v.list_assoc_param_generic = actuals;
    set_parent(with_kw, generic_name);
    set_parent(with_kw, actuals);
    if (semicolon != nullptr)
        with_kw->end = semicolon->end;
    release(package_kw);
    release(id);
    release(is_kw);
    release(new_kw);
    release(semicolon);
    add_in_scope(with_kw, INSERT_UNIQUE);
    return with_kw;
}

// ---------------------------------------------------------------- formal types

NODE* act_formal_discrete(NODE* open, NODE* box, NODE* close)
{
    release(box);
    release(close);
    // The opening parenthesis becomes the type node, so its range starts there until
    // act_formal_type moves the beginning to the TYPE keyword.
    return make_formal_type(open, G_discrete);
}

NODE* act_formal_scalar(NODE* keyword, NODE* box, int nature)
{
    release(box);
    return make_formal_type(keyword, nature);
}

NODE* act_formal_delta_digits(NODE* delta_kw, NODE* box1, NODE* digits_kw, NODE* box2)
{
    release(box1);
    release(digits_kw);
    release(box2);
    return make_formal_type(delta_kw, G_delta_digits);
}

NODE* act_formal_private(NODE* tagged, NODE* limited, NODE* private_kw)
{
    NODE* t = make_formal_type(private_kw, limited != nullptr ? G_limited_private : G_private);
    if (limited != nullptr)
        t->V.v_type.limited = 1;
    release(limited);
    if (tagged != nullptr) {
        // This token may be ABSTRACT or TAGGED. Its code has to be read before make_class_wide
        // clears the variant and turns the same token into the class-wide type.
        if (tagged->V.v_lexical.token == TK_ABSTRACT)
            t->V.v_type.abstract = 1;
        make_class_wide(tagged, t);
    }
    return t;
}

NODE* act_formal_access(NODE* access_kw, NODE* qualifier, NODE* indication, int kind)
{
    NODE* t = make_formal_type(access_kw, G_access);
    t_gtype_access& v = t->V.v_type.V.v_gtype_access;
    v.subtype_mark = indication;
    v.access_constant = kind == 1 ? 1 : 0;
    v.access_all = kind == 2 ? 1 : 0;
    set_parent(t, indication);
    release(qualifier);
    return t;
}

NODE* act_formal_access_spgm(NODE* access_kw, NODE* protected_kw, NODE* spgm_kw,
                             NODE* profile, NODE* return_kw, NODE* result)
{
    NODE* t = make_formal_type(access_kw, G_access_spgm);
    t_gtype_access_spgm& v = t->V.v_type.V.v_gtype_access_spgm;
    v.formal_parameters = profile;
    v.type_return = result;
    // Only the presence of PROTECTED is kept, as a flag, because the token itself is released
    // below.
    v.protected_access = protected_kw != nullptr ? 1 : 0;
    set_parent(t, profile);
    set_parent(t, result);
    release(protected_kw);
    release(spgm_kw);
    release(return_kw);
    return t;
}

NODE* act_formal_array(NODE* array_kw, NODE* open, NODE* indexes, NODE* close, NODE* of_kw,
                       NODE* component)
{
    NODE* t = make_formal_type(array_kw, G_array);
    t_gtype_array& v = t->V.v_type.V.v_gtype_array;
    v.elements = component;
    v.array_index_definition = indexes;
    // The number of dimensions comes from the shared counter cont_index, so this must run while
    // the counter still holds the value for this index list.
    v.dimensions = cont_index;
    set_parent(t, component);
    set_parent(t, indexes);
    release(open);
    release(close);
    release(of_kw);
    return t;
}

NODE* act_formal_derived(NODE* abstract_kw, NODE* new_kw, NODE* mark, NODE* constraint,
                         NODE* with_kw, NODE* private_kw)
{
    // The first keyword written becomes the type node, so the node starts at ABSTRACT when that is
    // present and at NEW otherwise.
    NODE* first = abstract_kw != nullptr ? abstract_kw : new_kw;
    bool extension = private_kw != nullptr;
    NODE* t = make_formal_type(first, extension ? G_derived_with_private : G_derived);
    if (abstract_kw != nullptr)
        t->V.v_type.abstract = 1;
    t_gtype_der& v = t->V.v_type.V.v_gtype_der;
    v.derived_from = search_yytype(mark, 0);
    set_parent(t, v.derived_from);
    if (constraint != nullptr) {
        // The constraint is resolved against the parent type, so the parent's mark has to be
        // searched first. If resolution gives nothing, the constraint is kept as written.
        NODE* pt = get_type(v.derived_from, 0);
        NODE* r = resolve_expr(constraint, pt);
        v.derivation_constraint = r != nullptr ? r : constraint;
        set_parent(t, v.derivation_constraint);
    }
    v.with_private = extension ? 1 : 0;
    // Without ABSTRACT the NEW token is the type node itself and must not be released.
    if (abstract_kw != nullptr)
        release(new_kw);
    release(with_kw);
    // The PRIVATE token of an extension lives on as the class-wide type. A plain derivation gets
    // no class-wide type here.
    if (extension)
        make_class_wide(private_kw, t);
    return t;
}

// ---------------------------------------------------------------- defaults, actuals

NODE* act_subprogram_default(NODE* is_kw, NODE* value)
{
    release(is_kw);
    return value;
}

NODE* act_subprogram_default_box(NODE* is_kw, NODE* box)
{
    release(is_kw);
    // This nature is what lets act_formal_subprogram tell a box from a name and skip the search.
    if (box != nullptr)
        box->nature = N_BOX;
    return box;
}

NODE* act_box_actual_part(NODE* open, NODE* box, NODE* close)
{
    release(open);
    release(box);
    release(close);
    // A box leaves no node behind: passed on to act_formal_package, it gives a null association
    // list.
    return nullptr;
}

NODE* act_generic_actuals(NODE* open, NODE* list, NODE* close)
{
    release(open);
    release(close);
    return list;
}

// ---------------------------------------------------------------- units

NODE* act_generic_subprogram(NODE* formal_part, NODE* heading, NODE* semicolon)
{
    NODE* w = last_of(heading);
    POSITION generic_pos = NULLPOS;
    // Without a usable specification the formals are detached and the GENERIC token released, but
    // nothing is registered or entered in a scope.
    if (w == nullptr || w->nature != N_SPGM_SPEC) {
        NODE* formals = take_formals(formal_part, &generic_pos);
        (void)formals;
        release(semicolon);
        return w;
    }
    // The full name and the parent come from the whole name chain and matter only for library
    // units, so a nested generic leaves both null.
    IDENT* full = level == 0 ? chain_full_name(heading) : nullptr;
    NODE* parent = level == 0 ? get_parent_unit(heading, NAT_SPEC) : nullptr;
    w->nature = N_GEN_SPGM;
    if (semicolon != nullptr)
        w->end = semicolon->end;
    name_scope(w);
    // The formals are only looked at here. The GENERIC token stays in front of them until its
    // position has been stored in the unit's descriptor.
    NODE* formals = formal_part != nullptr ? formal_part->next : nullptr;
    // The formals are resolved before the heading, because the parameter and result types may name
    // them.
    resolve_generic(formals);
    set_parent(w, formals);
    set_signature(semicolon, w, 0);
    resolve_heading(w, false);
    // The generic's own scope is still on top, so its name has to go one scope up to be visible to
    // the declarations that follow.
    add_in_up_scope(w, INSERT_OVERLOAD);
    create_ne_if_eq(w, 1);
    add_if_primitive(w);
    // The semicolon holds the signature, so it is entered beside the unit and kept instead of
    // being released.
    if (semicolon != nullptr)
        add_in_up_scope(semicolon, INSERT_UNIQUE);
    t_spgm_spec& v = w->V.v_spgm_spec;
    v.generic_parameters = formals;
    v.signature = semicolon;
    if (formal_part != nullptr && v.dsc_unit != nullptr)
        v.dsc_unit->generic_kw = formal_part->begin;
    // Only now is the GENERIC token unchained and released; the formals already hang on the unit
    // through generic_parameters.
    take_formals(formal_part, &generic_pos);
    close_scope();
    if (level == 0) {
        register_library_unit(w, full, parent, NAT_SPEC, 1);
        set_unit_signature(w);
    }
    return w;
}

NODE* act_generic_package_start(NODE* formal_part, NODE* package_kw, NODE* names)
{
    NODE* k = last_of(names);
    if (k == nullptr)
        return nullptr;
    // The position of IS was parked in the first name token. It must be read before clear_variant,
    // since for a simple name that token and the package node are the same.
    POSITION is_pos = names->V.v_lexical.lex_unused_pos;
    IDENT* full = level == 0 ? chain_full_name(names) : nullptr;
    NODE* parent = level == 0 ? get_parent_unit(names, NAT_SPEC) : nullptr;
    clear_variant(k);
    k->nature = N_GEN_PKG;
    t_pkg_spec& v = k->V.v_pkg_spec;
    v.dsc_unit = mk_dsc_unit(k, &names->begin, &k->end);
    v.dsc_unit->is_kw = is_pos;
    NODE* formals = formal_part != nullptr ? formal_part->next : nullptr;
    // Formals are resolved before the package's declarations are parsed, so that those can rely on
    // them.
    resolve_generic(formals);
    set_parent(k, formals);
    v.generic_parameters = formals;
    POSITION generic_pos = NULLPOS;
    if (formal_part != nullptr) {
        take_formals(formal_part, &generic_pos);
        v.dsc_unit->generic_kw = generic_pos;
    }
    if (package_kw != nullptr)
        k->begin = package_kw->begin;
    v.pkg_scope = get_top_scope();
    add_in_up_scope(k, INSERT_UNIQUE);
    if (level == 0)
        register_library_unit(k, full, parent, NAT_SPEC, 1);
    // Declarations parsed from here on are nested. The library unit test and registration above
    // therefore need the old level.
    level_up();
    ++generic_level;
    if (!insttype_set()) {
        // Only the outermost unit starts a new collection list; a nested generic package just
        // raises the count. Starting from 0, two nested packages give 1 and then 2; the inner end
        // returns to 1 and goes on collecting, and the outer end reaches 0 and takes the list.
        if (mode_analyse_body == 0) {
            liste_type_tsc = &tmp_liste_type;
            last_liste_type_tsc = nullptr;
        }
        ++mode_analyse_body;
    }
    return k;
}

NODE* act_generic_package_end(NODE* package, NODE* package_kw, NODE* names, NODE* public_part,
                              NODE* private_part, NODE* end_kw, NODE* end_name,
                              NODE* semicolon)
{
    // When act_generic_package_start returned null it had raised no counter, so this path lowers
    // none and only releases tokens.
    if (package == nullptr || package->nature != N_GEN_PKG) {
        release(package_kw);
        release(end_kw);
        release(semicolon);
        release_chain_until(end_name, nullptr);
        return package;
    }
    t_pkg_spec& v = package->V.v_pkg_spec;
    v.public_part = public_part;
    v.private_part = private_part;
    if (!insttype_set()) {
        if (mode_analyse_body > 0)
            --mode_analyse_body;
        if (mode_analyse_body == 0) {
            liste_type_tsc = nullptr;
            last_liste_type_tsc = nullptr;
            // The collected list changes owner here, and the global is emptied so that the next
            // unit starts with none. Types of an inner generic package stay in the list of the
            // outermost one.
            v.type_list = tmp_liste_type;
            tmp_liste_type = nullptr;
        }
    } else if (mode_analyse_body == 0) {
        // Types the private part collected belong to no unit's list: they
        // must not end up in the next unit's.
        while (tmp_liste_type != nullptr) {
            LSTNODE* next = tmp_liste_type->next;
            delete tmp_liste_type;
            tmp_liste_type = next;
        }
    }
    set_parent(package, public_part);
    set_parent(package, private_part);
    if (end_kw != nullptr)
        v.dsc_unit->end_kw = end_kw->begin;
    if (semicolon != nullptr)
        package->end = semicolon->end;
    if (package_kw != nullptr)
        package->begin = package_kw->begin;
    close_scope();
    release(package_kw);
    release(end_kw);
    release(semicolon);
    // Undoes the level_up of the start action. It has to precede the test below, which recognises
    // a library unit by level 0.
    level_down();
    if (generic_level > 0)
        --generic_level;
    if (level == 0)
        set_unit_signature(package);
    // For a name such as A.B the nodes in front of the package node are no longer needed. The walk
    // stops at the package and spares nodes that a scope holds.
    release_chain_until(names, package);
    release_chain_until(end_name, nullptr);
    return package;
}

NODE* act_instance_declaration(NODE* instance, NODE* semicolon)
{
    // The end position is copied first, because the semicolon is released right after.
    if (instance != nullptr && semicolon != nullptr)
        instance->end = semicolon->end;
    release(semicolon);
    return instance;
}

NODE* act_package_instance(NODE* package_kw, NODE* names, NODE* new_kw, NODE* generic_name,
                           NODE* actuals)
{
    NODE* l = last_of(names);
    if (l == nullptr) {
        release(package_kw);
        release(new_kw);
        return nullptr;
    }
    // As for a generic package, the position of IS and the full name are taken from the name chain
    // before the last name is cleared and reused as the instance node.
    POSITION is_pos = names->V.v_lexical.lex_unused_pos;
    IDENT* full = level == 0 ? chain_full_name(names) : nullptr;
    NODE* parent = level == 0 ? get_parent_unit(names, NAT_SPEC) : nullptr;
    clear_variant(l);
    l->nature = N_GEN_PKG_INST;
    t_gen_pkg_inst& v = l->V.v_gen_pkg_inst;
    v.dsc_unit = mk_dsc_unit(l, &names->begin, &l->end);
    v.dsc_unit->is_kw = is_pos;
    if (package_kw != nullptr)
        l->begin = package_kw->begin;
    v.is_private = 0;
    v.from_tsc = (unsigned)from_tsc_now();
    // The counter is raised before use, so each instance gets its own number: after 4 the next
    // instance is 5.
    v.inst_rng = ++inst_rng;
    NODE* model = search_gen_pkg(generic_name);
    // If the generic is not found, the written name stands in for the model, and the scope link
    // below is left out.
    v.model = model != nullptr ? model : generic_name;
    set_parent(l, v.model);
    // The instance expects its own scope on top already. It is recorded here and closed at the end
    // of this action.
    v.pkg_scope = get_top_scope();
    v.param_inst = actuals;
    set_parent(l, actuals);
    // Runs only after the model, scope and actuals are stored in the node, because the node is all
    // it receives.
    resolv_generic_instance(l);
    if (model != nullptr)
        link_scope(v.pkg_scope, get_sub_scope(model));
    add_in_up_scope(l, INSERT_UNIQUE);
    if (level == 0) {
        register_library_unit(l, full, parent, NAT_SPEC, 1);
        set_unit_signature(l);
    }
    close_scope();
    release(package_kw);
    release(new_kw);
    return l;
}
