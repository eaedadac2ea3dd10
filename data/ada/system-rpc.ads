--  Package SYSTEM.RPC: remote calls between the partitions of a
--  distributed program.

with ADA.STREAMS;

package SYSTEM.RPC is

   type PARTITION_ID is range 0 .. 63;

   COMMUNICATION_ERROR : exception;

   type PARAMS_STREAM_TYPE
     (INITIAL_SIZE : ADA.STREAMS.STREAM_ELEMENT_COUNT) is
     new ADA.STREAMS.ROOT_STREAM_TYPE with private;

   procedure READ (STREAM : in out PARAMS_STREAM_TYPE;
                   ITEM   : out ADA.STREAMS.STREAM_ELEMENT_ARRAY;
                   LAST   : out ADA.STREAMS.STREAM_ELEMENT_OFFSET);

   procedure WRITE (STREAM : in out PARAMS_STREAM_TYPE;
                    ITEM   : in ADA.STREAMS.STREAM_ELEMENT_ARRAY);

   --  Synchronous call.

   procedure DO_RPC (PARTITION : in PARTITION_ID;
                     PARAMS    : access PARAMS_STREAM_TYPE;
                     RESULT    : access PARAMS_STREAM_TYPE);

   --  Asynchronous call.

   procedure DO_APC (PARTITION : in PARTITION_ID;
                     PARAMS    : access PARAMS_STREAM_TYPE);

   --  The handler of incoming calls.

   type RPC_RECEIVER is access procedure
     (PARAMS : access PARAMS_STREAM_TYPE;
      RESULT : access PARAMS_STREAM_TYPE);

   procedure ESTABLISH_RPC_RECEIVER (PARTITION : in PARTITION_ID;
                                     RECEIVER  : in RPC_RECEIVER);

private

   type PARAMS_STREAM_TYPE
     (INITIAL_SIZE : ADA.STREAMS.STREAM_ELEMENT_COUNT) is
     new ADA.STREAMS.ROOT_STREAM_TYPE with record
        DATA : ADA.STREAMS.STREAM_ELEMENT_ARRAY (1 .. INITIAL_SIZE);
        LAST : ADA.STREAMS.STREAM_ELEMENT_OFFSET := 0;
     end record;

end SYSTEM.RPC;
