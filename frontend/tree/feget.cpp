// Per-kind accessors of the variant fields.
#include "feget.h"

namespace {
// The record a kind uses, as nodekinds.def gives it.
template <t_nature K> struct kind_record;
#define NODE_KIND(kind, record, dump, mark) \
    template <> struct kind_record<kind> { static auto& of(NODE* n) { return n->V.v_##record; } };
#include "nodekinds.def"
}  // namespace

#define FE_GET_DEFINE(KIND, field, type, member) \
    type FE_get_##KIND##_##field(NODE* n)      \
    {                                          \
        if (n == nullptr || n->nature != N_##KIND) \
            return (type)0;                    \
        return (type)(kind_record<N_##KIND>::of(n).member); \
    }
FE_GET_FIELDS(FE_GET_DEFINE)
#undef FE_GET_DEFINE
