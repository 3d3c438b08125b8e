#pragma once
// The day-schedule editor PowerSche and its twin PowerSche_2: one window class in two roles over
// the editor's core (dialogs/loads/schedules/schedule_editor.h). The graph (GrafFolder with Graf
// inside it) beside the point table, the point commands with the raw store, the display-mode
// buttons, the archive and tools menus and the pop-up panels of adding, removing, the regular
// pattern, scaling, copying and the template archive laid over the window. While an editor is open the main window
// is disabled. PowerSche is modeless from the ventilation dialog and modal from the time control
// of a heat production unit; PowerSche_2 is the schedule viewer's, modeless.
#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "dialogs/loads/schedules/schedule_viewer.h"
#include "dialogs/loads/schedules/schedule_graph.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace qn7 {
class PrimärEnergiUnits;
}

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

// What the schedule viewer gives the second editor (its public variables and the boxes ID and
// zone); ProjectShemas is the schedule group both editors address.
// The internal-loads dialog, installed when it is built: its re-activation after OK or Cancel
// of a load schedule (modes 0..7). Empty, the editor returns to nothing.
struct PowerScheLinks {
  std::function<void()> ActivateLoadsDialog;
};
PowerScheLinks& powerScheLinks();

class PowerSche : public QDialog {
  Q_OBJECT

 public:
  explicit PowerSche(ScheduleEditorRole role, QWidget* parent = nullptr);
  ~PowerSche() override;

  // The open editor of that role; nullptr while none is.
  static PowerSche* Loaded(ScheduleEditorRole role = ScheduleEditorRole::PowerSche);
  // From the internal-loads dialog (ID "0".."7"): modeless, on the opening it fills from its
  // controls (ReadUserOpening) with its schedule group and ScheNr; zone goes into the box zone.
  static PowerSche* ShowForLoads(const ScheduleEditorOpening& opening, const std::string& zone);
  // From the ventilation dialog V_CAV (ID "9"): modeless, on the dialog's schedule group, with
  // the ScheNr the last opening gave.
  static PowerSche* ShowForVentilation(const std::string& id);
  // From the time control of a heat production unit (ID "10"): modal on the unit; returns after
  // the editor has closed. True when its OK stored the pattern.
  static bool ShowForHeatUnit(const std::string& id, Integer scheduleNr, PrimärEnergiUnits& unit);
  // The schedule viewer's second editor: modeless.
  static PowerSche* ShowSecondEditor(const SecondEditorInputs& inputs);

  // The one full redraw: the point table, the name, the sort mark and the graph.
  void DraGrafFolder();

  PowerScheEditor Editor;
  Integer ScheduleNr = 0;  // set by the time-control opener; nothing reads it

