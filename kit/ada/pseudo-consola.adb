with Ada.Float_Text_IO;

package body Pseudo.Consola is

   --  Ada.Text_IO's Get of a character is named in full below: this
   --  package's own Get of a Character hides it.
   use Ada.Text_IO;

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
      Item := C;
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
   begin
      Item := (others => Character'Val (0));
      Skip_Blanks;
      if End_Of_File then
         return;
      end if;
      declare
         Line   : constant String := Ada.Text_IO.Get_Line;
         --  Without the CR of a line written on Windows (CR LF).
         Last   : constant Integer :=
           (if Line'Length > 0 and then Line (Line'Last) = ASCII.CR
            then Line'Last - 1 else Line'Last);
         Length : constant Integer :=
           Integer'Max (0, Integer'Min (Last - Line'First + 1, Longest));
      begin
         Item (Item'First .. Item'First + Length - 1) :=
           Line (Line'First .. Line'First + Length - 1);
      end;
   end Get_Line;

end Pseudo.Consola;
