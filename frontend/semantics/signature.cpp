// Signature texts of callable entities.
#include "signature.h"

#include <cstring>

#include "noeud_sem.h"
#include "sement.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

namespace {

// Copies only what still fits under SIGNATURE_MAX; once the text is full, later pieces add
// nothing.
void append(std::string& b, const char* text)
{
    size_t room = b.size() < SIGNATURE_MAX ? SIGNATURE_MAX - b.size() : 0;
    size_t n = std::strlen(text);
    b.append(text, n < room ? n : room);
}

// The type mark as written: identifiers of the components joined by ".";
// `last_only` keeps the last identifier alone.
void written_mark(NODE* mark, std::string& b, bool last_only)
{
    // The whole mark is written to a temporary first and cut after its last dot: P.Q.T gives T,
    // and a mark without a dot is kept whole.
    if (last_only) {
        std::string full;
        written_mark(mark, full, false);
        size_t dot = full.rfind('.');
        append(b, dot == std::string::npos ? full.c_str() : full.c_str() + dot + 1);
        return;
    }
    int hops = 0;
    bool first = true;
    // A reference chains its components through champ, while a mark made of lexical nodes chains
    // them through next. Both walks stop at 256 components.
    if (mark->nature == N_REFERENCE) {
        for (NODE* n = mark; n != nullptr && hops < 256; hops++) {
            if (!first)
                append(b, ".");
            append(b, name(n->name));
            first = false;
            NODE* c = n->V.v_spgm_call.champ;
            if (c == nullptr || (c->nature != N_REFERENCE && c->nature != N_LEXICAL))
                break;
            n = c;
        }
        return;
    }
    for (NODE* n = mark; n != nullptr && hops < 256; n = n->next, hops++) {
        if (n->nature != N_LEXICAL)
            break;
        if (!first)
            append(b, ".");
        append(b, name(n->name));
        first = false;
    }
}

// Indexed by t_pmode, so the order of the texts must follow that enumeration.
const char* const stub_mode_image[NB_PMODE] = {"IN", "OUT", "IN OUT", "ACCESS", "NO", "NO ACCESS"};

}  // namespace

