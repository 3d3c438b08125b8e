#pragma once
// The ventilation system dialog HVAC and the small windows it opens: the air-flow dialog and its
// control points, the supply-air temperature, fan type, cooling, free cooling and heat recovery
// windows. Each is one modeless instance; only HVAC's OK stores anything (into the
// climate-control dialogs' copy), and none marks the project changed.
#include <QDialog>
#include <array>

#include "runtime/types.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace qn7::gui {

class HVAC : public QDialog {
  Q_OBJECT

 public:
  explicit HVAC(QWidget* parent = nullptr);
  ~HVAC() override;
  // The loaded window brought to the front, or a new one loaded.
  static HVAC* ShowModeless();
  static HVAC* Loaded();

  QLabel* sysnamn = nullptr;
  QLabel* Desc = nullptr;
  std::array<QRadioButton*, 3> Fantype{};
  QCheckBox* TwoPart = nullptr;
  QWidget* DayAndNight = nullptr;
  QWidget* DayNightPart = nullptr;
  QLineEdit* Hour1 = nullptr;
  QLineEdit* Minute1 = nullptr;
  QLineEdit* Hour2 = nullptr;
  QLineEdit* Minute2 = nullptr;
  std::array<QPushButton*, 3> Flow{};
  std::array<QPushButton*, 3> Command1{};
  QPushButton* Exchanger = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* FanTypeC = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();
  void TwoPart_Click();
  void Fantype_Click();
  void Flow_Click(int index);
  void Command1_Click(int index);
  void ok_Click();
};

class HVAC_AirFlow : public QDialog {
  Q_OBJECT

 public:
  explicit HVAC_AirFlow(QWidget* parent = nullptr);
  ~HVAC_AirFlow() override;
  static HVAC_AirFlow* LoadedOrNew();
  // Refills every value from the dialog copy of the current user day.
  void Form_Activate();

  Integer FromButton = 0;
  QLabel* sysnamn = nullptr;
  QLabel* DayPeriod = nullptr;
  QLabel* TimePeriod = nullptr;
  QCheckBox* Auto_flow = nullptr;
  QLabel* MaxFlowLabel = nullptr;
  QLineEdit* MaxFlow = nullptr;
  QComboBox* SelSortMaxFlow = nullptr;
  QLabel* MinFlowLabel = nullptr;
  QLineEdit* MinFlow = nullptr;
  QComboBox* SelSortMinFlow = nullptr;
  QLabel* MinFlowBreakPointLabel = nullptr;
  QLineEdit* MinFlowBreakPoint = nullptr;
  QLabel* MinFlowBreakPointSort = nullptr;
  QLabel* HygFlowLabel = nullptr;
  QLineEdit* HygFlow = nullptr;
  QComboBox* SelSortHygFlow = nullptr;
  QCheckBox* OutdoorTempFlow = nullptr;
  QCheckBox* IndoorTempFlow = nullptr;
  QCheckBox* OnlyNightLowFlow = nullptr;
  QPushButton* ControlPoints = nullptr;
  QLabel* NightInstuction = nullptr;
  std::array<QPushButton*, 4> hlp{};  // hlp(6..9)
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool TwoSpeed() const;
  void ShowRows();
  void Auto_flow_Click();
  void SelSortMaxFlow_Click();
  void ControlPoints_Click();
  void hlp_Click(int index);
};

class HVAC_AirFlow_Control : public QDialog {
  Q_OBJECT

 public:
  explicit HVAC_AirFlow_Control(QWidget* parent = nullptr);
  ~HVAC_AirFlow_Control() override;
  static HVAC_AirFlow_Control* LoadedOrNew();

  QLabel* sysnamn = nullptr;
  QLabel* DayPeriod = nullptr;
  QLabel* TimePeriod = nullptr;
  QLineEdit* HighFlow = nullptr;
  QLineEdit* LowFlow = nullptr;
  QLineEdit* LowTemp = nullptr;
  QLineEdit* HighTemp = nullptr;
  QComboBox* SelSortFlow = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

class HVAC_AirTemp : public QDialog {
  Q_OBJECT

 public:
  explicit HVAC_AirTemp(QWidget* parent = nullptr);
  ~HVAC_AirTemp() override;
  static HVAC_AirTemp* LoadedOrNew();

  QLabel* sysnamn = nullptr;
  QLabel* DayPeriod = nullptr;
  QLabel* TimePeriod = nullptr;
  std::array<QLineEdit*, 6> invalue{};  // 0, 1, 3 and 5 exist
  QCheckBox* DiffrentInAirTemp = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

class HVAC_FanType : public QDialog {
  Q_OBJECT

 public:
  explicit HVAC_FanType(QWidget* parent = nullptr);
  ~HVAC_FanType() override;
  static HVAC_FanType* LoadedOrNew();

  QLabel* DayPeriod = nullptr;
  std::array<QRadioButton*, 3> Fantype{};
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

// "Kyla" (cooling) and "Frikyla" (free cooling): an empty window with OK and Cancel.
class HVAC_PlainWindow : public QDialog {
  Q_OBJECT

 public:
  HVAC_PlainWindow(const char* name, const char* caption, QWidget* parent = nullptr);
  ~HVAC_PlainWindow() override;
  static HVAC_PlainWindow* LoadedOrNew(const char* name, const char* caption);

  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

class HVAC_HeatExchange : public QDialog {
  Q_OBJECT

 public:
  explicit HVAC_HeatExchange(QWidget* parent = nullptr);
  ~HVAC_HeatExchange() override;
  static HVAC_HeatExchange* LoadedOrNew();

  QLabel* sysnamn = nullptr;
  QLabel* DayPeriod = nullptr;
  std::array<QRadioButton*, 2> AdvancedVVX{};
  QTabWidget* AvanceradHR = nullptr;
  std::array<QRadioButton*, 2> VariatingEff{};
  QLineEdit* SF = nullptr;
  QLineEdit* EF = nullptr;
  QComboBox* SelSortMinFlow = nullptr;
  QCheckBox* FullUse = nullptr;
  QCheckBox* NoHeat = nullptr;
  QCheckBox* FiLimit = nullptr;
  QCheckBox* Desi = nullptr;
  std::array<QLineEdit*, 3> VGRAD{};
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

// Installs hvacWindowLinks().ShowHVAC.
void InstallHvacDialogLinks();

// The ventilation windows' captions in English, in the English program.
void ShowHvacCaptionsInEnglish(QWidget* window);

}  // namespace qn7::gui
