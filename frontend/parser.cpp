#include "frontend/parser.h"

#include "frontend/builtins.h"

namespace frontend {

Parser::Parser(Scanner& scanner, Backend& backend) : scanner_(scanner), backend_(backend) {
    backend_.attach(this);
}

Parser::NestingGuard::NestingGuard(Parser& p) : parser(p) {
    if (++parser.nesting_ > kMaxNesting) {
        --parser.nesting_;
        parser.error(ERR_NESTING_TOO_DEEP);
    }
}

void Parser::skipNewlines() {
    do next(); while (token_ == TK_NEWLINE);
}

void Parser::translateProgramFile() {
    registerBuiltins(symbols_);
    translateProgram();
}

}  // namespace frontend
