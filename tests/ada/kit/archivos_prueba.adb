--  Pseudo.Archivos and Pseudo.Archivos.Directos: text files with one value
--  per line, files of records, files that are not open and writes that the
--  system refuses.

with Ada.Directories;
with Ada.Exceptions; use Ada.Exceptions;
with Ada.Streams.Stream_IO;
with Checks; use Checks;
with Pseudo.Archivos; use Pseudo.Archivos;
with Pseudo.Archivos.Directos;
with Pseudo.Errores;

procedure Archivos_Prueba is

   Nul : constant Character := Character'Val (0);

   function Starts_With (Text, Start : String) return Boolean is
     (Text'Length >= Start'Length
      and then Text (Text'First .. Text'First + Start'Length - 1) = Start);

   --  Operation stops the program with the line that names the place of its
   --  call in this file and What.
   procedure Check_Stops
     (Operation : not null access procedure; What, Name : String) is
   begin
      Operation.all;
      Check (False, Name & ": nothing raised");
   exception
      when Occurrence : Pseudo.Errores.File_Not_Open
         | Pseudo.Errores.File_Not_Written =>
         declare
            Line : constant String :=
              Pseudo.Errores.Error_Line
                (Exception_Name (Occurrence), Exception_Message (Occurrence));
         begin
            Check (Starts_With (Line, "archivos_prueba.adb:")
                   and then Line'Length > What'Length
                   and then Line (Line'Last - What'Length + 1 .. Line'Last)
                              = What,
                   Name & ": " & Line);
         end;
   end Check_Stops;

   Not_Open : constant String := ", el archivo no esta abierto";

   --  A file written byte for byte, as another program may leave it.
   procedure Write_Bytes (Name, Bytes : String) is
      use Ada.Streams.Stream_IO;
      F : File_Type;
   begin
      Create (F, Out_File, Name);
      String'Write (Stream (F), Bytes);
      Close (F);
   end Write_Bytes;

   procedure Text_Files is
      F : Text_File;
      N : Integer := 0;
      X : Float := 0.0;
      C : Character := ' ';
      B : Boolean := False;
      S : String (1 .. 21);
   begin
      Open (F, Out_File, "valores.txt");
      Put (F, -42);
      Put (F, 3.5);
      Put (F, 'z');
      Put (F, True);
      Put (F, "dos palabras");
      Close (F);

      Open (F, In_File, "valores.txt");
      Check (not End_Of_File (F), "a written file has values");
      Get (F, N);
      Check_Equal (N, -42, "an entero");
      Get (F, X);
      Check (X = 3.5, "a real");
      Get (F, C);
      Check (C = 'z', "a character");
      Get (F, B);
      Check (B, "a booleano");
      Get_Line (F, S, 21);
      Check (S (1 .. 12) = "dos palabras" and then S (13) = Nul, "a line");
      Check (End_Of_File (F), "the end after the last line");
      Get (F, N);
      Check_Equal (N, -42, "an entero read at the end keeps its value");
      Reset (F);
      Get (F, N);
      Check_Equal (N, -42, "the first value again after Reset");
      Go_To_End (F);
      Check (End_Of_File (F), "the end after Go_To_End");
      Close (F);

      --  Numbers beyond an Integer give its limits; CR LF line ends.
      Write_Bytes ("grandes.txt", "99999999999999999999" & ASCII.LF
                   & "-99999999999999999999" & ASCII.LF
                   & "7" & ASCII.CR & ASCII.LF & "hola" & ASCII.CR & ASCII.LF);
      Open (F, In_File, "grandes.txt");
      Get (F, N);
      Check_Equal (N, Integer'Last, "a number beyond an Integer");
      Get (F, N);
      Check_Equal (N, Integer'First, "a number below an Integer");
      Get (F, N);
      Check_Equal (N, 7, "a number on a CR LF line");
      Get_Line (F, S, 21);
      Check (S (1 .. 4) = "hola" and then S (5) = Nul, "a CR LF line");
      Check (End_Of_File (F), "the end of a CR LF file");
      Close (F);
   end Text_Files;

   --  Every operation on a file never opened, or closed, stops the program;
   --  a file whose abrir failed is open, empty, and closes once.
   procedure Text_Files_Not_Open is
      F, G : Text_File;
      N    : Integer := 9;
      S    : String (1 .. 5) := "xxxxx";

      procedure Use_End is
         Ignored : constant Boolean := End_Of_File (F);
      begin
         null;
      end Use_End;

      procedure Use_Get is
      begin
         Get (F, N);
      end Use_Get;

      procedure Use_Get_Line is
      begin
         Get_Line (F, S, 5);
      end Use_Get_Line;

      procedure Use_Put is
      begin
         Put (F, "texto");
      end Use_Put;

      procedure Use_Reset is
      begin
         Reset (F);
      end Use_Reset;

      procedure Use_Go_To_End is
      begin
         Go_To_End (F);
      end Use_Go_To_End;

      procedure Use_Close is
      begin
         Close (F);
      end Use_Close;

      procedure Use_Copy is
      begin
         Put (G, 1);
      end Use_Copy;

   begin
      for Opened in Boolean loop
         if Opened then
            Open (F, Out_File, "cerrado.txt");
            Close (F);
         end if;
         Check_Stops (Use_End'Access, Not_Open, "fda");
         Check_Stops (Use_Get'Access, Not_Open, "leer");
         Check_Stops (Use_Get_Line'Access, Not_Open, "leer a cadena");
         Check_Stops (Use_Put'Access, Not_Open, "escribir");
         Check_Stops (Use_Reset'Access, Not_Open, "ir_a_inicio");
         Check_Stops (Use_Go_To_End'Access, Not_Open, "ir_a_fin");
         Check_Stops (Use_Close'Access, Not_Open, "cerrar");
      end loop;
      Check_Equal (N, 9, "a file not open leaves the value");
      Check_Equal (S, "xxxxx", "a file not open leaves the cadena");

      Open (F, In_File, "no_existe.txt");
      Check (End_Of_File (F), "a file that cannot be opened is at its end");
      Get (F, N);
      Check_Equal (N, 9, "a reading of it keeps the value");
      Put (F, 1);
      Close (F);
      Check_Stops (Use_Close'Access, Not_Open, "cerrar twice");

      --  A copy names the same file: closed through one, closed for both,
      --  also when its variable is opened again.
      Open (F, Out_File, "copia.txt");
      G := F;
      Close (F);
      Open (F, Out_File, "otro.txt");
      Check_Stops (Use_Copy'Access, Not_Open, "a copy of a closed file");
      Close (F);
   end Text_Files_Not_Open;

   --  What a text file holds goes to the device at cerrar, or earlier when
   --  the stream is full.
   procedure Text_File_On_A_Full_Device is
      F : Text_File;

      procedure Fill is
      begin
         for I in 1 .. 100_000 loop
            Put (F, I);
         end loop;
      end Fill;

      procedure Use_Close is
      begin
         Close (F);
      end Use_Close;

      Full : constant String :=
        ", no se pudo escribir en el archivo /dev/full";
   begin
      Open (F, Out_File, "/dev/full");
      Put (F, "x");
      Check_Stops (Use_Close'Access, Full, "cerrar");
      Check_Stops (Use_Close'Access, Not_Open, "cerrar after the failure");
      Open (F, Out_File, "/dev/full");
      Check_Stops (Fill'Access, Full, "many values");
      Close (F);
   exception
      when others =>
         Check (False, "the file on /dev/full closes once");
   end Text_File_On_A_Full_Device;

   type Punto is record
      X, Y : Integer;
   end record;

   package Enteros is new Pseudo.Archivos.Directos (Integer);
   package Puntos is new Pseudo.Archivos.Directos (Punto);

   procedure Record_Files_Not_Open is
      use Enteros;
      F : Enteros.File_Type;
      N : Integer := 5;

      procedure Use_Index is
         Ignored : constant Integer := Index (F);
      begin
         null;
      end Use_Index;

      procedure Use_Size is
         Ignored : constant Integer := Size (F);
      begin
         null;
      end Use_Size;

      procedure Use_End is
         Ignored : constant Boolean := End_Of_File (F);
      begin
         null;
      end Use_End;

      procedure Use_Read is
      begin
         Read (F, N);
      end Use_Read;

      procedure Use_Write is
      begin
         Write (F, 1);
      end Use_Write;

      procedure Use_Set_Index is
      begin
         Set_Index (F, 1);
      end Use_Set_Index;

      procedure Use_Close is
      begin
         Close (F);
      end Use_Close;

   begin
      for Opened in Boolean loop
         if Opened then
            Open (F, Out_File, "cerrado.dat");
            Close (F);
         end if;
         Check_Stops (Use_Index'Access, Not_Open, "posicion_actual");
         Check_Stops (Use_Size'Access, Not_Open, "ir_a_fin");
         Check_Stops (Use_End'Access, Not_Open, "fda of records");
         Check_Stops (Use_Read'Access, Not_Open, "leer a record");
         Check_Stops (Use_Write'Access, Not_Open, "escribir a record");
         Check_Stops (Use_Set_Index'Access, Not_Open, "ir_a");
         Check_Stops (Use_Close'Access, Not_Open, "cerrar records");
      end loop;
      Check_Equal (N, 5, "a file not open leaves the record");

      --  Each record goes to the device at once.
      Open (F, Out_File, "/dev/full");
      Check_Stops (Use_Write'Access,
                   ", no se pudo escribir en el archivo /dev/full",
                   "a record on /dev/full");
      Close (F);
   end Record_Files_Not_Open;

   procedure Record_Files is
      use Enteros;
      F : Enteros.File_Type;
      N : Integer := 0;
   begin
      Open (F, Out_File, "enteros.dat");
      for I in 1 .. 3 loop
         Write (F, I * 10);
      end loop;
      Check_Equal (Index (F), 4, "the position after three records");
      Check_Equal (Size (F), 3, "three records");
      Set_Index (F, 2);
      Read (F, N);
      Check_Equal (N, 20, "the second record");
      Check_Equal (Index (F), 3, "the position after it");
      Set_Index (F, 0);
      Check_Equal (Index (F), 3, "position 0 leaves the position");
      Set_Index (F, 3);
      Read (F, N);
      Check (End_Of_File (F), "the end after the last record");
      Read (F, N);
      Check_Equal (N, 30, "a record read at the end keeps the value");
      Close (F);

      --  Opening to write keeps what the file holds.
      Open (F, Out_File, "enteros.dat");
      Check_Equal (Size (F), 3, "a file opened to write is kept");
      Close (F);
      Open (F, In_File, "no_existe.dat");
      Check_Equal (Index (F), 0, "a file that cannot be opened is empty");
      Read (F, N);
      Check_Equal (N, 30, "a reading of it keeps the value");
      Write (F, 1);
      Close (F);

      --  A folder is no file of records: it is not opened and reads as
      --  empty, in every mode.
      Ada.Directories.Create_Path ("carpeta");
      for Mode in Open_Mode loop
         Open (F, Mode, "carpeta");
         Check (End_Of_File (F), "a folder is at its end");
         Check_Equal (Size (F), 0, "a folder holds no records");
         Check_Equal (Index (F), 0, "a folder is not opened");
         Close (F);
      end loop;
   end Record_Files;

   procedure Records_And_Conversions is
      P : Puntos.File_Type;
      Q : Punto := (0, 0);
      F : Enteros.File_Type;
   begin
      Puntos.Open (P, Out_File, "puntos.dat");
      Puntos.Write (P, (1, 2));
      Puntos.Write (P, (3, 4));
      Puntos.Set_Index (P, 1);
      Puntos.Read (P, Q);
      Check (Q = (1, 2), "a record of two components");
      --  A file of another element type shares the stream.
      F := Enteros.File_Type (P);
      Check_Equal (Enteros.Index (F), 3, "the position in Integer records");
      Puntos.Close (P);
   end Records_And_Conversions;

begin
   Text_Files;
   Text_Files_Not_Open;
   Text_File_On_A_Full_Device;
   Record_Files_Not_Open;
   Record_Files;
   Records_And_Conversions;
   Finish;
end Archivos_Prueba;
