// The FEBY12 criteria windows on a small fixture run: the requirement lines and the chart's
// display list, the rows shown per kind of heating, the rows that follow a new run, the
// wind-shielding panel, Ok and Cancel, the passive house's design-temperature store and the
// printed page.
#include "dialogs/regulation/feby12_criteria_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/regulation/feby12_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long kFebyGreen = 0x00FF00;
constexpr Long kFebyRed = 0x0000FF;

// The window's controls as the layout gives them.
void AddFebyControls(MapFormAccess& form, const std::vector<Feby12Control>& controls) {
  for (const Feby12Control& c : controls) {
    MapFormAccess::Control& added = form.Add(c.name, c.kind, c.index);
    added.caption = c.caption;
    added.text = c.kind == "TextBox" ? c.caption : "";
  }
}

// Filled bars of the chart, by colour, in drawing order.
std::vector<Long> FebyBars(const RecordingCanvas& chart) {
  std::vector<Long> bars;
  for (const CanvasOp& op : chart.Ops())
    if (const auto* r = std::get_if<RectOp>(&op); r != nullptr && r->brush.style == fill_style::Solid)
      bars.push_back(r->brush.colour);
  return bars;
}
std::vector<std::string> FebyTexts(const RecordingCanvas& chart) {
  std::vector<std::string> texts;
  for (const CanvasOp& op : chart.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
  return texts;
}
int FebyLines(const RecordingCanvas& chart) {
  int n = 0;
  for (const CanvasOp& op : chart.Ops()) n += std::holds_alternative<LineOp>(op) ? 1 : 0;
  return n;
}

class Feby12CriteriaDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 200.0f;
    SetRun();
    for (FEBY12_PAM_Class* c : {&Feby12Data().Minienergihus, &Feby12Data().Passivhus}) {
      c->Klimatzon(1);
      c->Ort(1);
      c->DVUT_12(-20.0f);
      c->Aomslut(400.0f);
      c->UM(0.2f);
      c->LäckageFlöde(200.0f);  // l/s at 50 Pa: 0.5 a m² of the 400 m²
      c->E_fjv_Auto = 0;
      c->E_fjv(40.0f);
    }
  }
  // A run whose coldest classes are -20 °C by day and -22 °C at night: supply air and heat
  // recovery.
  static void SetRun() {
    RunTables& t = runTables();
    BalanceTables& b = balanceTables();
    b.Kv_LowestUsedClass.at(1) = -40;
    b.Kv_LowestUsedClass.at(2) = -44;
    t.Kv_LowestUsedTemp.at(1) = -20.0f;
    t.Kv_LowestUsedTemp.at(2) = -22.0f;
    b.Lv_SupplyAirFlow.at(1, 1, -40) = 0.5f;
    b.Lv_SupplyAirFlow.at(1, 2, -44) = 0.35f;
    b.Lv_SupplyAirFlow.at(2, 1, -40) = 0.2f;
    b.Lv_SupplyAirFlow.at(2, 2, -44) = 0.1f;
    t.ReturnTemp_2.at(1, 1, -40) = -11.8f;
    t.ReturnTemp_2.at(1, 2, -44) = -11.25f;
    t.ReturnTemp_2.at(2, 1, -40) = 0.5f;
    t.ReturnTemp_2.at(2, 2, -44) = -22.0f;
  }
  Feby12CriteriaDialog& Load(Feby12Style style) {
    form = std::make_unique<MapFormAccess>(style == Feby12Style::Passivhus ? kFeby12PassivFormName
                                                                           : kFeby12MiniFormName);
    AddFebyControls(*form, Feby12CriteriaControls(style));
    dialog = std::make_unique<Feby12CriteriaDialog>(style);
    dialog->Form_Load(*form, chart);
    return *dialog;
  }
  std::string Line(int i) const { return form->Caption(ControlId("Label6", i)); }
  std::string Row(int n) const { return form->Text(ControlId("ET", n)); }
  void Type(const char* name, int index, const std::string& text) {
    form->SetText(ControlId(name, index), text);
  }
  void Click(const char* name, int index, double value) { form->SetValue(ControlId(name, index), value); }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  RecordingCanvas chart{4200, 3600};
  std::unique_ptr<MapFormAccess> form;
  std::unique_ptr<Feby12CriteriaDialog> dialog;
};

