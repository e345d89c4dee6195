--  Files of records (archivo de T) of one element type: each record is the
--  bytes of an Element in memory, as the C++ build writes it, and positions
--  count records from 1. A program declares one instance per element type,
--  as it would declare an instance of Ada.Direct_IO:
--
--     package Pkg_Arch_Integer is new Pseudo.Archivos.Directos (Integer);
--     use Pkg_Arch_Integer;

generic
   type Element is private;
package Pseudo.Archivos.Directos is

   --  A file of Elements. It has Open, Close and End_Of_File of
   --  Record_File; a file of another element type converts to it, sharing
   --  the stream.
   type File_Type is new Record_File;

   --  Reads the record at the position into Item and moves past it; at the
   --  end of the file (or in a closed file) Item keeps its value.
   procedure Read (File : File_Type; Item : in out Element);

   --  Writes Item at the position and moves past it.
   procedure Write (File : File_Type; Item : Element);

   --  The number of the record at the position, from 1; 0 for a closed file
   --  (no record has the number 0).
   function Index (File : File_Type) return Integer;

   --  The number of records in the file; 0 for a closed file.
   function Size (File : File_Type) return Integer;

   --  Moves to the record numbered Position; a position below 1 (or a
   --  closed file) leaves the position where it was.
   procedure Set_Index (File : File_Type; Position : Integer);

end Pseudo.Archivos.Directos;
