// Entries that analyse fragments of unit-test scripts held in memory.
#ifndef TSCENTRY_H
#define TSCENTRY_H

struct NODE;
struct LSTNODE;

// Depth of the script's scope levels: 1 after the begin line, 2 inside a
// service, 3 inside a test.
extern int prof_tsc;
// The stub being defined by FE_srctsc_stub, NULL outside.
extern NODE* node_stub_courant;

// Parses text (interned as `name`, first line `line`) with the entry
// pseudo-token `token`; NULL for an empty or NULL text.
NODE* FE_srctsc(char* text, char* name, int line, int token);
// The script's context and begin line; the script's main frame.
NODE* FE_srctsc_begin(char* context, char* name, int line, char* begin_line);
// Declarations, collecting the types they declare into *types.
NODE* FE_srctsc_declar(char* text, char* name, int line, LSTNODE** types);
NODE* FE_srctsc_current(char* text, char* name, int line);
NODE* FE_srctsc_service(char* text, char* name, int line);
NODE* FE_srctsc_test(char* text, char* name, int line);
void FE_tsc_open_level(int level, char* a, char* b);
void FE_tsc_close_level(int level);
NODE* FE_tsc_const(char* text, char* name, int line);
NODE* FE_tsc_const_def(char* text, char* name, int line);
NODE* FE_tsc_var(char* text, char* name, int line);
NODE* FE_tsc_stub(char* text, char* name, int line);
NODE* FE_srctsc_stub(char* body, char* name, char* decl, int line);
NODE* get_stub_list();

#endif