TEST_F(Feby12CriteriaDialogTest, RequirementLinesAndChartOfTheFixtureRun) {
  Load(Feby12Style::MiniEnergihus);
  // Zone 1, 200 m², mini-energy house: 17 + 5 and 58 + 20. The building: (21 + 20) x HT / 200.
  EXPECT_EQ(Line(0), "Max värmeförlusttal är 22");
  EXPECT_EQ(Line(1), "Max energiförbrukning är 78");
  EXPECT_EQ(Line(2), "Byggnadens värmeförlusttal är 25.11");
  EXPECT_EQ(Line(3), "Byggnadens energiförbrukning är 40.0");
  EXPECT_EQ(Row(kFeby12SumRow), "40.0");
  EXPECT_FALSE(form->Enabled(ControlId("ET", kFeby12SumRow)));
  // 25.11 > 22 fails, 40 <= 78 meets.
  EXPECT_EQ(FebyBars(chart), (std::vector<Long>{kFebyRed, kFebyGreen}));
  // M = 33 and 117: two axes, 34 and 24 ticks, a requirement line each.
  EXPECT_EQ(FebyLines(chart), 2 + 34 + 1 + 2 + 24 + 1);
  EXPECT_EQ(FebyTexts(chart), (std::vector<std::string>{"Värmeförlusttal", "25.1", "Max", "22.0", "Energiförbrukning",
                                                    "40.0", "Max", "78.0"}));
  // A second refresh draws the same picture.
  const CanvasPage first = chart.Page();
  dialog->SkrivKrav(*form, chart);
  EXPECT_EQ(chart.Page(), first);
}

// Without a ventilation flow in the run (none made yet here) the heat-loss figure holds no
// ventilation and says so: 41 x (400 x 0.2 + 200 x 0.07 x 1.01 x 1.293) / 200 = 20.15.
TEST_F(Feby12CriteriaDialogTest, AHeatLossFigureWithoutAVentilationFlowSaysSo) {
  BalanceTables& b = balanceTables();
  for (Integer w = 1; w <= 2; ++w)
    for (Integer p = 1; p <= 2; ++p) b.Lv_SupplyAirFlow.at(w, p, b.Kv_LowestUsedClass.at(p)) = 0.0f;
  Load(Feby12Style::MiniEnergihus);
  EXPECT_EQ(Line(2), "Byggnadens värmeförlusttal är 20.15 (ventilationsflöde 0 l/s i beräkningen)");
  popt().Language().LanguageName = "english";
  dialog->SkrivKrav(*form, chart);
  EXPECT_EQ(Line(2), "The building's heat-loss figure is 20.15 (ventilation flow 0 l/s in the calculation)");
  // A typed flow is the user's own: no word.
  dialog->Copy().VentilationsFlöde(0.0f);
  dialog->SkrivKrav(*form, chart);
  EXPECT_EQ(Line(2), "The building's heat-loss figure is 20.15");
}

TEST_F(Feby12CriteriaDialogTest, EqualityMeetsAndAMarkerGetsADashAndNoBar) {
  Feby12Data().Minienergihus.E_fjv(78.0f);
  Load(Feby12Style::MiniEnergihus);
  EXPECT_EQ(FebyBars(chart).back(), kFebyGreen);

  // Zone 0: no heat-loss requirement, and the energy requirement is a marker too.
  dialog->Copy().Klimatzon(0);
  dialog->SkrivKrav(*form, chart);
  EXPECT_EQ(Line(0), "Max värmeförlusttal är -");
  EXPECT_EQ(Line(1), "Max energiförbrukning är -");
  EXPECT_TRUE(FebyBars(chart).empty());
  EXPECT_EQ(FebyTexts(chart), (std::vector<std::string>{"Värmeförlusttal", "-", "Energiförbrukning", "-"}));

  // No floor area: the building's factor cannot be given.
  dialog->Copy().Klimatzon(1);
  Bv().Bv_Totalyta = 0.0f;
  dialog->SkrivKrav(*form, chart);
  EXPECT_EQ(Line(2), "Byggnadens värmeförlusttal är -");
  EXPECT_EQ(FebyBars(chart), std::vector<Long>{kFebyGreen});
}

