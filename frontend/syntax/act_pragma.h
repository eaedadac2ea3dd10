// Grammar actions of pragmas and their argument associations.
#ifndef ACT_PRAGMA_H
#define ACT_PRAGMA_H

struct NODE;

// PRAGMA identifier ;
NODE* act_pragma(NODE* pragma_kw, NODE* identifier, NODE* semicolon);
// Before the first argument: names are looked up from the region opened
// or closed last, and unknown names are not reported.
NODE* act_pragma_arguments_start();
// PRAGMA name ( arguments ) ; -- the pragma, or NULL when it now lives on
// its type's representation list only.
NODE* act_pragma_with_arguments(NODE* pragma_kw, NODE* name, NODE* open, NODE* arguments,
                                NODE* close, NODE* semicolon);
// Argument list in source order (list and comma NULL for the first one).
NODE* act_pragma_argument_list(NODE* list, NODE* comma, NODE* argument);
NODE* act_pragma_positional(NODE* expression);
NODE* act_pragma_named(NODE* name, NODE* arrow, NODE* expression);
NODE* act_pragma_list(NODE* list, NODE* pragma);

#endif
