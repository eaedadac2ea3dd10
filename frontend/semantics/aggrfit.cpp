// Reports of aggregates that fit no type where the type is settled.
#include "aggrfit.h"

#include <vector>

#include "compat.h"
#include "predef.h"
#include "semutil.h"
#include "systm.h"
#include "tbsymb.h"

namespace {

// A name or operation inside that was reported already.
bool reported_node(NODE* n)
{
    switch (n->nature) {
    case N_LEXICAL:
    case N_CHOICE:
    case N_STRING_VALUE:
        return n->V.v_lexical.resolv_fail != 0;
    case N_UNRESOLVED_CALL:
        return n->V.v_unresolved_call.resolv_fail != 0;
    default:
        return n->nature >= N_OR_ELSE && n->nature <= N_NOT_IN &&
               n->V.v_spgm_call.operator_call && n->V.v_spgm_call.unresolved;
    }
}

// Whether some expression of the aggregate, nested aggregates included,
// was reported: the misfit then follows from that report. Each node is
// visited once.
bool part_reported(NODE* aggregate)
{
    std::vector<NODE*> todo{aggregate};
    for (size_t visited = 0; !todo.empty() && visited < 1000000; ++visited) {
        NODE* n = strip_parentheses(todo.back());
        todo.pop_back();
        if (n == nullptr)
            continue;
        if (reported_node(n))
            return true;
        if (n->nature == N_AGGREGATE) {
            todo.push_back(n->V.v_aggregate.expression);
            for (NODE* a = n->V.v_aggregate.assoc_list; a != nullptr; a = a->next)
                todo.push_back(a);
        } else if (n->nature == N_ASSOC) {
            todo.push_back(n->V.v_assoc.expression);
            for (NODE* c = n->V.v_assoc.choice_list; c != nullptr; c = c->next)
                if (c->nature != N_OTHERS)
                    todo.push_back(c);
        } else if (n->nature >= N_OR_ELSE && n->nature <= N_NOT_IN) {
            for (NODE* p = n->V.v_spgm_call.param_association; p != nullptr; p = p->next)
                if (p->nature == N_PARAM_ASSOC)
                    todo.push_back(p->V.v_param_assoc.param_value);
        }
    }
    return false;
}

}  // namespace

int aggregate_report_mark()
{
    return FE_nb_erreurs[FE_Warning] + FE_nb_erreurs[FE_Erreur];
}

void report_unfit_aggregate(NODE* value, NODE* type, int mark)
{
    NODE* aggregate = strip_parentheses(value);
    if (aggregate == nullptr || aggregate->nature != N_AGGREGATE || type == nullptr ||
        type == get_any_type() || aggregate_report_mark() != mark)
        return;
    // The check reported nothing the first time, so testing again is
    // silent too.
    int note = 0;
    int aux = 0;
    NODE* dispatch = nullptr;
    if (get_param_compatx(type, aggregate, &note, 0, &aux, &dispatch) != nullptr)
        return;
    if (part_reported(aggregate))
        return;
    FE_erreur_node(FE_Erreur, INCTYPEXP, aggregate,
                   type->name != nullptr ? name(type->name) : "", (char*)nullptr);
}