TEST_F(Feby12CriteriaDialogTest, ThePassiveHouseLeavesOutAHugeHeatLossBar) {
  Load(Feby12Style::Passivhus);
  EXPECT_EQ(Line(0), "Max värmeförlusttal är 17");
  EXPECT_EQ(FebyBars(chart).size(), 2u);
  dialog->Copy().Aomslut(1.0e9f);
  dialog->SkrivKrav(*form, chart);
  EXPECT_EQ(FebyBars(chart), std::vector<Long>{kFebyGreen});

  // The mini-energy house draws it red at the top of the axis, labelled with its true value.
  Load(Feby12Style::MiniEnergihus);
  dialog->Copy().Aomslut(2000.0f);
  dialog->SkrivKrav(*form, chart);
  EXPECT_EQ(FebyBars(chart), (std::vector<Long>{kFebyRed, kFebyGreen}));
  const std::string value = Format(dialog->Copy().VFTdvut(), "0.0");
  const std::vector<std::string> texts = FebyTexts(chart);
  EXPECT_NE(std::find(texts.begin(), texts.end(), value), texts.end()) << value;
  double barTop = 0;
  for (const CanvasOp& op : chart.Ops())
    if (const auto* r = std::get_if<RectOp>(&op); r != nullptr && r->brush.style == fill_style::Solid) {
      barTop = r->rect.top;
      break;
    }
  EXPECT_NEAR(barTop, chart.ToTwipsY(100), 1.0);
}

TEST_F(Feby12CriteriaDialogTest, EnergyRowsShownByTheKindOfHeating) {
  Load(Feby12Style::MiniEnergihus);
  struct Case {
    double el, mixed;
    bool shown[4];
  };
  for (const Case& c : {Case{1, 0, {true, false, false, false}}, Case{0, 0, {false, true, true, false}},
                        Case{0, 1, {true, true, true, true}}, Case{1, 1, {true, true, false, true}}}) {
    form->SetValue("El_värmd", c.el);
    form->SetValue("Blandade", c.mixed);
    dialog->SkrivKrav(*form, chart);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(form->Visible(ControlId("ET", i)), c.shown[i]) << c.el << c.mixed << i;
      EXPECT_EQ(form->Visible(ControlId("Names", i)), c.shown[i]) << c.el << c.mixed << i;
    }
  }
}

TEST_F(Feby12CriteriaDialogTest, HeatingBoxesExcludeEachOtherAndSetTheSum) {
  Feby12Data().Minienergihus.E_el_Auto = 0;
  Feby12Data().Minienergihus.E_el(10.0f);
  Load(Feby12Style::MiniEnergihus);
  EXPECT_EQ(form->Value("El_värmd"), 0);
  form->SetValue("Blandade", 1);
  dialog->Blandade_Click(*form, chart);
  EXPECT_FALSE(form->Enabled("El_värmd"));
  // 40 x 0.8 + 10 x 2.5
  EXPECT_EQ(Row(kFeby12SumRow), "57.0");
  form->SetValue("El_värmd", 1);
  dialog->El_värmd_Click(*form, chart);
  EXPECT_EQ(form->Value("Blandade"), 0);
  EXPECT_FALSE(form->Enabled("Blandade"));
  EXPECT_EQ(dialog->Copy().Blandade, 0);
  EXPECT_EQ(Row(kFeby12SumRow), "10.0");
  // The copy's heating kind opens the next window.
  EXPECT_TRUE(dialog->Ok_Click(*form));
  Load(Feby12Style::MiniEnergihus);
  EXPECT_EQ(form->Value("El_värmd"), 1);
  EXPECT_FALSE(form->Enabled("Blandade"));
}

