// Unit-test script fragments: script head, constant definitions, stubs,
// stub definitions and test variables.
#include "act_tsc.h"

#include <cstring>

#include "act_spgm.h"
#include "actutil.h"
#include "chargement.h"
#include "clientq.h"
#include "lexical.h"
#include "litval.h"
#include "lookup.h"
#include "mfmath.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "parser.h"
#include "pilesyn.h"
#include "predef.h"
#include "raise.h"
#include "resolexp.h"
#include "resolv.h"
#include "scope.h"
#include "semutil.h"
#include "signature.h"
#include "statique.h"
#include "stubresol.h"
#include "systm.h"
#include "tbsymb.h"
#include "tscentry.h"
#include "tscvalue.h"
#include "typeq.h"
#include "units.h"

// Turns the tokens and subtrees of a unit-test script into typed nodes, mostly by retyping a token
// already read, hanging its operands on it and releasing the tokens no longer needed. A subprogram
// stub goes through act_tsc_stub_start, which opens its scope, then act_tsc_stub_heading, then
// either act_tsc_stub_decl or the pair act_tsc_stub_body_start and act_tsc_stub_body, which close
// that scope and enter the stub in the enclosing one. A test variable goes from
// act_tsc_var_scope_start through act_tsc_target and its init, ev and delta parts to
// act_tsc_variable, which merges them, and act_tsc_var_end. These steps share curr_init_var and
// the flags with_init and with_tab_idx.
NODE* curr_init_var = nullptr;

namespace {

// A fresh node of `kind` placed over `at` (no position without it).
NODE* fresh(t_nature kind, NODE* at)
{
    // Line and column can stay zero here because the whole begin and end positions are copied over
    // below.
    NODE* n = alloc_node(nullptr, 0, at != nullptr ? at->fichier : nullptr, 0, 0, 0, 0);
    retype(n, kind);
    if (at != nullptr) {
        n->begin = at->begin;
        n->end = at->end;
    }
    return n;
}

// Resolves an expression but falls back on the node as parsed, so a failed search still leaves a
// tree to attach. Null comes back only for null input.
NODE* resolved(NODE* expression)
{
    if (expression == nullptr)
        return nullptr;
    NODE* r = search_expr(expression, 1);
    return r != nullptr ? r : expression;
}

// Reads a literal through its expanded integer node. Whatever does not expand to N_INT_VALUE, a
// null result included, gives 0.
int decimal_value(NODE* literal)
{
    NODE* v = expand_numeric(literal);
    int out = 0;
    if (v != nullptr && v->nature == N_INT_VALUE)
        pint_to_int(&out, &v->V.v_int_value.value);
    return out;
}

// Test-variable part under construction: INIT or EV keyword retyped.
t_velka_var_node& var(NODE* n)
{
    return n->V.v_velka_var_node;
}

// Packs the two global flags into idx_loop, bit 0 for with_tab_idx and bit 1 for with_init, so
// both together give 3. They are cleared at once, otherwise the next part would inherit them.
void take_flags(NODE* part)
{
    var(part).idx_loop = (with_tab_idx ? 1 : 0) | (with_init ? 2 : 0);
    with_tab_idx = 0;
    with_init = 0;
}

// Compares without regard to case against a list that must end with a null pointer. A null word,
// or one without a name, matches nothing.
bool word_is(NODE* word, const char* const* list)
{
    if (word == nullptr || word->name == nullptr)
        return false;
    const char* w = name(word->name);
    for (; *list != nullptr; ++list)
        if (strcasecmp(w, *list) == 0)
            return true;
    return false;
}

}  // namespace

// ------------------------------------------------------------------ entries

void act_tsc_release(NODE* a, NODE* b, NODE* c, NODE* d)
{
    release(a);
    release(b);
    release(c);
    release(d);
}

// Opens the scope in which act_tsc_target enters the INIT object and drops whatever state an
// earlier variable left behind.
void act_tsc_var_scope_start()
{
    creat_scope(nullptr);
    curr_init_var = nullptr;
    with_init = 0;
    with_tab_idx = 0;
}

// The scope is closed before the variable is resolved, so INIT has left the current scope by then.
// res_glob is assigned even for a null variable, so it cannot keep the result of an earlier one.
NODE* act_tsc_var_end(NODE* variable)
{
    close_scope();
    if (variable != nullptr)
        FE_resolve_var_velka(variable);
    res_glob = variable;
    return variable;
}

// Makes a constant out of its own identifier and gives it the type of its expression. Without an
// expression it is still entered in the scope, but no type is set.
NODE* act_tsc_const_def(NODE* id, NODE* eq, NODE* expression)
{
    retype(id, N_OBJECT);
    id->V.v_object.group_head = id;
    if (expression != nullptr) {
        NODE* r = resolve_expr(expression, get_any_type());
        // Several interpretations: the best one, so that the constant has a type.
        if (r != nullptr && r->nature == N_MULTI_SOL) {
            // When no best interpretation is found, the N_MULTI_SOL node itself stays as the
            // expression.
            NODE* best = get_best(get_any_type(), r);
            if (best != nullptr)
                r = best;
        }
        // A null resolution keeps the expression as it was parsed, so the type is then asked of
        // the unresolved node.
        if (r != nullptr)
            expression = r;
        id->end = expression->end;
        id->V.v_object.object_type = get_type(expression, 0);
    }
    id->V.v_object.expression = expression;
    // Entered only now, after the expression was resolved, so the new name was not yet visible
    // inside its own definition.
    add_in_scope(id, INSERT_UNIQUE);
    set_parent(id, expression);
    release(eq);
    return id;
}

