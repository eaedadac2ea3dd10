// Entries that analyse unit-test script fragments held in memory: each
// pushes its text and parses it with its own entry pseudo-token.
#include "tscentry.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "act_types.h"
#include "fe95main.h"
#include "ficio.h"
#include "incstack.h"
#include "lexical.h"
#include "noeud.h"
#include "parser.h"
#include "resolv.h"
#include "scope.h"
#include "noeud_sem.h"
#include "optname.h"
#include "systm.h"
#include "tbsymb.h"
#include "stubresol.h"
#include "tscvalue.h"
#include "units.h"

// Turns the pieces of a unit-test script into node trees, with the script's scopes staying open
// from one call to the next. FE_srctsc_begin comes first: it opens the main scope and sets
// prof_tsc to 1, the base from which the service, test and level calls open and close scopes.
// Script text goes through FE_srctsc, while load_outside runs a library unit through the same
// parser with the script's scopes set aside. A stub takes the longest path: its unit is looked up
// and loaded, its declaration parsed, the scopes around the stubbed entity reopened, and only then
// its body parsed.
int prof_tsc = 0;
NODE* node_stub_courant = nullptr;


// A node without position that names a scope.
static NODE* scope_name_node(const char* text)
{
    return alloc_node(symbol(text), TK_IDENTIFIER, nullptr, 0, 0, 0, 0);
}

// Lets optional C strings be traced or concatenated; a NULL pointer reads as an empty string.
static const char* show(const char* text)
{
    return text != nullptr ? text : "";
}

// The parse's result code is dropped: callers see only res_glob, which fe_parse clears before it
// starts.
NODE* FE_srctsc(char* text, char* name, int line, int token)
{
    fe_first_call();
    parser_debug = 0;
    // Nothing here sets this back, so from the first call on plain_statement_context answers false
    // and statement expressions are kept whole.
    parser_script_seen = true;
    // The test stands after the setup on purpose: FE_srctsc_begin passes a NULL text just to have
    // the setup done. res_glob is left as it was in that case.
    if (text == nullptr || *text == '\0')
        return nullptr;
    inc_buffer(text, symbol(name != nullptr ? name : ""), line, 0, vg_ana_mode);
    fe_parse(token);
    return res_glob;
}

// Loads a library unit outside any parse: the script's scopes are
// suspended while its source is parsed and are given back exactly as they
// were, whatever the unit's own parse left behind.
static NODE* load_outside(IDENT* unit, t_nat_lnk part)
{
    IDENT* file = nullptr;
    IDENT* link = nullptr;
    int* state = nullptr;
    t_type_ana mode = ANA_ADA95;
    NODE* u = get_unit(unit, part, &file, &link, &state, &mode);
    // Stops when the unit is already there, when no source file is known for it, or when its state
    // flag is set. The flag is raised below before the parse, so a unit that leads back to itself
    // is not started twice.
    if (u != nullptr || file == nullptr || (state != nullptr && *state))
        return u;
    SCOPE* saved = get_top_scope();
    // fe_parse clears and rewrites res_glob, so the result of the script's last parse is kept
    // aside.
    NODE* saved_result = res_glob;
    switch_scope();
    if (state != nullptr)
        *state = 1;
    inclure(file, link, nullptr, part == NAT_BODY ? 0 : 1, mode);
    fe_parse(TK_ENTRY_UNIT);
    unstack_scope();
    // An abandoned parse can leave scopes behind, in which case unstack_scope alone does not bring
    // the script's own scope back to the top.
    if (get_top_scope() != saved)
        set_top_scope(saved);
    res_glob = saved_result;
    // The parse result itself is not used; the unit is looked up again, so the answer is NULL if
    // the parse did not register it.
    return get_unit(unit, part, nullptr, nullptr, nullptr, nullptr);
}

// The dotted name a chain of name nodes spells, upper-cased.
static std::string joined(NODE* names)
{
    // Two nodes named Pkg and Child give "PKG.CHILD"; a node without a name adds neither text nor
    // a dot.
    std::string out;
    for (NODE* n = names; n != nullptr; n = n->next) {
        if (n->name == nullptr)
            continue;
        if (!out.empty())
            out += '.';
        for (const char* p = ::name(n->name); *p != '\0'; ++p)
            out += (char)std::toupper((unsigned char)*p);
    }
    return out;
}

