--  Library-level renaming kept for Ada 83 sources.

with SYSTEM.MACHINE_CODE;

package MACHINE_CODE renames SYSTEM.MACHINE_CODE;
