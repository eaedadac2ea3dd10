// Metric generation: the run's metric file and its log line.
#ifndef METGEN_H
#define METGEN_H

#include "metrics.h"
#include "noeud.h"

#include <QString>

// Measures unit and the units chained after it, scans their source file,
// writes "<dir>/<source file name>.met" and appends "MET <path>" to the
// DORNAK_LOG file. A metric file that cannot be written is a counted error
// and gets no log line; a log file that cannot be opened or written is a
// warning.
void generer_metriques(NODE* unit, const char* dir);

// Path of the metric file of model in dir (an empty dir is the current
// directory).
QString chemin_fichier_metriques(MetricFile* model, const QString& dir);

// Writes model into dir and appends the log line to logPath (null or empty:
// no log). Returns 0 when the metric file was written, 1 otherwise.
int ecrire_metriques(MetricFile* model, const char* dir, const char* logPath);

#endif
