// Identifier table: interned texts in one search tree ordered by strcmp.
#include "tbsymb.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

ARBRE* arbre = nullptr;
ARBRE* premier = nullptr;
ARBRE* dernier = nullptr;

char Nullstr[] = "";

int cmp_ident(ARBRE* node, void* text)
{
    const char* a = static_cast<const char*>(text);
    const char* b = reinterpret_cast<IDENT*>(node)->text;
    // The first characters decide most comparisons.
    if (a[0] != b[0])
        return (unsigned char)a[0] - (unsigned char)b[0];
    return strcmp(a, b);
}

IDENT* symbol(const char* text)
{
    if (text == nullptr)
        text = Nullstr;
    size_t len = strlen(text);
    int size = (int)(offsetof(IDENT, text) + len + 1);
    ARBRE* n = insert(&arbre, &premier, &dernier, const_cast<char*>(text), size, cmp_ident);
    IDENT* id = reinterpret_cast<IDENT*>(n);
    if (n->status == -2)
        memcpy(id->text, text, len + 1);
    return id;
}

char* name(const IDENT* id)
{
    return id != nullptr ? const_cast<char*>(id->text) : Nullstr;
}

IDENT* FE_symbol(const char* text)
{
    return text != nullptr ? symbol(text) : nullptr;
}

IDENT* FE_get_ident(const char* text)
{
    if (text == nullptr)
        return nullptr;
    return reinterpret_cast<IDENT*>(
        cherche(&arbre, &premier, &dernier, ARBRE_EXACT, const_cast<char*>(text), cmp_ident));
}

int FE_get_name(const IDENT* id, char* buf, int len)
{
    const char* text = name(id);
    int n = (int)strlen(text);
    if (buf == nullptr || len <= 0)
        return n;
    int copy = n < len ? n : len - 1;
    memcpy(buf, text, (size_t)copy);
    buf[copy] = '\0';
    return n;
}

void print1(const IDENT* id, const char* suffix)
{
    printf("%s%s", name(id), suffix != nullptr ? suffix : "");
}
