#pragma once
// The heater power table Power_show ("Effekter i värmare"): the peak heat-production power of
// every unit of the heat supply, per consumer, user day and part of the day, from the last run's
// HeatGenPower, with a sum row over the units; and where each of the window's labels goes, in
// twips. The window's texts are fixed Swedish texts.
#include <array>
#include <string>
#include <vector>

#include "runtime/types.h"
#include "model/run/run_tables.h"
#include "model/supply/fixed_table.h"

namespace qn7 {

class Primärenergi;

// PeakTable(day type, part, kind, unit), kW. Day type 0 both user days, 1 user day 1 (weekdays),
// 2 user day 2 (holidays); part 0 the whole day (the larger of day and night), 1 day, 2 night;
// kind 0 the largest sum of the three consumers at one outdoor temperature, 1 radiators,
// 2 ventilation, 3 hot water; unit 1..25, 0 the sum of the units' values.
using HeaterPeakTable = FixedTable<double, Bounds<0, 2>, Bounds<0, 2>, Bounds<0, 3>, Bounds<0, 25>>;

// The peaks of units 1..units (at most 25) over every outdoor-temperature class; never below 0.
HeaterPeakTable HeaterPeaks(const RunTables::HeatGenPowerTable& power, Integer units);

// Columns 0..11 of the table: the heading `Mall`(k) and every cell of the column share its left
// and width; 360 twips down, 255 high.
inline constexpr int kHeaterPowerColumns = 12;
inline constexpr Long kHeaderTop = 360;
inline constexpr Long kCellHeight = 255;
inline constexpr std::array<const char*, kHeaterPowerColumns> kColumnCaptions = {
    "Enheter", "Totalt", "Dag", "Natt", "Totalt", "Dag", "Natt", "Totalt", "Dag", "Natt", "Totalt", "kW"};
inline constexpr std::array<Long, kHeaterPowerColumns> kColumnLefts = {120,  3360, 4560,  5640,  6720,  8040,
                                                                       9120, 10200, 11400, 12480, 13560, 15000};
inline constexpr Long ColumnWidth(int column) { return column == 0 ? 3135 : 975; }
// The group headings `Head`(0..2) over the day and night columns of each day type.
inline constexpr std::array<const char*, 3> kGroupCaptions = {"Totalt", "Veckodagar", "Helger"};
inline constexpr std::array<Long, 3> kGroupLefts = {4560, 8040, 11400};
inline constexpr Long kGroupTop = 100;
inline constexpr Long kGroupWidth = 2055;  // the day and the night column

// At most this many units show at once; the rows of the others scroll.
inline constexpr Integer kShownUnits = 5;

// One row of labels: its row number (0 the sum row, 4u + kind for unit u), its top in twips
// and the captions of columns 0..11.
struct HeaterPowerRow {
  Integer row = 0;
  Long top = 0;
  std::array<std::string, kHeaterPowerColumns> cells{};
};

struct HeaterPowerView {
  // All columns when the run splits the week into two user days; otherwise columns 0..3 and
  // the "kW" column, moved to the left of column 4.
  bool allColumns = false;
  Long width = 0;
  Long height = 0;
  // The left of column 11 (the "kW" heading and cells).
  Long kwLeft = 0;
  // The units' rows lie in an area from below the headings down, unitsHeight high, of which
  // unitsShownHeight shows; below it the line and the sum row. Tops count from the window's.
  Long unitsTop = kHeaderTop + kCellHeight;
  Long unitsHeight = 0;
  Long unitsShownHeight = 0;
  Long lineTop = 0;
  std::vector<HeaterPowerRow> unitRows;
  HeaterPowerRow sumRow;
};

// The table of units 1..supply.UnitNr. `split`: the run calculates weekdays and holidays apart.
HeaterPowerView HeaterPowerTableView(const Primärenergi& supply, const RunTables::HeatGenPowerTable& power, bool split);

// The current project's table after its last run: its heat supply, HeatGenPower and split
// flags.
HeaterPowerView CurrentHeaterPowerTable();

}  // namespace qn7
