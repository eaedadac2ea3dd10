// Pragmas with an effect on types and subprograms.
#include "pragma.h"

#include "lookup.h"
#include "noeud.h"
#include "noeud_sem.h"
#include "scope.h"
#include "semutil.h"
#include "systm.h"
#include "tbsymb.h"

int vg_mode_fullname = 0;

namespace {

bool named(const NODE* n, const char* text)
{
    return n != nullptr && n->name != nullptr && n->name == symbol(text);
}

bool is_type_decl(const NODE* n)
{
    return n != nullptr &&
           (n->nature == N_TYPE || n->nature == N_TYPEINC || n->nature == N_GENERIC_TYPE);
}

NODE* argument_expression(NODE* assoc)
{
    if (assoc == nullptr)
        return nullptr;
    return assoc->nature == N_ASSOC ? assoc->V.v_assoc.expression : assoc;
}

// The association given by name `text`, or NULL.
NODE* named_argument(NODE* args, const char* text)
{
    IDENT* id = symbol(text);
    for (NODE* a = args; a != nullptr; a = a->next)
        if (a->nature == N_ASSOC && a->V.v_assoc.choice_list != nullptr &&
            a->V.v_assoc.choice_list->name == id)
            return a;
    return nullptr;
}

// The first argument resolved as a type mark; the resolved name replaces
// the written one. Returns the declaration it denotes, or NULL.
NODE* first_argument_type(NODE* pragma)
{
    NODE* first = pragma->V.v_pragma.args;
    NODE* mark = argument_expression(first);
    if (mark == nullptr)
        return nullptr;
    NODE* resolved = search_yytype(mark, 1);
    if (resolved == nullptr)
        return nullptr;
    if (first->nature == N_ASSOC)
        first->V.v_assoc.expression = resolved;
    return get_object(resolved);
}

// A simple name's declaration in the scope where the pragma's arguments
// are looked up. That scope is often the region the entity itself opened
// (a subprogram's parameters), which does not hold the entity: the
// current region is searched next.
NODE* declaration_named(NODE* name)
{
    if (name == nullptr || name->name == nullptr || name->next != nullptr)
        return nullptr;
    if (name->nature != N_LEXICAL)
        return nullptr;
    NODE* d = find_inc_dec_type(name);
    SCOPE* current = get_top_scope();
    if ((d == nullptr || d->nature != N_SPGM_SPEC) && current != nullptr &&
        current != get_search_top_scope()) {
        NODE* other = find_in_scope(current, name, nullptr);
        if (other != nullptr)
            d = other;
    }
    return d;
}

void mark_imported(NODE* entity)
{
    NODE* d = declaration_named(entity);
    if (d != nullptr && d->nature == N_SPGM_SPEC)
        d->V.v_spgm_spec.extern_interface = 1;
}

// The tool's range pragmas may write the aggregate right after the type
// name, as in T (1, 10): the first argument's name chain is cut before its
// first aggregate, which becomes the second argument. Returns true when
// the pragma has an aggregate argument (written either way) and a type
// name before it.
bool split_at_aggregate(NODE* pragma)
{
    NODE* first = pragma->V.v_pragma.args;
    NODE* e = argument_expression(first);
    if (e == nullptr)
        return false;
    if (e->nature == N_AGGREGATE)
        return false;   // nothing names the type
    NODE* before = e;
    while (before->next != nullptr && before->next->nature != N_AGGREGATE)
        before = before->next;
    NODE* aggregate = before->next;
    if (aggregate != nullptr) {
        before->next = nullptr;
        NODE* assoc = alloc_node(nullptr, 0, nullptr, 0, 0, 0, 0);
        assoc->nature = N_ASSOC;
        assoc->fresh = 1;
        assoc->V.v_assoc.choice_list = nullptr;
        assoc->V.v_assoc.expression = aggregate;
        assoc->begin = aggregate->begin;
        assoc->end = aggregate->end;
        set_parent(assoc, aggregate);
        assoc->parent = pragma;
        if (first->nature == N_ASSOC)
            first->end = e->next != nullptr ? *get_end(e) : e->end;
        assoc->next = (NODE*)first->next;
        first->next = assoc;
        return true;
    }
    NODE* second = first->next;
    NODE* s = argument_expression(second);
    return s != nullptr && s->nature == N_AGGREGATE;
}

NODE* range_pragma(NODE* pragma, bool nopos)
{
    bool has_aggregate = split_at_aggregate(pragma);
    if (!nopos && !has_aggregate)
        return nullptr;
    NODE* first = argument_expression(pragma->V.v_pragma.args);
    if (first == nullptr || first->nature == N_AGGREGATE)
        return nullptr;
    NODE* d = first_argument_type(pragma);
    if (d != nullptr && d->nature == N_TYPEINC && d->V.v_type.V.v_type_inc.full_definition != nullptr)
        d = d->V.v_type.V.v_type_inc.full_definition;
    if (!attach_rep_item(d, pragma, 1) || !nopos)
        return nullptr;
    unsigned nature = d->V.v_type.type_nature;
    if (d->nature == N_TYPE && nature >= boolean_type && nature <= wide_wide_character_type)
        d->V.v_type.V.v_type_enum.restr_nopos = 1;
    else if (d->nature == N_GENERIC_TYPE && nature == G_discrete)
        // A formal discrete type keeps the flag in the top bit of the byte.
        d->V.v_type.V.v_type_enum.has_character = 1;
    return nullptr;
}

}  // namespace

