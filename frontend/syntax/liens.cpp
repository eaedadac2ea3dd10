// Link files: registration, reading in order (files named by a LINK line
// come after every file registered before them), and the entry actions of
// the line scanner.
#include "liens.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ficio.h"
#include "lexical.h"
#include "systm.h"
#include "tbsymb.h"

LINK_FILE* fist_link_file = NULL;
LINK_FILE* last_link_file = NULL;
LINK_FILE* standard_link_file = NULL;
LINK_FILE* link_file_cour = NULL;
IDENT* parent_filename = NULL;
int link_line = 0;

// The entry being read.
static std::string ficname;
static std::string unite;
static t_nat_lnk natur = NAT_SPEC;
static int mode83 = 0;
static int over = 0;

static void entry_defaults()
{
    natur = NAT_SPEC;
    mode83 = 0;
    over = 0;
}

void FE_link(char* file, t_nat_lnk kind)
{
    if (file && *file)
        add_link(file, kind);
}

void add_link(const char* file, t_nat_lnk kind)
{
    LINK_FILE* lf = new LINK_FILE();
    lf->name = symbol(file);
    lf->parent = link_file_cour;
    lf->kind = kind;
    lf->reserved = 0;
    if (last_link_file)
        last_link_file->next = lf;
    else
        fist_link_file = lf;
    last_link_file = lf;
    if (kind == NAT_STDLINK && !standard_link_file)
        standard_link_file = lf;
}

// The line of the last unrecognised text reported.
static int unrecognised_line = 0;

// Whole text of an open file, with every CR LF turned into LF and a line
// end added after a last line that lacks one. A NUL byte becomes 0xFF,
// which every rule takes as it takes a NUL: the scanner goes back over the
// text matched so far at each NUL, which made a long line with many of
// them quadratic.
static std::string read_link_text(FILE* f)
{
    std::string text;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::string out;
    out.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] != '\0' ? text[i] : '\xff';
    }
    if (!out.empty() && out.back() != '\n')
        out += '\n';
    return out;
}

// The last link file read: a later call reads only the files registered
// after it.
static LINK_FILE* last_read = NULL;

void analink()
{
    // Files already read by this call, by device and inode: a link file
    // named again (a cycle of LINK lines among them) is not read a second
    // time.
    std::vector<std::pair<dev_t, ino_t>> seen;
    for (LINK_FILE* lf = last_read ? last_read->next : fist_link_file; lf;
         last_read = lf, lf = lf->next) {
        IDENT* opened = NULL;
        FILE* f = open_read_ada(lf->name, lf->parent ? lf->parent->name : NULL,
                                &opened, "r");
        if (!f) {
            FE_erreur(FE_Warning, ERROPNFIL, NULL, 0, 0, "link", name(lf->name),
                      (char*)NULL);
            continue;
        }
        if (opened)
            lf->name = opened;
        struct stat st;
        if (fstat(fileno(f), &st) == 0) {
            std::pair<dev_t, ino_t> id(st.st_dev, st.st_ino);
            bool again = false;
            for (const auto& s : seen)
                again = again || s == id;
            if (again) {
                std::fclose(f);
                continue;
            }
            seen.push_back(id);
        }
        std::string text = read_link_text(f);
        std::fclose(f);
        parent_filename = lf->name;
        link_line = 1;
        unrecognised_line = 0;
        link_file_cour = lf;
        entry_defaults();
        lien_scan_text(text.data(), (int)text.size());
        while (lienlex() != 0) {
        }
        lien_end_text();
        link_file_cour = NULL;
    }
}

void memo_file(const char* text)
{
    std::string t(text);
    if (!t.empty())
        t.pop_back();       // the blank or tab after the name
    ficname = t;
    entry_defaults();
}

void memo_file1(const char* text)
{
    std::string t(text);
    ficname = t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string();
    entry_defaults();
}

void memo_unite(const char* text)
{
    unite = text;
}

void memo_nat(t_nat_lnk kind)
{
    natur = kind;
}

void set_ada83()
{
    mode83 = 1;
}

void set_over()
{
    over = 1;
}

void traite()
{
    switch (natur) {
    case NAT_BODY:
    case NAT_SPEC:
    case NAT_PROC:
    case NAT_SPEC_MARKED: {
        std::vector<char> u(unite.begin(), unite.end());
        u.push_back('\0');
        to_upper(u.data());
        t_nat_lnk kind = natur == NAT_SPEC_MARKED ? NAT_SPEC : natur;
        last_unit = add_unit(u.data(), symbol(ficname.c_str()), parent_filename, kind,
                             natur == NAT_SPEC_MARKED ? 1 : 0, mode83, over, link_line);
        break;
    }
    case NAT_LINK:
    case NAT_STDLINK:
        add_link(ficname.c_str(), natur);
        break;
    }
    entry_defaults();
}

void unrecognised(char c)
{
    if (unrecognised_line == link_line)
        return;
    unrecognised_line = link_line;
    unsigned char u = (unsigned char)c;
    char text[8];
    if (u >= 0x20 && u < 0x7f)
        std::snprintf(text, sizeof text, "%c", c);
    else
        std::snprintf(text, sizeof text, "0x%02x", (unsigned)u);
    FE_erreur(FE_Warning, STXERROR, parent_filename, link_line, 0, text, (char*)NULL);
}
