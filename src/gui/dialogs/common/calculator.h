#pragma once
// The calculator window ("calculator"): a key calculator with a paper tape of 12 lines and an
// expression line that shows its parenthesised groups and their values on the same lines. No
// menu opens it (the calculator item starts the system's own); it stands as a tool of its own.
#include <QWidget>

#include <array>

#include "dialogs/common/calculator_logic.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class Calculator : public QWidget {
  Q_OBJECT

 public:
  explicit Calculator(QWidget* parent = nullptr);

  QLineEdit* Data = nullptr;
  std::array<QPushButton*, 10> Digit{};
  QPushButton* Sign = nullptr;
  QPushButton* chac = nullptr;
  std::array<QPushButton*, 5> coms{};
  QPushButton* Reset = nullptr;
  std::array<QLabel*, KeyCalculator::kLines> Result{};
  QLineEdit* MyData = nullptr;
  QLineEdit* MyRes = nullptr;

 private:
  void Append(const QString& text);
  void chac_Click();
  void coms_Click(int k);
  void Reset_Click();
  void MyData_Change();
  void ShowTape();

  KeyCalculator tape_;
};

}  // namespace qn7::gui
