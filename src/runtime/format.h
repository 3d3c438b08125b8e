#pragma once
// Pattern formatting as the classic Format function did it.
//
// Numbers: "0" a digit always shown, "#" a digit shown when significant, "." the locale decimal
// sign, "," between digit places the locale thousands sign (directly before the decimal point
// or the end it divides by 1000), "%" multiplies by 100, "E+"/"E-"/"e+"/"e-" scientific form,
// up to four sections "positive;negative;zero;null" (the negative section writes no minus
// sign of its own), literal text in double quotes or after a backslash, other characters
// written as they stand. A Double is formatted from its 15 significant digits and a Single
// from its 7, and the last shown digit is rounded half away from zero (Format(2.5, "0") = "3",
// unlike CInt). A negative value that rounds to zero keeps its minus sign ("-0.00"), as it
// always did. Named formats: "General Number", "Fixed", "Standard", "Percent", "Scientific",
// "Yes/No", "True/False", "On/Off".
//
// Dates: d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm (minutes right after h or hh), q, y yy
// yyyy, h hh, n nn, s ss, ttttt, c, AM/PM am/pm A/P a/p AMPM, "/" and ":" the locale date and
// time separators; letter case does not matter. Named formats: "General Date", "Long Date",
// "Medium Date", "Short Date", "Long Time", "Medium Time", "Short Time".
//
// A number given a date pattern is read as a date serial, a date given a number pattern is
// formatted as its serial. An empty pattern gives the general text form (CStr).
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Date;
class Variant;

std::string Format(double value, std::string_view pattern = {});
std::string Format(Single value, std::string_view pattern = {});
std::string Format(Long value, std::string_view pattern = {});
std::string Format(Integer value, std::string_view pattern = {});
std::string Format(bool value, std::string_view pattern = {});  // True is -1
std::string Format(Date value, std::string_view pattern = {});
std::string Format(const Variant& value, std::string_view pattern = {});
// A text holding a locale number (or a "yyyy-mm-dd" date for a date pattern) is formatted as
// that value; any other text comes back unchanged.
std::string Format(const std::string& text, std::string_view pattern = {});
// A literal would otherwise be formatted as the bool it converts to.
std::string Format(const char* text, std::string_view pattern = {}) = delete;

}  // namespace qn7
