#include "support/run_dump_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "results/data_container.h"
#include "results/report_variable_catalogue.h"

namespace qn7::test {

std::size_t FormatHexFloat(double value, char* out) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // Most figures of a run's tables are +0, which the steps below write as these six bytes.
  if (bits == 0) {
    std::memcpy(out, "0x0p+0", 6);
    return 6;
  }
  char* p = out;
  if ((bits >> 63) != 0) *p++ = '-';
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff) {
    std::memcpy(p, fraction != 0 ? "nan" : "inf", 3);
    return static_cast<std::size_t>(p + 3 - out);
  }
  *p++ = '0';
  *p++ = 'x';
  // Subnormals keep the smallest normal exponent behind a leading 0.
  *p++ = biased == 0 ? '0' : '1';
  const int exponent = biased == 0 ? (fraction != 0 ? -1022 : 0) : biased - 1023;
  if (fraction != 0) {
    *p++ = '.';
    // The trailing zero digits left out (a float's figure has 7 of its 13).
    const int zeros = std::countr_zero(fraction) / 4;
    const int digits = 13 - zeros;
    fraction >>= 4 * zeros;
    for (int i = digits - 1; i >= 0; --i, fraction >>= 4) p[i] = "0123456789abcdef"[fraction & 0xf];
    p += digits;
  }
  *p++ = 'p';
  *p++ = exponent < 0 ? '-' : '+';
  p = std::to_chars(p, out + kHexFloatChars, exponent < 0 ? -exponent : exponent).ptr;
  return static_cast<std::size_t>(p - out);
}

namespace {

// A table of contiguous floating values, read through data() and size().
template <class T>
concept FloatRange = requires(const T& v) {
  v.data();
  v.size();
  requires std::is_floating_point_v<std::remove_cvref_t<decltype(*v.data())>>;
};

class Dump {
 public:
  // Writes at a cursor into `out` from its start, growing it as needed and never shrinking it: a
  // dump is tens of megabytes of short items, and appending each to a string cost more than
  // formatting it. The bytes written are the first Used() of `out`.
  explicit Dump(std::string& out) : out_(out) {}
  Dump(const Dump&) = delete;
  Dump& operator=(const Dump&) = delete;
  std::size_t Used() const { return used_; }

  // The record's name and count, then its values eight to a line, each line led by the index
  // of its first value.
  template <class T>
  void Put(std::string_view name, const T& value) {
    Append(name);
    char* p = Room(24 + 4);
    *p++ = ' ';
    *p++ = '(';
    p = std::to_chars(p, p + 24, Count(value)).ptr;
    *p++ = ')';
    *p++ = '\n';
    Done(p);
    count_ = 0;
    Values(value);
    Append("\n");
  }
  void Text(std::string_view line) {
    Append(line);
    Append("\n");
  }

 private:
  static constexpr int kPerLine = 8;

  // Inline in every value's writing; the growing, seldom needed, is not.
  char* Room(std::size_t bytes) {
    if (used_ + bytes > out_.size()) [[unlikely]]
      Grow(bytes);
    return out_.data() + used_;
  }
  [[gnu::noinline]] void Grow(std::size_t bytes) {
    out_.resize(std::max(2 * out_.size(), used_ + bytes + (std::size_t{1} << 20)));
  }
  void Done(const char* end) { used_ = static_cast<std::size_t>(end - out_.data()); }
  void Append(std::string_view text) {
    char* p = Room(text.size());
    std::memcpy(p, text.data(), text.size());
    Done(p + text.size());
  }

  // How many values Values writes of `v`.
  template <class T>
  static std::size_t Count(const T& v) {
    if constexpr (std::is_array_v<T>) {
      std::size_t n = 0;
      for (const auto& e : v) n += Count(e);
      return n;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::is_same_v<T, std::string>) {
      return 1;
    } else if constexpr (requires { v.data(); v.size(); }) {
      std::size_t n = 0;
      for (std::size_t i = 0; i < v.size(); ++i) n += Count(v.data()[i]);
      return n;
    } else if constexpr (requires { v.cells; }) {
      return Count(v.cells);
    } else {
      return 1;
    }
  }

