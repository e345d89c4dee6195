with GNAT.OS_Lib;
with Pseudo.Consola;
--  A program that uses files stops with a Spanish line on the mistakes of its
--  files and of its console.
with Pseudo.Errores;
pragma Unreferenced (Pseudo.Errores);

package body Pseudo.Archivos is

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

   procedure Close_Stream (Stream : in out FILEs) is
      Ignored : int;
   begin
      if Stream /= NULL_Stream then
         Ignored := fclose (Stream);
         Stream := NULL_Stream;
      end if;
   end Close_Stream;

   ---------------------------------------------------------------------------
   --  Text files

   procedure Open (File : in out Text_File; Mode : Open_Mode; Name : String)
   is
   begin
      case Mode is
         when In_File    => File.Stream := Open_Stream (Name, "r");
         when Out_File   => File.Stream := Open_Stream (Name, "w");
         when InOut_File => File.Stream := Open_Stream (Name, "r+");
         when OutIn_File => File.Stream := Open_Stream (Name, "w+");
      end case;
   end Open;

   procedure Close (File : in out Text_File) is
   begin
      Close_Stream (File.Stream);
   end Close;

   --  The next byte (-1 at the end), a CR LF line end read as one LF.
   function Next_Byte (File : Text_File) return Integer is
      C, After : Integer;
      Ignored  : int;
   begin
      if File.Stream = NULL_Stream then
         return -1;
      end if;
      C := Integer (fgetc (File.Stream));
      if C = 13 then
         After := Integer (fgetc (File.Stream));
         if After = 10 then
            return 10;
         elsif After >= 0 then
            Ignored := ungetc (int (After), File.Stream);
         end if;
      end if;
      return C;
   end Next_Byte;

   --  The next character (-1 at the end) as Next_Byte gives it, except that a
   --  well-formed UTF-8 sequence is read whole and gives its code page 1252
   --  character: a text file is read alike whether it was written in UTF-8 or
   --  in code page 1252.
   function Next_Character (File : Text_File) return Integer is
      First   : constant Integer := Next_Byte (File);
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
         Next := fgetc (File.Stream);
         exit when Next < 0;
         Count := Count + 1;
         Bytes (Count) := Character'Val (Integer (Next));
      end loop;
      --  Not a sequence: the first byte is a character alone, the others are
      --  read next.
      while Count > 1 loop
         Ignored := ungetc (int (Character'Pos (Bytes (Count))), File.Stream);
         Count := Count - 1;
      end loop;
      return First;
   end Next_Character;

   --  Gives back a byte read by Next_Byte, for the next reading.
   procedure Unread (File : Text_File; C : Integer) is
      Ignored : int;
   begin
      if C >= 0 then
         Ignored := ungetc (int (C), File.Stream);
      end if;
   end Unread;

   --  Drops the next byte: the line end after a value.
   procedure Skip_Byte (File : Text_File) is
      Ignored : constant Integer := Next_Byte (File);
   begin
      null;
   end Skip_Byte;

   function Is_Blank (C : Integer) return Boolean is
     (C = 32 or else C in 9 .. 13);

   function Is_Digit (C : Integer) return Boolean is
     (C in Character'Pos ('0') .. Character'Pos ('9'));

   function End_Of_File (File : Text_File) return Boolean is
      C : constant Integer := Next_Byte (File);
   begin
      Unread (File, C);
      return C < 0;
   end End_Of_File;

   procedure Reset (File : Text_File) is
   begin
      if File.Stream /= NULL_Stream then
         rewind (File.Stream);
      end if;
   end Reset;

   procedure Go_To_End (File : Text_File) is
      Ignored : int;
   begin
      if File.Stream /= NULL_Stream then
         Ignored := fseek (File.Stream, 0, SEEK_END);
      end if;
   end Go_To_End;

   procedure Get (File : Text_File; Item : in out Integer) is
      --  Beyond both limits of an Integer, whatever the sign.
      Limit       : constant Long_Long_Integer :=
        Long_Long_Integer (Integer'Last) + 2;
      Value       : Long_Long_Integer := 0;
      Negative    : Boolean := False;
      Digits_Read : Boolean := False;
      C           : Integer;
   begin
      loop
         C := Next_Byte (File);
         exit when not Is_Blank (C);
      end loop;
      if C = Character'Pos ('-') or else C = Character'Pos ('+') then
         Negative := C = Character'Pos ('-');
         C := Next_Byte (File);
      end if;
      while Is_Digit (C) loop
         Digits_Read := True;
         Value := Long_Long_Integer'Min
           (Value * 10 + Long_Long_Integer (C - Character'Pos ('0')), Limit);
         C := Next_Byte (File);
      end loop;
      Unread (File, C);
      if Digits_Read then
         if Negative then
            Value := -Value;
         end if;
         Item := Integer (Long_Long_Integer'Max
                            (Long_Long_Integer (Integer'First),
                             Long_Long_Integer'Min
                               (Value, Long_Long_Integer (Integer'Last))));
      end if;
      Skip_Byte (File);
   end Get;

   function C_Strtof (Text : chars; Last : chars) return Float
     with Import, Convention => C, External_Name => "strtof";

   procedure Get (File : Text_File; Item : in out Float) is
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
         C := Next_Byte (File);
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
         C := Next_Byte (File);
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
      Unread (File, C);
      Text (Length + 1) := ASCII.NUL;
      if Has_Mantissa then
         Item := C_Strtof (Text'Address, System.Null_Address);
      end if;
      Skip_Byte (File);
   end Get;

   procedure Get (File : Text_File; Item : in out Character) is
      C : constant Integer := Next_Character (File);
   begin
      if C >= 0 then
         Item := Character'Val (C);
      end if;
      Skip_Byte (File);
   end Get;

   procedure Get (File : Text_File; Item : in out Boolean) is
      Word   : constant String := "verdadero";
      Line   : String (1 .. 14);
      Length : Natural := 0;
      C      : Integer;
   begin
      loop
         C := Next_Byte (File);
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

   procedure Get_Line (File : Text_File; Item : in out String; Size : Integer)
   is
      Longest : constant Integer := Integer'Min (Size, Item'Length) - 1;
      Length  : Natural := 0;
      C       : Integer;
   begin
      Item := (others => Character'Val (0));
      loop
         C := Next_Character (File);
         exit when C < 0 or else C = 10;
         if Length < Longest then
            Item (Item'First + Length) := Character'Val (C);
            Length := Length + 1;
         end if;
      end loop;
   end Get_Line;

   --  Text and a line end, in the user's encoding (UTF-8 in a UTF-8 locale).
   procedure Write_Line (File : Text_File; Text : String) is
      Line    : aliased constant String :=
        Pseudo.Consola.To_Locale (Text) & ASCII.LF;
      Ignored : size_t;
   begin
      if File.Stream /= NULL_Stream then
         Ignored := fwrite (Line'Address, 1, Line'Length, File.Stream);
      end if;
   end Write_Line;

   procedure Put (File : Text_File; Item : Integer) is
      Image : constant String := Integer'Image (Item);
   begin
      Write_Line (File, (if Item < 0 then Image
                         else Image (Image'First + 1 .. Image'Last)));
   end Put;

   function C_Strfromd
     (Text : chars; Size : size_t; Format : chars; Value : Long_Float)
      return int
     with Import, Convention => C, External_Name => "strfromd";

   procedure Put (File : Text_File; Item : Float) is
      Format : aliased constant String := "%f" & ASCII.NUL;
      Text   : aliased String (1 .. 64);
      Length : constant Integer :=
        Integer (C_Strfromd (Text'Address, Text'Length, Format'Address,
                             Long_Float (Item)));
   begin
      Write_Line (File, Text (1 .. Integer'Min (Length, Text'Last - 1)));
   end Put;

   procedure Put (File : Text_File; Item : Character) is
   begin
      Write_Line (File, (1 => Item));
   end Put;

   procedure Put (File : Text_File; Item : String) is
   begin
      Write_Line (File, Item);
   end Put;

   procedure Put (File : Text_File; Item : Boolean) is
   begin
      Write_Line (File, (if Item then "verdadero" else "falso"));
   end Put;

   ---------------------------------------------------------------------------
   --  Files of records

   procedure Open (File : in out Record_File; Mode : Open_Mode; Name : String)
   is
   begin
      --  A folder opens for reading on this system, but no record can be
      --  read from it and it is never at its end: a reading loop would not
      --  stop. It stays closed, and reads as empty.
      if GNAT.OS_Lib.Is_Directory (Name) then
         File.Stream := NULL_Stream;
      elsif Mode = In_File then
         File.Stream := Open_Stream (Name, "rb");
      else
         File.Stream := Open_Stream (Name, "r+b");
         if File.Stream = NULL_Stream then
            File.Stream := Open_Stream (Name, "w+b");
         end if;
      end if;
   end Open;

   procedure Close (File : in out Record_File) is
   begin
      Close_Stream (File.Stream);
   end Close;

   function End_Of_File (File : Record_File) return Boolean is
     (File.Stream = NULL_Stream
      or else ftell (File.Stream) >= Length (File.Stream));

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
