--  Operations on numbers that the source language has and Ada does not have
--  in the same form: y and o on two enteros, powers whose exponent is a
--  negative entero or a real, and a real division that stops the program on
--  a divisor of 0.

with GNAT.Source_Info;

package Pseudo.Numeros is
   pragma Preelaborate;

   --  A y B on enteros: the bitwise and of their 32 bits.
   function Y (A, B : Integer) return Integer;

   --  A o B on enteros: the bitwise or of their 32 bits.
   function O (A, B : Integer) return Integer;

   --  Base ^ Exponente on enteros. A negative exponent gives the integer
   --  part of the result: 1 or -1 for a base of 1 or -1, otherwise 0.
   function Potencia (Base, Exponente : Integer) return Integer;

   --  Base ^ Exponente with a real exponent, computed in double precision.
   function Potencia (Base, Exponente : Float) return Float;

   --  A / B, raising Constraint_Error for a B of 0.0 or -0.0 (where Ada's
   --  division gives an infinity or a NaN) with the message GNAT gives its
   --  own division checks, which Pseudo.Errores reports: "suma.adb:12 divide
   --  by zero". Place is where the call stands: a default expression is
   --  evaluated at each call.
   function Division
     (A, B  : Float;
      Place : String := GNAT.Source_Info.Source_Location) return Float;

end Pseudo.Numeros;
