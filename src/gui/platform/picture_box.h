#pragma once
// The widget kind the windows use for a picture box: a plain frame that the drawing code paints
// on or that hosts a canvas. Any widget can also claim a kind with the property "Kind".
#include <QFrame>

namespace qn7::gui {

class PictureBox : public QFrame {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr) : QFrame(parent) {}
};

}  // namespace qn7::gui
