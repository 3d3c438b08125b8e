#pragma once
// The shape editor's settings window "Inställningar": tab 0 the snap grid, the guide lines and
// the plot of the site plan, tab 1 the drawn building's inner mass and air leakage. Modeless
// beside the editor; OK checks every box before it stores anything, Cancel and the close box
// store nothing; every close hands the editor back its plan, redrawn.
#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qn7::gui {

class OptionsGraf : public QDialog {
  Q_OBJECT

 public:
  explicit OptionsGraf(QWidget* parent = nullptr);
  ~OptionsGraf() override;

  // The open window, or nullptr.
  static OptionsGraf* Open();
  // The one window, made on first use and filled from the project, in front.
  static OptionsGraf* ShowModeless();

  QTabWidget* Tabbs = nullptr;
  QLineEdit* Grid = nullptr;
  QLineEdit* GridDraw = nullptr;
  QLineEdit* GridDrawThick = nullptr;
  QGroupBox* TomtF = nullptr;
  QLineEdit* Lot_Length = nullptr;
  QLineEdit* Lot_Width = nullptr;
  QGroupBox* Frame3D3 = nullptr;
  std::array<QRadioButton*, 3> Tyngd{};
  QLineEdit* fleffekt = nullptr;  // never shown: the class value OK stores
  QLineEdit* leaking = nullptr;
  QLineEdit* leakfakt = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;

  void Form_Load();
  void Form_Activate();
  void Tyngd_Click(int index);
  void ok_Click();
  void cancel_Click();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // The editor in front with its plan redrawn, its flags saying the window is gone.
  void HandBackToEditor();
  bool handedBack_ = false;
};

}  // namespace qn7::gui
