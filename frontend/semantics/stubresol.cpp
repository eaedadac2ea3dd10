// Stub resolution: a stub definition (its calls with the values each call
// gives) is matched with the declared stub it names whose parameters and
// global variables accept the values; the values are converted to the
// parameters' types and the stub records what the calls leave unchecked.
#include "stubresol.h"

#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "compat.h"
#include "ficio.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "scope.h"
#include "systm.h"
#include "tbsymb.h"

// Resolves a stub definition by trying its name in the stub scope and the open scopes, then as
// joined unit names, then in the packages of the list kept here. resolve_stub drives these passes,
// and check_stub_sol follows the dotted name to candidate stubs and tries their homographs until
// one accepts the first call. The current_value slot of the formals is shared working state:
// matching_stub clears it, associate fills it, then check_values tests it and convert_values
// rewrites the values it points to. Values are converted only after the whole chain has been
// accepted, so a rejected homograph leaves the call's values as written.
static NODE* stub_list = nullptr;
static NODE* stub_tail = nullptr;

NODE* get_stub_list()
{
    return stub_list;
}

// Links the stub at the tail, so the list keeps the order of the appends. The stub's own next link
// is overwritten, so it must not still belong to another chain. Null is ignored.
void append_stub_list(NODE* stub)
{
    if (stub == nullptr)
        return;
    stub->next = nullptr;
    if (stub_tail == nullptr)
        stub_list = stub;
    else
        stub_tail->next = stub;
    stub_tail = stub;
}

