#pragma once
// The number reader of the measures' parameter texts, shared by applying a measure and its
// description lines.
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// The leading number of a text with every comma read as a point ("2,5" and "2.5" are 2.5,
// "12abc" 12, "1,234.5" 1.234); 0 when the text holds none. Never an error.
double NumValueH(std::string_view text);

// A parameter text that must be a number as a whole: a comma and a point are both the decimal
// sign, so "0,8" is 0.8 whatever the system's sign; any other text is error 13.
double WholeNumberText(std::string_view text);

// x / y as a Single, as the classic runtime divided: 0 / 0 is an overflow (error 6), x / 0 a
// division by zero (error 11), a quotient beyond the Single range an overflow.
Single SingleQuotient(double x, double y);

}  // namespace qn7
