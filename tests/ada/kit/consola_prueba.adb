--  Pseudo.Consola on the input in consola_prueba.in: numbers, letters where
--  a number is expected, numbers beyond an Integer, characters, lines, line
--  ends written on Windows, and the end of the input.

with Checks; use Checks;
with Pseudo.Consola; use Pseudo.Consola;

procedure Consola_Prueba is
   N : Integer;
   X : Float;
   C : Character;
   B : Boolean;
   S : String (1 .. 11);
   Nul : constant Character := Character'Val (0);

   function Text (S : String) return String is
   begin
      for I in S'Range loop
         if S (I) = Nul then
            return S (S'First .. I - 1);
         end if;
      end loop;
      return S;
   end Text;

begin
   Get (N);
   Check_Equal (N, 42, "a number after blanks");
   Get (N);
   Check_Equal (N, -17, "a negative number");
   Get (N);
   Check_Equal (N, 0, "letters give 0");
   Get (N);
   Check_Equal (N, Integer'Last, "beyond an Integer, its limit");
   Get (N);
   Check_Equal (N, Integer'First, "below an Integer, its limit");
   Get (N);
   Check_Equal (N, 12, "digits before letters");
   Get (X);
   Check (X = 0.0, "the letters left give 0.0 and their line is dropped");
   Get (X);
   Check (X = 2.5, "a real");
   Get (C);
   Check (C = 'x', "a character after blanks");
   Get_Line (S, 11);
   Check_Equal (Text (S), "hola mundo", "a line without its leading blanks");
   Check (S (11) = Nul, "a cadena keeps its character of code 0");
   Get_Line (S, 11);
   Check_Equal (Text (S), "larguisima", "the next line with text, cut");
   Get (B);
   Check (B, "a booleano from 7");
   Get (B);
   Check (not B, "a booleano from 0");
   Get (N);
   Check_Equal (N, 8, "a number on a CR LF line");
   Get_Line (S, 6);
   Check_Equal (Text (S), "texto", "a CR LF line without its CR");

   --  The end of the input.
   Get (N);
   Check_Equal (N, 0, "an entero at the end of the input");
   Get (X);
   Check (X = 0.0, "a real at the end of the input");
   Get (C);
   Check (C = Nul, "a character at the end of the input");
   S := (others => 'x');
   Get_Line (S, 11);
   Check (S = (1 .. 11 => Nul), "a cadena at the end of the input");
   Finish;
end Consola_Prueba;
