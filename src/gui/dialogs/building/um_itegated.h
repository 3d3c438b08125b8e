#pragma once
// The integrated mean U-value dialog UmItegated: the thermal bridges of the envelope as point,
// linear and area groups per envelope direction (tabs 0..2 of VISNINGSDATA) and the summary of
// the mean U-value (tab 3). It edits a copy of its caller's thermal-bridge set and hands the
// edited set back on OK; the caller's own OK takes it further. One program-wide instance,
// modeless. The list texts and the group commands on the model are
// model/envelope/thermal_bridge_groups.h.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "gui/dialogs/building/envelope_dialog_support.h"
#include "model/envelope/thermal_bridge_groups.h"
#include "runtime/types.h"
#include "gui/platform/form_window.h"
#include "runtime/function_ref.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace qn7 {
class UmClass;
}

namespace qn7::gui {

inline constexpr char kUmItegatedFormName[] = "UmItegated";

class UmItegated : public FormWindow<UmItegated> {
  Q_OBJECT
  friend FormWindow;

 public:
  using HandBack = std::function<void(std::shared_ptr<UmClass>)>;
  static constexpr int kFamilies = 3;  // 0 point, 1 linear, 2 area: also the panel index
  static constexpr int kDirections = UmClass::kDirections;

  explicit UmItegated(QWidget* parent = nullptr);
  ~UmItegated() override;

  // Attaches the dialog to the caller `callerName` with a copy of `callerSet` and shows it. An
  // open dialog is loaded again for the new caller (its unsaved edits go).
  static UmItegated* ShowFor(const std::string& callerName, const UmClass& callerSet, HandBack handBack);

  // The caller's form name and the working copy.
  const std::string& Supervice() const { return supervice_; }
  std::shared_ptr<UmClass> LocalCooldbrige() const { return localCooldbrige_; }

  // One family's page.
  struct FamilyPage {
    QWidget* page = nullptr;
    QLabel* heading = nullptr;   // beside the count label
    QLabel* Nr = nullptr;        // LK_Nr / PK_Nr / YK_Nr: the number of groups
    QLabel* Numrering = nullptr; // the row numbers
    QListWidget* VName = nullptr;
    QListWidget* VUval = nullptr;
    QListWidget* VSize = nullptr;  // LK_VLength / YK_VArea; none for points
    std::array<QListWidget*, UmClass::kDirections> Fasadspec{};
    std::array<QFrame*, UmClass::kDirections> SelShape{};
    QScrollBar* Scroll = nullptr;
    QPushButton* NrAdd = nullptr;
    QPushButton* NrEdit = nullptr;
    QPushButton* NrDelete = nullptr;
  };
  std::array<FamilyPage, kFamilies> families{};

  // One family's editing panel (PointSc, LengthSc, AreaSc).
  struct EditPanel {
    QFrame* panel = nullptr;
    QLabel* MM_NameL = nullptr;
    QLineEdit* MM_NameT = nullptr;
    QLabel* MM_UvalL = nullptr;
    QLineEdit* MM_UvalT = nullptr;
    QLabel* MM_UvalA = nullptr;
    QLabel* MM_SizeL = nullptr;     // MM_LengthL / MM_AreaL
    QLineEdit* MM_SizeT = nullptr;  // MM_LengthT / MM_AreaT
    QLabel* MM_SizeA = nullptr;
    std::array<QLabel*, UmClass::kDirections> MM_FasadeL{};
    std::array<QLineEdit*, UmClass::kDirections> MM_FasadeT{};
    std::array<QLabel*, UmClass::kDirections> MM_FasadeA{};
    QRadioButton* NewData = nullptr;
    QPushButton* PointOK = nullptr;
    QPushButton* PointCancel = nullptr;
  };
  std::array<EditPanel, kFamilies> panels{};

  QCheckBox* Exist = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Hints1 = nullptr;
  QPushButton* DescriptionV = nullptr;
  QPushButton* Administera = nullptr;
  QPushButton* PrinHole = nullptr;
  QPushButton* UMPrint = nullptr;
  QFrame* TypicalValues = nullptr;
  QPushButton* Command1 = nullptr;
  QFrame* Descript = nullptr;
  QPushButton* DescriptCancel = nullptr;
  QFrame* Adminstratorpanel = nullptr;
  std::array<QLabel*, 2> Export{};
  QPushButton* CancelPryrt = nullptr;
  QTabWidget* VISNINGSDATA = nullptr;
  QWidget* SummaryTab = nullptr;

  // Form state: the current group of each family (1-based; below 1 none), the directions the
  // caller edits.
  std::array<Integer, kFamilies> Selected{};
  Integer& SelectedPK = Selected[0];
  Integer& SelectedLK = Selected[1];
  Integer& SelectedYK = Selected[2];
  std::array<Integer, UmClass::kDirections> MarkedDirections{};
  Integer VisibleRows = kBridgeVisibleRows;
  bool SelectionBusy = false;

  // Handlers, the family ones by panel index.
  void Form_Load();
  void Form_Activate();
  void Exist_Click();
  void ok_Click();
  void Cancel_Click();
  void PointOK_Click(int index);
  void PointCancel_Click(int index);
  void MarkRect();
  void Hints1_Click();
  void Command1_Click();
  void DescriptionV_Click();
  void DescriptCancel_Click();
  void Administera_Click();
  void CancelPryrt_Click();
  void Export_Click(int index);
  void UMPrint_Click();
  void PrinHole_Click();
  void VISNINGSDATA_Click(int previousTab);

  void Nr_Change(int family);          // LK_Nr_Change, PK_Nr_Change, YK_Nr_Change
  void SetRow(int family, int row);    // setLK, setPK, setyk
  void PK_Fasadspec_Click(int index);
  void Scroll_Change(int family);      // the scroll bars' Change and Scroll
  void Skriv(int family, Integer nr);  // SkrivPunkt, SkrivLinje, SkrivArea
  void NrAdd_Click(int family);
  void NrEdit_Click(int family);
  void NrDelete_Click(int family);

  void setPK(int row) { SetRow(0, row); }
  void setLK(int row) { SetRow(1, row); }
  void setyk(int row) { SetRow(2, row); }
  void SkrivPunkt(Integer nr) { Skriv(0, nr); }
  void SkrivLinje(Integer nr) { Skriv(1, nr); }
  void SkrivArea(Integer nr) { Skriv(2, nr); }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void BuildFamilyPage(int family);
  void BuildEditPanel(int family);
  void BuildPanels();
  void Connect();
  void Attach(const std::string& callerName, const UmClass& callerSet, HandBack handBack);
  void Run(FunctionRef<void()> handler);
  void Layout(bool collapsed);
  void SetCount(int family, Integer n);
  void FillRows(int family, const BridgeListRows& rows);
  int ListFamily(const QObject* list) const;
  int Message(const std::string& prompt, int buttons);

  std::string supervice_;
  std::shared_ptr<UmClass> localCooldbrige_;
  HandBack handBack_;
  bool filling_ = false;  // lists being rebuilt: their own change events do nothing
  int ownMessages_ = 0;
  OwnMessageActivation activation_;
};

// Installs buildingWindowLinks().ShowUmItegated.
void InstallUmItegatedLinks();

}  // namespace qn7::gui
