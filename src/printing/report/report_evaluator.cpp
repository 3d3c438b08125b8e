#include "printing/report/report_evaluator.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "results/data_container.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "printing/report/report_messages.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr Integer kEvalDepthLimit = 32;
// Groups start the depth again at 1, so a value that brings back its own name inside brackets
// would nest without end; the true nesting of levels is bounded as well.
constexpr int kEvalNestingLimit = 256;
constexpr double kEvalOperandLimit = 1e14;
constexpr double kEvalDivisorLimit = 1e-10;
constexpr double kEvalExpLimit = 1e26;
// "QN7" and two currency signs: the head of a direct catalogue code of 15 characters.
constexpr std::string_view kEvalCodeHead = "QN7\u00A4\u00A4";
constexpr Long kEvalCodeLength = 15;

double EvalNumber(std::string_view text) { return CDbl(NumValue(text)); }

std::string EvalTrimBlanks(std::string_view s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const std::size_t b = s.find_last_not_of(' ');
  return std::string(s.substr(a, b - a + 1));
}

bool EvalIsOperator(char c) { return c == '+' || c == '-' || c == '^' || c == '*' || c == '/'; }

bool EvalFunctionIs(std::string_view three, std::string_view name) {
  for (std::size_t k = 0; k < 3; ++k)
    if (std::toupper(static_cast<unsigned char>(three[k])) != name[k]) return false;
  return true;
}

// One operation of the reduction; "0" when an operand or the divisor is out of bounds, or when
// the result is no finite number.
std::string EvalOperation(char op, double a, double b) {
  if (a > kEvalOperandLimit || b > kEvalOperandLimit) return "0";
  double r = 0.0;
  switch (op) {
    case '^':
      r = std::pow(a, b);
      break;
    case '*':
      r = a * b;
      break;
    case '/':
      if (!(std::fabs(b) > kEvalDivisorLimit)) return "0";
      r = a / b;
      break;
    case '+':
      r = a + b;
      break;
    default:
      r = a - b;
      break;
  }
  if (!std::isfinite(r)) return "0";
  return CStr(r);
}

}  // namespace

bool ReportEvaluator::EnterLevel() {
  ++EvalDepth;
  if (EvalDepth >= kEvalDepthLimit) {
    MsgBox(ReportMessage(kReportCircularText), vbOKOnly);
    return false;
  }
  return true;
}

std::string ReportEvaluator::ValueOfDataString(std::string_view formula) {
  EvalDepth = 1;
  return ValueOfDataStringI(formula);
}