namespace {

const char* text_of(const NODE* n)
{
    return n != nullptr && n->name != nullptr ? name(n->name) : "";
}

// Compares the symbol pointers first and falls back to a comparison without case. A node with no
// name matches nothing, not even another nameless node.
bool same_name(const NODE* a, const NODE* b)
{
    if (a == nullptr || b == nullptr || a->name == nullptr || b->name == nullptr)
        return false;
    return a->name == b->name || strcasecmp(name(a->name), name(b->name)) == 0;
}

// The first `count` components joined by ".".
std::string joined(NODE* components, int count)
{
    std::string out;
    for (NODE* c = components; c != nullptr && count > 0; c = c->next, --count) {
        if (!out.empty())
            out += '.';
        out += text_of(c);
    }
    return out;
}

// Counting stops at 10000, so the call ends even on a chain that loops back on itself.
int length_of(NODE* chain)
{
    int n = 0;
    for (; chain != nullptr && n < 10000; chain = chain->next)
        ++n;
    return n;
}

NODE* nth(NODE* chain, int index)
{
    for (; chain != nullptr && index > 0; chain = chain->next)
        --index;
    return chain;
}

// A package-stub entry standing for a subprogram is replaced by the stub
// recorded on the subprogram it names.
NODE* stub_entry(NODE* entry)
{
    // An entry whose specification has no recorded stub is returned unchanged, and matching_stub
    // then decides whether it can take part.
    if (entry != nullptr && entry->nature == N_STUB && entry->V.v_stub.stub_spgm) {
        NODE* spec = entry->V.v_stub.spec;
        if (spec != nullptr && (spec->nature == N_SPGM_SPEC || spec->nature == N_GEN_SPGM) &&
            spec->V.v_spgm_spec.body_stub != nullptr)
            return spec->V.v_spgm_spec.body_stub;
    }
    return entry;
}

// The scopes the stubs are looked up in: the stub scope when there is one,
// then every open scope of the script, innermost first.
std::vector<SCOPE*> stub_scopes()
{
    std::vector<SCOPE*> out;
    if (get_master_stub_scope() != nullptr)
        out.push_back(get_master_stub_scope());
    // The size limit bounds the walk if the scope chain never reaches null.
    for (SCOPE* s = get_top_scope(); s != nullptr && out.size() < 10000; s = s->chain)
        out.push_back(s);
    return out;
}

// A temporary name: `text` followed by the components after `rest_from`.
NODE* temp_name(NODE* at, const std::string& text, NODE* rest)
{
    // The node takes the position of the written name, so it still points at the source. The
    // remaining components are linked in, not copied, and stay owned by the original name.
    NODE* n = alloc_node(symbol(text.c_str()), 0, at->fichier, pos_line(at->begin),
                         pos_col(at->begin), at->begin.offset, 0);
    n->next = rest;
    return n;
}

void free_temp(NODE* n)
{
    // The borrowed components must be detached first, so that freeing the temporary node cannot
    // reach the name still in use.
    n->next = nullptr;
    Xfree_node(&n);
}

NODE* try_homographs(SCOPE* scope, NODE* definition, NODE* name)
{
    CTX_SEARCH cursor;
    std::memset(&cursor, 0, sizeof cursor);
    for (NODE* e = find_in_scope(scope, name, &cursor); e != nullptr;
         e = find_next_in_scope(scope, e, &cursor)) {
        // Homographs are tried in the order the scope yields them, and the first that accepts the
        // definition wins.
        NODE* s = check_stub_sol(e, definition, name);
        if (s != nullptr)
            return s;
    }
    return nullptr;
}

// Step one: the first component, with the full-name comparison for entries
// that stand for a unit of a longer name.
NODE* by_first_component(SCOPE* scope, NODE* definition, NODE* name)
{
    CTX_SEARCH cursor;
    std::memset(&cursor, 0, sizeof cursor);
    int count = length_of(name);
    for (NODE* e = find_in_scope(scope, name, &cursor); e != nullptr;
         e = find_next_in_scope(scope, e, &cursor)) {
        NODE* spec = e->nature == N_STUB ? e->V.v_stub.spec : nullptr;
        // An entry whose specification has a different name is compared by full name. For the name
        // A.B.C and an entry standing for A.B, k = 1 gives "A", which differs, and k = 2 gives
        // "A.B", which matches. The entry is then checked with a temporary name "A.B" followed by
        // C.
        if (spec != nullptr && !same_name(spec, e)) {
            char full[2048];
            get_full_name(spec, full, sizeof full);
            for (int k = 1; k <= count; ++k) {
                std::string prefix = joined(name, k);
                if (strcasecmp(prefix.c_str(), full) != 0)
                    continue;
                NODE* t = temp_name(name, prefix, nth(name, k));
                NODE* s = check_stub_sol(e, definition, t);
                free_temp(t);
                if (s != nullptr)
                    return s;
                // Longer prefixes can no longer equal the same full name, so the search moves on
                // to the next entry.
                break;
            }
            // Such an entry is never tried under its short name alone.
            continue;
        }
        NODE* s = check_stub_sol(e, definition, name);
        if (s != nullptr)
            return s;
    }
    return nullptr;
}

// The value checked against `formal`: the parameter's type mark.
NODE* fits(NODE* formal, NODE* value)
{
    if (value == nullptr || formal == nullptr)
        return nullptr;
    NODE* mark = formal->V.v_param_spec.type;
    NODE* type = get_type(mark != nullptr ? mark : formal, 0);
    // When get_type yields nothing, the type mark itself, or the formal if it has no mark, serves
    // as the type to check against.
    if (type == nullptr)
        type = mark != nullptr ? mark : formal;
    return get_param_compat(type, value, 1, nullptr, nullptr);
}

// Converts a value to the parameter's type; a value that does not fit is
// reported and kept as written, never replaced by nothing.
NODE* converted(NODE* formal, NODE* value)
{
    // An absent value stays absent and raises no error, which lets callers pass optional values
    // such as value_in_max directly.
    if (value == nullptr)
        return nullptr;
    NODE* r = fits(formal, value);
    if (r != nullptr)
        return r;
    FE_erreur_node(FE_Erreur, STUBINCPAR, value, (char*)nullptr);
    return value;
}

// An aggregate of exactly two elements: its two expressions.
bool two_elements(NODE* value, NODE** first, NODE** second)
{
    if (value == nullptr || value->nature != N_AGGREGATE)
        return false;
    NODE* a = value->V.v_aggregate.assoc_list;
    if (a == nullptr || a->next == nullptr || a->next->next != nullptr)
        return false;
    *first = a->nature == N_ASSOC ? a->V.v_assoc.expression : a;
    *second = a->next->nature == N_ASSOC ? a->next->V.v_assoc.expression : (NODE*)a->next;
    return *first != nullptr && *second != nullptr;
}

NODE* return_type(NODE* stub)
{
    NODE* mark = stub->V.v_stub_spgm.type_return;
    NODE* type = get_type(mark, 0);
    return type != nullptr ? type : mark;
}

// FIT_STOP means that the association matched up to a positional value written after a named one.
// The error is already reported, so the stub is kept but its values are neither tested nor
// converted.
enum Outcome { NO_FIT, FIT, FIT_STOP };

bool is_no(const NODE* formal)
{
    return formal->V.v_param_spec.stub_mode == PM_NO;
}

// Steps three to five: positional values, then named ones.
Outcome associate(NODE* formals, NODE* values)
{
    NODE* f = formals;
    NODE* v = values;
    // Formals of mode PM_NO take no value and are stepped over. With formals A, B and C where B is
    // PM_NO, the values 1 and 2 go to A and C. A value left over when the formals run out rejects
    // the stub.
    for (; v != nullptr && v->name == nullptr; v = v->next) {
        while (f != nullptr && is_no(f))
            f = f->next;
        if (f == nullptr)
            return NO_FIT;
        f->V.v_param_spec.current_value = v;
        f = f->next;
    }
    // With positional values only, a remaining formal that needs a value rejects the stub. After
    // named values this is not tested here: check_values finds the empty slot instead.
    if (v == nullptr) {
        for (; f != nullptr; f = f->next)
            if (!is_no(f))
                return NO_FIT;
        return FIT;
    }
    bool ok = true;
    for (; v != nullptr && v->name != nullptr; v = v->next) {
        NODE* p = formals;
        while (p != nullptr && !same_name(p, v))
            p = p->next;
        // A named value is refused if no formal has that name, if the formal takes no value, or if
        // its slot is already filled. The last case covers both a name given twice and one already
        // given by position, and relies on the slots being cleared beforehand.
        if (p == nullptr || is_no(p) || p->V.v_param_spec.current_value != nullptr) {
            ok = false;
            // Stepping past the refused value lets the test below still report a positional value
            // that directly follows it.
            v = v->next;
            break;
        }
        p->V.v_param_spec.current_value = v;
    }
    if (v != nullptr) {
        if (v->name == nullptr) {
            FE_erreur_node(FE_Erreur, POSFOLNAM, v, (char*)nullptr);
            return ok ? FIT_STOP : NO_FIT;
        }
        return NO_FIT;
    }
    return ok ? FIT : NO_FIT;
}

// Step six for one parameter.
bool value_fits(NODE* f, NODE* value)
{
    const t_parameter_stub& v = value->V.v_parameter_stub;
    t_pmode mode = f->V.v_param_spec.stub_mode;
    switch (mode) {
    case PM_IN:
        // An input left unchecked needs no value. If a type was written with it, that type must
        // still suit the formal, which helps to tell homographs apart.
        if (v.disable_in)
            return v.type == nullptr || fits(f, v.type) != nullptr;
        if (v.value_in_min != nullptr)
            return fits(f, v.value_in_min) != nullptr;
        return fits(f, v.undetermined) != nullptr;
    case PM_OUT:
        if (v.disable_out)
            return v.type == nullptr || fits(f, v.type) != nullptr;
        if (v.value_out != nullptr)
            return fits(f, v.value_out) != nullptr;
        return fits(f, v.undetermined) != nullptr;
    case PM_IN_OUT:
    case PM_ACCESS:
    case PM_NO_ACCESS: {
        // For these modes both directions must be covered, each by a value or by its disable flag.
        // Only the input side is tested for type; an output of the wrong type does not reject the
        // stub but is reported later by convert_value.
        if (v.disable_in) {
            if (v.type != nullptr && fits(f, v.type) == nullptr)
                return false;
            return v.value_out != nullptr || v.disable_out;
        }
        if (v.value_in_min != nullptr) {
            if (v.value_out != nullptr)
                return fits(f, v.value_in_min) != nullptr;
            return v.disable_out;
        }
        // With neither an input value nor a disabled input, the only accepted form is a
        // two-element aggregate, read as input then output.
        NODE* first = nullptr;
        NODE* second = nullptr;
        return two_elements(v.undetermined, &first, &second) && fits(f, first) != nullptr;
    }
    default:
        return true;
    }
}

void mark_in_undetermined(NODE* stub)
{
    // The flag is set on the alias as well, so both nodes tell the same story. It is only ever
    // raised here, so it accumulates over the calls.
    stub->V.v_stub_spgm.any_in_undetermined = 1;
    if (stub->V.v_stub_spgm.alias != nullptr)
        stub->V.v_stub_spgm.alias->V.v_stub_spgm.any_in_undetermined = 1;
}

void mark_out_unchecked(NODE* stub)
{
    stub->V.v_stub_spgm.any_out_unchecked = 1;
    if (stub->V.v_stub_spgm.alias != nullptr)
        stub->V.v_stub_spgm.alias->V.v_stub_spgm.any_out_unchecked = 1;
}

// Step seven for one parameter.
void convert_value(NODE* stub, NODE* f, NODE* value)
{
    t_parameter_stub& v = value->V.v_parameter_stub;
    t_pmode mode = f->V.v_param_spec.stub_mode;
    v.mode = mode;
    v.formal_parameter = f;
    switch (mode) {
    case PM_IN:
        if (v.disable_in) {
            f->V.v_param_spec.disable_in = 1;
            mark_in_undetermined(stub);
        } else {
            // An explicit minimum takes precedence over the undetermined value. The chosen one
            // ends up in value_in_min and undetermined is cleared, so the value is held in one
            // place only.
            v.value_in_min = converted(f, v.value_in_min != nullptr ? v.value_in_min
                                                                   : v.undetermined);
            v.undetermined = nullptr;
            v.value_in_max = converted(f, v.value_in_max);
        }
        break;
    case PM_OUT:
        if (v.disable_out) {
            f->V.v_param_spec.disable_out = 1;
            mark_out_unchecked(stub);
        } else {
            v.value_out = converted(f, v.value_out != nullptr ? v.value_out : v.undetermined);
            v.undetermined = nullptr;
        }
        break;
    case PM_IN_OUT:
    case PM_ACCESS:
    case PM_NO_ACCESS: {
        if (v.disable_in) {
            f->V.v_param_spec.disable_in = 1;
            mark_in_undetermined(stub);
        } else if (v.value_in_min != nullptr) {
            // The output is converted once, with the output below.
            v.value_in_min = converted(f, v.value_in_min);
        }
        NODE* first = nullptr;
        NODE* second = nullptr;
        if (v.disable_out) {
            f->V.v_param_spec.disable_out = 1;
            mark_out_unchecked(stub);
        } else if (v.value_out != nullptr) {
            // Separate values are converted where they stand. Otherwise the aggregate is split:
            // (3, 4) gives value_in_min 3 and value_out 4, and undetermined is cleared.
            v.value_out = converted(f, v.value_out);
        } else if (two_elements(v.undetermined, &first, &second)) {
            v.value_in_min = converted(f, first);
            v.value_out = converted(f, second);
            v.undetermined = nullptr;
        }
        v.value_in_max = converted(f, v.value_in_max);
        break;
    }
    default:
        break;
    }
}

// The stub a declaration stands for, its slots cleared; NULL when it does
// not take part in matching.
NODE* matching_stub(NODE* declaration, bool globals_only)
{
    NODE* d = declaration;
    // A renaming is followed to the subprogram it denotes, and the stub recorded there is used. If
    // the target is not a subprogram specification, nothing matches.
    if (d != nullptr && d->nature == N_SPGM_SPEC_RENAMES) {
        NODE* target = get_object(d);
        d = target != nullptr && target->nature == N_SPGM_SPEC ? target->V.v_spgm_spec.body_stub
                                                               : nullptr;
    }
    if (d == nullptr || d->nature != N_STUB_SPGM || d->V.v_stub_spgm.mode != STUB_STANDARD)
        return nullptr;
    // When only globals are being matched, the parameter slots keep the values just associated by
    // check_parameters_stub.
    if (!globals_only)
        for (NODE* p = d->V.v_stub_spgm.parameters; p != nullptr; p = p->next)
            p->V.v_param_spec.current_value = nullptr;
    for (NODE* p = d->V.v_stub_spgm.global_variable; p != nullptr; p = p->next)
        p->V.v_param_spec.current_value = nullptr;
    return d;
}

// Steps three to eight over one chain of formals and one of values.
NODE* check_values(NODE* stub, NODE* formals, NODE* values, bool* stopped)
{
    *stopped = false;
    Outcome o = associate(formals, values);
    if (o == NO_FIT)
        return nullptr;
    if (o == FIT_STOP) {
        *stopped = true;
        return stub;
    }
    for (NODE* f = formals; f != nullptr; f = f->next) {
        if (is_no(f))
            continue;
        NODE* v = f->V.v_param_spec.current_value;
        // An empty slot here means that a formal received no value, so the stub is rejected.
        if (v == nullptr || v->nature != N_PARAMETER_STUB || !value_fits(f, v))
            return nullptr;
    }
    return stub;
}

void convert_values(NODE* stub, NODE* formals)
{
    for (NODE* f = formals; f != nullptr; f = f->next)
        if (!is_no(f) && f->V.v_param_spec.current_value != nullptr)
            convert_value(stub, f, f->V.v_param_spec.current_value);
}

}  // namespace

