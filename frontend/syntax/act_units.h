// Grammar actions of compilations, compilation units, context clauses,
// subunits and body stubs; names, with names and load points.
#ifndef ACT_UNITS_H
#define ACT_UNITS_H

struct NODE;

// Compilations.
void act_compilation_unit_start();
void act_compilation_unit_end();
NODE* act_compilation(NODE* compilation, NODE* unit);
NODE* act_compilation_unit(NODE* context, NODE* private_kw, NODE* item, NODE* pragmas);
NODE* act_with_clause(NODE* with_kw, NODE* names, NODE* semicolon);
NODE* act_append(NODE* list, NODE* item);

// Subunits and stubs.
void act_subunit_parent_load(NODE* parent_name);
void act_subunit_parent_scope(NODE* parent_name);
NODE* act_subunit(NODE* separate_kw, NODE* open, NODE* parent_name, NODE* close,
                  NODE* proper_body);
NODE* act_task_stub(NODE* task_kw, NODE* body_kw, NODE* name, NODE* is_kw,
                    NODE* separate_kw, NODE* semicolon, int protected_stub);
NODE* act_package_stub(NODE* package_kw, NODE* body_kw, NODE* names, NODE* is_kw,
                       NODE* separate_kw, NODE* semicolon);
NODE* act_subprogram_stub(NODE* heading, NODE* separate_kw, NODE* semicolon);

// Names and load points.
NODE* act_name_component(NODE* prefix, NODE* dot, NODE* component);
NODE* act_subtype_attribute(NODE* mark, NODE* tick, NODE* designator);
NODE* act_identifier_no(NODE* no);
NODE* act_operator_prefix(NODE* op);
void act_child_prefix_load(NODE* prefix, NODE* dot);
NODE* act_child_name(NODE* prefix, NODE* component);
NODE* act_with_first(NODE* names);
NODE* act_with_next(NODE* list, NODE* comma, NODE* names);
NODE* act_load_point(NODE* compilation);

// Use clauses outside generic formal parts: each name is resolved and
// made visible at once. `at` is the comma before the name, or NULL.
NODE* act_use_name(NODE* list, NODE* at, NODE* name, int type_clause);
NODE* act_use_clause(NODE* use_kw, NODE* type_kw, NODE* list, NODE* semicolon);

#endif
