package body Pseudo.Archivos.Directos is

   --  The bytes of one record, as the C++ build's sizeof gives them.
   Record_Size : constant long :=
     long (Integer'Max (1, Element'Object_Size / 8));

   procedure Read (File : File_Type; Item : in out Element) is
      Ignored      : int;
      Ignored_Size : size_t;
   begin
      if File.Stream /= NULL_Stream then
         --  A seek between a write and a read, as the C library requires.
         Ignored := fseek (File.Stream, 0, SEEK_CUR);
         Ignored_Size :=
           fread (Item'Address, 1, size_t (Record_Size), File.Stream);
      end if;
   end Read;

   procedure Write (File : File_Type; Item : Element) is
      Ignored      : int;
      Ignored_Size : size_t;
   begin
      if File.Stream /= NULL_Stream then
         Ignored := fseek (File.Stream, 0, SEEK_CUR);
         Ignored_Size :=
           fwrite (Item'Address, 1, size_t (Record_Size), File.Stream);
      end if;
   end Write;

   function Index (File : File_Type) return Integer is
     (if File.Stream = NULL_Stream then 0
      else Integer (ftell (File.Stream) / Record_Size + 1));

   function Size (File : File_Type) return Integer is
     (if File.Stream = NULL_Stream then 0
      else Integer (Length (File.Stream) / Record_Size));

   procedure Set_Index (File : File_Type; Position : Integer) is
      Ignored : int;
   begin
      if File.Stream /= NULL_Stream and then Position >= 1 then
         Ignored := fseek
           (File.Stream, long (Position - 1) * Record_Size, SEEK_SET);
      end if;
   end Set_Index;

end Pseudo.Archivos.Directos;
