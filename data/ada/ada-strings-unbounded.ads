--  Package ADA.STRINGS.UNBOUNDED: strings of any length.

with ADA.STRINGS.MAPS;

package ADA.STRINGS.UNBOUNDED is

   pragma PREELABORATE (UNBOUNDED);

   type UNBOUNDED_STRING is private;

   NULL_UNBOUNDED_STRING : constant UNBOUNDED_STRING;

   function LENGTH (SOURCE : in UNBOUNDED_STRING) return NATURAL;

   type STRING_ACCESS is access all STRING;

   procedure FREE (X : in out STRING_ACCESS);

   --  Conversion, concatenation and selection.

   function TO_UNBOUNDED_STRING (SOURCE : in STRING)
     return UNBOUNDED_STRING;

   function TO_UNBOUNDED_STRING (LENGTH : in NATURAL)
     return UNBOUNDED_STRING;

   function TO_STRING (SOURCE : in UNBOUNDED_STRING) return STRING;

   procedure APPEND (SOURCE   : in out UNBOUNDED_STRING;
                     NEW_ITEM : in UNBOUNDED_STRING);

   procedure APPEND (SOURCE   : in out UNBOUNDED_STRING;
                     NEW_ITEM : in STRING);

   procedure APPEND (SOURCE   : in out UNBOUNDED_STRING;
                     NEW_ITEM : in CHARACTER);

   function "&" (LEFT, RIGHT : in UNBOUNDED_STRING) return UNBOUNDED_STRING;

   function "&" (LEFT  : in UNBOUNDED_STRING;
                 RIGHT : in STRING) return UNBOUNDED_STRING;

   function "&" (LEFT  : in STRING;
                 RIGHT : in UNBOUNDED_STRING) return UNBOUNDED_STRING;

   function "&" (LEFT  : in UNBOUNDED_STRING;
                 RIGHT : in CHARACTER) return UNBOUNDED_STRING;

   function "&" (LEFT  : in CHARACTER;
                 RIGHT : in UNBOUNDED_STRING) return UNBOUNDED_STRING;

   function ELEMENT (SOURCE : in UNBOUNDED_STRING;
                     INDEX  : in POSITIVE) return CHARACTER;

   procedure REPLACE_ELEMENT (SOURCE : in out UNBOUNDED_STRING;
                              INDEX  : in POSITIVE;
                              BY     : in CHARACTER);

   function SLICE (SOURCE : in UNBOUNDED_STRING;
                   LOW    : in POSITIVE;
                   HIGH   : in NATURAL) return STRING;

   function "=" (LEFT, RIGHT : in UNBOUNDED_STRING) return BOOLEAN;
   function "=" (LEFT : in UNBOUNDED_STRING; RIGHT : in STRING) return BOOLEAN;
   function "=" (LEFT : in STRING; RIGHT : in UNBOUNDED_STRING) return BOOLEAN;

   function "<" (LEFT, RIGHT : in UNBOUNDED_STRING) return BOOLEAN;
   function "<" (LEFT : in UNBOUNDED_STRING; RIGHT : in STRING) return BOOLEAN;
   function "<" (LEFT : in STRING; RIGHT : in UNBOUNDED_STRING) return BOOLEAN;

   function "<=" (LEFT, RIGHT : in UNBOUNDED_STRING) return BOOLEAN;
   function "<=" (LEFT : in UNBOUNDED_STRING; RIGHT : in STRING)
     return BOOLEAN;
   function "<=" (LEFT : in STRING; RIGHT : in UNBOUNDED_STRING)
     return BOOLEAN;

   function ">" (LEFT, RIGHT : in UNBOUNDED_STRING) return BOOLEAN;
   function ">" (LEFT : in UNBOUNDED_STRING; RIGHT : in STRING) return BOOLEAN;
   function ">" (LEFT : in STRING; RIGHT : in UNBOUNDED_STRING) return BOOLEAN;

   function ">=" (LEFT, RIGHT : in UNBOUNDED_STRING) return BOOLEAN;
   function ">=" (LEFT : in UNBOUNDED_STRING; RIGHT : in STRING)
     return BOOLEAN;
   function ">=" (LEFT : in STRING; RIGHT : in UNBOUNDED_STRING)
     return BOOLEAN;

   --  Search.

   function INDEX (SOURCE  : in UNBOUNDED_STRING;
                   PATTERN : in STRING;
                   GOING   : in DIRECTION := FORWARD;
                   MAPPING : in MAPS.CHARACTER_MAPPING := MAPS.IDENTITY)
     return NATURAL;

   function INDEX (SOURCE  : in UNBOUNDED_STRING;
                   PATTERN : in STRING;
                   GOING   : in DIRECTION := FORWARD;
                   MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION)
     return NATURAL;

   function INDEX (SOURCE : in UNBOUNDED_STRING;
                   SET    : in MAPS.CHARACTER_SET;
                   TEST   : in MEMBERSHIP := INSIDE;
                   GOING  : in DIRECTION := FORWARD) return NATURAL;

   function INDEX_NON_BLANK (SOURCE : in UNBOUNDED_STRING;
                             GOING  : in DIRECTION := FORWARD) return NATURAL;

   function COUNT (SOURCE  : in UNBOUNDED_STRING;
                   PATTERN : in STRING;
                   MAPPING : in MAPS.CHARACTER_MAPPING := MAPS.IDENTITY)
     return NATURAL;

   function COUNT (SOURCE  : in UNBOUNDED_STRING;
                   PATTERN : in STRING;
                   MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION)
     return NATURAL;

   function COUNT (SOURCE : in UNBOUNDED_STRING;
                   SET    : in MAPS.CHARACTER_SET) return NATURAL;

   procedure FIND_TOKEN (SOURCE : in UNBOUNDED_STRING;
                         SET    : in MAPS.CHARACTER_SET;
                         TEST   : in MEMBERSHIP;
                         FIRST  : out POSITIVE;
                         LAST   : out NATURAL);


   --  Translation.

   function TRANSLATE (SOURCE  : in UNBOUNDED_STRING;
                       MAPPING : in MAPS.CHARACTER_MAPPING)
     return UNBOUNDED_STRING;

   procedure TRANSLATE (SOURCE  : in out UNBOUNDED_STRING;
                        MAPPING : in MAPS.CHARACTER_MAPPING);

   function TRANSLATE (SOURCE  : in UNBOUNDED_STRING;
                       MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION)
     return UNBOUNDED_STRING;

   procedure TRANSLATE (SOURCE  : in out UNBOUNDED_STRING;
                        MAPPING : in MAPS.CHARACTER_MAPPING_FUNCTION);

   --  Transformation.

   function REPLACE_SLICE (SOURCE : in UNBOUNDED_STRING;
                           LOW    : in POSITIVE;
                           HIGH   : in NATURAL;
                           BY     : in STRING) return UNBOUNDED_STRING;

   procedure REPLACE_SLICE (SOURCE : in out UNBOUNDED_STRING;
                            LOW    : in POSITIVE;
                            HIGH   : in NATURAL;
                            BY     : in STRING);

   function INSERT (SOURCE   : in UNBOUNDED_STRING;
                    BEFORE   : in POSITIVE;
                    NEW_ITEM : in STRING) return UNBOUNDED_STRING;

   procedure INSERT (SOURCE   : in out UNBOUNDED_STRING;
                     BEFORE   : in POSITIVE;
                     NEW_ITEM : in STRING);

   function OVERWRITE (SOURCE   : in UNBOUNDED_STRING;
                       POSITION : in POSITIVE;
                       NEW_ITEM : in STRING) return UNBOUNDED_STRING;

   procedure OVERWRITE (SOURCE   : in out UNBOUNDED_STRING;
                        POSITION : in POSITIVE;
                        NEW_ITEM : in STRING);

   function DELETE (SOURCE  : in UNBOUNDED_STRING;
                    FROM    : in POSITIVE;
                    THROUGH : in NATURAL) return UNBOUNDED_STRING;

   procedure DELETE (SOURCE  : in out UNBOUNDED_STRING;
                     FROM    : in POSITIVE;
                     THROUGH : in NATURAL);

   --  Selection.

   function TRIM (SOURCE : in UNBOUNDED_STRING;
                  SIDE   : in TRIM_END) return UNBOUNDED_STRING;

   procedure TRIM (SOURCE : in out UNBOUNDED_STRING; SIDE : in TRIM_END);

   function TRIM (SOURCE : in UNBOUNDED_STRING;
                  LEFT   : in MAPS.CHARACTER_SET;
                  RIGHT  : in MAPS.CHARACTER_SET) return UNBOUNDED_STRING;

   procedure TRIM (SOURCE : in out UNBOUNDED_STRING;
                   LEFT   : in MAPS.CHARACTER_SET;
                   RIGHT  : in MAPS.CHARACTER_SET);

   function HEAD (SOURCE : in UNBOUNDED_STRING;
                  COUNT  : in NATURAL;
                  PAD    : in CHARACTER := SPACE) return UNBOUNDED_STRING;

   procedure HEAD (SOURCE : in out UNBOUNDED_STRING;
                   COUNT  : in NATURAL;
                   PAD    : in CHARACTER := SPACE);

   function TAIL (SOURCE : in UNBOUNDED_STRING;
                  COUNT  : in NATURAL;
                  PAD    : in CHARACTER := SPACE) return UNBOUNDED_STRING;

   procedure TAIL (SOURCE : in out UNBOUNDED_STRING;
                   COUNT  : in NATURAL;
                   PAD    : in CHARACTER := SPACE);

   --  Construction.

   function "*" (LEFT  : in NATURAL;
                 RIGHT : in CHARACTER) return UNBOUNDED_STRING;

   function "*" (LEFT  : in NATURAL;
                 RIGHT : in STRING) return UNBOUNDED_STRING;

   function "*" (LEFT  : in NATURAL;
                 RIGHT : in UNBOUNDED_STRING) return UNBOUNDED_STRING;

private

   --  The characters are kept in a heap block, of which the first LAST
   --  are used.

   type UNBOUNDED_STRING is record
      REFERENCE : STRING_ACCESS;
      LAST      : NATURAL := 0;
   end record;

   NULL_UNBOUNDED_STRING : constant UNBOUNDED_STRING :=
     (REFERENCE => null, LAST => 0);

end ADA.STRINGS.UNBOUNDED;
