--  Package ADA.STRINGS.WIDE_MAPS: sets of wide characters and mappings from
--  wide characters to wide characters.

package ADA.STRINGS.WIDE_MAPS is

   pragma PREELABORATE (WIDE_MAPS);

   --  Sets.

   type WIDE_CHARACTER_SET is private;

   NULL_SET : constant WIDE_CHARACTER_SET;

   type WIDE_CHARACTER_RANGE is record
      LOW  : WIDE_CHARACTER;
      HIGH : WIDE_CHARACTER;
   end record;

   type WIDE_CHARACTER_RANGES is array (POSITIVE range <>) of WIDE_CHARACTER_RANGE;

   function TO_SET (RANGES : in WIDE_CHARACTER_RANGES)
     return WIDE_CHARACTER_SET;
   function TO_SET (SPAN   : in WIDE_CHARACTER_RANGE) 
     return WIDE_CHARACTER_SET;

   function TO_RANGES (SET : in WIDE_CHARACTER_SET)
     return WIDE_CHARACTER_RANGES;

   function "="   (LEFT, RIGHT : in WIDE_CHARACTER_SET) return BOOLEAN;

   function "not" (RIGHT : in WIDE_CHARACTER_SET)      
     return WIDE_CHARACTER_SET;
   function "and" (LEFT, RIGHT : in WIDE_CHARACTER_SET)
     return WIDE_CHARACTER_SET;
   function "or"  (LEFT, RIGHT : in WIDE_CHARACTER_SET)
     return WIDE_CHARACTER_SET;
   function "xor" (LEFT, RIGHT : in WIDE_CHARACTER_SET)
     return WIDE_CHARACTER_SET;
   function "-"   (LEFT, RIGHT : in WIDE_CHARACTER_SET)
     return WIDE_CHARACTER_SET;

   function IS_IN (ELEMENT : in WIDE_CHARACTER;
                   SET     : in WIDE_CHARACTER_SET) return BOOLEAN;

   function IS_SUBSET (ELEMENTS : in WIDE_CHARACTER_SET;
                       SET      : in WIDE_CHARACTER_SET) return BOOLEAN;

   function "<=" (LEFT  : in WIDE_CHARACTER_SET;
                  RIGHT : in WIDE_CHARACTER_SET)
                    return BOOLEAN renames IS_SUBSET;

   subtype WIDE_CHARACTER_SEQUENCE is WIDE_STRING;

   function TO_SET (SEQUENCE  : in WIDE_CHARACTER_SEQUENCE)
     return WIDE_CHARACTER_SET;
   function TO_SET (SINGLETON : in WIDE_CHARACTER)         
     return WIDE_CHARACTER_SET;

   function TO_SEQUENCE (SET : in WIDE_CHARACTER_SET)
     return WIDE_CHARACTER_SEQUENCE;

   --  Mappings.

   type WIDE_CHARACTER_MAPPING is private;

   function VALUE (MAP     : in WIDE_CHARACTER_MAPPING;
                   ELEMENT : in WIDE_CHARACTER) return WIDE_CHARACTER;

   IDENTITY : constant WIDE_CHARACTER_MAPPING;

   function TO_MAPPING (FROM, TO : in WIDE_CHARACTER_SEQUENCE)
     return WIDE_CHARACTER_MAPPING;

   function TO_DOMAIN (MAP : in WIDE_CHARACTER_MAPPING)
     return WIDE_CHARACTER_SEQUENCE;
   function TO_RANGE  (MAP : in WIDE_CHARACTER_MAPPING)
     return WIDE_CHARACTER_SEQUENCE;

   type WIDE_CHARACTER_MAPPING_FUNCTION is
     access function (FROM : in WIDE_CHARACTER) return WIDE_CHARACTER;

private

   --  A set is a list of disjoint ranges in increasing order; a mapping
   --  sends each wide character of its domain to the wide character at the same
   --  place in its range and every other wide character to itself.

   type RANGES_REF is access constant WIDE_CHARACTER_RANGES;

   type WIDE_CHARACTER_SET is record
      SET : RANGES_REF;
   end record;

   NULL_SET : constant WIDE_CHARACTER_SET := (SET => null);

   type SEQUENCE_REF is access constant WIDE_CHARACTER_SEQUENCE;

   type WIDE_CHARACTER_MAPPING is record
      DOMAIN : SEQUENCE_REF;
      IMAGE : SEQUENCE_REF;
   end record;

   IDENTITY : constant WIDE_CHARACTER_MAPPING :=
     (DOMAIN => null, IMAGE => null);

end ADA.STRINGS.WIDE_MAPS;
