--  Generic package ADA.NUMERICS.GENERIC_COMPLEX_ELEMENTARY_FUNCTIONS: the
--  elementary functions of the complex numbers of an instance of
--  GENERIC_COMPLEX_TYPES.

with ADA.NUMERICS.GENERIC_COMPLEX_TYPES;

generic
   with package COMPLEX_TYPES is
     new ADA.NUMERICS.GENERIC_COMPLEX_TYPES (<>);
   use COMPLEX_TYPES;
package ADA.NUMERICS.GENERIC_COMPLEX_ELEMENTARY_FUNCTIONS is

   pragma PURE (GENERIC_COMPLEX_ELEMENTARY_FUNCTIONS);

   function SQRT (X : COMPLEX)   return COMPLEX;
   function LOG  (X : COMPLEX)   return COMPLEX;
   function EXP  (X : COMPLEX)   return COMPLEX;
   function EXP  (X : IMAGINARY) return COMPLEX;

   function "**" (LEFT : COMPLEX;   RIGHT : COMPLEX)   return COMPLEX;
   function "**" (LEFT : COMPLEX;   RIGHT : REAL'BASE) return COMPLEX;
   function "**" (LEFT : REAL'BASE; RIGHT : COMPLEX)   return COMPLEX;

   function SIN     (X : COMPLEX) return COMPLEX;
   function COS     (X : COMPLEX) return COMPLEX;
   function TAN     (X : COMPLEX) return COMPLEX;
   function COT     (X : COMPLEX) return COMPLEX;

   function ARCSIN  (X : COMPLEX) return COMPLEX;
   function ARCCOS  (X : COMPLEX) return COMPLEX;
   function ARCTAN  (X : COMPLEX) return COMPLEX;
   function ARCCOT  (X : COMPLEX) return COMPLEX;

   function SINH    (X : COMPLEX) return COMPLEX;
   function COSH    (X : COMPLEX) return COMPLEX;
   function TANH    (X : COMPLEX) return COMPLEX;
   function COTH    (X : COMPLEX) return COMPLEX;
   function ARCSINH (X : COMPLEX) return COMPLEX;
   function ARCCOSH (X : COMPLEX) return COMPLEX;
   function ARCTANH (X : COMPLEX) return COMPLEX;
   function ARCCOTH (X : COMPLEX) return COMPLEX;

end ADA.NUMERICS.GENERIC_COMPLEX_ELEMENTARY_FUNCTIONS;
