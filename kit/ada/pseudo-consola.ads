with Ada.Text_IO;

--  The console of the generated programs: lea reads the keyboard as the C++
--  build of the same program does, so that both builds answer the same input
--  alike. Whatever the user types, a reading ends: letters where a number is
--  expected give 0, and the end of the input gives 0 (or an empty text).
--  Everything is read through Ada.Text_IO's standard input, the one that
--  Pantalla.Get_Key and the program's other readings share.
--
--  Inside a program a character is one byte of code page 1252; the console
--  follows the user's encoding. In a UTF-8 locale (the character set of
--  LC_ALL, LC_CTYPE or LANG, as the C library decides it) what is written is
--  shown as UTF-8 and what is typed is read as UTF-8: a letter typed is one
--  character ('?' for one the code page lacks), and a cadena cut at its
--  length never splits a letter. In any other locale bytes pass unchanged.
--
--  A program names these procedures through a renaming, so that its Get (V)
--  and Put (X) reach them rather than those of Ada.Text_IO or
--  Ada.Integer_Text_IO:
--
--     procedure Get (Item : out Integer; Width : Ada.Text_IO.Field := 0)
--       renames Pseudo.Consola.Get;
--     procedure Put (Item : String) renames Pseudo.Consola.Put;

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

   --  A caracter or a cadena on the console, in the user's encoding. Written
   --  through Ada.Text_IO's current output, as Ada.Text_IO.Put writes.
   procedure Put (Item : Character);
   procedure Put (Item : String);

   ---------------------------------------------------------------------------
   --  The encoding at the edges, also for the text files of Pseudo.Archivos

   --  The locale's character set is UTF-8 (decided once).
   function Locale_Is_Utf8 return Boolean;

   --  Code page 1252 text as the user's encoding shows it: UTF-8 in a UTF-8
   --  locale, the same bytes otherwise.
   function To_Locale (Text : String) return String;

   --  The character that starts at Text (Text'First): for a well-formed UTF-8
   --  sequence of two to four bytes, Length is its length and Item its code
   --  page 1252 character ('?' when the code page lacks it); Length is 0 when
   --  no such sequence starts there, and -1 when Text ends before its end.
   procedure Decode_Utf8
     (Text : String; Item : out Character; Length : out Integer);

   --  Text that may be UTF-8 or code page 1252, as code page 1252: every
   --  well-formed multibyte UTF-8 sequence becomes its character, every other
   --  byte stays.
   function From_Utf8 (Text : String) return String;

end Pseudo.Consola;
