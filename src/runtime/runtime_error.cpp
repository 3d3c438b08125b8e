/*
 * Pairs each classic error number with its text and builds the exception that carries both. The
 * constructor without a description looks the text up and delegates to the full one, so what() and
 * Description() agree.
 */
#include "runtime/runtime_error.h"

namespace qn7 {

// A number without its own case gets the general text, never an empty one. The switch is on a
// plain int, so no compiler warning tells when a new Err value lacks its case.
std::string ErrorText(int number) {
  switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 59: return "Bad record length";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 63: return "Bad record number";
    case 64: return "Bad file name";
    case 67: return "Too many files";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 380: return "Invalid property value";
    case 438: return "Object doesn't support this property or method";
    default: return "Application-defined or object-defined error";
  }
}

// A lone text argument is the source; a description of one's own needs all three arguments.
RuntimeError::RuntimeError(int number, std::string source)
    : RuntimeError(number, ErrorText(number), std::move(source)) {}

// The base is initialized before the members, so it copies the description before the move empties
// it.
RuntimeError::RuntimeError(int number, std::string description, std::string source)
    : std::runtime_error(description), number_(number), description_(std::move(description)),
      source_(std::move(source)) {}

}  // namespace qn7
