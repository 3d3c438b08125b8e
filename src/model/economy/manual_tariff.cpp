/*
 * Prices the heat a production unit bought by a tariff of power levels and period rows, and
 * copies, stores, corrects and prints that tariff. Calc has the billed power and month energies
 * tallied, picks a level with PowerLevel, then scales the months to a year before MonthFee prices
 * each by its period row and estimated return temperature. The results stay in the object, where
 * CopyDataText reads them, so a Calc comes first. The tariff is stored in two parts, a fixed
 * record and an extension; the store and load of each part must handle the same fields in the same
 * order.
 */
#include "model/economy/manual_tariff.h"

#include <algorithm>
#include <cmath>

#include "model/economy/tariff_cost.h"
#include "model/input/field_ranges.h"
#include "platform/clipboard.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/binary_primitives.h"
#include "settings/formatting.h"

namespace qn7 {
namespace {

// The code is the position in the list. A negative code or one past the end gives a text instead
// of an error: 7 in a list of three becomes "Okänt(7)".
std::string ListText(Integer n, std::initializer_list<const char*> texts) {
  if (n >= 0 && static_cast<std::size_t>(n) < texts.size()) return *(texts.begin() + n);
  return "Okänt(" + CStr(n) + ")";
}

}  // namespace

std::string Taxesystem_man_Class::VillkårsEnhet(Integer n) { return ListText(n, {"Inget!", "Returtemperaturen"}); }
std::string Taxesystem_man_Class::VillkårJämförelse(Integer n) {
  return ListText(n, {"Inget!", "Är kallare än", "Är varmare än"});
}
std::string Taxesystem_man_Class::VillkårSort(Integer n) { return ListText(n, {"Inget!", "°C"}); }
std::string Taxesystem_man_Class::Åtgärd(Integer n) {
  return ListText(n, {"Inget!", "Minskas kostnaden med", "Ökar kostnaden med"});
}
std::string Taxesystem_man_Class::ÅtgärdSort(Integer n) { return ListText(n, {"Inget!", "kr/MWh.°C"}); }

// The highest codes here must follow the lengths of the text lists above. TakeListsAndRanges takes
// a result above 0 as the sign that field k holds a whole-number code, and checks fields 3 and 6
// against number ranges instead.
Integer Taxesystem_man_Class::ExtraListHighest(Integer k) {
  switch (k) {
    case 1: return VillkårsEnhetAntal();
    case 2: return VillkårJämförelseAntal();
    case 4: return VillkårSortAntal();
    case 5: return ÅtgärdAntal();
    case 7: return ÅtgärdSortAntal();
    default: return 0;
  }
}

Integer Taxesystem_man_Class::EnergiVal() const {
  switch (EnergiValP) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 12;
    default: return 0;
  }
}

// The subtraction runs in Long, so a result below the smallest Integer reaches CInt as it is and
// does not wrap round first.
Integer Taxesystem_man_Class::EffektVal() const { return CInt(static_cast<Long>(EffektValP) - 1); }
void Taxesystem_man_Class::SetEffektVal(Integer value) { EffektValP = CInt(static_cast<Long>(value) + 1); }

Integer Taxesystem_man_Class::Energiavgift_Extra(Integer row) const {
  return CInt(static_cast<double>(Energiavgift_ExtraTabell.at(row)));
}

