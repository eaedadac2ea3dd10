// Per-kind accessors of the variant fields.
#include "feget.h"

#define FE_GET_DEFINE(KIND, field, type, read) \
    type FE_get_##KIND##_##field(NODE* n)      \
    {                                          \
        if (n == nullptr || n->nature != N_##KIND) \
            return (type)0;                    \
        return (type)(read);                   \
    }
FE_GET_FIELDS(FE_GET_DEFINE)
#undef FE_GET_DEFINE
