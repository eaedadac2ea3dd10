// The calls a lower layer makes into a higher one. The libraries form a
// strict stack (support, fe_tree, fe_semantics, fe_syntax, metrics); where a
// lower layer needs a service that only a higher one can give, it calls it
// through this one table, which the owner of the service fills at start-up.
// An entry left null means the service is absent from the program.
#ifndef HOOKS_H
#define HOOKS_H

struct NODE;
struct t_cmd_desc;

struct LAYER_HOOKS {
    // Command-line decoder (support), installed by the tool before decoding:
    // the command's descriptor, its usage text per language column, and the
    // program's own processing of the decoded values.
    t_cmd_desc* cmd_desc;
    const char* const* cmd_usage;
    void (*cmd_decoded)();

    // Unit table (fe_tree), installed by fe_semantics when the front end
    // initialises (install_semantic_hooks).
    // The STANDARD unit's declaration opens the standard scope.
    void (*set_standard_scope)(NODE* standard);
    // A library unit is entered in the standard scope (overloading).
    void (*add_in_standard_scope)(NODE* unit);
    // A subunit's signature, computed when its body is registered.
    void (*set_unit_signature)(NODE* body);

    // Dump (fe_tree), installed with the unit-table hooks: the object a
    // renaming finally denotes.
    NODE* (*renamed_object)(NODE* renaming);
};

extern LAYER_HOOKS layer_hooks;

#endif
