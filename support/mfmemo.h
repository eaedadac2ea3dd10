// Checked memory: allocators that never return null. An allocation failure
// is the internal error ERRINTFCT "memory overflow" (status 9).
#ifndef MFMEMO_H
#define MFMEMO_H

#include <cstddef>

void* X__malloc(size_t size);
void* X__realloc(void* block, size_t size);
void* X__calloc(size_t count, size_t size);
void X__free(void* block);                 // null is ignored
void Xbzero(char* p, long n);              // nothing when n <= 0
char* vk_strdup(const char* s);            // copy from X__malloc; null for null

#endif
