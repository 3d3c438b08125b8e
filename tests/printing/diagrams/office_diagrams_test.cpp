#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "calc/diagram_pane.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/curve_table.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "printing/diagram_routines.h"
#include "printing/diagrams/install_diagram_routines.h"
#include "printing/print_job.h"
#include "printing/result_diagrams.h"
#include "support/started_program.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "platform/printer.h"
#include "printing/diagrams/diagram_target.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

// After a real run of the office type building, with the built diagram routines drawing into two
// recording panes; the routines and panes the tests after it see are put back as they were.
class OfficeDiagrams : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(office_.loaded());
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    InstallDiagramRoutines();
    diagramPaneSurfaces().ResultPane = [this](Integer pane) -> Canvas* {
      return pane == 1 || pane == 2 ? &panes[pane - 1] : nullptr;
    };
    appState().Ps_DiagramUserDay = 1;
  }
  void TearDown() override {
    diagramRoutineHooks() = hooks_;
    diagramPaneSurfaces() = panes_;
    popt().Raster = raster_;
  }
  std::string FirstPrompt() const { return boxes.MsgBoxCount() ? boxes.Prompts()[0] : ""; }

  test::StartedProgram office_{"Kontor.QN7"};
  DiagramRoutineHooks hooks_ = diagramRoutineHooks();
  DiagramPaneSurfaces panes_ = diagramPaneSurfaces();
  Integer raster_ = popt().Raster;
  ScriptedMessageBoxes boxes;
  RecordingCanvas panes[2] = {RecordingCanvas(12000, 9000), RecordingCanvas(12000, 9000)};
};

// After a real run of the office type building every built diagram redraws both panes without
// a message, and the automatic scale holds the power curve the power diagram draws.
TEST_F(OfficeDiagrams, TheAutomaticScaleHoldsThePowerCurveAndEveryKindDrawsBothPanes) {

  appState().DiagramType = 1;
  DrawResultDiagrams();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << FirstPrompt();
  const Integer S = appState().DiagramScale;
  const BalanceTables& bt = balanceTables();
  double largest = 0;
  for (int d = 1; d <= 2; ++d)
    for (int c = bt.Kv_LowestUsedClass.at(d); c <= bt.Kv_HighestUsedClass.at(d); ++c)
      largest = std::max(largest, double(Curves().CurvePlotY(d, 4, c)));
  EXPECT_GT(largest, 0);
  EXPECT_LE(largest, S) << "the power curve reaches " << largest << " W/m² over the scale " << S;
  std::cout << "office run: power curve up to " << largest << " W/m2, automatic scale " << S << "\n";

  for (Integer type : {1, -1, -2, 0, 4, -3}) {
    SCOPED_TRACE(type);
    for (RecordingCanvas& p : panes) p.Cls();
    appState().DiagramType = type;
    DrawResultDiagrams();
    EXPECT_EQ(boxes.MsgBoxCount(), 0u) << FirstPrompt();
    for (const RecordingCanvas& p : panes) EXPECT_GT(p.Ops().size(), 200u);
  }
}

