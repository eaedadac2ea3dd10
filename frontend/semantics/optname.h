// Shortest names: the name under which an entity is denoted as seen from
// a given point of the analysed program, and the library unit that must
// then be with-ed.
#ifndef OPTNAME_H
#define OPTNAME_H

#include <vector>

#include "noeud.h"

struct IDENT;

// Writes into buffer (length bytes with the terminating zero) the shortest
// dotted suffix of entity's full name that denotes it from context, else
// the name prefixed by STANDARD, else its full name (always the full name
// in full-name mode). Returns 1 when the name fitted, 0 when it was cut.
// *with_required (when given) receives the library unit to with, or NULL.
int FE_get_optimal_name(NODE* entity, NODE* context, char* buffer, int length,
                        IDENT** with_required);

// Appends text at position in a buffer of length bytes; returns the new
// position, or -1 when the text did not fit (the buffer then holds what
// fitted, with a zero in its last byte). A position of -1 stays -1.
// The analysis placed at `context`: for optimal names the enclosing
// subprograms and packages that have bodies let selections see the
// bodies' regions; for local types (local_type set) the bodies the context
// stands in are entered (in-body and body-view flags). Generic units are
// read as themselves, their formal packages as the instances being
// analysed. leave_analysis_place undoes all of it.
struct Placement {
    bool local_type = false;
    std::vector<NODE*> subprograms;
    std::vector<NODE*> packages;
    std::vector<NODE*> generics;
    std::vector<NODE*> formal_packages;
};
void place_analysis_at(NODE* context, Placement& placement);
void leave_analysis_place(Placement& placement);

int fe_strcat(char* buffer, int position, int length, const char* text);

// Older forms: a name relative to the nearest ancestor shared with the
// context's units (buffer of at least FE_NAME_BUF bytes), and the library
// unit that the context would have to with.
void FE_get_optimal_name_old(NODE* entity, NODE* context, char* buffer);
IDENT* FE_get_with_required(NODE* entity, NODE* context);

#endif
