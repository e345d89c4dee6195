with Ada.Containers.Vectors;
with Ada.Finalization;
with GNAT.OS_Lib;
with Pseudo.Consola;
--  A program that uses files stops with a Spanish line on the mistakes of its
--  files and of its console.
with Pseudo.Errores;

package body Pseudo.Archivos is

   type File_State is (Open, Failed, Closed);

   --  A file that abrir opened: Failed when it could not be, with no stream.
   type File_Entry is record
      State  : File_State;
      Text   : Boolean;
      Stream : FILEs;
      Name   : GNAT.OS_Lib.String_Access;
   end record;

   package File_Tables is new Ada.Containers.Vectors (Positive, File_Entry);

   --  Every file of the program, by its number; an entry is never taken out,
   --  so that a number keeps naming its file once closed.
   Table : File_Tables.Vector;

   --  A new number for the file of that name and stream.
   function New_File (Name : String; Text : Boolean; Stream : FILEs)
     return Positive is
   begin
      Table.Append
        ((State  => (if Stream = NULL_Stream then Failed else Open),
          Text   => Text,
          Stream => Stream,
          Name   => new String'(Name)));
      return Table.Last_Index;
   end New_File;

   --  The number of an open file (also one whose abrir failed).
   function Checked (Number : Natural; Place : String) return Positive is
   begin
      if Number not in 1 .. Table.Last_Index
        or else Table (Number).State = Closed
      then
         raise Pseudo.Errores.File_Not_Open with Place & " ";
      end if;
      return Number;
   end Checked;

   --  Raises File_Not_Written for the file of that number.
   procedure Not_Written (Number : Positive; Place : String) is
   begin
      Pseudo.Errores.Not_Written
        (Place, Pseudo.Consola.To_Locale (Table (Number).Name.all));
   end Not_Written;

   function Stream_Of (File : Record_File; Place : String) return FILEs is
     (Table (Checked (File.Number, Place)).Stream);

   function Stream_Of (File : Text_File; Place : String) return FILEs is
     (Table (Checked (File.Number, Place)).Stream);

   procedure Check_Written
     (File : Record_File; Written : Boolean; Place : String) is
   begin
      if not Written then
         Not_Written (File.Number, Place);
      end if;
   end Check_Written;

   --  Closes the file of that number. A refused write of what it still held
   --  is found here.
   procedure Close_File (Number : Natural; Place : String) is
      N       : constant Positive := Checked (Number, Place);
      Stream  : constant FILEs := Table (N).Stream;
      Written : Boolean := True;
   begin
      Table (N).State := Closed;
      Table (N).Stream := NULL_Stream;
      if Stream /= NULL_Stream then
         Written := fflush (Stream) = 0;
         Written := fclose (Stream) = 0 and then Written;
      end if;
      if not Written then
         Not_Written (N, Place);
      end if;
   end Close_File;

   --  What the open text files still hold is written out when the program
   --  ends; a write refused there ends it with the line, without a place.
   type Files_Finisher is new Ada.Finalization.Limited_Controlled
     with null record;

   overriding procedure Finalize (Finisher : in out Files_Finisher);

   overriding procedure Finalize (Finisher : in out Files_Finisher) is
      pragma Unreferenced (Finisher);
   begin
      for N in 1 .. Table.Last_Index loop
         if Table (N).State = Open
           and then Table (N).Text
           and then fflush (Table (N).Stream) /= 0
         then
            Not_Written (N, "");
         end if;
      end loop;
   exception
      when Occurrence : Pseudo.Errores.File_Not_Written =>
         Pseudo.Errores.Report (Occurrence);
   end Finalize;

   Finisher : Files_Finisher;
   pragma Unreferenced (Finisher);

   function Open_Stream (Name, Mode : String) return FILEs is
      C_Name : aliased constant String := Name & ASCII.NUL;
      C_Mode : aliased constant String := Mode & ASCII.NUL;
   begin
      return fopen (C_Name'Address, C_Mode'Address);
   end Open_Stream;

   function Length (Stream : FILEs) return long is
      Here    : constant long := ftell (Stream);
      Ignored : int := fseek (Stream, 0, SEEK_END);
      Total   : constant long := ftell (Stream);
   begin
      Ignored := fseek (Stream, Here, SEEK_SET);
      return Total;
   end Length;

   ---------------------------------------------------------------------------
   --  Text files

   procedure Open (File : in out Text_File; Mode : Open_Mode; Name : String)
   is
      C_Mode : constant String :=
        (case Mode is
            when In_File    => "r",
            when Out_File   => "w",
            when InOut_File => "r+",
            when OutIn_File => "w+");
   begin
      File.Number := New_File (Name, True, Open_Stream (Name, C_Mode));
   end Open;

   procedure Close
     (File  : in out Text_File;
      Place : String := GNAT.Source_Info.Source_Location) is
   begin
      Close_File (File.Number, Place);
   end Close;

   --  Reading and writing go through the stream of an open text file,
   --  NULL_Stream for one whose abrir failed: it reads as empty.

   --  The next byte (-1 at the end), a CR LF line end read as one LF.
   function Next_Byte (Stream : FILEs) return Integer is
      C, After : Integer;
      Ignored  : int;
   begin
      if Stream = NULL_Stream then
         return -1;
      end if;
      C := Integer (fgetc (Stream));
      if C = 13 then
         After := Integer (fgetc (Stream));
         if After = 10 then
            return 10;
         elsif After >= 0 then
            Ignored := ungetc (int (After), Stream);
         end if;
      end if;
      return C;
   end Next_Byte;

   --  The next character (-1 at the end) as Next_Byte gives it, except that a
   --  well-formed UTF-8 sequence is read whole and gives its code page 1252
   --  character: a text file is read alike whether it was written in UTF-8 or
   --  in code page 1252.
   function Next_Character (Stream : FILEs) return Integer is
      First   : constant Integer := Next_Byte (Stream);
      Bytes   : String (1 .. 4);
      Count   : Positive := 1;
      Item    : Character;
      Length  : Integer;
      Next    : int;
      Ignored : int;
   begin
      if First not in 16#C2# .. 16#F4# then
         return First;
      end if;
      Bytes (1) := Character'Val (First);
      loop
         Pseudo.Consola.Decode_Utf8 (Bytes (1 .. Count), Item, Length);
         if Length > 0 then
            return Character'Pos (Item);
         end if;
         exit when Length = 0;
         Next := fgetc (Stream);
         exit when Next < 0;
         Count := Count + 1;
         Bytes (Count) := Character'Val (Integer (Next));
      end loop;
      --  Not a sequence: the first byte is a character alone, the others are
      --  read next.
      while Count > 1 loop
         Ignored := ungetc (int (Character'Pos (Bytes (Count))), Stream);
         Count := Count - 1;
      end loop;
      return First;
   end Next_Character;

   --  Gives back a byte read by Next_Byte, for the next reading.
   procedure Unread (Stream : FILEs; C : Integer) is
      Ignored : int;
   begin
      if C >= 0 then
         Ignored := ungetc (int (C), Stream);
      end if;
   end Unread;

   --  Drops the next byte: the line end after a value.
   procedure Skip_Byte (Stream : FILEs) is
      Ignored : constant Integer := Next_Byte (Stream);
   begin
      null;
   end Skip_Byte;

   function Is_Blank (C : Integer) return Boolean is
     (C = 32 or else C in 9 .. 13);

   function Is_Digit (C : Integer) return Boolean is
     (C in Character'Pos ('0') .. Character'Pos ('9'));

   function End_Of_File
     (File  : Text_File;
      Place : String := GNAT.Source_Info.Source_Location) return Boolean
   is
      Stream : constant FILEs := Stream_Of (File, Place);
      C      : constant Integer := Next_Byte (Stream);
   begin
      Unread (Stream, C);
      return C < 0;
   end End_Of_File;

   procedure Reset
     (File  : Text_File;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Stream : constant FILEs := Stream_Of (File, Place);
   begin
      if Stream /= NULL_Stream then
         rewind (Stream);
      end if;
   end Reset;

   procedure Go_To_End
     (File  : Text_File;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Stream  : constant FILEs := Stream_Of (File, Place);
      Ignored : int;
   begin
      if Stream /= NULL_Stream then
         Ignored := fseek (Stream, 0, SEEK_END);
      end if;
   end Go_To_End;

   procedure Get
     (File : Text_File; Item : in out Integer;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Stream      : constant FILEs := Stream_Of (File, Place);
      --  Beyond both limits of an Integer, whatever the sign.
      Limit       : constant Long_Long_Integer :=
        Long_Long_Integer (Integer'Last) + 2;
      Value       : Long_Long_Integer := 0;
      Negative    : Boolean := False;
      Digits_Read : Boolean := False;
      C           : Integer;
   begin
      loop
         C := Next_Byte (Stream);
         exit when not Is_Blank (C);
      end loop;
      if C = Character'Pos ('-') or else C = Character'Pos ('+') then
         Negative := C = Character'Pos ('-');
         C := Next_Byte (Stream);
      end if;
      while Is_Digit (C) loop
         Digits_Read := True;
         Value := Long_Long_Integer'Min
           (Value * 10 + Long_Long_Integer (C - Character'Pos ('0')), Limit);
         C := Next_Byte (Stream);
      end loop;
      Unread (Stream, C);
      if Digits_Read then
         if Negative then
            Value := -Value;
         end if;
         Item := Integer (Long_Long_Integer'Max
                            (Long_Long_Integer (Integer'First),
                             Long_Long_Integer'Min
                               (Value, Long_Long_Integer (Integer'Last))));
      end if;
      Skip_Byte (Stream);
   end Get;

   function C_Strtof (Text : chars; Last : chars) return Float
     with Import, Convention => C, External_Name => "strtof";

   procedure Get
     (File : Text_File; Item : in out Float;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Stream   : constant FILEs := Stream_Of (File, Place);
      Text     : aliased String (1 .. 80);
      Length   : Natural := 0;
      C        : Integer;
      Mantissa : Natural;

      --  Keeps C in the text (as far as it fits) and reads the next byte.
      procedure Take is
      begin
         if Length < Text'Last - 1 then
            Length := Length + 1;
            Text (Length) := Character'Val (C);
         end if;
         C := Next_Byte (Stream);
      end Take;

      procedure Take_Digits is
      begin
         while Is_Digit (C) loop
            Take;
         end loop;
      end Take_Digits;

      --  Digits were read, not a point alone.
      function Has_Mantissa return Boolean is
        (Length > Mantissa
         and then not (Length = Mantissa + 1 and then Text (Length) = '.'));

   begin
      loop
         C := Next_Byte (Stream);
         exit when not Is_Blank (C);
      end loop;
      if C = Character'Pos ('-') or else C = Character'Pos ('+') then
         Take;
      end if;
      Mantissa := Length;
      Take_Digits;
      if C = Character'Pos ('.') then
         Take;
         Take_Digits;
      end if;
      if Has_Mantissa
        and then (C = Character'Pos ('e') or else C = Character'Pos ('E'))
      then
         Take;
         if C = Character'Pos ('-') or else C = Character'Pos ('+') then
            Take;
         end if;
         Take_Digits;
      end if;
      Unread (Stream, C);
      Text (Length + 1) := ASCII.NUL;
      if Has_Mantissa then
         Item := C_Strtof (Text'Address, System.Null_Address);
      end if;
      Skip_Byte (Stream);
   end Get;

   procedure Get
     (File : Text_File; Item : in out Character;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Stream : constant FILEs := Stream_Of (File, Place);
      C      : constant Integer := Next_Character (Stream);
   begin
      if C >= 0 then
         Item := Character'Val (C);
      end if;
      Skip_Byte (Stream);
   end Get;

   procedure Get
     (File : Text_File; Item : in out Boolean;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Stream : constant FILEs := Stream_Of (File, Place);
      Word   : constant String := "verdadero";
      Line   : String (1 .. 14);
      Length : Natural := 0;
      C      : Integer;
   begin
      loop
         C := Next_Byte (Stream);
         exit when C < 0;
         Length := Length + 1;
         Line (Length) := Character'Val (C);
         exit when C = 10 or else Length = Line'Last;
      end loop;
      if Length > 0 then
         Item := Length >= Word'Length;
         for I in Word'Range loop
            exit when not Item;
            Item := Line (I) = Word (I)
              or else Line (I) = Character'Val (Character'Pos (Word (I)) - 32);
         end loop;
      end if;
   end Get;

   procedure Get_Line
     (File : Text_File; Item : in out String; Size : Integer;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Stream  : constant FILEs := Stream_Of (File, Place);
      Longest : constant Integer := Integer'Min (Size, Item'Length) - 1;
      Length  : Natural := 0;
      C       : Integer;
   begin
      Item := (others => Character'Val (0));
      loop
         C := Next_Character (Stream);
         exit when C < 0 or else C = 10;
         if Length < Longest then
            Item (Item'First + Length) := Character'Val (C);
            Length := Length + 1;
         end if;
      end loop;
   end Get_Line;

   --  Text and a line end, in the user's encoding (UTF-8 in a UTF-8 locale).
   --  What the stream holds goes to the file later: a refusal of an earlier
   --  write may be found here.
   procedure Write_Line (File : Text_File; Text : String; Place : String) is
      Stream : constant FILEs := Stream_Of (File, Place);
      Line   : aliased constant String :=
        Pseudo.Consola.To_Locale (Text) & ASCII.LF;
   begin
      if Stream /= NULL_Stream
        and then (fwrite (Line'Address, 1, Line'Length, Stream) /= Line'Length
                  or else ferror (Stream) /= 0)
      then
         Not_Written (File.Number, Place);
      end if;
   end Write_Line;

   procedure Put
     (File : Text_File; Item : Integer;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Image : constant String := Integer'Image (Item);
   begin
      Write_Line (File, (if Item < 0 then Image
                         else Image (Image'First + 1 .. Image'Last)), Place);
   end Put;

   function C_Strfromd
     (Text : chars; Size : size_t; Format : chars; Value : Long_Float)
      return int
     with Import, Convention => C, External_Name => "strfromd";

   procedure Put
     (File : Text_File; Item : Float;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Format : aliased constant String := "%f" & ASCII.NUL;
      Text   : aliased String (1 .. 64);
      Length : constant Integer :=
        Integer (C_Strfromd (Text'Address, Text'Length, Format'Address,
                             Long_Float (Item)));
   begin
      Write_Line
        (File, Text (1 .. Integer'Min (Length, Text'Last - 1)), Place);
   end Put;

   procedure Put
     (File : Text_File; Item : Character;
      Place : String := GNAT.Source_Info.Source_Location) is
   begin
      Write_Line (File, (1 => Item), Place);
   end Put;

   procedure Put
     (File : Text_File; Item : String;
      Place : String := GNAT.Source_Info.Source_Location) is
   begin
      Write_Line (File, Item, Place);
   end Put;

   procedure Put
     (File : Text_File; Item : Boolean;
      Place : String := GNAT.Source_Info.Source_Location) is
   begin
      Write_Line (File, (if Item then "verdadero" else "falso"), Place);
   end Put;

   ---------------------------------------------------------------------------
   --  Files of records

   procedure Open (File : in out Record_File; Mode : Open_Mode; Name : String)
   is
      --  A folder opens for reading on this system, but no record can be
      --  read from it and it is never at its end: a reading loop would not
      --  stop. It is not opened, and reads as empty.
      Stream : FILEs := NULL_Stream;
   begin
      if GNAT.OS_Lib.Is_Directory (Name) then
         null;
      elsif Mode = In_File then
         Stream := Open_Stream (Name, "rb");
      else
         Stream := Open_Stream (Name, "r+b");
         if Stream = NULL_Stream then
            Stream := Open_Stream (Name, "w+b");
         end if;
      end if;
      File.Number := New_File (Name, False, Stream);
   end Open;

   procedure Close
     (File  : in out Record_File;
      Place : String := GNAT.Source_Info.Source_Location) is
   begin
      Close_File (File.Number, Place);
   end Close;

   function End_Of_File
     (File  : Record_File;
      Place : String := GNAT.Source_Info.Source_Location) return Boolean
   is
      Stream : constant FILEs := Stream_Of (File, Place);
   begin
      return Stream = NULL_Stream or else ftell (Stream) >= Length (Stream);
   end End_Of_File;

   --  Descriptors 0, 1 and 2 that the program was started without are opened
   --  on /dev/null for reading, before the program opens any file: otherwise
   --  the first file would get descriptor 1 and the console's text with it. A
   --  write to them still fails, as to a closed descriptor.
   procedure Open_Standard_Descriptors is
      use GNAT.OS_Lib;
      function C_Dup (Fd : int) return int
        with Import, Convention => C, External_Name => "dup";
      function C_Dup2 (Fd, Target : int) return int
        with Import, Convention => C, External_Name => "dup2";
      Copy    : int;
      Null_Fd : File_Descriptor;
      Ignored : int;
   begin
      for Fd in int range 0 .. 2 loop
         Copy := C_Dup (Fd);
         if Copy >= 0 then
            Close (File_Descriptor (Copy));
         else
            Null_Fd := Open_Read ("/dev/null", Binary);
            if Null_Fd /= Invalid_FD and then int (Null_Fd) /= Fd then
               Ignored := C_Dup2 (int (Null_Fd), Fd);
               Close (Null_Fd);
            end if;
         end if;
      end loop;
   end Open_Standard_Descriptors;

begin
   Open_Standard_Descriptors;
end Pseudo.Archivos;
