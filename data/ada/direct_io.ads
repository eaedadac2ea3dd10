--  Library-level renaming kept for Ada 83 sources.

with ADA.DIRECT_IO;

generic package DIRECT_IO renames ADA.DIRECT_IO;
