// Table-driven command-line decoder.
#include "gcmdec.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unordered_map>

#include "hooks.h"

// Column used for option, argument and keyword names, the usage text and the conjunction at
// CMD_NB_MESSAGES + cmd_lang; it must stay within 0 to CMD_NB_LANG - 1, as it indexes those tables
// unchecked.
int cmd_lang = 2;

// Order is fixed by the CMD_MSG_ codes, which index this table directly. The macro only marks the
// texts for extraction; translation happens when a message is reported. The conjunctions start at
// index 21, so column 2 reads entry 23, "and".
const char* cmd_messages[CMD_NB_MESSAGES + CMD_NB_LANG] = {
    QT_TRANSLATE_NOOP("CAB", "Arg value too small,"),
    QT_TRANSLATE_NOOP("CAB", "Arg value too large,"),
    QT_TRANSLATE_NOOP("CAB", "Arg length too small,"),
    QT_TRANSLATE_NOOP("CAB", "Arg length too large,"),
    QT_TRANSLATE_NOOP("CAB", "Too many arguments invalid argument,"),
    QT_TRANSLATE_NOOP("CAB", "List forbidden invalid argument,"),
    QT_TRANSLATE_NOOP("CAB", "Unknown option,"),
    QT_TRANSLATE_NOOP("CAB", "Invalid character following option,"),
    QT_TRANSLATE_NOOP("CAB", "An option can't be used twice,"),
    QT_TRANSLATE_NOOP("CAB", "Mandatory argument for this option,"),
    QT_TRANSLATE_NOOP("CAB", "No argument for this option,"),
    QT_TRANSLATE_NOOP("CAB", "List forbidden invalid option,"),
    QT_TRANSLATE_NOOP("CAB", "Argument missing,"),
    QT_TRANSLATE_NOOP("CAB", "Ambiguous option,"),
    QT_TRANSLATE_NOOP("CAB", "Unknown value of option,"),
    QT_TRANSLATE_NOOP("CAB", "Ambiguous value of option,"),
    QT_TRANSLATE_NOOP("CAB", "Illegal combination of command elements,"),
    QT_TRANSLATE_NOOP("CAB", "File not found"),
    QT_TRANSLATE_NOOP("CAB", "Command analysis: No memory left"),
    QT_TRANSLATE_NOOP("CAB", "Command analysis"),
    QT_TRANSLATE_NOOP("CAB", "Internal error, bad option name"),
    // Conjunctions per language column.
    "et",
    "et",
    "and",
};

// When set, receives the reports in place of stderr, and also selects the other line layout in
// report.
void (*cmdextdisplay)(const char*) = nullptr;
t_cmd_alloc* cmd_allocs = nullptr;

