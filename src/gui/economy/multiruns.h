#pragma once
// The multi-run window Multiruns ("Multi runs"): "Create " fills the sheet "Input data" of the
// workbook named in Text1 from the open project (the workbook and the other sheets made where
// missing); "run"
// calculates every column from Text2 to Text3 on its own copy of the project and writes the
// ticked output sheets of a copy of the workbook, which opens in the spreadsheet program. The
// chosen workbook and the open project stay as they were.
#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

inline constexpr char kMultirunsName[] = "Multiruns";

class Multiruns : public QDialog {
  Q_OBJECT

 public:
  explicit Multiruns(QWidget* parent = nullptr);
  static Multiruns* ShowModeless();

  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Text2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Text3 = nullptr;
  QPushButton* Command2 = nullptr;
  std::array<QCheckBox*, 3> Check1{};  // Total, Day, Night

  void Command1_Click();
  void Command2_Click();
};

}  // namespace qn7::gui
