--  Generic package ADA.TEXT_IO.COMPLEX_IO: text input and output of
--  the complex numbers of an instance of GENERIC_COMPLEX_TYPES.

with ADA.NUMERICS.GENERIC_COMPLEX_TYPES;

generic
   with package COMPLEX_TYPES is
     new ADA.NUMERICS.GENERIC_COMPLEX_TYPES (<>);
package ADA.TEXT_IO.COMPLEX_IO is

   use COMPLEX_TYPES;

   DEFAULT_FORE : FIELD := 2;
   DEFAULT_AFT  : FIELD := REAL'DIGITS - 1;
   DEFAULT_EXP  : FIELD := 3;

   procedure GET (FILE  : in FILE_TYPE;
                  ITEM  : out COMPLEX;
                  WIDTH : in FIELD := 0);
   procedure GET (ITEM  : out COMPLEX;
                  WIDTH : in FIELD := 0);

   procedure PUT (FILE : in FILE_TYPE;
                  ITEM : in COMPLEX;
                  FORE : in FIELD := DEFAULT_FORE;
                  AFT  : in FIELD := DEFAULT_AFT;
                  EXP  : in FIELD := DEFAULT_EXP);
   procedure PUT (ITEM : in COMPLEX;
                  FORE : in FIELD := DEFAULT_FORE;
                  AFT  : in FIELD := DEFAULT_AFT;
                  EXP  : in FIELD := DEFAULT_EXP);

   procedure GET (FROM : in STRING;
                  ITEM : out COMPLEX;
                  LAST : out POSITIVE);
   procedure PUT (TO   : out STRING;
                  ITEM : in COMPLEX;
                  AFT  : in FIELD := DEFAULT_AFT;
                  EXP  : in FIELD := DEFAULT_EXP);

end ADA.TEXT_IO.COMPLEX_IO;
