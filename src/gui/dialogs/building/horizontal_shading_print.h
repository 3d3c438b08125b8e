#pragma once
// The hidden print form HorizontalShadingPrint: the pictures a horizon is drawn on before they
// are copied to the printer (DRW and Result(0..9) with their labels SomV and VinV), as a horizon
// window for the horizon's DRAW_. Never shown. The page itself is printing/horizon_print_page.h.
#include <QWidget>

#include <array>
#include <memory>

#include "gui/platform/qt_form_access.h"
#include "model/shading/horizon_window.h"
#include "platform/canvas.h"
#include "platform/progress.h"

namespace qn7 {
class ShadingFactor;
}

namespace qn7::gui {

struct HorizonPrintParts {
  explicit HorizonPrintParts(QWidget* window) : access(window) {}
  QtFormAccess access;
  NullProgress progress;
};

class HorizontalShadingPrint : public QWidget, private HorizonPrintParts, public HorizonWindow {
  Q_OBJECT

 public:
  HorizontalShadingPrint();
  ~HorizontalShadingPrint() override;

  // One page of the horizon on the program's printer; the caller ends the document.
  void PrintIt(ShadingFactor& horizon, Integer coarse);

 private:
  RecordingCanvas drw_;
  std::array<std::unique_ptr<RecordingCanvas>, 10> result_;
};

}  // namespace qn7::gui
