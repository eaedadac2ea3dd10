// Tree dump. Every kind is printed by its dump_<KIND> function, chosen by
// dump_kind from the kind table; a descent deeper than DUMP_MAX_LEVEL shows a header only, so
// that cyclic structures end.
#include "fedump.h"

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ficio.h"
#include "hooks.h"
#include "mfmath.h"
#include "systm.h"
#include "tbsymb.h"

// A kind left out of the switch over kinds is a build error.
#pragma GCC diagnostic error "-Wswitch"

t_dumptxt dumptxt = def_dumptxt;
// Open file of the dump in progress, used by fic_dumptxt. FE_fic_dump_node sets it before
// switching dumptxt to that sink and clears it after closing the file; while it is null, text sent
// to fic_dumptxt is dropped.
FILE* dump_fic = nullptr;

// Default sink. A completed call of one of the FE_ dump functions leaves dumptxt on it, so a sink
// installed by a caller is lost after such a call; it stays in use when dump_node is called
// directly.
void def_dumptxt(const char* text)
{
    fputs(text, stdout);
}

// File sink. The null test lets it be called with no file open: the text is then lost without an
// error.
void fic_dumptxt(const char* text)
{
    if (dump_fic != nullptr)
        fputs(text, dump_fic);
}

// ---------------------------------------------------------------- lines

static void out(const std::string& s)
{
    dumptxt(s.c_str());
}

// Three spaces per level. Negative levels are legal and give no indentation: dump_node started at
// level 0 asks for level -1 for its "->next" lines, and the cast to size_t below would otherwise
// turn that into a huge length.
static std::string ind(int level)
{
    return level > 0 ? std::string((size_t)level * 3, ' ') : std::string();
}

// The format attribute makes the compiler check the arguments against the format string; it has to
// stand on a declaration, hence the separate prototype.
static std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
// printf into a string of whatever length is needed. The first pass writes to a stack buffer and
// learns the full length; a second pass is made when the text did not fit. A formatting error
// gives an empty string.
static std::string fmt(const char* f, ...)
{
    char small[256];
    va_list ap;
    va_start(ap, f);
    int n = vsnprintf(small, sizeof small, f, ap);
    va_end(ap);
    if (n < 0)
        return std::string();
    // vsnprintf returns the length without the terminator, even when it cut the text. So n = 255
    // still fits the 256 bytes, while n = 256 means that the last character was lost and the text
    // must be formatted again.
    if ((size_t)n < sizeof small)
        return std::string(small, (size_t)n);
    std::string s((size_t)n + 1, '\0');
    // The first vsnprintf has used up the argument list, so it must be started anew; reusing `ap`
    // as it stands would be undefined. For n = 300 the string holds 301 bytes during the call, and
    // the resize below drops the terminator.
    va_start(ap, f);
    vsnprintf(&s[0], s.size(), f, ap);
    va_end(ap);
    s.resize((size_t)n);
    return s;
}

// Name for printing. Nodes without an identifier are usual in the dump, and a null pointer must
// not reach the string concatenations of the callers, so a placeholder stands in.
static const char* nm(const IDENT* id)
{
    return id != nullptr ? name(id) : "??? nullname";
}

// Keeps the low 32 bits of the address, which matches the 0x%08X format of the callers. Where
// pointers are 64 bits wide the figure serves to match nodes within a dump, and cannot be turned
// back into a pointer.
static unsigned addr(const void* p)
{
    return (unsigned)(uintptr_t)p;
}

// The kind as stored, read without assuming it is a valid kind.
static unsigned kind_of(const NODE* n)
{
    unsigned k;
    // Copies the raw bytes instead of loading the enumeration, so that a stored value outside it
    // can still be compared and printed. The field must be at least as wide as `unsigned`, or the
    // copy would run into what follows it.
    memcpy(&k, &n->nature, sizeof k);
    return k;
}

static std::string pos_text(const POSITION& p)
{
    return fmt("%d:%d(%d)", pos_line(p), pos_col(p), p.offset);
}

// Takes a long so that the field macros can pass flags, enumerations and integers of various
// widths alike; the value is then narrowed to int, so what lies outside the range of int does not
// show as stored.
static void line_d(int level, const char* label, long v)
{
    out(ind(level + 1) + label + fmt(": %d\n", (int)v));
}

// Any non-zero value counts as TRUE, so a flag holding something other than 0 or 1 cannot be told
// apart here; line_d would show the number.
static void line_b(int level, const char* label, long v)
{
    out(ind(level + 1) + label + (v ? ": TRUE\n" : ": FALSE\n"));
}

// Prints the name found at index v in `table`. The index is checked first, because a damaged node
// may hold any value; without a table, or out of its range, the number itself is printed. With
// count 5, v = 4 gives a name, and 5 or -1 a number.
static void line_e(int level, const char* label, int v, const char* const* table, int count)
{
    if (table != nullptr && v >= 0 && v < count)
        out(ind(level + 1) + label + ": " + table[v] + "\n");
    else
        out(ind(level + 1) + label + fmt(": %d\n", v));
}

static void line_p(int level, const char* label, const POSITION& p)
{
    out(ind(level + 1) + label + ": " + pos_text(p) + "\n");
}

static void line_n(int level, const char* label, const IDENT* id)
{
    out(ind(level + 1) + label + ": " + nm(id) + "\n");
}

// Null text becomes an empty value, since appending a null char pointer to a std::string is
// undefined.
static void line_t(int level, const char* label, const char* text)
{
    out(ind(level + 1) + label + ": " + (text != nullptr ? text : "") + "\n");
}

// Source position and two figures of the node, shared by header and link_h. The file descriptor
// may be null, in which case the placeholder of nm is printed. The line_d lines come out one level
// deeper than the "fichier" line.
static void file_lines(NODE* n, int level)
{
    out(ind(level) + "fichier : " + (n->fichier != nullptr ? nm(n->fichier->name) : nm(nullptr)) +
        " begin :" + pos_text(n->begin) + " end :" + pos_text(n->end) + "\n");
    line_d(level, "->generic_level", n->generic_level);
    line_d(level, "->note", n->note);
}

// X (with name) and Y (without).
static void header(NODE* n, int level, bool with_name)
{
    std::string s = ind(level) + fmt("node : 0x%08X  nature : %s", addr(n), node_kind_name(n, "???"));
    if (with_name)
        s += std::string("  name : ") + nm(n->name);
    s += fmt("  parent:0x%08X\n", addr(n->parent));
    out(s);
    file_lines(n, level);
}

