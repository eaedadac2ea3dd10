// Parser frame: the value stack of NODE*, the entry pseudo-tokens and the
// helpers the grammar actions share.
#ifndef PARSER_H
#define PARSER_H

struct NODE;

// Token node of the lookahead, written by the scanner.
extern NODE* yylval;
extern int yynerrs;

// Parses the input selected by the pending entry pseudo-token; 0 when the
// input was accepted, nonzero when the parse was abandoned. The result is
// left in res_glob.
int yyparse(void);

// Gives a keyword or delimiter token that the grammar does not keep back
// to the node store.
void parser_release_token(NODE* token);

// A statement has been added to its sequence: the nodes that served only
// its analysis go back to the node store (stack: the parser's value stack,
// count entries).
void parser_statement_done(NODE* const* stack, long count);
// Notes the expressions of a statement just resolved, for the next sweep.
void parser_statement_resolved(NODE* statement);
// Set once a test script has been parsed.
extern bool parser_script_seen;

// Makes entry the first token, clears res_glob and parses; returns the
// parser's result code.
int fe_parse(int entry);
// Clears the state the grammar's constructs keep during a parse; after a
// parse that was abandoned, or stopped from inside.
void fe_parse_reset();

#endif
