// Link files: the registered link files, their reading into the
// library-unit table, and the actions of the link-file line scanner.
#ifndef LIENS_H
#define LIENS_H

#include "units.h"

struct IDENT;

// One registered link file.
struct LINK_FILE {
    LINK_FILE* next;
    IDENT* name;            // as registered; the opened path once read
    LINK_FILE* parent;      // the link file that named it, NULL from FE_link
    t_nat_lnk kind;         // NAT_LINK or NAT_STDLINK
    int reserved;
};

extern LINK_FILE* fist_link_file;
extern LINK_FILE* last_link_file;
extern LINK_FILE* standard_link_file;
extern LINK_FILE* link_file_cour;   // the link file being read
extern IDENT* parent_filename;      // opened path of the link file being read
extern int link_line;               // current line of that file, from 1

// Registers a link file; NULL or empty names are ignored.
void FE_link(char* file, t_nat_lnk kind);
void add_link(const char* file, t_nat_lnk kind);
// Reads every registered link file, and those they name, in order.
void analink();

// Line scanner over the text of one link file, and its actions.
int lienlex(void);
void lien_scan_text(const char* text, int length);
void lien_end_text();
void memo_file(const char* text);
void memo_file1(const char* text);
void memo_unite(const char* text);
void memo_nat(t_nat_lnk kind);
void set_ada83();
void set_over();
void traite();
// Text that fits no item before an entry: a warning at its line, once per
// line.
void unrecognised(char c);

#endif
