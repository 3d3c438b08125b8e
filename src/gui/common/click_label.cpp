/*
 * Turns a model colour into style-sheet text and runs a label's callback on a left-button release.
 */
#include "gui/common/click_label.h"

#include <QMouseEvent>

#include <utility>

namespace qn7::gui {

QString BgrCss(std::int32_t bgr) {
  // The lowest byte is red: 0x794E1F gives "#1f4e79".
  return QStringLiteral("#%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
    : QLabel(text, parent), onClick_(std::move(onClick)) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  // An empty onClick_ is skipped, since calling it would throw.
  if (e->button() == Qt::LeftButton && onClick_) onClick_();
}

}  // namespace qn7::gui
