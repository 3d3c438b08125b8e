// The heat-production curves window's logic on a map form: the load, which quantity, day part,
// use and unit reach the drawn values, the temperature range from the run or as typed, bars and
// lines, the heat ratio's and the supply temperature's control states, the help lines' read-out,
// freezing, and the printout on the recording printer.
#include "dialogs/supply/heat_production_curves_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/heat_production_curve_values.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "support/heat_supply_units.h"
#include "support/printed_picture.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Counts the full redraws (each starts by clearing the picture).
class CountingCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  void Cls() override {
    ++clears;
    RecordingCanvas::Cls();
  }
  int clears = 0;
};

// A bar of the drawing: its class position (centre) and its top, in the diagram's units.
struct CurveBar {
  double x, top, bottom;
  Long colour;
};

// Three units: a boiler, a heat pump and a solar-cell unit on 200 m2. The run's damped classes
// -40 .. 40 (-20 .. 20 degC), the climate's own -60 .. 60: the damped axis is stretched by
// 120 / 80 = 1.5 onto the plain one.
class EnergyCurvesLogic : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // No printer links unless a test installs its own: the program's are installed at start-up.
    resultOutputLinks() = ResultOutputLinks{};
    Bv().Bv_Totalyta = 200;
    test::AddBoilerHeatPumpAndSolarCells(supply);
    for (int dp = 0; dp <= 2; ++dp) {
      balanceTables().Kv_LowestUsedClass.at(dp) = -40;
      balanceTables().Kv_HighestUsedClass.at(dp) = 40;
      runTables().Kv_LowestClass.at(dp) = -60;
      runTables().Kv_HighestClass.at(dp) = 60;
    }
    // Unit 1's value tells which table entry reached the drawing: kind x 100 + part x 10 + use + 1.
    for (int kind = 1; kind <= 5; ++kind)
      for (int dp = 0; dp <= 2; ++dp)
        for (int use = 0; use <= 3; ++use)
          for (int t = -40; t <= 40; ++t)
            supply.Unit(1).DayPower(kind, dp, use, t) = static_cast<Single>(kind * 100 + dp * 10 + use + 1);

    f.SetCaption(ControlId(""), "Heat production");
    for (const char* p : {"CurveHolder", "Controo", "PrintViewF"}) f.Add(p, "PictureBox");
    for (const char* c : {"Behov", "Dagperiod", "Värme", "Sort"}) f.Add(c, "ComboBox");
    f.Add("AutoTemp", "CheckBox").value = 1;
    f.Add("FTempShow", "CheckBox");
    f.Add("Staple", "CheckBox").value = 1;
    f.Add("SolarCell", "CheckBox");
    f.Add("WithHelpLine", "CheckBox");
    f.Add("MinOutdoorTempToDraw", "TextBox").text = "-30";
    f.Add("MaxOutdoorTempToDraw", "TextBox").text = "30";
    f.Add("DimTemp", "TextBox").text = "50";
    for (int i = 0; i <= 1; ++i) f.Add("DimTempLabel", "Label", i).caption = i == 0 ? "Dimensioned supply line temperature" : "°C";
    f.Add("Label1", "Label").caption = "Max outdoor temperature";
    f.Add("Label2", "Label").caption = "Min outdoor temperature";
    f.Add("Label3", "Label").caption = "Print";
    for (const char* b : {"Print", "Cancel", "PrintOk", "PrintCancel"}) f.Add(b, "CommandButton").caption = b;
    f.At("PrintViewF").visible = false;
    dialog = std::make_unique<EnergyCurvesDialog>(f, g, &supply);
    f.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      dialog->OnEvent(name, index, event);
    });
  }
  void TearDown() override {
    resultOutputLinks() = ResultOutputLinks{};
    StateTest::TearDown();
  }

  // The bars of a colour, drawn 0.6 class wide about their class.
  static std::vector<CurveBar> Bars(const RecordingCanvas& on, Long colour) {
    std::vector<CurveBar> bars;
    for (const CanvasOp& op : on.Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.colour == colour) {
        const double left = on.FromTwipsX(r->rect.left), right = on.FromTwipsX(r->rect.right);
        if (std::abs(right - left - 0.6) < 1e-3)
          bars.push_back({(left + right) / 2, on.FromTwipsY(r->rect.top), on.FromTwipsY(r->rect.bottom), colour});
      }
    return bars;
  }
  std::vector<CurveBar> Bars(Long colour) const { return Bars(g, colour); }
  // Unit 1's bar at the class position x.
  double BlackTopAt(double x) const {
    for (const CurveBar& b : Bars(kColourBlack))
      if (std::abs(b.x - x) < 1e-3) return b.top;
    ADD_FAILURE() << "no bar at " << x;
    return 0;
  }
  static std::vector<std::string> Texts(const RecordingCanvas& on) {
    std::vector<std::string> t;
    for (const CanvasOp& op : on.Ops())
      if (const auto* text = std::get_if<TextOp>(&op)) t.push_back(text->text);
    return t;
  }
  static bool Shows(const RecordingCanvas& on, const std::string& text) {
    const auto t = Texts(on);
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  int LinesOf(Long colour) const {
    int n = 0;
    for (const CanvasOp& op : g.Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.colour == colour && l->pen.widthTwips > 15) ++n;
    return n;
  }

  Primärenergi supply;
  MapFormAccess f{kEnergyCurvesFormName};
  CountingCanvas g{9000, 4500};
  std::unique_ptr<EnergyCurvesDialog> dialog;
};

