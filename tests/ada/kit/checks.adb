with Ada.Command_Line;
with Ada.Text_IO;

package body Checks is

   Failures : Natural := 0;

   procedure Check (Condition : Boolean; What : String) is
   begin
      if not Condition then
         Failures := Failures + 1;
         Ada.Text_IO.Put_Line (Ada.Text_IO.Standard_Error, "FAILED: " & What);
      end if;
   end Check;

   procedure Check_Equal (Got, Expected : Integer; What : String) is
   begin
      Check (Got = Expected, What & ": got" & Integer'Image (Got)
             & ", expected" & Integer'Image (Expected));
   end Check_Equal;

   procedure Check_Equal (Got, Expected : String; What : String) is
   begin
      Check (Got = Expected, What & ": got [" & Got & "], expected ["
             & Expected & "]");
   end Check_Equal;

   procedure Finish is
   begin
      if Failures > 0 then
         Ada.Command_Line.Set_Exit_Status (Ada.Command_Line.Failure);
      end if;
   end Finish;

end Checks;
