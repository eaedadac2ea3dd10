// Lists of interned names.
#include "sliste.h"

#include "mfmemo.h"
#include "mstrid.h"

#include <cstring>
#include <vector>

namespace {

t_liste* new_cell(const char* text)
{
    t_liste* c = static_cast<t_liste*>(X__malloc(sizeof(t_liste)));
    c->id = create_str_id(text);
    c->present = 0;
    c->next = nullptr;
    return c;
}

// Copy of a name handed to a callback; grows to fit the longest name.
char* name_copy(const char* id)
{
    // Shared by both list walks, so a callback that starts another walk finds its own name
    // overwritten.
    static std::vector<char> buffer;
    const size_t need = std::strlen(id_get_str(id)) + 1;
    if (buffer.size() < need)
        buffer.resize(need);
    id_to_str(id, buffer.data());
    return buffer.data();
}

// Last cell appended by lst_stock and the list it went to, so that
// appending does not walk the whole list.
t_liste** stock_head = nullptr;
t_liste* stock_tail = nullptr;

} // namespace

void lst_stock(const char* text, t_liste** head)
{
    t_liste* c = new_cell(text);
    t_liste** p = head;
    // The remembered tail serves only for the same head variable, a non-empty list and a tail that
    // is still last; otherwise the loop below walks from the first cell.
    if (head == stock_head && stock_tail && *head && !stock_tail->next)
        p = &stock_tail->next;
    while (*p)
        p = &(*p)->next;
    *p = c;
    stock_head = head;
    stock_tail = c;
}

void lst_empile(const char* text, t_liste** head)
{
    t_liste* c = new_cell(text);
    c->next = *head;
    *head = c;
}

void lst_insere(const char* text, t_liste** head)
{
    char* id = create_str_id(text);
    const char* key = id ? id : "";
    t_liste* last = nullptr;
    // Stops at the first cell below the key, so an equal cell can only be in last. Inserting C
    // into D, B stops at B with last on D, and C goes between them.
    for (t_liste* c = *head; c && comp_id_and_str(id_get_str(c->id), key) >= 0; c = c->next)
        last = c;
    if (last && comp_id_and_str(id_get_str(last->id), key) == 0)
        return;
    t_liste* c = static_cast<t_liste*>(X__malloc(sizeof(t_liste)));
    c->id = id;
    c->present = 0;
    // Forgets the tail, so the next lst_stock on this list finds its end by walking.
    if (head == stock_head)
        stock_tail = nullptr;
    if (!last) {
        c->next = *head;
        *head = c;
    } else {
        c->next = last->next;
        last->next = c;
    }
}

int lst_present(const char* text, t_liste* head)
{
    const char* key = text ? text : "";
    t_liste* last = nullptr;
    // Same scan as lst_insere, so the list must be in descending order.
    for (t_liste* c = head; c && comp_id_and_str(id_get_str(c->id), key) >= 0; c = c->next)
        last = c;
    if (last && comp_id_and_str(id_get_str(last->id), key) == 0) {
        last->present = 1;
        return 1;
    }
    return 0;
}

void lst_supprime(t_liste** head)
{
    t_liste* c = *head;
    while (c) {
        // Read before the cell is freed.
        t_liste* n = c->next;
        X__free(c);
        c = n;
    }
    *head = nullptr;
    // Reset whichever list was freed, since the remembered tail may be one of the freed cells.
    stock_head = nullptr;
    stock_tail = nullptr;
}

// An empty list returns 1 without calling back.
int lst_parcour(t_liste* head, void (*callback)(unsigned, char*), unsigned data)
{
    int all = 1;
    for (t_liste* c = head; c; c = c->next) {
        if (c->present)
            continue;
        all = 0;
        callback(data, name_copy(c->id));
    }
    return all;
}

void check_liste(t_liste* head, void (*callback)(char*))
{
    for (t_liste* c = head; c; c = c->next)
        callback(name_copy(c->id));
}
