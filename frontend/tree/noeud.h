// Syntax-tree nodes: the node record, its kinds and variants, source
// positions, list cells and the node store.
//
// Every node has one size: a header followed by the variant area V, a union
// of plain records v_<record>. A node changes kind in place by changing
// `nature`; the kind table is nodekinds.def.
#ifndef NOEUD_H
#define NOEUD_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "t_priv_int.h"

struct NODE;
struct IDENT;
struct SCOPE;
struct DSCFIC;
struct DSC_UNIT;

// ---------------------------------------------------------------- positions

// Word 0: line in the high 20 bits, column in the low 12 bits.
// Word 1: character offset in the source text, from 0.
struct POSITION {
    unsigned int line_col;
    int offset;
};

enum { POS_COL_BITS = 12, POS_COL_MASK = 0xFFF };

extern const POSITION NULLPOS;

inline POSITION make_position(int line, int col, int offset)
{
    POSITION p;
    p.line_col = ((unsigned int)line << POS_COL_BITS) | ((unsigned int)col & POS_COL_MASK);
    p.offset = offset;
    return p;
}
inline int pos_line(const POSITION& p) { return (int)(p.line_col >> POS_COL_BITS); }
inline int pos_col(const POSITION& p) { return (int)(p.line_col & POS_COL_MASK); }
inline bool pos_equal(const POSITION& a, const POSITION& b)
{
    return a.line_col == b.line_col && a.offset == b.offset;
}
inline bool pos_is_null(const POSITION& p) { return p.line_col == 0 && p.offset == 0; }

// ---------------------------------------------------------------- list cell

// Cell of the lists whose members keep their own `next` link.
struct LSTNODE {
    LSTNODE* next;
    NODE* node;
};

// ---------------------------------------------------------------- kinds

enum t_nature {
#define NODE_KIND(kind, record, dump, mark) kind,
#include "nodekinds.def"
    NB_NATURE
};
static_assert(NB_NATURE == 147, "147 node kinds");
static_assert(N_OVER3 == 146, "kinds are numbered from N_FREED = 0");

// Printable names of the kinds ("N_FREED" .. "N_OVER3").
extern const char* const image_nature[NB_NATURE];
// The kind's printable name: "NULL" for no node, "?" for a number outside the table.
const char* node_kind_name(const NODE* n);
// The same with `unknown` for both no node and a number outside the table.
const char* node_kind_name(const NODE* n, const char* unknown);
// Variant member each kind uses ("v_lexical", ..., "v_none").
extern const char* const variant_nature[NB_NATURE];

// ---------------------------------------------------------------- small codes

enum t_type_nature {
    incomplet = 0, boolean_type, enumered, enumered_char, character_type,
    wide_character_type, wide_wide_character_type, integer, modular,
    access_type, float_type, fixed_type, fixed_digit_type, unconstr_array,
    constr_array, record, access_subprg, derived, tag_extended, type_private,
    G_private, G_limited_private, G_derived, G_derived_with_private,
    G_discrete, G_integer, G_modular, G_digits, G_delta, G_delta_digits,
    G_array, G_access, G_access_spgm, any_fixed, any_scalar, classe,
    NB_TYPE_NATURE
};
extern const char* const image_type_nature[NB_TYPE_NATURE];

enum t_att_nature {
    att_unk = 0, att_access, att_val, att_type, att_range, att_proc, att_func,
    NB_ATT_NATURE
};
extern const char* const image_att_nature[NB_ATT_NATURE];

enum t_pmode {
    PM_IN = 0, PM_OUT, PM_IN_OUT, PM_ACCESS, PM_NO, PM_NO_ACCESS,
    NB_PMODE
};
extern const char* const image_pmode[NB_PMODE];

enum t_mode_stub {
    STUB_STANDARD = 0, STUB_SEPARATE, STUB_LIMITED,
    NB_MODE_STUB
};
extern const char* const image_mode_stub[NB_MODE_STUB];

enum t_velka_var_init_id {
    FE_init_simple = 0, FE_init_in, FE_init_with, FE_init_step,
    FE_init_value, FE_init_random, FE_init_bounds, FE_init_novalue,
    NB_VELKA_VAR_INIT_ID
};
extern const char* const image_velka_var_init_id[NB_VELKA_VAR_INIT_ID];

enum t_velka_var_ev_id {
    FE_ev_simple = 0, FE_ev_minmax, FE_ev_in, FE_ev_with, FE_ev_novalue,
    FE_ev_learn,
    NB_VELKA_VAR_EV_ID
};
extern const char* const image_velka_var_ev_id[NB_VELKA_VAR_EV_ID];

// ---------------------------------------------------------------- variants
// Flag bytes are declared from bit 0 upwards, so that the first named
// field of a byte is its low bit; unnamed widths are bits no record uses.

