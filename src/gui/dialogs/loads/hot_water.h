#pragma once
// The hot-water dialog HotWater ("Tappvarmvatten"), shown modally by the main window's hot-water
// item unless the detailed dialog is in use. It turns a building type, a dimensioning method and
// the chain of value fields (area, flats, norm flows, probable flow, power, energy) into the
// project's hot-water record; the chain itself is model/loads/hot_water_chain.h, the store
// dialogs/loads/hot_water_store.h. Power and energy are shown per floor area or for the whole
// building.
#include <QDialog>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/types.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {
class CanvasWidget;
struct RangedBox;
}

namespace qn7::gui {

class HotWater : public QDialog {
  Q_OBJECT

 public:
  explicit HotWater(QWidget* parent = nullptr);
  ~HotWater() override;

  static HotWater* Loaded();
  static void ShowModal();

  // One field of the value chain: its Auto box, the typed text and the shown automatic value.
  struct ValueField {
    QCheckBox* C = nullptr;
    QLineEdit* T = nullptr;
    QLabel* L = nullptr;
  };

  std::array<QRadioButton*, 3> typval{};
  QLabel* Label4 = nullptr;
  QGroupBox* typ = nullptr;
  QGroupBox* Effektframe = nullptr;
  QGroupBox* Energiframe = nullptr;
  std::array<QLabel*, 16> Cap{};
  std::array<QLabel*, 10> Allmäntext{};
  std::array<QLabel*, 3> Sort{};
  ValueField Area, Lagenh, Normflper, Normfl, sannofl, QtvvPow, Tvvenergi;
  QCheckBox* Utnytjc = nullptr;
  QLineEdit* Utnytj = nullptr;
  std::array<QPushButton*, 3> hlp{};
  QPushButton* Wizard = nullptr;
  QCheckBox* VVCIN_Check = nullptr;
  QLabel* VVCIN_1_Label = nullptr;
  QLabel* VVCIN_2_Label = nullptr;
  QLabel* VVCIN_3_Label = nullptr;
  QLineEdit* VVCIN_1_Text = nullptr;
  QLineEdit* VVCIN_2_Text = nullptr;
  QLabel* DayNeed = nullptr;
  // The energy the project counts, when it differs from the figure the window shows (and OK stores).
  QLabel* StoredEnergy = nullptr;
  std::array<QRadioButton*, 2> DistSTAR_Option{};
  std::array<CanvasWidget*, 2> DistSTAR_Pic{};
  CanvasWidget* Visu = nullptr;
  QLabel* Label9 = nullptr;
  std::array<QRadioButton*, 2> sorv{};
  QCheckBox* Same = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label7 = nullptr;
  std::array<QLabel*, 2> Label6{};
  std::array<QLineEdit*, 2> ford{};
  std::array<QLabel*, 4> Energi{};
  QLabel* HeatBalanceText = nullptr;
  QLineEdit* HeatBalance = nullptr;
  QLabel* HeatBalanceSort = nullptr;
  std::array<QPushButton*, 2> ok{};
  QPushButton* Cancel = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* Selec = nullptr;
  QPushButton* Menu = nullptr;

  // The detail panel.
  QFrame* Detalj = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* DimMetod = nullptr;
  QLineEdit* TempKallvatten = nullptr;
  QLineEdit* TempVarmvatten = nullptr;
  QLineEdit* YtaPerlagenh = nullptr;
  QLineEdit* gm = nullptr;
  QLineEdit* Qm = nullptr;
  QLineEdit* Fi = nullptr;
  QLineEdit* a = nullptr;
  QLineEdit* racp = nullptr;
  std::array<QLabel*, 6> Label1{};
  std::array<QLabel*, 2> Label2{};
  std::array<QLabel*, 7> Spec{};
  QPushButton* ok_p = nullptr;

  // The consumption wizard.
  QFrame* WizardVV = nullptr;
  std::array<QLabel*, 7> HelpTTL{};
  std::array<QLineEdit*, 7> HelpTT{};
  std::array<QLabel*, 7> HelpTTS{};
  QPushButton* EHelpOk = nullptr;
  QPushButton* EHelpCancel = nullptr;

  // The command panel of the right mouse button.
  QFrame* RithButton = nullptr;
  QPushButton* ok_2 = nullptr;
  QPushButton* Cancel_2 = nullptr;
  QPushButton* GoOn = nullptr;

  bool WholeBuilding() const { return wholeBuilding_; }
  bool LoadDone() const { return loadDone_; }

  void AreaSet(Integer typ, std::optional<std::string> value = std::nullopt);
  Single AreaRead();
  void BestämKost();
  void DrawVisu();
  void Timy(Integer hide);
  void LagenhSet(Integer typ, std::optional<std::string> value = std::nullopt);
  Single LagenhRead();
  void NormflperSet(Integer typ, std::optional<std::string> value = std::nullopt);
  Single NormflperRead();
  void NormflSet(Integer typ, std::optional<std::string> value = std::nullopt);
  Single NormflRead();
  void sannoflSet(Integer typ, std::optional<std::string> value = std::nullopt);
  Single sannoflRead();
  void QtvvPowSet(Integer typ, std::optional<std::string> value = std::nullopt);
  Single QtvvPowRead();
  void TvvenergiSet(Integer typ, std::optional<std::string> value = std::nullopt);
  Single TvvenergiRead();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Build();
  void BuildDetail();
  void BuildCommandPanel();
  void BuildWizard();
  void Wizard_Click();
  void HelpTT_Change(int index);
  void EHelpOk_Click();
  void hlp_Click(int index);
  void Connect();
  void Form_Load();
  void RecalcAll();
  void DrawYearDistribution();
  void DrawYearPictures();
  void SelectDimMetod(int entry);
  void DimMetod_Click();
  void typval_Click(int index);
  void ford_Change(int index);
  void sorv_MouseUp(int index);
  void Same_MouseUp();
  void VVCIN_Check_Click();
  void VVCIN_2_Text_Change();
  void TvvenergiT_Change();
  void Command1_Click();
  void ok_p_Click();
  // The number boxes the window's OK checks, the detailed panel's among them.
  std::vector<RangedBox> RangedBoxes() const;
  void ok_Click();
  int SelectedType() const;

  void ShowStoredEnergy();
  bool loadDone_ = false;
  bool edited_ = false;  // the user typed, ticked or chose something since the load
  // Every box's text, every choice and list entry as the load left them: what the user typed and
  // put back is no edit.
  std::map<const QObject*, QString> ChoicesShown() const;
  std::map<const QObject*, QString> loadedChoices_;
  std::optional<Single> storedEnergy_;  // kWh/m2 a year, as loaded
  bool wholeBuilding_ = false;
  bool recalculating_ = false;
  int DimMetodCurrent = 0;
  int DimMetodBostad = 0;
  Single YtaPerlagenhValue = 0, TempKallvattenValue = 0, TempVarmvattenValue = 0, TempDiffValue = 0;
  Single gmValue = 0, QmValue = 0, aValue = 0, FiValue = 0, racpValue = 0;
  Long WaterPerFlat = 0;
  Single HotWaterShare = 0;
};

// The main window's hot-water item; the links between the simple and the detailed dialog.
void RegisterHotWaterMenuCommand();
void InstallHotWaterLink();

}  // namespace qn7::gui
