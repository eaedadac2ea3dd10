// Metric-file model: the metric table, metric lists, item trees.

#include "metrics.h"

#include <QCoreApplication>

#include <cstdio>

// Row order matters: lists store row numbers, and a file's list is simply the first
// FILE_METRIC_COUNT rows. The ten Halstead and line rows must therefore stay in front of the item
// rows.
const MetricDef metricDefs[METRIC_DEF_COUNT] = {
    {"n1", METRIC_GROUP_HALSTEAD, 0},
    {"n2", METRIC_GROUP_HALSTEAD, 0},
    {"N1", METRIC_GROUP_HALSTEAD, 0},
    {"N2", METRIC_GROUP_HALSTEAD, 0},
    {"Total", METRIC_GROUP_LINES, 0},
    {"Src1", METRIC_GROUP_LINES, 0},
    {"Src2", METRIC_GROUP_LINES, 0},
    {"Comment1", METRIC_GROUP_LINES, 0},
    {"Comment2", METRIC_GROUP_LINES, 0},
    {"Empty", METRIC_GROUP_LINES, 0},
    {"VG", METRIC_GROUP_ITEM, 0},
    {"EXTCOMPCALL", METRIC_GROUP_ITEM, 1},
    {"EXTVARUSE", METRIC_GROUP_ITEM, 1},
    {"Statements", METRIC_GROUP_ITEM_SIZE, 0},
    {"NestedLevel", METRIC_GROUP_ITEM_SIZE, 0},
};

// Indexed by the MI_ values, so the order must follow that enum: MI_TASK is 11 and selects "TASK".
static const char* const kindNames[MI_KIND_COUNT] = {
    "CLASS",          "METHOD",         "FUNCTION",       "PROCEDURE",
    "INTERFACE",      "PACKAGE_SPEC",   "PACKAGE",        "PACKAGE_GEN",
    "PACKAGE_INST",   "TASK_TYPE",      "TASK_OBJECT",    "TASK",
    "FUNCTION_DECL",  "FUNCTION_GEN",   "FUNCTION_INST",  "PROCEDURE_DECL",
    "PROCEDURE_GEN",  "PROCEDURE_INST", "CONSTRUCTOR",    "DESTRUCTOR",
    "PROTECTED_TYPE", "PROTECTED_OBJECT", "PROTECTED",    "ENTRY_DECL",
    "ENTRY_BODY",     "LABEL",          "DECLARE",        "STATE",
    "TRANSITION",     "CAPSULE",        "CHOICE_POINT",
};

const char* metricItemKindName(int kind)
{
    if (kind < 0 || kind >= MI_KIND_COUNT)
        return nullptr;
    return kindNames[kind];
}

MetricValue* newMetricList(int count)
{
    if (count < 0)
        count = 0;
    // A row beyond the table would make def() point outside metricDefs, so a request for 20 gives
    // 15.
    if (count > METRIC_DEF_COUNT)
        count = METRIC_DEF_COUNT;
    // The extra element is the end marker: count 10 allocates 11 elements, rows 0 to 9 and then
    // -1. The caller owns the array and releases it with delete[], as freeMetricItems does.
    MetricValue* list = new MetricValue[count + 1];
    for (int i = 0; i < count; ++i) {
        list[i].value = METRIC_UNSET;
        list[i].row = i;
    }
    list[count].value = METRIC_UNSET;
    list[count].row = -1;
    return list;
}

void setMetricListValue(MetricValue* list, const QString& name, int value)
{
    if (list) {
        // The end marker stops the search in shorter lists. Looking for "VG", row 10, in a file's
        // list of ten reaches the marker at index 10 and ends in the warning, as a null list does.
        for (int i = 0; i < METRIC_DEF_COUNT && list[i].def(); ++i) {
            if (name == QLatin1String(list[i].def()->name)) {
                list[i].value = value;
                return;
            }
        }
    }
    QString text = QCoreApplication::translate("Warning", "Warning : unknown metric name [%1]\n",
                                               "%1 is the metric name");
    // A translation may lack the placeholder, and arg would then make Qt print a complaint of its
    // own.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(name);
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

static void freeCalls(MetricCall* call)
{
    while (call) {
        MetricCall* next = call->next;
        delete call;
        call = next;
    }
}

void freeMetricItems(MetricItem* item)
{
    while (item) {
        // Read before the delete, since item is gone by the time the loop moves on. Only children
        // are freed by recursion, so a long sibling chain does not deepen the stack.
        MetricItem* next = item->next;
        freeMetricItems(item->child);
        freeCalls(item->calls);
        delete[] item->metrics;
        delete item;
        item = next;
    }
}

static bool metricListsEqual(const MetricValue* a, const MetricValue* b)
{
    // Two absent lists are equal; an absent one never equals a present one.
    if (!a || !b)
        return a == b;
    for (int i = 0; a[i].def() && b[i].def(); ++i) {
        if (a[i].row != b[i].row || a[i].value != b[i].value)
            return false;
    }
    return true;
}

bool metricItemsEqual(const MetricItem* a, const MetricItem* b)
{
    // Siblings are walked in a loop, children by recursion.
    for (; a && b; a = a->next, b = b->next) {
        if (a->kind != b->kind || a->line != b->line || a->className != b->className)
            return false;
        // Settles the shape first, so the recursion below needs to test only a->child.
        if ((a->child == nullptr) != (b->child == nullptr))
            return false;
        if (!metricListsEqual(a->metrics, b->metrics))
            return false;
        // Done last, so that a difference in the item itself is found before its whole subtree is
        // walked.
        if (a->child && !metricItemsEqual(a->child, b->child))
            return false;
    }
    // Sibling chains of different lengths are different trees.
    return a == nullptr && b == nullptr;
}