NODE* check_parameters_stub(NODE* declaration, NODE* call)
{
    NODE* stub = matching_stub(declaration, false);
    if (stub == nullptr || call == nullptr)
        return nullptr;
    t_stub_spgm& s = stub->V.v_stub_spgm;
    t_call_stub& c = call->V.v_call_stub;
    // A stub that returns nothing, or never returns, rejects a call that gives a return value or
    // leaves one unchecked. Otherwise the call must give a value of a compatible type, leave the
    // result unchecked, or expect an exception.
    if (s.type_return == nullptr || s.noreturn) {
        if (c.return_value != nullptr || c.return_unchecked)
            return nullptr;
    } else if (c.return_value != nullptr && !c.return_unchecked) {
        if (get_param_compat(return_type(stub), c.return_value, 1, nullptr, nullptr) == nullptr)
            return nullptr;
    } else if (!c.return_unchecked && !c.raise_expected) {
        return nullptr;
    }
    bool stopped = false;
    if (check_values(stub, s.parameters, c.parameters, &stopped) == nullptr)
        return nullptr;
    if (stopped)
        return stub;
    // The stub's flags and the call's values are changed only from here on, once the match is
    // certain, so that trying another homograph starts from untouched input.
    if (c.raise_expected)
        s.any_raise_expected = 1;
    if (s.type_return != nullptr) {
        if (c.return_unchecked) {
            s.any_return_unchecked = 1;
        } else if (!s.noreturn && c.return_value != nullptr) {
            NODE* r = get_param_compat(return_type(stub), c.return_value, 1, nullptr, nullptr);
            if (r != nullptr)
                c.return_value = r;
        }
    }
    convert_values(stub, s.parameters);
    return stub;
}

