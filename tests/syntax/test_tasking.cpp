// Tasks, protected units and entries analysed end to end: the node built
// for each declaration and body, entries matched with their declarations
// and bodies, entry families, scopes and stacks. Each analysis runs in a
// child process (the front end's tables live for the process); the child
// writes what it finds as lines "F <fact>".
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "act_spgm.h"
#include "act_stmt.h"
#include "fe95main.h"
#include "liens.h"
#include "noeud.h"
#include "pilesyn.h"
#include "raise.h"
#include "scope.h"
#include "syntax_helpers.h"
#include "tbsymb.h"
#include "units.h"

using namespace syntax_test;

namespace {

// Ends in a slash so that a file name can be appended directly. A name may also climb out of the
// directory, as "../ada/tasking.adb" does in the test of the realistic unit.
const std::string kDir = std::string(VORMELINK_FIXTURES) + "/tasking/";

// Tests state results through this function because the analysis runs in the child, where a failed
// EXPECT would not reach the parent's test result. The text must not contain a line break:
// missing() compares whole lines, from "F " up to the newline.
void fact(const std::string& text)
{
    // The line is put together first so that it goes out in one write, with no stdio buffer that
    // could be lost if the front end stops the process later.
    std::string line = "F " + text + "\n";
    // When the facts cannot be delivered the child ends at once with a non-zero code, which the
    // parent's check for status 0 turns into a failure. _exit skips the exit handlers and stream
    // flushing.
    if (write(child_fd(), line.data(), line.size()) < 0)
        _exit(98);
}

// A null node gives the word NULL, so an unset link shows up in the fact as a readable difference
// instead of ending the child.
std::string kind(const NODE* n)
{
    return n ? image_nature[n->nature] : "NULL";
}

// A null node and a node without a name both give "-". Handlers appear that way in the expected
// facts, as in "N_WHEN_EXCEPTION:-".
std::string id(const NODE* n)
{
    return n && n->name ? name(n->name) : "-";
}

// A null position is printed as a word, because the facts use it to say that a keyword is absent,
// as in "is=null" for a declaration without a definition.
std::string at(const POSITION& p)
{
    return pos_is_null(p) ? "null" : std::to_string(pos_line(p)) + ":" + std::to_string(pos_col(p));
}

// Both ends are inclusive. Task IDLE has its four-letter name at 3:9 to 3:12 and its span is
// 3:4-3:13, so the end is the column right after the name.
std::string span(const NODE* n)
{
    return n ? at(n->begin) + "-" + at(n->end) : "-";
}

// "KIND:NAME KIND:NAME ..." of a chain.
std::string chain(const NODE* list)
{
    // The separator is added only once something is in the string, so there is no leading blank. A
    // name may itself hold a colon: an assignment, whose name is ":=", prints as "N_ASSIGN::=".
    std::string s;
    for (const NODE* p = list; p; p = p->next)
        s += (s.empty() ? "" : " ") + kind(p) + ":" + id(p);
    // An empty list becomes "-" so that its place in the fact stays visible, as in "lists -/-".
    return s.empty() ? "-" : s;
}

// Whether every node of the chain has `parent` as its parent.
std::string parented(const NODE* list, const NODE* parent)
{
    // One wrong parent decides the answer. An empty chain gives "yes", so a "yes" means something
    // only beside a fact that shows the chain has nodes.
    for (const NODE* p = list; p; p = p->next)
        if (p->parent != parent)
            return "no";
    return "yes";
}

// Entered in a scope's table (owning a scope does not count).
std::string entered(const NODE* n)
{
    // in_scope is a set of flags, so the single bit is masked out instead of comparing the whole
    // value. A null node counts as not entered.
    return n && (n->in_scope & IN_SCOPE_ENTERED) ? "yes" : "no";
}

// Compares addresses, not contents. Two null pointers also give "yes", so at least one side should
// be known to be non-null for the answer to prove a link.
std::string same(const void* a, const void* b)
{
    return a == b ? "yes" : "no";
}

// Used for pointers whose target has no printable form here, such as scopes, where the facts
// record just whether the field was filled.
std::string set(const void* p)
{
    return p ? "set" : "null";
}

// Follows `next` and does not descend into nested lists. The kind is needed as well as the name
// because a declaration and its body share a name, such as the N_OBJECT_TASK_SPEC and the
// N_TASK_BODY of SERVER.
NODE* find_in(NODE* list, t_nature wanted, const char* ident, int nth = 0)
{
    // The order of the tests matters: nth is decremented only when kind and name already match, so
    // it counts matches and not nodes. With nth 0 the first match is returned, with 1 the second.
    for (NODE* p = list; p; p = p->next)
        if (p->nature == wanted && id(p) == ident && nth-- == 0)
            return p;
    // Reached when there are fewer than nth + 1 matches. Callers test for null before they read
    // the node's fields.
    return nullptr;
}

// Descriptor facts: begin_name, end_name, is_kw, begin_kw, end_kw.
std::string dsc(NODE* n)
{
    // Stays null when the node carries no descriptor, which is then reported as "none".
    DSC_UNIT* d = nullptr;
    // The node's data is a union, so the nature must choose which member is read. A null node is
    // switched on as N_FREED, which avoids reading its nature and leads to the default case.
    switch (n ? n->nature : N_FREED) {
    case N_OBJECT_TASK_SPEC: d = n->V.v_object_task_spec.dsc_unit; break;
    case N_TYPE_TASK_SPEC: d = n->V.v_type_task_spec.dsc_unit; break;
    case N_OBJECT_PROTECTED_SPEC: d = n->V.v_object_protected_spec.dsc_unit; break;
    case N_TYPE_PROTECTED_SPEC: d = n->V.v_type_protected_spec.dsc_unit; break;
    case N_ENTRY_DECLARATION: d = n->V.v_entry_declaration.dsc_unit; break;
    // The five kinds above are read from their own fields. Other kinds, among them task, protected
    // and entry bodies, are looked up through the front end's own function.
    default: d = get_dsc_unit(n); break;
    }
    if (!d)
        return "none";
    // The last item checks the way back: the descriptor must point to the node it was reached
    // from. Example: "3:9 3:12 is=null begin=null end=null node=yes" for task IDLE.
    return at(d->begin_name) + " " + at(d->end_name) + " is=" + at(d->is_kw) + " begin=" +
           at(d->begin_kw) + " end=" + at(d->end_kw) + " node=" + same(d->node, n);
}

// Call it in a child process, once per process. It returns the head of a chain of nodes, which may
// be null or hold something other than the unit a test wants, so callers check the kind first.
NODE* analyse(const std::string& file)
{
    // The order is initialise, then the standard link file, then the fixtures' link file, then the
    // analysis, so the units named in the links are known before a source refers to them.
    FE_init(0, 0);
    // The paths are kept in named strings so that the pointers from c_str() stay valid during the
    // calls. The casts below are there because the functions take a non-const char*.
    std::string predef = std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
    std::string links = kDir + "tasking.lnk";
    FE_link((char*)predef.c_str(), NAT_STDLINK);
    FE_link((char*)links.c_str(), NAT_LINK);
    std::string path = kDir + file;
    return FE_ana_file((char*)path.c_str());
}

// The parser state that every construct gives back at its end.
void state_facts()
{
    // These are globals of the process that did the analysis, so the values are meaningful only
    // when read in the child. The expected line is "level 0 interne_strict 0 return null"; another
    // value means some construct did not undo what it had set.
    fact("level " + std::to_string(level) + " interne_strict " + std::to_string(interne_strict) +
         " return " + set(top_return()));
}

// Declarations of the main subprogram body of `file`, analysed in a child.
Child run_decls(const std::string& file, const std::function<void(NODE*)>& body)
{
    // The lambda holds references to the caller's arguments, which outlive it because run_child
    // hands back the child's result before this function returns.
    return run_child([&] {
        NODE* r = analyse(file);
        // With another kind of root the declaration field cannot be read. The chain that was built
        // is written instead, and since the state line is not written either, the test fails with
        // the real structure in its output.
        if (!r || r->nature != N_SPGM_BODY) {
            fact("unit " + chain(r));
            return;
        }
        // A `return` inside the callback leaves only the callback, so the state facts are still
        // written when a test gives up early because a node is missing.
        body(r->V.v_spgm_body.declaration);
        state_facts();
    });
}

// The expected facts missing from a child's output.
std::string missing(const Child& c, const std::vector<std::string>& expected)
{
    // The result is a list of the absent facts, one per indented line, and is empty on success.
    // Comparing it with "" therefore prints what is missing. Order is not checked and additional
    // facts are ignored.
    std::string m;
    for (const std::string& e : expected)
        if (c.reports.find("F " + e + "\n") == std::string::npos)
            m += "  " + e + "\n";
    return m;
}

// Report lines of a level ("2 " error, "3 " fatal) in a child's output.
std::vector<std::string> reports_at(const std::string& out, const char* prefix)
{
    // The child's output mixes facts and reports. Facts start with "F ", so a prefix such as "2 "
    // cannot pick one up.
    std::vector<std::string> r;
    size_t b = 0;
    while (b < out.size()) {
        size_t e = out.find('\n', b);
        // When the last line has no newline, e is npos and the length is far too large. substr
        // cuts it to what is left, and the assignment to b below then ends the loop.
        std::string l = out.substr(b, e - b);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with test.
        if (l.rfind(prefix, 0) == 0)
            r.push_back(l);
        b = e == std::string::npos ? out.size() : e + 1;
    }
    // The lines keep their order and duplicates, so comparing the vector checks the number and
    // sequence of reports too.
    return r;
}

// Writes a parameter as NAME:type kind:type name, with "=" and the kind of the default when there
// is one. Example: "COUNT:N_REFERENCE:NATURAL=N_INT_VALUE".
std::string param_facts(NODE* params)
{
    std::string s;
    for (NODE* p = params; p; p = p->next) {
        // Checked before the reference below is taken, because v_param_spec is valid just for this
        // nature.
        if (p->nature != N_PARAM_SPEC)
            continue;
        const t_param_spec& v = p->V.v_param_spec;
        // The two conditions need their parentheses since + binds tighter than ?:. "!unscoped" is
        // added only when the parameter was not entered in a scope table, so it breaks the match
        // with the expected fact without lengthening the normal case.
        s += (s.empty() ? "" : " ") + id(p) + ":" + kind(v.type) + ":" + id(v.type) +
             (v.default_value ? "=" + kind(v.default_value) : "") +
             (p->in_scope & IN_SCOPE_ENTERED ? "" : "!unscoped");
    }
    return s.empty() ? "-" : s;
}

// Covers task objects and task types, with and without a definition, and the links between
// declarations and bodies. The positions in the expected facts belong to the layout of tasks.adb,
// so moving a line or column there means updating them here.
TEST(Tasking, TaskDeclarationsAndBodies)
{
    Child c = run_decls("tasks.adb", [](NODE* decls) {
        // Written before any lookup, so the chain that was really built is in the output even when
        // a later node is not found.
        fact("decls " + chain(decls));
        NODE* idle = find_in(decls, N_OBJECT_TASK_SPEC, "IDLE");
        NODE* server = find_in(decls, N_OBJECT_TASK_SPEC, "SERVER");
        NODE* worker = find_in(decls, N_TYPE_TASK_SPEC, "WORKER");
        NODE* idle_b = find_in(decls, N_TASK_BODY, "IDLE");
        NODE* server_b = find_in(decls, N_TASK_BODY, "SERVER");
        NODE* worker_b = find_in(decls, N_TASK_BODY, "WORKER");
        // The facts below read fields of these six nodes. If one is missing they are not written,
        // and missing() lists them as absent.
        if (!idle || !server || !worker || !idle_b || !server_b || !worker_b)
            return;
        const t_object_task_spec& i = idle->V.v_object_task_spec;
        fact("idle " + span(idle) + " dsc " + dsc(idle) + " scope " + set(i.task_scope) +
             " lists " + chain(i.public_part) + "/" + chain(i.private_part) + " scoped " +
             entered(idle));
        const t_object_task_spec& s = server->V.v_object_task_spec;
        fact("server " + span(server) + " dsc " + dsc(server) + " scope " + set(s.task_scope));
        // The entries come first, then the representation clause.
        std::string entries;
        // p is kept after the loop: it rests on the first node that is not an entry, or is null.
        // For SERVER the names are GET, PUT and LINES and p is the node at 9:7, giving "GET PUT
        // LINES then 9:7".
        NODE* p = s.public_part;
        for (; p && p->nature == N_ENTRY_DECLARATION; p = p->next)
            entries += id(p) + " ";
        fact("server public " + entries + "then " + (p ? at(p->begin) : "-") + " parented " +
             parented(s.public_part, server));
        // Entries of the private part must have the task as parent as well, although they hang on
        // a separate chain.
        fact("server private " + chain(s.private_part) + " parented " +
             parented(s.private_part, server));
        const t_type_task_spec& w = worker->V.v_type_task_spec;
        // A task type adds the discriminant and type_inc, the link to an earlier incomplete view.
        // WORKER has no such view, so null is expected; the test of completed types covers the
        // other case.
        fact("worker " + span(worker) + " dsc " + dsc(worker) + " scope " + set(w.task_scope) +
             " discriminant " + id(w.discriminant) + " public " + chain(w.public_part) +
             " type_inc " + set(w.type_inc) + " scoped " + entered(worker));
        // SIMPLE is looked up apart from the six nodes above, so its absence costs just its own
        // fact and leaves the others in the output.
        if (NODE* simple = find_in(decls, N_TYPE_TASK_SPEC, "SIMPLE")) {
            const t_type_task_spec& v = simple->V.v_type_task_spec;
            fact("simple " + span(simple) + " dsc " + dsc(simple) + " scope " + set(v.task_scope) +
                 " lists " + chain(v.public_part) + "/" + chain(v.private_part) + " scoped " +
                 entered(simple));
        }
        // The bodies share one fact format, and the node's name at the start tells the lines
        // apart. For a body the scope must be set even where the declaration, as for IDLE, has
        // none.
        for (NODE* b : {idle_b, server_b, worker_b}) {
            const t_task_body& v = b->V.v_task_body;
            fact(id(b) + " body " + span(b) + " dsc " + dsc(b) + " spec " + kind(v.spec_task) +
                 " scope " + set(v.task_scope) + " stmts " + chain(v.body_part) +
                 " handlers " + chain(v.exception_part) + " decls " + chain(v.decl_part));
        }
        // Three answers for declaration to body, then three for body to declaration, in the order
        // IDLE, SERVER, WORKER. There is no separator, so success reads "yes" six times and the
        // position of a "no" names the broken link.
        fact("links " + same(i.body_task, idle_b) + same(s.body_task, server_b) +
             same(w.body_task, worker_b) + same(idle_b->V.v_task_body.spec_task, idle) +
             same(server_b->V.v_task_body.spec_task, server) +
             same(worker_b->V.v_task_body.spec_task, worker));
    });
    // The child's whole output is attached to the message, since the parent has no other view of
    // what happened there.
    EXPECT_EQ(c.status, 0) << c.reports;
    // Adjacent literals join into one fact and a comma ends it; a lost comma would merge two facts
    // into a line that is never found. IDLE and SIMPLE both lack a definition, yet the scope is
    // null for the task object and set for the task type.
    std::string m = missing(c, {
        "decls N_OBJECT:BASE N_OBJECT_TASK_SPEC:IDLE N_OBJECT_TASK_SPEC:SERVER N_TYPE_TASK_SPEC:WORKER "
        "N_TASK_BODY:IDLE N_TASK_BODY:SERVER N_TASK_BODY:WORKER N_TYPE_TASK_SPEC:SIMPLE",
        // A task type without a definition.
        "simple 46:4-46:20 dsc 46:14 46:19 is=null begin=null end=null node=yes scope set "
        "lists -/- scoped yes",
        "idle 3:4-3:13 dsc 3:9 3:12 is=null begin=null end=null node=yes scope null lists -/- "
        "scoped yes",
        "server 5:4-13:14 dsc 5:9 5:14 is=5:16 begin=null end=null node=yes scope set",
        "server public GET PUT LINES then 9:7 parented yes",
        "server private N_ENTRY_DECLARATION:INTERNAL parented yes",
        "worker 15:4-17:14 dsc 15:14 15:19 is=15:36 begin=null end=null node=yes scope set "
        "discriminant ID public N_ENTRY_DECLARATION:START type_inc null scoped yes",
        "IDLE body 19:4-22:12 dsc 19:14 19:17 is=19:19 begin=20:4 end=22:4 node=yes spec "
        "N_OBJECT_TASK_SPEC scope set stmts N_NULL_STATEMENT:NULL handlers - decls -",
        "SERVER body 24:4-40:14 dsc 24:14 24:19 is=24:21 begin=26:4 end=40:4 node=yes spec "
        "N_OBJECT_TASK_SPEC scope set stmts N_ENTRY_ACCEPT:PUT N_ENTRY_ACCEPT:GET "
        "N_ENTRY_ACCEPT:LINES N_ENTRY_ACCEPT:INTERNAL N_ENTRY_ACCEPT:MISSING "
        "handlers N_WHEN_EXCEPTION:- decls N_OBJECT:VALUE",
        "WORKER body 42:4-45:14 dsc 42:14 42:19 is=42:21 begin=43:4 end=45:4 node=yes spec "
        "N_TYPE_TASK_SPEC scope set stmts N_ENTRY_ACCEPT:START handlers - decls -",
        "links yesyesyesyesyesyes",
        "level 0 interne_strict 0 return null",
    });
    EXPECT_EQ(m, "") << c.reports;
}

// The node must be a non-null N_ENTRY_DECLARATION, because its union member is read without a
// check. "!other" follows the signature's position when the signature does not point back to this
// entry. GET's signature begins at 6:37, where the declaration ends; that of the family LINES
// begins at 8:19, just after the name.
std::string entry_facts(NODE* e)
{
    const t_entry_declaration& v = e->V.v_entry_declaration;
    return id(e) + " " + span(e) + " dsc " + dsc(e) + " family " + set(v.subtype_def) +
           " signature " + kind(v.signature) + "@" + (v.signature ? at(v.signature->begin) : "-") +
           (v.signature && v.signature->V.v_signature.object == e ? "" : "!other") + " params " +
           param_facts(v.parametres) + " scope " + set(v.entry_scope) + " scoped " +
           entered(e);
}

// The node must be a non-null N_ENTRY_ACCEPT. An accept with no matching entry prints "decl
// NULL:-", and the index is "-" unless a family member is named, as in "index N_INT_VALUE:2" for
// LINES.
std::string accept_facts(NODE* a)
{
    const t_entry_accept& v = a->V.v_entry_accept;
    return id(a) + " " + span(a) + " decl " + kind(v.entry_decl) + ":" + id(v.entry_decl) +
           " index " + chain(v.entry_index) + " params " + param_facts(v.parametres) + " stmts " +
           chain(v.statements) + " scope " + set(v.entry_scope);
}

// Uses the same source as the previous test but looks inside SERVER: what an entry declares, and
// which declaration an accept was tied to.
TEST(Tasking, EntriesMatchTheirAccepts)
{
    Child c = run_decls("tasks.adb", [](NODE* decls) {
        NODE* server = find_in(decls, N_OBJECT_TASK_SPEC, "SERVER");
        NODE* body = find_in(decls, N_TASK_BODY, "SERVER");
        // Both are needed: the declaration supplies the entries and the body the accepts.
        if (!server || !body)
            return;
        const t_object_task_spec& s = server->V.v_object_task_spec;
        // The public part also holds a representation clause, which must be skipped because
        // entry_facts reads entry fields.
        for (NODE* e = s.public_part; e; e = e->next)
            if (e->nature == N_ENTRY_DECLARATION)
                fact("entry " + entry_facts(e));
        // The private part of SERVER holds the single entry INTERNAL, so the head of the chain is
        // enough.
        fact("entry " + entry_facts(s.private_part));
        for (NODE* a = body->V.v_task_body.body_part; a; a = a->next) {
            if (a->nature != N_ENTRY_ACCEPT)
                continue;
            fact("accept " + accept_facts(a));
            // Matching by name alone would not be enough. The declaration must be an entry whose
            // parent is this very task, so a same-named entry elsewhere gives "no", and so does
            // the unresolved MISSING.
            NODE* decl = a->V.v_entry_accept.entry_decl;
            fact("accept " + id(a) + " declared in task " +
                 (decl && decl->nature == N_ENTRY_DECLARATION && decl->parent == server ? "yes"
                                                                                        : "no"));
        }
        // A return inside an accept leaves the accept.
        NODE* put = find_in(body->V.v_task_body.body_part, N_ENTRY_ACCEPT, "PUT");
        // The return is first sought by its name, and if that fails the loop below takes the last
        // N_RETURN of the list. When PUT was not found, both leave ret null and the fact says
        // "none".
        NODE* ret = put ? find_in(put->V.v_entry_accept.statements, N_RETURN, "RETURN") : nullptr;
        if (!ret)
            for (NODE* p = put ? put->V.v_entry_accept.statements : nullptr; p; p = p->next)
                if (p->nature == N_RETURN)
                    ret = p;
        // entity is the construct the return leaves. It must be the accept of PUT, not the task
        // body or the procedure around it.
        fact("return leaves " + (ret ? kind(ret->V.v_return.entity) + ":" +
                                           id(ret->V.v_return.entity)
                                     : std::string("none")));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    // The accept of PUT repeats the parameters of its declaration, with the default of COUNT, and
    // these too must be entered in a scope, or "!unscoped" would appear.
    std::string m = missing(c, {
        "entry GET 6:7-6:37 dsc 6:13 6:15 is=null begin=null end=null node=yes family null "
        "signature N_SIGNATURE@6:37 params ITEM:N_REFERENCE:INTEGER scope set scoped yes",
        "entry PUT 7:7-7:58 dsc 7:13 7:15 is=null begin=null end=null node=yes family null "
        "signature N_SIGNATURE@7:58 params ITEM:N_REFERENCE:INTEGER COUNT:N_REFERENCE:NATURAL="
        "N_INT_VALUE scope set scoped yes",
        "entry LINES 8:7-8:43 dsc 8:13 8:17 is=null begin=null end=null node=yes family set "
        "signature N_SIGNATURE@8:19 params TEXT:N_REFERENCE:STRING scope set scoped yes",
        "entry INTERNAL 12:7-12:21 dsc 12:13 12:20 is=null begin=null end=null node=yes family "
        "null signature N_SIGNATURE@12:21 params - scope set scoped yes",
        "accept PUT 27:7-30:14 decl N_ENTRY_DECLARATION:PUT index - params "
        "ITEM:N_REFERENCE:INTEGER COUNT:N_REFERENCE:NATURAL=N_INT_VALUE stmts N_ASSIGN::= "
        "N_RETURN:RETURN scope set",
        "accept PUT declared in task yes",
        "accept GET declared in task yes",
        "accept LINES 34:7-34:39 decl N_ENTRY_DECLARATION:LINES index N_INT_VALUE:2 params "
        "TEXT:N_REFERENCE:STRING stmts - scope set",
        "accept LINES declared in task yes",
        "accept INTERNAL declared in task yes",
        "accept MISSING declared in task no",
        "return leaves N_ENTRY_ACCEPT:PUT",
    });
    EXPECT_EQ(m, "") << c.reports;
    // The accept of an entry the task does not declare is reported.
    std::vector<std::string> errors = reports_at(c.reports, "2 ");
    // Equality with a one-element list also proves that the other accepts caused no error.
    EXPECT_EQ(errors, std::vector<std::string>{"2 NOTFOUND MISSING"}) << c.reports;
}

// The node must be a non-null N_ENTRY_BODY. "<->" is printed only when the declaration found also
// points back to this body. The two answers at the end are for the statements and the parameters,
// so success reads "parented yesyes".
std::string entry_body_facts(NODE* b)
{
    const t_entry_body& v = b->V.v_entry_body;
    // Null unless the entry is a family. Then the type's name is added, as in "index N_OBJECT:L of
    // LEVEL" for TAKE.
    NODE* index = v.entry_index_ident;
    return id(b) + " " + span(b) + " dsc " + dsc(b) + " decl " + kind(v.entry_decl) +
           (v.entry_decl && v.entry_decl->nature == N_ENTRY_DECLARATION &&
                    v.entry_decl->V.v_entry_declaration.entry_body == b
                ? "<->"
                : "") +
           " index " + kind(index) + ":" + id(index) +
           (index ? std::string(" of ") + id(index->V.v_object.object_type) : "") +
           " family " + set(v.entry_index_subtype) + " params " + param_facts(v.parametres) +
           " barrier " + kind(v.entry_barrier_condition) + " decls " + chain(v.declaration) +
           " stmts " + chain(v.statements) + " handlers " + chain(v.exceptions) + " scope " +
           set(v.entry_scope) + " parented " + parented(v.statements, b) +
           parented(v.parametres, b);
}

// Checks a protected object and a protected type with their bodies, then the entry bodies and
// subprograms inside BUFFER.
TEST(Tasking, ProtectedUnitsAndEntryBodies)
{
    Child c = run_decls("guarded.adb", [](NODE* decls) {
        fact("decls " + chain(decls));
        NODE* buffer = find_in(decls, N_OBJECT_PROTECTED_SPEC, "BUFFER");
        NODE* counter = find_in(decls, N_TYPE_PROTECTED_SPEC, "COUNTER");
        NODE* buffer_b = find_in(decls, N_PROTECTED_BODY, "BUFFER");
        NODE* counter_b = find_in(decls, N_PROTECTED_BODY, "COUNTER");
        // COUNTER and BUFFER are both needed with their bodies, since the link fact compares all
        // four nodes.
        if (!buffer || !counter || !buffer_b || !counter_b)
            return;
        const t_object_protected_spec& o = buffer->V.v_object_protected_spec;
        fact("buffer " + span(buffer) + " dsc " + dsc(buffer) + " scope " +
             set(o.protected_scope) + " scoped " + entered(buffer));
        fact("buffer public " + chain(o.public_part) + " parented " +
             parented(o.public_part, buffer));
        fact("buffer private " + chain(o.private_part) + " parented " +
             parented(o.private_part, buffer));
        const t_type_protected_spec& t = counter->V.v_type_protected_spec;
        fact("counter " + span(counter) + " dsc " + dsc(counter) + " discriminant " +
             id(t.discriminant) + " public " + chain(t.public_part) + " private " +
             chain(t.private_part) + " type_inc " + set(t.type_inc) + " scoped " +
             entered(counter));
        // One format serves the object's and the type's body; the kind after "spec" shows which
        // sort of declaration each was matched with.
        for (NODE* b : {buffer_b, counter_b}) {
            const t_protected_body& v = b->V.v_protected_body;
            fact(id(b) + " body " + span(b) + " dsc " + dsc(b) + " spec " + kind(v.prot_spec) +
                 " scope " + set(v.protected_scope) + " items " + chain(v.body_part) +
                 " parented " + parented(v.body_part, b));
        }
        // Declaration to body for BUFFER and COUNTER, then body to declaration in the same order.
        fact("links " + same(o.body_protected, buffer_b) + same(t.body_protected, counter_b) +
             same(buffer_b->V.v_protected_body.prot_spec, buffer) +
             same(counter_b->V.v_protected_body.prot_spec, counter));
        // The chain mixes entry bodies with subprogram bodies, and entry_body_facts may be given
        // only the former.
        for (NODE* b = buffer_b->V.v_protected_body.body_part; b; b = b->next)
            if (b->nature == N_ENTRY_BODY)
                fact("entry body " + entry_body_facts(b));
        // Protected subprograms: declared with a signature, completed by
        // their bodies.
        for (const char* nm : {"RESET", "SIZE"}) {
            NODE* spec = find_in(o.public_part, N_SPGM_SPEC, nm);
            NODE* body = find_in(buffer_b->V.v_protected_body.body_part, N_SPGM_BODY, nm);
            // If the declaration was not found, a body with a null specif would still compare
            // equal. The kind of the signature guards against this, as it would then print as
            // NULL.
            fact(std::string(nm) + " spec " + kind(spec ? spec->V.v_spgm_spec.signature : nullptr) +
                 " body " + (body && body->V.v_spgm_body.specif == spec ? "matched" : "other"));
        }
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    // The protected bodies have begin=null although they have an end, while the entry bodies with
    // an IS part have both. PUT and TAKE differ in the index: only TAKE is a family, so it alone
    // has an index and a family subtype.
    std::string m = missing(c, {
        "decls N_TYPE:LEVEL N_OBJECT_PROTECTED_SPEC:BUFFER N_TYPE_PROTECTED_SPEC:COUNTER "
        "N_PROTECTED_BODY:BUFFER N_PROTECTED_BODY:COUNTER",
        // A protected unit ends at the semicolon's first character.
        "buffer 5:4-14:14 dsc 5:14 5:19 is=5:21 begin=null end=null node=yes scope set scoped yes",
        "buffer public N_ENTRY_DECLARATION:PUT N_ENTRY_DECLARATION:TAKE N_SPGM_SPEC:RESET "
        "N_SPGM_SPEC:SIZE parented yes",
        "buffer private N_ENTRY_DECLARATION:FLUSH N_OBJECT:COUNT N_OBJECT:OPEN parented yes",
        "counter 16:4-20:15 dsc 16:19 16:25 is=16:45 begin=null end=null node=yes discriminant "
        "START public N_SPGM_SPEC:BUMP private N_OBJECT:VALUE type_inc null scoped yes",
        "BUFFER body 22:4-51:14 dsc 22:19 22:24 is=22:26 begin=null end=51:4 node=yes spec "
        "N_OBJECT_PROTECTED_SPEC scope set items N_ENTRY_BODY:PUT N_ENTRY_BODY:TAKE "
        "N_ENTRY_BODY:FLUSH N_SPGM_BODY:RESET N_SPGM_BODY:SIZE parented yes",
        "COUNTER body 53:4-58:15 dsc 53:19 53:25 is=53:27 begin=null end=58:4 node=yes spec "
        "N_TYPE_PROTECTED_SPEC scope set items N_SPGM_BODY:BUMP parented yes",
        "links yesyesyesyes",
        "entry body PUT 24:7-31:14 dsc 24:13 24:15 is=24:47 begin=26:7 end=31:7 node=yes decl "
        "N_ENTRY_DECLARATION<-> index NULL:- family null params ITEM:N_REFERENCE:INTEGER "
        "barrier N_REFERENCE decls N_OBJECT:EXTRA stmts N_ASSIGN::= handlers N_WHEN_EXCEPTION:- "
        "scope set parented yesyes",
        // The family index is declared before the barrier that uses it.
        "entry body TAKE 33:7-37:15 dsc 33:13 33:16 is=34:37 begin=35:7 end=37:7 node=yes decl "
        "N_ENTRY_DECLARATION<-> index N_OBJECT:L of LEVEL family set params "
        "ITEM:N_REFERENCE:INTEGER barrier N_AND decls - stmts N_ASSIGN::= handlers - scope set "
        "parented yesyes",
        // Without an IS part the lists are empty and the descriptor spans
        // the entry name.
        "entry body FLUSH 39:7-39:33 dsc 39:13 39:17 is=null begin=null end=null node=yes decl "
        "N_ENTRY_DECLARATION<-> index NULL:- family null params - barrier N_EQ decls - stmts - "
        "handlers - scope set parented yesyes",
        "RESET spec N_SIGNATURE body matched",
        "SIZE spec N_SIGNATURE body matched",
        "level 0 interne_strict 0 return null",
    });
    EXPECT_EQ(m, "") << c.reports;
    // Valid source must produce no error at all, which the comparison of facts would not notice.
    EXPECT_TRUE(reports_at(c.reports, "2 ").empty()) << c.reports;
}

// Covers types declared twice, first as a private or incomplete view and then in full as a task or
// protected type. The two nodes must refer to each other and the body must attach to the full one.
TEST(Tasking, TypesCompletingEarlierViews)
{
    Child c = run_decls("completions.adb", [](NODE* decls) {
        fact("decls " + chain(decls));
        // A limited private type completed by a task type.
        NODE* lim = find_in(decls, N_PKG_SPEC, "LIM");
        NODE* lim_b = find_in(decls, N_PKG_BODY, "LIM");
        // Kept in its own block so that a problem with LIM removes just the facts about HANDLE and
        // the checks of RUNNER and GUARD still run.
        if (lim && lim_b) {
            // View, full type and body sit in three different chains: public part, private part
            // and package body. find_in does not descend, so it is called on each.
            NODE* view = find_in(lim->V.v_pkg_spec.public_part, N_TYPEINC, "HANDLE");
            NODE* full = find_in(lim->V.v_pkg_spec.private_part, N_TYPE_TASK_SPEC, "HANDLE");
            NODE* body = find_in(lim_b->V.v_pkg_body.decl_part, N_TASK_BODY, "HANDLE");
            if (view && full && body) {
                // "in scope no" is the expected answer: the name stays entered through the view,
                // and entering the full type as well would declare it twice. The last two answers
                // are body to type and type to body.
                fact("handle full " + same(view->V.v_type.V.v_type_inc.full_definition, full) +
                     " type_inc " + same(full->V.v_type_task_spec.type_inc, view) +
                     " in scope " + entered(full) + " body " +
                     same(body->V.v_task_body.spec_task, full) +
                     same(full->V.v_type_task_spec.body_task, body));
                // Shows that the accept inside the body finds the entry in the full type and not
                // in the view, which has no entries to offer.
                NODE* go = body->V.v_task_body.body_part;
                fact("handle accept " + kind(go) + " decl " +
                     kind(go ? go->V.v_entry_accept.entry_decl : nullptr));
            }
        }
        // Here view and full type stand in the same chain under the same name, so the kind passed
        // to find_in is what tells them apart.
        NODE* runner_v = find_in(decls, N_TYPEINC, "RUNNER");
        NODE* guard_v = find_in(decls, N_TYPEINC, "GUARD");
        NODE* runner = find_in(decls, N_TYPE_TASK_SPEC, "RUNNER");
        NODE* guard = find_in(decls, N_TYPE_PROTECTED_SPEC, "GUARD");
        NODE* runner_b = find_in(decls, N_TASK_BODY, "RUNNER");
        NODE* guard_b = find_in(decls, N_PROTECTED_BODY, "GUARD");
        if (!runner_v || !guard_v || !runner || !guard || !runner_b || !guard_b)
            return;
        fact("runner full " + same(runner_v->V.v_type.V.v_type_inc.full_definition, runner) +
             " type_inc " + same(runner->V.v_type_task_spec.type_inc, runner_v) + " in scope " +
             entered(runner) + " body " +
             same(runner_b->V.v_task_body.spec_task, runner) +
             same(runner->V.v_type_task_spec.body_task, runner_b));
        fact("guard full " + same(guard_v->V.v_type.V.v_type_inc.full_definition, guard) +
             " type_inc " + same(guard->V.v_type_protected_spec.type_inc, guard_v) +
             " in scope " + entered(guard) + " body " +
             same(guard_b->V.v_protected_body.prot_spec, guard) +
             same(guard->V.v_type_protected_spec.body_protected, guard_b));
        // The body's first statement; it is tested for null before its entry declaration is read.
        NODE* run = runner_b->V.v_task_body.body_part;
        fact("runner accept " + kind(run) + " decl " +
             kind(run ? run->V.v_entry_accept.entry_decl : nullptr));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    std::string m = missing(c, {
        "decls N_PKG_SPEC:LIM N_PKG_BODY:LIM N_TYPEINC:RUNNER N_TYPEINC:GUARD "
        "N_TYPE_TASK_SPEC:RUNNER N_TYPE_PROTECTED_SPEC:GUARD N_TASK_BODY:RUNNER "
        "N_PROTECTED_BODY:GUARD",
        "handle full yes type_inc yes in scope no body yesyes",
        "handle accept N_ENTRY_ACCEPT decl N_ENTRY_DECLARATION",
        // The completing type is not declared a second time.
        "runner full yes type_inc yes in scope no body yesyes",
        "guard full yes type_inc yes in scope no body yesyes",
        "runner accept N_ENTRY_ACCEPT decl N_ENTRY_DECLARATION",
        "level 0 interne_strict 0 return null",
    });
    EXPECT_EQ(m, "") << c.reports;
    EXPECT_TRUE(reports_at(c.reports, "2 ").empty()) << c.reports;
}

// Bodies whose declaration is absent or of the wrong kind must still be built with their contents,
// so that the analysis can go on after the report.
TEST(Tasking, BodiesWithoutDeclarations)
{
    Child c = run_decls("orphans.adb", [](NODE* decls) {
        fact("decls " + chain(decls));
        NODE* nowhere = find_in(decls, N_PROTECTED_BODY, "NOWHERE");
        NODE* stray = find_in(decls, N_PROTECTED_BODY, "STRAY");
        NODE* lost = find_in(decls, N_TASK_BODY, "LOST");
        if (!nowhere || !stray || !lost)
            return;
        // NOWHERE has no declaration, so the link stays null, yet the subprogram QUIET inside it
        // is kept.
        fact("nowhere spec " + kind(nowhere->V.v_protected_body.prot_spec) + " items " +
             chain(nowhere->V.v_protected_body.body_part));
        // An ordinary object has the name STRAY. The body is linked to it even though it is not a
        // protected unit, so code that follows prot_spec must check the nature before reading the
        // union.
        fact("stray spec " + kind(stray->V.v_protected_body.prot_spec) + " items " +
             chain(stray->V.v_protected_body.body_part));
        // The body of LOST keeps its null statement although there is no task to link it to.
        fact("lost spec " + kind(lost->V.v_task_body.spec_task) + " stmts " +
             chain(lost->V.v_task_body.body_part));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    std::string m = missing(c, {
        "decls N_OBJECT:STRAY N_PROTECTED_BODY:NOWHERE N_PROTECTED_BODY:STRAY N_TASK_BODY:LOST",
        "nowhere spec NULL items N_SPGM_BODY:QUIET",
        "stray spec N_OBJECT items -",
        "lost spec NULL stmts N_NULL_STATEMENT:NULL",
        "level 0 interne_strict 0 return null",
    });
    EXPECT_EQ(m, "") << c.reports;
    // Protected bodies are reported; a task body only leaves a trace line.
    EXPECT_EQ(reports_at(c.reports, "2 "),
              (std::vector<std::string>{"2 SPECNOTFOUND PROTECTED BODY",
                                        "2 SPECNOTFOUND PROTECTED BODY"}))
        << c.reports;
}

// A realistic unit with every tasking construct: declarations, bodies and
// the statements inside them fit together without a report.
TEST(Tasking, RealisticUnitAnalysesCleanly)
{
    // The source comes from the neighbouring directory, but analyse() still loads the link file of
    // the tasking fixtures.
    Child c = run_decls("../ada/tasking.adb", [](NODE* decls) {
        NODE* dispatcher = find_in(decls, N_PROTECTED_BODY, "DISPATCHER");
        NODE* worker = find_in(decls, N_TASK_BODY, "WORKER");
        NODE* monitor = find_in(decls, N_TASK_BODY, "MONITOR");
        if (!dispatcher || !worker || !monitor)
            return;
        // The entry body is nested in the protected body, so it takes a second lookup in that
        // body's own chain.
        NODE* submit = find_in(dispatcher->V.v_protected_body.body_part, N_ENTRY_BODY, "SUBMIT");
        if (submit) {
            // The declaration of a family must have its index subtype set, to agree with the index
            // P of the body. The nature is checked first, because subtype_def belongs to entry
            // declarations only.
            NODE* decl = submit->V.v_entry_body.entry_decl;
            fact("submit index " + id(submit->V.v_entry_body.entry_index_ident) + " decl family " +
                 set(decl && decl->nature == N_ENTRY_DECLARATION
                         ? decl->V.v_entry_declaration.subtype_def
                         : nullptr) +
                 " stmts " + chain(submit->V.v_entry_body.statements));
        }
        // Worker: accept, then a loop around a guarded selective accept.
        NODE* loop = worker->V.v_task_body.body_part ? worker->V.v_task_body.body_part->next
                                                     : nullptr;
        // Goes from the second statement of the body to the first statement of the loop. Null and
        // nature are tested at each step, so a differently built tree leaves the fact out and does
        // not read a wrong union member.
        NODE* sel = loop && loop->nature == N_LOOP ? loop->V.v_loop.loop_statements : nullptr;
        if (sel && sel->nature == N_SELECT) {
            const t_select& v = sel->V.v_select;
            NODE* first = v.alternative;
            // `alternative` is the first branch as a chain, here the accept of REPORT and the
            // assignment after it. The remaining branches hang on or_select, where two N_OR_SELECT
            // nodes are expected.
            fact("worker select guard " + set(v.guard_condition) + " first " + chain(first) +
                 " accept decl " +
                 kind(first && first->nature == N_ENTRY_ACCEPT ? first->V.v_entry_accept.entry_decl
                                                               : nullptr) +
                 " others " + chain(v.or_select));
        }
        fact("monitor handlers " + chain(monitor->V.v_task_body.exception_part));
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    // The facts are few because the finer details are checked on smaller sources; the empty report
    // lists below carry most of this test.
    std::string m = missing(c, {
        "submit index P decl family set stmts N_IF:IF N_ASSIGN::=",
        "worker select guard set first N_ENTRY_ACCEPT:REPORT N_ASSIGN::= accept decl "
        "N_ENTRY_DECLARATION others N_OR_SELECT:- N_OR_SELECT:-",
        "monitor handlers N_WHEN_EXCEPTION:-",
        "level 0 interne_strict 0 return null",
    });
    EXPECT_EQ(m, "") << c.reports;
    EXPECT_TRUE(reports_at(c.reports, "2 ").empty()) << c.reports;
    // Fatal reports have their own prefix, so the check for errors would not see them.
    EXPECT_TRUE(reports_at(c.reports, "3 ").empty()) << c.reports;
}

// Separate task and protected bodies find their declarations through the
// parent unit and are completed by the stubs' declarations.
TEST(Tasking, SeparateBodies)
{
    // The expected text is one complete fact, so a further kind of separate body needs a new row
    // and, if its nature is new, a branch in the lambda.
    struct Case {
        const char* file;
        t_nature body_kind;
        const char* expected;
    };
    const Case cases[] = {
        {"stubs-relay.adb", N_TASK_BODY,
         "RELAY spec N_OBJECT_TASK_SPEC back yes stub N_SEPARATE_TASK inner "
         "N_ENTRY_ACCEPT:PASS decl N_ENTRY_DECLARATION"},
        {"stubs-vault.adb", N_PROTECTED_BODY,
         "VAULT spec N_OBJECT_PROTECTED_SPEC back yes stub N_SEPARATE_PROTECTED inner "
         "N_ENTRY_BODY:STORE decl N_ENTRY_DECLARATION"},
    };
    for (const Case& k : cases) {
        // Both cases share the same checks; this adds the file name to a failure message.
        SCOPED_TRACE(k.file);
        t_nature want = k.body_kind;
        // run_child is used directly because run_decls accepts only a subprogram body as root, and
        // the root here is a separate task or protected body. The loop starts one child per file,
        // so no front end table carries over.
        Child c = run_child([&] {
            NODE* r = analyse(k.file);
            // The body need not be the head of the chain, so nodes of other kinds before it are
            // passed over. If none matches, the chain itself is written as a fact.
            NODE* b = r;
            while (b && b->nature != want)
                b = b->next;
            if (!b) {
                fact("unit " + chain(r));
                return;
            }
            // The kind that was searched for also decides which union member holds the link to the
            // declaration.
            NODE* spec = want == N_TASK_BODY ? b->V.v_task_body.spec_task
                                             : b->V.v_protected_body.prot_spec;
            // Both stay null when the declaration is missing or of another kind, which prints as
            // "back no stub NULL".
            NODE* back = nullptr;
            NODE* stub = nullptr;
            // The declaration keeps two links: one to the real body and one to the stub that
            // announced it. The real body must not replace the stub, so both are read.
            if (spec && spec->nature == N_OBJECT_TASK_SPEC) {
                back = spec->V.v_object_task_spec.body_task;
                stub = spec->V.v_object_task_spec.body_stub;
            } else if (spec && spec->nature == N_OBJECT_PROTECTED_SPEC) {
                back = spec->V.v_object_protected_spec.body_protected;
                stub = spec->V.v_object_protected_spec.body_stub;
            }
            NODE* inner = want == N_TASK_BODY ? b->V.v_task_body.body_part
                                              : b->V.v_protected_body.body_part;
            // A task body starts with an accept and a protected body with an entry body. Both lead
            // to the entry declaration, which shows that the parent's declarations were visible
            // from the separate file.
            NODE* decl = nullptr;
            if (inner && inner->nature == N_ENTRY_ACCEPT)
                decl = inner->V.v_entry_accept.entry_decl;
            else if (inner && inner->nature == N_ENTRY_BODY)
                decl = inner->V.v_entry_body.entry_decl;
            fact(id(b) + " spec " + kind(spec) + " back " + same(back, b) + " stub " + kind(stub) +
                 " inner " + chain(inner) + " decl " + kind(decl));
            // run_decls would do this by itself; here the call has to be made explicitly.
            state_facts();
        });
        EXPECT_EQ(c.status, 0) << c.reports;
        EXPECT_EQ(missing(c, {k.expected, "level 0 interne_strict 0 return null"}), "")
            << c.reports;
        EXPECT_TRUE(reports_at(c.reports, "2 ").empty()) << c.reports;
    }
}

// Syntax errors in the statements of entry bodies and accept statements:
// the constructs around them are still built and the parser state (level,
// bodies being analysed, return stack) comes back to its start.
TEST(Tasking, SyntaxErrorsInsideTaskingBodies)
{
    // The facts concentrate on links made around the faulty statements, since those show whether
    // recovery left the enclosing constructs intact.
    Child c = run_decls("broken.adb", [](NODE* decls) {
        fact("decls " + chain(decls));
        NODE* shelf = find_in(decls, N_PROTECTED_BODY, "SHELF");
        NODE* bad = find_in(decls, N_TASK_BODY, "BAD");
        // The first item of SHELF and the first statement of BAD are taken without a name and then
        // checked by kind, so a null or unexpected node just leaves its fact out.
        NODE* put = shelf ? shelf->V.v_protected_body.body_part : nullptr;
        NODE* good = bad ? bad->V.v_task_body.body_part : nullptr;
        if (put && put->nature == N_ENTRY_BODY)
            fact("put decl " + kind(put->V.v_entry_body.entry_decl) + " parented " +
                 parented(put->V.v_entry_body.statements, put));
        if (good && good->nature == N_ENTRY_ACCEPT) {
            // Ends on the last return in the accept. If recovery had dropped the statement, ret
            // would stay null and the fact would say "none".
            NODE* ret = nullptr;
            for (NODE* p = good->V.v_entry_accept.statements; p; p = p->next)
                if (p->nature == N_RETURN)
                    ret = p;
            fact("good decl " + kind(good->V.v_entry_accept.entry_decl) + " return leaves " +
                 (ret ? kind(ret->V.v_return.entity) : std::string("none")));
        }
    });
    EXPECT_EQ(c.status, 0) << c.reports;
    EXPECT_EQ(missing(c, {"decls N_OBJECT_TASK_SPEC:BAD N_OBJECT_PROTECTED_SPEC:SHELF "
                          "N_PROTECTED_BODY:SHELF N_TASK_BODY:BAD",
                          "put decl N_ENTRY_DECLARATION parented yes",
                          "good decl N_ENTRY_DECLARATION return leaves N_ENTRY_ACCEPT",
                          "level 0 interne_strict 0 return null"}),
              "")
        << c.reports;
    // The list must match exactly: two syntax errors, both at a semicolon, and no follow-up errors
    // caused by the recovery.
    EXPECT_EQ(reports_at(c.reports, "2 "),
              (std::vector<std::string>{"2 STXERROR ;", "2 STXERROR ;"}))
        << c.reports;
}

}  // namespace
