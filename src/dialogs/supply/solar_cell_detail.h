#pragma once
// What the solar-cell detail window shows and edits, without its widgets: the solar-cell unit
// whose distribution the graphs show and whose priorities the boxes edit, the heat unit of the
// boxes' last three rows, the unit and day lists, the typed priorities and the hourly series of
// one day in W/m2 of floor area.
#include <array>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class Primärenergi;
class SolarcellDetailedClass;

class SolarCellDetailView {
 public:
  static constexpr int kPriorityRows = 12;  // 0..8 the consumers, 9..11 the chosen heat unit
  static constexpr int kSeries = 101;
  static constexpr int kScaleSteps = 11;

  SolarCellDetailView(SolarcellDetailedClass& calc, Primärenergi& supply);

  const Primärenergi& Supply() const { return supply_; }

  // The place of the first solar-cell unit of the heat supply; 0 when there is none.
  Integer ShownSolarPlace() const;

  // "Söndag" .. "Lördag" for 1..7, "Dagar" otherwise.
  static std::string WeekdayText(Integer n);
  // The calendar year of a climate-file generation; 2016 for one the data does not name.
  static Integer CalendarYear(Integer generation);
  // "Medel för månad", then "<d> <weekday>" for each day of the month.
  static std::vector<std::string> DayListTexts(Integer month, Integer year);
  // "Enhet <u> <name>", with " *(ingen elkonsument!)" for a unit that uses no electricity.
  std::vector<std::string> UnitListTexts() const;

  // The heat unit of rows 9..11: the unit list's index + 1.
  void ChooseHeatUnit(Integer listIndex) { heatUnit_ = listIndex + 1; }
  Integer HeatUnit() const { return heatUnit_; }
  bool HeatUnitUsesElectricity() const;

  // The priority box of a row shows the shown solar-cell unit's setting; -1 without one.
  Integer ShownPriority(Integer row) const;
  // A priority typed into a row: its leading number (0 when none), held to the 16-bit range,
  // goes into the shown solar-cell unit; a changed value marks the project changed and
  // distributes the production again. False when nothing was stored.
  bool StorePriority(Integer row, const std::string& text);

  // ---- The hourly series of one day ------------------------------------------------------
  struct Values {
    Single Demand = 0.0f;
    Single Solar = 0.0f;
  };
  // Series drawn: 0..8 by the caller's boxes (shown[0..8]), the heat series by the
  // calculation's show flags; shown[12] the solar series.
  void PresetValue(Integer month, Integer day, const std::array<bool, 13>& shown);
  const Values& HourSeries(Integer hour, Integer series) const;
  Single HourExport(Integer hour) const;
  const Values& HourTotals(Integer hour) const;
  const Values& DayPeak() const { return dayPeak_; }
  Single ScaleBasis() const { return scaleBasis_; }
  Integer LastSeries() const { return lastSeries_; }
  // The axis top of step 1..11 (1, 2, 5 .. 2000 W/m2) and the smallest step that holds `basis`.
  static Single ScaleTop(Integer step);
  static Integer AutomaticScaleStep(Single basis);

  // Fill and stripe colour of series 0..103: 0..11 the legend's, 12..101 repeating 9..11.
  static Long SeriesFill(Integer series);
  static Long SeriesStripe(Integer series);

  // The day view of a day (0 the month's mean day): 24 stacked hour bars in W/m2, the solar
  // electricity (spread over the series with `spread`), the hour's outdoor temperature in
  // green and its direct radiation in red on the right axis. `scaleStep` 0 chooses the step,
  // 1..11 is a fixed one, -1 draws the frame only.
  void DrawDay(Canvas& canvas, Integer month, Integer day, const std::array<bool, 13>& shown, bool spread,
               Integer scaleStep);
  Integer ScaleStepUsed() const { return scaleStepUsed_; }

  // The month view of `month` in `year`: a bar per day, or with `fine` a bar per hour, weekends
  // shaded. The year view: a bar per month, or with `fine` a bar per day. Same axes, colours
  // and scale steps as the day view; `scaleStep` -1 draws nothing.
  void DrawMonth(Canvas& canvas, Integer month, Integer year, const std::array<bool, 13>& shown, bool spread,
                 Integer scaleStep, bool fine);
  void DrawYear(Canvas& canvas, Integer year, const std::array<bool, 13>& shown, bool spread, Integer scaleStep,
                bool fine);
  // The month and year tables: a slot is an hour of the month (fine month view), a day of the
  // month (coarse) or a day of the year.
  const Values& PeriodSeries(Integer slot, Integer series) const;
  Single PeriodExport(Integer slot) const { return periodExport_.at(static_cast<std::size_t>(slot)); }
  const Values& PeriodTotals(Integer slot) const { return periodTotals_.at(static_cast<std::size_t>(slot)); }
  const Values& MonthSeries(Integer month, Integer series) const;
  const Values& MonthTotals(Integer month) const { return monthTotals_.at(static_cast<std::size_t>(month)); }

 private:
  // kW of the calculation to W/m2.
  Single ToWattPerSquareMetre(Single kilowatt) const;
  void SetValueToGraf(Integer series, Integer channel, Integer hour, bool shown, bool withExport);
  void CopyDay(Integer day, bool fine);
  void CopyD_Days(Integer month, Integer day, Integer daysInMonth, Integer dayOfYear);
  Values& PeriodCell(Integer slot, Integer series);
  Values DayMean(Integer series) const;
  Single DayMeanExport() const;
  // The outdoor temperature of a day from x0 to x0 + 1, hour by hour or as its mean.
  void DrawDayTemperature(Canvas& canvas, Integer month, Integer day, double x0, bool hourly, Single& previous) const;
  // Grid, left labels and the right temperature axis of a period view ending at x = `end`.
  void DrawPeriodAxes(Canvas& canvas, double end, const std::vector<bool>& weekend, double tick, double labelX,
                      double captionX);

  SolarcellDetailedClass& calc_;
  Primärenergi& supply_;
  Integer heatUnit_ = 1;
  Integer month_ = 1;
  Integer day_ = 1;
  Integer days_ = 31;
  std::array<std::array<Values, kSeries>, 24> hourSeries_{};
  std::array<Single, 24> hourExport_{};
  std::array<Values, 24> hourTotals_{};
  Values dayPeak_;
  Single scaleBasis_ = 0.0f;
  Integer lastSeries_ = 0;
  Integer scaleStepUsed_ = 0;
  static constexpr int kSlots = 801;
  std::vector<Values> periodSeries_ = std::vector<Values>(static_cast<std::size_t>(kSlots) * kSeries);
  std::vector<Single> periodExport_ = std::vector<Single>(kSlots);
  std::vector<Values> periodTotals_ = std::vector<Values>(kSlots);
  std::vector<Values> monthSeries_ = std::vector<Values>(static_cast<std::size_t>(13) * kSeries);
  std::array<Single, 13> monthExport_{};
  std::array<Values, 13> monthTotals_{};
  Values monthSums_;  // every hour the fine month view stored since the window opened
};

}  // namespace qn7
