/*
 * Turns the tables of the last run into rows of curve values, one row per temperature class or per
 * day. A catalogue position ties list text, title and value together, so CurvesCatalogueTexts,
 * GetHeader and GetValue must number the quantities alike. WriteCurvesExport and
 * WriteCurvesPreview walk the rows, SetDataFPeriod makes one group of cells, and a CurvesOutput
 * decides what becomes of each cell; the first dialog goes its own way through FirstCurvesText.
 * CurvesValueState is shared and changed on the way: block, factors and running sums must be set
 * before a block's first row.
 */
#include "export/curves_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "export/input_export_output.h"
#include "export/input_export_text.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/message_box.h"
#include "results/figures/detailed_day.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "storage/project_sheet_head.h"
#include "settings/form_translation.h"
#include "settings/settings_startup.h"
#include "settings/user_files.h"

namespace qn7 {

namespace {

constexpr Integer kCurvesNoHoursText = 9829;   // the climate has no hours in the day or the night

// Temperature quantities: the whole day is the hour-weighted mean, nothing is turned into energy.
bool CurvesIsTemperature(Integer position) {
  // SetDataFPeriod asks this before it looks at the energy choice. A temperature quantity left out
  // of the list would be added up over day and night, or multiplied by hours.
  switch (position) {
    case 2: case 3: case 4: case 5: case 6: case 8: case 12: case 15: return true;
    default: return false;
  }
}

// Lookups take the class nearest x, halves to the even one (x is twice a day's temperature in
// the days range).
int CurvesClass(Single x) { return CInt(static_cast<double>(x)); }

Single CurvesHours(Integer dayPart, int t) { return runTables().Kv_EffectiveHours.at(dayPart, t); }

// Splits hours, not powers, over the week: 70 hours of a class give 50 for the workdays and 20 for
// the holidays, while the mean and the sum keep all 70. SD would not do here, as it combines two
// values that are each read for their own kind of day.
Single CurvesWeekFactor(Single value, Integer mode) {
  switch (mode) {
    case -1: case 0: case 4: return value;
    case 1: return kCurvesNoValue;
    case 2: return value * 5.0f / 7.0f;
    case 3: return value * 2.0f / 7.0f;
    default: return 0.0f;
  }
}

// The hot-water entries have no fixed place: they move up by six for each unit of the heat supply,
// so the test goes by the state's first item and not by a constant.
bool CurvesIsHotWater(const CurvesValueState& s, Integer position) {
  return s.dialog == CurvesDialog::Ranges && position >= s.firstHotWaterItem && position <= s.firstHotWaterItem + 4;
}

// Without a heat supply, or with a negative number, the count is 0, which also keeps
// CurvesCatalogueTexts from using a null supply in its loop over the units.
Integer CurvesUnitCount() {
  const Primärenergi* supply = MyPrimEnergy();
  return supply == nullptr ? Integer{0} : std::max<Integer>(0, supply->UnitNr);
}

// Hot-water entries in list order: the pair of the balance each reads.
constexpr std::array<int, 5> kCurvesHotWaterPair{3, 1, 2, 4, 0};
// Same entry order as kCurvesHotWaterPair, since position minus first item indexes titles and
// pairs alike; reorder them only together.
constexpr std::array<const char*, 5> kCurvesHotWaterTitle{
    "Tappvarmvattenvärme", "Tappvarmvatten förluster till uppvärmd zon",
    "Tappvarmvatten förluster till ouppvärmd zon", "Tappvarmvattnets värming av uppvärmd zon",
    "Tappvarmvattnets primärkrav"};
constexpr std::array<const char*, 5> kCurvesHotWaterTitleEnglish{
    "Hot tap water heat", "Hot tap water losses to the heated zone", "Hot tap water losses to the unheated zone",
    "Hot tap water's heating of the heated zone", "Hot tap water's primary demand"};
constexpr std::array<Integer, 3> kCurvesUseText{5431, 5470, 5468};
constexpr std::array<Integer, 3> kCurvesUseHeader{7497, 7498, 7499};

// Numbers are joined with a blank in the place of the sign: 3 gives "label 3", -1 gives "label-1".
std::string CurvesNumberedLabel(Integer text, Integer position) {
  return ExportLabel(text) + (position >= 0 ? " " : "") + std::to_string(position);
}

std::string CurvesReferenceTitle(Integer reference) {
  if (reference == 0) return ExportLabel(1024);
  if (reference == 1) return ExportLabel(1025);
  return CurvesNumberedLabel(1026, reference) + ")";
}

// A class number is twice its temperature, so class -7 is shown as -3.5. In the days range x is
// not rounded, and the first choice shows the day's own temperature while the second looks up the
// nearest class.
std::string CurvesReferenceCell(Integer dayPart, Single x, Integer reference) {
  if (reference == 0) return PatternForm(x / 2.0f, "00.0");
  if (reference == 1) return PatternForm(runTables().Kv_DayPartTemp.at(dayPart, CurvesClass(x)), "00.00");
  return kCurvesNoSource;
}

// The hours by which a power per m² becomes an energy per m² (kWh for the year and the days,
// Wh for a month and for one day). The whole day's hours are the day's plus the night's.
Single CurvesEnergyHours(const CurvesValueState& s, Integer dayPart, int t) {
  // Day and night are scaled apart, each by its own factor from CurvesDayPartNorm, so the hours of
  // all classes in use add up to 3650 and 5110.
  const auto scaled = [&](Integer p) { return CurvesHours(p, t) * s.dayPartNorm[static_cast<std::size_t>(p - 1)]; };
  const Single hours = dayPart == 0 ? scaled(1) + scaled(2) : scaled(dayPart);
  // The division belongs to the year alone and goes with the "[kWh/m²]" that GetHeader writes for
  // month 0: 23 W/m² over 200 hours gives 4.6. The months stay in Wh.
  if (s.blockMonth == 0) return hours / 1000.0f;
  if (s.blockMonth >= 1 && s.blockMonth <= 12) return hours * climateTables().Kv_MonthShare.at(0, s.blockMonth, t);
  if (s.blockMonth == -1) return dayPart == 0 ? 24.0f : (dayPart == 1 ? 10.0f : 14.0f);
  return 1.0f;
}

// The class's hours are added before any value is read, so the cumulative quantity (position 13)
// includes the present class. Call it once per class and day part; a second call would count the
// hours twice.
void CurvesFirstGroup(CurvesValueState& s, CurvesOutput& out, Integer dayPart, int t, Integer reference) {
  s.cumClassHours[static_cast<std::size_t>(dayPart - 1)] += CurvesHours(dayPart, t);
  out.SetData(CurvesReferenceCell(dayPart, static_cast<Single>(t), reference));
  for (int k = 0; k < s.columns; ++k) {
    if (s.positions[static_cast<std::size_t>(k)] == 0) continue;
    const Integer choice = s.weekChoice[static_cast<std::size_t>(k + 1)];
    // Choice 1 asks for everything at once and is spread over three cells: mean, workday, holiday.
    // CurvesFirstHeaderLine names them in this order and FirstCurvesText repeats the title three
    // times, so the three places must change together.
    const std::array<Integer, 3> both{0, 2, 3};
    const int cells = choice == 1 ? 3 : 1;
    for (int c = 0; c < cells; ++c) {
      s.weekMode = choice == 1 ? both[static_cast<std::size_t>(c)] : choice;
      out.SetData(PatternForm(GetValue(s, dayPart, static_cast<Single>(t), k), "00.00"));
    }
  }
}

void CurvesFirstHeaderLine(const CurvesValueState& s, std::string& line, const std::string& delimiter) {
  const std::string mean = CaptionByLanguage(" medelvärde", " mean");
  const std::string workday = CaptionByLanguage(" vardag", " workday");
  const std::string holiday = CaptionByLanguage(" helg", " holiday");
  // The day's columns come first and the night's after them, as in the rows, where
  // CurvesFirstGroup is called for part 1 and then part 2.
  for (Integer part : {1022, 1023}) {
    const std::string label = ExportLabel(part);
    line += label + delimiter;
    for (int k = 0; k < s.columns; ++k) {
      if (s.positions[static_cast<std::size_t>(k)] == 0) continue;
      switch (s.weekChoice[static_cast<std::size_t>(k + 1)]) {
        case -1: line += label + delimiter; break;
        case 0: line += label + mean + delimiter; break;
        case 1:
          line += label + mean + delimiter + label + workday + delimiter + label + holiday + delimiter;
          break;
        case 2: line += label + workday + delimiter; break;
        case 3: line += label + holiday + delimiter; break;
        default: break;
      }
    }
  }
  line += "\n";
}

}  // namespace

// Mode 0 weighs five workdays against two holidays: 14 and 7 give (70 + 14) / 7 = 12. Both values
// are already read when the mode is looked at, so both table entries must exist even if only one
// is used.
Single SD(Single weekday, Single holiday, Integer mode) {
  switch (mode) {
    case 0: return (5.0f * weekday + 2.0f * holiday) / 7.0f;
    case 1: return kCurvesNoValue;
    case -1: case 2: return weekday;
    case 3: return holiday;
    case 4: return weekday + holiday;
    default: return -1000.0f - static_cast<Single>(mode);
  }
}

// With two units the unit entries take positions 21 to 32 and the hot water starts at 33.
Integer FirstHotWaterItem() { return static_cast<Integer>(21 + 6 * CurvesUnitCount()); }

std::vector<std::string> CurvesCatalogueTexts(CurvesDialog dialog) {
  std::vector<std::string> items;
  // The place in this list is the position that GetHeader and GetValue switch on, not the text
  // number: the 21 texts become 0 to 20, with text 1005 as the empty choice 0. A text inserted
  // here shifts every quantity after it.
  for (Integer n : {1005, 1003, 1004, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018,
                    1019, 1020, 1021, 7495, 7496})
    items.push_back(ExportLabel(n));
  const Primärenergi* supply = MyPrimEnergy();
  // Six entries per unit, two groups of three uses. GetHeader and GetValue take unit and use back
  // out of the position by dividing by 6, so the count and the inner order are fixed.
  for (Integer n = 1; n <= CurvesUnitCount(); ++n) {
    const std::string name = ShownUnitName(supply->Unit(n));
    for (int q = 0; q < 6; ++q)
      items.push_back(name + " " + std::to_string(n) + " " + ExportLabel(q < 3 ? 7493 : 7494) + " " +
                      ExportLabel(kCurvesUseText[static_cast<std::size_t>(q % 3)]));
  }
  if (dialog == CurvesDialog::Ranges)
    for (std::size_t i = 0; i < kCurvesHotWaterTitle.size(); ++i)
      items.push_back(CaptionByLanguage(kCurvesHotWaterTitle[i], kCurvesHotWaterTitleEnglish[i]));
  return items;
}

// Positions 1 to 18 use the texts 1027 to 1044 directly. The hot-water test must stand before the
// unit range, because with fewer than five units the hot-water positions lie within 21 to 50.
std::string GetHeader(const CurvesValueState& s, Integer position) {
  std::string title;
  if (position == 0) {
    title = "";
  } else if (position >= 1 && position <= 18) {
    title = ExportLabel(static_cast<Integer>(1026 + position));
  } else if (position == 19 || position == 20) {
    title = ExportLabel(position == 19 ? 7495 : 7496) + " [W/m²]";
  } else if (CurvesIsHotWater(s, position)) {
    title = kCurvesHotWaterTitle[static_cast<std::size_t>(position - s.firstHotWaterItem)];
  } else if (position >= 21 && position <= 50) {
    // Undoes the list's numbering: position 29 gives q = 2 and n = 2, the third entry of the
    // second unit.
    const int q = (position - 21) % 6;
    const int n = (position - 21) / 6 + 1;
    title = "U" + std::to_string(n) + " " + ExportLabel(q < 3 ? 7500 : 7501) + " " +
            ExportLabel(kCurvesUseHeader[static_cast<std::size_t>(q % 3)]) + " [W/m²]";
  } else {
    title = CurvesNumberedLabel(1045, position);
  }
  // Only titles that carry "[W/m²]" change, so temperatures and hours keep theirs. The block's
  // month must be set before the header is written, as it decides between kWh and Wh.
  if (s.dialog == CurvesDialog::Ranges && s.energy && s.blockMonth >= -1 && s.blockMonth <= 12) {
    const std::string unit = s.blockMonth == 0 ? "[kWh/m²]" : "[Wh/m²]";
    // The length is taken from the literal because "²" fills more than one byte in UTF-8; a
    // counted 6 would leave part of the old unit behind. The search goes on after the inserted
    // unit.
    for (std::size_t at = title.find("[W/m²]"); at != std::string::npos; at = title.find("[W/m²]", at + unit.size()))
      title.replace(at, std::string_view("[W/m²]").size(), unit);
  }
  return title;
}

Single GetValue(const CurvesValueState& s, Integer dayPart, Single x, int column) {
  const Integer position = s.positions[static_cast<std::size_t>(column)];
  // In the days range x is any number: -3.2 degrees gives x = -6.4 and class -6, and 1.25 degrees
  // gives 2.5 and class 2, the even one.
  const int t = CurvesClass(x);
  const std::size_t pi = static_cast<std::size_t>(dayPart - 1);
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  // Index u is the kind of day, 1 workday and 2 holiday; each table is read for both and SD joins
  // them by the week mode the caller has put in the state.
  const auto pair = [&](auto read) { return SD(read(1), read(2), s.weekMode); };
  const auto heat = [&](int kind) { return pair([&](int u) { return bt.HeatPowerByClass.at(u, kind, dayPart, t); }); };
  if (s.dialog == CurvesDialog::First && (position < 0 || position > 50)) return kCurvesOutsideCatalogue;
  switch (position) {
    case 0: return kCurvesNoValue;
    case 1: return x / 2.0f;
    case 2: return rt.Kv_DayPartTemp.at(dayPart, t);
    case 3: return pair([&](int u) { return rt.Lv_ClassIndoorTemp.at(u, dayPart, t); });
    case 4: return pair([&](int u) { return rt.Lv_ClassIndoorTemp.at(u, -1, t); });
    case 5: return pair([&](int u) { return rt.Lv_ClassIndoorTemp.at(u, 0, t); });
    case 6: return pair([&](int u) { return rt.Lv_LowIndoorTemp.at(u, -dayPart, t); });
    case 7: return pair([&](int u) { return bt.Lv_SupplyAirFlow.at(u, dayPart, t); });
    // The outdoor temperature at which the class's free gains just cover its losses.
    case 8: return pair([&](int u) { return bt.Lv_BalansTemp.at(u, dayPart, t); });
    case 9:
      return pair([&](int u) {
        return bt.HeatPowerByClass.at(u, 3, dayPart, t) + bt.HeatPowerByClass.at(u, 2, dayPart, t);
      });
    case 10: return heat(1);
    case 11: {
      // This table is entered by the class of the day part's own temperature, not by t. The
      // doubling turns degrees into a class number: 4.3 degrees gives 8.6 and class 9.
      const int c = CurvesClass(2.0f * rt.Kv_DayPartTemp.at(dayPart, t));
      return pair([&](int u) { return bt.Lv_PowerSet.at(u, 4, dayPart, c); });
    }
    case 12: return pair([&](int u) { return rt.Lv_SupplyAirTemp.at(u, dayPart, t); });
    // Depends on hours the caller has summed so far; GetValue adds none itself. SetDataFPeriod
    // forms its cumulative cell without coming here.
    case 13: return CurvesWeekFactor(s.dayPartNorm[pi] * s.cumClassHours[pi], s.weekMode);
    case 14: return CurvesWeekFactor(s.dayPartNorm[pi] * CurvesHours(dayPart, t), s.weekMode);
    case 15: return SD(0.0f, 0.0f, s.weekMode);  // no step of the run fills the reserve table
    case 16: return heat(0);
    case 17: return heat(s.dialog == CurvesDialog::Ranges ? 2 : 3);
    case 18: return heat(s.dialog == CurvesDialog::Ranges ? 3 : 2);
    case 19: return pair([&](int u) { return bt.CoolPowerByClass.at(u, 0, dayPart, t); });
    case 20: return pair([&](int u) { return bt.CoolPowerByClass.at(u, 1, dayPart, t); });
    default: break;
  }
  // Asked before the unit range for the same reason as in GetHeader: with one unit, position 27 is
  // hot water and not a second unit.
  if (CurvesIsHotWater(s, position)) {
    const int kind = kCurvesHotWaterPair[static_cast<std::size_t>(position - s.firstHotWaterItem)];
    return pair([&](int u) { return rt.HotWaterHeatTable.at(u, kind, dayPart, t); });
  }
  if (position >= 21 && position <= 50) {
    const int q = (position - 21) % 6;
    const int n = (position - 21) / 6 + 1;
    const Single area = Bv().Bv_Totalyta;
    // Only the heat delivered is kept per unit; the energy used for it (kinds 3..5) reads 0, as
    // does a building without floor area.
    return pair([&](int u) {
      // The zero-area test keeps the division below from running. The factor 1000 brings the
      // quotient to the title's W/m²: a table value of 6 over 150 m² gives 40.
      if (q >= 3 || area == 0.0f) return 0.0f;
      return runHeatGenPower().at(u, n, q + 1, dayPart, t) / area * 1000.0f;
    });
  }
  return kCurvesOutsideCatalogue;
}

void CurvesTextOutput::SetData(std::string_view text) {
  text_.append(text);
  text_.append(delimiter_);
}

void CurvesTextOutput::SetRowEnd() { text_.append(lineEnd_); }

// Must come before the block's title cell, since SetData tells text rows from number rows by their
// distance from the row noted here.
void CurvesSheetOutput::StartBlock(Integer range) {
  blockStartRow_ = row_;
  range_ = range;
}

void CurvesSheetOutput::SetData(std::string_view text) {
  ++column_;
  const Long fromStart = row_ - blockStartRow_;
  // Rows 0 to 2 of a block are the title and the two header lines. In the days range column 2 is
  // the date, which Val would cut to the month: "03-01" would become 3.
  if (fromStart <= 2 || (range_ == kCurvesDaysRange && column_ == 2)) {
    sheet_.SetText(row_, column_, text);
    return;
  }
  // The texts are formatted with the system's decimal sign, while Val knows only the point and
  // would read "4,6" as 4.
  std::string point(text);
  std::replace(point.begin(), point.end(), ',', '.');
  sheet_.SetFormula(row_, column_, Variant(Val(point)));
}

void CurvesSheetOutput::SetRowEnd() {
  column_ = 0;
  ++row_;
}

void CurvesPreviewOutput::SetData(std::string_view text) {
  ++column_;
  maxColumn = std::max(maxColumn, column_);
  // Row 0 is whatever is written before the first SetRowEnd, so the preview must send exactly one
  // header row and no block title, or the data would move down.
  if (row_ == 0)
    head[column_] = std::string(text);
  else
    cells[{row_, column_}] = std::string(text);
}

void CurvesPreviewOutput::SetRowEnd() {
  column_ = 0;
  ++row_;
}

void SetHeader(CurvesValueState& s, CurvesOutput& out, Integer range) {
  const bool whole = s.dayParts[0];
  const bool day = s.dayParts[1] || s.dayParts[3];
  const bool night = s.dayParts[2] || s.dayParts[3];
  const auto perColumn = [&](const std::string& cell) {
    for (int k = 0; k < s.columns; ++k)
      if (s.positions[static_cast<std::size_t>(k)] != 0) out.SetData(cell);
  };
  // Two empty cells hold the places of the day number and the date, which CurvesDayRow writes
  // before its groups.
  if (range == kCurvesDaysRange) {
    out.SetData("");
    out.SetData("");
  }
  if (whole) {
    out.SetData(ExportLabel(1022));
    perColumn("DYGN");
  }
  if (day) {
    out.SetData(ExportLabel(1022));
    perColumn(ExportLabel(1022));
  }
  if (night) {
    out.SetData(ExportLabel(1023));
    perColumn(ExportLabel(1023));
  }
  out.SetRowEnd();
  if (range == kCurvesDaysRange) {
    out.SetData("Dagnr");
    out.SetData("Datum");
  }
  // Groups come as whole day, day, night, the order in which the rows are written; the titles fit
  // their cells only as long as both keep it.
  for (bool group : {whole, day, night}) {
    if (!group) continue;
    out.SetData(CurvesReferenceTitle(s.reference));
    for (int k = 0; k < s.columns; ++k) {
      const Integer position = s.positions[static_cast<std::size_t>(k)];
      if (position != 0) out.SetData(GetHeader(s, position));
    }
  }
  out.SetRowEnd();
}

void SetDataFPeriod(CurvesValueState& s, CurvesOutput& out, Integer dayPart, Single x, Integer reference) {
  const int t = CurvesClass(x);
  // Ranges 0 and 1 are the year and the days; from 2 on the share says how much of the class's
  // hours falls in the month. A class of 120 hours with share 0.25 counts 30.
  const bool month = s.blockRange > 1;
  const Single share = month ? climateTables().Kv_MonthShare.at(0, s.blockMonth, t) : 0.0f;
  const Single hours = s.energy ? CurvesEnergyHours(s, dayPart, t) : 0.0f;
  // A row's hours count once however many columns or groups show them, so the sums end at the
  // year's hours instead of a multiple of them.
  if (dayPart <= s.lastGroupPart) s.cumAddedInRow = {false, false};
  // Groups of a row must therefore be written in rising order 0, 1, 2. Night before day would look
  // like a new row and add the hours again.
  s.lastGroupPart = dayPart;
  out.SetData(CurvesReferenceCell(dayPart, x, reference));
  for (int k = 0; k < s.columns; ++k) {
    const Integer position = s.positions[static_cast<std::size_t>(k)];
    if (position <= 0) continue;
    s.weekMode = s.weekChoice[static_cast<std::size_t>(k + 1)];
    const auto v = [&](Integer p) { return GetValue(s, p, x, k); };
    if (position == 1) {
      out.SetData(PatternForm(x / 2.0f, "00.00"));
    } else if (position > 50) {
      out.SetData(kCurvesNoSource);
    } else if (CurvesIsTemperature(position)) {
      out.SetData(PatternForm(dayPart == 0 ? (14.0f * v(2) + 10.0f * v(1)) / 24.0f : v(dayPart), "00.00"));
    } else if (position == 13) {
      // The whole-day group adds both parts, a day or night group only its own. The flags then
      // stop a day group after the whole day, or a second cumulative column, from adding them once
      // more.
      for (Integer q = 1; q <= 2; ++q) {
        const std::size_t qi = static_cast<std::size_t>(q - 1);
        if ((dayPart != 0 && dayPart != q) || s.cumAddedInRow[qi]) continue;
        const Single add = CurvesHours(q, t);
        s.cumClassHours[qi] += month ? share * add : add;
        s.cumAddedInRow[qi] = true;
      }
      const auto scaled = [&](Integer q) {
        return s.dayPartNorm[static_cast<std::size_t>(q - 1)] * s.cumClassHours[static_cast<std::size_t>(q - 1)];
      };
      out.SetData(PatternForm(dayPart == 0 ? scaled(1) + scaled(2) : scaled(dayPart), "00.00"));
    } else if (position == 14) {
      // The whole day's hours of a class are its day hours and its night hours, in a month too.
      const Single value = dayPart == 0 ? v(1) + v(2) : v(dayPart);
      out.SetData(PatternForm(month ? value * share : value, "00.00"));
    } else if (!s.energy) {
      // A class the month does not reach shows zero; its table value is a power for the class as
      // such and would suggest that the class occurs.
      if (month && share == 0.0f)
        out.SetData("00.00");
      else
        out.SetData(PatternForm(dayPart == 0 ? v(1) + v(2) : v(dayPart), "00.00"));
    } else {
      // The mean power over 10 day hours and 14 night hours: 30 by day and 18 by night give (252 +
      // 300) / 24 = 23. Multiplied by the hours of both parts this becomes the energy.
      const Single power = dayPart == 0 ? (14.0f * v(2) + 10.0f * v(1)) / 24.0f : v(dayPart);
      out.SetData(PatternForm(power * hours, "0.000"));
    }
  }
}

// The factors stretch the hours of the classes in use to 365 days of 10 day hours and 14 night
// hours. If the day hours sum to 3600, the factor is 3650 / 3600, about 1.014. Either sum at zero
// or below raises an error in place of a division by zero.
std::array<Single, 2> CurvesDayPartNorm() {
  std::array<Single, 2> sums{};
  const BalanceTables& bt = balanceTables();
  for (int t = bt.Kv_LowestUsedClass[0]; t <= bt.Kv_HighestUsedClass[0]; ++t)
    for (Integer p = 1; p <= 2; ++p) sums[static_cast<std::size_t>(p - 1)] += CurvesHours(p, t);
  if (sums[0] <= 0.0f || sums[1] <= 0.0f) throw RuntimeError(static_cast<int>(Err::DivisionByZero), ExportLabel(kCurvesNoHoursText), "");
  return {3650.0f / sums[0], 5110.0f / sums[1]};
}

std::string CurvesDayDate(int dayNr) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Day 59 loses 31 for January and 28 for February and becomes "03-01"; day 365 wraps to "01-01".
  // The remainder is below 365, so the month index stays within the table for day numbers from 0
  // up.
  int day = dayNr % 365;
  int month = 0;
  while (day >= kDays[static_cast<std::size_t>(month)]) day -= kDays[static_cast<std::size_t>(month++)];
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d", month + 1, day + 1);
  return text;
}

