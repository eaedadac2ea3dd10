// Node collector: marks the nodes reachable from given roots, gives back
// the unmarked nodes of the allocation chain, and prints node statistics.
#ifndef COLLECT_H
#define COLLECT_H

#include "noeud.h"

// Per kind: nodes entered in scopes, resolved, matched, subprogram calls,
// freeable (the last bumped by dmp_cnt_nature).
enum { CNT_SCOPE = 0, CNT_RESOLVE, CNT_MATCH, CNT_SPGM_CALL, CNT_FREEABLE, CNT_COLUMNS };
extern int cnt_nature[NB_NATURE][CNT_COLUMNS];
// Figures of the generic instantiation stack, kept by the instantiation:
// the greatest depth reached and the pushes made.
extern int max_level_pile;
extern int nb_empile;

// Marks the chain `list` and what it refers to; a node already marked is
// gone through again with one less depth, and depth 0 does not descend.
void mark_node(NODE* list, int depth);

// Marks the link fields of one node, by kind.
#define COLLECT_MARKERS(X) \
    X(SPGM_SPEC) X(SIGNATURE) X(UNRESOLVED_CALL) X(WITH_UNIT) X(REFERENCE) X(PARENT) \
    X(REP_CLAUSE) X(USE) X(CONSTR) X(TYPE) X(TYPEINC) X(RANGE) X(SUBTYPE) X(OBJECT) \
    X(DISCRIM_ASSOC) X(DISCRIM_CASE) X(VARIANT) X(ASSOC) X(ASSIGN) X(ELSIF) X(CASE) \
    X(WHEN) X(OR_SELECT) X(TIMED_SELECT) X(ASYNC_SELECT) X(WHEN_EXCEPTION) X(QUALIFIED) \
    X(ALLOC) X(AGGREGATE) X(IF) X(LOOP) X(LOOP_WHILE) X(LOOP_FOR) X(BLOCK) X(EXIT) \
    X(GOTO) X(REQUEUE) X(DELAY) X(ABORT) X(PRAGMA) X(EXCEPTION_RENAMES) X(PARAM_SPEC) \
    X(SEPARATE_STUB) X(SPGM_BODY) X(SPGM_CALL) X(PARAM_ASSOC) X(RETURN) X(PKG_SPEC) \
    X(PKG_BODY) X(TASK_BODY) X(OBJECT_RENAMES) X(PKG_RENAMES) X(GEN_PKG_RENAMES) \
    X(GEN_SPGM_RENAMES) X(SPGM_BODY_RENAMES) X(OBJECT_TASK_SPEC) X(OBJECT_PROTECTED_SPEC) \
    X(TYPE_TASK_SPEC) X(TYPE_PROTECTED_SPEC) X(PROTECTED_BODY) X(ENTRY_DECLARATION) \
    X(ENTRY_SELECT) X(ENTRY_ACCEPT) X(ENTRY_BODY) X(SELECT) X(COND_SELECT) X(RAISE) \
    X(GENERIC_OBJECT) X(GENERIC_PACKAGE_PARAM) X(GEN_PKG_INST) X(GEN_SPGM_INST) \
    X(CST_ENUM) X(ATTRIBUTE) X(MULTI_SOL) X(INST_TYPE)
#define COLLECT_DECLARE(KIND) void mark_##KIND(NODE* node, int depth);
COLLECT_MARKERS(COLLECT_DECLARE)
#undef COLLECT_DECLARE

// 1 when node begins before pos (line, then column), else 0.
int noeud_avant(NODE* node, POSITION* pos);
// Gives back the collectable nodes of the allocation chain from `from` on.
void release(NODE* from, int ignored);
// Gives back the nodes made since the boundary `chain_watch` that no longer
// serve: identifier tokens whose name resolution has replaced them and
// operator nodes as written, which the resolved expression replaces, when
// no other node made since the boundary, no alternative list of one and no
// root (the parser's value stack) reaches them. Then moves the boundary to
// the end of the chain. Does nothing under the parser's debug switch.
// With `tops` (the top nodes of a finished statement's expressions), the
// expression parts made since the boundary below them are given back too,
// when nothing but the tops and those parts reaches them.
void sweep_finished(NODE* const* roots, long count, NODE* const* tops = nullptr, long ntops = 0);
// Notes that `call` has given up its argument list `list` for associations
// of its own: when the call is given back as a finished expression's part,
// the list goes with it at the next sweep.
void sweep_note_dropped_list(const NODE* call, NODE* list);
// Prints the node statistics to the trace and sweeps the store.
void dmp_cnt_nature();

#endif
