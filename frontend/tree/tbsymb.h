// Identifier symbols: every text is interned once, so that equal texts are
// the same IDENT and names compare by identity. Case-sensitive.
#ifndef TBSYMB_H
#define TBSYMB_H

#include <cstddef>
#include <cstdint>

#include "barbre.h"

// One interned text: the tree header followed by the terminated text.
struct IDENT {
    ARBRE arbre;
    char text[1];   // the text runs past the declared size
};

// The identifier table.
extern ARBRE* arbre;
extern ARBRE* premier;
extern ARBRE* dernier;

// Text of a NULL identifier.
extern char Nullstr[];

// The unique identifier of text; never NULL.
IDENT* symbol(const char* text);
// The same for a text of len bytes (no NUL among them, one after them)
// whose text_hash is hash.
IDENT* symbol_hashed(const char* text, size_t len, uint32_t hash);
// The hash of the len bytes of text the identifier table files it by.
uint32_t text_hash(const char* text, size_t len);
// strcmp(text, node's text).
int cmp_ident(ARBRE* node, void* text);
// Interned text, "" for NULL; never NULL, not to be modified.
char* name(const IDENT* id);
// NULL for NULL, else symbol(text).
IDENT* FE_symbol(const char* text);
// The identifier of text when it was interned, else NULL (interns nothing).
IDENT* FE_get_ident(const char* text);
// Copies the text of id ("" for NULL) into buf, at most len bytes with the
// terminator; returns the text's length.
int FE_get_name(const IDENT* id, char* buf, int len);
// Writes the text of id followed by suffix on the standard output.
void print1(const IDENT* id, const char* suffix);

#endif
