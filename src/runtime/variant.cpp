#include "runtime/variant.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/format.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Numeric rank of a held type for arithmetic.
enum class Rank { Empty, Boolean, Integer, Long, Single, Double, Date, String };

// The switch has no default, so a compiler can warn when a new type is given no rank.
Rank RankOf(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Empty: return Rank::Empty;
    case VbVarType::Boolean: return Rank::Boolean;
    case VbVarType::Integer: return Rank::Integer;
    case VbVarType::Long: return Rank::Long;
    case VbVarType::Single: return Rank::Single;
    case VbVarType::Double: return Rank::Double;
    case VbVarType::Date: return Rank::Date;
    case VbVarType::String: return Rank::String;
  }
  return Rank::Empty;
}

// Empty and Boolean count as Integer.
Rank Arith(Rank r) { return (r == Rank::Empty || r == Rank::Boolean) ? Rank::Integer : r; }

// An Integer result that does not fit moves up instead of raising Overflow: 300 * 300 = 90000
// becomes a Long, and anything beyond Long a Double.
Variant FromWideInteger(long long v) {
  if (v >= -32768 && v <= 32767) return Variant(static_cast<Integer>(v));
  if (v >= std::numeric_limits<Long>::min() && v <= std::numeric_limits<Long>::max())
    return Variant(static_cast<Long>(v));
  return Variant(static_cast<double>(v));
}

// Once a Long took part the result never shrinks to Integer: 100000 + -99999 gives 1 as a Long.
Variant FromWideLong(long long v) {
  if (v >= std::numeric_limits<Long>::min() && v <= std::numeric_limits<Long>::max())
    return Variant(static_cast<Long>(v));
  return Variant(static_cast<double>(v));
}

// The result was computed in double. A finite one beyond FLT_MAX stays Double, as 3E38 * 10 does;
// infinities and NaN still go back as Single.
Variant FromSingleResult(double v) {
  if (std::fabs(v) <= static_cast<double>(FLT_MAX) || !std::isfinite(v)) return Variant(static_cast<Single>(v));
  return Variant(v);
}

// True counts as -1. Empty reaches the default and gives 0, but so would a Double or a text, so
// callers must pass only whole-number types, Boolean or Empty.
long long WholeOf(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Integer: return v.GetInteger();
    case VbVarType::Long: return v.GetLong();
    case VbVarType::Boolean: return v.GetBoolean() ? -1 : 0;
    default: return 0;
  }
}

enum class Op { Add, Mul };

Variant Arithmetic(const Variant& a, const Variant& b, Op op) {
  const Rank ra = RankOf(a);
  const Rank rb = RankOf(b);
  // Two texts, or a text and Empty, are joined: "2" + "3" gives "23". Two Empties fail the last
  // condition and end as Integer 0 below.
  if (op == Op::Add && (ra == Rank::String || ra == Rank::Empty) && (rb == Rank::String || rb == Rank::Empty) &&
      (ra == Rank::String || rb == Rank::String))
    return Variant(CStr(a) + CStr(b));
  // A text beside a number, or in any product, is read as a number: "2" + 3 gives 5, as a Double
  // even when whole.
  if (ra == Rank::String || rb == Rank::String) {
    const double x = CDbl(a), y = CDbl(b);
    const bool date = ra == Rank::Date || rb == Rank::Date;
    double r = op == Op::Add ? x + y : x * y;
    // A sum with a Date stays a Date; a product is a plain Double.
    if (date && op == Op::Add) return Variant(Date(r));
    return Variant(r);
  }
  if (ra == Rank::Date || rb == Rank::Date) {
    const double x = a.ToDouble(), y = b.ToDouble();
    if (op == Op::Add) return Variant(Date(x + y));
    return Variant(x * y);
  }
  // Texts and Dates have returned by now, so the larger rank is the wider type. This relies on the
  // order in which Rank lists them.
  Rank r = std::max(Arith(ra), Arith(rb));
  // A Single has 24 significant bits and cannot hold a Long such as 16777217, so this pair is
  // worked out as Double.
  if (r == Rank::Single && (Arith(ra) == Rank::Long || Arith(rb) == Rank::Long)) r = Rank::Double;
  switch (r) {
    case Rank::Integer:
    case Rank::Long: {
      // Operands of at most 32 bits cannot overflow long long in a sum or product, so the range is
      // checked afterwards.
      const long long x = WholeOf(a), y = WholeOf(b);
      const long long res = op == Op::Add ? x + y : x * y;
      return r == Rank::Integer ? FromWideInteger(res) : FromWideLong(res);
    }
    case Rank::Single: {
      const double x = a.ToDouble(), y = b.ToDouble();
      return FromSingleResult(op == Op::Add ? x + y : x * y);
    }
    default: {
      const double x = a.ToDouble(), y = b.ToDouble();
      return Variant(op == Op::Add ? x + y : x * y);
    }
  }
}

