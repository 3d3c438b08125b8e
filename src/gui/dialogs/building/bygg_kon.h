#pragma once
// The construction summary Bygg_kon ("Byggnaden"): the envelope figures that belong to no single
// envelope part (areas, volume, storeys, orientation, air leakage, internal mass, the summary
// line of the envelope's conductance) and the buttons to the envelope dialogs. While it is open
// the envelope dialogs edit the pending set (Work()); only its OK takes that into the project,
// every other close drops it. One program-wide instance, not modal.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "gui/dialogs/building/envelope_dialog_support.h"
#include "gui/platform/form_window.h"
#include "runtime/function_ref.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

inline constexpr char kByggKonFormName[] = "Bygg_kon";
// Caption of the button to the facade list.
inline constexpr int kByggKonWallsText = 9080;

class Bygg_kon : public FormWindow<Bygg_kon> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Bygg_kon(QWidget* parent = nullptr);
  ~Bygg_kon() override;

  // Disables or enables the summary, when it is loaded, while one of its dialogs is open.
  static void SetEnabledIfLoaded(bool enabled);
  // The summary line's UA, with what it leaves out.
  void ShowUa(const std::string& uaText);

  // Public members the envelope dialogs call.
  void PrintOfriVent();
  void DrawLeaking();
  void DrawBuildingPicture();
  void totyta_Change();

  // Controls (object names as the program knows them).
  std::array<QPushButton*, 6> envelopeButtons{};  // FASADER, WINDOWS, ROOF, BFLOOR, DOORS, BRIGES
  QPushButton* FASADER = nullptr;
  QPushButton* WINDOWS = nullptr;
  QPushButton* ROOF = nullptr;
  QPushButton* BFLOOR = nullptr;
  QPushButton* DOORS = nullptr;
  QPushButton* BRIGES = nullptr;
  std::array<QLabel*, 3> ua_text{};
  std::array<QPushButton*, 11> ask{};  // indexes 0, 1, 2, 3, 4, 9, 10 are used
  QPushButton* RefView = nullptr;
  QPushButton* bbr = nullptr;
  // The facade list Walls of the simple wall input.
  QPushButton* New = nullptr;
  QPushButton* FLOOR = nullptr;
  QGroupBox* Frame3D3 = nullptr;
  std::array<QRadioButton*, 4> Tyngd{};
  QLineEdit* EValIM = nullptr;
  QLabel* EValIMSort = nullptr;
  QLineEdit* fleffekt = nullptr;
  QGroupBox* Frame1 = nullptr;
  QCheckBox* FlAsSurr = nullptr;
  QLabel* leakingtext = nullptr;
  QLineEdit* leaking = nullptr;
  QLabel* leakingexpl = nullptr;
  QLabel* leakfakttext = nullptr;
  QLineEdit* leakfakt = nullptr;
  QLabel* leakfaktexpl = nullptr;
  CanvasWidget* LeakingPicture = nullptr;
  QFrame* HideLeakage = nullptr;
  QLabel* HideLeakageLabel = nullptr;
  CanvasWidget* Husbild = nullptr;
  std::array<QPushButton*, 2> Calc{};
  QGroupBox* Frame2 = nullptr;
  QLineEdit* vink = nullptr;
  QPushButton* Command3D3 = nullptr;
  QPushButton* OK = nullptr;
  QPushButton* cancel = nullptr;
  // The areas panel.
  QFrame* AREAS = nullptr;
  QGroupBox* Frame3D4 = nullptr;
  QLineEdit* voltext = nullptr;
  QGroupBox* hppframe = nullptr;
  QLineEdit* hpp = nullptr;
  std::array<QCheckBox*, 2> AreaPerPlane{};
  std::array<QGroupBox*, 5> kant{};     // 1 and 4 are used
  std::array<QLineEdit*, 4> fvarde{};   // 0 and 3 are used
  QGroupBox* totytframe = nullptr;
  QLineEdit* totyta = nullptr;
  QPushButton* OK_AREAS = nullptr;
  // The U-value summary panel; nullptr while its maker is not installed.
  QWidget* GraphicdataActive = nullptr;
  // Hidden fields.
  QLineEdit* floor_ov = nullptr;
  QLineEdit* floor_un = nullptr;
  QCheckBox* vind = nullptr;
  QLineEdit* refl = nullptr;
  QCheckBox* Defval_fas = nullptr;
  QCheckBox* Defval_fon = nullptr;
  QCheckBox* Defval_bjl = nullptr;
  QCheckBox* Defval_tak = nullptr;
  QCheckBox* Defval_bop = nullptr;

  // Form-level state.
  bool AreasConfirmed = false;
  Integer ClosedByOk = 0;
  Single HeatCapacityValue = 0.0f;
  Integer AngleRejected = 0;

  // Handlers.
  void Form_Load();
  void Form_Activate();
  void ok_Click();
  void Cancel_Click();
  void OK_AREAS_Click();
  void FLOOR_Click();
  void RefView_Click();
  void Return_Click();
  void GraphicdataActiveCom_Click();
  void ask_Click(int index);
  void Calc_Click();
  void bbr_Click();
  void New_Click();
  void WINDOWS_Click();
  void ROOF_Click();
  void DOORS_Click();
  void BFLOOR_Click();
  void BRIGES_Click();
  void Tyngd_GotFocus(int index);
  void AreaPerPlane_MouseUp(int index);
  void AreaPerPlane_Click();
  void floor_ov_Change();
  void floor_un_Change();
  void fleffekt_Change();
  void EValIM_Change();
  void fvarde_Change(int index);
  void fvarde_KeyDown(int index);
  void totyta_GotFocus();
  void totyta_LostFocus();
  void voltext_Change();
  void voltext_Click();
  void voltext_DblClick();
  void voltext_LostFocus();
  void hpp_Click();
  void hpp_LostFocus();
  void hpp_Change();
  void vink_GotFocus();
  void vink_Change();
  void vink_LostFocus();
  void vind_Click();
  void leaking_Change();
  void leaking_GotFocus();
  void FlAsSurr_Click();
  void Defval_fon_MouseDown();
  void Defval_tak_MouseDown();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  // Escape is the cancel button.
  void reject() override;

 private:
  void Build();
  void BuildAreasPanel();
  void BuildHiddenFields();
  void Connect();
  void Form_Unload();
  void Run(FunctionRef<void()> handler);
  void SetText(QLineEdit* box, const std::string& text);
  void SetCaption(QLabel* label, const std::string& text);
  std::string Text(const QLineEdit* box) const;
  double Number(const QLineEdit* box) const;
  double NumberA(QLineEdit* box);
  void ShowStoreyFrames();

  std::unique_ptr<QtFormAccess> form_;
  int ownMessages_ = 0;          // our own message boxes open
  OwnMessageActivation activation_;
  Integer previousHours_ = 0;
  // The run's envelope figures as the window found them: its preview overwrites them (without the
  // thermal bridges the calculation counts), so a close that stores nothing puts them back.
  Single foundOpaqueUA_ = 0.0f, foundGlazedUA_ = 0.0f, foundHeaviness_ = 0.0f;
  bool storing_ = false;
};

// Installs ShowBygg_kon and UnloadBygg_kon in the building windows' links.
void InstallByggKonLinks();
// The main window's building-construction item MNUBuilding_kon.
void RegisterBuildingConstructionMenuCommand();
// What that item does: the shape editor, the summary or the result window as the input asks.
void MNUBuilding_kon_Click();

}  // namespace qn7::gui
