// The program of the file mistakes, shared by the run-time tests of both
// builds (checks_test.cpp, ada_checks_test.cpp). Lines count from 0.
#pragma once

// Files that are not open, and writes the system refuses. A closed file is never
// the file opened after it; each mistake stops the program with its line. The
// number typed picks the branch; every branch then writes "de b" to b.txt,
// which must hold exactly that when the branch ends well. A copy of a file
// variable names the same file: closed through one, closed for both.
inline const char* const kFileProgram =
    "tipo Texto es archivo secuencial\n"                        // 0
    "registro Ficha\n"                                          // 1
    "   entero n\n"                                             // 2
    "fin registro\n"                                            // 3
    "tipo Fichero es archivo de Ficha\n"                        // 4
    "Texto a, b, c\n"                                           // 5
    "Fichero uno, dos\n"                                        // 6
    "Ficha ficha\n"                                             // 7
    "entero elegido\n"                                          // 8
    "procedimiento sin_abrir\n"                                 // 9
    "Texto local\n"                                             // 10
    "inicio\n"                                                  // 11
    "   escribir local, \"nunca\"\n"                            // 12
    "fin\n"                                                     // 13
    "inicio\n"                                                  // 14
    "   lea elegido\n"                                          // 15
    "   abrir \"a.txt\" como a para escritura\n"                // 16
    "   escribir a, \"de a\"\n"                                 // 17
    "   cerrar a\n"                                             // 18
    "   abrir \"b.txt\" como b para escritura\n"                // 19
    "   ficha.n <- 7\n"                                         // 20
    "   caso elegido\n"                                         // 21
    "   1: escribir a, \"tarde\"\n"                             // 22
    "   2: cerrar a\n"                                          // 23
    "   3: abrir \"uno.dat\" como uno para escritura\n"         // 24
    "      cerrar uno\n"                                        // 25
    "      abrir \"dos.dat\" como dos para escritura\n"         // 26
    "      cerrar uno\n"                                        // 27
    "   4: escriba fda(a)\n"                                    // 28
    "   5: leer c, elegido\n"                                   // 29
    "   6: llamar sin_abrir\n"                                  // 30
    "   7: abrir \"uno.dat\" como uno para escritura\n"         // 31
    "      cerrar uno\n"                                        // 32
    "      escribir uno, ficha\n"                               // 33
    "   8: abrir \"uno.dat\" como uno para escritura\n"         // 34
    "      cerrar uno\n"                                        // 35
    "      escriba posicion_actual(uno)\n"                      // 36
    "   9: abrir \"/dev/full\" como c para escritura\n"         // 37
    "      escribir c, \"x\"\n"                                 // 38
    "      cerrar c\n"                                          // 39
    "   10: abrir \"/dev/full\" como uno para escritura\n"      // 40
    "       escribir uno, ficha\n"                              // 41
    "   11: abrir \"/dev/full\" como c para escritura\n"        // 42
    "       escribir c, \"x\"\n"                                // 43
    "   12: abrir \"no_existe.txt\" como c para lectura\n"      // 44
    "       escriba fda(c), \" \"\n"                            // 45
    "       cerrar c\n"                                         // 46
    "       abrir \"no_existe.dat\" como uno para lectura\n"    // 47
    "       escriba fda(uno), \" \", posicion_actual(uno)\n"    // 48
    "       cerrar uno\n"                                       // 49
    "   13: abrir \"no_existe.txt\" como c para lectura\n"      // 50
    "       cerrar c\n"                                         // 51
    "       cerrar c\n"                                         // 52
    "   14: abrir \"a.txt\" como c para escritura\n"            // 53
    "       a <- c\n"                                           // 54
    "       cerrar c\n"                                         // 55
    "       escribir a, \"copia\"\n"                            // 56
    "   fin caso\n"                                             // 57
    "   escribir b, \"de b\"\n"                                 // 58
    "   cerrar b\n"                                             // 59
    "   escriba \"fin\"\n"                                      // 60
    "fin\n";                                                    // 61
