#pragma once
// Small pieces the figure tables share: a colour of the model (0xBBGGRR) as a style-sheet colour,
// and a label that answers a click as the option beside it does.
#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>

class QMouseEvent;

namespace qn7::gui {

// "#rrggbb" of a 0xBBGGRR colour.
QString BgrCss(std::int32_t bgr);

class ClickLabel : public QLabel {
 public:
  ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::function<void()> onClick_;
};

}  // namespace qn7::gui
