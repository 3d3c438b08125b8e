#include "dialogs/supply/solar_cell_detail.h"

#include <algorithm>
#include <cmath>

#include "calc/solarcells/solar_cell_calc.h"
#include "model/input/bv_input.h"
#include "platform/canvas.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/date.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Single kSolarCellScaleTops[SolarCellDetailView::kScaleSteps] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};

Integer SolarCellDetailLimited(double v) {
  return static_cast<Integer>(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}

}  // namespace

SolarCellDetailView::SolarCellDetailView(SolarcellDetailedClass& calc, Primärenergi& supply)
    : calc_(calc), supply_(supply) {}

Integer SolarCellDetailView::ShownSolarPlace() const {
  for (Integer u = 1; u <= std::min<Integer>(supply_.UnitNr, SolarcellDetailedClass::kMaxPlace); ++u)
    if (supply_.HasUnit(u) && supply_.Unit(u).Heater_Nr == 14) return u;
  return 0;
}

std::string SolarCellDetailView::WeekdayText(Integer n) {
  static const char* const kNames[] = {"Söndag", "Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag"};
  return n >= 1 && n <= 7 ? kNames[n - 1] : "Dagar";
}

Integer SolarCellDetailView::CalendarYear(Integer generation) {
  const Integer year = SolarcellDetailedClass::YearOfGeneration(generation);
  return year == 0 ? Integer{2016} : year;
}

std::vector<std::string> SolarCellDetailView::DayListTexts(Integer month, Integer year) {
  std::vector<std::string> texts{"Medel för månad"};
  const Long days = SolarcellDetailedClass::NrOfDays(month, year);
  for (Integer d = 1; d <= days; ++d)
    texts.push_back(Format(d) + " " + WeekdayText(SolarcellDetailedClass::WeekDayOf(year, month, d)));
  return texts;
}

std::vector<std::string> SolarCellDetailView::UnitListTexts() const {
  std::vector<std::string> texts;
  for (Integer u = 1; u <= supply_.UnitNr; ++u) {
    if (!supply_.HasUnit(u)) continue;
    const PrimärEnergiUnits& unit = supply_.Unit(u);
    std::string text = "Enhet " + Format(u) + " " + unit.Name;
    if (unit.FuelNr != kElectricityFuel) text += " *(ingen elkonsument!)";
    texts.push_back(text);
  }
  return texts;
}

bool SolarCellDetailView::HeatUnitUsesElectricity() const {
  return heatUnit_ >= 1 && heatUnit_ <= supply_.UnitNr && supply_.HasUnit(heatUnit_) &&
         supply_.Unit(heatUnit_).FuelNr == kElectricityFuel;
}

Integer SolarCellDetailView::ShownPriority(Integer row) const {
  const Integer place = ShownSolarPlace();
  if (place == 0 || row < 0 || row >= kPriorityRows) return -1;
  if (row <= 8) return calc_.GetPriorityOfUnit(place, row);
  if (heatUnit_ < 1 || heatUnit_ > supply_.UnitNr) return -1;
  return calc_.GetPriorityOfUnit(place, 3 * heatUnit_ + row - 3);
}

bool SolarCellDetailView::StorePriority(Integer row, const std::string& text) {
  const Integer place = ShownSolarPlace();
  if (place == 0 || row < 0 || row >= kPriorityRows) return false;
  if (row > 8 && (heatUnit_ < 1 || heatUnit_ > supply_.UnitNr)) return false;
  const Integer value = SolarCellDetailLimited(CDbl(NumValue(std::string_view(text))));
  PrimärEnergiUnits& s = supply_.Unit(place);
  Integer* const consumers[9] = {&s.Solceller_UseForLight_B, &s.Solceller_UseForLight_U, &s.Solceller_UseForAux_B,
                                 &s.Solceller_UseForAux_U,   &s.Solceller_UseForExtra_B, &s.Solceller_UseForExtra_U,
                                 &s.Solceller_UseForCool_A,  &s.Solceller_UseForCool_W,  &s.Solceller_UseForFan};
  Integer& field = row <= 8 ? *consumers[row]
                   : row == 9 ? s.Solceller_UseForRad.at(heatUnit_)
                   : row == 10 ? s.Solceller_UseForVent.at(heatUnit_)
                               : s.Solceller_UseForHotWater.at(heatUnit_);
  if (field == value) return false;
  field = value;
  // The priorities belong to the project's heat supply.
  MarkProjectChanged();
  calc_.RunSolar();
  return true;
}

// ---- Hourly series ------------------------------------------------------------------------

