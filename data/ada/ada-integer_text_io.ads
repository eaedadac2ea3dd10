--  Package ADA.INTEGER_TEXT_IO: text input and output of INTEGER.

with ADA.TEXT_IO;

package ADA.INTEGER_TEXT_IO is
  new ADA.TEXT_IO.INTEGER_IO (INTEGER);
