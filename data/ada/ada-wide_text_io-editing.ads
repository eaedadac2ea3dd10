--  Package ADA.WIDE_TEXT_IO.EDITING: wide text images of decimal values edited
--  by pictures.

package ADA.WIDE_TEXT_IO.EDITING is

   type PICTURE is private;

   function VALID (PIC_STRING      : in STRING;
                   BLANK_WHEN_ZERO : in BOOLEAN := FALSE) return BOOLEAN;

   function TO_PICTURE (PIC_STRING      : in STRING;
                        BLANK_WHEN_ZERO : in BOOLEAN := FALSE) return PICTURE;

   function PIC_STRING      (PIC : in PICTURE) return STRING;
   function BLANK_WHEN_ZERO (PIC : in PICTURE) return BOOLEAN;

   MAX_PICTURE_LENGTH : constant := 64;

   PICTURE_ERROR : exception;

   DEFAULT_CURRENCY   : constant WIDE_STRING := "$";
   DEFAULT_FILL       : constant WIDE_CHARACTER := '*';
   DEFAULT_SEPARATOR  : constant WIDE_CHARACTER := ',';
   DEFAULT_RADIX_MARK : constant WIDE_CHARACTER := '.';

   generic
      type NUM is delta <> digits <>;
      DEFAULT_CURRENCY   : in WIDE_STRING := WIDE_TEXT_IO.EDITING.DEFAULT_CURRENCY;
      DEFAULT_FILL       : in WIDE_CHARACTER := WIDE_TEXT_IO.EDITING.DEFAULT_FILL;
      DEFAULT_SEPARATOR  : in WIDE_CHARACTER := WIDE_TEXT_IO.EDITING.DEFAULT_SEPARATOR;
      DEFAULT_RADIX_MARK : in WIDE_CHARACTER := WIDE_TEXT_IO.EDITING.DEFAULT_RADIX_MARK;
   package DECIMAL_OUTPUT is

      function LENGTH (PIC      : in PICTURE;
                       CURRENCY : in WIDE_STRING := DEFAULT_CURRENCY)
                         return NATURAL;

      function VALID (ITEM     : in NUM;
                      PIC      : in PICTURE;
                      CURRENCY : in WIDE_STRING := DEFAULT_CURRENCY)
                        return BOOLEAN;

      function IMAGE (ITEM       : in NUM;
                      PIC        : in PICTURE;
                      CURRENCY   : in WIDE_STRING := DEFAULT_CURRENCY;
                      FILL       : in WIDE_CHARACTER := DEFAULT_FILL;
                      SEPARATOR  : in WIDE_CHARACTER := DEFAULT_SEPARATOR;
                      RADIX_MARK : in WIDE_CHARACTER := DEFAULT_RADIX_MARK)
        return WIDE_STRING;

      procedure PUT (FILE       : in FILE_TYPE;
                     ITEM       : in NUM;
                     PIC        : in PICTURE;
                     CURRENCY   : in WIDE_STRING := DEFAULT_CURRENCY;
                     FILL       : in WIDE_CHARACTER := DEFAULT_FILL;
                     SEPARATOR  : in WIDE_CHARACTER := DEFAULT_SEPARATOR;
                     RADIX_MARK : in WIDE_CHARACTER := DEFAULT_RADIX_MARK);

      procedure PUT (ITEM       : in NUM;
                     PIC        : in PICTURE;
                     CURRENCY   : in WIDE_STRING := DEFAULT_CURRENCY;
                     FILL       : in WIDE_CHARACTER := DEFAULT_FILL;
                     SEPARATOR  : in WIDE_CHARACTER := DEFAULT_SEPARATOR;
                     RADIX_MARK : in WIDE_CHARACTER := DEFAULT_RADIX_MARK);

      procedure PUT (TO         : out WIDE_STRING;
                     ITEM       : in NUM;
                     PIC        : in PICTURE;
                     CURRENCY   : in WIDE_STRING := DEFAULT_CURRENCY;
                     FILL       : in WIDE_CHARACTER := DEFAULT_FILL;
                     SEPARATOR  : in WIDE_CHARACTER := DEFAULT_SEPARATOR;
                     RADIX_MARK : in WIDE_CHARACTER := DEFAULT_RADIX_MARK);

   end DECIMAL_OUTPUT;

private

   type PICTURE is record
      LENGTH          : NATURAL := 0;
      TEXT            : STRING (1 .. MAX_PICTURE_LENGTH);
      BLANK_WHEN_ZERO : BOOLEAN := FALSE;
   end record;

end ADA.WIDE_TEXT_IO.EDITING;