  template <class T>
  void Values(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      Add(v ? "1" : "0");
    } else if constexpr (std::is_floating_point_v<T>) {
      char* p = Lead(kHexFloatChars);
      Done(p + FormatHexFloat(static_cast<double>(v), p));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      char* p = Lead(24);
      Done(std::to_chars(p, p + 24, static_cast<long long>(v)).ptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
      Add("\"" + v + "\"");
    } else if constexpr (std::is_array_v<T> && std::is_floating_point_v<std::remove_all_extents_t<T>>) {
      using E = std::remove_all_extents_t<T>;
      Floats(reinterpret_cast<const E*>(&v), sizeof(T) / sizeof(E));
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& e : v) Values(e);
    } else if constexpr (FloatRange<T>) {
      Floats(v.data(), v.size());
    } else if constexpr (requires { v.data(); v.size(); }) {
      for (std::size_t i = 0; i < v.size(); ++i) Values(v.data()[i]);
    } else if constexpr (requires { v.cells; }) {
      Values(v.cells);
    } else {
      static_assert(std::is_trivially_copyable_v<T>, "no way to write this table");
      const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
      char* p = Lead(2 * sizeof(T));
      for (std::size_t i = 0; i < sizeof(T); ++i) {
        *p++ = "0123456789abcdef"[bytes[i] >> 4];
        *p++ = "0123456789abcdef"[bytes[i] & 0xf];
      }
      Done(p);
    }
  }
  // `n` floating values one after the other, as Values writes each: the room and the line's lead
  // taken once a line, not once a value (a run's dump is some millions of them, most +0).
  template <class E>
  void Floats(const E* v, std::size_t n) {
    while (n > 0) {
      const std::size_t take = std::min(n, static_cast<std::size_t>(kPerLine) - count_ % kPerLine);
      char* p = LineStart(Room(32 + take * (kHexFloatChars + 1)));
      for (std::size_t i = 0; i < take; ++i) {
        *p++ = ' ';
        const double value = static_cast<double>(v[i]);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        if (bits == 0) {
          std::memcpy(p, "0x0p+0", 6);
          p += 6;
        } else {
          p += FormatHexFloat(value, p);
        }
      }
      count_ += take;
      Done(p);
      v += take;
      n -= take;
    }
  }
  // At `p`, before the value of index count_: a new line and its index every kPerLine values.
  char* LineStart(char* p) const {
    if (count_ % kPerLine == 0) {
      if (count_ > 0) *p++ = '\n';
      *p++ = ' ';
      *p++ = ' ';
      *p++ = '[';
      p = std::to_chars(p, p + 24, count_).ptr;
      *p++ = ']';
    }
    return p;
  }
  // What goes before the next value (a new line and its index every kPerLine values, then a
  // blank), with room for `bytes` of the value behind it.
  char* Lead(std::size_t bytes) {
    char* p = LineStart(Room(32 + bytes));
    *p++ = ' ';
    ++count_;
    return p;
  }
  void Add(std::string_view text) {
    char* p = Lead(text.size());
    std::memcpy(p, text.data(), text.size());
    Done(p + text.size());
  }

  std::string& out_;
  std::size_t used_ = 0;
  std::size_t count_ = 0;
};

void PutRecord(Dump& d, const std::string& name, const FysikalClass& r) {
  Single periods[5][3];
  for (int p = 0; p < 3; ++p) {
    periods[0][p] = r.Eff(p);
    periods[1][p] = r.MaxEff(p);
    periods[2][p] = r.KostEff(p);
    periods[3][p] = r.Ene(p);
    periods[4][p] = r.KostEne(p);
  }
  d.Text(name + " \"" + std::string(r.Namn()) + "\" \"" + std::string(r.sNamn()) + "\"");
  d.Put(name + ".periods", periods);
  Single energy[3][FysikalClass::kClassCount];
  for (int p = 0; p < 3; ++p)
    for (int t = FysikalClass::kClassLow; t <= FysikalClass::kClassHigh; ++t)
      energy[p][t - FysikalClass::kClassLow] = r.Energy(p, t);
  d.Put(name + ".energy", energy);
}

