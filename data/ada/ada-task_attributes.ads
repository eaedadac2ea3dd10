--  Generic package ADA.TASK_ATTRIBUTES: a value of one type attached to
--  every task.

with ADA.TASK_IDENTIFICATION; use ADA.TASK_IDENTIFICATION;

generic
   type ATTRIBUTE is private;
   INITIAL_VALUE : in ATTRIBUTE;
package ADA.TASK_ATTRIBUTES is

   type ATTRIBUTE_HANDLE is access all ATTRIBUTE;

   function VALUE (T : TASK_ID := CURRENT_TASK) return ATTRIBUTE;

   function REFERENCE (T : TASK_ID := CURRENT_TASK) return ATTRIBUTE_HANDLE;

   procedure SET_VALUE (VAL : in ATTRIBUTE; T : in TASK_ID := CURRENT_TASK);

   procedure REINITIALIZE (T : in TASK_ID := CURRENT_TASK);

end ADA.TASK_ATTRIBUTES;