// -------------------------------------------------------------- script head

NODE* act_tsc_head(NODE* generic_kw, NODE* first, NODE* second, NODE* suffix)
{
    // With the generic keyword the two names stay apart, the first for the generic package and the
    // second for the instance. Without it the one name fills both fields and `second` is not
    // looked at.
    NODE* head;
    if (generic_kw != nullptr) {
        head = generic_kw;
        retype(head, N_TSC_MAIN);
        head->V.v_tsc_main.mode_generic = 1;
        head->V.v_tsc_main.generic_package = first;
        head->V.v_tsc_main.instance_package = second;
    } else {
        // There is no keyword to reuse in this form, so the node is made without a position.
        head = fresh(N_TSC_MAIN, nullptr);
        head->V.v_tsc_main.generic_package = first;
        head->V.v_tsc_main.instance_package = first;
    }
    // Separate mode follows from the presence of a first name, whichever form was used.
    if (first != nullptr)
        head->V.v_tsc_main.mode_separate = 1;
    head->V.v_tsc_main.velka_proc = suffix;
    return head;
}

NODE* act_tsc_instance_suffix(NODE* comma, NODE* name)
{
    release(comma);
    return name;
}

// ---------------------------------------------------------- separate stubs

NODE* act_tsc_separate_stub_load(NODE* unit_name)
{
    // Called for the loading alone: the null result adds no node to the tree.
    load_unite(unit_name, TK_ENTRY_SEPARATE_STUB, nullptr);
    return nullptr;
}

NODE* act_tsc_stub_spec_load(NODE* designator)
{
    // Same idea as act_tsc_separate_stub_load, but the unit is read through the body entry.
    load_unite(designator, TK_BODY, nullptr);
    return nullptr;
}

// Stores the evaluated count, or 10 when none was written. The count is consumed: whichever node
// was evaluated is released here, so the caller must not touch it again.
static void stub_size(NODE* stub, NODE* count)
{
    if (count != nullptr) {
        NODE* value = expand_numeric(count);
        stub->V.v_stub.size = calc_static_value(value != nullptr ? value : count);
        count = value != nullptr ? value : count;
        release(count);
    } else {
        stub->V.v_stub.size = 10;
    }
}

// Looks the designator up among the declarations of the parent's body. If the unit, its sub-scope
// or the name is not found, spec stays null and the stub node is still built.
NODE* act_tsc_separate_stub(NODE* parent, NODE* designator, NODE* count, NODE* end_kw)
{
    NODE* unit = get_unit_spec(parent, NAT_BODY);
    NODE* spec = nullptr;
    if (unit != nullptr) {
        SCOPE* s = get_sub_scope(unit);
        if (s != nullptr) {
            CTX_SEARCH cursor;
            // The cursor is a local variable, so it is zeroed to start the search afresh and not
            // from leftover stack contents.
            std::memset(&cursor, 0, sizeof cursor);
            spec = find_in_scope(s, designator, &cursor);
        }
    }
    retype(designator, N_STUB);
    designator->V.v_stub.spec = spec;
    designator->parent = unit;
    stub_size(designator, count);
    release(end_kw);
    // Only a stub whose specification was found is registered as a body unit.
    if (spec != nullptr)
        set_unit(designator, NAT_BODY, designator, 0);
    return designator;
}

NODE* act_tsc_spec_stub(NODE* designator, NODE* count, NODE* end_kw)
{
    // Must run while the designator chain is whole, because the loop below cuts it down to its
    // first component.
    NODE* spec = get_unit_spec(designator, NAT_SPEC);
    // The stub is named by the first component: a stub of P.Q is found
    // under P and told apart by the full name of what it stands for.
    NODE* stub = designator;
    NODE* rest = stub->next;
    // For P.Q.R the node P becomes the stub while Q and R are released. P is cut loose first, so
    // that it does not point at released nodes when it is later put in a list.
    stub->next = nullptr;
    while (rest != nullptr) {
        // The link is saved before the node is released, since it cannot be read afterwards.
        NODE* next = rest->next;
        rest->next = nullptr;
        release(rest);
        rest = next;
    }
    retype(stub, N_STUB);
    stub->V.v_stub.spec = spec;
    stub_size(stub, count);
    release(end_kw);
    return stub;
}

// ------------------------------------------------ stub modes and parameters

NODE* act_tsc_stub_mode(NODE* first, NODE* second, NODE* third, int code)
{
    // Folds one to three mode words into the first. The caller works out which combination was
    // written and passes it as `code`, which replaces the token so that act_tsc_stub_parameter can
    // switch on it. No first word means no mode at all.
    if (first == nullptr)
        return nullptr;
    NODE* last = third != nullptr ? third : second;
    // The end position is copied before the second and third words are released.
    if (last != nullptr)
        first->end = last->end;
    release(second);
    release(third);
    first->V.v_lexical.token = code;
    return first;
}