// Every slot of a set; empty slots are named, not filled.
void PutSet(Dump& d, const std::string& name, ResultatClass& set) {
  for (int i = 0; i < ResultatClass::kSingleParts; ++i) {
    const auto part = static_cast<ResultPart>(i);
    const std::string slot = name + ".single" + std::to_string(i);
    if (set.HasRecord(part))
      PutRecord(d, slot, set.Part(part));
    else
      d.Text(slot + " empty");
  }
  for (int a = 0; a < ResultatClass::kUserCategories; ++a)
    for (int b = 0; b < ResultatClass::kUserSubIndexes; ++b) {
      const std::string ab = std::to_string(a) + "," + std::to_string(b);
      if (FysikalRef u = set.User(a, b)) PutRecord(d, name + ".User" + ab, *u);
      else d.Text(name + ".User" + ab + " empty");
      if (FysikalRef e = set.Exch(a, b)) PutRecord(d, name + ".Exch" + ab, *e);
      else d.Text(name + ".Exch" + ab + " empty");
    }
  for (int t = 0; t < ResultatClass::kTransmissionSets; ++t)
    for (int i = 0; i < ResultatClass::kTransmissionParts; ++i)
      PutRecord(d, name + ".Transmission" + std::to_string(t) + "," + std::to_string(i), set.Transmission(t, i));
  for (int i = 0; i < ResultatClass::kVentSlots; ++i) {
    if (set.HasVent(i)) PutRecord(d, name + ".Vent" + std::to_string(i), set.Vent(i));
    else d.Text(name + ".Vent" + std::to_string(i) + " empty");
  }
  for (int i = 0; i < ResultatClass::kOfriVentSlots; ++i)
    PutRecord(d, name + ".OfriVent" + std::to_string(i), set.OfriVent(i));
}

#define QN7_DUMP(holder, member) d.Put(#member, holder.member)

