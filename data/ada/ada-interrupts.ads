--  Package ADA.INTERRUPTS: the interrupts of the target (the signals of
--  Linux) and the protected procedures that handle them.

with SYSTEM;

package ADA.INTERRUPTS is

   type INTERRUPT_ID is range 0 .. 63;

   type PARAMETERLESS_HANDLER is access protected procedure;

   function IS_RESERVED (INTERRUPT : INTERRUPT_ID) return BOOLEAN;

   function IS_ATTACHED (INTERRUPT : INTERRUPT_ID) return BOOLEAN;

   function CURRENT_HANDLER (INTERRUPT : INTERRUPT_ID)
     return PARAMETERLESS_HANDLER;

   procedure ATTACH_HANDLER (NEW_HANDLER : in PARAMETERLESS_HANDLER;
                             INTERRUPT   : in INTERRUPT_ID);

   procedure EXCHANGE_HANDLER (OLD_HANDLER : out PARAMETERLESS_HANDLER;
                               NEW_HANDLER : in PARAMETERLESS_HANDLER;
                               INTERRUPT   : in INTERRUPT_ID);

   procedure DETACH_HANDLER (INTERRUPT : in INTERRUPT_ID);

   function REFERENCE (INTERRUPT : INTERRUPT_ID) return SYSTEM.ADDRESS;

end ADA.INTERRUPTS;
