#ifndef METRICADA_H
#define METRICADA_H

// Halstead and line scanner: a second, counting-only reading of an Ada source.

// The nine figures of one scanned file.
struct Metrics
{
    int code;        // line ends after code, without comment
    int comment;     // comment-only lines
    int codeComment; // code lines with a trailing comment
    int blank;       // blank lines
    int total;       // lines ended by a line feed
    int n1;          // distinct operators
    int n2;          // distinct operands
    int N1;          // operator occurrences
    int N2;          // operand occurrences
};

// Scans the file at path and fills m. mode not 0: the six Ada 95-only
// reserved words are counted as identifiers. Returns 1, or 0 when the file
// cannot be opened for reading (m is then left untouched).
int metricsProcess(const char* path, int mode, Metrics* m);

// The scanner proper: counts until the end of its input, then returns 0.
int karvexlex();

// Error hook of the scanner; does nothing.
void karvexerror(const char* msg);

#endif
