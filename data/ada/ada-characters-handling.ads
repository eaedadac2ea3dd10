--  Package ADA.CHARACTERS.HANDLING: classification and conversion of
--  characters and strings.

package ADA.CHARACTERS.HANDLING is

   pragma PREELABORATE (HANDLING);

   --  Classification.

   function IS_CONTROL           (ITEM : in CHARACTER) return BOOLEAN;
   function IS_GRAPHIC           (ITEM : in CHARACTER) return BOOLEAN;
   function IS_LETTER            (ITEM : in CHARACTER) return BOOLEAN;
   function IS_LOWER             (ITEM : in CHARACTER) return BOOLEAN;
   function IS_UPPER             (ITEM : in CHARACTER) return BOOLEAN;
   function IS_BASIC             (ITEM : in CHARACTER) return BOOLEAN;
   function IS_DIGIT             (ITEM : in CHARACTER) return BOOLEAN;
   function IS_DECIMAL_DIGIT     (ITEM : in CHARACTER) return BOOLEAN
     renames IS_DIGIT;
   function IS_HEXADECIMAL_DIGIT (ITEM : in CHARACTER) return BOOLEAN;
   function IS_ALPHANUMERIC      (ITEM : in CHARACTER) return BOOLEAN;
   function IS_SPECIAL           (ITEM : in CHARACTER) return BOOLEAN;

   --  Conversion of case and to basic letters.

   function TO_LOWER (ITEM : in CHARACTER) return CHARACTER;
   function TO_UPPER (ITEM : in CHARACTER) return CHARACTER;
   function TO_BASIC (ITEM : in CHARACTER) return CHARACTER;

   function TO_LOWER (ITEM : in STRING) return STRING;
   function TO_UPPER (ITEM : in STRING) return STRING;
   function TO_BASIC (ITEM : in STRING) return STRING;

   --  The 7-bit subset.

   subtype ISO_646 is CHARACTER
     range CHARACTER'VAL (0) .. CHARACTER'VAL (127);

   function IS_ISO_646 (ITEM : in CHARACTER) return BOOLEAN;
   function IS_ISO_646 (ITEM : in STRING) return BOOLEAN;

   function TO_ISO_646 (ITEM       : in CHARACTER;
                        SUBSTITUTE : in ISO_646 := ' ') return ISO_646;

   function TO_ISO_646 (ITEM       : in STRING;
                        SUBSTITUTE : in ISO_646 := ' ') return STRING;

   --  Wide characters.

   function IS_CHARACTER (ITEM : in WIDE_CHARACTER) return BOOLEAN;
   function IS_STRING    (ITEM : in WIDE_STRING) return BOOLEAN;

   function TO_CHARACTER (ITEM       : in WIDE_CHARACTER;
                          SUBSTITUTE : in CHARACTER := ' ') return CHARACTER;

   function TO_STRING (ITEM       : in WIDE_STRING;
                       SUBSTITUTE : in CHARACTER := ' ') return STRING;

   function TO_WIDE_CHARACTER (ITEM : in CHARACTER) return WIDE_CHARACTER;

   function TO_WIDE_STRING (ITEM : in STRING) return WIDE_STRING;

end ADA.CHARACTERS.HANDLING;
