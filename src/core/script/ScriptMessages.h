#pragma once
// Every text the script compiler, the check and a run show. The compiler's messages are French
// and the others English, as users of earlier versions know them; texts are Windows-1252 and
// "\n" is a line break inside a message box.

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvan::script {

// `lineNumber` counts from 1 in every message.
std::string defineErrorMessage(std::int32_t lineNumber, std::string_view scannedLine);
std::string syntaxErrorMessage(std::int32_t lineNumber, std::string_view line);
std::string labelNotFoundMessage(std::int32_t lineNumber, std::string_view line);
std::string instructionLimitMessage();
// `text` is what failed to convert: the token, or a variable's digits (empty for a bare "V").
std::string badIntegerMessage(std::string_view text);

std::string valueRangeMessage(std::int32_t lineNumber, std::int32_t low, std::int32_t high);
// There is no blank between the name and "is not found".
std::string frameNotFoundMessage(std::int32_t lineNumber, std::string_view name);
// A Send during a run whose catalogue position no longer holds the frame the check found.
std::string frameMovedMessage(std::int32_t lineNumber, std::string_view name);

// The status bar's third panel after a check.
inline constexpr std::string_view kScriptOkStatus = "The script is OK";
inline constexpr std::string_view kScriptErrorStatus = "Error in script";
// The execution window's status line.
inline constexpr std::string_view kScriptRunningStatus = "Script is running ...";
inline constexpr std::string_view kScriptEndStatus = "End of script";
// The main window's second status panel while a run is under way (leading blank included).
inline constexpr std::string_view kRunPanelText = " RUN";

}  // namespace sorvan::script
