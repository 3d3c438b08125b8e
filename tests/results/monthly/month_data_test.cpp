// The monthly table built on the office type building after a real run, with one and with two
// user days: its figures against the run's month and year result sets and the heat supply's
// stored sums, read back from the captions; the heat-production rows for
// one and two units; the export's cells and the printed page.
#include "results/monthly/month_data.h"

#include <gtest/gtest.h>

#include <map>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "calc/run_driver.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/xlsx_workbook.h"
#include "printing/month_data_page.h"
#include "results/monthly/month_sheet_export.h"
#include "support/caption_number.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/working_day_all_week.h"

namespace qn7 {
namespace {

enum class Week { OneUserDay, TwoUserDays };

class MonthTable : public ::testing::TestWithParam<Week> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    test::WorkingDayAllWeek();
    if (GetParam() == Week::TwoUserDays) {
      // A climate system of its own for weekends, 4 K cooler, so the two user days differ.
      Bl().HVACDAY = 1;
      for (int s = 1; s <= 2; ++s) Lv().Lv_MinTillatenTemp.at(2, s) -= 4.0F;
    }
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    ASSERT_EQ(runTables().Bl_TwoUserDays, GetParam() == Week::TwoUserDays);
    popt().ResDecimals = 2;
    popt().StaplesPropESort = 1;  // kWh/m²
    popt().UseEnergyCost = 0;
    MonthTableChoice() = {};
    form = MakeMonthForm(MonthWindowKind::Screen);
  }
  void TearDown() override { MonthTableChoice() = {}; }

  // The week's energy of a part in month m (Wh/m²): user day 1, plus user day 2 when calculated.
  static double Week(FysikalClass& (ResultatClass::*part)(), Integer m) {
    double e = (MonthResults(1, m).*part)().Ene(0);
    if (runTables().Bl_TwoUserDays) e += (MonthResults(2, m).*part)().Ene(0);
    return e;
  }
  double Shown(Integer row, int item) const {
    return test::CaptionNumber(form->Caption(ControlId(MonthRowArray(row), item)));
  }

  test::StartedProgram program{"Kontor.QN7"};
  ScriptedMessageBoxes boxes;
  std::unique_ptr<MapFormLayout> form;
  MonthDataState state;
};

// Half the last shown decimal, and the single-precision sums of a year.
constexpr double kShownStep = 0.005;

TEST_P(MonthTable, TheMonthsOfTheWeekAddUpToTheYearAndAreShownInKwhPerSquareMetre) {
  MonthData_Form_Load(*form, state);
  EXPECT_EQ(boxes.Prompts().size(), 0u);
  EXPECT_EQ(form->Caption(ControlId("MyLabel", 0)), "Total");
  EXPECT_EQ(form->Caption(ControlId("MyLabel", 7)), "Jul");
  struct Row {
    Integer row;
    FysikalClass& (ResultatClass::*part)();
  };
  const Row rows[] = {{0, &ResultatClass::HeatRad}, {2, &ResultatClass::HotWater}, {7, &ResultatClass::LightPart},
                      {9, &ResultatClass::FanPart}, {36, &ResultatClass::PersonPart}, {37, &ResultatClass::SolarPart}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    const double year = (YearResult().*r.part)().Ene(0);
    double months = 0;
    for (Integer m = 1; m <= 12; ++m) months += Week(r.part, m);
    // The months are brought to the run's year: month m shows e_m × year / Σ e, in kWh/m² =
    // Wh/m² / 1000, and the twelve shown months add up to the shown year.
    double shownSum = 0;
    for (Integer m = 1; m <= 12; ++m) {
      const double e = Week(r.part, m) * year / months / 1000;
      EXPECT_NEAR(Shown(r.row, m), e, kShownStep + 1e-5 * e) << "month " << m;
      shownSum += Shown(r.row, m);
    }
    EXPECT_NEAR(Shown(r.row, 0), year / 1000, kShownStep + 1e-5 * year / 1000);
    EXPECT_NEAR(shownSum, Shown(r.row, 0), 12 * kShownStep + 1e-5 * year / 1000);
  }
}

