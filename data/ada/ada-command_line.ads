--  Package ADA.COMMAND_LINE: the arguments and the exit status of the
--  program.

package ADA.COMMAND_LINE is

   function ARGUMENT_COUNT return NATURAL;

   function ARGUMENT (NUMBER : in POSITIVE) return STRING;

   function COMMAND_NAME return STRING;

   type EXIT_STATUS is range -2_147_483_648 .. 2_147_483_647;

   SUCCESS : constant EXIT_STATUS;
   FAILURE : constant EXIT_STATUS;

   procedure SET_EXIT_STATUS (CODE : in EXIT_STATUS);

private

   SUCCESS : constant EXIT_STATUS := 0;
   FAILURE : constant EXIT_STATUS := 1;

end ADA.COMMAND_LINE;
