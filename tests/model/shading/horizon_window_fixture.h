#pragma once
// A horizon window for the tests: a map-backed form with the controls of the horizon windows,
// recording canvases for the pictures, a recording progress bar, and a hook on each pass over
// pending events (where a real window's stop button would be clicked).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "model/shading/horizon_window.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/progress.h"
#include "support/error_number.h"

namespace qn7::test {

class ScriptedHorizonWindow : public HorizonWindow {
 public:
  using HorizonWindow::HorizonWindow;
  void DoEvents() override {
    ++eventPasses;
    if (onEvents) onEvents(*this);
  }
  int eventPasses = 0;
  std::function<void(ScriptedHorizonWindow&)> onEvents;
};

// Which controls the window has.
struct HorizonWindowShape {
  bool progressPanel = true;  // Actvate (the print page has none)
  bool manualMode = true;     // ManualMode
  bool factorTable = true;    // ShFak1..ShFak4
  bool pictures = true;       // DRW, Result(0..9) with SomV / VinV
  bool partEditor = true;     // names, PunktEditor..., PointList
};

class TestHorizonWindow {
 public:
  explicit TestHorizonWindow(const std::string& name = kHorizontalShadingForm, HorizonWindowShape shape = {})
      : form(name), window(form, progress) {
    form.Add("Manual", "CheckBox");
    if (shape.manualMode) form.Add("ManualMode", "Frame");
    if (shape.progressPanel) form.Add("Actvate", "Frame");
    form.Add("ActV", "Label");
    form.Add("ActvBase", "Label");
    form.Add("ActvC", "Label");
    if (shape.factorTable) {
      for (const char* array : {"ShFak1", "ShFak2", "ShFak3", "ShFak4"}) {
        for (int i = 0; i <= 4; ++i) form.Add(array, "TextBox", i);
      }
    }
    if (shape.pictures) {
      drw = std::make_unique<RecordingCanvas>(5700, 2400);
      window.AddPicture("DRW", kNoIndex, *drw);
      for (int k = 0; k <= 9; ++k) {
        result.push_back(std::make_unique<RecordingCanvas>(1500, 1500));
        window.AddPicture("Result", k, *result.back());
        form.Add("SomV", "Label", k);
        form.Add("VinV", "Label", k);
      }
    }
    if (shape.partEditor) {
      form.Add("names", "TextBox");
      form.Add("PunktEditor_descript", "Label");
      form.Add("PunktEditor", "PictureBox");
      for (int e = 0; e <= 11; ++e) form.Add("PunktEditor_Value", "TextBox", e);
      form.Add("PointList", "ListBox");
    }
  }

  MapFormAccess form;
  RecordingProgress progress;
  ScriptedHorizonWindow window;
  std::unique_ptr<RecordingCanvas> drw;
  std::vector<std::unique_ptr<RecordingCanvas>> result;
};

}  // namespace qn7::test
