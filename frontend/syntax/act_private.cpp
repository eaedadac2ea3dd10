// Private type definitions and the use clauses of generic formal parts.
#include "act_private.h"

#include <cstring>

#include "act_stmt.h"
#include "act_types.h"
#include "act_units.h"
#include "actutil.h"
#include "lexical.h"
#include "noeud.h"
#include "parser.h"

// Builds the tree for private types and formal use clauses mostly by recasting tokens the parser
// hands over: PRIVATE becomes the incomplete-type node, TAGGED its class-wide type, and a comma
// the use node of the name after it. Names in use clauses stay unresolved, gathered in a list that
// the closing action passes to act_use_clause.
NODE* act_private_type(NODE* tagged, NODE* limited, NODE* private_kw)
{
    if (private_kw == nullptr) {
        release(tagged);
        release(limited);
        return nullptr;
    }
    NODE* t = private_kw;
    t->nature = N_TYPEINC;
    clear_variant(t);
    t->V.v_type.type_nature = incomplet;
    t->V.v_type.type_origin = 1;
    t->V.v_type.is_private = 1;
    t->V.v_type.from_tsc = (mode_analyse_body != 0 && interne_strict == 0) ? 1 : 0;
    if (limited != nullptr) {
        t->V.v_type.limited = 1;
        release(limited);
    }
    if (tagged != nullptr) {
        // The token code has to be read first: below, the same node may be recast as the
        // class-wide type and its variant cleared.
        if (tagged->V.v_lexical.token == TK_ABSTRACT)
            t->V.v_type.abstract = 1;
        if (type_has_class_wide(curr_inc_type)) {
            // An earlier view already made the class-wide type.
            release(tagged);
            t->V.v_type.tagged = curr_inc_type->V.v_type.tagged;
        } else {
            tagged->nature = N_TYPE;
            clear_variant(tagged);
            tagged->V.v_type.type_nature = classe;
            tagged->V.v_type.V.v_type_class.specific_type = t;
            t->V.v_type.tagged = tagged;
        }
    }
    return t;
}

NODE* act_formal_use_name(NODE* list, NODE* comma, NODE* name, int type_clause)
{
    if (name == nullptr) {
        release(comma);
        return list;
    }
    // The first name has no comma, so a node is allocated at the name's own position; in "A, B"
    // the node for B is the comma itself.
    NODE* u = comma;
    if (u == nullptr)
        u = alloc_node(name->name, 0, name->fichier, pos_line(name->begin), pos_col(name->begin),
                       name->begin.offset, 0);
    clear_variant(u);
    u->nature = type_clause ? N_USE_TYPE : N_USE;
    u->name = name->name;
    u->begin = name->begin;
    u->end = *get_end(name);
    u->fresh = 1;
    // Resolved with the rest of the formal part.
    u->V.v_use.use_list = name;
    return append_yytype(list, u);
}

NODE* act_formal_use_clause(NODE* use_kw, NODE* type_kw, NODE* list, NODE* semicolon)
{
    return act_use_clause(use_kw, type_kw, list, semicolon);
}
