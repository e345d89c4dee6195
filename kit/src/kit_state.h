#pragma once
// What the kit's real main needs from the console part.

namespace __pseudokit {
void restoreConsole();
}
