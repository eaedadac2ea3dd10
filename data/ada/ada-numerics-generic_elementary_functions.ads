--  Generic package ADA.NUMERICS.GENERIC_ELEMENTARY_FUNCTIONS: square root,
--  logarithms, powers, and the trigonometric and hyperbolic functions and
--  their inverses.

generic
   type FLOAT_TYPE is digits <>;
package ADA.NUMERICS.GENERIC_ELEMENTARY_FUNCTIONS is

   pragma PURE (GENERIC_ELEMENTARY_FUNCTIONS);

   function SQRT (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function LOG (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function LOG (X, BASE : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function EXP (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function "**" (LEFT, RIGHT : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;

   --  Trigonometric functions, in radians or in a given cycle.

   function SIN (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function SIN (X, CYCLE : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function COS (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function COS (X, CYCLE : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function TAN (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function TAN (X, CYCLE : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function COT (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function COT (X, CYCLE : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCSIN (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCSIN (X, CYCLE : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCCOS (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCCOS (X, CYCLE : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCTAN (Y : FLOAT_TYPE'BASE;
                    X : FLOAT_TYPE'BASE := 1.0) return FLOAT_TYPE'BASE;
   function ARCTAN (Y     : FLOAT_TYPE'BASE;
                    X     : FLOAT_TYPE'BASE := 1.0;
                    CYCLE : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCCOT (X : FLOAT_TYPE'BASE;
                    Y : FLOAT_TYPE'BASE := 1.0) return FLOAT_TYPE'BASE;
   function ARCCOT (X     : FLOAT_TYPE'BASE;
                    Y     : FLOAT_TYPE'BASE := 1.0;
                    CYCLE : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;

   --  Hyperbolic functions.

   function SINH (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function COSH (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function TANH (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function COTH (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCSINH (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCCOSH (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCTANH (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;
   function ARCCOTH (X : FLOAT_TYPE'BASE) return FLOAT_TYPE'BASE;

end ADA.NUMERICS.GENERIC_ELEMENTARY_FUNCTIONS;
