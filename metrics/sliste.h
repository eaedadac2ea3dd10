// Lists of interned names: the tested names of the command line, in order.
#ifndef SLISTE_H
#define SLISTE_H

// One cell of a list of names; a list is named by its first cell.
struct t_liste
{
    char* id;        // interned name; null for an empty text
    int present;     // set by lst_present
    t_liste* next;
};

// Appends a cell for the text at the end of the list.
void lst_stock(const char* text, t_liste** head);
// Pushes a cell for the text in front of the list.
void lst_empile(const char* text, t_liste** head);
// Inserts into a list kept in descending order, unless the text is present.
void lst_insere(const char* text, t_liste** head);
// Searches a descending list; marks the cell and returns 1 when found.
int lst_present(const char* text, t_liste* head);
// Frees every cell (not the interned names); the head becomes null.
void lst_supprime(t_liste** head);
// Calls callback(data, name) for every cell not marked present; returns 1
// when every cell was marked. The name buffer is reused for the next cell.
int lst_parcour(t_liste* head, void (*callback)(unsigned, char*), unsigned data);
// Calls callback(name) for every cell in list order.
void check_liste(t_liste* head, void (*callback)(char*));

#endif
