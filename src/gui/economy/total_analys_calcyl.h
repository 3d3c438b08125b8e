#pragma once
// The investment calculation window TotalAnalysCalcyl ("Investeringskalkyl"), opened from the
// result window of a measures analysis with the steps the run took: one row per step (name,
// investment, life and yearly saving as the analysis found them, the heat and electricity it
// saves), its rate of return, the rate of the steps so far and the present value of its
// investment over the calculation period, the totals row, the options of the diagrams and the
// investment calculation's diagrams in a picture box that copies to the clipboard. A row's
// investment, life and saving may be changed to see what follows. The calculation reads and
// writes the controls by their names.
#include <QDialog>

#include <array>
#include <memory>

#include "economy/investment/total_analys_calcyl_class.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7 {
class TotalAnalysClass;
}

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

inline constexpr char kTotalAnalysCalcylName[] = "TotalAnalysCalcyl";

class TotalAnalysCalcyl : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kRows = 10;      // the rows the calculation fills
  static constexpr int kDiagrams = 9;   // the entries of the diagram list, in its order

  // Filled from the steps of the analysis (the result window's copy), the first ten.
  explicit TotalAnalysCalcyl(TotalAnalysClass& analysis, QWidget* parent = nullptr);
  ~TotalAnalysCalcyl() override;

  static TotalAnalysCalcyl* Loaded();
  // The one window, shown in front; one already open goes.
  static TotalAnalysCalcyl* ShowFor(TotalAnalysClass& analysis, QWidget* parent = nullptr);
  static void Unload();

  // "Beräkna": the boxes through their ranges (a refusal named, nothing recalculated), then the
  // rows' rates and present values, the panel's refresh and the chosen diagram. False on a refusal.
  bool Calculate_Click();
  void DrawChosenDiagram();
  void Copy_Click();

  TotalAnalysCalcylClass& Calculation() { return calc_; }
  int MeasureCount() const { return count_; }
  int MeasuresLeftOut() const { return leftOut_; }

  std::array<QLineEdit*, kRows> MyName{}, MyKostp{}, MyBruk{}, MyBesp{};
  std::array<QLabel*, kRows> MyVBespkWh{}, MyEBespkWh{}, LV{}, LVX{}, NuKost{};
  QLineEdit* TitleText = nullptr;
  QLineEdit* CalcYears = nullptr;
  QLineEdit* KalkylRenta = nullptr;
  QLineEdit* DemandRentValue = nullptr;
  QLineEdit* MeanLifeTime = nullptr;
  QCheckBox* DemandCheck = nullptr;
  QCheckBox* NamesCheck = nullptr;
  QCheckBox* Autoscale = nullptr;
  std::array<QLineEdit*, 4> Scales{};  // MsX0, MsP0, MsX1, MsP1
  QComboBox* CostUnit = nullptr;
  QComboBox* SavingUnit = nullptr;
  QLineEdit* Value_0 = nullptr;
  std::array<QLineEdit*, 2> Pt_1{};
  QLabel* Ct_1 = nullptr;
  QLabel* LeftOutNote = nullptr;
  QComboBox* DiagramChoice = nullptr;
  CanvasWidget* Picture = nullptr;
  QPushButton* Calculate = nullptr;
  QPushButton* CopyButton = nullptr;
  QPushButton* CloseButton = nullptr;

 private:
  void Build();
  void Fill(TotalAnalysClass& analysis);
  // The rows' own figures from their boxes: the hidden numbers the calculation reads.
  void RowFigures();

  std::unique_ptr<QtFormAccess> form_;
  TotalAnalysCalcylClass calc_;
  int count_ = 0;
  int leftOut_ = 0;
  double floorArea_ = 0.0;
  // Per row, the shares of its saving in money that heat and electricity make, as the analysis
  // priced them; the rest is cooling and the measure's own running cost.
  std::array<double, kRows> heatShare_{}, elShare_{};
};

}  // namespace qn7::gui
