#pragma once
// The ground-construction dialog: the slab on ground and the cellar walls, a sub-dialog of the
// construction summary that edits its own copy of the envelope and, on OK, the summary's pending
// set. One class in two roles: the standard dialog "Kon_base" and the extended "Kon_base_2"
// (the summary opens it when the explore marker lies in the program folder). Modeless; the
// summary is disabled while it is open. The store is dialogs/building/ground_store.h.
#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "gui/dialogs/building/envelope_dialog_support.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7 {
class BuildingSheild_Class;
class UmClass;
}  // namespace qn7

namespace qn7::gui {

inline constexpr char kKonBaseFormName[] = "Kon_base";
inline constexpr char kKonBase2FormName[] = "Kon_base_2";

class Kon_base : public QDialog {
  Q_OBJECT

 public:
  Kon_base(bool extended, QWidget* parent = nullptr);
  ~Kon_base() override;

  static Kon_base* Loaded();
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

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void reject() override;

 private:
  void BuildStandard();
  void BuildExtended();
  void Connect();
  void Form_Unload();
  // The wall row of the extended role: boxes back or "0", and its controls shown or hidden.
  void SwitchWallRow(bool on, int areaBox, int uvalBox, std::initializer_list<QWidget*> controls);

  bool extended_ = false;
  std::unique_ptr<BuildingSheild_Class> localSheild_;
  std::shared_ptr<UmClass> localCooldbrige_;
  std::array<QWidget*, 4> rowControls1_{};
  std::array<QWidget*, 4> rowControls2_{};
  bool loaded_ = false;
  bool unloaded_ = false;
  int ownMessages_ = 0;
  OwnMessageActivation activation_;
};

}  // namespace qn7::gui
