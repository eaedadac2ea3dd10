// Unit signatures of compilation units and of the constructs nested in them.
#include "unitsig.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "noeud.h"
#include "noeud_sem.h"
#include "sement.h"
#include "tbsymb.h"
#include "units.h"

namespace {

// Appends at most what still fits, keeping the terminator.
void put_text(char* buffer, const char* text)
{
    if (text == nullptr)
        return;
    // The end is found afresh on each append, so the buffer must always hold a terminated string.
    // Cutting the text back is just a matter of writing a terminator earlier.
    size_t used = std::strlen(buffer);
    // This test also keeps the unsigned subtraction that follows from wrapping round when the
    // buffer is full.
    if (used >= (size_t)UNITSIG_BUF - 1)
        return;
    size_t room = (size_t)UNITSIG_BUF - 1 - used;
    size_t n = std::strlen(text);
    // A text that is too long is cut, not refused: with three characters of room, "Integer" goes
    // in as "Int".
    if (n > room)
        n = room;
    std::memcpy(buffer + used, text, n);
    buffer[used + n] = '\0';
}

void put_name(char* buffer, const NODE* n)
{
    if (n != nullptr && n->name != nullptr)
        put_text(buffer, name(n->name));
}

// The descriptor every unit-like record starts with.
DSC_UNIT* descriptor(NODE* n)
{
    // The read goes through v_spgm_spec whatever the nature of n, so a nature newly routed to
    // put_unit_name or store must keep its descriptor at that same place.
    return n->V.v_spgm_spec.dsc_unit;
}

// "." (unless the text is empty) and the construct's name.
void put_unit_name(char* buffer, NODE* n)
{
    // An outermost construct gives "P", and Q nested in it gives "P.Q".
    if (buffer[0] != '\0')
        put_text(buffer, ".");
    // The library unit name held by the descriptor wins over the node's own name, which serves
    // only when there is none.
    DSC_UNIT* d = descriptor(n);
    if (d != nullptr && d->library_unit_name != nullptr)
        put_text(buffer, name(d->library_unit_name));
    else
        put_name(buffer, n);
}

// The signature is whatever the buffer holds at this call, so the name and any profile must be
// appended first. A node without a descriptor gets no signature, though its name still prefixes
// the constructs inside it.
void store(NODE* n, const char* buffer)
{
    DSC_UNIT* d = descriptor(n);
    if (d != nullptr)
        d->signature = symbol(buffer);
}

// Each part is the head of a list, and all of them get the same length, so every part starts from
// the same prefix. With "P.Q" and length 3, a declaration R makes the text "P.Q.R", which is cut
// back to "P.Q" before the next part is walked.
void walk_parts(std::initializer_list<NODE*> parts, char* buffer, int length)
{
    for (NODE* p : parts)
        if (p != nullptr)
            set_full_signature(p, buffer, length);
}

// The result type mark of a callable, NULL for procedures and entries.
NODE* result_mark(NODE* c)
{
    switch (c->nature) {
    case N_SPGM_SPEC:
    case N_GEN_SPGM:
    case N_GENERIC_SUBROUTINE_PARAM:
    case N_SPGM_SPEC_RENAMES:
        return c->V.v_spgm_spec.type_return;
    case N_SPGM_BODY_RENAMES:
        return c->V.v_spgm_body_renames.type_return;
    default:
        return nullptr;
    }
}

}  // namespace

void append_type_name(NODE* mark, char* buffer)
{
    if (mark == nullptr)
        return;
    if (mark->nature == N_ATTRIBUTE) {
        // The prefix is written first by recursion, so a mark named Class whose left side is T
        // gives "T'Class".
        append_type_name(mark->V.v_attrib.left, buffer);
        put_text(buffer, "'");
        put_name(buffer, mark);
        return;
    }
    if (mark->nature == N_LEXICAL || mark->nature == N_UNRESOLVED_CALL) {
        // a dotted name as written: its components chained by `next`
        bool first = true;
        // The hop limit ends the walk even if the chain loops back on itself.
        int hops = 0;
        for (NODE* n = mark; n != nullptr && hops < 256; n = n->next, hops++) {
            if (n->nature != N_LEXICAL && n->nature != N_UNRESOLVED_CALL)
                break;
            // A component without a name is passed over with no dot of its own, because the
            // separator depends on what has already been written.
            if (n->name == nullptr)
                continue;
            if (!first)
                put_text(buffer, ".");
            put_name(buffer, n);
            first = false;
        }
        return;
    }
    if (mark->nature == N_REFERENCE) {
        // from the outermost prefix down to the mark itself
        NODE* outer = mark;
        // The selecteur links lead from the mark out to its outermost prefix, and the loop below
        // comes back along champ. For A.B.C with the mark on C, the first goes C, B, A and the
        // second writes "A.B.C".
        for (int hops = 0; hops < 256; hops++) {
            NODE* s = outer->V.v_spgm_call.selecteur;
            if (s == nullptr || s->nature != N_REFERENCE)
                break;
            outer = s;
        }
        bool first = true;
        int hops = 0;
        for (NODE* n = outer; n != nullptr && hops < 256; hops++) {
            if (!first)
                put_text(buffer, ".");
            put_name(buffer, n);
            first = false;
            // Stopping at the mark leaves out names further along: with the mark on B in A.B.C,
            // the text is "A.B".
            if (n == mark)
                break;
            NODE* c = n->V.v_spgm_call.champ;
            if (c == nullptr || c->nature != N_REFERENCE)
                break;
            n = c;
        }
        return;
    }
    put_name(buffer, mark);
}

