--  Package INTERFACES.C.STRINGS: pointers to nul-terminated C strings.

package INTERFACES.C.STRINGS is

   pragma PREELABORATE (STRINGS);

   type CHAR_ARRAY_ACCESS is access all CHAR_ARRAY;

   type CHARS_PTR is private;

   type CHARS_PTR_ARRAY is array (SIZE_T range <>) of CHARS_PTR;

   NULL_PTR : constant CHARS_PTR;

   function TO_CHARS_PTR (ITEM      : in CHAR_ARRAY_ACCESS;
                          NUL_CHECK : in BOOLEAN := FALSE) return CHARS_PTR;

   function NEW_CHAR_ARRAY (CHARS : in CHAR_ARRAY) return CHARS_PTR;

   function NEW_STRING (STR : in STRING) return CHARS_PTR;

   procedure FREE (ITEM : in out CHARS_PTR);

   DEREFERENCE_ERROR : exception;

   function VALUE (ITEM : in CHARS_PTR) return CHAR_ARRAY;

   function VALUE (ITEM   : in CHARS_PTR;
                   LENGTH : in SIZE_T) return CHAR_ARRAY;

   function VALUE (ITEM : in CHARS_PTR) return STRING;

   function VALUE (ITEM   : in CHARS_PTR;
                   LENGTH : in SIZE_T) return STRING;

   function STRLEN (ITEM : in CHARS_PTR) return SIZE_T;

   procedure UPDATE (ITEM   : in CHARS_PTR;
                     OFFSET : in SIZE_T;
                     CHARS  : in CHAR_ARRAY;
                     CHECK  : in BOOLEAN := TRUE);

   procedure UPDATE (ITEM   : in CHARS_PTR;
                     OFFSET : in SIZE_T;
                     STR    : in STRING;
                     CHECK  : in BOOLEAN := TRUE);

   UPDATE_ERROR : exception;

private

   type CHARS_PTR is access all CHAR;

   NULL_PTR : constant CHARS_PTR := null;

end INTERFACES.C.STRINGS;