NODE* act_tsc_stub_parameter(NODE* ids, NODE* colon, NODE* mode, NODE* mark, NODE* dflt)
{
    // A missing mode gives code 0, which no case matches: the parameter is then PM_IN with
    // mode_present 0.
    int code = mode != nullptr ? mode->V.v_lexical.token : 0;
    // m goes to the mode and sm to the stub_mode of the parameter. They differ in one case,
    // TK_STUB_ACCESS_NO, which keeps PM_NO_ACCESS as the mode and PM_NO as the stub mode.
    t_pmode m = PM_IN, sm = PM_IN;
    int present = mode != nullptr;
    switch (code) {
    case TK_OUT: m = sm = PM_OUT; break;
    case TK_IN_OUT: case TK_NOCHECK_IN_OUT: m = sm = PM_IN_OUT; break;
    case TK_ACCESS: case TK_NOCHECK_ACCESS: m = sm = PM_ACCESS; break;
    case TK_STUB_NO: m = sm = PM_NO; break;
    case TK_STUB_ACCESS_NO: m = PM_NO_ACCESS; sm = PM_NO; break;
    // NOCHECK alone names no direction, so the mode stays PM_IN and is recorded as not written.
    case TK_STUB_NOCHECK: present = 0; break;
    default: break;
    }
    // TK_NOCHECK_IN has no case above: the default already gives it PM_IN, and only the missing
    // check sets it apart.
    bool no_check = code == TK_STUB_NOCHECK || code == TK_NOCHECK_IN ||
                    code == TK_NOCHECK_IN_OUT || code == TK_NOCHECK_ACCESS;
    NODE* type = mark != nullptr ? search_yytype(mark, 1) : nullptr;
    // Each identifier of A, B : OUT T gets the same type, modes and default, and points to A as
    // the head of its group. A type mark that cannot be resolved is stored as it stands.
    for (NODE* id = ids; id != nullptr; id = id->next) {
        retype(id, N_PARAM_SPEC);
        id->V.v_param_spec.type = type != nullptr ? type : mark;
        id->V.v_param_spec.group_head = ids;
        id->V.v_param_spec.default_value = dflt;
        id->V.v_param_spec.mode = m;
        id->V.v_param_spec.stub_mode = sm;
        id->V.v_param_spec.mode_present = present;
        id->V.v_param_spec.no_check = no_check ? 1 : 0;
    }
    release(colon);
    release(mode);
    return ids;
}

// Records a global as a parameter specification whose type field holds the object it names, or the
// bare name when the search finds nothing. Code that reads the type of such a node must expect an
// object there.
NODE* act_tsc_stub_global(NODE* id, NODE* colon, NODE* mode, NODE* name)
{
    int code = mode != nullptr ? mode->V.v_lexical.token : 0;
    // Only OUT and IN OUT are told apart. Any other code, or no mode, counts as IN.
    t_pmode m = code == TK_OUT ? PM_OUT : code == TK_IN_OUT ? PM_IN_OUT : PM_IN;
    NODE* object = name != nullptr ? search_object(name, 1) : nullptr;
    retype(id, N_PARAM_SPEC);
    id->V.v_param_spec.type = object != nullptr ? object : name;
    id->V.v_param_spec.group_head = id;
    id->V.v_param_spec.mode = m;
    id->V.v_param_spec.stub_mode = m;
    id->V.v_param_spec.mode_present = mode != nullptr;
    release(colon);
    // Unlike in act_tsc_stub_parameter, the mode is released only while it is still a lexical
    // node.
    if (mode != nullptr && mode->nature == N_LEXICAL)
        release(mode);
    return id;
}

NODE* act_tsc_list(NODE* list, NODE* separator, NODE* item)
{
    release(separator);
    return append_yytype(list, item);
}

// ------------------------------------------------------- subprogram stubs

void act_tsc_stub_start(NODE* designator)
{
    // The scope belongs to the last component of the designator, the same node
    // act_tsc_stub_heading turns into the stub. It must be open before the heading enters the
    // parameters.
    creat_scope(last_of(designator));
}

// Accepts the two kinds whose v_spgm_spec part stub_of reads and writes. Null is refused, so
// callers need no test of their own.
static bool is_stubbable_spgm(NODE* n)
{
    return n != nullptr && (n->nature == N_SPGM_SPEC || n->nature == N_GEN_SPGM);
}

// A fresh node named like `at`, at its place, for a signature.
static NODE* signature_node(NODE* at)
{
    NODE* g = alloc_node(at->name, 0, at->fichier, pos_line(at->begin), pos_col(at->begin),
                         at->begin.offset, 0);
    g->fresh = 1;
    return g;
}

