#pragma once
// A flag drawn in its box: the British, the Swedish or the German flag, for the start-up windows'
// language choice.
#include "gui/platform/picture_box.h"

namespace qn7::gui {

class FlagPicture : public PictureBox {
  Q_OBJECT

 public:
  enum class Flag { British, Swedish, German };
  FlagPicture(Flag flag, QWidget* parent = nullptr);

  Flag flag() const { return flag_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Flag flag_;
};

}  // namespace qn7::gui
