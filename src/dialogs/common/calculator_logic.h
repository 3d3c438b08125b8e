#pragma once
// The two calculators of the calculator window: the key calculator, an adding machine with a
// paper tape of 12 lines, and the expression line, which splits a typed expression at its
// parentheses and reduces the parts by operator precedence. Numbers are read with the point as
// decimal sign and written back in the system's number format, so with a decimal comma a
// written-back fraction is read again only up to its comma.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// The entry after a digit, "." or the sign key: "--" and ".." removed, leading zeros dropped
// (a lone "0" stays, without sign), the sign put back in front.
std::string NormaliseCalculatorEntry(std::string_view entry);

class KeyCalculator {
 public:
  static constexpr int kLines = 12;

  // The operator key k (0 "+", 1 "-", 2 "*", 3 "/", 4 "="), pressed with `entry` in the entry
  // box. A full tape drops its oldest line first. A division by a zero entry raises error 11
  // and leaves the tape as it was.
  void Press(int k, const std::string& entry);
  // Empties the tape; the entries are kept, as the entry box is.
  void Reset();

  // The tape line i (0..11) as shown: the first entry alone on the first line, then
  // "previous result, operator, entry, =, result"; empty past the last line.
  std::string Line(int i) const;
  int LineCount() const { return n_; }
  Single Result(int i) const { return R_[static_cast<std::size_t>(i)]; }

 private:
  int n_ = 0;
  std::array<std::string, kLines> T_{};
  std::array<Integer, kLines> Op_{};
  std::array<Single, kLines> R_{};
  // Set once the first line has been dropped: every line then shows the result it continues.
  bool dropped_ = false;
  Single before_ = 0;
};

// One reduction of a text without parentheses to its value: "^" first, then "*" and "/", then
// "+" and "-", each time the first of them; "^" gives 0 for an exponent beyond ±20 and "/" 0
// for a divisor below 1E-10. A minus sign at the start of the text negates; an exponent's sign
// ("1E-05") belongs to its number.
Single EvaluateCalculatorText(std::string_view text);

struct ExpressionParts {
  static constexpr int kMaxGroups = 100;
  int groups = 0;                                 // the group counter
  std::array<std::string, kMaxGroups + 1> P{};    // P(0): the typed text itself
  std::array<Single, kMaxGroups + 1> V{};
  std::string topLevel;                           // the typed text with its groups replaced
};

// Splits the expression at its parentheses: the first "(" and the last ")" make a group, whose
// inner text is split in turn, and the span is replaced by " |Pg| ". A "(" without a ")" after
// it ends the splitting with the text as it stands; so does the 101st group.
ExpressionParts SplitCalculatorExpression(std::string_view text);

// The part list's lines (12): "P(i)=text Value=v" per group from 0, then "-----", then empty
// lines; with more groups than lines the last groups give way to the closing line.
std::array<std::string, KeyCalculator::kLines> CalculatorPartLines(const ExpressionParts& parts);

}  // namespace qn7
