#include "gui/platform/canvas_widget.h"

#include <QPainter>
#include <QResizeEvent>

#include "gui/platform/qt_canvas.h"

namespace qn7::gui {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  MatchSize();
  canvas_.SetOnChanged([this] { update(); });
}

void CanvasWidget::MatchSize() {
  const double tppX = kTwipsPerInch / logicalDpiX();
  const double tppY = kTwipsPerInch / logicalDpiY();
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

}  // namespace qn7::gui