// A node that is only pointed at.
static void link_h(int level, const char* label, NODE* n)
{
    // Nothing below the node is visited, so this form can be used for links that go back up the
    // tree or across it. The label stands one level below the owner and the node two levels below;
    // a null link is shown explicitly rather than left out.
    out(ind(level + 1) + label + "\n");
    if (n == nullptr) {
        out(ind(level + 2) + "(NULLNODE)\n");
        return;
    }
    out(ind(level + 2) + fmt("node : 0x%08X  nature : %s  name : %s\n", addr(n), node_kind_name(n, "???"),
                             nm(n->name)));
    file_lines(n, level + 2);
}

// Dumps a field with its subtree. A node printed at level L has its fields dumped at L + 2, so
// from a start at 0 the levels run 0, 2, 4 and so on. Past DUMP_MAX_LEVEL a message and the node's
// header replace the descent, which bounds the recursion even on a cyclic graph.
static void sub(int level, const char* label, NODE* n, int mode)
{
    if (level > DUMP_MAX_LEVEL) {
        out(ind(level + 1) + "niveau trop important pas de descente \n");
        link_h(level, label, n);
        return;
    }
    // The parentheses enclose the whole sub-dump, chain included. The opening one comes before the
    // indentation, and the closing one has no newline, so the next line of output starts right
    // after it.
    out("(" + ind(level + 1) + label + ": \n");
    dump_node(n, level + 2, mode);
    out(")");
}

static void full_name(int level, NODE* n)
{
    char buf[FE_NAME_BUF];
    get_full_name(n, buf, (int)sizeof buf);
    line_t(level, "get_full_name ", buf);
}

// Lines of the compilation unit descriptor that several kinds share. The descriptor may be absent,
// and it must be tested before its fields are read. The parent unit is shown as a link, while the
// with_unit chain is dumped in full.
static void unit_lines(DSC_UNIT* d, int level)
{
    if (d == nullptr) {
        out(ind(level) + "dsc_unit : NULL \n");
        return;
    }
    link_h(level, "->parent_unit", d->parent_unit);
    line_n(level, "->library_unit_name", d->library_unit_name);
    line_n(level, "->signature", d->signature);
    line_p(level, "-> with_kw", d->with_kw);
    line_p(level, "-> private_kw", d->private_kw);
    line_p(level, "-> generic_kw", d->generic_kw);
    line_p(level, "-> separate_kw", d->separate_kw);
    line_p(level, "-> separate_name_begin", d->separate_name_begin);
    line_p(level, "-> separate_name_end", d->separate_name_end);
    line_p(level, "-> begin_name", d->begin_name);
    line_p(level, "-> end_name", d->end_name);
    line_p(level, "-> is_kw", d->is_kw);
    line_p(level, "-> begin_kw", d->begin_kw);
    line_p(level, "-> end_kw", d->end_kw);
    sub(level, "-> with_unit", d->with_unit, 1);
}

// Field lines of record `rec` of node n at level L; m is the mode handed
// on to the sub-dumps.
#define LBL(rec, f) "->V.v_" #rec "." #f
// These macros take `n`, `L` and `m` from the function around them, so DUMP_FN must keep those
// parameter names. The label is built from the same words as the access: D_(lexical, token) reads
// n->V.v_lexical.token and, for the value 12, prints "->V.v_lexical.token: 12". H_ shows a link
// without descending; S_ descends.
#define D_(rec, f) line_d(L, LBL(rec, f), (long)n->V.v_##rec.f)
#define B_(rec, f) line_b(L, LBL(rec, f), (long)n->V.v_##rec.f)
#define P_(rec, f) line_p(L, LBL(rec, f), n->V.v_##rec.f)
#define H_(rec, f) link_h(L, LBL(rec, f), n->V.v_##rec.f)
#define S_(rec, f, mode) sub(L, LBL(rec, f), n->V.v_##rec.f, mode)
#define E_(rec, f, table, count) line_e(L, LBL(rec, f), (int)n->V.v_##rec.f, table, count)
#define U_(rec) unit_lines(n->V.v_##rec.dsc_unit, L)
#define DUMP_FN(KIND) static void dump_##KIND(NODE* n, int L, int m)

// ---------------------------------------------------------------- kinds

DUMP_FN(LEXICAL)
{
    header(n, L, true);
    D_(lexical, token);
    B_(lexical, resolv_fail);
}

DUMP_FN(ATTRIBUTE)
{
    header(n, L, true);
    H_(attrib, type_return);
    E_(attrib, att_nature, image_att_nature, NB_ATT_NATURE);
    H_(attrib, value);
    H_(attrib, value2);
    S_(attrib, left, 1);
    S_(attrib, args, 1);
}

// Has no common header: no address, kind or position is printed for the signature itself, just its
// name, its scope flag and a link to the object it stands for.
DUMP_FN(SIGNATURE)
{
    line_n(L, "->name", n->name);
    line_d(L, "->in_scope", n->in_scope);
    H_(signature, object);
}

DUMP_FN(WITH_UNIT)
{
    header(n, L, true);
    H_(with_unit, unit);
}

// A reference keeps its data in the spgm_call record, the same one that SPGM_CALL reads. A field
// added to or moved in that record therefore concerns both printers, as well as image_reference.
DUMP_FN(REFERENCE)
{
    header(n, L, true);
    P_(spgm_call, begin_name);
    P_(spgm_call, end_name);
    H_(spgm_call, object);
    B_(spgm_call, unresolved);
    B_(spgm_call, implicit_deref);
    S_(spgm_call, family_idx, 1);
    S_(spgm_call, param_association, 1);
    S_(spgm_call, selecteur, m);
    H_(spgm_call, found_type);
}

DUMP_FN(INT_VALUE)
{
    header(n, L, true);
    // pint_image is not told the size of the buffer, so it has to be declared with PINT_IMAGE_MAX.
    char buf[PINT_IMAGE_MAX];
    pint_image(&n->V.v_int_value.value, 1, 0, buf);
    line_t(L, LBL(int_value, value), buf);
}

DUMP_FN(PLAIN)
{
    header(n, L, true);
}

// Prints nothing for the node itself. dump_node still walks past it, so the "->next" separators
// around it remain.
DUMP_FN(NOTHING)
{
}

