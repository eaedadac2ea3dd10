// Front-end services: dotted full names, source opening relative to the
// referring file, path helpers, the current date and the trace.
#ifndef FICIO_H
#define FICIO_H

#include <cstddef>
#include <cstdio>
#include <QString>

#include "noeud.h"

// Descriptor of one source text read by the front end; never freed, nodes
// point to it through `fichier`.
struct DSCFIC {
    IDENT* name;            // the path as opened, or the name of a buffer
    LSTNODE* units_head;    // library units analysed from the text
    LSTNODE* units_tail;
    NODE* withs_head;       // with clauses not yet given to a unit
    NODE* withs_tail;
};

// Size of the buffer in which a referrer's directory and a file name are
// joined; a longer joined path is not opened.
enum { FE_PATH_BUF = 3000 };

// Dotted full name of `entity` written into buf (at most len bytes, always
// terminated when len > 0); returns buf. "" for NULL or unnamed entities.
char* get_full_name(NODE* entity, char* buf, int len);

// Opens `file`; a relative name is taken in the referrer's directory. On
// success *opened receives the interned path that was opened.
FILE* open_read_ada(IDENT* file, IDENT* referrer, IDENT** opened, const char* mode);
// Tries the name as given first, then in the referrer's directory.
FILE* old_open_read_ada(IDENT* file, IDENT* referrer, IDENT** opened, const char* mode);

// Cuts path just after its last '/'; a path without '/' becomes "".
void FE_dirname(char* path);
// Appends name to dir, dir being a buffer of `size` bytes. Returns 1, or 0
// (dir unchanged) when the result would not fit.
int composename(char* dir, const char* name, size_t size);
int is_absolute(const char* path);

// ctime() form of the current local time without its line end; a static
// text overwritten by the next call.
char* get_date();

// The trace: standard output while the parser's debug switch is set, else
// the file "trace" once opened, else nowhere.
extern FILE* fe_trace_file;
// Opens "trace" in the working directory; a trace already open is kept, so
// the file is created once per run.
void opentrace();
void closetrace();
int trace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int trace(const QString& text);

// The parser's debug switch (the grammar driver's trace and the layers'
// debugging traces); the parser takes it up at each parse.
extern int parser_debug;
// Nonzero while the parser's debug switch is set.
int fe_parser_debug();
// Whether trace() writes anywhere: callers skip formatting its arguments
// when it does not.
inline bool tracing() { return parser_debug != 0 || fe_trace_file != nullptr; }

#endif
