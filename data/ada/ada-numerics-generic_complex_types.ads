--  Generic package ADA.NUMERICS.GENERIC_COMPLEX_TYPES: complex and
--  imaginary numbers of a floating point type, with their arithmetic.

generic
   type REAL is digits <>;
package ADA.NUMERICS.GENERIC_COMPLEX_TYPES is

   pragma PURE (GENERIC_COMPLEX_TYPES);

   type COMPLEX is record
      RE, IM : REAL'BASE;
   end record;

   type IMAGINARY is private;

   I : constant IMAGINARY;
   J : constant IMAGINARY;

   --  Parts.

   function RE (X : COMPLEX)   return REAL'BASE;
   function IM (X : COMPLEX)   return REAL'BASE;
   function IM (X : IMAGINARY) return REAL'BASE;

   procedure SET_RE (X  : in out COMPLEX;   RE : in REAL'BASE);
   procedure SET_IM (X  : in out COMPLEX;   IM : in REAL'BASE);
   procedure SET_IM (X  : out IMAGINARY;    IM : in REAL'BASE);

   function COMPOSE_FROM_CARTESIAN (RE, IM : REAL'BASE) return COMPLEX;
   function COMPOSE_FROM_CARTESIAN (RE     : REAL'BASE) return COMPLEX;
   function COMPOSE_FROM_CARTESIAN (IM     : IMAGINARY) return COMPLEX;

   --  Polar form.

   function MODULUS (X : COMPLEX) return REAL'BASE;
   function "abs" (RIGHT : COMPLEX) return REAL'BASE renames MODULUS;

   function ARGUMENT (X : COMPLEX) return REAL'BASE;
   function ARGUMENT (X : COMPLEX; CYCLE : REAL'BASE) return REAL'BASE;

   function COMPOSE_FROM_POLAR (MODULUS, ARGUMENT : REAL'BASE)
     return COMPLEX;
   function COMPOSE_FROM_POLAR (MODULUS, ARGUMENT, CYCLE : REAL'BASE)
     return COMPLEX;

   --  Complex arithmetic.

   function "+"       (RIGHT : COMPLEX) return COMPLEX;
   function "-"       (RIGHT : COMPLEX) return COMPLEX;
   function CONJUGATE (X     : COMPLEX) return COMPLEX;

   function "+" (LEFT, RIGHT : COMPLEX) return COMPLEX;
   function "-" (LEFT, RIGHT : COMPLEX) return COMPLEX;
   function "*" (LEFT, RIGHT : COMPLEX) return COMPLEX;
   function "/" (LEFT, RIGHT : COMPLEX) return COMPLEX;

   function "**" (LEFT : COMPLEX; RIGHT : INTEGER) return COMPLEX;

   --  Imaginary arithmetic.

   function "+"       (RIGHT : IMAGINARY) return IMAGINARY;
   function "-"       (RIGHT : IMAGINARY) return IMAGINARY;
   function CONJUGATE (X : IMAGINARY) return IMAGINARY renames "-";
   function "abs"     (RIGHT : IMAGINARY) return REAL'BASE;

   function "+" (LEFT, RIGHT : IMAGINARY) return IMAGINARY;
   function "-" (LEFT, RIGHT : IMAGINARY) return IMAGINARY;
   function "*" (LEFT, RIGHT : IMAGINARY) return REAL'BASE;
   function "/" (LEFT, RIGHT : IMAGINARY) return REAL'BASE;

   function "**" (LEFT : IMAGINARY; RIGHT : INTEGER) return COMPLEX;

   function "<"  (LEFT, RIGHT : IMAGINARY) return BOOLEAN;
   function "<=" (LEFT, RIGHT : IMAGINARY) return BOOLEAN;
   function ">"  (LEFT, RIGHT : IMAGINARY) return BOOLEAN;
   function ">=" (LEFT, RIGHT : IMAGINARY) return BOOLEAN;

   --  Mixed arithmetic.

   function "+" (LEFT : COMPLEX; RIGHT : REAL'BASE) return COMPLEX;
   function "+" (LEFT : REAL'BASE; RIGHT : COMPLEX) return COMPLEX;
   function "-" (LEFT : COMPLEX; RIGHT : REAL'BASE) return COMPLEX;
   function "-" (LEFT : REAL'BASE; RIGHT : COMPLEX) return COMPLEX;
   function "*" (LEFT : COMPLEX; RIGHT : REAL'BASE) return COMPLEX;
   function "*" (LEFT : REAL'BASE; RIGHT : COMPLEX) return COMPLEX;
   function "/" (LEFT : COMPLEX; RIGHT : REAL'BASE) return COMPLEX;
   function "/" (LEFT : REAL'BASE; RIGHT : COMPLEX) return COMPLEX;

   function "+" (LEFT : COMPLEX; RIGHT : IMAGINARY) return COMPLEX;
   function "+" (LEFT : IMAGINARY; RIGHT : COMPLEX) return COMPLEX;
   function "-" (LEFT : COMPLEX; RIGHT : IMAGINARY) return COMPLEX;
   function "-" (LEFT : IMAGINARY; RIGHT : COMPLEX) return COMPLEX;
   function "*" (LEFT : COMPLEX; RIGHT : IMAGINARY) return COMPLEX;
   function "*" (LEFT : IMAGINARY; RIGHT : COMPLEX) return COMPLEX;
   function "/" (LEFT : COMPLEX; RIGHT : IMAGINARY) return COMPLEX;
   function "/" (LEFT : IMAGINARY; RIGHT : COMPLEX) return COMPLEX;

   function "+" (LEFT : IMAGINARY; RIGHT : REAL'BASE) return COMPLEX;
   function "+" (LEFT : REAL'BASE; RIGHT : IMAGINARY) return COMPLEX;
   function "-" (LEFT : IMAGINARY; RIGHT : REAL'BASE) return COMPLEX;
   function "-" (LEFT : REAL'BASE; RIGHT : IMAGINARY) return COMPLEX;

   function "*" (LEFT : IMAGINARY; RIGHT : REAL'BASE) return IMAGINARY;
   function "*" (LEFT : REAL'BASE; RIGHT : IMAGINARY) return IMAGINARY;
   function "/" (LEFT : IMAGINARY; RIGHT : REAL'BASE) return IMAGINARY;
   function "/" (LEFT : REAL'BASE; RIGHT : IMAGINARY) return IMAGINARY;

private

   type IMAGINARY is new REAL'BASE;

   I : constant IMAGINARY := 1.0;
   J : constant IMAGINARY := 1.0;

end ADA.NUMERICS.GENERIC_COMPLEX_TYPES;
