--  Generic procedure ADA.UNCHECKED_DEALLOCATION: frees the object an
--  access value designates and makes the access value null.

generic
   type OBJECT (<>) is limited private;
   type NAME is access OBJECT;
procedure ADA.UNCHECKED_DEALLOCATION (X : in out NAME);
pragma CONVENTION (INTRINSIC, ADA.UNCHECKED_DEALLOCATION);
pragma PREELABORATE (ADA.UNCHECKED_DEALLOCATION);