// The heating/cooling lines of the power diagram, red where the class needs heat and blue where
// it needs cooling, against the energy balance itself: a class needs heat when its losses
// (the balance load) exceed its gains. The office's day part has a surplus of gains at almost
// every class, so almost all its lines are blue; the night part turns red below about 10 degC.
// What prints is what the preview shows: each kind's pane 1, frame and curves, drawn onto the
// printer and onto the preview page of the same paper, gives the two the same strokes, boxes and
// texts, op for op.
TEST_F(OfficeDiagrams, ThePreviewPageReceivesWhatThePrinterReceives) {
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  RecordingPrinter preview;
  diagramPrintServices().PreviewPage = [&]() -> Canvas* { return &preview; };
  PrinterProp& p = popt().prints();
  p.Min_X = 1, p.Max_X = 20, p.Min_Y = 1, p.Max_Y = 28;
  p.Scale_X1 = p.Scale_Y1 = static_cast<Single>(1440 / 2.54);
  appState().DiagramPrintPlace = 1;
  runTables().USERDAY_I = 1;
  const struct {
    Integer type;
    void (*curves)();
  } kinds[] = {{0, [] { Draw_Klimat_FTemp(0, -1); }},
               {1, [] { DrawBuilding(0, 0); }},
               {-1, [] { Draw_Build_Temp(0, 0); }},
               {-2, [] { DrawBuildingTemperatur(Variant(), 0); }},
               {-3, [] { DrawBuildingTemperaturSjälvdrag(Variant(), 0); }},
               {4, [] { Draw_Klimat_FTemp_Short(Variant(), 0); }}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    appState().DiagramType = kind.type;
    for (bool onPreview : {false, true}) {
      p.ActivePrint = 1;
      p.preview = onPreview;
      (onPreview ? static_cast<RecordingPrinter&>(preview) : *printer).NewPage();
      Integer pane = 1;
      appState().Pv_DayPart = 1;
      if (kind.type == -3)
        AxlarSjälvdrag(pane, 0xFFFFFF, 0, 0xE0E0E0);
      else
        Axlar(pane, 0xFFFFFF, 0, 0xE0E0E0);
      kind.curves();
    }
    const CanvasPage& printed = printer->CurrentPage();
    const CanvasPage& previewed = preview.CurrentPage();
    EXPECT_GT(printed.ops.size(), 150u);
    ASSERT_EQ(printed.ops.size(), previewed.ops.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < printed.ops.size(); ++i) differing += !(printed.ops[i] == previewed.ops[i]);
    EXPECT_EQ(differing, 0u);
  }
  p.ActivePrint = 0;
  p.preview = false;
  diagramPrintServices() = DiagramPrintServices{};
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << FirstPrompt();
}

TEST_F(OfficeDiagrams, ThePowerDiagramsHeatingLinesAreRedExactlyWhereLossesExceedGains) {
  popt().Raster = 1;
  appState().DiagramType = 1;
  DrawResultDiagrams();
  ASSERT_EQ(boxes.MsgBoxCount(), 0u);
  const BalanceTables& bt = balanceTables();
  int heating[3] = {}, cooling[3] = {};
  for (int d = 1; d <= 2; ++d) {
    int red = 0, blue = 0;
    for (const CanvasOp& op : panes[d - 1].Ops())
      if (const auto* l = std::get_if<LineOp>(&op)) {
        red += l->pen.colour == 0x0000FF;
        blue += l->pen.colour == 0xFF0000;
      }
    for (int c = bt.Kv_LowestUsedClass.at(d); c <= bt.Kv_HighestUsedClass.at(d); ++c) {
      const double losses = bt.Lv_ClassBalanceLoad.at(1, d, c), gains = bt.Lv_PowerSet.at(1, 0, d, c);
      if (c / 2.0 == bt.Lv_BalansTemp.at(1, d, c)) continue;
      (losses > gains ? heating : cooling)[d] += 1;
    }
    EXPECT_EQ(red, heating[d]) << "day part " << d;
    EXPECT_EQ(blue, cooling[d]) << "day part " << d;
  }
  EXPECT_GT(cooling[1], 5 * heating[1]);
  EXPECT_GT(heating[2], 0);
}

