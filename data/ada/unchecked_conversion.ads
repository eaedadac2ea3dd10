--  Library-level renaming kept for Ada 83 sources.

with ADA.UNCHECKED_CONVERSION;

generic function UNCHECKED_CONVERSION renames ADA.UNCHECKED_CONVERSION;
