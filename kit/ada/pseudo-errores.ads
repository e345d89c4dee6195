--  How a program ends when it makes a mistake while it runs (an index out of
--  its range, a division by zero, a result too large for an Integer): GNAT
--  raises an exception there, and once this package is elaborated an
--  exception that the program does not handle ends it as the checks of the
--  C++ build do. Everything the program wrote is written out, to the console
--  and to its files; the screen gets its plain colours back; one line goes to
--  standard error,
--
--     Error de ejecucion, <file>.adb:<line>, <what went wrong>
--
--  naming the line of the Ada program that GNAT gives in the exception's
--  message; and the program ends with status 1.
--
--  A program names this package with a with clause, nothing else.

with Ada.Exceptions;

package Pseudo.Errores is
   pragma Elaborate_Body;

   --  The mistakes of a program's files, raised by the kit with the place of
   --  the statement as message ("suma.adb:12 "): a file that is not open
   --  (never opened, or closed), and a write that the system refused.
   File_Not_Open    : exception;
   File_Not_Written : exception;

   --  Raises File_Not_Written for the file of that path, which the line then
   --  names (a message is cut at 200 characters, a path is kept whole).
   --  Place is "" when the write is found at the end of the program.
   procedure Not_Written (Place, Path : String);
   pragma No_Return (Not_Written);

   --  Ends the program as for an exception that nothing handles: for a
   --  mistake found where an exception cannot end it (the end of the
   --  program). It does not return.
   procedure Report (Occurrence : Ada.Exceptions.Exception_Occurrence);

   --  The line written for an exception, after "Error de ejecucion, ", given
   --  its name (Ada.Exceptions.Exception_Name) and its message as GNAT makes
   --  it ("suma.adb:12 index check failed").
   function Error_Line (Name, Message : String) return String;

end Pseudo.Errores;
