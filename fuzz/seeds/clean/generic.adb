with Ada.Text_IO;
procedure Input is
   generic
      type T is private;
      with function "+" (L, R : T) return T is <>;
   function Sum (A, B : T) return T;
   function Sum (A, B : T) return T is
   begin
      return A + B;
   end Sum;
   function Int_Sum is new Sum (Integer);
   type Color is (Red, Green, Blue);
   X : Integer := 0;
begin
   for C in Color loop
      case C is
         when Red => X := Int_Sum (X, 1);
         when others => X := X * 2 + Color'Pos (C);
      end case;
   end loop;
   while X > 10 loop
      X := X / 2;
      exit when X = 11;
   end loop;
   declare
      S : constant String := "x""y" & Character'Val (65);
   begin
      Ada.Text_IO.Put_Line (S & Integer'Image (X));
   end;
end Input;