std::string ReportEvaluator::ValueOfDataStringI(std::string_view formula) {
  if (nesting_ >= kEvalNestingLimit) {
    MsgBox(ReportMessage(kReportCircularText), vbOKOnly);
    return {};
  }
  struct Nested {
    int& n;
    explicit Nested(int& count) : n(count) { ++n; }
    ~Nested() { --n; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
  } nested(nesting_);
  if (!EnterLevel()) return {};
  std::string W = EvalTrimBlanks(ValueOfSecString(formula));

  // Groups, innermost first, so that side-by-side and nested groups are all resolved.
  for (std::size_t open = W.find('('); open != std::string::npos; open = W.find('(')) {
    const std::size_t c = W.find(')', open);
    if (c == std::string::npos) {
      MsgBox(ReportMessage(kReportBracketsText), vbOKOnly);
      return "0";
    }
    const std::size_t p = W.rfind('(', c);
    const std::string v = ValueOfDataString(std::string_view(W).substr(p + 1, c - p - 1));
    if (p >= 3) {
      const std::string_view name = std::string_view(W).substr(p - 3, 3);
      const bool sqr = EvalFunctionIs(name, "SQR");
      const bool ex = EvalFunctionIs(name, "EXP");
      const bool log = EvalFunctionIs(name, "LOG");
      if (sqr || ex || log) {
        const double x = EvalNumber(v);
        double r = 0.0;
        bool fits = false;
        if (sqr && x >= 0.0) {
          r = std::sqrt(x);
          fits = true;
        } else if (ex && std::fabs(x) < kEvalExpLimit) {
          r = std::exp(x);
          fits = std::isfinite(r);
        } else if (log && x > 0.0) {
          r = std::log(x);
          fits = true;
        }
        if (!fits) {
          W = "Error";
          break;
        }
        W = W.substr(0, p - 3) + CStr(r) + W.substr(c + 1);
        continue;
      }
    }
    W = W.substr(0, p) + v + W.substr(c + 1);
  }

  // Operands at the odd places, operators at the even ones; the first and last character of each
  // remaining text are never taken as operators.
  std::vector<std::string> part;
  part.emplace_back();
  std::size_t i = 1;
  while (i + 1 < W.size()) {
    if (EvalIsOperator(W[i])) {
      part.push_back(W.substr(0, i));
      part.emplace_back(1, W[i]);
      W = W.substr(i + 1);
      i = 0;
    }
    ++i;
  }
  part.push_back(W);
  // part[1..n]; reads beyond the last part see empty texts.
  std::size_t n = part.size() - 1;
  part.resize(n + 3);

  static constexpr std::string_view kPasses[] = {"^", "*/", "+-"};
  if (n > 1) {
    for (const std::string_view ops : kPasses) {
      bool hit = true;
      while (hit) {
        hit = false;
        for (std::size_t k = 2; k <= n; ++k) {
          const std::string t = EvalTrimBlanks(part[k]);
          if (t.size() != 1 || ops.find(t[0]) == std::string_view::npos) continue;
          part[k - 1] = EvalOperation(t[0], EvalNumber(part[k - 1]), EvalNumber(part[k + 1]));
          part.erase(part.begin() + static_cast<std::ptrdiff_t>(k), part.begin() + static_cast<std::ptrdiff_t>(k) + 2);
          part.resize(part.size() + 2);
          n -= 2;
          hit = true;
          break;
        }
      }
    }
  }
  if (n > 1) {
    std::string text = ReportMessage(kReportNotUnderstoodText);
    for (std::size_t k = 1; k <= n; ++k) text += " " + part[k];
    MsgBox(text, vbOKOnly);
  }
  --EvalDepth;
  return part[1];
}

std::string ReportEvaluator::ValueOfSecString(std::string_view source) {
  if (!EnterLevel()) return {};
  std::string text(source);
  for (Integer i = 1; i <= def_.TemplateVariableNr; ++i) {
    const std::string& name = def_.TemplateVariableName(i);
    if (name.empty() || text.find(name) == std::string::npos) continue;
    // The variable's own format without its unit text; only needed while the memory is unread.
    std::string current;
    if (memory_.DataReadFlag != 1)
      current = catalogue_.FormatedValueStatus(def_.NrVariable(i), Left(def_.CodeVariable(i), 5) + "0");
    text = ValueOfTheredString(text, name, memory_.ValueMemory(i, memoryColumn), current);
  }
  for (Integer e = 1; e <= def_.EquationNr; ++e) {
    const std::string& name = def_.Equation(1, e);
    if (name.empty() || text.find(name) == std::string::npos) continue;
    // Evaluated in every mode: a formula that refers to itself is caught by the depth bound.
    const std::string current = ValueOfDataStringI(def_.Equation(2, e));
    text = ValueOfTheredString(text, name, memory_.EquationMemory(e, memoryColumn), current);
  }
  for (std::size_t p = text.find(kEvalCodeHead); p != std::string::npos; p = text.find(kEvalCodeHead)) {
    const std::string code = Mid(std::string_view(text).substr(p), 1, kEvalCodeLength);
    std::size_t after = p + code.size();
    // The character after a code is dropped.
    if (after < text.size()) Utf8Next(text, after);
    text = text.substr(0, p) + catalogue_.VariableValue(code) + text.substr(after);
  }
  --EvalDepth;
  return text;
}

std::string ReportEvaluator::ValueOfTheredString(std::string_view text, std::string_view name,
                                                 std::string_view memoryValue, std::string_view currentValue) {
  // Each occurrence is replaced once, left to right: a value that holds the name is not searched.
  if (name.empty()) return std::string(text);
  std::string out;
  std::size_t from = 0;
  for (std::size_t p = text.find(name); p != std::string_view::npos; p = text.find(name, from)) {
    const std::size_t q = p + name.size();
    std::size_t end = q;
    if (q < text.size() && text[q] == '[') {
      const std::size_t close = text.find(']', q + 1);
      end = close == std::string_view::npos ? text.size() : close + 1;
    }
    if (memory_.DataReadFlag == 1)
      PresentValue = memoryValue.empty() ? std::string("0") : std::string(memoryValue);
    else
      PresentValue = std::string(currentValue);
    out.append(text.substr(from, p - from));
    out += PresentValue;
    from = end;
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace qn7