// The EL box of the cooling machines follows the cooling factors; unchecked, their electricity
// counts as cooling: rows 5 and 6 show 0, the electricity total and Total El go without it and
// Total Kyla is the cooling total; checked, they count as electricity and Total Kyla is still the
// cooling delivered.
// The two chiller rows of the electricity are told apart: row 5 holds the water circuit's
// chillers (CoolMachWaterEl), row 6 the air-cooled ones (CoolMachEl), in both languages; no two
// rows of a group read alike.
TEST_P(MonthTable, TheTwoChillerRowsSayWhichChillersTheyHold) {
  EXPECT_EQ(form->Caption(ControlId("Desc_E", 5)), "Kylmaskin vattenkrets");
  EXPECT_EQ(form->Caption(ControlId("Desc_E", 6)), "Kylmaskin luftkyla");
  const std::vector<MonthControlDesign>& design = MonthControls(MonthWindowKind::Screen);
  std::map<std::string, int> english;
  for (const MonthControlDesign& d : design)
    if (d.name == "Desc_E" && d.index >= 5 && d.index <= 11) ++english[d.english];
  for (const auto& [caption, count] : english) EXPECT_EQ(count, 1) << caption;
  EXPECT_EQ(english.count("Chiller water circuit"), 1u);
  EXPECT_EQ(english.count("Chiller air cooling"), 1u);
}

TEST_P(MonthTable, TheCoolingMachinesCountAsCoolingOrElectricityByTheCoolingFactors) {
  const struct {
    Integer split;
    Single factor1, factor2;
    bool checked, visible;
  } cases[] = {{0, 1.0F, 3.0F, false, true}, {0, 3.0F, 1.0F, true, true}, {1, 1.0F, 1.0F, false, true},
               {1, 1.0F, 3.0F, true, false}, {1, 3.0F, 3.0F, true, true}};
  ResultatClass& y = YearResult();
  const double el = y.ElTotal().Ene(0);
  const double machines = y.CoolMachWaterEl().Ene(0) + y.CoolMachEl().Ene(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.split << " " << c.factor1 << " " << c.factor2);
    Bl().HVACDAY = c.split;
    Bv().Bv_CoolFactor.at(1) = c.factor1;
    Bv().Bv_CoolFactor.at(2) = c.factor2;
    form = MakeMonthForm(MonthWindowKind::Screen);
    MonthDataState fresh;
    MonthData_Form_Load(*form, fresh);
    EXPECT_EQ(form->Value(ControlId("IsEl", 2)), c.checked ? 1 : 0);
    EXPECT_EQ(form->Visible(ControlId("IsEl", 2)), c.visible);
    EXPECT_FALSE(form->Enabled(ControlId("IsEl", 2)));
    if (c.checked) {
      EXPECT_NEAR(Shown(11, 0), el / 1000, kShownStep + 1e-5 * el / 1000);
      EXPECT_NEAR(Shown(24, 0), el / 1000, kShownStep + 1e-5 * el / 1000);
      EXPECT_NEAR(Shown(5, 0), y.CoolMachWaterEl().Ene(0) / 1000, kShownStep);
      EXPECT_NEAR(Shown(26, 0), y.CoolTotal().Ene(0) / 1000, kShownStep + 1e-5 * y.CoolTotal().Ene(0) / 1000);
    } else {
      EXPECT_EQ(Shown(5, 0), 0);
      EXPECT_EQ(Shown(6, 0), 0);
      EXPECT_NEAR(Shown(11, 0), (el - machines) / 1000, kShownStep + 1e-5 * el / 1000);
      EXPECT_NEAR(Shown(24, 0), (el - machines) / 1000, kShownStep + 1e-5 * el / 1000);
      EXPECT_NEAR(Shown(26, 0), y.CoolTotal().Ene(0) / 1000, kShownStep + 1e-5 * y.CoolTotal().Ene(0) / 1000);
    }
  }
}

