/*
 * Prepares and draws the solar electricity view: hourly, daily or monthly demand and solar supply
 * in W/m² as stacked bars, with the outdoor temperature as a line over them. A drawing call sends
 * each day through PresetValue, which fills the shared hour buffers from the calculation. The
 * month and year views then copy these buffers into period or month cells before the next day
 * overwrites them. The scale step is chosen after all values are gathered, and only then are the
 * bars drawn. The text and priority methods serve the lists and input fields beside the diagram,
 * and storing a changed priority reruns the calculation.
 */
#include "dialogs/supply/solar_cell_detail.h"

#include <algorithm>
#include <cmath>

#include "calc/solarcells/solar_cell_calc.h"
#include "model/input/bv_input.h"
#include "platform/canvas.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "runtime/date.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// Highest W/m² of the value axis for each scale step, which counts from 1, so step 6 reaches 50.
// The values must rise, since AutomaticScaleStep stops at the first one that is high enough.
constexpr Single kSolarCellScaleTops[SolarCellDetailView::kScaleSteps] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};

// Rounds to a whole number and holds it within 16 bits before the cast, so an input of 40000
// becomes 32767 instead of overflowing. With the default rounding mode halves go to the even
// number: 2.5 gives 2 and 3.5 gives 4.
Integer SolarCellDetailLimited(double v) {
  return static_cast<Integer>(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}

}  // namespace

SolarCellDetailView::SolarCellDetailView(SolarcellDetailedClass& calc, Primärenergi& supply)
    : calc_(calc), supply_(supply) {}

// Finds the lowest-numbered unit with heater type 14; the solar values and priorities shown belong
// to this one even if more such units exist. The callers take 0 as no solar unit and then show
// zero or refuse the input.
Integer SolarCellDetailView::ShownSolarPlace() const {
  for (Integer u = 1; u <= std::min<Integer>(supply_.UnitNr, SolarcellDetailedClass::kMaxPlace); ++u)
    if (supply_.HasUnit(u) && supply_.Unit(u).Heater_Nr == 14) return u;
  return 0;
}

// Weekdays count from 1 for Sunday to 7 for Saturday, which is also what the weekend tests in the
// month and year views rely on. Other numbers give the general word for days.
std::string SolarCellDetailView::WeekdayText(Integer n) {
  static const char* const kNames[] = {"Söndag", "Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag"};
  return n >= 1 && n <= 7 ? kNames[n - 1] : "Dagar";
}

// A generation without a year of its own, reported as 0, is shown with the calendar of 2016, a
// leap year, so its February has 29 days.
Integer SolarCellDetailView::CalendarYear(Integer generation) {
  const Integer year = SolarcellDetailedClass::YearOfGeneration(generation);
  return year == 0 ? Integer{2016} : year;
}

// The first entry stands for the mean day, so the position in the list equals the day number that
// PresetValue expects: 0 for the mean, 1 for the first of the month. An entry put before it would
// shift every day.
std::vector<std::string> SolarCellDetailView::DayListTexts(Integer month, Integer year) {
  static const char* const kEnglishDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  const bool english = IsEnglishLanguage();
  std::vector<std::string> texts{CaptionByLanguage("Medel för månad", "Mean of the month")};
  const Long days = SolarcellDetailedClass::NrOfDays(month, year);
  for (Integer d = 1; d <= days; ++d) {
    const Integer weekday = SolarcellDetailedClass::WeekDayOf(year, month, d);
    texts.push_back(Format(d) + " " +
                    (english && weekday >= 1 && weekday <= 7 ? std::string(kEnglishDays[weekday - 1]) : WeekdayText(weekday)));
  }
  return texts;
}

// Numbers without a unit are skipped, so a text's position in the list can differ from its unit
// number; the number inside the text is the one that counts. Units that don't run on electricity
// stay in the list with a remark.
std::vector<std::string> SolarCellDetailView::UnitListTexts() const {
  std::vector<std::string> texts;
  for (Integer u = 1; u <= supply_.UnitNr; ++u) {
    if (!supply_.HasUnit(u)) continue;
    const PrimärEnergiUnits& unit = supply_.Unit(u);
    std::string text = CaptionByLanguage("Enhet ", "Unit ") + Format(u) + " " + ShownUnitName(unit);
    if (unit.FuelNr != kElectricityFuel) text += CaptionByLanguage(" *(ingen elkonsument!)", " *(no electricity user!)");
    texts.push_back(text);
  }
  return texts;
}

bool SolarCellDetailView::HeatUnitUsesElectricity() const {
  return heatUnit_ >= 1 && heatUnit_ <= supply_.UnitNr && supply_.HasUnit(heatUnit_) &&
         supply_.Unit(heatUnit_).FuelNr == kElectricityFuel;
}

// Returns -1 when there is no solar unit, the row is out of range, or a heat row has no valid heat
// unit selected.
Integer SolarCellDetailView::ShownPriority(Integer row) const {
  const Integer place = ShownSolarPlace();
  if (place == 0 || row < 0 || row >= kPriorityRows) return -1;
  if (row <= 8) return calc_.GetPriorityOfUnit(place, row);
  if (heatUnit_ < 1 || heatUnit_ > supply_.UnitNr) return -1;
  // Each heat unit has three priorities after the nine common ones, numbered like the series in
  // PresetValue. Row 9 gives 9 for unit 1 and 12 for unit 2; row 11 of unit 2 gives 14.
  return calc_.GetPriorityOfUnit(place, 3 * heatUnit_ + row - 3);
}