// The climate temperature diagram of the office run read back from its curve table at hand-picked
// classes, against the physics of the air handling: the exchanger's temperature efficiency
// (after recovery - outdoors) / (room - outdoors) is the efficiency the diagram shows, while the
// outlet lies below the supply set point; heating holds the room at its lowest allowed
// temperature in the coldest class, cooling keeps it at or under its highest in the warmest.
TEST_F(OfficeDiagrams, TheClimateDiagramsTemperaturesObeyTheAirHandlingsPhysics) {
  appState().DiagramType = 0;
  ASSERT_EQ(Bv().Bv_Systemval.at(1), 3);  // supply air with water-borne room cooling
  DrawResultDiagrams();
  ASSERT_EQ(boxes.MsgBoxCount(), 0u) << FirstPrompt();
  const CurveTable& t = Curves();
  const BalanceTables& bt = balanceTables();
  enum { kFlow = 1, kRoom = 4, kOutdoor = 5, kSupply = 8, kAfterRecovery = 10, kEfficiency = 14 };
  for (int d = 1; d <= 2; ++d) {
    SCOPED_TRACE(d);
    const int lo = bt.Kv_LowestUsedClass.at(d), hi = bt.Kv_HighestUsedClass.at(d);
    for (int c : {lo, lo + 6, lo + 12}) {
      SCOPED_TRACE(c);
      const double To = t.CurveValue(d, kOutdoor, c), Tr = t.CurveValue(d, kRoom, c);
      const double Th = t.CurveValue(d, kAfterRecovery, c), Ts = t.CurveValue(d, kSupply, c);
      ASSERT_LT(Th, Ts);  // the coil heats the rest: the exchanger is not held back
      EXPECT_NEAR((Th - To) / (Tr - To), t.CurveValue(d, kEfficiency, c) / 100, 0.03);
      EXPECT_GT(t.CurveValue(d, kFlow, c), 0);
    }
    EXPECT_FLOAT_EQ(t.CurveValue(d, kRoom, lo), Lv().Lv_MinTillatenTemp.at(1, d));
    EXPECT_LE(t.CurveValue(d, kRoom, hi), Lv().Lv_MaxTillatenTemp.at(1, d) + 1e-4);
  }
}

// Where a text of a printed diagram page crosses one of its lines (grid, axis, mark or curve):
// the text's cell less a fifth of its height at top and bottom (the room of accents and
// descenders, where a neighbouring line may run without touching a letter) against every line and box.
std::vector<std::string> TextsOnLines(const CanvasPage& page) {
  const ApproximateFontMetrics metrics;
  struct Segment {
    CanvasPoint a, b;
  };
  std::vector<Segment> lines;
  for (const CanvasOp& op : page.ops) {
    if (const auto* l = std::get_if<LineOp>(&op)) lines.push_back({l->from, l->to});
    if (const auto* r = std::get_if<RectOp>(&op)) {
      const CanvasRect& b = r->rect;
      const CanvasPoint c[4] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
      for (int i = 0; i < 4; ++i) lines.push_back({c[i], c[(i + 1) % 4]});
    }
  }
  // Liang-Barsky: does the segment meet the open box?
  const auto meets = [](const Segment& s, double x0, double y0, double x1, double y1) {
    double t0 = 0, t1 = 1;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.a.x - x0, x1 - s.a.x, s.a.y - y0, y1 - s.a.y};
    for (int i = 0; i < 4; ++i) {
      if (p[i] == 0) {
        if (q[i] <= 0) return false;
        continue;
      }
      const double t = q[i] / p[i];
      if (p[i] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
      if (t0 >= t1) return false;
    }
    return true;
  };
  std::vector<std::string> found;
  for (const CanvasOp& op : page.ops) {
    const auto* t = std::get_if<TextOp>(&op);
    if (t == nullptr || t->text.find_first_not_of(' ') == std::string::npos) continue;
    const double w = metrics.LineWidthTwips(t->font, t->text), h = metrics.LineHeightTwips(t->font);
    const double x0 = t->at.x, x1 = t->at.x + w, y0 = t->at.y + h / 5, y1 = t->at.y + h - h / 5;
    for (const Segment& s : lines) {
      if (!meets(s, x0, y0, x1, y1)) continue;
      found.push_back("\"" + t->text + "\" at " + std::to_string(static_cast<int>(t->at.x)) + "," +
                      std::to_string(static_cast<int>(t->at.y)) + " on the line " + std::to_string(static_cast<int>(s.a.x)) +
                      "," + std::to_string(static_cast<int>(s.a.y)) + "-" + std::to_string(static_cast<int>(s.b.x)) + "," +
                      std::to_string(static_cast<int>(s.b.y)));
      break;
    }
  }
  return found;
}

