#pragma once
// The solar-protection dialog "Solskydds Parametrar" over the construction working set: the
// standard solutions per facade, the advanced values of one record with their schematic graph,
// the facades the record is copied to, and the table of all slots with their curves. Modal; its
// Cancel leaves the working set as it was at opening.
#include <QDialog>

#include <array>

#include "dialogs/climate/solar_protection.h"
#include "gui/common/ranged_boxes.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kSolSkParName[] = "SolSkPar";

class SolSkPar : public QDialog {
  Q_OBJECT

 public:
  explicit SolSkPar(QWidget* parent = nullptr);
  ~SolSkPar() override;

  // Shown modally for Bv_ShadeSlotWork; returns once it has closed.
  static void ShowModal();

  void DrawGraph2(int row);

  QStackedWidget* Pages = nullptr;  // the tabs, or AllData in front
  QTabWidget* SSTab1 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QCheckBox* Rim = nullptr;
  QFrame* HideSplit = nullptr;
  QWidget* AllData = nullptr;
  // Standard solutions.
  std::array<QWidget*, 5> StdSel{};  // 1..4
  std::array<std::array<QRadioButton*, 6>, 5> StdOption{};
  std::array<QButtonGroup*, 5> StdGroup{};
  std::array<CanvasWidget*, 4> Picture{};
  QLabel* Direction = nullptr;
  QWidget* ValueRow = nullptr;
  QFrame* Hideit = nullptr;
  std::array<QLineEdit*, 6> TA{};
  // Advanced.
  std::array<QLineEdit*, 4> Solv{};
  QLineEdit* Temp_Low = nullptr;
  QLineEdit* Temp_High = nullptr;
  CanvasWidget* Pic = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QCheckBox* Same = nullptr;
  QLabel* FacadeHead = nullptr;
  std::array<QCheckBox*, 5> Facade{};
  std::array<QPushButton*, 5> ShowData{};
  QPushButton* Lookatall = nullptr;
  // Table of all slots: cells by row and place (direct cold, diffuse cold, start, stop, direct
  // warm, diffuse warm).
  std::array<std::array<QLineEdit*, 6>, 5> Cells{};
  std::array<QPushButton*, 5> SetData{};
  std::array<QPushButton*, 5> ReadData{};
  CanvasWidget* Graph2 = nullptr;
  std::array<QFrame*, 2> Line5{};
  QPushButton* OK2 = nullptr;

  SolarProtectionForm form;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  // A typed box with its range and the name the window's headings give it.
  RangedBox Typed(QLineEdit* box) const;
  void LoadForm();
  void ShowFormValues();
  void ShowFacadeControls();
  void DrawSimpleGraph();
  void StdSel_Click(int facade, int code);
  void ShowValueRow(int facade);
  void Lookatall_Click();
  void OK2_Click();
  void ok_Click();
  bool filling_ = false;
};

}  // namespace qn7::gui