void PutRunTables(Dump& d, const RunTables& rt) {
  QN7_DUMP(rt, USERDAY_I); QN7_DUMP(rt, Bl_TwoUserDays); QN7_DUMP(rt, PowerSetFactors);
  QN7_DUMP(rt, SizeReference); QN7_DUMP(rt, Kv_Temp20Percent); QN7_DUMP(rt, Kv_Temp80Percent);
  QN7_DUMP(rt, Lv_ClassIndoorTemp); QN7_DUMP(rt, Lv_InDoorTemp_Min); QN7_DUMP(rt, Pv_SolStorageFac);
  QN7_DUMP(rt, Kv_SizeGroup); QN7_DUMP(rt, Kv_SolarTempRange); QN7_DUMP(rt, Pv_SolarShadeWeight);
  QN7_DUMP(rt, Kv_FacadeDirWeight); QN7_DUMP(rt, Kv_SolarClass); QN7_DUMP(rt, Kv_AverageYearFactor);
  QN7_DUMP(rt, Kv_EffectiveHours); QN7_DUMP(rt, Kv_ClimateHours); QN7_DUMP(rt, Kv_EffectiveHoursScale);
  QN7_DUMP(rt, Kv_ClimateHoursScale); QN7_DUMP(rt, Kv_LowestClass); QN7_DUMP(rt, Kv_HighestClass);
  QN7_DUMP(rt, Lv_RadiatorPowerClass); QN7_DUMP(rt, Lv_VentHeatPowerClass); QN7_DUMP(rt, Lv_HotWaterPowerClass);
  QN7_DUMP(rt, Kv_DayPartTemp); QN7_DUMP(rt, Kv_FikPartOfYear); QN7_DUMP(rt, Kv_ClimatePercent);
  QN7_DUMP(rt, Kv_ClimatePartOfYear); QN7_DUMP(rt, Kv_UserDayHours); QN7_DUMP(rt, MonthFactors);
  QN7_DUMP(rt, HotWaterHeatTable); QN7_DUMP(rt, Lv_SupplyAirTemp); QN7_DUMP(rt, Lv_EnvelopeUA);
  QN7_DUMP(rt, Lv_BaseUA); QN7_DUMP(rt, Kv_BaseZoneTemp); QN7_DUMP(rt, Lv_ClassLimitHours);
  QN7_DUMP(rt, Lv_ClassPartHours); QN7_DUMP(rt, Lv_CavStepRecord);
  QN7_DUMP(rt, Bv_StorageArea); QN7_DUMP(rt, CalcTrace); QN7_DUMP(rt, ClassCurveTable);
  QN7_DUMP(rt, ClassCurveCaptions); QN7_DUMP(rt, KVI_HEATGEN); QN7_DUMP(rt, UnitHeatDetail);
  QN7_DUMP(rt, ClassBrineTemp); QN7_DUMP(rt, ClassHeatCircTemp); QN7_DUMP(rt, Lv_MonthOutdoorTemp);
  QN7_DUMP(rt, Lv_WaterTempSlope); QN7_DUMP(rt, Lv_WaterTempIntercept); QN7_DUMP(rt, Lv_MonthOutdoorTempMax);
  QN7_DUMP(rt, Lv_MonthOutdoorTempMin); QN7_DUMP(rt, Lv_HotWaterPower); QN7_DUMP(rt, Lv_HotWaterHeat);
  QN7_DUMP(rt, Kv_Class80Percent); QN7_DUMP(rt, Kv_Class20Percent); QN7_DUMP(rt, Lv_MeanIndoorTemp);
  QN7_DUMP(rt, Bv_MeanFlow); QN7_DUMP(rt, BBRMeanFlows); QN7_DUMP(rt, Lv_ChillerElUserDay);
  QN7_DUMP(rt, Ps_ErrorShown); QN7_DUMP(rt, Kv_HeavinessRow); QN7_DUMP(rt, Kv_LowestTemp);
  QN7_DUMP(rt, Kv_HighestTemp); QN7_DUMP(rt, Kv_LowestUsedTemp); QN7_DUMP(rt, Kv_HighestUsedTemp);
  QN7_DUMP(rt, Kv_FirstTemp); QN7_DUMP(rt, Kv_LastTemp); QN7_DUMP(rt, Kv_FirstClass);
  QN7_DUMP(rt, Kv_LastClass); QN7_DUMP(rt, Kv_EffectiveHoursSum); QN7_DUMP(rt, Kv_ClimateHoursSum);
  QN7_DUMP(rt, Kv_EffectivePercent); QN7_DUMP(rt, Kv_ClimateTemp20Percent); QN7_DUMP(rt, Kv_ClimateTemp80Percent);
  QN7_DUMP(rt, Ps_FanScheduleMsgCount); QN7_DUMP(rt, Lv_StorageFactor); QN7_DUMP(rt, Lv_StorageFactorRest);
  QN7_DUMP(rt, Lv_InDoorTemp_Max); QN7_DUMP(rt, Lv_InDoorTemp_Set); QN7_DUMP(rt, Lv_ClassStartTemp);
  QN7_DUMP(rt, Lv_NightCoolLowestTemp); QN7_DUMP(rt, Lv_ClassLeakConductance); QN7_DUMP(rt, Lv_IndoorTempGuess);
  QN7_DUMP(rt, Lv_RegimeFirst); QN7_DUMP(rt, Lv_MovingFactor); QN7_DUMP(rt, Lv_HxEfficiency);
  QN7_DUMP(rt, Lv_ClassFlow); QN7_DUMP(rt, Lv_ClassFlowFraction); QN7_DUMP(rt, Lv_FlowCase);
  QN7_DUMP(rt, Lv_LowIndoorTemp); QN7_DUMP(rt, Bv_CoolSysFlow); QN7_DUMP(rt, Bv_CoolSysSupplyTemp);
  QN7_DUMP(rt, Lv_FanScheduleFactor); QN7_DUMP(rt, Kv_IntakeTemp); QN7_DUMP(rt, Lv_RegimeMarks);
  QN7_DUMP(rt, Kv_BaseZoneTempAtTop); QN7_DUMP(rt, LowSupplyAirFlow); QN7_DUMP(rt, Lv_SupplyAirTempCopy);
  QN7_DUMP(rt, Ps_SecondOuterPass); QN7_DUMP(rt, Lv_CoolNeed); QN7_DUMP(rt, Lv_CoolNeedMax);
  QN7_DUMP(rt, Lv_FirstPassStore); QN7_DUMP(rt, Ps_RunStep); QN7_DUMP(rt, Ps_StatusText);
  QN7_DUMP(rt, Ps_FirstUserDay); QN7_DUMP(rt, Ps_LastUserDay); QN7_DUMP(rt, Bv_FanHeatShare);
  QN7_DUMP(rt, Ps_HorizonState); QN7_DUMP(rt, Ps_CalcQuality); QN7_DUMP(rt, Ps_RunActive);
  QN7_DUMP(rt, Ps_RunErrorMet); QN7_DUMP(rt, Lv_BalansTempMemory); QN7_DUMP(rt, Lv_ClassBalanceLoadMemory);
  QN7_DUMP(rt, Lv_ClassIndoorTempMemory); QN7_DUMP(rt, Kv_FikPartOfYearMemory); QN7_DUMP(rt, Lv_PowerSetMemory);
  QN7_DUMP(rt, Lv_PowerSetBeforeSystem); QN7_DUMP(rt, Pv_ClassMonthWeight); QN7_DUMP(rt, Pv_ClassMonthWeightSum);
  QN7_DUMP(rt, Pv_GroupMonthHours); QN7_DUMP(rt, Bv_BaseUA); QN7_DUMP(rt, Bv_BaseSplitShare);
  QN7_DUMP(rt, Bv_BaseSides); QN7_DUMP(rt, Lv_FanLevel); QN7_DUMP(rt, Lv_FanHeatGain);
  QN7_DUMP(rt, Lv_NightCoolCoilDrop); QN7_DUMP(rt, VentTransmissionSnapshot); QN7_DUMP(rt, Ps_RunSummary);
  QN7_DUMP(rt, Ps_KeepPreviousRun); QN7_DUMP(rt, Pl_AutoAnalysis); QN7_DUMP(rt, Lv_UserElEnergy);
  QN7_DUMP(rt, Pl_RepeatPass); QN7_DUMP(rt, Lv_NoHeatFlag); QN7_DUMP(rt, Lv_SecHeatTemp);
  QN7_DUMP(rt, Lv_FreeGainTotals); QN7_DUMP(rt, Lv_FreeGainHours); QN7_DUMP(rt, Lv_GroupMonthEnergy);
  QN7_DUMP(rt, Pl_ViewStoredHeat); QN7_DUMP(rt, Bv_SolarLoadOn); 
  QN7_DUMP(rt, InAirTemp_1); QN7_DUMP(rt, InAirTemp_2);
  QN7_DUMP(rt, InAirTemp_3); QN7_DUMP(rt, ReturnTemp_1); QN7_DUMP(rt, ReturnTemp_2);
  QN7_DUMP(rt, ReturnTemp_3); QN7_DUMP(rt, Lv_CoolCoilInTemp); QN7_DUMP(rt, Lv_HxHeat);
  QN7_DUMP(rt, Lv_HxCool); QN7_DUMP(rt, Lv_HxEffUsed); QN7_DUMP(rt, Lv_FanTempRiseClass);
  QN7_DUMP(rt, Lv_FanMotorHeat); QN7_DUMP(rt, Lv_AirHeatingPower); QN7_DUMP(rt, Lv_AirCoolingPower);
  QN7_DUMP(rt, Lv_CavClassFlow); QN7_DUMP(rt, Kv_AirUnitState.FanPower); QN7_DUMP(rt, Kv_AirUnitState.CoilDiff);
  QN7_DUMP(rt, Lv_FanPowerTable); QN7_DUMP(rt, Lv_SupplyAirWork); QN7_DUMP(rt, Lv_MonthMeans);
  QN7_DUMP(rt, Lv_SolarCellClass); QN7_DUMP(rt, Pv_HeatSupplyEnergySnapshot); QN7_DUMP(rt, Pv_UnitHeatSaved);
  QN7_DUMP(rt, Pv_SolarProdSum); QN7_DUMP(rt, Pv_ClimateDiagramMark); QN7_DUMP(rt, Lv_FlowLevelHours);
  QN7_DUMP(rt, Lv_HeatHXPower); QN7_DUMP(rt, Lv_SecHeatPower); QN7_DUMP(rt, Lv_CoolHXPower);
  QN7_DUMP(rt, Lv_CoolBattPower); QN7_DUMP(rt, Lv_CoolWaterPower); QN7_DUMP(rt, Lv_CoolCoilPowerClass);
  QN7_DUMP(rt, Ps_SheetExportActive); QN7_DUMP(rt, Pv_HeatSupplyEnergyMonthSnapshot);
  QN7_DUMP(rt, Lv_HeatDemandTable); QN7_DUMP(rt, Lv_HeatEnergyTable); QN7_DUMP(rt, Pl_SolarCellsInRun);
  QN7_DUMP(rt, Pl_AnalysisRunning); QN7_DUMP(rt, Pl_NoHeatMessageShown); QN7_DUMP(rt, Pl_ShowPrimHeatTemp);
  QN7_DUMP(rt, ResultsAggregated); QN7_DUMP(rt, Ps_StepValues); QN7_DUMP(rt, Ps_StepIndex);
  QN7_DUMP(rt, Bv_CoolFactorCombined); QN7_DUMP(rt, BalanceBeforeClosing); QN7_DUMP(rt, ClassBalanceSnapshot);
}