// Tokens; also N_FREED, N_NULL_PTR, N_STRING_VALUE, N_OTHERS, N_BOX, N_NONIL.
struct t_lexical {
    int token;
    NODE* lex_unused1;
    POSITION lex_unused_pos;
    int resolv_fail;
};

struct t_signature { NODE* object; };
struct t_with_unit { NODE* unit; };

// Names and calls, operator calls included: one record for the whole group.
struct t_spgm_call {
    NODE* object;
    NODE* champ;
    NODE* param_association;
    NODE* param_assoc_sorted;
    NODE* selecteur;
    NODE* family_idx;
    NODE* dispatch;
    POSITION begin_name;
    POSITION end_name;
    unsigned char : 4;
    unsigned char return_incomplet_type : 1;
    unsigned char implicit_deref : 1;
    unsigned char unresolved : 1;
    unsigned char operator_call : 1;
    NODE* found_type;
};

struct t_param_assoc {
    NODE* param_name;
    NODE* param_value;
    unsigned char : 6;
    unsigned char by_name : 1;       // given by a named association
    unsigned char implicit_value : 1;
    NODE* next_sorted_param;
};

struct t_attrib {
    NODE* type_return;
    t_att_nature att_nature;
    NODE* left;
    NODE* args;
    NODE* value;
    NODE* value2;
    int attrib_index;
};

struct t_multi_sol {
    LSTNODE* list;
    LSTNODE* tail;
    int count;
};

struct t_aggregate {
    NODE* type_agregat;
    NODE* assoc_list;
    NODE* expression;
};

struct t_assoc {
    NODE* choice_list;
    NODE* expression;
};

// N_QUALIFIED and N_CODE_STAMNT.
struct t_qualified {
    NODE* type;
    NODE* expression;
};

struct t_alloc {
    NODE* type;
    NODE* expression;
};

struct t_unresolved_call {
    int token;
    NODE* suite;
    int resolv_fail;
};

struct t_parent { NODE* expr; };

struct t_pragma {
    NODE* args;
    NODE* next_rep_clause;
};

// N_USE and N_USE_TYPE.
struct t_use { NODE* use_list; };

// Types: kind-dependent parts, selected by type_nature.
struct t_type_enum {
    unsigned char : 6;
    unsigned char restr_nopos : 1;
    unsigned char has_character : 1;
    int first_pos;
    int last_pos;
    NODE* liste_v;
};
struct t_type_integer { NODE* range; };
struct t_type_modular { NODE* modulus; };
struct t_type_access {
    unsigned char : 6;
    unsigned char access_constant : 1;
    unsigned char access_all : 1;
    NODE* target;
};
struct t_type_float {
    NODE* digits;
    NODE* range;
};
struct t_type_fixed {
    NODE* delta;
    NODE* range;
};
struct t_type_fixed_digit {
    NODE* digits;
    NODE* delta;
    NODE* range;
};
struct t_type_array {
    NODE* elements;
    NODE* array_index_definition;
    int dimensions;
};
struct t_type_record { NODE* liste_v; };
struct t_type_access_spgm {
    NODE* formal_parameters;
    NODE* type_return;
    int protected_access;
};
struct t_type_der {
    NODE* root_type;
    NODE* derived_from;
    NODE* derivation_constraint;
    NODE* liste_v;
};
struct t_gtype_der {
    void* gder_unused;
    NODE* derived_from;
    NODE* derivation_constraint;
    int with_private;
};
struct t_gtype_array {
    NODE* elements;
    NODE* array_index_definition;
    int dimensions;
};
struct t_gtype_access {
    NODE* subtype_mark;
    unsigned char : 6;
    unsigned char access_constant : 1;
    unsigned char access_all : 1;
};
struct t_gtype_access_spgm {
    NODE* formal_parameters;
    NODE* type_return;
    int protected_access;
};
struct t_type_class {
    NODE* specific_type;
    LSTNODE* class_list;
};
struct t_gtype_base {};
struct t_type_inc {
    NODE* full_definition;
    NODE* derived_from;
    NODE* derivation_constraint;
    LSTNODE* deferred_arrays;
};

// N_TYPE, N_TYPEINC, N_GENERIC_TYPE.
struct t_type {
    unsigned char from_tsc : 1;
    unsigned char type_nature : 7;     // t_type_nature
    unsigned char abstract : 1;
    unsigned char is_private : 1;
    unsigned char limited : 1;
    unsigned char is_boolean : 1;
    unsigned char type_origin : 4;
    void* type_unused1;
    NODE* discriminant;
    NODE* rep_clause;
    void* type_unused2;
    NODE* private_in;
    LSTNODE* primitives;
    SCOPE* scope;
    void* type_unused3;
    NODE* type_inc;
    NODE* tagged;
    NODE* first_constant;
    union {
        t_type_enum v_type_enum;
        t_type_integer v_type_integer;
        t_type_modular v_type_modular;
        t_type_access v_type_access;
        t_type_float v_type_float;
        t_type_fixed v_type_fixed;
        t_type_fixed_digit v_type_fixed_digit;
        t_type_array v_type_array;
        t_type_record v_type_record;
        t_type_access_spgm v_type_access_spgm;
        t_type_der v_type_der;
        t_gtype_der v_gtype_der;
        t_gtype_array v_gtype_array;
        t_gtype_access v_gtype_access;
        t_gtype_access_spgm v_gtype_access_spgm;
        t_type_class v_type_class;
        t_gtype_base v_gtype_base;
        t_type_inc v_type_inc;
    } V;
};