namespace {

constexpr char kCurvesNoDailyTemps[] = "Det finns ingen fil som ger temperaturdetaljeringen för denna ort!";
constexpr char kCurvesNoDailyTempsEnglish[] = "There is no file that gives the temperature detail for this place!";

Integer CurvesRangeMonth(Integer range) { return range <= 1 ? 0 : static_cast<Integer>(range - 1); }

void CurvesDayRow(CurvesExportChoices& c, CurvesOutput& out, int dayNr, bool whole, bool day, bool night) {
  const ClimateClass& climate = MyClimate();
  const int heaviness = runTables().Kv_HeavinessRow;
  out.SetData(std::to_string(dayNr));
  out.SetData(CurvesDayDate(dayNr));
  for (Integer p = 0; p <= 2; ++p) {
    if ((p == 0 && !whole) || (p == 1 && !day) || (p == 2 && !night)) continue;
    // The doubling makes a class number of the day's temperature. It is passed on unrounded so
    // that the reference column can show the true temperature, while the lookups round for
    // themselves.
    SetDataFPeriod(c.values, out, p, 2.0f * climate.OutdoorTempDay(p, dayNr, heaviness), c.values.reference);
  }
  out.SetRowEnd();
}

}  // namespace

bool WriteCurvesExport(CurvesExportChoices& c, CurvesOutput& out) {
  CurvesValueState& s = c.values;
  // Taken before the first cell is written, so a climate without hours raises its error while the
  // output is still empty.
  const std::array<Single, 2> norm = CurvesDayPartNorm();
  const BalanceTables& bt = balanceTables();
  const bool whole = s.dayParts[0];
  const bool day = s.dayParts[1] || s.dayParts[3];
  const bool night = s.dayParts[2] || s.dayParts[3];
  bool complete = true;
  for (Integer i = 0; i < kCurvesRanges; ++i) {
    if (!c.ranges[static_cast<std::size_t>(i)]) continue;
    s.blockRange = i;
    // Range and month come before SetHeader, which needs the month for the energy unit in the
    // titles.
    s.blockMonth = CurvesRangeMonth(i);
    out.StartBlock(i);
    out.SetData(c.rangeCaptions[static_cast<std::size_t>(i)]);
    out.SetRowEnd();
    SetHeader(s, out, i);
    // Each block starts its sums afresh; otherwise February's cumulative hours would go on from
    // January's. The last part of -1 lies below every group, so the first group does not count as
    // a new row.
    s.cumClassHours = {0.0f, 0.0f};
    s.cumAddedInRow = {false, false};
    s.lastGroupPart = -1;
    s.dayPartNorm = norm;
    if (i != kCurvesDaysRange) {
      for (int t = bt.Kv_LowestUsedClass[0]; t <= bt.Kv_HighestUsedClass[0]; ++t) {
        const Single x = static_cast<Single>(t);
        if (whole) SetDataFPeriod(s, out, 0, x, s.reference);
        if (day) SetDataFPeriod(s, out, 1, x, s.reference);
        if (night) SetDataFPeriod(s, out, 2, x, s.reference);
        out.SetRowEnd();
      }
    } else if (MyClimate().DetaljedTemp) {
      for (int d = 0; d <= 365; ++d) CurvesDayRow(c, out, d, whole, day, night);
    } else {
      MsgBox(CaptionByLanguage(kCurvesNoDailyTemps, kCurvesNoDailyTempsEnglish), vbOKOnly);
      // Only the result changes; the ranges after the days are still written.
      complete = false;
    }
  }
  return complete;
}