void PutBalanceTables(Dump& d, const BalanceTables& bt) {
  QN7_DUMP(bt, Lv_PowerSet); QN7_DUMP(bt, ClassPowerDeduction); QN7_DUMP(bt, Lv_ClassLossFactor);
  QN7_DUMP(bt, Kv_LowestUsedClass); QN7_DUMP(bt, Kv_HighestUsedClass); QN7_DUMP(bt, Lv_BalansTemp);
  QN7_DUMP(bt, Lv_ClassBalance); QN7_DUMP(bt, Lv_PowerSetPeak); QN7_DUMP(bt, Lv_ClassLossRecip);
  QN7_DUMP(bt, Lv_GainRise); QN7_DUMP(bt, Lv_ClassBalanceTemp); QN7_DUMP(bt, Lv_ClassBalanceAux);
  QN7_DUMP(bt, Lv_SupplyAirFlow); QN7_DUMP(bt, Lv_ResultIndoorTemp); QN7_DUMP(bt, Lv_ClassRecovery);
  QN7_DUMP(bt, Lv_ClassBalanceLoad); QN7_DUMP(bt, Lv_LossisHeatBase); QN7_DUMP(bt, Lv_LossisCoolBase);
  QN7_DUMP(bt, Lv_CoolPowers); QN7_DUMP(bt, Lv_HeatPowers); QN7_DUMP(bt, HeatPowerByClass);
  QN7_DUMP(bt, CoolPowerByClass);
}

