#pragma once
#include "frontend/symbols.h"

namespace frontend {
// Enters the sixteen built-in routines of the language, in their fixed order.
void registerBuiltins(SymbolTable& symbols);
}
