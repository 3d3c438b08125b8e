#include "dialogs/supply/solar_cell_detail.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/solarcells/solar_cell_calc.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/heat_supply_units.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Radiation only on 15 June at noon: 500 W/m2 diffuse on a horizontal 10 m2 panel, which sees the
// whole sky, gives 500 x 0.8 x 10 x 0.79 = 3160 W.
class SolarCellDetailNoon : public SolarCellHourlyClimate {
 public:
  Single Radiation_Clean(int typ, int m, int h, int d) const override {
    return typ == 2 && m == 6 && d == 15 && h == 12 ? 500.0f : 0.0f;
  }
  Single Temp(int, int, int) const override { return 0.0f; }
};

class SolarCellDetail : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    settingsStartupState().Ps_TempFolder = folder_.path().string();
    SolarcellDetailed().SetClimate(&climate_);
    MyClimate().Latitude = 58.0f;
    Primärenergi& supply = *MyPrimEnergy();
    test::AddDefaultUnits(supply, 3);
    supply.Unit(1).Name = "Elpanna";
    supply.Unit(1).FuelNr = kElectricityFuel;
    supply.Unit(2).Name = "Fjärrvärme";
    PrimärEnergiUnits& cells = supply.Unit(3);
    cells.Name = "Solceller";
    cells.Heater_Nr = 14;
    cells.SolarArea = 10.0f;
    cells.SolarDirection = 0;
    cells.SolarInClin = 0;
    // Lighting 2 W/m2 on 1000 m2 in summer days, all of it the property's: 2 kW.
    Bv().Bv_Totalyta = 1000.0f;
    RegulationCheck().Fastighetsel_Sort = 1;
    RegulationCheck().Fastighetsel_Belysning_Andel = 100.0f;
    YearResult().User(1, 1)->SetEne(1, 2.0);
    SolarcellDetailed().RunAll();
    Pv().Pv_ChangeTime = 0;
    viewStore_.emplace(SolarcellDetailed(), *MyPrimEnergy());
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  SolarCellDetailNoon climate_;
  // Made after the reset of SetUp, on that program's objects.
  std::optional<SolarCellDetailView> viewStore_;
  SolarCellDetailView& view() { return *viewStore_; }
};

TEST_F(SolarCellDetail, ListsNameTheUnitsAndTheDays) {
  EXPECT_EQ(view().UnitListTexts(), (std::vector<std::string>{"Enhet 1 Elpanna", "Enhet 2 Fjärrvärme *(ingen elkonsument!)",
                                                             "Enhet 3 Solceller *(ingen elkonsument!)"}));
  const std::vector<std::string> february = SolarCellDetailView::DayListTexts(2, 2016);
  ASSERT_EQ(february.size(), 30u);  // the mean day and 29 days
  EXPECT_EQ(february[0], "Medel för månad");
  EXPECT_EQ(february[1], "1 Måndag");  // 1 February 2016
  EXPECT_EQ(february[29], "29 Måndag");
  EXPECT_EQ(SolarCellDetailView::WeekdayText(0), "Dagar");
  EXPECT_EQ(SolarCellDetailView::CalendarYear(1), 2015);
  EXPECT_EQ(SolarCellDetailView::CalendarYear(7), 2016);

  // The English program lists the same in English; the units' own names stay as the project has them.
  popt().Language().LanguageName = "english";
  EXPECT_EQ(view().UnitListTexts(), (std::vector<std::string>{"Unit 1 Elpanna", "Unit 2 Fjärrvärme *(no electricity user!)",
                                                             "Unit 3 Solceller *(no electricity user!)"}));
  const std::vector<std::string> english = SolarCellDetailView::DayListTexts(2, 2016);
  ASSERT_EQ(english.size(), 30u);
  EXPECT_EQ(english[0], "Mean of the month");
  EXPECT_EQ(english[1], "1 Monday");  // 1 February 2016 was a Monday
  EXPECT_EQ(english[7], "7 Sunday");
}

