/*
 * Wraps C library calls so that callers need not test most failures: a failing call is named in a
 * report on stderr and the process exits with status 7. Opening, unlinking and comparing files
 * instead hand the failure back as a return value. Strings built by CSTpath and CSTstrdup belong
 * to the caller and are released with CSTfree. The string and memory wrappers at the end forward
 * their arguments unchanged.
 */
#include "cstsyst.h"

#include "i18nutil.h"
#include "mfmemo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

static void print_report(const char* name);

void CSTfatal(const char* name)
{
    print_report(name);
    CSTexit(7);
}

// Report name "<call>(<format>" or "<call>(<format>)".
[[noreturn]] static void fatal_format(const char* call, const char* format, const char* close)
{
    std::string name(call);
    name += "(";
    name += format ? format : "";
    name += close;
    CSTfatal(name.c_str());
}

void CSTexit(int status)
{
    fflush(stderr);
    fflush(stdout);
    exit(status);
}

void* CSTmalloc(size_t size)
{
    void* p = X__malloc(size);
    // A null result is fatal whatever the size asked for, 0 included.
    if (p == nullptr)
        CSTfatal("malloc");
    return p;
}

void* CSTrealloc(void* block, size_t size)
{
    void* p = X__realloc(block, size);
    if (p == nullptr)
        CSTfatal("realloc");
    return p;
}

// A null string is not an error and gives null back; only a failed allocation is fatal.
char* CSTstrdup(const char* s)
{
    if (s == nullptr)
        return nullptr;
    size_t n = strlen(s) + 1;
    char* p = static_cast<char*>(X__malloc(n));
    if (p == nullptr)
        CSTfatal("strdup");
    memcpy(p, s, n);
    return p;
}

void CSTfree(void* block)
{
    X__free(block);
}

char* CSTpath(const char* dir, const char* name)
{
    if (dir == nullptr)
        dir = "";
    if (name == nullptr)
        name = "";
    // The 2 covers the slash and the terminator: "src" and "a.c" need 3 + 3 + 2 = 8 bytes for
    // "src/a.c".
    size_t size = strlen(dir) + strlen(name) + 2;
    char* p = static_cast<char*>(CSTmalloc(size));
    CSTsprintf(p, size, "%s%s%s", dir, "/", name);
    return p;
}

// Bounded copy with termination.
static void copy_bounded(char* dst, size_t dstSize, const char* src)
{
    if (dst == nullptr || dstSize == 0)
        return;
    size_t n = src ? strlen(src) : 0;
    // Cuts silently to leave room for the terminator: "hello" into 4 bytes gives "hel".
    if (n >= dstSize)
        n = dstSize - 1;
    if (n > 0)
        memcpy(dst, src, n);
    dst[n] = '\0';
}

void CSTdirname(const char* path, char* dst, size_t dstSize)
{
    // Leaves an empty string in dst when path is null or empty. A bare file name such as "a.c"
    // gives ".".
    copy_bounded(dst, dstSize, "");
    if (path == nullptr || *path == '\0')
        return;
    QByteArray dir = QFileInfo(QString::fromLocal8Bit(path)).path().toLocal8Bit();
    copy_bounded(dst, dstSize, dir.constData());
}

int CSTopenfile(const char* path, const char* mode, FILE** stream)
{
    FILE* f = (path && mode) ? fopen(path, mode) : nullptr;
    if (stream)
        *stream = f;
    return f != nullptr ? 1 : 0;
}

void CSTclosefile(FILE* stream)
{
    if (stream == nullptr)
        return;
    // Closing writes out buffered data, so a failed write may only show up here.
    if (fclose(stream) == EOF)
        CSTfatal("fclose");
}

// Returns 0 for a line and 1 at the end of the file. The line keeps its newline; one longer than
// the buffer comes in pieces over successive calls.
int CSTlireligne(FILE* stream, char* buffer, size_t size)
{
    if (size > CST_LIGNE_MAX)
        size = CST_LIGNE_MAX;
    if (buffer == nullptr || size < 2)
        CSTfatal("fgets");
    if (fgets(buffer, static_cast<int>(size), stream) != nullptr)
        return 0;
    buffer[0] = '\0';
    // fgets returns null both at the end and on an error; feof tells them apart.
    if (feof(stream))
        return 1;
    CSTfatal("fgets");
}

// True only once a read has run into the end, not when the last line has just been read.
int CSTfinfichier(FILE* stream)
{
    return feof(stream) ? 1 : 0;
}

int CSTsprintf(char* buffer, size_t size, const char* format, ...)
{
    if (buffer == nullptr || size == 0 || format == nullptr)
        fatal_format("sprintf", format, "");
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(buffer, size, format, ap);
    va_end(ap);
    // vsnprintf returns the length the whole text needs, so a cut shows as n >= size: with size 8,
    // 7 characters fit and 8 are fatal.
    if (n < 0 || static_cast<size_t>(n) >= size)
        fatal_format("sprintf", format, "");
    return n;
}

