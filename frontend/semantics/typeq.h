// Type queries: the type or subtype of any node, the shape of a type
// (boolean, discrete, array, access, derived, incomplete), its base type,
// nature and dimension count.
#ifndef TYPEQ_H
#define TYPEQ_H

#include "noeud.h"

// Modes of get_type / get_typex.
enum { TYPE_MODE_TYPE = 0, TYPE_MODE_SUBTYPE = 1, TYPE_MODE_NAMED = 3 };

// Type (mode 0), subtype (1) or named subtype (3) of a node; get_type
// answers as seen without the instances the caller made active.
NODE* get_type(NODE* node, int mode);
NODE* get_typex(NODE* node, int ignored, int mode);
// get_typex(formal, 0, 0) of a subprogram's formal parameter; outside any
// instance, the answer of a walk that pushed none is kept while the
// declarations stay the same.
NODE* formal_typex(NODE* formal);
// No type query is under way: the next one starts from scratch.
bool typex_at_rest();
// get_typex(formal, 0, 0) when it reads the formal's type mark at once (no
// instance active, no query under way) and so changes nothing; else NULL.
NODE* plain_formal_typex(NODE* formal);
// The result type of a function specification, or of an operator call
// naming it directly, when a type query reads it at once (get_typex gives
// the same); NULL when the query must walk.
NODE* plain_result_type(NODE* spec, int mode);
NODE* best_type(NODE* a, NODE* b);

// Public forms, with internal and universal types mapped to STANDARD's.
NODE* FE_get_type(NODE* node);
NODE* FE_get_subtype(NODE* node);
NODE* FE_get_named_subtype(NODE* node);
NODE* FE_get_local_type(NODE* node, NODE* context, int mode);

NODE* get_is_incomplet(NODE* node);
int get_is_incomplet_type(NODE* node);
int get_is_record_inc(NODE* components);

int is_boolean(NODE* node);
int is_discret(NODE* node);
int is_range(NODE* node);

NODE* get_elem_type(NODE* array_type);
NODE* is_access_type(NODE* type);
NODE* is_derived_type(NODE* type);
int is_access_spgm_type(NODE* type);
NODE* get_access_fct_type(NODE* type);

// Base type, its nature (generic natures mapped onto concrete ones) and
// the dimension count of an array type.
NODE* FE_get_base_type(NODE* type);
t_type_nature get_type_nature(NODE* type);
int get_array_dim(NODE* type);

#endif