// Separate mode: the tested unit's body and specification are loaded, the
// test procedure named, the unit to with recorded and the body's scope
// opened.
static void begin_separate(NODE* head)
{
    t_tsc_main& m = head->V.v_tsc_main;
    // The instance is preferred to the generic when the begin line names both.
    NODE* tested = m.instance_package != nullptr ? m.instance_package : m.generic_package;
    std::string unit = joined(tested);
    IDENT* id = symbol(unit.c_str());
    NODE* body = load_outside(id, NAT_BODY);
    NODE* spec = load_outside(id, NAT_SPEC);
    // Without a body the frame keeps what the begin line gave it, and no scope is opened for the
    // unit.
    if (body == nullptr) {
        FE_erreur(FE_Fatale, STDNOTFOUND, nullptr, 0, 0, (char*)nullptr);
        return;
    }
    if (m.velka_proc == nullptr)
        m.velka_proc = scope_name_node("VELKA_TEST");
    // The body stands in for the specification when there is none, so a name for the with clause
    // can still be found.
    NODE* unit_node = spec != nullptr ? spec : body;
    DSC_UNIT* d = get_dsc_unit(unit_node);
    if (d != nullptr && d->library_unit_name != nullptr) {
        m.withunit = d->library_unit_name;
    } else {
        char buffer[1024];
        IDENT* with = nullptr;
        if (FE_get_optimal_name(unit_node, unit_node, buffer, sizeof buffer, &with) &&
            buffer[0] != '\0')
            m.withunit = symbol(buffer);
    }
    // A test procedure already declared in the body's scope sets generate_call.
    SCOPE* body_scope = get_sub_scope(body);
    if (body_scope != nullptr && find_in_scope(body_scope, m.velka_proc, nullptr) != nullptr)
        m.generate_call = 1;
    m.body = body;
    // The script continues in this scope, linked to the body's own. It is opened without raising
    // prof_tsc, so service and test levels are counted as in the ordinary mode.
    creat_scope(body);
    link_scope(get_top_scope(), body_scope);
}

NODE* FE_srctsc_begin(char* context, char* name, int line, char* begin_line)
{
    FE_srctsc(nullptr, name, line, TK_ENTRY_UNIT);
    if (std::getenv("VELKA_FE95TRACE")) {
        opentrace();
        FE_set_err_drv(nullptr);
    }
    trace("fe95main: analyse(begin) %s\n", show(context));
    // The scope must exist before the context is parsed; it gets its name only afterwards.
    creat_scope(nullptr);
    NODE* ctx = FE_srctsc(context, name, line, TK_ENTRY_TSC_DECL);
    name_scope(scope_name_node("_TSC_MAIN"));
    prof_tsc = 1;
    trace("fe95main: analyse(begin line ) %s\n", show(begin_line));
    NODE* head = FE_srctsc(begin_line, name, line, TK_ENTRY_TSC_HEAD);
    // A begin line that gave no frame, or a node of another kind, is replaced by an empty frame,
    // so the caller gets an N_TSC_MAIN node in either case.
    if (head == nullptr || head->nature != N_TSC_MAIN) {
        head = alloc_node(nullptr, 0, nullptr, 0, 0, 0, 0);
        head->nature = N_TSC_MAIN;
        clear_variant(head);
    }
    head->V.v_tsc_main.contexte = ctx;
    if (head->V.v_tsc_main.mode_separate)
        begin_separate(head);
    // NONIL and NIL are made as identifiers, then changed to their own node kinds and entered in
    // the current scope for the script to use.
    NODE* nonil = scope_name_node("NONIL");
    nonil->nature = N_NONIL;
    add_in_scope(nonil, INSERT_UNIQUE);
    NODE* nil = scope_name_node("NIL");
    nil->nature = N_NULL_PTR;
    add_in_scope(nil, INSERT_UNIQUE);
    return head;
}

NODE* FE_srctsc_declar(char* text, char* name, int line, LSTNODE** types)
{
    trace("fe95main: analyse(declar) %s\n", show(text));
    // The collecting list and the body mode are globals, so the previous values are put back after
    // the parse.
    LSTNODE** saved_list = liste_type_tsc;
    LSTNODE* saved_last = last_liste_type_tsc;
    int saved_body = mode_analyse_body;
    liste_type_tsc = types;
    last_liste_type_tsc = nullptr;
    // Moves to the last cell of the caller's list, so that new types follow those already there:
    // with three cells the loop stops on the third, and with an empty list the pointer stays NULL.
    if (types != nullptr)
        for (last_liste_type_tsc = *types;
             last_liste_type_tsc != nullptr && last_liste_type_tsc->next != nullptr;
             last_liste_type_tsc = last_liste_type_tsc->next) {
        }
    mode_analyse_body = 1;
    NODE* r = FE_srctsc(text, name, line, TK_ENTRY_DECL_PART);
    mode_analyse_body = saved_body;
    liste_type_tsc = saved_list;
    last_liste_type_tsc = saved_last;
    return r;
}

// Uses the same entry as FE_srctsc_declar, but collects no types and leaves mode_analyse_body
// alone.
NODE* FE_srctsc_current(char* text, char* name, int line)
{
    trace("fe95main: analyse(suite) %s\n", show(text));
    return FE_srctsc(text, name, line, TK_ENTRY_DECL_PART);
}

