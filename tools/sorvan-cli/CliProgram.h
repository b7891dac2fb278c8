#pragma once
// sorvan-cli's command line as a whole: the program with its commands.

#include <memory>

#include "common/ToolCommand.h"

namespace sorvan::cli {

std::unique_ptr<tools::ToolCommand> makeCliProgram();

}  // namespace sorvan::cli
