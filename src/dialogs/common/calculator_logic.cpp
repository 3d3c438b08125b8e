/*
 * Holds two calculators that share number reading and overflow checking. The expression side works
 * on text: EvaluateCalculatorText replaces one operation at a time by its result until a single
 * number remains, and SplitCalculatorExpression takes bracketed groups out into numbered parts
 * that CalculatorPartLines lists. The key side, KeyCalculator, keeps a tape of a fixed number of
 * lines where each result builds on the line before, and the oldest line drops off when the tape
 * is full.
 */
#include "dialogs/common/calculator_logic.h"

#include <cctype>
#include <algorithm>
#include <cmath>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/number_input.h"

namespace qn7 {

// Helpers of this file only; the folder's files share a unity build.
namespace calculator_parts {

// One pass from left to right that does not look again at pairs formed by the removal: "---5"
// becomes "-5". The pair must not be empty, or the loop would never advance.
void RemoveAll(std::string& text, std::string_view pair) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, pair.size(), pair) == 0) {
      i += pair.size();
    } else {
      out += text[i++];
    }
  }
  text = std::move(out);
}

bool IsOperatorChar(char c) { return c == '^' || c == '+' || c == '-' || c == '*' || c == '/'; }

// The sign of an exponent ("1.5E-05") is part of its number, not an operator.
bool IsExponentSign(std::string_view text, std::size_t i) {
  // Both a digit and the E must stand before the sign, hence at least two characters. In "1.5E-05"
  // the minus at index 4 qualifies.
  if (i < 2 || (text[i] != '+' && text[i] != '-')) return false;
  const char e = text[i - 1];
  // isdigit is undefined for negative char values, which letters outside ASCII can have, hence the
  // cast.
  const unsigned char before = static_cast<unsigned char>(text[i - 2]);
  return (e == 'E' || e == 'e') && std::isdigit(before) != 0;
}

// An operator of the reduction: not the sign in front of the text, not an exponent's sign.
bool IsOperatorAt(std::string_view text, std::size_t i) {
  if (!IsOperatorChar(text[i])) return false;
  if (i == 0 && text[i] == '-') return false;
  return !IsExponentSign(text, i);
}

bool IsDelimiterAt(std::string_view text, std::size_t i) { return text[i] == ' ' || IsOperatorAt(text, i); }

// Either decimal sign: a Swedish user types "0,5", and results written back into the expression
// carry the system's sign.
Single ValueOf(std::string_view text) { return static_cast<Single>(TextToDouble(text)); }

// Infinity and NaN become an error here, so neither is written back into an expression or onto the
// tape.
Single Checked(Single value) {
  if (!std::isfinite(value)) throw RuntimeError(6);
  return value;
}

Single SingleOperation(std::string_view span) {
  for (std::size_t j = 0; j < span.size(); ++j) {
    // A minus in front is skipped, so "-3*2" splits at the star into -3 and 2.
    if (!IsOperatorAt(span, j)) continue;
    const Single left = ValueOf(span.substr(0, j));
    const Single right = ValueOf(span.substr(j + 1));
    switch (span[j]) {
      case '^': {
        if (std::fabs(right) > 20.0f) return 0.0f;
        const Single power = std::pow(left, right);
        // Tested before Checked, which would otherwise report NaN under the overflow error's
        // number.
        if (std::isnan(power)) throw RuntimeError(5);  // a negative base to a fractional power
        return Checked(power);
      }
      case '+': return Checked(left + right);
      case '-': return Checked(left - right);
      case '*': return Checked(left * right);
      // A divisor smaller than 1e-10 in size gives 0 here, whereas KeyCalculator::Press raises an
      // error for a zero divisor.
      default: return std::fabs(right) < 1e-10f ? 0.0f : Checked(left / right);
    }
  }
  return 0.0f;
}

// The first operator of the pass's kind, or npos.
std::size_t FirstOperator(std::string_view text, std::string_view kinds) {
  // Operators of one pass are taken from the left, so 8/2*4 is 16 and 2^3^2 is 64.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (kinds.find(text[i]) != std::string_view::npos && IsOperatorAt(text, i)) return i;
  return std::string_view::npos;
}

std::string Extract(std::string text, ExpressionParts& parts) {
  for (;;) {
    const std::size_t open = text.find('(');
    if (open == std::string::npos) break;
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close < open || parts.groups >= ExpressionParts::kMaxGroups) break;
    // The number is taken before the recursion, so an outer group numbers lower than those inside
    // it. "2*(3+(4-1))" gives P1 as "3+ |P2| " and P2 as "4-1".
    const int g = ++parts.groups;
    std::string inner = Extract(text.substr(open + 1, close - open - 1), parts);
    parts.V[static_cast<std::size_t>(g)] = EvaluateCalculatorText(inner);
    // Moved only after the evaluation above has read it, since the move may leave inner empty.
    parts.P[static_cast<std::size_t>(g)] = std::move(inner);
    text = text.substr(0, open) + " |P" + std::to_string(g) + "| " + text.substr(close + 1);
  }
  return text;
}

const char* OperatorText(Integer op) {
  switch (op) {
    case 1: return " + ";
    case 2: return " - ";
    case 3: return " * ";
    case 4: return " / ";
    default: return "";
  }
}

}  // namespace calculator_parts

