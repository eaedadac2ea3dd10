--  Library-level renaming kept for Ada 83 sources.

with ADA.CALENDAR;

package CALENDAR renames ADA.CALENDAR;