TEST_P(MonthTable, EnergyCostsPriceEachRowByItsKindAndTheTotalsByWhatTheyAdd) {
  popt().UseEnergyCost = 1;
  popt().EnergyCostHeat = 2;
  popt().EnergyCostHeatOwn = 1;
  popt().EnergyCostElectr = 3;
  popt().EnergyCostCool = 5;
  Bv().Bv_CoolFactor.at(1) = 1.0F;
  Bv().Bv_CoolFactor.at(2) = 1.0F;
  MonthData_Form_Load(*form, state);
  ResultatClass& y = YearResult();
  const double area = Bv().Bv_Totalyta;
  // kr = Wh/m² × m² / 1000 × price.
  const double heat = y.HeatRad().Ene(0) * area / 1000 * 2;
  const double light = y.LightPart().Ene(0) * area / 1000 * 3;
  const double sun = y.SolarPart().Ene(0) * area / 1000 * 5;
  const double el = (y.ElTotal().Ene(0) - y.CoolMachWaterEl().Ene(0) - y.CoolMachEl().Ene(0)) * area / 1000 * 3;
  EXPECT_NEAR(Shown(0, 0), heat, 1e-5 * heat + kShownStep);
  EXPECT_NEAR(Shown(7, 0), light, 1e-5 * light + kShownStep);
  EXPECT_NEAR(Shown(37, 0), sun, 1e-5 * sun + kShownStep);
  EXPECT_NEAR(Shown(24, 0), el, 1e-5 * el + kShownStep) << "Total El at the electricity price";
}

// Heat costs the heating unit's price unless the prices window's own price is chosen: the office
// buys district heat at 0.95 kr/kWh, which it delivers as it buys it; the own price is 2.
TEST_P(MonthTable, HeatCostsTheHeatingUnitsPriceUnlessAnOwnPriceIsChosen) {
  popt().UseEnergyCost = 1;
  popt().EnergyCostHeat = 2;
  ResultatClass& y = YearResult();
  const double area = Bv().Bv_Totalyta;
  for (const auto& [own, price] : {std::pair{0, 0.95}, std::pair{1, 2.0}}) {
    SCOPED_TRACE(own);
    popt().EnergyCostHeatOwn = own;
    MonthData_Form_Load(*form, state);
    // kr = Wh/m² × m² / 1000 × price.
    const double heat = y.HeatRad().Ene(0) * area / 1000 * price;
    EXPECT_NEAR(Shown(0, 0), heat, 1e-4 * heat + kShownStep);
  }
}