// Returns true only when a priority really changed. Refused input and an unchanged value leave
// both the project's change mark and the calculation alone, so leaving a field untouched costs no
// new run.
bool SolarCellDetailView::StorePriority(Integer row, const std::string& text) {
  const Integer place = ShownSolarPlace();
  if (place == 0 || row < 0 || row >= kPriorityRows) return false;
  if (row > 8 && (heatUnit_ < 1 || heatUnit_ > supply_.UnitNr)) return false;
  const Integer value = SolarCellDetailLimited(CDbl(NumValue(std::string_view(text))));
  PrimärEnergiUnits& s = supply_.Unit(place);
  // The order must match rows 0 to 8 and the order of the common series, because the row number
  // picks the field directly.
  Integer* const consumers[9] = {&s.Solceller_UseForLight_B, &s.Solceller_UseForLight_U, &s.Solceller_UseForAux_B,
                                 &s.Solceller_UseForAux_U,   &s.Solceller_UseForExtra_B, &s.Solceller_UseForExtra_U,
                                 &s.Solceller_UseForCool_A,  &s.Solceller_UseForCool_W,  &s.Solceller_UseForFan};
  // Only the chosen branch is evaluated, so the heat fields are indexed by heatUnit_ just for rows
  // above 8, where its range has been checked above.
  Integer& field = row <= 8 ? *consumers[row]
                   : row == 9 ? s.Solceller_UseForRad.at(heatUnit_)
                   : row == 10 ? s.Solceller_UseForVent.at(heatUnit_)
                               : s.Solceller_UseForHotWater.at(heatUnit_);
  if (field == value) return false;
  field = value;
  // The priorities belong to the project's heat supply.
  MarkProjectChanged();
  // The run comes after the new value is stored; started earlier it could not take the changed
  // priority into account.
  calc_.RunSolar();
  return true;
}

// ---- Hourly series ------------------------------------------------------------------------

Single SolarCellDetailView::ToWattPerSquareMetre(Single kilowatt) const {
  // Converts kW for the whole building to W per m² of its total area: 5 kW on 200 m² gives 25.
  // Without an area the result is 0, which avoids a division by zero and leaves the diagram empty.
  const Single area = Bv().Bv_Totalyta;
  return area > 0.0f ? kilowatt * 1000.0f / area : 0.0f;
}

const SolarCellDetailView::Values& SolarCellDetailView::HourSeries(Integer hour, Integer series) const {
  return hourSeries_.at(static_cast<std::size_t>(hour)).at(static_cast<std::size_t>(series));
}
Single SolarCellDetailView::HourExport(Integer hour) const { return hourExport_.at(static_cast<std::size_t>(hour)); }
const SolarCellDetailView::Values& SolarCellDetailView::HourTotals(Integer hour) const {
  return hourTotals_.at(static_cast<std::size_t>(hour));
}

// Fills one series of one hour and adds it to the hour's totals, which the caller must have
// cleared first. A hidden series loses its demand but keeps its solar share, so the solar total
// doesn't depend on which demands are shown.
void SolarCellDetailView::SetValueToGraf(Integer series, Integer channel, Integer hour, bool shown, bool withExport) {
  const Integer place = ShownSolarPlace();
  // Day 0 means the mean day: the same hour is averaged over all days of the month. The sum is
  // kept in double so that up to 31 additions lose little precision.
  const auto mean = [&](Integer unit, Integer c) {
    if (day_ != 0) return calc_.EnergiDemand(unit, month_, day_, hour, c);
    double sum = 0.0;
    for (Integer d = 1; d <= days_; ++d) sum += calc_.EnergiDemand(unit, month_, d, hour, c);
    return static_cast<Single>(sum / days_);
  };
  Values& v = hourSeries_.at(static_cast<std::size_t>(hour)).at(static_cast<std::size_t>(series));
  Values& total = hourTotals_.at(static_cast<std::size_t>(hour));
  // Unit 0 asks for the demand, while the solar unit's own number asks for what it supplies to the
  // same channel.
  v.Demand = shown ? ToWattPerSquareMetre(mean(0, channel)) : 0.0f;
  total.Demand += v.Demand;
  v.Solar = place != 0 ? ToWattPerSquareMetre(mean(place, channel)) : 0.0f;
  total.Solar += v.Solar;
  // The export belongs to the hour and not to a series, so it may be added only once per hour;
  // PresetValue asks for it with the first series alone.
  if (!withExport) return;
  Single& exported = hourExport_.at(static_cast<std::size_t>(hour));
  // Channel -1 asks for the solar unit's export, which has its own buffer but counts in the solar
  // total.
  exported = place != 0 ? ToWattPerSquareMetre(mean(place, -1)) : 0.0f;
  total.Solar += exported;
}