TEST_F(EnergyCurvesLogic, TheLoadFillsTheListsTakesTheRunsRangeAndDrawsOnceAtItsEnd) {
  dialog->Form_Load();
  EXPECT_EQ(g.clears, 1);
  EXPECT_EQ(dialog->Loaded, 1);
  // No language file here: every list text is its key with a capital.
  EXPECT_EQ(f.At("Behov").items,
            (std::vector<std::string>{"Power need", "Produced power", "Bought power", "Heat ratio", "Power from source"}));
  EXPECT_EQ(f.ListIndex("Behov"), 2);
  EXPECT_EQ(f.At("Dagperiod").items, (std::vector<std::string>{"24hour value", "Day-time", "Night-time"}));
  EXPECT_EQ(f.At("Värme").items, (std::vector<std::string>{"Total", "Heat", "Ventilation", "Hotwater"}));
  EXPECT_EQ(f.At("Sort").items,
            (std::vector<std::string>{"W/m²", "kW/m²", "W", "kW", "MW", "GW", "Temperature", "kWh/kWh"}));
  EXPECT_EQ(f.ListIndex("Sort"), 0);
  EXPECT_EQ(f.Caption(ControlId("DimTempLabel", 1)), "°C");
  // The plain range -60 .. 60 in degC; the stretch 120 / 80.
  EXPECT_EQ(f.Text("MinOutdoorTempToDraw"), "-30");
  EXPECT_EQ(f.Text("MaxOutdoorTempToDraw"), "30");
  EXPECT_FLOAT_EQ(dialog->TempRatio, 1.5f);
  EXPECT_FLOAT_EQ(FMTemp(-40, dialog->TempRatio), -60.0f);  // where the drawing puts damped class -40
  EXPECT_FLOAT_EQ(dialog->DimSupplyTemp, 50.0f);
  EXPECT_FALSE(f.Visible("DimTemp"));
}

TEST_F(EnergyCurvesLogic, TheChosenQuantityDayPartUseAndUnitReachTheDrawnValues) {
  dialog->Form_Load();
  f.SetValue("FTempShow", 1);  // classes where they are: the bar of class -20 stands at -20
  const struct {
    int behov, dagperiod, varme, sort;
    double expected;
  } cases[] = {
      {2, 0, 0, 3, 301},                      // bought power (3), 24 h, total: 300 + 0 + 0 + 1 kW
      {0, 1, 3, 3, 114},                      // power need (1), day, hot water: 100 + 10 + 3 + 1
      {4, 2, 2, 3, 523},                      // from the source (5), night, ventilation
      {1, 0, 1, 0, 202.0 / 200 * 1000},       // produced (2), heat: 202 kW / 200 m2 = 1010 W/m2
      {1, 0, 1, 1, 202.0 / 200},              // kW/m2
      {1, 0, 1, 2, 202000},                   // W
      {1, 0, 1, 4, 0.202},                    // MW
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.behov << " " << c.dagperiod << " " << c.varme << " " << c.sort);
    f.SetListIndex("Behov", c.behov);
    f.SetListIndex("Dagperiod", c.dagperiod);
    f.SetListIndex("Värme", c.varme);
    f.SetListIndex("Sort", c.sort);
    // Unit 1 is raised by one 300th of the axis top.
    const double offset = dialog->Frame().yTop / 300;
    EXPECT_NEAR(BlackTopAt(-20) - offset, c.expected, c.expected * 1e-5);
  }
}

