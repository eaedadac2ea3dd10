// Full names, source opening relative to a referrer, path helpers, date and
// trace.
#include "ficio.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstring>
#include <ctime>

#include "tbsymb.h"
#include "units.h"

FILE* fe_trace_file = nullptr;

int parser_debug = 0;

int fe_parser_debug()
{
    return parser_debug != 0;
}

// Bounded copy: at most size - 1 bytes, always terminated. Returns 0 when
// src had to be cut.
static int copy_bounded(char* dst, const char* src, size_t size)
{
    if (size == 0)
        return 0;
    size_t n = strlen(src);
    if (n >= size) {
        memcpy(dst, src, size - 1);
        dst[size - 1] = '\0';
        return 0;
    }
    memcpy(dst, src, n + 1);
    return 1;
}

char* get_full_name(NODE* entity, char* buf, int len)
{
    if (buf == nullptr || len <= 0)
        return buf;
    buf[0] = '\0';
    // Components from the entity outwards; the chain of parents is finite
    // but is walked with a bound all the same.
    const char* parts[512];
    int np = 0;
    NODE* e = entity;
    while (e && np < 512) {
        if (e->nature == N_SIGNATURE)
            e = e->V.v_signature.object;
        if (e == nullptr || e->name == nullptr)
            break;
        DSC_UNIT* d = get_dsc_unit(e);
        if (d && d->library_unit_name) {
            parts[np++] = name(d->library_unit_name);
            break;
        }
        parts[np++] = name(e->name);
        NODE* p = e->parent;
        if (e->nature == N_CST_ENUM && p)
            p = p->parent;
        e = p;
    }
    size_t used = 0, size = (size_t)len;
    for (int i = np - 1; i >= 0; --i) {
        if (i != np - 1 && !copy_bounded(buf + used, ".", size - used))
            break;
        if (i != np - 1)
            used += 1;
        if (!copy_bounded(buf + used, parts[i], size - used))
            break;
        used += strlen(parts[i]);
    }
    return buf;
}

void FE_dirname(char* path)
{
    char* slash = strrchr(path, '/');
    if (slash)
        slash[1] = '\0';
    else
        path[0] = '\0';
}

int composename(char* dir, const char* name, size_t size)
{
    size_t a = strlen(dir), b = strlen(name);
    if (a + b + 1 > size)
        return 0;
    memcpy(dir + a, name, b + 1);
    return 1;
}

int is_absolute(const char* path)
{
    return path && path[0] == '/';
}

// The referrer's directory followed by the file name, or 0 when the joined
// path does not fit in the buffer.
static int join_referrer(char* buf, IDENT* referrer, const char* fname)
{
    if (!copy_bounded(buf, name(referrer), FE_PATH_BUF))
        return 0;
    FE_dirname(buf);
    return composename(buf, fname, FE_PATH_BUF);
}

// Opens only a regular file: a directory, a device or a pipe named as a
// source or a link file would be read without end, or block the open.
static FILE* open_regular(const char* path, const char* mode)
{
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr;
    FILE* f = fopen(path, mode);
    if (f && (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode))) {
        fclose(f);
        return nullptr;
    }
    return f;
}

FILE* open_read_ada(IDENT* file, IDENT* referrer, IDENT** opened, const char* mode)
{
    if (file == nullptr)
        return nullptr;
    const char* fname = name(file);
    if (referrer && fname[0] != '/') {
        char buf[FE_PATH_BUF];
        if (!join_referrer(buf, referrer, fname))
            return nullptr;
        FILE* f = open_regular(buf, mode);
        if (f && opened)
            *opened = symbol(buf);
        return f;
    }
    FILE* f = open_regular(fname, mode);
    if (f && opened)
        *opened = file;
    return f;
}

FILE* old_open_read_ada(IDENT* file, IDENT* referrer, IDENT** opened, const char* mode)
{
    if (file == nullptr)
        return nullptr;
    const char* fname = name(file);
    FILE* f = open_regular(fname, mode);
    if (f) {
        if (opened)
            *opened = file;
        return f;
    }
    if (referrer && fname[0] != '/') {
        char buf[FE_PATH_BUF];
        if (!join_referrer(buf, referrer, fname))
            return nullptr;
        f = open_regular(buf, mode);
        if (f && opened)
            *opened = symbol(buf);
    }
    return f;
}

char* get_date()
{
    static char text[64];
    time_t now = time(nullptr);
    char tmp[64];
    if (ctime_r(&now, tmp) == nullptr) {
        text[0] = '\0';
        return text;
    }
    copy_bounded(text, tmp, sizeof text);
    size_t n = strlen(text);
    if (n > 0 && text[n - 1] == '\n')
        text[n - 1] = '\0';
    return text;
}

void opentrace()
{
    if (fe_trace_file)
        return;
    fe_trace_file = fopen("trace", "w");
}

void closetrace()
{
    if (fe_trace_file)
        fclose(fe_trace_file);
    fe_trace_file = nullptr;
}

int trace(const char* fmt, ...)
{
    FILE* out = fe_parser_debug() ? stdout : fe_trace_file;
    if (out == nullptr)
        return 0;
    va_list ap;
    va_start(ap, fmt);
    int n = vfprintf(out, fmt, ap);
    va_end(ap);
    fflush(out);
    return n < 0 ? 0 : n;
}

int trace(const QString& text)
{
    return trace("%s", text.toLocal8Bit().constData());
}
