// The test command the decoder tests share (defined in test_cmd_decoder.cpp
// and installed in the hook table before any test runs).
#ifndef CMD_TABLES_H
#define CMD_TABLES_H

#include "gcmdec.h"

extern t_cmd_desc COM_struct;
extern const char* COM_usage[CMD_NB_LANG];
void dis_init();

#endif
