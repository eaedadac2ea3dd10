// Resolution of test-script stub definitions against the declared stubs.
#ifndef STUBRESOL_H
#define STUBRESOL_H

struct NODE;

// Resolves a stub definition (its first call) in place and returns it.
NODE* resolve_stub(NODE* definition);

#endif