void PutClimateTables(Dump& d, const ClimateTables& ct) {
  QN7_DUMP(ct, Kv_ClimateHeader); QN7_DUMP(ct, Kv_TempHours); QN7_DUMP(ct, Kv_TempHoursFile);
  QN7_DUMP(ct, Kv_TempRows); QN7_DUMP(ct, Kv_TempRowsFile); QN7_DUMP(ct, Kv_SolarCoef);
  QN7_DUMP(ct, Kv_SolarCoefSet); QN7_DUMP(ct, Kv_SolarTableVersion); QN7_DUMP(ct, Kv_ZoneBBR2006);
  QN7_DUMP(ct, Kv_ZoneBBR2008); QN7_DUMP(ct, SOLBELASTNING); QN7_DUMP(ct, Kv_HourlyClimate);
  QN7_DUMP(ct, Kv_SolarTempShift); QN7_DUMP(ct, Kv_HasTempStatistics); QN7_DUMP(ct, Kv_HasHumidity);
  QN7_DUMP(ct, Kv_Humidity); QN7_DUMP(ct, Kv_MonthClassHours); QN7_DUMP(ct, Kv_MonthClassHours2);
  QN7_DUMP(ct, Kv_MonthClassHours3); QN7_DUMP(ct, Kv_MonthShare); QN7_DUMP(ct, DurationFileReading);
  QN7_DUMP(ct, SolarDayNightShare); QN7_DUMP(ct, SolarDayNightShareSet);
}

