// Interned-string table.
#include "mstrid.h"

#include "merror.h"
#include "mfmemo.h"

#include <QCoreApplication>
#include <QString>
#include <cstring>
#include <string>
#include <vector>

// Each bucket holds the index of its newest entry. 0 means an empty bucket, which is why entry 0
// is never given to a text.
int id_buckets[ID_NB_BUCKETS];
t_id_entry* id_entries = nullptr;
char* id_pool = nullptr;
int id_nb_entries = 0;
int id_capacity = 0;
int id_pool_used = 0;
int id_pool_size = 100000;

namespace {

// Shared empty text for entry 0 and for null identifiers. Callers get it as a writable pointer but
// must not change it.
char empty_text[1] = {0};

// Every pool chunk, kept for the life of the process (never destroyed).
std::vector<char*>* const chunks = new std::vector<char*>;

const int initial_entries = 10000;
const int entries_step = 20000;

bool id_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool id_digit(char c) { return c >= '0' && c <= '9'; }

// Returns the entry index, or 0 when the bucket's chain has no equal text.
int lookup(const char* s, int bucket)
{
    for (int e = id_buckets[bucket]; e != 0; e = id_entries[e].next)
        if (std::strcmp(id_entries[e].text, s) == 0)
            return e;
    return 0;
}

// "a-b--c" becomes "a_b_c" and "1ab" becomes "ab", since a digit cannot start the name. Each added
// "_" stands for at least one skipped character, so the result is never longer than src.
void clean_name(const char* src, char* dst, bool underscore)
{
    std::string r;
    bool pending = false;
    for (const char* p = src; *p; ++p) {
        const char c = *p;
        const bool name = id_letter(c) || (id_digit(c) && !r.empty()) || (underscore && c == '_');
        if (!name) {
            pending = true;
            continue;
        }
        if (pending && !r.empty())
            r += '_';
        pending = false;
        r += c;
    }
    std::memcpy(dst, r.c_str(), r.size() + 1);
    if (src[0] && r.empty()) {
        QString arg = QCoreApplication::translate("Error Parameter", "name can't be %s",
                                                  "Used as a parameter for 'ASYNTAXER' error message");
        arg.replace(QLatin1String("%s"), QString::fromLocal8Bit(src));
        err_erreur("ASYNTAXER", arg);
    }
}

} // namespace

void initialize_id_table()
{
    if (id_entries)
        return;
    id_pool_size = 100000;
    id_pool = static_cast<char*>(X__malloc(size_t(id_pool_size)));
    chunks->push_back(id_pool);
    id_pool_used = 0;
    id_entries = static_cast<t_id_entry*>(X__calloc(initial_entries, sizeof(t_id_entry)));
    // The recorded capacity is one below the number of entries allocated: 9999 for 10000.
    id_capacity = initial_entries - 1;
    id_entries[0].text = empty_text;
    id_entries[0].next = 0;
    id_nb_entries = 0;
    std::memset(id_buckets, 0, sizeof id_buckets);
}

char* find_str_id(const char* s)
{
    if (!s || !s[0] || !id_entries)
        return nullptr;
    int e = lookup(s, hash(s));
    return e ? id_entries[e].text : nullptr;
}

char* create_str_id(const char* s)
{
    if (!s || !s[0])
        return nullptr;
    if (!id_entries)
        initialize_id_table();
    const int bucket = hash(s);
    if (int e = lookup(s, bucket))
        return id_entries[e].text;
    // With a capacity of 9999, growth happens once 9998 entries are in use and gives 29999. The
    // array may move, but the chains hold indices and the texts lie in the pool, so both the
    // chains and the pointers already handed out stay valid.
    if (id_nb_entries >= id_capacity - 1) {
        id_capacity += entries_step;
        id_entries = static_cast<t_id_entry*>(
            X__realloc(id_entries, size_t(id_capacity) * sizeof(t_id_entry)));
    }
    const int e = ++id_nb_entries;
    const size_t need = std::strlen(s) + 1;
    // A text that does not fit starts a new chunk, and the rest of the old one stays unused. The
    // old chunk is neither moved nor freed because callers hold pointers into it. A text needing
    // 100001 bytes raises the chunk size from 100000 to 200001, which later chunks keep.
    if (size_t(id_pool_used) + need >= size_t(id_pool_size)) {
        if (need >= size_t(id_pool_size))
            id_pool_size += int(need);
        id_pool = static_cast<char*>(X__malloc(size_t(id_pool_size)));
        chunks->push_back(id_pool);
        id_pool_used = 0;
    }
    char* text = id_pool + id_pool_used;
    std::memcpy(text, s, need);
    id_pool_used += int(need);
    id_entries[e].text = text;
    // The new entry goes to the head of its chain, so it must take over the old head before the
    // bucket is changed.
    id_entries[e].next = id_buckets[bucket];
    id_buckets[bucket] = e;
    return text;
}

char* id_get_str(const char* id)
{
    return id ? const_cast<char*>(id) : empty_text;
}

void id_to_str(const char* id, char* dst)
{
    const char* t = id ? id : "";
    // memmove allows dst to overlap the identifier's text.
    std::memmove(dst, t, std::strlen(t) + 1);
}

int comp_id_and_str(const char* id, const char* s)
{
    if (!id || !s)
        return -1;
    while (*id && *id == *s) {
        ++id;
        ++s;
    }
    return int(static_cast<signed char>(*id)) - int(static_cast<signed char>(*s));
}

// The identifier "a b" equals "ab", but "'a b'" needs its blank in s as well. A mismatch inside
// the identifier gives 1. When the identifier runs out first, the result is the next byte of s,
// hence 0 only if s ends there too.
int comp_id_and_str_supp_esp(const char* id, const char* s)
{
    if (!id)
        return 1;
    if (!s)
        s = "";
    char quote = 0;
    const char* p = id;
    while (*p) {
        const char c = *p;
        // A backslash and the character after it are compared literally, so an escaped quote does
        // not open or close a quoted part.
        if (c == '\\') {
            if (*s != c)
                return 1;
            ++p;
            ++s;
            if (*p) {
                if (*s != *p)
                    return 1;
                ++p;
                ++s;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            if (!quote)
                quote = c;
            else if (quote == c)
                quote = 0;
        } else if (!quote && (c == ' ' || c == '\t')) {
            ++p;
            continue;
        }
        if (*s != c)
            return 1;
        ++p;
        ++s;
    }
    return int(static_cast<signed char>(*s));
}

void clean_name_from_exotic_char(const char* src, char* dst)
{
    clean_name(src, dst, false);
}

void clean_name_from_exotic_char_C(const char* src, char* dst)
{
    clean_name(src, dst, true);
}
