--  Package STANDARD of the predefined environment.
--
--  This is the first unit the front end reads. It is ordinary Ada except for
--  the type definitions written _INTERNAL (NAME): those stand for the types
--  that only the front end can build (their literals and class).
--
--    BOOLEAN              the type BOOLEAN itself, with FALSE and TRUE
--    INTERNAL_INTEGER     the root integer type of static expressions
--    INTERNAL_FLOAT83     the root real type, with its mixed "*" and "/"
--                         against universal integers
--    CHARACTER_8          the 256 positions of CHARACTER
--    WIDE_CHARACTER       the 65536 positions of WIDE_CHARACTER
--
--  Each internal name is used once. INTEGER is the first numeric type, so
--  that every later numeric type gets "**" with an INTEGER exponent.
--  The universal types and universal_fixed are built by the front end and
--  are not declared here.

package STANDARD is

   type BOOLEAN is _INTERNAL (BOOLEAN);

   --  Integer types.

   type INTEGER is range -2_147_483_648 .. 2_147_483_647;

   subtype NATURAL  is INTEGER range 0 .. INTEGER'LAST;
   subtype POSITIVE is INTEGER range 1 .. INTEGER'LAST;

   type _ROOT_INTEGER is _INTERNAL (INTERNAL_INTEGER);

   type SHORT_SHORT_INTEGER is range -128 .. 127;
   type SHORT_INTEGER is range -32_768 .. 32_767;
   type LONG_INTEGER is
     range -9_223_372_036_854_775_808 .. 9_223_372_036_854_775_807;
   type LONG_LONG_INTEGER is
     range -9_223_372_036_854_775_808 .. 9_223_372_036_854_775_807;

   --  Floating point types.

   type FLOAT is digits 6 range -3.40282_35E+38 .. 3.40282_35E+38;

   type _ROOT_REAL is _INTERNAL (INTERNAL_FLOAT83);

   type SHORT_FLOAT is digits 6 range -3.40282_35E+38 .. 3.40282_35E+38;
   type LONG_FLOAT is digits 15
     range -1.79769_31348_62315_7E+308 .. 1.79769_31348_62315_7E+308;
   type LONG_LONG_FLOAT is digits 18
     range -1.18973_14953_57231_765E+4932 .. 1.18973_14953_57231_765E+4932;

   --  Character types. Positions without a graphic symbol have no literal;
   --  they are reached through 'VAL (see package ASCII below).

   type CHARACTER is _INTERNAL (CHARACTER_8);

   type WIDE_CHARACTER is _INTERNAL (WIDE_CHARACTER);

   --  Obsolescent package ASCII: the characters of positions 0 .. 127
   --  by name.

   package ASCII is

      --  Control characters.

      NUL : constant CHARACTER := CHARACTER'VAL (0);
      SOH : constant CHARACTER := CHARACTER'VAL (1);
      STX : constant CHARACTER := CHARACTER'VAL (2);
      ETX : constant CHARACTER := CHARACTER'VAL (3);
      EOT : constant CHARACTER := CHARACTER'VAL (4);
      ENQ : constant CHARACTER := CHARACTER'VAL (5);
      ACK : constant CHARACTER := CHARACTER'VAL (6);
      BEL : constant CHARACTER := CHARACTER'VAL (7);
      BS  : constant CHARACTER := CHARACTER'VAL (8);
      HT  : constant CHARACTER := CHARACTER'VAL (9);
      LF  : constant CHARACTER := CHARACTER'VAL (10);
      VT  : constant CHARACTER := CHARACTER'VAL (11);
      FF  : constant CHARACTER := CHARACTER'VAL (12);
      CR  : constant CHARACTER := CHARACTER'VAL (13);
      SO  : constant CHARACTER := CHARACTER'VAL (14);
      SI  : constant CHARACTER := CHARACTER'VAL (15);
      DLE : constant CHARACTER := CHARACTER'VAL (16);
      DC1 : constant CHARACTER := CHARACTER'VAL (17);
      DC2 : constant CHARACTER := CHARACTER'VAL (18);
      DC3 : constant CHARACTER := CHARACTER'VAL (19);
      DC4 : constant CHARACTER := CHARACTER'VAL (20);
      NAK : constant CHARACTER := CHARACTER'VAL (21);
      SYN : constant CHARACTER := CHARACTER'VAL (22);
      ETB : constant CHARACTER := CHARACTER'VAL (23);
      CAN : constant CHARACTER := CHARACTER'VAL (24);
      EM  : constant CHARACTER := CHARACTER'VAL (25);
      SUB : constant CHARACTER := CHARACTER'VAL (26);
      ESC : constant CHARACTER := CHARACTER'VAL (27);
      FS  : constant CHARACTER := CHARACTER'VAL (28);
      GS  : constant CHARACTER := CHARACTER'VAL (29);
      RS  : constant CHARACTER := CHARACTER'VAL (30);
      US  : constant CHARACTER := CHARACTER'VAL (31);
      DEL : constant CHARACTER := CHARACTER'VAL (127);

      --  Other characters.

      EXCLAM    : constant CHARACTER := '!';
      QUOTATION : constant CHARACTER := '"';
      SHARP     : constant CHARACTER := '#';
      DOLLAR    : constant CHARACTER := '$';
      PERCENT   : constant CHARACTER := '%';
      AMPERSAND : constant CHARACTER := '&';
      COLON     : constant CHARACTER := ':';
      SEMICOLON : constant CHARACTER := ';';
      QUERY     : constant CHARACTER := '?';
      AT_SIGN   : constant CHARACTER := '@';
      L_BRACKET : constant CHARACTER := '[';
      BACK_SLASH : constant CHARACTER := '\';
      R_BRACKET : constant CHARACTER := ']';
      CIRCUMFLEX : constant CHARACTER := '^';
      UNDERLINE : constant CHARACTER := '_';
      GRAVE     : constant CHARACTER := '`';
      L_BRACE   : constant CHARACTER := '{';
      BAR       : constant CHARACTER := '|';
      R_BRACE   : constant CHARACTER := '}';
      TILDE     : constant CHARACTER := '~';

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

   end ASCII;

   --  String types.

   type STRING is array (POSITIVE range <>) of CHARACTER;
   pragma PACK (STRING);

   type WIDE_STRING is array (POSITIVE range <>) of WIDE_CHARACTER;
   pragma PACK (WIDE_STRING);

   --  The type of delays: seconds, to the nanosecond.

   type DURATION is delta 0.000_000_001
     range -9_223_372_036.854_775_808 .. 9_223_372_036.854_775_807;

   --  Predefined exceptions.

   CONSTRAINT_ERROR : exception;
   PROGRAM_ERROR    : exception;
   STORAGE_ERROR    : exception;
   TASKING_ERROR    : exception;

   NUMERIC_ERROR : exception renames CONSTRAINT_ERROR;

end STANDARD;