// Fills five levels and two period rows; rows beyond them and EffektberäkningsTyp are not touched,
// so on a tariff already in use they keep what they held.
void Taxesystem_man_Class::SetStandard() {
  Namn = "Fjärrvärme standardtaxa 2019";
  FileName.clear();
  EffektValP = 5;
  // The last limit, -1, makes level 5 unlimited, so with these limits PowerLevel finds a level for
  // 3000 kW too.
  constexpr Single kMax[5] = {100.0f, 500.0f, 1000.0f, 2500.0f, -1.0f};
  constexpr Single kFast[5] = {0.0f, 2500.0f, 59000.0f, 161000.0f, 366000.0f};
  constexpr Single kEffekt[5] = {850.0f, 825.0f, 712.0f, 610.0f, 528.0f};
  for (int level = 1; level <= 5; ++level) {
    MaxEffekt(level) = kMax[level - 1];
    Fastavgift(level) = kFast[level - 1];
    Effektavgift(level) = kEffekt[level - 1];
  }
  // Code 2 divides the year in two: row 1 (April to October) costs 0.25 kr/kWh and takes extra
  // cost 1, row 2 (November to March) costs 0.64 and takes extra cost 2.
  EnergiValP = 2;
  Energiavgift_Tabell(1, 1) = 0.25f;
  Energiavgift_Tabell(1, 2) = 0.64f;
  Energiavgift_ExtraTabell(1) = 1.0f;
  Energiavgift_ExtraTabell(2) = 2.0f;
  ExtraEnergiAntal = 2;
  ExtraEnergiNamn(1) = "Bonus Sommar";
  ExtraEnergiNamn(2) = "Straff Vinter";
  // Colder than 50 degC lowers the cost by 6.15 kr/MWh.degC, warmer raises it by 20.5.
  constexpr Single kBonus[7] = {1, 1, 50, 1, 1, 6.15f, 1};
  // Both arrays list fields 1 to 7 in order: subject, comparison, limit, the limit's unit, action,
  // amount and the amount's unit.
  constexpr Single kStraff[7] = {1, 2, 50, 1, 2, 20.5f, 1};
  for (int k = 1; k <= 7; ++k) {
    ExtraEnergi(k, 1) = kBonus[k - 1];
    ExtraEnergi(k, 2) = kStraff[k - 1];
  }
  Framledningstemp(0) = 100.0f;
  PowerDim = 45.0f;
  FlowDim = 0.18f;
  ReturnTempDim = 43.0f;
  Framledningstemp_scale = 0;
  racp = 4171.0f;
  // Comes last because it reads the values set above. 45 kW at flow 0.18 gives a drop of 45000 /
  // (0.18 * 4171) = 59.94 degrees, so the factor is (100 - 59.94) / 43, about 0.932.
  Fi = (Framledningstemp(0) - PowerDim * 1000.0f / (FlowDim * 4171.0f)) / ReturnTempDim;
}

// The estimate falls linearly from the supply temperature as the power rises. With the standard
// tariff 10 kW gives 100 - 13.32 * 0.932 = 87.59, returned as 87. Only element 0 of the supply
// temperatures is read.
Single Taxesystem_man_Class::Returtemperatur(Single power) const {
  // Without a flow there is no return temperature to estimate: the supply temperature stands.
  if (!(FlowDim > 0.0f)) return std::trunc(Framledningstemp(0));
  const Single t = Framledningstemp(0) - power * 1000.0f / (FlowDim * racp) * Fi;
  return std::trunc(t);
}

// Mother and the results of the last calculation are not copied; they stay this object's own.
void Taxesystem_man_Class::CopyOf(const Taxesystem_man_Class& other) {
  for (int m = 1; m <= 12; ++m) {
    Energiavgift_Tabell(1, m) = other.Energiavgift_Tabell(1, m);
    Effektavgift(m) = other.Effektavgift(m);
    Fastavgift(m) = other.Fastavgift(m);
    MaxEffekt(m) = other.MaxEffekt(m);
  }
  EffektberäkningsTyp = other.EffektberäkningsTyp;
  // The rest of the tariff too: a unit's copy (the heat supply dialog's store) would otherwise
  // drop the resolutions, extra costs and temperatures the project keeps beside the record.
  CopyExtensionOf(other);
}

// Written row by row, not table by table: four Singles for each of twelve rows (192 bytes) and a
// two-byte Integer make the 194 bytes. Another order or field would make existing records
// unreadable.
void Taxesystem_man_Class::StoreBin(int fileNumber) const {
  for (int m = 1; m <= 12; ++m) {
    Put(fileNumber, Energiavgift_Tabell(1, m));
    Put(fileNumber, Effektavgift(m));
    Put(fileNumber, Fastavgift(m));
    Put(fileNumber, MaxEffekt(m));
  }
  Put(fileNumber, EffektberäkningsTyp);
}