namespace {

// The program's command, installed in the hook table; a program that
// installed none has an empty command.
t_cmd_desc& command()
{
    // Zero-filled, so optChar is 0 and the chains are null: cmdini then takes each word as plain
    // and decode_plain accepts it without storing anything.
    static t_cmd_desc none = {};
    return layer_hooks.cmd_desc ? *layer_hooks.cmd_desc : none;
}

// Cell of each recorded block, so that a resize finds its cell at once.
std::unordered_map<void*, t_cmd_alloc*>& alloc_index()
{
    static std::unordered_map<void*, t_cmd_alloc*> index;
    return index;
}

// Slots reserved for the vector that cmdexpand is building.
char** vector_block = nullptr;
int vector_slots = 0;

// Last value cell appended, to append the next one without a walk.
t_arg_desc* tail_arg = nullptr;
// First cell of the list at the time of the last append; a different head in the descriptor shows
// that the list was reset since then.
uvalt* tail_head = nullptr;
uvalt* tail_cell = nullptr;

QString tr_cab(const char* text)
{
    return QCoreApplication::translate("CAB", text);
}

QString tr_cmd(const char* text)
{
    return QCoreApplication::translate("Command-line", text);
}

QString head_with(int code)
{
    return QStringLiteral("%1 %2").arg(tr_cab(QT_TRANSLATE_NOOP("CAB", "Pelmor")), tr_cab(cmd_messages[code]));
}

void emit_text(const QString& text)
{
    // Named so that the bytes outlive both calls below, which receive a bare pointer into them.
    const QByteArray bytes = text.toLocal8Bit();
    if (cmdextdisplay)
        cmdextdisplay(bytes.constData());
    else
        std::fprintf(stderr, "%s", bytes.constData());
}

// Usage text of the language column, without the XT line.
QString usage_text()
{
    const char* u = layer_hooks.cmd_usage ? layer_hooks.cmd_usage[cmd_lang] : nullptr;
    if (!u)
        return QString();
    QString t = tr_cmd(u);
    const QString mark = QStringLiteral("\t[-XT");
    int from = 0;
    // Cuts from the mark through its newline, or to the end of the text when no newline follows.
    // The search resumes at the same position because the following text has moved there.
    while ((from = t.indexOf(mark, from)) >= 0) {
        int nl = t.indexOf(QLatin1Char('\n'), from + mark.size());
        t.remove(from, nl < 0 ? t.size() - from : nl - from + 1);
    }
    return t;
}

// Two layouts. The external display gets the text as typed, glued to the message, with usage after
// a space and no final newline. On stderr the text follows a space and goes through translation,
// and the line ends with a newline.
void report(int code, const char* text, bool with_usage)
{
    const QString usage = with_usage ? usage_text() : QString();
    if (cmdextdisplay) {
        QString line = head_with(CMD_MSG_HEAD) + QStringLiteral(" : ") + tr_cmd(cmd_messages[code]);
        if (text)
            line += QString::fromLocal8Bit(text);
        if (with_usage)
            line += QLatin1Char(' ') + usage;
        emit_text(line);
        return;
    }
    QString line = head_with(CMD_MSG_HEAD) + QStringLiteral(" : ") + tr_cab(cmd_messages[code]);
    if (text)
        line += QLatin1Char(' ') + tr_cmd(text);
    line += usage + QLatin1Char('\n');
    emit_text(line);
}

// Returns -1 so that a decoding step can report and give up in one statement.
int fail(int code, const char* text)
{
    cmdfail(code, text);
    return -1;
}

// Folds ASCII letters only, so matching does not depend on the locale.
char fold(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Leading characters of text and name that match; 0 when both go on and the
// text does not go on with the value separator.
int strmatch(const char* text, const char* name)
{
    int n = 0;
    while (text[n] && name[n] && fold(text[n]) == fold(name[n]))
        ++n;
    // With '=' as value separator, "LIS=a" against "LIST" gives 3, an abbreviation, while "LAX"
    // against "LIST" stops at 1 with both going on and gives 0. A name that ends first also
    // returns its length, so the caller must look at what follows in the text.
    if (text[n] && name[n] && text[n] != command().valueSep)
        return 0;
    return n;
}

bool unescaped_sep_at(const char* t, size_t j)
{
    // The test on j keeps t[j - 1] inside the string and makes a leading separator part of the
    // value, as the first pass of cut_and_convert does.
    return j > 0 && t[j] == command().listSep && t[j - 1] != '\\';
}

bool has_unescaped_sep(const char* t)
{
    for (size_t j = 1; t[j]; ++j)
        if (unescaped_sep_at(t, j))
            return true;
    return false;
}

void append_value(t_arg_desc* arg, uvalt* cell)
{
    // The remembered tail serves only if the argument, its head and the end of its chain are
    // unchanged. Otherwise, for instance after apply_defaults has emptied the list, the branches
    // below start a list or walk to its end.
    if (arg == tail_arg && tail_cell && arg->values == tail_head && !tail_cell->next) {
        tail_cell->next = cell;
    } else if (!arg->values) {
        arg->values = cell;
    } else {
        uvalt* v = arg->values;
        while (v->next)
            v = v->next;
        v->next = cell;
    }
    tail_arg = arg;
    tail_head = arg->values;
    tail_cell = cell;
}

// Keyword matching: the chosen keyword, or null after reporting.
t_kwd_desc* match_keyword(const char* value, t_kwd_desc* kwds)
{
    // Null with a nonzero best_len means a tie at that length; a longer match found later still
    // replaces it.
    t_kwd_desc* best = nullptr;
    int best_len = 0;
    for (int col = 0; col < CMD_NB_LANG; ++col) {
        for (t_kwd_desc* k = kwds; k; k = k->next) {
            const char* name = k->names[col];
            const int len = int(std::strlen(name));
            int c = 0;
            while (value[c] && name[c] && fold(value[c]) == fold(name[c]))
                ++c;
            // A full name ends the search at once, even after a tie between abbreviations. The
            // length test keeps an empty name column from matching everything.
            if (c == len && len > 0) {
                k->used = 1;
                return k;
            }
            const int m = strmatch(value, name);
            if (m == 0)
                continue;
            // With keywords LIST and LINE, "LI" scores 2 on both and becomes ambiguous, whereas
            // "LIN" scores 0 on LIST and 3 on LINE. The same keyword matching through another
            // language column is not a tie.
            if (m == best_len && k != best) {
                best = nullptr;
            } else if (m > best_len) {
                best_len = m;
                best = k;
            }
        }
    }
    // Length 0 means that nothing matched; a null best after this test means that several did.
    if (best_len == 0) {
        fail(CMD_MSG_UNKNOWN_VAL, value);
        return nullptr;
    }
    if (!best) {
        fail(CMD_MSG_AMBIGUOUS_VAL, value);
        return nullptr;
    }
    // The mark tells apply_defaults that no default is needed, and lets check_rules see the
    // keyword.
    best->used = 1;
    return best;
}

// Converts one piece and appends its value; -1 after reporting.
int convert_piece(char* piece, t_arg_desc* arg, t_kwd_desc* kwds)
{
    t_uval v;
    v.l = 0;
    if (arg->type == 'I') {
        // atoi gives 0 for text without a leading number, so such a piece is held to the range as
        // 0: with a minimum of 1 it is reported as too small.
        const int i = std::atoi(piece);
        if (i < arg->min)
            return fail(CMD_MSG_VAL_MIN, piece);
        if (i > arg->max)
            return fail(CMD_MSG_VAL_MAX, piece);
        v.i = i;
    } else if (arg->type == 'L') {
        const long l = std::atol(piece);
        if (l < arg->min)
            return fail(CMD_MSG_VAL_MIN, piece);
        if (l > arg->max)
            return fail(CMD_MSG_VAL_MAX, piece);
        v.l = l;
    } else {
        // The length is taken before the escapes are dropped: with ',' as list separator, "a\,b"
        // counts as 4 characters although 3 are stored.
        const size_t len = std::strlen(piece);
        if (long(len) < long(arg->min))
            return fail(CMD_MSG_LEN_MIN, piece);
        if (long(len) > long(arg->max))
            return fail(CMD_MSG_LEN_MAX, piece);
        // Drop each backslash that stands before a list separator.
        size_t w = 0;
        for (size_t r = 0; piece[r]; ++r) {
            // Other backslashes stay in the value. Writing in place works because the write index
            // never passes the read index.
            if (piece[r] == '\\' && piece[r + 1] == command().listSep)
                continue;
            piece[w++] = piece[r];
        }
        piece[w] = 0;
        if (kwds) {
            t_kwd_desc* k = match_keyword(piece, kwds);
            if (!k)
                return -1;
            // Stores the descriptor's own name in the current language, so the program compares
            // against one spelling whatever abbreviation, case or language was typed.
            v.s = k->names[cmd_lang];
        } else {
            // Points into the caller's copy of the word, which must therefore live as long as the
            // value; cmdini takes that copy from cmdmalloc.
            v.s = piece;
        }
    }
    uvalt* cell = static_cast<uvalt*>(cmdmalloc(sizeof(uvalt)));
    if (!cell)
        return -1;
    cell->value = v;
    cell->next = nullptr;
    append_value(arg, cell);
    return 0;
}

// Cuts text at its unescaped list separators and converts every piece. The
// first character of the value is never a separator (a value may begin with
// one); after a cut it is, so that an empty piece between two separators
// adds no value instead of gluing a separator to the next piece.
int cut_and_convert(char* text, t_arg_desc* arg, t_kwd_desc* kwds)
{
    // Reading text[1] first is allowed because the loop runs only on a non-empty text; an empty
    // value adds nothing and succeeds.
    size_t from = 1;
    while (*text) {
        size_t j = from;
        // With ',' as separator, ",a,,b" is cut at index 2 and gives ",a". The rest, ",b", now
        // starts with a separator and gives an empty piece, which is skipped, and then "b" is
        // converted.
        while (text[j] && !(text[j] == command().listSep && (j == 0 || text[j - 1] != '\\')))
            ++j;
        // Must be read before the cut, which overwrites the character that tells a separator from
        // the end.
        const bool more = text[j] != 0;
        text[j] = 0;
        if (j > 0 && convert_piece(text, arg, kwds))
            return -1;
        if (!more)
            break;
        text += j + 1;
        from = 0;
    }
    return 0;
}

// text is a writable copy after the option character, cut up during conversion; typed is the
// untouched original shown in the messages about the option itself.
int decode_option(char* text, const char* typed)
{
    const char sep = command().valueSep;
    t_opt_desc* best = nullptr;
    int best_len = 0;
    int best_state = 0;
    bool exact = false;
    // Room for "no", 20 name characters and the terminator: 23 bytes.
    char negated[CMD_NAME_SIZE + 2];
    for (int col = 0; col < CMD_NB_LANG && !exact; ++col) {
        for (t_opt_desc* o = command().options; o && !exact; o = o->next) {
            for (int form = 0; form < (o->negatable ? 2 : 1) && !exact; ++form) {
                const char* name = o->names[col];
                if (form == 1) {
                    std::snprintf(negated, sizeof negated, "no%s", o->names[col]);
                    name = negated;
                }
                const int state = form == 0 ? 1 : -1;
                const int len = int(std::strlen(name));
                int m = strmatch(text, name);
                // A complete name must be followed by the end or the value separator: "LISTE"
                // matches all four letters of LIST, yet is not that option.
                if (m == len && text[m] && text[m] != sep)
                    m = 0;
                if (m == 0)
                    continue;
                // An exact name stops all three loops and overrides any earlier tie, so an option
                // whose name begins another's can still be typed.
                if (m == len) {
                    best = o;
                    best_len = m;
                    best_state = state;
                    exact = true;
                } else if (m == best_len && o != best) {
                    best = nullptr;
                } else if (m > best_len) {
                    best_len = m;
                    best = o;
                    best_state = state;
                }
            }
        }
    }
    if (best_len == 0)
        return fail(CMD_MSG_UNKNOWN_OPT, typed);
    if (!best)
        return fail(CMD_MSG_AMBIGUOUS_OPT, typed);
    const char after = text[best_len];
    if (after && after != sep)
        return fail(CMD_MSG_BAD_CHAR, typed);
    // Repeating is allowed for an option whose argument takes a list, and the new values are
    // appended to those already there.
    if (best->state != 0 && !(best->arg && best->arg->list == 'Y'))
        return fail(CMD_MSG_TWICE, typed);
    best->state = best_state;
    const bool has_value = after == sep;
    char* value = has_value ? text + best_len + 1 : nullptr;
    // A required value must also be non-empty. When it is not required, an empty one after the
    // separator passes and adds no value.
    if (best->argRequired && (!has_value || !*value))
        return fail(CMD_MSG_VALUE_NEEDED, typed);
    if (!best->arg && has_value)
        return fail(CMD_MSG_NO_VALUE, typed);
    if (!has_value)
        return 0;
    // Checked before cutting, so a single-value argument never receives several pieces from one
    // word.
    if (best->arg->list != 'Y' && has_unescaped_sep(value))
        return fail(CMD_MSG_LIST_OPT, typed);
    return cut_and_convert(value, best->arg, best->keywords);
}

int decode_plain(char* text, const char* typed, int* placed)
{
    t_arg_desc* d = command().positional;
    // A command without positional descriptors accepts plain words and ignores them.
    if (!d)
        return 0;
    // Descriptor placed + 1, or the last one once the chain is exhausted.
    t_arg_desc* chosen = d;
    // placed counts the descriptors already reached. With two descriptors, the first word takes
    // descriptor 1, the second takes 2, and a third stops at 2 again without raising placed.
    int k = 1;
    while (k < *placed + 1 && chosen->next) {
        chosen = chosen->next;
        ++k;
    }
    if (k == *placed + 1)
        ++*placed;
    if (chosen->list != 'Y' && has_unescaped_sep(text))
        return fail(CMD_MSG_LIST_ARG, typed);
    // Reached by surplus words: the last descriptor collects them if it takes a list, otherwise
    // its existing value makes the word one too many.
    if (chosen->list != 'Y' && chosen->values)
        return fail(CMD_MSG_TOO_MANY, typed);
    return cut_and_convert(text, chosen, nullptr);
}

int apply_defaults()
{
    for (t_opt_desc* o = command().options; o; o = o->next) {
        // Only options not typed are touched: a default-on option becomes given, another negatable
        // one becomes negated, and the rest stay at 0.
        if (o->defaultOn && o->state == 0)
            o->state = 1;
        else if (!o->defaultOn && o->state == 0 && o->negatable)
            o->state = -1;
        if (!o->keywords || o->defaultKeyword <= 0 || !o->arg)
            continue;
        bool used = false;
        for (t_kwd_desc* k = o->keywords; k; k = k->next)
            used = used || k->used;
        // A keyword chosen on the command line takes precedence over the default.
        if (used)
            continue;
        t_kwd_desc* k = o->keywords;
        // The index is 1-based: 2 makes one step to the second keyword. An index past the chain
        // leaves k null, and no default is set.
        for (int i = 1; k && i < o->defaultKeyword; ++i)
            k = k->next;
        if (!k)
            continue;
        const char* name = k->names[cmd_lang];
        // convert_piece writes into its text, so it gets a copy and the descriptor's name stays
        // intact. Passing through it also marks the keyword as used.
        char* copy = static_cast<char*>(cmdmalloc(long(std::strlen(name)) + 1));
        if (!copy)
            return -1;
        std::strcpy(copy, name);
        o->arg->values = nullptr;
        if (convert_piece(copy, o->arg, o->keywords))
            return -1;
    }
    return 0;
}

// The kind alone decides the cast of elem, so a rule must pair each element with its true kind. An
// unknown kind is false even when negative.
bool element_true(int kind, void* elem, const char** name)
{
    bool t = false;
    *name = "";
    switch (kind < 0 ? -kind : kind) {
    case 1: {
        t_kwd_desc* k = static_cast<t_kwd_desc*>(elem);
        *name = k->names[cmd_lang];
        t = k->used != 0;
        break;
    }
    case 2: {
        t_arg_desc* a = static_cast<t_arg_desc*>(elem);
        *name = a->names[cmd_lang];
        t = a->values != nullptr;
        break;
    }
    case 3: {
        t_opt_desc* o = static_cast<t_opt_desc*>(elem);
        *name = o->names[cmd_lang];
        // A negated option counts as false like an absent one, so kind -3 holds for both.
        t = o->state == 1;
        break;
    }
    default:
        return false;
    }
    return kind < 0 ? !t : t;
}

int check_rules()
{
    for (t_cmd_rule* r = command().rules; r; r = r->next) {
        const char* n1 = "";
        const char* n2 = "";
        // A rule lacking either element is ignored.
        if (!r->elem1 || !r->elem2)
            continue;
        const bool t1 = element_true(r->kind1, r->elem1, &n1);
        const bool t2 = element_true(r->kind2, r->elem2, &n2);
        // A rule lists two conditions that may not hold together: kinds 3 and -2 refuse an option
        // that is given while the argument has no value. The message joins both names with the
        // language's conjunction.
        if (t1 && t2) {
            const std::string both = std::string(n1) + " " + cmd_messages[CMD_NB_MESSAGES + cmd_lang] + " " + n2;
            return fail(CMD_MSG_COMBINATION, both.c_str());
        }
    }
    return 0;
}

uvalt* nth_value(t_arg_desc* a, int n)
{
    if (!a || n < 1)
        return nullptr;
    uvalt* v = a->values;
    for (int i = 1; v && i < n; ++i)
        v = v->next;
    return v;
}

// Appends one argument to the vector being built.
int push_arg(char* arg, int* count, char*** vector)
{
    // A vector not built here is taken as exactly full, so the next append moves it to a larger
    // block and leaves its unknown capacity unused.
    if (*vector != vector_block) {
        vector_block = *vector;
        vector_slots = *count;
    }
    if (*count + 1 > vector_slots) {
        // Slots grow 1, 2, 4, 8, which keeps the copying proportional to the number of words. No
        // null pointer is added after the last one; the count is the vector's only limit.
        const int room = vector_slots < 1 ? 1 : vector_slots * 2;
        char** nv = static_cast<char**>(cmdrealloc(*vector, long(room) * long(sizeof(char*))));
        if (!nv)
            return -1;
        *vector = nv;
        vector_block = nv;
        vector_slots = room;
    }
    (*vector)[(*count)++] = arg;
    return 0;
}

bool name_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// "-OPTION=" with the table's option character and value separator.
bool option_file_form(const char* a)
{
    static const char word[] = "OPTION";
    if (a[0] != command().optChar || !a[0])
        return false;
    // Stops at the first difference, the terminator included, so a short word is not read past its
    // end. The letters match in either case.
    for (int i = 0; i < 6; ++i)
        if (fold(a[1 + i]) != word[i])
            return false;
    // One option character and six letters put the separator at index 7 and the path at 8, the
    // offset cmdexpand uses.
    return a[7] == command().valueSep;
}

} // namespace

void cmdsetlang(int lang)
{
    (void)lang;
}

void cmdfail(int code, const char* text)
{
    // A code outside the table is ignored without a message.
    if (code < 0 || code >= CMD_NB_MESSAGES)
        return;
    report(code, text, true);
}

void cmdnomem()
{
    emit_text(head_with(CMD_MSG_NOMEM));
}

void* cmdmalloc(long size)
{
    if (size <= 0)
        return nullptr;
    void* block = std::malloc(size_t(size));
    t_cmd_alloc* cell = static_cast<t_cmd_alloc*>(std::malloc(sizeof(t_cmd_alloc)));
    // Block and cell are kept together or not at all, so each block handed out is one that
    // cmdunalloc will free.
    if (!block || !cell) {
        std::free(block);
        std::free(cell);
        cmdnomem();
        return nullptr;
    }
    cell->block = block;
    cell->next = cmd_allocs;
    cmd_allocs = cell;
    alloc_index()[block] = cell;
    return block;
}

void* cmdrealloc(void* block, long size)
{
    if (size <= 0)
        return nullptr;
    auto& index = alloc_index();
    // Looked up before the resize, because the old address may no longer be valid afterwards.
    auto it = block ? index.find(block) : index.end();
    t_cmd_alloc* recorded = it != index.end() ? it->second : nullptr;
    void* nb = std::realloc(block, size_t(size));
    // realloc leaves the old block untouched on failure, and its cell still records it.
    if (!nb) {
        cmdnomem();
        return nullptr;
    }
    if (recorded) {
        // The cell stays in the list and changes address; the old key goes first, so a later block
        // at that address cannot find this cell.
        index.erase(it);
        recorded->block = nb;
        index[nb] = recorded;
        return nb;
    }
    t_cmd_alloc* cell = static_cast<t_cmd_alloc*>(std::malloc(sizeof(t_cmd_alloc)));
    if (!cell) {
        cmdnomem();
        return nullptr;
    }
    cell->block = nb;
    cell->next = cmd_allocs;
    cmd_allocs = cell;
    index[nb] = cell;
    return nb;
}

void cmdunalloc()
{
    while (cmd_allocs) {
        t_cmd_alloc* c = cmd_allocs;
        cmd_allocs = c->next;
        std::free(c->block);
        std::free(c);
    }
    // The index and the remembered vector and tail refer to freed memory from here on; clearing
    // them makes the next decoding start afresh.
    alloc_index().clear();
    vector_block = nullptr;
    vector_slots = 0;
    tail_arg = nullptr;
    tail_head = nullptr;
    tail_cell = nullptr;
}

// Decodes the words, then checks for missing arguments, applies defaults, calls the program's hook
// and finally tests the forbidden combinations. That order lets the hook see the defaults, and the
// rules see both the defaults and what the hook changed.
int cmdini(int argc, char** argv)
{
    int placed = 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!a)
            continue;
        const size_t n = std::strlen(a);
        // Decoding cuts the word in place and string values point into it, so argv is left alone
        // and the copy stays until cmdunalloc.
        char* copy = static_cast<char*>(cmdmalloc(long(n) + 1));
        if (!copy)
            return -1;
        std::memcpy(copy, a, n + 1);
        const int r = (command().optChar && copy[0] == command().optChar)
                          ? decode_option(copy + 1, a + 1)
                          : decode_plain(copy, a, &placed);
        if (r)
            return -1;
    }
    for (t_arg_desc* d = command().positional; d; d = d->next)
        if (!d->values && !d->optional)
            return fail(CMD_MSG_ARG_MISSING, d->names[cmd_lang]);
    if (apply_defaults())
        return -1;
    if (layer_hooks.cmd_decoded)
        layer_hooks.cmd_decoded();
    if (check_rules())
        return -1;
    return 0;
}