struct t_subtype {
    NODE* type_parent;
    NODE* constraint;
    SCOPE* scope;
    int is_boolean;
    int aliased;
};

// N_OBJECT, N_FOR_IND, N_NAMED_NUMBER, N_INIT.
struct t_object {
    NODE* object_type;
    NODE* group_head;
    NODE* expression;
    NODE* private_decl;
    NODE* public_decl;
    NODE* current_value;
    unsigned char by_others : 1;     // current value given by `others`
    unsigned char tab_idx : 1;       // a test script's implicit array index
    unsigned char in_private_part : 1;
    unsigned char : 2;
    unsigned char access_object : 1;
    unsigned char constant : 1;
    unsigned char aliased : 1;
};

struct t_range {
    NODE* first;
    NODE* last;
    NODE* subtype;
};

// N_CONSTR_DELTA, N_CONSTR_DIGIT.
struct t_constr {
    NODE* expr;
    NODE* range;
};

struct t_discrim_assoc {
    NODE* discriminant_selector_name;
    NODE* expression;
};

struct t_discrim_case {
    NODE* discriminant_name;
    NODE* variant_list;
    NODE* current_variant;
};

struct t_variant {
    NODE* lst_choice;
    NODE* field_list;
};

struct t_cst_enum {
    NODE* type_return;
    NODE* signature;
    int pos;
    int internal_value;
    int search_stamp;
    int is_char_literal;
};

struct t_int_value { t_priv_int value; };
struct t_float_value { t_priv_real value; };

// N_INST_TYPE, N_INSTANCE_OF.
struct t_inst_type {
    int inst_rank;
    void* inst_unused1;
    NODE* model;
    LSTNODE* instances;
    void* inst_unused2;
    void* inst_unused3;
    LSTNODE* primitives;
    void* inst_unused4;
    unsigned char : 7;
    unsigned char from_tsc : 1;
};

struct t_rep_clause {
    NODE* next_rep_clause;
    NODE* object;
    NODE* description;
    int clause_kind;
    NODE* mod_or_range;
};

// Statements.
struct t_null_statement { int dummy; };
struct t_label { int dummy; };
struct t_terminate { int dummy; };
struct t_exception_ada { int dummy; };
typedef t_exception_ada t_exception;   // record of N_EXCEPTION as the kind table names it

struct t_assign {
    NODE* variable;
    NODE* expression;
};

struct t_if {
    NODE* condition;
    NODE* then_statements;
    NODE* first_elsif;
    NODE* else_statements;
    POSITION then_kw;
    POSITION else_kw;
    POSITION end_kw;
};

struct t_elsif {
    NODE* condition;
    NODE* then_statements;
    POSITION then_kw;
};

struct t_case {
    NODE* expression;
    NODE* when_statements;
};

struct t_when {
    NODE* choice_list;
    NODE* statements;
    int when_others;
};

// N_LOOP, N_LOOP_WHILE, N_LOOP_FOR.
struct t_loop {
    NODE* ident_or_expr;
    int reverse;
    NODE* subtype_ref;
    NODE* loop_statements;
    POSITION loop_kw;
    POSITION end_kw;
    NODE* outer_loop;
    SCOPE* loop_scope;
};

struct t_block {
    DSC_UNIT* dsc_unit;
    NODE* declaration;
    NODE* statements;
    NODE* exceptions;
    SCOPE* block_scope;
};

struct t_exit {
    NODE* boucle_avortee;
    NODE* loop_name;
    NODE* condition;
};

struct t_goto { NODE* destination; };

struct t_return {
    NODE* expression;
    NODE* entity;
};

struct t_raise {
    NODE* exception_name;
    NODE* exception_handler;
};

struct t_when_exception {
    NODE* liste_choix;
    NODE* statements;
    POSITION pos_exception;
    int when_others;
};

struct t_requeue {
    NODE* entry_name_reference;
    int with_abort;
};

struct t_delay {
    NODE* expression;
    int until;
};

// N_SELECT, N_COND_SELECT.
struct t_select {
    NODE* guard_condition;
    NODE* alternative;
    NODE* or_select;
    NODE* else_statements;
    POSITION when_kw;
    POSITION rs_kw;
    POSITION else_kw;
    POSITION end_kw;
};