int attach_rep_item(NODE* decl, NODE* item, int with_typeinc)
{
    if (decl == nullptr || item == nullptr)
        return 0;
    if (decl->nature == N_TYPEINC && decl->V.v_type.V.v_type_inc.full_definition != nullptr)
        decl = decl->V.v_type.V.v_type_inc.full_definition;
    if (!is_type_decl(decl) || (decl->nature == N_TYPEINC && !with_typeinc))
        return 0;
    NODE* head = decl->V.v_type.rep_clause;
    if (head == item)
        return 1;
    if (item->nature == N_PRAGMA)
        item->V.v_pragma.next_rep_clause = head;
    else if (item->nature == N_REP_CLAUSE)
        item->V.v_rep_clause.next_rep_clause = head;
    else {
        not_handled(item, "pragma", "attach_rep_item");
        return 0;
    }
    decl->V.v_type.rep_clause = item;
    return 1;
}

NODE* next_rep_item(NODE* item)
{
    if (item == nullptr)
        return nullptr;
    if (item->nature == N_PRAGMA)
        return item->V.v_pragma.next_rep_clause;
    if (item->nature == N_REP_CLAUSE)
        return item->V.v_rep_clause.next_rep_clause;
    not_handled(item, "pragma", "next_rep_item");
    return nullptr;
}

void check_pragma_velka(NODE* pragma)
{
    if (pragma == nullptr || pragma->nature != N_PRAGMA) {
        not_handled(pragma, "pragma", "check_pragma_velka");
        return;
    }
    if (named(pragma, "VELKA_FQN"))
        vg_mode_fullname = 1;
}

NODE* check_pragma_type(NODE* pragma)
{
    if (pragma == nullptr || pragma->nature != N_PRAGMA) {
        not_handled(pragma, "pragma", "check_pragma_type");
        return pragma;
    }
    NODE* args = pragma->V.v_pragma.args;
    if (named(pragma, "PACK") || named(pragma, "CONTROLLED") || named(pragma, "CONTROLED")) {
        attach_rep_item(first_argument_type(pragma), pragma, 1);
        return pragma;
    }
    if (named(pragma, "INTERFACE")) {
        mark_imported(argument_expression(args != nullptr ? args->next : nullptr));
        return pragma;
    }
    if (named(pragma, "IMPORT")) {
        NODE* second = args != nullptr ? args->next : nullptr;
        NODE* entity = nullptr;
        if (second != nullptr && second->nature == N_ASSOC && second->V.v_assoc.choice_list != nullptr)
            entity = argument_expression(named_argument(args, "ENTITY"));
        else
            entity = argument_expression(second);
        mark_imported(entity);
        return pragma;
    }
    if (named(pragma, "VELKA_RANGE"))
        return range_pragma(pragma, false);
    if (named(pragma, "VELKA_NOPOS"))
        return range_pragma(pragma, true);
    return pragma;
}
