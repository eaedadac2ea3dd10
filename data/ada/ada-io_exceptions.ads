--  Package ADA.IO_EXCEPTIONS: the exceptions of the input-output packages.

package ADA.IO_EXCEPTIONS is

   pragma PURE (IO_EXCEPTIONS);

   STATUS_ERROR : exception;
   MODE_ERROR   : exception;
   NAME_ERROR   : exception;
   USE_ERROR    : exception;
   DEVICE_ERROR : exception;
   END_ERROR    : exception;
   DATA_ERROR   : exception;
   LAYOUT_ERROR : exception;

end ADA.IO_EXCEPTIONS;
