--  Package ADA.STREAMS.STREAM_IO: files read and written as streams, with
--  positioned access.

with ADA.IO_EXCEPTIONS;

package ADA.STREAMS.STREAM_IO is

   type STREAM_ACCESS is access all ROOT_STREAM_TYPE'CLASS;

   type FILE_TYPE is limited private;

   type FILE_MODE is (IN_FILE, OUT_FILE, APPEND_FILE);

   type COUNT is range 0 .. 9_223_372_036_854_775_807;
   subtype POSITIVE_COUNT is COUNT range 1 .. COUNT'LAST;

   --  File management.

   procedure CREATE (FILE : in out FILE_TYPE;
                     MODE : in FILE_MODE := OUT_FILE;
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

   function IS_OPEN     (FILE : in FILE_TYPE) return BOOLEAN;
   function END_OF_FILE (FILE : in FILE_TYPE) return BOOLEAN;

   function STREAM (FILE : in FILE_TYPE) return STREAM_ACCESS;

   --  Input and output.

   procedure READ (FILE : in FILE_TYPE;
                   ITEM : out STREAM_ELEMENT_ARRAY;
                   LAST : out STREAM_ELEMENT_OFFSET;
                   FROM : in POSITIVE_COUNT);

   procedure READ (FILE : in FILE_TYPE;
                   ITEM : out STREAM_ELEMENT_ARRAY;
                   LAST : out STREAM_ELEMENT_OFFSET);

   procedure WRITE (FILE : in FILE_TYPE;
                    ITEM : in STREAM_ELEMENT_ARRAY;
                    TO   : in POSITIVE_COUNT);

   procedure WRITE (FILE : in FILE_TYPE;
                    ITEM : in STREAM_ELEMENT_ARRAY);

   --  Positioning.

   procedure SET_INDEX (FILE : in FILE_TYPE; TO : in POSITIVE_COUNT);

   function INDEX (FILE : in FILE_TYPE) return POSITIVE_COUNT;
   function SIZE  (FILE : in FILE_TYPE) return COUNT;

   procedure SET_MODE (FILE : in out FILE_TYPE; MODE : in FILE_MODE);

   procedure FLUSH (FILE : in out FILE_TYPE);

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

end ADA.STREAMS.STREAM_IO;
