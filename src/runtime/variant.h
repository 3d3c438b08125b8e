#pragma once
// The classic tagged value: empty, Integer, Long, Single, Double, String, Boolean or Date.
// Numbers are held inline (no allocation); only a long text allocates.
//
// Coercion follows the classic rules: Empty is 0 in arithmetic and "" in text, True is -1,
// a text in arithmetic is read as a locale number (error 13 when it is none), Integer + Integer
// stays Integer and widens to Long (then Double) on overflow, Single with Long gives Double,
// "+" of two texts joins them, "/" gives a Double (a Single for Singles and Integers with
// Singles), 0/0 raises 6 and x/0 raises 11.
#include <string>
#include <string_view>
#include <variant>

#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/types.h"

namespace qn7 {

enum class VbVarType : int {
  Empty = 0,
  Integer = 2,
  Long = 3,
  Single = 4,
  Double = 5,
  Date = 7,
  String = 8,
  Boolean = 11,
};

class Variant {
 public:
  Variant() = default;
  Variant(Integer v) : value_(v) {}
  Variant(Long v) : value_(v) {}
  Variant(Single v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(bool v) : value_(v) {}
  Variant(Date v) : value_(v) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(std::string_view v) : value_(std::string(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}

  VbVarType Type() const;
  bool IsEmpty() const { return value_.index() == 0; }
  bool IsString() const { return Type() == VbVarType::String; }
  // Integer, Long, Single, Double, Boolean, Date or Empty.
  bool IsNumber() const;

  // Unchecked access to the held value (the type must match).
  Integer GetInteger() const { return std::get<Integer>(value_); }
  Long GetLong() const { return std::get<Long>(value_); }
  Single GetSingle() const { return std::get<Single>(value_); }
  double GetDouble() const { return std::get<double>(value_); }
  bool GetBoolean() const { return std::get<bool>(value_); }
  Date GetDate() const { return std::get<Date>(value_); }
  const std::string& GetString() const { return std::get<std::string>(value_); }

  // Classic coercions (CDbl, CStr ...) of whatever is held.
  double ToDouble() const;
  std::string ToString() const;

  void Clear() { value_ = std::monostate{}; }

 private:
  std::variant<std::monostate, Integer, Long, Single, double, std::string, bool, Date> value_;
};

bool IsEmpty(const Variant& v);
// Numbers, Empty and Booleans are numeric; a text is when it reads as a locale number.
bool IsNumeric(const Variant& v);

Integer CInt(const Variant& v);
Long CLng(const Variant& v);
Single CSng(const Variant& v);
double CDbl(const Variant& v);
bool CBool(const Variant& v);
std::string CStr(const Variant& v);
Date CDate(const Variant& v);
Variant Int(const Variant& v);
Variant Fix(const Variant& v);

Variant operator+(const Variant& a, const Variant& b);
Variant operator*(const Variant& a, const Variant& b);
Variant operator/(const Variant& a, const Variant& b);
Variant operator-(const Variant& a);

// Classic Variant comparison: numbers numerically, texts by their 1252 codes (or without regard
// to case), Empty as 0 or "", a number below any text. -1, 0 or 1.
int Compare(const Variant& a, const Variant& b, CompareMethod compare = CompareMethod::Binary);
inline bool operator==(const Variant& a, const Variant& b) { return Compare(a, b) == 0; }
inline bool operator!=(const Variant& a, const Variant& b) { return Compare(a, b) != 0; }
inline bool operator<(const Variant& a, const Variant& b) { return Compare(a, b) < 0; }
inline bool operator>(const Variant& a, const Variant& b) { return Compare(a, b) > 0; }
inline bool operator<=(const Variant& a, const Variant& b) { return Compare(a, b) <= 0; }
inline bool operator>=(const Variant& a, const Variant& b) { return Compare(a, b) >= 0; }

}  // namespace qn7
