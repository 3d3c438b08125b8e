#pragma once
// The time control of a heat production unit, TidstyrninsForm ("Tidstyrning"), modal: day
// division, workday/holiday split and operation per day type of the unit the heat-supply dialog
// edits. Load, OK and the schedule removal are dialogs/hvac/time_control_dialog.h.
#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7 {
class PrimärEnergiUnits;
}

namespace qn7::gui {

class TidstyrninsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TidstyrninsForm(QWidget* parent = nullptr);
  ~TidstyrninsForm() override;

  // The heat-supply dialog's opening: MyEditData becomes a copy of the unit, the form is shown
  // modally, and OK writes its settings into the unit. True after OK.
  static bool Show(PrimärEnergiUnits& unit);

  std::unique_ptr<PrimärEnergiUnits> MyEditData;

  QCheckBox* DygnsuppdelningCheck = nullptr;
  QCheckBox* Vardag_Helg_UppdelningCheck = nullptr;
  QLabel* Label13 = nullptr;
  std::array<QLabel*, 2> Månadsnamn{};
  QLineEdit* Vardagsdrift = nullptr;
  QLineEdit* Helgdrift = nullptr;
  QFrame* Detalx = nullptr;
  QLabel* Label7 = nullptr;
  QFrame* Shedule = nullptr;
  QLineEdit* NamnSh = nullptr;
  QPushButton* tid = nullptr;
  QLabel* tid_c = nullptr;
  // Buttons, so that the caption the language gives them is no change that opens or removes.
  QPushButton* EditSh = nullptr;
  QPushButton* DelSh = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();
  void DygnsuppdelningCheck_Click();
  void Vardag_Helg_UppdelningCheck_Click();
  void tid_Click();
  void Ok_Click();

  PrimärEnergiUnits* unit_ = nullptr;
};

}  // namespace qn7::gui
