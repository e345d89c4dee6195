--  Files of records (archivo de T) of one element type: each record is the
--  bytes of an Element in memory, as the C++ build writes it, and positions
--  count records from 1. A program declares one instance per element type,
--  as it would declare an instance of Ada.Direct_IO:
--
--     package Pkg_Arch_Integer is new Pseudo.Archivos.Directos (Integer);
--     use Pkg_Arch_Integer;
--
--  The rules of Pseudo.Archivos hold: a file that is not open stops the
--  program, one whose abrir failed is empty, and Place is left to its
--  default.

generic
   type Element is private;
package Pseudo.Archivos.Directos is

   --  A file of Elements. It has Open, Close and End_Of_File of
   --  Record_File; a file of another element type converts to it, naming
   --  the same file.
   type File_Type is new Record_File;

   --  Reads the record at the position into Item and moves past it; at the
   --  end of the file Item keeps its value.
   procedure Read
     (File  : File_Type;
      Item  : in out Element;
      Place : String := GNAT.Source_Info.Source_Location);

   --  Writes Item at the position and moves past it.
   procedure Write
     (File  : File_Type;
      Item  : Element;
      Place : String := GNAT.Source_Info.Source_Location);

   --  The number of the record at the position, from 1; 0 for a file whose
   --  abrir failed (no record has the number 0).
   function Index
     (File  : File_Type;
      Place : String := GNAT.Source_Info.Source_Location) return Integer;

   --  The number of records in the file.
   function Size
     (File  : File_Type;
      Place : String := GNAT.Source_Info.Source_Location) return Integer;

   --  Moves to the record numbered Position; a position below 1 leaves the
   --  position where it was.
   procedure Set_Index
     (File     : File_Type;
      Position : Integer;
      Place    : String := GNAT.Source_Info.Source_Location);

end Pseudo.Archivos.Directos;
