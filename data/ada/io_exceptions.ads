--  Library-level renaming kept for Ada 83 sources.

with ADA.IO_EXCEPTIONS;

package IO_EXCEPTIONS renames ADA.IO_EXCEPTIONS;
