--  Package ADA.STRINGS: the root of the string-handling packages, with
--  the types and exceptions they share.

package ADA.STRINGS is

   pragma PURE (STRINGS);

   SPACE      : constant CHARACTER      := ' ';
   WIDE_SPACE : constant WIDE_CHARACTER := ' ';

   LENGTH_ERROR, PATTERN_ERROR, INDEX_ERROR, TRANSLATION_ERROR : exception;

   type ALIGNMENT  is (LEFT, RIGHT, CENTER);
   type TRUNCATION is (LEFT, RIGHT, ERROR);
   type MEMBERSHIP is (INSIDE, OUTSIDE);
   type DIRECTION  is (FORWARD, BACKWARD);
   type TRIM_END   is (LEFT, RIGHT, BOTH);

end ADA.STRINGS;
