// Values of numeric literals: a literal token node becomes, in place, an
// N_INT_VALUE or N_FLOAT_VALUE node holding its multi-precision value.
#ifndef LITVAL_H
#define LITVAL_H

struct NODE;

// Decimal literal (TK_DECIMAL).
NODE* expand_numeric(NODE* literal);
// Based literal with "#" or ":" delimiters (TK_BASED).
NODE* expand_based_numeric(NODE* literal);
// Test-script binary form, digits then B (TK_VELKA_BIN).
NODE* expand_velka_bin_numeric(NODE* literal);
// Test-script hexadecimal form, digits then H (TK_VELKA_HEX).
NODE* expand_velka_hex_numeric(NODE* literal);

#endif
