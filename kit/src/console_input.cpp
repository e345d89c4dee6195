// Standard input as the lea statement reads it (see ConsoleInput in conio.h).
#include <conio.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>

// Here cin is the standard stream this object reads from.
#undef cin

namespace __pseudokit {

namespace {

// Standard input with the CR of every CR LF line end dropped, as the old
// runtime's text mode read a line typed or saved on Windows. Characters are
// taken from the C stream stdin one at a time and stay there until they are
// taken, so the other readings of the standard input (scanf, gets, getch) go
// on where lea stopped; stdin is looked up at each reading because the kit may
// have replaced it by a stream in the console's encoding before the program ran.
class LineEndFilter : public std::streambuf {
protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        int c = std::getc(stdin);
        if (c == EOF) return traits_type::eof();
        if (c != '\r') {
            std::ungetc(c, stdin);
            return traits_type::to_int_type(static_cast<char>(c));
        }
        int next = std::getc(stdin);
        if (next == '\n') {
            std::ungetc(next, stdin);
            return traits_type::to_int_type('\n');
        }
        if (next != EOF) std::ungetc(next, stdin);
        // A CR on its own is a character of its own.
        held_ = '\r';
        setg(&held_, &held_, &held_ + 1);
        return traits_type::to_int_type('\r');
    }
    int_type uflow() override {
        int_type c = underflow();
        if (gptr() < egptr()) gbump(1);
        else if (!traits_type::eq_int_type(c, traits_type::eof())) std::getc(stdin);
        return c;
    }

private:
    char held_ = 0;
};

LineEndFilter standardInput;

}  // namespace

// The same input as std::cin, and like it tied to the output so that a prompt
// shows before the program waits.
ConsoleInput::ConsoleInput() : std::istream(&standardInput) { tie(std::cin.tie()); }

ConsoleInput consoleInput;

ConsoleInput& ConsoleInput::getline(char* text, std::streamsize size) {
    std::istream::getline(text, size);
    if (size > 0) {
        const std::size_t length = std::strlen(text);
        std::memset(text + length, 0, static_cast<std::size_t>(size) - length);
    }
    return *this;
}

namespace {

template <class Number>
ConsoleInput& readNumber(ConsoleInput& in, Number& value) {
    std::istream& stream = in;
    // Nothing to read leaves the number 0; letters make it 0 and a number out of
    // range its limit.
    value = 0;
    stream >> value;
    if (stream.fail()) {
        stream.clear(stream.rdstate() & std::ios::eofbit);
        if (!stream.eof()) stream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return in;
}

}  // namespace

ConsoleInput& operator>>(ConsoleInput& in, int& value) { return readNumber(in, value); }
ConsoleInput& operator>>(ConsoleInput& in, float& value) { return readNumber(in, value); }

ConsoleInput& operator>>(ConsoleInput& in, char& value) {
    value = '\0';
    static_cast<std::istream&>(in) >> value;
    return in;
}

}  // namespace __pseudokit
