// Support routines written into a generated program when it uses them: the
// console readings and file operations with the behaviour of the C++ build
// (C library streams, one value per line, the end of file seen by a reading),
// bitwise y/o on enteros and powers Ada does not define. They are Ada text of
// our own; every name starts with "Xemo_" (or is an operation of a file type of
// ours), which no source name can produce.

#include "ada/ada_backend.h"

namespace ada {

namespace {

// Head pads Texto on the right with NUL characters up to Max(Tamano, Texto'Length + 1) characters.
// The copy is therefore never shorter than Tamano, and it always ends in at least one NUL. For
// example, "abc" with Tamano 10 gives "abc" and seven NULs, and a 12-character Texto with Tamano
// 10 gives 13 characters.
const char* const kCadenaCopy = R"ada(-- Texto de un parametro cadena guardado como una variable cadena.
function Xemo_Cadena(Texto : String; Tamano : Integer) return String is
begin
	return Ada.Strings.Fixed.Head(Texto, Integer'Max(Tamano, Texto'Length + 1), Character'Val(0));
end Xemo_Cadena;
)ada";

// A blank is a space or any character from HT through CR: tab, line feed, vertical tab, form feed
// and carriage return. The text files declare their own Integer overload of this name, which tests
// byte codes.
const char* const kBlankChar = R"ada(function Xemo_Es_Blanco(C : Character) return Boolean is
begin
	return C = ' ' or else C in ASCII.HT .. ASCII.CR;
end Xemo_Es_Blanco;
)ada";

// Get on a Character already passes over line terminators, so the loop only has to drop blanks. At
// the end of input Get raises End_Error, and V gets the character of code 0 instead.
const char* const kReadChar = R"ada(-- lea de un caracter: salta blancos y fines de linea; al final de la
-- entrada, el caracter de codigo 0.
procedure Xemo_Leer_Caracter(V : in out Character) is
	C : Character;
begin
	loop
		Ada.Text_IO.Get(C);
		exit when not Xemo_Es_Blanco(C);
	end loop;
	V := C;
exception
	when Ada.Text_IO.End_Error => V := Character'Val(0);
end Xemo_Leer_Caracter;
)ada";

// Xemo_Saltar_Blancos consumes blanks one by one and line terminators through Skip_Line. It leaves
// the first other character unread, so the Get or Get_Line that follows starts on it, and a CR
// before a line end counts as a blank. End_Of_File is checked before each Look_Ahead.
// Xemo_Saltar_Linea ignores End_Error when the unreadable text was on the last line.
const char* const kSkipBlanks = R"ada(-- Lo que precede a un numero o a una linea en la consola: blancos, fines de
-- linea (tambien los CR LF de Windows).
procedure Xemo_Saltar_Blancos is
	C : Character;
	Fin_De_Linea : Boolean;
begin
	loop
		exit when Ada.Text_IO.End_Of_File;
		Ada.Text_IO.Look_Ahead(C, Fin_De_Linea);
		if Fin_De_Linea then
			Ada.Text_IO.Skip_Line;
		elsif Xemo_Es_Blanco(C) then
			Ada.Text_IO.Get(C);
		else
			exit;
		end if;
	end loop;
end Xemo_Saltar_Blancos;

-- Tras unas letras donde se esperaba un numero se salta el resto de la linea.
procedure Xemo_Saltar_Linea is
begin
	Ada.Text_IO.Skip_Line;
exception
	when Ada.Text_IO.End_Error => null;
end Xemo_Saltar_Linea;
)ada";