// Loads the 24 hours of one day, or of the mean day for day 0, into the hour buffers and replaces
// what they held. Flags 0 to 8 of `shown` switch the common demand series and flag 12 the solar
// electricity.
void SolarCellDetailView::PresetValue(Integer month, Integer day, const std::array<bool, 13>& shown) {
  month_ = month;
  day_ = day;
  // Must be set before the hours are read, as the mean day both loops over and divides by this
  // number.
  days_ = static_cast<Integer>(SolarcellDetailedClass::NrOfDays(month, calc_.ThisYear_p()));
  dayPeak_ = {};
  const Integer units = std::min<Integer>(supply_.UnitNr, 30);
  for (Integer h = 0; h <= 23; ++h) {
    hourTotals_.at(static_cast<std::size_t>(h)) = {};
    for (Integer k = 0; k <= 8; ++k) SetValueToGraf(k, k + 2, h, shown.at(static_cast<std::size_t>(k)), k == 0);
    for (Integer u = 1; u <= units; ++u) {
      // Each unit takes three series in a row for its heat demands: unit 1 has 9, 10 and 11, unit
      // 2 has 12, 13 and 14. Their visibility comes from the calculation's own setting, not from
      // `shown`.
      for (const auto& [series, channel] : {std::pair{3 * u + 6, u + 11}, {3 * u + 7, u + 36}, {3 * u + 8, u + 61}}) {
        const bool heatShown = channel <= 100 && calc_.ShowParameter_Show(channel) == 1;
        SetValueToGraf(series, channel, h, heatShown, false);
      }
      // Ends as the highest series in use, 14 for two units, and bounds the series loops of the
      // drawing and copying methods.
      lastSeries_ = 3 * u + 8;
    }
    const Values& total = hourTotals_.at(static_cast<std::size_t>(h));
    dayPeak_.Demand = std::max(dayPeak_.Demand, total.Demand);
    dayPeak_.Solar = std::max(dayPeak_.Solar, total.Solar);
  }
  // The automatic scale follows the highest hourly demand total, and a higher solar total raises
  // it only when solar electricity is drawn.
  scaleBasis_ = dayPeak_.Demand;
  if (shown.at(12) && dayPeak_.Solar > scaleBasis_) scaleBasis_ = dayPeak_.Solar;
}

// Steps outside the range take the nearest valid one, so 0 gives the first top and never an index
// before the table.
Single SolarCellDetailView::ScaleTop(Integer step) {
  return kSolarCellScaleTops[std::clamp<Integer>(step, 1, kScaleSteps) - 1];
}

// Picks the lowest step whose top holds the value. For 30 W/m² a top of 20 would give a height of
// 1500, so the search goes on to 50, height 600, and returns step 6. Above 2000 it stops at step
// 11 and the bars pass the top of the diagram.
Integer SolarCellDetailView::AutomaticScaleStep(Single basis) {
  Integer step = 1;
  while (1000.0f / ScaleTop(step) * basis > 1000.0f && step <= 10) ++step;
  return step;
}

namespace {

struct SolarCellDetailColours {
  Long fill, stripe;
};
// Colours of series 0 to 11. Where both colours of a pair are equal, the stripes merge into the
// fill and the bar looks plain.
constexpr SolarCellDetailColours kSolarCellDetailSeries[12] = {
    {MakeColour(255, 224, 192), MakeColour(255, 183, 123)}, {MakeColour(255, 224, 192), MakeColour(255, 224, 192)},
    {MakeColour(191, 205, 219), MakeColour(122, 146, 173)}, {MakeColour(191, 205, 219), MakeColour(191, 205, 219)},
    {MakeColour(240, 240, 240), MakeColour(218, 218, 218)}, {MakeColour(240, 240, 240), MakeColour(240, 240, 240)},
    {MakeColour(128, 255, 255), MakeColour(44, 255, 255)},  {MakeColour(128, 255, 255), MakeColour(128, 255, 255)},
    {MakeColour(128, 255, 128), MakeColour(128, 255, 128)}, {MakeColour(255, 176, 176), MakeColour(255, 94, 94)},
    {MakeColour(255, 94, 94), MakeColour(255, 94, 94)},     {MakeColour(255, 176, 176), MakeColour(255, 176, 176)}};
constexpr Long kSolarCellDetailBand = MakeColour(224, 224, 224);
constexpr Long kSolarCellDetailInnerGrid = MakeColour(240, 240, 240);
constexpr Long kSolarCellDetailGreen = MakeColour(0, 128, 0);
constexpr Long kSolarCellDetailRed = MakeColour(255, 0, 0);
constexpr Long kSolarCellDetailSolar = MakeColour(255, 255, 128);
constexpr Long kSolarCellDetailExport = MakeColour(255, 0, 255);

// The three heat series of later units repeat the colours of entries 9 to 11, so series 14 gives 9
// + 2 % 3 = 11. Numbers outside 0 to 101 give null, which the callers turn into black.
const SolarCellDetailColours* SolarCellDetailRow(Integer s) {
  if (s < 0 || s > 101) return nullptr;
  return &kSolarCellDetailSeries[s <= 11 ? s : 9 + (s - 12) % 3];
}

}  // namespace

Long SolarCellDetailView::SeriesFill(Integer series) {
  const SolarCellDetailColours* c = SolarCellDetailRow(series);
  return c != nullptr ? c->fill : kColourBlack;
}

Long SolarCellDetailView::SeriesStripe(Integer series) {
  const SolarCellDetailColours* c = SolarCellDetailRow(series);
  return c != nullptr ? c->stripe : kColourBlack;
}

