#pragma once
// Small pieces the figure tables share: a colour of the model (0xBBGGRR) as a style-sheet colour,
// a label that answers a click as the option beside it does, and one row of a figure table (the
// name, its "?" button and three figures on the row's colours).
#include <QLabel>
#include <QString>

#include "runtime/types.h"

#include <cstdint>
#include <functional>
#include <span>

class QGridLayout;
class QMouseEvent;
class QPushButton;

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

// The controls besk, ask, Resdag, Resnatt and Restot of control index `row`, placed on grid row
// `gridRow` from column 1.
struct FigureRowControls {
  QLabel* besk = nullptr;
  QPushButton* ask = nullptr;
  QLabel* Resdag = nullptr;
  QLabel* Resnatt = nullptr;
  QLabel* Restot = nullptr;
};
FigureRowControls AddFigureRow(QWidget* window, QGridLayout* grid, int gridRow, Integer row, std::int32_t backColor,
                               std::int32_t foreColor, int askWidth, int figureWidth);

// A figure window's row controls by control index.
struct FigureRowArrays {
  std::span<QLabel*> besk;
  std::span<QPushButton*> ask;
  std::span<QLabel*> Resdag, Resnatt, Restot;
};
// AddFigureRow's row kept in the window's arrays at `row`; its "?" calls onAsk(row).
void AddKeptFigureRow(QWidget* window, QGridLayout* grid, int gridRow, Integer row, std::int32_t backColor,
                      std::int32_t foreColor, int askWidth, int figureWidth, const FigureRowArrays& kept,
                      std::function<void(int)> onAsk);

}  // namespace qn7::gui
