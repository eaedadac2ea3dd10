--  Library-level renaming kept for Ada 83 sources.

with ADA.SEQUENTIAL_IO;

generic package SEQUENTIAL_IO renames ADA.SEQUENTIAL_IO;