std::string NormaliseCalculatorEntry(std::string_view entry) {
  std::string text(entry);
  calculator_parts::RemoveAll(text, "--");
  calculator_parts::RemoveAll(text, "..");
  std::string sign;
  // The sign is set aside so that the zeros behind it can be stripped: "-007" becomes "-7" and
  // "00.5" becomes "0.5". A lone zero loses its sign.
  if (!text.empty() && text.front() == '-') {
    sign = "-";
    text.erase(0, 1);
  }
  if (!text.empty() && text.front() == '0') {
    if (text == "0") return "0";
    while (!text.empty() && text.front() == '0' && (text.size() < 2 || text[1] != '.')) text.erase(0, 1);
  }
  return sign + text;
}

void KeyCalculator::Press(int k, const std::string& entry) {
  const Integer op = static_cast<Integer>(k + 1);
  const Single v = calculator_parts::ValueOf(entry);
  // Refused before anything is changed, so the tape stays as it was. The first line only loads its
  // number and needs no test.
  if (op == 4 && n_ > 0 && v == 0.0f) throw RuntimeError(11);
  if (n_ == kLines) {
    // The result of the line about to drop off is kept, because the new top line still starts from
    // it. If that result was 5 and the next line adds 3, Line(0) shows "5 + 3 = 8".
    before_ = R_[0];
    for (int i = 0; i + 1 < kLines; ++i) {
      T_[static_cast<std::size_t>(i)] = T_[static_cast<std::size_t>(i + 1)];
      Op_[static_cast<std::size_t>(i)] = Op_[static_cast<std::size_t>(i + 1)];
      R_[static_cast<std::size_t>(i)] = R_[static_cast<std::size_t>(i + 1)];
    }
    T_.back().clear();
    Op_.back() = 0;
    R_.back() = 0.0f;
    n_ = kLines - 1;
    dropped_ = true;
  }
  const auto n = static_cast<std::size_t>(n_);
  T_[n] = entry;
  Op_[n] = op;
  if (n_ == 0) {
    R_[0] = v;
  } else {
    const Single previous = R_[n - 1];
    switch (op) {
      case 1: R_[n] = calculator_parts::Checked(previous + v); break;
      case 2: R_[n] = calculator_parts::Checked(previous - v); break;
      case 3: R_[n] = calculator_parts::Checked(previous * v); break;
      case 4: R_[n] = calculator_parts::Checked(previous / v); break;
      default: break;  // "=" computes nothing
    }
  }
  // Counted only once the result is in place. If Checked throws, the new line stays outside n_ and
  // Line does not show it.
  ++n_;
}

// The texts in T_ stay behind, but Line returns nothing from n_ upwards and Press overwrites a
// text before counting its line.
void KeyCalculator::Reset() {
  n_ = 0;
  Op_.fill(0);
  R_.fill(0.0f);
  dropped_ = false;
  before_ = 0.0f;
}

std::string KeyCalculator::Line(int i) const {
  if (i < 0 || i >= n_) return {};
  const auto at = static_cast<std::size_t>(i);
  if (i == 0 && !dropped_) return T_[0];
  const Single previous = i == 0 ? before_ : R_[at - 1];
  return CStr(previous) + calculator_parts::OperatorText(Op_[at]) + T_[at] + " = " + CStr(R_[at]);
}

Single EvaluateCalculatorText(std::string_view source) {
  using namespace calculator_parts;
  std::string text(source);
  // The passes set the precedence: "2+3*4^2" becomes "2+3*16", then "2+48", then "50". A result
  // such as 1E-05 survives being written back because its sign is not taken for an operator.
  for (std::string_view kinds : {std::string_view("^"), std::string_view("*/"), std::string_view("+-")}) {
    for (std::size_t p; (p = FirstOperator(text, kinds)) != std::string::npos;) {
      std::size_t begin = p;
      // The sign in front of the text is no delimiter: it goes with the number after it.
      while (begin > 0 && !IsDelimiterAt(text, begin - 1)) --begin;
      std::size_t end = p + 1;
      while (end < text.size() && !IsDelimiterAt(text, end)) ++end;
      const Single value = SingleOperation(std::string_view(text).substr(begin, end - begin));
      text = text.substr(0, begin) + CStr(value) + text.substr(end);
    }
  }
  return ValueOf(text);
}

ExpressionParts SplitCalculatorExpression(std::string_view text) {
  ExpressionParts parts;
  parts.topLevel = calculator_parts::Extract(std::string(text), parts);
  parts.P[0] = std::string(text);
  parts.V[0] = EvaluateCalculatorText(parts.P[0]);
  return parts;
}

std::array<std::string, KeyCalculator::kLines> CalculatorPartLines(const ExpressionParts& parts) {
  std::array<std::string, KeyCalculator::kLines> lines{};
  // Two lines are held back, one for the whole expression at index 0 and one for the closing
  // dashes, so shown + 1 stays within the array.
  const int shown = std::min(parts.groups, KeyCalculator::kLines - 2);
  for (int i = 0; i <= shown; ++i) {
    const std::string& p = parts.P[static_cast<std::size_t>(i)];
    lines[static_cast<std::size_t>(i)] =
        "P(" + CStr(static_cast<Integer>(i)) + ")=" + p + " Value=" + CStr(EvaluateCalculatorText(p));
  }
  lines[static_cast<std::size_t>(shown + 1)] = "-----";
  return lines;
}

}  // namespace qn7
