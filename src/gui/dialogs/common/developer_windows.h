#pragma once
// The developer windows: the command interpreter CmdCmd ("Kommandotolk"), whose typed commands
// switch debug and presentation settings and whose closing re-runs the calculation, and the debug
// window debugg ("DEBUG FLAGGOR") with five check flags, six shading values and the balance-step
// dump. The test menu opens the interpreter; the help menu's "Debug-flaggor" the debug window.
#include <QDialog>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class QtFormAccess;

class CmdCmd : public QDialog {
  Q_OBJECT

 public:
  explicit CmdCmd(QWidget* parent = nullptr);

  // The test menu's "Kommandotolk": a fresh window, shown modally.
  static void ShowModal();

  QLineEdit* Kommando = nullptr;
  QComboBox* Help = nullptr;
  QGroupBox* ResultFrame = nullptr;
  QListWidget* Result = nullptr;
  QPushButton* Cancel = nullptr;

  // Closing the window by its title bar ends it as Cancel does, so the switches take effect.
  void reject() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Form_Load();
  void RunText(const QString& text);
  void Cancel_Click();

  bool closing_ = false;
};

class debugg : public QWidget {
  Q_OBJECT

 public:
  explicit debugg(QWidget* parent = nullptr);
  ~debugg() override;

  // The open window brought forward, or a new one shown.
  static debugg* ShowModeless();

  std::array<QCheckBox*, 5> debug_flagg{};
  std::array<QLineEdit*, 2> shon{};
  std::array<QLineEdit*, 4> sueff{};
  std::array<QLabel*, 3> RowLabel{};
  QPushButton* Balfile = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;

 private:
  void Form_Load();
  void Balfile_Click();
  void ok_Click();

  std::unique_ptr<QtFormAccess> form_;
};

}  // namespace qn7::gui
