--  Package ADA.FLOAT_TEXT_IO: text input and output of FLOAT.

with ADA.TEXT_IO;

package ADA.FLOAT_TEXT_IO is
  new ADA.TEXT_IO.FLOAT_IO (FLOAT);