uvalt* cmdgarg(int k, int n)
{
    if (k < 1 || n < 1)
        return nullptr;
    t_arg_desc* d = command().positional;
    for (int i = 1; d && i < k; ++i)
        d = d->next;
    return nth_value(d, n);
}

// Needs the full name in exact case, unlike decoding. The third option gives 3 when on and -3 when
// negated; an unknown name is reported without the usage text and gives 0, like an absent option.
int cmdtopt(const char* name)
{
    int k = 1;
    for (t_opt_desc* o = command().options; o; o = o->next, ++k) {
        if (name && std::strcmp(o->names[cmd_lang], name) == 0) {
            if (o->state == 1)
                return k;
            if (o->state == -1)
                return -k;
            return 0;
        }
    }
    report(CMD_MSG_BAD_NAME, name ? name : "", false);
    return 0;
}

uvalt* cmdgopt(int k, int n)
{
    if (k == 0 || n < 1)
        return nullptr;
    // Accepts the signed result of cmdtopt directly, negated options included.
    if (k < 0)
        k = -k;
    t_opt_desc* o = command().options;
    for (int i = 1; o && i < k; ++i)
        o = o->next;
    if (!o || !o->arg)
        return nullptr;
    return nth_value(o->arg, n);
}

int cmdsubst(char* arg, int* count, char*** vector)
{
    char* cur = arg;
    size_t pos = 0;
    // With HOME set to "/u", "x$HOME/y" has its '$' at 1 and its name ending at 6, and becomes
    // "x/u/y"; the search goes on at 3.
    while (const char* p = std::strchr(cur + pos, '$')) {
        const size_t d = size_t(p - cur);
        size_t j = d + 1;
        while (name_char(cur[j]))
            ++j;
        const std::string name(cur + d + 1, j - d - 1);
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        // A lone '$' or an unset name stays in the word as written; a variable set to an empty
        // value is replaced by nothing.
        if (!value) {
            pos = j;
            continue;
        }
        const size_t vl = std::strlen(value), tl = std::strlen(cur + j);
        char* nb = static_cast<char*>(cmdmalloc(long(d + vl + tl + 1)));
        if (!nb)
            return -1;
        std::memcpy(nb, cur, d);
        std::memcpy(nb + d, value, vl);
        std::memcpy(nb + d + vl, cur + j, tl + 1);
        cur = nb;
        // Continues after the inserted value, so a '$' inside it is not expanded and a variable
        // naming itself cannot loop.
        pos = d + vl;
    }
    // Without a substitution the caller's own pointer enters the vector, so arg must outlive it.
    return push_arg(cur, count, vector);
}

