// Checked standard-library wrappers: a failure the caller cannot handle
// prints a fixed report and ends the run with status 7.
#ifndef CSTSYST_H
#define CSTSYST_H

#include <cstddef>
#include <cstdio>

// Bytes CSTlireligne reads at most (terminator included).
#define CST_LIGNE_MAX 20000

// Prints "FATAL ERROR on '<name>',\n Please contact your administrative."
// (translated) on stderr, without a final newline, and exits with 7.
[[noreturn]] void CSTfatal(const char* name);

// Flushes stderr then stdout and exits with status.
[[noreturn]] void CSTexit(int status);

void* CSTmalloc(size_t size);
void* CSTrealloc(void* block, size_t size);
char* CSTstrdup(const char* s);              // null for null
void CSTfree(void* block);

// New block holding dir "/" name.
char* CSTpath(const char* dir, const char* name);

// dst (dstSize bytes) = directory part of path (not absolute); empty for an
// empty path. The result is truncated to fit.
void CSTdirname(const char* path, char* dst, size_t dstSize);

// fopen; returns 1 and stores the stream when opened, else 0.
int CSTopenfile(const char* path, const char* mode, FILE** stream);
void CSTclosefile(FILE* stream);

// Reads one line into buffer (size bytes, at most CST_LIGNE_MAX are used).
// Returns 0 when a line was read, 1 at end of file.
int CSTlireligne(FILE* stream, char* buffer, size_t size);
int CSTfinfichier(FILE* stream);

// Formatted output into buffer of size bytes. Output that does not fit, or
// a formatting failure, is reported ("sprintf(<format>").
int CSTsprintf(char* buffer, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int CSTfprintf(FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int CSTprintf(const char* format, ...)
    __attribute__((format(printf, 1, 2)));

// strtol with base 16 ("0x.."), 8 ("0..") or 10; no digit read is fatal.
long CSTascii2int(const char* s);

// 0 when a or b does not exist (or cannot be examined), 2 when a is newer
// than b, else 1.
int CSTrecentfile(const char* a, const char* b);

int CSTunlink(const char* path);

// dst (dstSize bytes) = the variable's value, empty when unset; truncated
// to fit.
void CSTgetenv(const char* name, char* dst, size_t dstSize);

// Current time as ctime text without the final newline.
const char* CSTtime();

int CSTgetpid();
int CSTstrcmp(const char* a, const char* b);
int CSTstrncmp(const char* a, const char* b, size_t n);
char* CSTstrcpy(char* dst, const char* src);
size_t CSTstrlen(const char* s);
int CSTatoi(const char* s);
char* CSTstrchr(const char* s, int c);
char* CSTstrcat(char* dst, const char* src);
char* CSTstrstr(const char* s, const char* t);
void* CSTmemset(void* p, int c, size_t n);

#endif
