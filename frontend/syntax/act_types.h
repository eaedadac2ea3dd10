// Grammar actions of object, number, type and subtype declarations, of
// scalar, array, record, variant and access type definitions.
#ifndef ACT_TYPES_H
#define ACT_TYPES_H

struct NODE;
struct LSTNODE;

// The earlier incomplete or private declaration of the type being
// declared, from the start of its declaration to its end.
extern NODE* curr_inc_type;
// Indexes of the array definition being parsed.
extern int cont_index;
// Raised while private parts, package bodies and generic package
// specifications are parsed.
extern int mode_analyse_body;
// Collection of type declarations (head of an LSTNODE list, or NULL).
extern LSTNODE** liste_type_tsc;
extern LSTNODE* last_liste_type_tsc;

// Object and number declarations.
NODE* act_basic_type_declaration(NODE* type);
NODE* act_object_declaration(NODE* ids, NODE* colon, NODE* qualifier, NODE* type_def,
                             NODE* init, NODE* semi);
NODE* act_identifier_list(NODE* list, NODE* comma, NODE* id);
NODE* act_aliased_constant(NODE* aliased, NODE* constant);
NODE* act_object_subtype(NODE* indication);
NODE* act_object_array(NODE* array_type);
NODE* act_default_expression(NODE* assign, NODE* expression);
NODE* act_number_declaration(NODE* ids, NODE* colon, NODE* constant, NODE* assign,
                             NODE* expression, NODE* semi);

// Type declarations, subtypes and derived types.
NODE* act_type_start(NODE* id);
NODE* act_type_declaration(NODE* type_kw, NODE* id, NODE* discriminants, NODE* definition,
                           NODE* semi);
NODE* act_box_discriminant(NODE* open, NODE* box, NODE* close);
NODE* act_keyword_then(NODE* keyword, NODE* value);
NODE* act_type_definition_ops(NODE* definition);
NODE* act_internal_definition_ops(NODE* definition);
NODE* act_internal_type_definition(NODE* internal, NODE* open, NODE* id, NODE* close);
NODE* act_subtype_declaration(NODE* subtype_kw, NODE* id, NODE* is, NODE* indication,
                              NODE* semi);
NODE* act_subtype_indication(NODE* mark, NODE* constraint);
NODE* act_parenthesized_list(NODE* open, NODE* list, NODE* close);
NODE* act_real_constraint(NODE* keyword, NODE* expression, NODE* range, int digits);
NODE* act_derived_start(NODE* new_kw, NODE* mark);
NODE* act_abstract_derived_start(NODE* abstract_kw, NODE* new_kw, NODE* mark);
NODE* act_derivation(NODE* type, NODE* constraint);
NODE* act_record_extension(NODE* type, NODE* constraint, NODE* with, NODE* record_def,
                           int abstract);
NODE* act_private_extension(NODE* type, NODE* constraint, NODE* with, NODE* private_kw,
                            int abstract);

// Scalar types and ranges.
NODE* act_range_keyword(NODE* range_kw, NODE* range);
NODE* act_range(NODE* low, NODE* dots, NODE* high, int real);
// A unary adding operator and its operand; `before` is the value under them
// on the parser's stack (the low bound of an integer type definition's
// range follows the definition's start).
NODE* act_unary_adding(NODE* before, NODE* op, NODE* operand);
NODE* act_attribute_range(NODE* prefix, NODE* tick, NODE* range_kw, NODE* open, NODE* arg,
                          NODE* close);
NODE* act_enumeration_type(NODE* open, NODE* literals, NODE* close);
NODE* act_enumeration_literal(NODE* literal, int character);
NODE* act_numeric_type_start(NODE* keyword, int nature);
NODE* act_integer_type(NODE* type, NODE* range);
NODE* act_modular_type(NODE* mod_kw, NODE* expression);
NODE* act_float_type(NODE* type, NODE* digits, NODE* range);
NODE* act_fixed_type(NODE* type, NODE* delta, NODE* digits_kw, NODE* digits, NODE* range,
                     int decimal);

// Array, record, variant and access types.
NODE* act_array_type(NODE* array_kw, NODE* open, NODE* indexes, NODE* close, NODE* of,
                     NODE* component, int constrained);
NODE* act_component_definition(NODE* aliased, NODE* indication);
NODE* act_index_first(NODE* index);
NODE* act_index_next(NODE* list, NODE* comma, NODE* index);
NODE* act_index_subtype(NODE* mark, NODE* range_kw, NODE* box);
NODE* act_discrete_subtype(NODE* mark, NODE* range_constraint);
NODE* act_discrete_any(NODE* range);
NODE* act_record_type(NODE* tagged, NODE* limited, NODE* record_def);
// Whether a type (or partial view) already has its class-wide type.
int type_has_class_wide(NODE* type);
NODE* act_record_definition(NODE* record_kw, NODE* components, NODE* end_kw, NODE* record2);
NODE* act_null_record(NODE* null_kw, NODE* record_kw);
NODE* act_abstract_tagged(NODE* abstract_kw, NODE* tagged_kw);
NODE* act_chain(NODE* list, NODE* separator, NODE* item);
NODE* act_null_components(NODE* null_kw, NODE* semi);
NODE* act_component_declaration(NODE* ids, NODE* colon, NODE* component, NODE* init,
                                NODE* semi);
NODE* act_discriminant_specification(NODE* ids, NODE* colon, NODE* access_kw, NODE* mark,
                                     NODE* init);
NODE* act_variant_part_start(NODE* case_kw, NODE* discriminant);
NODE* act_variant_part(NODE* case_kw, NODE* is, NODE* variants, NODE* end_kw, NODE* case2,
                       NODE* semi);
NODE* act_variant(NODE* when, NODE* choices, NODE* arrow, NODE* pragmas, NODE* components);
NODE* act_others(NODE* others);
NODE* act_aggregate_choice(NODE* expression);
NODE* act_variant_choice(NODE* expression);
NODE* act_discrete_range_mark(NODE* mark, NODE* range_constraint);
NODE* act_access_type(NODE* access_kw, NODE* modifier, NODE* indication, int kind);
NODE* act_access_subprogram(NODE* access_kw, NODE* profile_type);
NODE* act_access_to_subprogram(NODE* protected_kw, NODE* keyword, NODE* profile,
                               NODE* return_kw, NODE* mark);

#endif
