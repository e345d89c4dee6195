/*
 * Sets up a translation: the parser attaches itself to its back end, and the built-in routines
 * enter the symbol table before the program is read.
 */
#include "frontend/parser.h"

#include "frontend/builtins.h"
#include "frontend/literals.h"

namespace frontend {

Parser::Parser(Scanner& scanner, Backend& backend) : scanner_(scanner), backend_(backend) {
    backend_.attach(this);
}

Parser::NestingGuard::NestingGuard(Parser& p) : parser(p) {
    // The count is undone before the error, because a constructor that throws never runs the
    // destructor that would undo it.
    if (++parser.nesting_ > kMaxNesting) {
        --parser.nesting_;
        parser.error(ERR_NESTING_TOO_DEEP);
    }
}

void Parser::skipNewlines() {
    do next(); while (token_ == TK_NEWLINE);
}

void Parser::checkNumberLiteral() {
    NumberFault fault = numberFault(token_, scanner_.lexeme);
    if (fault != NumberFault::None) error(ERR_NUMBER_NOT_ACCEPTED, scanner_.lexeme, numberFaultText(fault));
}

void Parser::translateProgramFile() {
    registerBuiltins(symbols_);
    translateProgram();
}

}  // namespace frontend
