// Standard input as the lea statement reads it (see ConsoleInput in conio.h).
#include <conio.h>

#include <iostream>
#include <limits>

// Here cin is the standard stream this object reads from.
#undef cin

namespace __pseudokit {

namespace {

// Standard input with the CR of every CR LF line end dropped, as the old
// runtime's text mode read a line typed or saved on Windows. Characters stay in
// the buffer of std::cin until they are taken, so the other readings of the
// standard input (scanf, getch) go on where lea stopped.
class LineEndFilter : public std::streambuf {
public:
    explicit LineEndFilter(std::streambuf* source) : source_(source) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        int_type c = source_->sgetc();
        if (c != '\r') return c;
        source_->sbumpc();
        int_type next = source_->sgetc();
        if (next == '\n') return next;
        // A CR on its own is a character of its own.
        held_ = '\r';
        setg(&held_, &held_, &held_ + 1);
        return c;
    }
    int_type uflow() override {
        int_type c = underflow();
        if (gptr() < egptr()) gbump(1);
        else if (!traits_type::eq_int_type(c, traits_type::eof())) source_->sbumpc();
        return c;
    }

private:
    std::streambuf* source_;
    char held_ = 0;
};

LineEndFilter standardInput(std::cin.rdbuf());

}  // namespace

// The same input as std::cin, and like it tied to the output so that a prompt
// shows before the program waits.
ConsoleInput::ConsoleInput() : std::istream(&standardInput) { tie(std::cin.tie()); }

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