TEST_P(MonthTable, HeatProductionRowsFollowTheUnitsOfTheHeatSupply) {
  Primärenergi& supply = *MyPrimEnergy();
  const double area = Bv().Bv_Totalyta;
  // kWh/m² = kWh / m².
  auto perArea = [area](double kwh) { return kwh / area; };
  {
    SCOPED_TRACE("one unit");
    ASSERT_EQ(supply.NrOfUnits, 1);
    MonthData_Form_Load(*form, state);
    const std::string& name = supply.Unit(1).Name;
    EXPECT_EQ(form->Caption(ControlId("Desc_E", 16)), name + " Radiatorer");
    EXPECT_EQ(form->Caption(ControlId("Desc_E", 19)), name + " Totalt");
    EXPECT_TRUE(form->Visible(ControlId("Desc_E", 19)));
    EXPECT_FALSE(form->Visible(ControlId("Desc_E", 20)));
    EXPECT_FALSE(form->Visible(ControlId("Res23", 13)));
    EXPECT_EQ(form->Caption(ControlId("Res16", 13)), "kWh/m²");  // as the rows above write it
    EXPECT_FALSE(form->Visible("Unit_Check_Frame"));
    const double total = perArea(supply.Energy(0, 0, 2, 1));
    EXPECT_NEAR(Shown(19, 0), total, kShownStep + 1e-5 * total);
    const double rad = perArea(supply.Energy(0, 1, 2, 1));
    EXPECT_NEAR(Shown(16, 0), rad, kShownStep + 1e-5 * rad);
  }
  {
    SCOPED_TRACE("two units");
    auto second = std::make_shared<PrimärEnergiUnits>(supply.Unit(1));
    second->Name = "Reserv";
    supply.SetUnit(2, second);
    // As the heat-supply dialog leaves a second unit.
    supply.UnitNr = 2;
    supply.NrOfUnits = 2;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    ASSERT_EQ(supply.NrOfUnits, 2);
    form = MakeMonthForm(MonthWindowKind::Screen);
    MonthDataState two;
    MonthData_Form_Load(*form, two);
    EXPECT_EQ(boxes.Prompts().size(), 0u);
    EXPECT_EQ(form->Caption(ControlId("Unit_Check", 2)), "Reserv");
    EXPECT_FALSE(form->Visible(ControlId("Unit_Check", 3)));
    EXPECT_EQ(form->Caption(ControlId("Desc_E", 16)), "1:" + supply.Unit(1).Name + " Totalt");
    EXPECT_EQ(form->Caption(ControlId("Desc_E", 17)), "2:Reserv Totalt");
    EXPECT_FALSE(form->Visible(ControlId("Desc_E", 18)));
    EXPECT_FALSE(form->Visible(ControlId("Res19", 0)));
    EXPECT_EQ(form->Caption(ControlId("Desc_E", 20)), "Totalt Radiatorer");
    EXPECT_EQ(form->Caption(ControlId("Desc_E", 23)), "Totalt");
    const double unit1 = perArea(supply.Energy(0, 0, 2, 1));
    const double unit2 = perArea(supply.Energy(0, 0, 2, 2));
    EXPECT_NEAR(Shown(16, 0), unit1, kShownStep + 1e-5 * unit1);
    EXPECT_NEAR(Shown(17, 0), unit2, kShownStep + 1e-5 * unit2);
    EXPECT_NEAR(Shown(23, 0), unit1 + unit2, 2 * kShownStep + 1e-5 * (unit1 + unit2)) << "all units together";
    // With the total box cleared and box 2 checked, unit 2 is shown by use.
    form->SetValue(ControlId("Unit_Check", 0), 0);
    form->SetValue(ControlId("Unit_Check", 1), 0);
    dataval(*form, two, MonthWindowKind::Screen);
    EXPECT_EQ(form->Caption(ControlId("Desc_E", 16)), "2:Reserv Radiatorer");
    EXPECT_EQ(form->Caption(ControlId("Desc_E", 19)), "2:Reserv Totalt");
    EXPECT_NEAR(Shown(19, 0), unit2, kShownStep + 1e-5 * unit2);
    // No box checked: the four rows are hidden.
    form->SetValue(ControlId("Unit_Check", 2), 0);
    dataval(*form, two, MonthWindowKind::Screen);
    EXPECT_FALSE(form->Visible(ControlId("Desc_E", 16)));
    EXPECT_EQ(boxes.Prompts().size(), 0u);
  }
}

// One figure for one month: the heating unit's radiator heat in a month is the month's radiator
// heat the rows above show, each day part booked by the months of its own hours. By the whole
// day's months for both parts they stood apart by up to some 10 Wh/m² a month (the school's
// February 4.5 beside its unit's 4.6), the years alike. The office's district heating gives
// what the radiators need, no more and no less.
TEST_P(MonthTable, TheHeatingUnitsRadiatorMonthsAreTheRadiatorsMonths) {
  ASSERT_EQ(MyPrimEnergy()->NrOfUnits, 1);
  MonthData_Form_Load(*form, state);
  ASSERT_EQ(form->Caption(ControlId("Desc_E", 16)), MyPrimEnergy()->Unit(1).Name + " Radiatorer");
  for (Integer m = 0; m <= 12; ++m) {
    const double radiators = m == 0 ? YearResult().HeatRad().Ene(0) / 1000 : Week(&ResultatClass::HeatRad, m) / 1000;
    EXPECT_NEAR(Shown(0, m), radiators, kShownStep + 1e-5 * radiators) << "month " << m;
    EXPECT_NEAR(Shown(16, m), Shown(0, m), 1e-9) << "month " << m;
  }
}

