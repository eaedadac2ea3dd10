// Ada scanner: keyword tables, scanner state and the token
// nodes it leaves in yylval.
#ifndef LEXICAL_H
#define LEXICAL_H

#include <cstdio>

#include "tokens.h"

struct IDENT;
struct NODE;
struct DSCFIC;

// One row of a keyword table.
struct KEY_ENTRY {
    const char* word;       // upper case
    int token;
    int tick_follows;       // an apostrophe after the word is a tick
    int underscore_word;
    IDENT* ident;           // filled by init_ktab
};

enum { KEY_TAB_SIZE = 73, KEY_TAB_VELKA_SIZE = 4 };
extern KEY_ENTRY key_tab[KEY_TAB_SIZE];
extern KEY_ENTRY key_tab_velka_us[KEY_TAB_VELKA_SIZE];
extern KEY_ENTRY key_tab_velka_fr[KEY_TAB_VELKA_SIZE];

// Scanner state. Lines and columns count from 1, offsets from 0.
extern int yyline;
extern int yycol;
extern int yypos;
extern int yycol_nextIncr;      // length of the previous text, not yet counted
extern DSCFIC* fic_cour;        // descriptor of the text being read
extern int error_count;         // scanner and syntax errors
extern int vg_current_ana_mode; // 0 Ada 95, 1 Ada 83
extern int mode_private;        // nonzero inside a private part
extern int mode_var_ut;         // test-variable mode
extern int mode_muet_ut;        // stub mode
extern int stub_mode_analyse;   // stub analysis mode

// The scanner proper: the next token code, its node left in yylval; 0 at
// the end of the outermost input. The parser reads through adalex.
int feadalex(void);

// Classifies the len bytes of text matched as an identifier (upper-cased in place),
// builds its token node and sets the next start condition.
int lk_keyword(char* text, size_t len);
// Interns the words of the keyword tables. Called once.
void init_ktab();
// ASCII a-z to A-Z in place; other bytes unchanged.
void to_upper(char* s);
// Syntax-error hook: reports STXERROR at the current token node.
int yyerror(const char* msg);
// The next token adalex returns (an entry pseudo-token).
void set_first_token(int token);
// Start condition for the test-script keywords.
void att_kw_velka();

// Scanner start conditions, for tests and the include stack.
enum t_scan_state {
    SCAN_INITIAL, SCAN_AFTER_NAME, SCAN_AFTER_PAREN, SCAN_TSC_KEYWORD,
    SCAN_TSC_INIT, SCAN_NUMBER_RESCAN
};
t_scan_state lex_get_state();
void lex_set_state(t_scan_state state);

// Input buffers of the scanner, used by the include stack. A buffer is an
// opaque handle.
typedef void* LEX_BUFFER;
LEX_BUFFER lex_new_file_buffer(FILE* f);
LEX_BUFFER lex_new_string_buffer(const char* text);
LEX_BUFFER lex_current_buffer();
void lex_switch_buffer(LEX_BUFFER b);
void lex_delete_buffer(LEX_BUFFER b);

#endif
