// Flat interface over the metric-file model.

#include "writeMetricsApi.h"

#include <QFileInfo>

// The full name stays as given while the folder is made absolute: with /work as current folder,
// "src/a.adb" gives file name "a.adb" and folder "/work/src".
MetricFile* newMetricFile_I18N(const QString& path)
{
    MetricFile* file = new MetricFile;
    QFileInfo info(path);
    file->fullName = path;
    file->fileName = info.fileName();
    file->dirName = info.absolutePath();
    file->errorCount = 0;
    file->errorText = QString("");
    file->items = nullptr;
    file->metrics = newMetricList(FILE_METRIC_COUNT);
    file->objectProperty = 1;
    return file;
}

// New items go in front of their siblings, so adding A and then B leaves B before A. When both
// file and parent are given, file wins and parent is ignored.
MetricItem* addMetricItem_I18N(MetricFile* file, MetricItem* parent, int kind, int line,
                               const QString& name)
{
    MetricItem* item = new MetricItem;
    item->kind = kind;
    item->line = line;
    item->name = name;
    item->metrics = newMetricList(ITEM_METRIC_COUNT);
    item->calls = nullptr;
    item->child = nullptr;
    item->next = nullptr;
    if (file) {
        item->next = file->items;
        file->items = item;
    } else if (parent) {
        item->next = parent->child;
        parent->child = item;
    }
    return item;
}

void setSourceItemMetricValue_I18N(MetricItem* item, const QString& name, int value)
{
    if (item)
        setMetricListValue(item->metrics, name, value);
}

void setFileMetricValue_I18N(MetricFile* file, const QString& name, int value)
{
    if (file)
        setMetricListValue(file->metrics, name, value);
}

// Texts are joined by line breaks: "a" then "b" gives two lines and a count of 2. An empty text
// still raises the count.
void increaseAnalysisError_I18N(MetricFile* file, const QString& text)
{
    if (!file)
        return;
    ++file->errorCount;
    if (file->errorText.isEmpty())
        file->errorText = text;
    else
        file->errorText += QLatin1Char('\n') + text;
}

void setObjectMetricsProperty_I18N(MetricFile* file, int on)
{
    if (file)
        file->objectProperty = on;
}

QString getMetricsSourceFilename_I18N(MetricFile* file)
{
    return file ? file->fileName : QString();
}

int generateMetricsFile_I18N(MetricFile* file, const QString& path)
{
    return writeMetricFileXml(file, path);
}

void freeMetricList_I18N(MetricFile* file)
{
    if (!file)
        return;
    // The items and the metric array are reached through file, so they go before it. Item pointers
    // handed out earlier are invalid afterwards.
    freeMetricItems(file->items);
    delete[] file->metrics;
    delete file;
}

// Calls are chained newest first. A null name becomes an empty string, and a null className a null
// QString.
void addSourceItemCallsValue_I18N(MetricItem* item, const char* name, const char* className)
{
    if (!item)
        return;
    MetricCall* call = new MetricCall;
    call->name = QString::fromLocal8Bit(name ? name : "");
    call->className = className ? QString::fromLocal8Bit(className) : QString();
    call->next = item->calls;
    item->calls = call;
}

void setParentClassName_I18N(MetricItem* item, const QString& name)
{
    if (item)
        item->className = name;
}

QString getSourceItemName_I18N(MetricItem* item)
{
    return item ? item->name : QString();
}

QString getMetricsSourceDirname_I18N(MetricFile* file)
{
    return file ? file->dirName : QString();
}

QString getMetricsSourceFullFilename_I18N(MetricFile* file)
{
    return file ? file->fullName : QString();
}

// Changes the short name only; the folder and the full name, which metricsAreEquals_I18N compares,
// stay as they were.
void setMetricsSourceFilename_I18N(MetricFile* file, const QString& name)
{
    if (file)
        file->fileName = name;
}

// Full names are compared as text, so two spellings of one path count as different. File metrics
// and error texts play no part.
int metricsAreEquals_I18N(MetricFile* a, MetricFile* b)
{
    if (!a || !b)
        return 0;
    if (a->fullName != b->fullName)
        return 0;
    return metricItemsEqual(a->items, b->items) ? 1 : 0;
}

// Looks at top-level items only; a class nested in another item is not listed. The list is emptied
// even when file is null.
int getMetricsClassnames_I18N(MetricFile* file, QStringList& list)
{
    list.clear();
    if (!file)
        return 0;
    for (MetricItem* item = file->items; item; item = item->next)
        if (item->kind == MI_CLASS)
            list.append(item->name);
    return list.size();
}

// Renames the first top-level class that matches and stops there, so a second class of the same
// name keeps it.
int changeMetricsClassname_I18N(MetricFile* file, const QString& oldName, const QString& newName)
{
    if (!file)
        return 0;
    for (MetricItem* item = file->items; item; item = item->next) {
        if (item->kind == MI_CLASS && item->name == oldName) {
            item->name = newName;
            return 1;
        }
    }
    return 0;
}