Single SolarCellDetailView::ToWattPerSquareMetre(Single kilowatt) const {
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

void SolarCellDetailView::SetValueToGraf(Integer series, Integer channel, Integer hour, bool shown, bool withExport) {
  const Integer place = ShownSolarPlace();
  const auto mean = [&](Integer unit, Integer c) {
    if (day_ != 0) return calc_.EnergiDemand(unit, month_, day_, hour, c);
    double sum = 0.0;
    for (Integer d = 1; d <= days_; ++d) sum += calc_.EnergiDemand(unit, month_, d, hour, c);
    return static_cast<Single>(sum / days_);
  };
  Values& v = hourSeries_.at(static_cast<std::size_t>(hour)).at(static_cast<std::size_t>(series));
  Values& total = hourTotals_.at(static_cast<std::size_t>(hour));
  v.Demand = shown ? ToWattPerSquareMetre(mean(0, channel)) : 0.0f;
  total.Demand += v.Demand;
  v.Solar = place != 0 ? ToWattPerSquareMetre(mean(place, channel)) : 0.0f;
  total.Solar += v.Solar;
  if (!withExport) return;
  Single& exported = hourExport_.at(static_cast<std::size_t>(hour));
  exported = place != 0 ? ToWattPerSquareMetre(mean(place, -1)) : 0.0f;
  total.Solar += exported;
}

void SolarCellDetailView::PresetValue(Integer month, Integer day, const std::array<bool, 13>& shown) {
  month_ = month;
  day_ = day;
  days_ = static_cast<Integer>(SolarcellDetailedClass::NrOfDays(month, calc_.ThisYear_p()));
  dayPeak_ = {};
  const Integer units = std::min<Integer>(supply_.UnitNr, 30);
  for (Integer h = 0; h <= 23; ++h) {
    hourTotals_.at(static_cast<std::size_t>(h)) = {};
    for (Integer k = 0; k <= 8; ++k) SetValueToGraf(k, k + 2, h, shown.at(static_cast<std::size_t>(k)), k == 0);
    for (Integer u = 1; u <= units; ++u) {
      for (const auto& [series, channel] : {std::pair{3 * u + 6, u + 11}, {3 * u + 7, u + 36}, {3 * u + 8, u + 61}}) {
        const bool heatShown = channel <= 100 && calc_.ShowParameter_Show(channel) == 1;
        SetValueToGraf(series, channel, h, heatShown, false);
      }
      lastSeries_ = 3 * u + 8;
    }
    const Values& total = hourTotals_.at(static_cast<std::size_t>(h));
    dayPeak_.Demand = std::max(dayPeak_.Demand, total.Demand);
    dayPeak_.Solar = std::max(dayPeak_.Solar, total.Solar);
  }
  scaleBasis_ = dayPeak_.Demand;
  if (shown.at(12) && dayPeak_.Solar > scaleBasis_) scaleBasis_ = dayPeak_.Solar;
}

Single SolarCellDetailView::ScaleTop(Integer step) {
  return kSolarCellScaleTops[std::clamp<Integer>(step, 1, kScaleSteps) - 1];
}

Integer SolarCellDetailView::AutomaticScaleStep(Single basis) {
  Integer step = 1;
  while (1000.0f / ScaleTop(step) * basis > 1000.0f && step <= 10) ++step;
  return step;
}

namespace {

struct SolarCellDetailColours {
  Long fill, stripe;
};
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

void SolarCellDetailView::DrawDay(Canvas& canvas, Integer month, Integer day, const std::array<bool, 13>& shown,
                                  bool spread, Integer scaleStep) {
  canvas.Cls();
  canvas.Scale(-1, 1100, 25, -100);
  canvas.Line(0, 0, 24, 0);
  canvas.Line(0, 0, 0, 1000);
  scaleStepUsed_ = 0;
  if (scaleStep < 0) return;
  PresetValue(month, day, shown);
  scaleStepUsed_ = scaleStep == 0 ? AutomaticScaleStep(scaleBasis_) : std::clamp<Integer>(scaleStep, 1, kScaleSteps);
  const Single top = ScaleTop(scaleStepUsed_);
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
    canvas.Print(Format(top * y / 1000.0f, scaleStepUsed_ > 3 ? "0" : "0.00"));
  }
  canvas.SetCurrentX(1);
  canvas.SetCurrentY(1050);
  canvas.Print("Medeleffekt W/m²");
  canvas.Line(24, 0, 24, 1000, kSolarCellDetailGreen);
  for (int y = 100; y <= 900; y += 100) {
    canvas.Line(24, y, 24.2, y, kSolarCellDetailGreen);
    canvas.SetCurrentX(24.2);
    canvas.SetCurrentY(y + 50);
    canvas.Print(Format((y - 500) / 10, "0"));
  }
  canvas.SetCurrentX(23);
  canvas.SetCurrentY(1050);
  canvas.Print("Temp °C");
  Single previousTemp = hourly(false, 0) + 500.0f;
  Single previousRadiation = hourly(true, 0) + 500.0f;
  for (Integer h = 1; h <= 23; ++h) {
    const Single temp = hourly(false, h) + 500.0f;
    const Single radiation = hourly(true, h) + 500.0f;
    canvas.Line(h - 0.5, previousTemp, h + 0.5, temp, kSolarCellDetailGreen);
    canvas.Line(h - 0.5, previousRadiation, h + 0.5, radiation, kSolarCellDetailRed);
    previousTemp = temp;
    previousRadiation = radiation;
  }
  for (Integer h = 0; h <= 23; ++h) {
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
    if (!shown.at(12) || !(total.Solar > 0.0f)) continue;
    const auto segment = [&](double y1, double y2, Long colour) {
      canvas.Line(h + 0.25, y1, h + 0.75, y2, colour, LineForm::FilledBox);
      canvas.Line(h + 0.25, y1, h + 0.75, y2, kColourBlack, LineForm::Box);
    };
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

}  // namespace qn7
