with Ada.Text_IO;

--  The console of the generated programs: lea reads the keyboard as the C++
--  build of the same program does, so that both builds answer the same input
--  alike. Whatever the user types, a reading ends: letters where a number is
--  expected give 0, and the end of the input gives 0 (or an empty text).
--  Everything is read through Ada.Text_IO's standard input, the one that
--  Pantalla.Get_Key and the program's other readings share.
--
--  A program names these procedures through a renaming, so that its Get (V)
--  reaches them rather than the Get of Ada.Text_IO or Ada.Integer_Text_IO:
--
--     procedure Get (Item : out Integer; Width : Ada.Text_IO.Field := 0)
--       renames Pseudo.Consola.Get;

package Pseudo.Consola is

   --  An entero: blanks and line ends, then a sign and digits. Letters
   --  where the number should start give 0, and a number beyond an Integer
   --  gives the nearest of Integer'First and Integer'Last; either way the
   --  rest of the line is dropped. At the end of the input the number is 0.
   --  Width is there for the profile of Ada.Integer_Text_IO.Get; a number
   --  is always read whole.
   procedure Get (Item : out Integer; Width : Ada.Text_IO.Field := 0);

   --  A real, read as Ada.Float_Text_IO.Get reads it; letters and the end of
   --  the input give 0.0 as for an entero.
   procedure Get (Item : out Float; Width : Ada.Text_IO.Field := 0);

   --  A caracter: the next character that is not a blank or a line end; at
   --  the end of the input, the character of code 0.
   procedure Get (Item : out Character);

   --  A booleano: an entero as above, True when it is not 0.
   procedure Get (Item : out Boolean);

   --  A cadena of declared size Size (its length plus one): the next line
   --  that holds more than blanks, without its leading blanks, cut to
   --  Size - 1 characters (and to Item's length); the rest of the line is
   --  dropped. Item is filled with that text and characters of code 0 after
   --  it; at the end of the input, with characters of code 0 only.
   procedure Get_Line (Item : in out String; Size : Integer);

end Pseudo.Consola;