struct t_or_select {
    NODE* guard_condition;
    NODE* alternative;
    POSITION or_kw;
    POSITION when_kw;
    POSITION rs_kw;
};

struct t_timed_select {
    NODE* alternative;
    NODE* or_select;
    POSITION or_kw;
    POSITION end_kw;
};

struct t_async_select {
    NODE* alternative;
    NODE* then_abort_statements;
    POSITION then_kw;
    POSITION abort_kw;
    POSITION end_kw;
};

struct t_abort {
    NODE* task_aborted;
    int first_task;
};

struct t_entry_select {
    NODE* entry_decl;
    NODE* entry_index;
    NODE* parametres;
    NODE* statements;
    NODE* exceptions;
    SCOPE* entry_scope;
};

// Program units. Every unit-like record begins with dsc_unit.

// N_SPGM_SPEC, N_SPGM_SPEC_RENAMES, N_GEN_SPGM, N_GENERIC_SUBROUTINE_PARAM.
struct t_spgm_spec {
    DSC_UNIT* dsc_unit;
    NODE* generic_parameters;
    NODE* formal_parameters;
    NODE* type_return;
    NODE* body_spgm;
    NODE* signature;
    NODE* body_stub;
    void* spec_unused;
    int search_stamp;
    int min_param;
    int max_param;
    unsigned char generic_formal : 1;
    unsigned char body_spec : 1;
    unsigned char pragma_inline : 1;
    unsigned char abstract : 1;
    unsigned char primitive_tag : 1;
    unsigned char derived : 1;
    unsigned char implicit : 1;
    unsigned char function : 1;
    unsigned char : 3;
    unsigned char return_incomplet_type : 1;
    unsigned char extern_interface : 1;
    unsigned char is_private : 1;
    unsigned char opt_name : 1;      // optimal names see the body's region
    unsigned char in_body : 1;
    SCOPE* spgm_scope;
};

struct t_param_spec {
    NODE* type;
    NODE* group_head;
    NODE* default_value;
    NODE* current_value;
    t_pmode mode;
    t_pmode stub_mode;
    unsigned char : 4;
    unsigned char by_others : 1;     // current value given by `others`
    unsigned char no_check : 1;      // stub parameter written _NOCHECK
    unsigned char disable_out : 1;
    unsigned char disable_in : 1;
    int mode_present;
};

// N_SPGM_BODY, N_SEPARATE_SPGM_BODY.
struct t_spgm_body {
    DSC_UNIT* dsc_unit;
    NODE* specif;
    NODE* parameters;
    NODE* declaration;
    NODE* statements;
    NODE* exceptions;
    int is_private;
    void* body_unused;
    SCOPE* spgm_scope;
    NODE* outer_return;
};

// A specification changed in place: min_param and max_param stay where
// t_spgm_spec has them.
struct t_spgm_body_renames {
    DSC_UNIT* dsc_unit;
    NODE* specif;
    NODE* original_spec;
    NODE* parameters;
    NODE* type_return;
    void* ren_unused1;
    void* ren_unused2;
    void* ren_unused3;
    int ren_unused4;
    int min_param;
    int max_param;
};

// N_PKG_SPEC, N_GEN_PKG.
struct t_pkg_spec {
    DSC_UNIT* dsc_unit;
    NODE* generic_parameters;
    NODE* body_pkg;
    NODE* public_part;
    NODE* private_part;
    void* pkg_unused1;
    void* pkg_unused2;
    NODE* body_stub;
    void* pkg_unused3;
    void* pkg_unused4;
    unsigned char : 5;
    unsigned char opt_name : 1;      // optimal names see the body's region
    unsigned char body_view : 1;
    unsigned char is_private : 1;
    SCOPE* pkg_scope;
    LSTNODE* type_list;
};

struct t_pkg_body {
    DSC_UNIT* dsc_unit;
    NODE* spec_pkg;
    NODE* decl_part;
    NODE* body_part;
    NODE* exception_part;
    LSTNODE* type_list;
    SCOPE* pkg_scope;
    int is_private;
};

struct t_object_renames {
    NODE* object_type;
    NODE* constraint;
    NODE* original_object;
    unsigned char : 6;
    unsigned char constant : 1;
    unsigned char aliased : 1;
};

struct t_exception_renames { NODE* original_exception; };

struct t_pkg_renames {
    DSC_UNIT* dsc_unit;
    NODE* original_pkg_spec;
    NODE* target_package;
    unsigned char : 7;
    unsigned char is_private : 1;
    int instance;
    SCOPE* pkg_scope;
};

struct t_gen_pkg_renames {
    DSC_UNIT* dsc_unit;
    NODE* original_spec;
    int is_private;
};

struct t_gen_spgm_renames {
    DSC_UNIT* dsc_unit;
    NODE* original_spec;
    unsigned char : 6;
    unsigned char function : 1;
    unsigned char is_private : 1;
};