// Pairs of texts whose cells (less a fifth of their height at top and bottom) overlap; a turned
// caption's letters (one under the other) and a text printed twice on its own place do not count.
std::vector<std::string> TextsOnTexts(const CanvasPage& page) {
  const ApproximateFontMetrics metrics;
  struct Box {
    const TextOp* t;
    double x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  for (const CanvasOp& op : page.ops)
    if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text.find_first_not_of(' ') != std::string::npos) {
      const double w = metrics.LineWidthTwips(t->font, t->text), h = metrics.LineHeightTwips(t->font);
      boxes.push_back({t, t->at.x, t->at.y + h / 5, t->at.x + w, t->at.y + h - h / 5});
    }
  std::vector<std::string> found;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      if (a.t->text.size() == 1 && b.t->text.size() == 1) continue;
      if (a.t->text == b.t->text && a.t->at == b.t->at) continue;
      if (std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.y1, b.y1) > std::max(a.y0, b.y0))
        found.push_back("\"" + a.t->text + "\" on \"" + b.t->text + "\"");
    }
  return found;
}

// The twelve diagram pages of the print selection (four kinds, each by day, by night and both
// halves on one page), with the hour scale and with the duration scale: no caption, legend or
// figure stands on a line of the diagram or on another text, and every text lies inside the
// printable area and above the footer.
TEST_F(OfficeDiagrams, ThePrintedDiagramPagesSetNoTextOnTheirLines) {
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  PrinterProp& p = popt().prints();
  // An A4 page with the frame's printable area: 1.4 to 19.7 cm across, 0 to 28 cm down.
  p.Min_X = 1.4f, p.Max_X = 19.7f, p.Min_Y = 0, p.Max_Y = 28;
  p.Scale_X1 = p.Scale_Y1 = static_cast<Single>(1440 / 2.54);
  p.preview = false;
  const bool hourScale = popt().HourScale;
  popt().Raster = 1;  // the heating and cooling lines fill the power diagram (put back by the fixture)
  for (bool hours : {true, false}) {
    popt().HourScale = hours;
    for (Integer sheet = 0; sheet < 12; ++sheet) {
      SCOPED_TRACE("sheet " + std::to_string(sheet) + (hours ? " hours" : " duration"));
      printer->NewPage();
      p.ActivePrint = -1;
      PrintResultDiagram(static_cast<Integer>(sheet / 3), static_cast<Integer>(sheet % 3), 1, "", false);
      p.ActivePrint = 0;
      const CanvasPage& page = printer->CurrentPage();
      int texts = 0;
      const ApproximateFontMetrics metrics;
      for (const CanvasOp& op : page.ops)
        if (const auto* t = std::get_if<TextOp>(&op)) {
          ++texts;
          EXPECT_GE(t->at.x, 1.4 * 1440 / 2.54 - 1) << t->text;
          EXPECT_LE(t->at.x + metrics.LineWidthTwips(t->font, t->text), 19.7 * 1440 / 2.54) << t->text;
          EXPECT_LE(t->at.y + metrics.LineHeightTwips(t->font), 28 * 1440 / 2.54) << t->text;  // above the footer
        }
      EXPECT_GT(texts, 10);
      const std::vector<std::string> crossing = TextsOnLines(page);
      std::string listed;
      for (std::size_t i = 0; i < crossing.size() && i < 12; ++i) listed += "\n  " + crossing[i];
      EXPECT_TRUE(crossing.empty()) << crossing.size() << " texts on lines:" << listed;
      const std::vector<std::string> onTexts = TextsOnTexts(page);
      EXPECT_TRUE(onTexts.empty()) << onTexts.size() << " texts on texts:" << (onTexts.empty() ? "" : "\n  " + onTexts[0]);
    }
  }
  popt().HourScale = hourScale;
  SetCurrentPrinter(nullptr);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << FirstPrompt();
}

}  // namespace
}  // namespace qn7