// The leakage row holds the building's flow at 50 Pa in l/s, its unit's, automatic or typed: the
// automatic 1620 m³ x 0.2 an hour / 3.6 = 90 l/s, and 90 l/s typed is 90 x 0.07 = 6.3 l/s of
// leakage, 6.3 x 1.30593 = 8.2274 W/K, whatever the envelope: with the envelope's 80 W/K and the
// run's ventilation 18.541667 x 1.30593 = 24.2141 W/K, 41 x 112.4415 / 200 = 23.05 W/m².
TEST_F(Feby12CriteriaDialogTest, TheLeakageRowIsTheBuildingsFlowInLitresASecondAutomaticOrTyped) {
  constexpr int kLeakageRow = 7;
  Bv().Bv_VOLYM = 1620.0f;
  Bv().Bv_Leaking = 0.2f;
  Load(Feby12Style::MiniEnergihus);
  EXPECT_EQ(form->Caption(ControlId("Sort", kLeakageRow)), "l/s");
  Click("AT", kLeakageRow, 1);
  dialog->AT_Click(*form, chart, kLeakageRow);
  EXPECT_EQ(Row(kLeakageRow), "90");
  Click("AT", kLeakageRow, 0);
  dialog->AT_Click(*form, chart, kLeakageRow);
  Type("ET", kLeakageRow, "90");
  dialog->ET_Change(*form, chart, kLeakageRow);
  FEBY12_PAM_Class& copy = dialog->Copy();
  EXPECT_EQ(copy.LäckageFlöde_Auto, 0);
  EXPECT_EQ(copy.LäckageFlöde_, 90.0f);
  EXPECT_FLOAT_EQ(copy.QLäck(), 6.3f);
  EXPECT_NEAR(copy.QLäck_Energy(), 8.2274, 1e-3);
  EXPECT_EQ(Line(2), "Byggnadens värmeförlusttal är 23.05");
  copy.Aomslut(4000.0f);
  EXPECT_FLOAT_EQ(copy.QLäck(), 6.3f);
}

TEST_F(Feby12CriteriaDialogTest, TypedRowsAutoBoxesAndARefreshAfterANewRun) {
  Feby12Data().Minienergihus.El_värmd = 1;
  YearResult().LightPart().SetEne(1, 3000.0);
  Load(Feby12Style::MiniEnergihus);
  EXPECT_EQ(Row(0), "3");
  EXPECT_FALSE(form->Enabled(ControlId("ET", 0)));
  EXPECT_EQ(Row(kFeby12SumRow), "3.0");

  // A new run while the window is open: the next refresh shows it in the row and the sum alike.
  YearResult().LightPart().SetEne(1, 5000.0);
  Type("Verksamhetstid", -1, "50");
  dialog->Verksamhetstid_Change(*form, chart);
  EXPECT_EQ(dialog->Copy().Verksamhetstid, 50.0f);
  EXPECT_EQ(Row(0), "5");
  EXPECT_EQ(Row(kFeby12SumRow), "5.0");

  // Auto off: the row takes typing (a comma is a point, letters after digits are dropped).
  Click("AT", 0, 0);
  dialog->AT_Click(*form, chart, 0);
  EXPECT_TRUE(form->Enabled(ControlId("ET", 0)));
  EXPECT_EQ(dialog->Copy().E_el_Auto, 0);
  Type("ET", 0, "7,5kWh");
  dialog->ET_Change(*form, chart, 0);
  EXPECT_EQ(dialog->Copy().E_el_, 7.5f);
  EXPECT_EQ(Row(kFeby12SumRow), "7.5");
  // Auto on again: the run's value at once.
  Click("AT", 0, 1);
  dialog->AT_Click(*form, chart, 0);
  EXPECT_EQ(Row(0), "5");
  EXPECT_EQ(Row(kFeby12SumRow), "5.0");

  // A row with its box checked stores nothing typed; an empty text is 0.
  Type("ET", 11, "99");
  dialog->ET_Change(*form, chart, 11);
  EXPECT_EQ(dialog->Copy().VentilationsFlöde_Auto, 1);
  Type("ET", 8, "");
  dialog->ET_Change(*form, chart, 8);
  EXPECT_EQ(dialog->Copy().OBalans_LäckageFlöde, 0.0f);
}