// A negative scale step draws only the empty axes, 0 chooses the scale automatically and a
// positive one is used as given, within the table. The series are loaded before the scale is
// chosen because the automatic step depends on their peak.
void SolarCellDetailView::DrawDay(Canvas& canvas, Integer month, Integer day, const std::array<bool, 13>& shown,
                                  bool spread, Integer scaleStep) {
  canvas.Cls();
  // One x unit is an hour and y grows upwards, with the diagram from 0 to 1000 and margins around
  // it for the labels.
  canvas.Scale(-1, 1100, 25, -100);
  canvas.Line(0, 0, 24, 0);
  canvas.Line(0, 0, 0, 1000);
  scaleStepUsed_ = 0;
  if (scaleStep < 0) return;
  PresetValue(month, day, shown);
  scaleStepUsed_ = scaleStep == 0 ? AutomaticScaleStep(scaleBasis_) : std::clamp<Integer>(scaleStep, 1, kScaleSteps);
  const Single top = ScaleTop(scaleStepUsed_);
  // Turns W/m² into diagram height: with a top of 50 the factor is 20, so 30 W/m² stands 600 high.
  const Single factor = 1000.0f / top;
  // The climate's hour, or the hour's mean over the month for the mean day; tenths / W/m2.
  const auto hourly = [&](bool radiation, Integer h) -> Single {
    const auto one = [&](Integer d) { return radiation ? calc_.HourRadiation(month, d, h) : calc_.HourTemp(month, d, h); };
    if (day != 0) return one(day);
    double sum = 0.0;
    for (Integer d = 1; d <= days_; ++d) sum += one(d);
    return static_cast<Single>(sum / days_);
  };
  canvas.Line(8, 0, 18, 1000, kSolarCellDetailBand, LineForm::FilledBox);
  canvas.Line(0, 500, 24, 500, kColourBlack);
  canvas.Line(0, 0, 0, 1000, kColourBlack);
  for (int y = 0; y <= 1000; y += 100) {
    canvas.Line(0, y, 24, y, kSolarCellDetailBand);
    canvas.Line(8, y, 18, y, kSolarCellDetailInnerGrid);
    canvas.Line(-0.2, y, 0, y, kColourBlack);
    canvas.SetCurrentX(-1);
    canvas.SetCurrentY(y + 50);
    // The three lowest scales need decimals, since a top of 5 has a line at every 0.5. From a top
    // of 10 upwards each line falls on a whole number.
    canvas.Print(Format(top * y / 1000.0f, scaleStepUsed_ > 3 ? "0" : "0.00"));
  }
  canvas.SetCurrentX(1);
  canvas.SetCurrentY(1050);
  canvas.Print(CaptionByLanguage("Medeleffekt W/m²", "Mean power W/m²"));
  canvas.Line(24, 0, 24, 1000, kSolarCellDetailGreen);
  for (int y = 100; y <= 900; y += 100) {
    canvas.Line(24, y, 24.2, y, kSolarCellDetailGreen);
    canvas.SetCurrentX(24.2);
    canvas.SetCurrentY(y + 50);
    // The temperature axis has its zero at 500 and ten units per degree, so height 700 is labelled
    // 20 and height 400 is labelled -10.
    canvas.Print(Format((y - 500) / 10, "0"));
  }
  canvas.SetCurrentX(23);
  canvas.SetCurrentY(1050);
  canvas.Print("Temp °C");
  // Temperatures come in tenths of a degree, so adding 500 fits them to the right-hand axis: 20.5
  // °C is 205 and lands at 705. The radiation line uses the same offset.
  Single previousTemp = hourly(false, 0) + 500.0f;
  Single previousRadiation = hourly(true, 0) + 500.0f;
  for (Integer h = 1; h <= 23; ++h) {
    const Single temp = hourly(false, h) + 500.0f;
    const Single radiation = hourly(true, h) + 500.0f;
    // Each point lies at h + 0.5, the middle of its hour's bar, and is joined to the point of the
    // hour before.
    canvas.Line(h - 0.5, previousTemp, h + 0.5, temp, kSolarCellDetailGreen);
    canvas.Line(h - 0.5, previousRadiation, h + 0.5, radiation, kSolarCellDetailRed);
    previousTemp = temp;
    previousRadiation = radiation;
  }
  for (Integer h = 0; h <= 23; ++h) {
    // Holds the lower edge of each series' box, and one more entry for the top of the whole stack.
    // It starts at zero for every hour.
    std::array<Single, kSeries + 1> bottom{};
    for (Integer s = 0; s <= lastSeries_; ++s) {
      const Single b = bottom[static_cast<std::size_t>(s)];
      const Single t = b + HourSeries(h, s).Demand * factor;
      bottom[static_cast<std::size_t>(s + 1)] = t;
      canvas.Line(h, b, h + 1, t, SeriesFill(s), LineForm::FilledBox);
      canvas.Line(h + 0.2, b, h + 0.4, t, SeriesStripe(s), LineForm::FilledBox);
      canvas.Line(h + 0.6, b, h + 0.8, t, SeriesStripe(s), LineForm::FilledBox);
      canvas.Line(h, b, h + 1, t, kColourBlack, LineForm::Box);
    }
    const Values& total = HourTotals(h);
    // Hours without solar electricity are left out, as a box of no height would still leave a
    // black line.
    if (!shown.at(12) || !(total.Solar > 0.0f)) continue;
    const auto segment = [&](double y1, double y2, Long colour) {
      canvas.Line(h + 0.25, y1, h + 0.75, y2, colour, LineForm::FilledBox);
      canvas.Line(h + 0.25, y1, h + 0.75, y2, kColourBlack, LineForm::Box);
    };
    // Spread, each solar share starts at the foot of the demand it covers, with the export on top
    // of the stack. With demands of 10 and 20 at factor 20, a share of 5 in the second series
    // reaches from 200 to 300. Otherwise a single box shows the total from the axis.
    if (spread) {
      for (Integer s = 0; s <= lastSeries_; ++s) {
        const Single b = bottom[static_cast<std::size_t>(s)];
        segment(b, b + HourSeries(h, s).Solar * factor, kSolarCellDetailSolar);
      }
      const Single b = bottom[static_cast<std::size_t>(lastSeries_ + 1)];
      segment(b, b + HourExport(h) * factor, kSolarCellDetailExport);
    } else {
      segment(0, total.Solar * factor, kSolarCellDetailSolar);
    }
  }
}

