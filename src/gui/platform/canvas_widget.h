#pragma once
// A window area that shows a recorded canvas (a picture box): what the program draws on
// canvas() appears at the next repaint, and a resize gives the canvas the new size.
#include <QWidget>

#include "platform/canvas.h"

namespace qn7::gui {

// Mouse buttons and shift keys as the classic mouse events pass them: buttons 1 left, 2 right,
// 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt.
int PictureBoxButtons(Qt::MouseButtons buttons);
int PictureBoxShift(Qt::KeyboardModifiers modifiers);

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CanvasWidget(QWidget* parent = nullptr);

  // Drawing code runs on the canvas at the widget's size as it is now: a size set before the window
  // was shown reaches the widget's resize event only at the show, and a drawing made in between
  // would keep the creation size.
  RecordingCanvas& canvas() {
    if (size() != matched_) MatchSize();
    return canvas_;
  }
  const RecordingCanvas& canvas() const { return canvas_; }

 signals:
  // The canvas has its new size; a diagram is redrawn now.
  void resized();
  // The pointer over the picture, in the canvas's own scale (as a picture box reports it).
  void mouseMoved(int button, int shift, double x, double y);
  void mousePressed(int button, int shift, double x, double y);
  void mouseReleased(int button, int shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void MatchSize();
  RecordingCanvas canvas_;
  QSize matched_;  // the widget size the canvas was last given
};

}  // namespace qn7::gui
