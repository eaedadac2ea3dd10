procedure Input is
begin
   null;
end Input;