bool WriteCurvesPreview(CurvesExportChoices& c, Integer range, const std::string& referenceText,
                        CurvesPreviewOutput& out) {
  CurvesValueState& s = c.values;
  s.blockRange = range;
  s.blockMonth = CurvesRangeMonth(range);
  s.cumClassHours = {0.0f, 0.0f};
  s.cumAddedInRow = {false, false};
  s.lastGroupPart = -1;
  // The preview sets up the state itself, as WriteCurvesExport does for each block, because
  // SetDataFPeriod relies on the factors and on empty sums.
  s.dayPartNorm = CurvesDayPartNorm();
  if (range == kCurvesDaysRange) {
    out.SetData("");
    out.SetData("");
  }
  // Day and night are both shown here whatever day parts the dialog has chosen, so the two halves
  // have equal width, which FillCurvesPreviewTable counts on when it finds the night's label
  // column.
  for (int group = 0; group < 2; ++group) {
    out.SetData(referenceText);
    for (int k = 0; k < s.columns; ++k) {
      const Integer position = s.positions[static_cast<std::size_t>(k)];
      if (position > 0) out.SetData(GetHeader(s, position));
    }
  }
  out.SetRowEnd();
  if (range != kCurvesDaysRange) {
    const BalanceTables& bt = balanceTables();
    for (int t = bt.Kv_LowestUsedClass[0]; t <= bt.Kv_HighestUsedClass[0]; ++t) {
      SetDataFPeriod(s, out, 1, static_cast<Single>(t), s.reference);
      SetDataFPeriod(s, out, 2, static_cast<Single>(t), s.reference);
      out.SetRowEnd();
    }
    return true;
  }
  if (!MyClimate().DetaljedTemp) {
    MsgBox(CaptionByLanguage(kCurvesNoDailyTemps, kCurvesNoDailyTempsEnglish), vbOKOnly);
    return false;
  }
  for (int d = 0; d <= 365; ++d) CurvesDayRow(c, out, d, false, true, true);
  return true;
}

