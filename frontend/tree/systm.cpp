// Front-end diagnostics: counting, the installable driver and message texts.
#include "systm.h"
#include "ficio.h"

#include <QCoreApplication>
#include <QVector>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "noeud.h"
#include "tbsymb.h"

// Turns front-end reports into counted, formatted diagnostic lines. FE_erreur and FE_erreur_node
// gather their variadic texts into a NULL-terminated array and hand it to deliver, which counts
// the report, calls the installed driver and ends the process on a fatal level. The default
// driver, FE_errordrv, looks up this table by code, substitutes the arguments and writes the line
// out. Row order must match the fe_t_erreur enumerators, since the code is the row index. The
// counters, the driver pointer and the warning switch are process-wide state.
const fe_msg_pair FE_msgtxt[FE_NB_MSG] = {
    {"UNATTRARG", "unexpected argument on 'first attribute"},
    {"FIRSTTYPE", "invalid type for 'first attribute"},
    {"NANYARGS", "too many arguments"},
    {"NONTRAITE", "not yet supported %1"},
    {"FIRSTARGBIG", "invalid argument for 'first attribute"},
    {"DEPRECURS", "circular dependency detected in link file"},
    {"STXERROR", "syntax error on input \"%1\""},
    {"ILLCHAR", "illegal character 0x'%1'"},
    {"ERROPNFIL", "can't open %1 file \"%2\""},
    {"NOTHANDLED", "internal case %1 not handled \"%2:%3\""},
    {"STDNOTFOUND", "standard specification file not found"},
    {"POSFOLNAM", "positional association cannot follow named association"},
    {"UNITNOTFOUND", "unit : %1 not found in link file"},
    {"LINKUNITCHG", "%1 unit %2 found twice in %3 use this new reference"},
    {"LINKUNITOVER", "For unit %1 Spec specification %2 follow proc specification ==> proc ignored"},
    {"NOTCOMPUTE", "Could not compute static value"},
    {"UNKATTRIB", "Attribute %1 is unknow"},
    {"NULLSCOPE", "internal error add token in null scope"},
    {"SIZEERR", "internal error size %1 mismatch"},
    {"NULLTYPE", "internal error type %1 not found"},
    {"NOTFOUND", "Entity %1 not found"},
    {"SPECNOTFOUND", "Specification for %1 %2 not found"},
    {"MULTIDEF", "entity %1 is allready defined in same scope"},
    {"PREVDEF", "previous definition of %1 "},
    {"CLASSERR", "Class attribute is not legal on this type %1"},
    {"DIVBYZERO", "Divide by zero"},
    {"INTOVERFLOW", "Overflow"},
    {"TRFSTRINT", "Internal error in %1 %2"},
    {"STUBUNDEF", "Stub %1 not found"},
    {"AMBIGUOUS", "Multiple generic definition for instance"},
    {"INCAGGR", "Incorrect aggregate %1 "},
    {"STUBGENE", "STUB DECLARATION _NO mode is required for %1 (generic type)"},
    {"STUBGENENO", "STUB DECLARATION %1 : %2 is from generic type, set this to _NO mode"},
    {"STUBINST", "STUB DECLARATION of instance %1 is not possible (ignored). Please stub generic model instead."},
    {"STUBINCPAR", "Stub parameter is not compatible with stub declaration"},
    {"INCTYPEXP", "The type of the expression is not compatible with the type of the variable  %1"},
};

// Indexed by t_level_err, so the order must follow that enum.
const char* const image_erreur_level[FE_NB_LEVELS] = {
    "FE_Information", "FE_Warning", "FE_Erreur", "FE_Fatale", "FE_Trace"};

// Counts include warnings whose stderr output is switched off, because counting happens before the
// driver runs.
int FE_nb_erreurs[FE_NB_LEVELS];

static t_err_drv fe_driver = FE_errordrv;
static unsigned char fe_no_warnings = 0;

// Argument lists longer than this are cut (the list stays terminated).
enum { FE_MAX_ARGS = 16 };

// Stores the caller's pointers without copying the texts. The array has one slot more than
// FE_MAX_ARGS, kept for the terminator.
static void collect_args(va_list ap, const char* out[FE_MAX_ARGS + 1])
{
    int n = 0;
    for (;;) {
        const char* a = va_arg(ap, const char*);
        if (a == nullptr)
            break;
        // Past the limit the loop goes on reading up to the NULL but drops the texts: with 18
        // arguments, the last two are lost.
        if (n < FE_MAX_ARGS)
            out[n++] = a;
    }
    out[n] = nullptr;
}

// The args array lives in the reporting function's frame, so a driver must not keep the pointer
// after it returns.
static void deliver(t_level_err level, fe_t_erreur code, IDENT* file, int line,
                    int column, const char** args)
{
    // A level outside the enum is not counted but still reaches the driver.
    if ((int)level >= 0 && (int)level < FE_NB_LEVELS)
        FE_nb_erreurs[level]++;
    t_err_drv drv = fe_driver ? fe_driver : FE_errordrv;
    drv(level, code, file, line, column, (void*)args);
    if (level == FE_Fatale) {
        fflush(stdout);
        fflush(stderr);
        exit(1);
    }
}

void FE_erreur(t_level_err level, fe_t_erreur code, IDENT* file, int line,
               int column, ...)
{
    const char* args[FE_MAX_ARGS + 1];
    va_list ap;
    va_start(ap, column);
    collect_args(ap, args);
    va_end(ap);
    deliver(level, code, file, line, column, args);
}

