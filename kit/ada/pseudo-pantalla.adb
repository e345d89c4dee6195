with Ada.Finalization;
with Ada.Text_IO;
with Interfaces.C;
with Interfaces.C_Streams;
with Pseudo.Consola;

package body Pseudo.Pantalla is

   use Interfaces.C;

   function C_Isatty (Fd : int) return int
     with Import, Convention => C, External_Name => "isatty";

   Escape : constant Character := Character'Val (27);

   function Output_Is_Terminal return Boolean is (C_Isatty (1) = 1);

   --  Escape sequences go to the C stream under Ada.Text_IO's standard output,
   --  so they stay in order with the program's text; they are not counted as
   --  text on the current line (Ada.Text_IO would end that line at exit).
   procedure Write_Escape (Text : String) is
      Sequence : aliased constant String := Escape & Text & ASCII.NUL;
      Ignored  : Interfaces.C_Streams.int;
   begin
      if Output_Is_Terminal then
         Ignored := Interfaces.C_Streams.fputs
           (Sequence'Address, Interfaces.C_Streams.stdout);
         Ignored := Interfaces.C_Streams.fflush (Interfaces.C_Streams.stdout);
      end if;
   end Write_Escape;

   function Image (N : Integer) return String is
      Text : constant String := Integer'Image (N);
   begin
      return Text (Text'First + 1 .. Text'Last);
   end Image;

   procedure Clear_Screen is
   begin
      Write_Escape ("[2J" & Escape & "[H");
   end Clear_Screen;

   procedure Goto_XY (X, Y : Integer) is
   begin
      if X >= 0 and Y >= 0 then
         Write_Escape ("[" & Image (Y + 1) & ";" & Image (X + 1) & "H");
      end if;
   end Goto_XY;

   --  The ANSI colour of each of the first eight console colours (the console
   --  counts blue as bit 0 and red as bit 2; ANSI the other way round).
   Ansi_Color : constant array (0 .. 7) of Integer := (0, 4, 2, 6, 1, 5, 3, 7);

   Colors_Changed : Boolean := False;

   procedure Set_Color (Color : Color_Type; Background : Boolean) is
      N    : constant Integer := Color_Type'Pos (Color);
      Code : Integer := (if N >= 8 then 90 else 30) + Ansi_Color (N mod 8);
   begin
      if Background then
         Code := Code + 10;
      end if;
      Colors_Changed := True;
      Write_Escape ("[" & Image (Code) & "m");
   end Set_Color;

   procedure Set_Foreground (Color : Color_Type) is
   begin
      Set_Color (Color, Background => False);
   end Set_Foreground;

   procedure Set_Background (Color : Color_Type) is
   begin
      Set_Color (Color, Background => True);
   end Set_Background;

   --  A terminal keeps its colours after the program ends: give the user back
   --  the plain ones.
   type Console_Guard is
     new Ada.Finalization.Limited_Controlled with null record;
   overriding procedure Finalize (Guard : in out Console_Guard);

   procedure Restore_Colors is
   begin
      if Colors_Changed then
         Write_Escape ("[0m");
         Colors_Changed := False;
      end if;
   end Restore_Colors;

   overriding procedure Finalize (Guard : in out Console_Guard) is
      pragma Unreferenced (Guard);
   begin
      Restore_Colors;
   end Finalize;

   Guard : Console_Guard;
   pragma Unreferenced (Guard);

   ------------------------------------------------------------------------
   --  Keys. The terminal settings below are those of Linux (struct termios
   --  and its flag values).

   type Control_Characters is array (0 .. 31) of unsigned_char
     with Convention => C;

   type Termios is record
      Input_Flags   : unsigned;
      Output_Flags  : unsigned;
      Control_Flags : unsigned;
      Local_Flags   : unsigned;
      Line          : unsigned_char;
      Characters    : Control_Characters;
      Input_Speed   : unsigned;
      Output_Speed  : unsigned;
   end record
     with Convention => C;

   ICRNL   : constant unsigned := 8#400#;
   ICANON  : constant unsigned := 8#2#;
   ECHO    : constant unsigned := 8#10#;
   VTIME   : constant := 5;
   VMIN    : constant := 6;
   TCSANOW : constant int := 0;
   EINTR   : constant int := 4;

   function Tcgetattr (Fd : int; Settings : access Termios) return int
     with Import, Convention => C, External_Name => "tcgetattr";
   function Tcsetattr
     (Fd : int; Action : int; Settings : access constant Termios) return int
     with Import, Convention => C, External_Name => "tcsetattr";
   function C_Read
     (Fd : int; Buffer : access unsigned_char; Count : size_t) return long
     with Import, Convention => C, External_Name => "read";
   function Errno_Location return access int
     with Import, Convention => C, External_Name => "__errno_location";

   type Signal_Handler is access procedure (Signal : int)
     with Convention => C;
   function C_Signal
     (Signal : int; Handler : Signal_Handler) return Signal_Handler
     with Import, Convention => C, External_Name => "signal";
   function C_Raise (Signal : int) return int
     with Import, Convention => C, External_Name => "raise";

   --  SIGHUP, SIGINT, SIGQUIT, SIGTERM: while the terminal is in key mode, a
   --  signal that ends the program must give the user back a terminal that
   --  echoes.
   Ending_Signals : constant array (1 .. 4) of int := (1, 2, 3, 15);
   Previous       : array (Ending_Signals'Range) of Signal_Handler;
   Saved_Terminal : aliased Termios;

   procedure Restore_And_Die (Signal : int)
     with Convention => C;

   procedure Restore_And_Die (Signal : int) is
      Ignored  : int;
      Previous : Signal_Handler;
      pragma Unreferenced (Previous);
   begin
      Ignored := Tcsetattr (0, TCSANOW, Saved_Terminal'Access);
      Previous := C_Signal (Signal, null);
      Ignored := C_Raise (Signal);
   end Restore_And_Die;

   procedure Guard_Signals is
   begin
      for I in Ending_Signals'Range loop
         Previous (I) := C_Signal (Ending_Signals (I), Restore_And_Die'Access);
         --  A program that handles the signal itself keeps its handler.
         if Previous (I) /= null then
            Previous (I) := C_Signal (Ending_Signals (I), Previous (I));
            Previous (I) := null;
         end if;
      end loop;
   end Guard_Signals;

   procedure Release_Signals is
      Ignored : Signal_Handler;
   begin
      for I in Ending_Signals'Range loop
         Ignored := C_Signal (Ending_Signals (I), null);
      end loop;
   end Release_Signals;

   --  Bytes of the last key read from the terminal that are still to be
   --  handed out (a key such as an arrow sends several bytes at once).
   Pending       : array (1 .. 16) of aliased unsigned_char;
   Pending_Count : Natural := 0;
   Pending_Next  : Positive := 1;

   --  The bytes of one read from the terminal with each UTF-8 letter made its
   --  code page 1252 character; an arrow key's escape sequence stays as it is.
   procedure To_Cp1252 is
      Text   : String (1 .. Pending_Count);
      Last   : Natural := 0;
      I      : Positive := 1;
      Item   : Character;
      Length : Integer;
   begin
      for K in Text'Range loop
         Text (K) := Character'Val (Pending (K));
      end loop;
      while I <= Text'Last loop
         Pseudo.Consola.Decode_Utf8 (Text (I .. Text'Last), Item, Length);
         Last := Last + 1;
         if Length > 0 then
            Pending (Last) := unsigned_char (Character'Pos (Item));
            I := I + Length;
         else
            Pending (Last) := unsigned_char (Character'Pos (Text (I)));
            I := I + 1;
         end if;
      end loop;
      Pending_Count := Last;
   end To_Cp1252;

   function Read_Terminal_Key return Character is
      Key_Mode : aliased Termios;
      Count    : long;
      Ignored  : int;
   begin
      if Pending_Next <= Pending_Count then
         Pending_Next := Pending_Next + 1;
         return Character'Val (Pending (Pending_Next - 1));
      end if;
      if Tcgetattr (0, Saved_Terminal'Access) /= 0 then
         return Character'Val (255);
      end if;
      Key_Mode := Saved_Terminal;
      Key_Mode.Local_Flags := Key_Mode.Local_Flags and not (ICANON or ECHO);
      --  Enter arrives as 13.
      Key_Mode.Input_Flags := Key_Mode.Input_Flags and not ICRNL;
      Key_Mode.Characters (VMIN) := 1;
      Key_Mode.Characters (VTIME) := 0;
      Guard_Signals;
      if Tcsetattr (0, TCSANOW, Key_Mode'Access) /= 0 then
         Release_Signals;
         return Character'Val (255);
      end if;
      loop
         Count := C_Read (0, Pending (1)'Access, Pending'Length);
         exit when Count >= 0 or else Errno_Location.all /= EINTR;
      end loop;
      Ignored := Tcsetattr (0, TCSANOW, Saved_Terminal'Access);
      Release_Signals;
      if Count <= 0 then
         return Character'Val (255);
      end if;
      Pending_Count := Natural (Count);
      if Pseudo.Consola.Locale_Is_Utf8 then
         To_Cp1252;
      end if;
      Pending_Next := 2;
      return Character'Val (Pending (1));
   end Read_Terminal_Key;

   --  In a UTF-8 locale, the rest of the UTF-8 sequence that First starts on
   --  an input that is not a terminal; its character, or First itself.
   function Rest_Of_Key (First : Character) return Character is
      Bytes     : String (1 .. 4) := (1 => First, others => ' ');
      Count     : Positive := 1;
      Item      : Character;
      Length    : Integer;
      Available : Boolean;
   begin
      if not Pseudo.Consola.Locale_Is_Utf8 then
         return First;
      end if;
      loop
         Pseudo.Consola.Decode_Utf8 (Bytes (1 .. Count), Item, Length);
         if Length > 0 then
            return Item;
         elsif Length = 0 then
            return First;
         end if;
         Ada.Text_IO.Get_Immediate
           (Ada.Text_IO.Standard_Input, Bytes (Count + 1), Available);
         if not Available then
            return First;
         end if;
         Count := Count + 1;
      end loop;
   exception
      when Ada.Text_IO.End_Error =>
         return First;
   end Rest_Of_Key;

   function Get_Key return Character is
      Key : Character;
   begin
      Ada.Text_IO.Flush (Ada.Text_IO.Standard_Output);
      if C_Isatty (0) = 1 then
         return Read_Terminal_Key;
      end if;
      --  Through Ada.Text_IO, so the key is taken from the same input as the
      --  program's other readings.
      Ada.Text_IO.Get_Immediate (Ada.Text_IO.Standard_Input, Key);
      return Rest_Of_Key (Key);
   exception
      when Ada.Text_IO.End_Error =>
         return Character'Val (255);
   end Get_Key;

end Pseudo.Pantalla;