// ---- Month and year views -----------------------------------------------------------------

SolarCellDetailView::Values& SolarCellDetailView::PeriodCell(Integer slot, Integer series) {
  // The cells lie in one flat array, a full row of kSeries for each slot. Slots count from 1:
  // hours or days of a month, or days of a year.
  return periodSeries_.at(static_cast<std::size_t>(slot) * kSeries + static_cast<std::size_t>(series));
}

const SolarCellDetailView::Values& SolarCellDetailView::PeriodSeries(Integer slot, Integer series) const {
  return periodSeries_.at(static_cast<std::size_t>(slot) * kSeries + static_cast<std::size_t>(series));
}

const SolarCellDetailView::Values& SolarCellDetailView::MonthSeries(Integer month, Integer series) const {
  return monthSeries_.at(static_cast<std::size_t>(month) * kSeries + static_cast<std::size_t>(series));
}

// Averages the day now in the hour buffers, so it must be called before PresetValue loads another
// one.
SolarCellDetailView::Values SolarCellDetailView::DayMean(Integer series) const {
  Values mean;
  for (Integer h = 0; h <= 23; ++h) {
    mean.Demand += HourSeries(h, series).Demand / 24.0f;
    mean.Solar += HourSeries(h, series).Solar / 24.0f;
  }
  return mean;
}

Single SolarCellDetailView::DayMeanExport() const {
  Single mean = 0.0f;
  for (Integer h = 0; h <= 23; ++h) mean += HourExport(h) / 24.0f;
  return mean;
}

// Draws one day's part of the temperature line and leaves its last height in `previous`, so the
// days must be drawn in order for the line to join. The caller starts `previous` at the first hour
// of the period.
void SolarCellDetailView::DrawDayTemperature(Canvas& canvas, Integer month, Integer day, double x0, bool hourly,
                                             Single& previous) const {
  if (hourly) {
    for (Integer h = 0; h <= 23; ++h) {
      const Single t = calc_.HourTemp(month, day, h) + 500.0f;
      // Hour 0 starts one hour left of the day's edge, where the day before ended, so no gap
      // appears at midnight.
      canvas.Line(x0 + (h - 1) / 24.0, previous, x0 + h / 24.0, t, kSolarCellDetailGreen);
      previous = t;
    }
    return;
  }
  double sum = 0.0;
  for (Integer h = 0; h <= 23; ++h) sum += calc_.HourTemp(month, day, h);
  const Single t = static_cast<Single>(sum / 24.0) + 500.0f;
  canvas.Line(x0, previous, x0 + 1, t, kSolarCellDetailGreen);
  previous = t;
}

// Saves the day held in the hour buffers under the month's slots, hour by hour when `fine`,
// otherwise as one daily mean. PresetValue must have loaded that same day just before.
void SolarCellDetailView::CopyDay(Integer day, bool fine) {
  if (fine) {
    for (Integer h = 0; h <= 23; ++h) {
      // Hours are numbered through the month from 1: day 1 takes 1 to 24 and hour 0 of day 2 takes
      // 25. DrawMonth uses the same formula when it reads them back.
      const Integer slot = (day - 1) * 24 + h + 1;
      Values total;
      for (Integer s = 0; s <= lastSeries_; ++s) {
        PeriodCell(slot, s) = HourSeries(h, s);
        total.Demand += HourSeries(h, s).Demand;
        total.Solar += HourSeries(h, s).Solar;
      }
      periodExport_.at(static_cast<std::size_t>(slot)) = HourExport(h);
      total.Solar += HourExport(h);
      periodTotals_.at(static_cast<std::size_t>(slot)) = total;
      monthSums_.Demand += total.Demand;
      monthSums_.Solar += total.Solar;
    }
    return;
  }
  Values total;
  for (Integer s = 0; s <= lastSeries_; ++s) {
    const Values mean = DayMean(s);
    PeriodCell(day, s) = mean;
    total.Demand += mean.Demand;
    total.Solar += mean.Solar;
  }
  const Single exported = DayMeanExport();
  periodExport_.at(static_cast<std::size_t>(day)) = exported;
  // The export is in no series, so it has to be added separately for the total to cover all the
  // solar electricity.
  total.Solar += exported;
  periodTotals_.at(static_cast<std::size_t>(day)) = total;
}

