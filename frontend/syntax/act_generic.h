// Grammar actions of generic declarations (formal parts: formal objects,
// types, subprograms and packages) and package instantiations.
#ifndef ACT_GENERIC_H
#define ACT_GENERIC_H

struct NODE;

// Formal part: the GENERIC token with the formal declarations chained
// after it.
NODE* act_generic_formal_start(NODE* generic_kw, NODE* pragmas);
NODE* act_generic_formal_add(NODE* formal_part, NODE* declaration, NODE* pragmas);

// Formal objects, types, subprograms and packages.
NODE* act_formal_object(NODE* parameters, NODE* semicolon);
void act_formal_type_start();
NODE* act_formal_type(NODE* type_kw, NODE* id, NODE* discriminants, NODE* is_kw,
                      NODE* definition, NODE* semicolon);
void act_formal_subprogram_start();
NODE* act_formal_subprogram(NODE* with_kw, NODE* heading, NODE* default_value,
                            NODE* semicolon);
NODE* act_formal_package(NODE* with_kw, NODE* package_kw, NODE* id, NODE* is_kw,
                         NODE* new_kw, NODE* generic_name, NODE* actuals, NODE* semicolon);

// Formal type definitions. `nature` is a t_type_nature.
NODE* act_formal_discrete(NODE* open, NODE* box, NODE* close);
NODE* act_formal_scalar(NODE* keyword, NODE* box, int nature);
NODE* act_formal_delta_digits(NODE* delta_kw, NODE* box1, NODE* digits_kw, NODE* box2);
NODE* act_formal_private(NODE* tagged, NODE* limited, NODE* private_kw);
// kind: 0 plain, 1 CONSTANT, 2 ALL (`qualifier` is that keyword).
NODE* act_formal_access(NODE* access_kw, NODE* qualifier, NODE* indication, int kind);
NODE* act_formal_access_spgm(NODE* access_kw, NODE* protected_kw, NODE* spgm_kw,
                             NODE* profile, NODE* return_kw, NODE* result);
NODE* act_formal_array(NODE* array_kw, NODE* open, NODE* indexes, NODE* close, NODE* of_kw,
                       NODE* component);
NODE* act_formal_derived(NODE* abstract_kw, NODE* new_kw, NODE* mark, NODE* constraint,
                         NODE* with_kw, NODE* private_kw);

// Defaults and actual parts.
NODE* act_subprogram_default(NODE* is_kw, NODE* value);
NODE* act_subprogram_default_box(NODE* is_kw, NODE* box);
NODE* act_box_actual_part(NODE* open, NODE* box, NODE* close);
NODE* act_generic_actuals(NODE* open, NODE* list, NODE* close);

// Generic units and package instantiations.
NODE* act_generic_subprogram(NODE* formal_part, NODE* heading, NODE* semicolon);
NODE* act_generic_package_start(NODE* formal_part, NODE* package_kw, NODE* names);
NODE* act_generic_package_end(NODE* package, NODE* package_kw, NODE* names, NODE* public_part,
                              NODE* private_part, NODE* end_kw, NODE* end_name,
                              NODE* semicolon);
NODE* act_package_instance(NODE* package_kw, NODE* names, NODE* new_kw, NODE* generic_name,
                           NODE* actuals);
// A package instantiation as a declaration: ends at its ';' (released).
NODE* act_instance_declaration(NODE* instance, NODE* semicolon);

#endif
