// Statement resolution: assignments, call statements and if conditions.
#ifndef RESOLV_STMT_H
#define RESOLV_STMT_H

struct NODE;

// A finished statement resolved; the statement itself when nothing
// changes. NULL only when a call statement has no interpretation left.
NODE* resolve(NODE* statement, NODE* expected);

#endif
