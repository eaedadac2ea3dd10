--  Package ADA.EXCEPTIONS: exception identities and occurrences.

package ADA.EXCEPTIONS is

   type EXCEPTION_ID is private;

   NULL_ID : constant EXCEPTION_ID;

   function EXCEPTION_NAME (ID : EXCEPTION_ID) return STRING;

   type EXCEPTION_OCCURRENCE is limited private;

   type EXCEPTION_OCCURRENCE_ACCESS is access all EXCEPTION_OCCURRENCE;

   NULL_OCCURRENCE : constant EXCEPTION_OCCURRENCE;

   procedure RAISE_EXCEPTION (E : in EXCEPTION_ID; MESSAGE : in STRING := "");

   function EXCEPTION_MESSAGE (X : EXCEPTION_OCCURRENCE) return STRING;

   procedure RERAISE_OCCURRENCE (X : in EXCEPTION_OCCURRENCE);

   function EXCEPTION_IDENTITY (X : EXCEPTION_OCCURRENCE) return EXCEPTION_ID;

   function EXCEPTION_NAME (X : EXCEPTION_OCCURRENCE) return STRING;

   function EXCEPTION_INFORMATION (X : EXCEPTION_OCCURRENCE) return STRING;

   procedure SAVE_OCCURRENCE (TARGET : out EXCEPTION_OCCURRENCE;
                              SOURCE : in EXCEPTION_OCCURRENCE);

   function SAVE_OCCURRENCE (SOURCE : EXCEPTION_OCCURRENCE)
     return EXCEPTION_OCCURRENCE_ACCESS;

private

   --  An identity is a number given to each exception; an occurrence keeps
   --  the identity and the message of one raising.

   type EXCEPTION_ID is new NATURAL;

   NULL_ID : constant EXCEPTION_ID := 0;

   MESSAGE_LENGTH : constant := 200;

   type EXCEPTION_OCCURRENCE is record
      ID      : EXCEPTION_ID := NULL_ID;
      LENGTH  : NATURAL := 0;
      MESSAGE : STRING (1 .. MESSAGE_LENGTH);
   end record;

   NULL_OCCURRENCE : constant EXCEPTION_OCCURRENCE :=
     (ID => NULL_ID, LENGTH => 0, MESSAGE => (others => ' '));

end ADA.EXCEPTIONS;