// Saves one day's means for the year view and builds the month's means alongside. It must be
// called once for each day of the month in rising order, since the first day starts the sums and
// the last one closes them.
void SolarCellDetailView::CopyD_Days(Integer month, Integer day, Integer daysInMonth, Integer dayOfYear) {
  // Day 1 overwrites what an earlier drawing left, later days add, and the last day adds and
  // divides. With 6 every day in a 30-day month the sum is 174 after day 29, and day 30 gives 180
  // / 30 = 6.
  const auto fold = [&](Single& sum, Single value) {
    if (day == 1) sum = value;
    else if (day < daysInMonth) sum += value;
    else sum = (sum + value) / static_cast<Single>(daysInMonth);
  };
  Values total;
  for (Integer s = 0; s <= lastSeries_; ++s) {
    const Values mean = DayMean(s);
    PeriodCell(dayOfYear, s) = mean;
    total.Demand += mean.Demand;
    total.Solar += mean.Solar;
    Values& m = monthSeries_.at(static_cast<std::size_t>(month) * kSeries + static_cast<std::size_t>(s));
    fold(m.Demand, mean.Demand);
    fold(m.Solar, mean.Solar);
  }
  const Single exported = DayMeanExport();
  periodExport_.at(static_cast<std::size_t>(dayOfYear)) = exported;
  total.Solar += exported;
  periodTotals_.at(static_cast<std::size_t>(dayOfYear)) = total;
  fold(monthExport_.at(static_cast<std::size_t>(month)), exported);
  // Before the last day the month cells still hold sums, not means, so the month's total can only
  // be formed after the final fold.
  if (day != daysInMonth) return;
  Values sums;
  for (Integer s = 0; s <= lastSeries_; ++s) {
    sums.Demand += MonthSeries(month, s).Demand;
    sums.Solar += MonthSeries(month, s).Solar;
  }
  sums.Solar += monthExport_.at(static_cast<std::size_t>(month));
  monthTotals_.at(static_cast<std::size_t>(month)) = sums;
}

// Draws the value axis at the left and the temperature axis at `end` for the month and year views.
// It reads scaleStepUsed_, so the scale must be chosen first. `weekend` is indexed by day from 1,
// and its entry 0 is unused.
void SolarCellDetailView::DrawPeriodAxes(Canvas& canvas, double end, const std::vector<bool>& weekend, double tick,
                                         double labelX, double captionX) {
  const Single top = ScaleTop(scaleStepUsed_);
  canvas.Line(0, 500, end, 500, kColourBlack);
  canvas.Line(0, 0, 0, 1000, kColourBlack);
  for (int y = 0; y <= 1000; y += 100) {
    canvas.Line(0, y, end, y, kSolarCellDetailBand);
    // Grid lines are drawn lighter across a weekend column, whose background has the grid's own
    // colour and would hide them.
    for (std::size_t d = 1; d < weekend.size(); ++d)
      if (weekend[d]) canvas.Line(static_cast<double>(d) - 1, y, static_cast<double>(d), y, kSolarCellDetailInnerGrid);
    canvas.Line(-tick, y, 0, y, kColourBlack);
    canvas.SetCurrentX(labelX);
    canvas.SetCurrentY(y + 50);
    canvas.Print(Format(top * y / 1000.0f, scaleStepUsed_ > 3 ? "0" : "0.00"));
  }
  canvas.SetCurrentX(captionX);
  canvas.SetCurrentY(1050);
  canvas.Print(CaptionByLanguage("Effekt W/m²", "Power W/m²"));
  canvas.Line(end, 0, end, 1000, kSolarCellDetailGreen);
  for (int y = 100; y <= 900; y += 100) {
    canvas.Line(end, y, end + tick, y, kSolarCellDetailGreen);
    canvas.SetCurrentX(end + tick);
    canvas.SetCurrentY(y + 50);
    canvas.Print(Format((y - 500) / 10, "0"));
  }
  canvas.SetCurrentX(end - 1);
  canvas.SetCurrentY(1050);
  canvas.Print("Temp °C");
}