// Appends the profile to the name already in the buffer: the parameter types in parentheses, then
// the result type. Parameters of Integer and Float with a Boolean result give
// "(Integer,Float)Boolean".
void calc_param_sign(NODE* c, char* buffer)
{
    if (c == nullptr)
        return;
    // An instance is described by the profile of its generic model, so c may be replaced; own
    // keeps the node first passed for the entry tests at the end. When the model resolves to
    // nothing, the instance is signed by its name alone.
    NODE* own = c;
    if (c->nature == N_GEN_SPGM_INST) {
        NODE* g = get_object(c->V.v_gen_spgm_inst.model);
        if (g == nullptr)
            return;
        c = g;
    }
    NODE* params = get_param(c);
    // Without a parameter list no parentheses are written, so a bare procedure P stays "P".
    if (params != nullptr) {
        put_text(buffer, "(");
        bool first = true;
        int hops = 0;
        for (NODE* p = params; p != nullptr && hops < 100000; p = p->next, hops++) {
            if (p->nature != N_PARAM_SPEC)
                continue;
            if (!first)
                put_text(buffer, ",");
            append_type_name(p->V.v_param_spec.type, buffer);
            first = false;
        }
        put_text(buffer, ")");
    }
    NODE* result = result_mark(c);
    if (result != nullptr) {
        // With no closing parenthesis to part them, a blank keeps the name and the result type
        // from running together, as in "F Boolean".
        if (params == nullptr)
            put_text(buffer, " ");
        append_type_name(result, buffer);
    }
    // The index type of an entry family comes after the parameters: entry E with index type Index
    // and one Integer parameter gives "E(Integer)(Index)".
    if (own->nature == N_ENTRY_DECLARATION && own->V.v_entry_declaration.subtype_def != nullptr) {
        put_text(buffer, "(");
        NODE* family = own->V.v_entry_declaration.subtype_def;
        // an anonymous subtype stands for the mark it constrains
        for (int hops = 0; family != nullptr && family->nature == N_SUBTYPE &&
                           family->name == nullptr && hops < 64;
             hops++)
            family = family->V.v_subtype.type_parent;
        // A range contributes the subtype it refers to; if it has none, the parentheses stay
        // empty.
        if (family != nullptr && family->nature == N_RANGE)
            family = family->V.v_range.subtype;
        append_type_name(family, buffer);
        put_text(buffer, ")");
    }
    // An entry body with an index identifier adds only an empty pair, with no type name inside.
    if (own->nature == N_ENTRY_BODY && own->V.v_entry_body.entry_index_ident != nullptr)
        put_text(buffer, "()");
}

