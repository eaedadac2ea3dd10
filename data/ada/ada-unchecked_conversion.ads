--  Generic function ADA.UNCHECKED_CONVERSION: a value of one type seen as
--  a value of another.

generic
   type SOURCE (<>) is limited private;
   type TARGET (<>) is limited private;
function ADA.UNCHECKED_CONVERSION (S : SOURCE) return TARGET;
pragma CONVENTION (INTRINSIC, ADA.UNCHECKED_CONVERSION);
pragma PURE (ADA.UNCHECKED_CONVERSION);
