#include "calc/air_flow_units.h"

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "model/hvac/air_flow_class.h"
#include "model/input/bv_input.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// cfm per l/s of the dialogs' text pair; the numeric pair works with kCubicFootPerLitre · 60.
constexpr double kCfmText = 2.119;
constexpr double kCubicFootPerLitre = 0.0353083;
constexpr double kFoot = 3.28;

// The two pairs write some sorts in forms of their own; the forms are kept as they are, since
// they can differ in the last bit.
enum class Pair { Text, Numeric };

// Internal unit to the sort, in double precision.
double ToSort(Pair pair, Integer sort, double x, double A, double V, double R) {
  const bool text = pair == Pair::Text;
  switch (sort) {
    case 1: return 0.06 * x;
    case 2: return 3.6 * x;
    case 3: return A * x;
    case 4: return 60.0 * A * x;
    case 5: return A * x / 1000.0;
    case 6: return 0.06 * A * x;
    case 7: return 3.6 * A * x;
    case 8: return SafeDivide(3.6 * A * x, V);
    case 9: return text ? SafeDivide(x, R) * 100.0 : SafeDivide(100.0 * x, R);
    case 10: return text ? kCfmText * A * x : A * 60.0 * kCubicFootPerLitre * x;
    case 11: return text ? kCfmText * x / kFoot / kFoot : kCubicFootPerLitre * 60.0 * x / kFoot / kFoot;
    default: return x;
  }
}

// The sort to the internal unit, in double precision.
double ToInternal(Pair pair, Integer sort, double y, double A, double V, double R) {
  const bool text = pair == Pair::Text;
  switch (sort) {
    case 1: return y / 0.06;
    case 2: return y / 3.6;
    case 3: return SafeDivide(y, A);
    case 4: return SafeDivide(y, 60.0 * A);
    case 5: return text ? SafeDivide(y, A / 1000.0) : SafeDivide(1000.0 * y, A);
    case 6: return text ? SafeDivide(y, 0.06 * A) : SafeDivide(1000.0 * y, 60.0 * A);
    case 7: return SafeDivide(y, 3.6 * A);
    case 8: return SafeDivide(V * y, 3.6 * A);
    case 9: return R * y / 100.0;
    case 10: return text ? SafeDivide(y, kCfmText * A) : SafeDivide(y, A * 60.0 * kCubicFootPerLitre);
    case 11: return text ? y / kCfmText * kFoot * kFoot : y / 60.0 / kCubicFootPerLitre * kFoot * kFoot;
    default: return y;
  }
}

// Sort 0 and the unknown sorts leave the value as it is.
bool Converts(Integer sort) { return sort >= 1 && sort <= 11; }

// The placeholders become the project's quantities in the caller's own variables.
void TakeDefaultQuantities(Single& A, Single& V, Single& R) {
  if (A == kAirFlowDefaultQuantity) A = Bv().Bv_Totalyta;
  if (V == kAirFlowDefaultQuantity) V = Bv().Bv_VOLYM;
  if (R == kAirFlowDefaultQuantity) R = 1.0f;
}

}  // namespace

std::string AirFlowUnitLabel(Integer sort) { return AirFlowClass::Sort(sort); }

Single FlowToDisplayUnit(Single value, Integer sort, Single A, Single V, Single R) {
  return CSng(ToSort(Pair::Text, sort, value, A, V, R));
}

Single FlowTextToInternal(std::string_view text, Integer sort, Single A, Single V, Single R) {
  const Single typed = CSng(NumValue(text));
  return CSng(ToInternal(Pair::Text, sort, typed, A, V, R));
}

Single ConvertAirFlowUnit(Integer sort, Single value, Single A, Single V, Single R) {
  return CSng(ToInternal(Pair::Numeric, sort, value, A, V, R));
}

std::string AirFlowText(Integer sort, const Variant& value, Single& A, Single& V, Single& R) {
  TakeDefaultQuantities(A, V, R);
  if (!Converts(sort)) return CStr(value);
  return CStr(ToSort(Pair::Numeric, sort, CDbl(value), A, V, R));
}

}  // namespace qn7
