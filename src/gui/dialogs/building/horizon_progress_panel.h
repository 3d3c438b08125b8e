#pragma once
// The progress panel Actvate of the horizon windows: the label ActV, the bar ActvC over the full
// width ActvBase and the button Stop. It is the Progress of the window's HorizonWindow: the
// calculation sets the bar's range and value through it; the window connects Stop.
#include "platform/progress.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace qn7::gui {

class HorizonProgressPanel : public Progress {
 public:
  static constexpr double kWidthTwips = 4200;
  static constexpr double kHeightTwips = 1080;

  // Makes the panel, hidden, at the parent's upper-left corner.
  QFrame* Build(QWidget* parent);

  void SetRange(int minimum, int maximum) override;
  void SetValue(int value) override;
  void SetText(const std::string& text) override;
  // The Stop button asks through the window's RunV, not here.
  bool StopRequested() override { return false; }

  QFrame* Actvate = nullptr;
  QLabel* ActV = nullptr;
  QFrame* ActvBase = nullptr;
  QFrame* ActvC = nullptr;
  QPushButton* Stop = nullptr;

 private:
  int minimum_ = 0;
  int maximum_ = 1000;
};

}  // namespace qn7::gui
