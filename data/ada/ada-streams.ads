--  Package ADA.STREAMS: streams of storage elements, the root of the
--  stream-oriented attributes.

package ADA.STREAMS is

   pragma PURE (STREAMS);

   type ROOT_STREAM_TYPE is abstract tagged limited private;

   type STREAM_ELEMENT is mod 2 ** 8;

   type STREAM_ELEMENT_OFFSET is
     range -9_223_372_036_854_775_808 .. 9_223_372_036_854_775_807;

   subtype STREAM_ELEMENT_COUNT is
     STREAM_ELEMENT_OFFSET range 0 .. STREAM_ELEMENT_OFFSET'LAST;

   type STREAM_ELEMENT_ARRAY is
     array (STREAM_ELEMENT_OFFSET range <>) of aliased STREAM_ELEMENT;

   procedure READ (STREAM : in out ROOT_STREAM_TYPE;
                   ITEM   : out STREAM_ELEMENT_ARRAY;
                   LAST   : out STREAM_ELEMENT_OFFSET) is abstract;

   procedure WRITE (STREAM : in out ROOT_STREAM_TYPE;
                    ITEM   : in STREAM_ELEMENT_ARRAY) is abstract;

private

   type ROOT_STREAM_TYPE is abstract tagged limited null record;

end ADA.STREAMS;
