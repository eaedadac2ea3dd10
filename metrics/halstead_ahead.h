#ifndef HALSTEAD_AHEAD_H
#define HALSTEAD_AHEAD_H

#include "metricada.h"

// The Halstead and line scan of the source whose unit is measured reads only
// that file: it runs on a thread of its own while the front end analyses it.

// Starts scanning `path` (as metricsProcess with `mode`) once any scan
// started before has ended.
void halstead_ahead(const char* path, int mode);

// metricsProcess(path, mode, m): the figures of the scan started ahead when
// it was of the same path and mode, else those of a scan made now.
int halstead_figures(const char* path, int mode, Metrics* m);

#endif
