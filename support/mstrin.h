// String toolkit on terminated byte strings (ASCII character classes).
// Results go to buffers supplied by the caller, which must be large enough.
// Copy and concatenation stop at STR_MAX_WORK characters.
#ifndef MSTRIN_H
#define MSTRIN_H

// Work limit of the toolkit, in characters.
#define STR_MAX_WORK 24576

// Language codes of the quote-aware functions: 0 Ada, 3 and 6 backslash
// escapes, any other value: every single quote is a quote.
#define STR_LANG_ADA 0

// Growable buffer.
struct S_STRING_DYN_STATIC
{
    int size;
    char* text;
};

// Case and comparison.
void upper_str(char* s);
void lower_str(char* s);
void upper_str_HC(char* s, int code);
int STRICMP(const char* a, const char* b);
int position(const char* s, const char* p);
int old_position(const char* s, const char* p);

// Search.
int INDEX(const char* s, const char* p);
int INDEX_HC(const char* s, const char* p, int code);
char* STR_CHR(const char* s, int c);
char* str_avance(const char* s, const char* stops, int code);

// Blank removal.
char* get_first_last_no_space(const char* s, int* first, int* len);
void str_remove_space(const char* s, char* dst);
void str_remove_space_HC(const char* s, char* dst, int code);
void str_remove_car_special_HC(const char* s, char* dst, int code);
void corrige_str(const char* s, char* dst, char c);

// Numbers and images.
int getint(const char* s);
double getfloat(const char* s, int* decimals);
int transcode(unsigned n, char* dst);
int format_base(const char* s, int* kind, int* size);
void integer_image(long value, int kind, int ignored, char* dst);
void float_image(double x, char* dst);
void fixed_image(double x, int n, char* dst);

// Column formatting.
void PAD(const char* s, char c, int n, char* dst);
void SUBSTR(const char* s, int start, int n, char* dst);
int str_fmt_s(const char* s, char* dst, int upper);
int str_fmt_s_1(const char* s, char* dst, int upper);
void str_fmt_type(const char* s, char* dst, int upper, int dollar);
void str_fmt_begin(const char* s, char* dst);

// Splitting.
int split_str(const char* s, const char* sep, char* before, char* after);
int split_str2(const char* s, const char* set, char* first, char* rest);
int rev_split_str(const char* s, const char* seps, const char* seps2, int width,
                  int code, char* head, char* tail);
int coupe_str(const char* s, const char* seps, const char* seps2, int width,
              int code, char* head, char* tail);
int split_nomvar(const char* s, const char* seps, char* name, char* rest, int code);
int element(const char* s, int n, char* dst, int code);
void split_word(const char* s, char* word, char* rest);
void split_word2(const char* s, char* word, char* rest);
int split_comment(const char* s, const char* marker, char* code_part, char* comment,
                  int backslash);

// Copy and concatenation; the lists end with a null pointer.
char* xstrcat(char* dst, ...) __attribute__((sentinel));
char* xstrcpy(char* dst, ...) __attribute__((sentinel));
char* xstrdup(const char* s1, ...) __attribute__((sentinel));
void str_echange(char* s, const char* old_word, const char* new_word);

// Growable buffer.
S_STRING_DYN_STATIC* alloc_string_dyn_static(S_STRING_DYN_STATIC* buffer, int need);
void free_string_dyn_static(S_STRING_DYN_STATIC** buffer);

#endif
