#pragma once
// The constant-air-volume dialog V_CAV ("Klimathållningssystem"): the ventilation and
// climate-control system of the user day USERDAY_I. Modeless; opened by a climate-control
// dialog, which it reaches only through its VCavHost. Its controls, copies and form state are
// dialogs/hvac/v_cav_fields.h; its load, layout by kind and activation dialogs/hvac/v_cav_*.h. Sources by
// concern: v_cav_fields.cpp (the controls), v_cav_load.cpp (load, opening, closing),
// v_cav_activate.cpp (activation), v_cav_subdialogs.cpp (optional functions and sub-dialogs),
// v_cav_night.cpp (night operation, schedule name, temperature view).
#include <QDialog>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qn7 {
class VCavHost;
struct CavLossDiagram;
struct SystemSettingsOpening;
}

namespace qn7::gui {

class CanvasWidget;
class ViewTempPanel;

class V_CAV : public QDialog {
  Q_OBJECT

 public:
  V_CAV(VCavHost& host, QWidget* parent = nullptr);
  ~V_CAV() override;

  // Opens the dialog for USERDAY_I (an open one is closed first, its edits dropped), laid out as
  // the opening says.
  static V_CAV* ShowFor(const SystemSettingsOpening& opening, VCavHost& host);
  static V_CAV* Loaded();
  // The opener goes away: the dialog closes without storing.
  static void CloseFor(const VCavHost& host);

  // A control of the catalogue by name and element; nullptr when there is none.
  QWidget* Control(const char* name, int index = -1) const;

  VCavFormState State;

