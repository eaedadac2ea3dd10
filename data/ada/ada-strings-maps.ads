--  Package ADA.STRINGS.MAPS: sets of characters and mappings from
--  characters to characters.

package ADA.STRINGS.MAPS is

   pragma PREELABORATE (MAPS);

   --  Sets.

   type CHARACTER_SET is private;

   NULL_SET : constant CHARACTER_SET;

   type CHARACTER_RANGE is record
      LOW  : CHARACTER;
      HIGH : CHARACTER;
   end record;

   type CHARACTER_RANGES is array (POSITIVE range <>) of CHARACTER_RANGE;

   function TO_SET (RANGES : in CHARACTER_RANGES) return CHARACTER_SET;
   function TO_SET (SPAN   : in CHARACTER_RANGE)  return CHARACTER_SET;

   function TO_RANGES (SET : in CHARACTER_SET) return CHARACTER_RANGES;

   function "="   (LEFT, RIGHT : in CHARACTER_SET) return BOOLEAN;

   function "not" (RIGHT : in CHARACTER_SET)       return CHARACTER_SET;
   function "and" (LEFT, RIGHT : in CHARACTER_SET) return CHARACTER_SET;
   function "or"  (LEFT, RIGHT : in CHARACTER_SET) return CHARACTER_SET;
   function "xor" (LEFT, RIGHT : in CHARACTER_SET) return CHARACTER_SET;
   function "-"   (LEFT, RIGHT : in CHARACTER_SET) return CHARACTER_SET;

   function IS_IN (ELEMENT : in CHARACTER;
                   SET     : in CHARACTER_SET) return BOOLEAN;

   function IS_SUBSET (ELEMENTS : in CHARACTER_SET;
                       SET      : in CHARACTER_SET) return BOOLEAN;

   function "<=" (LEFT  : in CHARACTER_SET;
                  RIGHT : in CHARACTER_SET) return BOOLEAN renames IS_SUBSET;

   subtype CHARACTER_SEQUENCE is STRING;

   function TO_SET (SEQUENCE  : in CHARACTER_SEQUENCE) return CHARACTER_SET;
   function TO_SET (SINGLETON : in CHARACTER)          return CHARACTER_SET;

   function TO_SEQUENCE (SET : in CHARACTER_SET) return CHARACTER_SEQUENCE;

   --  Mappings.

   type CHARACTER_MAPPING is private;

   function VALUE (MAP     : in CHARACTER_MAPPING;
                   ELEMENT : in CHARACTER) return CHARACTER;

   IDENTITY : constant CHARACTER_MAPPING;

   function TO_MAPPING (FROM, TO : in CHARACTER_SEQUENCE)
     return CHARACTER_MAPPING;

   function TO_DOMAIN (MAP : in CHARACTER_MAPPING) return CHARACTER_SEQUENCE;
   function TO_RANGE  (MAP : in CHARACTER_MAPPING) return CHARACTER_SEQUENCE;

   type CHARACTER_MAPPING_FUNCTION is
     access function (FROM : in CHARACTER) return CHARACTER;

private

   --  A set is a list of disjoint ranges in increasing order; a mapping
   --  sends each character of its domain to the character at the same
   --  place in its range and every other character to itself.

   type RANGES_REF is access constant CHARACTER_RANGES;

   type CHARACTER_SET is record
      SET : RANGES_REF;
   end record;

   NULL_SET : constant CHARACTER_SET := (SET => null);

   type SEQUENCE_REF is access constant CHARACTER_SEQUENCE;

   type CHARACTER_MAPPING is record
      DOMAIN : SEQUENCE_REF;
      IMAGE : SEQUENCE_REF;
   end record;

   IDENTITY : constant CHARACTER_MAPPING := (DOMAIN => null, IMAGE => null);

end ADA.STRINGS.MAPS;