void FillCurvesPreviewTable(const CurvesPreviewOutput& out, Integer range, DetailedDayTable& table) {
  const BalanceTables& bt = balanceTables();
  const bool days = range == kCurvesDaysRange;
  table.XStart = 0;
  // Row 0 of the preview is its header, so table row x is preview row x: for the days, rows 1 to
  // 365 hold days 0 to 364. For classes -40 to 30 there are 71 rows.
  table.XStop = static_cast<Integer>(days ? 365 : bt.Kv_HighestUsedClass[0] - bt.Kv_LowestUsedClass[0] + 1);
  table.YStop = static_cast<Integer>(out.maxColumn - 1);
  // The window draws column 1 as the day group's label, the columns after it as the day's
  // series and the second half likewise for the night. The days' rows carry the day number and
  // the date before their groups: the day number labels both groups, the date is left out.
  const int nightLabel = (out.maxColumn - 1) / 2 + 2;
  // With two curves in the days range there are 8 output columns and the night label is 5. Columns
  // 2 to 4 read 3 to 5, which skips the date; column 5 reads the day number in 1 again; 6 to 8
  // read themselves.
  const auto source = [&](int c) { return !days || c < 2 ? c : c < nightLabel ? c + 1 : c == nightLabel ? 1 : c; };
  const int lastColumn = std::min(out.maxColumn, DetailedDayTable::kLastColumn);
  // Output columns count from 1, so column 0 finds nothing and gets an empty header and zeros; for
  // the year it is left untouched. The upper bound keeps a wide preview within the table's last
  // column.
  for (int c = range == 0 ? 1 : 0; c <= lastColumn; ++c) {
    const auto head = out.head.find(source(c));
    table.SetHeadermatrix(0, c, head == out.head.end() || (days && c == nightLabel) ? std::string() : head->second);
    for (int x = 1; x <= table.XStop; ++x) {
      const auto cell = out.cells.find({x, source(c)});
      std::string text = cell == out.cells.end() ? std::string() : cell->second;
      std::replace(text.begin(), text.end(), ',', '.');
      table.SetDataMatrix(0, x, c, static_cast<Single>(Val(text)));
    }
  }
}