TEST_F(Feby12CriteriaDialogTest, LocalityZoneMethodAndOperatingTime) {
  Load(Feby12Style::MiniEnergihus);
  EXPECT_EQ(form->ListCount("DVUT_12_Lista"), 26);
  EXPECT_EQ(form->ListIndex("Klimatzon"), 0);
  form->SetListIndex("DVUT_12_Lista", 25);
  dialog->DVUT_12_Lista_Click(*form, chart);
  EXPECT_EQ(dialog->Copy().Ort(), 26);
  EXPECT_EQ(dialog->Copy().DVUT_12(), Feby12Data().DUT_DUT(26, 12));
  EXPECT_EQ(form->Text("DVUT_12"), CStr(Feby12Data().DUT_DUT(26, 12)));
  EXPECT_EQ(dialog->Copy().Klimatzon(), 1);
  form->SetListIndex("Klimatzon", 2);
  dialog->Klimatzon_Click(*form, chart);
  EXPECT_EQ(Line(0), "Max värmeförlusttal är 20");
  form->SetValue(ControlId("CalcMethod_I", 1), -1);
  form->SetValue(ControlId("CalcMethod_I", 0), 0);
  dialog->CalcMethod_I_Click(*form, chart);
  EXPECT_EQ(dialog->Copy().CalcMethod_I, 1);

  dialog->Verksamhetstid_Referensvärde_Click(*form);
  EXPECT_FALSE(form->Visible("Verksamhetstid_Referensvärde"));
  form->SetListIndex("Verksamhetstid_RefLista", 2);
  dialog->Verksamhetstid_RefLista_Click(*form, chart);
  EXPECT_EQ(dialog->Copy().Verksamhetstid, 168.0f);
  EXPECT_TRUE(form->Visible("Verksamhetstid_Referensvärde"));
}

TEST_F(Feby12CriteriaDialogTest, WindShieldingPanel) {
  Load(Feby12Style::MiniEnergihus);
  Type("ET", 9, "0.05");
  dialog->ET_Change(*form, chart, 9);
  dialog->Select_E_and_F_Click(*form);
  EXPECT_TRUE(form->Visible("PCQLÄCK_Picture"));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(form->Value(ControlId("CheckKoeff_1", i)), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(form->Value(ControlId("CheckKoeff_2", i)), 0);
  EXPECT_FALSE(form->Visible("Ok_1"));
  form->SetValue(ControlId("CheckKoeff_1", 1), 1);
  dialog->CheckKoeff_1_MouseUp(*form, 1);
  form->SetValue(ControlId("CheckKoeff_2", 2), 1);
  dialog->CheckKoeff_2_MouseUp(*form, 2);
  EXPECT_TRUE(form->Visible("Ok_1"));
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(form->BackColor(ControlId("Koeffs", i)) == 0x0000FF, i == 5 || i == 7) << i;
  dialog->Ok_1_Click(*form, chart);
  EXPECT_FALSE(form->Visible("PCQLÄCK_Picture"));
  EXPECT_EQ(dialog->Copy().Koefficient_E, 0.01f);
  EXPECT_EQ(dialog->Copy().Koefficient_F, 20.0f);
  EXPECT_EQ(Row(9), "0.01");
  EXPECT_EQ(Row(10), "20");
  // 0.07 presets several sides, moderate shielding.
  Type("ET", 9, "0.07");
  dialog->ET_Change(*form, chart, 9);
  dialog->Select_E_and_F_Click(*form);
  EXPECT_EQ(form->Value(ControlId("CheckKoeff_1", 0)), 1);
  EXPECT_EQ(form->Value(ControlId("CheckKoeff_2", 1)), 1);
  dialog->Cancel_1_Click(*form);
  EXPECT_EQ(dialog->Copy().Koefficient_E, 0.07f);
}

TEST_F(Feby12CriteriaDialogTest, OkStoresAndMarksTheProjectChangedCancelDropsTheCopy) {
  Load(Feby12Style::MiniEnergihus);
  Type("Verksamhetstid", -1, "70");
  dialog->Verksamhetstid_Change(*form, chart);
  // No Ok: the project's criteria stay.
  Load(Feby12Style::MiniEnergihus);
  EXPECT_EQ(Feby12Data().Minienergihus.Verksamhetstid, 40.0f);
  EXPECT_EQ(form->Text("Verksamhetstid"), "40");

  Pv().Pv_ChangeTime = 0;
  Type("Verksamhetstid", -1, "70");
  dialog->Verksamhetstid_Change(*form, chart);
  EXPECT_TRUE(dialog->Ok_Click(*form));
  EXPECT_EQ(Feby12Data().Minienergihus.Verksamhetstid, 70.0f);
  EXPECT_EQ(Feby12Data().Minienergihus.Style, "MiniEnergihus");
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  // Confirming again without a change stores no change.
  Load(Feby12Style::MiniEnergihus);
  Pv().Pv_ChangeTime = 0;
  EXPECT_FALSE(dialog->Ok_Click(*form));
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(Feby12CriteriaDialogTest, ThePassiveHouseStoresAChangedDesignTemperatureWithABeep) {
  Load(Feby12Style::Passivhus);
  for (const char* typed : {"-", "-1", "-16", "-16,0"}) {
    Type("DVUT_12", -1, typed);
    dialog->DVUT_12_Change(*form, chart);
  }
  EXPECT_EQ(boxes.Beeps().size(), 3u);
  EXPECT_EQ(dialog->Copy().DVUT_12(), -16.0f);
  // The mini-energy house stores silently.
  Load(Feby12Style::MiniEnergihus);
  Type("DVUT_12", -1, "-5");
  dialog->DVUT_12_Change(*form, chart);
  EXPECT_EQ(dialog->Copy().DVUT_12(), -5.0f);
  EXPECT_EQ(boxes.Beeps().size(), 3u);
}

class Feby12PrintoutTest : public Feby12CriteriaDialogTest {
 protected:
  void SetUp() override {
    Feby12CriteriaDialogTest::SetUp();
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
  }
  void TearDown() override {
    SetCurrentPrinter(nullptr);
    Feby12CriteriaDialogTest::TearDown();
  }
  static const RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }
  // The text printed at (x, y) cm, or "" when none.
  static std::string At(const CanvasPage& page, double x, double y) {
    const double cm = 1440.0 / 2.54;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op))
        if (std::abs(t->at.x - x * cm) < 2 && std::abs(t->at.y - y * cm) < 2) return t->text;
    return "";
  }
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scopedDialogs{dialogs};
};