// The number is read as Long_Long_Integer and then clamped, so 5000000000 gives 2147483647 and
// -5000000000 gives -2147483648. Item is 0 before anything can fail, so the end of input, letters
// and End_Error all leave 0. After letters the rest of the line is skipped, so the next reading
// starts on a new line.
const char* const kReadInteger = R"ada(-- lea de un entero (Get(V)): unas letras dan 0 y se salta el resto de la
-- linea, un numero demasiado grande da el limite y al final de la entrada el
-- numero es 0, como en la traduccion a C++.
package Xemo_Largo_IO is new Ada.Text_IO.Integer_IO(Long_Long_Integer);
procedure Get(Item : out Integer; Width : Ada.Text_IO.Field := 0) is
	Valor : Long_Long_Integer;
begin
	Item := 0;
	Xemo_Saltar_Blancos;
	if Ada.Text_IO.End_Of_File then
		return;
	end if;
	Xemo_Largo_IO.Get(Valor, Width);
	Item := Integer(Long_Long_Integer'Max(Long_Long_Integer(Integer'First),
	                                      Long_Long_Integer'Min(Valor, Long_Long_Integer(Integer'Last))));
exception
	when Ada.Text_IO.Data_Error => Xemo_Saltar_Linea;
	when Ada.Text_IO.End_Error => null;
end Get;
)ada";

// Item is set to 0.0 again in both handlers, so the result is 0.0 whatever Float_Text_IO.Get left
// in it when it raised.
const char* const kReadReal = R"ada(-- lea de un real (Get(V)): unas letras dan 0.0 y se salta el resto de la
-- linea; al final de la entrada el numero es 0.0.
procedure Get(Item : out Float; Width : Ada.Text_IO.Field := 0) is
begin
	Item := 0.0;
	Xemo_Saltar_Blancos;
	if Ada.Text_IO.End_Of_File then
		return;
	end if;
	Ada.Float_Text_IO.Get(Item, Width);
exception
	when Ada.Text_IO.Data_Error =>
		Item := 0.0;
		Xemo_Saltar_Linea;
	when Ada.Text_IO.End_Error => Item := 0.0;
end Get;
)ada";

// Reads through the Integer Get above, so 3 or -1 give True, while 0, letters and the end of input
// all give 0 and so False.
const char* const kReadBool = R"ada(-- lea de un booleano: un numero entero, verdadero si no es cero.
procedure Xemo_Leer_Booleano(V : in out Boolean) is
	N : Integer;
begin
	Get(N);
	V := N /= 0;
end Xemo_Leer_Booleano;
)ada";

// Maximo keeps one place for the terminating NUL, and V is cleared to NULs first. For example, V
// of 10 characters, Tamano 10 and the line "  hola mundo cruel" give Maximo 9, so V holds "hola
// mund" and V(10) stays NUL. Largo is kept at 0 or more, so Tamano 0 copies nothing.
const char* const kReadCadena = R"ada(-- lea de una cadena: la siguiente linea con texto, sin los blancos del principio,
-- cortada a Tamano - 1 caracteres.
procedure Xemo_Leer_Cadena(V : in out String; Tamano : Integer) is
	Maximo : constant Integer := Integer'Min(Tamano, V'Length) - 1;
begin
	V := (others => Character'Val(0));
	Xemo_Saltar_Blancos;
	if not Ada.Text_IO.End_Of_File then
		declare
			Linea : constant String := Ada.Text_IO.Get_Line;
			-- Sin el CR de una linea escrita en Windows (CR LF).
			Fin : constant Integer :=
			  (if Linea'Length > 0 and then Linea(Linea'Last) = ASCII.CR then Linea'Length - 1 else Linea'Length);
			Largo : constant Integer := Integer'Max(0, Integer'Min(Fin, Maximo));
		begin
			V(V'First .. V'First + Largo - 1) := Linea(Linea'First .. Linea'First + Largo - 1);
		end;
	end if;
end Xemo_Leer_Cadena;
)ada";

