--  Package INTERFACES: integer types of each size of the target, and the
--  shifts and rotations of its unsigned ones.

package INTERFACES is

   pragma PURE (INTERFACES);

   type INTEGER_8 is range -2 ** 7 .. 2 ** 7 - 1;
   type INTEGER_16 is range -2 ** 15 .. 2 ** 15 - 1;
   type INTEGER_32 is range -2 ** 31 .. 2 ** 31 - 1;
   type INTEGER_64 is range -2 ** 63 .. 2 ** 63 - 1;

   type UNSIGNED_8 is mod 2 ** 8;
   type UNSIGNED_16 is mod 2 ** 16;
   type UNSIGNED_32 is mod 2 ** 32;
   type UNSIGNED_64 is mod 2 ** 64;

   function SHIFT_LEFT  (VALUE : UNSIGNED_8; AMOUNT : NATURAL)
     return UNSIGNED_8;
   function SHIFT_RIGHT (VALUE : UNSIGNED_8; AMOUNT : NATURAL)
     return UNSIGNED_8;
   function SHIFT_RIGHT_ARITHMETIC (VALUE  : UNSIGNED_8;
                                    AMOUNT : NATURAL) return UNSIGNED_8;
   function ROTATE_LEFT  (VALUE : UNSIGNED_8; AMOUNT : NATURAL)
     return UNSIGNED_8;
   function ROTATE_RIGHT (VALUE : UNSIGNED_8; AMOUNT : NATURAL)
     return UNSIGNED_8;

   function SHIFT_LEFT  (VALUE : UNSIGNED_16; AMOUNT : NATURAL)
     return UNSIGNED_16;
   function SHIFT_RIGHT (VALUE : UNSIGNED_16; AMOUNT : NATURAL)
     return UNSIGNED_16;
   function SHIFT_RIGHT_ARITHMETIC (VALUE  : UNSIGNED_16;
                                    AMOUNT : NATURAL) return UNSIGNED_16;
   function ROTATE_LEFT  (VALUE : UNSIGNED_16; AMOUNT : NATURAL)
     return UNSIGNED_16;
   function ROTATE_RIGHT (VALUE : UNSIGNED_16; AMOUNT : NATURAL)
     return UNSIGNED_16;

   function SHIFT_LEFT  (VALUE : UNSIGNED_32; AMOUNT : NATURAL)
     return UNSIGNED_32;
   function SHIFT_RIGHT (VALUE : UNSIGNED_32; AMOUNT : NATURAL)
     return UNSIGNED_32;
   function SHIFT_RIGHT_ARITHMETIC (VALUE  : UNSIGNED_32;
                                    AMOUNT : NATURAL) return UNSIGNED_32;
   function ROTATE_LEFT  (VALUE : UNSIGNED_32; AMOUNT : NATURAL)
     return UNSIGNED_32;
   function ROTATE_RIGHT (VALUE : UNSIGNED_32; AMOUNT : NATURAL)
     return UNSIGNED_32;

   function SHIFT_LEFT  (VALUE : UNSIGNED_64; AMOUNT : NATURAL)
     return UNSIGNED_64;
   function SHIFT_RIGHT (VALUE : UNSIGNED_64; AMOUNT : NATURAL)
     return UNSIGNED_64;
   function SHIFT_RIGHT_ARITHMETIC (VALUE  : UNSIGNED_64;
                                    AMOUNT : NATURAL) return UNSIGNED_64;
   function ROTATE_LEFT  (VALUE : UNSIGNED_64; AMOUNT : NATURAL)
     return UNSIGNED_64;
   function ROTATE_RIGHT (VALUE : UNSIGNED_64; AMOUNT : NATURAL)
     return UNSIGNED_64;

   pragma CONVENTION (INTRINSIC, SHIFT_LEFT);
   pragma CONVENTION (INTRINSIC, SHIFT_RIGHT);
   pragma CONVENTION (INTRINSIC, SHIFT_RIGHT_ARITHMETIC);
   pragma CONVENTION (INTRINSIC, ROTATE_LEFT);
   pragma CONVENTION (INTRINSIC, ROTATE_RIGHT);

   --  The IEEE floating point formats of the target.

   type IEEE_FLOAT_32 is digits 6;
   type IEEE_FLOAT_64 is digits 15;

end INTERFACES;
