#pragma once
// A horizon window as the horizon shading object sees it: the detailed and the simple horizon
// dialog ("HorizontalShading", "HorizontalShadingW1"), the run driver's small progress window
// ("ShowShadinCalculation") and the horizon print page ("HorizontalShadingPrint").
//
// - Controls by name go through the window's FormAccess: Manual, ManualMode, Actvate, ActV,
//   ShFak1..ShFak4, SomV / VinV captions, the part editor, the part list.
// - The progress bar (ActvC against ActvBase) and the stop button go through a Progress: the bar
//   runs over 0..kBarScale, kBarScale being the full width of ActvBase (a value above it makes
//   the bar longer than ActvBase); StopRequested is the stop button.
// - The picture boxes (DRW, Result(0..9)) are canvases the window registers.
// - What a plain form lacks (the labels' Top inside their pictures, the mouse pointer, one pass
//   over pending events, the public stop value RunV) are members here; the window layer
//   overrides the virtual ones.
#include <string>
#include <vector>

#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7 {

class Canvas;
class Progress;

inline constexpr char kHorizontalShadingForm[] = "HorizontalShading";
inline constexpr char kHorizontalShadingW1Form[] = "HorizontalShadingW1";
inline constexpr char kShowShadinCalculationForm[] = "ShowShadinCalculation";
inline constexpr char kHorizontalShadingPrintForm[] = "HorizontalShadingPrint";

class HorizonWindow {
 public:
  // The bar's value for the full width of ActvBase.
  static constexpr int kBarScale = 1000;

  HorizonWindow(FormAccess& form, Progress& progress) : form_(&form), progress_(&progress) {}
  virtual ~HorizonWindow() = default;
  HorizonWindow(const HorizonWindow&) = delete;
  HorizonWindow& operator=(const HorizonWindow&) = delete;

  FormAccess& Form() const { return *form_; }
  Progress& Bar() const { return *progress_; }
  // The window's name ("HorizontalShading", ...).
  std::string Name() const { return form_->Name(); }

  // The window's public stop value: 0 lets a calculation run, 1 asks it to stop.
  Integer RunV = 0;
  // True when RunV is 1 or the stop button (the Progress) asks to stop; a stop button press
  // sets RunV to 1.
  bool StopAsked();

  // Picture boxes: DRW, and Result(0..9) as a control array. The window keeps ownership.
  void AddPicture(std::string name, int index, Canvas& canvas);
  // Error 730 for a picture the window does not have, 340 for a missing element of an array.
  Canvas& Picture(const ControlId& id) const;

  // The Top of a label inside its picture, in the picture's scale units.
  virtual void SetLabelTop(const ControlId& label, double top);
  // The last Top set for that label; 0 when none was set.
  double LabelTop(const ControlId& label) const;

  // 11 hourglass, 0 default.
  virtual void SetMousePointer(Integer pointer) { mousePointer_ = pointer; }
  Integer MousePointer() const { return mousePointer_; }

  // One pass over the program's pending window events (repaint, clicks on the stop button).
  virtual void DoEvents();

 private:
  struct PictureEntry {
    std::string name;
    int index;
    Canvas* canvas;
  };
  struct LabelTopEntry {
    std::string name;
    int index;
    double top;
  };

  FormAccess* form_;
  Progress* progress_;
  std::vector<PictureEntry> pictures_;
  std::vector<LabelTopEntry> labelTops_;
  Integer mousePointer_ = 0;
};

}  // namespace qn7
