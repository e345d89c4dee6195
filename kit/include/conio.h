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

/* The run-time checks of the programs pseudoexe builds. */
#include <pseudokit_checks.h>

#ifdef __cplusplus
#include <iostream>
#include <type_traits>
#endif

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

namespace __pseudokit {

/* A cadena variable given to a cadena parameter declared longer than it: the
   callee gets a buffer of the parameter's size that holds the variable's text,
   so that it never writes past the variable. For a var parameter a text the
   callee assigns is cut to the variable's size at once (see copyChars in
   string.h), and the text is copied back when the call's statement ends.
   A value parameter that the callee may change, or whose variable the callee
   changes by name, gets such a buffer too (at least as long as the variable),
   never copied back. */
template <unsigned long Size> class CadenaArgument {
public:
    CadenaArgument(char* variable, unsigned long variableSize, bool copyBack)
        : variable_(variable), variableSize_(variableSize), copyBack_(copyBack) {
        strncpy(buffer_, variable, variableSize);
        buffer_[variableSize - 1] = '\0';
        if (copyBack_ && shorterCadenaCount < sizeof shorterCadenas / sizeof shorterCadenas[0]) {
            // A var parameter passed on holds what the variable it stands for holds.
            unsigned long size = variableSize;
            for (size_t i = shorterCadenaCount; i-- > 0;)
                if (shorterCadenas[i].buffer == variable) {
                    if (shorterCadenas[i].size < size) size = shorterCadenas[i].size;
                    break;
                }
            shorterCadenas[shorterCadenaCount++] = {buffer_, size};
        }
    }
    CadenaArgument(const CadenaArgument&) = delete;
    CadenaArgument& operator=(const CadenaArgument&) = delete;
    ~CadenaArgument() {
        if (shorterCadenaCount > 0 && shorterCadenas[shorterCadenaCount - 1].buffer == buffer_) --shorterCadenaCount;
        if (!copyBack_) return;
        strncpy(variable_, buffer_, variableSize_);
        variable_[variableSize_ - 1] = '\0';
    }
    operator char*() { return buffer_; }

private:
    char buffer_[Size] = {};
    /* The callee's index checks may go as far as the copy holds. */
    CadenaStorage storage_{buffer_, Size};
    char* variable_;
    unsigned long variableSize_;
    bool copyBack_;
};

/* An arreglo given to a value parameter of type A (int[3], char[4][6]...)
   whose callee may change it, or change the variable given by its name: the
   callee gets its own copy, which lives until the call's statement ends. */
template <class A> class ArregloArgument;
template <class T, unsigned long N> class ArregloArgument<T[N]> {
public:
    explicit ArregloArgument(const T* variable) { __builtin_memcpy(items_, variable, sizeof items_); }
    ArregloArgument(const ArregloArgument&) = delete;
    ArregloArgument& operator=(const ArregloArgument&) = delete;
    operator T*() { return items_; }

private:
    T items_[N];
};

/* The result of a funcion whose type is an arreglo (a C++ function cannot return
   an array): Arreglo<int[3]> holds a copy of the array given in retorne and
   stands for a pointer to its first element where the result is used, as the
   array itself would (memmove(t, f(), ...), an arreglo argument). */
template <class Array> class Arreglo {
public:
    using Element = typename std::remove_extent<Array>::type;
    Arreglo(const Element* source) { memcpy(data_, source, sizeof data_); }
    operator Element*() { return data_; }
    operator const Element*() const { return data_; }

private:
    Array data_;
};

/* An arreglo of entero assigned from one of real, or the other way round: each
   number converted as a single assignment converts it (a real cut toward zero),
   where copying the bytes would give other numbers. */
template <class T, unsigned long N, class S> inline void copyConverted(T (&target)[N], const S* source) {
    for (unsigned long i = 0; i < N; ++i) {
        if constexpr (std::is_array<T>::value) copyConverted(target[i], source[i]);
        else target[i] = static_cast<T>(source[i]);
    }
}

/* Standard input as lea reads it (generated programs write cin, which names
   this object). A number that cannot be read does not leave the input failed
   for every later lea: letters give 0, a number beyond the type its nearest
   limit, and the rest of that line is dropped, so the next lea reads the next
   line. At the end of the input a number reads as 0 and a character as the
   zero character, so a loop that reads until a 0 comes to its end. */
class ConsoleInput : public std::istream {
public:
    ConsoleInput();
    using std::istream::getline;
    /* lea of a cadena: the line's text, then zeros to the end of the cadena, as
       an assignment leaves it, so that a letter written later after the text
       brings back nothing of an older text. */
    ConsoleInput& getline(char* text, std::streamsize size);
};
ConsoleInput& operator>>(ConsoleInput& in, int& value);
ConsoleInput& operator>>(ConsoleInput& in, float& value);
ConsoleInput& operator>>(ConsoleInput& in, char& value);
extern ConsoleInput consoleInput;

}  /* namespace __pseudokit */

}  /* extern "C++" */

/* `void main()` is not C++; the program's main is renamed and the kit library's
   real main calls it. */
#define main __pseudokit_main
#define cin __pseudokit::consoleInput

#endif  /* __cplusplus */

#endif  /* PSEUDOKIT_CONIO_H */