// 'Mod turns a negative Integer into its 32-bit two's-complement pattern, and Xemo_Entero maps a
// result at or above 2**31 back by subtracting 2**32. For example, Xemo_O(-8, 3) works on
// 4294967288 or 3, which is 4294967291 and is returned as -5.
const char* const kBits = R"ada(-- y / o sobre enteros: operaciones bit a bit en 32 bits.
type Xemo_Bits is mod 2**32;
function Xemo_Entero(B : Xemo_Bits) return Integer is
begin
	if B >= 2**31 then
		return Integer(Long_Long_Integer(B) - 2**32);
	end if;
	return Integer(B);
end Xemo_Entero;
function Xemo_Y(A, B : Integer) return Integer is
begin
	return Xemo_Entero(Xemo_Bits'Mod(A) and Xemo_Bits'Mod(B));
end Xemo_Y;
function Xemo_O(A, B : Integer) return Integer is
begin
	return Xemo_Entero(Xemo_Bits'Mod(A) or Xemo_Bits'Mod(B));
end Xemo_O;
)ada";

// Ada's Integer ** accepts only a nonnegative exponent, so a negative one is handled here as the
// integer part of 1 / Base**|Exponente|. Base 1 gives 1, base -1 gives 1 or -1 by the exponent's
// parity, and any other base, 0 included, gives 0. For example, Xemo_Potencia(2, -1) is 0, and
// Xemo_Potencia(-1, -3) is -1.
const char* const kIntPower = R"ada(-- Potencia de enteros: con exponente negativo, la parte entera del resultado.
function Xemo_Potencia(Base, Exponente : Integer) return Integer is
begin
	if Exponente >= 0 then
		return Base ** Exponente;
	elsif Base = 1 then
		return 1;
	elsif Base = -1 then
		return (if Exponente mod 2 = 0 then 1 else -1);
	end if;
	return 0;
end Xemo_Potencia;
)ada";

// A whole exponent with magnitude below 2**30 fits Integer and goes through Long_Float ** Integer,
// which accepts a negative base, so (-2.0) ** 3.0 gives -8.0. Any other exponent uses the
// elementary-functions "**".
const char* const kRealPower = R"ada(-- Potencia con exponente real.
function Xemo_Potencia_Real(Base, Exponente : Float) return Float is
	B : constant Long_Float := Long_Float(Base);
begin
	if Exponente = Float'Truncation(Exponente) and abs Exponente < 2.0**30 then
		return Float(B ** Integer(Exponente));
	end if;
	return Float(Ada.Numerics.Long_Elementary_Functions."**"(B, Long_Float(Exponente)));
end Xemo_Potencia_Real;
)ada";

// Xemo_Abrir appends a NUL to the name and the mode because fopen takes C strings, and declares
// them aliased so their 'Address can be passed. A failed fopen returns Xemo_Nulo, which is also
// the state a file record starts in and returns to on Close.
const char* const kFileCore = R"ada(-- Archivos: flujos de la biblioteca de C.
type Xemo_Modo is (In_File, Out_File, InOut_File, OutIn_File);
subtype Xemo_Flujo is Interfaces.C_Streams.FILEs;
use type Xemo_Flujo;
Xemo_Nulo : constant Xemo_Flujo := Interfaces.C_Streams.NULL_Stream;

function Xemo_Abrir(Nombre, Modo : String) return Xemo_Flujo is
	N : aliased constant String := Nombre & ASCII.NUL;
	M : aliased constant String := Modo & ASCII.NUL;
begin
	return Interfaces.C_Streams.fopen(N'Address, M'Address);
end Xemo_Abrir;
)ada";

// A text file record holds one stream. Xemo_Leer_Byte reads CR LF as one LF, and End_Of_File peeks
// a byte and puts it back with ungetc. The number and character Gets read one value and then one
// more byte, the line end. Integers wrap to 32 bits, so 3000000000 becomes -1294967296. Float text
// of up to 79 characters goes to strtof only when it holds a digit. A Boolean is True when the
// first 9 of at most 14 bytes match verdadero letter by letter, in either case. Put writes the
// value and an LF.
const char* const kTextFiles = R"ada(-- Archivo secuencial: texto con un valor por linea.
type Xemo_Archivo_Texto is record
	Flujo : Xemo_Flujo := Xemo_Nulo;