NODE* check_global_var_stub(NODE* declaration, NODE* call)
{
    NODE* stub = matching_stub(declaration, true);
    if (stub == nullptr || call == nullptr)
        return nullptr;
    bool stopped = false;
    if (check_values(stub, stub->V.v_stub_spgm.global_variable,
                     call->V.v_call_stub.global_variable, &stopped) == nullptr)
        return nullptr;
    if (!stopped)
        convert_values(stub, stub->V.v_stub_spgm.global_variable);
    return stub;
}

NODE* check_stub_sol(NODE* entry, NODE* definition, NODE* name)
{
    if (entry == nullptr || definition == nullptr || name == nullptr)
        return nullptr;
    NODE* reached = stub_entry(entry);
    SCOPE* scope = entry->decl_scope;
    // Each further component is looked up in the sub-scope of the one before. For P.Q, the entry
    // is P and Q is sought inside it; a component that is not found rejects the entry. The scope
    // of the last hit is kept for the homograph search.
    for (NODE* c = name->next; c != nullptr; c = c->next) {
        CTX_SEARCH cursor;
        std::memset(&cursor, 0, sizeof cursor);
        NODE* found = find_in_scope(get_sub_scope(reached), c, &cursor);
        if (found == nullptr)
            return nullptr;
        reached = found;
        scope = cursor.scope;
    }
    NODE* stub = nullptr;
    if (scope != nullptr) {
        CTX_SEARCH cursor;
        std::memset(&cursor, 0, sizeof cursor);
        for (NODE* h = find_in_scope(scope, reached, &cursor); h != nullptr && stub == nullptr;
             h = find_next_in_scope(scope, h, &cursor))
            stub = check_parameters_stub(stub_entry(h), definition);
    }
    // The reached entry is tried directly when there was no scope to search or no homograph
    // accepted the call.
    if (stub == nullptr)
        stub = check_parameters_stub(reached, definition);
    if (stub == nullptr)
        return nullptr;
    // The choice is already made on the parameters of the first call, so incompatible global
    // variables are reported without looking for another stub.
    if (check_global_var_stub(stub, definition) == nullptr)
        FE_erreur_node(FE_Erreur, STUBINCPAR, definition, (char*)nullptr);
    // The later calls do not influence the choice either. Each is checked against the chosen stub,
    // with the slots cleared again, and a mismatch is reported on that call.
    for (NODE* call = definition->next; call != nullptr; call = call->next) {
        if (check_parameters_stub(stub, call) == nullptr)
            FE_erreur_node(FE_Erreur, STUBINCPAR, call, (char*)nullptr);
        if (check_global_var_stub(stub, call) == nullptr)
            FE_erreur_node(FE_Erreur, STUBINCPAR, call, (char*)nullptr);
    }
    return stub;
}