// Works in passes: weekend background, gathering of all days, axes and temperature, then bars. The
// gathering must be finished before any bar is drawn, because all days share one scale.
void SolarCellDetailView::DrawMonth(Canvas& canvas, Integer month, Integer year, const std::array<bool, 13>& shown,
                                    bool spread, Integer scaleStep, bool fine) {
  const Integer n = static_cast<Integer>(SolarcellDetailedClass::NrOfDays(month, year));
  canvas.Cls();
  scaleStepUsed_ = 0;
  if (scaleStep < 0) return;
  canvas.Scale(-1, 1100, n + 1, -100);
  canvas.Line(0, 0, n, 0);
  canvas.Line(0, 0, 0, 1000);
  std::vector<bool> weekend(static_cast<std::size_t>(n) + 1, false);
  for (Integer d = 1; d <= n; ++d) {
    const Integer wd = SolarcellDetailedClass::WeekDayOf(year, month, d);
    // 1 is Sunday and 7 is Saturday; other days keep the plain background.
    if (wd != 1 && wd != 7) continue;
    weekend[static_cast<std::size_t>(d)] = true;
    canvas.Line(d - 1, 0, d, 1000, kSolarCellDetailBand, LineForm::FilledBox);
  }
  Single basis = 0.0f;
  for (Integer d = 1; d <= n; ++d) {
    PresetValue(month, d, shown);
    CopyDay(d, fine);
    if (fine) {
      // Hourly columns need room for the highest hour, while daily columns need room only for the
      // highest daily mean, which is usually lower.
      basis = std::max(basis, scaleBasis_);
    } else {
      basis = std::max(basis, PeriodTotals(d).Demand);
      if (shown.at(12)) basis = std::max(basis, PeriodTotals(d).Solar);
    }
  }
  scaleStepUsed_ = scaleStep == 0 ? AutomaticScaleStep(basis) : std::clamp<Integer>(scaleStep, 1, kScaleSteps);
  const Single factor = 1000.0f / ScaleTop(scaleStepUsed_);
  DrawPeriodAxes(canvas, n, weekend, 0.2, -1, 1);
  Single previous = calc_.HourTemp(month, 1, 0) + 500.0f;
  for (Integer d = 1; d <= n; ++d) DrawDayTemperature(canvas, month, d, d - 1, fine, previous);
  std::array<Single, kSeries + 1> bottom{};
  // Stacks one slot's demands and leaves the edges in `bottom`, which the solar boxes read, so it
  // must run before them for the same slot. Hourly columns are 1/24 wide and get no stripes or
  // outlines, whose offsets suit a column one day wide.
  const auto stack = [&](Integer slot, double x1, double x2, bool striped) {
    for (Integer s = 0; s <= lastSeries_; ++s) {
      const Single b = bottom[static_cast<std::size_t>(s)];
      const Single t = b + PeriodSeries(slot, s).Demand * factor;
      bottom[static_cast<std::size_t>(s + 1)] = t;
      canvas.Line(x1, b, x2, t, SeriesFill(s), LineForm::FilledBox);
      if (!striped) continue;
      canvas.Line(x2 - 0.8, b, x2 - 0.6, t, SeriesStripe(s), LineForm::FilledBox);
      canvas.Line(x2 - 0.4, b, x2 - 0.2, t, SeriesStripe(s), LineForm::FilledBox);
      canvas.Line(x1, b, x2, t, kColourBlack, LineForm::Box);
    }
  };
  const auto solarBox = [&](double x1, double y1, double x2, double y2, Long colour, bool outline) {
    canvas.Line(x1, y1, x2, y2, colour, LineForm::FilledBox);
    if (outline) canvas.Line(x1, y1, x2, y2, kColourBlack, LineForm::Box);
  };
  const auto solar = [&](Integer slot, double x1, double x2, bool outline) {
    if (spread) {
      for (Integer s = 0; s <= lastSeries_; ++s) {
        const Single b = bottom[static_cast<std::size_t>(s)];
        solarBox(x1, b, x2, b + PeriodSeries(slot, s).Solar * factor, kSolarCellDetailSolar, outline);
      }
      const Single b = bottom[static_cast<std::size_t>(lastSeries_ + 1)];
      // The month view leaves out an export box of no height, which would otherwise show as a line
      // when outlined.
      if (PeriodExport(slot) > 0.0f)
        solarBox(x1, b, x2, b + PeriodExport(slot) * factor, kSolarCellDetailExport, outline);
    } else {
      solarBox(x1, 0, x2, PeriodTotals(slot).Solar * factor, kSolarCellDetailSolar, outline);
    }
  };
  for (Integer d = 1; d <= n; ++d) {
    if (fine) {
      for (Integer h = 0; h <= 23; ++h) {
        const Integer slot = (d - 1) * 24 + h + 1;
        // The column of hour 12 on day 3 runs from 2.5 to about 2.54, as day d covers the x range
        // from d - 1 to d.
        const double x1 = (d - 1) + h / 24.0;
        const double x2 = (d - 1) + (h + 1) / 24.0;
        stack(slot, x1, x2, false);
        if (shown.at(12) && monthSums_.Solar > 0.0f) solar(slot, x1, x2, false);
      }
    } else {
      stack(d, d - 1, d, true);
      if (shown.at(12) && PeriodTotals(d).Solar > 0.0f) solar(d, d - 0.75, d - 0.25, true);
    }
  }
}

