#include "calc/collector_test_table.h"

#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

namespace {

// The collector's calculation type, which the demand distribution and the unit calculation test.
constexpr Integer kCollectorType = 3;

struct CollectorFigures {
  double peakRadiation = 0, radiation = 0;
  double peakCapture = 0, capture = 0;
  double peakNet = 0, net = 0;
};

// A fresh working copy of the unit for one pass. The copy takes the stored settings only, so its
// angles are prepared again as the unit's own were.
void Refill(PrimärEnergiUnits& work, const PrimärEnergiUnits& unit) {
  work.CopyOf(unit);
  work.Right();
}

Single Hours(int c) {
  const EffectiveHoursTable& h = runTables().Kv_EffectiveHours;
  return h.at(1, c) + h.at(2, c);
}

CollectorFigures FirstThreePasses(PrimärEnergiUnits& work, const PrimärEnergiUnits& unit) {
  const RunTables& run = runTables();
  const BalanceTables& balance = balanceTables();
  CollectorFigures f;

  // Everything that falls on the collector: no efficiencies, no losses; the highest class in use
  // is left out.
  Refill(work, unit);
  work.Heater_TypeNr = kCollectorType;
  work.SolarEfficiencyDirect = work.SolarEfficiencyDiffuse = 1.0f;
  work.SolarUValue = work.SolarMediaMass = 0.0f;
  for (int t = balance.Kv_LowestUsedClass.at(0); t < balance.Kv_HighestUsedClass.at(0); ++t) {
    const Single p = work.SolarProdFast(static_cast<Integer>(t));
    f.radiation += static_cast<double>(p) * Hours(t);
    if (p > f.peakRadiation) f.peakRadiation = p;
  }

  // What the collector captures without its losses.
  Refill(work, unit);
  work.SolarUValue = work.SolarMediaMass = 0.0f;
  for (int t = run.Kv_LowestClass.at(0); t <= run.Kv_HighestClass.at(0); ++t) {
    const Single p = work.SolarProdFast(static_cast<Integer>(t));
    f.capture += static_cast<double>(p) * Hours(t);
    if (p > f.peakCapture) f.peakCapture = p;
  }

  // And with them.
  Refill(work, unit);
  work.Heater_TypeNr = kCollectorType;
  for (int t = run.Kv_LowestClass.at(0); t <= run.Kv_HighestClass.at(0); ++t) {
    const Single p = work.SolarProdFast(static_cast<Integer>(t));
    if (p > 0.0f) f.net += static_cast<double>(p) * Hours(t);
    if (p > f.peakNet) f.peakNet = p;
  }
  return f;
}

// Elements 0..7; the figures per m2 read "-" without a collector area.
void WriteCommonTexts(const CollectorFigures& f, double area, std::span<std::string> texts) {
  const bool hasArea = area > 0.001;
  const auto perArea = [&](double value, const char* pattern) {
    return hasArea ? Format(value / area, pattern) : std::string("-");
  };
  texts[0] = perArea(f.peakRadiation, "0");
  texts[1] = Format(f.peakRadiation / 1000.0, "0.0");
  texts[2] = perArea(f.peakCapture, "0");
  texts[3] = perArea(f.peakNet, "0");
  texts[4] = perArea(f.radiation / 1000.0, "0");
  texts[5] = perArea(f.capture / 1000.0, "0");
  texts[6] = perArea(f.net / 1000.0, "0");
  texts[7] = Format(f.net / 1000000.0, "0.0");
}

void RequireTenTexts(std::span<std::string> texts) {
  if (texts.size() < 10) throw RuntimeError(Err::SubscriptOutOfRange);
}

}  // namespace

void FillCollectorYearTable(const PrimärEnergiUnits& unit, std::span<std::string> texts) {
  RequireTenTexts(texts);
  PrimärEnergiUnits work;
  const CollectorFigures f = FirstThreePasses(work, unit);

  // What the building takes: the collector offered the demand of each class that has a demand
  // in the day part. The copy is calculated as a collector whatever type the dialog shows.
  Refill(work, unit);
  work.Heater_TypeNr = kCollectorType;
  const RunTables& run = runTables();
  double used = 0.0;
  Single surplus = 0.0f;
  for (int t = run.Kv_LowestClass.at(0); t <= run.Kv_HighestClass.at(0); ++t) {
    const Single dayDemand =
        run.Lv_RadiatorPowerClass.at(1, t) + run.Lv_VentHeatPowerClass.at(1, t) + run.Lv_HotWaterPowerClass.at(1, t);
    if (!(dayDemand > 0.0f)) continue;
    DemandMatrix need{};
    DemandMatrix given{};
    DemandMatrix fuel{};
    for (int p = 1; p <= 2; ++p) {
      need(p, 1) = run.Lv_RadiatorPowerClass.at(p, t);
      need(p, 2) = run.Lv_VentHeatPowerClass.at(p, t);
      need(p, 3) = run.Lv_HotWaterPowerClass.at(p, t);
    }
    work.CalcForTemp(nullptr, static_cast<Integer>(t), need, given, fuel, 0.0f, surplus);
    const EffectiveHoursTable& h = run.Kv_EffectiveHours;
    used += static_cast<double>(given(1, 1) + given(1, 2) + given(1, 3)) * h.at(1, t) +
            static_cast<double>(given(2, 1) + given(2, 2) + given(2, 3)) * h.at(2, t);
  }

  const double area = unit.SolarArea;
  WriteCommonTexts(f, area, texts);
  if (work.SolarOptimation == 1.0f) {
    texts[8] = texts[6];
    texts[9] = texts[7];
    return;
  }
  texts[8] = area > 0.001 ? Format(used / area, "0.0") : std::string("-");
  const double v = used / 1000000.0;
  const char* pattern = v < 10 ? "0.0000" : v < 100 ? "0.000" : v < 1000 ? "0.00" : v < 10000 ? "0.0" : "0";
  texts[9] = Format(used / 1000.0, pattern);
}

void FillCollectorProductionTable(const PrimärEnergiUnits& unit, std::span<std::string> texts) {
  RequireTenTexts(texts);
  PrimärEnergiUnits work;
  const CollectorFigures f = FirstThreePasses(work, unit);

  // The collector's own production with all its settings.
  const RunTables& run = runTables();
  double own = 0.0;
  for (int t = run.Kv_LowestClass.at(0); t <= run.Kv_HighestClass.at(0); ++t)
    own += static_cast<double>(unit.SolarProdFast(static_cast<Integer>(t))) * Hours(t);

  const double area = unit.SolarArea;
  WriteCommonTexts(f, area, texts);
  if (area > 0.0) texts[8] = Format(own / area / 1000.0, "0.0");
  texts[9] = Format(own / 1000.0, "0.0");
}

}  // namespace qn7
