--  Package ADA.TEXT_IO.EDITING: text images of decimal values edited
--  by pictures.

package ADA.TEXT_IO.EDITING is

   type PICTURE is private;

   function VALID (PIC_STRING      : in STRING;
                   BLANK_WHEN_ZERO : in BOOLEAN := FALSE) return BOOLEAN;

   function TO_PICTURE (PIC_STRING      : in STRING;
                        BLANK_WHEN_ZERO : in BOOLEAN := FALSE) return PICTURE;

   function PIC_STRING      (PIC : in PICTURE) return STRING;
   function BLANK_WHEN_ZERO (PIC : in PICTURE) return BOOLEAN;

   MAX_PICTURE_LENGTH : constant := 64;

   PICTURE_ERROR : exception;

   DEFAULT_CURRENCY   : constant STRING := "$";
   DEFAULT_FILL       : constant CHARACTER := '*';
   DEFAULT_SEPARATOR  : constant CHARACTER := ',';
   DEFAULT_RADIX_MARK : constant CHARACTER := '.';

   generic
      type NUM is delta <> digits <>;
      DEFAULT_CURRENCY   : in STRING := TEXT_IO.EDITING.DEFAULT_CURRENCY;
      DEFAULT_FILL       : in CHARACTER := TEXT_IO.EDITING.DEFAULT_FILL;
      DEFAULT_SEPARATOR  : in CHARACTER := TEXT_IO.EDITING.DEFAULT_SEPARATOR;
      DEFAULT_RADIX_MARK : in CHARACTER := TEXT_IO.EDITING.DEFAULT_RADIX_MARK;
   package DECIMAL_OUTPUT is

      function LENGTH (PIC      : in PICTURE;
                       CURRENCY : in STRING := DEFAULT_CURRENCY)
                         return NATURAL;

      function VALID (ITEM     : in NUM;
                      PIC      : in PICTURE;
                      CURRENCY : in STRING := DEFAULT_CURRENCY) return BOOLEAN;

      function IMAGE (ITEM       : in NUM;
                      PIC        : in PICTURE;
                      CURRENCY   : in STRING := DEFAULT_CURRENCY;
                      FILL       : in CHARACTER := DEFAULT_FILL;
                      SEPARATOR  : in CHARACTER := DEFAULT_SEPARATOR;
                      RADIX_MARK : in CHARACTER := DEFAULT_RADIX_MARK)
        return STRING;

      procedure PUT (FILE       : in FILE_TYPE;
                     ITEM       : in NUM;
                     PIC        : in PICTURE;
                     CURRENCY   : in STRING := DEFAULT_CURRENCY;
                     FILL       : in CHARACTER := DEFAULT_FILL;
                     SEPARATOR  : in CHARACTER := DEFAULT_SEPARATOR;
                     RADIX_MARK : in CHARACTER := DEFAULT_RADIX_MARK);

      procedure PUT (ITEM       : in NUM;
                     PIC        : in PICTURE;
                     CURRENCY   : in STRING := DEFAULT_CURRENCY;
                     FILL       : in CHARACTER := DEFAULT_FILL;
                     SEPARATOR  : in CHARACTER := DEFAULT_SEPARATOR;
                     RADIX_MARK : in CHARACTER := DEFAULT_RADIX_MARK);

      procedure PUT (TO         : out STRING;
                     ITEM       : in NUM;
                     PIC        : in PICTURE;
                     CURRENCY   : in STRING := DEFAULT_CURRENCY;
                     FILL       : in CHARACTER := DEFAULT_FILL;
                     SEPARATOR  : in CHARACTER := DEFAULT_SEPARATOR;
                     RADIX_MARK : in CHARACTER := DEFAULT_RADIX_MARK);

   end DECIMAL_OUTPUT;

private

   type PICTURE is record
      LENGTH          : NATURAL := 0;
      TEXT            : STRING (1 .. MAX_PICTURE_LENGTH);
      BLANK_WHEN_ZERO : BOOLEAN := FALSE;
   end record;

end ADA.TEXT_IO.EDITING;
