#pragma once
// The ventilation losses viewer "Systemets förluster": the fans' pressure losses and heat over
// the air-handling schematic, the duct walls' heat exchange and the last run's air-path
// temperatures. A what-if on its own fields; OK and Cancel both close it and nothing is stored.
#include <array>

#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qn7 {
struct FanHeatInputs;
}

namespace qn7::gui {

class CanvasWidget;

inline constexpr const char* kHvacLossesFormName = "HVAC_Losses";
// The caption in front of the supply-air set temperature " 16 °C".
inline constexpr Integer kLossesSensorText = 5553;

class HVAC_Losses : public FormWindow<HVAC_Losses> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit HVAC_Losses(QWidget* parent = nullptr);
  ~HVAC_Losses() override;

  void UpdateFanDetails();
  void ShowTemperatures();

  QTabWidget* SSTab1 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  // First tab.
  CanvasWidget* Schematic = nullptr;
  std::array<QLineEdit*, 9> Lees{};
  std::array<QLabel*, 8> LeesL{};
  std::array<QLabel*, 12> DiffTemp{};
  QLineEdit* Verkningsgrad = nullptr;
  QLineEdit* LowLimit = nullptr;
  std::array<QLabel*, 3> LowLimitL{};
  QLabel* Label27 = nullptr;
  QLabel* Label28 = nullptr;
  QLabel* Label30 = nullptr;
  QLabel* Lees07Label = nullptr;
  QPushButton* AdvancedDefault = nullptr;
  QPushButton* AdvancedZero = nullptr;
  QPushButton* PrintL = nullptr;
  std::array<QPushButton*, 2> hlp{};  // hlp(37), hlp(38)
  QGroupBox* SeFrame = nullptr;
  QLineEdit* FtempT = nullptr;
  QLabel* Label14 = nullptr;
  std::array<QPushButton*, 2> st{};
  std::array<QRadioButton*, 2> DayS{};
  std::array<QLabel*, 14> Intemp{};
  std::array<QLabel*, 8> Uttemp{};
  std::array<QLabel*, 8> ChTemp{};

  // Second tab.
  QCheckBox* HeatLossings = nullptr;
  QLineEdit* V1u = nullptr;
  QLabel* V1ut1 = nullptr;
  QLabel* V1ut2 = nullptr;
  QLineEdit* V2u = nullptr;
  QLabel* V2ut = nullptr;
  QComboBox* SelSort = nullptr;
  std::array<QGroupBox*, 4> FR{};
  std::array<QLabel*, 12> V2{};      // at the stretches' first rows 0, 2, 5, 9
  std::array<QLineEdit*, 12> V3{};   // likewise
  std::array<QCheckBox*, 12> Trans_If{};
  std::array<QLineEdit*, 12> Trans_Val{};
  std::array<QLabel*, 12> Trans_Tex{};
  std::array<QLabel*, 12> Trans_Tex3{};
  std::array<QLabel*, 12> V1{};
  std::array<QLineEdit*, 12> Trans_Temp{};  // rows 1, 4, 8, 11
  std::array<QLabel*, 12> Trans_Tex2{};

  // Fan tabs.
  QLabel* Label4 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* InFan_EngEff = nullptr;
  QLineEdit* InFan_FanEff = nullptr;
  std::array<QRadioButton*, 2> InFan_position{};
  std::array<QRadioButton*, 3> InFan_EngHeat{};
  QLineEdit* ExhaustFan_EngEff = nullptr;
  QLineEdit* ExhaustFan_FanEff = nullptr;
  std::array<QRadioButton*, 2> ExhaustFan_position{};
  std::array<QRadioButton*, 3> ExhaustFan_EngHeat{};

 private:
  void BuildPressureTab(QWidget* page);
  void BuildTransmissionTab(QWidget* page);
  QWidget* BuildFanTab(bool supply);
  void Connect();
  void Form_Load();
  FanHeatInputs FanInputs() const;
  void PlaceOnSchematic(QWidget* w, double xTwips, double yTwips);
  void HeatLossings_Click();
  void Trans_If_Click(Integer index);
  void Trans_Val_Change(Integer index);
  void ComputeTickedRows();
  void st_Click(Integer index);

  bool ready_ = false;
};

// Installs ShowVentilationLosses in the HVAC windows' links.
void InstallVentilationLossesLinks();

}  // namespace qn7::gui
