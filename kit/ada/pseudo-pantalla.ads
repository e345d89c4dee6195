--  The screen of the programs that pseudoada generates: clearing it, moving
--  the cursor, colours and reading one key. It behaves like the console of
--  the C++ programs: escape sequences are written only when standard output
--  is a terminal, so piped output carries none of them, and a key is read
--  without echo and without waiting for Enter.

package Pseudo.Pantalla is

   --  Console colour numbers 0 .. 15 in their usual order.
   type Color_Type is
     (Black, Blue, Green, Cyan, Red, Magenta, Brown, Light_Gray,
      Dark_Gray, Light_Blue, Light_Green, Light_Cyan, Light_Red,
      Light_Magenta, Yellow, White);

   --  Clears the screen and puts the cursor at the top left corner.
   procedure Clear_Screen;

   --  Moves the cursor; X is the column and Y the row, both counted from 0.
   --  A position off the screen (below 0) is ignored.
   procedure Goto_XY (X, Y : Integer);

   --  The colour of the text written from now on.
   procedure Set_Foreground (Color : Color_Type);

   --  The colour behind the text written from now on.
   procedure Set_Background (Color : Color_Type);

   --  One key. On a terminal it is read without echo and without waiting for
   --  Enter (Enter gives the character 13); otherwise it is the next character
   --  of standard input. At the end of the input it is Character'Val (255).
   --  Pending output is shown first.
   function Get_Key return Character;

   --  Gives the terminal back its plain colours when the program changed
   --  them; the program's end does it too.
   procedure Restore_Colors;

end Pseudo.Pantalla;
