// Include stack: source texts pushed on top of each other, the scanner's
// buffers and positions saved and restored, and the parser's token source.
#include "incstack.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "chargement.h"
#include "ficio.h"
#include "lexical.h"
#include "noeud.h"
#include "parser.h"
#include "systm.h"
#include "tbsymb.h"

// Feeds the parser one token stream from nested source texts. Pushing a text saves the outer
// position and switches the scanner's buffer; adalex delivers pending tokens before scanned ones.
// When an inner text ends, feadawrap returns the scanner to the outer text at once but leaves the
// ended level on top_stack, with need_back_scope set. back_scope removes that level, and must do
// so before another text is pushed, since push_level saves the position in whatever level is on
// top.
INC_LEVEL* top_stack = NULL;
int level_inc = 0;
int pbtok = 0;
int lasttok = 0;
int need_back_scope = 0;

// The scanner's token read while TK_LOAD_END was pending; it may be 0.
static int held_token = 0;
// A separate flag is needed because 0 can be a held token: if the outermost text ends straight
// after an inner one, the parser gets TK_LOAD_END and then 0.
static int held_valid = 0;
// Buffer of an outermost text that has ended: it is still the scanner's
// current buffer and is deleted once another buffer replaces it.
static LEX_BUFFER ended_buffer = NULL;

// Every text descriptor made; they live until the process ends.
static std::vector<DSCFIC*>* all_dscfic = new std::vector<DSCFIC*>();

static t_comment_drv comment_drv = NULL;
static IDENT* comment_file = NULL;

void set_first_token(int token)
{
    pbtok = token;
}

int adalex()
{
    int t;
    if (pbtok) {
        t = pbtok;
        pbtok = 0;
    } else if (held_valid) {
        t = held_token;
        held_valid = 0;
    } else if (!top_stack) {
        t = 0;              // nothing is being read
    } else {
        t = feadalex();
        // feadawrap set pbtok during this very call, so t is already the first token of the outer
        // text. If that is ';', the parser gets TK_LOAD_END now and ';' on the next call.
        if (pbtok == TK_LOAD_END) {
            held_token = t;
            held_valid = 1;
            pbtok = 0;
            t = TK_LOAD_END;
        }
    }
    if (t < 0)
        t = 0;
    lasttok = t;
    if (yylval)
        yylval->fresh = 1;
    return t;
}

static void drop_ended_buffer()
{
    if (ended_buffer && ended_buffer != lex_current_buffer())
        lex_delete_buffer(ended_buffer);
    if (ended_buffer != lex_current_buffer())
        ended_buffer = NULL;
}

// Common part of inclure and inc_buffer once the text is available.
static void push_level(FILE* f, LEX_BUFFER buf, IDENT* dsc_name, IDENT* unit,
                       int kind, int mode, int first_line)
{
    INC_LEVEL* lv = new INC_LEVEL();
    lv->prev = top_stack;
    level_inc++;
    lv->unit = unit;
    lv->kind = kind;
    lv->file = f;
    if (top_stack) {
        top_stack->buffer = lex_current_buffer();
        top_stack->saved_line = yyline;
        // yycol_nextIncr is the length of the last token, not yet counted: a one-character token
        // at column 7 saves column 8, where reading resumes.
        top_stack->saved_column = yycol + yycol_nextIncr;
        top_stack->saved_offset = yypos + yycol_nextIncr;
        top_stack->saved_mode = vg_current_ana_mode;
    }
    yycol_nextIncr = 0;
    yypos = 0;
    yyline = first_line;
    yycol = 1;
    lv->buffer = buf;
    DSCFIC* d = new DSCFIC();
    d->name = dsc_name;
    all_dscfic->push_back(d);
    lv->dscfic = d;
    fic_cour = d;
    lex_switch_buffer(buf);
    drop_ended_buffer();
    top_stack = lv;
    vg_current_ana_mode = mode;
    trace("loading : %s\n", name(dsc_name));
}

