--  Pseudo.Numeros: y and o on the 32 bits of enteros, powers with negative
--  and real exponents.

with Checks; use Checks;
with Pseudo.Numeros; use Pseudo.Numeros;

procedure Numeros_Prueba is
begin
   Check_Equal (Y (12, 10), 8, "12 y 10");
   Check_Equal (O (12, 10), 14, "12 o 10");
   Check_Equal (Y (-1, 5), 5, "-1 y 5");
   Check_Equal (O (Integer'First, 1), Integer'First + 1, "sign bit o 1");
   Check_Equal (Y (-4, -3), -4, "-4 y -3");

   Check_Equal (Potencia (2, 10), 1024, "2 ^ 10");
   Check_Equal (Potencia (-3, 3), -27, "-3 ^ 3");
   Check_Equal (Potencia (2, -1), 0, "2 ^ -1");
   Check_Equal (Potencia (1, -5), 1, "1 ^ -5");
   Check_Equal (Potencia (-1, -3), -1, "-1 ^ -3");
   Check_Equal (Potencia (-1, -4), 1, "-1 ^ -4");

   Check (abs (Potencia (2.0, 0.5) - 1.414_213_5) < 1.0E-6, "2.0 ^ 0.5");
   Check (Potencia (-2.0, 3.0) = -8.0, "-2.0 ^ 3.0, a whole exponent");
   Check (Potencia (4.0, -1.0) = 0.25, "4.0 ^ -1.0");
   Finish;
end Numeros_Prueba;
