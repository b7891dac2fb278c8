/*
 * Builds the user-facing message texts by concatenating fixed phrases, decimal line numbers and
 * the caller's text. No function keeps state or looks anything up.
 */
#include "core/script/ScriptMessages.h"

namespace sorvan::script {

namespace {

// std::to_string writes plain decimal with a leading '-' for negatives, so kConstantRange's low
// bound prints as -10000000.
std::string number(std::int32_t value) {
  return std::to_string(value);
}

}  // namespace

std::string defineErrorMessage(std::int32_t lineNumber, std::string_view scannedLine) {
  // The line break puts the offending line on its own line in the message box, under the line
  // number.
  return "Erreur de #define ligne " + number(lineNumber) + "\n" + std::string(scannedLine);
}

std::string syntaxErrorMessage(std::int32_t lineNumber, std::string_view line) {
  return "Erreur de syntaxe ligne " + number(lineNumber) + "\n" + std::string(line);
}

std::string labelNotFoundMessage(std::int32_t lineNumber, std::string_view line) {
  return "Erreur, label non trouv\xE9 ligne " + number(lineNumber) + "\n" + std::string(line);
}

std::string instructionLimitMessage() {
  return "Erreur : le nombre de ligne a \xE9t\xE9 atteint";
}

std::string badIntegerMessage(std::string_view text) {
  return "'" + std::string(text) + "' n'est pas une valeur enti\xE8re correcte";
}

std::string valueRangeMessage(std::int32_t lineNumber, std::int32_t low, std::int32_t high) {
  // For example, valueRangeMessage(4, 0, 255) ends with "[0..255]", the interval that
  // checkValueRange was given.
  return "Syntax error line " + number(lineNumber) + "\nThe value must in interval [" +
         number(low) + ".." + number(high) + "]";
}

std::string frameNotFoundMessage(std::int32_t lineNumber, std::string_view name) {
  return "Syntax error line " + number(lineNumber) + " because the frame\n" + std::string(name) +
         "is not found";
}

std::string frameMovedMessage(std::int32_t lineNumber, std::string_view name) {
  // The frame's name sits between two line breaks, so it shows on a line of its own.
  return "Script stopped at line " + number(lineNumber) + " because the frame\n" +
         std::string(name) + "\nis no longer where the check found it in the catalogue";
}

}  // namespace sorvan::script