struct t_object_task_spec {
    DSC_UNIT* dsc_unit;
    NODE* body_task;
    NODE* public_part;
    NODE* private_part;
    NODE* body_stub;
    SCOPE* task_scope;
};

struct t_type_task_spec {
    DSC_UNIT* dsc_unit;
    NODE* discriminant;
    NODE* body_task;
    NODE* public_part;
    NODE* private_part;
    NODE* body_stub;
    void* task_unused1;
    SCOPE* task_scope;
    NODE* type_inc;
    void* task_unused2;
    LSTNODE* primitives;
};

struct t_task_body {
    DSC_UNIT* dsc_unit;
    NODE* spec_task;
    NODE* decl_part;
    NODE* body_part;
    NODE* exception_part;
    int is_private;
    void* task_unused;
    SCOPE* task_scope;
};

struct t_object_protected_spec {
    DSC_UNIT* dsc_unit;
    NODE* body_protected;
    NODE* public_part;
    NODE* private_part;
    NODE* body_stub;
    void* prot_unused;
    SCOPE* protected_scope;
};

struct t_type_protected_spec {
    DSC_UNIT* dsc_unit;
    NODE* discriminant;
    NODE* body_protected;
    NODE* public_part;
    NODE* private_part;
    NODE* body_stub;
    void* prot_unused1;
    SCOPE* protected_scope;
    void* prot_unused2;
    NODE* type_inc;
    LSTNODE* primitives;
};

struct t_protected_body {
    DSC_UNIT* dsc_unit;
    NODE* body_part;
    NODE* prot_spec;
    int is_private;
    void* prot_unused;
    SCOPE* protected_scope;
};

struct t_entry_declaration {
    DSC_UNIT* dsc_unit;
    NODE* subtype_def;
    NODE* parametres;
    NODE* entry_body;
    NODE* signature;
    SCOPE* entry_scope;
};

struct t_entry_body {
    DSC_UNIT* dsc_unit;
    NODE* entry_decl;
    NODE* entry_index_ident;
    NODE* entry_index_subtype;
    NODE* parametres;
    NODE* entry_barrier_condition;
    NODE* declaration;
    NODE* statements;
    NODE* exceptions;
    int is_private;
    void* entry_unused;
    SCOPE* entry_scope;
    NODE* outer_return;
};

struct t_entry_accept {
    DSC_UNIT* dsc_unit;
    NODE* entry_decl;
    NODE* entry_index;
    NODE* parametres;
    NODE* statements;
    NODE* exceptions;
    SCOPE* entry_scope;
    NODE* outer_return;
};

struct t_gen_pkg_inst {
    DSC_UNIT* dsc_unit;
    NODE* model;
    unsigned char : 6;
    unsigned char is_private : 1;
    unsigned char from_tsc : 1;
    NODE* param_inst;
    void* inst_unused1;
    SCOPE* pkg_scope;
    void* inst_unused2;
    int inst_rng;
};

struct t_gen_spgm_inst {
    DSC_UNIT* dsc_unit;
    NODE* model;
    NODE* param_inst;
    int inst_rng;
    void* inst_unused;
    NODE* signature;
    unsigned char : 5;
    unsigned char function : 1;
    unsigned char is_private : 1;
    unsigned char from_tsc : 1;
};

struct t_generic_object {
    NODE* type_object;
    t_pmode mode;
    NODE* expression;
    LSTNODE* liste_reference;
};

struct t_generic_package_param {
    NODE* model_package_name;
    NODE* list_assoc_param_generic;
};

// N_SEPARATE_PKG, N_SEPARATE_TASK, N_SEPARATE_PROTECTED.
struct t_separate_stub {
    DSC_UNIT* dsc_unit;
    NODE* spec;
};

// Test-script constructs.
struct t_velka_var_node {
    NODE* var_descriptor;
    NODE* type_descriptor;
    NODE* native_type_descriptor;
    NODE* basis;
    int init_id;
    int ev_id;
    NODE* ev_value;
    NODE* ev_expression;
    NODE* ev_delta;
    unsigned char : 7;
    unsigned char ev_delta_pourcent : 1;
    NODE* velka_var_node_field_1;
    NODE* velka_var_node_field_2;
    NODE* velka_var_node_field_3;
    int idx_loop;
    int init_variant;
    int ev_variant;
};

struct t_stub {
    int size;
    NODE* spec;
    NODE* decl_part;
    SCOPE* stub_scope;               // the stub's own declarative region
    void* stub_unused[4];
    int numstub;
    unsigned char : 7;
    unsigned char stub_spgm : 1;
};