void PutHeatSupply(Dump& d, const Primärenergi& h) {
  QN7_DUMP(h, EnergyTable); QN7_DUMP(h, EnergyMonthTable); QN7_DUMP(h, UnitSolarSurplus);
  QN7_DUMP(h, UncoveredHeatDemand); QN7_DUMP(h, SolarCellEnergy); QN7_DUMP(h, SolarCellEnergysVärme);
  QN7_DUMP(h, ElecticHeat); QN7_DUMP(h, MaxPower_Electric); QN7_DUMP(h, MaxPower_Tot);
  QN7_DUMP(h, MaxPower_Electric_Acc); QN7_DUMP(h, Solarcell); QN7_DUMP(h, Combined);
}

#undef QN7_DUMP

// Each variable under every option its kind reads, with more decimals than a Single carries.
void PutReportVariables(Dump& d) {
  DataContainer& vars = ReportVariables();
  constexpr Integer kDecimals = 9;
  for (const ReportVariableEntry& e : ReportVariableCatalogue()) {
    const Integer n = e.number;
    std::string line = "var " + std::to_string(n) + " kind " + std::to_string(e.kind) + ":";
    auto add = [&](Integer tp, Integer psm, Integer pe) {
      line += " " + vars.Values(n, tp, psm, pe, 0, kDecimals);
    };
    switch (e.kind) {
      case 3:
        for (Integer pe = 0; pe <= 1; ++pe)
          for (Integer psm = 0; psm <= 1; ++psm)
            for (Integer tp = 0; tp <= 3; ++tp) add(tp, psm, pe);
        break;
      case 4:
        for (Integer pe = 0; pe <= 1; ++pe)
          for (Integer tp = 0; tp <= 5; ++tp) add(tp, 1, pe);
        break;
      case 2:
        for (Integer psm = 0; psm <= 1; ++psm) add(0, psm, 1);
        break;
      default:
        add(0, 1, 1);
        break;
    }
    d.Text(line);
  }
}

// The dump, with the run's working tables or without them.
std::string DumpOfTheRun(const std::function<std::vector<std::string>()>& prompts, bool workingTables) {
  // Written over by every dump of the thread and kept: a type building's dump is some 27 MB, and
  // a buffer made afresh each time cost the clearing and mapping of its pages, more than writing
  // the dump into pages already there. Grown once, not doubled a dozen times.
  thread_local std::string scratch(std::size_t{28} << 20, '\0');
  std::size_t used = 0;
  {
    Dump d(scratch);
    for (const std::string& prompt : prompts()) d.Text("box: " + prompt);
    PutSet(d, "YearResult", YearResult());
    for (int u = 0; u < MonthResultTable::kUserDays; ++u)
      for (int m = 0; m < MonthResultTable::kMonths; ++m)
        if (MonthResultsTable().has(u, m))
          PutSet(d, "Month" + std::to_string(u) + "," + std::to_string(m), MonthResults(u, m));
    PutSet(d, "MultiResult", MultiResult().Res());
    PutSet(d, "CoRunResult", CoRunResult());
    if (workingTables) {
      PutRunTables(d, runTables());
      PutBalanceTables(d, balanceTables());
      PutClimateTables(d, climateTables());
    }
    PutHeatSupply(d, *MyPrimEnergy());
    PutReportVariables(d);
    for (const std::string& prompt : prompts()) d.Text("box after: " + prompt);
    used = d.Used();
  }
  return std::string(scratch.data(), used);
}

}  // namespace