// Kind-dependent part of a type.
#define TLBL(sv, f) "->V.v_type.V.v_" #sv "." #f
// Same scheme as the field macros above, one union deeper: `sv` names the variant inside v_type.
// The variant read must agree with type_nature, which the switch in type_part ensures.
#define TD(sv, f) line_d(L, TLBL(sv, f), (long)n->V.v_type.V.v_##sv.f)
#define TB(sv, f) line_b(L, TLBL(sv, f), (long)n->V.v_type.V.v_##sv.f)
#define TS(sv, f, mode) sub(L, TLBL(sv, f), n->V.v_type.V.v_##sv.f, mode)

static void type_part(NODE* n, int L, int m)
{
    // Mode 1 gives 1 and mode 2 gives 0. When a type is reached through an object or a parameter
    // (mode 2), its bounds and digits are thus dumped in mode 0, which keeps the kind-dependent
    // part of a TYPE node out of the output.
    int low = m & 1;
    switch (n->V.v_type.type_nature) {
    case boolean_type: case enumered: case enumered_char: case character_type:
    case wide_character_type: case wide_wide_character_type:
        TD(type_enum, first_pos);
        TD(type_enum, last_pos);
        TB(type_enum, has_character);
        TB(type_enum, restr_nopos);
        TS(type_enum, liste_v, m);
        break;
    case integer:
        TS(type_integer, range, low);
        break;
    case modular:
        TS(type_modular, modulus, low);
        break;
    case access_type:
        TB(type_access, access_all);
        // Mode 0 shows the designated type without its discriminants and its components. For a
        // record with a component of an access type designating that record, this keeps the dump
        // from unfolding the structure again.
        TS(type_access, target, 0);
        break;
    case float_type:
        TS(type_float, digits, low);
        TS(type_float, range, low);
        break;
    case fixed_type:
        TS(type_fixed, delta, low);
        TS(type_fixed, range, low);
        break;
    case fixed_digit_type:
        TS(type_fixed_digit, digits, m);
        TS(type_fixed_digit, delta, m);
        TS(type_fixed_digit, range, m);
        break;
    case unconstr_array: case constr_array:
        TS(type_array, elements, m);
        TS(type_array, array_index_definition, 1);
        break;
    case record:
        TS(type_record, liste_v, m);
        break;
    case access_subprg:
        TS(type_access_spgm, formal_parameters, m);
        TS(type_access_spgm, type_return, m);
        break;
    case derived:
        TS(type_der, derived_from, m);
        TS(type_der, derivation_constraint, 1);
        break;
    case tag_extended:
        TS(type_der, derived_from, m);
        TS(type_der, derivation_constraint, 0);
        TS(type_der, liste_v, 1);
        break;
    case G_derived: case G_derived_with_private:
        TS(gtype_der, derived_from, m);
        break;
    case G_array:
        TS(gtype_array, elements, m);
        TS(gtype_array, array_index_definition, m);
        break;
    case G_access:
        TS(gtype_access, subtype_mark, m);
        break;
    case G_access_spgm:
        TS(gtype_access_spgm, formal_parameters, m);
        TS(gtype_access_spgm, type_return, m);
        break;
    case classe: {
        int depth = 0;
        LSTNODE* slow = nullptr;
        // Stops on a list that loops. `slow` is moved to the current cell when depth is 1, 2, 4, 8
        // and so on, and otherwise compared with the next cell. For a, b, c with c leading back to
        // b: slow is a, then b, and at c (depth 3) the next cell is b, so the walk ends.
        for (LSTNODE* c = n->V.v_type.V.v_type_class.class_list; c != nullptr; c = c->next) {
            link_h(L + 1, "", c->node);
            ++depth;
            if ((depth & (depth - 1)) == 0)
                slow = c;
            else if (c->next == slow)
                break;
        }
        break;
    }
    // The remaining type natures have no fields of their own printed here; the common lines of the
    // caller still appear.
    default:
        break;
    }
}

DUMP_FN(TYPE)
{
    header(n, L, true);
    E_(type, type_nature, image_type_nature, NB_TYPE_NATURE);
    S_(type, private_in, 1);
    H_(type, type_inc);
    B_(type, is_boolean);
    B_(type, limited);
    B_(type, abstract);
    B_(type, from_tsc);
    S_(type, tagged, m);
    H_(type, rep_clause);
    // Mode 0 ends here with the lines common to all types. Callers use it where the type is to be
    // identified but not unfolded, as for the target of an access type.
    if (m > 0) {
        S_(type, discriminant, m);
        type_part(n, L, m);
    }
}

DUMP_FN(TYPEINC)
{
    header(n, L, true);
    S_(type, private_in, 1);
    H_(type, type_inc);
    B_(type, limited);
    B_(type, from_tsc);
    S_(type, tagged, m);
    B_(type, abstract);
    B_(type, is_private);
    S_(type, discriminant, m);
    // Written out with link_h because the TD, TB and TS macros offer no link form. The full
    // definition below is dumped in mode 0, so its discriminants and components are left to the
    // place where that type is dumped itself.
    link_h(L, TLBL(type_inc, derived_from), n->V.v_type.V.v_type_inc.derived_from);
    TS(type_inc, full_definition, 0);
}

DUMP_FN(SUBTYPE)
{
    header(n, L, true);
    B_(subtype, is_boolean);
    B_(subtype, aliased);
    S_(subtype, type_parent, 1);
    S_(subtype, constraint, 1);
}

DUMP_FN(OBJECT)
{
    header(n, L, true);
    B_(object, aliased);
    B_(object, constant);
    B_(object, access_object);
    S_(object, private_decl, 1);
    S_(object, public_decl, 1);
    H_(object, current_value);
    // Mode 2 makes dump_node stop after a type node. Without it the walk would follow the `next`
    // link of the type and print whatever comes after it in its chain.
    S_(object, object_type, 2);
    S_(object, expression, 1);
}

DUMP_FN(DISCRIM_ASSOC)
{
    header(n, L, false);
    S_(discrim_assoc, discriminant_selector_name, 1);
    S_(discrim_assoc, expression, 1);
}

DUMP_FN(DISCRIM_CASE)
{
    header(n, L, false);
    H_(discrim_case, current_variant);
    S_(discrim_case, discriminant_name, 1);
    S_(discrim_case, variant_list, 1);
}

DUMP_FN(VARIANT)
{
    header(n, L, false);
    S_(variant, lst_choice, 1);
    S_(variant, field_list, 1);
}

