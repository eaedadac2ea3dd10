--  Package ADA.SHORT_FLOAT_WIDE_TEXT_IO: wide text input and output of
--  SHORT_FLOAT.

with ADA.WIDE_TEXT_IO;

package ADA.SHORT_FLOAT_WIDE_TEXT_IO is
  new ADA.WIDE_TEXT_IO.FLOAT_IO (SHORT_FLOAT);
