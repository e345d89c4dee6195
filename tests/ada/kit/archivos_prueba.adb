--  Pseudo.Archivos and Pseudo.Archivos.Directos: text files with one value
--  per line, files of records, and files that are not open.

with Ada.Directories;
with Ada.Streams.Stream_IO;
with Checks; use Checks;
with Pseudo.Archivos; use Pseudo.Archivos;
with Pseudo.Archivos.Directos;

procedure Archivos_Prueba is

   Nul : constant Character := Character'Val (0);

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

   procedure Closed_Text_File is
      F : Text_File;
      N : Integer := 9;
   begin
      Check (End_Of_File (F), "a file never opened is at its end");
      Get (F, N);
      Check_Equal (N, 9, "a reading of a closed file keeps the value");
      Put (F, 1);
      Close (F);
      Open (F, In_File, "no_existe.txt");
      Check (End_Of_File (F), "a file that cannot be opened is at its end");
   end Closed_Text_File;

   type Punto is record
      X, Y : Integer;
   end record;

   package Enteros is new Pseudo.Archivos.Directos (Integer);
   package Puntos is new Pseudo.Archivos.Directos (Punto);

   procedure Record_Files is
      use Enteros;
      F : Enteros.File_Type;
      N : Integer := 0;
   begin
      Check_Equal (Index (F), 0, "the position in a closed file");
      Check_Equal (Size (F), 0, "the size of a closed file");
      Check (End_Of_File (F), "a closed file of records is at its end");
      Read (F, N);
      Check_Equal (N, 0, "a record read from a closed file keeps the value");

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
      Check_Equal (Index (F), 0, "a file that cannot be opened is closed");

      --  A folder is no file of records: it stays closed and reads as empty,
      --  in every mode.
      Ada.Directories.Create_Path ("carpeta");
      for Mode in Open_Mode loop
         Open (F, Mode, "carpeta");
         Check (End_Of_File (F), "a folder is at its end");
         Check_Equal (Size (F), 0, "a folder holds no records");
         Check_Equal (Index (F), 0, "a folder stays closed");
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
   Closed_Text_File;
   Record_Files;
   Records_And_Conversions;
   Finish;
end Archivos_Prueba;
