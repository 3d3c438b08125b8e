#pragma once
// The four surfaces a diagram is drawn on, for tests: the result window's two panes and the copy
// window's picture (recording canvases in the panes' own scale) and the printer and the preview
// page (recording printers of A4 whose device unit is the twip, so 1 cm is 1440 / 2.54 units).
#include <memory>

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

inline constexpr DiagramSurface kAllSurfaces[] = {DiagramSurface::Printer, DiagramSurface::PreviewPage,
                                                   DiagramSurface::CopyPicture, DiagramSurface::ResultPane};

}  // namespace qn7::test
