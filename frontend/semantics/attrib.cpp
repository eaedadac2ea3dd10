// Attributes: the attribute table, the node change made when an attribute
// reference is parsed, and attribute resolution with its handlers.
#include "attrib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "compat.h"
#include "geninst.h"
#include "lookup.h"
#include "mfmath.h"
#include "noeud_sem.h"
#include "predef.h"
#include "resolexp.h"
#include "resolv.h"
#include "statique.h"
#include "systm.h"
#include "tbsymb.h"

// Works out the type an attribute reference yields and adjusts its node in place on the way.
// check_attrib first ties the node to a table row. controle_attrib later looks the name up again
// and either hands the node to the row's handler or resolves the arguments and derives the type
// from the row's codes. The outcome is stored in type_return, and nodes that failed with a report
// are remembered in a shared set. Handlers may replace the prefix, insert dereferences or turn the
// node into a list of solutions, so callers have to look at the node again after the call.
const char* const image_nat_type_ret[NB_NAT_TYPE_RET] = {
    "t_univ_int", "t_univ_real", "t_bool", "t_addr", "t_strin", "t_wstrin",
    "t_proc", "t_base", "t_tag", "t_storage_pool", "t_oth"
};

// Rows must stay in ascending strcmp order, because find_attrib does a binary search. Underscore
// sorts after the capital letters, so MAXIMUM_ALIGNMENT comes before MAX_PRIORITY. NB_ATTRIB must
// equal the number of rows: a larger value would leave rows with a null name for strcmp to read. A
// negative parameter count marks optional arguments, with the magnitude as the number resolved.
// t_base stands for the prefix's own type, and a parameter type of t_oth means that the arguments
// are attached but not resolved.
const S_ATTRIB table_attrib[NB_ATTRIB] = {
    {"ACCESS", att_access, 0, t_oth, t_oth, attrib_access, nullptr},
    {"ADDRESS", att_val, 0, t_addr, t_oth, attrib_address, nullptr},
    {"ADDRESS_SIZE", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"ADJACENT", att_func, 2, t_base, t_base, nullptr, nullptr},
    {"AFT", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"ALIGNMENT", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"ASM_INPUT", att_func, 2, t_oth, t_oth, attrib_asm_input, nullptr},
    {"ASM_OUTPUT", att_func, 2, t_oth, t_oth, attrib_asm_output, nullptr},
    {"BASE", att_type, 0, t_base, t_oth, nullptr, nullptr},
    {"BIT_ORDER", att_val, 0, t_oth, t_oth, nullptr, nullptr},
    {"BODY_VERSION", att_val, 0, t_strin, t_oth, nullptr, nullptr},
    {"CALLABLE", att_val, 0, t_bool, t_oth, nullptr, nullptr},
    {"CALLER", att_val, 0, t_oth, t_oth, attrib_entry, nullptr},
    {"CEILING", att_func, 1, t_base, t_base, nullptr, nullptr},
    {"CLASS", att_type, 0, t_base, t_oth, attrib_class, nullptr},
    {"COMPONENT_SIZE", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"COMPOSE", att_func, 2, t_base, t_oth, nullptr, nullptr},
    {"CONSTRAINED", att_val, 0, t_bool, t_oth, nullptr, nullptr},
    {"COPY_SIGN", att_func, 2, t_base, t_base, nullptr, nullptr},
    {"COUNT", att_val, 0, t_univ_int, t_oth, attrib_entry, nullptr},
    {"DEFAULT_BIT_ORDER", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"DEFINITE", att_val, 0, t_bool, t_oth, nullptr, nullptr},
    {"DELTA", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"DENORM", att_val, 0, t_bool, t_oth, nullptr, nullptr},
    {"DIGITS", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"EMAX", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"EMIN", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"ENUM_REP", att_func, 1, t_univ_int, t_base, nullptr, calc_POS_value},
    {"ENUM_VAL", att_func, 1, t_base, t_univ_int, nullptr, calc_VAL_value},
    {"EPSILON", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"EXPONENT", att_func, 1, t_univ_int, t_base, nullptr, nullptr},
    {"EXTERNAL_TAG", att_val, 0, t_strin, t_oth, nullptr, nullptr},
    {"FIRST", att_val, -1, t_oth, t_oth, attrib_first, calc_RANGE_value},
    {"FIRST_BIT", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"FLOOR", att_func, 1, t_base, t_base, nullptr, nullptr},
    {"FORE", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"FRACTION", att_func, 1, t_base, t_base, nullptr, nullptr},
    {"IDENTITY", att_val, 0, t_oth, t_oth, attrib_entry, nullptr},
    {"IMAGE", att_func, 1, t_strin, t_base, nullptr, nullptr},
    {"IMPORT", att_func, 2, t_addr, t_strin, nullptr, nullptr},
    {"INPUT", att_func, 1, t_base, t_oth, nullptr, nullptr},
    {"LARGE", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"LAST", att_val, -1, t_oth, t_oth, attrib_first, calc_RANGE_value},
    {"LAST_BIT", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"LEADING_PART", att_func, 2, t_base, t_oth, nullptr, nullptr},
    {"LENGTH", att_val, -1, t_univ_int, t_univ_int, nullptr, nullptr},
    {"MACHINE", att_func, 1, t_base, t_base, nullptr, nullptr},
    {"MACHINE_EMAX", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MACHINE_EMIN", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MACHINE_MANTISSA", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MACHINE_OVERFLOWS", att_val, 0, t_bool, t_oth, nullptr, nullptr},
    {"MACHINE_RADIX", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MACHINE_ROUNDS", att_val, 0, t_bool, t_oth, nullptr, nullptr},
    {"MANTISSA", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MAX", att_func, 2, t_base, t_base, nullptr, calc_MAX_value},
    {"MAXIMUM_ALIGNMENT", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MAX_INTERRUPT_PRIORITY", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MAX_PRIORITY", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MAX_SIZE_IN_STORAGE_ELEMENTS", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MIN", att_func, 2, t_base, t_base, nullptr, calc_MIN_value},
    {"MODEL", att_func, 1, t_base, t_base, nullptr, nullptr},
    {"MODEL_EMAX", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MODEL_EMIN", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MODEL_EPSILON", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"MODEL_MANTISSA", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"MODEL_SMALL", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"MODULUS", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"OBJECT_SIZE", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"OUTPUT", att_proc, 2, t_proc, t_oth, nullptr, nullptr},
    {"PARTITION_ID", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"POS", att_func, 1, t_univ_int, t_base, nullptr, calc_POS_value},
    {"POSITION", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"PRED", att_func, 1, t_base, t_base, nullptr, calc_PRED_value},
    {"RANGE", att_range, -1, t_oth, t_oth, attrib_first, calc_RANGE_value},
    {"READ", att_proc, 2, t_proc, t_oth, nullptr, nullptr},
    {"REMAINDER", att_func, 2, t_base, t_base, nullptr, nullptr},
    {"ROUND", att_func, 1, t_base, t_univ_real, nullptr, nullptr},
    {"ROUNDING", att_func, 1, t_base, t_base, nullptr, nullptr},
    {"SAFE_EMAX", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"SAFE_EMIN", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"SAFE_FIRST", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"SAFE_LARGE", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"SAFE_LAST", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"SAFE_SMALL", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"SCALE", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"SCALING", att_func, 2, t_base, t_oth, nullptr, nullptr},
    {"SIGNED_ZEROS", att_val, 0, t_bool, t_oth, nullptr, nullptr},
    {"SIZE", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"SMALL", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"STORAGE_POOL", att_val, 0, t_storage_pool, t_oth, nullptr, nullptr},
    {"STORAGE_SIZE", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"STORAGE_UNIT", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"SUCC", att_func, 1, t_base, t_base, nullptr, calc_SUCC_value},
    {"TAG", att_val, 0, t_tag, t_oth, nullptr, nullptr},
    {"TERMINATED", att_val, 0, t_bool, t_oth, nullptr, nullptr},
    {"TICK", att_val, 0, t_univ_real, t_oth, nullptr, nullptr},
    {"TRUNCATION", att_func, 1, t_base, t_base, nullptr, nullptr},
    {"UNBIASED_ROUNDING", att_func, 1, t_base, t_base, nullptr, nullptr},
    {"UNCHECKED_ACCESS", att_access, 0, t_oth, t_oth, attrib_access, nullptr},
    {"UNRESTRICTED_ACCESS", att_access, 0, t_oth, t_oth, attrib_access, nullptr},
    {"VAL", att_func, 1, t_base, t_univ_int, nullptr, calc_VAL_value},
    {"VALID", att_val, 0, t_bool, t_oth, nullptr, nullptr},
    {"VALUE", att_func, 1, t_base, t_strin, nullptr, nullptr},
    {"VALUE_SIZE", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"VERSION", att_val, 0, t_strin, t_oth, nullptr, nullptr},
    {"WIDE_IMAGE", att_func, 1, t_wstrin, t_base, nullptr, nullptr},
    {"WIDE_VALUE", att_func, 1, t_base, t_wstrin, nullptr, nullptr},
    {"WIDE_WIDTH", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"WIDTH", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"WORD_SIZE", att_val, 0, t_univ_int, t_oth, nullptr, nullptr},
    {"WRITE", att_proc, 2, t_proc, t_oth, nullptr, nullptr},
};

namespace {

void trace_kind(NODE* n, const char* what, const char* function)
{
    // Traces have their own level, which reports_so_far leaves out, so a resolution that ends with
    // just a trace is not remembered as diagnosed.
    FE_erreur_node(FE_Trace, NOTHANDLED, n, what, "sement", function, (char*)nullptr);
}

const char* type_nature_name(int nature)
{
    // The cast turns a negative nature such as -1 into a huge unsigned value, so one comparison
    // rejects both ends of the range.
    return (unsigned)nature < (unsigned)NB_TYPE_NATURE ? image_type_nature[nature] : "?";
}

void* attrib_calloc(size_t count, size_t size)
{
    // The memory comes back zeroed, and attrib_access counts on that: it never sets next on its
    // last list cell.
    void* p = calloc(count, size);
    if (p == nullptr) {
        fputs("semantics: memory overflow\n", stderr);
        arret(9);
    }
    return p;
}

int nature_of(NODE* t)
{
    // -1 lies outside the natures 1 to 30 that the handlers test for, so a node without a type
    // record matches no case and falls through to their trace branches.
    return is_type_record_node(t) ? t->V.v_type.type_nature : -1;
}

// A prefix parsed as a call names the subprogram (or entry): a reference.
void call_to_reference(NODE* prefix, bool entries)
{
    if (prefix == nullptr)
        return;
    // Just the nature changes; the rest of the node stays as the parser filled it. Without this
    // step a prefix F would stand for the result of calling F instead of F itself.
    if (prefix->nature == N_SPGM_CALL || (entries && prefix->nature == N_ENTRY_CALL))
        prefix->nature = N_REFERENCE;
}

NODE* prefix_type(NODE* attribute)
{
    // Reads the prefix as it is at the time of the call, so any conversion of the prefix has to
    // come before a t_base code is evaluated.
    return get_type(attribute->V.v_attrib.left, TYPE_MODE_TYPE);
}

NODE* wide_string_type()
{
    NODE* w = get_internal_Wstring();
    // Without a WIDE_STRING in STANDARD the wide attributes work on STRING.
    return w == NO_WIDE_STRING ? get_internal_string() : w;
}

// The type a code stands for; `unknown` when the code names none.
NODE* type_of_code(t_nat_type_ret code, NODE* attribute, bool* unknown)
{
    *unknown = false;
    switch (code) {
    case t_univ_int: return get_universal_integer();
    case t_univ_real: return get_universal_float();
    case t_bool: return get_boolean_type();
    case t_addr: return get_internal_address();
    case t_strin: return get_internal_string();
    case t_wstrin: return wide_string_type();
    case t_base: return prefix_type(attribute);
    case t_tag: return get_tags_tag();
    case t_storage_pool: return get_root_storage_pool();
    // A procedure attribute has no type. Null with unknown left false tells this apart from a code
    // that names nothing.
    case t_proc: return nullptr;
    default:
        *unknown = true;
        return nullptr;
    }
}

// The parenthesised list becomes the attribute's argument list.
void take_arguments(NODE* attribute, NODE* arguments)
{
    if (arguments == nullptr || arguments->nature != N_AGGREGATE)
        return;
    NODE* list = arguments->V.v_aggregate.assoc_list;
    attribute->V.v_attrib.args = list;
    // The associations now belong to the attribute, although the aggregate still points at them as
    // well.
    set_parent(attribute, list);
    // When the parser chained the aggregate right behind the attribute, it is unlinked; otherwise
    // a walk over the siblings would meet the same arguments a second time. Its successor is read
    // before its own link is cleared.
    if (attribute->next == arguments) {
        attribute->next = (NODE*)arguments->next;
        arguments->next = nullptr;
    }
}

NODE* association_expression(NODE* a)
{
    // Arguments come either wrapped in one of two association nodes or as bare expressions; a bare
    // one is returned as it is, and an absent one gives null.
    if (a == nullptr)
        return nullptr;
    if (a->nature == N_ASSOC)
        return a->V.v_assoc.expression;
    if (a->nature == N_PARAM_ASSOC)
        return a->V.v_param_assoc.param_value;
    return a;
}

void set_association_expression(NODE* a, NODE* e)
{
    // A bare expression has no field to store into, so the call has no effect on it. A null result
    // never overwrites an existing expression.
    if (a == nullptr || e == nullptr)
        return;
    if (a->nature == N_ASSOC)
        a->V.v_assoc.expression = e;
    else if (a->nature == N_PARAM_ASSOC)
        a->V.v_param_assoc.param_value = e;
}

NODE* resolve_against(NODE* expression, NODE* type)
{
    if (expression == nullptr)
        return nullptr;
    // resolve_expr may leave several interpretations, and get_best picks among them for the wanted
    // type. If none is picked the original expression is kept, so the argument does not vanish
    // from the tree.
    NODE* r = get_best(type, resolve_expr(expression, type));
    return r != nullptr ? r : expression;
}

// Step 3 of the resolution: arguments taken and resolved against the
// row's parameter type.
void resolve_arguments(NODE* attribute, NODE* arguments, const S_ATTRIB& row, int count)
{
    // With a count of zero the parenthesised list is left where it is, still linked behind the
    // attribute, for whoever handles the enclosing expression.
    if (arguments == nullptr || arguments->nature != N_AGGREGATE || count == 0)
        return;
    // Taken before the t_oth test, so rows such as INPUT still get their arguments attached even
    // though nothing is resolved here.
    take_arguments(attribute, arguments);
    if (row.param_type == t_oth)
        return;
    // LENGTH has -1, so one argument is resolved if present; MAX has 2, so both are resolved
    // against the prefix's type. The loop also ends when the list is shorter, and arguments beyond
    // n stay attached but unresolved.
    int n = count < 0 ? -count : count;
    NODE* a = attribute->V.v_attrib.args;
    for (int i = 0; i < n && a != nullptr; i++, a = a->next) {
        bool unknown = false;
        NODE* t = type_of_code(row.param_type, attribute, &unknown);
        if (unknown) {
            trace_kind(a, image_nat_type_ret[row.param_type], "controle_attrib");
            continue;
        }
        set_association_expression(a, resolve_against(association_expression(a), t));
    }
}

// Result of a row's result code; t_oth keeps the current type.
NODE* result_of_code(NODE* attribute, t_nat_type_ret code)
{
    // Tested first because type_of_code would answer null for t_oth and so wipe out a type that
    // was set earlier.
    if (code == t_oth)
        return attribute->V.v_attrib.type_return;
    bool unknown = false;
    return type_of_code(code, attribute, &unknown);
}

const S_ATTRIB* row_of(NODE* attribute)
{
    // The index is -1 after a failed lookup, which gives a null row instead of an access in front
    // of the table.
    int i = attribute->V.v_attrib.attrib_index;
    return i >= 0 && i < NB_ATTRIB ? &table_attrib[i] : nullptr;
}

// A first argument with several interpretations is read as a universal
// integer.
void settle_first_argument(NODE* attribute)
{
    // Without arguments the expression is null and nothing happens. An expression with one
    // interpretation is left alone, as it needs no choice before its value is calculated.
    NODE* a = attribute->V.v_attrib.args;
    NODE* e = association_expression(a);
    if (e != nullptr && e->nature == N_MULTI_SOL)
        set_association_expression(a, resolve_against(e, get_universal_integer()));
}

// The access value of a single prefix.
NODE* access_of_prefix(NODE* attribute)
{
    NODE* prefix = attribute->V.v_attrib.left;
    // Must come before get_object, so that a subprogram name parsed as a parameterless call leads
    // to the subprogram.
    call_to_reference(prefix, false);
    // An attribute as prefix, as in T'CLASS'ACCESS, declares no entity of its own; the access type
    // is built on the type that the inner attribute yields.
    if (prefix != nullptr && prefix->nature == N_ATTRIBUTE)
        return get_universal_access(get_type(prefix, TYPE_MODE_TYPE));
    NODE* entity = get_object(prefix);
    if (entity == nullptr)
        return attribute->V.v_attrib.type_return;
    // Inside its own body a subprogram's name leads to the body that owns
    // the region: the attribute designates the subprogram.
    if (entity->nature == N_SPGM_BODY && entity->V.v_spgm_body.specif != nullptr)
        entity = entity->V.v_spgm_body.specif;
    // Objects, components, slices and conversions have a type, and the result is the universal
    // access type on it. Other entities, subprograms among them, are returned themselves and so
    // serve as the attribute's result, which is why type_return may hold a node that is no type.
    switch (entity->nature) {
    case N_OBJECT:
    case N_PARAM_SPEC:
    case N_OBJECT_RENAMES:
    case N_NAMED_NUMBER:
    case N_GENERIC_OBJECT:
    case N_DEREF:
    case N_ARRAY_INDEX:
    case N_TYPE_CONV:
    case N_ARRAY_SLICE:
        return get_universal_access(get_type(entity, TYPE_MODE_TYPE));
    case N_ATTRIBUTE:
        return get_universal_access(get_type(entity, TYPE_MODE_TYPE));
    default:
        return entity;
    }
}

NODE* new_implicit_deref(NODE* attribute, NODE* prefix, NODE* designated)
{
    NODE* d = alloc_node(prefix->name, 0, prefix->fichier, 0, 0, 0, 0);
    d->nature = N_DEREF;
    clear_variant(d);
    // Both ends sit at the end of the prefix, giving the node an empty extent: the dereference has
    // no text of its own in the source.
    d->begin = prefix->end;
    d->end = prefix->end;
    d->note = prefix->note;
    d->V.v_spgm_call.implicit_deref = 1;
    d->V.v_spgm_call.selecteur = prefix;
    d->V.v_spgm_call.found_type = designated;
    // The new node goes under the attribute and the prefix under the new node. When attrib_first
    // wraps again, the next call moves this node below the outer one, so the parent links are
    // right after each step.
    d->parent = attribute;
    prefix->parent = d;
    return d;
}

}  // namespace

// Attributes whose resolution gave a diagnostic and no type. Name
// resolution and the type queries both resolve an attribute, so a second
// resolution of such a node answers at once, without a second report.
// check_attrib, which makes every attribute node, takes a node out.
static std::unordered_set<const NODE*> diagnosed_attributes;

static int reports_so_far()
{
    // Information, warnings, errors and fatal errors are all counted, since any of them means that
    // the user has been told something about the node.
    return FE_nb_erreurs[FE_Information] + FE_nb_erreurs[FE_Warning] +
           FE_nb_erreurs[FE_Erreur] + FE_nb_erreurs[FE_Fatale];
}

int find_attrib(const char* name)
{
    if (name == nullptr)
        return -1;
    // Signed bounds are needed: for a name sorting before the first row, hi drops to -1 and the
    // loop ends.
    int lo = 0, hi = NB_ATTRIB - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        // The comparison is case sensitive and the table is in capitals, so the name must already
        // be in capitals.
        int c = strcmp(name, table_attrib[mid].name);
        if (c == 0)
            return mid;
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

void check_attrib(NODE* attribute)
{
    if (attribute == nullptr)
        return;
    // The variant part is reset along with the nature, so the prefix and arguments have to be
    // attached after this call.
    attribute->nature = N_ATTRIBUTE;
    clear_variant(attribute);
    // The set is keyed by address. A node made at an address recorded earlier would otherwise be
    // taken for one already reported, and would never be resolved.
    if (!diagnosed_attributes.empty())
        diagnosed_attributes.erase(attribute);
    int i = find_attrib(attribute->name != nullptr ? attribute->name->text : nullptr);
    // An unknown name gets -1 and att_unk without a message; the warning waits for
    // resolve_attribute.
    attribute->V.v_attrib.attrib_index = i;
    attribute->V.v_attrib.att_nature = i >= 0 ? table_attrib[i].kind : att_unk;
}

static NODE* resolve_attribute(NODE* attribute, NODE* arguments)
{
    const char* name = attribute->name != nullptr ? attribute->name->text : "";
    int i = find_attrib(name);
    if (i < 0) {
        FE_erreur_node(FE_Warning, UNKATTRIB, attribute, name, (char*)nullptr);
        attribute->V.v_attrib.att_nature = att_unk;
        attribute->V.v_attrib.attrib_index = -1;
        return nullptr;
    }
    const S_ATTRIB& row = table_attrib[i];
    attribute->V.v_attrib.att_nature = row.kind;
    attribute->V.v_attrib.attrib_index = i;
    // A handler takes over completely: the arguments, the prefix and type_return are its own
    // business, and none of the steps below run for it.
    if (row.handler != nullptr)
        return row.handler(attribute, arguments);
    // Done before the arguments, because a t_base parameter type is read from the prefix and must
    // see it converted.
    if (attribute->V.v_attrib.left != nullptr)
        conv_spgm_call(attribute->V.v_attrib.left);
    resolve_arguments(attribute, arguments, row, row.nb_param);
    // For POS the argument is resolved against the prefix's type and the result is universal
    // integer; for VAL the two are the other way round.
    NODE* result = result_of_code(attribute, row.result);
    attribute->V.v_attrib.type_return = result;
    return result;
}

NODE* controle_attrib(NODE* attribute, NODE* arguments)
{
    if (attribute == nullptr || attribute->nature != N_ATTRIBUTE)
        return nullptr;
    // The emptiness test spares the hash lookup as long as nothing has failed.
    if (!diagnosed_attributes.empty() && diagnosed_attributes.count(attribute) != 0)
        return attribute->V.v_attrib.type_return;
    int before = reports_so_far();
    NODE* result = resolve_attribute(attribute, arguments);
    // All three conditions matter. Null without a report is normal for procedure attributes such
    // as READ, and those are not recorded. The nature test leaves out a node that attrib_access
    // has turned into a list of solutions.
    if (result == nullptr && reports_so_far() != before && attribute->nature == N_ATTRIBUTE)
        diagnosed_attributes.insert(attribute);
    return result;
}

static NODE* address_like(NODE* attribute, NODE* type)
{
    // The type is fixed by the attribute, whatever the prefix is; the prefix is just made to name
    // a subprogram instead of calling it. Arguments are not looked at.
    call_to_reference(attribute->V.v_attrib.left, false);
    attribute->V.v_attrib.type_return = type;
    return type;
}

NODE* attrib_address(NODE* attribute, NODE*)
{
    return address_like(attribute, get_internal_address());
}

NODE* attrib_asm_input(NODE* attribute, NODE*)
{
    return address_like(attribute, get_Input_Operand_List());
}

NODE* attrib_asm_output(NODE* attribute, NODE*)
{
    return address_like(attribute, get_Output_Operand_List());
}

NODE* attrib_access(NODE* attribute, NODE*)
{
    attribute->V.v_attrib.att_nature = att_access;
    NODE* prefix = attribute->V.v_attrib.left;
    // An overloaded prefix makes the attribute overloaded too: each candidate gets its own copy of
    // the attribute, with its own access type. Three candidates for P give three copies and a
    // count of 3, from which the context chooses later.
    if (prefix != nullptr && prefix->nature == N_MULTI_SOL) {
        LSTNODE* head = nullptr;
        LSTNODE* tail = nullptr;
        int count = 0;
        for (LSTNODE* c = prefix->V.v_multi_sol.list; c != nullptr; c = c->next) {
            NODE* copy = copy_node(attribute);
            // The copies are held by list cells, so the sibling link inherited from the original
            // must be cut.
            copy->next = nullptr;
            // The candidate has to be in place before access_of_prefix runs, since that function
            // reads the prefix from the node.
            copy->V.v_attrib.left = c->node;
            copy->V.v_attrib.type_return = access_of_prefix(copy);
            LSTNODE* cell = static_cast<LSTNODE*>(attrib_calloc(1, sizeof(LSTNODE)));
            cell->node = copy;
            if (tail == nullptr)
                head = cell;
            else
                tail->next = cell;
            tail = cell;
            count++;
        }
        // The same node is reused, so pointers to it from the enclosing expression stay valid.
        // This has to follow the loop: the copies are taken from the attribute's variant part,
        // which is cleared here.
        attribute->nature = N_MULTI_SOL;
        clear_variant(attribute);
        attribute->V.v_multi_sol.list = head;
        attribute->V.v_multi_sol.tail = tail;
        attribute->V.v_multi_sol.count = count;
        // No single type exists yet. The caller finds the alternatives in the node, so null is not
        // a failure in this case.
        return nullptr;
    }
    NODE* result = access_of_prefix(attribute);
    attribute->V.v_attrib.type_return = result;
    return result;
}

NODE* attrib_class(NODE* attribute, NODE*)
{
    NODE* prefix = attribute->V.v_attrib.left;
    NODE* decl = get_object(prefix);
    // A prefix that leads to no declaration, or just to a bare name, is searched again as a type
    // name. If that finds another node, it replaces the prefix, so later passes see the resolved
    // type.
    if (decl == nullptr || decl->nature == N_LEXICAL) {
        NODE* found = search_yytype(prefix, 1);
        decl = get_object(found);
        if (found != nullptr && found != prefix) {
            attribute->V.v_attrib.left = found;
            set_parent(attribute, found);
        }
    }
    NODE* t = decl != nullptr ? get_type(decl, TYPE_MODE_TYPE) : nullptr;
    // An instantiated type has no class-wide type of its own here; the one of its model is used.
    if (t != nullptr && t->nature == N_INST_TYPE)
        t = t->V.v_inst_type.model;
    NODE* result = nullptr;
    if (t == nullptr) {
        result = nullptr;
    } else if (!is_type_record_node(t)) {
        trace_kind(t, node_kind_name(t), "attrib_class");
    } else {
        int nature = nature_of(t);
        switch (nature) {
        case record:
        case tag_extended:
        case type_private:
        case G_private:
        case G_derived_with_private:
            // For these natures the class-wide type is whatever tagged holds; null there passes
            // through as a null result.
            result = t->V.v_type.tagged;
            break;
        case incomplet:
            // A tagged private view (or private extension) seen before or
            // outside its completion has its own class-wide type.
            result = t->V.v_type.tagged;
            if (result == nullptr)
                trace_kind(t, type_nature_name(nature), "attrib_class");
            break;
        case G_limited_private:
        case G_derived:
            trace_kind(t, type_nature_name(nature), "attrib_class");
            break;
        default:
            // Natures 1 to 30 are real kinds of type that cannot have a class, so the user gets an
            // error. A value outside that range points to an unexpected node and is just traced.
            if (nature >= 1 && nature <= 30)
                FE_erreur_node(FE_Erreur, CLASSERR, attribute, type_nature_name(nature),
                               (char*)nullptr);
            trace_kind(t, type_nature_name(nature), "attrib_class");
            break;
        }
    }
    attribute->V.v_attrib.type_return = result;
    return result;
}

NODE* attrib_first(NODE* attribute, NODE* arguments)
{
    // The loop may push generic instances, and the index type further down is looked up while they
    // are still active. The function therefore has no early return: each path must reach
    // release_instance with this depth.
    int depth = mark_instance();
    NODE* prefix = attribute->V.v_attrib.left;
    NODE* type = get_type(prefix, TYPE_MODE_TYPE);
    NODE* t = type;
    int derefs = 0;
    // Climbs through instances, derived types and access types to the type that has the bounds,
    // counting the access levels. An access to an access to an array ends on the array with derefs
    // at 2. The limit of 64 steps stops the climb on a circular chain of declarations.
    for (int hops = 0; t != nullptr && hops < 64; hops++) {
        if (t->nature == N_INST_TYPE) {
            t = push_inst_type(t);
            continue;
        }
        int nature = nature_of(t);
        NODE* next = nullptr;
        if (nature == derived || nature == G_derived) {
            next = get_type(t->V.v_type.V.v_type_der.derived_from, TYPE_MODE_TYPE);
        } else if (nature == access_type) {
            next = get_type(t->V.v_type.V.v_type_access.target, TYPE_MODE_TYPE);
            derefs++;
        } else if (nature == G_access) {
            next = get_type(t->V.v_type.V.v_gtype_access.subtype_mark, TYPE_MODE_TYPE);
            derefs++;
        } else {
            break;
        }
        // A type that leads back to itself gives no progress, so the climb stops there.
        if (next == t)
            break;
        t = next;
    }
    int nature = nature_of(t);
    NODE* result = nullptr;
    bool has_result = false;
    if (t == nullptr) {
        has_result = false;
    } else if (nature == unconstr_array || nature == constr_array || nature == G_array) {
        // Without an argument the first dimension is meant, so A'FIRST equals A'FIRST(1).
        int n = 1;
        if (arguments != nullptr && arguments->nature == N_AGGREGATE) {
            take_arguments(attribute, arguments);
            // An overloaded argument must be narrowed to an integer before its static value can be
            // calculated.
            settle_first_argument(attribute);
            NODE* args = attribute->V.v_attrib.args;
            if (args != nullptr && args->next != nullptr)
                FE_erreur_node(FE_Warning, NANYARGS, args->next, (char*)nullptr);
            n = calc_static_value(association_expression(args));
        } else if (attribute->V.v_attrib.args != nullptr) {
            // On a later resolution the list is already attached and no aggregate comes in; the
            // value is then calculated from the attached argument.
            n = calc_static_value(association_expression(attribute->V.v_attrib.args));
        }
        NODE* index = t->V.v_type.V.v_type_array.array_index_definition;
        int dims = 0;
        for (NODE* x = index; x != nullptr; x = x->next)
            dims++;
        // For an array with two indexes, A'LAST(2) passes with n = 2: the loop steps once and the
        // second index gives the type. A'LAST(3) fails the test, is reported and leaves no result.
        if (n >= 1 && n <= dims) {
            for (int k = 1; k < n; k++)
                index = index->next;
            result = get_type(index, TYPE_MODE_TYPE);
            has_result = true;
        } else {
            FE_erreur_node(FE_Warning, FIRSTARGBIG,
                           attribute->V.v_attrib.args != nullptr ? attribute->V.v_attrib.args
                                                                 : attribute,
                           (char*)nullptr);
        }
    } else if (nature == record || nature == access_subprg || nature == type_private) {
        FE_erreur_node(FE_Warning, FIRSTTYPE, attribute, (char*)nullptr);
    } else if (nature == derived) {
        // The climb normally leaves derived types behind. Still being on one means that it met a
        // self reference or ran out of steps, so there is no type to give, and no message either.
        has_result = false;
    } else if ((nature >= G_private && nature <= G_derived_with_private) || nature < 1 ||
               nature > 30) {
        trace_kind(t, nature < 0 ? node_kind_name(t) : type_nature_name(nature), "attrib_first");
    } else {
        // Without a dereference the type as written is kept, not the ancestor reached: FIRST of a
        // type derived from an integer type belongs to the derived type. Through an access value
        // the designated type counts.
        result = derefs > 0 ? t : type;
        has_result = true;
        if (arguments != nullptr && arguments->nature == N_AGGREGATE) {
            take_arguments(attribute, arguments);
            settle_first_argument(attribute);
        }
        NODE* args = attribute->V.v_attrib.args;
        if (args != nullptr) {
            S_CALC v;
            calc_static_value_x(association_expression(args), &v);
            t_priv_int one;
            int_to_pint(&one, 1);
            // A scalar has one dimension, so an argument is accepted only with the static value 1.
            // A value that could not be calculated as an integer also gets the warning, and the
            // result type stands in either case.
            if (v.state != CALC_INT || cmp_pints(&v.pint[0], &one) != 0)
                FE_erreur_node(FE_Warning, UNATTRARG, args, (char*)nullptr);
        }
    }
    // One implicit dereference per access level, between the attribute and
    // its prefix.
    if (prefix != nullptr && derefs > 0) {
        NODE* designated = t;
        NODE* inner = prefix;
        // Wraps from the inside out. With two levels, the inner dereference gets no type and the
        // outer one gets the designated type, because just the last step reaches it.
        for (int k = 0; k < derefs; k++)
            inner = new_implicit_deref(attribute, inner, k == derefs - 1 ? designated : nullptr);
        attribute->V.v_attrib.left = inner;
    }
    release_instance(depth);
    // Failed paths store null explicitly, so a type left from an earlier resolution does not
    // survive.
    attribute->V.v_attrib.type_return = has_result ? result : nullptr;
    return attribute->V.v_attrib.type_return;
}

NODE* attrib_entry(NODE* attribute, NODE* arguments)
{
    const S_ATTRIB* row = row_of(attribute);
    NODE* prefix = attribute->V.v_attrib.left;
    // An entry named in front of COUNT is parsed as a call; it has to become a plain reference
    // before get_object looks at it.
    if (prefix != nullptr && prefix->nature == N_ENTRY_CALL)
        prefix->nature = N_REFERENCE;
    if (row == nullptr)
        return nullptr;
    resolve_arguments(attribute, arguments, *row, row->nb_param);
    NODE* result;
    // COUNT has a fixed result code and takes the other branch. CALLER and IDENTITY have t_oth: an
    // exception as prefix, renamed or not, gives an exception identity and anything else a task
    // identity.
    if (row->result == t_oth) {
        NODE* e = get_object(prefix);
        bool exception = e != nullptr && (e->nature == N_EXCEPTION || e->nature == N_EXCEPTION_RENAMES);
        result = exception ? get_exception_id() : get_task_id();
    } else {
        result = result_of_code(attribute, row->result);
    }
    attribute->V.v_attrib.type_return = result;
    return result;
}

// Cache slot of the universal access type on the designated type.
static NODE** universal_access_slot(NODE* type)
{
    // The cache lives inside the type node, in a field that each kind keeps free. That field must
    // hold nothing else and be wide enough for a pointer. An instance has its own slot, so its
    // access type stays distinct from that of its model.
    switch (type->nature) {
    case N_TYPE:
    case N_TYPEINC:
    case N_GENERIC_TYPE:
        return reinterpret_cast<NODE**>(&type->V.v_type.type_unused1);
    case N_TYPE_TASK_SPEC:
        return reinterpret_cast<NODE**>(&type->V.v_type_task_spec.task_unused1);
    case N_TYPE_PROTECTED_SPEC:
        return reinterpret_cast<NODE**>(&type->V.v_type_protected_spec.prot_unused1);
    case N_INST_TYPE:
        return reinterpret_cast<NODE**>(&type->V.v_inst_type.inst_unused1);
    default:
        // Other nodes have no slot, and get_universal_access then builds nothing and returns null.
        return nullptr;
    }
}

static bool anonymous_access_subprogram(NODE* t)
{
    return t != nullptr && t->nature == N_TYPE && t->V.v_type.type_nature == access_subprg &&
           t->name == nullptr;
}

NODE* get_universal_access(NODE* type)
{
    if (type == nullptr)
        return nullptr;
    // An unnamed access-to-subprogram type is already an access type, so it serves as its own
    // result; wrapping it would add a level of access.
    if (anonymous_access_subprogram(type))
        return type;
    // The model decides, but the instance is returned, which keeps its generic context with the
    // result.
    if (type->nature == N_INST_TYPE && anonymous_access_subprogram(type->V.v_inst_type.model))
        return type;
    NODE** slot = universal_access_slot(type);
    if (slot == nullptr)
        return nullptr;
    // Repeated requests return the same node, so two uses of 'ACCESS on one type can be matched by
    // comparing pointers.
    if (*slot != nullptr)
        return *slot;
    // The node has no name and no position, as it is declared nowhere in the source; just the file
    // is taken from the designated type.
    NODE* a = alloc_node(nullptr, 0, type->fichier, 0, 0, 0, 0);
    a->nature = N_TYPE;
    clear_variant(a);
    a->fresh = 0;
    a->V.v_type.type_nature = access_type;
    a->V.v_type.type_origin = 2;
    a->V.v_type.V.v_type_access.target = type;
    *slot = a;
    return a;
}
