--  Generic package ADA.DIRECT_IO: files of elements of one type, read and
--  written at any index.

with ADA.IO_EXCEPTIONS;

generic
   type ELEMENT_TYPE is private;
package ADA.DIRECT_IO is

   type FILE_TYPE is limited private;

   type FILE_MODE is (IN_FILE, INOUT_FILE, OUT_FILE);

   type COUNT is range 0 .. 9_223_372_036_854_775_807;
   subtype POSITIVE_COUNT is COUNT range 1 .. COUNT'LAST;

   --  File management.

   procedure CREATE (FILE : in out FILE_TYPE;
                     MODE : in FILE_MODE := INOUT_FILE;
                     NAME : in STRING := "";
                     FORM : in STRING := "");

   procedure OPEN (FILE : in out FILE_TYPE;
                   MODE : in FILE_MODE;
                   NAME : in STRING;
                   FORM : in STRING := "");

   procedure CLOSE  (FILE : in out FILE_TYPE);
   procedure DELETE (FILE : in out FILE_TYPE);
   procedure RESET  (FILE : in out FILE_TYPE; MODE : in FILE_MODE);
   procedure RESET  (FILE : in out FILE_TYPE);

   function MODE (FILE : in FILE_TYPE) return FILE_MODE;
   function NAME (FILE : in FILE_TYPE) return STRING;
   function FORM (FILE : in FILE_TYPE) return STRING;

   function IS_OPEN (FILE : in FILE_TYPE) return BOOLEAN;

   --  Input and output.

   procedure READ (FILE : in FILE_TYPE;
                   ITEM : out ELEMENT_TYPE;
                   FROM : in POSITIVE_COUNT);
   procedure READ (FILE : in FILE_TYPE; ITEM : out ELEMENT_TYPE);

   procedure WRITE (FILE : in FILE_TYPE;
                    ITEM : in ELEMENT_TYPE;
                    TO   : in POSITIVE_COUNT);
   procedure WRITE (FILE : in FILE_TYPE; ITEM : in ELEMENT_TYPE);

   procedure SET_INDEX (FILE : in FILE_TYPE; TO : in POSITIVE_COUNT);

   function INDEX (FILE : in FILE_TYPE) return POSITIVE_COUNT;
   function SIZE  (FILE : in FILE_TYPE) return COUNT;

   function END_OF_FILE (FILE : in FILE_TYPE) return BOOLEAN;

   --  Exceptions.

   STATUS_ERROR : exception renames IO_EXCEPTIONS.STATUS_ERROR;
   MODE_ERROR   : exception renames IO_EXCEPTIONS.MODE_ERROR;
   NAME_ERROR   : exception renames IO_EXCEPTIONS.NAME_ERROR;
   USE_ERROR    : exception renames IO_EXCEPTIONS.USE_ERROR;
   DEVICE_ERROR : exception renames IO_EXCEPTIONS.DEVICE_ERROR;
   END_ERROR    : exception renames IO_EXCEPTIONS.END_ERROR;
   DATA_ERROR   : exception renames IO_EXCEPTIONS.DATA_ERROR;

private

   type FILE_RECORD;
   type FILE_REF is access FILE_RECORD;

   type FILE_RECORD is record
      HANDLE : INTEGER := -1;
      MODE   : FILE_MODE := IN_FILE;
      INDEX  : POSITIVE_COUNT := 1;
   end record;

   type FILE_TYPE is record
      REF : FILE_REF;
   end record;

end ADA.DIRECT_IO;
