--  Pseudo.Errores: the line written for each exception GNAT raises in a
--  program, with the place of the check when it is one of the program's.

with Ada.Characters.Latin_1;
with Checks; use Checks;
with Pseudo.Errores; use Pseudo.Errores;

procedure Errores_Prueba is
   CE : constant String := "CONSTRAINT_ERROR";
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
   Finish;
end Errores_Prueba;
