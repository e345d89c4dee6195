// Console routines, through the console module shared with the kit.
#include <cstdint>

#include "platform/console.h"
#include "runtime/arguments.h"

namespace {

// Colour numbers wrap around the sixteen console colours in both directions:
// 16 is 0 again, 17 is 1, and -1 is 15, so every number names a colour.
int colourOf(const ZelbArgument* block) {
    const auto colour = zelb::readValue<std::int32_t>(block, 0);
    return static_cast<int>(((colour % 16) + 16) % 16);
}

}  // namespace

extern "C" {

void ZELB_CALL limpiar_pantalla(const ZelbArgument*, void*) {
    console::clearScreen();
}

// Column and line count from 1; only the low 16 bits of each are read.
void ZELB_CALL posicionar_cursor(const ZelbArgument* block, void*) {
    console::gotoXY(zelb::readValue<std::int16_t>(block, 0), zelb::readValue<std::int16_t>(block, 1));
}

// The whole attribute: the colour on a black background.
void ZELB_CALL color_texto(const ZelbArgument* block, void*) {
    console::setAttribute(colourOf(block));
}

// The whole attribute: black text on the colour.
void ZELB_CALL color_fondo(const ZelbArgument* block, void*) {
    console::setAttribute(colourOf(block) * 16);
}

// Straight to the terminal, so the line end reaches the screen even when
// standard output is redirected.
void ZELB_CALL nueva_linea(const ZelbArgument*, void*) {
    console::writeTerminalNewline();
}

// One key, without echo and without Enter; in a UTF-8 locale a letter typed
// as UTF-8 is its code page 1252 byte. At the end of the input there is no key
// to give, and the answer is the character of code 0.
void ZELB_CALL obtener_caracter(const ZelbArgument*, void* result) {
    const int key = console::readKey();
    zelb::writeResult<std::uint8_t>(result, key < 0 ? 0 : static_cast<std::uint8_t>(key & 0xFF));
}

}  // extern "C"
