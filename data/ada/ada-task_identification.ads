--  Package ADA.TASK_IDENTIFICATION: identities of tasks.

package ADA.TASK_IDENTIFICATION is

   type TASK_ID is private;

   NULL_TASK_ID : constant TASK_ID;

   function "=" (LEFT, RIGHT : TASK_ID) return BOOLEAN;

   function IMAGE (T : TASK_ID) return STRING;

   function CURRENT_TASK return TASK_ID;

   procedure ABORT_TASK (T : in out TASK_ID);

   function IS_TERMINATED (T : TASK_ID) return BOOLEAN;

   function IS_CALLABLE (T : TASK_ID) return BOOLEAN;

private

   type TASK_ID is new NATURAL;

   NULL_TASK_ID : constant TASK_ID := 0;

end ADA.TASK_IDENTIFICATION;
