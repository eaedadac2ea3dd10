--  Package ADA.NUMERICS.FLOAT_RANDOM: random numbers uniformly distributed
--  between 0.0 and 1.0.

package ADA.NUMERICS.FLOAT_RANDOM is

   --  Basic facilities.

   type GENERATOR is limited private;

   subtype UNIFORMLY_DISTRIBUTED is FLOAT range 0.0 .. 1.0;

   function RANDOM (GEN : GENERATOR) return UNIFORMLY_DISTRIBUTED;

   procedure RESET (GEN : in GENERATOR; INITIATOR : in INTEGER);
   procedure RESET (GEN : in GENERATOR);

   --  Saving and restoring the state of a generator.

   type STATE is private;

   procedure SAVE  (GEN : in GENERATOR; TO_STATE   : out STATE);
   procedure RESET (GEN : in GENERATOR; FROM_STATE : in STATE);

   MAX_IMAGE_WIDTH : constant := 80;

   function IMAGE (OF_STATE    : STATE)  return STRING;
   function VALUE (CODED_STATE : STRING) return STATE;

private

   --  A state is the four words of a combined generator; the generator
   --  reaches its state through a reference, since RESET takes it as an
   --  IN parameter.

   type STATE is record
      X1, X2, X3, X4 : INTEGER := 1;
   end record;

   type STATE_REF is access STATE;

   type GENERATOR is limited record
      CURRENT : STATE_REF;
   end record;

end ADA.NUMERICS.FLOAT_RANDOM;
