#include "gui/platform/screen_fit.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace qn7::gui {

namespace {

constexpr char kScrollName[] = "ScreenFitScroll";
constexpr char kContentName[] = "ScreenFitContent";
// What a window manager adds around a window whose frame is not known yet: borders and a title bar.
constexpr int kFrameSide = 8, kFrameTop = 32;

std::optional<QRect>& Override() {
  static std::optional<QRect> area;
  return area;
}

QMargins FrameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry(), inner = window->geometry();
  if (frame != inner)
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
  // No window manager frames a window that asked for none: the corner box stays in its corner.
  if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  return {kFrameSide, kFrameTop, kFrameSide, kFrameSide};
}

bool FixedSize(const QWidget* window) {
  if (window->minimumSize() == window->maximumSize()) return true;
  const QLayout* layout = window->layout();
  return layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize;
}

// The window's controls and layout moved into a scroll area that fills the window; the controls
// keep their places, the content its size.
void WrapInScrollArea(QWidget* window) {
  const QSize full = window->size();
  auto* content = new QWidget;
  content->setObjectName(QString::fromLatin1(kContentName));
  // A layout is taken over first, with the controls it places: a control that left the window
  // while the layout was still the window's would be dropped from it and stay where it stood,
  // over the others.
  if (QLayout* layout = window->layout()) content->setLayout(layout);
  // A copy: each control taken over leaves the window's list of children.
  const QObjectList children = window->children();
  for (QObject* child : children) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control->isWindow()) continue;
    const QRect at = control->geometry();
    const bool hidden = control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->testAttribute(Qt::WA_WState_Hidden);
    control->setParent(content);
    control->setGeometry(at);
    if (!hidden) control->show();
  }
  content->resize(full);
  content->setMinimumSize(full);

  auto* scroll = new QScrollArea(window);
  scroll->setObjectName(QString::fromLatin1(kScrollName));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  auto* fill = new QVBoxLayout(window);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(scroll);
}

}  // namespace

QMargins WindowFrame(const QWidget* window) { return FrameOf(window); }

QRect ScreenAreaFor(const QWidget* window) {
  if (Override()) return *Override();
  QScreen* screen = window != nullptr ? window->screen() : nullptr;
  if (screen == nullptr && window != nullptr && window->parentWidget() != nullptr)
    screen = window->parentWidget()->window()->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

void SetScreenAreaOverride(std::optional<QRect> area) { Override() = area; }

QWidget* ScreenFitScrollArea(const QWidget* window) {
  return window != nullptr ? window->findChild<QScrollArea*>(QString::fromLatin1(kScrollName), Qt::FindDirectChildrenOnly)
                           : nullptr;
}

QWidget* ControlsParent(QWidget* window) {
  auto* scroll = qobject_cast<QScrollArea*>(ScreenFitScrollArea(window));
  return scroll != nullptr && scroll->widget() != nullptr ? scroll->widget() : window;
}

void FitToScreen(QWidget* window) {
  if (window == nullptr || !window->isWindow()) return;
  const QRect area = ScreenAreaFor(window);
  if (area.isEmpty()) return;
  const QMargins frame = FrameOf(window);
  const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
  if (room.width() <= 0 || room.height() <= 0) return;

  const QSize size = window->size();
  if ((size.width() > room.width() || size.height() > room.height()) && ScreenFitScrollArea(window) == nullptr) {
    const bool fixed = FixedSize(window);
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    // Only a layout moves the controls into a smaller window; placed controls would be cut off.
    if (!fixed && window->layout() != nullptr && least.width() <= room.width() && least.height() <= room.height()) {
      window->resize(size.boundedTo(room));
    } else {
      WrapInScrollArea(window);
      // A scroll bar across one side takes room from the other.
      const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
      const QSize needed(size.width() + (size.height() > room.height() ? bar : 0),
                         size.height() + (size.width() > room.width() ? bar : 0));
      const QSize fitted = needed.boundedTo(room);
      if (fixed) {
        window->setFixedSize(fitted);
      } else {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(needed);
        window->resize(fitted);
      }
    }
  }

  // Onto the screen, also where a window that fits was placed beyond its edge.
  KeepOnScreen(window);
}

void KeepOnScreen(QWidget* window) {
  if (window == nullptr) return;
  QRect area;
  QSize outer = window->size();
  // Until the window manager has framed the window, its position is that of its inside: the frame
  // will stand around it, its title bar above, and must stand on the screen too.
  QPoint inside;
  if (window->isWindow()) {
    area = ScreenAreaFor(window);
    const QMargins frame = FrameOf(window);
    outer += QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (window->frameGeometry() == window->geometry()) inside = QPoint(frame.left(), frame.top());
  } else if (window->parentWidget() != nullptr) {
    area = window->parentWidget()->rect();
  }
  if (area.isEmpty()) return;
  const QPoint at = window->pos() - inside;
  const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())) + inside.x();
  const int y = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())) + inside.y();
  const QPoint was = at + inside;
  if (x != was.x() || y != was.y()) window->move(x, y);
}

}  // namespace qn7::gui