// Records `stub` as the stub of `spec` and lets the stub see its scope.
static void stub_of(NODE* spec, NODE* stub)
{
    t_stub_spgm& s = stub->V.v_stub_spgm;
    s.stubbed_spec = spec;
    // A subprogram gets a link back to its stub and shares its own scope. Any other entity only
    // lends its sub-scope and is not told about the stub.
    if (is_stubbable_spgm(spec)) {
        spec->V.v_spgm_spec.body_stub = stub;
        link_scope(s.stub_scope, spec->V.v_spgm_spec.spgm_scope);
    } else {
        link_scope(s.stub_scope, get_sub_scope(spec));
    }
}

// The subprogram the stub replaces: by its Ada signature, else the entity
// of the stub being defined when the names agree.
static void link_stubbed(NODE* stub)
{
    // This signature serves the search alone and is freed as soon as it has been used. The 0 asks
    // for the Ada form, where stub_signature passes 1 for the stub form.
    NODE* g = signature_node(stub);
    set_signature(g, stub, 0);
    NODE* d = search_signature(g);
    Xfree_node(&g);
    NODE* found = d != nullptr ? get_object(d) : nullptr;
    if (is_stubbable_spgm(found)) {
        stub_of(found, stub);
        return;
    }
    // Reached when the signature leads to no subprogram. The names are compared as pointers, so
    // this relies on equal names sharing one symbol.
    NODE* current = node_stub_courant;
    NODE* spec = current != nullptr && current->nature == N_STUB ? current->V.v_stub.spec
                                                                  : nullptr;
    if (spec != nullptr && spec->name == stub->name)
        stub_of(spec, stub);
}

// Enters the stub-form signature one scope up, or makes the stub an alias
// of the earlier stub that has it (the new signature node is then freed
// and not kept).
static void stub_signature(NODE* stub)
{
    t_stub_spgm& s = stub->V.v_stub_spgm;
    NODE* g = signature_node(stub);
    set_signature(g, stub, 1);
    NODE* d = search_signature(g);
    NODE* earlier = d != nullptr && d->nature == N_SIGNATURE ? d->V.v_signature.object : nullptr;
    // Only another stub makes an alias. A signature that leads to this very stub, or to some other
    // entity, does not count.
    if (earlier != nullptr && earlier != stub && earlier->nature == N_STUB_SPGM) {
        s.alias = earlier;
        s.signature = nullptr;
        Xfree_node(&g);
        return;
    }
    s.signature = g;
    // The stub's own scope is still open, so the signature goes one level up, where the next stub
    // with the same form will find it.
    add_in_up_scope(g, INSERT_UNIQUE);
}

NODE* act_tsc_stub_heading(NODE* kw, NODE* designator, NODE* params, NODE* globals,
                           NODE* return_kw, NODE* no_kw, NODE* return_mark)
{
    // In a dotted designator only the last component becomes the stub.
    NODE* stub = last_of(designator);
    retype(stub, N_STUB_SPGM);
    t_stub_spgm& s = stub->V.v_stub_spgm;
    s.cpt_max = 0;
    s.cpt_cur = 0;
    s.cpt_limit = 32767;
    s.parameters = params;
    s.global_variable = globals;
    // The scope opened by act_tsc_stub_start must still be on top here. It is stored before
    // link_stubbed runs, because stub_of links it to the scope of the specification.
    s.stub_scope = get_top_scope();
    if (return_mark != nullptr) {
        NODE* t = search_yytype(return_mark, 1);
        s.type_return = t != nullptr ? t : return_mark;
        // A result marked NO keeps its type, and noreturn tells it from an ordinary one.
        s.noreturn = no_kw != nullptr;
    }
    stub->begin = kw->begin;
    link_stubbed(stub);
    for (NODE* p = params; p != nullptr; p = p->next) {
        // A generic type is reported unless the parameter is marked PM_NO. The parameter is
        // entered in the scope either way, so later uses of its name still resolve.
        if (p->V.v_param_spec.stub_mode != PM_NO && is_generic_typed(p->V.v_param_spec.type))
            FE_erreur_node(FE_Erreur, STUBGENE, p, p->name ? name(p->name) : "",
                           (char*)nullptr);
        add_in_scope(p, INSERT_UNIQUE);
    }
    // Same rule for the result, which NO exempts as PM_NO does for a parameter.
    if (s.type_return != nullptr && no_kw == nullptr && is_generic_typed(s.type_return))
        FE_erreur_node(FE_Erreur, STUBGENE, stub, "RETURN", (char*)nullptr);
    stub_signature(stub);
    set_parent(stub, params);
    set_parent(stub, globals);
    release(kw);
    release(return_kw);
    release(no_kw);
    return stub;
}

NODE* act_tsc_stub_decl(NODE* heading, NODE* is_kw, NODE* separate_kw, NODE* semi)
{
    // Ends a stub that has no body of its own. SEPARATE changes the mode, and a plain declaration
    // leaves it alone.
    if (separate_kw != nullptr)
        heading->V.v_stub_spgm.mode = STUB_SEPARATE;
    // Closing comes first, so that the heading lands in the enclosing scope and not in its own. It
    // goes in as an overload, since several stubs may share a name with different profiles.
    close_scope();
    add_in_scope(heading, INSERT_OVERLOAD);
    release(is_kw);
    release(separate_kw);
    release(semi);
    return heading;
}

