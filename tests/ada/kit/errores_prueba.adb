--  Pseudo.Errores: the line written for each exception GNAT raises in a
--  program, with the place of the check when it is one of the program's.

with Ada.Characters.Latin_1;
with Ada.Exceptions; use Ada.Exceptions;
with Checks; use Checks;
with Pseudo.Errores; use Pseudo.Errores;

procedure Errores_Prueba is
   CE : constant String := "CONSTRAINT_ERROR";

   --  The line of File_Not_Written raised for Path at Place.
   function Not_Written_Line (Place, Path : String) return String is
   begin
      Not_Written (Place, Path);
   exception
      when Occurrence : File_Not_Written =>
         return Error_Line
           (Exception_Name (Occurrence), Exception_Message (Occurrence));
   end Not_Written_Line;

   Long_Path : constant String := "/tmp/" & (1 .. 300 => 'x') & ".txt";
begin
   Check_Equal (Error_Line (CE, "suma.adb:12 index check failed"),
                "suma.adb:12, indice fuera de rango", "index");
   Check_Equal (Error_Line (CE, "suma.adb:7 divide by zero"),
                "suma.adb:7, division por cero", "division");
   Check_Equal (Error_Line (CE, "suma.adb:130 overflow check failed"),
                "suma.adb:130, el resultado no cabe en un entero",
                "overflow");
   --  An index GNAT knows as it compiles to be out of its range (v (6) of
   --  an array (1 .. 5), or v (k) right after k := 6) fails a range check.
   Check_Equal (Error_Line (CE, "hola-mundo.adb:3 range check failed"),
                "hola-mundo.adb:3, indice fuera de rango", "range");
   Check_Equal (Error_Line (CE, "suma.adb:9 length check failed"),
                "suma.adb:9, valor fuera de lo permitido", "other check");
   --  GNAT's extra information about the values, on lines of its own.
   Check_Equal
     (Error_Line (CE, "suma.adb:12 index check failed"
                  & Ada.Characters.Latin_1.LF & "index 6 not in 1..5"),
      "suma.adb:12, indice fuera de rango", "extra information");

   --  A check inside GNAT's library or the kit is no place of the program.
   Check_Equal (Error_Line (CE, "pseudo-numeros.adb:40 overflow check failed"),
                "el resultado no cabe en un entero", "in the kit");
   Check_Equal (Error_Line (CE, "a-textio.adb:1200 explicit raise"),
                "valor fuera de lo permitido", "in GNAT's library");
   Check_Equal (Error_Line (CE, "suma.adb:x2 index check failed"),
                "valor fuera de lo permitido", "no line number");
   Check_Equal (Error_Line (CE, ""), "valor fuera de lo permitido",
                "no message");

   --  Other exceptions.
   Check_Equal
     (Error_Line ("STORAGE_ERROR",
                  "stack overflow or erroneous memory access"),
      "memoria agotada", "deep recursion");
   Check_Equal (Error_Line ("PROGRAM_ERROR", "suma.adb:20 missing return"),
                "suma.adb:20, la funcion termino sin retorne",
                "a function without retorne");
   Check_Equal (Error_Line ("PROGRAM_ERROR", "suma.adb:20 finalize raised"),
                "suma.adb:20, error inesperado", "another exception");
   Check_Equal (Error_Line ("TASKING_ERROR", "a-tigeli.adb:96"),
                "error inesperado", "no check");

   --  What fails in input and output, where GNAT's words are English.
   Check_Equal
     (Error_Line ("ADA.IO_EXCEPTIONS.DEVICE_ERROR", "No space left on device"),
      "no se pudo escribir en la salida estandar", "device");
   Check_Equal (Error_Line ("ADA.IO_EXCEPTIONS.USE_ERROR", "not writable"),
                "operacion no permitida con el archivo", "use");
   Check_Equal (Error_Line ("ADA.IO_EXCEPTIONS.NAME_ERROR", "x.txt: no"),
                "no se encuentra el archivo", "name");
   Check_Equal (Error_Line ("ADA.IO_EXCEPTIONS.STATUS_ERROR", "not open"),
                "el archivo no esta abierto", "status");
   Check_Equal (Error_Line ("ADA.IO_EXCEPTIONS.MODE_ERROR", ""),
                "el archivo no esta abierto para esa operacion", "mode");
   Check_Equal (Error_Line ("ADA.IO_EXCEPTIONS.END_ERROR", "a-tigeli.adb:96"),
                "lectura despues del fin del archivo", "end");
   Check_Equal (Error_Line ("ADA.IO_EXCEPTIONS.DATA_ERROR", "a-tiinio.adb:3"),
                "dato no valido", "data");

   --  The kit's files.
   Check_Equal (Error_Line ("PSEUDO.ERRORES.FILE_NOT_OPEN", "suma.adb:12 "),
                "suma.adb:12, el archivo no esta abierto", "a file not open");
   Check_Equal (Not_Written_Line ("suma.adb:9", "/dev/full"),
                "suma.adb:9, no se pudo escribir en el archivo /dev/full",
                "a write refused");
   Check_Equal (Not_Written_Line ("", "datos con blancos.txt"),
                "no se pudo escribir en el archivo datos con blancos.txt",
                "a write refused at the end of the program");
   Check_Equal (Not_Written_Line ("suma.adb:9", Long_Path),
                "suma.adb:9, no se pudo escribir en el archivo " & Long_Path,
                "a long path is named whole");
   Finish;
end Errores_Prueba;
