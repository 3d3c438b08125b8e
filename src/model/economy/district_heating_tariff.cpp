#include "model/economy/district_heating_tariff.h"

#include <cmath>

#include "model/economy/tariff_cost.h"
#include "platform/clipboard.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/formatting.h"

namespace qn7 {

void Taxesystem_Class::SetStandard() {
  constexpr Single kFast[5] = {9060.0f, 9060.0f, 24984.0f, 44628.0f, 64704.0f};
  constexpr Single kEffekt[5] = {1100.0f, 960.0f, 810.0f, 708.0f, 648.0f};
  constexpr Single kEnergi[3] = {0.734f, 0.394f, 0.141f};  // winter, spring and autumn, summer
  constexpr Single kGräns[6] = {0.0f, 31.0f, 111.0f, 251.0f, 421.0f, 3001.0f};
  for (int k = 0; k <= 4; ++k) {
    FastPris(k) = kFast[k];
    EffektPris(k) = kEffekt[k];
    for (int s = 1; s <= 3; ++s) EnergiPris(s, k) = kEnergi[s - 1];
  }
  for (int n = 0; n <= 5; ++n) EffektGräns(n) = kGräns[n];
  Namn = "Standard taxa";
  FileName.clear();
}

Single Taxesystem_Class::Data(Integer kind, Integer season, Integer index) const {
  switch (kind) {
    case 1: return EnergiPris.at(season, index);
    case 2: return EffektPris.at(index);
    case 3: return FastPris.at(index);
    case 4: return EffektGräns.at(index);
    default: return 0.0f;
  }
}

void Taxesystem_Class::CopyOf(const Taxesystem_Class& other) {
  for (Integer k = 0; k <= 4; ++k) {
    for (Integer s = 1; s <= 3; ++s) EnergiPris(s, k) = other.Data(1, s, k);
    EffektPris(k) = other.Data(2, 0, k);
    FastPris(k) = other.Data(3, 0, k);
  }
  for (Integer n = 0; n <= 5; ++n) EffektGräns(n) = other.Data(4, 0, n);
  EffektberäkningsTyp = other.EffektberäkningsTyp;
}

void Taxesystem_Class::StoreBin(int fileNumber) const {
  for (int k = 0; k <= 4; ++k) {
    for (int s = 1; s <= 3; ++s) Put(fileNumber, EnergiPris(s, k));
    Put(fileNumber, EffektPris(k));
    Put(fileNumber, FastPris(k));
  }
  for (int n = 0; n <= 5; ++n) Put(fileNumber, EffektGräns(n));
  Put(fileNumber, EffektberäkningsTyp);
}

void Taxesystem_Class::LoadBin(int fileNumber) {
  for (int k = 0; k <= 4; ++k) {
    for (int s = 1; s <= 3; ++s) Get(fileNumber, EnergiPris(s, k));
    Get(fileNumber, EffektPris(k));
    Get(fileNumber, FastPris(k));
  }
  for (int n = 0; n <= 5; ++n) Get(fileNumber, EffektGräns(n));
  Get(fileNumber, EffektberäkningsTyp);
  // No writer stores a fee or a limit that is no number; every pricing on one would be NaN.
  for (int k = 0; k <= 4; ++k) {
    if (!std::isfinite(EffektPris(k)) || !std::isfinite(FastPris(k))) Raise(Err::Overflow);
    for (int s = 1; s <= 3; ++s)
      if (!std::isfinite(EnergiPris(s, k))) Raise(Err::Overflow);
  }
  for (int n = 0; n <= 5; ++n)
    if (!std::isfinite(EffektGräns(n))) Raise(Err::Overflow);
}

}  // namespace qn7

namespace qn7 {
namespace {

// Season of a month: 1 winter (December to February), 3 summer (June to August), else 2.
constexpr Integer SeasonOfMonth(Integer m) {
  if (m == 12 || m == 1 || m == 2) return 1;
  if (m >= 6 && m <= 8) return 3;
  return 2;
}


}  // namespace

Integer Taxesystem_Class::PowerClass(Single power) const {
  if (std::isnan(power)) return 0;
  if (power < EffektGräns(0)) return 0;
  if (power < EffektGräns(1)) return 0;
  if (power < EffektGräns(2)) return 1;
  if (power < EffektGräns(3)) return 2;
  if (power < EffektGräns(4)) return 3;
  return 4;
}

void Taxesystem_Class::Calc(Integer unit, Integer userDay) {
  const TariffEnergyResults r{MaxEffekt_Resultat, EnergiYear_Resultat, Energi_Resultat, MånadsEnergi};
  const bool due = TallyUnitEnergy(unit, userDay, EffektberäkningsTyp, r, UserDayOne_Resultat);
  const Integer k = PowerClass(MaxEffekt_Resultat);
  EffektKlass_Resultat = k;
  FastAvgift_Resultat = FastPris(k);
  Energiavgift_Resultat = 0.0f;
  Effektavgift_Resultat = static_cast<Single>(static_cast<double>(EffektPris(k)) * MaxEffekt_Resultat);
  // User day 1 of a split week is priced with user day 2.
  if (!due) return;
  if (Energi_Resultat > 0.0f) {
    ScaleMonthsToYear(r);
    Energiavgift_Resultat = EnergyFee(k, MånadsEnergi);
  }
  Totalkostnad_Resultat =
      static_cast<Single>(static_cast<double>(Effektavgift_Resultat) + FastAvgift_Resultat + Energiavgift_Resultat);
}

}  // namespace qn7

