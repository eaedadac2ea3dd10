--  Package ADA.STRINGS.WIDE_UNBOUNDED: wide strings of any length.

with ADA.STRINGS.WIDE_MAPS;

package ADA.STRINGS.WIDE_UNBOUNDED is

   pragma PREELABORATE (WIDE_UNBOUNDED);

   type UNBOUNDED_WIDE_STRING is private;

   NULL_UNBOUNDED_WIDE_STRING : constant UNBOUNDED_WIDE_STRING;

   function LENGTH (SOURCE : in UNBOUNDED_WIDE_STRING) return NATURAL;

   type WIDE_STRING_ACCESS is access all WIDE_STRING;

   procedure FREE (X : in out WIDE_STRING_ACCESS);

   --  Conversion, concatenation and selection.

   function TO_UNBOUNDED_WIDE_STRING (SOURCE : in WIDE_STRING)
     return UNBOUNDED_WIDE_STRING;

   function TO_UNBOUNDED_WIDE_STRING (LENGTH : in NATURAL)
     return UNBOUNDED_WIDE_STRING;

   function TO_WIDE_STRING (SOURCE : in UNBOUNDED_WIDE_STRING)
     return WIDE_STRING;

   procedure APPEND (SOURCE   : in out UNBOUNDED_WIDE_STRING;
                     NEW_ITEM : in UNBOUNDED_WIDE_STRING);

   procedure APPEND (SOURCE   : in out UNBOUNDED_WIDE_STRING;
                     NEW_ITEM : in WIDE_STRING);

   procedure APPEND (SOURCE   : in out UNBOUNDED_WIDE_STRING;
                     NEW_ITEM : in WIDE_CHARACTER);

   function "&" (LEFT, RIGHT : in UNBOUNDED_WIDE_STRING)
     return UNBOUNDED_WIDE_STRING;

   function "&" (LEFT  : in UNBOUNDED_WIDE_STRING;
                 RIGHT : in WIDE_STRING) return UNBOUNDED_WIDE_STRING;

   function "&" (LEFT  : in WIDE_STRING;
                 RIGHT : in UNBOUNDED_WIDE_STRING)
                   return UNBOUNDED_WIDE_STRING;

   function "&" (LEFT  : in UNBOUNDED_WIDE_STRING;
                 RIGHT : in WIDE_CHARACTER) return UNBOUNDED_WIDE_STRING;

   function "&" (LEFT  : in WIDE_CHARACTER;
                 RIGHT : in UNBOUNDED_WIDE_STRING)
                   return UNBOUNDED_WIDE_STRING;

   function ELEMENT (SOURCE : in UNBOUNDED_WIDE_STRING;
                     INDEX  : in POSITIVE) return WIDE_CHARACTER;

   procedure REPLACE_ELEMENT (SOURCE : in out UNBOUNDED_WIDE_STRING;
                              INDEX  : in POSITIVE;
                              BY     : in WIDE_CHARACTER);

   function SLICE (SOURCE : in UNBOUNDED_WIDE_STRING;
                   LOW    : in POSITIVE;
                   HIGH   : in NATURAL) return WIDE_STRING;

   function "=" (LEFT, RIGHT : in UNBOUNDED_WIDE_STRING) return BOOLEAN;
   function "=" (LEFT : in UNBOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
     return BOOLEAN;
   function "=" (LEFT : in WIDE_STRING; RIGHT : in UNBOUNDED_WIDE_STRING)
     return BOOLEAN;

   function "<" (LEFT, RIGHT : in UNBOUNDED_WIDE_STRING) return BOOLEAN;
   function "<" (LEFT : in UNBOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
     return BOOLEAN;
   function "<" (LEFT : in WIDE_STRING; RIGHT : in UNBOUNDED_WIDE_STRING)
     return BOOLEAN;

   function "<=" (LEFT, RIGHT : in UNBOUNDED_WIDE_STRING) return BOOLEAN;
   function "<=" (LEFT : in UNBOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
     return BOOLEAN;
   function "<=" (LEFT : in WIDE_STRING; RIGHT : in UNBOUNDED_WIDE_STRING)
     return BOOLEAN;

   function ">" (LEFT, RIGHT : in UNBOUNDED_WIDE_STRING) return BOOLEAN;
   function ">" (LEFT : in UNBOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
     return BOOLEAN;
   function ">" (LEFT : in WIDE_STRING; RIGHT : in UNBOUNDED_WIDE_STRING)
     return BOOLEAN;

   function ">=" (LEFT, RIGHT : in UNBOUNDED_WIDE_STRING) return BOOLEAN;
   function ">=" (LEFT : in UNBOUNDED_WIDE_STRING; RIGHT : in WIDE_STRING)
     return BOOLEAN;
   function ">=" (LEFT : in WIDE_STRING; RIGHT : in UNBOUNDED_WIDE_STRING)
     return BOOLEAN;

   --  Search.

   function INDEX (SOURCE  : in UNBOUNDED_WIDE_STRING;
                   PATTERN : in WIDE_STRING;
                   GOING   : in DIRECTION := FORWARD;
                   MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING := WIDE_MAPS.IDENTITY)
     return NATURAL;

   function INDEX (SOURCE  : in UNBOUNDED_WIDE_STRING;
                   PATTERN : in WIDE_STRING;
                   GOING   : in DIRECTION := FORWARD;
                   MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION)
     return NATURAL;

   function INDEX (SOURCE : in UNBOUNDED_WIDE_STRING;
                   SET    : in WIDE_MAPS.WIDE_CHARACTER_SET;
                   TEST   : in MEMBERSHIP := INSIDE;
                   GOING  : in DIRECTION := FORWARD) return NATURAL;

   function INDEX_NON_BLANK (SOURCE : in UNBOUNDED_WIDE_STRING;
                             GOING  : in DIRECTION := FORWARD) return NATURAL;

   function COUNT (SOURCE  : in UNBOUNDED_WIDE_STRING;
                   PATTERN : in WIDE_STRING;
                   MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING := WIDE_MAPS.IDENTITY)
     return NATURAL;

   function COUNT (SOURCE  : in UNBOUNDED_WIDE_STRING;
                   PATTERN : in WIDE_STRING;
                   MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION)
     return NATURAL;

   function COUNT (SOURCE : in UNBOUNDED_WIDE_STRING;
                   SET    : in WIDE_MAPS.WIDE_CHARACTER_SET) return NATURAL;

   procedure FIND_TOKEN (SOURCE : in UNBOUNDED_WIDE_STRING;
                         SET    : in WIDE_MAPS.WIDE_CHARACTER_SET;
                         TEST   : in MEMBERSHIP;
                         FIRST  : out POSITIVE;
                         LAST   : out NATURAL);


   --  Translation.

   function TRANSLATE (SOURCE  : in UNBOUNDED_WIDE_STRING;
                       MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING)
     return UNBOUNDED_WIDE_STRING;

   procedure TRANSLATE (SOURCE  : in out UNBOUNDED_WIDE_STRING;
                        MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING);

   function TRANSLATE (SOURCE  : in UNBOUNDED_WIDE_STRING;
                       MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION)
     return UNBOUNDED_WIDE_STRING;

   procedure TRANSLATE (SOURCE  : in out UNBOUNDED_WIDE_STRING;
                        MAPPING : in WIDE_MAPS.WIDE_CHARACTER_MAPPING_FUNCTION);

   --  Transformation.

   function REPLACE_SLICE (SOURCE : in UNBOUNDED_WIDE_STRING;
                           LOW    : in POSITIVE;
                           HIGH   : in NATURAL;
                           BY     : in WIDE_STRING)
                             return UNBOUNDED_WIDE_STRING;

   procedure REPLACE_SLICE (SOURCE : in out UNBOUNDED_WIDE_STRING;
                            LOW    : in POSITIVE;
                            HIGH   : in NATURAL;
                            BY     : in WIDE_STRING);

   function INSERT (SOURCE   : in UNBOUNDED_WIDE_STRING;
                    BEFORE   : in POSITIVE;
                    NEW_ITEM : in WIDE_STRING) return UNBOUNDED_WIDE_STRING;

   procedure INSERT (SOURCE   : in out UNBOUNDED_WIDE_STRING;
                     BEFORE   : in POSITIVE;
                     NEW_ITEM : in WIDE_STRING);

   function OVERWRITE (SOURCE   : in UNBOUNDED_WIDE_STRING;
                       POSITION : in POSITIVE;
                       NEW_ITEM : in WIDE_STRING) return UNBOUNDED_WIDE_STRING;

   procedure OVERWRITE (SOURCE   : in out UNBOUNDED_WIDE_STRING;
                        POSITION : in POSITIVE;
                        NEW_ITEM : in WIDE_STRING);

   function DELETE (SOURCE  : in UNBOUNDED_WIDE_STRING;
                    FROM    : in POSITIVE;
                    THROUGH : in NATURAL) return UNBOUNDED_WIDE_STRING;

   procedure DELETE (SOURCE  : in out UNBOUNDED_WIDE_STRING;
                     FROM    : in POSITIVE;
                     THROUGH : in NATURAL);

   --  Selection.

   function TRIM (SOURCE : in UNBOUNDED_WIDE_STRING;
                  SIDE   : in TRIM_END) return UNBOUNDED_WIDE_STRING;

   procedure TRIM (SOURCE : in out UNBOUNDED_WIDE_STRING; SIDE : in TRIM_END);

   function TRIM (SOURCE : in UNBOUNDED_WIDE_STRING;
                  LEFT   : in WIDE_MAPS.WIDE_CHARACTER_SET;
                  RIGHT  : in WIDE_MAPS.WIDE_CHARACTER_SET)
                    return UNBOUNDED_WIDE_STRING;

   procedure TRIM (SOURCE : in out UNBOUNDED_WIDE_STRING;
                   LEFT   : in WIDE_MAPS.WIDE_CHARACTER_SET;
                   RIGHT  : in WIDE_MAPS.WIDE_CHARACTER_SET);

   function HEAD (SOURCE : in UNBOUNDED_WIDE_STRING;
                  COUNT  : in NATURAL;
                  PAD    : in WIDE_CHARACTER := WIDE_SPACE)
                    return UNBOUNDED_WIDE_STRING;

   procedure HEAD (SOURCE : in out UNBOUNDED_WIDE_STRING;
                   COUNT  : in NATURAL;
                   PAD    : in WIDE_CHARACTER := WIDE_SPACE);

   function TAIL (SOURCE : in UNBOUNDED_WIDE_STRING;
                  COUNT  : in NATURAL;
                  PAD    : in WIDE_CHARACTER := WIDE_SPACE)
                    return UNBOUNDED_WIDE_STRING;

   procedure TAIL (SOURCE : in out UNBOUNDED_WIDE_STRING;
                   COUNT  : in NATURAL;
                   PAD    : in WIDE_CHARACTER := WIDE_SPACE);

   --  Construction.

   function "*" (LEFT  : in NATURAL;
                 RIGHT : in WIDE_CHARACTER) return UNBOUNDED_WIDE_STRING;

   function "*" (LEFT  : in NATURAL;
                 RIGHT : in WIDE_STRING) return UNBOUNDED_WIDE_STRING;

   function "*" (LEFT  : in NATURAL;
                 RIGHT : in UNBOUNDED_WIDE_STRING)
                   return UNBOUNDED_WIDE_STRING;

private

   --  The characters are kept in a heap block, of which the first LAST
   --  are used.

   type UNBOUNDED_WIDE_STRING is record
      REFERENCE : WIDE_STRING_ACCESS;
      LAST      : NATURAL := 0;
   end record;

   NULL_UNBOUNDED_WIDE_STRING : constant UNBOUNDED_WIDE_STRING :=
     (REFERENCE => null, LAST => 0);

end ADA.STRINGS.WIDE_UNBOUNDED;
