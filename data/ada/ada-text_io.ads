--  Package ADA.TEXT_IO: text input and output on files made of lines and
--  pages, with the generic packages for numbers and enumerations.

with ADA.IO_EXCEPTIONS;

package ADA.TEXT_IO is

   type FILE_TYPE is limited private;

   type FILE_MODE is (IN_FILE, OUT_FILE, APPEND_FILE);

   type COUNT is range 0 .. 2_147_483_647;
   subtype POSITIVE_COUNT is COUNT range 1 .. COUNT'LAST;

   UNBOUNDED : constant COUNT := 0;

   subtype FIELD is INTEGER range 0 .. 255;
   subtype NUMBER_BASE is INTEGER range 2 .. 16;

   type TYPE_SET is (LOWER_CASE, UPPER_CASE);

   --  Opening and closing files.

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

   function IS_OPEN (FILE : in FILE_TYPE) return BOOLEAN;

   --  The default files.

   procedure SET_INPUT  (FILE : in FILE_TYPE);
   procedure SET_OUTPUT (FILE : in FILE_TYPE);
   procedure SET_ERROR  (FILE : in FILE_TYPE);

   function STANDARD_INPUT  return FILE_TYPE;
   function STANDARD_OUTPUT return FILE_TYPE;
   function STANDARD_ERROR  return FILE_TYPE;

   function CURRENT_INPUT  return FILE_TYPE;
   function CURRENT_OUTPUT return FILE_TYPE;
   function CURRENT_ERROR  return FILE_TYPE;

   type FILE_ACCESS is access constant FILE_TYPE;

   function STANDARD_INPUT  return FILE_ACCESS;
   function STANDARD_OUTPUT return FILE_ACCESS;
   function STANDARD_ERROR  return FILE_ACCESS;

   function CURRENT_INPUT  return FILE_ACCESS;
   function CURRENT_OUTPUT return FILE_ACCESS;
   function CURRENT_ERROR  return FILE_ACCESS;

   procedure FLUSH (FILE : in out FILE_TYPE);
   procedure FLUSH;

   --  Line and page length.

   procedure SET_LINE_LENGTH (FILE : in FILE_TYPE; TO : in COUNT);
   procedure SET_LINE_LENGTH (TO : in COUNT);

   procedure SET_PAGE_LENGTH (FILE : in FILE_TYPE; TO : in COUNT);
   procedure SET_PAGE_LENGTH (TO : in COUNT);

   function LINE_LENGTH (FILE : in FILE_TYPE) return COUNT;
   function LINE_LENGTH return COUNT;

   function PAGE_LENGTH (FILE : in FILE_TYPE) return COUNT;
   function PAGE_LENGTH return COUNT;

   --  Columns, lines and pages.

   procedure NEW_LINE (FILE : in FILE_TYPE; SPACING : in POSITIVE_COUNT := 1);
   procedure NEW_LINE (SPACING : in POSITIVE_COUNT := 1);

   procedure SKIP_LINE (FILE : in FILE_TYPE; SPACING : in POSITIVE_COUNT := 1);
   procedure SKIP_LINE (SPACING : in POSITIVE_COUNT := 1);

   function END_OF_LINE (FILE : in FILE_TYPE) return BOOLEAN;
   function END_OF_LINE return BOOLEAN;

   procedure NEW_PAGE (FILE : in FILE_TYPE);
   procedure NEW_PAGE;

   procedure SKIP_PAGE (FILE : in FILE_TYPE);
   procedure SKIP_PAGE;

   function END_OF_PAGE (FILE : in FILE_TYPE) return BOOLEAN;
   function END_OF_PAGE return BOOLEAN;

   function END_OF_FILE (FILE : in FILE_TYPE) return BOOLEAN;
   function END_OF_FILE return BOOLEAN;

   procedure SET_COL (FILE : in FILE_TYPE; TO : in POSITIVE_COUNT);
   procedure SET_COL (TO : in POSITIVE_COUNT);

   procedure SET_LINE (FILE : in FILE_TYPE; TO : in POSITIVE_COUNT);
   procedure SET_LINE (TO : in POSITIVE_COUNT);

   function COL (FILE : in FILE_TYPE) return POSITIVE_COUNT;
   function COL return POSITIVE_COUNT;

   function LINE (FILE : in FILE_TYPE) return POSITIVE_COUNT;
   function LINE return POSITIVE_COUNT;

   function PAGE (FILE : in FILE_TYPE) return POSITIVE_COUNT;
   function PAGE return POSITIVE_COUNT;

   --  Characters.

   procedure GET (FILE : in FILE_TYPE; ITEM : out CHARACTER);
   procedure GET (ITEM : out CHARACTER);

   procedure PUT (FILE : in FILE_TYPE; ITEM : in CHARACTER);
   procedure PUT (ITEM : in CHARACTER);

   procedure LOOK_AHEAD (FILE        : in FILE_TYPE;
                         ITEM        : out CHARACTER;
                         END_OF_LINE : out BOOLEAN);
   procedure LOOK_AHEAD (ITEM        : out CHARACTER;
                         END_OF_LINE : out BOOLEAN);

   procedure GET_IMMEDIATE (FILE : in FILE_TYPE; ITEM : out CHARACTER);
   procedure GET_IMMEDIATE (ITEM : out CHARACTER);

   procedure GET_IMMEDIATE (FILE      : in FILE_TYPE;
                            ITEM      : out CHARACTER;
                            AVAILABLE : out BOOLEAN);
   procedure GET_IMMEDIATE (ITEM      : out CHARACTER;
                            AVAILABLE : out BOOLEAN);

   --  Strings.

   procedure GET (FILE : in FILE_TYPE; ITEM : out STRING);
   procedure GET (ITEM : out STRING);

   procedure PUT (FILE : in FILE_TYPE; ITEM : in STRING);
   procedure PUT (ITEM : in STRING);

   procedure GET_LINE (FILE : in FILE_TYPE;
                       ITEM : out STRING;
                       LAST : out NATURAL);
   procedure GET_LINE (ITEM : out STRING; LAST : out NATURAL);

   procedure PUT_LINE (FILE : in FILE_TYPE; ITEM : in STRING);
   procedure PUT_LINE (ITEM : in STRING);

   --  Integer types.

   generic
      type NUM is range <>;
   package INTEGER_IO is

      DEFAULT_WIDTH : FIELD := NUM'WIDTH;
      DEFAULT_BASE  : NUMBER_BASE := 10;

      procedure GET (FILE  : in FILE_TYPE;
                     ITEM  : out NUM;
                     WIDTH : in FIELD := 0);
      procedure GET (ITEM  : out NUM;
                     WIDTH : in FIELD := 0);

      procedure PUT (FILE  : in FILE_TYPE;
                     ITEM  : in NUM;
                     WIDTH : in FIELD := DEFAULT_WIDTH;
                     BASE  : in NUMBER_BASE := DEFAULT_BASE);
      procedure PUT (ITEM  : in NUM;
                     WIDTH : in FIELD := DEFAULT_WIDTH;
                     BASE  : in NUMBER_BASE := DEFAULT_BASE);

      procedure GET (FROM : in STRING;
                     ITEM : out NUM;
                     LAST : out POSITIVE);
      procedure PUT (TO   : out STRING;
                     ITEM : in NUM;
                     BASE : in NUMBER_BASE := DEFAULT_BASE);

   end INTEGER_IO;

   --  Modular types.

   generic
      type NUM is mod <>;
   package MODULAR_IO is

      DEFAULT_WIDTH : FIELD := NUM'WIDTH;
      DEFAULT_BASE  : NUMBER_BASE := 10;

      procedure GET (FILE  : in FILE_TYPE;
                     ITEM  : out NUM;
                     WIDTH : in FIELD := 0);
      procedure GET (ITEM  : out NUM;
                     WIDTH : in FIELD := 0);

      procedure PUT (FILE  : in FILE_TYPE;
                     ITEM  : in NUM;
                     WIDTH : in FIELD := DEFAULT_WIDTH;
                     BASE  : in NUMBER_BASE := DEFAULT_BASE);
      procedure PUT (ITEM  : in NUM;
                     WIDTH : in FIELD := DEFAULT_WIDTH;
                     BASE  : in NUMBER_BASE := DEFAULT_BASE);

      procedure GET (FROM : in STRING;
                     ITEM : out NUM;
                     LAST : out POSITIVE);
      procedure PUT (TO   : out STRING;
                     ITEM : in NUM;
                     BASE : in NUMBER_BASE := DEFAULT_BASE);

   end MODULAR_IO;

   --  Floating point types.

   generic
      type NUM is digits <>;
   package FLOAT_IO is

      DEFAULT_FORE : FIELD := 2;
      DEFAULT_AFT  : FIELD := NUM'DIGITS - 1;
      DEFAULT_EXP  : FIELD := 3;

      procedure GET (FILE  : in FILE_TYPE;
                     ITEM  : out NUM;
                     WIDTH : in FIELD := 0);
      procedure GET (ITEM  : out NUM;
                     WIDTH : in FIELD := 0);

      procedure PUT (FILE : in FILE_TYPE;
                     ITEM : in NUM;
                     FORE : in FIELD := DEFAULT_FORE;
                     AFT  : in FIELD := DEFAULT_AFT;
                     EXP  : in FIELD := DEFAULT_EXP);
      procedure PUT (ITEM : in NUM;
                     FORE : in FIELD := DEFAULT_FORE;
                     AFT  : in FIELD := DEFAULT_AFT;
                     EXP  : in FIELD := DEFAULT_EXP);

      procedure GET (FROM : in STRING;
                     ITEM : out NUM;
                     LAST : out POSITIVE);
      procedure PUT (TO   : out STRING;
                     ITEM : in NUM;
                     AFT  : in FIELD := DEFAULT_AFT;
                     EXP  : in FIELD := DEFAULT_EXP);

   end FLOAT_IO;

   --  Ordinary fixed point types.

   generic
      type NUM is delta <>;
   package FIXED_IO is

      DEFAULT_FORE : FIELD := NUM'FORE;
      DEFAULT_AFT  : FIELD := NUM'AFT;
      DEFAULT_EXP  : FIELD := 0;

      procedure GET (FILE  : in FILE_TYPE;
                     ITEM  : out NUM;
                     WIDTH : in FIELD := 0);
      procedure GET (ITEM  : out NUM;
                     WIDTH : in FIELD := 0);

      procedure PUT (FILE : in FILE_TYPE;
                     ITEM : in NUM;
                     FORE : in FIELD := DEFAULT_FORE;
                     AFT  : in FIELD := DEFAULT_AFT;
                     EXP  : in FIELD := DEFAULT_EXP);
      procedure PUT (ITEM : in NUM;
                     FORE : in FIELD := DEFAULT_FORE;
                     AFT  : in FIELD := DEFAULT_AFT;
                     EXP  : in FIELD := DEFAULT_EXP);

      procedure GET (FROM : in STRING;
                     ITEM : out NUM;
                     LAST : out POSITIVE);
      procedure PUT (TO   : out STRING;
                     ITEM : in NUM;
                     AFT  : in FIELD := DEFAULT_AFT;
                     EXP  : in FIELD := DEFAULT_EXP);

   end FIXED_IO;

   --  Decimal fixed point types.

   generic
      type NUM is delta <> digits <>;
   package DECIMAL_IO is

      DEFAULT_FORE : FIELD := NUM'FORE;
      DEFAULT_AFT  : FIELD := NUM'AFT;
      DEFAULT_EXP  : FIELD := 0;

      procedure GET (FILE  : in FILE_TYPE;
                     ITEM  : out NUM;
                     WIDTH : in FIELD := 0);
      procedure GET (ITEM  : out NUM;
                     WIDTH : in FIELD := 0);

      procedure PUT (FILE : in FILE_TYPE;
                     ITEM : in NUM;
                     FORE : in FIELD := DEFAULT_FORE;
                     AFT  : in FIELD := DEFAULT_AFT;
                     EXP  : in FIELD := DEFAULT_EXP);
      procedure PUT (ITEM : in NUM;
                     FORE : in FIELD := DEFAULT_FORE;
                     AFT  : in FIELD := DEFAULT_AFT;
                     EXP  : in FIELD := DEFAULT_EXP);

      procedure GET (FROM : in STRING;
                     ITEM : out NUM;
                     LAST : out POSITIVE);
      procedure PUT (TO   : out STRING;
                     ITEM : in NUM;
                     AFT  : in FIELD := DEFAULT_AFT;
                     EXP  : in FIELD := DEFAULT_EXP);

   end DECIMAL_IO;

   --  Enumeration types.

   generic
      type ENUM is (<>);
   package ENUMERATION_IO is

      DEFAULT_WIDTH   : FIELD := 0;
      DEFAULT_SETTING : TYPE_SET := UPPER_CASE;

      procedure GET (FILE : in FILE_TYPE; ITEM : out ENUM);
      procedure GET (ITEM : out ENUM);

      procedure PUT (FILE  : in FILE_TYPE;
                     ITEM  : in ENUM;
                     WIDTH : in FIELD := DEFAULT_WIDTH;
                     SET   : in TYPE_SET := DEFAULT_SETTING);
      procedure PUT (ITEM  : in ENUM;
                     WIDTH : in FIELD := DEFAULT_WIDTH;
                     SET   : in TYPE_SET := DEFAULT_SETTING);

      procedure GET (FROM : in STRING;
                     ITEM : out ENUM;
                     LAST : out POSITIVE);
      procedure PUT (TO   : out STRING;
                     ITEM : in ENUM;
                     SET  : in TYPE_SET := DEFAULT_SETTING);

   end ENUMERATION_IO;

   --  Exceptions.

   STATUS_ERROR : exception renames ADA.IO_EXCEPTIONS.STATUS_ERROR;
   MODE_ERROR   : exception renames ADA.IO_EXCEPTIONS.MODE_ERROR;
   NAME_ERROR   : exception renames ADA.IO_EXCEPTIONS.NAME_ERROR;
   USE_ERROR    : exception renames ADA.IO_EXCEPTIONS.USE_ERROR;
   DEVICE_ERROR : exception renames ADA.IO_EXCEPTIONS.DEVICE_ERROR;
   END_ERROR    : exception renames ADA.IO_EXCEPTIONS.END_ERROR;
   DATA_ERROR   : exception renames ADA.IO_EXCEPTIONS.DATA_ERROR;
   LAYOUT_ERROR : exception renames ADA.IO_EXCEPTIONS.LAYOUT_ERROR;

private

   --  A file is known by a handle that the run-time library gives out.

   type FILE_RECORD;
   type FILE_REF is access FILE_RECORD;

   type FILE_RECORD is record
      HANDLE      : INTEGER := -1;
      MODE        : FILE_MODE := IN_FILE;
      COL         : POSITIVE_COUNT := 1;
      LINE        : POSITIVE_COUNT := 1;
      PAGE        : POSITIVE_COUNT := 1;
      LINE_LENGTH : COUNT := UNBOUNDED;
      PAGE_LENGTH : COUNT := UNBOUNDED;
   end record;

   type FILE_TYPE is record
      REF : FILE_REF;
   end record;

end ADA.TEXT_IO;
