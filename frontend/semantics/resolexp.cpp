// Expression resolution: neutral answers (the expression as written, no
// choice made) until overload resolution provides them.
#include "resolexp.h"

#include "systm.h"

static void not_handled(NODE* n, const char* function)
{
    const char* kind = (n != nullptr && (unsigned)n->nature < (unsigned)NB_NATURE)
                           ? image_nature[n->nature] : "NULL";
    FE_erreur_node(FE_Trace, NOTHANDLED, n, kind, "resolv", function, (char*)nullptr);
}

NODE* resolve_expr(NODE* expression, NODE*)
{
    if (expression != nullptr)
        not_handled(expression, "resolve_expr");
    return expression;
}

NODE* get_best(NODE*, NODE* interpretations)
{
    return interpretations;
}

NODE* resolve_range(NODE* range)
{
    return range;
}

void resolve_constant(NODE* number)
{
    if (number != nullptr)
        not_handled(number, "resolve_constant");
}
