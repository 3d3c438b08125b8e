#pragma once
// What a calculation error's message tells the user beyond the classic error text: what failed
// and what to check, in the user's language.
#include <string>

#include "runtime/runtime_error.h"

namespace qn7 {

// The line of advice, after a blank line.
std::string RunErrorAdvice();

// An overflow or a division by zero: an error a figure causes, which the advice is about.
inline bool IsFigureError(int number) { return number == 6 || number == 11; }

// True for the first calculation error message of a run; a run shows one, not one per class or
// per pass that meets the same error.
bool FirstRunErrorMessage();

// The message of an error a step of the calculation met: the run marked failed, the message
// shown once a run, with the advice when a figure caused it.
void ReportCalcError(const RuntimeError& e, const std::string& text, int buttons, const std::string& title);

}  // namespace qn7