DUMP_FN(AGGREGATE)
{
    header(n, L, false);
    S_(aggregate, type_agregat, 1);
    S_(aggregate, expression, 1);
    S_(aggregate, assoc_list, 1);
}

DUMP_FN(ASSOC)
{
    header(n, L, false);
    S_(assoc, choice_list, 1);
    S_(assoc, expression, 1);
}

DUMP_FN(ASSIGN)
{
    header(n, L, false);
    S_(assign, variable, 1);
    S_(assign, expression, 1);
}

DUMP_FN(IF)
{
    header(n, L, false);
    P_(if, then_kw);
    P_(if, else_kw);
    P_(if, end_kw);
    S_(if, condition, 1);
    S_(if, then_statements, 1);
    S_(if, first_elsif, 1);
    S_(if, else_statements, 1);
}

DUMP_FN(ELSIF)
{
    header(n, L, false);
    P_(elsif, then_kw);
    S_(elsif, condition, 1);
    S_(elsif, then_statements, 1);
}

DUMP_FN(CASE)
{
    header(n, L, false);
    S_(case, expression, 1);
    S_(case, when_statements, 1);
}

DUMP_FN(WHEN)
{
    header(n, L, false);
    B_(when, when_others);
    S_(when, choice_list, 1);
    S_(when, statements, 1);
}

// The three loop kinds share the loop record; the two others add ident_or_expr, and LOOP_FOR also
// the direction and the subtype. A change to the record must be checked against all three.
DUMP_FN(LOOP)
{
    header(n, L, true);
    P_(loop, loop_kw);
    P_(loop, end_kw);
    S_(loop, loop_statements, 1);
}

DUMP_FN(LOOP_WHILE)
{
    header(n, L, true);
    P_(loop, loop_kw);
    P_(loop, end_kw);
    S_(loop, ident_or_expr, 1);
    S_(loop, loop_statements, 1);
}

DUMP_FN(LOOP_FOR)
{
    header(n, L, false);
    P_(loop, loop_kw);
    P_(loop, end_kw);
    B_(loop, reverse);
    S_(loop, ident_or_expr, 1);
    S_(loop, subtype_ref, 1);
    S_(loop, loop_statements, 1);
}

DUMP_FN(BLOCK)
{
    header(n, L, true);
    U_(block);
    S_(block, declaration, 1);
    S_(block, statements, 1);
    S_(block, exceptions, 1);
}

DUMP_FN(EXIT)
{
    header(n, L, false);
    // Shown as a link because the loop being left normally encloses this statement, so its subtree
    // is already being printed.
    H_(exit, boucle_avortee);
    S_(exit, condition, 1);
}

DUMP_FN(GOTO)
{
    header(n, L, true);
    S_(goto, destination, 1);
}

// Flags and parameter counts common to the two printers of the spgm_spec record. The renaming form
// leaves out primitive_tag through the last argument.
static void spec_flags(NODE* n, int L, bool with_primitive_tag)
{
    B_(spgm_spec, implicit);
    B_(spgm_spec, derived);
    B_(spgm_spec, function);
    B_(spgm_spec, abstract);
    B_(spgm_spec, pragma_inline);
    B_(spgm_spec, generic_formal);
    B_(spgm_spec, body_spec);
    B_(spgm_spec, is_private);
    if (with_primitive_tag)
        B_(spgm_spec, primitive_tag);
    B_(spgm_spec, extern_interface);
    B_(spgm_spec, return_incomplet_type);
    D_(spgm_spec, min_param);
    D_(spgm_spec, max_param);
}

static void spec_tail(NODE* n, int L)
{
    S_(spgm_spec, generic_parameters, 1);
    S_(spgm_spec, formal_parameters, 2);
    S_(spgm_spec, type_return, 2);
    char buf[FE_NAME_BUF];
    // A subprogram with a result shows the name of its type, one without shows its own full name
    // under the same label. When type_return is something other than a reference, image_reference
    // gives an empty text.
    if (n->V.v_spgm_spec.type_return != nullptr)
        image_reference(n->V.v_spgm_spec.type_return, buf, (int)sizeof buf);
    else
        get_full_name(n, buf, (int)sizeof buf);
    line_t(L, "typename", buf);
}

DUMP_FN(SPGM_SPEC)
{
    header(n, L, true);
    full_name(L, n);
    H_(spgm_spec, body_spgm);
    U_(spgm_spec);
    spec_flags(n, L, true);
    H_(spgm_spec, body_stub);
    S_(spgm_spec, signature, 0);
    spec_tail(n, L);
}

// Reads the same record as SPGM_SPEC, but here body_spgm is dumped with its subtree, where the
// plain specification shows just a link to its body.
DUMP_FN(SPGM_SPEC_RENAMES)
{
    header(n, L, true);
    full_name(L, n);
    U_(spgm_spec);
    spec_flags(n, L, false);
    H_(spgm_spec, body_stub);
    S_(spgm_spec, signature, 0);
    S_(spgm_spec, body_spgm, 1);
    spec_tail(n, L);
}

DUMP_FN(PARAM_SPEC)
{
    header(n, L, true);
    B_(param_spec, mode_present);
    E_(param_spec, mode, image_pmode, NB_PMODE);
    B_(param_spec, disable_in);
    B_(param_spec, disable_out);
    S_(param_spec, type, 2);
    S_(param_spec, default_value, 1);
}

// Declared ahead of its definition because spec_in_place calls it, while dump_kind in turn needs
// the printers that follow.
static void dump_kind(NODE* n, int level, int mode);

// The specification of a body, shown in place.
static void spec_in_place(int L, const char* label, NODE* spec)
{
    out(ind(L + 1) + label + ": \n");
    // The test amounts to L > DUMP_MAX_LEVEL, the same limit as in sub. It is needed here because
    // the call below goes round sub and its check; past the limit the specification is shown as a
    // link.
    if (spec == nullptr || L + 2 > DUMP_MAX_LEVEL + 2) {
        if (spec == nullptr)
            out(ind(L + 2) + "(NULLNODE)\n");
        else
            link_h(L + 1, "", spec);
        return;
    }
    // Calls dump_kind instead of dump_node, so that just this node is printed: its `next` chain is
    // not followed, and it is not entered in dump_path.
    dump_kind(spec, L + 2, 0);
}

