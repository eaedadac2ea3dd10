// Ada scanner: token codes, keyword tables, scanner state and the token
// nodes it leaves in yylval.
#ifndef LEXICAL_H
#define LEXICAL_H

#include <cstdio>

struct IDENT;
struct NODE;
struct DSCFIC;

// Token codes stored in every token node. A single-character delimiter is
// its own character code; the grammar's token numbers are these values.
enum t_token {
    TK_EOF = 0,
    TK_AMPERSAND = '&', TK_LPAREN = '(', TK_RPAREN = ')', TK_STAR = '*',
    TK_PLUS = '+', TK_COMMA = ',', TK_MINUS = '-', TK_DOT = '.',
    TK_SLASH = '/', TK_COLON = ':', TK_SEMICOLON = ';', TK_LT = '<',
    TK_EQUAL = '=', TK_GT = '>', TK_BAR = '|',
    // Test-script delimiters.
    TK_PERCENT = '%', TK_LBRACKET = '[', TK_RBRACKET = ']', TK_SHARP = '#',

    TK_ERROR = 256,

    TK_ENTRY_UNIT = 257,
    TK_ENTRY_TSC_DECL = 258,
    TK_ENTRY_DECL_PART = 259,
    TK_ENTRY_EXPR = 260,
    TK_ENTRY_VAR = 261,
    TK_ENTRY_STUB = 262,
    TK_ENTRY_STUB_BODY = 263,
    TK_ENTRY_SEPARATE_STUB = 264,
    TK_ENTRY_TSC_HEAD = 265,
    TK_ENTRY_CONST_DEF = 266,

    TK_TICK = 271, TK_DOT_DOT = 272, TK_LLABEL = 273, TK_BOX = 274,
    TK_LE = 275, TK_EXPON = 276, TK_NE = 277, TK_RLABEL = 278, TK_GE = 279,
    TK_ASSIGN = 280, TK_ARROW = 281,

    TK_ABORT = 282, TK_ABS = 283, TK_ABSTRACT = 284, TK_ACCEPT = 285,
    TK_ACCESS = 286, TK_ALIASED = 287,
    TK_ALIASED_CONSTANT = 288,      // stored by the grammar, never scanned
    TK_ALL = 289, TK_AND = 290, TK_ARRAY = 291, TK_AT = 292,
    TK_BEGIN = 293, TK_BODY = 294, TK_CASE = 295, TK_CONSTANT = 296,
    TK_DECLARE = 297, TK_DELAY = 298, TK_DELTA = 299, TK_DIGITS = 300,
    TK_DO = 301, TK_ELSE = 302, TK_ELSIF = 303, TK_END = 304,
    TK_ENTRY = 305, TK_EXCEPTION = 306, TK_EXIT = 307, TK_FOR = 308,
    TK_FUNCTION = 309, TK_GENERIC = 310, TK_GOTO = 311, TK_IF = 312,
    TK_IN = 313,
    TK_IN_OUT = 314,                // stored by the grammar, never scanned
    TK_IS = 315, TK_LIMITED = 316, TK_LOOP = 317, TK_MOD = 318,
    TK_NEW = 319, TK_NOT = 320, TK_NULL = 321, TK_OF = 322, TK_OR = 323,
    TK_OTHERS = 324, TK_OUT = 325, TK_PACKAGE = 326, TK_PRAGMA = 327,
    TK_PRIVATE = 328, TK_PROCEDURE = 329, TK_PROTECTED = 330,
    TK_RAISE = 331, TK_RANGE = 332, TK_RECORD = 333, TK_REM = 334,
    TK_RENAMES = 335, TK_REQUEUE = 336, TK_RETURN = 337, TK_REVERSE = 338,
    TK_SELECT = 339, TK_SEPARATE = 340, TK_SUBTYPE = 341, TK_TAGGED = 342,
    TK_TASK = 343, TK_TERMINATE = 344, TK_THEN = 345, TK_TYPE = 346,
    TK_UNTIL = 347, TK_USE = 348, TK_WHEN = 349, TK_WHILE = 350,
    TK_WITH = 351, TK_XOR = 352,

    TK_CHAR_LITERAL = 353,
    TK_IDENTIFIER = 354,
    TK_NO = 355,
    TK_STRING = 356,
    TK_DECIMAL = 357,
    TK_BASED = 358,
    TK_LOAD_BEGIN = 359,
    TK_LOAD_END = 360,
    TK_STUB_NO = 361,
    TK_STUB_ACCESS_NO = 362,        // stub modes stored by the grammar
    TK_STUB_NOCHECK = 363,
    TK_NOCHECK_IN = 364,
    TK_NOCHECK_OUT = 365,
    TK_NOCHECK_ACCESS = 366,
    TK_NOCHECK_IN_OUT = 367,
    TK_INTERNAL = 368,
    TK_AND_THEN = 369,              // combined operators, never scanned
    TK_OR_ELSE = 370,
    TK_NOT_IN = 371,

    // Test-script words and forms.
    TK_INIT = 372,
    TK_FROM = 373,
    TK_NB_VALUE = 374,              // word-table codes, never returned
    TK_NB_RANDOM = 375,
    TK_BOUNDS = 376,
    TK_EV = 377,
    TK_MIN = 378,
    TK_MAX = 379,
    TK_EQEQ = 380,
    TK_STEP = 381,
    TK_UNDETERMINED = 382,
    TK_BASED_BOUNDS = 383,
    TK_DECIMAL_BOUNDS = 384,
    TK_VELKA_HEX = 385,
    TK_VELKA_BIN = 386
};

// One row of a keyword table.
struct KEY_ENTRY {
    const char* word;       // upper case
    int token;
    int ada95_only;         // reserved only in Ada 95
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

// Classifies the text matched as an identifier (upper-cased in place),
// builds its token node and sets the next start condition.
int lk_keyword(char* text);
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
