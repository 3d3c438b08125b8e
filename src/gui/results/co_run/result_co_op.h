#pragma once
// The window ResultCoOp: the combined result of a co-run as a table of powers and energies, for
// the whole building or per m², with its own menus (print, copy, spreadsheet export, economy,
// options, a new co-run and the co-run's energy and requirement windows). While it is shown the
// main window is hidden with its menus cut down; leaving it reads the first zone project back in
// as the open project. Top-level, one instance.
#include <QWidget>

#include <array>
#include <memory>

#include "runtime/types.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class QtFormAccess;

class ResultCoOp : public QWidget {
  Q_OBJECT

 public:
  explicit ResultCoOp(QWidget* parent = nullptr);
  ~ResultCoOp() override;

  // The loaded window, or nullptr.
  static ResultCoOp* Loaded();
  // Runs the co-run of the open project's co-run table and shows the window on its result.
  static void verställ_Click();

  Integer NrOfDecimals = 0;
  Integer SavedShowResInSiff = 0;

  std::array<QLabel*, 36> besk{}, Resdag{}, Resnatt{}, Restot{};
  std::array<QPushButton*, 36> ask{};
  std::array<QLabel*, 13> Sort{};
  std::array<QRadioButton*, 2> dataval{};
  std::array<QRadioButton*, 3> DigOption{};
  std::array<QLabel*, 2> Gruppnamn{};
  QLabel* Label5 = nullptr;
  QLabel* LTArea = nullptr;
  QLineEdit* TArea = nullptr;
  QCheckBox* prefix = nullptr;
  QLineEdit* NrOfDecimal = nullptr;
  QLineEdit* NrOfDigit = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  QLabel* Text1 = nullptr;
  QLabel* Text2 = nullptr;
  QLabel* DeskT = nullptr;
  QMenuBar* menus = nullptr;
  QAction *MNUPrint = nullptr, *MNUPrintResPerM2 = nullptr, *MNUPrintResHole = nullptr, *MNUCopy = nullptr,
          *MNUExport = nullptr, *MNUEkonomiF = nullptr, *MNUAbout = nullptr, *MNUOptions = nullptr,
          *MNUEnd = nullptr, *MNUResultCoEnergy = nullptr, *MNUSpecEnergy = nullptr, *MNUNewRun = nullptr;

  void Batch_Load();
  void sett();
  void set_rad(Integer row, bool visible);
  void Finish(const std::string& mode);
  void Form_Load();
  void dataval_Click(int index);
  void Label5_Click();
  void prefix_Click();
  void TArea_Change();
  void DigOption_Click(int index);
  void ask_Click(int index);
  void MNUCopy_Click();
  void MNUExport_Click();
  void MNUPrintResPerM2_Click();
  void MNUPrintResHole_Click();

  QtFormAccess& form() { return *form_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void PrintCoRun(bool wholeBuilding);
  // The main window back with the first zone project read in.
  void LeaveView();
  void MarkCommandAvailability();
  bool loading_ = false;
  bool finishing_ = false;
  std::unique_ptr<QtFormAccess> form_;
};

// Registers the window's opener for the dialogs that fill the co-run table, and the requirement
// sheet's co-run zone.
void InstallCoRunWindow();

}  // namespace qn7::gui
