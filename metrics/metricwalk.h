// Syntax-tree metric walker: one metric item per body, block, generic and
// instance, with its decision count, statement count and deepest nesting.
#ifndef METRICWALK_H
#define METRICWALK_H

#include "metrics.h"
#include "noeud.h"

// Walk context of one item.
struct t_contexte_metriques
{
    int decisions;   // becomes VG
    int statements;  // becomes Statements
    int nesting;     // current depth inside the item
    int max_nesting; // deepest depth reached; becomes NestedLevel
    MetricFile* file; // receives top-level items; null below the top level
    MetricItem* item; // the item of this context; null in the generation's
};

// The node and every node after it along `next`, each through mesurer_noeud.
void mesurer_liste(NODE* first, t_contexte_metriques* ctx);

// One declaration or statement; counts go to ctx.
void mesurer_noeud(NODE* node, t_contexte_metriques* ctx);

// The walk of one item under the parent's context. Kinds that make no item
// (specifications, stubs, ...) stop here: nothing beneath them is walked.
void mesurer_unite(NODE* node, t_contexte_metriques* parent);

// Clears ctx's counters and, when the node's kind makes an item, adds it to
// ctx->file (top level) or to parent and stores it in ctx->item. Returns 0,
// or -1 when the kind makes no item.
int creer_item(t_contexte_metriques* ctx, NODE* node, MetricItem* parent);

// One decision for a short-circuit operator at the top of a condition,
// parentheses unwrapped.
void compter_condition(NODE* condition, t_contexte_metriques* ctx);

// One decision when the expression itself is a short-circuit operator.
void compter_expression(NODE* expression, t_contexte_metriques* ctx);

// Item kind made from a node kind, or -1 for a node that makes no item.
int metric_item_kind(NODE* node);

#endif
