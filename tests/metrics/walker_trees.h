// Hand-built syntax trees for the walker tests, shaped as the grammar
// builds them: statement and declaration lists chained by `next`, names
// upper-case.
#ifndef WALKER_TREES_H
#define WALKER_TREES_H

#include "metrics.h"
#include "noeud.h"
#include "tbsymb.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace wt {

inline NODE* nd(t_nature kind, const char* name = nullptr, int line = 1)
{
    NODE* n = alloc_node(name ? symbol(name) : nullptr, 0, nullptr, line, 1, 0, 1);
    n->nature = kind;
    return n;
}

// Chains the nodes through `next` (nulls skipped); returns the head.
inline NODE* seq(std::initializer_list<NODE*> nodes)
{
    // Only the predecessor's `next` is written, so the last node keeps whatever tail it had. An
    // already chained list is therefore safe only in last place: seq({seq({a, b}), c}) sets
    // a->next to c and drops b. For the same reason a node can stand in one list only. An empty or
    // all-null list gives null.
    NODE* head = nullptr;
    NODE* last = nullptr;
    for (NODE* n : nodes) {
        if (n == nullptr)
            continue;
        if (last)
            last->next = n;
        else
            head = n;
        last = n;
    }
    return head;
}

inline NODE* ref(const char* name = "A") { return nd(N_REFERENCE, name); }
// Operator nodes carry the operator's text in lower case as their name, unlike the upper-case
// names of declared entities.
inline NODE* and_then() { return nd(N_AND_THEN, "and then"); }
inline NODE* or_else() { return nd(N_OR_ELSE, "or else"); }
inline NODE* paren(NODE* e)
{
    NODE* p = nd(N_PARENT);
    p->V.v_parent.expr = e;
    return p;
}
inline NODE* null_st() { return nd(N_NULL_STATEMENT); }
inline NODE* assign(NODE* value = nullptr)
{
    // The expression is never left null: without a value, an integer literal node is put there.
    NODE* n = nd(N_ASSIGN);
    n->V.v_assign.variable = ref("X");
    n->V.v_assign.expression = value ? value : nd(N_INT_VALUE);
    return n;
}
inline NODE* call(const char* name = "WORK") { return nd(N_SPGM_CALL, name); }

inline NODE* spec(const char* name, bool function)
{
    NODE* s = nd(N_SPGM_SPEC, name);
    // The return type is what marks a function. For a procedure the field keeps the state
    // alloc_node gave it.
    if (function)
        s->V.v_spgm_spec.type_return = nd(N_TYPE, "INTEGER");
    return s;
}

inline NODE* body(const char* name, NODE* decls, NODE* stmts, NODE* handlers = nullptr,
                  bool function = false, int line = 1)
{
    NODE* b = nd(N_SPGM_BODY, name, line);
    b->V.v_spgm_body.specif = spec(name, function);
    b->V.v_spgm_body.declaration = decls;
    b->V.v_spgm_body.statements = stmts;
    b->V.v_spgm_body.exceptions = handlers;
    return b;
}

inline NODE* elsif(NODE* cond, NODE* then)
{
    // Makes a single branch; several are joined with seq() before they are given to iff() as
    // `elsifs`.
    NODE* e = nd(N_ELSIF);
    e->V.v_elsif.condition = cond;
    e->V.v_elsif.then_statements = then;
    return e;
}

inline NODE* iff(NODE* cond, NODE* then, NODE* elsifs = nullptr, NODE* els = nullptr)
{
    NODE* n = nd(N_IF);
    n->V.v_if.condition = cond;
    n->V.v_if.then_statements = then;
    n->V.v_if.first_elsif = elsifs;
    n->V.v_if.else_statements = els;
    return n;
}

inline NODE* when(NODE* stmts, bool others = false)
{
    // No choices are recorded, so a branch is told apart only by its statements and the others
    // flag.
    NODE* w = nd(N_WHEN);
    w->V.v_when.statements = stmts;
    w->V.v_when.when_others = others;
    return w;
}

inline NODE* case_(NODE* whens)
{
    NODE* c = nd(N_CASE);
    c->V.v_case.expression = ref("X");
    c->V.v_case.when_statements = whens;
    return c;
}

inline NODE* loop(t_nature kind, NODE* cond, NODE* stmts)
{
    // The caller picks the loop kind, and each kind is filled through the same two fields. `cond`
    // may be null for a loop without a condition.
    NODE* l = nd(kind);
    l->V.v_loop.ident_or_expr = cond;
    l->V.v_loop.loop_statements = stmts;
    return l;
}

inline NODE* exit_(NODE* cond = nullptr)
{
    // A null condition stands for a plain exit, any other for "exit when".
    NODE* e = nd(N_EXIT);
    e->V.v_exit.condition = cond;
    return e;
}

