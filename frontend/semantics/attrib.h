// Attributes: the table of every attribute the front end knows, the node
// change made when an attribute reference is parsed, and the resolution of
// an attribute with the arguments that follow it.
#ifndef ATTRIB_H
#define ATTRIB_H

#include "noeud.h"

struct S_CALC;

// Types of the arguments and results of attributes.
enum t_nat_type_ret {
    t_univ_int = 0,   // universal integer
    t_univ_real,      // universal real
    t_bool,           // BOOLEAN
    t_addr,           // SYSTEM.ADDRESS
    t_strin,          // STANDARD.STRING
    t_wstrin,         // STANDARD.WIDE_STRING
    t_proc,           // no value: a procedure
    t_base,           // the type of the prefix
    t_tag,            // ADA.TAGS.TAG
    t_storage_pool,   // SYSTEM.STORAGE_POOLS.ROOT_STORAGE_POOL
    t_oth,            // left to the handler
    NB_NAT_TYPE_RET
};
extern const char* const image_nat_type_ret[NB_NAT_TYPE_RET];

typedef NODE* (*t_attrib_handler)(NODE* attribute, NODE* arguments);
typedef void (*t_attrib_folder)(NODE* attribute, S_CALC* out);

struct S_ATTRIB {
    const char* name;
    t_att_nature kind;
    int nb_param;              // -1: one optional dimension argument
    t_nat_type_ret result;
    t_nat_type_ret param_type;
    t_attrib_handler handler;  // or NULL
    t_attrib_folder folder;    // or NULL
};

enum { NB_ATTRIB = 111 };
// Sorted by name in byte order.
extern const S_ATTRIB table_attrib[NB_ATTRIB];

// Row of an attribute name, -1 when unknown.
int find_attrib(const char* name);

// Makes a token an N_ATTRIBUTE and finds its row.
void check_attrib(NODE* attribute);
// Resolves an attribute with the parenthesised list that follows it (an
// N_AGGREGATE, or NULL); its result type (also kept in type_return). An
// attribute whose resolution was diagnosed is not diagnosed again.
NODE* controle_attrib(NODE* attribute, NODE* arguments);

// Handlers of the rows that need more than the table.
NODE* attrib_access(NODE* attribute, NODE* arguments);
NODE* attrib_address(NODE* attribute, NODE* arguments);
NODE* attrib_asm_input(NODE* attribute, NODE* arguments);
NODE* attrib_asm_output(NODE* attribute, NODE* arguments);
NODE* attrib_class(NODE* attribute, NODE* arguments);
NODE* attrib_first(NODE* attribute, NODE* arguments);
NODE* attrib_entry(NODE* attribute, NODE* arguments);

// The anonymous access type designating `type`, built once per type.
NODE* get_universal_access(NODE* type);

#endif