// The values go straight into this object and are checked after the last read, so when the error
// is raised the object already holds what was read.
void Taxesystem_man_Class::LoadBin(int fileNumber) {
  for (int m = 1; m <= 12; ++m) {
    Get(fileNumber, Energiavgift_Tabell(1, m));
    Get(fileNumber, Effektavgift(m));
    Get(fileNumber, Fastavgift(m));
    Get(fileNumber, MaxEffekt(m));
  }
  Get(fileNumber, EffektberäkningsTyp);
  // No writer stores a fee or a limit that is no number; every pricing on one would be NaN.
  for (int m = 1; m <= 12; ++m)
    if (!std::isfinite(Energiavgift_Tabell(1, m)) || !std::isfinite(Effektavgift(m)) || !std::isfinite(Fastavgift(m)) ||
        !std::isfinite(MaxEffekt(m)))
      Raise(Err::Overflow);
}

void Taxesystem_man_Class::CopyExtensionOf(const Taxesystem_man_Class& o) {
  Namn = o.Namn;
  FileName = o.FileName;
  EnergiValP = o.EnergiValP;
  EffektValP = o.EffektValP;
  Energiavgift_ExtraTabell = o.Energiavgift_ExtraTabell;
  ExtraEnergiAntal = o.ExtraEnergiAntal;
  ExtraEnergi = o.ExtraEnergi;
  ExtraEnergiNamn = o.ExtraEnergiNamn;
  PowerDim = o.PowerDim;
  FlowDim = o.FlowDim;
  ReturnTempDim = o.ReturnTempDim;
  Framledningstemp_scale = o.Framledningstemp_scale;
  Framledningstemp = o.Framledningstemp;
}

// Extra costs beyond ExtraEnergiAntal are ignored, so leftovers there do not make two tariffs
// differ. The counts are compared first, which lets one count bound the loop for both.
bool Taxesystem_man_Class::SameExtensionAs(const Taxesystem_man_Class& o) const {
  if (Namn != o.Namn || FileName != o.FileName || EnergiValP != o.EnergiValP || EffektValP != o.EffektValP ||
      ExtraEnergiAntal != o.ExtraEnergiAntal || PowerDim != o.PowerDim || FlowDim != o.FlowDim ||
      ReturnTempDim != o.ReturnTempDim || Framledningstemp_scale != o.Framledningstemp_scale)
    return false;
  for (Integer r = 1; r <= 12; ++r)
    if (Energiavgift_ExtraTabell(r) != o.Energiavgift_ExtraTabell(r)) return false;
  for (Integer i = 0; i <= 12; ++i)
    if (Framledningstemp(i) != o.Framledningstemp(i)) return false;
  for (Integer j = 1; j <= ExtraEnergiAntal; ++j) {
    if (ExtraEnergiNamn(j) != o.ExtraEnergiNamn(j)) return false;
    for (Integer k = 0; k <= 12; ++k)
      if (ExtraEnergi(k, j) != o.ExtraEnergi(k, j)) return false;
  }
  return true;
}

// The count goes ahead of the extra costs because LoadExtension needs it to know how many names
// and sets of thirteen Singles follow.
void Taxesystem_man_Class::StoreExtension(int fn) const {
  WriteFileString(fn, Namn);
  WriteFileString(fn, FileName);
  Put(fn, EnergiValP);
  Put(fn, EffektValP);
  for (Integer r = 1; r <= 12; ++r) Put(fn, Energiavgift_ExtraTabell(r));
  Put(fn, ExtraEnergiAntal);
  for (Integer j = 1; j <= ExtraEnergiAntal; ++j) {
    WriteFileString(fn, ExtraEnergiNamn(j));
    for (Integer k = 0; k <= 12; ++k) Put(fn, ExtraEnergi(k, j));
  }
  Put(fn, PowerDim);
  Put(fn, FlowDim);
  Put(fn, ReturnTempDim);
  Put(fn, Framledningstemp_scale);
  for (Integer i = 0; i <= 12; ++i) Put(fn, Framledningstemp(i));
}

