--  The support of the programs that pseudoada generates: what the source
--  language does otherwise than Ada's standard library, written once here
--  and named by the programs that need it. The children are:
--
--     Pseudo.Consola            reading the keyboard (lea)
--     Pseudo.Archivos           text files (archivo secuencial)
--     Pseudo.Archivos.Directos  files of records (archivo de T)
--     Pseudo.Numeros            y and o on enteros, powers
--     Pseudo.Pantalla           the screen and keys (as Pantalla)
--     Pseudo.Errores            the end of a program that makes a mistake
--
--  The programs name the screen Pantalla, a renaming of Pseudo.Pantalla.

package Pseudo is
   pragma Pure;
end Pseudo;
