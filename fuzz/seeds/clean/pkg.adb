package Stacks is
   type Stack is private;
   procedure Push (S : in out Stack; X : Integer);
   function Top (S : Stack) return Integer;
private
   type Data is array (1 .. 10) of Integer;
   type Stack is record
      Items : Data := (others => 0);
      Count : Natural := 0;
   end record;
end Stacks;

package body Stacks is
   procedure Push (S : in out Stack; X : Integer) is
   begin
      if S.Count < S.Items'Last then
         S.Count := S.Count + 1;
         S.Items (S.Count) := X;
      end if;
   end Push;

   function Top (S : Stack) return Integer is
   begin
      return S.Items (S.Count);
   exception
      when Constraint_Error => return 0;
   end Top;
end Stacks;
