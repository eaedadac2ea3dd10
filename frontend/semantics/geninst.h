// Generic instances: the instance stack, the binding of a generic's
// formals to an instance's actuals (written in the generic's own nodes,
// valid while the instance is active) and the instance types.
//
// Every service that looks through a generic brackets its work:
//     int depth = mark_instance();  ...  release_instance(depth);
#ifndef GENINST_H
#define GENINST_H

#include <vector>

#include "noeud.h"

// One cell of the instance stack; instance NULL marks a barrier.
struct STACK_INST {
    STACK_INST* next;       // toward the bottom
    STACK_INST* previous;   // toward the top
    NODE* instance;         // N_GEN_PKG_INST, N_GEN_SPGM_INST, N_GENERIC_PACKAGE_PARAM
};

extern STACK_INST* top_stack_instance;
extern STACK_INST* bottom_stack_instance;
extern int level_pile;        // cells on the stack, barriers included
extern int curr_inst;         // rank of the instance bound last; 0 after a release
extern NODE* last_instance;   // instances being analysed, newest first
extern int nb_instantiation;  // length of that chain

// Stack.
void empile_instance(NODE* instance);   // NULL: a barrier
inline int mark_instance() { return level_pile; }
void release_instance_to(int depth);
// Pops the cells above depth and re-binds the instances left. With the
// stack empty there is nothing to pop or re-bind.
inline void release_instance(int depth)
{
    if (top_stack_instance == nullptr) {
        level_pile = 0;
        curr_inst = 0;
        return;
    }
    release_instance_to(depth);
}
// Whether check_if_instance looks into a node of this kind: names and
// calls, renamings, instances and formal packages.
inline bool instance_checked_kind(t_nature k)
{
    return k == N_REFERENCE || k == N_SPGM_CALL || k == N_ENTRY_CALL ||
           (k >= N_OR_ELSE && k <= N_NOT_IN) || (k >= N_DEREF && k <= N_USE_REFERENCE) ||
           k == N_ARRAY_SLICE || k == N_PKG_RENAMES || k == N_SPGM_SPEC_RENAMES ||
           k == N_GEN_PKG_INST || k == N_GEN_SPGM_INST || k == N_GENERIC_PACKAGE_PARAM;
}
void check_named_instances(NODE* name);
// Pushes the instances a name is seen through.
inline void check_if_instance(NODE* name)
{
    if (name != nullptr && instance_checked_kind(name->nature))
        check_named_instances(name);
}
void push_if_instance(NODE* node);
// An instance type's instances pushed; its model. Other nodes unchanged.
NODE* push_inst_type(NODE* type);
void push_instance(NODE* instance);
void pop_instance(NODE* instance);

// Bindings.
void assoc_generic_instance(NODE* associations, int rank);
// Unbinds a formal part (a generic unit node stands for its formal part).
void unassoc_generic_instance(NODE* formals);

// Instance types.
NODE* constr_type_inst(NODE* type);
NODE* bonne_instance(NODE* instance_type, LSTNODE* instances);
void create_child_inst_type(NODE* type);
// The types of a generic package's visible part that derive (or extend)
// from one of its formal types: in an instance they inherit the actual's
// operations, held by their instance types. Computed once per generic.
const std::vector<NODE*>& types_derived_from_formals(NODE* generic_package);
void recurse_create_child_type(NODE* variant_part);

// Where the bindings live, for the services that read them.
// The actual bound to a formal object, type, subprogram or package; NULL
// when unbound or for another kind.
NODE* get_generic_actual(NODE* formal);
void set_generic_actual(NODE* formal, NODE* actual, int rank);
// The rank recorded with a formal type's or formal package's binding.
int get_generic_rank(NODE* formal);
// The instance through which a generic package is being seen, or NULL.
NODE* get_current_instance(NODE* generic_package);
void set_current_instance(NODE* generic_package, NODE* instance);
// The formal-order association chain of an instance or formal package.
NODE* get_sorted_assoc(NODE* instance);
void set_sorted_assoc(NODE* instance, NODE* associations);
// The generic unit an instance or formal package is an instance of
// (renamings followed), or NULL.
NODE* generic_of_instance(NODE* instance);
// The newest instance type made for a model, or NULL; the next one.
NODE* first_inst_type(NODE* model);
NODE* next_inst_type(NODE* instance_type);

#endif
