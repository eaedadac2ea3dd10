--  Package SYSTEM: the characteristics of the target, for a 64-bit host
--  with 8-bit storage units.

package SYSTEM is

   pragma PREELABORATE (SYSTEM);

   type NAME is (UNIX);

   SYSTEM_NAME : constant NAME := UNIX;

   --  Named numbers that describe the target.

   MIN_INT : constant := -9_223_372_036_854_775_808;
   MAX_INT : constant := 9_223_372_036_854_775_807;

   MAX_BINARY_MODULUS    : constant := 18_446_744_073_709_551_616;
   MAX_NONBINARY_MODULUS : constant := 4_294_967_295;

   MAX_BASE_DIGITS : constant := 18;
   MAX_DIGITS      : constant := 18;

   MAX_MANTISSA : constant := 63;
   FINE_DELTA   : constant := 1.084_202_172_485_504_434E-19;

   TICK : constant := 0.000_001;

   --  Storage.

   type ADDRESS is private;

   NULL_ADDRESS : constant ADDRESS;

   STORAGE_UNIT : constant := 8;
   WORD_SIZE    : constant := 64;
   MEMORY_SIZE  : constant := 18_446_744_073_709_551_616;

   --  Ordering of addresses ("/=" comes with "=").

   function "<"  (LEFT, RIGHT : ADDRESS) return BOOLEAN;
   function "<=" (LEFT, RIGHT : ADDRESS) return BOOLEAN;
   function ">"  (LEFT, RIGHT : ADDRESS) return BOOLEAN;
   function ">=" (LEFT, RIGHT : ADDRESS) return BOOLEAN;
   function "="  (LEFT, RIGHT : ADDRESS) return BOOLEAN;

   pragma CONVENTION (INTRINSIC, "<");
   pragma CONVENTION (INTRINSIC, "<=");
   pragma CONVENTION (INTRINSIC, ">");
   pragma CONVENTION (INTRINSIC, ">=");
   pragma CONVENTION (INTRINSIC, "=");

   --  Bit numbering in record representation clauses.

   type BIT_ORDER is (HIGH_ORDER_FIRST, LOW_ORDER_FIRST);

   DEFAULT_BIT_ORDER : constant BIT_ORDER := LOW_ORDER_FIRST;

   --  Task priorities.

   subtype ANY_PRIORITY is INTEGER range 0 .. 98;
   subtype PRIORITY is ANY_PRIORITY range 0 .. 97;
   subtype INTERRUPT_PRIORITY is ANY_PRIORITY range 98 .. 98;

   DEFAULT_PRIORITY : constant PRIORITY := 48;

private

   type ADDRESS is mod MEMORY_SIZE;

   NULL_ADDRESS : constant ADDRESS := 0;

end SYSTEM;
