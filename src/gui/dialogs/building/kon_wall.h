#pragma once
// The facade dialog Kon_wall ("Fasader"): wall area, heaviness factor and U-value of the four
// facades, each row entered as one value, one per pair of opposite facades or one per facade,
// and the heaviness class. Opened modeless by the construction summary, it edits the summary's
// pending set only; the summary is disabled while it is open.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "gui/dialogs/building/envelope_dialog_support.h"
#include "gui/platform/form_window.h"
#include "runtime/function_ref.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qn7 {
class UmClass;
}

namespace qn7::gui {

inline constexpr char kKonWallFormName[] = "Kon_wall";

class Kon_wall : public FormWindow<Kon_wall> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Kon_wall(QWidget* parent = nullptr);
  ~Kon_wall() override;

  static constexpr int kRows = 3;
  // Per row (0 wall area, 1 heaviness factor, 2 U-value).
  std::array<QGroupBox*, kRows> Frame{};
  std::array<QRadioButton*, kRows> a_val_1{};
  std::array<QRadioButton*, kRows> a_val_2{};
  std::array<QRadioButton*, kRows> a_val_4{};
  std::array<QGroupBox*, kRows> Panel1{};
  std::array<QGroupBox*, kRows> Panel2{};
  std::array<QGroupBox*, kRows> Panel4{};
  std::array<QLineEdit*, kRows> v0{};
  std::array<QLineEdit*, kRows> vns0{};
  std::array<QLineEdit*, kRows> vov0{};
  std::array<QLineEdit*, kRows> vs0{};
  std::array<QLineEdit*, kRows> vo0{};
  std::array<QLineEdit*, kRows> vv0{};
  std::array<QLineEdit*, kRows> vn0{};
  std::array<QPushButton*, kRows> ask{};
  QCheckBox* Nonsimp = nullptr;
  QGroupBox* simp_heavy = nullptr;
  std::array<QRadioButton*, 3> heavyness{};
  QLabel* CooldBrigesWarning = nullptr;
  QPushButton* CooldbrigeChange = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Command3D1 = nullptr;
  QLineEdit* Bvtt_Wallalfa = nullptr;
  QLineEdit* Bvtt_Walldeep = nullptr;
  QLineEdit* Bvtt_Wallsunheat = nullptr;
  QTimer* Timer = nullptr;

  // The dialog's own thermal-bridge object.
  std::shared_ptr<UmClass> LocalCooldbrige;

  // Handlers.
  void Form_Load();
  void Form_Activate();
  void ok_Click();
  void Command3D1_Click();
  void CooldbrigeChange_Click();
  void a_val_1_Click(int row);
  void a_val_2_Click(int row);
  void a_val_4_Click(int row);
  void heavyness_Click(int heavinessClass);
  void Nonsimp_Click();
  void ask_Click(int index);
  void Box_LostFocus(QLineEdit* box);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void BuildRow(int row, double top, double height);
  void Connect();
  void Form_Unload();
  void Run(FunctionRef<void()> handler);
  void ShowPanelOfMode(int row, Integer mode);
  void CopyDown(int row);
  void CopyPairsDown(int row);
  bool AskModeChange(Integer text);
  void WaitForTimer();
  static std::string Text(const QLineEdit* box);
  static void SetText(QLineEdit* box, const std::string& text);

  bool bridgesChanged_ = false;  // the thermal-bridge dialog handed back a set that differs
  bool timerDone_ = false;
  int ownMessages_ = 0;
  OwnMessageActivation activation_;
};

}  // namespace qn7::gui
