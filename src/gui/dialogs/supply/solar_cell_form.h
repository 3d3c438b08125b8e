#pragma once
// The solar-cell production window SolarCell_Form ("SOLCELLER"): month by month the production
// of the heat supply's solar-cell unit beside the consumer categories' electricity, or the
// production per outdoor-temperature class; the display unit, the categories drawn, printing
// and the spreadsheet export. It changes nothing in the project. Its texts are fixed Swedish
// texts, never translated.
#include <array>
#include <memory>

#include "gui/platform/form_window.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace qn7 {
class SolarCellProductionView;
}

namespace qn7::gui {

class CanvasWidget;

class SolarCell_Form : public FormWindow<SolarCell_Form> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit SolarCell_Form(QWidget* parent = nullptr);
  ~SolarCell_Form() override;


  void RedrawDiagram();
  const SolarCellProductionView& View() const { return *view_; }

  CanvasWidget* MP = nullptr;
  std::array<QRadioButton*, 2> DiagramType{};
  std::array<QRadioButton*, 3> Sort_{};
  std::array<QCheckBox*, 13> Unit_Check{};
  QPushButton* Export = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* ok = nullptr;

 private:
  void Build();
  void Form_Load();
  void Export_Click();
  void PrintButton_Click();

  std::unique_ptr<SolarCellProductionView> view_;
};

// The main window's item "Solceller" (MNUSolarcells).
void RegisterSolarCellMenuCommand();

}  // namespace qn7::gui
