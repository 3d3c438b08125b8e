#pragma once
// The window dialog Kon_win ("Fönster"): window area, solar factor, U-value and glass share of the
// four facades, each row entered as one value, one per pair of opposite facades or one per facade,
// with the external shading per facade, the internal curtains, the solar-protection parameters and
// their preset, and the reflection of the glass. Opened modeless by the
// construction summary, it edits the summary's pending set only; the summary is disabled while it
// is open.
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"
#include "gui/dialogs/building/envelope_dialog_support.h"
#include "gui/platform/form_window.h"
#include "runtime/function_ref.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qn7::gui {

inline constexpr char kKonWinFormName[] = "Kon_win";

class Kon_win : public FormWindow<Kon_win> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Kon_win(QWidget* parent = nullptr);
  ~Kon_win() override;

  // Rows with a mode of their own (0 window area, 1 solar factor, 2 U-value); the boxes have a
  // fourth row, the glass share, which follows row 0.
  static constexpr int kModeRows = 3;
  static constexpr int kBoxRows = 4;
  std::array<QGroupBox*, kModeRows> Frame{};
  std::array<QRadioButton*, kModeRows> a_val_1{};
  std::array<QRadioButton*, kModeRows> a_val_2{};
  std::array<QRadioButton*, kModeRows> a_val_4{};
  std::array<QGroupBox*, kModeRows> Panel1{};
  std::array<QGroupBox*, kModeRows> Panel2{};
  std::array<QGroupBox*, kModeRows> Panel4{};
  std::array<QLineEdit*, kBoxRows> v0{};
  std::array<QLineEdit*, kBoxRows> vns0{};
  std::array<QLineEdit*, kBoxRows> vov0{};
  std::array<QLineEdit*, kBoxRows> vs0{};
  std::array<QLineEdit*, kBoxRows> vo0{};
  std::array<QLineEdit*, kBoxRows> vv0{};
  std::array<QLineEdit*, kBoxRows> vn0{};
  std::array<QCheckBox*, 4> skugg{};
  QCheckBox* skugg_ns = nullptr;
  QCheckBox* skugg_ov = nullptr;
  QCheckBox* skugg_af = nullptr;
  QLineEdit* intshade = nullptr;
  QPushButton* skf = nullptr;
  // Lies over skf and ask(5) while no facade has external shading.
  QFrame* shmarkis = nullptr;
  QPushButton* BenAd = nullptr;
  QFrame* BenBTSAV_Pic = nullptr;
  QLabel* BenBTSAV_Label = nullptr;
  QPushButton* BenBTSAV_OK = nullptr;
  QPushButton* BenBTSAV_Cancel = nullptr;
  QGroupBox* GlasReflectionFrame = nullptr;
  std::array<QRadioButton*, 3> RefFak{};
  std::array<QPushButton*, 6> ask{};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* VisaSnabbRes = nullptr;
  QTimer* Timer = nullptr;

  // The dialog's own copy of the kind of solar protection per facade.
  std::array<Single, 5> Bvtw_ShadeStandard{};

  // Handlers.
  void Form_Load();
  void Form_Activate();
  void ok_Click();
  void VisaSnabbRes_Click();
  // A value of the window list into row `row`: per facade when `mixed` (the ticked facades),
  // else the common box and all four; `selectCommon` first selects one value for all.
  void WriteListValue(int row, Single value, bool mixed, const std::array<bool, 4>& ticked, bool selectCommon);
  void Cancel_Click();
  void a_val_1_Click(int row);
  void a_val_2_Click(int row);
  void a_val_4_Click(int row);
  void skugg_af_Click();
  void skugg_ns_Click();
  void skugg_ov_Click();
  void skf_Click();
  void BenAd_Click();
  void BenBTSAV_OK_Click();
  void BenBTSAV_Cancel_Click();
  void ask_Click(int index);
  void Box_Change(QLineEdit* box);
  void Box_LostFocus(QLineEdit* box);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void BuildAreaRow();
  void BuildSolarRow();
  void BuildUValueRow();
  void BuildReflection();
  void BuildPresetPanel();
  void BuildOptions(int row);
  void Connect();
  void Form_Unload();
  void Run(FunctionRef<void()> handler);
  void EnableShadingOfMode(Integer mode);
  // shmarkis shown while none of skugg(0..3) is ticked.
  void ApplyCoverRule();
  void LoadReflection();
  bool AskModeChange(Integer text, const char* reference);
  void WaitForTimer();
  static std::string Text(const QLineEdit* box);
  static void SetText(QLineEdit* box, const std::string& text);

  bool timerDone_ = false;
  int ownMessages_ = 0;
  OwnMessageActivation activation_;
};

// Installs the window dialog's entries in the building windows' links.
void InstallKonWinLinks();

}  // namespace qn7::gui