bool IsNumberRank(Rank r) { return r != Rank::String; }

}  // namespace

// The indexes are the positions of the alternatives in value_; reordering those means changing
// these cases too.
VbVarType Variant::Type() const {
  switch (value_.index()) {
    case 0: return VbVarType::Empty;
    case 1: return VbVarType::Integer;
    case 2: return VbVarType::Long;
    case 3: return VbVarType::Single;
    case 4: return VbVarType::Double;
    case 5: return VbVarType::String;
    case 6: return VbVarType::Boolean;
    default: return VbVarType::Date;
  }
}

// Looks at the type alone, so Empty and Date count as numbers here, while the free IsNumeric
// refuses a Date and examines a text's content.
bool Variant::IsNumber() const { return Type() != VbVarType::String; }

double Variant::ToDouble() const {
  switch (Type()) {
    case VbVarType::Empty: return 0.0;
    case VbVarType::Integer: return GetInteger();
    case VbVarType::Long: return GetLong();
    case VbVarType::Single: return GetSingle();
    case VbVarType::Double: return GetDouble();
    case VbVarType::Boolean: return GetBoolean() ? -1.0 : 0.0;
    case VbVarType::Date: return GetDate().Serial();
    case VbVarType::String: return CDbl(GetString());
  }
  return 0.0;
}

std::string Variant::ToString() const {
  switch (Type()) {
    case VbVarType::Empty: return {};
    case VbVarType::Integer: return CStr(GetInteger());
    case VbVarType::Long: return CStr(GetLong());
    case VbVarType::Single: return CStr(GetSingle());
    case VbVarType::Double: return CStr(GetDouble());
    case VbVarType::Boolean: return CStr(GetBoolean());
    case VbVarType::Date: return CStr(GetDate());
    case VbVarType::String: return GetString();
  }
  return {};
}

bool IsEmpty(const Variant& v) { return v.IsEmpty(); }

bool IsNumeric(const Variant& v) {
  if (v.Type() == VbVarType::String) return IsNumeric(v.GetString());
  return v.Type() != VbVarType::Date;
}

Integer CInt(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Integer: return v.GetInteger();
    case VbVarType::Long: return CInt(v.GetLong());
    case VbVarType::Boolean: return CInt(v.GetBoolean());
    default: return CInt(v.ToDouble());
  }
}

Long CLng(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Integer: return v.GetInteger();
    case VbVarType::Long: return v.GetLong();
    case VbVarType::Boolean: return CLng(v.GetBoolean());
    default: return CLng(v.ToDouble());
  }
}

Single CSng(const Variant& v) {
  if (v.Type() == VbVarType::Single) return v.GetSingle();
  return CSng(v.ToDouble());
}

double CDbl(const Variant& v) { return v.ToDouble(); }

// Any nonzero number is True, 0.5 included, as nothing is rounded first.
bool CBool(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Boolean: return v.GetBoolean();
    case VbVarType::String: return CBool(v.GetString());
    default: return v.ToDouble() != 0.0;
  }
}

std::string CStr(const Variant& v) { return v.ToString(); }

