--  Package INTERFACES.C: the C types of the target (64-bit Linux: int of
--  32 bits, long, pointers and size_t of 64 bits, signed char) and the
--  conversions of characters and strings.

package INTERFACES.C is

   pragma PURE (C);

   --  Limits of the character types.

   CHAR_BIT  : constant := 8;
   SCHAR_MIN : constant := -128;
   SCHAR_MAX : constant := 127;
   UCHAR_MAX : constant := 255;

   --  Integer types.

   type INT   is range -2 ** 31 .. 2 ** 31 - 1;
   type SHORT is range -2 ** 15 .. 2 ** 15 - 1;
   type LONG  is range -2 ** 63 .. 2 ** 63 - 1;

   type SIGNED_CHAR is range SCHAR_MIN .. SCHAR_MAX;
   for SIGNED_CHAR'SIZE use CHAR_BIT;

   type UNSIGNED       is mod 2 ** 32;
   type UNSIGNED_SHORT is mod 2 ** 16;
   type UNSIGNED_LONG  is mod 2 ** 64;

   type UNSIGNED_CHAR is mod (UCHAR_MAX + 1);
   for UNSIGNED_CHAR'SIZE use CHAR_BIT;

   subtype PLAIN_CHAR is SIGNED_CHAR;

   type PTRDIFF_T is range -2 ** 63 .. 2 ** 63 - 1;

   type SIZE_T is mod 2 ** 64;

   --  Floating point types.

   type C_FLOAT     is digits 6;
   type DOUBLE      is digits 15;
   type LONG_DOUBLE is digits 18;

   --  Characters and strings.

   type CHAR is new CHARACTER;

   NUL : constant CHAR := CHAR'FIRST;

   function TO_C   (ITEM : in CHARACTER) return CHAR;
   function TO_ADA (ITEM : in CHAR) return CHARACTER;

   type CHAR_ARRAY is array (SIZE_T range <>) of aliased CHAR;
   pragma PACK (CHAR_ARRAY);

   function IS_NUL_TERMINATED (ITEM : in CHAR_ARRAY) return BOOLEAN;

   function TO_C (ITEM       : in STRING;
                  APPEND_NUL : in BOOLEAN := TRUE) return CHAR_ARRAY;

   function TO_ADA (ITEM     : in CHAR_ARRAY;
                    TRIM_NUL : in BOOLEAN := TRUE) return STRING;

   procedure TO_C (ITEM       : in STRING;
                   TARGET     : out CHAR_ARRAY;
                   COUNT      : out SIZE_T;
                   APPEND_NUL : in BOOLEAN := TRUE);

   procedure TO_ADA (ITEM     : in CHAR_ARRAY;
                     TARGET   : out STRING;
                     COUNT    : out NATURAL;
                     TRIM_NUL : in BOOLEAN := TRUE);

   --  Wide characters and wide strings.

   type WCHAR_T is new WIDE_CHARACTER;

   WIDE_NUL : constant WCHAR_T := WCHAR_T'FIRST;

   function TO_C   (ITEM : in WIDE_CHARACTER) return WCHAR_T;
   function TO_ADA (ITEM : in WCHAR_T) return WIDE_CHARACTER;

   type WCHAR_ARRAY is array (SIZE_T range <>) of aliased WCHAR_T;
   pragma PACK (WCHAR_ARRAY);

   function IS_NUL_TERMINATED (ITEM : in WCHAR_ARRAY) return BOOLEAN;

   function TO_C (ITEM       : in WIDE_STRING;
                  APPEND_NUL : in BOOLEAN := TRUE) return WCHAR_ARRAY;

   function TO_ADA (ITEM     : in WCHAR_ARRAY;
                    TRIM_NUL : in BOOLEAN := TRUE) return WIDE_STRING;

   procedure TO_C (ITEM       : in WIDE_STRING;
                   TARGET     : out WCHAR_ARRAY;
                   COUNT      : out SIZE_T;
                   APPEND_NUL : in BOOLEAN := TRUE);

   procedure TO_ADA (ITEM     : in WCHAR_ARRAY;
                     TARGET   : out WIDE_STRING;
                     COUNT    : out NATURAL;
                     TRIM_NUL : in BOOLEAN := TRUE);

   TERMINATOR_ERROR : exception;

end INTERFACES.C;
