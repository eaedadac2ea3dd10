--  Package ADA.FINALIZATION: the roots of the controlled types, whose
--  objects are initialized, adjusted and finalized by the operations below.

package ADA.FINALIZATION is

   pragma PREELABORATE (FINALIZATION);

   type CONTROLLED is abstract tagged private;

   procedure INITIALIZE (OBJECT : in out CONTROLLED);
   procedure ADJUST     (OBJECT : in out CONTROLLED);
   procedure FINALIZE   (OBJECT : in out CONTROLLED);

   type LIMITED_CONTROLLED is abstract tagged limited private;

   procedure INITIALIZE (OBJECT : in out LIMITED_CONTROLLED);
   procedure FINALIZE   (OBJECT : in out LIMITED_CONTROLLED);

private

   type CONTROLLED is abstract tagged null record;

   type LIMITED_CONTROLLED is abstract tagged limited null record;

end ADA.FINALIZATION;
