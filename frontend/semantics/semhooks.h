// The semantic services the tree layer calls through the hook table.
#ifndef SEMHOOKS_H
#define SEMHOOKS_H

// Installs them (standard scope, subunit signatures, renamed objects);
// the front end does it when it initialises.
void install_semantic_hooks();

#endif