int cmdfile(const char* path, int* count, char*** vector)
{
    // Only a regular file: a folder, a device or a pipe would be read
    // without end, or block the open.
    struct stat st;
    FILE* f = stat(path, &st) == 0 && S_ISREG(st.st_mode) ? std::fopen(path, "r") : nullptr;
    // Tested again on the open stream, since the path may have come to name something else after
    // the first stat.
    if (!f || fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (f)
            std::fclose(f);
        cmdfail(CMD_MSG_FILE, path);
        return -1;
    }
    long cap = 1025;
    char* buf = static_cast<char*>(cmdmalloc(cap));
    if (!buf) {
        std::fclose(f);
        return -1;
    }
    long len = 0;
    bool failed = false;
    auto add = [&](char c) {
        // Keeps one byte free for the terminator that finish writes: the first 1025 bytes hold
        // 1024 characters.
        if (len + 1 >= cap) {
            // Doubling keeps a long word's copies linear in its length.
            char* nb = static_cast<char*>(cmdrealloc(buf, cap * 2));
            if (!nb) {
                failed = true;
                return;
            }
            buf = nb;
            cap *= 2;
        }
        buf[len++] = c;
    };
    auto finish = [&]() {
        // Empty words are dropped, so a pair of quotes with nothing inside adds no argument.
        if (len == 0 || failed)
            return;
        buf[len] = 0;
        // buf is reused for the next word while cmdsubst may keep the pointer it is given, so each
        // word needs its own block.
        char* word = static_cast<char*>(cmdmalloc(len + 1));
        if (!word || cmdsubst(static_cast<char*>(std::memcpy(word, buf, size_t(len) + 1)), count, vector))
            failed = true;
        len = 0;
    };
    bool quoted = false, comment = false, line_start = true;
    int c;
    while (!failed && (c = std::fgetc(f)) != EOF) {
        if (comment) {
            if (c != '\n')
                continue;
            // The newline that ends a comment goes on to the blank handling below, which marks the
            // start of a line again.
            comment = false;
        } else if (c == '#' && line_start) {
            comment = true;
            continue;
        }
        if (c == '\\') {
            line_start = false;
            const int d = std::fgetc(f);
            if (d == EOF)
                break;
            // A backslash before a line end joins the two lines, with CR LF treated as one line
            // end; the character read after a lone CR is put back.
            if (d == '\r') {
                const int e = std::fgetc(f);
                if (e != '\n' && e != EOF)
                    std::ungetc(e, f);
                continue;
            }
            if (d == '\n')
                continue;
            // The backslash is kept so that convert_piece still sees an escaped list separator.
            // Taking both characters here also keeps an escaped quote or blank from acting as one.
            add('\\');
            add(char(d));
            continue;
        }
        if (c == '"') {
            // Quotes are dropped without ending the word: a" "b is the single word "a b". Blanks
            // and newlines inside them are kept.
            quoted = !quoted;
            line_start = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (quoted)
                add(char(c));
            else
                finish();
            if (c == '\n')
                line_start = true;
            continue;
        }
        add(char(c));
        line_start = false;
    }
    // Must be read before fclose, after which the stream may not be used.
    const bool read_error = std::ferror(f) != 0;
    std::fclose(f);
    if (!failed && read_error) {
        cmdfail(CMD_MSG_FILE, path);
        return -1;
    }
    // Emits a last word that no blank or newline follows.
    finish();
    return failed ? -1 : 0;
}

// Builds a new vector and hands it back with its count only on success; on failure the caller's
// argc and argv are unchanged. The words belong to the decoder's list or are the caller's own
// strings.
int cmdexpand(int* argc, char*** argv)
{
    int count = 0;
    char** vec = nullptr;
    vector_block = nullptr;
    vector_slots = 0;
    // The program name gets its references replaced but is not tested for the response file forms.
    if (*argc >= 1 && (*argv)[0] && cmdsubst((*argv)[0], &count, &vec))
        return -1;
    for (int i = 1; i < *argc; ++i) {
        char* a = (*argv)[i];
        if (!a)
            continue;
        int r;
        // Words read from a response file go straight to cmdsubst, so an "@path" inside one stays
        // an ordinary word and files do not nest.
        if (a[0] == '@')
            r = cmdfile(a + 1, &count, &vec);
        else if (option_file_form(a))
            r = cmdfile(a + 8, &count, &vec);
        else
            r = cmdsubst(a, &count, &vec);
        if (r)
            return -1;
    }
    *argc = count;
    *argv = vec;
    return 0;
}
