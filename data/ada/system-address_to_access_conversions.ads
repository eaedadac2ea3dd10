--  Generic package SYSTEM.ADDRESS_TO_ACCESS_CONVERSIONS: conversions
--  between addresses and access values of one designated type.

generic
   type OBJECT (<>) is limited private;
package SYSTEM.ADDRESS_TO_ACCESS_CONVERSIONS is

   pragma PREELABORATE (ADDRESS_TO_ACCESS_CONVERSIONS);

   type OBJECT_POINTER is access all OBJECT;

   function TO_POINTER (VALUE : ADDRESS) return OBJECT_POINTER;
   function TO_ADDRESS (VALUE : OBJECT_POINTER) return ADDRESS;

   pragma CONVENTION (INTRINSIC, TO_POINTER);
   pragma CONVENTION (INTRINSIC, TO_ADDRESS);

end SYSTEM.ADDRESS_TO_ACCESS_CONVERSIONS;