struct t_stub_spgm {
    int cpt_max;
    int cpt_cur;
    int numstub;                     // sequence number in its package stub
    int cpt_limit;                   // call limit, 32767
    NODE* outer_return;              // return stack link of a stub body
    t_mode_stub mode;
    unsigned char : 3;
    unsigned char noreturn : 1;
    unsigned char any_return_unchecked : 1;
    unsigned char any_raise_expected : 1;
    unsigned char any_in_undetermined : 1;
    unsigned char any_out_unchecked : 1;
    SCOPE* stub_scope;
    NODE* body;
    NODE* declaration;
    NODE* exception;
    NODE* global_variable;
    NODE* parameters;
    NODE* type_return;
    NODE* stubbed_spec;              // the specification the stub replaces
    NODE* signature;                 // its stub-form signature, NULL for an alias
    NODE* alias;
    LSTNODE* lstexception;
};

struct t_call_stub {
    NODE* define;
    int range_min;
    int range_max;
    NODE* parameters;
    NODE* global_variable;
    NODE* return_value;
    NODE* exception;
    unsigned char return_unchecked : 1;  // return part written "=="
    unsigned char raise_expected : 1;    // a RAISE part is given
};

struct t_parameter_stub {
    NODE* formal_parameter;
    NODE* value_in_min;
    NODE* value_in_max;
    NODE* value_out;
    NODE* type;
    unsigned char : 6;
    unsigned char disable_out : 1;
    unsigned char disable_in : 1;
    t_pmode mode;
    NODE* undetermined;
};

struct t_tsc_main {
    NODE* generic_package;
    NODE* instance_package;
    NODE* velka_proc;
    NODE* contexte;
    NODE* body;
    IDENT* withunit;
    unsigned char : 5;
    unsigned char generate_call : 1;
    unsigned char mode_generic : 1;
    unsigned char mode_separate : 1;
};

// Kinds without fields of their own.
struct t_none {};

enum { NODE_VARIANT_WORDS = 17 };

// ---------------------------------------------------------------- the node

// The `next` link of a node: reads as a NODE*; every write is seen by the
// node store, whose list-append cache must hear of a list cut or relinked
// by hand. Copying a link into another link is written as a plain pointer
// (`a->next = (NODE*)b->next`), so that no write slips past.
extern int tails_live;
void next_written(const void* link);
struct NodeLink {
    NODE* p;
    NodeLink() = default;
    NodeLink(const NodeLink&) = default;
    NodeLink(NODE* v) : p(v) {}
    NodeLink& operator=(const NodeLink&) = delete;
    NodeLink& operator=(NODE* v)
    {
        if (tails_live != 0)
            next_written(this);
        p = v;
        return *this;
    }
    operator NODE*() const { return p; }
    NODE* operator->() const { return p; }
};

struct NODE {
    NodeLink next;
    NODE* alloc_prev;
    NODE* alloc_next;
    NODE* parent;
    SCOPE* decl_scope;
    DSCFIC* fichier;
    POSITION begin;
    POSITION end;
    t_nature nature;
    unsigned char note;
    unsigned char mark : 1;
    unsigned char in_scope : 7;
    unsigned short generic_level : 14;
    unsigned short in_private : 1;
    unsigned short fresh : 1;
    IDENT* name;
    NODE* node_type;
    union {
        void* words[NODE_VARIANT_WORDS];   // raw view of the area
        t_lexical v_lexical;
        t_signature v_signature;
        t_with_unit v_with_unit;
        t_spgm_call v_spgm_call;
        t_param_assoc v_param_assoc;
        t_attrib v_attrib;
        t_multi_sol v_multi_sol;
        t_aggregate v_aggregate;
        t_assoc v_assoc;
        t_qualified v_qualified;
        t_alloc v_alloc;
        t_unresolved_call v_unresolved_call;
        t_parent v_parent;
        t_pragma v_pragma;
        t_use v_use;
        t_type v_type;
        t_subtype v_subtype;
        t_object v_object;
        t_range v_range;
        t_constr v_constr;
        t_discrim_assoc v_discrim_assoc;
        t_discrim_case v_discrim_case;
        t_variant v_variant;
        t_cst_enum v_cst_enum;
        t_int_value v_int_value;
        t_float_value v_float_value;
        t_inst_type v_inst_type;
        t_rep_clause v_rep_clause;
        t_null_statement v_null_statement;
        t_label v_label;
        t_terminate v_terminate;
        t_exception_ada v_exception;
        t_assign v_assign;
        t_if v_if;
        t_elsif v_elsif;
        t_case v_case;
        t_when v_when;
        t_loop v_loop;
        t_block v_block;
        t_exit v_exit;
        t_goto v_goto;
        t_return v_return;
        t_raise v_raise;
        t_when_exception v_when_exception;
        t_requeue v_requeue;
        t_delay v_delay;
        t_select v_select;
        t_or_select v_or_select;
        t_timed_select v_timed_select;
        t_async_select v_async_select;
        t_abort v_abort;
        t_entry_select v_entry_select;
        t_spgm_spec v_spgm_spec;
        t_param_spec v_param_spec;
        t_spgm_body v_spgm_body;
        t_spgm_body_renames v_spgm_body_renames;
        t_pkg_spec v_pkg_spec;
        t_pkg_body v_pkg_body;
        t_object_renames v_object_renames;
        t_exception_renames v_exception_renames;
        t_pkg_renames v_pkg_renames;
        t_gen_pkg_renames v_gen_pkg_renames;
        t_gen_spgm_renames v_gen_spgm_renames;
        t_object_task_spec v_object_task_spec;
        t_type_task_spec v_type_task_spec;
        t_task_body v_task_body;
        t_object_protected_spec v_object_protected_spec;
        t_type_protected_spec v_type_protected_spec;
        t_protected_body v_protected_body;
        t_entry_declaration v_entry_declaration;
        t_entry_body v_entry_body;
        t_entry_accept v_entry_accept;
        t_gen_pkg_inst v_gen_pkg_inst;
        t_gen_spgm_inst v_gen_spgm_inst;
        t_generic_object v_generic_object;
        t_generic_package_param v_generic_package_param;
        t_separate_stub v_separate_stub;
        t_velka_var_node v_velka_var_node;
        t_stub v_stub;
        t_stub_spgm v_stub_spgm;
        t_call_stub v_call_stub;
        t_parameter_stub v_parameter_stub;
        t_tsc_main v_tsc_main;
        t_none v_none;
    } V;
};

