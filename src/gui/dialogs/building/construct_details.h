#pragma once
// The construction window ConstructSpec ("Konstruktions Spec"): lists the constructions of the
// architecture document by name, adds and deletes them, and edits one at a time in a working copy
// that reaches the document only through "Spara" (or a Yes to the store question). Six type panels
// (roof, wall, base slab, window, door, advanced) lie at one place, the chosen type's panel shown;
// every input exists once per panel and the six copies are kept equal. The panels open the window
// list, the two U-value calculators, the solar-protection dialog and the leakage editor; the
// calculators hand their result back through SetUVal. Shown modally, by the facade-description
// window (its supervisor) and by the shape editor. The logic without widgets is
// dialogs/building/construct_details_store.h.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/common/ranged_boxes.h"
#include "model/geometry/construct_data.h"
#include "model/input/field_ranges.h"
#include "runtime/types.h"
#include "gui/platform/form_window.h"
#include "runtime/function_ref.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;

namespace qn7 {
class ConstructSpecSupervisor;
class LeakageData;
}  // namespace qn7

namespace qn7::gui {

// Windows of other subsystems the construction window opens; empty until they exist, and their
// buttons wait with the "not available yet" tool tip meanwhile.
struct ConstructSpecLinks {
  // The leakage-definition editor SetLeakage, modal, on record actLeakage (1-based); returns once
  // it has closed. The construction window refills its leakage lists afterwards.
  std::function<void(Integer actLeakage)> ShowSetLeakageModal;
};
ConstructSpecLinks& constructSpecLinks();

class ConstructSpec : public FormWindow<ConstructSpec> {
  Q_OBJECT
  friend FormWindow;

 public:
  static constexpr int kPanels = 6;
  static constexpr int kHeavinessOptions = 53;  // option 10·panel + h

  ConstructSpec(ConstructSpecSupervisor* supervisor, Integer indexToEdit, bool hideStore, QWidget* parent = nullptr);
  ~ConstructSpec() override;

  // Shows the window modally; returns once it has closed. `store` is hidden at every opening
  // until a construction is chosen, so hideStore asks for nothing more.
  static void ShowModal(ConstructSpecSupervisor* supervisor, Integer indexToEdit, bool hideStore);

  Integer IndexToEdit = -1;
  Integer OldIndexToEdit = -1;
  Integer ReturnPosition = -1;
  ConstructSpecSupervisor* Supervisor = nullptr;

  // The working copy.
  const ConstructData& Working() const { return work_; }

  QGroupBox* Frame1 = nullptr;  // "Lista"
  QLabel* Label1 = nullptr;     // "Namn"
  QComboBox* DataLista = nullptr;
  QLineEdit* Namn = nullptr;
  QPushButton* AddFasade = nullptr;
  QPushButton* DelFasade = nullptr;
  QGroupBox* Frame2 = nullptr;  // "Konstruktionstyp"
  std::array<QRadioButton*, kPanels> MenuType{};
  std::array<QFrame*, kPanels> Menu{};
  std::array<QLabel*, kPanels> Menulabel{};
  QFrame* nosel = nullptr;
  QLabel* noselLabel = nullptr;
  QPushButton* StorIt = nullptr;
  QPushButton* store = nullptr;
  QPushButton* Cancel = nullptr;

  // The inputs, one member per panel; the buttons only where their panel shows them.
  std::array<QLineEdit*, kPanels> Uval{};
  std::array<QLineEdit*, kPanels> Thickness{};
  std::array<QLineEdit*, kPanels> GlasPart{};
  std::array<QLineEdit*, kPanels> SolarFactor{};
  std::array<QLineEdit*, kPanels> Area{};
  std::array<QLabel*, kPanels> UvalL{};
  std::array<QLabel*, kPanels> ThicknessL{};
  std::array<QLabel*, kPanels> GlasPartL{};
  std::array<QLabel*, kPanels> SolarFactorL{};
  std::array<QLabel*, kPanels> AreaL{};
  std::array<QCheckBox*, kPanels> intshade{};
  std::array<QCheckBox*, kPanels> skugg{};
  std::array<QGroupBox*, kPanels> HeavyFrame{};
  std::array<QRadioButton*, kHeavinessOptions> heavyness{};
  std::array<QGroupBox*, kPanels> LeakFrame{};
  std::array<QComboBox*, kPanels> LeakageLista{};
  std::array<QPushButton*, kPanels> Change_Leakage{};
  std::array<QPushButton*, kPanels> skf{};
  std::array<QPushButton*, kPanels> WindowList{};
  std::array<QPushButton*, kPanels> UvalCalc{};
  std::array<QPushButton*, kPanels> UvalBaseCalc{};

  // A U-value handed over as text (the calculators' result).
  void SetUVal(const std::string& text);
  // Refills the six leakage lists with the document's records; the working choice stays on its
  // record while that is in the document.
  void SetLeakageList();
  void ClearColor();
  // True while the control carries the changed marking.
  static bool IsMarked(const QWidget* control);

  void DataLista_Click();
  void AddFasade_Click();
  void DelFasade_Click();
  void StorIt_Click();
  void store_Click();
  void Cancel_Click();
  void MenuType_Click(int type);
  void Namn_Change();
  void Uval_Change(int p);
  void Uval_LostFocus(int p);
  void GlasPart_Change(int p);
  void GlasPart_LostFocus(int p);
  void SolarFactor_Change(int p);
  void SolarFactor_LostFocus(int p);
  void Thickness_KeyUp(int p);
  void Thickness_LostFocus(int p);
  void intshade_Click(int p);
  void skugg_Click(int p);
  void heavyness_MouseUp(int option);
  void LeakageLista_Click(int p, int entry);
  void Change_Leakage_Click(int p);
  void skf_Click(int p);
  void WindowList_Click(int p);
  void UvalCalc_Click(int p);
  void UvalBaseCalc_Click(int p);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Escape closes as the close box does.
  void reject() override;

 private:
  void Build();
  void BuildPanel(int p);
  void Connect();
  void Form_Load();
  void ApplyTips();
  void ShowConstructData();
  void ShowPanel(int type);
  void FillDataLista();
  void SetLeakageList(const std::shared_ptr<LeakageData>& chosen);
  void ChooseLeakage(int entry);
  void ShowAllValues(std::array<QLineEdit*, kPanels>& boxes, Single value);
  bool FromFacadeWindow() const;
  void SetProgrammatic(FunctionRef<void()> write);
  // The boxes of panel p with their quantities, named as captioned; a box's text that is no
  // number in its range writes nothing to the working record.
  std::vector<RangedBox> PanelBoxes(int p) const;
  bool Typed(QLineEdit* box, RangedField field, Single& value) const;
  // Whether the shown panel's boxes hold numbers in range; the first that does not is named.
  bool ShownPanelInRange();

  ConstructData work_;
  std::array<QButtonGroup*, kPanels> heavyGroups_{};
  QButtonGroup* typeGroup_ = nullptr;
  QStackedLayout* panels_ = nullptr;
  QWidget* listHolder_ = nullptr;
  bool programmatic_ = false;  // the window's own writes are no inputs
};

// Installs the construction window's entry of the building windows' links and the calculators'
// hand-over of their result.
void InstallConstructSpecLinks();

}  // namespace qn7::gui
