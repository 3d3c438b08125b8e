#pragma once
// The window ControlledArea ("Controlled area"), over the project's controlled area: the
// envelope per side, the four periods with their "enabled" boxes, the two options, the chart
// with its year energies, OK (stores and runs the calculation once) and Cancel. Its texts are
// fixed English captions. Reached from the developer test window's entry "SideBuilding";
// modeless, one at a time. The logic is dialogs/hvac/controlled_area_dialog.h.
#include <array>

#include "dialogs/hvac/controlled_area_dialog.h"
#include "gui/platform/form_window.h"

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;

class ControlledArea : public FormWindow<ControlledArea> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ControlledArea(QWidget* parent = nullptr);
  ~ControlledArea() override;

  // Envelope, columns 0 "Roof" .. 6 "To building".
  std::array<QLabel*, kControlledAreaColumns> ColHead{};
  std::array<QLabel*, 5> RowHead{};
  std::array<QLabel*, 2> Sort{};
  QLabel* Label9 = nullptr;
  std::array<QLineEdit*, kControlledAreaColumns> Area{};
  std::array<QLineEdit*, kControlledAreaColumns> Uval{};
  std::array<QLineEdit*, kControlledAreaColumns> GlasPart{};
  std::array<QLineEdit*, kControlledAreaColumns> ShadeWarm{};
  std::array<QLineEdit*, kControlledAreaColumns> ShadeCold{};
  std::array<QLineEdit*, kControlledAreaColumns> Temp{};
  std::array<QPushButton*, 5> Copy{};
  std::array<QPushButton*, 6> Set{};
  std::array<QPushButton*, 6> Zero{};

  // Periods, columns 0 "Day winter" .. 3 "Night summer"; rows as kControlledAreaPeriodRows.
  std::array<QLabel*, kControlledAreaPeriods> Iternalhead{};
  std::array<QCheckBox*, kControlledAreaPeriods> Visil{};
  std::array<std::array<QLineEdit*, kControlledAreaPeriods>, kControlledAreaRows> PeriodBoxes{};
  QLineEdit* PeriodBox(const char* row, int column) const;

  QCheckBox* BuildingtempLoc = nullptr;
  QCheckBox* FlowTempLoc = nullptr;

  QLineEdit* HeatingDay = nullptr;
  QLineEdit* Heatingnight = nullptr;
  QLineEdit* Coolingday = nullptr;
  QLineEdit* Coolingnight = nullptr;
  CanvasWidget* Picture1 = nullptr;
  QPushButton* DrawEffekts = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  const ControlledAreaDialog& State() const { return state_; }

  void Form_Load();
  void Form_Activate();
  // Every box a number in its range; otherwise the first one outside it is named and selected.
  bool BoxesInTheirRanges();
  void DrawEffekts_Click();
  void Ok_Click();

 protected:
  bool event(QEvent* e) override;

 private:
  void Build();
  void Connect();

  ControlledAreaDialog state_;
  bool loaded_ = false;
};

}  // namespace qn7::gui
