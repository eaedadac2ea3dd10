--  Package ADA.SHORT_FLOAT_TEXT_IO: text input and output of SHORT_FLOAT.

with ADA.TEXT_IO;

package ADA.SHORT_FLOAT_TEXT_IO is
  new ADA.TEXT_IO.FLOAT_IO (SHORT_FLOAT);
