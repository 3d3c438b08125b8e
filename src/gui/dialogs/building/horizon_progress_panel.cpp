/*
 * Draws the horizon windows' progress display from plain frames. Build makes the hidden panel and
 * its controls; SetRange keeps the limits, and SetValue turns a value into the pixel width of
 * ActvC, measured against ActvBase. A new range shows only at the next SetValue.
 */
#include "gui/dialogs/building/horizon_progress_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"

namespace qn7::gui {

namespace {
constexpr double kHorizonBarLeft = 120;
constexpr double kHorizonBarTop = 420;
constexpr double kHorizonBarWidth = 2700;
constexpr double kHorizonBarHeight = 255;
// The Stop button's language text.
constexpr int kHorizonStopText = 9026;
}  // namespace

QFrame* HorizonProgressPanel::Build(QWidget* parent) {
  Actvate = MakeRaisedPanel(parent, "Actvate");
  PlaceTwips(Actvate, 0, 0, kWidthTwips, kHeightTwips);
  ActV = MakeLabel(Actvate, "ActV");
  PlaceTwips(ActV, kHorizonBarLeft, 90, kHorizonBarWidth, 285);
  ActvBase = NamedControl(new QFrame(Actvate), "ActvBase");
  ActvBase->setProperty("Kind", QStringLiteral("Shape"));
  ActvBase->setFrameShape(QFrame::Box);
  PlaceTwips(ActvBase, kHorizonBarLeft, kHorizonBarTop, kHorizonBarWidth, kHorizonBarHeight);
  ActvC = NamedControl(new QFrame(Actvate), "ActvC");
  ActvC->setProperty("Kind", QStringLiteral("Shape"));
  ActvC->setAutoFillBackground(true);
  ActvC->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 128);"));
  // Starts with no width; SetValue gives it one.
  PlaceTwips(ActvC, kHorizonBarLeft, kHorizonBarTop, 0, kHorizonBarHeight);
  // Made after the bar, so it lies above it when the bar runs past ActvBase.
  Stop = MakeButton(Actvate, "Stop", "Stopp", -1, kHorizonStopText);
  PlaceTwips(Stop, kHorizonBarLeft + kHorizonBarWidth + 120, 360, 1140, 375);
  Actvate->hide();
  return Actvate;
}

void HorizonProgressPanel::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void HorizonProgressPanel::SetValue(int value) {
  if (ActvC == nullptr || ActvBase == nullptr) return;
  // At least 1, so an empty range causes no division by zero.
  const int span = std::max(1, maximum_ - minimum_);
  // A value beyond the range makes the bar longer than ActvBase, up to the panel's edge.
  const int room = Actvate->width() - ActvBase->x();
  // With the range 0 to 1000 and ActvBase 180 pixels wide, 500 gives 90 pixels and 1200 gives 216;
  // a value below the minimum gives 0.
  const int width = std::clamp((value - minimum_) * ActvBase->width() / span, 0, std::max(0, room));
  ActvC->setGeometry(ActvBase->x(), ActvBase->y(), width, ActvBase->height());
}

void HorizonProgressPanel::SetText(const std::string& text) {
  if (ActV != nullptr) ActV->setText(QString::fromStdString(text));
}

}  // namespace qn7::gui
