#pragma once
// The window ResSiff ("RESULTAT I SIFFROR"): the latest run's results as figures, a power and an
// energy row per result quantity, per m² or for the whole building, with the building's net need
// in a pane of its own; it prints the result table and copies the figures as text or as
// spreadsheet cells. Only the per-m² choice is written back (ProgramSettings.ResPer_m2).
#include <QDialog>

#include <array>
#include <memory>

#include "runtime/types.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class QtFormAccess;

class ResSiff : public QDialog {
  Q_OBJECT

 public:
  explicit ResSiff(QWidget* parent = nullptr);
  ~ResSiff() override;

  static ResSiff* ShowModeless();

  // Significant digits as FormatSignificant takes them: the result table's decimals setting.
  Integer NrOfDecimals = 0;

  std::array<QLabel*, 36> besk{}, Resdag{}, Resnatt{}, Restot{};
  std::array<QPushButton*, 36> ask{};
  std::array<QLabel*, 4> Sort{};
  std::array<QRadioButton*, 2> dataval{};
  QLabel* Label5 = nullptr;
  QCheckBox* prefix = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* OK_butt = nullptr;
  QPushButton* copyknapp = nullptr;
  QFrame* b_netto = nullptr;
  QFrame* vsk = nullptr;

  void sett();
  void set_rad(Integer row, bool visible);
  void Form_Activate();
  void dataval_Click(int index);
  void Label5_Click();
  void prefix_Click();
  void ask_Click(int index);
  void Command3_Click();
  void OK_butt_Click();
  void Command1_Click();
  void Command2_Click();
  void copyknapp_Click();

  QtFormAccess& form() { return *form_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void FillValues();
  void MarkPrintAvailability();
  std::unique_ptr<QtFormAccess> form_;
};

}  // namespace qn7::gui
