with Ada.Float_Text_IO;
with Interfaces.C.Strings;

package body Pseudo.Consola is

   --  Ada.Text_IO's Get and Put of a character are named in full below: this
   --  package's own Get and Put hide them.
   use Ada.Text_IO;

   ---------------------------------------------------------------------------
   --  Encoding

   --  Code points of the bytes 16#80# .. 16#9F#; the five bytes the code page
   --  leaves unassigned stand for the C1 control of the same number.
   High_Codes : constant array (16#80# .. 16#9F#) of Natural :=
     (16#20AC#, 16#0081#, 16#201A#, 16#0192#, 16#201E#, 16#2026#, 16#2020#,
      16#2021#, 16#02C6#, 16#2030#, 16#0160#, 16#2039#, 16#0152#, 16#008D#,
      16#017D#, 16#008F#, 16#0090#, 16#2018#, 16#2019#, 16#201C#, 16#201D#,
      16#2022#, 16#2013#, 16#2014#, 16#02DC#, 16#2122#, 16#0161#, 16#203A#,
      16#0153#, 16#009D#, 16#017E#, 16#0178#);

   function Decide_Utf8 return Boolean is
      use Interfaces.C;
      use Interfaces.C.Strings;
      --  The C library's numbers on this system (glibc).
      LC_CTYPE         : constant int := 0;
      LANGINFO_CODESET : constant int := 14;
      function setlocale (Category : int; Locale : chars_ptr) return chars_ptr
        with Import, Convention => C, External_Name => "setlocale";
      function nl_langinfo (Item : int) return chars_ptr
        with Import, Convention => C, External_Name => "nl_langinfo";
      Saved    : constant chars_ptr := setlocale (LC_CTYPE, Null_Ptr);
      Previous : chars_ptr := New_String
        (if Saved = Null_Ptr then "C" else Value (Saved));
      From_Env : chars_ptr := New_String ("");
      Result   : Boolean := False;
   begin
      if setlocale (LC_CTYPE, From_Env) /= Null_Ptr then
         declare
            Codeset : constant chars_ptr := nl_langinfo (LANGINFO_CODESET);
            Name    : constant String :=
              (if Codeset = Null_Ptr then "" else Value (Codeset));
         begin
            Result := Name = "UTF-8" or else Name = "utf-8"
              or else Name = "UTF8" or else Name = "utf8";
         end;
      end if;
      --  The program itself stays in the locale it had.
      if setlocale (LC_CTYPE, Previous) = Null_Ptr then
         null;
      end if;
      Free (Previous);
      Free (From_Env);
      return Result;
   end Decide_Utf8;

   Utf8 : constant Boolean := Decide_Utf8;

   function Locale_Is_Utf8 return Boolean is (Utf8);

   function To_Locale (Text : String) return String is
      Result : String (1 .. 3 * Text'Length);
      Last   : Natural := 0;
      Code   : Natural;
      procedure Add (Byte : Natural) is
      begin
         Last := Last + 1;
         Result (Last) := Character'Val (Byte);
      end Add;
   begin
      if not Utf8 then
         return Text;
      end if;
      for C of Text loop
         Code := Character'Pos (C);
         if Code in High_Codes'Range then
            Code := High_Codes (Code);
         end if;
         if Code < 16#80# then
            Add (Code);
         elsif Code < 16#800# then
            Add (16#C0# + Code / 64);
            Add (16#80# + Code mod 64);
         else
            Add (16#E0# + Code / 4096);
            Add (16#80# + (Code / 64) mod 64);
            Add (16#80# + Code mod 64);
         end if;
      end loop;
      return Result (1 .. Last);
   end To_Locale;

   function From_Code_Point (Code : Natural) return Character is
   begin
      if Code < 16#80# or else Code in 16#A0# .. 16#FF# then
         return Character'Val (Code);
      end if;
      for Byte in High_Codes'Range loop
         if High_Codes (Byte) = Code then
            return Character'Val (Byte);
         end if;
      end loop;
      return '?';
   end From_Code_Point;

   procedure Decode_Utf8
     (Text : String; Item : out Character; Length : out Integer)
   is
      Lead      : Natural;
      Code      : Natural;
      Low, High : Natural := 16#80#;
      Needed    : Positive;
      B         : Natural;
   begin
      Item := Character'Val (0);
      Length := 0;
      if Text'Length = 0 then
         return;
      end if;
      Lead := Character'Pos (Text (Text'First));
      High := 16#BF#;
      --  The second byte's range rules out overlong forms, surrogates and
      --  code points beyond 16#10FFFF#.
      case Lead is
         when 16#C2# .. 16#DF# =>
            Needed := 2;
            Code := Lead mod 32;
         when 16#E0# .. 16#EF# =>
            Needed := 3;
            Code := Lead mod 16;
            if Lead = 16#E0# then
               Low := 16#A0#;
            elsif Lead = 16#ED# then
               High := 16#9F#;
            end if;
         when 16#F0# .. 16#F4# =>
            Needed := 4;
            Code := Lead mod 8;
            if Lead = 16#F0# then
               Low := 16#90#;
            elsif Lead = 16#F4# then
               High := 16#8F#;
            end if;
         when others =>
            return;
      end case;
      for I in 1 .. Needed - 1 loop
         if I >= Text'Length then
            Length := -1;
            return;
         end if;
         B := Character'Pos (Text (Text'First + I));
         if (I = 1 and then B not in Low .. High)
           or else (I > 1 and then B not in 16#80# .. 16#BF#)
         then
            return;
         end if;
         Code := Code * 64 + B mod 64;
      end loop;
      Item := From_Code_Point (Code);
      Length := Needed;
   end Decode_Utf8;

   function From_Utf8 (Text : String) return String is
      Result : String (1 .. Text'Length);
      Last   : Natural := 0;
      I      : Integer := Text'First;
      Item   : Character;
      Length : Integer;
   begin
      while I <= Text'Last loop
         Decode_Utf8 (Text (I .. Text'Last), Item, Length);
         Last := Last + 1;
         if Length > 0 then
            Result (Last) := Item;
            I := I + Length;
         else
            Result (Last) := Text (I);
            I := I + 1;
         end if;
      end loop;
      return Result (1 .. Last);
   end From_Utf8;

   procedure Put (Item : Character) is
   begin
      Ada.Text_IO.Put (To_Locale ((1 => Item)));
   end Put;

   procedure Put (Item : String) is
   begin
      Ada.Text_IO.Put (To_Locale (Item));
   end Put;

   --  In a UTF-8 locale, the rest of the UTF-8 sequence that First starts,
   --  taken from the input while it stays a possible sequence; its character,
   --  or First itself.
   function Rest_Of_Character (First : Character) return Character is
      Bytes       : String (1 .. 4) := (1 => First, others => ' ');
      Count       : Positive := 1;
      Item        : Character;
      Length      : Integer;
      Next        : Character;
      End_Of_Line : Boolean;
   begin
      if not Utf8 then
         return First;
      end if;
      loop
         Decode_Utf8 (Bytes (1 .. Count), Item, Length);
         if Length > 0 then
            return Item;
         elsif Length = 0 or else End_Of_File then
            return First;
         end if;
         Look_Ahead (Next, End_Of_Line);
         if End_Of_Line then
            return First;
         end if;
         --  Taken only while the bytes so far are still a sequence.
         Bytes (Count + 1) := Next;
         Decode_Utf8 (Bytes (1 .. Count + 1), Item, Length);
         if Length = 0 then
            return First;
         end if;
         Ada.Text_IO.Get (Next);
         Count := Count + 1;
      end loop;
   exception
      when End_Error =>
         return First;
   end Rest_Of_Character;

   function Is_Blank (C : Character) return Boolean is
     (C = ' ' or else C in ASCII.HT .. ASCII.CR);

   --  What comes before a number or a line: blanks and line ends (a CR LF
   --  line end written on Windows is a CR blank and a line end).
   procedure Skip_Blanks is
      C           : Character;
      End_Of_Line : Boolean;
   begin
      while not End_Of_File loop
         Look_Ahead (C, End_Of_Line);
         if End_Of_Line then
            Skip_Line;
         elsif Is_Blank (C) then
            Ada.Text_IO.Get (C);
         else
            exit;
         end if;
      end loop;
   end Skip_Blanks;

   --  After letters where a number was expected.
   procedure Drop_Rest_Of_Line is
   begin
      Skip_Line;
   exception
      when End_Error =>
         null;
   end Drop_Rest_Of_Line;

   procedure Get (Item : out Integer; Width : Field := 0) is
      pragma Unreferenced (Width);
      C           : Character;
      End_Of_Line : Boolean;
      Negative    : Boolean := False;
      Digits_Read : Boolean := False;
      Value       : Long_Long_Integer := 0;
      --  Beyond both limits of an Integer, whatever the sign.
      Limit       : constant Long_Long_Integer :=
        Long_Long_Integer (Integer'Last) + 2;
   begin
      Item := 0;
      Skip_Blanks;
      if End_Of_File then
         return;
      end if;
      Look_Ahead (C, End_Of_Line);
      if C = '-' or else C = '+' then
         Negative := C = '-';
         Ada.Text_IO.Get (C);
      end if;
      loop
         Look_Ahead (C, End_Of_Line);
         exit when End_Of_Line or else C not in '0' .. '9';
         Ada.Text_IO.Get (C);
         Digits_Read := True;
         Value := Long_Long_Integer'Min
           (Value * 10 + (Character'Pos (C) - Character'Pos ('0')), Limit);
      end loop;
      if Negative then
         Value := -Value;
      end if;
      if not Digits_Read then
         Drop_Rest_Of_Line;
      elsif Value > Long_Long_Integer (Integer'Last) then
         Item := Integer'Last;
         Drop_Rest_Of_Line;
      elsif Value < Long_Long_Integer (Integer'First) then
         Item := Integer'First;
         Drop_Rest_Of_Line;
      else
         Item := Integer (Value);
      end if;
   exception
      when End_Error =>
         null;
   end Get;

   procedure Get (Item : out Float; Width : Field := 0) is
   begin
      Item := 0.0;
      Skip_Blanks;
      if End_Of_File then
         return;
      end if;
      Ada.Float_Text_IO.Get (Item, Width);
   exception
      when Data_Error =>
         Item := 0.0;
         Drop_Rest_Of_Line;
      when End_Error =>
         Item := 0.0;
   end Get;

   procedure Get (Item : out Character) is
      C : Character;
   begin
      loop
         Ada.Text_IO.Get (C);
         exit when not Is_Blank (C);
      end loop;
      Item := Rest_Of_Character (C);
   exception
      when End_Error =>
         Item := Character'Val (0);
   end Get;

   procedure Get (Item : out Boolean) is
      N : Integer;
   begin
      Get (N);
      Item := N /= 0;
   end Get;

   procedure Get_Line (Item : in out String; Size : Integer) is
      Longest : constant Integer := Integer'Min (Size, Item'Length) - 1;
      --  The line is read a piece at a time, so that a line of any length
      --  takes no more memory than a piece: what fits in Item is kept, the
      --  rest is read and dropped.
      Piece   : String (1 .. 4096);
      Last    : Natural;
      --  A UTF-8 sequence that a piece cuts, waiting for the next one.
      Pending : String (1 .. 4);
      Waiting : Natural := 0;
      Kept    : Natural := 0;
      --  A CR is kept only when more of the line follows it: a line written
      --  on Windows (CR LF) ends without it.
      Held_CR : Boolean := False;

      procedure Store (C : Character) is
      begin
         if Kept < Longest then
            Item (Item'First + Kept) := C;
            Kept := Kept + 1;
         end if;
      end Store;

      procedure Keep (C : Character) is
      begin
         if Held_CR then
            Store (ASCII.CR);
         end if;
         Held_CR := C = ASCII.CR;
         if not Held_CR then
            Store (C);
         end if;
      end Keep;

      --  Text's characters, but for a UTF-8 sequence that its end cuts,
      --  which is left in Pending when more of the line follows.
      procedure Keep_Text (Text : String; Line_Ended : Boolean) is
         I      : Integer := Text'First;
         C      : Character;
         Length : Integer;
      begin
         while I <= Text'Last loop
            if Utf8 then
               Decode_Utf8 (Text (I .. Text'Last), C, Length);
            else
               Length := 0;
            end if;
            if Length = -1 and then not Line_Ended then
               Waiting := Text'Last - I + 1;
               Pending (1 .. Waiting) := Text (I .. Text'Last);
               return;
            elsif Length > 0 then
               Keep (C);
               I := I + Length;
            else
               Keep (Text (I));
               I := I + 1;
            end if;
         end loop;
      end Keep_Text;

   begin
      Item := (others => Character'Val (0));
      Skip_Blanks;
      if End_Of_File then
         return;
      end if;
      loop
         begin
            Ada.Text_IO.Get_Line (Piece, Last);
         exception
            when End_Error =>
               Last := 0;
               Keep_Text (Pending (1 .. Waiting), True);
               exit;
         end;
         declare
            --  A piece that fills Piece leaves the line end unread.
            Line_Ended : constant Boolean := Last < Piece'Last;
            Text       : constant String :=
              Pending (1 .. Waiting) & Piece (1 .. Last);
         begin
            Waiting := 0;
            Keep_Text (Text, Line_Ended);
            exit when Line_Ended;
         end;
      end loop;
   end Get_Line;

end Pseudo.Consola;
