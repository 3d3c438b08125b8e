#pragma once
// The air-handling unit list VENT_2017 ("Ventilationsaggreagat") of the ventilation input version
// 2018: the units of each period of the year and of the week, each with its name, system type
// and use; "Egenskaper" opens the unit's settings dialog VENT_CAV. It edits a copy of the
// project's units (MyAggregat of Aggregates()); OK stores the copy, without a run; Cancel drops
// it. The logic is dialogs/hvac/vent_2017_dialog.h. Fixed Swedish texts.
#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qn7 {
class Aggregate_All_Class;
class Aggregate_One_Class;
}  // namespace qn7

namespace qn7::gui {

class VENT_2017 : public QDialog {
  Q_OBJECT

 public:
  explicit VENT_2017(QWidget* parent = nullptr);
  ~VENT_2017() override;

  // The open list shown in front, or a new one loaded from the project's units: what the
  // ventilation menu's command opens for the version 2018.
  static VENT_2017* ShowModeless();

  QLabel* ValAvPeriod_Text = nullptr;
  std::array<QPushButton*, 3> Command_2018{};
  QCheckBox* YearDevided_Check = nullptr;
  QPushButton* Summer_Command = nullptr;
  QPushButton* Winter_Command = nullptr;
  QPushButton* SummerDef = nullptr;
  QCheckBox* WeekDevided_Check = nullptr;
  QPushButton* WorkDay_Command = nullptr;
  QPushButton* Weekend_Command = nullptr;
  QListWidget* AgregatSelection_List = nullptr;
  QPushButton* Add_Command = nullptr;
  QLabel* ActIndex = nullptr;
  QGroupBox* AgregatType_Frame = nullptr;
  QLabel* AgregatType_Label = nullptr;
  QLineEdit* AgregatType_Text = nullptr;
  QLabel* AgregatType_Info_1 = nullptr;
  std::array<QRadioButton*, 7> AgregatType_Option{};
  QCheckBox* AgregatType_Check = nullptr;
  QPushButton* AgregatType_Command = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  Aggregate_All_Class& MyAggregat() { return *myAggregat_; }
  Integer YearPart = 0;
  Integer WeekPart = 0;
  Integer YearDivided = 0;
  Integer WeekDivided = 0;

  // What the window does when it becomes the active one again (after the unit dialog).
  void Form_Activate();
  void Add_Command_Click();

 protected:
  bool event(QEvent* e) override;

 private:
  void Form_Load();
  Integer SelectedIndex() const;
  std::shared_ptr<Aggregate_One_Class> SelectedUnit();
  void RefreshList(bool keepSelection);
  void ShowUnit(int index);
  void SetPeriodCaption();
  void AgregatType_Option_Click(int index);
  void AgregatType_Check_Click();
  void AgregatType_Text_Change();
  void AgregatType_Text_Enter();
  void AgregatType_Command_Click();
  void YearDevided_Check_Click();
  void WeekDevided_Check_Click();
  void Command_2018_Click(int index);
  void Ok_Click();

  std::unique_ptr<Aggregate_All_Class> myAggregat_;
  bool filling_ = false;
};

// The name box while a new name is typed and not yet taken with Enter: yellow, with its hint
// shown; white and without the hint otherwise.
void SetNameBoxTyping(QLineEdit* box, QLabel* info, bool typing);

}  // namespace qn7::gui