namespace qn7 {

Single Taxesystem_Class::EnergyFee(Integer k, const FixedTable<Single, Bounds<0, 12>>& months) const {
  Single fee = 0.0f;
  for (Integer m = 1; m <= 12; ++m)
    fee = static_cast<Single>(fee + static_cast<double>(EnergiPris(SeasonOfMonth(m), k)) * months(m));
  return fee;
}

Single Taxesystem_Class::CostOf(Single power, Single yearEnergy, const FixedTable<Single, Bounds<0, 12>>& months) {
  const Integer k = PowerClass(power);
  EffektKlass_Resultat = k;
  FastAvgift_Resultat = FastPris(k);
  Effektavgift_Resultat = static_cast<Single>(static_cast<double>(EffektPris(k)) * power);
  double sum = 0.0;
  for (Integer m = 1; m <= 12; ++m) sum += months(m);
  // Each month at its season's price on either side of zero: a year that solar cells make net
  // negative sells its summer at the summer's price and buys its winter at the winter's. Months
  // that cannot be scaled to the year (none, or a sum of the other sign) take the difference
  // evenly, which for no months is the year spread evenly.
  const bool scaled = sum > 0.0 || (sum < 0.0 && yearEnergy < 0.0f);
  FixedTable<Single, Bounds<0, 12>> year{};
  for (Integer m = 1; m <= 12; ++m) {
    year(m) = scaled ? static_cast<Single>(static_cast<double>(months(m)) * yearEnergy / sum)
                     : months(m) + (yearEnergy - static_cast<Single>(sum)) / 12.0f;
  }
  Energiavgift_Resultat = EnergyFee(k, year);
  return static_cast<Single>(static_cast<double>(FastAvgift_Resultat) + Effektavgift_Resultat + Energiavgift_Resultat);
}

Single Taxesystem_Class::ManCalc(Single power, Single yearEnergy) {
  return CostOf(power, yearEnergy, FixedTable<Single, Bounds<0, 12>>{});
}

std::string Taxesystem_Class::CopyDataText() const {
  const Integer k = EffektKlass_Resultat;
  const std::string T = "\t";
  std::string out;
  auto line = [&](const std::string& text) {
    if (!out.empty()) out += '\r';
    out += text;
  };
  line("Max effekt" + T + CStr(MaxEffekt_Resultat) + T + "kW");
  // A class beyond the limits has no upper limit to show.
  const Single upper = k + 1 <= 5 ? EffektGräns.at(k + 1) : 0.0f;
  line("Effektklass" + T + CStr(EffektGräns.at(k)) + T + "till" + T + CStr(upper) + T + "kW");
  line("FastAvgift" + T + CStr(FastAvgift_Resultat) + T + "kr");
  line("Effektavgift" + T + CStr(EffektPris.at(k)) + T + "kr/kW *" + T + CStr(MaxEffekt_Resultat) + T + "kW =" + T +
       CStr(Effektavgift_Resultat) + T + "kr");
  line("Energiavgift" + T + CStr(Energiavgift_Resultat) + T + "kr");
  line("Totalkostnad" + T + CStr(Totalkostnad_Resultat) + T + "kr");
  for (Integer m = 1; m <= 12; ++m) {
    const Single price = EnergiPris.at(SeasonOfMonth(m), k);
    const Single fee = static_cast<Single>(static_cast<double>(price) * MånadsEnergi(m));
    line("Energiavgift för " + MonthName(m) + T + CStr(MånadsEnergi(m)) + T + "kWh *" + T + CStr(price) + T +
         "kr/kWh =" + T + CStr(fee) + T + "kr");
  }
  return out;
}

void Taxesystem_Class::CopyData() const {
  const std::string text = CopyDataText();
  clipboard().Clear();
  clipboard().SetText(text);
}

}  // namespace qn7