void act_tsc_stub_body_start(NODE* heading, NODE* begin_kw)
{
    // The raise list and the return entry pushed here are popped by act_tsc_stub_body, so the two
    // calls have to come in pairs.
    push_raise_lst(0);
    push_return(heading);
    if (heading != nullptr)
        heading->V.v_stub_spgm.cpt_limit = 32767;
    if (begin_kw != nullptr) {
        // The BEGIN token is reused as an integer object named VELKA_F_IDX, which the statements
        // of the body can then refer to. It lives in the stub's scope and goes out of sight with
        // it.
        begin_kw->name = symbol("VELKA_F_IDX");
        retype(begin_kw, N_OBJECT);
        begin_kw->V.v_object.object_type = get_standard_integer();
        begin_kw->V.v_object.group_head = begin_kw;
        add_in_scope(begin_kw, INSERT_UNIQUE);
    }
}

NODE* act_tsc_stub_body(NODE* heading, NODE* limited, NODE* decls, NODE* statements,
                        NODE* handlers)
{
    t_stub_spgm& s = heading->V.v_stub_spgm;
    s.declaration = decls;
    s.body = statements;
    s.exception = handlers;
    // LIMITED sets the mode, and without the word the mode stays as the heading left it.
    if (limited != nullptr) {
        s.mode = STUB_LIMITED;
        release(limited);
    }
    set_parent(heading, decls);
    set_parent(heading, statements);
    set_parent(heading, handlers);
    // Takes back what act_tsc_stub_body_start pushed while the stub's scope is still open. Only
    // then is the scope closed and the stub entered one level up, as in act_tsc_stub_decl.
    pop_raise_lst(handlers);
    pop_return(heading);
    close_scope();
    add_in_scope(heading, INSERT_OVERLOAD);
    return heading;
}

// -------------------------------------------------------- package stubs

NODE* act_tsc_package_stub_separate(NODE* name)
{
    // The specification is searched while the node is still a plain name, before it is retyped.
    NODE* spec = search_pkgspec_2(name);
    retype(name, N_STUB);
    name->V.v_stub.spec = spec;
    // The same size stub_size gives when no count is written.
    name->V.v_stub.size = 10;
    add_in_scope(name, INSERT_UNIQUE);
    // Only a package or generic package has the field for the link back. Any other result leaves
    // the stub linked one way.
    if (spec != nullptr && (spec->nature == N_PKG_SPEC || spec->nature == N_GEN_PKG))
        spec->V.v_pkg_spec.body_stub = name;
    return name;
}

void act_tsc_package_stub_start(NODE* name)
{
    creat_scope(name);
    NODE* spec = search_pkgspec(name);
    SCOPE* s = spec != nullptr ? get_sub_scope(spec) : nullptr;
    // Ties the specification's scope to the one just opened. When no specification or sub-scope is
    // found, the new scope stays on its own.
    if (s != nullptr)
        assoc_scope(top_scope, s, level);
}

NODE* act_tsc_package_stub(NODE* name, NODE* decls, NODE* statements)
{
    // act_tsc_package_stub_start hands nothing over, so the specification is searched again,
    // before the name is retyped.
    NODE* spec = search_pkgspec(name);
    retype(name, N_STUB);
    name->V.v_stub.spec = spec;
    // Declarations and statements are kept as one chain, with the statements last.
    name->V.v_stub.decl_part = append_yytype(decls, statements);
    set_parent(name, name->V.v_stub.decl_part);
    // The scope from act_tsc_package_stub_start is closed first, so the stub is entered beside its
    // package and not inside it.
    close_scope();
    add_in_scope(name, INSERT_UNIQUE);
    return name;
}

// ------------------------------------------------------------ stub values

NODE* act_tsc_value_in(NODE* expression)
{
    // A node that already is a stub value passes through untouched. act_tsc_in_out and
    // act_tsc_named_actual rely on this to accept both raw expressions and prepared values.
    if (expression == nullptr || expression->nature == N_PARAMETER_STUB)
        return expression;
    NODE* v = fresh(N_PARAMETER_STUB, expression);
    // A single value goes in the lower bound alone. act_tsc_in_range is the action that fills
    // both.
    v->V.v_parameter_stub.value_in_min = resolved(expression);
    return v;
}

// A value given without IN or OUT: its direction is known once the stub
// parameter it goes to is found.
NODE* act_tsc_value_plain(NODE* expression)
{
    if (expression == nullptr || expression->nature == N_PARAMETER_STUB)
        return expression;
    NODE* v = fresh(N_PARAMETER_STUB, expression);
    v->V.v_parameter_stub.undetermined = resolved(expression);
    return v;
}

NODE* act_tsc_value_out(NODE* expression)
{
    // A prepared value, such as the one act_tsc_out_unchecked makes, is returned with its mode as
    // it stands.
    if (expression == nullptr || expression->nature == N_PARAMETER_STUB)
        return expression;
    NODE* v = fresh(N_PARAMETER_STUB, expression);
    v->V.v_parameter_stub.value_out = resolved(expression);
    v->V.v_parameter_stub.mode = PM_OUT;
    return v;
}

