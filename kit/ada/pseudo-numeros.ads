--  Operations on numbers that the source language has and Ada does not have
--  in the same form: y and o on two enteros, and powers whose exponent is a
--  negative entero or a real.

package Pseudo.Numeros is
   pragma Pure;

   --  A y B on enteros: the bitwise and of their 32 bits.
   function Y (A, B : Integer) return Integer;

   --  A o B on enteros: the bitwise or of their 32 bits.
   function O (A, B : Integer) return Integer;

   --  Base ^ Exponente on enteros. A negative exponent gives the integer
   --  part of the result: 1 or -1 for a base of 1 or -1, otherwise 0.
   function Potencia (Base, Exponente : Integer) return Integer;

   --  Base ^ Exponente with a real exponent, computed in double precision.
   function Potencia (Base, Exponente : Float) return Float;

end Pseudo.Numeros;
