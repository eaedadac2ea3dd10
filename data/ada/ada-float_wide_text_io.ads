--  Package ADA.FLOAT_WIDE_TEXT_IO: wide text input and output of FLOAT.

with ADA.WIDE_TEXT_IO;

package ADA.FLOAT_WIDE_TEXT_IO is
  new ADA.WIDE_TEXT_IO.FLOAT_IO (FLOAT);
