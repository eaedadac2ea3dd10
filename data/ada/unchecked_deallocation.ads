--  Library-level renaming kept for Ada 83 sources.

with ADA.UNCHECKED_DEALLOCATION;

generic procedure UNCHECKED_DEALLOCATION renames ADA.UNCHECKED_DEALLOCATION;
