// Identifier table: interned texts in one search tree ordered by strcmp.
#include "tbsymb.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

// Every interned identifier is also in an open-addressed hash table, so
// that a text seen before is found without descending the tree; the tree
// still holds them all in order and takes every new one.
namespace {

struct HashSlot {
    IDENT* id;
    uint32_t hash;
    uint32_t len;
};

HashSlot* slots = nullptr;
size_t slot_mask = 0;   // capacity - 1 (a power of two)
size_t slot_count = 0;

void place(HashSlot* table, size_t mask, const HashSlot& s)
{
    size_t i = s.hash & mask;
    while (table[i].id != nullptr)
        i = (i + 1) & mask;
    table[i] = s;
}

void remember(IDENT* id, uint32_t hash, size_t len)
{
    if (2 * (slot_count + 1) > slot_mask + 1) {
        size_t cap = slot_mask == 0 ? 4096 : 2 * (slot_mask + 1);
        HashSlot* table = static_cast<HashSlot*>(calloc(cap, sizeof(HashSlot)));
        if (table == nullptr) {
            fputs("search tree: memory overflow\n", stderr);
            exit(9);
        }
        for (size_t i = 0; slots != nullptr && i <= slot_mask; ++i)
            if (slots[i].id != nullptr)
                place(table, cap - 1, slots[i]);
        free(slots);
        slots = table;
        slot_mask = cap - 1;
    }
    place(slots, slot_mask, HashSlot{id, hash, (uint32_t)len});
    ++slot_count;
}

// Texts seen again no longer search the tree, so the long searches that
// rebuilt a branch grown at one end (names interned in order) no longer
// happen there: a new first or last node that hangs that deep is searched
// for once, which rebuilds its branch as such a search does.
void keep_shallow(ARBRE* n)
{
    if (n != premier && n != dernier)
        return;
    int depth = 0;
    for (ARBRE* p = n->tree_parent; p != nullptr; p = p->tree_parent)
        if (++depth > ARBRE_MAX_COMPARE) {
            cherche(&arbre, &premier, &dernier, ARBRE_EXACT, reinterpret_cast<IDENT*>(n)->text,
                    cmp_ident);
            return;
        }
}

}  // namespace

uint32_t text_hash(const char* text, size_t len)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < len; ++i)
        h = (h ^ (unsigned char)text[i]) * 16777619u;
    return h;
}

IDENT* symbol(const char* text)
{
    if (text == nullptr)
        text = Nullstr;
    size_t len = strlen(text);
    return symbol_hashed(text, len, text_hash(text, len));
}

IDENT* symbol_hashed(const char* text, size_t len, uint32_t hash)
{
    if (slots != nullptr) {
        for (size_t i = hash & slot_mask; slots[i].id != nullptr; i = (i + 1) & slot_mask) {
            const HashSlot& s = slots[i];
            if (s.hash == hash && s.len == len && memcmp(s.id->text, text, len) == 0)
                return s.id;
        }
    }
    int size = (int)(offsetof(IDENT, text) + len + 1);
    ARBRE* n = insert(&arbre, &premier, &dernier, const_cast<char*>(text), size, cmp_ident);
    IDENT* id = reinterpret_cast<IDENT*>(n);
    if (n->status == -2) {
        memcpy(id->text, text, len + 1);
        remember(id, hash, len);
        keep_shallow(n);
    }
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
