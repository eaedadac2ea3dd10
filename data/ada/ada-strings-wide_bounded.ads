--  Package ADA.STRINGS.WIDE_BOUNDED: wide strings of varying length up to a
--  maximum given by the instantiation.

with ADA.STRINGS.WIDE_MAPS;

package ADA.STRINGS.WIDE_BOUNDED is

   pragma PREELABORATE (WIDE_BOUNDED);

   generic
      MAX : POSITIVE;
   package GENERIC_BOUNDED_LENGTH is

      MAX_LENGTH : constant POSITIVE := MAX;

      type BOUNDED_WIDE_STRING is private;

      NULL_BOUNDED_WIDE_STRING : constant BOUNDED_WIDE_STRING;

      subtype LENGTH_RANGE is NATURAL range 0 .. MAX_LENGTH;

      function LENGTH (SOURCE : in BOUNDED_WIDE_STRING) return LENGTH_RANGE;

      --  Conversion, concatenation and selection.

      function TO_BOUNDED_WIDE_STRING (SOURCE : in WIDE_STRING;
                                  DROP   : in TRUNCATION := ERROR)
        return BOUNDED_WIDE_STRING;

      function TO_WIDE_STRING (SOURCE : in BOUNDED_WIDE_STRING)
        return WIDE_STRING;

      function APPEND (LEFT, RIGHT : in BOUNDED_WIDE_STRING;
                       DROP        : in TRUNCATION := ERROR)
        return BOUNDED_WIDE_STRING;

      function APPEND (LEFT  : in BOUNDED_WIDE_STRING;
                       RIGHT : in WIDE_STRING;
                       DROP  : in TRUNCATION := ERROR)
                         return BOUNDED_WIDE_STRING;

      function APPEND (LEFT  : in WIDE_STRING;
                       RIGHT : in BOUNDED_WIDE_STRING;
                       DROP  : in TRUNCATION := ERROR)
                         return BOUNDED_WIDE_STRING;

      function APPEND (LEFT  : in BOUNDED_WIDE_STRING;
                       RIGHT : in WIDE_CHARACTER;
                       DROP  : in TRUNCATION := ERROR)
                         return BOUNDED_WIDE_STRING;

      function APPEND (LEFT  : in WIDE_CHARACTER;
                       RIGHT : in BOUNDED_WIDE_STRING;
                       DROP  : in TRUNCATION := ERROR)
                         return BOUNDED_WIDE_STRING;

      procedure APPEND (SOURCE   : in out BOUNDED_WIDE_STRING;
                        NEW_ITEM : in BOUNDED_WIDE_STRING;
                        DROP     : in TRUNCATION := ERROR);

      procedure APPEND (SOURCE   : in out BOUNDED_WIDE_STRING;
                        NEW_ITEM : in WIDE_STRING;
                        DROP     : in TRUNCATION := ERROR);

      procedure APPEND (SOURCE   : in out BOUNDED_WIDE_STRING;
                        NEW_ITEM : in WIDE_CHARACTER;
                        DROP     : in TRUNCATION := ERROR);

      function "&" (LEFT, RIGHT : in BOUNDED_WIDE_STRING)
        return BOUNDED_WIDE_STRING;

      function "&" (LEFT  : in BOUNDED_WIDE_STRING;
                    RIGHT : in WIDE_STRING) return BOUNDED_WIDE_STRING;

      function "&" (LEFT  : in WIDE_STRING;
                    RIGHT : in BOUNDED_WIDE_STRING) return BOUNDED_WIDE_STRING;

      function "&" (LEFT  : in BOUNDED_WIDE_STRING;
                    RIGHT : in WIDE_CHARACTER) return BOUNDED_WIDE_STRING;

      function "&" (LEFT  : in WIDE_CHARACTER;
                    RIGHT : in BOUNDED_WIDE_STRING) return BOUNDED_WIDE_STRING;

      function ELEMENT (SOURCE : in BOUNDED_WIDE_STRING;
                        INDEX  : in POSITIVE) return WIDE_CHARACTER;

      procedure REPLACE_ELEMENT (SOURCE : in out BOUNDED_WIDE_STRING;
                                 INDEX  : in POSITIVE;
                                 BY     : in WIDE_CHARACTER);

      function SLICE (SOURCE : in BOUNDED_WIDE_STRING;
                      LOW    : in POSITIVE;
                      HIGH   : in NATURAL) return WIDE_STRING;

      function "=" (LEFT, RIGHT : in BOUNDED_WIDE_STRING) return BOOLEAN;
      function "=" (LEFT : in BOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
        return BOOLEAN;
      function "=" (LEFT : in WIDE_STRING; RIGHT : in BOUNDED_WIDE_STRING)
        return BOOLEAN;

      function "<" (LEFT, RIGHT : in BOUNDED_WIDE_STRING) return BOOLEAN;
      function "<" (LEFT : in BOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
        return BOOLEAN;
      function "<" (LEFT : in WIDE_STRING; RIGHT : in BOUNDED_WIDE_STRING)
        return BOOLEAN;

      function "<=" (LEFT, RIGHT : in BOUNDED_WIDE_STRING) return BOOLEAN;
      function "<=" (LEFT : in BOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
        return BOOLEAN;
      function "<=" (LEFT : in WIDE_STRING; RIGHT : in BOUNDED_WIDE_STRING)
        return BOOLEAN;

      function ">" (LEFT, RIGHT : in BOUNDED_WIDE_STRING) return BOOLEAN;
      function ">" (LEFT : in BOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
        return BOOLEAN;
      function ">" (LEFT : in WIDE_STRING; RIGHT : in BOUNDED_WIDE_STRING)
        return BOOLEAN;

      function ">=" (LEFT, RIGHT : in BOUNDED_WIDE_STRING) return BOOLEAN;
      function ">=" (LEFT : in BOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
        return BOOLEAN;
      function ">=" (LEFT : in WIDE_STRING; RIGHT : in BOUNDED_WIDE_STRING)
        return BOOLEAN;

      --  Search.

      function INDEX (SOURCE  : in BOUNDED_WIDE_STRING;
                      PATTERN : in WIDE_STRING;
                      GOING   : in DIRECTION := FORWARD;
                      MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING := WIDE_MAPS.IDENTITY)
        return NATURAL;

      function INDEX (SOURCE  : in BOUNDED_WIDE_STRING;
                      PATTERN : in WIDE_STRING;
                      GOING   : in DIRECTION := FORWARD;
                      MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION)
        return NATURAL;

      function INDEX (SOURCE : in BOUNDED_WIDE_STRING;
                      SET    : in WIDE_MAPS.WIDE_CHARACTER_SET;
                      TEST   : in MEMBERSHIP := INSIDE;
                      GOING  : in DIRECTION := FORWARD) return NATURAL;

      function INDEX_NON_BLANK (SOURCE : in BOUNDED_WIDE_STRING;
                                GOING  : in DIRECTION := FORWARD)
                                  return NATURAL;

      function COUNT (SOURCE  : in BOUNDED_WIDE_STRING;
                      PATTERN : in WIDE_STRING;
                      MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING := WIDE_MAPS.IDENTITY)
        return NATURAL;

      function COUNT (SOURCE  : in BOUNDED_WIDE_STRING;
                      PATTERN : in WIDE_STRING;
                      MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION)
        return NATURAL;

      function COUNT (SOURCE : in BOUNDED_WIDE_STRING;
                      SET    : in WIDE_MAPS.WIDE_CHARACTER_SET) return NATURAL;

      procedure FIND_TOKEN (SOURCE : in BOUNDED_WIDE_STRING;
                            SET    : in WIDE_MAPS.WIDE_CHARACTER_SET;
                            TEST   : in MEMBERSHIP;
                            FIRST  : out POSITIVE;
                            LAST   : out NATURAL);


      --  Translation.

      function TRANSLATE (SOURCE  : in BOUNDED_WIDE_STRING;
                          MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING)
        return BOUNDED_WIDE_STRING;

      procedure TRANSLATE (SOURCE  : in out BOUNDED_WIDE_STRING;
                           MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING);

      function TRANSLATE (SOURCE  : in BOUNDED_WIDE_STRING;
                          MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION)
        return BOUNDED_WIDE_STRING;

      procedure TRANSLATE (SOURCE  : in out BOUNDED_WIDE_STRING;
                           MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION);

      --  Transformation.

      function REPLACE_SLICE (SOURCE : in BOUNDED_WIDE_STRING;
                              LOW    : in POSITIVE;
                              HIGH   : in NATURAL;
                              BY     : in WIDE_STRING;
                              DROP   : in TRUNCATION := ERROR)
        return BOUNDED_WIDE_STRING;

      procedure REPLACE_SLICE (SOURCE : in out BOUNDED_WIDE_STRING;
                               LOW    : in POSITIVE;
                               HIGH   : in NATURAL;
                               BY     : in WIDE_STRING;
                               DROP   : in TRUNCATION := ERROR);

      function INSERT (SOURCE   : in BOUNDED_WIDE_STRING;
                       BEFORE   : in POSITIVE;
                       NEW_ITEM : in WIDE_STRING;
                       DROP     : in TRUNCATION := ERROR)
        return BOUNDED_WIDE_STRING;

      procedure INSERT (SOURCE   : in out BOUNDED_WIDE_STRING;
                        BEFORE   : in POSITIVE;
                        NEW_ITEM : in WIDE_STRING;
                        DROP     : in TRUNCATION := ERROR);

      function OVERWRITE (SOURCE   : in BOUNDED_WIDE_STRING;
                          POSITION : in POSITIVE;
                          NEW_ITEM : in WIDE_STRING;
                          DROP     : in TRUNCATION := ERROR)
        return BOUNDED_WIDE_STRING;

      procedure OVERWRITE (SOURCE   : in out BOUNDED_WIDE_STRING;
                           POSITION : in POSITIVE;
                           NEW_ITEM : in WIDE_STRING;
                           DROP     : in TRUNCATION := ERROR);

      function DELETE (SOURCE  : in BOUNDED_WIDE_STRING;
                       FROM    : in POSITIVE;
                       THROUGH : in NATURAL) return BOUNDED_WIDE_STRING;

      procedure DELETE (SOURCE  : in out BOUNDED_WIDE_STRING;
                        FROM    : in POSITIVE;
                        THROUGH : in NATURAL);

      --  Selection.

      function TRIM (SOURCE : in BOUNDED_WIDE_STRING;
                     SIDE   : in TRIM_END) return BOUNDED_WIDE_STRING;

      procedure TRIM (SOURCE : in out BOUNDED_WIDE_STRING; SIDE : in TRIM_END);

      function TRIM (SOURCE : in BOUNDED_WIDE_STRING;
                     LEFT   : in WIDE_MAPS.WIDE_CHARACTER_SET;
                     RIGHT  : in WIDE_MAPS.WIDE_CHARACTER_SET)
                       return BOUNDED_WIDE_STRING;

      procedure TRIM (SOURCE : in out BOUNDED_WIDE_STRING;
                      LEFT   : in WIDE_MAPS.WIDE_CHARACTER_SET;
                      RIGHT  : in WIDE_MAPS.WIDE_CHARACTER_SET);

      function HEAD (SOURCE : in BOUNDED_WIDE_STRING;
                     COUNT  : in NATURAL;
                     PAD    : in WIDE_CHARACTER := WIDE_SPACE;
                     DROP   : in TRUNCATION := ERROR)
                       return BOUNDED_WIDE_STRING;

      procedure HEAD (SOURCE : in out BOUNDED_WIDE_STRING;
                      COUNT  : in NATURAL;
                      PAD    : in WIDE_CHARACTER := WIDE_SPACE;
                      DROP   : in TRUNCATION := ERROR);

      function TAIL (SOURCE : in BOUNDED_WIDE_STRING;
                     COUNT  : in NATURAL;
                     PAD    : in WIDE_CHARACTER := WIDE_SPACE;
                     DROP   : in TRUNCATION := ERROR)
                       return BOUNDED_WIDE_STRING;

      procedure TAIL (SOURCE : in out BOUNDED_WIDE_STRING;
                      COUNT  : in NATURAL;
                      PAD    : in WIDE_CHARACTER := WIDE_SPACE;
                      DROP   : in TRUNCATION := ERROR);

      --  Construction.

      function "*" (LEFT  : in NATURAL;
                    RIGHT : in WIDE_CHARACTER) return BOUNDED_WIDE_STRING;

      function "*" (LEFT  : in NATURAL;
                    RIGHT : in WIDE_STRING) return BOUNDED_WIDE_STRING;

      function "*" (LEFT  : in NATURAL;
                    RIGHT : in BOUNDED_WIDE_STRING) return BOUNDED_WIDE_STRING;

      function REPLICATE (COUNT : in NATURAL;
                          ITEM  : in WIDE_CHARACTER;
                          DROP  : in TRUNCATION := ERROR)
        return BOUNDED_WIDE_STRING;

      function REPLICATE (COUNT : in NATURAL;
                          ITEM  : in WIDE_STRING;
                          DROP  : in TRUNCATION := ERROR)
        return BOUNDED_WIDE_STRING;

      function REPLICATE (COUNT : in NATURAL;
                          ITEM  : in BOUNDED_WIDE_STRING;
                          DROP  : in TRUNCATION := ERROR)
        return BOUNDED_WIDE_STRING;

   private

      type BOUNDED_WIDE_STRING is record
         LENGTH : LENGTH_RANGE := 0;
         DATA   : WIDE_STRING (1 .. MAX_LENGTH);
      end record;

      NULL_BOUNDED_WIDE_STRING : constant BOUNDED_WIDE_STRING :=
        (LENGTH => 0, DATA => (others => WIDE_SPACE));

   end GENERIC_BOUNDED_LENGTH;

end ADA.STRINGS.WIDE_BOUNDED;
