with Ada.Text_IO;

package body Sensors is

   Filters : array (Sensor_Id) of Reading_Filters.Filter;
   States  : array (Sensor_Id) of Status := (others => Idle);

   function Classify (Value : Reading) return Status is
   begin
      if Value < -40.0 then
         return Failed;
      elsif Value > 150.0 then
         return Failed;
      elsif Value = 0.0 then
         return Idle;
      else
         return Active;
      end if;
   end Classify;

   procedure Record_Value (Id : in Sensor_Id; Value : in Reading) is
   begin
      case Classify (Value) is
         when Failed =>
            States (Id) := Failed;
            raise Sensor_Failure;
         when Idle =>
            null;
         when Active =>
            States (Id) := Active;
            Reading_Filters.Add (Filters (Id), Value);
      end case;
   exception
      when Sensor_Failure =>
         Ada.Text_IO.Put_Line ("sensor" & Sensor_Id'Image (Id) & " failed");
         Reading_Filters.Reset (Filters (Id));
   end Record_Value;

   function Level (Id : Sensor_Id) return Reading is
   begin
      return Reading_Filters.Average (Filters (Id));
   end Level;

   procedure Summary (Lowest       : out Reading;
                      Highest      : out Reading;
                      Failed_Count : out Natural) is
      Count : Natural := 0;
   begin
      Lowest := Reading'Last;
      Highest := Reading'First;
      Scan :
      for Id in Sensor_Id loop
         if States (Id) = Failed then
            Count := Count + 1;
            exit Scan when Count > 3;
         else
            declare
               Current : constant Reading := Level (Id);
            begin
               if Current < Lowest then
                  Lowest := Current;
               end if;
               if Current > Highest then
                  Highest := Current;
               end if;
            end;
         end if;
      end loop Scan;
      Failed_Count := Count;
   end Summary;

   protected body Mailbox is

      entry Put (Value : in Reading) when not Full is
      begin
         Slot := Value;
         Full := True;
      end Put;

      entry Take (Value : out Reading) when Full is
      begin
         Value := Slot;
         Full := False;
         Taken := Taken + 1;
      end Take;

      function Pending return Natural is
      begin
         if Full then
            return 1;
         else
            return 0;
         end if;
      end Pending;

   end Mailbox;

   task body Sampler is
      Running : Boolean := False;
      Value   : Reading := 0.0;
   begin
      accept Start do
         Running := True;
      end Start;
      while Running loop
         select
            accept Stop do
               Running := False;
            end Stop;
         or
            delay 0.01;
            Value := Value + 1.5;
            if Value > 100.0 then
               Value := 0.0;
            end if;
            Record_Value (Id, Value);
            Inbox.Put (Value);
         end select;
      end loop;
   exception
      when others =>
         States (Id) := Failed;
   end Sampler;

end Sensors;
