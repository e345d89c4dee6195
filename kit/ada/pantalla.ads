with Pseudo.Pantalla;

--  The screen of the generated programs, under the name they give it
--  ("with Pantalla; use Pantalla;"). It is Pseudo.Pantalla: this unit has no
--  body, so a program of its own may be called pantalla.adb.

package Pantalla renames Pseudo.Pantalla;