NODE* resolve_stub(NODE* definition)
{
    if (definition == nullptr || definition->nature != N_CALL_STUB)
        return definition;
    NODE* name = definition->V.v_call_stub.define;
    if (name == nullptr)
        return definition;
    std::vector<SCOPE*> scopes = stub_scopes();
    NODE* found = nullptr;
    for (size_t i = 0; i < scopes.size() && found == nullptr; ++i)
        found = by_first_component(scopes[i], definition, name);
    // Second pass, for units entered under a dotted name. A.B.C is tried as "A.B" followed by C,
    // then as "A.B.C" alone, in every scope before the prefix grows. A component without a name
    // ends the pass.
    if (found == nullptr && name->next != nullptr && name->next->name != nullptr) {
        int count = length_of(name);
        for (int k = 2; k <= count && found == nullptr; ++k) {
            if (nth(name, k - 1)->name == nullptr)
                break;
            NODE* t = temp_name(name, joined(name, k), nth(name, k));
            for (size_t i = 0; i < scopes.size() && found == nullptr; ++i)
                found = try_homographs(scopes[i], definition, t);
            free_temp(t);
        }
    }
    // Last pass: the name is looked up inside each package of the stub list, in list order.
    for (NODE* pkg = get_stub_list(); pkg != nullptr && found == nullptr; pkg = pkg->next) {
        SCOPE* s = get_sub_scope(pkg);
        if (s != nullptr)
            found = try_homographs(s, definition, name);
    }
    // On failure the definition is returned with its name still in place, so callers receive a
    // node in both outcomes.
    if (found == nullptr) {
        std::string all = joined(name, length_of(name));
        FE_erreur_node(FE_Erreur, STUBUNDEF, name, all.c_str(), (char*)nullptr);
        return definition;
    }
    // The stub replaces the name in the definition, and the name's components are then freed one
    // at a time. Each next link is saved and cleared before the free, and pointers into the old
    // name are invalid afterwards.
    definition->V.v_call_stub.define = found;
    while (name != nullptr) {
        NODE* next = name->next;
        name->next = nullptr;
        Xfree_node(&name);
        name = next;
    }
    return definition;
}