TEST_F(SolarCellDetail, ATypedPriorityGoesIntoTheShownSolarCellUnitAndMarksTheProject) {
  ASSERT_EQ(view().ShownSolarPlace(), 3);
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(3);
  // The default lighting priority 1 covers the 2 kW at noon; 3.16 - 2 = 1.16 kW go out.
  EXPECT_NEAR(SolarcellDetailed().EnergiDemand(3, 6, 15, 12, -1), 1.16f, 1e-3);
  EXPECT_EQ(view().ShownPriority(0), 1);

  // Lighting not served: everything is exported, and the project counts as changed.
  EXPECT_TRUE(view().StorePriority(0, "0"));
  EXPECT_EQ(cells.Solceller_UseForLight_B, 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_NEAR(SolarcellDetailed().EnergiDemand(3, 6, 15, 12, -1), 3.16f, 1e-3);

  // The same value again stores nothing and leaves the stamp alone.
  Pv().Pv_ChangeTime = 0;
  EXPECT_FALSE(view().StorePriority(0, "0"));
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);

  // Rows 9..11 are the chosen heat unit's entries of the solar-cell unit; text counts by its
  // leading number, a huge one is held to the 16-bit range.
  view().ChooseHeatUnit(0);
  EXPECT_TRUE(view().StorePriority(10, "7 st"));
  EXPECT_EQ(cells.Solceller_UseForVent.at(1), 7);
  EXPECT_EQ(view().ShownPriority(10), 7);
  EXPECT_TRUE(view().StorePriority(11, "abc"));
  EXPECT_EQ(cells.Solceller_UseForHotWater.at(1), 0);
  EXPECT_TRUE(view().StorePriority(1, "99999"));
  EXPECT_EQ(cells.Solceller_UseForLight_U, 32767);
  // The other units are not touched.
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Solceller_UseForVent.at(1), 2);
}

TEST_F(SolarCellDetail, ADayIsPreparedInWattPerSquareMetre) {
  std::array<bool, 13> shown;
  shown.fill(true);
  view().PresetValue(6, 15, shown);
  // 2 kW on 1000 m2: 2 W/m2 of lighting, all of it covered at noon; 1.16 kW export = 1.16 W/m2.
  EXPECT_NEAR(view().HourSeries(12, 0).Demand, 2.0f, 1e-5);
  EXPECT_NEAR(view().HourSeries(12, 0).Solar, 2.0f, 1e-5);
  EXPECT_NEAR(view().HourExport(12), 1.16f, 1e-3);
  EXPECT_NEAR(view().HourTotals(12).Solar, 3.16f, 1e-3);
  EXPECT_NEAR(view().HourSeries(11, 0).Solar, 0.0f, 1e-6);
  EXPECT_EQ(view().LastSeries(), 3 * 3 + 8);
  EXPECT_NEAR(view().ScaleBasis(), 3.16f, 1e-3);
  // Unticked lighting: no demand drawn, its solar part still prepared.
  shown[0] = false;
  view().PresetValue(6, 15, shown);
  EXPECT_EQ(view().HourSeries(12, 0).Demand, 0.0f);
  EXPECT_NEAR(view().HourSeries(12, 0).Solar, 2.0f, 1e-5);
  // The mean day of June: one sunny hour in 30 days.
  shown[0] = true;
  view().PresetValue(6, 0, shown);
  EXPECT_NEAR(view().HourSeries(12, 0).Solar, 2.0f / 30.0f, 1e-5);
  EXPECT_NEAR(view().HourSeries(3, 0).Demand, 0.0f, 1e-6);  // night: the summer night load is 0
}

TEST_F(SolarCellDetail, TheDayViewStacksTheHoursAndShowsTheSolarElectricity) {
  ScopedLocaleSigns point{defaultLocaleSigns()};
  std::array<bool, 13> shown;
  shown.fill(true);
  RecordingCanvas canvas(2535 * 4, 1935 * 4);
  const auto count = [&](auto match) {
    int n = 0;
    for (const CanvasOp& op : canvas.Ops()) n += match(op) ? 1 : 0;
    return n;
  };
  const auto filled = [](Long colour) {
    return [colour](const CanvasOp& op) {
      const auto* r = std::get_if<RectOp>(&op);
      return r != nullptr && r->brush.style == fill_style::Solid && r->brush.colour == colour;
    };
  };
  const Long solar = MakeColour(255, 255, 128);
  const Long exported = MakeColour(255, 0, 255);

  // The peak 3.16 W/m2 at noon fits 5 W/m2 (step 3); its axis has two decimals.
  view().DrawDay(canvas, 6, 15, shown, false, 0);
  EXPECT_EQ(view().ScaleStepUsed(), 3);
  std::vector<std::string> texts;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "0.00");
  EXPECT_EQ(texts[10], "5.00");
  EXPECT_EQ(texts[11], "Medeleffekt W/m²");
  // One solar box, at noon; the red curve of the hour's radiation joins the 23 hour middles.
  EXPECT_EQ(count(filled(solar)), 1);
  EXPECT_EQ(count([](const CanvasOp& op) {
              const auto* l = std::get_if<LineOp>(&op);
              return l != nullptr && l->pen.colour == MakeColour(255, 0, 0);
            }),
            23);

  // Spread over the series: a segment per series (0..17) and the export on top.
  view().DrawDay(canvas, 6, 15, shown, true, 0);
  EXPECT_EQ(count(filled(solar)), 18);
  EXPECT_EQ(count(filled(exported)), 1);
  // A fixed step keeps its top; no step draws the empty frame.
  view().DrawDay(canvas, 6, 15, shown, false, 11);
  EXPECT_EQ(view().ScaleStepUsed(), 11);
  view().DrawDay(canvas, 6, 15, shown, false, -1);
  EXPECT_EQ(count([](const CanvasOp& op) { return std::holds_alternative<RectOp>(op); }), 0);
}

