// Token codes stored in every token node, from the token table.
#ifndef TOKENS_H
#define TOKENS_H

// A single-character delimiter is its own character code; the grammar's
// token numbers are these values.
enum t_token {
#define TOKEN_CHAR(name, code) name = code,
#define TOKEN_FRAME(name, code) name = code,
#define TOKEN(name, code) name = code,
#include "tokens.def"
#undef TOKEN_CHAR
#undef TOKEN_FRAME
#undef TOKEN
};

// A reserved word of Ada 95 that is an identifier in Ada 83.
constexpr bool is_ada95_word(int token)
{
    switch (token) {
#define ADA95_WORD(name) case name:
#include "tokens.def"
#undef ADA95_WORD
        return true;
    default:
        return false;
    }
}

#endif
