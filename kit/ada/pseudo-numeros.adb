with Ada.Numerics.Long_Elementary_Functions;

package body Pseudo.Numeros is

   type Bits is mod 2**32;

   function To_Integer (B : Bits) return Integer is
     (if B >= 2**31 then Integer (Long_Long_Integer (B) - 2**32)
      else Integer (B));

   function Y (A, B : Integer) return Integer is
     (To_Integer (Bits'Mod (A) and Bits'Mod (B)));

   function O (A, B : Integer) return Integer is
     (To_Integer (Bits'Mod (A) or Bits'Mod (B)));

   function Potencia (Base, Exponente : Integer) return Integer is
   begin
      if Exponente >= 0 then
         return Base ** Exponente;
      elsif Base = 1 then
         return 1;
      elsif Base = -1 then
         return (if Exponente mod 2 = 0 then 1 else -1);
      end if;
      return 0;
   end Potencia;

   function Potencia (Base, Exponente : Float) return Float is
      B : constant Long_Float := Long_Float (Base);
   begin
      --  A whole exponent also for a negative base, which the elementary
      --  function refuses.
      if Exponente = Float'Truncation (Exponente)
        and then abs Exponente < 2.0**30
      then
         return Float (B ** Integer (Exponente));
      end if;
      return Float (Ada.Numerics.Long_Elementary_Functions."**"
                      (B, Long_Float (Exponente)));
   end Potencia;

   function Division
     (A, B  : Float;
      Place : String := GNAT.Source_Info.Source_Location) return Float is
   begin
      if B = 0.0 then
         raise Constraint_Error with Place & " divide by zero";
      end if;
      return A / B;
   end Division;

end Pseudo.Numeros;
