// Standard input as the lea statement reads it (see ConsoleInput in conio.h).
#include <conio.h>

#include <iostream>
#include <limits>

// Here cin is the standard stream this object reads from.
#undef cin

namespace __pseudokit {

// The same input as std::cin, read through the same buffer, and like it
// tied to the output so that a prompt shows before the program waits.
ConsoleInput::ConsoleInput() : std::istream(std::cin.rdbuf()) { tie(std::cin.tie()); }

ConsoleInput consoleInput;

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
