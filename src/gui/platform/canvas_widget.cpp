#include "gui/platform/canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"

namespace qn7::gui {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  MatchSize();
  canvas_.SetOnChanged([this] { update(); });
}

void CanvasWidget::MatchSize() {
  matched_ = size();
  const double tppX = kTwipsPerInch / LayoutDpiX(this);
  const double tppY = kTwipsPerInch / LayoutDpiY(this);
  canvas_.SetTwipsPerPixel(tppX, tppY);
  canvas_.SetSizeTwips(width() * tppX, height() * tppY);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const auto& page = canvas_.Page();
  painter.fillRect(rect(), ToQColor(page.background));  // also where the canvas has no size yet
  PaintPage(painter, page,
            QRectF(0, 0, page.widthTwips / canvas_.TwipsPerPixelX(), page.heightTwips / canvas_.TwipsPerPixelY()));
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  MatchSize();
  emit resized();
}

int PictureBoxButtons(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

int PictureBoxShift(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit mouseMoved(PictureBoxButtons(event->buttons()), PictureBoxShift(event->modifiers()),
                  canvas_.FromTwipsX(at.x() * canvas_.TwipsPerPixelX()), canvas_.FromTwipsY(at.y() * canvas_.TwipsPerPixelY()));
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit mousePressed(PictureBoxButtons(event->button()), PictureBoxShift(event->modifiers()),
                    canvas_.FromTwipsX(at.x() * canvas_.TwipsPerPixelX()), canvas_.FromTwipsY(at.y() * canvas_.TwipsPerPixelY()));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit mouseReleased(PictureBoxButtons(event->button()), PictureBoxShift(event->modifiers()),
                     canvas_.FromTwipsX(at.x() * canvas_.TwipsPerPixelX()), canvas_.FromTwipsY(at.y() * canvas_.TwipsPerPixelY()));
}

}  // namespace qn7::gui

#include "moc_canvas_widget.cpp"
