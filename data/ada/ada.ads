--  Package ADA: the root of the language-defined library units.

package ADA is
   pragma PURE (ADA);
end ADA;
