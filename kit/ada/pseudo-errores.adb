with Ada.Text_IO;
with GNAT.OS_Lib;
with Interfaces.C_Streams;
with Pseudo.Pantalla;

package body Pseudo.Errores is

   use Ada.Exceptions;

   --  The path of the file that File_Not_Written names.
   Unwritten_Path : GNAT.OS_Lib.String_Access := new String'("");

   procedure Not_Written (Place, Path : String) is
   begin
      GNAT.OS_Lib.Free (Unwritten_Path);
      Unwritten_Path := new String'(Path);
      raise File_Not_Written with Place & " ";
   end Not_Written;

   function Starts_With (Text, Start : String) return Boolean is
     (Text'Length >= Start'Length
      and then Text (Text'First .. Text'First + Start'Length - 1) = Start);

   --  "name.adb:12", the place of a check, as GNAT starts its message.
   function Is_Place (Place : String) return Boolean is
      Colon : Natural := 0;
   begin
      for I in Place'Range loop
         if Place (I) = ':' then
            Colon := I;
            exit;
         end if;
      end loop;
      if Colon = 0
        or else Colon = Place'Last
        or else Colon - Place'First < 5
        or else Place (Colon - 4 .. Colon - 1) /= ".adb"
      then
         return False;
      end if;
      for C of Place (Colon + 1 .. Place'Last) loop
         if C not in '0' .. '9' then
            return False;
         end if;
      end loop;
      return True;
   end Is_Place;

   --  GNAT's own units and the kit's are no place of the program's: a
   --  mistake found there is told without a place.
   function Is_Program_Place (Place : String) return Boolean is
     (not (Starts_With (Place, "a-")
           or else Starts_With (Place, "g-")
           or else Starts_With (Place, "i-")
           or else Starts_With (Place, "s-")
           or else Starts_With (Place, "pseudo-")));

   --  What went wrong, in the words of the C++ build's lines where the
   --  mistake is the same.
   function What_Went_Wrong (Name, Check : String) return String is
   begin
      if Name = "CONSTRAINT_ERROR" then
         if Starts_With (Check, "index check failed") then
            return "indice fuera de rango";
         elsif Starts_With (Check, "divide by zero") then
            return "division por cero";
         elsif Starts_With (Check, "overflow check failed") then
            return "el resultado no cabe en un entero";
         elsif Starts_With (Check, "range check failed") then
            --  What GNAT reports for an index it knows as it compiles to be
            --  out of its range (v (6), or v (k) right after k := 6).
            return "indice fuera de rango";
         else
            return "valor fuera de lo permitido";
         end if;
      elsif Name = "PROGRAM_ERROR"
        and then Starts_With (Check, "missing return")
      then
         return "la funcion termino sin retorne";
      elsif Name = "STORAGE_ERROR" then
         return "memoria agotada";
      elsif Name = "PSEUDO.ERRORES.FILE_NOT_OPEN" then
         return "el archivo no esta abierto";
      elsif Name = "PSEUDO.ERRORES.FILE_NOT_WRITTEN" then
         return "no se pudo escribir en el archivo " & Unwritten_Path.all;
      elsif Name = "ADA.IO_EXCEPTIONS.DEVICE_ERROR" then
         --  The program's files are C streams of the kit's: what Ada's text
         --  input and output refuse to write is the console.
         return "no se pudo escribir en la salida estandar";
      elsif Name = "ADA.IO_EXCEPTIONS.USE_ERROR" then
         return "operacion no permitida con el archivo";
      elsif Name = "ADA.IO_EXCEPTIONS.NAME_ERROR" then
         return "no se encuentra el archivo";
      elsif Name = "ADA.IO_EXCEPTIONS.STATUS_ERROR" then
         return "el archivo no esta abierto";
      elsif Name = "ADA.IO_EXCEPTIONS.MODE_ERROR" then
         return "el archivo no esta abierto para esa operacion";
      elsif Name = "ADA.IO_EXCEPTIONS.END_ERROR" then
         return "lectura despues del fin del archivo";
      elsif Name = "ADA.IO_EXCEPTIONS.DATA_ERROR" then
         return "dato no valido";
      else
         return "error inesperado";
      end if;
   end What_Went_Wrong;

   function Error_Line (Name, Message : String) return String is
      Blank : Natural := 0;
   begin
      for I in Message'Range loop
         if Message (I) = ' ' then
            Blank := I;
            exit;
         end if;
      end loop;
      if Blank /= 0 and then Is_Place (Message (Message'First .. Blank - 1))
      then
         declare
            Place : constant String := Message (Message'First .. Blank - 1);
            What  : constant String :=
              What_Went_Wrong (Name, Message (Blank + 1 .. Message'Last));
         begin
            return (if Is_Program_Place (Place) then Place & ", " & What
                    else What);
         end;
      elsif Blank = Message'First then
         --  No place before the blank: found where no statement runs.
         return What_Went_Wrong (Name, Message (Blank + 1 .. Message'Last));
      end if;
      return What_Went_Wrong (Name, Message);
   end Error_Line;

   function C_Isatty (Fd : Interfaces.C_Streams.int)
     return Interfaces.C_Streams.int
     with Import, Convention => C, External_Name => "isatty";

   --  The procedure that GNAT calls for an exception that nothing handles,
   --  before the stack is unwound: what GNAT.Exception_Actions sets with
   --  Register_Global_Unhandled_Action, set here without that unit, so that a
   --  program may be called like its files (g-excact.adb).
   type Exception_Action is
     access procedure (Occurrence : Exception_Occurrence);
   pragma Favor_Top_Level (Exception_Action);

   Unhandled_Action : Exception_Action;
   pragma Import
     (Ada, Unhandled_Action,
      "__gnat_exception_actions_global_unhandled_action");
   pragma Atomic (Unhandled_Action);

   procedure Stop (Occurrence : Exception_Occurrence);

   procedure Stop (Occurrence : Exception_Occurrence) is
      use Ada.Text_IO;
      Line      : constant String :=
        Error_Line (Exception_Name (Occurrence),
                    Exception_Message (Occurrence));
      Line_Open : constant Boolean := Col (Standard_Output) > 1;
      Ignored   : Interfaces.C_Streams.int;
   begin
      --  Everything the program wrote comes first, in the terminal's own
      --  colours. An output that fails (the very mistake, perhaps) fails
      --  again here: the line is written all the same.
      begin
         Pseudo.Pantalla.Restore_Colors;
         Flush (Standard_Output);
      exception
         when others =>
            null;
      end;
      Ignored :=
        Interfaces.C_Streams.fflush (Interfaces.C_Streams.NULL_Stream);
      begin
         --  On a terminal the line starts on a line of its own.
         if Line_Open and then C_Isatty (1) /= 0 and then C_Isatty (2) /= 0
         then
            New_Line (Standard_Error);
         end if;
         Put_Line (Standard_Error, "Error de ejecucion, " & Line);
         Flush (Standard_Error);
      exception
         when others =>
            null;
      end;
      --  The program stops in the middle of a statement: nothing of an
      --  ordinary end runs.
      GNAT.OS_Lib.OS_Exit (1);
   end Stop;

   procedure Report (Occurrence : Exception_Occurrence) renames Stop;

begin
   Unhandled_Action := Stop'Access;
end Pseudo.Errores;
