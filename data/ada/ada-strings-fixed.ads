--  Package ADA.STRINGS.FIXED: operations on strings of fixed length.

with ADA.STRINGS.MAPS;

package ADA.STRINGS.FIXED is

   pragma PREELABORATE (FIXED);

   --  Copying between strings of any lengths.

   procedure MOVE (SOURCE  : in STRING;
                   TARGET  : out STRING;
                   DROP    : in TRUNCATION := ERROR;
                   JUSTIFY : in ALIGNMENT := LEFT;
                   PAD     : in CHARACTER := SPACE);

   --  Search.

   function INDEX (SOURCE  : in STRING;
                   PATTERN : in STRING;
                   GOING   : in DIRECTION := FORWARD;
                   MAPPING : in MAPS.CHARACTER_MAPPING := MAPS.IDENTITY)
     return NATURAL;

   function INDEX (SOURCE  : in STRING;
                   PATTERN : in STRING;
                   GOING   : in DIRECTION := FORWARD;
                   MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION)
     return NATURAL;

   function INDEX (SOURCE : in STRING;
                   SET    : in MAPS.CHARACTER_SET;
                   TEST   : in MEMBERSHIP := INSIDE;
                   GOING  : in DIRECTION := FORWARD) return NATURAL;

   function INDEX_NON_BLANK (SOURCE : in STRING;
                             GOING  : in DIRECTION := FORWARD) return NATURAL;

   function COUNT (SOURCE  : in STRING;
                   PATTERN : in STRING;
                   MAPPING : in MAPS.CHARACTER_MAPPING := MAPS.IDENTITY)
     return NATURAL;

   function COUNT (SOURCE  : in STRING;
                   PATTERN : in STRING;
                   MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION)
     return NATURAL;

   function COUNT (SOURCE : in STRING;
                   SET    : in MAPS.CHARACTER_SET) return NATURAL;

   procedure FIND_TOKEN (SOURCE : in STRING;
                         SET    : in MAPS.CHARACTER_SET;
                         TEST   : in MEMBERSHIP;
                         FIRST  : out POSITIVE;
                         LAST   : out NATURAL);

   --  Translation.

   function TRANSLATE (SOURCE  : in STRING;
                       MAPPING : in MAPS.CHARACTER_MAPPING) return STRING;

   procedure TRANSLATE (SOURCE  : in out STRING;
                        MAPPING : in MAPS.CHARACTER_MAPPING);

   function TRANSLATE (SOURCE  : in STRING;
                       MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION)
     return STRING;

   procedure TRANSLATE (SOURCE  : in out STRING;
                        MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION);

   --  Transformation.

   function REPLACE_SLICE (SOURCE : in STRING;
                           LOW    : in POSITIVE;
                           HIGH   : in NATURAL;
                           BY     : in STRING) return STRING;

   procedure REPLACE_SLICE (SOURCE  : in out STRING;
                            LOW     : in POSITIVE;
                            HIGH    : in NATURAL;
                            BY      : in STRING;
                            DROP    : in TRUNCATION := ERROR;
                            JUSTIFY : in ALIGNMENT := LEFT;
                            PAD     : in CHARACTER := SPACE);

   function INSERT (SOURCE   : in STRING;
                    BEFORE   : in POSITIVE;
                    NEW_ITEM : in STRING) return STRING;

   procedure INSERT (SOURCE   : in out STRING;
                     BEFORE   : in POSITIVE;
                     NEW_ITEM : in STRING;
                     DROP     : in TRUNCATION := ERROR);

   function OVERWRITE (SOURCE   : in STRING;
                       POSITION : in POSITIVE;
                       NEW_ITEM : in STRING) return STRING;

   procedure OVERWRITE (SOURCE   : in out STRING;
                        POSITION : in POSITIVE;
                        NEW_ITEM : in STRING;
                        DROP     : in TRUNCATION := RIGHT);

   function DELETE (SOURCE  : in STRING;
                    FROM    : in POSITIVE;
                    THROUGH : in NATURAL) return STRING;

   procedure DELETE (SOURCE  : in out STRING;
                     FROM    : in POSITIVE;
                     THROUGH : in NATURAL;
                     JUSTIFY : in ALIGNMENT := LEFT;
                     PAD     : in CHARACTER := SPACE);

   --  Selection.

   function TRIM (SOURCE : in STRING; SIDE : in TRIM_END) return STRING;

   procedure TRIM (SOURCE  : in out STRING;
                   SIDE    : in TRIM_END;
                   JUSTIFY : in ALIGNMENT := LEFT;
                   PAD     : in CHARACTER := SPACE);

   function TRIM (SOURCE : in STRING;
                  LEFT   : in MAPS.CHARACTER_SET;
                  RIGHT  : in MAPS.CHARACTER_SET) return STRING;

   procedure TRIM (SOURCE  : in out STRING;
                   LEFT    : in MAPS.CHARACTER_SET;
                   RIGHT   : in MAPS.CHARACTER_SET;
                   JUSTIFY : in ALIGNMENT := STRINGS.LEFT;
                   PAD     : in CHARACTER := SPACE);

   function HEAD (SOURCE : in STRING;
                  COUNT  : in NATURAL;
                  PAD    : in CHARACTER := SPACE) return STRING;

   procedure HEAD (SOURCE  : in out STRING;
                   COUNT   : in NATURAL;
                   JUSTIFY : in ALIGNMENT := LEFT;
                   PAD     : in CHARACTER := SPACE);

   function TAIL (SOURCE : in STRING;
                  COUNT  : in NATURAL;
                  PAD    : in CHARACTER := SPACE) return STRING;

   procedure TAIL (SOURCE  : in out STRING;
                   COUNT   : in NATURAL;
                   JUSTIFY : in ALIGNMENT := LEFT;
                   PAD     : in CHARACTER := SPACE);

   --  Construction.

   function "*" (LEFT : in NATURAL; RIGHT : in CHARACTER) return STRING;
   function "*" (LEFT : in NATURAL; RIGHT : in STRING)    return STRING;

end ADA.STRINGS.FIXED;