NODE* act_tsc_undetermined(NODE* token, NODE* mark)
{
    retype(token, N_PARAMETER_STUB);
    // A name on a stub value means the parameter it is meant for, as act_tsc_named_actual sets it,
    // so the spelling of the token must not remain there.
    token->name = nullptr;
    // No value is stored: this flag says that the in value is left open, and the optional mark
    // adds only a type.
    token->V.v_parameter_stub.disable_in = 1;
    if (mark != nullptr) {
        NODE* t = search_yytype(mark, 1);
        token->V.v_parameter_stub.type = t != nullptr ? t : mark;
        token->end = mark->end;
    }
    return token;
}

NODE* act_tsc_in_range(NODE* low, NODE* token, NODE* high)
{
    // The token between the bounds becomes the value. For 1 .. 5 the bounds 1 and 5 go to
    // value_in_min and value_in_max, and the position is stretched to cover both.
    retype(token, N_PARAMETER_STUB);
    token->name = nullptr;
    token->V.v_parameter_stub.value_in_min = resolved(low);
    token->V.v_parameter_stub.value_in_max = resolved(high);
    if (low != nullptr)
        token->begin = low->begin;
    if (high != nullptr)
        token->end = high->end;
    return token;
}

NODE* act_tsc_out_unchecked(NODE* token, NODE* mark)
{
    retype(token, N_PARAMETER_STUB);
    token->name = nullptr;
    // Counterpart of disable_in for the out side. act_tsc_return_unchecked uses the same node for
    // a result, and act_tsc_stub_call then keeps just its type.
    token->V.v_parameter_stub.disable_out = 1;
    token->V.v_parameter_stub.mode = PM_OUT;
    if (mark != nullptr) {
        NODE* t = search_yytype(mark, 1);
        token->V.v_parameter_stub.type = t != nullptr ? t : mark;
        token->end = mark->end;
    }
    return token;
}

// Either part may be NULL: one node with mode in (0), out (1) or both (2).
NODE* act_tsc_in_out(NODE* in_value, NODE* out_value)
{
    // Raw expressions are wrapped here, while parts that already are stub values keep their own
    // nodes.
    NODE* in = in_value != nullptr ? act_tsc_value_in(in_value) : nullptr;
    NODE* out = out_value != nullptr ? act_tsc_value_out(out_value) : nullptr;
    if (in == nullptr) {
        if (out != nullptr)
            out->V.v_parameter_stub.mode = PM_OUT;
        return out;
    }
    in->V.v_parameter_stub.mode = PM_IN;
    if (out == nullptr)
        return in;
    t_parameter_stub& d = in->V.v_parameter_stub;
    const t_parameter_stub& o = out->V.v_parameter_stub;
    d.value_out = o.value_out;
    d.disable_out = o.disable_out;
    // A type written on the in side wins, and the one from the out side only fills a gap.
    if (d.type == nullptr)
        d.type = o.type;
    d.mode = PM_IN_OUT;
    // The out node is freed next, so its end position has to be copied first.
    in->end = out->end;
    Xfree_node(&out);
    return in;
}

NODE* act_tsc_named_actual(NODE* name, NODE* arrow, NODE* value)
{
    // The parameter name is moved onto the value, and only then is its node released. A null value
    // gives null, and the name is dropped with it.
    NODE* v = act_tsc_value_in(value);
    if (v != nullptr) {
        v->name = name->name;
        v->begin = name->begin;
    }
    release(arrow);
    release(name);
    return v;
}

// ------------------------------------------------------- stub definitions

NODE* act_tsc_stubbed_name(NODE* prefix, NODE* dot, NODE* name, int is_operator)
{
    release(dot);
    // Operator symbols are folded to upper case, so that "and" and "AND" name the same operator.
    if (is_operator && name != nullptr)
        Uppercase_node(name);
    return append_yytype(prefix, name);
}

NODE* act_tsc_stub_definition(NODE* name, NODE* calls)
{
    // The first call carries the full designator in `define` and its last component as its name:
    // for P.F the name is F. That must be in place before resolve_stub works on the calls.
    if (calls == nullptr)
        return nullptr;
    calls->V.v_call_stub.define = name;
    NODE* last = last_of(name);
    if (last != nullptr)
        calls->name = last->name;
    return resolve_stub(calls);
}

NODE* act_tsc_call_range(NODE* low, NODE* high, int others)
{
    // The range travels on the first token, retyped as a call.
    int lo = others ? 1 : decimal_value(low);
    // A lone 3 gives 3 to 3, and 2 .. 5 gives 2 to 5. OTHERS is written as 1 to 0, an empty range
    // that sets it apart from these.
    int hi = others ? 0 : high != nullptr ? decimal_value(high) : lo;
    // Both numbers are read before this line, because retyping ends the token's life as a literal.
    retype(low, N_CALL_STUB);
    low->V.v_call_stub.range_min = lo;
    low->V.v_call_stub.range_max = hi;
    if (high != nullptr)
        release(high);
    return low;
}

NODE* act_tsc_return_unchecked(NODE* eqeq, NODE* mark)
{
    return act_tsc_out_unchecked(eqeq, mark);
}

