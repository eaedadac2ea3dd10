procedure Input is
   task type Worker is
      entry Start (N : Integer);
   end Worker;
   task body Worker is
      M : Integer := 0;
   begin
      select
         accept Start (N : Integer) do
            M := N;
         end Start;
      or
         terminate;
      end select;
   end Worker;
   protected Counter is
      procedure Add;
      function Get return Integer;
   private
      V : Integer := 16#FF#;
   end Counter;
   protected body Counter is
      procedure Add is begin V := V + 1; end Add;
      function Get return Integer is begin return V; end Get;
   end Counter;
   W : Worker;
begin
   W.Start (Counter.Get);
end Input;
