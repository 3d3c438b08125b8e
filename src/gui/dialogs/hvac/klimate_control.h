#pragma once
// The climate-control system dialog KlimateControl ("Klimathållningssystem"): per user day the
// kind of system and, per kind, its indoor-temperature limits and controlled cooling; the
// weekday/holiday split with its day buttons; the frame of the extra energy losses; the airing
// button opens the window-opening dialog FönsteröppningarForm; OK stores
// the losses and applies the working set with two runs. Opened modeless through
// hvacWindowLinks().ShowKlimateControl. Its texts are fixed Swedish texts. The load, the records
// and the apply are model/hvac/climate_control_transfers.h and dialogs/hvac/climate_control_apply.h.
#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/hvac/v_cav_host.h"
#include "model/hvac/climate_control_transfers.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qn7 {
class MapFormAccess;
}

namespace qn7::gui {

class ExtraLossesPanel;

class KlimateControl : public QDialog, public VCavHost {
  Q_OBJECT

 public:
  explicit KlimateControl(QWidget* parent = nullptr);
  ~KlimateControl() override;

  // The open dialog brought to the front, else a new one.
  static KlimateControl* ShowModeless();
  static KlimateControl* Loaded();

  void SetMyValues();
  void Change_WD(int day);
  void Add_WD();
  void Remove_WD();
  void SetValues(int day, int choice);
  void FetchValues(int day);
  void GETGLOBALVARIABLE();
  // False when the apply failed: the dialog stays open.
  bool SETGLOBALVARIABLE();
  void GOTSETTINGS();

  const ClimateSystemRecords& Records() const { return records_; }

  // What the system-parameter dialog asks of this one.
  bool DaySplitOn() const override;
  bool CoolingRequirementOn() const override;
  Single LowestDayTemperature() const override;
  FormAccess* DesignFlowForm() override;
  void MarkEdited() override;
  void SetOpenerEnabled(bool enabled) override;
  // The working set was edited by the system-parameter dialog since the load.
  bool Edited() const { return edited_; }

  std::array<QRadioButton*, 6> SYSTEMVAL{};
  std::array<QLineEdit*, 2> MIN_TEMP{}, MAX_TEMP{}, SET_TEMP{};
  QLabel* MIN_TEMP_L = nullptr;
  QLabel* MAX_TEMP_L = nullptr;
  QLabel* SET_TEMP_L = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QCheckBox* coolon = nullptr;
  QCheckBox* heaton = nullptr;
  QCheckBox* workholi = nullptr;
  std::array<QPushButton*, 2> Week{};
  QLabel* HelgVarL = nullptr;
  std::array<QLabel*, 7> co{};
  QPushButton* WorkMode = nullptr;
  QPushButton* extrem_knapp = nullptr;
  QPushButton* ExtraEnergy = nullptr;
  ExtraLossesPanel* ExtraEnergy_Picture = nullptr;
  QFrame* Info_Picture = nullptr;
  QLabel* Info_Label = nullptr;
  QTimer* Timer_ToViewInfo = nullptr;
  QTimer* Timer_ToHideInfo = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Form_Load();
  void SYSTEMVAL_Click(int index);
  void coolon_Click();
  void workholi_Click();
  void Week_Click(int index);
  void ExtraEnergy_Click();
  void extrem_knapp_MouseMove();
  void Form_MouseMove();
  void Lossis_WeekSet_Click();
  void ok_Click();
  // The indoor temperatures shown, each a temperature in its range; else the first is named.
  bool TemperaturesInRange();
  void Cancel_Click();
  // The user day whose losses the frame shows: the day shown while both weekday/holiday boxes
  // are ticked, else the weekday.
  int LossesDay() const;
  void PlaceLossesFrame();
  void Paint(QWidget* control, std::int32_t colour);

  ClimateSystemRecords records_;
  // The choice whose record the boxes show; -1 for a stored choice without one.
  int shownChoice_ = -1;
  bool DontUseFormInterfaceInputs = false;
  bool edited_ = false;
  // The highest day temperature shown, as the box tvarde(1) the design-flow call reads.
  std::unique_ptr<MapFormAccess> designFlowForm_;
};

// Installs the dialog's opener in hvacWindowLinks().
void InstallKlimateControlLinks();

}  // namespace qn7::gui
