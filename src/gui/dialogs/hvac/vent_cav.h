#pragma once
// The settings dialog VENT_CAV ("CAV Inställningar") of one air-handling unit of the unit list
// VENT_2017, opened modeless by the list's "Egenskaper": the unit's type and period and its
// name, which Enter takes into the dialog's copy and OK into the list's unit. Fixed Swedish texts.
#include <QDialog>
#include <QPointer>

#include <memory>

#include "runtime/types.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7 {
class Aggregate_One_Class;
}  // namespace qn7

namespace qn7::gui {

class VENT_2017;

class VENT_CAV : public QDialog {
  Q_OBJECT

 public:
  explicit VENT_CAV(QWidget* parent = nullptr);
  ~VENT_CAV() override;

  // The dialog for the unit (year, week, index) of the list, loaded afresh for that unit and
  // shown modeless.
  static VENT_CAV* ShowFor(VENT_2017* source, Integer year, Integer week, Integer index);

  QLabel* ValAvPeriod_Text = nullptr;
  QLineEdit* AgregatType_Text = nullptr;
  QLabel* AgregatType_Info_1 = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  QPointer<VENT_2017> Source;
  Integer Year = 0;
  Integer Week = 0;
  Integer ActIndex = 0;

 private:
  void Form_Load();
  void AgregatType_Text_Enter();
  void Ok_Click();

  std::unique_ptr<Aggregate_One_Class> myAggregat_;
};

}  // namespace qn7::gui
