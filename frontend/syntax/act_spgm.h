// Grammar actions of subprogram headings, parameters, subprogram
// declarations, bodies and instantiations, package specifications and
// package bodies.
#ifndef ACT_SPGM_H
#define ACT_SPGM_H

struct NODE;
struct LSTNODE;

// Unit specifications and bodies open around the current point (0 at
// library level).
extern int level;
// 1 while the proper body of a subunit is analysed.
extern int separate_level;
// Types collected from the private part being parsed.
extern LSTNODE* tmp_liste_type;
// Number of the last instantiation analysed.
extern int inst_rng;

// Changes of `level`, traced under parser_debug.
void level_up();
void level_down();

// Headings.
void act_subprogram_scope_start(NODE* designator);
NODE* act_procedure_heading(NODE* procedure_kw, NODE* designator, NODE* profile);
NODE* act_function_heading(NODE* function_kw, NODE* designator, NODE* profile,
                           NODE* return_kw, NODE* result);
NODE* act_function_heading_bare(NODE* function_kw, NODE* designator);
NODE* act_string_designator(NODE* string);
NODE* act_body_heading(NODE* heading, NODE* is_kw);

// Parameters.
NODE* act_formal_part(NODE* open, NODE* list, NODE* close);
NODE* act_parameter_list(NODE* list, NODE* semicolon, NODE* parameter);
NODE* act_parameter_specification(NODE* ids, NODE* colon, NODE* mode, NODE* type,
                                  NODE* default_value);
NODE* act_mode_in_out(NODE* in_kw, NODE* out_kw);

// Declarations and bodies.
NODE* act_subprogram_declaration(NODE* heading, NODE* semicolon);
NODE* act_subprogram_instance(NODE* heading, NODE* new_kw, NODE* generic_name,
                              NODE* actuals, NODE* semicolon);
NODE* act_abstract_subprogram(NODE* heading, NODE* abstract_kw, NODE* semicolon);
// heading_slot: the heading's value slot (it is updated when the heading's
// node gives way to an implicit homograph); body_slot: the value slot of
// the load point before the body, where the body node is kept until the
// end of the body.
NODE* act_spgm_body_start(NODE** heading_slot, NODE** body_slot);
void act_spgm_statements_start(NODE* body);
NODE* act_spgm_body_end(NODE* heading, NODE* body, NODE* spec, NODE* declarations,
                        NODE* begin_kw, NODE* statements, NODE* handlers, NODE* end_kw,
                        NODE* designator, NODE* semicolon);

// Packages.
NODE* act_package_name_is(NODE* names, NODE* is_kw);
NODE* act_package_spec_start(NODE* package_kw, NODE* names);
NODE* act_private_part_start();
NODE* act_private_part(NODE* private_kw, NODE* declarations);
NODE* act_package_specification(NODE* package, NODE* names, NODE* public_part,
                                NODE* private_part, NODE* end_kw, NODE* end_name);
NODE* act_package_declaration(NODE* package, NODE* semicolon);
NODE* act_internal_package(NODE* internal_kw, NODE* package, NODE* semicolon);
NODE* act_package_body_start(NODE* package_kw, NODE* names, NODE* is_kw);
void act_package_body_spec_link(NODE* body, NODE* names);
void act_package_statements_start();
NODE* act_package_statements(NODE* begin_kw, NODE* statements, NODE* handlers);
NODE* act_package_body_end(NODE* body_kw, NODE* body, NODE* is_kw, NODE* declarations,
                           NODE* statements, NODE* end_kw, NODE* end_name, NODE* semicolon);

// Shared with the stub and unit rules.
NODE* spgm_last(NODE* chain);
// An implicit homograph of s (a predefined or inherited operation of the
// same profile in the same scope) takes s's place: s is copied into it, cut
// from the name chain that begins at prefix_of_s and released; the survivor
// is returned.
NODE* replace_homograph(NODE* s, NODE* signature, NODE* prefix_of_s);
// Heading resolution: result type, parameter types and defaults, counts;
// `completed` is the declaration the heading completes, if any.
void resolve_heading(NODE* spec, bool declare_parameters, NODE* completed = nullptr);
// Full dotted name of a name chain (retyped nodes included).
struct IDENT;
IDENT* chain_full_name(NODE* chain);
// Registration of a library item in the unit table under its full name.
void register_library_unit(NODE* unit, IDENT* full, NODE* parent, int part, int add_to_file);
// Is `n` one of the kinds that use the subprogram specification record?
bool is_spgm_spec_kind(const NODE* n);
// Sets body_view on the ancestors of a unit through its descriptors.
void set_ancestors_body_view(NODE* unit);

#endif
