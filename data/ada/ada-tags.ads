--  Package ADA.TAGS: the tags that identify the specific types of a class.

package ADA.TAGS is

   type TAG is private;

   function EXPANDED_NAME (T : TAG) return STRING;

   function EXTERNAL_TAG (T : TAG) return STRING;

   function INTERNAL_TAG (EXTERNAL : STRING) return TAG;

   TAG_ERROR : exception;

private

   --  A tag is the number of a tagged type's descriptor.

   type TAG is new NATURAL;

end ADA.TAGS;
