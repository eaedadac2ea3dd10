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

#endif