inline NODE* block(NODE* decls, NODE* stmts, NODE* handlers = nullptr, const char* name = nullptr)
{
    NODE* b = nd(N_BLOCK, name);
    b->V.v_block.declaration = decls;
    b->V.v_block.statements = stmts;
    b->V.v_block.exceptions = handlers;
    return b;
}

inline NODE* handler(NODE* stmts, bool others = false)
{
    NODE* h = nd(N_WHEN_EXCEPTION);
    h->V.v_when_exception.statements = stmts;
    h->V.v_when_exception.when_others = others;
    return h;
}

inline NODE* accept(const char* name, NODE* stmts)
{
    // This name and select() below match POSIX socket calls; the wt namespace keeps them apart, so
    // call them qualified where those headers are in use.
    NODE* a = nd(N_ENTRY_ACCEPT, name);
    a->V.v_entry_accept.statements = stmts;
    return a;
}

inline NODE* or_select(NODE* guard, NODE* alternative)
{
    // A null guard leaves the alternative unguarded.
    NODE* o = nd(N_OR_SELECT);
    o->V.v_or_select.guard_condition = guard;
    o->V.v_or_select.alternative = alternative;
    return o;
}

inline NODE* select(NODE* alternative, NODE* ors, NODE* els = nullptr)
{
    NODE* s = nd(N_SELECT);
    s->V.v_select.alternative = alternative;
    s->V.v_select.or_select = ors;
    s->V.v_select.else_statements = els;
    return s;
}

inline NODE* delay()
{
    NODE* d = nd(N_DELAY);
    d->V.v_delay.expression = nd(N_FLOAT_VALUE);
    return d;
}

inline NODE* pkg_body(const char* name, NODE* decls, NODE* stmts, NODE* handlers = nullptr)
{
    // Unlike body(), no specification node is made; the three parts go straight into the package's
    // own fields, any of which may be null.
    NODE* p = nd(N_PKG_BODY, name);
    p->V.v_pkg_body.decl_part = decls;
    p->V.v_pkg_body.body_part = stmts;
    p->V.v_pkg_body.exception_part = handlers;
    return p;
}

inline NODE* task_body(const char* name, NODE* decls, NODE* stmts, NODE* handlers = nullptr)
{
    NODE* t = nd(N_TASK_BODY, name);
    t->V.v_task_body.decl_part = decls;
    t->V.v_task_body.body_part = stmts;
    t->V.v_task_body.exception_part = handlers;
    return t;
}

inline NODE* object(NODE* init, NODE* type = nullptr)
{
    NODE* o = nd(N_OBJECT, "V");
    // The type falls back to a BOOLEAN reference, so only the initial value can be null here.
    o->V.v_object.object_type = type ? type : ref("BOOLEAN");
    o->V.v_object.expression = init;
    return o;
}

inline NODE* param(NODE* default_value)
{
    NODE* p = nd(N_PARAM_SPEC, "X");
    p->V.v_param_spec.type = ref("BOOLEAN");
    p->V.v_param_spec.default_value = default_value;
    return p;
}

inline NODE* param_assoc(NODE* value)
{
    NODE* a = nd(N_PARAM_ASSOC);
    a->V.v_param_assoc.param_value = value;
    return a;
}

// Metric value of an item, -1 when unset or absent.
inline int metric(const MetricItem* it, const char* key)
{
    // The array has no count: it ends at the first entry whose def() is null. The first match
    // wins. Building a std::string makes the comparison one of characters, since `key` is a C
    // string.
    for (const MetricValue* v = it->metrics; v && v->def(); ++v)
        if (std::string(v->def()->name) == key)
            return v->value;
    return -1;
}

// "KIND NAME VG/Statements/NestedLevel", children indented by two blanks,
// in the model's (written) order.
inline void flatten(const MetricItem* it, int depth, std::vector<std::string>& out)
{
    // Siblings are walked by the loop and children by recursion, so a parent's line comes before
    // those of its children, and a null child ends the descent.
    for (; it; it = it->next) {
        const char* kind = metricItemKindName(it->kind);
        // An unknown kind becomes "?", as a null pointer must not be turned into a string. At
        // depth 2, with VG 3, Statements 5 and no NestedLevel, the line starts with four blanks
        // and ends in "3/5/-1".
        out.push_back(std::string(2 * depth, ' ') + (kind ? kind : "?") + " " +
                      it->name.toStdString() + " " + std::to_string(metric(it, "VG")) + "/" +
                      std::to_string(metric(it, "Statements")) + "/" +
                      std::to_string(metric(it, "NestedLevel")));
        flatten(it->child, depth + 1, out);
    }
}

}  // namespace wt

#endif