std::string FirstCurvesText(CurvesValueState& s, Integer reference, const std::string& delimiter) {
  s.dialog = CurvesDialog::First;
  std::string text;
  CurvesFirstHeaderLine(s, text, delimiter);
  CurvesTextOutput lines(delimiter, "\n");
  for (int group = 0; group < 2; ++group) {
    lines.SetData(CurvesReferenceTitle(reference));
    for (int k = 0; k < s.columns; ++k) {
      const Integer position = s.positions[static_cast<std::size_t>(k)];
      if (position == 0) continue;
      // Choice 1 gives three value cells per column, so its title is written three times to keep
      // titles and cells in line.
      const int copies = s.weekChoice[static_cast<std::size_t>(k + 1)] == 1 ? 3 : 1;
      for (int c = 0; c < copies; ++c) lines.SetData(GetHeader(s, position));
    }
  }
  lines.SetRowEnd();
  // Sums and factors must be ready before the loop: CurvesFirstGroup adds to the sums with each
  // class, and a second call of this function would otherwise go on from the first one's total.
  s.cumClassHours = {0.0f, 0.0f};
  s.dayPartNorm = CurvesDayPartNorm();
  const BalanceTables& bt = balanceTables();
  for (int t = bt.Kv_LowestUsedClass[0]; t <= bt.Kv_HighestUsedClass[0]; ++t) {
    CurvesFirstGroup(s, lines, 1, t, reference);
    CurvesFirstGroup(s, lines, 2, t, reference);
    lines.SetRowEnd();
  }
  return text + lines.Text();
}

