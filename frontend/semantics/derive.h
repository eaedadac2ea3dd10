// Primitive operations of types and their derivation.
#ifndef DERIVE_H
#define DERIVE_H

#include "noeud.h"

void add_primitive_type(NODE* type, NODE* operation);
void add_cond_primitive(NODE* type, NODE* operation);
void add_if_primitive(NODE* spec);
NODE* get_base_type(NODE* type_mark);
int is_matched_type(NODE* a, NODE* b, NODE* parent, NODE* derived_type);
int exist_derived(NODE* operation, NODE* parent, NODE* derived_type);
NODE* derive_fct(NODE* operation, NODE* parent, NODE* derived_type, int declare,
                 NODE* parent_full_view);
LSTNODE* derive_primitives(NODE* parent_mark, NODE* derived_type, NODE* partial_view);
LSTNODE* derive_prim_inst_type(NODE* operation, NODE* parent, NODE* instance_type,
                               NODE* instance, LSTNODE* rest);
void create_ne_if_eq(NODE* spec, int in_up_scope);

// The primitive list of a type-like node (NULL for other kinds).
LSTNODE** primitives_of(NODE* type);

#endif