TEST_F(SolarCellDetail, MonthAndYearViewsFoldTheDaysAndShadeTheWeekends) {
  ScopedLocaleSigns point{defaultLocaleSigns()};
  std::array<bool, 13> shown;
  shown.fill(true);
  RecordingCanvas canvas(2535 * 4, 1935 * 4);
  const auto filled = [&](Long colour) {
    int n = 0;
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.style == fill_style::Solid && r->brush.colour == colour)
        ++n;
    return n;
  };
  const Long solar = MakeColour(255, 255, 128);
  const Long weekend = MakeColour(224, 224, 224);
  // The noon's 3160 W on 1000 m2 is 3.16 W/m2 for one hour: the 15th's mean 3.16 / 24, June's
  // mean 3.16 / 24 / 30; every watt goes to a consumer or out, so the totals hold all of it.
  struct Case {
    bool year, fine;
    int solarBoxes, weekendBoxes;
  };
  // June 2016 starts on a Wednesday: weekends 4-5, 11-12, 18-19, 25-26. The leap year 2016
  // starts on a Friday: 53 Saturdays and 52 Sundays, shaded only day by day. The hour bars of a
  // month with sun each get their solar box (30 x 24 = 720, most of them flat), the day bars of
  // the year each day of the sunny month (30); the coarse bars only the one day or month.
  for (const Case& c : {Case{false, false, 1, 8}, {false, true, 720, 8}, {true, false, 1, 0}, {true, true, 30, 105}}) {
    if (c.year)
      view().DrawYear(canvas, 2016, shown, false, 11, c.fine);
    else
      view().DrawMonth(canvas, 6, 2016, shown, false, 11, c.fine);
    EXPECT_EQ(filled(solar), c.solarBoxes) << c.year << c.fine;
    EXPECT_EQ(filled(weekend), c.weekendBoxes) << c.year << c.fine;
  }
  EXPECT_NEAR(view().MonthTotals(6).Solar, 3.16f / 24.0f / 30.0f, 1e-5);
  EXPECT_NEAR(view().MonthTotals(5).Solar, 0.0f, 1e-7);
  // The year's day 167 is 15 June (31 + 29 + 31 + 30 + 31 + 15).
  EXPECT_NEAR(view().PeriodTotals(167).Solar, 3.16f / 24.0f, 1e-5);
  view().DrawMonth(canvas, 6, 2016, shown, false, 11, false);
  EXPECT_NEAR(view().PeriodTotals(15).Solar, 3.16f / 24.0f, 1e-5);
  EXPECT_NEAR(view().PeriodTotals(16).Solar, 0.0f, 1e-7);
  // No scale step: nothing at all.
  view().DrawMonth(canvas, 6, 2016, shown, false, -1, false);
  EXPECT_TRUE(canvas.Ops().empty());
  view().DrawYear(canvas, 2016, shown, false, -1, true);
  EXPECT_TRUE(canvas.Ops().empty());
}

TEST(SolarCellDetailColours, HeatSeriesRepeatTheLegendsLastThree) {
  EXPECT_EQ(SolarCellDetailView::SeriesFill(0), MakeColour(255, 224, 192));
  EXPECT_EQ(SolarCellDetailView::SeriesStripe(0), MakeColour(255, 183, 123));
  EXPECT_EQ(SolarCellDetailView::SeriesFill(12), SolarCellDetailView::SeriesFill(9));
  EXPECT_EQ(SolarCellDetailView::SeriesStripe(13), SolarCellDetailView::SeriesStripe(10));
  EXPECT_EQ(SolarCellDetailView::SeriesFill(101), SolarCellDetailView::SeriesFill(11));
  EXPECT_EQ(SolarCellDetailView::SeriesFill(102), kColourBlack);
}

TEST(SolarCellDetailScale, TheSmallestTopThatHoldsTheBasis) {
  struct Case {
    Single basis;
    Integer step;
  };
  // 5 W/m2 fits step 3 exactly (1000 / 5 x 5 = 1000 is not above 1000); above 2000 keeps 11.
  for (const Case& k : {Case{0.0f, 1}, Case{1.0f, 1}, Case{1.01f, 2}, Case{5.0f, 3}, Case{5.1f, 4}, Case{2500.0f, 11}})
    EXPECT_EQ(SolarCellDetailView::AutomaticScaleStep(k.basis), k.step) << k.basis;
}

}  // namespace
}  // namespace qn7
