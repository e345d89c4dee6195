/*
 * zelb: the built-in routines of the language, for a host program that loads
 * the shared library and calls them with the arguments of a source-language call.
 *
 * Every routine takes two addresses: an argument block and a result cell.
 *
 *   Argument block: one entry per argument, in the routine's parameter order,
 *   no header. An entry is two addresses: the argument's value, then the
 *   argument's HostTypeInfo.
 *     32-bit x86: 8-byte entries (two 32-bit addresses), argument 1 at offset 0,
 *                 argument 2 at offset 8; the routines are stdcall (they remove
 *                 their two stack arguments) and their names are undecorated.
 *     x86-64:     16-byte entries (two native addresses), argument 2 at offset 16;
 *                 the platform's ordinary C calling convention.
 *
 *   Values, read through the value address (little-endian):
 *     entero    32-bit signed integer (posicionar_cursor reads only its low 16 bits)
 *     real      32-bit IEEE 754 single-precision number
 *     caracter  one byte
 *     cadena    the characters, ending with a byte of value 0
 *     archivo   32-bit signed POSIX file descriptor of a file the host opened
 *   A real argument for an entero parameter is converted by the host first.
 *
 *   HostTypeInfo is the host's own description of a type. The library reads it
 *   only for the file argument of ir_a and posicion_actual, and only two fields:
 *     file type info, offset 16:    address of the record type's HostTypeInfo
 *                                   (32-bit on 32-bit x86, a native address on x86-64)
 *     record type info, offset 4:   recordSize, 32-bit signed, bytes per record
 *   ZelbHostTypeInfo below is one layout that has both; a host may use any
 *   layout that puts them at these offsets.
 *
 *   Result cell, written only by the functions: one byte for booleano (0 or 1)
 *   and caracter, 32-bit signed for entero, 32-bit single precision for real.
 *   Procedures never touch it (a null result address is fine for them), and the
 *   routines without parameters never read the block (a null block is fine).
 *   All other addresses must be valid.
 *
 * At the edges (no routine reports an error; none crashes on bad values):
 *   fda              1 for a descriptor that is not open or cannot be
 *                    positioned, and at or past the end of the file.
 *   ir_a_inicio, ir_a_fin, ir_a
 *                    a seek that fails (before the start, descriptor not open)
 *                    leaves the position unchanged; offsets are 64-bit.
 *   ir_a             recordSize 0: moves to the start (offset 0). The byte
 *                    (posicion - 1) * recordSize is computed in 64 bits.
 *   posicion_actual  recordSize 0: answers 0 (record numbers start at 1); also
 *                    0 when the record number is beyond 2147483647, the
 *                    largest entero (a file past 2 GB of 1-byte records).
 *                    Both builds, the 32-bit one too, seek with 64-bit offsets;
 *                    a 32-bit host reads and writes past 2 GB only in files it
 *                    opened with O_LARGEFILE (or built with _FILE_OFFSET_BITS=64).
 *   color_texto,     colour numbers wrap around the 16 colours both ways:
 *   color_fondo      16 is 0, 17 is 1, -1 is 15.
 *   posicionar_cursor  a column or line below 1 leaves the cursor where it is.
 *   obtener_caracter at the end of the input (no terminal, input exhausted)
 *                    answers the character of code 0. When the locale's
 *                    character set is UTF-8, a letter typed as UTF-8 answers
 *                    its code page 1252 byte ('?' when the code page lacks it).
 *   redondear        a negative x is rounded like its magnitude and keeps its
 *                    sign: -2.341 at 2 places gives -2.35.
 */
#ifndef ZELB_H
#define ZELB_H

#include <stdint.h>

#if defined(__i386__)
#define ZELB_CALL __attribute__((stdcall))
#else
#define ZELB_CALL
#endif

#define ZELB_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZelbHostTypeInfo {
    int32_t hostKind;                                /* offset 0: the host's own; not read */
    int32_t recordSize;                              /* offset 4 */
    int32_t hostData[2];                             /* offsets 8 to 15: the host's own; not read */
    const struct ZelbHostTypeInfo *elementTypeInfo;  /* offset 16 */
} ZelbHostTypeInfo;

/* One entry of an argument block. */
typedef struct ZelbArgument {
    const void *value;
    const ZelbHostTypeInfo *typeInfo;
} ZelbArgument;

/* The type of every routine, for a host that looks them up with dlsym. */
typedef void(ZELB_CALL *ZelbRoutine)(const ZelbArgument *block, void *result);

/* Files: the argument is an archivo. */
ZELB_API void ZELB_CALL fda(const ZelbArgument *block, void *result);             /* -> booleano */
ZELB_API void ZELB_CALL ir_a_inicio(const ZelbArgument *block, void *result);
ZELB_API void ZELB_CALL ir_a_fin(const ZelbArgument *block, void *result);
ZELB_API void ZELB_CALL ir_a(const ZelbArgument *block, void *result);            /* archivo, entero posicion */
ZELB_API void ZELB_CALL posicion_actual(const ZelbArgument *block, void *result); /* -> entero */

/* Console. */
ZELB_API void ZELB_CALL limpiar_pantalla(const ZelbArgument *block, void *result);
ZELB_API void ZELB_CALL posicionar_cursor(const ZelbArgument *block, void *result); /* entero columna, entero linea */
ZELB_API void ZELB_CALL color_texto(const ZelbArgument *block, void *result);       /* entero color */
ZELB_API void ZELB_CALL color_fondo(const ZelbArgument *block, void *result);       /* entero color */
ZELB_API void ZELB_CALL nueva_linea(const ZelbArgument *block, void *result);
ZELB_API void ZELB_CALL obtener_caracter(const ZelbArgument *block, void *result);  /* -> caracter */

/* Characters and strings. */
ZELB_API void ZELB_CALL car(const ZelbArgument *block, void *result);         /* entero -> caracter */
ZELB_API void ZELB_CALL valor_ascii(const ZelbArgument *block, void *result); /* caracter -> entero, 0 to 255 */
ZELB_API void ZELB_CALL longitud(const ZelbArgument *block, void *result);    /* cadena -> entero */

/* Numbers. */
ZELB_API void ZELB_CALL aleatorio(const ZelbArgument *block, void *result); /* -> real */
ZELB_API void ZELB_CALL inicializar_aleatorio(const ZelbArgument *block, void *result);
ZELB_API void ZELB_CALL redondear(const ZelbArgument *block, void *result); /* real x, entero n -> real */

#ifdef __cplusplus
}
#endif

#endif
