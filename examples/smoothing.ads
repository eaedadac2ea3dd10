--  Running average over the last few samples of a measurement.

generic
   type Sample is digits <>;
   Window : Positive := 4;
package Smoothing is

   type Filter is private;

   procedure Reset (F : in out Filter);

   procedure Add (F : in out Filter; Value : in Sample);

   function Average (F : Filter) return Sample;

   function Is_Full (F : Filter) return Boolean;

private

   type Sample_Array is array (1 .. Window) of Sample;

   type Filter is record
      Values : Sample_Array := (others => 0.0);
      Next   : Positive := 1;
      Count  : Natural := 0;
   end record;

end Smoothing;