TEST_F(EnergyCurvesLogic, TheTemperatureRangeComesFromTheRunOrAsTyped) {
  dialog->Form_Load();
  // The run's plain range: classes -60 .. 60, a tenth of the span 120 on either side.
  EXPECT_NEAR(g.ScaleLeft(), -72, 1e-4);
  EXPECT_NEAR(g.ScaleWidth(), 144, 1e-4);
  // Damped class -39 (the lowest drawn: the range's lowest is left out) stretched to -58.5.
  std::vector<CurveBar> bars = Bars(kColourBlack);
  ASSERT_FALSE(bars.empty());
  EXPECT_NEAR(std::min_element(bars.begin(), bars.end(), [](auto& a, auto& b) { return a.x < b.x; })->x, -58.5, 1e-4);
  // Typed limits redraw at once: -10 .. 5 degC is class -20 .. 10.
  f.SetText("MinOutdoorTempToDraw", "-10");
  f.SetText("MaxOutdoorTempToDraw", "5");
  EXPECT_NEAR(g.ScaleLeft(), -20 - 3, 1e-4);
  EXPECT_NEAR(g.ScaleWidth(), 30 + 6, 1e-4);
  // The damped axis alone leaves the boxes; the next click on AutoTemp takes the damped range.
  f.SetValue("FTempShow", 1);
  EXPECT_EQ(f.Text("MinOutdoorTempToDraw"), "-10");
  f.SetValue("AutoTemp", 0);
  f.SetValue("AutoTemp", 1);
  EXPECT_EQ(f.Text("MinOutdoorTempToDraw"), "-20");
  EXPECT_EQ(f.Text("MaxOutdoorTempToDraw"), "20");
  EXPECT_NEAR(g.ScaleLeft(), -48, 1e-4);
  bars = Bars(kColourBlack);
  EXPECT_NEAR(std::min_element(bars.begin(), bars.end(), [](auto& a, auto& b) { return a.x < b.x; })->x, -39, 1e-4);
  // Equal limits draw class 10 .. 11; limits beyond 50 degC are held there.
  f.SetText("MinOutdoorTempToDraw", "5");
  f.SetText("MaxOutdoorTempToDraw", "5,0");
  EXPECT_FLOAT_EQ(dialog->Frame().minClass, 10);
  EXPECT_FLOAT_EQ(dialog->Frame().maxClass, 11);
  f.SetText("MinOutdoorTempToDraw", "-75");
  EXPECT_FLOAT_EQ(dialog->Frame().minClass, -100);
}

TEST_F(EnergyCurvesLogic, BarsOrLinesAsTheOptionSays) {
  dialog->Form_Load();
  EXPECT_FALSE(Bars(kColourBlack).empty());
  EXPECT_EQ(LinesOf(kColourBlack), 0);
  f.SetValue("Staple", 0);
  EXPECT_TRUE(Bars(kColourBlack).empty());
  // Classes -39 .. 38 each joined to the one before.
  EXPECT_EQ(LinesOf(kColourBlack), 38 + 39 + 1 + 1);  // 78 classes and the legend's line
  // The solar unit's own electricity as a line of its own (green), only when asked for.
  for (int t = -40; t <= 40; ++t) supply.Unit(3).DayPower(3, 0, 0, t) = 2;
  const int solarLines = LinesOf(0x00FF00);
  f.SetValue("SolarCell", 1);
  EXPECT_EQ(LinesOf(0x00FF00), solarLines + 78);
  EXPECT_TRUE(Shows(g, "Sol ( El )"));
}

TEST_F(EnergyCurvesLogic, TheHeatRatioHidesTheUnitListAndClearsTheBars) {
  dialog->Form_Load();
  f.SetListIndex("Behov", 3);
  EXPECT_FALSE(f.Visible("Sort"));
  EXPECT_FALSE(f.Enabled("Sort"));
  EXPECT_EQ(f.ListIndex("Sort"), 7);
  EXPECT_EQ(f.Value("Staple"), 0);
  EXPECT_FALSE(f.Enabled("Staple"));
  // Ratio 401 of unit 1 alone (units are not summed): axis top 500 "kWh/kWh".
  EXPECT_TRUE(Shows(g, "500 kWh/kWh"));
  EXPECT_TRUE(Bars(kColourBlack).empty());
  f.SetListIndex("Behov", 1);
  EXPECT_TRUE(f.Visible("Sort"));
  EXPECT_TRUE(f.Enabled("Sort"));
  EXPECT_TRUE(f.Enabled("Staple"));
  EXPECT_EQ(f.ListIndex("Sort"), 7);
  EXPECT_EQ(f.Value("Staple"), 0);
}

