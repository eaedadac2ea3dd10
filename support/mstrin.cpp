// String toolkit.
#include "mstrin.h"

#include "merror.h"
#include "mfmemo.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ident(char c) { return c == '$' || c == '_' || is_digit(c) || is_letter(c); }
bool is_word(char c) { return c == '_' || is_digit(c) || is_letter(c); }
// Only ASCII letters change, whatever the locale; other bytes, including those of accented
// letters, pass through.
char up(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char low(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
// Language codes in which a backslash escapes a quote inside a literal.
bool backslash_code(int code) { return code == 3 || code == 6; }

// Callers build the whole result in r first, so dst may be the source text itself. dst must hold
// r.size() + 1 bytes.
void put(char* dst, const std::string& r) { std::memcpy(dst, r.c_str(), r.size() + 1); }

QString loc(const char* s) { return QString::fromLocal8Bit(s ? s : ""); }

std::string trim(const char* s)
{
    size_t n = std::strlen(s);
    size_t b = 0;
    while (b < n && is_blank(s[b]))
        ++b;
    size_t e = n;
    while (e > b && is_blank(s[e - 1]))
        --e;
    return std::string(s + b, e - b);
}

// A double quote at s[j] is escaped when an odd number of backslashes (after
// position from) stands right before it.
bool escaped_at(const char* s, size_t from, size_t j)
{
    int n = 0;
    while (j > from && s[j - 1] == '\\') {
        --j;
        ++n;
    }
    return (n & 1) != 0;
}

// Length of the quoted string or character literal that opens at s[i], or 0
// when s[i] opens none. An unclosed string runs to the end of s.
// dq_backslash: backslash escapes inside double-quoted strings whatever the code.
size_t quoted_len(const char* s, size_t i, int code, bool dq_backslash = false)
{
    const char c = s[i];
    if (c == '"') {
        const bool bs = dq_backslash || backslash_code(code);
        size_t j = i + 1;
        for (; s[j]; ++j) {
            if (s[j] != '"')
                continue;
            // With escapes active, in "a\"b" the inner quote has one backslash before it and is
            // skipped, while in "a\\" the two backslashes cancel out and the quote closes the
            // string.
            if (bs && escaped_at(s, i + 1, j))
                continue;
            return j - i + 1;
        }
        return j - i;
    }
    if (c == '%' && code == STR_LANG_ADA) {
        size_t j = i + 1;
        for (; s[j]; ++j)
            if (s[j] == '%')
                return j - i + 1;
        return j - i;
    }
    if (c == '\'') {
        // Here a backslash takes the next character with it, so '\'' is one literal of four
        // characters.
        if (backslash_code(code)) {
            size_t j = i + 1;
            while (s[j]) {
                if (s[j] == '\\' && s[j + 1]) {
                    j += 2;
                    continue;
                }
                if (s[j] == '\'')
                    return j - i + 1;
                ++j;
            }
            return j - i;
        }
        // In Ada a quote opens a literal only in the form 'x', which is 3 long. Any other quote,
        // such as the tick of X'First, gives 0 and is treated as an ordinary character.
        if (code == STR_LANG_ADA)
            return (s[i + 1] && s[i + 2] == '\'') ? 3 : 0;
        // Three quotes in a row are one literal holding a quote. Without this test the literal
        // would end at the second quote and the third would open a new one.
        if (s[i + 1] == '\'' && s[i + 2] == '\'')
            return 3;
        size_t j = i + 1;
        for (; s[j]; ++j)
            if (s[j] == '\'')
                return j - i + 1;
        return j - i;
    }
    return 0;
}

// Copy of s limited to the work size.
std::string bounded(const char* s)
{
    size_t n = strnlen(s, STR_MAX_WORK - 1);
    return std::string(s, n);
}

} // namespace

// ---------------------------------------------------------------- case

void upper_str(char* s)
{
    if (!s)
        return;
    for (; *s; ++s)
        *s = up(*s);
}

void lower_str(char* s)
{
    if (!s)
        return;
    for (; *s; ++s)
        *s = low(*s);
}

// Literals are stepped over whole, so x = "ab" becomes X = "ab".
void upper_str_HC(char* s, int code)
{
    if (!s)
        return;
    for (size_t i = 0; s[i];) {
        size_t q = quoted_len(s, i, code);
        if (q) {
            i += q;
            continue;
        }
        s[i] = up(s[i]);
        ++i;
    }
}

// The result is 0 only when the texts match without regard to ASCII case, including their length.
int STRICMP(const char* a, const char* b)
{
    while (*a && *b && up(*a) == up(*b)) {
        ++a;
        ++b;
    }
    return int((unsigned char)*a) - int((unsigned char)*b);
}

// Index from 0 of the first match ignoring ASCII case: "Bc" in "abcd" gives 1. An empty p gives 0,
// no match gives -1.
int position(const char* s, const char* p)
{
    size_t n = std::strlen(s), m = std::strlen(p);
    if (m > n)
        return -1;
    for (size_t i = 0; i + m <= n; ++i) {
        size_t k = 0;
        while (k < m && up(s[i + k]) == up(p[k]))
            ++k;
        if (k == m)
            return int(i);
    }
    return -1;
}

int old_position(const char* s, const char* p)
{
    // Both texts are copied and cut to the work size, so the arguments stay unchanged and a match
    // beyond that size is not found.
    std::string a = bounded(s), b = bounded(p);
    upper_str(&a[0]);
    upper_str(&b[0]);
    return INDEX(a.c_str(), b.c_str());
}

// ---------------------------------------------------------------- search

int INDEX(const char* s, const char* p)
{
    const char* r = std::strstr(s, p);
    return r ? int(r - s) : -1;
}

// A match can only start outside a literal, so a p that begins with a quote is not found where
// that quote opens one.
int INDEX_HC(const char* s, const char* p, int code)
{
    size_t m = std::strlen(p);
    for (size_t i = 0; s[i];) {
        size_t q = quoted_len(s, i, code);
        if (q) {
            i += q;
            continue;
        }
        if (std::strncmp(s + i, p, m) == 0)
            return int(i);
        ++i;
    }
    // Reached with an empty p only when s is empty or made of literals alone; the answer is 0 in
    // that case too.
    return m == 0 ? 0 : -1;
}

char* STR_CHR(const char* s, int c)
{
    return const_cast<char*>(std::strchr(s, c));
}

namespace {

char closer_of(char c) { return c == '(' ? ')' : c == '[' ? ']' : '}'; }

// Index right after the bracket group opening at s[i].
size_t skip_group(const char* s, size_t i, int code)
{
    const char close = closer_of(s[i]);
    size_t j = i + 1;
    while (s[j]) {
        size_t q = quoted_len(s, j, code, true);
        if (q) {
            j += q;
            continue;
        }
        if (s[j] == '(' || s[j] == '[' || s[j] == '{') {
            // Nested groups are consumed by recursion, so a closer inside them cannot end the
            // outer group. The recursion goes as deep as the brackets do.
            j = skip_group(s, j, code);
            continue;
        }
        // Only the matching closer ends the group. A different one is passed over, so "(a]b)" ends
        // at ")". An unclosed group runs to the end of s.
        if (s[j] == close)
            return j + 1;
        ++j;
    }
    return j;
}

} // namespace

// Returns the first stop character outside literals and bracket groups, or null. With stops ","
// the text "f(a,b),c" gives a pointer to ",c": the comma between the brackets is skipped with its
// group.
char* str_avance(const char* s, const char* stops, int code)
{
    size_t i = 0;
    while (s[i]) {
        size_t q = quoted_len(s, i, code, true);
        if (q) {
            i += q;
            continue;
        }
        char c = s[i];
        if (c == '(' || c == '[' || c == '{') {
            i = skip_group(s, i, code);
            continue;
        }
        // Only these five characters can stop the scan; anything else listed in stops has no
        // effect.
        if (std::strchr("),;]}", c) && std::strchr(stops, c))
            return const_cast<char*>(s + i);
        ++i;
    }
    return nullptr;
}

// ---------------------------------------------------------------- blanks

char* get_first_last_no_space(const char* s, int* first, int* len)
{
    // "  ab " gives first 2 and length 2. A text of three blanks gives first 3 and length 0, with
    // the result pointing at the terminator. Either output pointer may be null.
    size_t n = std::strlen(s);
    size_t b = 0;
    while (b < n && is_blank(s[b]))
        ++b;
    size_t e = n;
    while (e > b && is_blank(s[e - 1]))
        --e;
    if (first)
        *first = int(b);
    if (len)
        *len = int(e - b);
    return const_cast<char*>(s + b);
}

void str_remove_space(const char* s, char* dst)
{
    put(dst, trim(s));
}

void str_remove_space_HC(const char* s, char* dst, int code)
{
    std::string r;
    for (size_t i = 0; s[i];) {
        size_t q = quoted_len(s, i, code);
        if (q) {
            r.append(s + i, q);
            i += q;
            continue;
        }
        char c = s[i];
        if (is_blank(c)) {
            // A blank survives only between two identifier characters, where removing it would
            // join two words. Since the next character must be part of a word, a run keeps just
            // its last blank: "a  b + c" becomes "a b+c".
            if (!r.empty() && is_ident(r.back()) && is_ident(s[i + 1]))
                r += c;
            ++i;
            continue;
        }
        r += c;
        ++i;
    }
    put(dst, r);
}

void str_remove_car_special_HC(const char* s, char* dst, int code)
{
    std::string r;
    for (size_t i = 0; s[i];) {
        size_t q = quoted_len(s, i, code);
        if (q) {
            r.append(s + i, q);
            i += q;
            continue;
        }
        char c = s[i];
        if (c == '\\') {
            // A double backslash becomes a single one and a lone backslash is dropped. Both steps
            // move past what they read, so the backslash kept here is not examined again.
            if (s[i + 1] == '\\') {
                r += '\\';
                i += 2;
            } else {
                ++i;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\n') {
            ++i;
            continue;
        }
        r += c;
        ++i;
    }
    put(dst, r);
}

// Only the outermost characters are replaced: 'it's' with c set to a double quote becomes "it's".
// Blanks around the text go first, otherwise they would hide the quotes.
void corrige_str(const char* s, char* dst, char c)
{
    std::string r = trim(s);
    if (!r.empty() && (r.front() == '\'' || r.front() == '"'))
        r.front() = c;
    if (!r.empty() && (r.back() == '\'' || r.back() == '"'))
        r.back() = c;
    put(dst, r);
}

// ---------------------------------------------------------------- numbers

namespace {

int hex_value(char c)
{
    if (is_digit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Trimmed text up to its first blank; the first character must be a digit.
std::string number_text(const char* s)
{
    std::string t = trim(bounded(s).c_str());
    // Empty text or a leading sign ends the run here, so callers can rely on at least one
    // character and on the first being a digit.
    if (t.empty() || !is_digit(t[0]))
        err_interne("TRFSTRINT", loc(s));
    size_t b = 0;
    while (b < t.size() && !is_blank(t[b]))
        ++b;
    t.resize(b);
    return t;
}

// Removes the suffix H when there is one, so that read_hex sees just the digits.
bool hex_form(std::string& t)
{
    if (!t.empty() && (t.back() == 'H' || t.back() == 'h')) {
        t.pop_back();
        return true;
    }
    return false;
}

unsigned long long read_hex(const std::string& t)
{
    unsigned long long v = 0;
    for (char c : t) {
        int d = hex_value(c);
        // Reading stops at the first character that is not a hexadecimal digit. Larger values wrap
        // modulo 2 to the power 64.
        if (d < 0)
            break;
        v = v * 16 + unsigned(d);
    }
    return v;
}

} // namespace

// "0FFH" gives 255 and "12abc" gives 12, as decimal reading stops at the first other character. A
// hexadecimal number that starts with a letter needs the leading 0 to get through number_text.
int getint(const char* s)
{
    std::string t = number_text(s);
    unsigned long long v = 0;
    if (hex_form(t)) {
        v = read_hex(t);
    } else {
        for (char c : t) {
            if (!is_digit(c))
                break;
            v = v * 10 + unsigned(c - '0');
        }
    }
    // Only the low 32 bits are kept, so "0FFFFFFFFH" comes out as -1.
    return int(uint32_t(v));
}

// All digits are gathered into one number and scaled at the end: "3,25" gives 325 with two
// decimals, then 3.25. Comma and point both serve as the decimal mark; a second mark ends the
// number.
double getfloat(const char* s, int* decimals)
{
    std::string t = number_text(s);
    int dec = 0;
    double v = 0;
    if (hex_form(t)) {
        v = double(read_hex(t));
    } else {
        bool point = false;
        for (char c : t) {
            if (is_digit(c)) {
                v = v * 10 + (c - '0');
                if (point)
                    ++dec;
            } else if ((c == '.' || c == ',') && !point) {
                point = true;
            } else {
                break;
            }
        }
        // dec stays 0 without a decimal mark, and the division is then by 1.
        v /= std::pow(10.0, dec);
    }
    if (decimals)
        *decimals = dec;
    return v;
}

// Writes n in base 36, lowest digit first, each new one inserted in front: 71 gives remainder 35,
// "Z", then 1, hence "1Z". Zero produces an empty text and returns 0.
int transcode(unsigned n, char* dst)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string r;
    while (n) {
        r.insert(r.begin(), digits[n % 36]);
        n /= 36;
    }
    put(dst, r);
    return int(r.size());
}

int format_base(const char* s, int* kind, int* size)
{
    *kind = 6;
    *size = 0;
    // Only the part from "#" on is examined. Without a "#" the defaults, kind 6 and size 0, stand
    // and the call succeeds; a "#" with nothing after it returns 0.
    const char* h = std::strchr(s, '#');
    if (!h)
        return 1;
    std::string t = trim(h + 1);
    if (t.empty())
        return 0;
    size_t digits_from;
    // "16" and "2" name a base here, not a size. They are tested before the switch because a
    // leading digit would fall into its error case.
    if (t == "16") {
        *kind = 0;
        digits_from = t.size();
    } else if (t == "2") {
        *kind = 2;
        digits_from = t.size();
    } else {
        // The letter picks the kind. E and F also preset a size, 48 and 6, which digits after the
        // letter replace.
        switch (t[0]) {
        case 'B': case 'b': *kind = 2; break;
        case 'D': case 'd': *kind = 1; break;
        case 'E': case 'e': *kind = 5; *size = 48; break;
        case 'F': case 'f': *kind = 4; *size = 6; break;
        case 'H': case 'h': *kind = 0; break;
        case 'U': case 'u': *kind = 3; break;
        default:
            *kind = 6;
            err_erreur("BASEINCON", loc(h));
            return 0;
        }
        digits_from = 1;
    }
    if (digits_from < t.size()) {
        long v = 0;
        size_t i = digits_from;
        // Digits stop being added once v reaches 100000000, so v stays below 1000000000 and fits
        // an int however long the digit run is.
        for (; i < t.size() && is_digit(t[i]); ++i)
            if (v < 100000000)
                v = v * 10 + (t[i] - '0');
        if (i < t.size()) {
            *size = 0;
            err_erreur("TAILLEERR", loc(t.c_str() + digits_from));
            return 0;
        }
        *size = int(v);
    }
    // Kinds 0 to 3 accept only sizes that are multiples of 8: "#H16" passes, "#H12" is reported.
    if (*kind <= 3 && *size % 8 != 0) {
        err_erreur("TAILLEDIV", QString::number(*size));
        *size = 0;
        return 0;
    }
    // Every kind but 3 returns its size negated: "#H16" gives kind 0 and size -16, "#U16" gives
    // kind 3 and size 16.
    if (*kind != 3)
        *size = -*size;
    return 1;
}

// 255 gives "0FFH" for kind 0, 5 gives "101B" for kind 2, and any other kind gives plain decimal.
// Digits are collected lowest first and reversed at the end.
void integer_image(long value, int kind, int ignored, char* dst)
{
    (void)ignored;
    static const char digs[] = "0123456789ABCDEF";
    const int base = kind == 0 ? 16 : kind == 2 ? 2 : 10;
    std::string d;
    if (base == 10) {
        // The magnitude is computed in unsigned arithmetic because negating the smallest long
        // would overflow. The do loop still yields one digit for 0.
        unsigned long long mag = value < 0 ? 0ULL - (unsigned long long)value
                                           : (unsigned long long)value;
        do {
            d += digs[mag % 10];
            mag /= 10;
        } while (mag);
        if (value < 0)
            d += '-';
    } else if (value >= 0) {
        long long v = value;
        do {
            d += digs[v % base];
            v /= base;
        } while (v);
    } else {
        // Negative values are written in complement form. The quotient settles at -1, and the loop
        // ends after reaching it eight times: -1 gives "0FFFFFFFFH" in base 16 and "11111111B" in
        // base 2.
        long long v = value;
        int ones = 0;
        for (;;) {
            long long q = v / base;
            long long r = v % base;
            // C++ division rounds toward zero, so a negative remainder is lifted into 0 to base -
            // 1 and the quotient lowered to match: -2 in base 16 gives digit 14 and quotient -1.
            if (r < 0) {
                r += base;
                --q;
            }
            d += digs[r];
            v = q;
            if (q == -1 && ++ones >= 8)
                break;
        }
    }
    std::string r(d.rbegin(), d.rend());
    if (base != 10) {
        // A leading letter gets a 0 in front so that the text starts with a digit, as number_text
        // requires when it is read back.
        if (is_letter(r[0]))
            r.insert(r.begin(), '0');
        r += base == 16 ? 'H' : 'B';
    }
    put(dst, r);
}

void float_image(double x, char* dst)
{
    // Zero must leave here, because multiplying it by 10 would never end the scaling loop below.
    if (x == 0) {
        put(dst, "0.0E0");
        return;
    }
    std::string r;
    if (std::isnan(x)) {
        put(dst, "NaN");
        return;
    }
    if (x < 0) {
        r += '-';
        x = -x;
    }
    // Infinity must be handled before the scaling, since dividing it by 10 leaves it infinite.
    if (std::isinf(x)) {
        put(dst, r + "Inf");
        return;
    }
    int e = 0;
    // Scales x into 1 up to but not including 10 while e keeps the decimal exponent: 0.5 becomes 5
    // with e at -1.
    while (x >= 10) {
        x /= 10;
        ++e;
    }
    while (x < 1) {
        x *= 10;
        --e;
    }
    std::vector<int> ds;
    int d0 = int(x);
    double f = x - d0;
    ds.push_back(d0);
    // At most 20 further digits are taken, and one rounded digit always follows. Even an exact
    // value therefore has at least one decimal: 1.5 gives "1.50E+0" and 0.5 gives "5.0E-1".
    for (int k = 0; f != 0 && k < 20; ++k) {
        f *= 10;
        int d = int(f);
        ds.push_back(d);
        f -= d;
    }
    ds.push_back(int(f * 10 + 0.5));
    // Carry of a rounded last digit into the earlier ones.
    for (size_t k = ds.size() - 1; k > 0 && ds[k] >= 10; --k) {
        ds[k] -= 10;
        ++ds[k - 1];
    }
    // When the carry reaches the first digit, a 1 is put in front, the last digit is dropped to
    // keep the count, and the exponent rises by one.
    if (ds[0] >= 10) {
        ds[0] -= 10;
        ds.insert(ds.begin(), 1);
        ds.pop_back();
        ++e;
    }
    r += char('0' + ds[0]);
    r += '.';
    for (size_t k = 1; k < ds.size(); ++k)
        r += char('0' + ds[k]);
    r += 'E';
    if (e >= 0)
        r += '+';
    char ebuf[32];
    integer_image(e, 1, 0, ebuf);
    r += ebuf;
    put(dst, r);
}

void fixed_image(double x, int n, char* dst)
{
    std::string r;
    if (std::isnan(x)) {
        put(dst, "NaN");
        return;
    }
    if (x < 0) {
        r += '-';
        x = -x;
    }
    if (n < 0)
        n = 0;
    // Adding half a unit of the last place makes the truncation below round: 2.5 with n at 0
    // becomes 3.0 and prints "3".
    double y = x + 0.5 * std::pow(10.0, -n);
    double ip = std::floor(y);
    double frac = y - ip;
    // The integer part is capped because converting a double beyond the unsigned 64-bit range is
    // undefined.
    unsigned long long u = ip >= 1.8e19 ? UINT64_MAX : (unsigned long long)ip;
    r += std::to_string(u);
    if (n > 0) {
        r += '.';
        // Up to 18 decimals fit one unsigned 64-bit number. It is padded with zeros on the left:
        // 3.0625 with n at 2 leaves 6, which becomes "06", hence "3.06". Longer fractions are
        // produced digit by digit.
        if (n <= 18) {
            unsigned long long fv = (unsigned long long)(frac * std::pow(10.0, n));
            std::string fs = std::to_string(fv);
            // If the multiplication rounds up to a full unit, the digits would need n + 1 places;
            // nines keep the width without touching the integer part already written.
            if (int(fs.size()) > n)
                fs = std::string(size_t(n), '9');
            r += std::string(size_t(n) - fs.size(), '0') + fs;
        } else {
            for (int k = 0; k < n; ++k) {
                frac *= 10;
                int d = int(frac);
                if (d > 9)
                    d = 9;
                r += char('0' + d);
                frac -= d;
            }
        }
    }
    put(dst, r);
}

// ---------------------------------------------------------------- columns

void PAD(const char* s, char c, int n, char* dst)
{
    if (n <= 0) {
        dst[0] = 0;
        return;
    }
    // The result has exactly n characters: "ab" with '.' gives "ab..." for n at 5 and "a" for n at
    // 1. strnlen reads no further than n characters of s.
    size_t len = strnlen(s, size_t(n));
    std::string r(s, len);
    r.append(size_t(n) - len, c);
    put(dst, r);
}

// Positions count from 1: "abcdef" with start 2 and n 3 gives "bcd". A start below 1 counts as 1,
// one past the end gives an empty text, and n is cut to what remains.
void SUBSTR(const char* s, int start, int n, char* dst)
{
    if (start < 1)
        start = 1;
    size_t len = std::strlen(s);
    if (n <= 0 || size_t(start) > len) {
        dst[0] = 0;
        return;
    }
    put(dst, std::string(s + start - 1, std::min(len - size_t(start - 1), size_t(n))));
}

// Reduces each run of blanks to one space and drops those at both ends: "  a   b " gives "a b" and
// returns 3.
int str_fmt_s(const char* s, char* dst, int upper)
{
    std::string r;
    for (size_t i = 0; s[i];) {
        if (is_blank(s[i])) {
            ++i;
            continue;
        }
        if (!r.empty())
            r += ' ';
        while (s[i] && !is_blank(s[i])) {
            r += upper ? up(s[i]) : s[i];
            ++i;
        }
    }
    put(dst, r);
    return int(r.size());
}

// Replaces characters one for one, so column positions and length stay those of s, unlike in
// str_fmt_s.
int str_fmt_s_1(const char* s, char* dst, int upper)
{
    std::string r;
    for (size_t i = 0; s[i]; ++i) {
        char c = s[i] == '\t' ? ' ' : s[i];
        r += upper ? up(c) : c;
    }
    put(dst, r);
    return int(r.size());
}

// Blanks are dropped outside parentheses and reduced to one inside them: "ARRAY ( 1  TO 5)"
// becomes "ARRAY(1 TO 5)". With dollar at 0 each "$" is removed as well.
void str_fmt_type(const char* s, char* dst, int upper, int dollar)
{
    std::string r;
    int depth = 0;
    for (size_t i = 0; s[i];) {
        char c = s[i];
        if (is_blank(c)) {
            char prev = i > 0 ? s[i - 1] : 0;
            while (is_blank(s[i]))
                ++i;
            // prev is the source character just before the run, so no space follows a parenthesis
            // or a "$", even a "$" that was itself left out.
            if (depth > 0 && prev && prev != '$' && prev != '(' && prev != ')')
                r += ' ';
            continue;
        }
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        ++i;
        if (c == '$' && !dollar)
            continue;
        r += upper ? up(c) : c;
    }
    put(dst, r);
}

void str_fmt_begin(const char* s, char* dst)
{
    // Only the first word is put in upper case and only the blanks around it are reduced: "  let
    // x = 1" becomes "LET x = 1". The remainder is copied unchanged.
    size_t i = 0;
    while (is_blank(s[i]))
        ++i;
    std::string r;
    while (s[i] && !is_blank(s[i]))
        r += up(s[i++]);
    if (is_blank(s[i])) {
        r += ' ';
        while (is_blank(s[i]))
            ++i;
    }
    r += s + i;
    put(dst, r);
}

// ---------------------------------------------------------------- splitting

int split_str(const char* s, const char* sep, char* before, char* after)
{
    std::string t(s);
    size_t p = t.find(sep);
    // Without a separator the whole text lands in after, not in before; split_str2 does the
    // reverse.
    if (p == std::string::npos) {
        before[0] = 0;
        put(after, t);
        return 0;
    }
    std::string b = t.substr(0, p), a = t.substr(p + std::strlen(sep));
    put(before, b);
    put(after, a);
    return 1;
}

// Splits at the first character found in set, and that character stays at the head of rest: "a,b"
// with ",;" gives "a" and ",b". split_str drops its separator instead.
int split_str2(const char* s, const char* set, char* first, char* rest)
{
    std::string t(s);
    size_t p = t.find_first_of(set);
    if (p == std::string::npos) {
        put(first, t);
        rest[0] = 0;
        return 0;
    }
    std::string f = t.substr(0, p), r = t.substr(p);
    put(first, f);
    put(rest, r);
    return 1;
}

int rev_split_str(const char* s0, const char* seps, const char* seps2, int width, int code,
                  char* head, char* tail)
{
    const std::string t(s0);
    const char* s = t.c_str();
    const size_t len = t.size();
    if (width < 0)
        width = 0;
    // A text that already fits goes whole into head and counts as a success.
    if (len <= size_t(width)) {
        put(head, t);
        tail[0] = 0;
        return 1;
    }
    // before is the last separator left of the column and after the first one at or beyond it.
    // before wins, which gives the longest head that fits.
    long before = -1, after = -1;
    size_t str_open = 0, str_len = 0;  // double-quoted string around the column
    bool col_in_string = false;
    for (size_t i = 0; i < len;) {
        size_t q = quoted_len(s, i, code);
        if (q) {
            // Notes whether the column falls inside a double-quoted string. Separators in literals
            // are never seen, because i jumps over the whole literal.
            if (s[i] == '"' && i < size_t(width) && size_t(width) < i + q) {
                col_in_string = true;
                str_open = i;
                str_len = q;
            }
            i += q;
            continue;
        }
        // A separator at position 0 is ignored, since cutting there could leave an empty head.
        if (i > 0 && (std::strchr(seps, s[i]) || std::strchr(seps2, s[i]))) {
            if (long(i) <= width - 1)
                before = long(i);
            else if (after < 0)
                after = long(i);
        }
        ++i;
    }
    (void)str_open;
    (void)str_len;
    long sep = before >= 0 ? before : after;
    if (sep < 0) {
        head[0] = 0;
        put(tail, t);
        return 0;
    }
    // With the column inside an Ada string and no earlier separator, the string itself is cut and
    // joined again with "&". For "abcdef"; at width 4 with ";" as separator, head is "abc" and
    // tail is &"def"; with all quotes in place.
    if (code == STR_LANG_ADA && sep > width - 1 && col_in_string) {
        std::string h = t.substr(0, size_t(width)) + "\"";
        std::string r = "&\"" + t.substr(size_t(width));
        put(head, h);
        put(tail, r);
        return 1;
    }
    std::string h, r;
    // A separator from seps opens the tail, one from seps2 closes the head. "ab+cd+ef" at width 4
    // gives "ab" and "+cd+ef" with "+" in seps, but "ab+" and "cd+ef" with "+" in seps2.
    if (std::strchr(seps, s[sep])) {
        h = t.substr(0, size_t(sep));
        r = t.substr(size_t(sep));
    } else {
        h = t.substr(0, size_t(sep) + 1);
        r = t.substr(size_t(sep) + 1);
    }
    // A separator from seps2 at the very end would leave nothing for the tail, so this counts as
    // no split.
    if (h.empty() || r.empty()) {
        head[0] = 0;
        put(tail, t);
        return 0;
    }
    put(head, h);
    put(tail, r);
    return 1;
}

// Returns 1 only when the text had to be cut at the column itself, and 0 when it fitted or a
// separator served.
int coupe_str(const char* s, const char* seps, const char* seps2, int width, int code,
              char* head, char* tail)
{
    static S_STRING_DYN_STATIC* copy = nullptr;
    const int len = int(std::strlen(s));
    // The work buffer is static and reused by each call, so two threads must not run this at once.
    // Working on a copy lets head or tail overlap s.
    copy = alloc_string_dyn_static(copy, len + 1);
    std::memcpy(copy->text, s, size_t(len) + 1);
    if (len < width) {
        put(head, copy->text);
        tail[0] = 0;
        return 0;
    }
    rev_split_str(copy->text, seps, seps2, width, code, head, tail);
    // No usable separator, or a head still too long: "abcdef" at width 4 without separators gives
    // "abcd" and "ef". The text is at least width long here, so the offset stays within it.
    if (head[0] == 0 || int(std::strlen(head)) > width) {
        const int w = width < 0 ? 0 : width;
        std::string h(copy->text, size_t(w)), r(copy->text + w);
        put(head, h);
        put(tail, r);
        return 1;
    }
    return 0;
}

namespace {

// Splits at the first separator at the outer level: -1 on a bracket or
// quote error (reported), 0 without separator, 1 with one.
int nomvar(const char* s, const char* seps, std::string& name, std::string& rest, int code)
{
    const std::string t = trim(s);
    const size_t n = t.size();
    name.clear();
    rest.clear();
    std::vector<char> stack;  // open brackets and quotes
    // A quote on top of the stack means that brackets and separators are plain text until the same
    // quote returns.
    auto in_quote = [&]() {
        return !stack.empty() && (stack.back() == '"' || stack.back() == '\'' || stack.back() == '%');
    };
    for (size_t i = 0; i < n;) {
        const char c = t[i];
        if (in_quote()) {
            const char q = stack.back();
            if (backslash_code(code) && c == '\\' && i + 1 < n && (t[i + 1] == q || t[i + 1] == '\\')) {
                name += c;
                name += t[i + 1];
                i += 2;
                continue;
            }
            name += c;
            if (c == q)
                stack.pop_back();
            ++i;
            continue;
        }
        // Separators count only with nothing open, and the one found goes into neither part. The
        // test on c is needed because strchr also matches the terminator of seps.
        if (stack.empty() && std::strchr(seps, c) && c) {
            rest = t.substr(i + 1);
            return 1;
        }
        switch (c) {
        case '"':
            stack.push_back(c);
            break;
        case '%':
            // In Ada a "%" opens a string unless it comes first, follows a digit or ends the text
            // at the outer level.
            if (code == STR_LANG_ADA && !name.empty() && !is_digit(name.back())
                && !(i == n - 1 && stack.empty()))
                stack.push_back(c);
            break;
        case '\'':
            if (i + 2 < n && t[i + 1] == '\'' && t[i + 2] == '\'') {
                name.append(t, i, 3);
                i += 3;
                continue;
            }
            // The tick of X'First has no quote two places on, so it opens nothing. In T'('a')
            // there is one, but the bracket after the tick and the quote four places on show that
            // it belongs to 'a'.
            if (code == STR_LANG_ADA && n - i - 1 >= 3
                && (t[i + 2] != '\'' || (t[i + 1] == '(' && i + 4 < n && t[i + 4] == '\'')))
                break;  // attribute tick
            stack.push_back(c);
            break;
        case '(':
        case '[':
        case '{':
            stack.push_back(c);
            break;
        case ')':
        case ']':
        case '}': {
            const char open = c == ')' ? '(' : c == ']' ? '[' : '{';
            // A closer must match the bracket opened last, so "(a]" is reported, as is a closer
            // with nothing open.
            if (stack.empty() || stack.back() != open) {
                err_erreur("ERRPARENT", loc(t.c_str()));
                return -1;
            }
            stack.pop_back();
            break;
        }
        default:
            break;
        }
        name += c;
        ++i;
    }
    if (!stack.empty()) {
        err_erreur("ERRPARENT", loc(t.c_str()));
        return -1;
    }
    return 0;
}

} // namespace

// "f(a,b),c" split at "," gives "f(a,b)" and "c". The result is 0 only for a bracket or quote
// error; a text without a separator returns 1 with an empty rest.
int split_nomvar(const char* s, const char* seps, char* name, char* rest, int code)
{
    std::string nm, rs;
    int r = nomvar(s, seps, nm, rs, code);
    put(name, nm);
    put(rest, rs);
    return r < 0 ? 0 : 1;
}

int element(const char* s, int n, char* dst, int code)
{
    const std::string t = trim(s);
    // A text that is not in square brackets counts as a single element and is returned whatever n
    // is.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') {
        put(dst, t);
        return 1;
    }
    std::string cur = trim(t.substr(1, t.size() - 2).c_str());
    std::string nm, rs;
    bool more = true;
    // Each pass takes one element off the front, counting from 1: "[a,f(b,c),d]" with n at 2 gives
    // "f(b,c)". Asking past the last element is reported as ELEMLISTE.
    for (int k = 1; k <= n; ++k) {
        if (!more) {
            err_erreur("ELEMLISTE", loc(t.c_str()));
            dst[0] = 0;
            return 0;
        }
        int r = nomvar(cur.c_str(), ",", nm, rs, code);
        if (r < 0) {
            dst[0] = 0;
            return 0;
        }
        more = r == 1;
        cur = rs;
    }
    put(dst, trim(nm.c_str()));
    return 1;
}

namespace {

// "abc  def" gives "ABC" and "def". If the text does not begin with a word, word is empty and rest
// is the whole trimmed text.
void split_word_impl(const char* s, char* word, char* rest, bool wide)
{
    const std::string t = trim(s);
    std::string w;
    size_t i = 0;
    // The wide form also accepts one leading ".", quote or ";" and lets double quotes appear
    // within the word.
    if (wide && i < t.size() && (t[i] == '.' || t[i] == '"' || t[i] == ';'))
        w += t[i++];
    while (i < t.size() && (is_ident(t[i]) || (wide && t[i] == '"')))
        w += up(t[i++]);
    if (!w.empty())
        while (i < t.size() && is_blank(t[i]))
            ++i;
    std::string r = t.substr(i);
    put(word, w);
    put(rest, r);
}

} // namespace

void split_word(const char* s, char* word, char* rest)
{
    split_word_impl(s, word, rest, false);
}

void split_word2(const char* s, char* word, char* rest)
{
    split_word_impl(s, word, rest, true);
}

int split_comment(const char* s, const char* marker, char* code_part, char* comment, int backslash)
{
    // An empty marker would match at the first character, so it ends the run as an internal error.
    if (!marker || !marker[0])
        err_interne("ERRINTFCT", QStringLiteral("split_comment"));
    const std::string t(s);
    const size_t n = t.size(), m = std::strlen(marker);
    std::string c;
    for (size_t i = 0; i < n;) {
        const char ch = t[i];
        if (ch == '"') {
            size_t j = i + 1;
            // A backslash takes the next character with it, whatever the backslash argument says,
            // so \" does not close the string. An unclosed string takes the rest of the line, and
            // a marker in it is not seen.
            while (j < n && t[j] != '"')
                j += (t[j] == '\\' && j + 1 < n) ? 2 : 1;
            j = std::min(j + 1, n);
            c.append(t, i, j - i);
            i = j;
            continue;
        }
        if (ch == '\'') {
            size_t j;
            // With backslash set, the literal runs to the next quote. Otherwise only '''' and 'x'
            // are literals, and a lone quote is passed as one character so that a marker after it
            // is still found.
            if (backslash) {
                j = t.find('\'', i + 1);
                j = j == std::string::npos ? n : j + 1;
            } else if (i + 3 < n && t.compare(i + 1, 3, "'''") == 0) {
                j = i + 4;
            } else if (i + 2 < n && t[i + 2] == '\'') {
                j = i + 3;
            } else {
                j = i + 1;
            }
            c.append(t, i, j - i);
            i = j;
            continue;
        }
        if (t.compare(i, m, marker) == 0) {
            std::string rest = t.substr(i + m);
            put(code_part, c);
            put(comment, rest);
            return 1;
        }
        c += ch;
        ++i;
    }
    put(code_part, c);
    comment[0] = 0;
    return 0;
}

// ---------------------------------------------------------------- copy

namespace {

char* append_list(char* dst, size_t len, va_list ap, const char* who)
{
    while (const char* p = va_arg(ap, const char*)) {
        // Appending dst to itself would read the text being written, so it is refused. The
        // argument list must end with a null pointer, which stops the loop.
        if (p == dst)
            err_interne("ERRINTFCT", QString::fromLatin1(who));
        // Text beyond STR_MAX_WORK characters is dropped without a message; with the terminator,
        // dst may need STR_MAX_WORK + 1 bytes.
        while (*p && len < STR_MAX_WORK)
            dst[len++] = *p++;
    }
    dst[len] = 0;
    return dst;
}

} // namespace

char* xstrcat(char* dst, ...)
{
    if (!dst)
        err_interne("ERRINTFCT", QStringLiteral("xstrcat (2)"));
    size_t len = strnlen(dst, STR_MAX_WORK);
    va_list ap;
    va_start(ap, dst);
    append_list(dst, len, ap, "xstrcat");
    va_end(ap);
    return dst;
}

char* xstrcpy(char* dst, ...)
{
    if (!dst)
        err_interne("ERRINTFCT", QStringLiteral("xstrcpy (2)"));
    va_list ap;
    va_start(ap, dst);
    // Check for dst among the sources before emptying it.
    va_list chk;
    // The check uses up its own copy of the list, leaving ap at the first source for append_list.
    va_copy(chk, ap);
    while (const char* p = va_arg(chk, const char*))
        if (p == dst)
            err_interne("ERRINTFCT", QStringLiteral("xstrcpy"));
    va_end(chk);
    dst[0] = 0;
    append_list(dst, 0, ap, "xstrcpy");
    va_end(ap);
    return dst;
}

char* xstrdup(const char* s1, ...)
{
    size_t total = 0;
    va_list ap;
    va_start(ap, s1);
    va_list two;
    // The arguments are walked twice, once to measure and once to copy, so the second list must be
    // taken before the first walk advances ap.
    va_copy(two, ap);
    for (const char* p = s1; p; p = va_arg(ap, const char*))
        total += std::strlen(p);
    va_end(ap);
    if (total > STR_MAX_WORK)
        total = STR_MAX_WORK;
    // The result belongs to the caller and comes from X__malloc. A null s1 gives an empty text,
    // not null.
    char* r = static_cast<char*>(X__malloc(total + 1));
    size_t len = 0;
    for (const char* p = s1; p; p = va_arg(two, const char*))
        while (*p && len < total)
            r[len++] = *p++;
    va_end(two);
    r[len] = 0;
    return r;
}

// Replaces whole words only: "a ab a" with "a" changed to "b" becomes "b ab b". The result is
// written back into s, which must have room if new_word is longer.
void str_echange(char* s, const char* old_word, const char* new_word)
{
    const size_t m = std::strlen(old_word);
    if (m == 0)
        return;
    std::string t = bounded(s);
    const std::string nw(new_word);
    size_t i = 0;
    while ((i = t.find(old_word, i)) != std::string::npos) {
        const bool left = i == 0 || !is_word(t[i - 1]);
        const bool right = i + m >= t.size() || !is_word(t[i + m]);
        if (!(left && right)) {
            ++i;
            continue;
        }
        t.replace(i, m, nw);
        // The search resumes after the inserted text; otherwise a new word containing the old one
        // would be replaced without end.
        i += nw.size();
        if (t.size() > STR_MAX_WORK) {
            t.resize(STR_MAX_WORK);
            break;
        }
    }
    put(s, t);
}

// ---------------------------------------------------------------- growable buffer

S_STRING_DYN_STATIC* alloc_string_dyn_static(S_STRING_DYN_STATIC* buffer, int need)
{
    // need counts bytes including the terminator. A new buffer has at least 8192 bytes, and size
    // always ends up greater than need.
    if (need < 0)
        need = 0;
    if (!buffer) {
        buffer = static_cast<S_STRING_DYN_STATIC*>(X__malloc(sizeof(S_STRING_DYN_STATIC)));
        buffer->size = need + 100 < 8192 ? 8192 : need + 100;
        buffer->text = static_cast<char*>(X__malloc(size_t(buffer->size)));
        buffer->text[0] = 0;
        return buffer;
    }
    // Growing discards the old text instead of copying it: a need of 8192 on an 8192-byte buffer
    // gives an empty one of 8292. Pointers to the earlier text are invalid afterwards.
    if (need >= buffer->size) {
        X__free(buffer->text);
        buffer->size = need + 100;
        buffer->text = static_cast<char*>(X__malloc(size_t(buffer->size)));
        buffer->text[0] = 0;
    }
    return buffer;
}

void free_string_dyn_static(S_STRING_DYN_STATIC** buffer)
{
    // The caller's pointer is set to null at the end, so a second call stops here and
    // alloc_string_dyn_static can start afresh with it.
    if (!buffer || !*buffer)
        return;
    X__free((*buffer)->text);
    X__free(*buffer);
    *buffer = nullptr;
}
