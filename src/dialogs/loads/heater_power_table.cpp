#include "dialogs/loads/heater_power_table.h"

#include <algorithm>

#include "calc/monthly_class_booking.h"
#include "common/value_functions.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "model/input/bl_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/fuel_names_shown.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace heater_power_table {

constexpr Integer kMaxTableUnits = 25;
// Each unit takes four rows 250 twips apart in a block of 1125 twips.
constexpr Long kUnitBlock = 1125;
constexpr Long kRowStep = 250;
constexpr Long kFirstRowBase = 400;
constexpr Long kLineBelowUnits = 530;
constexpr Long kSumBelowUnits = 600;
constexpr Long kHeightBelowUnits = 2000;
constexpr Long kSplitWidth = 16215;
constexpr Long kWeekWidth = 7965;
constexpr int kFirstSplitColumn = 4;
constexpr int kUnitColumn = 11;

// Rows 1..4 of a unit show the radiators, the ventilation, the hot water and their total.
constexpr std::array<Integer, 5> kRowKind = {0, 1, 2, 3, 0};
constexpr std::array<const char*, 4> kKindTexts = {" Totalt", " Radiatorer", " Ventilation", " Varmvatten"};
constexpr std::array<const char*, 4> kKindTextsEnglish = {" Total", " Radiators", " Ventilation", " Hot water"};

// The (day type, part) that columns 1..10 show (0 unused). Each of the "Totalt" columns 4, 7 and
// 10 follows the day and night of its own group (both user days, weekdays, holidays) and shows
// that group's whole day.
struct ColumnValue {
  int dayType;
  int part;
};
constexpr std::array<ColumnValue, 11> kColumnValues = {
    ColumnValue{0, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 0}, {1, 1}, {1, 2}, {1, 0}, {2, 1}, {2, 2}, {2, 0}};

void ValueCells(HeaterPowerRow& row, const HeaterPeakTable& peaks, Integer kind, Integer unit) {
  for (int k = 1; k <= 10; ++k) {
    const ColumnValue v = kColumnValues[static_cast<std::size_t>(k)];
    row.cells[static_cast<std::size_t>(k)] = Format(peaks.at(v.dayType, v.part, kind, unit), "0.0");
  }
  row.cells[kUnitColumn] = "kW";
}

}  // namespace heater_power_table

HeaterPeakTable HeaterPeaks(const RunTables::HeatGenPowerTable& power, Integer units) {
  using namespace heater_power_table;
  HeaterPeakTable peaks{};
  const Integer n = std::clamp<Integer>(units, 0, kMaxTableUnits);
  for (Integer u = 1; u <= n; ++u) {
    for (int t = kClassMin; t <= kClassMax; ++t) {
      for (int d = 1; d <= 2; ++d) {
        for (int p = 1; p <= 2; ++p) {
          // A class the climate has no hours of in the day part sets no peak.
          if (!ClassHasHours(static_cast<Integer>(t), static_cast<Integer>(p))) continue;
          // The total is the largest coincident sum, not the sum of the consumers' peaks.
          double sum = 0.0;
          for (int c = 1; c <= 3; ++c) {
            const double v = power.at(d, u, c, p, t);
            double& peak = peaks.at(d, p, c, u);
            if (v > peak) peak = v;
            sum += v;
          }
          double& total = peaks.at(d, p, 0, u);
          if (sum > total) total = sum;
        }
      }
    }
    for (int kind = 0; kind <= 3; ++kind) {
      const auto larger = [&](int d1, int p1, int d2, int p2) {
        return static_cast<double>(MaxSingle(peaks.at(d1, p1, kind, u), peaks.at(d2, p2, kind, u)));
      };
      peaks.at(0, 1, kind, u) = larger(1, 1, 2, 1);
      peaks.at(0, 2, kind, u) = larger(1, 2, 2, 2);
      peaks.at(0, 0, kind, u) = larger(0, 1, 0, 2);
      peaks.at(1, 0, kind, u) = larger(1, 1, 1, 2);
      peaks.at(2, 0, kind, u) = larger(2, 1, 2, 2);
    }
    for (int d = 0; d <= 2; ++d)
      for (int p = 0; p <= 2; ++p)
        for (int kind = 0; kind <= 3; ++kind) peaks.at(d, p, kind, 0) += peaks.at(d, p, kind, u);
  }
  return peaks;
}

HeaterPowerView HeaterPowerTableView(const Primärenergi& supply, const RunTables::HeatGenPowerTable& power, bool split) {
  using namespace heater_power_table;
  HeaterPowerView view;
  const Integer n = std::clamp<Integer>(supply.UnitNr, 0, kMaxTableUnits);
  const HeaterPeakTable peaks = HeaterPeaks(power, n);
  view.allColumns = split;
  view.width = split ? kSplitWidth : kWeekWidth;
  view.kwLeft = split ? kColumnLefts[kUnitColumn] : kColumnLefts[kFirstSplitColumn];

  for (Integer u = 1; u <= n; ++u) {
    const std::string name = supply.HasUnit(u) ? ShownUnitName(supply.Unit(u)) : std::string();
    for (Integer r = 1; r <= 4; ++r) {
      const Integer kind = kRowKind[static_cast<std::size_t>(r)];
      HeaterPowerRow row;
      row.row = static_cast<Integer>(4 * u + kind);
      // ((u - 1) x 4.5 + r) x 250 + 400, in whole twips: 1125 per unit.
      row.top = (u - 1) * kUnitBlock + r * kRowStep + kFirstRowBase;
      row.cells[0] = name + CaptionByLanguage(kKindTexts[static_cast<std::size_t>(kind)],
                                                kKindTextsEnglish[static_cast<std::size_t>(kind)]);
      ValueCells(row, peaks, kind, u);
      view.unitRows.push_back(std::move(row));
    }
  }

  // Down to the bottom of the last unit's last row, which ends where the line lies.
  const Long shown = std::min<Integer>(n, kShownUnits) * kUnitBlock;
  view.unitsHeight = std::max<Long>(0, n * kUnitBlock + kLineBelowUnits - view.unitsTop);
  view.unitsShownHeight = std::max<Long>(0, shown + kLineBelowUnits - view.unitsTop);
  view.lineTop = shown + kLineBelowUnits;
  view.sumRow.row = 0;
  view.sumRow.top = shown + kSumBelowUnits;
  view.sumRow.cells[0] = CaptionByLanguage("Summa effekter", "Sum of the powers");
  ValueCells(view.sumRow, peaks, 0, 0);
  view.height = shown + kHeightBelowUnits;
  return view;
}

HeaterPowerView CurrentHeaterPowerTable() {
  const BlInput& bl = Bl();
  const bool split = bl.HVACDAY == 1 || bl.Bl_TwoZone == 1 || bl.Bl_HotWaterWeekSplit == 1;
  return HeaterPowerTableView(*MyPrimEnergy(), runHeatGenPower(), split);
}

}  // namespace qn7
