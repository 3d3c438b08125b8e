/*
 * Paints one of three flags, scaled to the size of its box, and sends a signal when the left
 * button is released over it; the flag is chosen at construction and read again at each repaint.
 */
#include "gui/app/flag_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace qn7::gui {

FlagPicture::FlagPicture(Flag flag, QWidget* parent) : PictureBox(parent), flag_(flag) {
  setProperty("Kind", QStringLiteral("PictureBox"));
  setCursor(Qt::PointingHandCursor);
}

void FlagPicture::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the flag and released outside does not count as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  PictureBox::mouseReleaseEvent(event);
}

void FlagPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = rect();
  const double w = r.width();
  const double h = r.height();
  switch (flag_) {
    case Flag::Swedish: {
      // 5 + 2 + 9 across, 4 + 2 + 4 down.
      p.fillRect(r, QColor(0x00, 0x6A, 0xA7));
      const QColor yellow(0xFE, 0xCC, 0x00);
      // In a box 160 wide and 100 high the upright bar starts at x 50 and is 20 wide, and the
      // level bar starts at y 40 and is 20 high.
      p.fillRect(QRectF(w * 5 / 16, 0, w * 2 / 16, h), yellow);
      p.fillRect(QRectF(0, h * 4 / 10, w, h * 2 / 10), yellow);
      break;
    }
    case Flag::German: {
      p.fillRect(QRectF(0, 0, w, h / 3), Qt::black);
      p.fillRect(QRectF(0, h / 3, w, h / 3), QColor(0xDD, 0x00, 0x00));
      // The last stripe takes whatever height is left, so it ends exactly at the bottom edge.
      p.fillRect(QRectF(0, 2 * h / 3, w, h - 2 * h / 3), QColor(0xFF, 0xCE, 0x00));
      break;
    }
    case Flag::British: {
      const QColor blue(0x01, 0x21, 0x69);
      const QColor red(0xC8, 0x10, 0x2E);
      p.fillRect(r, blue);
      // All stroke widths follow the height alone: at height 60 a unit is 2, so the white
      // diagonals are 12 wide and the red ones 4.
      const double unit = h / 30;  // the flag is 60 x 30 units
      QPen white(Qt::white, 6 * unit);
      p.setPen(white);
      p.drawLine(QPointF(0, 0), QPointF(w, h));
      p.drawLine(QPointF(w, 0), QPointF(0, h));
      p.setPen(QPen(red, 2 * unit));
      p.drawLine(QPointF(0, 0), QPointF(w, h));
      p.drawLine(QPointF(w, 0), QPointF(0, h));
      p.setPen(Qt::NoPen);
      // The upright cross comes after the diagonals to cover their middle, and red 6 on white 10
      // leaves a white edge of 2 units on each side.
      p.fillRect(QRectF(w / 2 - 5 * unit, 0, 10 * unit, h), Qt::white);
      p.fillRect(QRectF(0, h / 2 - 5 * unit, w, 10 * unit), Qt::white);
      p.fillRect(QRectF(w / 2 - 3 * unit, 0, 6 * unit, h), red);
      p.fillRect(QRectF(0, h / 2 - 3 * unit, w, 6 * unit), red);
      break;
    }
  }
  p.setPen(QPen(Qt::darkGray, 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset keeps the one-pixel border wholly inside the box.
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace qn7::gui

#include "moc_flag_picture.cpp"