DUMP_FN(SPGM_BODY)
{
    header(n, L, true);
    full_name(L, n);
    U_(spgm_body);
    spec_in_place(L, LBL(spgm_body, specif), n->V.v_spgm_body.specif);
    B_(spgm_body, is_private);
    S_(spgm_body, parameters, 1);
    S_(spgm_body, declaration, 1);
    S_(spgm_body, statements, 1);
    S_(spgm_body, exceptions, 1);
}

DUMP_FN(SPGM_CALL)
{
    header(n, L, true);
    P_(spgm_call, begin_name);
    P_(spgm_call, end_name);
    B_(spgm_call, operator_call);
    B_(spgm_call, return_incomplet_type);
    B_(spgm_call, unresolved);
    B_(spgm_call, implicit_deref);
    H_(spgm_call, dispatch);
    H_(spgm_call, object);
    S_(spgm_call, family_idx, 1);
    S_(spgm_call, param_association, 1);
    S_(spgm_call, selecteur, 1);
}

DUMP_FN(PARAM_ASSOC)
{
    header(n, L, true);
    S_(param_assoc, param_name, 0);
    S_(param_assoc, param_value, 1);
    B_(param_assoc, implicit_value);
}

DUMP_FN(RETURN)
{
    header(n, L, false);
    H_(return, entity);
    S_(return, expression, 1);
}

DUMP_FN(PKG_SPEC)
{
    header(n, L, true);
    full_name(L, n);
    U_(pkg_spec);
    B_(pkg_spec, is_private);
    // The body is dumped from its specification, and PKG_BODY shows spec_pkg as a link. Keep one
    // of the two directions a link, or the pair would lead back to itself.
    S_(pkg_spec, body_pkg, 1);
    H_(pkg_spec, body_stub);
    S_(pkg_spec, generic_parameters, 1);
    S_(pkg_spec, public_part, 1);
    S_(pkg_spec, private_part, 1);
}

DUMP_FN(PKG_BODY)
{
    header(n, L, true);
    full_name(L, n);
    U_(pkg_body);
    H_(pkg_body, spec_pkg);
    S_(pkg_body, decl_part, 1);
    S_(pkg_body, body_part, 1);
    S_(pkg_body, exception_part, 1);
}

DUMP_FN(OBJECT_RENAMES)
{
    header(n, L, true);
    S_(object_renames, object_type, 1);
    S_(object_renames, constraint, 1);
    S_(object_renames, original_object, 1);
}

DUMP_FN(EXCEPTION_RENAMES)
{
    header(n, L, true);
    S_(exception_renames, original_exception, 1);
}

DUMP_FN(PKG_RENAMES)
{
    header(n, L, true);
    B_(pkg_renames, is_private);
    B_(pkg_renames, instance);
    U_(pkg_renames);
    H_(pkg_renames, original_pkg_spec);
    // The link above shows the direct original. The full name is that of the entity given by the
    // renamed_object hook when one is installed, and otherwise that of the direct original.
    NODE* original = n->V.v_pkg_renames.original_pkg_spec;
    if (layer_hooks.renamed_object)
        original = layer_hooks.renamed_object(original);
    full_name(L, original);
}

DUMP_FN(SPGM_BODY_RENAMES)
{
    header(n, L, true);
    U_(spgm_body_renames);
    H_(spgm_body_renames, original_spec);
    spec_in_place(L, LBL(spgm_body_renames, specif), n->V.v_spgm_body_renames.specif);
    S_(spgm_body_renames, parameters, 1);
}

DUMP_FN(GEN_PKG_RENAMES)
{
    header(n, L, true);
    B_(gen_pkg_renames, is_private);
    U_(gen_pkg_renames);
    H_(gen_pkg_renames, original_spec);
}

DUMP_FN(GEN_SPGM_RENAMES)
{
    header(n, L, true);
    B_(gen_spgm_renames, is_private);
    H_(gen_spgm_renames, original_spec);
    U_(gen_spgm_renames);
}

DUMP_FN(OBJECT_TASK_SPEC)
{
    header(n, L, true);
    H_(object_task_spec, body_task);
    U_(object_task_spec);
    H_(object_task_spec, body_stub);
    S_(object_task_spec, public_part, 1);
    S_(object_task_spec, private_part, 1);
}

DUMP_FN(TYPE_TASK_SPEC)
{
    header(n, L, true);
    // The body is dumped here in full, whereas OBJECT_TASK_SPEC shows it as a link. TASK_BODY
    // refers back to its specification by a link, so neither form returns to its starting point
    // that way.
    S_(type_task_spec, body_task, 1);
    S_(type_task_spec, type_inc, 1);
    H_(type_task_spec, body_stub);
    U_(type_task_spec);
    S_(type_task_spec, discriminant, 1);
    S_(type_task_spec, public_part, 1);
    S_(type_task_spec, private_part, 1);
}

DUMP_FN(TASK_BODY)
{
    header(n, L, true);
    H_(task_body, spec_task);
    U_(task_body);
    S_(task_body, decl_part, 1);
    S_(task_body, body_part, 1);
    S_(task_body, exception_part, 1);
}

DUMP_FN(OBJECT_PROTECTED_SPEC)
{
    header(n, L, true);
    U_(object_protected_spec);
    S_(object_protected_spec, body_protected, 1);
    H_(object_protected_spec, body_stub);
    S_(object_protected_spec, public_part, 1);
    S_(object_protected_spec, private_part, 1);
}

DUMP_FN(TYPE_PROTECTED_SPEC)
{
    header(n, L, true);
    U_(type_protected_spec);
    S_(type_protected_spec, body_stub, 1);
    S_(type_protected_spec, body_protected, 1);
    H_(type_protected_spec, type_inc);
    S_(type_protected_spec, discriminant, 1);
    S_(type_protected_spec, public_part, 1);
    S_(type_protected_spec, private_part, 1);
}

DUMP_FN(PROTECTED_BODY)
{
    header(n, L, true);
    U_(protected_body);
    H_(protected_body, prot_spec);
    S_(protected_body, body_part, 1);
}

DUMP_FN(ENTRY_DECLARATION)
{
    header(n, L, true);
    U_(entry_declaration);
    // The body is expanded from the declaration; ENTRY_BODY and ENTRY_ACCEPT show their entry_decl
    // as a link, which keeps the declaration from being unfolded a second time from below.
    S_(entry_declaration, entry_body, 1);
    H_(entry_declaration, signature);
    S_(entry_declaration, subtype_def, 1);
    S_(entry_declaration, parametres, 1);
}

