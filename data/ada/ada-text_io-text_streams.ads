--  Package ADA.TEXT_IO.TEXT_STREAMS: the stream of a text file, for the
--  stream-oriented attributes.

with ADA.STREAMS;

package ADA.TEXT_IO.TEXT_STREAMS is

   type STREAM_ACCESS is access all STREAMS.ROOT_STREAM_TYPE'CLASS;

   function STREAM (FILE : in FILE_TYPE) return STREAM_ACCESS;

end ADA.TEXT_IO.TEXT_STREAMS;
