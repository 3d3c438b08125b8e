#pragma once
// The simplified facade dialog Wall_Simple ("Vägg"): the simple values of one facade of the
// simple-wall input (wall, windows, doors), each group or all of them taken from another facade
// when chosen so, and a panel of standard sun-protection choices that writes the facade's shading
// factors and limits at once. Opened modeless by the facade list for one facade; it exists once in
// the program. The storing is dialogs/building/wall_simple_store.h.
#include <array>
#include <functional>

#include "runtime/types.h"
#include "gui/platform/form_window.h"
#include "runtime/function_ref.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

inline constexpr char kWallSimpleFormName[] = "Wall_Simple";

class Wall_Simple : public FormWindow<Wall_Simple> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Wall_Simple(QWidget* parent = nullptr);
  ~Wall_Simple() override;

  // Shows the dialog for facade `wallIndex` (1..NrOfWall); a dialog open for another facade is
  // loaded afresh for this one.
  static Wall_Simple* ShowFor(Integer wallIndex);

  Integer WallIndex = 0;
  // The facade whose values the dialog showed last.
  Integer F_Index = 0;

  QLabel* Namn_Label = nullptr;
  QLineEdit* Namn_Text = nullptr;
  QComboBox* AllData_Combo = nullptr;
  QPushButton* ComplexWall = nullptr;

  QGroupBox* Fasad_Frame = nullptr;
  QComboBox* FasadData_Combo = nullptr;
  QLabel* Area_Label = nullptr;
  QLineEdit* Area_Text = nullptr;
  QLabel* AreaSort_Label = nullptr;
  QLabel* Intertia_Label = nullptr;
  QLineEdit* Intertia_Text = nullptr;
  QLabel* IntertiaSort_Label = nullptr;
  QLabel* UVal_Label = nullptr;
  QLineEdit* UVal_Text = nullptr;
  QLabel* UValSort_Label = nullptr;

  QGroupBox* Window_Frame = nullptr;
  QComboBox* WindowData_Combo = nullptr;
  QLabel* WindowArea_Label = nullptr;
  QLineEdit* WindowArea_Text = nullptr;
  QLabel* WindowAreaSort_Label = nullptr;
  QLabel* WindowGlasPart_Label = nullptr;
  QLineEdit* WindowGlasPart_Text = nullptr;
  QLabel* WindowGlasPartSort_Label = nullptr;
  QLabel* WindowSolarFactor_Label = nullptr;
  QLineEdit* WindowSolarFactor_Text = nullptr;
  QLabel* WindowSolarFactorSort_Label = nullptr;
  QLabel* WindowUVal_Label = nullptr;
  QLineEdit* WindowUVal_Text = nullptr;
  QLabel* WindowUValSort_Label = nullptr;
  QLabel* WindowCurtain_Label = nullptr;
  QLineEdit* WindowCurtain_Text = nullptr;
  QLabel* WindowCurtainSort_Label = nullptr;
  QCheckBox* WindowSheild_Check = nullptr;
  std::array<QRadioButton*, 3> WindowRefFak_Option{};
  QPushButton* Windowskf_Button = nullptr;

  QFrame* Picture1 = nullptr;
  std::array<QRadioButton*, 6> StdSel1{};
  std::array<QLineEdit*, 6> TA{};
  std::array<QLabel*, 8> TAL{};
  QFrame* Hideit = nullptr;

  QGroupBox* Port_Frame = nullptr;
  QComboBox* PortData_Combo = nullptr;
  QLabel* PortArea_Label = nullptr;
  QLineEdit* PortArea_Text = nullptr;
  QLabel* PortAreaSort_Label = nullptr;
  QLabel* PortUVal_Label = nullptr;
  QLineEdit* PortUVal_Text = nullptr;
  QLabel* PortUValSort_Label = nullptr;

  QPushButton* ThermalBridge = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  void Form_Load();
  void AllData_Combo_Click();
  void FasadData_Combo_Click();
  void WindowData_Combo_Click();
  void PortData_Combo_Click();
  void StdSel1_MouseUp(int i);
  void Windowskf_Button_Click();
  void ThermalBridge_Click();
  void Ok_Click();
  void Cancel_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void BuildFacadeGroup();
  void BuildWindowGroup();
  void BuildSunPanel();
  void BuildDoorGroup();
  void Connect();
  void SetCaptions();
  void EnableFacadeInputs(bool e);
  void EnableWindowInputs(bool e);
  void EnableDoorInputs(bool e);
  // Selects entry k; the list's handler runs also when k is already selected.
  void SelectEntry(QComboBox* list, int k, void (Wall_Simple::*handler)());
  // The group handlers' common part: whether entry k of the list stands for another facade.
  int GroupEntry(QComboBox* list, void (Wall_Simple::*handler)());
  void Run(FunctionRef<void()> handler);
};

}  // namespace qn7::gui
