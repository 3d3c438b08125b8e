#pragma once
// The ground-construction dialog: the slab on ground and the cellar walls, a sub-dialog of the
// construction summary that edits its own copy of the envelope and, on OK, the summary's pending
// set. One class in two roles: the standard dialog "Kon_base" and the extended "Kon_base_2"
// (the summary opens it when the explore marker lies in the program folder). Modeless; the
// summary is disabled while it is open. The store is dialogs/building/ground_store.h.
//
// Two panels lie over the main view: floor heating (index 0) and the basement as a zone of its
// own (index 1). Their values may differ by period; the period lists, fills, stores and merges
// are model/envelope/ground_period_values.h, and every typed value goes at once into the
// dialog's copy of the envelope, for the period the panel shows.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "gui/dialogs/building/envelope_dialog_support.h"
#include "gui/platform/form_window.h"
#include "model/envelope/ground_period_values.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7 {
class BuildingSheild_Class;
class UmClass;
}  // namespace qn7

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

inline constexpr char kKonBaseFormName[] = "Kon_base";
inline constexpr char kKonBase2FormName[] = "Kon_base_2";

class Kon_base : public FormWindow<Kon_base> {
  Q_OBJECT
  friend FormWindow;

 public:
  Kon_base(bool extended, QWidget* parent = nullptr);
  ~Kon_base() override;

  // Shows the instance of that role, closing one of the other role first.
  static Kon_base* ShowModeless(bool extended);

  bool Extended() const { return extended_; }
  std::shared_ptr<UmClass> LocalCooldbrige() const { return localCooldbrige_; }
  void SetLocalCooldbrige(std::shared_ptr<UmClass> bridges) { localCooldbrige_ = std::move(bridges); }
  const BuildingSheild_Class& LocalSheild() const { return *localSheild_; }

  std::array<QLineEdit*, 9> bvarde{};
  std::array<QPushButton*, 14> ask{};       // the standard role has 0..5, 7, 9
  std::array<QLabel*, 2> Label2{};          // the extended role has both
  std::array<QPushButton*, 2> uvalbestam{};
  std::array<QLabel*, 2> RowLabel{};        // the standard role's heads of the wall rows
  QGroupBox* GroundFrame = nullptr;         // standard role
  QGroupBox* CellarWallFrame = nullptr;     // standard role
  QCheckBox* BasementEnabled = nullptr;     // standard role
  QCheckBox* Groundconstruction_UpperWall = nullptr;  // extended role
  QCheckBox* Groundconstruction_LowerWall = nullptr;  // extended role
  QCheckBox* BasementZon = nullptr;
  QPushButton* BasementSettings = nullptr;
  QCheckBox* FloorHeatEnabled = nullptr;
  QPushButton* FloorheatSettings = nullptr;
  QPushButton* CooldbrigeChange = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;

  // Extended role: the texts of a switched-off wall row's boxes (indices 5..8).
  std::array<std::string, 9> bvarde_Old;

  // The two panels over the main view: index 0 floor heating, 1 basement zone.
  QGroupBox* FloorHeatFrame = nullptr;
  QGroupBox* BasementFrame = nullptr;
  std::array<QLabel*, 2> WHEN{};
  std::array<QCheckBox*, 2> Different_Day{};
  std::array<QCheckBox*, 2> Different_Week{};
  std::array<QComboBox*, 2> TimeSelector{};
  std::array<QLineEdit*, 2> OutDoorTemp_High{};
  std::array<QLineEdit*, 2> OutDoorTemp_Low{};
  std::array<QPushButton*, 2> panelOk{};      // ok(1), ok(2)
  std::array<QPushButton*, 2> panelCancel{};  // cancel(1), cancel(2), never shown
  std::array<QLabel*, 8> La{};
  std::array<QLabel*, 13> AreaLabel{};        // the panels' row captions 2..12
  QLabel* Info = nullptr;
  QCheckBox* Cooling = nullptr;
  QLineEdit* FloorTemp_High = nullptr;
  QCheckBox* FloorTemp_HighAuto = nullptr;
  QLineEdit* FloorTemp_Low = nullptr;
  std::array<QLineEdit*, 4> FloorVal{};
  QCheckBox* AutoTemp = nullptr;
  CanvasWidget* AutoTempPicture = nullptr;
  std::array<QLabel*, 3> LineInfo{};
  std::array<QWidget*, 6> Line{};             // Line1..Line6 of the manual sketch
  QLineEdit* BasmentTemp_High = nullptr;
  QLineEdit* BasmentTemp_Low = nullptr;
  CanvasWidget* BasementTemp_Picture = nullptr;
  std::array<QLineEdit*, 8> BaseVal{};        // the extended role has 0..5
  QCheckBox* GroundSlabAuto = nullptr;        // standard role

  // The panels' state: fills run with Ready false; the period last filled into a panel.
  bool Ready = false;
  Integer Week_Old = -1;
  Integer Day_Old = -1;

  void Form_Load();
  void Form_Activate();
  void BasementEnabled_Click();
  void BasementZon_Click();
  void FloorHeatEnabled_Click();
  void Groundconstruction_UpperWall_Click();
  void Groundconstruction_LowerWall_Click();
  void ask_Click(int index);
  void ok_Click();
  void cancel_Click();
  void CooldbrigeChange_Click();
  void uvalbestam_Click();

  void FloorheatSettings_Click();
  void BasementSettings_Click();
  void PanelOk_Click(int index);  // ok(1), ok(2)
  void SetLists(int index);
  void SetFrame(int index, Integer week, Integer day);
  void SetFloorHeatFrame(Integer week, Integer day);
  void SetBasementFrame(Integer week, Integer day);
  void TimeSelector_Click(int index);
  void StoreData(int index);
  void StoreHits(int index, Integer week, Integer day);
  void Different_Day_Click(int index);
  void Different_Week_Click(int index);
  // The period the panel's list shows; false when its selection names none.
  bool ShownPeriod(int index, GroundPeriod& period) const;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void reject() override;

 private:
  void BuildStandard();
  void BuildExtended();
  void BuildPanels();
  void Connect();
  void ConnectPanels();
  void Different_Click(int index, GroundSplit split);
  // The change handling of a basement-zone field: stored for the period the panel shows.
  void BasementField_Change();
  void Draw_BasementTemp(GroundPeriod period);
  void Draw_FloorHeat(GroundPeriod period);
  BasementPanelFields BasementFields() const;
  FloorHeatPanelFields FloorHeatFields() const;
  void Form_Unload();
  // The wall row of the extended role: boxes back or "0", and its controls shown or hidden.
  void SwitchWallRow(bool on, int areaBox, int uvalBox, std::initializer_list<QWidget*> controls);

  bool extended_ = false;
  std::unique_ptr<BuildingSheild_Class> localSheild_;
  std::shared_ptr<UmClass> localCooldbrige_;
  std::array<QWidget*, 4> rowControls1_{};
  std::array<QWidget*, 4> rowControls2_{};
  int ownMessages_ = 0;
  int floorHeatDraws_ = 0;  // Draw_FloorHeat's own box changes run it once more, no deeper
  OwnMessageActivation activation_;
  std::unique_ptr<QtFormAccess> formAccess_;
};

}  // namespace qn7::gui
