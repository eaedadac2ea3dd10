--  Package ADA.STRINGS.BOUNDED: strings of varying length up to a
--  maximum given by the instantiation.

with ADA.STRINGS.MAPS;

package ADA.STRINGS.BOUNDED is

   pragma PREELABORATE (BOUNDED);

   generic
      MAX : POSITIVE;
   package GENERIC_BOUNDED_LENGTH is

      MAX_LENGTH : constant POSITIVE := MAX;

      type BOUNDED_STRING is private;

      NULL_BOUNDED_STRING : constant BOUNDED_STRING;

      subtype LENGTH_RANGE is NATURAL range 0 .. MAX_LENGTH;

      function LENGTH (SOURCE : in BOUNDED_STRING) return LENGTH_RANGE;

      --  Conversion, concatenation and selection.

      function TO_BOUNDED_STRING (SOURCE : in STRING;
                                  DROP   : in TRUNCATION := ERROR)
        return BOUNDED_STRING;

      function TO_STRING (SOURCE : in BOUNDED_STRING) return STRING;

      function APPEND (LEFT, RIGHT : in BOUNDED_STRING;
                       DROP        : in TRUNCATION := ERROR)
        return BOUNDED_STRING;

      function APPEND (LEFT  : in BOUNDED_STRING;
                       RIGHT : in STRING;
                       DROP  : in TRUNCATION := ERROR) return BOUNDED_STRING;

      function APPEND (LEFT  : in STRING;
                       RIGHT : in BOUNDED_STRING;
                       DROP  : in TRUNCATION := ERROR) return BOUNDED_STRING;

      function APPEND (LEFT  : in BOUNDED_STRING;
                       RIGHT : in CHARACTER;
                       DROP  : in TRUNCATION := ERROR) return BOUNDED_STRING;

      function APPEND (LEFT  : in CHARACTER;
                       RIGHT : in BOUNDED_STRING;
                       DROP  : in TRUNCATION := ERROR) return BOUNDED_STRING;

      procedure APPEND (SOURCE   : in out BOUNDED_STRING;
                        NEW_ITEM : in BOUNDED_STRING;
                        DROP     : in TRUNCATION := ERROR);

      procedure APPEND (SOURCE   : in out BOUNDED_STRING;
                        NEW_ITEM : in STRING;
                        DROP     : in TRUNCATION := ERROR);

      procedure APPEND (SOURCE   : in out BOUNDED_STRING;
                        NEW_ITEM : in CHARACTER;
                        DROP     : in TRUNCATION := ERROR);

      function "&" (LEFT, RIGHT : in BOUNDED_STRING) return BOUNDED_STRING;

      function "&" (LEFT  : in BOUNDED_STRING;
                    RIGHT : in STRING) return BOUNDED_STRING;

      function "&" (LEFT  : in STRING;
                    RIGHT : in BOUNDED_STRING) return BOUNDED_STRING;

      function "&" (LEFT  : in BOUNDED_STRING;
                    RIGHT : in CHARACTER) return BOUNDED_STRING;

      function "&" (LEFT  : in CHARACTER;
                    RIGHT : in BOUNDED_STRING) return BOUNDED_STRING;

      function ELEMENT (SOURCE : in BOUNDED_STRING;
                        INDEX  : in POSITIVE) return CHARACTER;

      procedure REPLACE_ELEMENT (SOURCE : in out BOUNDED_STRING;
                                 INDEX  : in POSITIVE;
                                 BY     : in CHARACTER);

      function SLICE (SOURCE : in BOUNDED_STRING;
                      LOW    : in POSITIVE;
                      HIGH   : in NATURAL) return STRING;

      function "=" (LEFT, RIGHT : in BOUNDED_STRING) return BOOLEAN;
      function "=" (LEFT : in BOUNDED_STRING; RIGHT : in STRING)
        return BOOLEAN;
      function "=" (LEFT : in STRING; RIGHT : in BOUNDED_STRING)
        return BOOLEAN;

      function "<" (LEFT, RIGHT : in BOUNDED_STRING) return BOOLEAN;
      function "<" (LEFT : in BOUNDED_STRING; RIGHT : in STRING)
        return BOOLEAN;
      function "<" (LEFT : in STRING; RIGHT : in BOUNDED_STRING)
        return BOOLEAN;

      function "<=" (LEFT, RIGHT : in BOUNDED_STRING) return BOOLEAN;
      function "<=" (LEFT : in BOUNDED_STRING; RIGHT : in STRING)
        return BOOLEAN;
      function "<=" (LEFT : in STRING; RIGHT : in BOUNDED_STRING)
        return BOOLEAN;

      function ">" (LEFT, RIGHT : in BOUNDED_STRING) return BOOLEAN;
      function ">" (LEFT : in BOUNDED_STRING; RIGHT : in STRING)
        return BOOLEAN;
      function ">" (LEFT : in STRING; RIGHT : in BOUNDED_STRING)
        return BOOLEAN;

      function ">=" (LEFT, RIGHT : in BOUNDED_STRING) return BOOLEAN;
      function ">=" (LEFT : in BOUNDED_STRING; RIGHT : in STRING)
        return BOOLEAN;
      function ">=" (LEFT : in STRING; RIGHT : in BOUNDED_STRING)
        return BOOLEAN;

      --  Search.

      function INDEX (SOURCE  : in BOUNDED_STRING;
                      PATTERN : in STRING;
                      GOING   : in DIRECTION := FORWARD;
                      MAPPING : in MAPS.CHARACTER_MAPPING := MAPS.IDENTITY)
        return NATURAL;

      function INDEX (SOURCE  : in BOUNDED_STRING;
                      PATTERN : in STRING;
                      GOING   : in DIRECTION := FORWARD;
                      MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION)
        return NATURAL;

      function INDEX (SOURCE : in BOUNDED_STRING;
                      SET    : in MAPS.CHARACTER_SET;
                      TEST   : in MEMBERSHIP := INSIDE;
                      GOING  : in DIRECTION := FORWARD) return NATURAL;

      function INDEX_NON_BLANK (SOURCE : in BOUNDED_STRING;
                                GOING  : in DIRECTION := FORWARD)
                                  return NATURAL;

      function COUNT (SOURCE  : in BOUNDED_STRING;
                      PATTERN : in STRING;
                      MAPPING : in MAPS.CHARACTER_MAPPING := MAPS.IDENTITY)
        return NATURAL;

      function COUNT (SOURCE  : in BOUNDED_STRING;
                      PATTERN : in STRING;
                      MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION)
        return NATURAL;

      function COUNT (SOURCE : in BOUNDED_STRING;
                      SET    : in MAPS.CHARACTER_SET) return NATURAL;

      procedure FIND_TOKEN (SOURCE : in BOUNDED_STRING;
                            SET    : in MAPS.CHARACTER_SET;
                            TEST   : in MEMBERSHIP;
                            FIRST  : out POSITIVE;
                            LAST   : out NATURAL);


      --  Translation.

      function TRANSLATE (SOURCE  : in BOUNDED_STRING;
                          MAPPING : in MAPS.CHARACTER_MAPPING)
        return BOUNDED_STRING;

      procedure TRANSLATE (SOURCE  : in out BOUNDED_STRING;
                           MAPPING : in MAPS.CHARACTER_MAPPING);

      function TRANSLATE (SOURCE  : in BOUNDED_STRING;
                          MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION)
        return BOUNDED_STRING;

      procedure TRANSLATE (SOURCE  : in out BOUNDED_STRING;
                           MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION);

      --  Transformation.

      function REPLACE_SLICE (SOURCE : in BOUNDED_STRING;
                              LOW    : in POSITIVE;
                              HIGH   : in NATURAL;
                              BY     : in STRING;
                              DROP   : in TRUNCATION := ERROR)
        return BOUNDED_STRING;

      procedure REPLACE_SLICE (SOURCE : in out BOUNDED_STRING;
                               LOW    : in POSITIVE;
                               HIGH   : in NATURAL;
                               BY     : in STRING;
                               DROP   : in TRUNCATION := ERROR);

      function INSERT (SOURCE   : in BOUNDED_STRING;
                       BEFORE   : in POSITIVE;
                       NEW_ITEM : in STRING;
                       DROP     : in TRUNCATION := ERROR)
        return BOUNDED_STRING;

      procedure INSERT (SOURCE   : in out BOUNDED_STRING;
                        BEFORE   : in POSITIVE;
                        NEW_ITEM : in STRING;
                        DROP     : in TRUNCATION := ERROR);

      function OVERWRITE (SOURCE   : in BOUNDED_STRING;
                          POSITION : in POSITIVE;
                          NEW_ITEM : in STRING;
                          DROP     : in TRUNCATION := ERROR)
        return BOUNDED_STRING;

      procedure OVERWRITE (SOURCE   : in out BOUNDED_STRING;
                           POSITION : in POSITIVE;
                           NEW_ITEM : in STRING;
                           DROP     : in TRUNCATION := ERROR);

      function DELETE (SOURCE  : in BOUNDED_STRING;
                       FROM    : in POSITIVE;
                       THROUGH : in NATURAL) return BOUNDED_STRING;

      procedure DELETE (SOURCE  : in out BOUNDED_STRING;
                        FROM    : in POSITIVE;
                        THROUGH : in NATURAL);

      --  Selection.

      function TRIM (SOURCE : in BOUNDED_STRING;
                     SIDE   : in TRIM_END) return BOUNDED_STRING;

      procedure TRIM (SOURCE : in out BOUNDED_STRING; SIDE : in TRIM_END);

      function TRIM (SOURCE : in BOUNDED_STRING;
                     LEFT   : in MAPS.CHARACTER_SET;
                     RIGHT  : in MAPS.CHARACTER_SET) return BOUNDED_STRING;

      procedure TRIM (SOURCE : in out BOUNDED_STRING;
                      LEFT   : in MAPS.CHARACTER_SET;
                      RIGHT  : in MAPS.CHARACTER_SET);

      function HEAD (SOURCE : in BOUNDED_STRING;
                     COUNT  : in NATURAL;
                     PAD    : in CHARACTER := SPACE;
                     DROP   : in TRUNCATION := ERROR) return BOUNDED_STRING;

      procedure HEAD (SOURCE : in out BOUNDED_STRING;
                      COUNT  : in NATURAL;
                      PAD    : in CHARACTER := SPACE;
                      DROP   : in TRUNCATION := ERROR);

      function TAIL (SOURCE : in BOUNDED_STRING;
                     COUNT  : in NATURAL;
                     PAD    : in CHARACTER := SPACE;
                     DROP   : in TRUNCATION := ERROR) return BOUNDED_STRING;

      procedure TAIL (SOURCE : in out BOUNDED_STRING;
                      COUNT  : in NATURAL;
                      PAD    : in CHARACTER := SPACE;
                      DROP   : in TRUNCATION := ERROR);

      --  Construction.

      function "*" (LEFT  : in NATURAL;
                    RIGHT : in CHARACTER) return BOUNDED_STRING;

      function "*" (LEFT  : in NATURAL;
                    RIGHT : in STRING) return BOUNDED_STRING;

      function "*" (LEFT  : in NATURAL;
                    RIGHT : in BOUNDED_STRING) return BOUNDED_STRING;

      function REPLICATE (COUNT : in NATURAL;
                          ITEM  : in CHARACTER;
                          DROP  : in TRUNCATION := ERROR)
        return BOUNDED_STRING;

      function REPLICATE (COUNT : in NATURAL;
                          ITEM  : in STRING;
                          DROP  : in TRUNCATION := ERROR)
        return BOUNDED_STRING;

      function REPLICATE (COUNT : in NATURAL;
                          ITEM  : in BOUNDED_STRING;
                          DROP  : in TRUNCATION := ERROR)
        return BOUNDED_STRING;

   private

      type BOUNDED_STRING is record
         LENGTH : LENGTH_RANGE := 0;
         DATA   : STRING (1 .. MAX_LENGTH);
      end record;

      NULL_BOUNDED_STRING : constant BOUNDED_STRING :=
        (LENGTH => 0, DATA => (others => SPACE));

   end GENERIC_BOUNDED_LENGTH;

end ADA.STRINGS.BOUNDED;