TEST_P(MonthTable, TheExportCopiesTheTableAsShownWithNumbersForFigures) {
  MonthData_Form_Load(*form, state);
  form->SetValue(ControlId("Heat_type", 0), -1);
  MemoryWorksheet sheet("Blad1");
  WriteMonthSheet(sheet, *form, state);
  auto text = [&sheet](Long r, Long c) { return sheet.Cell(r, c).text; };
  EXPECT_EQ(text(2, 3), "Total");
  EXPECT_EQ(text(2, 15), "Dec");
  EXPECT_EQ(sheet.Cell(2, 2).kind, SheetCell::Kind::Empty);
  EXPECT_EQ(text(3, 1), "V Ä R M E");
  EXPECT_EQ(text(3, 2), "Radiator");
  EXPECT_EQ(text(8, 1), "E L");
  EXPECT_EQ(text(19, 2), "Person");
  EXPECT_EQ(text(20, 2), "Solinstrålning");
  EXPECT_EQ(text(21, 1), "V Ä R M E P R O D .");
  EXPECT_EQ(text(21, 17), "Producerad värme");
  EXPECT_EQ(text(21, 16), "kWh/m²");
  EXPECT_EQ(sheet.Cell(25, 2).kind, SheetCell::Kind::Empty) << "row 20 is hidden with one unit";
  EXPECT_EQ(text(29, 2), "Total El");
  ASSERT_EQ(sheet.Cell(3, 3).kind, SheetCell::Kind::Number);
  const double year = YearResult().HeatRad().Ene(0) / 1000;
  EXPECT_NEAR(sheet.Cell(3, 3).number, year, kShownStep + 1e-5 * year);
  const double july = Week(&ResultatClass::HeatRad, 7) / 1000;
  EXPECT_NEAR(sheet.Cell(3, 10).number, july, kShownStep + 1e-5 * july);
}

// With the figures shown as whole numbers (the settings' default) the workbook, read back from
// its file, still holds the values behind them: the twelve months add up to the year, the total
// cooling is the cooling rows' total, and the column heads are in the language in use.
TEST_P(MonthTable, TheWorkbookHoldsTheValuesBehindWholeNumberFiguresInTheLanguageInUse) {
  popt().ResDecimals = 0;
  popt().Language().LanguageName = "English";
  MonthData_Form_Load(*form, state);
  form->SetValue(ControlId("Heat_type", 0), -1);
  Workbook written;
  WriteMonthSheet(written.AddSheet("Sheet1"), *form, state);
  test::ScratchFolder folder;
  SaveWorkbookAsXlsx(written, folder / "Månadsdata.xlsx");
  const Workbook book = ReadWorkbookFromXlsx(folder / "Månadsdata.xlsx");
  const MemoryWorksheet& sheet = book.Sheet(1);
  EXPECT_EQ(sheet.Cell(2, 8).text, "May");
  EXPECT_EQ(sheet.Cell(2, 13).text, "Oct");
  // Sheet rows below the project's head: table rows 0..15 in rows 3..18, "Total Kyla" (row 26) in
  // row 31.
  struct Row {
    Long sheetRow;
    FysikalClass& (ResultatClass::*part)();
  };
  for (const Row& r : {Row{3, &ResultatClass::HeatRad}, Row{6, &ResultatClass::TotalHeat},
                       Row{17, &ResultatClass::CoolTotal}, Row{31, &ResultatClass::CoolTotal}}) {
    SCOPED_TRACE(testing::Message() << "sheet row " << r.sheetRow);
    ASSERT_EQ(sheet.Cell(r.sheetRow, 3).kind, SheetCell::Kind::Number);
    // The run's year in kWh/m² (Wh/m² / 1000), single-precision sums of 8760 hours.
    const double year = (YearResult().*r.part)().Ene(0) / 1000;
    double months = 0;
    for (Long m = 1; m <= 12; ++m) months += sheet.Cell(r.sheetRow, 3 + m).number;
    EXPECT_NEAR(sheet.Cell(r.sheetRow, 3).number, year, 1e-4 * year + 1e-6);
    EXPECT_NEAR(months, year, 1e-4 * year + 1e-6);
  }
  ASSERT_GT(YearResult().CoolTotal().Ene(0), 0.0) << "the office needs cooling";
  // The heat total's caption against the workbook's finer figure: a year of some 12 kWh/m² shows
  // its tenth, so that the twelve months shown add up to the year shown within their rounding
  // (whole months of a year of 15 added up to 13).
  const double heat = sheet.Cell(6, 3).number;
  ASSERT_LT(heat, 100.0);
  EXPECT_NE(heat, std::round(heat * 10) / 10) << "the workbook figure is not the rounded caption";
  const double shownYear = test::CaptionNumber(form->Caption(ControlId(MonthRowArray(3), 0)));
  EXPECT_NEAR(shownYear, std::round(heat * 10) / 10, 1e-9);
  double shownMonths = 0;
  for (Integer m = 1; m <= 12; ++m) shownMonths += test::CaptionNumber(form->Caption(ControlId(MonthRowArray(3), m)));
  EXPECT_NEAR(shownMonths, shownYear, 12 * 0.05 + 0.05);  // each figure within half a tenth
}