TEST_F(EnergyCurvesLogic, TheSupplyTemperatureGrowsToTheDimensionedOneAtTheLargestSum) {
  dialog->Form_Load();
  for (int t = -40; t <= 40; ++t) supply.Unit(2).DayPower(3, 0, 0, t) = 99;  // 301 + 99 = 400 kW summed
  f.SetValue("FTempShow", 1);
  f.SetListIndex("Sort", 6);
  EXPECT_TRUE(f.Visible("DimTemp"));
  EXPECT_TRUE(f.Visible(ControlId("DimTempLabel", 0)));
  EXPECT_TRUE(f.Visible(ControlId("DimTempLabel", 1)));
  EXPECT_FLOAT_EQ(dialog->MaxPowerForTemp, 400.0f);
  // Unit 1: 301 / 400 x (50 - 20) + 20 = 42.575 degC.
  EXPECT_NEAR(BlackTopAt(-20) - dialog->Frame().yTop / 300, 42.575, 1e-3);
  f.SetText("DimTemp", "60");
  // 301 / 400 x (60 - 20) + 20 = 50.1
  EXPECT_NEAR(BlackTopAt(-20) - dialog->Frame().yTop / 300, 50.1, 1e-3);
  f.SetListIndex("Sort", 3);
  EXPECT_FALSE(f.Visible("DimTemp"));
  EXPECT_FALSE(f.Visible(ControlId("DimTempLabel", 0)));
}

TEST_F(EnergyCurvesLogic, TheHelpLinesReadOutTheTemperatureAndTheValueUnderThePointer) {
  supply.Unit(1).DayPower(3, 0, 0, -20) = 7.3f;  // 7.3 kW / 200 m2 = 36.5 W/m2
  for (int t = -40; t <= 40; ++t)
    if (t != -20) supply.Unit(1).DayPower(3, 0, 0, t) = 1;
  dialog->Form_Load();
  f.SetValue("FTempShow", 1);
  // Largest 36.5 W/m2: axis top 50, labels "0", the read-out one decimal more.
  const double top = BlackTopAt(-20);
  EXPECT_NEAR(top, 36.5 + 50.0 / 300, 1e-4);
  const int before = g.clears;
  dialog->OnEvent("CurveHolder", -1, "MouseMove", 0, -20, top);
  EXPECT_EQ(g.clears, before + 1);
  EXPECT_TRUE(Shows(g, "-10.0 °C"));
  EXPECT_TRUE(Shows(g, "36.7 W/m²"));  // 36.5 + 0.167
  // A click freezes them and opens the print panel; the pointer then moves them no more.
  dialog->OnEvent("CurveHolder", -1, "MouseDown", 1, -20, top);
  EXPECT_EQ(dialog->Frozen, -1);
  EXPECT_TRUE(f.Visible("PrintViewF"));
  EXPECT_FLOAT_EQ(dialog->MarkX, -20);
  dialog->OnEvent("CurveHolder", -1, "MouseMove", 0, 10, 20);
  EXPECT_TRUE(Shows(g, "-10.0 °C"));
  EXPECT_FALSE(Shows(g, "5.0 °C"));
  dialog->OnEvent("PrintCancel", -1, "Click");
  EXPECT_EQ(dialog->Frozen, 0);
  EXPECT_FALSE(f.Visible("PrintViewF"));
  dialog->OnEvent("CurveHolder", -1, "MouseMove", 0, 10, 20);
  EXPECT_TRUE(Shows(g, "5.0 °C"));
  EXPECT_TRUE(Shows(g, "20.0 W/m²"));
  // Over the control strip the plain diagram comes back.
  dialog->OnEvent("Controo", -1, "MouseMove");
  EXPECT_FALSE(Shows(g, "5.0 °C"));
  // The right button is the translation window's and freezes nothing; Print shows the panel only.
  EXPECT_TRUE(dialog->OnEvent("CurveHolder", -1, "MouseDown", 2, 0, 0));
  EXPECT_TRUE(dialog->OnEvent("", -1, "MouseDown", 2, 0, 0));
  EXPECT_EQ(dialog->Frozen, 0);
  dialog->OnEvent("Print", -1, "Click");
  EXPECT_TRUE(f.Visible("PrintViewF"));
  EXPECT_EQ(dialog->Frozen, 0);
}

TEST_F(EnergyCurvesLogic, NoFloorAreaGivesZeroPerSquareMetre) {
  Bv().Bv_Totalyta = 0;
  dialog->Form_Load();
  // Every value 0 W/m2: the smallest axis, 0.01 with three decimals.
  EXPECT_FLOAT_EQ(dialog->Frame().yTop, 0.01f);
  EXPECT_TRUE(Shows(g, "0.010 W/m²"));
  f.SetListIndex("Sort", 3);
  EXPECT_TRUE(Shows(g, "500 kW"));  // 301 kW
}

