// Table-driven command-line decoder, with response files and environment
// references. The program installs its command descriptor, its usage texts
// and its processing of the decoded values in the hook table (hooks.h); the
// decoder records what it finds in the descriptor.
#ifndef GCMDEC_H
#define GCMDEC_H

// Length of a name column (20 characters and the terminator).
#define CMD_NAME_SIZE 21
// Number of name columns: 0 and 1 French, 2 English.
#define CMD_NB_LANG 3

// Message codes of the decoder.
enum {
    CMD_MSG_VAL_MIN = 0,
    CMD_MSG_VAL_MAX = 1,
    CMD_MSG_LEN_MIN = 2,
    CMD_MSG_LEN_MAX = 3,
    CMD_MSG_TOO_MANY = 4,
    CMD_MSG_LIST_ARG = 5,
    CMD_MSG_UNKNOWN_OPT = 6,
    CMD_MSG_BAD_CHAR = 7,
    CMD_MSG_TWICE = 8,
    CMD_MSG_VALUE_NEEDED = 9,
    CMD_MSG_NO_VALUE = 10,
    CMD_MSG_LIST_OPT = 11,
    CMD_MSG_ARG_MISSING = 12,
    CMD_MSG_AMBIGUOUS_OPT = 13,
    CMD_MSG_UNKNOWN_VAL = 14,
    CMD_MSG_AMBIGUOUS_VAL = 15,
    CMD_MSG_COMBINATION = 16,
    CMD_MSG_FILE = 17,
    CMD_MSG_NOMEM = 18,
    CMD_MSG_HEAD = 19,
    CMD_MSG_BAD_NAME = 20,
    CMD_NB_MESSAGES = 21
};

// One decoded value: a string, an int or a long depending on the type.
union t_uval
{
    char* s;
    int i;
    long l;
};

struct uvalt
{
    t_uval value;
    uvalt* next;
};

// Value of an option or a positional argument.
struct t_arg_desc
{
    char names[CMD_NB_LANG][CMD_NAME_SIZE];
    char type;       // 'C' string, 'I' int, 'L' long
    char list;       // 'Y' several values, 'N' one
    int min;         // smallest value, or shortest length for strings
    int max;         // largest value, or longest length
    int optional;    // positional only: may be missing
    t_arg_desc* next;
    uvalt* values;   // written by the decoder
};

// Allowed value of an option.
struct t_kwd_desc
{
    char names[CMD_NB_LANG][CMD_NAME_SIZE];
    int used;        // written by the decoder
    t_kwd_desc* next;
};

struct t_opt_desc
{
    char names[CMD_NB_LANG][CMD_NAME_SIZE];
    int argRequired;
    t_arg_desc* arg;
    int state;       // written by the decoder: 0 absent, 1 given, -1 negated
    int negatable;
    int defaultOn;
    int defaultKeyword;  // 1-based index into keywords, 0 none
    t_kwd_desc* keywords;
    t_opt_desc* next;
};

// Forbidden combination; kinds: 1 keyword, 2 argument, 3 option, negative
// for the element's negation.
struct t_cmd_rule
{
    int kind1;
    void* elem1;
    int kind2;
    void* elem2;
    t_cmd_rule* next;
};

struct t_cmd_desc
{
    char name[42];
    char optChar;
    char valueSep;
    char listSep;
    int count;
    t_arg_desc* positional;
    t_opt_desc* options;
    t_cmd_rule* rules;
};

struct t_cmd_alloc
{
    void* block;
    t_cmd_alloc* next;
};

// Decoder state.
extern int cmd_lang;
extern const char* cmd_messages[CMD_NB_MESSAGES + CMD_NB_LANG];  // then the conjunctions
extern void (*cmdextdisplay)(const char*);
extern t_cmd_alloc* cmd_allocs;

// Decodes argv[1..argc-1]; 0, or -1 after reporting the first problem.
int cmdini(int argc, char** argv);
void cmdsetlang(int lang);
// n-th value of the k-th positional descriptor (both 1-based), or null.
uvalt* cmdgarg(int k, int n);
// +k given, -k given negated, 0 absent; name compared exactly with the
// language column.
int cmdtopt(const char* name);
// n-th value of option |k|, or null.
uvalt* cmdgopt(int k, int n);
// Prints the message of code with text, then the usage text.
void cmdfail(int code, const char* text);
// Frees every block of the decoder; every returned pointer becomes invalid.
void cmdunalloc();

// Response files ("@path", "-OPTION=path") and $NAME references.
int cmdexpand(int* argc, char*** argv);
int cmdsubst(char* arg, int* count, char*** vector);
int cmdfile(const char* path, int* count, char*** vector);

// Allocation through the decoder's list; null (after the out-of-memory
// line) on failure, null without message for a size of 0 or less.
void* cmdmalloc(long size);
void* cmdrealloc(void* block, long size);
void cmdnomem();

#endif
