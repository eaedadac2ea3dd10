--  Package SYSTEM.MACHINE_CODE: the forms of machine-code insertions.
--  A code statement is a qualified aggregate of MACHINE_INSTRUCTION; the
--  operand lists give the values an instruction reads and writes.

package SYSTEM.MACHINE_CODE is

   type ASM_INPUT_OPERAND is private;
   type ASM_OUTPUT_OPERAND is private;

   type ASM_INPUT_OPERAND_LIST is
     array (INTEGER range <>) of ASM_INPUT_OPERAND;
   type ASM_OUTPUT_OPERAND_LIST is
     array (INTEGER range <>) of ASM_OUTPUT_OPERAND;

   NO_INPUT_OPERANDS  : constant ASM_INPUT_OPERAND_LIST;
   NO_OUTPUT_OPERANDS : constant ASM_OUTPUT_OPERAND_LIST;

   type MACHINE_INSTRUCTION is record
      TEMPLATE : STRING (1 .. 64);
      LENGTH   : NATURAL;
   end record;

private

   type ASM_INPUT_OPERAND is record
      CONSTRAINT : NATURAL := 0;
      VALUE      : ADDRESS := NULL_ADDRESS;
   end record;

   type ASM_OUTPUT_OPERAND is record
      CONSTRAINT : NATURAL := 0;
      TARGET     : ADDRESS := NULL_ADDRESS;
   end record;

   NO_INPUT_OPERANDS  : constant ASM_INPUT_OPERAND_LIST (1 .. 0) :=
     (others => (CONSTRAINT => 0, VALUE => NULL_ADDRESS));
   NO_OUTPUT_OPERANDS : constant ASM_OUTPUT_OPERAND_LIST (1 .. 0) :=
     (others => (CONSTRAINT => 0, TARGET => NULL_ADDRESS));

end SYSTEM.MACHINE_CODE;