end record;

procedure Open(F : in out Xemo_Archivo_Texto; Modo : Xemo_Modo; Nombre : String) is
begin
	case Modo is
		when In_File => F.Flujo := Xemo_Abrir(Nombre, "r");
		when Out_File => F.Flujo := Xemo_Abrir(Nombre, "w");
		when InOut_File => F.Flujo := Xemo_Abrir(Nombre, "r+");
		when OutIn_File => F.Flujo := Xemo_Abrir(Nombre, "w+");
	end case;
end Open;

procedure Close(F : in out Xemo_Archivo_Texto) is
	R : Interfaces.C_Streams.int;
begin
	if F.Flujo /= Xemo_Nulo then
		R := Interfaces.C_Streams.fclose(F.Flujo);
		F.Flujo := Xemo_Nulo;
	end if;
end Close;

-- Verdadero cuando ya no queda nada por leer.
function End_Of_File(F : Xemo_Archivo_Texto) return Boolean is
	C : Integer;
	R : Interfaces.C_Streams.int;
begin
	if F.Flujo = Xemo_Nulo then
		return True;
	end if;
	C := Integer(Interfaces.C_Streams.fgetc(F.Flujo));
	if C < 0 then
		return True;
	end if;
	R := Interfaces.C_Streams.ungetc(Interfaces.C_Streams.int(C), F.Flujo);
	return False;
end End_Of_File;

procedure Reset(F : Xemo_Archivo_Texto) is
begin
	if F.Flujo /= Xemo_Nulo then
		Interfaces.C_Streams.rewind(F.Flujo);
	end if;
end Reset;

procedure Xemo_Ir_Al_Final(F : Xemo_Archivo_Texto) is
	R : Interfaces.C_Streams.int;
begin
	if F.Flujo /= Xemo_Nulo then
		R := Interfaces.C_Streams.fseek(F.Flujo, 0, Interfaces.C_Streams.SEEK_END);
	end if;
end Xemo_Ir_Al_Final;

-- Un fin de linea escrito en Windows (CR LF) se lee como uno solo.
function Xemo_Leer_Byte(F : Xemo_Archivo_Texto) return Integer is
	C, Siguiente : Integer;
	R : Interfaces.C_Streams.int;
begin
	if F.Flujo = Xemo_Nulo then
		return -1;
	end if;
	C := Integer(Interfaces.C_Streams.fgetc(F.Flujo));
	if C = 13 then
		Siguiente := Integer(Interfaces.C_Streams.fgetc(F.Flujo));
		if Siguiente = 10 then
			return 10;
		elsif Siguiente >= 0 then
			R := Interfaces.C_Streams.ungetc(Interfaces.C_Streams.int(Siguiente), F.Flujo);
		end if;
	end if;
	return C;
end Xemo_Leer_Byte;

procedure Xemo_Devolver_Byte(F : Xemo_Archivo_Texto; C : Integer) is
	R : Interfaces.C_Streams.int;
begin
	if C >= 0 then
		R := Interfaces.C_Streams.ungetc(Interfaces.C_Streams.int(C), F.Flujo);
	end if;
end Xemo_Devolver_Byte;

function Xemo_Es_Blanco(C : Integer) return Boolean is
begin
	return C = 32 or else C in 9 .. 13;
end Xemo_Es_Blanco;

-- Un numero como lo lee fscanf, y el caracter que lo sigue (el fin de linea).
procedure Get(F : Xemo_Archivo_Texto; V : in out Integer) is
	C : Integer;
	Valor : Long_Long_Integer := 0;
	Negativo, Digitos : Boolean := False;
