#pragma once
// The part-year window TimeDef ("Time Definition"): the days of operation of each month, and
// the switch of the part-year calculation that follows them; OK hands both to the next run.
// Not modal. An entry of the developer test menu opens it.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class TimeDef : public QDialog {
  Q_OBJECT

 public:
  explicit TimeDef(QWidget* parent = nullptr);
  ~TimeDef() override;

  static TimeDef* ShowModeless();

  QCheckBox* TimeDefUse = nullptr;
  // 0 the year's total, 1..12 January to December.
  QLineEdit* TPart[13] = {};
  QLabel* TPartL[13] = {};
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  void Form_Load();
  void TPart_Change();
  void ok_Click();

 private:
  bool recounting_ = false;
};

}  // namespace qn7::gui