static NODE* parse_in_level(char* text, char* name, int line, int depth, const char* owner)
{
    // Closes any level as deep as the one about to open. For a service, depth 1, this closes
    // levels 2 and up; for a test, depth 2, the service's level stays open.
    FE_tsc_close_level(depth + 1);
    NODE* r = FE_srctsc(text, name, line, TK_ENTRY_DECL_PART);
    // The new scope is opened after the text is parsed, so the text is analysed in the enclosing
    // level and later pieces in the new one.
    creat_scope(scope_name_node(owner));
    ++prof_tsc;
    return r;
}

NODE* FE_srctsc_service(char* text, char* name, int line)
{
    trace("fe95main: analyse(service) %s\n", show(text));
    return parse_in_level(text, name, line, 1, "_TSC_SERVICE");
}

NODE* FE_srctsc_test(char* text, char* name, int line)
{
    trace("fe95main: analyse(test) %s\n", show(text));
    return parse_in_level(text, name, line, 2, "_TSC_TEST");
}

// Opens scopes until prof_tsc reaches level. From 1 to 3 with "A" and "B", two scopes are opened,
// both named "_A_B"; nothing happens if the level is already reached.
void FE_tsc_open_level(int level, char* a, char* b)
{
    std::string owner = std::string("_") + show(a) + "_" + show(b);
    while (prof_tsc < level) {
        creat_scope(scope_name_node(owner.c_str()));
        ++prof_tsc;
    }
}

// The given level is closed too: with prof_tsc at 3, closing level 2 closes two scopes and leaves
// 1.
void FE_tsc_close_level(int level)
{
    // Never below the scopes the script itself opened.
    while (prof_tsc >= level && prof_tsc > 0 && top_scope != nullptr) {
        close_scope();
        --prof_tsc;
    }
}

NODE* FE_tsc_const(char* text, char* name, int line)
{
    trace("fe95main: analyse(expr) %s\n", show(text));
    return FE_srctsc(text, name, line, TK_ENTRY_EXPR);
}

NODE* FE_tsc_const_def(char* text, char* name, int line)
{
    trace("fe95main: analyse(const) %s\n", show(text));
    return FE_srctsc(text, name, line, TK_ENTRY_CONST_DEF);
}

NODE* FE_tsc_var(char* text, char* name, int line)
{
    trace("fe95main: analyse(var) %s\n", show(text));
    // Both are cleared before the parse and not after it, so their values on return belong to this
    // text alone.
    with_init = 0;
    with_tab_idx = 0;
    mode_var_ut = 1;
    NODE* r = FE_srctsc(text, name, line, TK_ENTRY_VAR);
    mode_var_ut = 0;
    return r;
}

NODE* FE_tsc_stub(char* text, char* name, int line)
{
    trace("fe95main: analyse(stub) %s\n", show(text));
    stub_mode_analyse = 1;
    mode_muet_ut = 1;
    NODE* r = FE_srctsc(text, name, line, TK_ENTRY_STUB);
    // The flags go back to 0, not to their former values, even when the text was empty and nothing
    // was parsed.
    stub_mode_analyse = 0;
    mode_muet_ut = 0;
    return r;
}

static bool stubbable(NODE* spec)
{
    if (spec == nullptr)
        return false;
    switch (spec->nature) {
    case N_SPGM_SPEC:
    case N_SPGM_BODY:
    case N_PKG_SPEC:
    case N_PKG_BODY:
    case N_OBJECT_PROTECTED_SPEC:
    case N_TYPE_PROTECTED_SPEC:
    case N_PROTECTED_BODY:
    case N_GEN_PKG:
    case N_GEN_SPGM:
    case N_SEPARATE_SPGM_BODY:
    case N_SEPARATE_PKG:
    case N_SEPARATE_PROTECTED:
        return true;
    default:
        return false;
    }
}

// Upper-cased dotted name starting at text (blanks skipped), "" for none.
static std::string dotted_name(const char*& text)
{
    // The caller's pointer is moved past the name, so reading can go on from there: " Pkg.Op ("
    // gives "PKG.OP" and stops at the blank before the parenthesis.
    std::string out;
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    while (std::isalnum((unsigned char)*text) || *text == '_' || *text == '.') {
        out += (char)std::toupper((unsigned char)*text);
        ++text;
    }
    return out;
}

// Whether the unit is known; a known unit is loaded now, outside the
// stub's parse, so that the parse finds it without loading.
static bool unit_known(const std::string& unit, t_nat_lnk part)
{
    IDENT* file = nullptr;
    IDENT* link = nullptr;
    int* state = nullptr;
    t_type_ana mode = ANA_ADA95;
    IDENT* id = symbol(unit.c_str());
    NODE* u = get_unit(id, part, &file, &link, &state, &mode);
    if (u == nullptr && file != nullptr)
        load_outside(id, part);
    // A unit with a known file counts as known even if loading it gave nothing.
    return u != nullptr || file != nullptr;
}