// A text is tried as a date first and only then as a number taken as the serial; one that is
// neither raises error 13.
Date CDate(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Date: return v.GetDate();
    case VbVarType::String: {
      Date d;
      if (TryParseDate(v.GetString(), d)) return d;
      double serial = 0;
      if (TryParseLocaleNumber(v.GetString(), serial)) return Date(serial);
      Raise(Err::TypeMismatch);
    }
    default: return Date(v.ToDouble());
  }
}

// Rounds down where Fix cuts toward zero: a Date of serial -1.5 becomes -2 here and -1 there.
// Whole types keep their type, and Empty becomes Integer 0.
Variant Int(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Empty: return Variant(Integer{0});
    case VbVarType::Integer:
    case VbVarType::Long: return v;
    case VbVarType::Boolean: return Variant(CInt(v.GetBoolean()));
    case VbVarType::Single: return Variant(Int(v.GetSingle()));
    case VbVarType::Date: return Variant(Date(std::floor(v.GetDate().Serial())));
    default: return Variant(Int(v.ToDouble()));
  }
}

Variant Fix(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Empty: return Variant(Integer{0});
    case VbVarType::Integer:
    case VbVarType::Long: return v;
    case VbVarType::Boolean: return Variant(CInt(v.GetBoolean()));
    case VbVarType::Single: return Variant(Fix(v.GetSingle()));
    case VbVarType::Date: return Variant(Date(std::trunc(v.GetDate().Serial())));
    default: return Variant(Fix(v.ToDouble()));
  }
}

Variant operator+(const Variant& a, const Variant& b) { return Arithmetic(a, b, Op::Add); }
Variant operator*(const Variant& a, const Variant& b) { return Arithmetic(a, b, Op::Mul); }

Variant operator/(const Variant& a, const Variant& b) {
  const double x = a.ToDouble();
  const double y = b.ToDouble();
  // Zero divided by zero raises 6, any other value divided by zero 11.
  if (y == 0.0) Raise(x == 0.0 ? Err::Overflow : Err::DivisionByZero);
  const Rank ra = Arith(RankOf(a));
  const Rank rb = Arith(RankOf(b));
  // Single only when one side is Single and the other is Single, Integer, Boolean or Empty. Two
  // Integers give a Double: 1 / 2 = 0.5.
  const bool single = (ra == Rank::Single || rb == Rank::Single) && ra != Rank::Long && rb != Rank::Long &&
                      ra != Rank::Double && rb != Rank::Double && ra != Rank::Date && rb != Rank::Date &&
                      ra != Rank::String && rb != Rank::String;
  if (single) return FromSingleResult(x / y);
  return Variant(x / y);
}

// Whole values are negated as long long, so -(-32768) gives 32768 as a Long, and the lowest Long
// becomes a Double. True gives 1.
Variant operator-(const Variant& a) {
  switch (a.Type()) {
    case VbVarType::Empty: return Variant(Integer{0});
    case VbVarType::Boolean:
    case VbVarType::Integer: return FromWideInteger(-WholeOf(a));
    case VbVarType::Long: return FromWideLong(-WholeOf(a));
    case VbVarType::Single: return Variant(-a.GetSingle());
    case VbVarType::Date: return Variant(Date(-a.GetDate().Serial()));
    default: return Variant(-a.ToDouble());
  }
}

// Empty acts as 0 beside a number and as "" beside a text. A text beside any other type is never
// converted: the number 10 sorts below "9".
int Compare(const Variant& a, const Variant& b, CompareMethod compare) {
  const Rank ra = RankOf(a);
  const Rank rb = RankOf(b);
  if (IsNumberRank(ra) && IsNumberRank(rb)) {
    const double x = a.ToDouble(), y = b.ToDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (ra == Rank::String && rb == Rank::String) return StrComp(a.GetString(), b.GetString(), compare);
  // Exactly one side is a text from here on, so when this one is Empty the other must hold a
  // string.
  if (ra == Rank::Empty) return StrComp("", b.GetString(), compare);
  if (rb == Rank::Empty) return StrComp(a.GetString(), "", compare);
  return ra == Rank::String ? 1 : -1;  // a number is below any text
}

}  // namespace qn7
