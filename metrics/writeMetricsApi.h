#ifndef WRITEMETRICSAPI_H
#define WRITEMETRICSAPI_H

// Interface of the metric-file model and its XML writer.

#include "metrics.h"

#include <QString>
#include <QStringList>

// A new model for the source at path: names from the path, no items, the
// ten file metrics unset, object metrics written.
MetricFile* newMetricFile_I18N(const QString& path);

// A new item in front of the file's top-level items when file is not null,
// else in front of parent's children when parent is not null, else unattached.
MetricItem* addMetricItem_I18N(MetricFile* file, MetricItem* parent, int kind, int line,
                               const QString& name);

void setSourceItemMetricValue_I18N(MetricItem* item, const QString& name, int value);
void setFileMetricValue_I18N(MetricFile* file, const QString& name, int value);
void increaseAnalysisError_I18N(MetricFile* file, const QString& text);
void setObjectMetricsProperty_I18N(MetricFile* file, int on);
QString getMetricsSourceFilename_I18N(MetricFile* file);

// Writes the XML metric file; 0 when written (or file is null), 1 when it
// could not be written completely (nothing is then left at path).
int generateMetricsFile_I18N(MetricFile* file, const QString& path);

void freeMetricList_I18N(MetricFile* file);

void addSourceItemCallsValue_I18N(MetricItem* item, const char* name, const char* className);
void setParentClassName_I18N(MetricItem* item, const QString& name);
QString getSourceItemName_I18N(MetricItem* item);
QString getMetricsSourceDirname_I18N(MetricFile* file);
QString getMetricsSourceFullFilename_I18N(MetricFile* file);
void setMetricsSourceFilename_I18N(MetricFile* file, const QString& name);
int metricsAreEquals_I18N(MetricFile* a, MetricFile* b);
int getMetricsClassnames_I18N(MetricFile* file, QStringList& list);
int changeMetricsClassname_I18N(MetricFile* file, const QString& oldName, const QString& newName);

#endif