TEST_F(EnergyCurvesLogic, ClearedListsAndAnEmptyDampedRangeDrawWithoutCurves) {
  balanceTables().Kv_LowestUsedClass.at(0) = 0;
  balanceTables().Kv_HighestUsedClass.at(0) = 0;
  dialog->Form_Load();
  EXPECT_FLOAT_EQ(dialog->TempRatio, 1.0f);
  for (int dp = 0; dp <= 2; ++dp) {
    balanceTables().Kv_LowestUsedClass.at(dp) = -40;
    balanceTables().Kv_HighestUsedClass.at(dp) = 40;
  }
  for (const char* list : {"Behov", "Värme", "Dagperiod"}) {
    SCOPED_TRACE(list);
    const int kept = f.ListIndex(list);
    f.SetListIndex(list, -1);
    EXPECT_FLOAT_EQ(dialog->Frame().yTop, 0.01f);
    for (Long colour : {kColourBlack, Long{0x0000FF}}) EXPECT_TRUE(Bars(colour).empty() || Bars(colour).front().top < 0.01);
    f.SetListIndex(list, kept);
  }
  f.SetListIndex("Sort", 6);
  f.SetListIndex("Värme", -1);
  f.SetText("DimTemp", "55");
  EXPECT_FLOAT_EQ(dialog->MaxPowerForTemp, 0.0f);
}

TEST_F(EnergyCurvesLogic, ThePrintoutPutsTheFixedSizeDiagramOnTheCaptionsPage) {
  dialog->Form_Load();
  EXPECT_FALSE(EnergyCurvesDialog::CanPrint());
  EXPECT_FALSE(dialog->PrintOk_Click());

  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  std::string title;
  Long frame = 0, page = 0;
  resultOutputLinks().PreparePrinter = [&](Integer, Long frameColour, Integer, Long pageColour) {
    frame = frameColour;
    page = pageColour;
  };
  resultOutputLinks().PrintBlankett = [&](const std::string& t, Integer, const std::string&, Integer) { title = t; };
  EXPECT_TRUE(EnergyCurvesDialog::CanPrint());
  // A click at -10 degC and 700 W/m2 marks the help lines the page may carry.
  dialog->OnEvent("CurveHolder", -1, "MouseDown", 1, -20, 700);
  f.SetValue("WithHelpLine", 1);
  const double width = g.WidthTwips();
  dialog->OnEvent("PrintOk", -1, "Click");
  EXPECT_EQ(title, "Heat production");
  EXPECT_EQ(frame, 0xE0E0E0);
  EXPECT_EQ(page, 0xFFFFFF);
  // Without the picture service the diagram is painted on the page itself, at its fixed size.
  ASSERT_EQ(printer->Documents().size(), 1u);
  const CanvasPage* drawing = test::PrintedDrawing(*printer);
  ASSERT_NE(drawing, nullptr);
  const CanvasPage& printed = *drawing;
  EXPECT_DOUBLE_EQ(printed.widthTwips, 11000);
  EXPECT_DOUBLE_EQ(printed.heightTwips, 7000);
  auto readOut = [](const CanvasPage& p) {
    for (const CanvasOp& op : p.ops)
      if (const auto* t = std::get_if<TextOp>(&op); t && t->text == "-10.0 °C") return true;
    return false;
  };
  EXPECT_TRUE(readOut(printed));
  // The window's diagram keeps its size and loses the help lines; the panel closes.
  EXPECT_DOUBLE_EQ(g.WidthTwips(), width);
  EXPECT_FALSE(Shows(g, "-10.0 °C"));
  EXPECT_EQ(dialog->Frozen, 0);
  EXPECT_FALSE(f.Visible("PrintViewF"));

  // The picture service places it 2 cm from the left and 5 cm from the top; without the help
  // lines asked for, the page has none.
  std::vector<double> at;
  std::shared_ptr<const CanvasPage> handed;
  resultOutputLinks().PrintPictureBox = [&](const Picture& p, double x, double y, Integer a, Integer b, Integer c) {
    handed = p.drawing;
    at = {x, y, static_cast<double>(a), static_cast<double>(b), static_cast<double>(c)};
  };
  f.SetValue("WithHelpLine", 0);
  dialog->OnEvent("PrintOk", -1, "Click");
  EXPECT_EQ(at, (std::vector<double>{2, 5, 1, 0, 0}));
  ASSERT_NE(handed, nullptr);
  EXPECT_FALSE(readOut(*handed));
}

}  // namespace
}  // namespace qn7
