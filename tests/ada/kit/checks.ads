--  What the kit's tests share: a named check that reports a failure on
--  standard error and makes the test end with status 1.

package Checks is

   --  Reports What when Condition is False.
   procedure Check (Condition : Boolean; What : String);

   --  Reports What with both values when they differ.
   procedure Check_Equal (Got, Expected : Integer; What : String);
   procedure Check_Equal (Got, Expected : String; What : String);

   --  Ends the test: status 0 when every check held.
   procedure Finish;

end Checks;
