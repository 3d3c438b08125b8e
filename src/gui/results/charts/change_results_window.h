#pragma once
// The window ChangeResults, not modal: the main figures of one result record as a table of 18
// energy uses, typed over by hand and stored back into that same record. From the main window's
// "Ändra i resultat" it works on the latest run's result without OK ("Save as" stores); a co-run
// cell opens it on the cell's record and area.
#include <QDialog>

#include <array>

#include "dialogs/results/change_results.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qn7::gui {

class ChangeResults : public QDialog {
  Q_OBJECT

 public:
  explicit ChangeResults(QWidget* parent = nullptr);
  ~ChangeResults() override;

  // From the main window: the latest run's result, no OK button.
  static ChangeResults* ShowFromMainWindow();
  // On a co-run cell (time zone forceT 1..7, area zone forceA 1..10): its record and area.
  static ChangeResults* ShowForCoRunCell(ResultatClass& record, int forceT, int forceA, double cellArea);

  int ForceT = 0;
  int ForceA = 0;
  ResultatClass& Result();
  void SetResult(ResultatClass* record) { result_ = record; }

  std::array<QLabel*, kChangeResultsRows> TypeOfResult{}, EnergySort{}, PowerSort{};
  std::array<QLineEdit*, kChangeResultsRows> EnergyDay{}, EnergyNight{}, EnergyTotal{}, PowerDay{}, PowerNight{}, PowerSet{};
  QLineEdit* totyta = nullptr;
  QCheckBox* Showalls = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* SaveAs = nullptr;
  QPushButton* Cancel = nullptr;

  void PRI();
  void ok_Click();
  void SaveAs_Click();
  void Showalls_Click();

 private:
  void Load();
  void HideRow(int row);
  void SetRow(const char* name, int row, const FysikalClass& quantity);
  void GetRow(int row, FysikalClass& quantity) const;
  void GetAllRows();
  ChangeResultsMode mode_ = ChangeResultsMode::PerSquareMetre;
  ResultatClass* result_ = nullptr;
};

}  // namespace qn7::gui
