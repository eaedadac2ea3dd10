package body Smoothing is

   procedure Reset (F : in out Filter) is
   begin
      F.Values := (others => 0.0);
      F.Next := 1;
      F.Count := 0;
   end Reset;

   procedure Add (F : in out Filter; Value : in Sample) is
   begin
      F.Values (F.Next) := Value;
      if F.Next = Window then
         F.Next := 1;
      else
         F.Next := F.Next + 1;
      end if;
      if F.Count < Window then
         F.Count := F.Count + 1;
      end if;
   end Add;

   function Average (F : Filter) return Sample is
      Sum : Sample := 0.0;
   begin
      if F.Count = 0 then
         return 0.0;
      end if;
      for I in 1 .. F.Count loop
         Sum := Sum + F.Values (I);
      end loop;
      return Sum / Sample (F.Count);
   end Average;

   function Is_Full (F : Filter) return Boolean is
   begin
      return F.Count = Window;
   end Is_Full;

end Smoothing;
