/*
 * Wraps the C allocators so that a failed request ends the run through err_interne instead of
 * handing null to the caller.
 */
#include "mfmemo.h"

#include "merror.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>

// Because this never returns, the allocators need no failure path after calling it.
[[noreturn]] static void memory_overflow()
{
    err_interne("ERRINTFCT",
                QCoreApplication::translate("Error Parameter", "memory overflow",
                                            "Used as a parameter for 'ERRINTFCT' error message"));
}

// A zero-byte request gets one byte, so a null result always means failure.
void* X__malloc(size_t size)
{
    void* p = malloc(size ? size : 1);
    if (p == nullptr)
        memory_overflow();
    return p;
}

void* X__realloc(void* block, size_t size)
{
    // On success the old pointer must no longer be used, as the block may have moved; a null block
    // makes this a plain allocation.
    void* p = realloc(block, size ? size : 1);
    if (p == nullptr)
        memory_overflow();
    return p;
}

void* X__calloc(size_t count, size_t size)
{
    void* p = calloc(count ? count : 1, size ? size : 1);
    if (p == nullptr)
        memory_overflow();
    return p;
}

void X__free(void* block)
{
    if (block != nullptr)
        free(block);
}

void Xbzero(char* p, long n)
{
    if (p != nullptr && n > 0)
        memset(p, 0, static_cast<size_t>(n));
}

char* vk_strdup(const char* s)
{
    if (s == nullptr)
        return nullptr;
    // The count includes the terminator, so memcpy carries it over too.
    size_t n = strlen(s) + 1;
    char* p = static_cast<char*>(X__malloc(n));
    memcpy(p, s, n);
    return p;
}
