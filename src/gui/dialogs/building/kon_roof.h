#pragma once
// The roof dialog Kon_roof ("Tak"): roof area, heaviness and U-value and the roof windows, a
// sub-dialog of the construction summary that edits its pending set; the summary's OK takes the
// edits into the project. Modeless; the summary is disabled while it is open. The checks and the
// store are dialogs/building/roof_door_store.h.
#include <array>
#include <memory>

#include "runtime/types.h"
#include "gui/dialogs/building/envelope_dialog_support.h"
#include "gui/platform/form_window.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7 {
class UmClass;
}

namespace qn7::gui {

inline constexpr char kKonRoofFormName[] = "Kon_roof";

class Kon_roof : public FormWindow<Kon_roof> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Kon_roof(QWidget* parent = nullptr);
  ~Kon_roof() override;

  // The open dialog, nullptr while none is.
  // Loads the dialog when needed and shows it in front.

  // The dialog's own thermal-bridge model, a copy of the summary's made at load.
  UmClass* LocalCooldbrige() const { return localCooldbrige_.get(); }
  void SetLocalCooldbrige(std::shared_ptr<UmClass> model) { localCooldbrige_ = std::move(model); }

  std::array<QLineEdit*, 7> rvarde{};
  std::array<QGroupBox*, 7> frames{};  // the frame of each rvarde box (1: heaviness)
  QFrame* simp_heavy = nullptr;
  std::array<QRadioButton*, 3> heavyness{};
  QCheckBox* skugg_af = nullptr;
  QLabel* intshadeLabel = nullptr;
  QLineEdit* intshade = nullptr;
  QLineEdit* Bvtt_Roofalfa = nullptr;
  QLineEdit* Bvtt_Roofdeep = nullptr;
  QLineEdit* Bvtt_Roofsunheat = nullptr;
  std::array<QPushButton*, 5> ask{};
  QPushButton* Calc = nullptr;
  QPushButton* SetParasol = nullptr;
  QPushButton* CooldbrigeChange = nullptr;
  QLabel* CooldBrigesWarning = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Command3D2 = nullptr;

  bool RoofChanged = false;

  void Form_Load();
  void Form_Activate();
  void ok_Click();
  void Command3D2_Click();
  void heavyness_MouseDown(int index);
  void ask_Click(int index);
  void Calc_Click();
  void CooldbrigeChange_Click();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Connect();
  void Form_Unload();
  std::string Text(const QLineEdit* box) const;

  std::shared_ptr<UmClass> localCooldbrige_;
  bool bridgesHandedBack_ = false;  // the thermal-bridge dialog's OK replaced localCooldbrige_
  bool bridgesChanged_ = false;     // ... with a set that differs
  int ownMessages_ = 0;
  OwnMessageActivation activation_;
};

}  // namespace qn7::gui