bool Taxesystem_man_Class::LoadExtension(int fn) {
  // Reading into a copy keeps this object unchanged on every return of false. Only the count of
  // extra costs is checked against a range here; the other values are left to TakeListsAndRanges.
  Taxesystem_man_Class read = *this;
  read.Namn = ReadFileString(fn);
  read.FileName = ReadFileString(fn);
  Get(fn, read.EnergiValP);
  Get(fn, read.EffektValP);
  for (Integer r = 1; r <= 12; ++r) Get(fn, read.Energiavgift_ExtraTabell(r));
  Get(fn, read.ExtraEnergiAntal);
  // The count decides how many entries follow: beyond it the entry cannot be read at all.
  if (read.ExtraEnergiAntal < 0 || read.ExtraEnergiAntal > kMaxExtraEnergi) return false;
  for (Integer j = 1; j <= read.ExtraEnergiAntal; ++j) {
    read.ExtraEnergiNamn(j) = ReadFileString(fn);
    for (Integer k = 0; k <= 12; ++k) Get(fn, read.ExtraEnergi(k, j));
  }
  Get(fn, read.PowerDim);
  Get(fn, read.FlowDim);
  Get(fn, read.ReturnTempDim);
  Get(fn, read.Framledningstemp_scale);
  for (Integer i = 0; i <= 12; ++i) Get(fn, read.Framledningstemp(i));
  if (Eof(fn)) return false;
  CopyExtensionOf(read);
  return true;
}

namespace {

// As the tariff holds it, a Single.
std::string Shown(double value) { return std::isfinite(value) ? CStr(static_cast<Single>(value)) : std::string("?"); }

bool InRange(RangedField field, double value) { return CheckFieldValue(field, value).ok; }

}  // namespace

std::vector<std::string> Taxesystem_man_Class::TakeListsAndRanges() {
  // A freshly built tariff supplies the fallback for each number found out of range.
  const Taxesystem_man_Class standard;
  std::vector<std::string> changed;
  // Must be called before the value is overwritten, or the line would show the new value twice.
  const auto note = [&](const std::string& what, double from, double to) {
    changed.push_back(what + ": " + Shown(from) + " -> " + Shown(to));
  };
  // A resolution, a level count or a split: ordered, so its nearest end says most of what it meant.
  const auto ordered = [&](const char* what, Integer& v, Integer highest) {
    const Integer to = std::clamp<Integer>(v, 0, highest);
    if (to != v) note(what, v, to), v = to;
  };
  ordered("EnergiValP", EnergiValP, kMaxEnergiValP);
  ordered("EffektValP", EffektValP, kMaxEffektValP);
  ordered("Framledningstemp_scale", Framledningstemp_scale, kMaxFramledningstemp_scale);
  // The finite test comes first, so a NaN or an infinity never passes as a code; a fraction such
  // as 1.5 fails too.
  const auto whole = [](Single v, double lowest, double highest) {
    return std::isfinite(v) && v == std::floor(v) && v >= lowest && v <= highest;
  };
  // A code outside its list turns the choice off: none applies rather than a guess.
  for (Integer r = 1; r <= 12; ++r) {
    Single& v = Energiavgift_ExtraTabell(r);
    if (!whole(v, 0, kMaxExtraEnergi)) note("Energiavgift_Extra(" + std::to_string(r) + ")", v, 0), v = 0.0f;
  }
  for (Integer j = 1; j <= ExtraEnergiAntal; ++j) {
    for (Integer k = 0; k <= 12; ++k) {
      const Single v = ExtraEnergi(k, j);
      const Integer highest = ExtraListHighest(k);
      // Three rules: a list field takes whole codes from -1 (nothing chosen) to its highest entry,
      // fields 3 and 6 have ranges of their own, and the remaining fields need only be finite.
      bool fits = std::isfinite(v);
      if (highest > 0) fits = whole(v, -1, highest);
      if (k == 3) fits = InRange(RangedField::TariffExtraCostValue, v);
      if (k == 6) fits = InRange(RangedField::TariffExtraCostAmount, v);
      if (!fits) {
        note("ExtraEnergi(" + std::to_string(k) + ", " + std::to_string(j) + ")", v, 0);
        ExtraEnergi(k, j) = 0.0f;
      }
    }
  }
  const auto number = [&](const std::string& what, Single& v, RangedField field, Single fallback) {
    if (!InRange(field, v)) note(what, v, fallback), v = fallback;
  };
  number("PowerDim", PowerDim, RangedField::TariffDimensioningPower, standard.PowerDim);
  number("FlowDim", FlowDim, RangedField::TariffDimensioningFlow, standard.FlowDim);
  number("ReturnTempDim", ReturnTempDim, RangedField::TariffTemperature, standard.ReturnTempDim);
  for (Integer i = 0; i <= 12; ++i)
    number("Framledningstemp(" + std::to_string(i) + ")", Framledningstemp(i), RangedField::TariffTemperature,
           standard.Framledningstemp(i));
  return changed;
}

}  // namespace qn7

