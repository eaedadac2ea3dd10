// Grammar actions of representation clauses: attribute definition,
// record representation (with component and alignment clauses) and
// address clauses, each attached to the type it concerns.
#ifndef ACT_REPR_H
#define ACT_REPR_H

struct NODE;

// Kinds of N_REP_CLAUSE (clause_kind).
enum t_rep_clause_kind {
    REP_ATTRIBUTE_DEFINITION = 0,
    REP_ADDRESS = 1,
    REP_RECORD = 2,
    REP_COMPONENT = 3
};

// The clause's entity resolved; a clause for a type goes in front of the
// type's representation list.
NODE* act_representation_clause(NODE* clause);
// FOR mark USE expression ;
NODE* act_attribute_definition_clause(NODE* for_kw, NODE* mark, NODE* use_kw, NODE* expression,
                                      NODE* semicolon);
// FOR mark USE RECORD alignment components END RECORD ;
NODE* act_record_representation_clause(NODE* for_kw, NODE* mark, NODE* use_kw, NODE* record_kw,
                                       NODE* alignment, NODE* components, NODE* end_kw,
                                       NODE* record_kw2, NODE* semicolon);
// AT MOD expression ; -- the alignment expression.
NODE* act_mod_clause(NODE* at_kw, NODE* mod_kw, NODE* expression, NODE* semicolon);
NODE* act_component_clause_list(NODE* list, NODE* clause);
// name AT position RANGE bits ;
NODE* act_component_clause(NODE* component, NODE* at_kw, NODE* position, NODE* range_kw,
                           NODE* bits, NODE* semicolon);
// FOR mark USE AT expression ;
NODE* act_address_clause(NODE* for_kw, NODE* mark, NODE* use_kw, NODE* at_kw, NODE* expression,
                         NODE* semicolon);

#endif
