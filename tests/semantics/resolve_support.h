// Front-end runs for the resolution tests: a fixture is analysed in a
// child process (the front end starts once per process) and the child
// sends back its diagnostics and a compact picture of how each statement
// of the main subprogram was resolved.
#ifndef RESOLVE_SUPPORT_H
#define RESOLVE_SUPPORT_H

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/child_process.h"
#include "common/front_end.h"
#include "fe95main.h"
#include "noeud.h"
#include "systm.h"
#include "tbsymb.h"

namespace resolvetest {

inline int& child_fd()
{
    // The static of an inline function is one object for the whole program, so every source
    // including this header shares the descriptor. It is handed out by reference for the child to
    // set; until then -1 makes put() do nothing.
    static int fd = -1;
    return fd;
}

inline void put(const std::string& s)
{
    if (child_fd() >= 0 && !s.empty()) {
        // Written straight to the descriptor without a stdio buffer, so what was sent before a
        // fatal exit still reaches the parent.
        ssize_t n = write(child_fd(), s.data(), s.size());
        (void)n;
    }
}

inline const char* text_of(const NODE* n)
{
    // Gives an empty string, never null, because callers append the result to std::string.
    return (n != nullptr && n->name != nullptr) ? name(n->name) : "";
}

// Errors and warnings as "E NOTFOUND line arg" lines; codes by number.
inline void report_driver(t_level_err level, fe_t_erreur code, IDENT*, int line, int,
                          void* args)
{
    if (level == FE_Trace || level == FE_Information)
        return;
    // Whatever is neither a warning nor an error gets "F", as traces and information have already
    // returned.
    std::string s = level == FE_Warning ? "W " : level == FE_Erreur ? "E " : "F ";
    s += std::to_string((int)code) + " " + std::to_string(line);
    for (const char* const* a = static_cast<const char* const*>(args); a && *a; ++a)
        s += std::string(" ") + *a;
    // The leading '!' is what lets analyse() part diagnostics from statement lines, since both
    // travel through one pipe.
    put("!" + s + "\n");
}

inline int decl_line(const NODE* d)
{
    return d != nullptr ? pos_line(d->begin) : 0;
}

inline bool is_call_like(t_nature k)
{
    // The range test relies on the operator kinds standing together in t_nature, from N_OR_ELSE to
    // N_NOT_IN. A kind inserted between them would count as call-like here and in describe().
    return k == N_SPGM_CALL || k == N_ENTRY_CALL || k == N_ACCESS_CALL ||
           (k >= N_OR_ELSE && k <= N_NOT_IN);
}

// Declared ahead because describe() and describe_args() call each other. The default depth may be
// given only once, so it stands here and not at the definition.
inline std::string describe(NODE* n, int depth = 0);

inline std::string describe_args(NODE* n, int depth)
{
    const t_spgm_call& c = n->V.v_spgm_call;
    std::string s = "(";
    // The sorted list is preferred; the list as written is used only when there is no sorted one.
    // The choice is remembered because the two are chained through different links.
    NODE* a = c.param_assoc_sorted;
    bool sorted = a != nullptr;
    if (!sorted)
        a = c.param_association;
    bool first = true;
    // At most 64 arguments are shown, which also ends the walk on a list that loops back on
    // itself.
    for (int guard = 0; a != nullptr && guard < 64; ++guard) {
        if (!first)
            s += ", ";
        first = false;
        if (a->nature == N_PARAM_ASSOC) {
            s += std::string(text_of(a)) + "=";
            if (a->V.v_param_assoc.implicit_value)
                s += "default";
            else
                s += describe(a->V.v_param_assoc.param_value, depth + 1);
            a = sorted ? a->V.v_param_assoc.next_sorted_param : (NODE*)a->next;
        } else {
            // An argument that is not an association is shown alone, and its `next` is not
            // followed.
            s += describe(a, depth + 1);
            break;
        }
    }
    return s + ")";
}

// Kind without the N_ prefix, the name, @ the declaration's line, and the
// operands or arguments.
inline std::string describe(NODE* n, int depth)
{
    if (n == nullptr)
        return "null";
    // Bounds the recursion, so that a cyclic or very deep tree still gives a finite line.
    if (depth > 12)
        return "...";
    // The cast to unsigned turns a negative kind into a large one, so a single comparison keeps
    // the index inside image_nature.
    std::string kind = (unsigned)n->nature < (unsigned)NB_NATURE ? image_nature[n->nature] : "?";
    if (kind.rfind("N_", 0) == 0)
        kind = kind.substr(2);
    t_nature k = n->nature;
    if (k == N_MULTI_SOL)
        return "MULTI" + std::to_string(n->V.v_multi_sol.count);
    if (k == N_INT_VALUE || k == N_FLOAT_VALUE)
        return kind;
    if (k == N_PARENT)
        return "(" + describe(n->V.v_parent.expr, depth + 1) + ")";
    if (k == N_QUALIFIED)
        return std::string(text_of(n->V.v_qualified.type)) + "'" +
               describe(n->V.v_qualified.expression, depth + 1);
    if (is_call_like(k) || k == N_REFERENCE || k == N_ARRAY_INDEX || k == N_ARRAY_SLICE ||
        k == N_DEREF || k == N_TYPE_CONV || k == N_REF_FIELD || k == N_USE_REFERENCE) {
        // All the kinds let in above are read through the v_spgm_call member, so a kind may join
        // the list only if its node is laid out to match.
        const t_spgm_call& c = n->V.v_spgm_call;
        std::string s;
        // Selectors that are use references are left out, so a name made visible by a use clause
        // shows no prefix for it.
        if (c.selecteur != nullptr && k != N_USE_REFERENCE &&
            c.selecteur->nature != N_USE_REFERENCE)
            s = describe(c.selecteur, depth + 1) + ".";
        s += kind;
        if (n->name != nullptr)
            s += std::string(" ") + text_of(n);
        if (c.object != nullptr && (k == N_SPGM_CALL || k == N_ENTRY_CALL || k == N_REFERENCE ||
                                    (k >= N_OR_ELSE && k <= N_NOT_IN)))
            s += "@" + std::to_string(decl_line(c.object));
        if (c.object != nullptr && (k == N_SPGM_CALL || (k >= N_OR_ELSE && k <= N_NOT_IN)) &&
            c.object->nature == N_SPGM_SPEC && c.object->V.v_spgm_spec.type_return != nullptr)
            s += std::string(":") + text_of(c.object->V.v_spgm_spec.type_return);
        if (k == N_TYPE_CONV)
            s += "(" + describe(c.param_association, depth + 1) + ")";
        else if (is_call_like(k) || k == N_ARRAY_INDEX || k == N_ARRAY_SLICE)
            if (c.param_association != nullptr || c.param_assoc_sorted != nullptr)
                s += describe_args(n, depth);
        if (c.unresolved)
            s += "!unresolved";
        return s;
    }
    if (k == N_AGGREGATE) {
        std::string s = "AGG(";
        int i = 0;
        // Stops after 16 components without any mark in the text, so longer aggregates look cut at
        // that point.
        for (NODE* a = n->V.v_aggregate.assoc_list; a != nullptr && i < 16; a = a->next, ++i) {
            if (i)
                s += ", ";
            s += describe(a->nature == N_ASSOC ? a->V.v_assoc.expression : a, depth + 1);
        }
        return s + ")";
    }
    if (k == N_ASSOC)
        return describe(n->V.v_assoc.expression, depth + 1);
    return kind + (n->name != nullptr ? std::string(" ") + text_of(n) : std::string());
}

inline std::string describe_statement(NODE* st)
{
    // Only the top of a statement is shown: for an "if" the condition, not its branches. Kinds
    // without a case of their own get the "call" prefix, whether or not they are calls.
    switch (st->nature) {
    case N_ASSIGN:
        return describe(st->V.v_assign.variable) + " := " + describe(st->V.v_assign.expression);
    case N_IF:
        return "if " + describe(st->V.v_if.condition);
    case N_RETURN:
        return "return " + describe(st->V.v_return.expression);
    case N_NULL_STATEMENT:
        return "null";
    default:
        return "call " + describe(st);
    }
}

// The last subprogram body of the unit chain (the main subprogram).
inline NODE* main_body(NODE* units)
{
    NODE* found = nullptr;
    for (NODE* u = units; u != nullptr; u = u->next)
        if (u->nature == N_SPGM_BODY)
            found = u;
    return found;
}

// The statements of a body, after those of the bodies nested in its
// declarations (each introduced by "-- NAME").
inline void put_body(NODE* body, int depth, bool nested)
{
    if (body == nullptr || depth > 8)
        return;
    // Without `nested` the loop starts at null and is skipped. Otherwise each inner body is
    // written in full between its name and "-- end", before the statements of the body holding it.
    for (NODE* d = nested ? body->V.v_spgm_body.declaration : nullptr; d != nullptr; d = d->next)
        if (d->nature == N_SPGM_BODY) {
            put(std::string("-- ") + text_of(d) + "\n");
            put_body(d, depth + 1, nested);
            put("-- end\n");
        }
    for (NODE* st = body->V.v_spgm_body.statements; st != nullptr; st = st->next)
        put(describe_statement(st) + "\n");
}

struct Analysis {
    int status;
    std::string diagnostics;   // one line each, without the leading '!'
    std::string statements;    // one line each
};

// Analyses `file` (with the predefined units and `links`) in a child;
// `nested`: the bodies nested in the main one are shown too.
inline Analysis analyse(const std::string& links, const std::string& file, bool nested = false)
{
    // The lambda runs in the child. The descriptor is set before the front end starts because
    // report_driver writes through it, and a diagnostic raised earlier would be dropped by put().
    childproc::Child c = childproc::run_forked([&](int fd) {
        child_fd() = fd;
        childproc::start_front_end(links, report_driver);
        NODE* units = FE_ana_file((char*)file.c_str());
        put_body(main_body(units), 0, nested);
    });
    const std::string& out = c.pipe;
    Analysis r{c.status, "", ""};
    size_t pos = 0;
    while (pos < out.size()) {
        size_t e = out.find('\n', pos);
        // A last line without a newline, as a child that stopped midway may leave, is still taken:
        // `e` becomes the size and the loop ends after it.
        if (e == std::string::npos)
            e = out.size();
        std::string line = out.substr(pos, e - pos);
        // Order is kept within diagnostics and within statements, but not between the two.
        if (!line.empty() && line[0] == '!')
            r.diagnostics += line.substr(1) + "\n";
        else
            r.statements += line + "\n";
        pos = e + 1;
    }
    return r;
}

}  // namespace resolvetest

#endif
