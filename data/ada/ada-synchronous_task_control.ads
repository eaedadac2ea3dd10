--  Package ADA.SYNCHRONOUS_TASK_CONTROL: suspension objects, on which one
--  task waits until another sets them.

package ADA.SYNCHRONOUS_TASK_CONTROL is

   type SUSPENSION_OBJECT is limited private;

   procedure SET_TRUE  (S : in out SUSPENSION_OBJECT);
   procedure SET_FALSE (S : in out SUSPENSION_OBJECT);

   function CURRENT_STATE (S : SUSPENSION_OBJECT) return BOOLEAN;

   procedure SUSPEND_UNTIL_TRUE (S : in out SUSPENSION_OBJECT);

private

   type SUSPENSION_OBJECT is limited record
      STATE   : BOOLEAN := FALSE;
      WAITING : BOOLEAN := FALSE;
   end record;

end ADA.SYNCHRONOUS_TASK_CONTROL;
