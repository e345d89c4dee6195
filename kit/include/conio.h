/* Console input and output for programs written for the Borland-era console:
   cprintf, clrscr, gotoxy, textcolor, textbackground and getch, on a POSIX
   terminal (see the kit's console module). Also carries the `void main()` entry. */
#ifndef PSEUDOKIT_CONIO_H
#define PSEUDOKIT_CONIO_H

/* The old compiler's headers brought these in with the others; generated programs
   rely on strlen, strncpy, memmove, strnicmp and time being declared. */
#include <stdio.h>
#include <string.h>
#include <time.h>

#ifdef __cplusplus
extern "C++" {

namespace __pseudokit {
int consolePrintf(const char* format, ...);
}

/* printf-style output to the console. A "\r\n" line end becomes "\n", so the
   text is an ordinary Unix text when piped (a terminal adds the CR itself); a
   string object argument prints its characters. Returns the number of
   characters formatted. */
template <class... Args> inline int cprintf(const char* format, const Args&... args) {
    return __pseudokit::consolePrintf(format, __pseudokit::formatArgument(args)...);
}

void clrscr();
void gotoxy(int column, int row);
void textcolor(int color);
void textbackground(int color);

/* One key without echo and without Enter on a terminal, one byte from a pipe;
   -1 at the end of the input. */
int getch();

}  /* extern "C++" */

/* `void main()` is not C++; the program's main is renamed and the kit library's
   real main calls it. */
#define main __pseudokit_main

#endif  /* __cplusplus */

#endif  /* PSEUDOKIT_CONIO_H */
