#include "gui/common/figure_rows.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>

#include <utility>

#include "gui/platform/control_kind.h"

namespace qn7::gui {

QString BgrCss(std::int32_t bgr) {
  return QStringLiteral("#%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
    : QLabel(text, parent), onClick_(std::move(onClick)) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && onClick_) onClick_();
}

FigureRowControls AddFigureRow(QWidget* window, QGridLayout* grid, int gridRow, Integer row, std::int32_t backColor,
                               std::int32_t foreColor, int askWidth, int figureWidth) {
  FigureRowControls c;
  c.besk = NamedControl(new QLabel(window), "besk", row);
  c.ask = NamedControl(new QPushButton(QStringLiteral("?"), window), "ask", row);
  c.ask->setFixedWidth(askWidth);
  c.Resdag = NamedControl(new QLabel(window), "Resdag", row);
  c.Resnatt = NamedControl(new QLabel(window), "Resnatt", row);
  c.Restot = NamedControl(new QLabel(window), "Restot", row);
  grid->addWidget(c.besk, gridRow, 1);
  grid->addWidget(c.ask, gridRow, 2);
  const QString look = QStringLiteral("background:%1;color:%2").arg(BgrCss(backColor), BgrCss(foreColor));
  int column = 3;
  for (QLabel* v : {c.Resdag, c.Resnatt, c.Restot}) {
    v->setAlignment(Qt::AlignCenter);
    v->setMinimumWidth(figureWidth);
    v->setStyleSheet(look);
    grid->addWidget(v, gridRow, column++);
  }
  return c;
}

void AddKeptFigureRow(QWidget* window, QGridLayout* grid, int gridRow, Integer row, std::int32_t backColor,
                      std::int32_t foreColor, int askWidth, int figureWidth, const FigureRowArrays& kept,
                      std::function<void(int)> onAsk) {
  const FigureRowControls c = AddFigureRow(window, grid, gridRow, row, backColor, foreColor, askWidth, figureWidth);
  const auto i = static_cast<std::size_t>(row);
  kept.besk[i] = c.besk;
  kept.ask[i] = c.ask;
  kept.Resdag[i] = c.Resdag;
  kept.Resnatt[i] = c.Resnatt;
  kept.Restot[i] = c.Restot;
  QObject::connect(c.ask, &QPushButton::clicked, window,
                   [onAsk = std::move(onAsk), row] { onAsk(static_cast<int>(row)); });
}

}  // namespace qn7::gui
