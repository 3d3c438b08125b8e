#pragma once
// The four surfaces a diagram is drawn on, for tests: the result window's two panes and the copy
// window's picture (recording canvases in the panes' own scale) and the printer and the preview
// page (recording printers of A4 whose device unit is the twip, so 1 cm is 1440 / 2.54 units).
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "calc/diagram_pane.h"
#include "common/app_state.h"
#include "platform/printer.h"
#include "printing/diagrams/diagram_target.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7::test {

inline constexpr double kTwipsPerCm = 1440 / 2.54;

class DiagramSurfaces : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (RecordingCanvas* c : {&pane1, &pane2, &copy}) c->Scale(0, -200, 800, 1000);
    diagramPaneSurfaces().ResultPane = [this](Integer pane) -> Canvas* {
      return pane == 1 ? &pane1 : pane == 2 ? &pane2 : nullptr;
    };
    diagramPaneSurfaces().CopyPane = [this]() -> Canvas* { return &copy; };
    auto owned = std::make_unique<RecordingPrinter>();
    printer = owned.get();
    SetCurrentPrinter(std::move(owned));
    diagramPrintServices().PreviewPage = [this]() -> Canvas* { return &preview; };
    PrinterProp& p = popt().prints();
    p.Min_X = 1, p.Max_X = 21, p.Min_Y = 1, p.Max_Y = 28;
    p.Scale_X1 = p.Scale_Y1 = static_cast<Single>(kTwipsPerCm);
    appState().Pv_DayPart = 1;
  }
  void TearDown() override {
    diagramPaneSurfaces() = DiagramPaneSurfaces{};
    diagramPrintServices() = DiagramPrintServices{};
    StateTest::TearDown();
  }

  void Use(DiagramSurface s) {
    PrinterProp& p = popt().prints();
    p.ActivePrint = s == DiagramSurface::Printer || s == DiagramSurface::PreviewPage ? 1 : 0;
    p.preview = s == DiagramSurface::PreviewPage;
    popt().VarakPropType = s == DiagramSurface::CopyPicture ? 1 : 0;
  }
  // The drawing of a surface, and the twips-to-unit factor that turns it back into page
  // centimetres (printer, preview) or the pictures' screen units.
  const CanvasPage& Drawing(DiagramSurface s) const {
    switch (s) {
      case DiagramSurface::Printer: return printer->CurrentPage();
      case DiagramSurface::PreviewPage: return preview.CurrentPage();
      case DiagramSurface::CopyPicture: return copy.Page();
      default: return pane1.Page();
    }
  }
  CanvasPoint Back(DiagramSurface s, CanvasPoint twips) const {
    if (DiagramOnPage(s)) return {twips.x / kTwipsPerCm, twips.y / kTwipsPerCm};
    const RecordingCanvas& c = s == DiagramSurface::CopyPicture ? copy : pane1;
    return {c.FromTwipsX(twips.x), c.FromTwipsY(twips.y)};
  }

  RecordingCanvas pane1{12000, 9000};
  RecordingCanvas pane2{12000, 9000};
  RecordingCanvas copy{12000, 9000};
  RecordingPrinter preview;
  RecordingPrinter* printer = nullptr;
};

// A pane's drawing read back in the values of a temperature layout (x 100 + 6x, y 500 - 15y):
// lines as x1, y1, x2, y2, colour, boxes likewise, and the texts.
struct TemperaturePaneDrawing {
  std::vector<std::array<double, 5>> lines;
  std::vector<std::array<double, 5>> boxes;
  std::vector<std::string> texts;

  bool HasLine(double x1, double y1, double x2, double y2, Long colour) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::array<double, 5>& l) {
      return std::abs(l[0] - x1) < 1e-3 && std::abs(l[1] - y1) < 1e-3 && std::abs(l[2] - x2) < 1e-3 &&
             std::abs(l[3] - y2) < 1e-3 && l[4] == colour;
    });
  }
  int LinesOf(Long colour) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l[4] == colour; }));
  }
  bool HasBox(double x1, double lower, double x2, double upper, Long colour) const {
    return std::any_of(boxes.begin(), boxes.end(), [&](const std::array<double, 5>& b) {
      return std::abs(b[0] - x1) < 1e-3 && std::abs(b[1] - lower) < 1e-3 && std::abs(b[2] - x2) < 1e-3 &&
             std::abs(b[3] - upper) < 1e-3 && b[4] == colour;
    });
  }
  int Count(const std::string& text) const { return static_cast<int>(std::count(texts.begin(), texts.end(), text)); }
};

inline TemperaturePaneDrawing ReadTemperaturePane(const RecordingCanvas& pane) {
  TemperaturePaneDrawing d;
  auto x = [&](double twips) { return (pane.FromTwipsX(twips) - 100) / 6; };
  auto y = [&](double twips) { return (500 - pane.FromTwipsY(twips)) / 15; };
  for (const CanvasOp& op : pane.Ops()) {
    if (const auto* l = std::get_if<LineOp>(&op)) {
      d.lines.push_back({x(l->from.x), y(l->from.y), x(l->to.x), y(l->to.y), static_cast<double>(l->pen.colour)});
    } else if (const auto* r = std::get_if<RectOp>(&op)) {
      // Lower and upper value of the box, whichever way it was given.
      const double a = y(r->rect.top), b = y(r->rect.bottom);
      d.boxes.push_back({x(r->rect.left), std::min(a, b), x(r->rect.right), std::max(a, b), static_cast<double>(r->brush.colour)});
    } else if (const auto* t = std::get_if<TextOp>(&op)) {
      d.texts.push_back(t->text);
    }
  }
  return d;
}

inline constexpr DiagramSurface kAllSurfaces[] = {DiagramSurface::Printer, DiagramSurface::PreviewPage,
                                                   DiagramSurface::CopyPicture, DiagramSurface::ResultPane};

}  // namespace qn7::test
