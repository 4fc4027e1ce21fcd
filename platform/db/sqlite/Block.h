#pragma once
// Anonymous PL/SQL blocks: BEGIN ... END; with procedure calls, DML,
// assignments, SELECT INTO, IF, COMMIT/ROLLBACK and exception handlers.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/sqlite/Translator.h"

namespace db::sqlite {

class Core;

struct BlockNode;

struct BlockHandler {
    bool others = false;
    std::vector<int> codes;
    std::vector<BlockNode> body;
};

struct BlockVar {
    std::string name; // "@NAME"
    bool isDate = false;
    bool hasInit = false;
    Translation init;
};

struct BlockBody {
    std::vector<BlockVar> vars;
    std::vector<BlockNode> body;
    std::vector<BlockHandler> handlers;
    bool hasHandlers = false;
};

struct BlockNode {
    enum Kind { Null, Commit, Rollback, Assign, Call, Sql, SelectInto, If, Nested, Raise, RaiseApplication };
    Kind kind = Null;
    Translation tr;                   // Assign, Call, Sql, SelectInto; RaiseApplication: SELECT code, msg
    std::string target;               // Assign
    std::vector<std::string> targets; // SelectInto
    std::vector<std::pair<Translation, std::vector<BlockNode>>> branches; // If
    std::vector<BlockNode> elseBody;
    bool hasElse = false;
    std::shared_ptr<BlockBody> nested;
    int raiseCode = 0; // Raise of a named exception; 0 re-raises
};

struct BlockProgram {
    BlockBody root;
    std::vector<std::string> binds; // in order of first appearance
    std::map<std::string, bool> dateVars;
};

// Tokens [begin, end) of "BEGIN ... END;" or "DECLARE ... END;".
std::shared_ptr<const BlockProgram> CompileBlock(const std::vector<Token>& tokens, size_t begin, size_t end,
                                                 Catalog& catalog);

// "CALL proc(args)" as a block of one call.
std::shared_ptr<const BlockProgram> CompileCall(const std::vector<Token>& tokens, size_t begin, size_t end,
                                                Catalog& catalog);

// Runs a program; binds are read and written by name (upper case).
void RunBlock(const BlockProgram& program, Core& core, std::map<std::string, rtl::Variant>& binds);

} // namespace db::sqlite
