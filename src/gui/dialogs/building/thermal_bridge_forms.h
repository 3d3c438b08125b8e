#pragma once
// The three small windows of a facade part's thermal bridges: the facade-part list
// ThermalBridge_Wall_Form ("Köldbryggor för fasaddel"), one bridge ThermalBridge_One_Form
// ("Köldbrygga") and one bridge type ThermalBridge_Types_Form ("Typdefinition av köldbrygga").
// Each opens the next by its "Lägg till"; each exists once, is made on first use and is modeless.
// The bridges live in a working list that the facade-part window makes when it loads; nothing of
// it reaches the project.
#include <array>
#include <memory>

#include "gui/platform/form_window.h"

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7 {
class ThermalBridge_Class;
class ThermalBridgeType_Class;
class ThermalBridges_Class;
}  // namespace qn7

namespace qn7::gui {

inline constexpr char kThermalBridgeWallFormName[] = "ThermalBridge_Wall_Form";
inline constexpr char kThermalBridgeOneFormName[] = "ThermalBridge_One_Form";
inline constexpr char kThermalBridgeTypesFormName[] = "ThermalBridge_Types_Form";

class ThermalBridge_Wall_Form : public FormWindow<ThermalBridge_Wall_Form> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ThermalBridge_Wall_Form(QWidget* parent = nullptr);
  ~ThermalBridge_Wall_Form() override;

  // ShowModeless() loads the window when needed with a new, empty working list.
  // Drops the bridges that are not active and lists the names of the others.
  void WriteAllData();
  const std::shared_ptr<ThermalBridges_Class>& WorkingList() const { return list_; }

  QLabel* Name_Label = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label2 = nullptr;  // element 0 of its array
  QListWidget* TB_List = nullptr;
  QPushButton* TB_AddCommand = nullptr;
  QPushButton* TB_EditCommand = nullptr;
  QPushButton* TB_SubCommand = nullptr;
  std::array<QLabel*, 3> SumRes_1_Label{};  // elements 0, 3 and 4
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  void TB_AddCommand_Click();
  void Cancel_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Form_Load();
  void Form_Unload();

  std::shared_ptr<ThermalBridges_Class> list_;
};

class ThermalBridge_One_Form : public FormWindow<ThermalBridge_One_Form> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ThermalBridge_One_Form(QWidget* parent = nullptr);
  ~ThermalBridge_One_Form() override;

  // ShowModeless() shows the window for the bridge set by SetTB; a window already loaded keeps its
  // working copy.
  // TB, the bridge to edit, set by the opener before it shows the window; `list` is the working
  // list that holds it, kept while the window works on the bridge.
  static void SetTB(std::shared_ptr<ThermalBridge_Class> bridge, std::shared_ptr<ThermalBridges_Class> list);
  static const std::shared_ptr<ThermalBridge_Class>& TB();
  // The copy of TB made at load.
  const std::shared_ptr<ThermalBridge_Class>& WorkingCopy() const { return working_; }

  QLabel* Label = nullptr;
  QLineEdit* BridgeName = nullptr;
  QLabel* Thermalbridgetype_Label = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* TB_AddCommand = nullptr;
  QPushButton* TB_EditCommand = nullptr;
  QPushButton* TB_SubCommand = nullptr;
  QLabel* SizeType_Label = nullptr;
  QListWidget* List1 = nullptr;
  QLabel* Antal_Label = nullptr;
  QLineEdit* NrOf = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  void Ok_Click();
  void Cancel_Click();
  void TB_AddCommand_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Form_Load();

  std::shared_ptr<ThermalBridge_Class> working_;
  std::shared_ptr<ThermalBridges_Class> list_;
};

class ThermalBridge_Types_Form : public FormWindow<ThermalBridge_Types_Form> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ThermalBridge_Types_Form(QWidget* parent = nullptr);
  ~ThermalBridge_Types_Form() override;

  // ShowModeless() shows the window for the type set by SetTBI; a window already loaded keeps its
  // working copy.
  static void SetTBI(std::shared_ptr<ThermalBridgeType_Class> type);
  static const std::shared_ptr<ThermalBridgeType_Class>& TBI();
  const std::shared_ptr<ThermalBridgeType_Class>& WorkingCopy() const { return working_; }

  QLabel* Label = nullptr;
  QLineEdit* BridgeName = nullptr;
  QLabel* BridgeType_Label = nullptr;
  QComboBox* BridgeType = nullptr;
  QLabel* SizeType_Label = nullptr;
  QComboBox* SizeType = nullptr;
  std::array<QLabel*, 3> Parameter_1_Label{};
  std::array<QLineEdit*, 3> Parameter_1{};
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  void BridgeType_Click();
  void SizeType_Click();
  // Shows parameter rows 0 .. n - 1 and hides the others.
  void ShowParameterRows(int n);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Form_Load();

  std::shared_ptr<ThermalBridgeType_Class> working_;
};

// Installs buildingWindowLinks().ShowThermalBridge_Wall_Form.
void InstallThermalBridgeFormLinks();

}  // namespace qn7::gui