DUMP_FN(ENTRY_SELECT)
{
    header(n, L, true);
    S_(entry_select, entry_decl, 1);
    S_(entry_select, entry_index, 1);
    S_(entry_select, parametres, 1);
    S_(entry_select, statements, 1);
    S_(entry_select, exceptions, 1);
}

DUMP_FN(ENTRY_BODY)
{
    header(n, L, true);
    full_name(L, n);
    U_(entry_body);
    H_(entry_body, entry_decl);
    S_(entry_body, entry_index_ident, 1);
    S_(entry_body, entry_index_subtype, 1);
    S_(entry_body, parametres, 1);
    S_(entry_body, entry_barrier_condition, 1);
    S_(entry_body, declaration, 1);
    S_(entry_body, statements, 1);
    S_(entry_body, exceptions, 1);
}

DUMP_FN(ENTRY_ACCEPT)
{
    header(n, L, true);
    U_(entry_accept);
    H_(entry_accept, entry_decl);
    S_(entry_accept, entry_index, 1);
    S_(entry_accept, parametres, 1);
    S_(entry_accept, statements, 1);
    S_(entry_accept, exceptions, 1);
}

DUMP_FN(REQUEUE)
{
    header(n, L, true);
    H_(requeue, entry_name_reference);
    B_(requeue, with_abort);
}

DUMP_FN(DELAY)
{
    header(n, L, false);
    B_(delay, until);
    S_(delay, expression, 1);
}

DUMP_FN(SELECT)
{
    header(n, L, false);
    P_(select, when_kw);
    P_(select, rs_kw);
    P_(select, else_kw);
    P_(select, end_kw);
    S_(select, guard_condition, 1);
    S_(select, alternative, 1);
    S_(select, or_select, 1);
    S_(select, else_statements, 1);
}

DUMP_FN(OR_SELECT)
{
    header(n, L, false);
    P_(or_select, or_kw);
    P_(or_select, when_kw);
    P_(or_select, rs_kw);
    S_(or_select, guard_condition, 1);
    S_(or_select, alternative, 1);
}

// Uses the select record and prints the subset of it that applies: no guard and no or_select
// chain, unlike SELECT.
DUMP_FN(COND_SELECT)
{
    header(n, L, false);
    P_(select, else_kw);
    P_(select, end_kw);
    S_(select, alternative, 1);
    S_(select, else_statements, 1);
}

DUMP_FN(TIMED_SELECT)
{
    header(n, L, false);
    P_(timed_select, or_kw);
    P_(timed_select, end_kw);
    S_(timed_select, alternative, 1);
    S_(timed_select, or_select, 1);
}

DUMP_FN(ASYNC_SELECT)
{
    header(n, L, false);
    P_(async_select, then_kw);
    P_(async_select, abort_kw);
    P_(async_select, end_kw);
    S_(async_select, alternative, 1);
    S_(async_select, then_abort_statements, 1);
}

DUMP_FN(ABORT)
{
    header(n, L, true);
    H_(abort, task_aborted);
    B_(abort, first_task);
}

DUMP_FN(WHEN_EXCEPTION)
{
    header(n, L, false);
    B_(when_exception, when_others);
    P_(when_exception, pos_exception);
    S_(when_exception, liste_choix, 1);
    S_(when_exception, statements, 1);
}

DUMP_FN(RAISE)
{
    header(n, L, true);
    H_(raise, exception_handler);
    S_(raise, exception_name, 1);
}

DUMP_FN(GENERIC_OBJECT)
{
    header(n, L, true);
    D_(generic_object, mode);
    S_(generic_object, type_object, 1);
    S_(generic_object, expression, 1);
}

DUMP_FN(GENERIC_PACKAGE_PARAM)
{
    header(n, L, true);
    S_(generic_package_param, model_package_name, 1);
    S_(generic_package_param, list_assoc_param_generic, 1);
}

DUMP_FN(GEN_PKG_INST)
{
    header(n, L, true);
    B_(gen_pkg_inst, is_private);
    U_(gen_pkg_inst);
    D_(gen_pkg_inst, inst_rng);
    S_(gen_pkg_inst, model, 1);
    S_(gen_pkg_inst, param_inst, 1);
}

DUMP_FN(GEN_SPGM_INST)
{
    header(n, L, true);
    U_(gen_spgm_inst);
    H_(gen_spgm_inst, signature);
    D_(gen_spgm_inst, inst_rng);
    S_(gen_spgm_inst, model, 1);
    S_(gen_spgm_inst, param_inst, 1);
}

DUMP_FN(QUALIFIED)
{
    header(n, L, false);
    S_(qualified, type, 0);
    S_(qualified, expression, 0);
}

DUMP_FN(ALLOC)
{
    header(n, L, false);
    S_(alloc, type, 0);
    S_(alloc, expression, 0);
}

DUMP_FN(UNRESOLVED_CALL)
{
    header(n, L, true);
    D_(unresolved_call, token);
    B_(unresolved_call, resolv_fail);
    S_(unresolved_call, suite, 1);
}

DUMP_FN(PRAGMA)
{
    header(n, L, true);
    S_(pragma, args, 1);
}

DUMP_FN(CST_ENUM)
{
    header(n, L, true);
    S_(cst_enum, type_return, 1);
    H_(cst_enum, signature);
    D_(cst_enum, pos);
    D_(cst_enum, internal_value);
}

// Lists the candidate solutions, numbered from 1. Each is dumped with its subtree, so a node with
// several solutions can produce a long output.
DUMP_FN(MULTI_SOL)
{
    header(n, L, true);
    int number = 0;
    LSTNODE* slow = nullptr;
    for (LSTNODE* c = n->V.v_multi_sol.list; c != nullptr; c = c->next) {
        ++number;
        // L - 1 makes up for the level that line_d adds, so the number stands at the node's own
        // level and the solution one level below it.
        line_d(L - 1, "==> solution ", number);
        // sub hands nodes down to at most DUMP_MAX_LEVEL + 2. This direct call keeps to the same
        // ceiling, and a solution beyond it is shown as a link.
        if (L + 1 > DUMP_MAX_LEVEL + 2)
            link_h(L, "", c->node);
        else
            dump_node(c->node, L + 1, 1);
        // Same loop detection as for class_list in type_part, with `number` as the counter. It
        // ends the listing when the list comes back on itself.
        if ((number & (number - 1)) == 0)
            slow = c;
        else if (c->next == slow)
            break;
    }
}

