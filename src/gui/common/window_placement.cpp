/*
 * Places, sizes and counts windows in twips, converting to and from pixels with each window's own
 * layout DPI. The two centring functions measure outer rectangles with WindowRectTwips, work out
 * the corner in twips, move the window there and then let KeepOnScreen correct the result. When no
 * main window can serve as the frame they use the screen size held in AppState, which
 * StoreScreenSizeTwips has to have filled in first.
 */
#include "gui/common/window_placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "common/app_state.h"
#include "gui/platform/safe_application.h"
#include "runtime/convert.h"
#include "runtime/twips.h"
#include "common/window_state.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/form_ref.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/screen_fit.h"
#include "gui/platform/window_registry.h"
#include "platform/system_values.h"

namespace qn7::gui {

namespace {

double DpiX(const QWidget* w) { return LayoutDpiX(w); }
double DpiY(const QWidget* w) { return LayoutDpiY(w); }

// The main window's rectangle, or the screen's while no main window is loaded.
TwipsRect MainOrScreenTwips(const QWidget* window) {
  const QWidget* main = MainWindow();
  // The main window is not measured against itself: the differences would be 0 and centring would
  // put it in the corner, so it gets the screen instead.
  if (main != nullptr && main != window) return WindowRectTwips(main);
  const AppState& state = appState();
  return TwipsRect{0, 0, state.ScreenWidthTwips, state.ScreenHeightTwips};
}

}  // namespace

TwipsRect WindowRectTwips(const QWidget* window) {
  // A child widget's frame geometry is its geometry in the parent.
  const QRect r = window->frameGeometry();
  return TwipsRect{PixelsToTwips(r.x(), DpiX(window)), PixelsToTwips(r.y(), DpiY(window)),
                   PixelsToTwips(r.width(), DpiX(window)), PixelsToTwips(r.height(), DpiY(window))};
}

void MoveWindowTwips(QWidget* window, double left, double top) {
  window->move(TwipsToPixelsRounded(left, DpiX(window)), TwipsToPixelsRounded(top, DpiY(window)));
}

void SetWindowWidthTwips(QWidget* window, double width) {
  // QWidget::resize takes the size without the frame, so the frame's share is taken off the outer
  // width. At 96 DPI 4800 twips are 320 pixels; with 16 pixels of frame the inside becomes 304. A
  // window not yet framed gives 0 here.
  const int frame = window->frameGeometry().width() - window->width();
  window->resize(std::max(0, TwipsToPixelsRounded(width, DpiX(window)) - frame), window->height());
}

void SetWindowHeightTwips(QWidget* window, double height) {
  const int frame = window->frameGeometry().height() - window->height();
  window->resize(window->width(), std::max(0, TwipsToPixelsRounded(height, DpiY(window)) - frame));
}

void PlaceWindowRectTwips(QWidget* window, const TwipsRect& outer) {
  SetFrameGeometry(window, QRect(TwipsToPixelsRounded(outer.left, DpiX(window)), TwipsToPixelsRounded(outer.top, DpiY(window)),
                                 TwipsToPixelsRounded(outer.width, DpiX(window)), TwipsToPixelsRounded(outer.height, DpiY(window))));
}

void CenterFormInMainWindow(QWidget* window, std::optional<double> width, std::optional<double> height) {
  if (window == nullptr) return;
  appState().CurrentForm = FormRef(window);
  // The minimized and maximized states are cleared before sizing, so that the size and position
  // below apply to the normal window.
  window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  if (width) SetWindowWidthTwips(window, *width);
  if (height) SetWindowHeightTwips(window, *height);
  const TwipsRect main = MainOrScreenTwips(window);
  // Measured after the new width and height are set, since the centring depends on them.
  const TwipsRect own = WindowRectTwips(window);
  // Whole twips first (halves to even), then whole-number division toward zero.
  const Long left = CLng(main.width - own.width) / 2;
  // Main height 9001 and own height 6000 give 3001 / 2 = 1500; the other way round gives -1500,
  // which KeepOnScreen then deals with.
  const Long top = CLng(main.height - own.height) / 2;
  MoveWindowTwips(window, left, top);
  // A window wider or taller than the main window would start beyond the screen's edge.
  KeepOnScreen(window);
}

void CenterForm(int mode, QWidget* window) {
  if (window == nullptr) return;
  const TwipsRect own = WindowRectTwips(window);
  const QWidget* main = MainWindow();
  double left = 0;
  double top = 0;
  if (mode == 1 && main != nullptr && main != window) {
    const TwipsRect m = WindowRectTwips(main);
    // A child's position counts from its parent, so the main window's left and top are left out
    // here and added for a free window below. With the main window at left 3000 and 12000 wide, a
    // free window of 6000 goes to 3000 + 3000 = 6000.
    if (!window->isWindow()) {
      left = own.width > m.width ? 0 : (m.width - own.width) / 2;
      top = own.height > m.height ? 0 : (m.height - own.height) / 2;
    } else {
      left = m.left + (m.width - own.width) / 2;
      top = m.top + (m.height - own.height) / 2;
    }
  } else {
    const AppState& state = appState();
    left = own.width > state.ScreenWidthTwips ? 0 : (state.ScreenWidthTwips - own.width) / 2;
    top = own.height > state.ScreenHeightTwips ? 0 : (state.ScreenHeightTwips - own.height) / 2;
  }
  MoveWindowTwips(window, left, top);
  KeepOnScreen(window);
  PumpEvents();
}

void SetActiveForm(QWidget* window) { qn7::SetActiveForm(FormRef(window)); }

Long CountOpenForms(std::string_view name) {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  Long count = 0;
  for (const QWidget* w : WindowRegistry::Instance().Windows()) {
    if (w->objectName().compare(wanted, Qt::CaseInsensitive) != 0 || !w->isVisible()) continue;
    // A window without the property yields an invalid QVariant and is counted as if it were 1.
    const QVariant appearance = w->property("Appearance");
    if (!appearance.isValid() || appearance.toInt() == 1) ++count;
  }
  return count;
}

void StoreScreenSizeTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the metrics and sizes stored earlier stay as they are.
  if (screen == nullptr) return;
  ScreenMetrics metrics;
  metrics.widthPixels = screen->geometry().width();
  metrics.heightPixels = screen->geometry().height();
  metrics.twipsPerPixelX = LayoutTwipsPerPixel();
  metrics.twipsPerPixelY = LayoutTwipsPerPixel();
  SetScreenMetrics(metrics);
  qn7::StoreScreenSizeTwips(metrics);
}

}  // namespace qn7::gui