int CSTfprintf(FILE* stream, const char* format, ...)
{
    if (stream == nullptr || format == nullptr)
        CSTfatal("fprintf");
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(stream, format, ap);
    va_end(ap);
    // Flushing at each call makes a write error surface here rather than at closing.
    if (n < 0 || fflush(stream) == EOF)
        CSTfatal("fprintf");
    return n;
}

int CSTprintf(const char* format, ...)
{
    if (format == nullptr)
        fatal_format("printf", format, ")");
    va_list ap;
    va_start(ap, format);
    int n = vprintf(format, ap);
    va_end(ap);
    if (n < 0 || fflush(stdout) == EOF)
        fatal_format("printf", format, ")");
    return n;
}

long CSTascii2int(const char* s)
{
    if (s == nullptr)
        CSTfatal("strtol");
    // The prefix picks the base: "0x1F" gives 31, "017" gives 15 and "42" gives 42.
    int base = 10;
    if (s[0] != '\0' && s[1] == 'x')
        base = 16;
    else if (s[0] == '0')
        base = 8;
    char* end = nullptr;
    long v = strtol(s, &end, base);
    // Fatal only when no digit was read; text after the number is ignored, so "12ab" gives 12.
    if (end == s)
        CSTfatal("strtol");
    return v;
}

// Writes the fixed report naming the failed call.
static void print_report(const char* name)
{
    QString text = QCoreApplication::translate("Fatal Error (cstsyst)",
                                               "FATAL ERROR on '%1',\n Please contact your administrative.",
                                               "'%1' is a function name");
    QByteArray bytes = i18nArgs(text, QString::fromLocal8Bit(name)).toLocal8Bit();
    fprintf(stderr, "%s", bytes.constData());
}

// stat() of path: 1 done, 0 missing, -1 other failure (reported).
static int stat_checked(const char* path, struct stat* st)
{
    if (stat(path, st) == 0)
        return 1;
    // A path that runs through something other than a folder also counts as missing, without a
    // report.
    if (errno == ENOENT || errno == ENOTDIR)
        return 0;
    print_report("stat");
    return -1;
}

// Returns 2 when a is newer, 1 when it is older or equally old, and 0 when either cannot be
// examined. Times are compared in whole seconds.
int CSTrecentfile(const char* a, const char* b)
{
    struct stat sa, sb;
    if (a == nullptr || b == nullptr)
        return 0;
    // A file that cannot be examined counts as missing.
    if (stat_checked(a, &sa) != 1 || stat_checked(b, &sb) != 1)
        return 0;
    if (sa.st_mtime > sb.st_mtime)
        return 2;
    return 1;
}

int CSTunlink(const char* path)
{
    if (path == nullptr)
        return -1;
    return unlink(path);
}

// An unset variable and an empty one both give an empty string.
void CSTgetenv(const char* name, char* dst, size_t dstSize)
{
    const char* v = name ? getenv(name) : nullptr;
    copy_bounded(dst, dstSize, v ? v : "");
}

const char* CSTtime()
{
    // The next call overwrites this text, so a caller that keeps it must copy it.
    static char text[64];
    time_t now = time(nullptr);
    char buf[32];
    const char* t = ctime_r(&now, buf);
    copy_bounded(text, sizeof text, t ? t : "");
    size_t n = strlen(text);
    if (n > 0 && text[n - 1] == '\n')
        text[n - 1] = '\0';
    return text;
}

int CSTgetpid()
{
    return static_cast<int>(getpid());
}

// Both strings must be non-null, as strcmp requires.
int CSTstrcmp(const char* a, const char* b)
{
    return strcmp(a, b);
}

int CSTstrncmp(const char* a, const char* b, size_t n)
{
    return strncmp(a, b, n);
}

// dst must have room for src and its terminator, and the two must not overlap.
char* CSTstrcpy(char* dst, const char* src)
{
    return strcpy(dst, src);
}

size_t CSTstrlen(const char* s)
{
    return strlen(s);
}

// Text without a number gives 0, where CSTascii2int would end the run.
int CSTatoi(const char* s)
{
    return atoi(s);
}

// The result points into s, so write through it only if s itself is writable.
char* CSTstrchr(const char* s, int c)
{
    return const_cast<char*>(strchr(s, c));
}

// dst must already hold a string, with room after it for src and the terminator.
char* CSTstrcat(char* dst, const char* src)
{
    return strcat(dst, src);
}

char* CSTstrstr(const char* s, const char* t)
{
    return const_cast<char*>(strstr(s, t));
}

void* CSTmemset(void* p, int c, size_t n)
{
    return memset(p, c, n);
}