std::array<Single, 3> FirstCurvesTestValues(CurvesValueState& s, int column, Integer weekMode, Single temperature) {
  s.dialog = CurvesDialog::First;
  const Single clamped = std::clamp(temperature, -50.0f, 50.0f);
  // The limits give classes -100 to 100. The temperature is rounded to a class here: -3.2 gives
  // -6, so the values shown are those of -3 degrees.
  const Single x = static_cast<Single>(CurvesClass(2.0f * clamped));
  s.weekMode = weekMode;
  const Single dayValue = GetValue(s, 1, x, column);
  const Single nightValue = GetValue(s, 2, x, column);
  // Weighted by 10 day hours and 14 night hours: 20 by day and 8 by night give (200 + 112) / 24 =
  // 13.
  return {dayValue, nightValue, (10.0f * dayValue + 14.0f * nightValue) / 24.0f};
}

void DeliverCurvesToClipboard(CurvesExportChoices& choices) {
  CurvesTextOutput out(choices.delimiter, "\n");
  WriteCurvesExport(choices, out);
  ClipboardExportSink().Deliver(out.Text());
}

void DeliverCurvesToFile(CurvesExportChoices& choices, const std::filesystem::path& file) {
  CurvesTextOutput out(choices.delimiter, kExportLineEnd);
  WriteCurvesExport(choices, out);
  // The sink ends the text with the last row's line end.
  std::string text = out.Text();
  // Two characters are the CR and LF of the last row. With no range checked the text is empty, and
  // without the size test the subtraction would wrap round to a huge length.
  if (text.size() >= 2) text.resize(text.size() - 2);
  TextFileExportSink(file).Deliver(text);
}

std::filesystem::path DeliverCurvesToWorkbook(CurvesExportChoices& choices) {
  Workbook workbook;
  MemoryWorksheet& sheet = workbook.AddSheet(CaptionByLanguage("Kurvor", "Curves"));
  // The project the curves are of heads the sheet, as on the program's other workbooks.
  WriteProjectSheetHead(sheet, 1);
  // Row 1 belongs to the project head, so the curves begin in row 2. The output keeps a reference
  // to the sheet, which the workbook must outlive.
  CurvesSheetOutput out(sheet, 2);
  WriteCurvesExport(choices, out);
  return OpenWorkbookForUser(workbook, CaptionByLanguage("Kurvor", "Curves"));
}

}  // namespace qn7