// Draws twelve monthly means, or one column for each day when `fine`. Both forms gather every day
// first, since monthly means are built from daily ones and the scale needs the highest column.
void SolarCellDetailView::DrawYear(Canvas& canvas, Integer year, const std::array<bool, 13>& shown, bool spread,
                                   Integer scaleStep, bool fine) {
  canvas.Cls();
  scaleStepUsed_ = 0;
  if (scaleStep < 0) return;
  canvas.Scale(-10, 1100, 375, -100);
  canvas.Line(0, 0, 365, 0);
  canvas.Line(0, 0, 0, 1000);
  std::array<Integer, 13> before{};  // days of the year before each month
  std::vector<bool> weekend(1, false);
  Integer dayOfYear = 0;
  for (Integer m = 1; m <= 12; ++m) {
    // Taken before the month's days are counted, so January has 0 and March has 59 in a common
    // year. This is the left edge of the month's bar.
    before.at(static_cast<std::size_t>(m)) = dayOfYear;
    const Integer n = static_cast<Integer>(SolarcellDetailedClass::NrOfDays(m, year));
    if (!fine) canvas.Line(dayOfYear - 1, 0, dayOfYear - 1, 1000, kSolarCellDetailBand);
    for (Integer d = 1; d <= n; ++d) {
      ++dayOfYear;
      const Integer wd = SolarcellDetailedClass::WeekDayOf(year, m, d);
      const bool off = fine && (wd == 1 || wd == 7);
      // Entry 0 was put in beforehand, so this one lands at index dayOfYear. Without `fine` the
      // entries are all false and the grid stays even.
      weekend.push_back(off);
      if (off) canvas.Line(dayOfYear - 1, 0, dayOfYear, 1000, kSolarCellDetailBand, LineForm::FilledBox);
    }
  }
  Single basis = 0.0f;
  dayOfYear = 0;
  for (Integer m = 1; m <= 12; ++m) {
    const Integer n = static_cast<Integer>(SolarcellDetailedClass::NrOfDays(m, year));
    for (Integer d = 1; d <= n; ++d) {
      ++dayOfYear;
      PresetValue(m, d, shown);
      CopyD_Days(m, d, n, dayOfYear);
      if (fine) {
        basis = std::max(basis, PeriodTotals(dayOfYear).Demand);
        if (shown.at(12)) basis = std::max(basis, PeriodTotals(dayOfYear).Solar);
      }
    }
    if (!fine) {
      // The month's totals exist only after its last day has been saved, so this test stands after
      // the day loop.
      basis = std::max(basis, MonthTotals(m).Demand);
      if (shown.at(12)) basis = std::max(basis, MonthTotals(m).Solar);
    }
  }
  scaleStepUsed_ = scaleStep == 0 ? AutomaticScaleStep(basis) : std::clamp<Integer>(scaleStep, 1, kScaleSteps);
  const Single factor = 1000.0f / ScaleTop(scaleStepUsed_);
  DrawPeriodAxes(canvas, 365, weekend, 1, -8, 10);
  Single previous = calc_.HourTemp(1, 1, 0) + 500.0f;
  dayOfYear = 0;
  for (Integer m = 1; m <= 12; ++m) {
    const Integer n = static_cast<Integer>(SolarcellDetailedClass::NrOfDays(m, year));
    // The counter is passed before it is raised, so 1 January starts at x 0 and each later day one
    // unit further right.
    for (Integer d = 1; d <= n; ++d) DrawDayTemperature(canvas, m, d, dayOfYear++, fine, previous);
  }
  std::array<Single, kSeries + 1> bottom{};
  const auto box = [&](double x1, double y1, double x2, double y2, Long colour, bool outline) {
    canvas.Line(x1, y1, x2, y2, colour, LineForm::FilledBox);
    if (outline) canvas.Line(x1, y1, x2, y2, kColourBlack, LineForm::Box);
  };
  dayOfYear = 0;
  for (Integer m = 1; m <= 12; ++m) {
    const Integer n = static_cast<Integer>(SolarcellDetailedClass::NrOfDays(m, year));
    const double s0 = before.at(static_cast<std::size_t>(m));
    // Judged for the whole month, so in the daily form a month without solar electricity skips the
    // solar boxes of all its days.
    const bool sunny = shown.at(12) && MonthTotals(m).Solar > 0.0f;
    if (!fine) {
      for (Integer s = 0; s <= lastSeries_; ++s) {
        const Single b = bottom[static_cast<std::size_t>(s)];
        const Single t = b + MonthSeries(m, s).Demand * factor;
        bottom[static_cast<std::size_t>(s + 1)] = t;
        // The bar is as wide as the month has days, while stripes and solar box keep fixed offsets
        // that fit even a February of 28 days.
        box(s0, b, s0 + n, t, SeriesFill(s), false);
        box(s0 + 6, b, s0 + 12, t, SeriesStripe(s), false);
        box(s0 + 18, b, s0 + 24, t, SeriesStripe(s), false);
        canvas.Line(s0, b, s0 + n, t, kColourBlack, LineForm::Box);
      }
      if (!sunny) continue;
      // The solar electricity spread over the series stands on the month's own bar, like its single box.
      if (spread) {
        for (Integer s = 0; s <= lastSeries_; ++s) {
          const Single b = bottom[static_cast<std::size_t>(s)];
          box(s0 + 7, b, s0 + 23, b + MonthSeries(m, s).Solar * factor, kSolarCellDetailSolar, true);
        }
        const Single b = bottom[static_cast<std::size_t>(lastSeries_ + 1)];
        const Single e = monthExport_.at(static_cast<std::size_t>(m));
        if (e > 0.0f) box(s0 + 7, b, s0 + 23, b + e * factor, kSolarCellDetailExport, true);
      } else {
        box(s0 + 7, 0, s0 + 23, MonthTotals(m).Solar * factor, kSolarCellDetailSolar, true);
      }
      // The monthly form is done here; the loop below draws single days and belongs to the daily
      // form.
      continue;
    }
    for (Integer d = 1; d <= n; ++d) {
      ++dayOfYear;
      for (Integer s = 0; s <= lastSeries_; ++s) {
        const Single b = bottom[static_cast<std::size_t>(s)];
        const Single t = b + PeriodSeries(dayOfYear, s).Demand * factor;
        bottom[static_cast<std::size_t>(s + 1)] = t;
        box(dayOfYear - 1, b, dayOfYear, t, SeriesFill(s), false);
      }
      if (!sunny) continue;
      // The solar box takes the middle half of the day's column, so the demand stays visible on
      // both sides of it.
      const double x1 = dayOfYear - 0.75;
      const double x2 = dayOfYear - 0.25;
      if (spread) {
        for (Integer s = 0; s <= lastSeries_; ++s) {
          const Single b = bottom[static_cast<std::size_t>(s)];
          box(x1, b, x2, b + PeriodSeries(dayOfYear, s).Solar * factor, kSolarCellDetailSolar, false);
        }
        const Single b = bottom[static_cast<std::size_t>(lastSeries_ + 1)];
        box(x1, b, x2, b + PeriodExport(dayOfYear) * factor, kSolarCellDetailSolar, false);
      } else {
        // The day's own production.
        box(x1, 0, x2, PeriodTotals(dayOfYear).Solar * factor, kSolarCellDetailSolar, false);
      }
    }
  }
}

}  // namespace qn7
