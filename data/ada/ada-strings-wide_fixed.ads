--  Package ADA.STRINGS.WIDE_FIXED: operations on wide strings of fixed length.

with ADA.STRINGS.WIDE_MAPS;

package ADA.STRINGS.WIDE_FIXED is

   pragma PREELABORATE (WIDE_FIXED);

   --  Copying between wide strings of any lengths.

   procedure MOVE (SOURCE  : in WIDE_STRING;
                   TARGET  : out WIDE_STRING;
                   DROP    : in TRUNCATION := ERROR;
                   JUSTIFY : in ALIGNMENT := LEFT;
                   PAD     : in WIDE_CHARACTER := WIDE_SPACE);

   --  Search.

   function INDEX (SOURCE  : in WIDE_STRING;
                   PATTERN : in WIDE_STRING;
                   GOING   : in DIRECTION := FORWARD;
                   MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING := WIDE_MAPS.IDENTITY)
     return NATURAL;

   function INDEX (SOURCE  : in WIDE_STRING;
                   PATTERN : in WIDE_STRING;
                   GOING   : in DIRECTION := FORWARD;
                   MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION)
     return NATURAL;

   function INDEX (SOURCE : in WIDE_STRING;
                   SET    : in WIDE_MAPS.WIDE_CHARACTER_SET;
                   TEST   : in MEMBERSHIP := INSIDE;
                   GOING  : in DIRECTION := FORWARD) return NATURAL;

   function INDEX_NON_BLANK (SOURCE : in WIDE_STRING;
                             GOING  : in DIRECTION := FORWARD) return NATURAL;

   function COUNT (SOURCE  : in WIDE_STRING;
                   PATTERN : in WIDE_STRING;
                   MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING := WIDE_MAPS.IDENTITY)
     return NATURAL;

   function COUNT (SOURCE  : in WIDE_STRING;
                   PATTERN : in WIDE_STRING;
                   MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION)
     return NATURAL;

   function COUNT (SOURCE : in WIDE_STRING;
                   SET    : in WIDE_MAPS.WIDE_CHARACTER_SET) return NATURAL;

   procedure FIND_TOKEN (SOURCE : in WIDE_STRING;
                         SET    : in WIDE_MAPS.WIDE_CHARACTER_SET;
                         TEST   : in MEMBERSHIP;
                         FIRST  : out POSITIVE;
                         LAST   : out NATURAL);

   --  Translation.

   function TRANSLATE (SOURCE  : in WIDE_STRING;
                       MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING)
                         return WIDE_STRING;

   procedure TRANSLATE (SOURCE  : in out WIDE_STRING;
                        MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING);

   function TRANSLATE (SOURCE  : in WIDE_STRING;
                       MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION)
     return WIDE_STRING;

   procedure TRANSLATE (SOURCE  : in out WIDE_STRING;
                        MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION);

   --  Transformation.

   function REPLACE_SLICE (SOURCE : in WIDE_STRING;
                           LOW    : in POSITIVE;
                           HIGH   : in NATURAL;
                           BY     : in WIDE_STRING) return WIDE_STRING;

   procedure REPLACE_SLICE (SOURCE  : in out WIDE_STRING;
                            LOW     : in POSITIVE;
                            HIGH    : in NATURAL;
                            BY      : in WIDE_STRING;
                            DROP    : in TRUNCATION := ERROR;
                            JUSTIFY : in ALIGNMENT := LEFT;
                            PAD     : in WIDE_CHARACTER := WIDE_SPACE);

   function INSERT (SOURCE   : in WIDE_STRING;
                    BEFORE   : in POSITIVE;
                    NEW_ITEM : in WIDE_STRING) return WIDE_STRING;

   procedure INSERT (SOURCE   : in out WIDE_STRING;
                     BEFORE   : in POSITIVE;
                     NEW_ITEM : in WIDE_STRING;
                     DROP     : in TRUNCATION := ERROR);

   function OVERWRITE (SOURCE   : in WIDE_STRING;
                       POSITION : in POSITIVE;
                       NEW_ITEM : in WIDE_STRING) return WIDE_STRING;

   procedure OVERWRITE (SOURCE   : in out WIDE_STRING;
                        POSITION : in POSITIVE;
                        NEW_ITEM : in WIDE_STRING;
                        DROP     : in TRUNCATION := RIGHT);

   function DELETE (SOURCE  : in WIDE_STRING;
                    FROM    : in POSITIVE;
                    THROUGH : in NATURAL) return WIDE_STRING;

   procedure DELETE (SOURCE  : in out WIDE_STRING;
                     FROM    : in POSITIVE;
                     THROUGH : in NATURAL;
                     JUSTIFY : in ALIGNMENT := LEFT;
                     PAD     : in WIDE_CHARACTER := WIDE_SPACE);

   --  Selection.

   function TRIM (SOURCE : in WIDE_STRING; SIDE : in TRIM_END)
     return WIDE_STRING;

   procedure TRIM (SOURCE  : in out WIDE_STRING;
                   SIDE    : in TRIM_END;
                   JUSTIFY : in ALIGNMENT := LEFT;
                   PAD     : in WIDE_CHARACTER := WIDE_SPACE);

   function TRIM (SOURCE : in WIDE_STRING;
                  LEFT   : in WIDE_MAPS.WIDE_CHARACTER_SET;
                  RIGHT  : in WIDE_MAPS.WIDE_CHARACTER_SET) return WIDE_STRING;

   procedure TRIM (SOURCE  : in out WIDE_STRING;
                   LEFT    : in WIDE_MAPS.WIDE_CHARACTER_SET;
                   RIGHT   : in WIDE_MAPS.WIDE_CHARACTER_SET;
                   JUSTIFY : in ALIGNMENT := STRINGS.LEFT;
                   PAD     : in WIDE_CHARACTER := WIDE_SPACE);

   function HEAD (SOURCE : in WIDE_STRING;
                  COUNT  : in NATURAL;
                  PAD    : in WIDE_CHARACTER := WIDE_SPACE) return WIDE_STRING;

   procedure HEAD (SOURCE  : in out WIDE_STRING;
                   COUNT   : in NATURAL;
                   JUSTIFY : in ALIGNMENT := LEFT;
                   PAD     : in WIDE_CHARACTER := WIDE_SPACE);

   function TAIL (SOURCE : in WIDE_STRING;
                  COUNT  : in NATURAL;
                  PAD    : in WIDE_CHARACTER := WIDE_SPACE) return WIDE_STRING;

   procedure TAIL (SOURCE  : in out WIDE_STRING;
                   COUNT   : in NATURAL;
                   JUSTIFY : in ALIGNMENT := LEFT;
                   PAD     : in WIDE_CHARACTER := WIDE_SPACE);

   --  Construction.

   function "*" (LEFT : in NATURAL; RIGHT : in WIDE_CHARACTER)
     return WIDE_STRING;
   function "*" (LEFT : in NATURAL; RIGHT : in WIDE_STRING)   
     return WIDE_STRING;

end ADA.STRINGS.WIDE_FIXED;
