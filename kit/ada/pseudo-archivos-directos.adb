package body Pseudo.Archivos.Directos is

   --  The bytes of one record, as the C++ build's sizeof gives them.
   Record_Size : constant long :=
     long (Integer'Max (1, Element'Object_Size / 8));

   procedure Read
     (File  : File_Type;
      Item  : in out Element;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Stream       : constant FILEs := Stream_Of (Record_File (File), Place);
      Ignored      : int;
      Ignored_Size : size_t;
   begin
      if Stream /= NULL_Stream then
         --  A seek between a write and a read, as the C library requires.
         Ignored := fseek (Stream, 0, SEEK_CUR);
         Ignored_Size :=
           fread (Item'Address, 1, size_t (Record_Size), Stream);
      end if;
   end Read;

   --  Each record goes to the file at once, as in the C++ build: a write the
   --  system refuses is found at its own statement.
   procedure Write
     (File  : File_Type;
      Item  : Element;
      Place : String := GNAT.Source_Info.Source_Location)
   is
      Stream  : constant FILEs := Stream_Of (Record_File (File), Place);
      Ignored : int;
   begin
      if Stream /= NULL_Stream then
         Ignored := fseek (Stream, 0, SEEK_CUR);
         Check_Written
           (Record_File (File),
            fwrite (Item'Address, 1, size_t (Record_Size), Stream)
              = size_t (Record_Size)
            and then fflush (Stream) = 0,
            Place);
      end if;
   end Write;

   function Index
     (File  : File_Type;
      Place : String := GNAT.Source_Info.Source_Location) return Integer
   is
      Stream : constant FILEs := Stream_Of (Record_File (File), Place);
   begin
      return (if Stream = NULL_Stream then 0
              else Integer (ftell (Stream) / Record_Size + 1));
   end Index;

   function Size
     (File  : File_Type;
      Place : String := GNAT.Source_Info.Source_Location) return Integer
   is
      Stream : constant FILEs := Stream_Of (Record_File (File), Place);
   begin
      return (if Stream = NULL_Stream then 0
              else Integer (Length (Stream) / Record_Size));
   end Size;

   procedure Set_Index
     (File     : File_Type;
      Position : Integer;
      Place    : String := GNAT.Source_Info.Source_Location)
   is
      Stream  : constant FILEs := Stream_Of (Record_File (File), Place);
      Ignored : int;
   begin
      if Stream /= NULL_Stream and then Position >= 1 then
         Ignored := fseek
           (Stream, long (Position - 1) * Record_Size, SEEK_SET);
      end if;
   end Set_Index;

end Pseudo.Archivos.Directos;
