#pragma once
// The active night-cooling dialog "Parametrar Aktiv Nattkyla": between which outdoor temperatures
// night cooling may run, its start and stop conditions, the supply-air limits and the cooling
// machine at night. Modeless; its OK writes the project's record Bv().AktivNattKyla directly,
// without a calculation.
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "runtime/types.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7 {
struct AktivNattKylaView;
}

namespace qn7::gui {

class QtFormAccess;

// What the opener hands the dialog: its window, locked while the dialog is open, and what it
// does on the dialog's OK and Cancel (the constant-air-volume dialog keeps its fields as they
// are when it becomes active again).
struct AktivnattkylaOpener {
  QWidget* form = nullptr;
  std::function<void()> keepFields;
};

class AktivnattkylaForm : public QDialog {
  Q_OBJECT

 public:
  explicit AktivnattkylaForm(QWidget* parent = nullptr);
  ~AktivnattkylaForm() override;
  // Shows the dialog beside its opener, loaded from the record; an open one comes to the front.
  static AktivnattkylaForm* Show(const AktivnattkylaOpener& opener = {});
  static AktivnattkylaForm* Loaded();

  QLabel* Heading = nullptr;
  std::array<QRadioButton*, 6> IndoorTempStartSet{};
  QLineEdit* IndoorTempStart = nullptr;
  QLineEdit* MinTempUte = nullptr;
  QLineEdit* MaxTempUte = nullptr;
  QLineEdit* IndoorTempMin = nullptr;
  QCheckBox* IndoorTempMinSet = nullptr;
  std::array<QRadioButton*, 2> Lowtempaction{};
  QLineEdit* MinInAirTemp = nullptr;
  QCheckBox* MinInAirTempSet = nullptr;
  QLineEdit* MaxInAirTemp = nullptr;
  QCheckBox* MaxInAirTempSet = nullptr;
  QLabel* Label6 = nullptr;
  QCheckBox* UseCoolingset = nullptr;
  // The schematic: the outdoor window's ends against the supply-air limits.
  QWidget* Schematic = nullptr;
  std::array<QFrame*, 4> Line{};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  AktivNattKylaView Pull() const;
  void Push(const AktivNattKylaView& v);
  void IndoorTempStartSet_Click(int index);
  void IndoorTempMinSet_MouseUp();
  void MinInAirTempSet_MouseUp();
  void MaxInAirTempSet_MouseUp();
  void UseCoolingset_MouseUp();
  void BoxLostFocus(QLineEdit* box);
  void UpdateSchematic();
  void ok_Click();
  void Cancel_Click();

  QPointer<QWidget> openerForm_;
  std::function<void()> keepFields_;
  bool checking_ = false;
};

}  // namespace qn7::gui
