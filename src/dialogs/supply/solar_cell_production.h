#pragma once
// What the solar-cell production window shows, without its widgets: the solar-cell units of the
// heat supply with their monthly production read at opening, the consumer categories' monthly
// use from the run's month results, in the display unit chosen (kWh, MWh or Wh/m2), and the
// spreadsheet of those figures.
#include <functional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

struct CellRange;
struct Picture;
class Primärenergi;
class Worksheet;

class SolarCellProductionView {
 public:
  static constexpr int kCategories = 12;
  enum Sort : Integer { kNoSort = -1, kKWh = 0, kMWh = 1, kWhPerSquareMetre = 2 };

  explicit SolarCellProductionView(Primärenergi& supply);

  const Primärenergi& Supply() const { return supply_; }
  // Collects the solar-cell units and their monthly production; the number found.
  Integer Load();
  Integer SolarUnitCount() const { return static_cast<Integer>(unitPlaces_.size()); }
  Integer SolarUnitNumber(Integer i) const { return unitPlaces_.at(static_cast<std::size_t>(i - 1)); }

  // Day part 0 whole day, 1 day, 2 night; -1 none chosen.
  Integer DayPart = 0;
  Integer SortChoice = kKWh;
  Integer ShownSolarUnit = 1;
  std::vector<bool> CategoryShown = std::vector<bool>(kCategories + 1, true);

  // The class range of the outdoor-temperature diagram: the classes where a found unit
  // produces, found at Load; 100 / -100 (no class) when none does.
  Integer LowestTempClass = 100;
  Integer HighestTempClass = -100;
  // The production of found unit i in class t for the chosen day part, in the display unit.
  Single ClassValue(Integer i, Integer t) const;

  // "Fastighetsbelysning" .. "Värme varmvatten" for 1..12.
  static std::string CategoryCaption(Integer category);
  // The caption in the language in use, as the window shows it (the workbook's heads).
  static std::string CategoryCaptionShown(Integer category);
  // Kind 1 the shown unit's production, else the use of consumer category 1..12; month 0 the
  // year; in the display unit. Categories 10..12 sum every electric unit serving the use.
  Single GetMonthValue(Integer Kind, Integer Category, Integer Month) const;
  // The shown unit's production of the month, in the display unit.
  Single GetTempValue(Integer Month) const;
  // Wh/m2 in the display unit.
  Single Convert(Single whPerSquareMetre) const;
  // " kWh", " MWh", " Wh/m²", or "" with no unit chosen.
  std::string sorttext() const;

  // The two tables of the window's figures: the first in the display unit, the second in kWh
  // per m2 of floor area, each header naming the unit of its cells.
  void WriteSheet(Worksheet& sheet) const;

 private:
  Primärenergi& supply_;
  std::vector<Integer> unitPlaces_;
  // (unit, day part 0..2, month 0..13) of each found unit, Wh/m2.
  std::vector<Single> monthValues_;
  Single MonthValue(Integer unit, Integer part, Integer month) const;
  // GetMonthValue before the unit conversion, Wh/m2.
  Single RawMonthValue(Integer Kind, Integer Category, Integer Month) const;
};

// A sheet the caller writes, copied (`copied`) to the clipboard when the setting asks for it,
// else opened as a workbook in the spreadsheet program; failures are the caller's to tell.
void HandOverSolarCellSheet(const std::function<void(Worksheet&)>& write, const CellRange& copied,
                            const std::string& workbookName);

// The export of the window: the sheet to the clipboard when the setting asks for it, else a
// workbook opened in the spreadsheet program; a failure is told in a message.
void ExportSolarCellSheet(const SolarCellProductionView& view);

}  // namespace qn7

namespace qn7 {

// The diagram's picture on a page with the program's frame, titled "Solcell", through the result
// printing services; false (nothing printed) while they are not installed. A failure abandons
// the document and is told.
bool PrintSolarCellPage(const Picture& diagram);

}  // namespace qn7