  // Containers.
  std::array<QFrame*, 17> Explain{};
  QFrame* DiffrentInAirTempFr = nullptr;
  QFrame* SFPSpec = nullptr;
  QFrame* SpecialInairPanel = nullptr;
  QFrame* Picture3 = nullptr;
  QFrame* LeakingPicture = nullptr;
  QFrame* FanPic = nullptr;
  QFrame* pic = nullptr;
  QFrame* nightfanhide = nullptr;
  QFrame* SJALVDRAG = nullptr;
  QFrame* HideSchema = nullptr;
  QGroupBox* STVENT = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Detalx = nullptr;
  QGroupBox* SeFrame = nullptr;
  // Supply-air temperatures, heat recovery, fan.
  std::array<QLineEdit*, 9> invalue{};
  std::array<QLabel*, 4> airtemptext{};
  std::array<QCheckBox*, 2> DiffrentInAirTemp{};
  QPushButton* ssh = nullptr;
  QCheckBox* AdvancedVVX = nullptr;
  QPushButton* AdvancedVVX_Set = nullptr;
  QLineEdit* fantal = nullptr;
  QCheckBox* SFPAdvanced = nullptr;
  QPushButton* SFPAdvancedCom = nullptr;
  QCheckBox* FreqContr = nullptr;
  QCheckBox* CoolReGen = nullptr;
  QCheckBox* STemp = nullptr;
  QCheckBox* TwoFS = nullptr;
  QCheckBox* FFnatt = nullptr;
  std::array<QCheckBox*, 2> nightfan{};
  QCheckBox* SpecialInair = nullptr;
  QCheckBox* outdtcaf = nullptr;
  QCheckBox* indtcaf = nullptr;
  // Flows: typed text, unit list, internal value.
  QLineEdit* MaxFlowExc = nullptr;
  QComboBox* SelSortMaxFlow = nullptr;
  QLineEdit* invalueMaxFlow = nullptr;
  QCheckBox* Auto_flow = nullptr;
  QLineEdit* MinFlowExc = nullptr;
  QComboBox* SelSortMinFlow = nullptr;
  QLineEdit* invalueMinFlow = nullptr;
  std::array<QComboBox*, 9> SelSort{};  // 8 exists
  std::array<QLineEdit*, 2> HygDayExc{}, HygNightExc{}, invalueHygDay{}, invalueHygNight{};
  std::array<QComboBox*, 2> SelSortHygDay{}, SelSortHygNight{};
  std::array<QLabel*, 2> Hygtext{};
  QLineEdit* Fantal2 = nullptr;
  std::array<QLabel*, 2> selflowfrcap{};
  QComboBox* CalcSort = nullptr;
  std::array<QLabel*, 2> Flödes_Visning{};
  QPushButton* CalcHygFlow = nullptr;
  // Cooling.
  QCheckBox* AC = nullptr;
  QLabel* Kylfaktorlabel = nullptr;
  QLineEdit* kylfaktor = nullptr;
  std::array<QRadioButton*, 2> kylmaskin{};
  QCheckBox* noacnight = nullptr;
  QCheckBox* NoVp = nullptr;
  QLineEdit* maxcoolmp = nullptr;
  QCheckBox* ANK = nullptr;
  QPushButton* AktivNattkylaParameter = nullptr;
  QCheckBox* FreeCooling = nullptr;
  QLineEdit* CTTD = nullptr;
  QCheckBox* BegrCoolMsk = nullptr;
  QLineEdit* MaxCoolM = nullptr;
  // Detailed SFP and special supply air.
  QLineEdit* SFP_ZeroFlow_M = nullptr;
  std::array<QRadioButton*, 4> SFP_ExponentType_M{};
  QLineEdit* SFP_Exponent_M = nullptr;
  std::array<QLineEdit*, 3> SFP_FlowData_M{};
  std::array<QCheckBox*, 3> SFP_FlowData_MCH{};  // 1..2
  QCheckBox* TempRef_Check = nullptr;
  QCheckBox* MoreFlowWinter = nullptr;
  std::array<QLineEdit*, 4> SpecialInairValue{};
  // Leakage, schedule, chain view and the rest.
  QLineEdit* leaking = nullptr;
  QLineEdit* leakfakt = nullptr;
  QPushButton* EditSh = nullptr;
  QPushButton* DelSh = nullptr;
  std::array<QLabel*, 8> ChTemp{};
  std::array<QLabel*, 14> Intemp{};
  std::array<QLabel*, 8> Uttemp{};
  QLineEdit* ViewTempPart = nullptr;
  QLabel* sysnamn = nullptr;
  QLabel* OBSExaust = nullptr;
  std::array<QPushButton*, 41> hlp{};
  QPushButton* extrem_knapp = nullptr;
  QLineEdit* LowLimit = nullptr;
  std::array<QLabel*, 2> Warning{};
  QCheckBox* HygienExist = nullptr;
  QFrame* Details6 = nullptr;
  std::array<QLineEdit*, 6> Bvt_DetailsT{};
  std::array<QLineEdit*, 2> mflow{};
  QFrame* AdvancedPic = nullptr;
  QFrame* Shedule = nullptr;
  QLineEdit* NamnSh = nullptr;
  // "Visa temperaturer" and the temperature-rise panel it fills (v_cav_night.cpp).
  QPushButton* Look = nullptr;
  ViewTempPanel* ViewTemp = nullptr;
  // Redraws the flow diagram once after the window has been painted.
  QTimer* Timer1 = nullptr;
  QPushButton* ok = nullptr;
  std::array<QPushButton*, 1> Cancel{};
  // The flow diagram, the leakage frame and the loss-diagram printout (v_cav_diagrams.cpp).
  QLabel* lowflowtext = nullptr;
  QLabel* leakingexpl = nullptr;
  QLabel* leakfaktexpl = nullptr;
  CanvasWidget* FanPicCanvas = nullptr;
  CanvasWidget* LeakingCanvas = nullptr;
  QPushButton* PrintL = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Each activation of the window refreshes it.
  bool event(QEvent* event) override;

 private:
  void Build();
  void BindControls();
  // The night-operation options and the small handlers, before the load runs them.
  void BuildNightAndSmallHandlers();
  void GreyUnbuilt();
  void Form_Load();
  void Form_Activate();
  void ApplyOpening(const SystemSettingsOpening& opening);
  void Cancel_Click(int index);
  void ok_Click();
  void WireFlowLimits();
  // The flow diagram, the leakage frame and the loss-diagram printout.
  void WireDiagrams();
  void PrintL_Click();
  void ShowLossPrintAvailability();
  // The never-shown print form whose picture is the twin of the loss diagram; made on first use.
  std::shared_ptr<CavLossDiagram> PrintCAVLoss;

  VCavHost* host_;
  VCavHandlers handlers_;
  std::map<std::pair<std::string, int>, QWidget*> controls_;
};

// Installs hvacWindowLinks().ShowV_CAV.
void InstallV_CAVLinks();

}  // namespace qn7::gui
