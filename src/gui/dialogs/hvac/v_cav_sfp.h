#pragma once
// The constant-air-volume dialog's two SFP-against-flow dialogs, both "SFP", modeless:
// V_CAV_SFP_12 with the design flow and SFP editable and the curve in real units, and the older
// V_CAV_SFP (from V_CAV_SFP_12's "Äldre menyn") with the curve in percent of the design values.
// Each reads what its opener hands it when it loads and hands its curve settings, and a tried
// flow and SFP, back through vCavSfpLinks(). Their texts are fixed Swedish texts.
#include <array>
#include <functional>

#include "calc/sfp_curve.h"
#include "gui/platform/form_window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;

// The constant-air-volume dialog installs the hand-back; while it is empty the buttons that
// store are disabled with the "not available yet" tool tip.
struct VCavSfpLinks {
  std::function<void(const SfpHandBack&)> HandBack;
};
VCavSfpLinks& vCavSfpLinks();

class V_CAV_SFP_12 : public FormWindow<V_CAV_SFP_12> {
  Q_OBJECT
  friend FormWindow;

 public:
  V_CAV_SFP_12(const SfpDialogOpening& opening, QWidget* parent = nullptr);
  ~V_CAV_SFP_12() override;

  // The open dialog brought to the front, else one loaded from the opening.
  static V_CAV_SFP_12* Show(const SfpDialogOpening& opening);

  void DrawCurve();

  QLabel* Label3 = nullptr;
  QComboBox* SelectSFPMode = nullptr;
  QCheckBox* FreqContr = nullptr;
  std::array<QLabel*, 2> Label1{};
  QLineEdit* DimFlow_ = nullptr;
  QComboBox* DimFlowSort = nullptr;
  QLineEdit* DimSFP_ = nullptr;
  std::array<QLabel*, 5> godtalsort{};  // elements 0 and 4
  QLabel* Label4 = nullptr;
  QLineEdit* BreakSFP_ = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* BreakFlow_ = nullptr;
  QComboBox* BreakFlowSort = nullptr;
  std::array<QLabel*, 2> Flowinfo{};
  std::array<QLabel*, 1> Label7{};
  CanvasWidget* SFPGraph = nullptr;
  std::array<QLabel*, 2> Desc{};
  QLabel* HelpText = nullptr;
  QGroupBox* TestFrame = nullptr;
  QLabel* TestLabel = nullptr;
  QLineEdit* TestFlöde = nullptr;
  QComboBox* TestFlödeSort = nullptr;
  QLabel* TestResultat = nullptr;
  std::array<QPushButton*, 2> SaveTest{};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Old = nullptr;

 private:
  void Build();
  void Form_Load();
  void SelectSFPMode_Click();
  void DesignChange();
  void BreakChange();
  void TestFlöde_Change();
  void FreqContr_Click();
  void SaveCurveSettings(int kind);
  void Handle(void (V_CAV_SFP_12::*handler)());
  Single FlowOf(const QLineEdit* box, const QComboBox* sort) const;
  SfpCurveInputs Inputs() const;

  SfpDialogOpening opening_;
  bool loading_ = true;
  Single qd_ = 0, Sd_ = 0, qb_ = 0, Sb_ = 0, qt_ = 0;
  SfpDrawing drawing_;
};

class V_CAV_SFP : public FormWindow<V_CAV_SFP> {
  Q_OBJECT
  friend FormWindow;

 public:
  V_CAV_SFP(const SfpDialogOpening& opening, QWidget* parent = nullptr);
  ~V_CAV_SFP() override;

  static V_CAV_SFP* Show(const SfpDialogOpening& opening);

  void DrawCurve();

  QLabel* Label3 = nullptr;
  QComboBox* SelectSFPMode = nullptr;
  QCheckBox* FreqContr = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* SFPV0 = nullptr;
  std::array<QLabel*, 5> godtalsort{};  // element 4
  QLabel* Label6 = nullptr;
  QLineEdit* SFPV1 = nullptr;
  QComboBox* LowFlowSort = nullptr;
  std::array<QLabel*, 2> Flowinfo{};
  std::array<QLabel*, 1> Label7{};
  CanvasWidget* SFPGraph = nullptr;
  std::array<QLabel*, 2> Desc{};
  QGroupBox* TestFrame = nullptr;
  QLabel* TestLabel = nullptr;
  QLineEdit* TestFlöde = nullptr;
  QComboBox* TestSort = nullptr;
  QLabel* TestResultat = nullptr;
  std::array<QPushButton*, 2> SaveTest{};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Build();
  void Form_Load();
  void SelectSFPMode_Click();
  void SFPV0_Change();
  void SFPV1_Change();
  void TestFlöde_Change();
  void ok_Click();
  void SaveTest_Click(int index);
  void Handle(void (V_CAV_SFP::*handler)());
  SfpCurveInputs Inputs() const;
  SfpCurveSettings StoredCurve() const;

  SfpDialogOpening opening_;
  bool loading_ = true;
  Single qd_ = 0, Sd_ = 0, qb_ = 0, Sb_ = 0, qt_ = 0;
  SfpDrawing drawing_;
};

}  // namespace qn7::gui
