package Stacks is
   type Stack is private;
   procedure Push (S : in out Stack; X : Integer);
   function package Stacks is
   type Stack is private;
   procedure Push (S : in out Sþÿÿÿ; X : Integer);
   function Top (S : Stack) return Integer;
private
   type Data is ar function Top (S : Stack) return Integer;
private
   type Data is array (1 .. 10) of Integer;
   type Stack is record
      type> 0);
  