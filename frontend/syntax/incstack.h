// Include stack of the Ada scanner: the source texts being read, one level
// per pushed file or buffer, and the token source of the parser.
#ifndef INCSTACK_H
#define INCSTACK_H

#include <cstdio>
#include "lexical.h"

struct IDENT;
struct NODE;
struct DSCFIC;

// One level of the include stack.
struct INC_LEVEL {
    INC_LEVEL* prev;        // the outer text, NULL for the outermost
    FILE* file;             // NULL for an in-memory text
    LEX_BUFFER buffer;      // the scanner's input buffer of the text
    int saved_line;         // position just after the last token read
    int saved_column;
    int saved_offset;
    IDENT* unit;            // unit whose visibility opens at the end, or NULL
    int kind;               // 1 specification, 0 body
    DSCFIC* dscfic;
    int saved_mode;         // language mode saved with the position
};

extern INC_LEVEL* top_stack;
extern int level_inc;
extern int pbtok;           // pending token of adalex, 0 when none
extern int lasttok;
extern int need_back_scope;

// The parser's token source: the pending token first, then the scanner.
int adalex();
// Pushes a source file; an unopenable file is the fatal ERROPNFIL.
void inclure(IDENT* file, IDENT* link_file, IDENT* unit, int kind, int mode);
// Pushes an in-memory text whose first line is first_line.
void inc_buffer(const char* text, IDENT* name, int first_line, int kind, int mode);
// Finishes a level whose text has ended.
void back_scope();
// Pops every level left by an abandoned parse and clears the pending
// tokens, so that the next analysis starts from a clean state.
void incstack_reset();

// Comment hook for the comments of one file (interned name; NULL clears).
typedef void (*t_comment_drv)(int line, int column, char* text, int length);
void set_comment_drv(t_comment_drv callback, char* file);
void traite_comment(DSCFIC* f, int line, int column, char* text, int length);

// End-of-input hook of the scanner: 0 when scanning continues in an outer
// text, 1 at the end of the outermost one.
extern "C" int feadawrap(void);

#endif
