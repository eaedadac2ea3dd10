--  A small bank of temperature sensors: readings are smoothed per sensor,
--  sampled by tasks and handed over through a protected mailbox.

with Smoothing;

package Sensors is

   type Reading is digits 6 range -100.0 .. 200.0;

   type Sensor_Id is range 1 .. 8;

   type Status is (Idle, Active, Failed);

   Sensor_Failure : exception;

   package Reading_Filters is new Smoothing (Sample => Reading, Window => 5);

   protected type Mailbox is
      entry Put (Value : in Reading);
      entry Take (Value : out Reading);
      function Pending return Natural;
   private
      Slot  : Reading := 0.0;
      Full  : Boolean := False;
      Taken : Natural := 0;
   end Mailbox;

   Inbox : Mailbox;

   task type Sampler (Id : Sensor_Id) is
      entry Start;
      entry Stop;
   end Sampler;

   function Classify (Value : Reading) return Status;

   procedure Record_Value (Id : in Sensor_Id; Value : in Reading);

   function Level (Id : Sensor_Id) return Reading;

   procedure Summary (Lowest       : out Reading;
                      Highest      : out Reading;
                      Failed_Count : out Natural);

end Sensors;