// The period, the days panel and the unit choice stay hidden, but their handlers work: part of
// the year gives each month its share of days in operation, the panel's sum is the year's days,
// and "reset" puts back the month lengths.
TEST_P(MonthTable, TheHiddenPeriodAndDaysPanelShareEachMonthByItsDaysInOperation) {
  MonthData_Form_Load(*form, state);
  for (const char* hidden : {"Frame3", "Frame4", "Part", "PartSet"}) EXPECT_FALSE(form->Visible(hidden)) << hidden;

  form->SetValue(ControlId("Periody", 1), -1);
  MonthDataEvent(*form, state, "Periody", 1, "Click");
  EXPECT_EQ(MonthTableChoice()[4], 1);
  EXPECT_TRUE(form->Visible("PartSet"));
  MonthDataEvent(*form, state, "PartSet", kNoIndex, "Click");
  EXPECT_TRUE(form->Visible("Part"));

  // January 15.5 of 31 days and July none: 365 - 31 + 15.5 - 31 = 318.5 days in the year.
  form->SetText(ControlId("TPart", 1), "15,5");
  MonthDataEvent(*form, state, "TPart", 1, "Change");
  form->SetText(ControlId("TPart", 7), "0");
  MonthDataEvent(*form, state, "TPart", 7, "Change");
  EXPECT_FLOAT_EQ(state.MonthPart[1], 0.5F);
  EXPECT_FLOAT_EQ(state.MonthPart[7], 0.0F);
  EXPECT_FLOAT_EQ(state.MonthPart[2], 1.0F);
  EXPECT_EQ(test::CaptionNumber(form->Text(ControlId("TPart", 0))), 318.5);
  EXPECT_FLOAT_EQ(state.MonthPart[0], 318.5F / 365.0F);

  // "ok" closes the panel and rebuilds the table over a spoilt cell.
  form->SetCaption(ControlId("Res0", 0), "x");
  MonthDataEvent(*form, state, "ok", kNoIndex, "Click");
  EXPECT_FALSE(form->Visible("Part"));
  EXPECT_NE(form->Caption(ControlId("Res0", 0)), "x");

  MonthDataEvent(*form, state, "reset", kNoIndex, "Click");
  EXPECT_EQ(form->Text(ControlId("TPart", 1)), "31");
  EXPECT_EQ(form->Text(ControlId("TPart", 7)), "31");
  EXPECT_EQ(form->Text(ControlId("TPart", 0)), "365");
  for (Single share : state.MonthPart) EXPECT_FLOAT_EQ(share, 1.0F);

  form->SetValue(ControlId("Periody", 0), -1);
  MonthDataEvent(*form, state, "Periody", 0, "Click");
  EXPECT_EQ(MonthTableChoice()[4], 0);
  EXPECT_FALSE(form->Visible("PartSet"));
  EXPECT_EQ(boxes.Prompts().size(), 0u);
}

