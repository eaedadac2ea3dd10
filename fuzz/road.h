// One input through the tool's whole road, in this process: scanner,
// parser, semantics, metric walker, Halstead scanner and metric-file
// writer, one input after another.
#ifndef ROAD_H
#define ROAD_H

#include <cstddef>
#include <cstdint>

namespace road {

// The tool's start-up, once: translations, catalogues, diagnostics (silent),
// front end with the predefined units read. argv0 is the program's name.
void start(const char* argv0);

// Analyses one input and returns the status the tool would have ended with.
// The input is Ada source text, optionally followed by a NUL byte and the
// text of a link file read before the source; both are written to files
// of a private scratch folder first, as the tool reads files by name (the
// link file may name the source as "input.adb").
int analyse(const uint8_t* data, size_t size);

// The statuses a run may end with: clean, warnings, errors, fatal.
bool documented_status(int status);

}  // namespace road

#endif
