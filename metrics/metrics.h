#ifndef METRICS_H
#define METRICS_H

// In-memory model of one metric file.

#include <QString>

// One row of the fixed metric table.
struct MetricDef
{
    const char* name;
    int group;      // 0, 3: item metrics; 1: Halstead base counts; 2: line counts
    int objectFlag; // 1: written only while the file's objectProperty is set
};

enum
{
    METRIC_GROUP_ITEM = 0,
    METRIC_GROUP_HALSTEAD = 1,
    METRIC_GROUP_LINES = 2,
    METRIC_GROUP_ITEM_SIZE = 3
};

const int METRIC_DEF_COUNT = 15;  // rows of metricDefs
const int FILE_METRIC_COUNT = 10; // a file's list: rows 0 to 9
const int ITEM_METRIC_COUNT = 15; // an item's list: rows 0 to 14
const int METRIC_UNSET = -1;

extern const MetricDef metricDefs[METRIC_DEF_COUNT];

// An element of a metric list; a list ends with an element whose def is null.
struct MetricValue
{
    int value; // METRIC_UNSET when not set
    int row;   // row of metricDefs; -1 ends the list
    const MetricDef* def() const { return row >= 0 ? &metricDefs[row] : nullptr; }
};

struct MetricCall
{
    MetricCall* next;
    QString name;
    QString className; // null when none
};

// Item kinds 0 to 30; their element names are given by metricItemKindName.
enum
{
    MI_CLASS = 0,
    MI_METHOD = 1,
    MI_FUNCTION = 2,
    MI_PROCEDURE = 3,
    MI_INTERFACE = 4,
    MI_PACKAGE_SPEC = 5,
    MI_PACKAGE = 6,
    MI_PACKAGE_GEN = 7,
    MI_PACKAGE_INST = 8,
    MI_TASK_TYPE = 9,
    MI_TASK_OBJECT = 10,
    MI_TASK = 11,
    MI_FUNCTION_DECL = 12,
    MI_FUNCTION_GEN = 13,
    MI_FUNCTION_INST = 14,
    MI_PROCEDURE_DECL = 15,
    MI_PROCEDURE_GEN = 16,
    MI_PROCEDURE_INST = 17,
    MI_CONSTRUCTOR = 18,
    MI_DESTRUCTOR = 19,
    MI_PROTECTED_TYPE = 20,
    MI_PROTECTED_OBJECT = 21,
    MI_PROTECTED = 22,
    MI_ENTRY_DECL = 23,
    MI_ENTRY_BODY = 24,
    MI_LABEL = 25,
    MI_DECLARE = 26,
    MI_STATE = 27,
    MI_TRANSITION = 28,
    MI_CAPSULE = 29,
    MI_CHOICE_POINT = 30,
    MI_KIND_COUNT = 31
};

struct MetricItem
{
    int kind;
    int line;
    QString name;
    QString className; // null at creation
    MetricValue* metrics; // ITEM_METRIC_COUNT elements and the end marker
    MetricCall* calls;
    MetricItem* child;
    MetricItem* next;
};

struct MetricFile
{
    QString fullName; // the source path as given
    QString fileName; // its last component, extension kept
    QString dirName;  // absolute path of its directory
    int errorCount;
    QString errorText; // error texts joined by line feeds
    MetricItem* items;
    MetricValue* metrics; // FILE_METRIC_COUNT elements and the end marker
    int objectProperty;
};

// Element name of an item kind, or null outside 0 to 30.
const char* metricItemKindName(int kind);

// A new list of the first count rows, all unset, with its end marker.
MetricValue* newMetricList(int count);

// Sets the named metric of a list (exact name, at most METRIC_DEF_COUNT
// elements searched, never past the end marker); prints a warning and sets
// nothing when the name is unknown.
void setMetricListValue(MetricValue* list, const QString& name, int value);

// Frees an item, its siblings and all their subtrees.
void freeMetricItems(MetricItem* item);

// Item-tree comparison: kinds, lines, class names, metric lists and the
// shape of the trees; names are not compared. Null equals null.
bool metricItemsEqual(const MetricItem* a, const MetricItem* b);

// XML text of the whole file, as the writer puts it on disk.
QString metricFileXml(const MetricFile* file);

// Writes the XML text to path through a temporary file in the same
// directory that replaces path only once completely written. Returns 0,
// or 1 after printing the open-failure message.
int writeMetricFileXml(const MetricFile* file, const QString& path);

#endif