  // ---- Controls, by the names the handlers use.
  QLineEdit* ID = nullptr;
  QLineEdit* zone = nullptr;
  QLabel* Nrl = nullptr;
  QLabel* Beskrivning = nullptr;
  QLineEdit* Namn = nullptr;
  CanvasWidget* GrafFolder = nullptr;
  CanvasWidget* Graf = nullptr;
  QLabel* Graph_mode = nullptr;
  QLabel* Förklaring_graf = nullptr;
  QLabel* infox = nullptr;
  QLabel* cap_lt = nullptr;
  std::array<QLabel*, 4> caple{};
  std::array<QFrame*, 2> input_o{};
  std::array<QLineEdit*, 8> time_l{};
  std::array<QLineEdit*, 7> eff_l{};
  std::array<QCheckBox*, 7> hygien{}, halvfart{}, helfart{};
  QScrollBar* VScrol_l = nullptr;
  QFrame* Picture2 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QPushButton* Add_l = nullptr;
  QPushButton* Sub_l = nullptr;
  QPushButton* Add_po = nullptr;
  QPushButton* Rem_po = nullptr;
  QFrame* sorteraf = nullptr;
  QPushButton* sort = nullptr;
  QLabel* sortl = nullptr;
  std::array<QPushButton*, 3> Mode{};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  // The raw store: point count, point, its time and level, the archive's name.
  std::array<QLineEdit*, kRawStoreBoxes> wer5{};
  QPushButton* store = nullptr;
  // Menus.
  QMenu* MNU_Arch = nullptr;
  QAction* MNU_Arch_New = nullptr;
  QAction* MNU_Arch_Loa_Mall = nullptr;
  QAction* MNU_Arch_Sto_Mall_new = nullptr;
  QAction* MNU_Arch_Sto_Mall = nullptr;
  QAction* MNU_Arch_Del = nullptr;
  QAction* MNU_Arch_Loa_lok = nullptr;
  QAction* MNU_Arch_Loa_Mall_file = nullptr;
  QAction* MNU_Arch_Stoa_Mall_file = nullptr;
  QMenu* MNU_tools = nullptr;
  QAction* MNU_tools_insert = nullptr;
  QAction* MNU_tools_scal = nullptr;
  // The add panel.
  QFrame* AdFo = nullptr;
  QLineEdit* AdFoTime = nullptr;
  QGroupBox* AdFo_eff_frame = nullptr;
  QLineEdit* AdFoEff = nullptr;
  QLineEdit* AdFoEff_0 = nullptr;
  std::array<QCheckBox*, 2> AdFo_samma{};
  QGroupBox* AdFo_fan_frame = nullptr;
  std::array<QRadioButton*, 3> AdFo_fan{};
  QPushButton* AdFoOk = nullptr;
  QPushButton* AdFoCancel = nullptr;
  // The removal panel.
  QFrame* RPo = nullptr;
  QListWidget* RPo_List = nullptr;
  QPushButton* RPo_Ok = nullptr;
  QPushButton* RPo_Cancel = nullptr;
  // The pattern panel.
  QFrame* mönster = nullptr;
  QLineEdit* påsl = nullptr;
  QLineEdit* Kl1 = nullptr;
  std::array<QLineEdit*, 2> Mönster_SekvTid{};
  std::array<QLineEdit*, 2> Mönster_Eff{};
  QFrame* POwer = nullptr;
  QFrame* Fan = nullptr;
  std::array<QLabel*, 3> Label10{};
  std::array<QCheckBox*, 3> Fan_a_1{}, Fan_a_2{};
  QCheckBox* Mönster_integrera = nullptr;
  CanvasWidget* mönstergraf = nullptr;
  QLabel* Label11 = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
  // The scale panel.
  QFrame* scal = nullptr;
  std::array<QGroupBox*, 2> Sh_Sh{};
  std::array<QLineEdit*, 2> scalMaxAkt{}, scalMaxNew{};
  QLineEdit* scalMinAkt = nullptr;
  QLineEdit* scalMinNew = nullptr;
  QPushButton* scal_ok = nullptr;
  QPushButton* scal_cancel = nullptr;
  // The copy panel.
  QFrame* FR = nullptr;
  CanvasWidget* exempel = nullptr;
  std::array<QLabel*, 11> Yex{};
  QLabel* Fr_g_text = nullptr;
  QLabel* Fr_no_gr = nullptr;
  QGroupBox* Framerum = nullptr;
  QLineEdit* Frrum = nullptr;
  QPushButton* frrum_Up = nullptr;
  QPushButton* frrum_Ned = nullptr;
  std::array<QRadioButton*, 3> Frår{};  // 1..2
  QLabel* Frame_SameYear = nullptr;
  std::array<QRadioButton*, 4> FrType{};
  QPushButton* fr_ok = nullptr;
  QPushButton* fr_cancel = nullptr;
  // The archive panel.
  QFrame* Arkiv = nullptr;
  QListWidget* Effekttyp = nullptr;
  QLineEdit* EffekttypText = nullptr;
  CanvasWidget* exempel2 = nullptr;
  QLabel* exempel2_namn = nullptr;
  QLabel* mall_nr = nullptr;
  QLabel* Arkiv_info = nullptr;
  QLabel* Arkiv_text = nullptr;
  QPushButton* Arkiv_ok = nullptr;
  QPushButton* Arkiv_cancel = nullptr;
  // The error views and their one-shot timer.
  std::array<QLabel*, kScheduleErrorViews> ErrorViewSh{};
  QTimer* ErrorViewShTimer = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();
  void BuildTable(QWidget* parent);
  void BuildPanels();
  void Wire();
  void Form_Load();
  // Shows the opening's set-up, then the first redraw.
  void ShowOpening(const ScheduleEditorOpening& opening);
  void ShowErrorView(int index);
  void ErrorViewShTimer_Timer();
  void ShowAddPanel();
  void ShowPatternPanel();
  void DrawPatternPreview();
  void ShowScalePanel();
  void ShowCopyPanel();
  void ShowArchivePanel();
  void ShowPanel(QFrame* panel, bool visible);
  void Mode_Click(int index);
  void ok_Click();
  void store_Click();
  void Cancel_Click();
  // Closes the window and re-activates the dialog the editor returns to.
  void CloseAndReturn(ScheduleEditorReturn to);

  ScheduleEditorRole role_;
  std::unique_ptr<QtFormAccess> form_;
  bool stored_ = false;
  bool closing_ = false;
};

// Installs the openers: V_CAV's fan-schedule buttons and the time control's schedule button.
void InstallPowerScheLinks();

}  // namespace qn7::gui
