--  Package ADA.LONG_FLOAT_WIDE_TEXT_IO: wide text input and output of
--  LONG_FLOAT.

with ADA.WIDE_TEXT_IO;

package ADA.LONG_FLOAT_WIDE_TEXT_IO is
  new ADA.WIDE_TEXT_IO.FLOAT_IO (LONG_FLOAT);
