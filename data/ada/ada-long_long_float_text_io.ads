--  Package ADA.LONG_LONG_FLOAT_TEXT_IO: text input and output of
--  LONG_LONG_FLOAT.

with ADA.TEXT_IO;

package ADA.LONG_LONG_FLOAT_TEXT_IO is
  new ADA.TEXT_IO.FLOAT_IO (LONG_LONG_FLOAT);
