// The table of upward calls; empty until the layers install their entries.
#include "hooks.h"

LAYER_HOOKS layer_hooks = {};