begin
	loop
		C := Xemo_Leer_Byte(F);
		exit when not Xemo_Es_Blanco(C);
	end loop;
	if C = Character'Pos('-') or C = Character'Pos('+') then
		Negativo := C = Character'Pos('-');
		C := Xemo_Leer_Byte(F);
	end if;
	while C in Character'Pos('0') .. Character'Pos('9') loop
		Digitos := True;
		if Valor <= (Long_Long_Integer'Last - 9) / 10 then
			Valor := Valor * 10 + Long_Long_Integer(C - Character'Pos('0'));
		else
			Valor := Long_Long_Integer'Last;
		end if;
		C := Xemo_Leer_Byte(F);
	end loop;
	Xemo_Devolver_Byte(F, C);
	if Digitos then
		if Negativo then
			Valor := -Valor;
		end if;
		V := Integer(((Valor mod 2**32) + 2**31) mod 2**32 - 2**31);
	end if;
	C := Xemo_Leer_Byte(F);
end Get;

function Xemo_Strtof(Texto : Interfaces.C_Streams.chars; Fin : Xemo_Flujo) return Float
  with Import, Convention => C, External_Name => "strtof";

procedure Get(F : Xemo_Archivo_Texto; V : in out Float) is
	Texto : aliased String(1 .. 80);
	Largo : Natural := 0;
	C : Integer;
	procedure Tomar is
	begin
		if Largo < Texto'Last - 1 then
			Largo := Largo + 1;
			Texto(Largo) := Character'Val(C);
		end if;
		C := Xemo_Leer_Byte(F);
	end Tomar;
	procedure Digitos is
	begin
		while C in Character'Pos('0') .. Character'Pos('9') loop
			Tomar;
		end loop;
	end Digitos;
	Mantisa : Natural;
begin
	loop
		C := Xemo_Leer_Byte(F);
		exit when not Xemo_Es_Blanco(C);
	end loop;
	if C = Character'Pos('-') or C = Character'Pos('+') then
		Tomar;
	end if;
	Mantisa := Largo;
	Digitos;
	if C = Character'Pos('.') then
		Tomar;
		Digitos;
	end if;
	if Largo > Mantisa and then not (Largo = Mantisa + 1 and Texto(Largo) = '.')
	  and then (C = Character'Pos('e') or C = Character'Pos('E'))
	then
		Tomar;
		if C = Character'Pos('-') or C = Character'Pos('+') then
			Tomar;
		end if;
		Digitos;
	end if;
	Xemo_Devolver_Byte(F, C);
	Texto(Largo + 1) := ASCII.NUL;
	if Largo > Mantisa and then not (Largo = Mantisa + 1 and Texto(Largo) = '.') then
		V := Xemo_Strtof(Texto'Address, Xemo_Nulo);
	end if;
	C := Xemo_Leer_Byte(F);
end Get;

procedure Get(F : Xemo_Archivo_Texto; V : in out Character) is
	C : Integer := Xemo_Leer_Byte(F);
begin
	if C >= 0 then
		V := Character'Val(C);
	end if;
	C := Xemo_Leer_Byte(F);
end Get;

-- Una linea de hasta Maximo caracteres; el resto de una linea mas larga se salta.
procedure Xemo_Leer_Linea(F : Xemo_Archivo_Texto; Linea : out String; Largo : out Natural; Hay : out Boolean) is
	C : Integer;
begin
	Largo := 0;
	Hay := False;
	loop
		C := Xemo_Leer_Byte(F);
		exit when C < 0;
		Hay := True;
		exit when C = 10;
		if Largo < Linea'Length then
			Largo := Largo + 1;
			Linea(Linea'First + Largo - 1) := Character'Val(C);
		end if;
	end loop;
end Xemo_Leer_Linea;

procedure Get_Line(F : Xemo_Archivo_Texto; V : in out String; Tamano : Integer) is
	Linea : String(1 .. Integer'Max(0, Integer'Min(Tamano, V'Length) - 1));
	Largo : Natural;
	Hay : Boolean;
begin
	Xemo_Leer_Linea(F, Linea, Largo, Hay);
	V := (others => Character'Val(0));
	V(V'First .. V'First + Largo - 1) := Linea(1 .. Largo);
end Get_Line;

-- Verdadero cuando la linea empieza con "verdadero", en mayusculas o minusculas.
procedure Get(F : Xemo_Archivo_Texto; V : in out Boolean) is
	Palabra : constant String := "verdadero";
	Linea : String(1 .. 14);
	Largo : Natural := 0;
	C : Integer;
begin
	loop
		C := Xemo_Leer_Byte(F);
		exit when C < 0;
		Largo := Largo + 1;
		Linea(Largo) := Character'Val(C);
		exit when C = 10 or Largo = Linea'Last;
	end loop;
	if Largo > 0 then
		V := Largo >= Palabra'Length;
		for I in Palabra'Range loop
			exit when not V;
			V := Linea(I) = Palabra(I) or Linea(I) = Character'Val(Character'Pos(Palabra(I)) - 32);
		end loop;
	end if;
end Get;

procedure Xemo_Escribir(F : Xemo_Archivo_Texto; Texto : String) is
	Linea : aliased constant String := Texto & ASCII.LF;
	R : Interfaces.C_Streams.size_t;
begin
	if F.Flujo /= Xemo_Nulo then
		R := Interfaces.C_Streams.fwrite(Linea'Address, 1, Linea'Length, F.Flujo);
	end if;
end Xemo_Escribir;

procedure Put(F : Xemo_Archivo_Texto; V : Integer) is
	Texto : constant String := Integer'Image(V);
begin
	if V < 0 then
		Xemo_Escribir(F, Texto);
	else
		Xemo_Escribir(F, Texto(Texto'First + 1 .. Texto'Last));
	end if;
end Put;

function Xemo_Strfromd(Texto : Interfaces.C_Streams.chars; Largo : Interfaces.C_Streams.size_t;
							  Formato : Interfaces.C_Streams.chars; Valor : Long_Float) return Interfaces.C_Streams.int
  with Import, Convention => C, External_Name => "strfromd";

-- Seis decimales, como "%f" de la biblioteca de C.
procedure Put(F : Xemo_Archivo_Texto; V : Float) is
	Formato : aliased constant String := "%f" & ASCII.NUL;
	Texto : aliased String(1 .. 64);
	Largo : constant Integer := Integer(Xemo_Strfromd(Texto'Address, Texto'Length, Formato'Address, Long_Float(V)));
begin
	Xemo_Escribir(F, Texto(1 .. Integer'Min(Largo, Texto'Last - 1)));
end Put;

procedure Put(F : Xemo_Archivo_Texto; V : Character) is
begin
	Xemo_Escribir(F, (1 => V));
end Put;

procedure Put(F : Xemo_Archivo_Texto; V : String) is
begin
	Xemo_Escribir(F, V);
end Put;

procedure Put(F : Xemo_Archivo_Texto; V : Boolean) is
begin
	Xemo_Escribir(F, (if V then "verdadero" else "falso"));
end Put;
)ada";

// Each record takes Elemento'Object_Size / 8 bytes, and at least 1. Open reads with "rb"; other
// modes try "r+b" and fall back to "w+b" only if that fails, so existing records are kept. Read
// and Write first seek by 0 from the current position, as C requires between a read and a write on
// an update stream. Index counts from 1, so 4-byte records with the stream at byte 8 give 3.
// Set_Index ignores positions below 1.
const char* const kTypedFiles = R"ada(-- Archivo de registros: cada registro ocupa lo que ocupa su tipo en memoria.
generic
	type Elemento is private;
package Xemo_Archivo_Directo is
	type File_Type is record
		Flujo : Xemo_Flujo := Xemo_Nulo;
	end record;
	procedure Open(F : in out File_Type; Modo : Xemo_Modo; Nombre : String);
	procedure Close(F : in out File_Type);
	procedure Read(F : File_Type; V : in out Elemento);
	procedure Write(F : File_Type; V : Elemento);
	function End_Of_File(F : File_Type) return Boolean;
	function Index(F : File_Type) return Integer;
	function Size(F : File_Type) return Integer;
	procedure Set_Index(F : File_Type; Posicion : Integer);
end Xemo_Archivo_Directo;

package body Xemo_Archivo_Directo is
	use Interfaces.C_Streams;
	use type Interfaces.C_Streams.long;
	Tamano : constant long := long(Integer'Max(1, Elemento'Object_Size / 8));

	procedure Open(F : in out File_Type; Modo : Xemo_Modo; Nombre : String) is
	begin
		if Modo = In_File then
			F.Flujo := Xemo_Abrir(Nombre, "rb");
		else
			-- Para escribir se crea el archivo si no existe; uno que ya existe no se vacia.
			F.Flujo := Xemo_Abrir(Nombre, "r+b");
			if F.Flujo = Xemo_Nulo then
				F.Flujo := Xemo_Abrir(Nombre, "w+b");
			end if;
		end if;
	end Open;

	procedure Close(F : in out File_Type) is
		R : int;
	begin
		if F.Flujo /= Xemo_Nulo then
			R := fclose(F.Flujo);
			F.Flujo := Xemo_Nulo;
		end if;
	end Close;

	function Bytes(F : File_Type) return long is
		Aqui : constant long := ftell(F.Flujo);
		R : int := fseek(F.Flujo, 0, SEEK_END);
		Total : constant long := ftell(F.Flujo);
	begin
		R := fseek(F.Flujo, Aqui, SEEK_SET);
		return Total;
	end Bytes;

	procedure Read(F : File_Type; V : in out Elemento) is
		R : int;
		N : size_t;
	begin
		if F.Flujo /= Xemo_Nulo then
			R := fseek(F.Flujo, 0, SEEK_CUR);
			N := fread(V'Address, 1, size_t(Tamano), F.Flujo);
		end if;
	end Read;

	procedure Write(F : File_Type; V : Elemento) is
		R : int;
		N : size_t;
	begin
		if F.Flujo /= Xemo_Nulo then
			R := fseek(F.Flujo, 0, SEEK_CUR);
			N := fwrite(V'Address, 1, size_t(Tamano), F.Flujo);
		end if;
	end Write;

	function End_Of_File(F : File_Type) return Boolean is
	begin
		return F.Flujo = Xemo_Nulo or else ftell(F.Flujo) >= Bytes(F);
	end End_Of_File;

	function Index(F : File_Type) return Integer is
	begin
		if F.Flujo = Xemo_Nulo then
			return 1;
		end if;
		return Integer(ftell(F.Flujo) / Tamano + 1);
	end Index;

	function Size(F : File_Type) return Integer is
	begin
		if F.Flujo = Xemo_Nulo then
			return 0;
		end if;
		return Integer(Bytes(F) / Tamano);
	end Size;

	procedure Set_Index(F : File_Type; Posicion : Integer) is
		R : int;
	begin
		if F.Flujo /= Xemo_Nulo and Posicion >= 1 then
			R := fseek(F.Flujo, long(Posicion - 1) * Tamano, SEEK_SET);
		end if;
	end Set_Index;
end Xemo_Archivo_Directo;
)ada";

// Xemo_Salida is finalized when its scope ends. If the program left a partial line (column not 1),
// Finalize flushes it and saves descriptor 1 with dup. It then points descriptor 1 at /dev/null
// and emits New_Line, so Text_IO counts the line as ended while the terminator goes nowhere.
// Finally it flushes and restores descriptor 1. If dup or fileno gives a negative result, it
// returns before redirecting.
const char* const kConsoleEnd = R"ada(-- Al terminar, la ultima linea queda como el programa la dejo: Ada.Text_IO no
-- le agrega un fin de linea.
type Xemo_Consola is new Ada.Finalization.Limited_Controlled with null record;
overriding procedure Finalize(Consola : in out Xemo_Consola);
overriding procedure Finalize(Consola : in out Xemo_Consola) is
	function Dup(Fd : Integer) return Integer
	  with Import, Convention => C, External_Name => "dup";
	function Dup2(Fd, Fd2 : Integer) return Integer
	  with Import, Convention => C, External_Name => "dup2";
	function Cerrar(Fd : Integer) return Integer
	  with Import, Convention => C, External_Name => "close";
	Nombre : aliased constant String := "/dev/null" & ASCII.NUL;
	Modo : aliased constant String := "w" & ASCII.NUL;
	Nulo : Interfaces.C_Streams.FILEs;
	Salida, R : Integer;
begin
	if Ada.Text_IO.Col(Ada.Text_IO.Standard_Output) = 1 then
		return;
	end if;
	Ada.Text_IO.Flush(Ada.Text_IO.Standard_Output);
	Nulo := Interfaces.C_Streams.fopen(Nombre'Address, Modo'Address);
	Salida := Dup(1);
	if Salida < 0 or else Interfaces.C_Streams.fileno(Nulo) < 0 then
		return;
	end if;
	-- El fin de linea que cierra la linea para Ada.Text_IO no llega a la salida.
	R := Dup2(Integer(Interfaces.C_Streams.fileno(Nulo)), 1);
	Ada.Text_IO.New_Line(Ada.Text_IO.Standard_Output);
	Ada.Text_IO.Flush(Ada.Text_IO.Standard_Output);
	R := Dup2(Salida, 1);
	R := Cerrar(Salida);
	R := Interfaces.C_Streams.fclose(Nulo);
end Finalize;
Xemo_Salida : Xemo_Consola;
)ada";

}  // namespace

// Returns the Ada text for the SUP_ bits set in support, each piece at most once. The pieces come
// in a fixed order that puts each declaration before its users: the blank test before the
// character reader and Xemo_Saltar_Blancos, that routine before the integer, real and cadena
// readers, the integer Get before the Boolean reader, and the stream core before both file kinds.
// A mask of 0 gives an empty string.
std::string supportText(unsigned support) {
    // What each piece needs of the others.
    if (support & (SUP_TEXT_FILES | SUP_TYPED_FILES)) support |= SUP_FILE_CORE;
    std::string text;
    // Appends one piece when its bit is set; pieces with shared helpers are added by hand.
    auto add = [&](unsigned piece, const char* ada) {
        if (support & piece) text += ada;
    };
    add(SUP_CADENA_COPY, kCadenaCopy);
    const unsigned skipsBlanks = SUP_READ_INTEGER | SUP_READ_REAL | SUP_READ_CADENA;
    // The blank test goes in once, even when both the character reader and the skip routine need
    // it, since a second copy would declare the same function twice.
    if (support & (SUP_READ_CHAR | skipsBlanks)) text += kBlankChar;
    add(SUP_READ_CHAR, kReadChar);
    if (support & skipsBlanks) text += kSkipBlanks;
    add(SUP_READ_INTEGER, kReadInteger);
    add(SUP_READ_REAL, kReadReal);
    add(SUP_READ_BOOL, kReadBool);
    add(SUP_READ_CADENA, kReadCadena);
    add(SUP_BITS, kBits);
    add(SUP_INT_POWER, kIntPower);
    add(SUP_REAL_POWER, kRealPower);
    // Set above whenever either file kind is requested, and placed before both because they use
    // Xemo_Flujo and Xemo_Abrir.
    add(SUP_FILE_CORE, kFileCore);
    add(SUP_TEXT_FILES, kTextFiles);
    add(SUP_TYPED_FILES, kTypedFiles);
    add(SUP_CONSOLE_END, kConsoleEnd);
    return text;
}

}  // namespace ada
