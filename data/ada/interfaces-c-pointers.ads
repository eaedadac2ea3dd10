--  Generic package INTERFACES.C.POINTERS: C pointers into arrays of
--  elements, with their arithmetic.

generic
   type INDEX is (<>);
   type ELEMENT is private;
   type ELEMENT_ARRAY is array (INDEX range <>) of aliased ELEMENT;
   DEFAULT_TERMINATOR : ELEMENT;
package INTERFACES.C.POINTERS is

   pragma PREELABORATE (POINTERS);

   type POINTER is access all ELEMENT;

   function VALUE (REF        : in POINTER;
                   TERMINATOR : in ELEMENT := DEFAULT_TERMINATOR)
     return ELEMENT_ARRAY;

   function VALUE (REF    : in POINTER;
                   LENGTH : in PTRDIFF_T) return ELEMENT_ARRAY;

   POINTER_ERROR : exception;

   --  Arithmetic in elements, as in C.

   function "+" (LEFT : in POINTER;   RIGHT : in PTRDIFF_T) return POINTER;
   function "+" (LEFT : in PTRDIFF_T; RIGHT : in POINTER)   return POINTER;
   function "-" (LEFT : in POINTER;   RIGHT : in PTRDIFF_T) return POINTER;
   function "-" (LEFT : in POINTER;   RIGHT : in POINTER)   return PTRDIFF_T;

   procedure INCREMENT (REF : in out POINTER);
   procedure DECREMENT (REF : in out POINTER);

   pragma CONVENTION (INTRINSIC, "+");
   pragma CONVENTION (INTRINSIC, "-");
   pragma CONVENTION (INTRINSIC, INCREMENT);
   pragma CONVENTION (INTRINSIC, DECREMENT);

   function VIRTUAL_LENGTH (REF        : in POINTER;
                            TERMINATOR : in ELEMENT := DEFAULT_TERMINATOR)
     return PTRDIFF_T;

   procedure COPY_TERMINATED_ARRAY
     (SOURCE     : in POINTER;
      TARGET     : in POINTER;
      LIMIT      : in PTRDIFF_T := PTRDIFF_T'LAST;
      TERMINATOR : in ELEMENT := DEFAULT_TERMINATOR);

   procedure COPY_ARRAY (SOURCE : in POINTER;
                         TARGET : in POINTER;
                         LENGTH : in PTRDIFF_T);

end INTERFACES.C.POINTERS;
