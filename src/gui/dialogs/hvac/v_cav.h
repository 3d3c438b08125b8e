#pragma once
// The constant-air-volume dialog V_CAV ("Klimathållningssystem"): the ventilation and
// climate-control system of the user day USERDAY_I. Modeless; opened by a climate-control
// dialog, which it reaches only through its VCavHost. Its controls, copies and form state are
// dialogs/hvac/v_cav_fields.h; its load, layout by kind and activation dialogs/hvac/v_cav_*.h. Sources by
// concern: v_cav_fields.cpp (the controls), v_cav_load.cpp (load, opening, closing),
// v_cav_activate.cpp (activation), v_cav_subdialogs.cpp (optional functions and sub-dialogs),
// v_cav_night.cpp (night operation, schedule name, temperature view), v_cav_small.cpp (help
// texts, fan schedule buttons, cooling source, unit lists, two-speed fan, small commands).
#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "dialogs/hvac/v_cav_temp_flow.h"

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
struct FanSchematic;
struct CavLossDiagram;
struct SystemSettingsOpening;
}

namespace qn7::gui {

class CanvasWidget;
class ViewTempPanel;

// The event hooks that call back into the dialog carry this property; the dialog ends them
// first when it goes, before the toolkit hides and deletes the controls they watch and would
// hand them the events of a dialog no longer there.
inline constexpr char kCavHookProperty[] = "qn7CavHook";
inline void MarkCavHook(QObject* hook) { hook->setProperty(kCavHookProperty, true); }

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
  std::array<QLabel*, 8> airtemptext{};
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
  std::array<QPushButton*, 43> hlp{};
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
  // Supply-air temperature rows, their pop-up diagram, the cooling options they follow and the
  // special inlet-air panel (v_cav_supply_temp.cpp).
  CanvasWidget* picCanvas = nullptr;
  std::array<QLabel*, 3> T_g{};
  std::array<QLabel*, 4> T_n{};
  QPushButton* SpecialInairSet = nullptr;
  std::array<QPushButton*, 3> SpecialInairOK{};  // 2 exists
  void rita_inair();

  // Fan power: the detailed SFP panel's curve, the SFP boxes, the exhaust fan, cooling recovery
  // and the air-chain temperatures of "Se temp" (v_cav_fan.cpp).
  CanvasWidget* FanPower = nullptr;
  std::array<QLabel*, 4> SFPSpechelp_M{};
  QLineEdit* FtempT = nullptr;
  std::array<QRadioButton*, 2> DayS{};
  // Redraws the fan power curve and the SFP at part flows from the panel's boxes.
  void DrawFanel();
  void ShowChainTemperatures();
  // The handlers the dialog's parts built apart fill and run.
  VCavHandlers& Handlers() { return handlers_; }
  // Needed flow, automatic full flow, free cooling, hygienic flows and the temperature-controlled
  // flow options with their curve lines (v_cav_flows.cpp).
  QLabel* FreeCoolingLabel = nullptr;
  QLabel* lowflowtext = nullptr;
  QPushButton* outdtcafSET = nullptr;
  QPushButton* indtcafSET = nullptr;
  CanvasWidget* SpecialInairLines = nullptr;
  VCavTempFlowLinks TempFlowLinks;
  // The full flow the program chooses for supply air at t, l/(s m2).
  Single AutoFlowValue(Single& t);

  // The advanced fan and loss panel in AdvancedPic (v_cav_advanced.cpp); the schematic is drawn
  // on AdvancedSchematic, under the figures of AdvancedDiagram.
  QPushButton* Avanze = nullptr;
  CanvasWidget* AdvancedSchematic = nullptr;
  std::array<QLineEdit*, 9> Lees{};
  std::array<QLabel*, 12> DiffTemp{};
  QLineEdit* InFan_EngEff = nullptr;
  QLineEdit* InFan_FanEff = nullptr;
  QLineEdit* ExhaustFan_EngEff = nullptr;
  QLineEdit* ExhaustFan_FanEff = nullptr;
  std::array<QRadioButton*, 2> InFan_position{}, ExhaustFan_position{};
  std::array<QRadioButton*, 3> InFan_EngHeat{}, ExhaustFan_EngHeat{};
  QPushButton* AdvancedOk = nullptr;
  QPushButton* AdvancedCancel = nullptr;
  QPushButton* AdvancedDefault = nullptr;
  QPushButton* AdvancedZero = nullptr;
  QPushButton* PrintL = nullptr;

  // ---- Fan schedule buttons, help texts, cooling source, flow units, two-speed fan and the
  // small commands (v_cav_small.cpp).
  QPushButton* tid = nullptr;
  QLabel* tid_c = nullptr;
  std::array<QPushButton*, 2> st{};
  QPushButton* Details6Set = nullptr;
  QPushButton* Details6Noset = nullptr;
  QLabel* arssort = nullptr;
  QFrame* Förkl1 = nullptr;
  std::array<CanvasWidget*, 6> Image1{};
  std::array<QLabel*, 6> Beskrfan{};
  QPushButton* CancelBeskrfan = nullptr;
  // The full flow the program chooses at a supply-air temperature; empty, the unit handler
  // skips that step.
  std::function<Single(Single supplyTemperature)> CalcAutoFlowValue;
  // The flow diagram, the leakage frame and the loss-diagram printout (v_cav_diagrams.cpp).
  QLabel* leakingexpl = nullptr;
  QLabel* leakfaktexpl = nullptr;
  CanvasWidget* FanPicCanvas = nullptr;
  CanvasWidget* LeakingCanvas = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Each activation of the window refreshes it.
  bool event(QEvent* event) override;

 private:
  void Build();
  void BindControls();
  // The night-operation options and the small handlers, before the load runs them.
  void BuildNightAndSmallHandlers();
  void Form_Load();
  void Form_Activate();
  void ApplyOpening(const SystemSettingsOpening& opening);
  void Cancel_Click(int index);
  void ok_Click();
  // The OK's refusal of a box that is no number in its range, before anything is read.
  bool BoxesInTheirRanges();
  std::string BoxCaption(const char* name, int index) const;
  void WireFlowLimits();
  void WireSupplyTemperature();
  // After the advanced fan panel is built: its exhaust-fan boxes are wired by name.
  void WireFanPower();
  void WireFlows();
  void WireAdvancedPanel();
  void DrawAdvancedSchematic(const FanSchematic& schematic);
  // The schematic the panel shows now; the loss printout takes its lines, shapes and pictures.
  std::shared_ptr<const FanSchematic> AdvancedShown;
  void WireSmallHandlers();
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