namespace {

void mark_text(NODE* mark, std::string& b, int in_instance, bool last_only)
{
    if (mark == nullptr)
        return;
    // An attribute mark is its prefix, a quote and the attribute's name, as in T'BASE. The prefix
    // goes through the same rules as a plain mark.
    if (mark->nature == N_ATTRIBUTE) {
        if (mark->V.v_attrib.left != nullptr)
            mark_text(mark->V.v_attrib.left, b, in_instance, last_only);
        append(b, "'");
        append(b, name(mark->name));
        return;
    }
    // Within an instance the mark is replaced by the name of the type it resolves to; the written
    // form is the fallback when no named type is found.
    if (in_instance) {
        NODE* t = get_typex(mark, 0, 3);
        if (t != nullptr && t->name != nullptr) {
            append(b, name(t->name));
            return;
        }
    }
    // Here the mark is the declaration itself, not a reference to one, so its own name is used.
    if (mark->nature == N_TYPE || mark->nature == N_TYPEINC || mark->nature == N_SUBTYPE ||
        mark->nature == N_GENERIC_TYPE) {
        append(b, name(mark->name));
        return;
    }
    written_mark(mark, b, last_only);
}

// The signature text of `entity`; `last_only` writes each type mark by its
// last identifier.
std::string signature_text(NODE* entity, int stub_form, bool last_only)
{
    std::string b;
    // The first character keeps the two forms apart: a stub text never equals an ordinary one.
    append(b, stub_form ? "#" : "!");
    append(b, name(entity->name));
    NODE* result = nullptr;
    int in_instance = 0;
    switch (entity->nature) {
    case N_SPGM_SPEC:
    case N_GEN_SPGM:
    case N_SPGM_SPEC_RENAMES:
    case N_GENERIC_SUBROUTINE_PARAM:
        result = entity->V.v_spgm_spec.type_return;
        break;
    case N_STUB_SPGM:
        result = entity->V.v_stub_spgm.type_return;
        break;
    case N_ENTRY_DECLARATION:
        // An entry with an index gets a first parenthesised part before its parameters, as in
        // !E(T)(INTEGER). An index given as a range writes empty parentheses.
        if (entity->V.v_entry_declaration.subtype_def != nullptr) {
            append(b, "(");
            NODE* f = entity->V.v_entry_declaration.subtype_def;
            if (f->nature != N_RANGE && f->name != nullptr)
                mark_text(f, b, 0, last_only);
            append(b, ")");
        }
        break;
    case N_GEN_SPGM_INST: {
        // The instance's associations are set up before any mark is written, because mark_text
        // then resolves marks of the generic. Parameters and result are both taken from the model,
        // not from the instance node.
        assoc_generic_instance(entity->V.v_gen_spgm_inst.param_inst, entity->V.v_gen_spgm_inst.inst_rng);
        in_instance = 1;
        NODE* g = get_object(entity->V.v_gen_spgm_inst.model);
        if (g != nullptr && g->nature == N_GEN_SPGM)
            result = g->V.v_spgm_spec.type_return;
        break;
    }
    default:
        break;
    }
    NODE* params = entity->nature == N_GEN_SPGM_INST
                       ? get_param(get_object(entity->V.v_gen_spgm_inst.model))
                       : get_param(entity);
    int written = 0;
    int hops = 0;
    for (NODE* p = params; p != nullptr && hops < 100000; p = p->next, hops++) {
        if (p->nature != N_PARAM_SPEC)
            continue;
        t_pmode mode = p->V.v_param_spec.mode;
        t_pmode smode = p->V.v_param_spec.stub_mode;
        // A parameter with no mode in the stub is left out of the stub text altogether, and
        // written does not count it, so the next parameter still opens the parenthesis.
        if (stub_form && (smode == PM_NO || smode == PM_NO_ACCESS)) {
            if (smode == PM_NO_ACCESS)
                p->V.v_param_spec.stub_mode = PM_NO;
            if (mode == PM_NO_ACCESS)
                p->V.v_param_spec.mode = PM_NO;
            continue;
        }
        append(b, written == 0 ? "(" : ",");
        written++;
        if (stub_form) {
            // The cast sends a negative or too large mode to the default text IN instead of
            // indexing outside the table.
            append(b, (unsigned)smode < (unsigned)NB_PMODE ? stub_mode_image[smode] : "IN");
            append(b, " ");
        }
        if (mode == PM_ACCESS || mode == PM_NO_ACCESS)
            append(b, "ACCESS ");
        mark_text(p->V.v_param_spec.type, b, in_instance, last_only);
        if (smode == PM_NO_ACCESS)
            p->V.v_param_spec.stub_mode = PM_NO;
        if (mode == PM_NO_ACCESS)
            p->V.v_param_spec.mode = PM_NO;
    }
    if (written > 0)
        append(b, ")");
    // With no parameter written, a space separates designator and result: !F INTEGER. Otherwise
    // the closing parenthesis does so: !F(INTEGER)BOOLEAN. A procedure has no result and gets
    // neither.
    if (result != nullptr) {
        if (written == 0)
            append(b, " ");
        mark_text(result, b, in_instance, last_only);
    }
    return b;
}

}  // namespace

// Takes the full written mark; the form and the mode have no effect on the text.
void signature_param(NODE* mark, std::string& b, int stub_form, int in_instance, t_pmode mode)
{
    (void)stub_form;
    (void)mode;
    mark_text(mark, b, in_instance, false);
}

// A null entity gives an empty text.
std::string loose_signature(NODE* entity)
{
    return entity != nullptr ? signature_text(entity, 0, true) : std::string();
}

void set_signature(NODE* out, NODE* entity, int stub_form)
{
    if (out == nullptr || entity == nullptr)
        return;
    // The text is complete before out is touched, since turning out into a signature node replaces
    // its nature, name and variant part.
    std::string b = signature_text(entity, stub_form, false);
    out->nature = N_SIGNATURE;
    clear_variant(out);
    out->name = symbol(b.c_str());
    out->V.v_signature.object = entity;
}