void inclure(IDENT* file, IDENT* link_file, IDENT* unit, int kind, int mode)
{
    IDENT* opened = NULL;
    FILE* f = open_read_ada(file, link_file, &opened, "r");
    if (!f) {
        FE_erreur(FE_Fatale, ERROPNFIL, NULL, 0, 0, "source", name(file),
                  (char*)NULL);
        return;
    }
    // The descriptor carries the path as opened when there is one, and same_file later calls stat
    // on that name.
    push_level(f, lex_new_file_buffer(f), opened ? opened : file, unit, kind,
               mode, 1);
}

void inc_buffer(const char* text, IDENT* dsc_name, int first_line, int kind,
                int mode)
{
    push_level(NULL, lex_new_string_buffer(text ? text : ""), dsc_name, NULL,
               kind, mode, first_line);
}

static void free_level(INC_LEVEL* lv)
{
    if (lv->file)
        std::fclose(lv->file);
    delete lv;
}

void back_scope()
{
    if (need_back_scope && top_stack) {
        INC_LEVEL* ended = top_stack;
        // The inner scopes are left first, so that the unit becomes visible in the outer text's
        // scope.
        leave_included_unit_scopes();
        open_ended_unit_visibility(ended->unit, ended->kind,
                                   ended->prev ? ended->prev->dscfic : NULL);
        level_inc--;
        top_stack = ended->prev;
        free_level(ended);
        if (top_stack)
            trace("continue loading : %s\n", name(top_stack->dscfic->name));
    }
    need_back_scope = 0;
}

extern "C" int feadawrap(void)
{
    // If the outer text ends before back_scope has run, the inner level is still on top; without
    // this call it would be taken for the one ending now.
    back_scope();
    yycol_nextIncr = 0;
    INC_LEVEL* lv = top_stack;
    if (level_inc < 2) {
        if (lv) {
            open_ended_unit_visibility(lv->unit, lv->kind, lv->prev ? lv->prev->dscfic : NULL);
            trace("end loading : %s\n", name(lv->dscfic->name));
            ended_buffer = lv->buffer;
            top_stack = lv->prev;
            free_level(lv);
        }
        level_inc = 0;
        return 1;
    }
    INC_LEVEL* below = lv->prev;
    lex_switch_buffer(below->buffer);
    lex_delete_buffer(lv->buffer);
    // Cleared, like file below, so that incstack_reset or free_level does not release it again
    // while the level waits for back_scope.
    lv->buffer = NULL;
    if (lv->file) {
        std::fclose(lv->file);
        lv->file = NULL;
    }
    trace("end loading : %s\n", name(lv->dscfic->name));
    pbtok = TK_LOAD_END;
    need_back_scope = 1;
    yyline = below->saved_line;
    yycol = below->saved_column;
    yypos = below->saved_offset;
    vg_current_ana_mode = below->saved_mode;
    fic_cour = below->dscfic;
    return 0;
}

void incstack_reset()
{
    while (top_stack) {
        INC_LEVEL* lv = top_stack;
        top_stack = lv->prev;
        // The scanner's current buffer cannot be deleted under it, so it is left to
        // drop_ended_buffer, which frees it at the next push.
        if (lv->buffer && lv->buffer != lex_current_buffer())
            lex_delete_buffer(lv->buffer);
        else if (lv->buffer)
            ended_buffer = lv->buffer;
        free_level(lv);
    }
    level_inc = 0;
    pbtok = 0;
    held_valid = 0;
    need_back_scope = 0;
    yycol_nextIncr = 0;
}

void set_comment_drv(t_comment_drv callback, char* file)
{
    comment_drv = callback;
    comment_file = file ? symbol(file) : NULL;
}

void traite_comment(DSCFIC* f, int line, int column, char* text, int length)
{
    // Names are interned, so comparing pointers is enough, but the callback's file must be named
    // by the same path as the text's descriptor.
    if (comment_drv && comment_file && f && f->name == comment_file)
        comment_drv(line, column, text, length);
}
