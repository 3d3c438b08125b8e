// A unit's parameters by number, for windows that show and vary them without knowing the unit's
// fields (the parametric study of a heat production unit).
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "model/supply/production_unit.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

bool HasParameterSet(Integer typeNr) { return typeNr >= 0 && typeNr <= 2; }

// The field behind a parameter number 1..5; the price (6) is not a plain field.
template <class U>
auto* ParameterField(U& u, Integer index) {
  using Field = decltype(&u.LimitedPower);
  switch (index) {
    case 1:
      return &u.LimitedPower;
    case 2:
      return &u.CapitalCost;
    case 3:
      return &u.LifeTime;
    case 4:
      return &u.Efficiency;
    case 5:
      return &u.Energy;  // kWh per unit of Sort
    default:
      return static_cast<Field>(nullptr);
  }
}

constexpr Integer kPriceParameter = 6;

}  // namespace

Variant PrimärEnergiUnits::ValueOf(Integer Index) const {
  if (!HasParameterSet(TypeNr)) return {};
  if (Index == kPriceParameter) return Variant(Price.Value(0));
  if (const Single* field = ParameterField(*this, Index)) return Variant(*field);
  return {};
}

void PrimärEnergiUnits::SetValueOf(Integer Index, const Variant& Value) {
  if (!HasParameterSet(TypeNr)) return;
  Single* field = ParameterField(*this, Index);
  if (field == nullptr && Index != kPriceParameter) return;
  // A value that is no number is a type mismatch before anything is stored.
  const Single v = CSng(Value);
  if (field != nullptr)
    *field = v;
  else
    Price.SetValue(0, v);
}

void PrimärEnergiUnits::SetPreText() {
  const auto T = [](Integer n) { return popt().Language().Strings(n); };
  const std::string& currency = popt().CurrencyName;
  const auto set = [&](Integer n, std::string name, std::string unitText) {
    PreText.at(n) = std::move(name);
    PostText.at(n) = std::move(unitText);
  };
  switch (Heater_TypeNr) {
    case 0:
    case 1:
      set(1, T(1820), "kWh");
      set(2, T(5398), currency);
      set(3, T(5405), T(5329));
      set(4, Heater_TypeNr == 0 ? T(5472) : T(7503), "-");
      set(5, T(5506), "kWh/" + Sort);
      set(6, T(7502), currency + "/" + Sort);
      PreTextNr = 6;
      break;
    case 2:
      set(1, T(2085), "m2");
      set(2, T(5398), currency);
      set(3, T(5405), T(5329));
      set(4, T(7504), T(7345));
      set(5, T(7505), T(7345));
      // Parameter 4 is written once more, last, with the efficiency's own texts.
      set(4, T(5472), "-");
      break;
    default:
      break;
  }
}

}  // namespace qn7
