--  Package ADA.DECIMAL: the limits of decimal fixed point types and the
--  division of decimal values with a remainder.

package ADA.DECIMAL is

   pragma PURE (DECIMAL);

   MAX_SCALE : constant := +18;
   MIN_SCALE : constant := -18;

   MIN_DELTA : constant := 10.0 ** (-MAX_SCALE);
   MAX_DELTA : constant := 10.0 ** (-MIN_SCALE);

   MAX_DECIMAL_DIGITS : constant := 18;

   generic
      type DIVIDEND_TYPE  is delta <> digits <>;
      type DIVISOR_TYPE   is delta <> digits <>;
      type QUOTIENT_TYPE  is delta <> digits <>;
      type REMAINDER_TYPE is delta <> digits <>;
   procedure DIVIDE (DIVIDEND  : in DIVIDEND_TYPE;
                     DIVISOR   : in DIVISOR_TYPE;
                     QUOTIENT  : out QUOTIENT_TYPE;
                     REMAINDER : out REMAINDER_TYPE);
   pragma CONVENTION (INTRINSIC, DIVIDE);

end ADA.DECIMAL;
