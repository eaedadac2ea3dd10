--  Package ADA.CHARACTERS: the root of the character-handling packages.

package ADA.CHARACTERS is
   pragma PURE (CHARACTERS);
end ADA.CHARACTERS;
