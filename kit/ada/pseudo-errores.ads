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

package Pseudo.Errores is
   pragma Elaborate_Body;

   --  The line written for an exception, after "Error de ejecucion, ", given
   --  its name (Ada.Exceptions.Exception_Name) and its message as GNAT makes
   --  it ("suma.adb:12 index check failed").
   function Error_Line (Name, Message : String) return String;

end Pseudo.Errores;
