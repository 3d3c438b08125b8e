#include "gui/platform/screen_fit.h"

#include <QFrame>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMetaObject>
#include <QMargins>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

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

std::optional<QMargins>& GuessOverride() {
  static std::optional<QMargins> frame;
  return frame;
}

// Whether the window manager has framed the window: its frame then stands around its inside.
bool Framed(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

QMargins FrameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry(), inner = window->geometry();
  if (frame != inner)
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
  // No window manager frames a window that asked for none: the corner box stays in its corner.
  if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  if (GuessOverride()) return *GuessOverride();
  return {kFrameSide, kFrameTop, kFrameSide, kFrameSide};
}

constexpr char kReplaceName[] = "ScreenFitReplaceWhenFramed";

// Fitted and placed by a guessed frame, a window is fitted and placed again by its real one at the
// first show, move, resize, paint or activation after the window manager has framed it: a title
// bar taller than the guess pushed the window's foot below the screen's edge. The window manager
// may frame a window without moving or resizing it, so a paint counts too; the fitting waits
// until the event is done, as a paint must not move the window's controls. A window given its
// outer rectangle is given it again first, by the real frame. Once done, it goes.
class ReplaceWhenFramed : public QObject {
 public:
  explicit ReplaceWhenFramed(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QString::fromLatin1(kReplaceName));
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    const bool placing = t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize || t == QEvent::Paint ||
                         t == QEvent::WindowActivate;
    if (watched == window_ && placing && Framed(window_)) {
      window_->removeEventFilter(this);
      deleteLater();
      QWidget* window = window_;
      QMetaObject::invokeMethod(
          window,
          [window, outer = outer_] {
            // A maximised or minimised window keeps its state.
            if (outer && (window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) == 0)
              SetFrameGeometry(window, *outer);
            FitToScreen(window);
          },
          Qt::QueuedConnection);
    }
    return false;
  }
  void SetOuter(const QRect& outer) { outer_ = outer; }

 private:
  QWidget* window_;
  std::optional<QRect> outer_;
};

ReplaceWhenFramed* PlacedAgainWhenFramed(QWidget* window) {
  if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return nullptr;
  auto* again = window->findChild<ReplaceWhenFramed*>(QString::fromLatin1(kReplaceName), Qt::FindDirectChildrenOnly);
  return again != nullptr ? again : new ReplaceWhenFramed(window);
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

bool ExplicitlyHidden(const QWidget* w) {
  return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

// A laid-out content whose last row holds push buttons only: the row moves into a strip under
// the scroll area, so that OK and Cancel stay in sight. Answers the strip's height (0: none).
// Whether the layout holds push buttons and nothing but spacing.
bool ButtonRow(const QLayout* row) {
  int buttons = 0;
  for (int i = 0; i < row->count(); ++i) {
    QLayoutItem* item = row->itemAt(i);
    if (item->spacerItem() != nullptr) continue;
    if (qobject_cast<QPushButton*>(item->widget()) == nullptr) return false;
    ++buttons;
  }
  return buttons > 0;
}

// The button row that ends a column of the layout: the layout's own last row, or that of a column
// standing beside others in it.
QLayout* FootButtonRow(QLayout* layout, QBoxLayout*& column) {
  auto* box = qobject_cast<QBoxLayout*>(layout);
  if (box == nullptr) return nullptr;
  if (box->direction() == QBoxLayout::TopToBottom) {
    if (box->count() < 2) return nullptr;
    QLayout* row = box->itemAt(box->count() - 1)->layout();
    if (row == nullptr || !ButtonRow(row)) return nullptr;
    column = box;
    return row;
  }
  for (int i = 0; i < box->count(); ++i)
    if (QLayout* inner = box->itemAt(i)->layout())
      if (QLayout* row = FootButtonRow(inner, column)) return row;
  return nullptr;
}

// An area of its own that holds nothing but a row of push buttons, directly or as the one item of
// its layout.
bool ButtonArea(const QWidget* area) {
  const QLayout* layout = area != nullptr ? area->layout() : nullptr;
  if (layout == nullptr) return false;
  if (ButtonRow(layout)) return true;
  int items = 0;
  const QLayout* only = nullptr;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->spacerItem() != nullptr) continue;
    ++items;
    only = item->layout();
  }
  return items == 1 && only != nullptr && ButtonRow(only);
}

// A grid's last row when it holds one item, a row of buttons or an area of them, across the grid.
QLayoutItem* FootButtonItem(QGridLayout* grid) {
  int last = -1, at = -1, inLast = 0;
  for (int i = 0; i < grid->count(); ++i) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(i, &row, &column, &rows, &columns);
    const int end = row + rows - 1;
    if (end > last) {
      last = end;
      at = i;
      inLast = 1;
    } else if (end == last) {
      ++inLast;
    }
  }
  if (at < 0 || inLast != 1) return nullptr;
  QLayoutItem* item = grid->itemAt(at);
  if (item->layout() != nullptr && ButtonRow(item->layout())) return item;
  if (item->widget() != nullptr && ButtonArea(item->widget())) return item;
  return nullptr;
}