// The unit choice stores itself and sets the per-m² code; the heat-production choices rebuild
// the table when the mouse lets go of them, not on the click the toolkit also sends.
TEST_P(MonthTable, TheHiddenUnitAndHeatKindChoicesRebuildTheTable) {
  MonthData_Form_Load(*form, state);
  const struct {
    Integer item;
    Integer sortCode;
    const char* unitCaption;
  } sorts[] = {{1, 2, "MWh"}, {2, 3, "kWh/m²"}, {0, 1, "kWh/m²"}};
  for (const auto& c : sorts) {
    SCOPED_TRACE(c.item);
    for (int i = 0; i <= 2; ++i) form->SetValue(ControlId("Sort_", i), i == c.item ? -1 : 0);
    MonthDataEvent(*form, state, "Sort_", c.item, "Click");
    EXPECT_EQ(MonthTableChoice()[3], c.item);
    EXPECT_EQ(state.SortCode, c.sortCode);
    EXPECT_EQ(state.DetailTable->Sort, c.item);
    EXPECT_EQ(form->Caption(ControlId("Res16", 13)), c.unitCaption);
  }
  form->SetValue(ControlId("Heat_type", 0), 0);
  form->SetValue(ControlId("Heat_type", 2), -1);
  MonthDataEvent(*form, state, "Heat_type", 2, "Click");
  EXPECT_EQ(form->Caption(ControlId("Res16", 13)), "kWh/m²") << "a click alone does not rebuild";
  MonthDataEvent(*form, state, "Heat_type", 2, "MouseUp");
  EXPECT_EQ(form->Caption(ControlId("Res16", 13)), "kr");
  form->SetCaption(ControlId("Res16", 13), "x");
  MonthDataEvent(*form, state, "Unit_Check", 0, "MouseUp");
  EXPECT_EQ(form->Caption(ControlId("Res16", 13)), "kr");
}

INSTANTIATE_TEST_SUITE_P(Monthly, MonthTable, ::testing::Values(Week::OneUserDay, Week::TwoUserDays),
                         [](const auto& info) { return info.param == Week::OneUserDay ? "OneUserDay" : "TwoUserDays"; });

TEST(CaptionNumber, ReadsEitherDecimalSignAndStopsAtTheFirstOtherCharacter) {
  const struct {
    const char* caption;
    double number;
  } cases[] = {{"12,5", 12.5}, {"1 234,5", 1234.5}, {"-3,2", -3.2}, {"3,2 kWh", 3.2}, {"", 0},
               {"-", 0},       {"Radiator", 0},     {"12.5", 12.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(test::CaptionNumber(c.caption), c.number) << c.caption;
}

// The print twin's columns end at the width asked for: (10000 - 2100) / 13 = 607.7, so 608 twips
// from 2100 on; the bands behind the rows are 100 twips wider.
TEST(MonthDataPrint, ScalePageNarrowsTheThirteenColumns) {
  auto twin = MakeMonthForm(MonthWindowKind::Print);
  ScalePage(*twin, 10000);
  EXPECT_EQ(twin->Left(ControlId("MyLabel", 0)), 2100);
  EXPECT_EQ(twin->Left(ControlId("Res37", 12)), 2100 + 12 * 608);
  EXPECT_EQ(twin->Width(ControlId("Res0", 5)), 608);
  EXPECT_EQ(twin->Width("Shape4"), 10100);
  EXPECT_EQ(twin->Left(ControlId("Desc_E", 3)), 300) << "the descriptions keep their place";
}

}  // namespace
}  // namespace qn7