// Whether the unit a stub declaration names is in the unit table: loading
// an unknown unit would end the analysis, while a stub of an unknown unit
// is only a warning.
static bool stub_target_known(const char* decl)
{
    const char* p = decl;
    std::string first = dotted_name(p);
    // For "separate (Pkg) procedure P" the first word is SEPARATE, the blanks and parenthesis are
    // skipped, and the body of PKG is what must be known.
    if (first == "SEPARATE") {
        while (*p == ' ' || *p == '\t' || *p == '(')
            ++p;
        std::string parent = dotted_name(p);
        return !parent.empty() && unit_known(parent, NAT_BODY);
    }
    // The body is tried only when the specification is not known.
    return !first.empty() && (unit_known(first, NAT_SPEC) || unit_known(first, NAT_BODY));
}

// Opens one scope per enclosing unit of the stubbed entity, outermost
// first, each linked to that unit's scope, then the stub's own scope linked
// to the entity's; returns how many were opened.
static int open_stub_scopes(NODE* stub, NODE* spec)
{
    std::vector<NODE*> units;
    // Parents are collected from the inside out, keeping those that have a scope, and at most 100
    // of them.
    for (NODE* u = spec != nullptr ? spec->parent : nullptr; u != nullptr && units.size() < 100;
         u = u->parent)
        if (get_sub_scope(u) != nullptr)
            units.push_back(u);
    int opened = 0;
    // Runs backwards to open the outermost first: with two units, i takes the values 1 and 0.
    for (size_t i = units.size(); i-- > 0;) {
        creat_scope(units[i]);
        link_scope(get_top_scope(), get_sub_scope(units[i]));
        ++opened;
    }
    creat_scope(stub);
    stub->V.v_stub.stub_scope = get_top_scope();
    if (spec != nullptr)
        link_scope(get_top_scope(), get_sub_scope(spec));
    // The extra one is the stub's own scope, opened even when there is no specification.
    return opened + 1;
}

NODE* FE_srctsc_stub(char* body, char* name, char* decl, int line)
{
    trace("fe95main: analyse(decl_stub) %s\n", show(decl));
    fe_first_call();
    SCOPE* saved = get_top_scope();
    // This comes before any parse of the declaration, since an unknown unit must end here as a
    // warning.
    if (!stub_target_known(show(decl))) {
        FE_erreur(FE_Warning, UNITNOTFOUND, nullptr, 0, 0, show(decl), (char*)nullptr);
        return nullptr;
    }
    // The declaration's text is closed with END for its entry, "procedure P" becoming "procedure P
    // END". The string lives until this function returns, so its buffer stays valid during the
    // parse.
    std::string text = std::string(show(decl)) + " END";
    NODE* stub = FE_srctsc(const_cast<char*>(text.c_str()), name, line,
                           TK_ENTRY_SEPARATE_STUB);
    if (get_top_scope() != saved)
        set_top_scope(saved);
    if (stub == nullptr || stub->nature != N_STUB) {
        FE_erreur(FE_Warning, UNITNOTFOUND, nullptr, 0, 0, show(decl), (char*)nullptr);
        return nullptr;
    }
    NODE* spec = stub->V.v_stub.spec;
    int opened = open_stub_scopes(stub, spec);
    // The current stub is set for the body's parse alone, and the outer value is restored after
    // it.
    NODE* saved_stub = node_stub_courant;
    node_stub_courant = stub;
    mode_muet_ut = 1;
    NODE* decls = FE_srctsc(body, name, line, TK_ENTRY_STUB_BODY);
    mode_muet_ut = 0;
    node_stub_courant = saved_stub;
    stub->V.v_stub.decl_part = append_yytype(stub->V.v_stub.decl_part, decls);
    // Stops early if the parse has already closed some of these scopes, so the caller's own scope
    // is not closed with them.
    while (opened-- > 0 && get_top_scope() != saved)
        close_scope();
    if (get_top_scope() != saved)
        set_top_scope(saved);
    // Done once the caller's scope is on top again; earlier, the stub would have been entered
    // inside its own scopes.
    add_in_scope(stub, INSERT_OVERLOAD);
    // An entity of another kind, or none, still gives a stub that is in scope and returned, but it
    // is neither completed nor put on the stub list.
    if (!stubbable(spec)) {
        FE_erreur_node(FE_Warning, STUBINST, stub, stub->name ? ::name(stub->name) : "",
                       (char*)nullptr);
        return stub;
    }
    complete_package_muet(stub);
    append_stub_list(stub);
    return stub;
}