int KeepFootButtonRowInSight(QWidget* window, QWidget* content, QVBoxLayout* fill) {
  auto* strip = new QWidget(window);
  strip->setObjectName(QStringLiteral("ScreenFitButtons"));
  int height = 0;
  QBoxLayout* column = nullptr;
  if (QLayout* row = FootButtonRow(content->layout(), column)) {
    height = row->sizeHint().height() + column->spacing();
    column->removeItem(row);
    row->setParent(nullptr);
    strip->setLayout(row);
  } else if (auto* grid = qobject_cast<QGridLayout*>(content->layout()); grid != nullptr && FootButtonItem(grid) != nullptr) {
    QLayoutItem* item = FootButtonItem(grid);
    height = item->sizeHint().height() + grid->verticalSpacing();
    if (QWidget* area = item->widget()) {
      const bool hidden = ExplicitlyHidden(area);
      grid->removeWidget(area);
      auto* hold = new QVBoxLayout(strip);
      hold->setContentsMargins(0, 0, 0, 0);
      area->setParent(strip);
      hold->addWidget(area);
      if (!hidden) area->show();
    } else {
      QLayout* row = item->layout();
      grid->removeItem(row);
      row->setParent(nullptr);
      strip->setLayout(row);
    }
  } else {
    delete strip;
    return 0;
  }
  fill->addWidget(strip);
  // A column beside a taller one frees no height.
  content->setMinimumHeight(std::max(content->layout()->minimumSize().height(), content->minimumHeight() - height));
  content->resize(content->width(), content->minimumHeight());
  return height;
}

// The placed push buttons of the scrolled content that would stand below `visible` px move into a
// strip under the scroll area, each at its place across: a window's OK and Cancel stay in sight
// rather than wait below the scrolled part. Only a row at the window's foot moves; a laid-out
// content keeps its buttons where its layout puts them. Answers the strip's height (0: none).
int KeepFootButtonsInSight(QWidget* window, int visible) {
  auto* scroll = qobject_cast<QScrollArea*>(window->findChild<QScrollArea*>(QString::fromLatin1(kScrollName)));
  QWidget* content = scroll != nullptr ? scroll->widget() : nullptr;
  auto* fill = qobject_cast<QVBoxLayout*>(window->layout());
  if (content == nullptr || fill == nullptr) return 0;
  if (content->layout() != nullptr) return KeepFootButtonRowInSight(window, content, fill);
  const auto lowButtons = [content](int below, int& top, int& bottom) {
    std::vector<QPushButton*> low;
    top = content->height();
    bottom = 0;
    for (QObject* child : content->children()) {
      auto* b = qobject_cast<QPushButton*>(child);
      if (b == nullptr || ExplicitlyHidden(b) || b->geometry().bottom() < below) continue;
      low.push_back(b);
      top = std::min(top, b->y());
      bottom = std::max(bottom, b->geometry().bottom() + 1);
    }
    return low;
  };
  int top = 0, bottom = 0;
  if (lowButtons(visible, top, bottom).empty()) return 0;
  constexpr int kStripMargin = 4;
  int band = bottom - top + 2 * kStripMargin;
  // The strip takes its height from the scrolled part: buttons just above the fold go with it.
  const std::vector<QPushButton*> low = lowButtons(visible - band, top, bottom);
  band = bottom - top + 2 * kStripMargin;
  if (band > visible / 3) return 0;
  auto* strip = new QWidget(window);
  strip->setObjectName(QStringLiteral("ScreenFitButtons"));
  strip->setFixedHeight(band);
  for (QPushButton* b : low) {
    const QRect at = b->geometry();
    b->setParent(strip);
    b->setGeometry(at.translated(0, kStripMargin - top));
    b->show();
  }
  fill->addWidget(strip);
  return band;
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

void SetGuessedFrameOverride(std::optional<QMargins> frame) { GuessOverride() = frame; }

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
  const bool larger = size.width() > room.width() || size.height() > room.height();
  if (larger && ScreenFitScrollArea(window) != nullptr) {
    // Fitted by a frame smaller than the one the window manager drew: the scroll area takes the rest.
    if (FixedSize(window))
      window->setFixedSize(size.boundedTo(room));
    else
      window->resize(size.boundedTo(room));
  } else if (larger) {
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
      if (size.height() > room.height()) KeepFootButtonsInSight(window, fitted.height() - (size.width() > room.width() ? bar : 0));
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

void SetFrameGeometry(QWidget* window, const QRect& outer) {
  if (window == nullptr) return;
  // A frame not yet drawn counts nothing: the window stands in the whole rectangle until its
  // real frame is known.
  const QRect frame = window->frameGeometry(), inner = window->geometry();
  window->move(outer.topLeft());
  window->resize(std::max(0, outer.width() - (frame.width() - inner.width())),
                 std::max(0, outer.height() - (frame.height() - inner.height())));
  if (!window->isWindow() || Framed(window)) return;
  if (ReplaceWhenFramed* again = PlacedAgainWhenFramed(window)) again->SetOuter(outer);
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
    if (!Framed(window)) {
      inside = QPoint(frame.left(), frame.top());
      PlacedAgainWhenFramed(window);
    }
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
