// The predefined environment: the internal types that STANDARD names with
// _INTERNAL (NAME), the universal and "any" types used as expected types,
// the cached predefined types found by their dotted names, and the
// predefined operators of every type.
#ifndef PREDEF_H
#define PREDEF_H

#include "noeud.h"

struct IDENT;

// Marker that get_internal_Wstring gives when STANDARD has no WIDE_STRING.
#define NO_WIDE_STRING ((NODE*)-1)

// The type of `_INTERNAL (name)`; NULL for an unknown name.
NODE* mk_internal(IDENT* name);
void build_internal_fixed();
// 1 the first time it is asked for an internal type: the caller declares
// its operators then; 0 afterwards (a type named twice gets one set).
int take_internal_operators(NODE* type);
// Whether a type node is one of the internal types.
int is_internal_type(NODE* type);

NODE* get_boolean_type();
NODE* get_internal_integer();
NODE* get_internal_float();
NODE* get_internal_character8();

NODE* get_universal_integer();
NODE* get_universal_float();
NODE* get_universal_null_access();
NODE* get_univ_array_of_char_type();
NODE* get_any_integer_type();
NODE* get_any_float_type();
NODE* get_any_scalar_type();
NODE* get_any_discrete_type();
NODE* get_any_boolean();
NODE* get_any_type();
NODE* get_any_fixed_type();

NODE* get_standard_integer();
NODE* get_standard_float();
NODE* get_standard_duration();
NODE* get_internal_string();
// NO_WIDE_STRING when STANDARD has none: test before use.
NODE* get_internal_Wstring();
NODE* get_internal_address();
NODE* get_internal_address_type();
NODE* get_Input_Operand_List();
NODE* get_Output_Operand_List();
NODE* get_tags_tag();
NODE* get_root_storage_pool();
NODE* get_exception_occurrence();
NODE* get_exception_id();
NODE* get_task_id();
NODE* get_calendar_time();

void load_integer_type();
// The type INTEGER denotes where it was first needed, or NULL.
NODE* get_type_integer();

NODE* filtre_internal_type(NODE* type);

// Predefined operators.
void add_op_3(NODE* type, const char* designator, NODE* left, NODE* right, NODE* result,
              NODE* partial_view, int in_up_scope);
int search_same_op3(NODE* type, IDENT* designator, NODE* left, NODE* right, NODE* result,
                    NODE* partial_view);
void add_comp_op(NODE* type, const char* designator, NODE* partial_view, int in_up_scope);
void add_op_unary(NODE* type, const char* designator, NODE* partial_view, int in_up_scope);
void add_op(NODE* type, const char* designator, NODE* partial_view, int in_up_scope);
void add_op_left_integer(NODE* type, const char* designator, NODE* partial_view,
                         int in_up_scope);
void add_op_right_integer(NODE* type, const char* designator, NODE* partial_view,
                          int in_up_scope);
void add_concat_op(NODE* array_type, NODE* partial_view, int in_up_scope);
void add_primitives(NODE* type, NODE* partial_view, int in_up_scope);
void add_primitives_constr(NODE* incomplete_type, int in_up_scope);

// Forgets every cache (tests only: the nodes themselves stay).
void predef_reset_for_tests();

#endif
