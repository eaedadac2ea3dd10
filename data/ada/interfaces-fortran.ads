--  Package INTERFACES.FORTRAN: the Fortran data types of the target.

with ADA.NUMERICS.GENERIC_COMPLEX_TYPES;
pragma ELABORATE_ALL (ADA.NUMERICS.GENERIC_COMPLEX_TYPES);

package INTERFACES.FORTRAN is

   pragma PURE (FORTRAN);

   type FORTRAN_INTEGER is range -2 ** 31 .. 2 ** 31 - 1;

   type REAL             is digits 6;
   type DOUBLE_PRECISION is digits 15;

   type LOGICAL is new BOOLEAN;

   package SINGLE_PRECISION_COMPLEX_TYPES is
     new ADA.NUMERICS.GENERIC_COMPLEX_TYPES (REAL);

   type COMPLEX is new SINGLE_PRECISION_COMPLEX_TYPES.COMPLEX;

   subtype IMAGINARY is SINGLE_PRECISION_COMPLEX_TYPES.IMAGINARY;

   I : IMAGINARY renames SINGLE_PRECISION_COMPLEX_TYPES.I;
   J : IMAGINARY renames SINGLE_PRECISION_COMPLEX_TYPES.J;

   type CHARACTER_SET is new CHARACTER;

   type FORTRAN_CHARACTER is array (POSITIVE range <>) of CHARACTER_SET;
   pragma PACK (FORTRAN_CHARACTER);

   function TO_FORTRAN (ITEM : in CHARACTER)     return CHARACTER_SET;
   function TO_ADA     (ITEM : in CHARACTER_SET) return CHARACTER;

   function TO_FORTRAN (ITEM : in STRING)            return FORTRAN_CHARACTER;
   function TO_ADA     (ITEM : in FORTRAN_CHARACTER) return STRING;

   procedure TO_FORTRAN (ITEM   : in STRING;
                         TARGET : out FORTRAN_CHARACTER;
                         LAST   : out NATURAL);

   procedure TO_ADA (ITEM   : in FORTRAN_CHARACTER;
                     TARGET : out STRING;
                     LAST   : out NATURAL);

end INTERFACES.FORTRAN;
