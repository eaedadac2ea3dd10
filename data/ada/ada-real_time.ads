--  Package ADA.REAL_TIME: a monotonic clock and spans of time, counted in
--  nanoseconds.

package ADA.REAL_TIME is

   type TIME is private;

   TIME_FIRST : constant TIME;
   TIME_LAST  : constant TIME;
   TIME_UNIT  : constant := 1.0E-9;

   type TIME_SPAN is private;

   TIME_SPAN_FIRST : constant TIME_SPAN;
   TIME_SPAN_LAST  : constant TIME_SPAN;
   TIME_SPAN_ZERO  : constant TIME_SPAN;
   TIME_SPAN_UNIT  : constant TIME_SPAN;

   TICK : constant TIME_SPAN;

   function CLOCK return TIME;

   function "+" (LEFT : TIME;      RIGHT : TIME_SPAN) return TIME;
   function "+" (LEFT : TIME_SPAN; RIGHT : TIME)      return TIME;
   function "-" (LEFT : TIME;      RIGHT : TIME_SPAN) return TIME;
   function "-" (LEFT : TIME;      RIGHT : TIME)      return TIME_SPAN;

   function "<"  (LEFT, RIGHT : TIME) return BOOLEAN;
   function "<=" (LEFT, RIGHT : TIME) return BOOLEAN;
   function ">"  (LEFT, RIGHT : TIME) return BOOLEAN;
   function ">=" (LEFT, RIGHT : TIME) return BOOLEAN;

   function "+" (LEFT, RIGHT : TIME_SPAN) return TIME_SPAN;
   function "-" (LEFT, RIGHT : TIME_SPAN) return TIME_SPAN;
   function "-" (RIGHT : TIME_SPAN) return TIME_SPAN;

   function "*" (LEFT : TIME_SPAN; RIGHT : INTEGER)   return TIME_SPAN;
   function "*" (LEFT : INTEGER;   RIGHT : TIME_SPAN) return TIME_SPAN;

   function "/" (LEFT, RIGHT : TIME_SPAN)            return INTEGER;
   function "/" (LEFT : TIME_SPAN; RIGHT : INTEGER) return TIME_SPAN;

   function "abs" (RIGHT : TIME_SPAN) return TIME_SPAN;

   function "<"  (LEFT, RIGHT : TIME_SPAN) return BOOLEAN;
   function "<=" (LEFT, RIGHT : TIME_SPAN) return BOOLEAN;
   function ">"  (LEFT, RIGHT : TIME_SPAN) return BOOLEAN;
   function ">=" (LEFT, RIGHT : TIME_SPAN) return BOOLEAN;

   function TO_DURATION  (TS : TIME_SPAN) return DURATION;
   function TO_TIME_SPAN (D  : DURATION)  return TIME_SPAN;

   function NANOSECONDS  (NS : INTEGER) return TIME_SPAN;
   function MICROSECONDS (US : INTEGER) return TIME_SPAN;
   function MILLISECONDS (MS : INTEGER) return TIME_SPAN;

   type SECONDS_COUNT is range -2 ** 63 .. 2 ** 63 - 1;

   procedure SPLIT (T  : in TIME;
                    SC : out SECONDS_COUNT;
                    TS : out TIME_SPAN);

   function TIME_OF (SC : SECONDS_COUNT; TS : TIME_SPAN) return TIME;

private

   type TIME is new DURATION;

   TIME_FIRST : constant TIME := TIME'FIRST;
   TIME_LAST  : constant TIME := TIME'LAST;

   type TIME_SPAN is new DURATION;

   TIME_SPAN_FIRST : constant TIME_SPAN := TIME_SPAN'FIRST;
   TIME_SPAN_LAST  : constant TIME_SPAN := TIME_SPAN'LAST;
   TIME_SPAN_ZERO  : constant TIME_SPAN := 0.0;
   TIME_SPAN_UNIT  : constant TIME_SPAN := 1.0E-9;

   TICK : constant TIME_SPAN := 1.0E-6;

end ADA.REAL_TIME;
