// File, path and environment helpers.
#include "msystm.h"

#include "merror.h"
#include "mstrin.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bounded copy into a path buffer of SYS_PATH_MAX bytes.
void copy_path(char* dst, const char* src)
{
    // A self-copy returns early; partly overlapping buffers are handled by memmove below.
    if (dst == src)
        return;
    // Longer input is silently cut to SYS_PATH_MAX - 1 bytes, which leaves room for the
    // terminator.
    size_t n = strnlen(src, SYS_PATH_MAX - 1);
    std::memmove(dst, src, n);
    dst[n] = 0;
}

void copy_path(char* dst, const QByteArray& src)
{
    copy_path(dst, src.constData());
}

bool has_drive(const char* p) { return p[0] && p[1] == ':'; }
bool is_sep(char c) { return c == '/' || c == '\\'; }

} // namespace

void sys_full_name(char* dst, const char* src)
{
    copy_path(dst, src);
}

// Returns 0 on a match and 1 otherwise, so the result gives no ordering. n counts characters of a,
// not of b.
int pathncmp(const char* a, const char* b, int n)
{
    // Drive prefixes are examined only when the first characters differ. "C:/x" against "/x" skips
    // two characters of a and lowers n by 2; two different drives never match.
    if (a[0] != b[0]) {
        if (has_drive(a)) {
            if (has_drive(b))
                return 1;
            a += 2;
            n -= 2;
        } else if (has_drive(b)) {
            // n stays as it is here, because it measures a only.
            b += 2;
        }
    }
    while (n > 0) {
        const char ca = *a;
        if (is_sep(ca)) {
            if (!is_sep(*b))
                return 1;
            // A run of one separator in a matches a run of either kind in b, so "a//b" equals
            // "a\b". Each separator skipped in a still uses up n.
            while (n > 0 && *a == ca) {
                ++a;
                --n;
            }
            const char cb = *b;
            while (*b == cb)
                ++b;
            continue;
        }
        if (ca != *b)
            return 1;
        if (ca == 0)
            return 0;
        ++a;
        ++b;
        --n;
    }
    return 0;
}

void extract_nom_dir(const char* path, char* dir, char* name)
{
    // The path is converted to a QString before any output is written, so dir or name may be the
    // same buffer as path.
    QFileInfo fi(QString::fromLocal8Bit(path));
    const QByteArray d = (fi.path() + QLatin1Char('/')).toLocal8Bit();
    const QByteArray f = fi.fileName().toLocal8Bit();
    copy_path(dir, d);
    copy_path(name, f);
}

// Splits at the last dot and drops it: "b.tar.gz" gives ext "gz" and base "b.tar".
void extract_ext(const char* path, char* ext, char* base)
{
    char tmp[SYS_PATH_MAX];
    copy_path(tmp, path);
    char* dot = std::strrchr(tmp, '.');
    if (!dot) {
        ext[0] = 0;
        copy_path(base, tmp);
        return;
    }
    *dot = 0;
    copy_path(ext, dot + 1);
    copy_path(base, tmp);
}

void get_abs_dir_name(char* dst, const char* src)
{
    if (src[0] == '/') {
        copy_path(dst, src);
        return;
    }
    char cwd[SYS_PATH_MAX];
    // The directory read here only proves that it can be obtained; on failure the relative path is
    // returned unchanged.
    if (!getcwd(cwd, sizeof cwd)) {
        copy_path(dst, src);
        return;
    }
    QString abs = QFileInfo(QString::fromLocal8Bit(src)).absoluteFilePath();
    const size_t n = std::strlen(src);
    // Keeps a trailing slash given by the caller, since nom_phys appends the file name directly to
    // this result.
    if (n > 0 && src[n - 1] == '/' && !abs.endsWith(QLatin1Char('/')))
        abs += QLatin1Char('/');
    copy_path(dst, abs.toLocal8Bit());
}