NODE* act_tsc_stub_call(NODE* range, NODE* paren, NODE* actuals, NODE* globals,
                        NODE* return_value, NODE* raised)
{
    retype(paren, N_CALL_STUB);
    t_call_stub& c = paren->V.v_call_stub;
    // -1 in both bounds marks a call without a range, distinct from the 1 to 0 of OTHERS.
    c.range_min = -1;
    c.range_max = -1;
    if (range != nullptr) {
        // The range node was only a carrier: its numbers and start position are copied, then it is
        // released.
        c.range_min = range->V.v_call_stub.range_min;
        c.range_max = range->V.v_call_stub.range_max;
        paren->begin = range->begin;
        release(range);
    }
    c.parameters = actuals;
    c.global_variable = globals;
    if (return_value != nullptr && return_value->nature == N_PARAMETER_STUB) {
        // "==" with an optional type: the type stays, the value is unchecked.
        c.return_unchecked = 1;
        // The type is taken out before its carrier is freed. It may be null, and return_unchecked
        // then still tells this case from a call with no return value.
        NODE* type = return_value->V.v_parameter_stub.type;
        Xfree_node(&return_value);
        return_value = type;
    } else if (return_value != nullptr) {
        return_value = resolved(return_value);
    }
    c.return_value = return_value;
    if (raised != nullptr) {
        c.raise_expected = 1;
        // The exception is expected even when its name is not found, in which case the bare name
        // is kept.
        NODE* e = search_object(raised, 1);
        c.exception = e != nullptr ? e : raised;
    }
    set_parent(paren, actuals);
    set_parent(paren, globals);
    return paren;
}

// --------------------------------------------------------- test variables

void act_tsc_next_part()
{
    att_kw_velka();
}

NODE* act_tsc_target(NODE* expression, NODE* comma)
{
    // The comma after the target becomes the INIT object, with the type of the target. It has to
    // be in the scope before the following parts are read, so that their expressions can use INIT.
    NODE* target = resolved(expression);
    NODE* type = target != nullptr ? get_type(target, 0) : nullptr;
    comma->name = symbol("INIT");
    retype(comma, N_INIT);
    comma->V.v_object.object_type = type;
    comma->V.v_object.group_head = comma;
    add_in_scope(comma, INSERT_UNIQUE);
    curr_init_var = comma;
    // The index objects depend on the type, so none are made for a target without one.
    if (type != nullptr)
        create_array_index(type, 1);
    act_tsc_next_part();
    return target;
}

NODE* act_tsc_type_part(NODE* id, NODE* native, NODE* mark)
{
    // act_tsc_variable later takes this node over as the test variable itself.
    retype(id, N_VELKA_VAR_NODE);
    if (mark != nullptr) {
        NODE* t = search_yytype(mark, 1);
        var(id).type_descriptor = t != nullptr ? t : mark;
    }
    var(id).native_type_descriptor = native;
    act_tsc_next_part();
    return id;
}

// kind: an image_velka_var_init_id value; variant 1 for the bracket form.
NODE* act_tsc_init(int kind, int variant, NODE* kw, NODE* with_name, NODE* values)
{
    // A simple aggregate is stored unresolved, while another simple value or the operand of the
    // novalue form is resolved here. The remaining kinds store their values as given: the items
    // from act_tsc_value_list, for one, were resolved one by one.
    retype(kw, N_VELKA_VAR_NODE);
    var(kw).init_id = kind;
    var(kw).init_variant = variant;
    if (kind == FE_init_simple && values != nullptr && values->nature == N_AGGREGATE)
        var(kw).basis = values;
    else if (kind == FE_init_simple || kind == FE_init_novalue)
        var(kw).basis = resolved(values);
    else
        var(kw).basis = values;
    if (with_name != nullptr) {
        NODE* o = search_object(with_name, 1);
        // Here this field holds the object named by `with_name`. act_tsc_init_sequence keeps its
        // second value in the same field, so init_id has to be known before it is read.
        var(kw).velka_var_node_field_1 = o != nullptr ? o : with_name;
    }
    take_flags(kw);
    return kw;
}

NODE* act_tsc_init_sequence(NODE* kw, NODE* from_kw, NODE* first, NODE* to_word,
                            NODE* second, NODE* kind_word, NODE* last, int bounds)
{
    static const char* const step[] = {"STEP", "INCREMENT", nullptr};
    static const char* const value[] = {"NB_VALUE", "NB_VALEUR", "NB_TIMES", nullptr};
    static const char* const random[] = {"NB_RANDOM", "NB_HAZARD", "NB_HASARD", nullptr};
    int kind;
    // Several spellings select the same kind, and case does not matter.
    if (word_is(kind_word, step))
        kind = FE_init_step;
    else if (word_is(kind_word, value))
        kind = FE_init_value;
    else if (word_is(kind_word, random))
        kind = FE_init_random;
    else {
        // An unknown word is reported and then treated as a step, so that the part is still
        // complete for act_tsc_variable.
        FE_erreur_node(FE_Erreur, STXERROR, kind_word,
                       kind_word->name ? name(kind_word->name) : "", (char*)nullptr);
        kind = FE_init_step;
    }
    // Bounds override the kind, but only after the word itself has been checked.
    if (bounds)
        kind = FE_init_bounds;
    retype(kw, N_VELKA_VAR_NODE);
    var(kw).init_id = kind;
    var(kw).basis = resolved(first);
    var(kw).velka_var_node_field_1 = resolved(second);
    // With bounds the last operand is stored as handed in, and otherwise it is resolved like the
    // other two.
    var(kw).velka_var_node_field_2 = bounds ? last : resolved(last);
    if (last != nullptr)
        kw->end = last->end;
    release(from_kw);
    release(to_word);
    release(kind_word);
    take_flags(kw);
    return kw;
}

