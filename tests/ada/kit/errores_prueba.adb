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
   Check_Equal (Error_Line (CE, "hola-mundo.adb:3 range check failed"),
                "hola-mundo.adb:3, el valor no cabe en un entero", "range");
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
   Check_Equal (Error_Line ("ADA.IO_EXCEPTIONS.END_ERROR", "a-tigeli.adb:96"),
                "error inesperado", "no check");
   Finish;
end Errores_Prueba;