std::string RunDump(const std::function<std::vector<std::string>()>& prompts) { return DumpOfTheRun(prompts, true); }

std::string RunFiguresDump(const std::function<std::vector<std::string>()>& prompts) {
  return DumpOfTheRun(prompts, false);
}

void WriteRunDump(std::ostream& out, const std::function<std::vector<std::string>()>& prompts) {
  const std::string dump = RunDump(prompts);
  out.write(dump.data(), static_cast<std::streamsize>(dump.size()));
}

namespace {

// The lines of a dump as std::getline reads them: a last line without its line end is a line, an
// empty rest after the last line end is none. Views into the dump, not copies of its 27 MB.
class DumpLines {
 public:
  explicit DumpLines(std::string_view text) : text_(text) {}
  // The next line into `line`; false at the end, `line` then as getline leaves it: as it was
  // after a last line without its line end, empty after one with it.
  bool Next(std::string_view& line) {
    if (ended_) return false;
    const std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) {
      ended_ = true;
      line = text_.substr(at_);
      at_ = text_.size();
      return !line.empty();
    }
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  bool ended_ = false;
};

}  // namespace

std::string FirstDumpDifference(const std::string& a, const std::string& b) {
  // Most dumps compared are equal: one comparison of their bytes, not a walk over their lines.
  if (a == b) return "none";
  DumpLines x(a), y(b);
  std::string_view lx, ly;
  for (int line = 1;; ++line) {
    const bool gx = x.Next(lx);
    const bool gy = y.Next(ly);
    if (!gx && !gy) return "none";
    if (lx != ly || gx != gy) {
      std::string told = "line " + std::to_string(line) + ":\n  ";
      told.append(lx).append("\n  ").append(ly);
      return told;
    }
  }
}

namespace {

// A record's line `name "Namn" "sNamn"` into `out` with the stars at the end of both names left out.
void AppendLineWithoutRunStars(std::string_view line, std::string& out) {
  std::size_t q[4];
  std::size_t from = 0;
  for (std::size_t& at : q) {
    at = line.find('"', from);
    if (at == std::string_view::npos) {
      out.append(line);
      return;
    }
    from = at + 1;
  }
  if (q[3] + 1 != line.size()) {
    out.append(line);
    return;
  }
  const auto name = [&](std::size_t open, std::size_t close) {
    std::size_t end = close;
    while (end > open + 1 && line[end - 1] == '*') --end;
    out.append(line.substr(open, end - open)).push_back('"');
  };
  out.append(line.substr(0, q[0]));
  name(q[0], q[1]);
  out.push_back(' ');
  name(q[2], q[3]);
}

}  // namespace

std::string WithoutRunStars(const std::string& dump) {
  std::string text;
  text.reserve(dump.size() + 1);
  DumpLines lines(dump);
  for (std::string_view line; lines.Next(line);) {
    AppendLineWithoutRunStars(line, text);
    text.push_back('\n');
  }
  return text;
}

std::string WithoutRunStars(std::string&& dump) {
  // In place, line by line, each line's new form written over the lines already read: a second
  // buffer of the dump's size cost more than the stripping. A line only grows where no star
  // goes and its names touch (one space put between them); the lines after it are then
  // stripped from a copy.
  std::string line;
  std::size_t written = 0;
  std::size_t at = 0;
  while (at < dump.size()) {
    const std::size_t end = std::min(dump.find('\n', at), dump.size());
    line.clear();
    AppendLineWithoutRunStars(std::string_view(dump).substr(at, end - at), line);
    line.push_back('\n');
    const std::size_t next = end + 1;
    if (written + line.size() > std::min(next, dump.size())) {
      // A line grown, or the last one without its line end, which gains it.
      const std::string rest = next < dump.size() ? dump.substr(next) : std::string();
      dump.resize(written);
      dump += line;
      dump += WithoutRunStars(rest);
      return std::move(dump);
    }
    std::memcpy(dump.data() + written, line.data(), line.size());
    written += line.size();
    at = next;
  }
  dump.resize(written);
  return std::move(dump);
}

}  // namespace qn7::test