namespace qn7 {
namespace {

// February has 28 days, so the months add up to a year of 8760 hours.
constexpr Integer kDaysOfMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Attributes of an extra energy cost.
constexpr Integer kSubject = 1, kComparison = 2, kLimit = 3, kAction = 5, kAmount = 6;
// These values are positions in the texts of VillkårsEnhet, VillkårJämförelse and Åtgärd, and
// tariffs store them as numbers; reordering those lists would change what a stored tariff means.
constexpr Integer kReturnTemperature = 1;
constexpr Integer kColderThan = 1, kWarmerThan = 2;
constexpr Integer kLowersCost = 1, kRaisesCost = 2;

}  // namespace

// A limit belongs to the level above it: with the standard limits 99 kW is level 1 and 100 kW
// level 2. The first unlimited row ends the search, so rows after it are never chosen.
Integer Taxesystem_man_Class::PowerLevel(Single power) const {
  const Integer levels = EffektValP < 1 ? Integer{1} : (EffektValP > 12 ? Integer{12} : EffektValP);
  // Tested ahead of the search because comparisons with NaN are false: without this line the
  // search would run on to an unlimited row or the last level.
  if (std::isnan(power)) return 1;
  for (Integer r = 1; r <= levels; ++r)
    if (!(MaxEffekt(r) > 0.0f) || MaxEffekt(r) > power) return r;
  return levels;
}

Integer Taxesystem_man_Class::PeriodRow(Integer month) const {
  switch (EnergiValP) {
    case 2: return month >= 4 && month <= 10 ? 1 : 2;
    case 3:
      // December is tested beside January and February because winter crosses the turn of the
      // year.
      if (month == 12 || month <= 2) return 1;
      return month >= 6 && month <= 8 ? 3 : 2;
    case 4: return month;
    default: return 1;
  }
}

// Worked example with the standard tariff: January with 7440 kWh over 744 hours has a mean power
// of 10 kW and a return temperature of 87. Row 2 raises the cost above 50 degrees, by 20.5 * 37 /
// 1000 = 0.7585, so the fee is 0.64 + 0.7585 = 1.3985 kr/kWh.
Single Taxesystem_man_Class::MonthFee(Integer month, Single monthEnergy) const {
  const Integer row = PeriodRow(month);
  double fee = Energiavgift(row);
  const Integer j = Energiavgift_Extra(row);
  // Covers both 0, no extra cost, and a number beyond the extra costs the tariff has; either way
  // the row's plain fee stands.
  if (j < 1 || j > ExtraEnergiAntal) return static_cast<Single>(fee);
  if (CInt(static_cast<double>(ExtraEnergi(kSubject, j))) != kReturnTemperature) return static_cast<Single>(fee);
  const Single meanPower = static_cast<Single>(static_cast<double>(monthEnergy) / (kDaysOfMonth[month - 1] * 24.0));
  const double t = Returtemperatur(meanPower);
  const double limit = ExtraEnergi(kLimit, j);
  const Integer comparison = CInt(static_cast<double>(ExtraEnergi(kComparison, j)));
  // Both comparisons are strict and t is already truncated: an estimate of 50.36 becomes 50 and is
  // neither colder nor warmer than a limit of 50.
  const bool holds = (comparison == kColderThan && t < limit) || (comparison == kWarmerThan && t > limit);
  if (!holds) return static_cast<Single>(fee);
  // kr per MWh and degree the return temperature lies beyond the limit.
  const double change = static_cast<double>(ExtraEnergi(kAmount, j)) * std::fabs(t - limit) / 1000.0;
  const Integer action = CInt(static_cast<double>(ExtraEnergi(kAction, j)));
  if (action == kLowersCost) fee -= change;
  if (action == kRaisesCost) fee += change;
  return static_cast<Single>(fee);
}

void Taxesystem_man_Class::Calc(Integer unit, Integer userDay) {
  // r hands over the result members; the code below reads the members themselves, not r.
  const TariffEnergyResults r{MaxEffekt_Resultat, EnergiYear_Resultat, Energi_Resultat, Energi_Månad_Resultat};
  const bool due = TallyUnitEnergy(unit, userDay, EffektberäkningsTyp, r, UserDayOne_Resultat);
  const Integer k = PowerLevel(MaxEffekt_Resultat);
  EffektKlass_Resultat = k;
  FastAvgift_Resultat = Fastavgift(k);
  Energiavgift_Resultat = 0.0f;
  Effektavgift_Resultat = static_cast<Single>(static_cast<double>(Effektavgift(k)) * MaxEffekt_Resultat);
  // When more is to come for the week, the level, fixed fee and power fee are already set and the
  // energy fee is 0, while the total keeps its earlier value.
  if (!due) return;
  // Must precede MonthFee, which derives the mean power, and so the return temperature, from a
  // whole month's energy.
  ScaleMonthsToYear(r);
  for (Integer m = 1; m <= 12; ++m) {
    Energiavgift_Månad_Resultat(m) = MonthFee(m, Energi_Månad_Resultat(m));
    if (Energi_Resultat > 0.0f)
      Energiavgift_Resultat = static_cast<Single>(Energiavgift_Resultat + static_cast<double>(Energiavgift_Månad_Resultat(m)) *
                                                                              Energi_Månad_Resultat(m));
  }
  Totalkostnad_Resultat =
      static_cast<Single>(static_cast<double>(Effektavgift_Resultat) + FastAvgift_Resultat + Energiavgift_Resultat);
}

std::string Taxesystem_man_Class::CopyDataText() const {
  // Before the first calculation the level is 0, which is no row; level 1 keeps the table reads
  // below in bounds.
  const Integer k = EffektKlass_Resultat >= 1 && EffektKlass_Resultat <= 12 ? EffektKlass_Resultat : Integer{1};
  const std::string T = "\t";
  std::string out;
  // The CR goes between lines, so the text does not end with one.
  auto line = [&](const std::string& text) {
    if (!out.empty()) out += '\r';
    out += text;
  };
  line("Max effekt" + T + CStr(MaxEffekt_Resultat) + T + "kW");
  // A level runs from the limit of the one below it; the last may have none.
  const Single lower = k > 1 ? MaxEffekt(k - 1) : 0.0f;
  const std::string upper = MaxEffekt(k) > 0.0f ? CStr(MaxEffekt(k)) : std::string("Obegränsad");
  line("Effektklass" + T + CStr(lower) + T + "till" + T + upper + T + "kW");
  line("FastAvgift" + T + CStr(FastAvgift_Resultat) + T + "kr");
  line("Effektavgift" + T + CStr(Effektavgift(k)) + T + "kr/kW *" + T + CStr(MaxEffekt_Resultat) + T + "kW =" + T +
       CStr(Effektavgift_Resultat) + T + "kr");
  line("Energiavgift" + T + CStr(Energiavgift_Resultat) + T + "kr");
  line("Totalkostnad" + T + CStr(Totalkostnad_Resultat) + T + "kr");
  for (Integer m = 1; m <= 12; ++m) {
    const Single price = Energiavgift_Månad_Resultat(m);
    // Recomputed from the rounded price, so the month lines may differ from the energy fee above
    // in the last digits.
    const Single fee = static_cast<Single>(static_cast<double>(price) * Energi_Månad_Resultat(m));
    line("Energiavgift för " + MonthName(m) + T + CStr(Energi_Månad_Resultat(m)) + T + "kWh *" + T + CStr(price) + T +
         "kr/kWh =" + T + CStr(fee) + T + "kr");
  }
  return out;
}

void Taxesystem_man_Class::CopyData() const {
  // Built before the clipboard is cleared, so an error while building the text leaves the old
  // content in place.
  const std::string text = CopyDataText();
  clipboard().Clear();
  clipboard().SetText(text);
}

}  // namespace qn7
