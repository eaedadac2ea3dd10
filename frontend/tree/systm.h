// Front-end diagnostics: levels, message codes, the installable error
// driver and the report entry points.
#ifndef SYSTM_H
#define SYSTM_H

#include <QString>

struct IDENT;
struct NODE;

enum t_level_err {
    FE_Information = 0,
    FE_Warning = 1,
    FE_Erreur = 2,
    FE_Fatale = 3,
    FE_Trace = 4
};

// Message codes: indexes into FE_msgtxt.
enum fe_t_erreur {
    UNATTRARG = 0,
    FIRSTTYPE,
    NANYARGS,
    NONTRAITE,
    FIRSTARGBIG,
    DEPRECURS,
    STXERROR,
    ILLCHAR,
    ERROPNFIL,
    NOTHANDLED,
    STDNOTFOUND,
    POSFOLNAM,
    UNITNOTFOUND,
    LINKUNITCHG,
    LINKUNITOVER,
    NOTCOMPUTE,
    UNKATTRIB,
    NULLSCOPE,
    SIZEERR,
    NULLTYPE,
    NOTFOUND,
    SPECNOTFOUND,
    MULTIDEF,
    PREVDEF,
    CLASSERR,
    DIVBYZERO,
    INTOVERFLOW,
    TRFSTRINT,
    STUBUNDEF,
    AMBIGUOUS,
    INCAGGR,
    STUBGENE,
    STUBGENENO,
    STUBINST,
    STUBINCPAR,
    INCTYPEXP
};

enum { FE_NB_LEVELS = 5, FE_NB_MSG = 36 };

struct fe_msg_pair {
    const char* key;
    const char* text;   // English source of the "FE.MSG" translation
};

extern const fe_msg_pair FE_msgtxt[FE_NB_MSG];
extern const char* const image_erreur_level[FE_NB_LEVELS];

// A driver receives the NULL-terminated list of char* texts as `args`.
typedef void (*t_err_drv)(t_level_err level, fe_t_erreur code, IDENT* file,
                          int line, int column, void* args);

// Reports counted per level.
extern int FE_nb_erreurs[FE_NB_LEVELS];

// Reports at an explicit position / at the beginning of a node. The
// argument texts end with NULL; a fatal report ends the process (status 1)
// when the driver returns.
void FE_erreur(t_level_err level, fe_t_erreur code, IDENT* file, int line,
               int column, ...) __attribute__((sentinel));
void FE_erreur_node(t_level_err level, fe_t_erreur code, NODE* at, ...)
    __attribute__((sentinel));

// NULL installs the default driver again.
void FE_set_err_drv(t_err_drv driver);
void FE_errordrv(t_level_err level, fe_t_erreur code, IDENT* file, int line,
                 int column, void* args);

// Translated text of a code with its arguments substituted.
QString FE_constr_msg(fe_t_erreur code, void* args);
// Argument substitution alone: each argument fills the lowest-numbered
// marker still present; substituted text is never scanned again.
QString FE_constr_msg_txt(const QString& text, void* args);

void FE_set_no_warnings();

#endif