// Takes the position from the node. A null node gives no file and 0/0; a node without fichier
// still gives its line and column.
void FE_erreur_node(t_level_err level, fe_t_erreur code, NODE* at, ...)
{
    const char* args[FE_MAX_ARGS + 1];
    va_list ap;
    va_start(ap, at);
    collect_args(ap, args);
    va_end(ap);
    IDENT* file = nullptr;
    int line = 0, column = 0;
    if (at) {
        if (at->fichier)
            file = at->fichier->name;
        line = pos_line(at->begin);
        column = pos_col(at->begin);
    }
    deliver(level, code, file, line, column, args);
}

void FE_set_err_drv(t_err_drv driver)
{
    fe_driver = driver ? driver : FE_errordrv;
}

void FE_set_no_warnings()
{
    fe_no_warnings = 1;
}

// One piece of a message text: literal text, or a marker %n not yet filled.
struct MsgPiece {
    QString text;
    int marker;     // 0 for literal text
};

// Cuts the text into literals and markers of one or two digits, the first not 0. "%1 unit %2"
// becomes marker 1, literal " unit ", marker 2; "%123" is marker 12 followed by literal "3"; "%0"
// and a trailing "%" stay literal.
static QVector<MsgPiece> split_markers(const QString& text)
{
    QVector<MsgPiece> out;
    QString lit;
    int i = 0, n = text.size();
    while (i < n) {
        QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < n && text.at(i + 1).isDigit()
            && text.at(i + 1) != QLatin1Char('0')) {
            int num = text.at(i + 1).digitValue();
            int len = 2;
            if (i + 2 < n && text.at(i + 2).isDigit()) {
                num = num * 10 + text.at(i + 2).digitValue();
                len = 3;
            }
            if (!lit.isEmpty()) {
                out.push_back({lit, 0});
                lit.clear();
            }
            // The marker's own spelling is kept as its text, so one that gets no argument appears
            // unchanged in the result.
            out.push_back({text.mid(i, len), num});
            i += len;
            continue;
        }
        lit += c;
        ++i;
    }
    if (!lit.isEmpty())
        out.push_back({lit, 0});
    return out;
}

// Arguments go to markers by rank, not by number: with "%3 %1 %3" and the arguments a, b, the
// first pass fills %1 with a, the second fills both %3, giving "b a b".
QString FE_constr_msg_txt(const QString& text, void* args)
{
    const char* const* av = static_cast<const char* const*>(args);
    if (av == nullptr || av[0] == nullptr)
        return text;
    QVector<MsgPiece> pieces = split_markers(text);
    for (int k = 0; av[k] != nullptr; ++k) {
        int lowest = 0;
        for (const MsgPiece& p : pieces)
            if (p.marker > 0 && (lowest == 0 || p.marker < lowest))
                lowest = p.marker;
        if (lowest == 0)
            break;          // further arguments have no marker
        QString value = QString::fromLocal8Bit(av[k]);
        for (MsgPiece& p : pieces)
            if (p.marker == lowest) {
                p.text = value;
                // Clearing the marker turns the piece into literal text, so a "%2" inside an
                // argument is not taken for a marker by later passes.
                p.marker = 0;
            }
    }
    QString res;
    for (const MsgPiece& p : pieces)
        res += p.text;
    return res;
}

QString FE_constr_msg(fe_t_erreur code, void* args)
{
    if ((int)code < 0 || (int)code >= FE_NB_MSG)
        return QString();
    // The English text is the translation lookup key, so rewording a table row detaches its
    // existing translations.
    QString text = QCoreApplication::translate("FE.MSG", FE_msgtxt[code].text);
    return FE_constr_msg_txt(text, args);
}

void FE_errordrv(t_level_err level, fe_t_erreur code, IDENT* file, int line,
                 int column, void* args)
{
    // An unknown level is labelled as FE_Trace, and an unknown code gives an empty key and text,
    // which keeps both table lookups in range.
    int lv = ((int)level >= 0 && (int)level < FE_NB_LEVELS) ? (int)level : FE_Trace;
    const char* key = ((int)code >= 0 && (int)code < FE_NB_MSG) ? FE_msgtxt[code].key : "";
    QString text = FE_constr_msg(code, args);
    QString lineText;
    if (file) {
        // Passing all values in one arg call keeps a percent sign in a file name or message from
        // being replaced by a later value.
        lineText = QString("%1-%2 [%3:%4/%5] %6\n")
                       .arg(QLatin1String(image_erreur_level[lv]), QLatin1String(key),
                            QString::fromLocal8Bit(name(file)), QString::number(line),
                            QString::number(column), text);
    } else {
        lineText = QString("%1-%2 [--:%3/%4] %5\n")
                       .arg(QLatin1String(image_erreur_level[lv]), QLatin1String(key),
                            QString::number(line), QString::number(column), text);
    }
    QByteArray bytes = lineText.toLocal8Bit();
    trace(lineText);
    if (fe_parser_debug()) {
        fputs(bytes.constData(), stdout);
        fflush(stdout);
    }
    // The switch silences only the stderr copy of information and warnings; trace and the debug
    // copy on stdout still receive them.
    if (!(fe_no_warnings && (level == FE_Information || level == FE_Warning))) {
        fputs(bytes.constData(), stderr);
        fflush(stderr);
    }
}
