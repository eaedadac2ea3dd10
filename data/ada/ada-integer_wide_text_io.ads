--  Package ADA.INTEGER_WIDE_TEXT_IO: wide text input and output of INTEGER.

with ADA.WIDE_TEXT_IO;

package ADA.INTEGER_WIDE_TEXT_IO is
  new ADA.WIDE_TEXT_IO.INTEGER_IO (INTEGER);