// Gives an absolute name for an existing path, or an empty string when stat fails. Symbolic links
// are not replaced by their targets.
void nom_phys(const char* path, char* out)
{
    struct stat st;
    if (stat(path, &st) != 0) {
        out[0] = 0;
        return;
    }
    char dir[SYS_PATH_MAX], name[SYS_PATH_MAX], abs[SYS_PATH_MAX];
    extract_nom_dir(path, dir, name);
    get_abs_dir_name(abs, dir);
    std::string joined = std::string(abs) + name;
    copy_path(out, joined.c_str());
}

int test_fic(const char* path)
{
    return access(path, R_OK) == 0 ? 0 : 1;
}

// Unlike test_fic, failure is passed on as -1, so compare with 0.
int test_fic_exe(const char* path)
{
    return access(path, X_OK);
}

int test_rep(const char* path)
{
    struct stat st;
    if (stat(path, &st) == 0 && S_ISDIR(st.st_mode))
        return 0;
    err_avert("INCLTYPER", QString::fromLocal8Bit(path));
    return 1;
}

void get_logical(const char* name, const char* def, char* dst)
{
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as defined: no warning, and def is ignored.
    if (!v) {
        err_avert("NOLOGIDEF", QString::fromLocal8Bit(name));
        copy_path(dst, def ? def : "");
        return;
    }
    copy_path(dst, v);
}

// kind indexes the table, so the order of its rows must not change: 9 selects VELKAEXC, or "c"
// when that is unset. The caller must not free or modify the result.
const char* load_extension(int kind)
{
    static const struct
    {
        const char* var;
        const char* def;
    } kinds[] = {{"VELKATDX", "tdx"}, {"VELKARO", "ro"},   {"VELKARIX", "rix"}, {"VELKARX2", "rx2"},
                 {"VELKATSC", "tsc"}, {"VELKASEG", "seg"}, {"VELKALIS", "lis"}, {"VELKASMB", "smb"},
                 {"VELKADEF", "def"}, {"VELKAEXC", "c"},   {"VELKAEXH", "h"},   {"VELKACPP", "cc"},
                 {"VELKAROX", "rox"}, {"VELKADDX", "ddx"}, {"VELKAMDX", "mdx"}, {"VELKAEXI", "i"}};
    if (kind < 0 || kind >= int(sizeof kinds / sizeof kinds[0]))
        return "";
    const char* v = std::getenv(kinds[kind].var);
    return v ? v : kinds[kind].def;
}

// Null when the variable is unset.
const char* get_velkadir()
{
    return std::getenv("VKUDIR");
}

void export_valeur(const char* name, const char* value)
{
    (void)name;
    (void)value;
}

// Creates an empty file in the current directory and leaves it there for the caller to remove. dst
// needs at least 9 bytes.
void gettmp(char* dst)
{
    char name[] = "vkXXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) {
        dst[0] = 0;
        return;
    }
    close(fd);
    std::strcpy(dst, name);
}

void creer_nom_fichier_tmp(char* dst, const char* suffix)
{
    char name[SYS_PATH_MAX];
    const int n = std::snprintf(name, sizeof name, "XXXXXX%s", suffix ? suffix : "");
    // mkstemps needs the suffix length to find the six X characters: ".c" gives n = 8 and slen =
    // 2. snprintf reports the untruncated length, hence the cap.
    const int slen = (n >= int(sizeof name) ? int(sizeof name) - 1 : n) - 6;
    const int fd = mkstemps(name, slen);
    if (fd < 0) {
        dst[0] = 0;
        return;
    }
    close(fd);
    copy_path(dst, name);
}

int get_random()
{
    static bool seeded = false;
    // Seeding once per process keeps calls within the same second from restarting the same
    // sequence.
    if (!seeded) {
        std::srand(unsigned(std::time(nullptr)));
        seeded = true;
    }
    return std::rand();
}
