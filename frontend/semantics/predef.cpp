// The predefined environment: internal types, universal and "any" types,
// cached predefined types and the predefined operators of each class of
// type.
#include "predef.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "derive.h"
#include "tokens.h"
#include "lookup.h"
#include "noeud_sem.h"
#include "scope.h"
#include "systm.h"
#include "tbsymb.h"
#include "typeq.h"

namespace {

// Each node pointer here is NULL until its type is first asked for and then keeps one node, so the
// rest of the code can recognise these types by comparing pointers.
NODE* internal_boolean = nullptr;
NODE* internal_character7 = nullptr;
NODE* internal_character8 = nullptr;
NODE* internal_wide_character = nullptr;
NODE* internal_wide_wide_character = nullptr;
NODE* internal_integer = nullptr;
NODE* internal_float = nullptr;
// Whether the operators mixing internal_float with universal integer were added; the float type
// itself may have been built earlier without them.
bool internal_float83 = false;
NODE* any_fixed_type = nullptr;
NODE* internal_universal_integer = nullptr;
NODE* internal_universal_float = nullptr;
NODE* internal_universal_null_access = nullptr;
NODE* univ_array_of_char_type = nullptr;
NODE* any_integer = nullptr;
NODE* any_float = nullptr;
NODE* any_scalar_type = nullptr;
NODE* any_discrete = nullptr;
NODE* any_boolean = nullptr;
NODE* any_type = nullptr;
// Filled by load_integer_type alone; its getter does no lookup.
NODE* type_integer = nullptr;

// Types found by name in the analysed library units. They sit in one structure so that a reset can
// replace them all by assigning a fresh value; a slot added here needs no reset line of its own.
struct Cached {
    NODE* standard_integer = nullptr;
    NODE* standard_float = nullptr;
    NODE* standard_duration = nullptr;
    NODE* internal_string = nullptr;
    NODE* internal_Wstring = nullptr;
    NODE* internal_address = nullptr;
    NODE* internal_input_operand_list = nullptr;
    NODE* internal_output_operand_list = nullptr;
    NODE* ada_tags_tag = nullptr;
    NODE* system_storage_pools_root_storage_pool = nullptr;
    NODE* exception_occurrence = nullptr;
    NODE* internal_exception_id = nullptr;
    NODE* internal_task_id = nullptr;
    NODE* ada_calendar_time = nullptr;
} cache;

// Internal types whose operators were declared once already.
std::vector<NODE*> internal_with_operators;

NODE* new_type(IDENT* nm, t_nature kind, int nature, int origin)
{
    NODE* t = alloc_node(nm, 0, nullptr, 0, 0, 0, 0);
    t->nature = kind;
    // The variant is cleared after the nature is set and before any field is written, so the
    // fields not given here start from a known state.
    clear_variant(t);
    if (kind == N_TYPE || kind == N_TYPEINC) {
        t->V.v_type.type_nature = (unsigned)nature;
        t->V.v_type.type_origin = (unsigned)origin;
    }
    return t;
}

// The position serves as the internal value too, and the literal has the type both as its node
// type and as its parent.
NODE* new_literal(const char* text, int token, NODE* type, int pos, int is_char)
{
    NODE* l = alloc_node(symbol(text), token, nullptr, 0, 0, 0, 0);
    l->nature = N_CST_ENUM;
    clear_variant(l);
    l->V.v_cst_enum.type_return = type;
    l->V.v_cst_enum.pos = pos;
    l->V.v_cst_enum.internal_value = pos;
    l->V.v_cst_enum.is_char_literal = is_char;
    l->node_type = type;
    l->parent = type;
    return l;
}

// Literals of an internal enumeration-like type: the position-0 literal
// (named pos0, when given), then one per position from 32 to `last_lit`,
// or the given identifier literals.
void internal_literals(NODE* t, const char* pos0, int last_lit, const char* const* idents,
                       int nidents)
{
    NODE* head = nullptr;
    NODE* tail = nullptr;
    // Appends at the tail, so the list stays in order of position.
    auto chain = [&](NODE* l) {
        if (head == nullptr)
            head = l;
        else
            tail->next = l;
        tail = l;
    };
    // With idents given, pos0 and last_lit are not used; BOOLEAN takes this way, with FALSE at 0
    // and TRUE at 1.
    if (idents != nullptr) {
        for (int i = 0; i < nidents; i++) {
            NODE* l = new_literal(idents[i], TK_IDENTIFIER, t, i, 0);
            chain(l);
            add_in_up_scope(l, INSERT_OVERLOAD);
            add_primitive_type(t, l);
        }
    } else {
        // Position 0 is entered under its attribute-like name as an identifier. Unlike the
        // literals that follow, it goes neither on the primitive list nor in the character scope.
        NODE* l0 = new_literal(pos0, TK_IDENTIFIER, t, 0, 1);
        chain(l0);
        add_in_up_scope(l0, INSERT_OVERLOAD);
        // Positions 1 to 31 get no literal. For a last position of 127 this gives 1 + 96 = 97
        // literals, and for 255 it gives 1 + 224 = 225.
        for (int p = 32; p <= last_lit; p++) {
            // The character is written between quotes, so position 65 gives the text 'A'; the
            // final zero closes the four-byte array.
            char text[4] = {'\'', (char)(unsigned char)p, '\'', 0};
            NODE* l = new_literal(text, TK_CHAR_LITERAL, t, p, 1);
            chain(l);
            add_in_up_scope(l, INSERT_OVERLOAD);
            add_primitive_type(t, l);
            add_in_enum_char_scope(l);
        }
        t->V.v_type.V.v_type_enum.has_character = 1;
    }
    t->V.v_type.V.v_type_enum.liste_v = head;
    t->V.v_type.V.v_type_enum.restr_nopos = 0;
}

NODE* make_character_type(int nature, const char* pos0, int last_pos)
{
    NODE* t = new_type(nullptr, N_TYPE, nature, 1);
    t->V.v_type.V.v_type_enum.first_pos = 0;
    t->V.v_type.V.v_type_enum.last_pos = last_pos;
    // The type keeps last_pos as given, but literals stop at 255: 65535 and -1 both give 255,
    // while 127 stays 127.
    internal_literals(t, pos0, 255 < last_pos || last_pos < 0 ? 255 : last_pos, nullptr, 0);
    return t;
}

// Builds the type on first use and returns the same node afterwards. Its origin is 2, where the
// internal types built by mk_internal have 1.
NODE* universal(NODE** slot, const char* text, t_nature kind, int nature)
{
    if (*slot == nullptr)
        *slot = new_type(symbol(text), kind, nature, 2);
    return *slot;
}

// Releases the temporary nodes of a dotted-name lookup.
void release_temporaries(NODE* tokens, NODE* result)
{
    std::vector<NODE*> seen;
    // The token chain and the reference chain can share nodes; keeping each node once prevents a
    // double free.
    auto keep = [&](NODE* n) {
        for (NODE* s : seen)
            if (s == n)
                return;
        seen.push_back(n);
    };
    // All nodes are gathered before the first one is freed, because the links followed here lie in
    // the nodes themselves.
    for (NODE* n = tokens; n != nullptr && seen.size() < 64; n = n->next)
        keep(n);
    if (result != nullptr && result->nature == N_REFERENCE) {
        int hops = 0;
        for (NODE* n = result; n != nullptr && n->nature == N_REFERENCE && hops < 64;
             n = n->V.v_spgm_call.champ, hops++)
            keep(n);
    }
    for (NODE* n : seen) {
        // The chains may also reach nodes that are not temporary: other natures, and anything
        // entered in a scope, must outlive the lookup.
        if (n->nature != N_LEXICAL && n->nature != N_REFERENCE)
            continue;
        if (n->in_scope & IN_SCOPE_ENTERED)
            continue;
        NODE* p = n;
        Xfree_node(&p);
    }
}

// Resolves a dotted name as a type mark; with `unresolved` set, tells
// whether the lookup gave the name back unresolved.
NODE* lookup_dotted(const char* dotted, int report, bool* unresolved = nullptr)
{
    NODE* head = nullptr;
    NODE* tail = nullptr;
    char part[256];
    const char* s = dotted;
    while (*s != 0) {
        size_t n = std::strcspn(s, ".");
        // A component over 255 characters is cut to fit, but s below still advances over its whole
        // length, so the next component starts at the right place.
        if (n >= sizeof part)
            n = sizeof part - 1;
        std::memcpy(part, s, n);
        part[n] = 0;
        NODE* tok = alloc_node(symbol(part), TK_IDENTIFIER, nullptr, 0, 0, 0, (int)n);
        // STANDARD.INTEGER becomes two tokens, STANDARD then INTEGER, linked in the order written.
        if (head == nullptr)
            head = tok;
        else
            tail->next = tok;
        tail = tok;
        s += std::strcspn(s, ".");
        if (*s == '.')
            s++;
    }
    if (standard_scope == nullptr && top_scope == nullptr) {
        // Nothing analysed yet: no answer, and nothing remembered.
        if (unresolved != nullptr)
            *unresolved = false;
        release_temporaries(head, nullptr);
        return nullptr;
    }
    NODE* r = search_yytype(head, report);
    // No result, the same token handed back, or a node still lexical all count as unresolved.
    if (unresolved != nullptr)
        *unresolved = (r == nullptr || r == head || r->nature == N_LEXICAL);
    // The type is taken before the temporaries are released, since r may be one of them. Several
    // solutions give no type.
    NODE* t = (r != nullptr && r != head && r->nature != N_MULTI_SOL) ? get_type(r, 0) : nullptr;
    release_temporaries(head, r == head ? nullptr : r);
    return t;
}

// Only a success is remembered: a NULL answer leaves the slot empty, and the next call searches
// again. The report argument therefore matters only for a call that really does the lookup.
NODE* cached(NODE** slot, const char* dotted, int report)
{
    if (*slot == nullptr)
        *slot = lookup_dotted(dotted, report);
    return *slot;
}

bool operators_taken(NODE* t)
{
    for (NODE* n : internal_with_operators)
        if (n == t)
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- internal types

void build_internal_fixed()
{
    // Makes repeated calls harmless, which mk_internal and get_any_fixed_type rely on; a second
    // run would declare the operators twice.
    if (any_fixed_type != nullptr)
        return;
    any_fixed_type = new_type(symbol("_ANY_FIXED"), N_TYPE, any_fixed, 2);
    any_fixed_type->V.v_type.is_boolean = 1;
    NODE* f = any_fixed_type;
    NODE* ui = get_universal_integer();
    // Besides fixed by fixed, the declared forms are integer times fixed, fixed times integer and
    // fixed divided by integer; integer divided by fixed is not among them.
    add_op_3(f, "\"*\"", f, f, f, nullptr, 1);
    add_op_3(f, "\"/\"", f, f, f, nullptr, 1);
    add_op_3(f, "\"*\"", ui, f, f, nullptr, 1);
    add_op_3(f, "\"*\"", f, ui, f, nullptr, 1);
    add_op_3(f, "\"/\"", f, ui, f, nullptr, 1);
}

// Gives the internal type bearing this exact name, building it on the first request. An unknown
// name prints a message and gives NULL. The literals are entered through add_in_up_scope, so the
// scope in force at the first request decides where they go.
NODE* mk_internal(IDENT* nm)
{
    build_internal_fixed();
    const char* text = name(nm);
    if (std::strcmp(text, "BOOLEAN") == 0) {
        if (internal_boolean == nullptr) {
            NODE* t = new_type(nullptr, N_TYPE, boolean_type, 1);
            // Comparison operators take their result type from this pointer through
            // get_boolean_type, so BOOLEAN must be built before any comparison is declared.
            internal_boolean = t;
            t->V.v_type.is_boolean = 1;
            t->V.v_type.V.v_type_enum.first_pos = 0;
            t->V.v_type.V.v_type_enum.last_pos = 1;
            static const char* const lits[] = {"FALSE", "TRUE"};
            internal_literals(t, nullptr, 0, lits, 2);
            t->V.v_type.V.v_type_enum.has_character = 0;
        }
        return internal_boolean;
    }
    if (std::strcmp(text, "CHARACTER_7") == 0) {
        // The 7-bit and 8-bit types share one nature and one name for position 0, but are separate
        // nodes with last positions 127 and 255.
        if (internal_character7 == nullptr)
            internal_character7 = make_character_type(::character_type, "CHARACTER'POS(0)", 127);
        return internal_character7;
    }
    if (std::strcmp(text, "CHARACTER_8") == 0) {
        if (internal_character8 == nullptr)
            internal_character8 = make_character_type(::character_type, "CHARACTER'POS(0)", 255);
        return internal_character8;
    }
    if (std::strcmp(text, "WIDE_CHARACTER") == 0) {
        if (internal_wide_character == nullptr) {
            internal_wide_character =
                make_character_type(wide_character_type, "WIDE_CHARACTER'POS(0)", 65535);
        }
        return internal_wide_character;
    }
    if (std::strcmp(text, "WIDE_WIDE_CHARACTER") == 0) {
        if (internal_wide_wide_character == nullptr)
            internal_wide_wide_character =
                make_character_type(wide_wide_character_type, "WIDE_WIDE_CHARACTER'POS(0)", -1);
        // The last position is passed as -1, which make_character_type stores unchanged while
        // still giving literals up to 255.
        return internal_wide_wide_character;
    }
    if (std::strcmp(text, "INTERNAL_INTEGER") == 0) {
        if (internal_integer == nullptr)
            internal_integer = new_type(nullptr, N_TYPE, integer, 1);
        return internal_integer;
    }
    bool f83 = std::strcmp(text, "INTERNAL_FLOAT83") == 0;
    // Both names give the same node. Asking for INTERNAL_FLOAT83 adds the operators mixed with
    // universal integer, even when the node was built earlier under the other name.
    if (f83 || std::strcmp(text, "INTERNAL_FLOAT") == 0) {
        if (internal_float == nullptr)
            internal_float = new_type(nullptr, N_TYPE, float_type, 1);
        // The flag is separate from the pointer because the type can exist without these
        // operators; it keeps them from being added twice.
        if (f83 && !internal_float83) {
            internal_float83 = true;
            NODE* f = internal_float;
            NODE* ui = get_universal_integer();
            add_op_3(f, "\"*\"", ui, f, f, nullptr, 1);
            add_op_3(f, "\"*\"", f, ui, f, nullptr, 1);
            add_op_3(f, "\"/\"", f, ui, f, nullptr, 1);
        }
        return internal_float;
    }
    std::printf("internal type %s is unknow\n", text);
    std::fflush(stdout);
    return nullptr;
}

// Returns 1 on the first call for a type and 0 afterwards or for NULL. Asking also records the
// type, so a caller that gets 1 must go on to declare the operators.
int take_internal_operators(NODE* type)
{
    if (type == nullptr || operators_taken(type))
        return 0;
    internal_with_operators.push_back(type);
    return 1;
}

// Covers just the types mk_internal builds; the universal and any types are not counted.
int is_internal_type(NODE* t)
{
    return t != nullptr &&
           (t == internal_boolean || t == internal_character7 || t == internal_character8 ||
            t == internal_wide_character || t == internal_wide_wide_character ||
            t == internal_integer || t == internal_float);
}

// These four getters never build anything: they give NULL until mk_internal has been called with
// the matching name.
NODE* get_boolean_type() { return internal_boolean; }
NODE* get_internal_integer() { return internal_integer; }
NODE* get_internal_float() { return internal_float; }
NODE* get_internal_character8() { return internal_character8; }

// ---------------------------------------------------------------- universal types

NODE* get_universal_integer()
{
    return universal(&internal_universal_integer, "_UNIVERSAL_INTEGER", N_TYPE, integer);
}

NODE* get_universal_float()
{
    return universal(&internal_universal_float, "_UNIVERSAL_FLOAT", N_TYPE, float_type);
}

NODE* get_universal_null_access()
{
    return universal(&internal_universal_null_access, "_UNIVERSAL_ACCESS", N_TYPE, access_type);
}

NODE* get_univ_array_of_char_type()
{
    // The only universal type made as an incomplete type node rather than a plain type.
    return universal(&univ_array_of_char_type, "_UNIVERSAL_STRING", N_TYPEINC, incomplet);
}

NODE* get_any_integer_type()
{
    // This is the universal integer node itself, not a separate type, so comparing a type with
    // either pointer gives the same answer once both are set.
    if (any_integer == nullptr)
        any_integer = get_universal_integer();
    return any_integer;
}

NODE* get_any_float_type()
{
    if (any_float == nullptr)
        any_float = get_universal_float();
    return any_float;
}

NODE* get_any_scalar_type()
{
    if (any_scalar_type == nullptr) {
        // The slot is filled by the call, so the flag on the next line is set once, on the new
        // node; the two getters below work alike.
        universal(&any_scalar_type, "_ANY_SCALAR", N_TYPE, any_scalar);
        any_scalar_type->V.v_type.is_boolean = 1;
    }
    return any_scalar_type;
}

NODE* get_any_discrete_type()
{
    if (any_discrete == nullptr) {
        universal(&any_discrete, "_ANY_DISCRETE", N_TYPE, G_discrete);
        any_discrete->V.v_type.is_boolean = 1;
    }
    return any_discrete;
}

NODE* get_any_boolean()
{
    if (any_boolean == nullptr) {
        universal(&any_boolean, "_ANY_BOOLEAN", N_TYPE, boolean_type);
        any_boolean->V.v_type.is_boolean = 1;
        any_boolean->V.v_type.V.v_type_enum.first_pos = 0;
        any_boolean->V.v_type.V.v_type_enum.last_pos = 1;
    }
    return any_boolean;
}

NODE* get_any_type()
{
    // Unlike its neighbours this is a bare node: no type nature is set, so its type fields must
    // not be relied on.
    if (any_type == nullptr)
        any_type = alloc_node(symbol("_ANY_TYPE"), 0, nullptr, 0, 0, 0, 0);
    return any_type;
}

NODE* get_any_fixed_type()
{
    build_internal_fixed();
    return any_fixed_type;
}

// ---------------------------------------------------------------- named types

NODE* get_standard_integer() { return cached(&cache.standard_integer, "STANDARD.INTEGER", 0); }
NODE* get_standard_float() { return cached(&cache.standard_float, "STANDARD.FLOAT", 0); }
NODE* get_standard_duration() { return cached(&cache.standard_duration, "STANDARD.DURATION", 1); }
NODE* get_internal_string() { return cached(&cache.internal_string, "STANDARD.STRING", 1); }

NODE* get_internal_Wstring()
{
    // There are three outcomes. A type found is kept; an unresolved name stores the NO_WIDE_STRING
    // marker, so the search is not repeated; any other failure, such as no scope yet, stores
    // nothing and is tried again. Callers must expect the marker as well as NULL.
    if (cache.internal_Wstring == nullptr) {
        bool unresolved = false;
        NODE* t = lookup_dotted("STANDARD.WIDE_STRING", 0, &unresolved);
        if (t != nullptr)
            cache.internal_Wstring = t;
        else if (unresolved)
            cache.internal_Wstring = NO_WIDE_STRING;
    }
    return cache.internal_Wstring;
}

// Shares its slot with get_internal_address. The two differ only in the report argument, so
// whichever succeeds first settles the answer for both.
NODE* get_internal_address_type()
{
    return cached(&cache.internal_address, "STANDARD.SYSTEM.ADDRESS", 0);
}
NODE* get_internal_address()
{
    return cached(&cache.internal_address, "STANDARD.SYSTEM.ADDRESS", 1);
}
NODE* get_Input_Operand_List()
{
    return cached(&cache.internal_input_operand_list,
                  "STANDARD.SYSTEM.MACHINE_CODE.ASM_INPUT_OPERAND_LIST", 1);
}
NODE* get_Output_Operand_List()
{
    return cached(&cache.internal_output_operand_list,
                  "STANDARD.SYSTEM.MACHINE_CODE.ASM_OUTPUT_OPERAND_LIST", 1);
}
NODE* get_tags_tag() { return cached(&cache.ada_tags_tag, "ADA.TAGS.TAG", 1); }
NODE* get_root_storage_pool()
{
    return cached(&cache.system_storage_pools_root_storage_pool,
                  "SYSTEM.STORAGE_POOLS.ROOT_STORAGE_POOL", 1);
}
NODE* get_exception_occurrence()
{
    return cached(&cache.exception_occurrence, "ADA.EXCEPTIONS.EXCEPTION_OCCURRENCE", 1);
}
NODE* get_exception_id()
{
    return cached(&cache.internal_exception_id, "ADA.EXCEPTIONS.EXCEPTION_ID", 1);
}
NODE* get_task_id() { return cached(&cache.internal_task_id, "ADA.TASK_IDENTIFICATION.TASK_ID", 1); }
NODE* get_calendar_time() { return cached(&cache.ada_calendar_time, "ADA.CALENDAR.TIME", 0); }

// Finds INTEGER by its simple name from the current point, where get_standard_integer asks for
// STANDARD.INTEGER. It does nothing once a type is held or while no scope exists, and a failed
// search is tried again on the next call.
void load_integer_type()
{
    if (type_integer != nullptr || (top_scope == nullptr && standard_scope == nullptr))
        return;
    NODE* tok = alloc_node(symbol("INTEGER"), TK_IDENTIFIER, nullptr, 0, 0, 0, 7);
    NODE* r = search_yytype(tok, 0);
    // The declaration is read from the reference before the release below, which may free that
    // reference.
    if (r != nullptr && r != tok && r->nature == N_REFERENCE)
        type_integer = get_object(r);
    release_temporaries(tok, r == tok ? nullptr : r);
}

NODE* get_type_integer() { return type_integer; }

// Turns the analyser's own types into those a program can name. For example, universal integer and
// the internal integer both become STANDARD.INTEGER. Other types come back unchanged, and the
// result is NULL when the replacement type has not been built or found.
NODE* filtre_internal_type(NODE* type)
{
    if (type == nullptr)
        return nullptr;
    if (type == any_boolean)
        return internal_boolean;
    if (type == internal_universal_integer || type == any_integer ||
        (type == internal_integer && internal_integer != nullptr))
        return get_standard_integer();
    if ((type == internal_float && internal_float != nullptr) ||
        type == internal_universal_float || type == any_float)
        return get_standard_float();
    return type;
}

// Forgets the types all together, because they refer to one another: a kept operator type would
// still point at the old universal integer. op_names stays, as it holds identifiers and not nodes.
void predef_reset_for_tests()
{
    internal_boolean = internal_character7 = internal_character8 = nullptr;
    internal_wide_character = internal_wide_wide_character = nullptr;
    internal_integer = internal_float = nullptr;
    internal_float83 = false;
    any_fixed_type = nullptr;
    internal_universal_integer = internal_universal_float = nullptr;
    internal_universal_null_access = univ_array_of_char_type = nullptr;
    any_integer = any_float = any_scalar_type = any_discrete = any_boolean = any_type = nullptr;
    type_integer = nullptr;
    cache = Cached();
    internal_with_operators.clear();
}

// ---------------------------------------------------------------- operators

namespace {

// The designators and formal names of the implicit operators, by the text
// pointer passed (a literal): each type's operators would intern them
// again. An identifier lives for the whole run; a slot is checked against
// its text, so a reused pointer cannot give another name.
struct OpName {
    const char* text;
    IDENT* id;
};
OpName op_names[64];

IDENT* op_symbol(const char* text)
{
    // The slot comes from the text's address: 0x1004 gives 0x401 and so slot 1, and 0x1104 gives
    // 0x441, also slot 1. Such a clash only replaces the entry and costs a new symbol call.
    OpName& slot = op_names[((uintptr_t)text >> 2) & 63];
    // The pointer is compared first, so the identifier of a slot not yet filled is never read.
    if (slot.text == text && strcmp(slot.id->text, text) == 0)
        return slot.id;
    IDENT* id = symbol(text);
    slot = OpName{text, id};
    return id;
}

}  // namespace

static NODE* new_operand(IDENT* nm, NODE* op, NODE* type)
{
    NODE* p = alloc_node(nm, 0, op->fichier, 0, pos_col(op->begin), 0, 0);
    p->nature = N_PARAM_SPEC;
    clear_variant(p);
    p->V.v_param_spec.type = type;
    p->V.v_param_spec.mode = PM_IN;
    p->V.v_param_spec.stub_mode = PM_IN;
    // Each operand is the head of its own group, as if declared separately, even when both have
    // the same type.
    p->V.v_param_spec.group_head = p;
    p->parent = op;
    return p;
}

// The type an operand or result is compared as, against a partial view.
static NODE* as_partial(NODE* t, NODE* type, NODE* partial_view)
{
    // Only the type being declared is replaced; other operand types, such as BOOLEAN or INTEGER,
    // are compared as they are.
    return t == type ? partial_view : t;
}

// Tells whether the partial view already has this operator. For a full type T with view P, an
// equality on T, T giving BOOLEAN is looked for as P, P giving BOOLEAN. Returns 0 when there is no
// view or the view is not a type.
int search_same_op3(NODE* type, IDENT* designator, NODE* left, NODE* right, NODE* result,
                    NODE* partial_view)
{
    if (partial_view == nullptr ||
        (partial_view->nature != N_TYPE && partial_view->nature != N_TYPEINC &&
         partial_view->nature != N_GENERIC_TYPE))
        return 0;
    NODE* want_l = as_partial(left, type, partial_view);
    NODE* want_r = as_partial(right, type, partial_view);
    NODE* want_res = as_partial(result, type, partial_view);
    int hops = 0;
    // The hop limit ends the search even if the primitive list were to loop.
    for (LSTNODE* c = partial_view->V.v_type.primitives; c != nullptr && hops < 1000000;
         c = c->next, hops++) {
        NODE* s = c->node;
        if (s == nullptr || s->name != designator)
            continue;
        if (s->nature != N_SPGM_SPEC && s->nature != N_SPGM_SPEC_RENAMES)
            continue;
        if (get_type(s->V.v_spgm_spec.type_return, 0) != want_res)
            continue;
        NODE* p1 = s->V.v_spgm_spec.formal_parameters;
        if (p1 == nullptr)
            continue;
        NODE* p2 = p1->next;
        // A null left asks for a unary operator: exactly one parameter, compared with the right
        // operand. This keeps unary and binary minus apart, since they share a designator.
        if (left == nullptr) {
            if (p2 == nullptr && get_type(p1, 0) == want_r)
                return 1;
            continue;
        }
        if (p2 == nullptr || p2->next != nullptr)
            continue;
        if (get_type(p1, 0) == want_l && get_type(p2, 0) == want_r)
            return 1;
    }
    return 0;
}

// Declares one implicit operator as a function specification, enters it in a scope and puts it on
// the type's primitive list. A null left makes it unary, with RIGHT as its only parameter. A null
// type is ignored.
void add_op_3(NODE* type, const char* designator, NODE* left, NODE* right, NODE* result,
              NODE* partial_view, int in_up_scope)
{
    if (type == nullptr)
        return;
    IDENT* id = op_symbol(designator);
    // An operator already declared for the partial view is not declared again for the full type,
    // which would make calls ambiguous.
    if (partial_view != nullptr && search_same_op3(type, id, left, right, result, partial_view))
        return;
    NODE* op = alloc_node(id, 0, type->fichier, 0, pos_line(type->begin) & POS_COL_MASK, 0, 0);
    op->nature = N_SPGM_SPEC;
    clear_variant(op);
    NODE* r = new_operand(op_symbol("RIGHT"), op, right);
    if (left != nullptr) {
        // LEFT is allocated after RIGHT but linked in front of it, so the parameters read LEFT,
        // RIGHT.
        NODE* l = new_operand(op_symbol("LEFT"), op, left);
        l->next = r;
        op->V.v_spgm_spec.formal_parameters = l;
        op->V.v_spgm_spec.min_param = op->V.v_spgm_spec.max_param = 2;
    } else {
        op->V.v_spgm_spec.formal_parameters = r;
        op->V.v_spgm_spec.min_param = op->V.v_spgm_spec.max_param = 1;
    }
    op->V.v_spgm_spec.type_return = result;
    op->node_type = result;
    op->V.v_spgm_spec.function = 1;
    op->V.v_spgm_spec.implicit = 1;
    op->V.v_spgm_spec.return_incomplet_type = get_is_incomplet_type(type) ? 1 : 0;
    // A generic formal type enters its operators in the current scope even when the caller asks
    // for the upper one.
    if (in_up_scope && type->nature != N_GENERIC_TYPE)
        add_in_up_scope(op, INSERT_OVERLOAD);
    else
        add_in_scope(op, INSERT_OVERLOAD);
    add_primitive_type(type, op);
}

void add_comp_op(NODE* type, const char* designator, NODE* partial_view, int in_up_scope)
{
    add_op_3(type, designator, type, type, get_boolean_type(), partial_view, in_up_scope);
}

void add_op_unary(NODE* type, const char* designator, NODE* partial_view, int in_up_scope)
{
    // The null argument stands for the missing left operand, which is how add_op_3 and
    // search_same_op3 recognise a unary operator.
    add_op_3(type, designator, nullptr, type, type, partial_view, in_up_scope);
}

void add_op(NODE* type, const char* designator, NODE* partial_view, int in_up_scope)
{
    add_op_3(type, designator, type, type, type, partial_view, in_up_scope);
}

// Gives the INTEGER operand type, loading it if need be, and falls back on the type itself when
// INTEGER cannot be found. Exponentiation on T then reads T and INTEGER giving T, or T and T
// giving T in the fallback.
static NODE* integer_or(NODE* type)
{
    load_integer_type();
    NODE* i = get_type(type_integer, 0);
    if (i == nullptr)
        i = type_integer;
    return i != nullptr ? i : type;
}

void add_op_left_integer(NODE* type, const char* designator, NODE* partial_view, int in_up_scope)
{
    add_op_3(type, designator, integer_or(type), type, type, partial_view, in_up_scope);
}

void add_op_right_integer(NODE* type, const char* designator, NODE* partial_view,
                          int in_up_scope)
{
    add_op_3(type, designator, type, integer_or(type), type, partial_view, in_up_scope);
}

// Declares the four forms of concatenation, array or element on either side, all giving the array
// type. The caller must pass an array type, because its element field is read without a test.
void add_concat_op(NODE* array_type, NODE* partial_view, int in_up_scope)
{
    NODE* e = get_type(array_type->V.v_type.V.v_type_array.elements, 0);
    NODE* t = array_type;
    add_op_3(t, "\"&\"", t, t, t, partial_view, in_up_scope);
    add_op_3(t, "\"&\"", e, t, t, partial_view, in_up_scope);
    add_op_3(t, "\"&\"", t, e, t, partial_view, in_up_scope);
    add_op_3(t, "\"&\"", e, e, t, partial_view, in_up_scope);
}

static void comparisons(NODE* t, NODE* pv, int up)
{
    static const char* const ops[] = {"\"=\"", "\"/=\"", "\"<\"", "\"<=\"", "\">\"", "\">=\""};
    for (const char* o : ops)
        add_comp_op(t, o, pv, up);
}

static void equality(NODE* t, NODE* pv, int up)
{
    add_comp_op(t, "\"=\"", pv, up);
    add_comp_op(t, "\"/=\"", pv, up);
}

static void array_operators(NODE* t, NODE* pv, int up)
{
    NODE* elements = t->V.v_type.V.v_type_array.elements;
    NODE* inc = get_is_incomplet(elements);
    // The element's class decides which operators exist, so while it is incomplete nothing is
    // declared. The array is queued on the incomplete type for add_primitives_constr to take up.
    if (inc != nullptr) {
        // The new cell goes in front of the queue. It holds the partial view when there is one,
        // because the full type can be reached from an incomplete view but not the other way
        // round.
        LSTNODE* cell = new LSTNODE{inc->V.v_type.V.v_type_inc.deferred_arrays,
                                    pv != nullptr ? pv : t};
        inc->V.v_type.V.v_type_inc.deferred_arrays = cell;
        return;
    }
    equality(t, pv, up);
    NODE* idx = t->V.v_type.V.v_type_array.array_index_definition;
    // Concatenation, logical operators and ordering are for one index only; an array with two or
    // more gets just equality and inequality.
    if (idx != nullptr && idx->next == nullptr) {
        add_concat_op(t, pv, up);
        if (is_boolean(elements)) {
            add_op(t, "\"AND\"", pv, up);
            add_op(t, "\"OR\"", pv, up);
            add_op(t, "\"XOR\"", pv, up);
            add_op_unary(t, "\"NOT\"", pv, up);
        }
        // With elements that are both boolean and discrete, a one-dimensional array gets 2
        // equality, 4 concatenation, 4 logical and 4 ordering operators, 14 in all.
        if (is_discret(elements)) {
            add_comp_op(t, "\"<\"", pv, up);
            add_comp_op(t, "\"<=\"", pv, up);
            add_comp_op(t, "\">\"", pv, up);
            add_comp_op(t, "\">=\"", pv, up);
        }
    }
}

// Declares the predefined operators that the type's nature calls for. pv is the partial view, or
// NULL, and operators it already has are skipped; up asks for the upper scope. Nodes that are not
// types are ignored.
void add_primitives(NODE* t, NODE* pv, int up)
{
    if (t == nullptr || (t->nature != N_TYPE && t->nature != N_TYPEINC && t->nature != N_GENERIC_TYPE))
        return;
    int nat = t->V.v_type.type_nature;
    switch (nat) {
    case boolean_type:
    case enumered:
    case enumered_char:
    case ::character_type:
    case wide_character_type:
    case wide_wide_character_type:
    case G_discrete:
        comparisons(t, pv, up);
        // The logical operators depend on the flag and not on the nature, so a type of another
        // nature in this group gets them too when it is flagged.
        if (t->V.v_type.is_boolean) {
            add_op_unary(t, "\"NOT\"", pv, up);
            add_op(t, "\"AND\"", pv, up);
            add_op(t, "\"XOR\"", pv, up);
            add_op(t, "\"OR\"", pv, up);
        }
        break;
    case integer:
    case G_integer:
        add_op_unary(t, "\"+\"", pv, up);
        add_op_unary(t, "\"-\"", pv, up);
        for (const char* o : {"\"+\"", "\"-\"", "\"*\"", "\"/\"", "\"REM\"", "\"MOD\""})
            add_op(t, o, pv, up);
        add_op_unary(t, "\"ABS\"", pv, up);
        // The right operand is INTEGER, not t. Without a partial view an integer type ends with 2
        // + 6 + 1 + 1 + 6 = 16 operators.
        add_op_right_integer(t, "\"**\"", pv, up);
        comparisons(t, pv, up);
        break;
    case modular:
    case G_modular:
        add_op_unary(t, "\"+\"", pv, up);
        add_op_unary(t, "\"-\"", pv, up);
        add_op_unary(t, "\"NOT\"", pv, up);
        for (const char* o : {"\"+\"", "\"-\"", "\"*\"", "\"/\"", "\"AND\"", "\"XOR\"", "\"OR\"",
                              "\"REM\"", "\"MOD\""})
            add_op(t, o, pv, up);
        add_op_unary(t, "\"ABS\"", pv, up);
        add_op_right_integer(t, "\"**\"", pv, up);
        comparisons(t, pv, up);
        // Shifts and rotations are entered under plain identifiers without quotes, with an INTEGER
        // count on the right, so they are called as functions.
        for (const char* o : {"SHIFT_LEFT", "SHIFT_RIGHT", "SHIFT_RIGHT_ARITHMETIC", "ROTATE_LEFT",
                              "ROTATE_RIGHT"})
            add_op_right_integer(t, o, pv, up);
        break;
    case float_type:
    case G_digits:
        add_op_unary(t, "\"+\"", pv, up);
        add_op_unary(t, "\"-\"", pv, up);
        for (const char* o : {"\"+\"", "\"-\"", "\"*\"", "\"/\""})
            add_op(t, o, pv, up);
        add_op_unary(t, "\"ABS\"", pv, up);
        add_op_right_integer(t, "\"**\"", pv, up);
        comparisons(t, pv, up);
        break;
    case fixed_type:
    case fixed_digit_type:
    case G_delta:
    case G_delta_digits:
        add_op_unary(t, "\"+\"", pv, up);
        add_op_unary(t, "\"-\"", pv, up);
        for (const char* o : {"\"+\"", "\"-\"", "\"*\"", "\"/\""})
            add_op(t, o, pv, up);
        // These three add the forms mixed with INTEGER to the fixed by fixed ones above; INTEGER
        // divided by fixed is not declared.
        add_op_left_integer(t, "\"*\"", pv, up);
        add_op_right_integer(t, "\"/\"", pv, up);
        add_op_right_integer(t, "\"*\"", pv, up);
        add_op_unary(t, "\"ABS\"", pv, up);
        add_op_right_integer(t, "\"**\"", pv, up);
        comparisons(t, pv, up);
        break;
    case unconstr_array:
    case constr_array:
    case G_array:
        array_operators(t, pv, up);
        break;
    case record:
    case G_private:
    case access_subprg:
    case G_access_spgm:
    case access_type:
    case G_access:
        equality(t, pv, up);
        break;
    case type_private:
        // A limited type has no predefined equality, so nothing is declared for it.
        if (!t->V.v_type.limited)
            equality(t, pv, up);
        break;
    case incomplet:
        // An incomplete type gets equality only when it stands for a private type that is not
        // limited; a plain incomplete declaration gets none.
        if (t->V.v_type.is_private && !t->V.v_type.limited)
            equality(t, pv, up);
        break;
    // Nothing is declared here for these natures, but they are listed so that they do not reach
    // the trace message below.
    case derived:
    case tag_extended:
    case G_limited_private:
    case G_derived:
    case G_derived_with_private:
        break;
    default:
        // The unsigned comparison also rejects a negative nature, so the name table is never read
        // out of range.
        FE_erreur_node(FE_Trace, NOTHANDLED, t,
                       (unsigned)nat < (unsigned)NB_TYPE_NATURE ? image_type_nature[nat] : "?",
                       "sement", "add_primitives", (char*)nullptr);
        break;
    }
}

// Takes up the arrays that array_operators queued while their element type was incomplete. It
// should run once inc has its full definition, and up applies to all of them, whatever was asked
// when they were queued.
void add_primitives_constr(NODE* inc, int up)
{
    if (inc == nullptr || inc->nature != N_TYPEINC)
        return;
    LSTNODE* c = inc->V.v_type.V.v_type_inc.deferred_arrays;
    // The queue is detached before the walk: an array whose element type is still incomplete is
    // queued again by add_primitives, and must land on the new list, not on the cells being
    // deleted.
    inc->V.v_type.V.v_type_inc.deferred_arrays = nullptr;
    while (c != nullptr) {
        LSTNODE* next = c->next;
        NODE* e = c->node;
        if (e != nullptr && e->nature == N_TYPEINC) {
            // A queued view is swapped for its full definition and passed as the partial view, so
            // operators declared on it are not repeated. A view without a full definition gets
            // nothing.
            if (e->V.v_type.V.v_type_inc.full_definition != nullptr)
                add_primitives(e->V.v_type.V.v_type_inc.full_definition, e, up);
        } else {
            add_primitives(e, nullptr, up);
        }
        delete c;
        c = next;
    }
}
