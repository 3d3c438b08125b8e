#pragma once
// The solar-cell detail window SolarCell_ShowDetail_Form: for one day how the consumers'
// electricity demand is met by the solar-cell production, in W/m2 of floor area beside the
// outdoor temperature. The choices go into the calculation object's show parameters; typed
// priorities go into the solar-cell unit of the project's heat supply and take effect at once.
// Its texts are fixed Swedish texts, never translated.
#include <array>
#include <memory>

#include "gui/platform/form_window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace qn7 {
class SolarCellDetailView;
}

namespace qn7::gui {

class CanvasWidget;

class SolarCell_ShowDetail_Form : public FormWindow<SolarCell_ShowDetail_Form> {
  Q_OBJECT
  friend FormWindow;

 public:
  static constexpr int kStrips = 13;

  explicit SolarCell_ShowDetail_Form(QWidget* parent = nullptr);
  ~SolarCell_ShowDetail_Form() override;


  void DrawData();
  const SolarCellDetailView& View() const { return *view_; }

  CanvasWidget* PB = nullptr;
  QComboBox* DiagramTypCombo = nullptr;
  QLabel* InfoLabel = nullptr;
  QComboBox* TypeCombo = nullptr;
  QLabel* MonthSelect_Label = nullptr;
  QComboBox* MonthSelect_Combo = nullptr;
  QLabel* DaySelect_Label = nullptr;
  QComboBox* DaySelect_Combo = nullptr;
  QLabel* Scale_Label = nullptr;
  QComboBox* ScaleCombo = nullptr;
  QCheckBox* ShowDistrubCheck = nullptr;
  std::array<QFrame*, kStrips> CP{};
  std::array<QCheckBox*, kStrips> CP_Check{};
  std::array<QLineEdit*, 12> PriText{};
  QLineEdit* Text1 = nullptr;
  QFrame* CPA = nullptr;
  std::array<QLabel*, 2> CP_Label{};
  QComboBox* CP_Combo = nullptr;

 private:
  void Build();
  void Form_Load();
  void MonthSelect_Combo_Click();
  void CP_Combo_Click();
  void CP_Check_Click(int index);
  void PriText_Change(int index);
  std::array<bool, kStrips> Shown() const;
  void EnsureView();

  std::unique_ptr<SolarCellDetailView> view_;
  // Set while the program itself fills the controls, so that their handlers store nothing.
  bool filling_ = false;
};

}  // namespace qn7::gui