namespace {

// A named construct: its name closes its signature, and the constructs in
// its parts are signed under it.
void sign_named(NODE* n, char* buffer, std::initializer_list<NODE*> parts)
{
    put_unit_name(buffer, n);
    store(n, buffer);
    // The length is measured after the name was appended, so nested constructs carry this name in
    // their prefix. The name itself is removed later by sign_node, which restores the caller's
    // length.
    walk_parts(parts, buffer, (int)std::strlen(buffer));
}

// A subprogram body: signed with its profile, which its specification takes
// when it has none of its own yet.
void sign_spgm_body(NODE* n, char* buffer)
{
    put_unit_name(buffer, n);
    NODE* spec = n->V.v_spgm_body.specif;
    calc_param_sign(spec, buffer);
    store(n, buffer);
    // Only a specification whose signature is still null takes the body's, so one signed earlier
    // through its own declaration keeps what it has.
    if (spec != nullptr && spec != n && (spec->nature == N_SPGM_SPEC || spec->nature == N_GEN_SPGM)) {
        DSC_UNIT* sd = descriptor(spec);
        if (sd != nullptr && sd->signature == nullptr)
            sd->signature = descriptor(n) != nullptr ? descriptor(n)->signature : symbol(buffer);
    }
    // The prefix for nested constructs includes the profile: a parameterless procedure G inside
    // P.F(Integer) is signed "P.F(Integer).G".
    walk_parts({n->V.v_spgm_body.declaration, n->V.v_spgm_body.statements,
                n->V.v_spgm_body.exceptions},
               buffer, (int)std::strlen(buffer));
}

// A block: its name, or "DECLARE#" and its line when it has none.
void sign_block(NODE* n, char* buffer)
{
    if (buffer[0] != '\0')
        put_text(buffer, ".");
    if (n->name != nullptr) {
        put_name(buffer, n);
    } else {
        char anon[32];
        std::snprintf(anon, sizeof anon, "DECLARE#%1d", pos_line(n->begin));
        put_text(buffer, anon);
    }
    store(n, buffer);
    walk_parts({n->V.v_block.declaration, n->V.v_block.statements, n->V.v_block.exceptions},
               buffer, (int)std::strlen(buffer));
}

// An accept statement takes the signature of its entry.
void sign_accept(NODE* n, char* buffer, int length)
{
    NODE* e = get_object(n->V.v_entry_accept.entry_decl);
    DSC_UNIT* d = descriptor(n);
    // The copy takes what the entry's descriptor holds at this moment, so the entry has to be
    // signed before the accept statement is reached.
    if (e != nullptr && e->nature == N_ENTRY_DECLARATION && d != nullptr && descriptor(e) != nullptr)
        d->signature = descriptor(e)->signature;
    // Nothing was appended for the accept itself, so an unnamed block inside it, within task T, is
    // signed "T.DECLARE#12" without the entry's name.
    walk_parts({n->V.v_entry_accept.statements, n->V.v_entry_accept.exceptions}, buffer, length);
}

// Constructs that sign themselves; false for the others.
bool sign_unit(NODE* n, char* buffer, int length)
{
    // Returning true stops sign_node from trying sign_inner, so each case must walk its own nested
    // parts. The buffer may be left longer than it came; the caller cuts it back.
    switch (n->nature) {
    case N_PKG_SPEC:
    case N_GEN_PKG:
        sign_named(n, buffer, {n->V.v_pkg_spec.public_part, n->V.v_pkg_spec.private_part});
        return true;
    case N_PKG_BODY:
        sign_named(n, buffer, {n->V.v_pkg_body.decl_part, n->V.v_pkg_body.body_part,
                               n->V.v_pkg_body.exception_part});
        return true;
    case N_OBJECT_TASK_SPEC:
        sign_named(n, buffer,
                   {n->V.v_object_task_spec.public_part, n->V.v_object_task_spec.private_part});
        return true;
    case N_TYPE_TASK_SPEC:
        sign_named(n, buffer,
                   {n->V.v_type_task_spec.public_part, n->V.v_type_task_spec.private_part});
        return true;
    case N_OBJECT_PROTECTED_SPEC:
        sign_named(n, buffer, {n->V.v_object_protected_spec.public_part,
                               n->V.v_object_protected_spec.private_part});
        return true;
    case N_TYPE_PROTECTED_SPEC:
        sign_named(n, buffer, {n->V.v_type_protected_spec.public_part,
                               n->V.v_type_protected_spec.private_part});
        return true;
    case N_TASK_BODY:
        sign_named(n, buffer, {n->V.v_task_body.decl_part, n->V.v_task_body.body_part,
                               n->V.v_task_body.exception_part});
        return true;
    case N_PROTECTED_BODY:
        sign_named(n, buffer, {n->V.v_protected_body.body_part});
        return true;
    // These are signed by name alone, and nothing beneath them is walked.
    case N_GEN_PKG_INST:
    case N_PKG_RENAMES:
    case N_GEN_PKG_RENAMES:
    case N_GEN_SPGM_RENAMES:
    case N_SEPARATE_PKG:
    case N_SEPARATE_TASK:
    case N_SEPARATE_PROTECTED:
        put_unit_name(buffer, n);
        store(n, buffer);
        return true;
    // These add their profile to the name, so overloaded subprograms with different parameter
    // types get different signatures.
    case N_SPGM_SPEC:
    case N_GEN_SPGM:
    case N_SPGM_SPEC_RENAMES:
    case N_SPGM_BODY_RENAMES:
    case N_ENTRY_DECLARATION:
    case N_GEN_SPGM_INST:
        put_unit_name(buffer, n);
        calc_param_sign(n, buffer);
        store(n, buffer);
        return true;
    case N_SPGM_BODY:
    case N_SEPARATE_SPGM_BODY:
        sign_spgm_body(n, buffer);
        return true;
    case N_ENTRY_BODY:
        put_unit_name(buffer, n);
        calc_param_sign(n, buffer);
        store(n, buffer);
        walk_parts({n->V.v_entry_body.declaration, n->V.v_entry_body.statements,
                    n->V.v_entry_body.exceptions},
                   buffer, (int)std::strlen(buffer));
        return true;
    case N_BLOCK:
        sign_block(n, buffer);
        return true;
    case N_ENTRY_ACCEPT:
        sign_accept(n, buffer, length);
        return true;
    default:
        return false;
    }
}

// Statements that only hold constructs to sign, under the enclosing text.
void sign_inner(NODE* n, char* buffer, int length)
{
    // No case here appends text, so a construct inside nested ifs and loops gets the same prefix
    // as one placed directly in the enclosing unit.
    switch (n->nature) {
    case N_IF:
        // The elsif branches form a list from first_elsif; each comes back here as N_ELSIF through
        // set_full_signature.
        walk_parts({n->V.v_if.then_statements, n->V.v_if.first_elsif, n->V.v_if.else_statements},
                   buffer, length);
        break;
    case N_ELSIF:
        walk_parts({n->V.v_elsif.then_statements}, buffer, length);
        break;
    case N_CASE:
        walk_parts({n->V.v_case.when_statements}, buffer, length);
        break;
    case N_WHEN:
        walk_parts({n->V.v_when.statements}, buffer, length);
        break;
    case N_WHEN_EXCEPTION:
        walk_parts({n->V.v_when_exception.statements}, buffer, length);
        break;
    case N_LOOP:
    case N_LOOP_WHILE:
    case N_LOOP_FOR:
        walk_parts({n->V.v_loop.loop_statements}, buffer, length);
        break;
    case N_SELECT:
    case N_COND_SELECT:
        walk_parts({n->V.v_select.alternative, n->V.v_select.or_select,
                    n->V.v_select.else_statements},
                   buffer, length);
        break;
    case N_OR_SELECT:
        walk_parts({n->V.v_or_select.alternative}, buffer, length);
        break;
    case N_TIMED_SELECT:
        walk_parts({n->V.v_timed_select.alternative, n->V.v_timed_select.or_select}, buffer,
                   length);
        break;
    case N_ASYNC_SELECT:
        walk_parts({n->V.v_async_select.alternative, n->V.v_async_select.then_abort_statements},
                   buffer, length);
        break;
    case N_ENTRY_SELECT:
        walk_parts({n->V.v_entry_select.statements, n->V.v_entry_select.exceptions}, buffer,
                   length);
        break;
    // Any other nature ends the descent, so constructs beneath it are not signed.
    default:
        break;
    }
}

// One construct with the enclosing text cut to `length`.
void sign_node(NODE* n, char* buffer, int length)
{
    // The cut on entry matters when the caller's text runs past length; the one on exit drops what
    // this construct appended, so its next sibling starts from the enclosing text.
    buffer[length] = '\0';
    if (!sign_unit(n, buffer, length))
        sign_inner(n, buffer, length);
    buffer[length] = '\0';
}

}  // namespace

void set_full_signature(NODE* list, char* buffer, int length)
{
    // The length is used as an index for the terminator, so it must lie inside the buffer, and the
    // buffer must really have UNITSIG_BUF bytes because put_text fills up to that limit.
    if (buffer == nullptr || length < 0 || length >= UNITSIG_BUF)
        return;
    for (NODE* n = list; n != nullptr; n = n->next)
        sign_node(n, buffer, length);
}

void set_unit_signature(NODE* unit)
{
    if (unit == nullptr)
        return;
    // One buffer serves every call and is passed down the whole recursion, so a call must finish
    // before another begins.
    static char buffer[UNITSIG_BUF];
    buffer[0] = '\0';
    // Only the unit itself: the units after it in its chain get their own call.
    sign_node(unit, buffer, 0);
}
