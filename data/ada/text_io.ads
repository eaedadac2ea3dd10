--  Library-level renaming kept for Ada 83 sources.

with ADA.TEXT_IO;

package TEXT_IO renames ADA.TEXT_IO;
