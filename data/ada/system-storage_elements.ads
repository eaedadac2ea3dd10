--  Package SYSTEM.STORAGE_ELEMENTS: storage elements and address arithmetic.

package SYSTEM.STORAGE_ELEMENTS is

   pragma PREELABORATE (SYSTEM.STORAGE_ELEMENTS);

   type STORAGE_OFFSET is
     range -9_223_372_036_854_775_808 .. 9_223_372_036_854_775_807;

   subtype STORAGE_COUNT is STORAGE_OFFSET range 0 .. STORAGE_OFFSET'LAST;

   type STORAGE_ELEMENT is mod 2 ** STORAGE_UNIT;
   for STORAGE_ELEMENT'SIZE use STORAGE_UNIT;

   type STORAGE_ARRAY is
     array (STORAGE_OFFSET range <>) of aliased STORAGE_ELEMENT;
   for STORAGE_ARRAY'COMPONENT_SIZE use STORAGE_UNIT;

   --  Address arithmetic.

   function "+" (LEFT : ADDRESS; RIGHT : STORAGE_OFFSET) return ADDRESS;
   function "+" (LEFT : STORAGE_OFFSET; RIGHT : ADDRESS) return ADDRESS;
   function "-" (LEFT : ADDRESS; RIGHT : STORAGE_OFFSET) return ADDRESS;
   function "-" (LEFT, RIGHT : ADDRESS) return STORAGE_OFFSET;

   function "mod" (LEFT : ADDRESS; RIGHT : STORAGE_OFFSET)
     return STORAGE_OFFSET;

   --  Conversions between addresses and integers.

   type INTEGER_ADDRESS is mod MEMORY_SIZE;

   function TO_ADDRESS (VALUE : INTEGER_ADDRESS) return ADDRESS;

   function TO_INTEGER (VALUE : ADDRESS) return INTEGER_ADDRESS;

   pragma CONVENTION (INTRINSIC, "+");
   pragma CONVENTION (INTRINSIC, "-");
   pragma CONVENTION (INTRINSIC, "mod");
   pragma CONVENTION (INTRINSIC, TO_ADDRESS);
   pragma CONVENTION (INTRINSIC, TO_INTEGER);

end SYSTEM.STORAGE_ELEMENTS;
