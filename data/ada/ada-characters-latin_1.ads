--  Package ADA.CHARACTERS.LATIN_1: the characters of ISO 8859-1 by name.

package ADA.CHARACTERS.LATIN_1 is

   pragma PURE (LATIN_1);

   --  Control characters.

   NUL  : constant CHARACTER := CHARACTER'VAL (0);
   SOH  : constant CHARACTER := CHARACTER'VAL (1);
   STX  : constant CHARACTER := CHARACTER'VAL (2);
   ETX  : constant CHARACTER := CHARACTER'VAL (3);
   EOT  : constant CHARACTER := CHARACTER'VAL (4);
   ENQ  : constant CHARACTER := CHARACTER'VAL (5);
   ACK  : constant CHARACTER := CHARACTER'VAL (6);
   BEL  : constant CHARACTER := CHARACTER'VAL (7);
   BS   : constant CHARACTER := CHARACTER'VAL (8);
   HT   : constant CHARACTER := CHARACTER'VAL (9);
   LF   : constant CHARACTER := CHARACTER'VAL (10);
   VT   : constant CHARACTER := CHARACTER'VAL (11);
   FF   : constant CHARACTER := CHARACTER'VAL (12);
   CR   : constant CHARACTER := CHARACTER'VAL (13);
   SO   : constant CHARACTER := CHARACTER'VAL (14);
   SI   : constant CHARACTER := CHARACTER'VAL (15);
   DLE  : constant CHARACTER := CHARACTER'VAL (16);
   DC1  : constant CHARACTER := CHARACTER'VAL (17);
   DC2  : constant CHARACTER := CHARACTER'VAL (18);
   DC3  : constant CHARACTER := CHARACTER'VAL (19);
   DC4  : constant CHARACTER := CHARACTER'VAL (20);
   NAK  : constant CHARACTER := CHARACTER'VAL (21);
   SYN  : constant CHARACTER := CHARACTER'VAL (22);
   ETB  : constant CHARACTER := CHARACTER'VAL (23);
   CAN  : constant CHARACTER := CHARACTER'VAL (24);
   EM   : constant CHARACTER := CHARACTER'VAL (25);
   SUB  : constant CHARACTER := CHARACTER'VAL (26);
   ESC  : constant CHARACTER := CHARACTER'VAL (27);
   FS   : constant CHARACTER := CHARACTER'VAL (28);
   GS   : constant CHARACTER := CHARACTER'VAL (29);
   RS   : constant CHARACTER := CHARACTER'VAL (30);
   US   : constant CHARACTER := CHARACTER'VAL (31);
   IS4  : CHARACTER renames FS;
   IS3  : CHARACTER renames GS;
   IS2  : CHARACTER renames RS;
   IS1  : CHARACTER renames US;

   --  Graphic characters of positions 32 .. 47.

   SPACE             : constant CHARACTER := ' ';
   EXCLAMATION       : constant CHARACTER := '!';
   QUOTATION         : constant CHARACTER := '"';
   NUMBER_SIGN       : constant CHARACTER := '#';
   DOLLAR_SIGN       : constant CHARACTER := '$';
   PERCENT_SIGN      : constant CHARACTER := '%';
   AMPERSAND         : constant CHARACTER := '&';
   APOSTROPHE        : constant CHARACTER := ''';
   LEFT_PARENTHESIS  : constant CHARACTER := '(';
   RIGHT_PARENTHESIS : constant CHARACTER := ')';
   ASTERISK          : constant CHARACTER := '*';
   PLUS_SIGN         : constant CHARACTER := '+';
   COMMA             : constant CHARACTER := ',';
   HYPHEN            : constant CHARACTER := '-';
   MINUS_SIGN        : CHARACTER renames HYPHEN;
   FULL_STOP         : constant CHARACTER := '.';
   SOLIDUS           : constant CHARACTER := '/';

   --  Decimal digits '0' .. '9' stand for themselves; positions 58 .. 64.

   COLON             : constant CHARACTER := ':';
   SEMICOLON         : constant CHARACTER := ';';
   LESS_THAN_SIGN    : constant CHARACTER := '<';
   EQUALS_SIGN       : constant CHARACTER := '=';
   GREATER_THAN_SIGN : constant CHARACTER := '>';
   QUESTION          : constant CHARACTER := '?';
   COMMERCIAL_AT     : constant CHARACTER := '@';

   --  Letters 'A' .. 'Z' stand for themselves; positions 91 .. 96.

   LEFT_SQUARE_BRACKET  : constant CHARACTER := '[';
   REVERSE_SOLIDUS      : constant CHARACTER := '\';
   RIGHT_SQUARE_BRACKET : constant CHARACTER := ']';
   CIRCUMFLEX           : constant CHARACTER := '^';
   LOW_LINE             : constant CHARACTER := '_';
   GRAVE                : constant CHARACTER := '`';

   --  Lower case letters.

   LC_A : constant CHARACTER := 'a';
   LC_B : constant CHARACTER := 'b';
   LC_C : constant CHARACTER := 'c';
   LC_D : constant CHARACTER := 'd';
   LC_E : constant CHARACTER := 'e';
   LC_F : constant CHARACTER := 'f';
   LC_G : constant CHARACTER := 'g';
   LC_H : constant CHARACTER := 'h';
   LC_I : constant CHARACTER := 'i';
   LC_J : constant CHARACTER := 'j';
   LC_K : constant CHARACTER := 'k';
   LC_L : constant CHARACTER := 'l';
   LC_M : constant CHARACTER := 'm';
   LC_N : constant CHARACTER := 'n';
   LC_O : constant CHARACTER := 'o';
   LC_P : constant CHARACTER := 'p';
   LC_Q : constant CHARACTER := 'q';
   LC_R : constant CHARACTER := 'r';
   LC_S : constant CHARACTER := 's';
   LC_T : constant CHARACTER := 't';
   LC_U : constant CHARACTER := 'u';
   LC_V : constant CHARACTER := 'v';
   LC_W : constant CHARACTER := 'w';
   LC_X : constant CHARACTER := 'x';
   LC_Y : constant CHARACTER := 'y';
   LC_Z : constant CHARACTER := 'z';

   --  Positions 123 .. 126.

   LEFT_CURLY_BRACKET  : constant CHARACTER := '{';
   VERTICAL_LINE       : constant CHARACTER := '|';
   RIGHT_CURLY_BRACKET : constant CHARACTER := '}';
   TILDE               : constant CHARACTER := '~';
   DEL                 : constant CHARACTER := CHARACTER'VAL (127);

   --  Control characters of positions 128 .. 159.

   RESERVED_128 : constant CHARACTER := CHARACTER'VAL (128);
   RESERVED_129 : constant CHARACTER := CHARACTER'VAL (129);
   BPH          : constant CHARACTER := CHARACTER'VAL (130);
   NBH          : constant CHARACTER := CHARACTER'VAL (131);
   RESERVED_132 : constant CHARACTER := CHARACTER'VAL (132);
   NEL          : constant CHARACTER := CHARACTER'VAL (133);
   SSA          : constant CHARACTER := CHARACTER'VAL (134);
   ESA          : constant CHARACTER := CHARACTER'VAL (135);
   HTS          : constant CHARACTER := CHARACTER'VAL (136);
   HTJ          : constant CHARACTER := CHARACTER'VAL (137);
   VTS          : constant CHARACTER := CHARACTER'VAL (138);
   PLD          : constant CHARACTER := CHARACTER'VAL (139);
   PLU          : constant CHARACTER := CHARACTER'VAL (140);
   RI           : constant CHARACTER := CHARACTER'VAL (141);
   SS2          : constant CHARACTER := CHARACTER'VAL (142);
   SS3          : constant CHARACTER := CHARACTER'VAL (143);
   DCS          : constant CHARACTER := CHARACTER'VAL (144);
   PU1          : constant CHARACTER := CHARACTER'VAL (145);
   PU2          : constant CHARACTER := CHARACTER'VAL (146);
   STS          : constant CHARACTER := CHARACTER'VAL (147);
   CCH          : constant CHARACTER := CHARACTER'VAL (148);
   MW           : constant CHARACTER := CHARACTER'VAL (149);
   SPA          : constant CHARACTER := CHARACTER'VAL (150);
   EPA          : constant CHARACTER := CHARACTER'VAL (151);
   SOS          : constant CHARACTER := CHARACTER'VAL (152);
   RESERVED_153 : constant CHARACTER := CHARACTER'VAL (153);
   SCI          : constant CHARACTER := CHARACTER'VAL (154);
   CSI          : constant CHARACTER := CHARACTER'VAL (155);
   ST           : constant CHARACTER := CHARACTER'VAL (156);
   OSC          : constant CHARACTER := CHARACTER'VAL (157);
   PM           : constant CHARACTER := CHARACTER'VAL (158);
   APC          : constant CHARACTER := CHARACTER'VAL (159);

   --  Graphic characters of positions 160 .. 255.

   NO_BREAK_SPACE              : constant CHARACTER := CHARACTER'VAL (160);
   NBSP                        : CHARACTER renames NO_BREAK_SPACE;
   INVERTED_EXCLAMATION        : constant CHARACTER := CHARACTER'VAL (161);
   CENT_SIGN                   : constant CHARACTER := CHARACTER'VAL (162);
   POUND_SIGN                  : constant CHARACTER := CHARACTER'VAL (163);
   CURRENCY_SIGN               : constant CHARACTER := CHARACTER'VAL (164);
   YEN_SIGN                    : constant CHARACTER := CHARACTER'VAL (165);
   BROKEN_BAR                  : constant CHARACTER := CHARACTER'VAL (166);
   SECTION_SIGN                : constant CHARACTER := CHARACTER'VAL (167);
   DIAERESIS                   : constant CHARACTER := CHARACTER'VAL (168);
   COPYRIGHT_SIGN              : constant CHARACTER := CHARACTER'VAL (169);
   FEMININE_ORDINAL_INDICATOR  : constant CHARACTER := CHARACTER'VAL (170);
   LEFT_ANGLE_QUOTATION        : constant CHARACTER := CHARACTER'VAL (171);
   NOT_SIGN                    : constant CHARACTER := CHARACTER'VAL (172);
   SOFT_HYPHEN                 : constant CHARACTER := CHARACTER'VAL (173);
   REGISTERED_TRADE_MARK_SIGN  : constant CHARACTER := CHARACTER'VAL (174);
   MACRON                      : constant CHARACTER := CHARACTER'VAL (175);
   DEGREE_SIGN                 : constant CHARACTER := CHARACTER'VAL (176);
   RING_ABOVE                  : CHARACTER renames DEGREE_SIGN;
   PLUS_MINUS_SIGN             : constant CHARACTER := CHARACTER'VAL (177);
   SUPERSCRIPT_TWO             : constant CHARACTER := CHARACTER'VAL (178);
   SUPERSCRIPT_THREE           : constant CHARACTER := CHARACTER'VAL (179);
   ACUTE                       : constant CHARACTER := CHARACTER'VAL (180);
   MICRO_SIGN                  : constant CHARACTER := CHARACTER'VAL (181);
   PILCROW_SIGN                : constant CHARACTER := CHARACTER'VAL (182);
   PARAGRAPH_SIGN              : CHARACTER renames PILCROW_SIGN;
   MIDDLE_DOT                  : constant CHARACTER := CHARACTER'VAL (183);
   CEDILLA                     : constant CHARACTER := CHARACTER'VAL (184);
   SUPERSCRIPT_ONE             : constant CHARACTER := CHARACTER'VAL (185);
   MASCULINE_ORDINAL_INDICATOR : constant CHARACTER := CHARACTER'VAL (186);
   RIGHT_ANGLE_QUOTATION       : constant CHARACTER := CHARACTER'VAL (187);
   FRACTION_ONE_QUARTER        : constant CHARACTER := CHARACTER'VAL (188);
   FRACTION_ONE_HALF           : constant CHARACTER := CHARACTER'VAL (189);
   FRACTION_THREE_QUARTERS     : constant CHARACTER := CHARACTER'VAL (190);
   INVERTED_QUESTION           : constant CHARACTER := CHARACTER'VAL (191);
   UC_A_GRAVE                  : constant CHARACTER := CHARACTER'VAL (192);
   UC_A_ACUTE                  : constant CHARACTER := CHARACTER'VAL (193);
   UC_A_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (194);
   UC_A_TILDE                  : constant CHARACTER := CHARACTER'VAL (195);
   UC_A_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (196);
   UC_A_RING                   : constant CHARACTER := CHARACTER'VAL (197);
   UC_AE_DIPHTHONG             : constant CHARACTER := CHARACTER'VAL (198);
   UC_C_CEDILLA                : constant CHARACTER := CHARACTER'VAL (199);
   UC_E_GRAVE                  : constant CHARACTER := CHARACTER'VAL (200);
   UC_E_ACUTE                  : constant CHARACTER := CHARACTER'VAL (201);
   UC_E_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (202);
   UC_E_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (203);
   UC_I_GRAVE                  : constant CHARACTER := CHARACTER'VAL (204);
   UC_I_ACUTE                  : constant CHARACTER := CHARACTER'VAL (205);
   UC_I_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (206);
   UC_I_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (207);
   UC_ICELANDIC_ETH            : constant CHARACTER := CHARACTER'VAL (208);
   UC_N_TILDE                  : constant CHARACTER := CHARACTER'VAL (209);
   UC_O_GRAVE                  : constant CHARACTER := CHARACTER'VAL (210);
   UC_O_ACUTE                  : constant CHARACTER := CHARACTER'VAL (211);
   UC_O_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (212);
   UC_O_TILDE                  : constant CHARACTER := CHARACTER'VAL (213);
   UC_O_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (214);
   MULTIPLICATION_SIGN         : constant CHARACTER := CHARACTER'VAL (215);
   UC_O_OBLIQUE_STROKE         : constant CHARACTER := CHARACTER'VAL (216);
   UC_U_GRAVE                  : constant CHARACTER := CHARACTER'VAL (217);
   UC_U_ACUTE                  : constant CHARACTER := CHARACTER'VAL (218);
   UC_U_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (219);
   UC_U_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (220);
   UC_Y_ACUTE                  : constant CHARACTER := CHARACTER'VAL (221);
   UC_ICELANDIC_THORN          : constant CHARACTER := CHARACTER'VAL (222);
   LC_GERMAN_SHARP_S           : constant CHARACTER := CHARACTER'VAL (223);
   LC_A_GRAVE                  : constant CHARACTER := CHARACTER'VAL (224);
   LC_A_ACUTE                  : constant CHARACTER := CHARACTER'VAL (225);
   LC_A_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (226);
   LC_A_TILDE                  : constant CHARACTER := CHARACTER'VAL (227);
   LC_A_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (228);
   LC_A_RING                   : constant CHARACTER := CHARACTER'VAL (229);
   LC_AE_DIPHTHONG             : constant CHARACTER := CHARACTER'VAL (230);
   LC_C_CEDILLA                : constant CHARACTER := CHARACTER'VAL (231);
   LC_E_GRAVE                  : constant CHARACTER := CHARACTER'VAL (232);
   LC_E_ACUTE                  : constant CHARACTER := CHARACTER'VAL (233);
   LC_E_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (234);
   LC_E_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (235);
   LC_I_GRAVE                  : constant CHARACTER := CHARACTER'VAL (236);
   LC_I_ACUTE                  : constant CHARACTER := CHARACTER'VAL (237);
   LC_I_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (238);
   LC_I_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (239);
   LC_ICELANDIC_ETH            : constant CHARACTER := CHARACTER'VAL (240);
   LC_N_TILDE                  : constant CHARACTER := CHARACTER'VAL (241);
   LC_O_GRAVE                  : constant CHARACTER := CHARACTER'VAL (242);
   LC_O_ACUTE                  : constant CHARACTER := CHARACTER'VAL (243);
   LC_O_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (244);
   LC_O_TILDE                  : constant CHARACTER := CHARACTER'VAL (245);
   LC_O_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (246);
   DIVISION_SIGN               : constant CHARACTER := CHARACTER'VAL (247);
   LC_O_OBLIQUE_STROKE         : constant CHARACTER := CHARACTER'VAL (248);
   LC_U_GRAVE                  : constant CHARACTER := CHARACTER'VAL (249);
   LC_U_ACUTE                  : constant CHARACTER := CHARACTER'VAL (250);
   LC_U_CIRCUMFLEX             : constant CHARACTER := CHARACTER'VAL (251);
   LC_U_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (252);
   LC_Y_ACUTE                  : constant CHARACTER := CHARACTER'VAL (253);
   LC_ICELANDIC_THORN          : constant CHARACTER := CHARACTER'VAL (254);
   LC_Y_DIAERESIS              : constant CHARACTER := CHARACTER'VAL (255);

end ADA.CHARACTERS.LATIN_1;
