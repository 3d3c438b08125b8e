#include "model/economy/district_heating_tariff.h"

#include <cmath>

#include "platform/clipboard.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/run/climate_tables.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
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
  if (unit < 1 || unit > kMaxUnits) Raise(Err::SubscriptOutOfRange);
  const RunTables& rt = runTables();
  const ClimateTables& ct = climateTables();
  const bool split = rt.Bl_TwoUserDays;
  // The share of the week the run gives the user day, so the energy billed is the energy bought.
  double weight = 1.0;
  if (split && (userDay == 1 || userDay == 2)) weight = static_cast<double>(Lv().Lv_DaysPerWeek.at(userDay)) / 7.0;

  // Delivered power of the day (index 0) and the night part per class, kW.
  Single power[2][kClassCount];
  if (userDay == 1) MaxEffekt_Resultat = 0.0f;
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    for (Integer p = 1; p <= 2; ++p) {
      double sum = 0.0;
      // Bought energy: for a district-heating unit, the heat it delivers.
      for (Integer k = 1; k <= 3; ++k) sum += rt.UnitHeatDetail(p, k, kUnitHeatBought, unit, c);
      power[p - 1][c - kClassMin] = static_cast<Single>(sum);
    }
    const Single day = power[0][c - kClassMin];
    const Single night = power[1][c - kClassMin];
    const Single candidate = EffektberäkningsTyp == 0
                                 ? static_cast<Single>((static_cast<double>(night) * 14.0 + day * 10.0) / 24.0)
                                 : (day > night ? day : night);
    if (MaxEffekt_Resultat < candidate || std::isnan(candidate)) MaxEffekt_Resultat = candidate;
  }

  if (userDay == 1) {
    for (Integer m = 1; m <= 12; ++m) MånadsEnergi(m) = 0.0f;
    Energi_Resultat = 0.0f;
    EnergiYear_Resultat = 0.0f;
  }
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    for (Integer p = 1; p <= 2; ++p) {
      const double P = power[p - 1][c - kClassMin];
      EnergiYear_Resultat = static_cast<Single>(EnergiYear_Resultat + P * rt.Kv_EffectiveHours.at(p, c) * weight);
    }
    for (Integer m = 1; m <= 12; ++m) {
      // The day's and the night's hours of the class each by the months they fall in.
      for (Integer p = 1; p <= 2; ++p) {
        Single s = ct.Kv_MonthShare.at(p, m, c);
        if (!(s > 0.0f)) continue;
        if (s > 1.0f) s = 1.0f;
        const double e = static_cast<double>(s) * power[p - 1][c - kClassMin] * rt.Kv_EffectiveHours.at(p, c) * weight;
        Energi_Resultat = static_cast<Single>(Energi_Resultat + e);
        MånadsEnergi(m) = static_cast<Single>(MånadsEnergi(m) + e);
      }
    }
  }

  const Integer k = PowerClass(MaxEffekt_Resultat);
  EffektKlass_Resultat = k;
  FastAvgift_Resultat = FastPris(k);
  Energiavgift_Resultat = 0.0f;
  Effektavgift_Resultat = static_cast<Single>(static_cast<double>(EffektPris(k)) * MaxEffekt_Resultat);
  // User day 1 of a split week is priced with user day 2.
  if (userDay != 2 && split) return;
  if (Energi_Resultat > 0.0f) {
    for (Integer m = 1; m <= 12; ++m) {
      MånadsEnergi(m) =
          static_cast<Single>(static_cast<double>(MånadsEnergi(m)) * EnergiYear_Resultat / Energi_Resultat);
      Energiavgift_Resultat = static_cast<Single>(Energiavgift_Resultat +
                                                  static_cast<double>(EnergiPris(SeasonOfMonth(m), k)) * MånadsEnergi(m));
    }
  }
  Totalkostnad_Resultat =
      static_cast<Single>(static_cast<double>(Effektavgift_Resultat) + FastAvgift_Resultat + Energiavgift_Resultat);
}

}  // namespace qn7

namespace qn7 {

Single Taxesystem_Class::ManCalc(Single power, Single yearEnergy) {
  const Integer k = PowerClass(power);
  EffektKlass_Resultat = k;
  FastAvgift_Resultat = FastPris(k);
  Effektavgift_Resultat = static_cast<Single>(static_cast<double>(EffektPris(k)) * power);
  Energiavgift_Resultat = 0.0f;
  const Single perMonth = static_cast<Single>(yearEnergy / 12.0f);
  for (Integer m = 1; m <= 12; ++m)
    Energiavgift_Resultat = static_cast<Single>(Energiavgift_Resultat +
                                                static_cast<double>(perMonth) * EnergiPris(SeasonOfMonth(m), k));
  return static_cast<Single>(static_cast<double>(FastAvgift_Resultat) + Effektavgift_Resultat + Energiavgift_Resultat);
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
