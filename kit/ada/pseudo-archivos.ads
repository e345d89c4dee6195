with GNAT.Source_Info;
private with Interfaces.C_Streams;
private with System;

--  Files as the C++ build of a program keeps them, so that a file written by
--  either build of a program is read back alike by both: text files
--  (archivo secuencial) with one value per line, and files of records
--  (archivo de T, see Pseudo.Archivos.Directos) holding each record as its
--  bytes in memory. A text file holds the user's text: it is written in
--  UTF-8 in a UTF-8 locale and as it is (code page 1252) in any other, and it
--  is read in every locale taking both: a well-formed UTF-8 sequence is one
--  character, any other byte a character of code page 1252. Files are C
--  library streams.
--
--  A file variable holds the kit's number for the file abrir opened, and a
--  copy of it names the same file: numbers are never given twice, so a file
--  closed through one copy is closed for all, and never becomes the file
--  opened after it. A file whose abrir failed is open without a stream: it
--  reads as empty, takes no writes and closes once. Using or closing a file
--  that is not open (never opened, or closed) raises
--  Pseudo.Errores.File_Not_Open, and a write that the system refuses
--  Pseudo.Errores.File_Not_Written (found at the write, at cerrar, or at the
--  end of the program for what a text file still held), which end the
--  program with a Spanish line.
--
--  Every operation takes the place of its call, "suma.adb:12", for that
--  line: Place is left to its default, which is evaluated at each call.
--
--  A program names this package with a use clause: its file statements are
--  the operations below, told apart from Ada.Text_IO's by the file's type.

package Pseudo.Archivos is

   --  How abrir opens a file: para lectura (In_File), para escritura
   --  (Out_File), para lectura, escritura (InOut_File) and para escritura,
   --  lectura (OutIn_File).
   type Open_Mode is (In_File, Out_File, InOut_File, OutIn_File);

   ---------------------------------------------------------------------------
   --  Text files

   --  A text file; never opened until it is opened.
   type Text_File is private;

   --  Opens the named file: In_File to read it, Out_File to write it anew,
   --  InOut_File to read and write it from its start, OutIn_File to write it
   --  anew and read it. File names a new file of the kit, also when it cannot
   --  be opened.
   procedure Open (File : in out Text_File; Mode : Open_Mode; Name : String);

   --  Writes out what the file holds and closes it.
   procedure Close
     (File  : in out Text_File;
      Place : String := GNAT.Source_Info.Source_Location);

   --  True when nothing is left to read.
   function End_Of_File
     (File  : Text_File;
      Place : String := GNAT.Source_Info.Source_Location) return Boolean;

   --  Moves to the start of the file.
   procedure Reset
     (File  : Text_File;
      Place : String := GNAT.Source_Info.Source_Location);

   --  Moves to the end of the file.
   procedure Go_To_End
     (File  : Text_File;
      Place : String := GNAT.Source_Info.Source_Location);

   --  Reading. A CR LF line end (written on Windows) reads as one line end.
   --  Where nothing fits the value's form, Item keeps its value.

   --  An entero: blanks and line ends, a sign and digits, and the character
   --  after them (the line end). A number beyond an Integer gives the nearest
   --  of Integer'First and Integer'Last.
   procedure Get
     (File : Text_File; Item : in out Integer;
      Place : String := GNAT.Source_Info.Source_Location);

   --  A real written as the C library writes or reads one (digits, a point,
   --  digits, an exponent), and the character after it.
   procedure Get
     (File : Text_File; Item : in out Float;
      Place : String := GNAT.Source_Info.Source_Location);

   --  The next character and the one after it (the line end).
   procedure Get
     (File : Text_File; Item : in out Character;
      Place : String := GNAT.Source_Info.Source_Location);

   --  True when the line starts with "verdadero" in any letter case; the
   --  line is read up to its end or to its 14th character.
   procedure Get
     (File : Text_File; Item : in out Boolean;
      Place : String := GNAT.Source_Info.Source_Location);

   --  A cadena of declared size Size: the line, cut to Size - 1 characters
   --  (and to Item's length), then characters of code 0; the rest of a
   --  longer line is dropped.
   procedure Get_Line
     (File : Text_File; Item : in out String; Size : Integer;
      Place : String := GNAT.Source_Info.Source_Location);

   --  Writing: each value on a line of its own.

   --  An entero in decimal, without blanks.
   procedure Put
     (File : Text_File; Item : Integer;
      Place : String := GNAT.Source_Info.Source_Location);

   --  A real with six decimals, as the C library's "%f".
   procedure Put
     (File : Text_File; Item : Float;
      Place : String := GNAT.Source_Info.Source_Location);

   --  A character.
   procedure Put
     (File : Text_File; Item : Character;
      Place : String := GNAT.Source_Info.Source_Location);

   --  A text, as it is.
   procedure Put
     (File : Text_File; Item : String;
      Place : String := GNAT.Source_Info.Source_Location);

   --  "verdadero" or "falso".
   procedure Put
     (File : Text_File; Item : Boolean;
      Place : String := GNAT.Source_Info.Source_Location);

   ---------------------------------------------------------------------------
   --  What the files of records of every element type share

   --  A file of records; never opened until it is opened.
   type Record_File is private;

   --  Opens the named file: In_File to read it; any other mode to read and
   --  write it, created when it does not exist and kept when it does. A
   --  folder is not opened. File names a new file of the kit, also when it
   --  cannot be opened.
   procedure Open (File : in out Record_File; Mode : Open_Mode; Name : String);

   --  Closes the file.
   procedure Close
     (File  : in out Record_File;
      Place : String := GNAT.Source_Info.Source_Location);

   --  True when the position is at the end of the file or beyond it.
   function End_Of_File
     (File  : Record_File;
      Place : String := GNAT.Source_Info.Source_Location) return Boolean;

private

   use Interfaces.C_Streams;
   use type System.Address;
   use type long;
   use type size_t;

   --  A file's number in the kit's table of files, from 1; 0 for a file
   --  never opened.
   type Text_File is record
      Number : Natural := 0;
   end record;

   type Record_File is record
      Number : Natural := 0;
   end record;

   --  The stream of an open file, NULL_Stream for one whose abrir failed;
   --  for a file that is not open, raises File_Not_Open naming Place.
   function Stream_Of (File : Record_File; Place : String) return FILEs;

   --  Raises File_Not_Written for the file, naming Place, unless Written.
   procedure Check_Written
     (File : Record_File; Written : Boolean; Place : String);

   --  The stream of the named file opened with a C library mode ("r", "w+b"
   --  ...), or NULL_Stream.
   function Open_Stream (Name, Mode : String) return FILEs;

   --  The length of an open stream in bytes; the position is kept.
   function Length (Stream : FILEs) return long;

end Pseudo.Archivos;
