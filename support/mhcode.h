// Hash of the interned-string table.
#ifndef MHCODE_H
#define MHCODE_H

// Number of buckets of the interned-string table.
#define ID_NB_BUCKETS 19997

// Bucket index of s, 0 to ID_NB_BUCKETS - 1.
int hash(const char* s);

#endif
