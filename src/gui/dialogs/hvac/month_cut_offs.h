#pragma once
// The monthly operating periods dialog MonthCutOffs, "Månads-driftstider": a grid of the months
// of the whole building and of eight load groups, typed in percent or in days, with a bar chart
// per row, copy choices, and a panel that fills chosen rows from a date period. Modeless; the
// working copy lives only while the window does: the closing buttons store into MonthDistrub()
// and end it, Cancel (and the frame's close) puts back the switches of the opening. Its texts are
// fixed Swedish texts: the window is not translated.
#include <QDialog>

#include <array>

#include "model/loads/month_operating_periods.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class PictureBox;

class MonthCutOffs : public QDialog {
  Q_OBJECT

 public:
  explicit MonthCutOffs(QWidget* parent = nullptr);
  ~MonthCutOffs() override;

  // The loaded window brought to the front, or a new one.
  static MonthCutOffs* ShowModeless();

  // The bar of month 1..12 of a row (any other month: the twelfth).
  QFrame* Select_Shape(int month, int row) const;

  std::array<std::array<QLineEdit*, 13>, kMonthPeriodRows> TPart{};
  std::array<PictureBox*, kMonthPeriodRows> ShowSelection{};
  std::array<std::array<QFrame*, 13>, kMonthPeriodRows> Shapes{};  // months 1..12
  std::array<QComboBox*, kMonthPeriodRows> Kopia{};
  std::array<QPushButton*, kMonthPeriodRows> reset{};
  std::array<QRadioButton*, 2> Inputdata{};
  std::array<QPushButton*, 2> ok{};
  QPushButton* Cancel = nullptr;
  QPushButton* Hole = nullptr;
  QPushButton* iland = nullptr;
  QPushButton* Print = nullptr;

  PictureBox* UPic = nullptr;
  QLabel* FText = nullptr;
  std::array<QLineEdit*, 4> Dates{};
  std::array<QCheckBox*, 7> SelectIt{};
  QPushButton* Ok_u = nullptr;
  QPushButton* Cancel_u = nullptr;

  Integer CurrentKind() const { return currentKind_; }
  Integer PeriodMode() const { return periodMode_; }

 public slots:
  // Cancel: puts back the switches of the opening and ends the window.
  void reject() override;

 private:
  void Build();
  void BuildPeriodPanel();
  void Form_Load();
  void ChckTpart(int row, int index);
  void Kopia_Click(int row);
  void reset_Click(int row);
  void Inputdata_MouseUp(int index);
  void DrawShape(int row, Integer kind);
  void OpenPeriodPanel(Integer mode, const char* heading);
  void Ok_u_Click();
  void Print_Click();
  void StoreAndEnd(bool use);
  double BoxValue(int row, int index) const;
  bool PercentOn() const;

  MonthPeriodWork work_;
  MonthPeriodFlags savedFlags_{};
  Integer currentKind_ = kMonthPeriodPercent;
  Integer periodMode_ = 0;
  bool formLoaded_ = false;
  bool ended_ = false;
};

// The main window's item "Månadsavgränsningar" opens the dialog.
void RegisterMonthCutOffsMenuCommand();

}  // namespace qn7::gui