TEST_F(Feby12PrintoutTest, OnePageWithTheWindowsTextsAtTheirPlaces) {
  Load(Feby12Style::MiniEnergihus);
  dialogs.QueuePrint(PrintDialogResult{.cancelled = false});
  ASSERT_TRUE(dialog->Print_Click(*form));
  ASSERT_EQ(Printer().Documents().size(), 1u);
  ASSERT_EQ(Printer().Documents()[0].pages.size(), 1u);
  const CanvasPage& page = Printer().Documents()[0].pages[0];
  EXPECT_EQ(At(page, 2.72, 5.0), "Använd krav byggt på klimatzon");
  EXPECT_EQ(At(page, 10.88, 5.2), "");
  EXPECT_EQ(At(page, 2.72, 5.6), "Klimatzon");
  EXPECT_EQ(At(page, 6.56, 5.6), "I - Norra Sverige");
  EXPECT_EQ(At(page, 6.56, 6.4), "-20");
  // District heating alone: only its row of the four, the sum one row further down.
  EXPECT_EQ(At(page, 2.72, 8.2), "");
  EXPECT_EQ(At(page, 2.72, 9.4), "Fjärrvärme");
  EXPECT_EQ(At(page, 14.24, 9.4), "Manuell");
  EXPECT_EQ(At(page, 2.72, 10.6), "Summa");
  EXPECT_EQ(At(page, 6.56, 10.6), "40.0");
  EXPECT_EQ(At(page, 10.64, 10.6), "kWh/m².ATemp");
  EXPECT_EQ(At(page, 14.24, 15.6), "Auto");
  EXPECT_EQ(At(page, 2.72, 17.2), "Max värmeförlusttal är 22");
  EXPECT_EQ(At(page, 19.28, 8.0), "");
  // The passive house: its title and lines 0.2 cm higher.
  Load(Feby12Style::Passivhus);
  form->SetValue("El_värmd", 1);
  dialogs.QueuePrint(PrintDialogResult{.cancelled = false});
  ASSERT_TRUE(dialog->Print_Click(*form));
  const CanvasPage& passive = Printer().Documents().back().pages[0];
  EXPECT_EQ(At(passive, 2.72, 17.0), "Max värmeförlusttal är 17");
  EXPECT_EQ(At(passive, 19.28, 8.0), "Elvärmd byggnad");
  bool titled = false;
  for (const CanvasOp& op : passive.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) titled = titled || t->text == "Passivhus FEBY12";
  EXPECT_TRUE(titled);
}

TEST_F(Feby12PrintoutTest, ACancelledPrinterDialogPrintsNothing) {
  Load(Feby12Style::MiniEnergihus);
  dialogs.QueueCancel(ScriptedDialogs::Kind::Print);
  EXPECT_FALSE(dialog->Print_Click(*form));
  EXPECT_TRUE(Printer().Documents().empty());
}

}  // namespace
}  // namespace qn7
