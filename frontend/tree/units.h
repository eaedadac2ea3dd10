// Unit descriptors of unit nodes, and the library-unit table: the source
// files of every library unit known from the link files, its analysed
// nodes, and the analysed-units report.
#ifndef UNITS_H
#define UNITS_H

#include <cstdio>

#include "barbre.h"
#include "noeud.h"

struct IDENT;

// Nature of a link-file entry.
enum t_nat_lnk {
    NAT_BODY = 0,
    NAT_SPEC = 1,
    NAT_SPEC_MARKED = 2,
    NAT_PROC = 3,
    NAT_LINK = 4,
    NAT_STDLINK = 5
};

// Language mode of a source file.
enum t_type_ana {
    ANA_ADA95 = 0,
    ANA_ADA83 = 1
};

// ---------------------------------------------------------------- descriptors

struct DSC_UNIT {
    NODE* node;
    NODE* with_unit;            // chain of N_WITH_UNIT nodes
    NODE* parent_unit;
    IDENT* library_unit_name;   // full dotted name of a library unit or subunit
    IDENT* signature;
    POSITION with_kw;
    POSITION private_kw;
    POSITION generic_kw;
    POSITION separate_kw;
    POSITION separate_name_begin;
    POSITION separate_name_end;
    POSITION begin_name;
    POSITION end_name;
    POSITION is_kw;
    POSITION begin_kw;
    POSITION end_kw;
    int is_internal;
};

// Size of the buffers in which dotted unit names are built.
enum { FE_NAME_BUF = 2000 };

DSC_UNIT* mk_dsc_unit(NODE* node, const POSITION* begin_name, const POSITION* end_name);
// The descriptor of a compilation-unit kind; NULL for every other kind.
DSC_UNIT* get_dsc_unit(NODE* node);
void set_unit_param(NODE* unit, NODE* with_kw, NODE* private_kw);
void set_separate_unit(NODE* body, NODE* separate_kw, NODE* parent_unit, NODE* name_list);

// ---------------------------------------------------------------- unit table

// Bits of UNIT::unit_flags.
enum {
    UNIT_SPEC_ADA83 = 0x01,
    UNIT_BODY_ADA83 = 0x02,
    UNIT_SPEC_OVR = 0x04,
    UNIT_BODY_OVR = 0x08,
    UNIT_SPEC_MARKED = 0x10,
    UNIT_FROM_PROC = 0x20
};

struct UNIT {
    ARBRE arbre;
    IDENT* full_name;
    IDENT* spec_file;
    IDENT* spec_link;
    IDENT* body_file;
    IDENT* body_link;
    NODE* spec_node;
    NODE* body_node;
    int spec_state;
    int body_state;
    unsigned int unit_flags;
    UNIT* next_sibling;
    UNIT* first_child;
    UNIT* parent_unit;
};

extern ARBRE* unit_arbre;
extern ARBRE* unit_premier;
extern ARBRE* unit_dernier;
extern UNIT* last_unit;

// Table order: by the text of the full names.
int cmp_unit(ARBRE* node, void* key);

// Registers one link-file entry and the prefixes of its name; `name` is
// read, never written. `line` is the entry's line in link_file, where merge
// problems are reported (0 when the entry comes from no link file).
UNIT* add_unit(const char* name, IDENT* file, IDENT* link_file, t_nat_lnk kind,
               int spec_marked, int ada83, int over, int line = 0);
UNIT* add_unit_X(const char* name, IDENT* file, IDENT* link_file, t_nat_lnk kind,
                 UNIT* child, int spec_marked, int ada83, int over, int line = 0);
// The entry of a full name, or NULL.
UNIT* find_unit(IDENT* full_name);

NODE* get_unit(IDENT* full_name, t_nat_lnk part, IDENT** file, IDENT** link_file,
               int** state, t_type_ana* mode);
NODE* get_unit_spec(NODE* names, t_nat_lnk part);
NODE* get_parent_unit(NODE* names, t_nat_lnk part);
IDENT* constr_full_name(NODE* name);
void set_unit(NODE* name, t_nat_lnk part, NODE* unit, int add_to_file);
IDENT* FE_file_body(NODE* entity);

void dump_analysed_units(const char* path);
void print_unit_position(FILE* f, NODE* unit);
void dump_units();

#endif
