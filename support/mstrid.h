// Interned-string table: each distinct text is stored once, so equal texts
// give the same pointer. Texts live until the process ends.
#ifndef MSTRID_H
#define MSTRID_H

#include "mhcode.h"

struct t_id_entry
{
    char* text;  // into the pool
    int next;    // next entry of the same bucket, 0 ends the chain
};

// Table state (entry 0 is reserved; entries 1.. in creation order).
extern int id_buckets[ID_NB_BUCKETS];
extern t_id_entry* id_entries;
extern char* id_pool;          // current pool chunk
extern int id_nb_entries;      // entries in use
extern int id_capacity;        // capacity value of the entry array
extern int id_pool_used;       // bytes used in the current chunk
extern int id_pool_size;       // size of a new chunk

// Creates the table; does nothing once it exists.
void initialize_id_table();

// Interned pointer for s (added when new); null for a null or empty s.
char* create_str_id(const char* s);
// Interned pointer for s, or null when s was never interned; adds nothing.
char* find_str_id(const char* s);

// Text of an identifier; the table's empty string for a null id.
char* id_get_str(const char* id);
// Copies the identifier's text into dst (empty for a null id).
void id_to_str(const char* id, char* dst);

// 0 when equal, else the difference of the first differing bytes (signed,
// id minus s); -1 when id or s is null.
int comp_id_and_str(const char* id, const char* s);
// Compares ignoring the identifier's blanks outside quotes; 0 when equal.
int comp_id_and_str_supp_esp(const char* id, const char* s);

// Name made of the letters and digits of src, separator runs turned into "_";
// an empty result from a non-empty src is the error ASYNTAXER.
void clean_name_from_exotic_char(const char* src, char* dst);
// The same, keeping "_" as a name character.
void clean_name_from_exotic_char_C(const char* src, char* dst);

#endif