DUMP_FN(INST_TYPE)
{
    header(n, L, true);
    H_(inst_type, model);
    int depth = 0;
    LSTNODE* slow = nullptr;
    for (LSTNODE* c = n->V.v_inst_type.instances; c != nullptr; c = c->next) {
        // The indentation grows with depth: the first instance is shown from level L, the second
        // from L + 1, the third from L + 2. They are links, so no instance is unfolded here.
        link_h(L + depth, "de:", c->node);
        ++depth;
        if ((depth & (depth - 1)) == 0)
            slow = c;
        else if (c->next == slow)
            break;
    }
}

DUMP_FN(RANGE)
{
    header(n, L, false);
    S_(range, subtype, m);
    S_(range, first, m);
    S_(range, last, m);
}

DUMP_FN(CONSTR)
{
    header(n, L, true);
    S_(constr, expr, m);
    S_(constr, range, m);
}

DUMP_FN(REP_CLAUSE)
{
    header(n, L, true);
    S_(rep_clause, object, m);
    S_(rep_clause, description, m);
}

DUMP_FN(PARENT)
{
    header(n, L, true);
    S_(parent, expr, m);
}

DUMP_FN(SEPARATE_STUB)
{
    header(n, L, true);
    full_name(L, n);
    U_(separate_stub);
    H_(separate_stub, spec);
}

// The descriptor and value fields take over the mode of the caller, so a dump begun in mode 0 or 2
// keeps it through them. init_id and ev_id each have an image table of their own, which must be
// kept in step with its enumeration.
DUMP_FN(VELKA_VAR_NODE)
{
    header(n, L, true);
    D_(velka_var_node, idx_loop);
    D_(velka_var_node, init_variant);
    D_(velka_var_node, ev_variant);
    S_(velka_var_node, var_descriptor, m);
    S_(velka_var_node, type_descriptor, m);
    S_(velka_var_node, native_type_descriptor, m);
    S_(velka_var_node, basis, m);
    E_(velka_var_node, init_id, image_velka_var_init_id, NB_VELKA_VAR_INIT_ID);
    S_(velka_var_node, velka_var_node_field_1, m);
    S_(velka_var_node, velka_var_node_field_2, m);
    S_(velka_var_node, velka_var_node_field_3, m);
    E_(velka_var_node, ev_id, image_velka_var_ev_id, NB_VELKA_VAR_EV_ID);
    S_(velka_var_node, ev_value, m);
    S_(velka_var_node, ev_expression, m);
    B_(velka_var_node, ev_delta_pourcent);
    S_(velka_var_node, ev_delta, m);
}

DUMP_FN(STUB)
{
    header(n, L, true);
    D_(stub, size);
    H_(stub, spec);
    D_(stub, numstub);
    B_(stub, stub_spgm);
    // Mode 2 ends the walk of the declarations at the first type node found in the chain, after
    // printing it.
    S_(stub, decl_part, 2);
}

DUMP_FN(STUB_SPGM)
{
    header(n, L, true);
    D_(stub_spgm, cpt_max);
    D_(stub_spgm, cpt_cur);
    D_(stub_spgm, noreturn);
    E_(stub_spgm, mode, image_mode_stub, NB_MODE_STUB);
    H_(stub_spgm, alias);
    S_(stub_spgm, parameters, m);
    S_(stub_spgm, global_variable, m);
    S_(stub_spgm, type_return, m);
    S_(stub_spgm, declaration, 2);
    S_(stub_spgm, body, 2);
    S_(stub_spgm, exception, 2);
    out(ind(L + 1) + "->V.v_stub_spgm.lstexception : \n");
    int count = 0;
    LSTNODE* slow = nullptr;
    // The counter serves just to stop on a looping list, as in type_part; it is not printed.
    for (LSTNODE* c = n->V.v_stub_spgm.lstexception; c != nullptr; c = c->next) {
        link_h(L + 1, "Excep :", c->node);
        ++count;
        if ((count & (count - 1)) == 0)
            slow = c;
        else if (c->next == slow)
            break;
    }
}

DUMP_FN(CALL_STUB)
{
    header(n, L, true);
    D_(call_stub, range_min);
    D_(call_stub, range_max);
    // Mode 55 prints the definition alone, without the nodes linked after it. dump_kind then turns
    // the mode into 1, so the definition's own fields are still dumped normally.
    S_(call_stub, define, 55);
    S_(call_stub, parameters, m);
    S_(call_stub, global_variable, m);
    S_(call_stub, return_value, m);
    S_(call_stub, exception, 2);
}

DUMP_FN(PARAMETER_STUB)
{
    header(n, L, true);
    E_(parameter_stub, mode, image_pmode, NB_PMODE);
    B_(parameter_stub, disable_in);
    B_(parameter_stub, disable_out);
    // Mode 55 again: the one formal parameter that corresponds, not the rest of the parameter
    // chain it belongs to.
    S_(parameter_stub, formal_parameter, 55);
    S_(parameter_stub, value_in_min, m);
    S_(parameter_stub, value_in_max, m);
    S_(parameter_stub, value_out, m);
    S_(parameter_stub, type, m);
    S_(parameter_stub, undetermined, m);
}

DUMP_FN(TSC_MAIN)
{
    header(n, L, true);
    B_(tsc_main, mode_separate);
    B_(tsc_main, mode_generic);
    B_(tsc_main, generate_call);
    // Tested here instead of going through line_n, which would print the placeholder of nm for a
    // missing name; this line shows "null".
    IDENT* w = n->V.v_tsc_main.withunit;
    if (w != nullptr)
        out(ind(L + 1) + "->V.v_tsc_main.withunit : " + name(w) + "\n");
    else
        out(ind(L + 1) + "->V.v_tsc_main.withunit : null\n");
    S_(tsc_main, generic_package, m);
    S_(tsc_main, instance_package, m);
    S_(tsc_main, velka_proc, m);
    S_(tsc_main, contexte, m);
    S_(tsc_main, body, m);
}

// ---------------------------------------------------------------- dispatch