NODE* act_tsc_ev(int kind, int variant, NODE* kw, NODE* with_name, NODE* values,
               NODE* extra)
{
    retype(kw, N_VELKA_VAR_NODE);
    var(kw).ev_id = kind;
    var(kw).ev_variant = variant;
    // The kind decides which field an operand lands in, so readers must look at ev_id first.
    // Minmax uses both fields, the first operand in ev_value and the second in ev_expression.
    switch (kind) {
    case FE_ev_simple:
        var(kw).ev_value = values != nullptr && values->nature == N_AGGREGATE ? values
                                                                            : resolved(values);
        break;
    case FE_ev_minmax:
        var(kw).ev_value = resolved(values);
        var(kw).ev_expression = resolved(extra);
        break;
    // These two kinds have no expected value to compare with, so their operand goes to
    // ev_expression and ev_value is not set.
    case FE_ev_novalue:
    case FE_ev_learn:
        var(kw).ev_expression = resolved(values);
        break;
    default:
        var(kw).ev_value = values;
        break;
    }
    if (with_name != nullptr) {
        NODE* o = search_object(with_name, 1);
        var(kw).ev_expression = o != nullptr ? o : with_name;
    }
    take_flags(kw);
    return kw;
}

// Only a carrier: act_tsc_variable copies the delta and its percent flag, then frees the node.
NODE* act_tsc_delta(NODE* expression, int percent)
{
    NODE* d = fresh(N_VELKA_VAR_NODE, expression);
    var(d).ev_delta = resolved(expression);
    var(d).ev_delta_pourcent = percent ? 1 : 0;
    return d;
}

NODE* act_tsc_variable(NODE* target, NODE* type_part, NODE* init, NODE* ev, NODE* delta)
{
    NODE* v = type_part;
    // The node of the type part is reused when there is one. Otherwise a new one is placed over
    // the target.
    if (v == nullptr)
        v = fresh(N_VELKA_VAR_NODE, target);
    t_velka_var_node& d = var(v);
    d.var_descriptor = target;
    // Still the INIT object that act_tsc_target made for this variable.
    d.velka_var_node_field_3 = curr_init_var;
    if (init != nullptr) {
        const t_velka_var_node& i = var(init);
        d.init_id = i.init_id;
        d.basis = i.basis;
        d.init_variant = i.init_variant;
        d.velka_var_node_field_1 = i.velka_var_node_field_1;
        d.velka_var_node_field_2 = i.velka_var_node_field_2;
        d.idx_loop |= i.idx_loop;
        Xfree_node(&init);
    } else {
        // No init part is recorded the same way as an explicit novalue.
        d.init_id = FE_init_novalue;
    }
    if (ev != nullptr) {
        const t_velka_var_node& e = var(ev);
        d.ev_id = e.ev_id;
        d.ev_value = e.ev_value;
        d.ev_expression = e.ev_expression;
        d.ev_variant = e.ev_variant;
        // Init flags stay in bits 0 and 1 and ev flags move to bits 2 and 3. An ev part with only
        // with_init set has 2, which becomes 8 here.
        d.idx_loop |= e.idx_loop << 2;
        // A delta beside a min and max pair is reported, yet it is still copied below.
        if (delta != nullptr && e.ev_id == FE_ev_minmax)
            FE_erreur_node(FE_Erreur, STXERROR, ev, "DELTA", (char*)nullptr);
        Xfree_node(&ev);
    }
    if (delta != nullptr) {
        d.ev_delta = var(delta).ev_delta;
        d.ev_delta_pourcent = var(delta).ev_delta_pourcent;
        Xfree_node(&delta);
    }
    if (target != nullptr)
        v->begin = target->begin;
    return v;
}

NODE* act_tsc_value_list(NODE* list, NODE* expression)
{
    // The list links these wrappers, so the expressions keep their own chaining.
    NODE* a = fresh(N_ASSOC, expression);
    a->V.v_assoc.expression = resolved(expression);
    return append_yytype(list, a);
}

NODE* act_tsc_bounds(NODE* literal, int based)
{
    // A based literal such as 16#FF# is expanded by a different routine from a plain 255.
    return based ? expand_based_numeric(literal) : expand_numeric(literal);
}

// --------------------------------------------------------- script context

NODE* act_tsc_context_item(NODE* list, NODE* context, NODE* private_kw, NODE* item,
                           NODE* pragmas)
{
    if (item != nullptr)
        set_unit_param(item, context, private_kw);
    // One scope is opened per call, even without an item, and it is still open on return.
    creat_scope(nullptr);
    list = append_yytype(list, item);
    return append_yytype(list, pragmas);
}