static_assert(std::is_trivially_copyable<NODE>::value, "nodes are copied word by word");
static_assert(sizeof(((NODE*)0)->V) == NODE_VARIANT_WORDS * sizeof(void*),
              "the variant area is 17 words; the largest record fits in it");
static_assert(offsetof(NODE, next) == 0 && sizeof(NodeLink) == sizeof(NODE*),
              "a node's address is the address of its link");
static_assert(sizeof(POSITION) == 8, "a position is two 32-bit words");
static_assert(sizeof(t_nature) == 4, "nature is 32 bits");

// A set of kinds, one bit each.
struct KindSet {
    unsigned long long bits[(NB_NATURE + 63) / 64] = {};
    constexpr KindSet(std::initializer_list<t_nature> kinds)
    {
        for (t_nature k : kinds)
            bits[k / 64] |= 1ULL << (k % 64);
    }
    constexpr bool has(t_nature k) const
    {
        return (unsigned)k < (unsigned)NB_NATURE && ((bits[k / 64] >> (k % 64)) & 1) != 0;
    }
};

// Named classes of kinds (nodeclasses.def): is_<class>_kind, is_<class>_node.
#define NODE_CLASS(name, ...)                                  \
    inline bool is_##name##_kind(t_nature k)                   \
    {                                                          \
        static constexpr KindSet members{__VA_ARGS__};         \
        return members.has(k);                                 \
    }                                                          \
    inline bool is_##name##_node(const NODE* n)                \
    {                                                          \
        return n != nullptr && is_##name##_kind(n->nature);    \
    }
#include "nodeclasses.def"

// Fields that line up across records.
#define NOEUD_SAME_PLACE(a, fa, b, fb) \
    static_assert(offsetof(a, fa) == offsetof(b, fb), #a "." #fa " and " #b "." #fb " share a place")
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_block, dsc_unit);
static_assert(offsetof(t_block, dsc_unit) == 0, "dsc_unit comes first");
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_spgm_body, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_spgm_body_renames, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_pkg_spec, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_pkg_body, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_pkg_renames, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_gen_pkg_renames, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_gen_spgm_renames, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_object_task_spec, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_type_task_spec, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_task_body, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_object_protected_spec, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_type_protected_spec, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_protected_body, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_entry_declaration, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_entry_body, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_entry_accept, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_gen_pkg_inst, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_gen_spgm_inst, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, dsc_unit, t_separate_stub, dsc_unit);
NOEUD_SAME_PLACE(t_spgm_spec, min_param, t_spgm_body_renames, min_param);
NOEUD_SAME_PLACE(t_spgm_spec, max_param, t_spgm_body_renames, max_param);
NOEUD_SAME_PLACE(t_type, primitives, t_inst_type, primitives);
NOEUD_SAME_PLACE(t_lexical, token, t_unresolved_call, token);
NOEUD_SAME_PLACE(t_spgm_call, champ, t_lexical, lex_unused1);
NOEUD_SAME_PLACE(t_type_der, derived_from, t_gtype_der, derived_from);
NOEUD_SAME_PLACE(t_type_der, derived_from, t_type_inc, derived_from);
NOEUD_SAME_PLACE(t_type_der, derivation_constraint, t_gtype_der, derivation_constraint);
NOEUD_SAME_PLACE(t_type_der, derivation_constraint, t_type_inc, derivation_constraint);
NOEUD_SAME_PLACE(t_type_array, elements, t_gtype_array, elements);
NOEUD_SAME_PLACE(t_type_array, dimensions, t_gtype_array, dimensions);
NOEUD_SAME_PLACE(t_type_access_spgm, type_return, t_gtype_access_spgm, type_return);
NOEUD_SAME_PLACE(t_if, condition, t_elsif, condition);
NOEUD_SAME_PLACE(t_if, then_statements, t_elsif, then_statements);
#undef NOEUD_SAME_PLACE