static void dump_kind(NODE* n, int L, int mode)
{
    // Mode 55 limits the `next` chain in dump_node and has no meaning below that, so the printers
    // receive 1. The other modes pass through unchanged: 0 shows types in short form, 1 in full, 2
    // stops chains after a type.
    int m = mode == 55 ? 1 : mode;
    // Must come before the switch: a value outside the enumeration would match no case and the
    // node would vanish from the dump. Here its raw number is printed, and its other fields are
    // left unread.
    if (kind_of(n) >= (unsigned)NB_NATURE) {
        out(ind(L) + fmt("node : 0x%08X  nature : %u ???\n", addr(n), kind_of(n)));
        return;
    }
    // Each kind's printer is its `dump` column in nodekinds.def.
    switch (n->nature) {
// The macro expands to one case per entry of nodekinds.def and ignores the record and mark
// columns. There is no default label, so a kind missing from the table is reported by -Wswitch,
// which is made an error at the top.
#define NODE_KIND(kind, record, dump, mark) \
    case kind: dump_##dump(n, L, m); break;
#include "nodekinds.def"
    // Cannot be reached after the range test above; it is there because -Wswitch asks for a case
    // for this enumerator too.
    case NB_NATURE:
        break;
    }
}

// Nodes whose dump is in progress: a node met again below itself is shown
// as a header, so that a faulty or cyclic tree ends without blowing up.
static std::vector<NODE*> dump_path;

// A linear search is enough, as the path holds just the nodes between the root and the current
// one, and the level limit keeps it short.
static bool on_path(const NODE* n)
{
    for (const NODE* p : dump_path)
        if (p == n)
            return true;
    return false;
}

// Dumps a node and those linked after it by `next`, each through dump_kind, whose printers come
// back here through sub. Three things end a walk on a faulty tree: the path test for a node nested
// in itself, the `slow` pointer for a looping chain, and the level limit in sub. A null node is
// printed as such.
void dump_node(NODE* node, int level, int mode)
{
    if (node == nullptr) {
        out(ind(level) + "(NULLNODE)\n");
        return;
    }
    size_t depth_at_entry = dump_path.size();
    // A `next` chain that comes back on itself is shown once (the slow
    // pointer jumps to the current node at every power of two).
    NODE* slow = nullptr;
    long count = 0;
    for (NODE* n = node; n != nullptr; n = n->next) {
        // Must be tested before the node is pushed, or it would find itself. The node's printing
        // is still under way further up, so a link is shown and this chain is left.
        if (on_path(n)) {
            link_h(level - 1, "(en cours)", n);
            break;
        }
        // Reports nodes whose mark is clear at the time of the dump; the dump reads the mark and
        // does not change it.
        if (!n->mark)
            out(ind(level) + "noeud non marque\n");
        // The node is on the path just while its own fields are printed. It is taken off before
        // its successor is handled, so a sibling that refers to it may show it again.
        dump_path.push_back(n);
        dump_kind(n, level, mode);
        dump_path.pop_back();
        if (mode == 55)
            break;
        unsigned k = kind_of(n);
        // Tested after the type has been printed: the type itself appears, its successors do not.
        if (mode == 2 && (k == N_TYPE || k == N_TYPEINC))
            break;
        // For these two kinds the `next` link is not followed, whatever the mode.
        if (k == N_INST_TYPE || k == N_INSTANCE_OF)
            break;
        ++count;
        // With a chain a, b, c where c leads back to b, `slow` is a at count 1 and b at count 2;
        // at count 3 the next node is b, so the loop is reported and the walk ends.
        if ((count & (count - 1)) == 0)
            slow = n;
        else if (n->next == slow) {
            out(ind(level - 1) + "->next (en boucle)\n");
            break;
        }
        if (n->next != nullptr)
            out(ind(level - 1) + "->next\n");
    }
    dump_path.resize(depth_at_entry);
}

// ---------------------------------------------------------------- entries

void FE_dump_1node(NODE* node)
{
    // Sets the sink explicitly, because a caller may have left another one installed, and the
    // flush below concerns stdout.
    dumptxt = def_dumptxt;
    dump_node(node, 0, 55);
    fflush(stdout);
}

// Like FE_dump_1node, but in mode 1, so the nodes linked after the given one are dumped as well.
void FE_dump_node(NODE* node)
{
    dumptxt = def_dumptxt;
    dump_node(node, 0, 1);
    fflush(stdout);
}

// Writes the dump to dump_fe.dmp in the current directory, replacing an earlier one. If the file
// cannot be opened, the error is reported and the sink stays as it was.
void FE_fic_dump_node(NODE* node)
{
    dump_fic = fopen("dump_fe.dmp", "w");
    if (dump_fic == nullptr) {
        FE_erreur(FE_Erreur, ERROPNFIL, nullptr, 0, 0, "dump", "dump_fe.dmp", (char*)nullptr);
        return;
    }
    dumptxt = fic_dumptxt;
    dump_node(node, 0, 1);
    // The sink is restored before the file is closed, so that no later text is sent to a closed
    // stream.
    dumptxt = def_dumptxt;
    fclose(dump_fic);
    dump_fic = nullptr;
}

// Writes the name of a reference into `text`, following the `champ` links, and returns `text`. The
// result is terminated and cut to fit: with size 4, the parts A and BC give "A.B". A null or
// non-reference `ref` gives an empty string; a null buffer or a size below 1 leaves everything
// untouched.
char* image_reference(NODE* ref, char* text, int size)
{
    if (text == nullptr || size <= 0)
        return text;
    text[0] = '\0';
    // One byte is kept back for the terminator, so `cap` is the greatest number of characters; the
    // size test above keeps this subtraction from going below zero.
    size_t len = 0, cap = (size_t)size - 1;
    NODE* slow = nullptr;
    long count = 0;
    for (NODE* r = ref; r != nullptr && r->nature == N_REFERENCE; r = r->V.v_spgm_call.champ) {
        std::string piece;
        // The separator depends on the part that follows: an attribute gets an apostrophe, as in
        // A'B, anything else a dot. It is tied to text already written, so a nameless first part
        // does not leave a leading separator.
        if (len > 0) {
            NODE* o = r->V.v_spgm_call.object;
            piece = (o != nullptr && o->nature == N_ATTRIBUTE) ? "'" : ".";
        }
        if (r->name != nullptr)
            piece += name(r->name);
        size_t k = piece.size() < cap - len ? piece.size() : cap - len;
        memcpy(text + len, piece.data(), k);
        len += k;
        text[len] = '\0';
        if (len >= cap)
            break;
        // Stops on a `champ` chain that loops, by the method used in dump_node. Parts without a
        // name need this: a nameless attribute or component adds one character at most, and a loop
        // of nameless parts at the start adds nothing, so the buffer might not fill.
        ++count;
        if ((count & (count - 1)) == 0)
            slow = r;
        else if (r->V.v_spgm_call.champ == slow)
            break;
    }
    return text;
}
