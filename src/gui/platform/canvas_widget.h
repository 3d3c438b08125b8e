#pragma once
// A window area that shows a recorded canvas (a picture box): what the program draws on
// canvas() appears at the next repaint, and a resize gives the canvas the new size.
#include <QWidget>

#include "platform/canvas.h"

namespace qn7::gui {

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CanvasWidget(QWidget* parent = nullptr);

  RecordingCanvas& canvas() { return canvas_; }
  const RecordingCanvas& canvas() const { return canvas_; }

 signals:
  // The canvas has its new size; a diagram is redrawn now.
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MatchSize();
  RecordingCanvas canvas_;
};

}  // namespace qn7::gui