// ---------------------------------------------------------------- node store

// Free list (through `next`, newest first) and the allocation chain of the
// nodes in use (through alloc_prev/alloc_next, oldest first).
extern NODE* reserve;
extern NODE* first_liberable;
extern NODE* last_alloc;
extern int nb_alloc;   // allocations, reuse included
extern int nb_noeud;   // nodes obtained from the system

// A place on the allocation chain that stays on it: when the node it names
// is given back, it names that node's predecessor instead (NULL: before the
// first node). The sweep of finished statements keeps its boundary here.
extern NODE* chain_watch;

// Result of the last parse: the chain of compilation-unit nodes.
extern NODE* res_glob;
// The parser's generic nesting depth, kept by the grammar actions; every
// node allocated records it (14 bits).
extern int generic_level;
#ifdef VORMELINK_QUARANTINE
// Checking builds: nodes given back while set are poisoned, never reused.
extern bool quarantine_frees;
#endif

// A new token node (kind N_LEXICAL); never NULL.
NODE* alloc_node(IDENT* name, int token, DSCFIC* file, int line, int col, int offset, int length);
// The same with room only for a variant record of `room` bytes, for a node
// whose kind never needs more (the fields past it must never be used).
// Smaller nodes have their own free lists; a node keeps its size.
NODE* alloc_node_room(size_t room, IDENT* name, int token, DSCFIC* file, int line, int col,
                      int offset, int length);
// The sizes of the smaller nodes, whole nodes included (bytes): variants of
// 4 and 11 words (an association, a name or call).
enum { SIZED_CLASSES = 2 };
constexpr size_t sized_node_bytes[SIZED_CLASSES] = {
    offsetof(NODE, V) + 4 * sizeof(void*), offsetof(NODE, V) + 11 * sizeof(void*)};
extern uintptr_t sized_area_base[SIZED_CLASSES];
extern size_t sized_area_end[SIZED_CLASSES];
// Size class of a node: -1 for a whole node.
inline int node_class(const NODE* n)
{
    uintptr_t a = reinterpret_cast<uintptr_t>(n);
    for (int c = 0; c < SIZED_CLASSES; ++c)
        if (a - sized_area_base[c] < sized_area_end[c])
            return c;
    return -1;
}
// Bytes of storage of a node.
inline size_t node_bytes(const NODE* n)
{
    int c = node_class(n);
    return c < 0 ? sizeof(NODE) : sized_node_bytes[c];
}
// Sets the node's whole variant area to zero.
void clear_variant(NODE* n);
// Nodes on the free lists, counted up to guard + 1.
long free_nodes(long guard);
// Gives *p back and clears *p, unless the node is entered in a scope.
void Xfree_node(NODE** p);
// Appends item (and what is chained after it) to list; returns the head.
// A corrupted chain ends the process with status 1.
NODE* append_yytype(NODE* list, NODE* item);
// A new node holding a full copy of src (allocation links excepted), of
// src's size.
NODE* copy_node(NODE* src);
// A node of `room` bytes of variant holding n, which is given back; n itself
// when it is no larger, is entered in a scope, or under the parser's debug
// switch (which lists every node given back). n is alone (no list link) and
// uses no field past `room`; nothing else holds it.
NODE* move_to_room(NODE* n, size_t room);
// A copy of src standing alone (no list link).
NODE* copy_alone(NODE* src);
// Overwrites `to` with `from`, keeping to's allocation links, list link
// and decl_scope.
void replace_def(NODE* from, NODE* to);
// Counts the changes that can change what a lookup finds or how a
// declaration reads: a scope's contents or state, a declaration overwritten
// in place, a body's view of its package. What is kept from one lookup to
// the next is kept only while it stays the same.
extern unsigned long decl_epoch;
inline void declarations_changed() { ++decl_epoch; }
// A node no scope, declaration or mark keeps.
inline bool node_unkept(const NODE* n)
{
    return n->in_scope == 0 && n->decl_scope == nullptr && !n->mark;
}
// A subprogram's or a package's view of its body; each change counts.
inline void set_in_body(NODE* spec, bool on)
{
    declarations_changed();
    spec->V.v_spgm_spec.in_body = on ? 1 : 0;
}
inline void set_body_view(NODE* package, bool on)
{
    declarations_changed();
    package->V.v_pkg_spec.body_view = on ? 1 : 0;
}
// Makes parent the parent of every node of the chain list.
void set_parent(NODE* parent, NODE* list);
// End position of the last component of a name (name not NULL).
POSITION* get_end(NODE* name);
// Ends the process with status.
[[noreturn]] void arret(int status);

#endif
