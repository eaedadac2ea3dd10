--  Runs one sampler for a while and prints what the sensors saw.

with Ada.Text_IO;
with Sensors;
use type Sensors.Reading;

procedure Report is

   package Status_IO is new Ada.Text_IO.Enumeration_IO (Sensors.Status);

   Low, High : Sensors.Reading;
   Failed    : Natural;
   Last      : Sensors.Reading;
   First     : Sensors.Sampler (1);

begin
   First.Start;
   for I in 1 .. 10 loop
      Sensors.Record_Value (2, Sensors.Reading (I) * 2.5);
   end loop;
   while Sensors.Inbox.Pending > 0 loop
      Sensors.Inbox.Take (Last);
   end loop;
   First.Stop;
   Sensors.Summary (Low, High, Failed);
   Status_IO.Put (Sensors.Classify (High));
   Ada.Text_IO.New_Line;
   Ada.Text_IO.Put_Line ("failed sensors:" & Natural'Image (Failed));
end Report;
